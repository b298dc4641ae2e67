// NDragTreeCtrl: a tree in which the user moves a branch by dragging it with the left or
// right button onto another item: the branch is copied sorted under the drop target and the
// source deleted; drops on itself, into its own branch or onto its own parent beep.
#pragma once

#include "modeller/shell/NTreeBranches.h"
#include "platform/ui/NTreeView.h"

class NDragTreeCtrl : public platform::ui::NTreeView, public NTreeStore {
public:
    explicit NDragTreeCtrl(QWidget* parent = nullptr);

    // Sets or clears window style bits (platform::ui::kTree...) and applies them at once.
    void ModifyStyleBits(unsigned bits, bool set) { SetStyleBits(bits, set); }
    bool IsInBranch(NTreeItemId item, NTreeItemId branchRoot) const {
        return ::IsInBranch(*this, item, branchRoot);
    }
    int CopyBranch(NTreeItemId item, NTreeItemId newParent) {
        ::CopyBranch(*this, item, newParent);
        return 1;
    }
    // Inserts an item sorted by text among the parent's children.
    NTreeItemId InsertItemSorted(NTreeItemId parent, const NString& text, int image, int selectedImage,
                                 uintptr_t data);

    bool IsDragging() const { return m_dragging; }
    NTreeItemId GetDragSource() const { return m_source; }
    NTreeItemId GetDropTarget() const { return m_target; }

    NTreeItemId GetParentItem(NTreeItemId item) const override { return ParentItem(item); }
    std::vector<NTreeItemId> GetChildItems(NTreeItemId item) const override { return ChildItems(item); }
    NString GetItemText(NTreeItemId item) const override { return NString(ItemText(item).c_str()); }
    int GetItemImage(NTreeItemId item) const override { return ItemImage(item); }
    int GetItemSelectedImage(NTreeItemId item) const override { return ItemSelectedImage(item); }
    uintptr_t GetItemData(NTreeItemId item) const override { return ItemData(item); }
    NTreeItemId InsertItemAt(NTreeItemId parent, int position, const NString& text, int image, int selectedImage,
                             uintptr_t data) override {
        return InsertItem(parent, position, text.GetText(), image, selectedImage, data);
    }
    void DeleteItem(NTreeItemId item) override { NTreeView::DeleteItem(item); }

protected:
    void OnBeginDrag(const platform::ui::NPoint& pressPoint, int button) override;
    void OnDragMove(const platform::ui::NPoint& point) override;
    void OnEndDrag(const platform::ui::NPoint& point) override;

private:
    bool m_dragging = false;
    NTreeItemId m_source = kNoTreeItem;
    NTreeItemId m_target = kNoTreeItem;
};
