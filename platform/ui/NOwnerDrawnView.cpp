// The owner-drawn control: events through the painter and the window layer's mouse events.

#include "platform/ui/NOwnerDrawnView.h"

#include "platform/ui/NUiPainter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace platform::ui {

NOwnerDrawnView::NOwnerDrawnView(QWidget* parent) : QWidget(parent) {
    handle_ = RegisterMessageTarget(this);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Focus that passes between windows goes through "none"; the widget that last had it
    // is where it came from.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == this && lastFocus_ != this) OnFocusGained(lastFocus_ && IsOwnWidget(lastFocus_));
        if (now) lastFocus_ = now;
    });
}

NOwnerDrawnView::~NOwnerDrawnView() {
    UnregisterMessageTarget(handle_);
}

NPoint NOwnerDrawnView::ScreenOrigin() const {
    const QPoint p = mapToGlobal(QPoint(0, 0));
    return {p.x(), p.y()};
}

bool NOwnerDrawnView::IsOwnWidget(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == this) return true;
    }
    return false;
}

void NOwnerDrawnView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    NQtPainter np(painter);
    OnPaint(np);
}

void NOwnerDrawnView::resizeEvent(QResizeEvent*) {
    OnSize(width(), height());
}

void NOwnerDrawnView::mousePressEvent(QMouseEvent* e) {
    OnMouse(ToMouseEvent(NMouseAction::Down, *e));
}

void NOwnerDrawnView::mouseReleaseEvent(QMouseEvent* e) {
    OnMouse(ToMouseEvent(NMouseAction::Up, *e));
}

void NOwnerDrawnView::mouseMoveEvent(QMouseEvent* e) {
    OnMouse(ToMouseEvent(NMouseAction::Move, *e));
}

void NOwnerDrawnView::mouseDoubleClickEvent(QMouseEvent* e) {
    OnMouse(ToMouseEvent(NMouseAction::DoubleClick, *e));
}

}  // namespace platform::ui
