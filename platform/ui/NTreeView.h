// A tree of items with texts, images and data values, addressed by handle, with the drag of
// an item by the left or right button reported to the control that derives from it (the
// toolkit's own drag and drop stays off), a drop highlight, and style bits.
#pragma once

#include "platform/ui/NUiTypes.h"

#include <QPoint>
#include <QTreeWidget>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

class NImageList;

// 0 names no item; as a parent it is the root level.
using NTreeItemHandle = uintptr_t;

// Style bits of a tree.
constexpr unsigned kTreeButtons = 0x1;
constexpr unsigned kTreeLines = 0x2;
constexpr unsigned kTreeLinesAtRoot = 0x4;
constexpr unsigned kTreeEditLabels = 0x8;
constexpr unsigned kTreeNoDragDrop = 0x10;
constexpr unsigned kTreeShowSelectionAlways = 0x20;

class NTreeView : public QTreeWidget {
public:
    explicit NTreeView(QWidget* parent = nullptr);

    NTreeItemHandle InsertItem(NTreeItemHandle parent, int position, std::string_view text, int image,
                               int selectedImage, uintptr_t data);
    void DeleteItem(NTreeItemHandle item);
    NTreeItemHandle ParentItem(NTreeItemHandle item) const;
    std::vector<NTreeItemHandle> ChildItems(NTreeItemHandle item) const;
    std::string ItemText(NTreeItemHandle item) const;
    int ItemImage(NTreeItemHandle item) const;
    int ItemSelectedImage(NTreeItemHandle item) const;
    uintptr_t ItemData(NTreeItemHandle item) const;
    void SetItemData(NTreeItemHandle item, uintptr_t data);

    // The item under a point of the client area (the viewport), or 0.
    NTreeItemHandle ItemAt(const NPoint& point) const;
    NRect ItemRect(NTreeItemHandle item) const;
    // Shows one item drop-highlighted (0: none).
    void SetDropHighlight(NTreeItemHandle item);
    NTreeItemHandle DropHighlight() const { return dropHighlight_; }

    // The images of the items (not owned); selected items show their selected image.
    void SetImageList(const NImageList* images);

    void SetStyleBits(unsigned bits, bool set);
    unsigned StyleBits() const { return style_; }

    void CaptureMouse();
    void ReleaseMouse();
    static void Beep();

protected:
    // A drag began with that button on the item under the press point (client coordinates).
    virtual void OnBeginDrag(const NPoint& pressPoint, int button) = 0;
    virtual void OnDragMove(const NPoint& point) = 0;
    virtual void OnEndDrag(const NPoint& point) = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplyStyle();
    void RefreshIcons();

    unsigned style_ = 0;
    const NImageList* images_ = nullptr;
    NTreeItemHandle dropHighlight_ = 0;
    Qt::MouseButton pressButton_ = Qt::NoButton;
    QPoint pressPoint_;
    bool dragging_ = false;
};

}  // namespace platform::ui
