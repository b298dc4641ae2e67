// The tree of items and its drag reports.

#include "platform/ui/NTreeView.h"

#include "platform/ui/NImageList.h"
#include "platform/ui/NUiText.h"

#include "platform/ui/NWindow.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

namespace platform::ui {

namespace {

constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;
constexpr int kDataRole = Qt::UserRole + 3;

QTreeWidgetItem* ToItem(NTreeItemHandle h) {
    return reinterpret_cast<QTreeWidgetItem*>(h);
}

NTreeItemHandle ToHandle(const QTreeWidgetItem* item) {
    return reinterpret_cast<NTreeItemHandle>(item);
}

NPoint ToPoint(const QPoint& p) {
    return {p.x(), p.y()};
}

}  // namespace

NTreeView::NTreeView(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setDragEnabled(false);
    setAcceptDrops(false);
    // The tree never takes an edited label.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    QObject::connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { RefreshIcons(); });
    ApplyStyle();
}

NTreeItemHandle NTreeView::InsertItem(NTreeItemHandle parent, int position, std::string_view text, int image,
                                      int selectedImage, uintptr_t data) {
    auto* item = new QTreeWidgetItem(QStringList(ToQString(text)));
    item->setData(0, kImageRole, image);
    item->setData(0, kSelectedImageRole, selectedImage);
    item->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    if (parent) {
        QTreeWidgetItem* p = ToItem(parent);
        p->insertChild(std::clamp(position, 0, p->childCount()), item);
    } else {
        insertTopLevelItem(std::clamp(position, 0, topLevelItemCount()), item);
    }
    if (images_) item->setIcon(0, images_->Icon(image));
    return ToHandle(item);
}

void NTreeView::DeleteItem(NTreeItemHandle item) {
    if (!item) return;
    QTreeWidgetItem* doomed = ToItem(item);
    for (QTreeWidgetItem* walk = ToItem(dropHighlight_); walk; walk = walk->parent()) {
        if (walk == doomed) {
            dropHighlight_ = 0;
            break;
        }
    }
    delete doomed;
}

NTreeItemHandle NTreeView::ParentItem(NTreeItemHandle item) const {
    return item ? ToHandle(ToItem(item)->parent()) : 0;
}

std::vector<NTreeItemHandle> NTreeView::ChildItems(NTreeItemHandle item) const {
    std::vector<NTreeItemHandle> children;
    if (item) {
        const QTreeWidgetItem* p = ToItem(item);
        for (int i = 0; i < p->childCount(); ++i) children.push_back(ToHandle(p->child(i)));
    } else {
        for (int i = 0; i < topLevelItemCount(); ++i) children.push_back(ToHandle(topLevelItem(i)));
    }
    return children;
}

std::string NTreeView::ItemText(NTreeItemHandle item) const {
    return item ? FromQString(ToItem(item)->text(0)) : std::string();
}

int NTreeView::ItemImage(NTreeItemHandle item) const {
    return item ? ToItem(item)->data(0, kImageRole).toInt() : -1;
}

int NTreeView::ItemSelectedImage(NTreeItemHandle item) const {
    return item ? ToItem(item)->data(0, kSelectedImageRole).toInt() : -1;
}

uintptr_t NTreeView::ItemData(NTreeItemHandle item) const {
    return item ? static_cast<uintptr_t>(ToItem(item)->data(0, kDataRole).toULongLong()) : 0;
}

void NTreeView::SetItemData(NTreeItemHandle item, uintptr_t data) {
    if (item) ToItem(item)->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
}

NTreeItemHandle NTreeView::ItemAt(const NPoint& point) const {
    return ToHandle(itemAt(point.x, point.y));
}

NRect NTreeView::ItemRect(NTreeItemHandle item) const {
    const QRect r = item ? visualItemRect(ToItem(item)) : QRect();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void NTreeView::SetDropHighlight(NTreeItemHandle item) {
    if (item == dropHighlight_) return;
    if (QTreeWidgetItem* old = ToItem(dropHighlight_)) {
        old->setData(0, Qt::BackgroundRole, QVariant());
        old->setData(0, Qt::ForegroundRole, QVariant());
    }
    dropHighlight_ = item;
    if (QTreeWidgetItem* now = ToItem(item)) {
        now->setBackground(0, palette().brush(QPalette::Highlight));
        now->setForeground(0, palette().brush(QPalette::HighlightedText));
    }
}

void NTreeView::SetImageList(const NImageList* images) {
    images_ = images;
    RefreshIcons();
}

void NTreeView::RefreshIcons() {
    if (!images_) return;
    QTreeWidgetItemIterator it(this);
    for (; *it; ++it) {
        QTreeWidgetItem* item = *it;
        const int role = item->isSelected() ? kSelectedImageRole : kImageRole;
        item->setIcon(0, images_->Icon(item->data(0, role).toInt()));
    }
}

void NTreeView::SetStyleBits(unsigned bits, bool set) {
    style_ = set ? style_ | bits : style_ & ~bits;
    ApplyStyle();
}

void NTreeView::ApplyStyle() {
    setRootIsDecorated((style_ & kTreeLinesAtRoot) != 0);
    setItemsExpandable(true);
    setIndentation(style_ & (kTreeButtons | kTreeLines) ? 19 : 12);
}

void NTreeView::CaptureMouse() {
    viewport()->grabMouse();
}

void NTreeView::ReleaseMouse() {
    viewport()->releaseMouse();
}

void NTreeView::Beep() {
    QApplication::beep();
}

void NTreeView::mousePressEvent(QMouseEvent* event) {
    QTreeWidget::mousePressEvent(event);
    if (dragging_) return;
    const Qt::MouseButton b = event->button();
    const bool onItem = itemAt(event->position().toPoint()) != nullptr;
    pressButton_ = (b == Qt::LeftButton || b == Qt::RightButton) && onItem ? b : Qt::NoButton;
    pressPoint_ = event->position().toPoint();
}

void NTreeView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (dragging_) {
        OnDragMove(ToPoint(p));
        return;
    }
    const bool held = pressButton_ != Qt::NoButton && (event->buttons() & pressButton_);
    if (held && !(style_ & kTreeNoDragDrop) &&
        (p - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        dragging_ = true;
        OnBeginDrag(ToPoint(pressPoint_), pressButton_ == Qt::LeftButton ? kLeftButton : kRightButton);
        OnDragMove(ToPoint(p));
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void NTreeView::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == pressButton_) {
        dragging_ = false;
        pressButton_ = Qt::NoButton;
        OnEndDrag(ToPoint(event->position().toPoint()));
    }
    QTreeWidget::mouseReleaseEvent(event);
}

}  // namespace platform::ui
