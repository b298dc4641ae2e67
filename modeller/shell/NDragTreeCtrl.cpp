// The drag of a branch: source, target under the cursor, and the drop.

#include "modeller/shell/NDragTreeCtrl.h"

NDragTreeCtrl::NDragTreeCtrl(QWidget* parent) : NTreeView(parent) {}

NTreeItemId NDragTreeCtrl::InsertItemSorted(NTreeItemId parent, const NString& text, int image, int selectedImage,
                                            uintptr_t data) {
    return InsertItemAt(parent, SortedChildPosition(*this, parent, text), text, image, selectedImage, data);
}

// The source is the item the drag began on, which the press point names.
void NDragTreeCtrl::OnBeginDrag(const platform::ui::NPoint& pressPoint, int) {
    m_dragging = true;
    m_source = ItemAt(pressPoint);
    m_target = kNoTreeItem;
    CaptureMouse();
}

void NDragTreeCtrl::OnDragMove(const platform::ui::NPoint& point) {
    if (!m_dragging) return;
    if (const NTreeItemId under = ItemAt(point)) {
        m_target = under;
        SetDropHighlight(under);
    }
}

void NDragTreeCtrl::OnEndDrag(const platform::ui::NPoint&) {
    if (!m_dragging) return;
    SetDropHighlight(kNoTreeItem);
    if (!MoveBranch(*this, m_source, m_target)) Beep();
    ReleaseMouse();
    m_dragging = false;
    m_source = kNoTreeItem;
    m_target = kNoTreeItem;
}
