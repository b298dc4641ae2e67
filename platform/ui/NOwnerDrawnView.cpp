// The owner-drawn control: events through the painter and the window layer's mouse events.

#include "platform/ui/NOwnerDrawnView.h"

#include "platform/ui/NUiPainter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace platform::ui {

// Keeps the scroll layout in bars_, which PlaceScrollBars works out from the widget's size and the
// extent the derived control reports. Resizes and UpdateScrollBars lead there, and painting, the
// client size and the scroll offsets read the result. Wheel and keys move the contents through
// ScrollTo, while dragging a bar arrives through its valueChanged signal. updatingBars_ silences
// that signal while the code itself sets the bars, so that one change gives one OnScroll.
NOwnerDrawnView::NOwnerDrawnView(QWidget* parent) : QWidget(parent) {
    handle_ = RegisterMessageTarget(this);
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background first, so OnPaint has to cover the whole client, and
    // paintEvent fills the corner between the bars.
    setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalBar_ = new QScrollBar(Qt::Horizontal, this);
    verticalBar_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {horizontalBar_, verticalBar_}) {
        bar->hide();
        // A click on a bar must not take the keyboard focus from the control or from an edit
        // inside it.
        bar->setFocusPolicy(Qt::NoFocus);
        QObject::connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (updatingBars_) return;
            OnScroll();
            update();
        });
    }
    // Focus that passes between windows goes through "none"; the widget that last had it
    // is where it came from.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Focus that comes back to the control after "none" is not reported, because lastFocus_ is
        // still this control. If the widget that last had the focus has been destroyed, the
        // pointer is null and the focus counts as coming from outside.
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
    // The parents are walked by hand because QWidget::isAncestorOf stops at a window's border, and
    // an owned popup is a window.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == this) return true;
    }
    return false;
}

int NOwnerDrawnView::ScrollX() const {
    return bars_.horizontal ? horizontalBar_->value() : 0;
}

int NOwnerDrawnView::ScrollY() const {
    return bars_.vertical ? verticalBar_->value() : 0;
}

void NOwnerDrawnView::ScrollTo(int x, int y) {
    x = bars_.horizontal ? bars_.x.Clamp(x) : 0;
    y = bars_.vertical ? bars_.y.Clamp(y) : 0;
    // A move that clamping cancels, such as a line down at the end, causes neither OnScroll nor a
    // redraw.
    if (x == ScrollX() && y == ScrollY()) return;
    // Both bars take their values before OnScroll runs, so it sees the new x and y together
    // instead of one halfway state.
    updatingBars_ = true;
    horizontalBar_->setValue(x);
    verticalBar_->setValue(y);
    updatingBars_ = false;
    OnScroll();
    update();
}

bool NOwnerDrawnView::PlaceScrollBars() {
    const NScrollBars resolved = ResolveScrollBars(width(), height(), verticalBar_->sizeHint().width(),
                                                   horizontalBar_->sizeHint().height(),
                                                   [this](int w, int h) { return ScrollExtent(w, h); });
    // A row added to a long list mostly leaves the bars as they are.
    if (resolved == bars_ && width() == placedWidth_ && height() == placedHeight_) return false;
    // Must be read before bars_ is replaced, since ScrollX and ScrollY depend on which bars it
    // shows.
    const int oldX = ScrollX();
    const int oldY = ScrollY();
    const int oldWidth = bars_.clientWidth;
    const int oldHeight = bars_.clientHeight;
    bars_ = resolved;
    placedWidth_ = width();
    placedHeight_ = height();
    // Setting a range can pull a bar's value inside it and send valueChanged while the other bar
    // still has its old range; the check after both are placed reports the move instead.
    updatingBars_ = true;
    const auto place = [](QScrollBar* bar, bool shown, const NScrollAxis& axis, const QRect& where) {
        // A hidden bar gets the range 0 to 0, which resets its value, so it starts at 0 when it
        // appears again.
        bar->setRange(0, shown ? axis.Maximum() : 0);
        bar->setPageStep(std::max(axis.page, 1));
        bar->setSingleStep(std::max(axis.line, 1));
        if (shown) bar->setGeometry(where);
        bar->setVisible(shown);
    };
    place(horizontalBar_, bars_.horizontal, bars_.x,
          QRect(0, bars_.clientHeight, bars_.clientWidth, height() - bars_.clientHeight));
    place(verticalBar_, bars_.vertical, bars_.y,
          QRect(bars_.clientWidth, 0, width() - bars_.clientWidth, bars_.clientHeight));
    updatingBars_ = false;
    // A range that shrank moves the contents back inside it.
    if (ScrollX() != oldX || ScrollY() != oldY) OnScroll();
    // A bar that came or went changed the client.
    if (bars_.clientWidth == oldWidth && bars_.clientHeight == oldHeight) return false;
    // bars_ and the placed size are already stored, so an OnSize that calls UpdateScrollBars stops
    // at the early return above unless the extent has changed.
    OnSize(ClientWidth(), ClientHeight());
    return true;
}

