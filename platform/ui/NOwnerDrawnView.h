// A control that paints itself through the painter and hears its own mouse, size and focus
// events: the base of the modeller's owner-drawn lists. It carries a message handle, so
// that windows can send it private messages. Its contents scroll: the control tells how far
// they reach for a client size, and bars appear where they do not fit; the wheel and the
// arrow, page, Home and End keys move them (the wheel sideways when they only scroll
// sideways, the vertical keys sideways when they run sideways). Mouse points and painting are in client
// coordinates; ScrollX and ScrollY give how far the contents are scrolled.
#pragma once

#include "platform/ui/NOwnerDrawnViewScroll.h"
#include "platform/ui/NUiMessages.h"
#include "platform/ui/NUiTypes.h"
#include "platform/ui/NWindow.h"

#include <QPointer>
#include <QWidget>

class QScrollBar;

namespace platform::ui {

class NPainter;

class NOwnerDrawnView : public QWidget, public NMessageTarget {
public:
    explicit NOwnerDrawnView(QWidget* parent = nullptr);
    ~NOwnerDrawnView() override;

    NWindowHandle Handle() const { return handle_; }
    // The top-left corner of the control on the screen.
    NPoint ScreenOrigin() const;
    bool HasFocus() const { return hasFocus(); }
    void Redraw() { update(); }
    // The part of the control the bars leave.
    int ClientWidth() const { return bars_.clientWidth; }
    int ClientHeight() const { return bars_.clientHeight; }
    bool HasHorizontalScrollBar() const { return bars_.horizontal; }
    bool HasVerticalScrollBar() const { return bars_.vertical; }
    const NScrollAxis& HorizontalAxis() const { return bars_.x; }
    const NScrollAxis& VerticalAxis() const { return bars_.y; }
    int ScrollX() const;
    int ScrollY() const;
    // Kept inside the ranges.
    void ScrollTo(int x, int y);
    // Asks the contents' extent again and sets the bars; after the contents changed.
    void UpdateScrollBars();
    // Whether the widget is this control or lies inside it, windows of its own included
    // (a popup it owns).
    bool IsOwnWidget(const QWidget* widget) const;

protected:
    virtual void OnPaint(NPainter& painter) = 0;
    virtual void OnMouse(const NMouseEvent& event) = 0;
    // The client's size, after a resize or a bar that came or went.
    virtual void OnSize(int width, int height) = 0;
    // The control took the focus; fromOwnWidget tells whether it came from one of its own.
    virtual void OnFocusGained(bool fromOwnWidget) = 0;
    // How far the contents reach in a client of that size.
    virtual NScrollExtent ScrollExtent(int clientWidth, int clientHeight) const = 0;
    // The contents moved; the control is drawn again after it.
    virtual void OnScroll() = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Sets the bars for the contents' extent; true when the client changed and OnSize ran.
    bool PlaceScrollBars();

    NWindowHandle handle_;
    QPointer<QWidget> lastFocus_;
    QScrollBar* horizontalBar_ = nullptr;
    QScrollBar* verticalBar_ = nullptr;
    NScrollBars bars_;
    // The widget size the bars were last placed for; none before the first placing.
    int placedWidth_ = -1;
    int placedHeight_ = -1;
    bool updatingBars_ = false;
    // Wheel turns not yet a whole line, in eighths of a degree times lines a notch.
    int wheelTurned_ = 0;
};

}  // namespace platform::ui
