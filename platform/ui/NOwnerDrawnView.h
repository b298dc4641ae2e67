// A control that paints itself through the painter and hears its own mouse, size and focus
// events: the base of the modeller's owner-drawn lists. It carries a message handle, so
// that windows can send it private messages.
#pragma once

#include "platform/ui/NUiMessages.h"
#include "platform/ui/NUiTypes.h"
#include "platform/ui/NWindow.h"

#include <QPointer>
#include <QWidget>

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
    // Whether the widget is this control or lies inside it, windows of its own included
    // (a popup it owns).
    bool IsOwnWidget(const QWidget* widget) const;

protected:
    virtual void OnPaint(NPainter& painter) = 0;
    virtual void OnMouse(const NMouseEvent& event) = 0;
    virtual void OnSize(int width, int height) = 0;
    // The control took the focus; fromOwnWidget tells whether it came from one of its own.
    virtual void OnFocusGained(bool fromOwnWidget) = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    NWindowHandle handle_;
    QPointer<QWidget> lastFocus_;
};

}  // namespace platform::ui