void NOwnerDrawnView::UpdateScrollBars() {
    PlaceScrollBars();
}

void NOwnerDrawnView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRect(0, 0, bars_.clientWidth, bars_.clientHeight);
    {
        // The inner block ends the wrapper's life before the bare painter is used again.
        NQtPainter np(painter);
        OnPaint(np);
    }
    if (bars_.horizontal && bars_.vertical) {
        // The corner lies outside the client's clip, so clipping has to go before it can be
        // filled. It exists only when both bars show.
        painter.setClipping(false);
        painter.fillRect(QRect(bars_.clientWidth, bars_.clientHeight, width() - bars_.clientWidth,
                               height() - bars_.clientHeight),
                         palette().window());
    }
}

void NOwnerDrawnView::resizeEvent(QResizeEvent*) {
    // OnSize once, whether or not placing the bars already called it.
    if (!PlaceScrollBars()) OnSize(ClientWidth(), ClientHeight());
}

void NOwnerDrawnView::wheelEvent(QWheelEvent* e) {
    // A notch is 120; a turn of the vertical wheel moves the horizontal axis when only that
    // one scrolls.
    const QPoint delta = e->angleDelta();
    const int lines = QApplication::wheelScrollLines();
    const bool sideways = delta.x() != 0 || (!bars_.vertical && bars_.horizontal);
    const int turned = delta.x() != 0 ? delta.x() : delta.y();
    if (turned == 0 || (sideways ? !bars_.horizontal : !bars_.vertical)) {
        // An event for an axis that does not scroll is left to the parent widget.
        e->ignore();
        return;
    }
    // A fine wheel turns by parts of a notch: they add up to whole lines.
    wheelTurned_ += turned * lines;
    // With 3 lines a notch, a turn of 30 adds 90: no line yet, and 90 is kept. The next 30 makes
    // 180, which is one line with 60 left. Division and remainder both round towards zero, so
    // turning back works the same way with negative numbers.
    const int moved = wheelTurned_ / 120;
    wheelTurned_ %= 120;
    if (sideways)
        ScrollTo(ScrollForWheel(moved, ScrollX(), bars_.x), ScrollY());
    else
        ScrollTo(ScrollX(), ScrollForWheel(moved, ScrollY(), bars_.y));
    e->accept();
}

void NOwnerDrawnView::keyPressEvent(QKeyEvent* e) {
    NScrollKey key;
    bool sideways = false;
    switch (e->key()) {
        case Qt::Key_Up:
            key = NScrollKey::LineBack;
            break;
        case Qt::Key_Down:
            key = NScrollKey::LineForward;
            break;
        case Qt::Key_PageUp:
            key = NScrollKey::PageBack;
            break;
        case Qt::Key_PageDown:
            key = NScrollKey::PageForward;
            break;
        case Qt::Key_Home:
            key = NScrollKey::Start;
            break;
        case Qt::Key_End:
            key = NScrollKey::End;
            break;
        case Qt::Key_Left:
            key = NScrollKey::LineBack;
            sideways = true;
            break;
        case Qt::Key_Right:
            key = NScrollKey::LineForward;
            sideways = true;
            break;
        default:
            // Other keys go to the base class and return here, before key, which has no value in
            // this case, is read.
            QWidget::keyPressEvent(e);
            return;
    }
    // When the contents run sideways, Up, Page Down, Home and the rest act on the horizontal axis;
    // Left and Right already do.
    if (bars_.sideways) sideways = true;
    if (sideways)
        ScrollTo(ScrollForKey(key, ScrollX(), bars_.x), ScrollY());
    else
        ScrollTo(ScrollX(), ScrollForKey(key, ScrollY(), bars_.y));
    // Unlike the wheel, a scroll key is accepted even when nothing can move, so it does not go on
    // to the parent.
    e->accept();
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
