// A child view with its own OpenGL context (RGBA, double buffered, with a depth buffer and
// neither an accumulation nor a stencil buffer) for the fixed-function GL and GLU drawing of
// the 3D views. A frame is drawn between MakeCurrent and Swap; a paint of the window
// shows the last frame and draws nothing itself.
#pragma once

#include "platform/ui/NWindow.h"

#include <QOpenGLWidget>

namespace platform::ui {

class NGLView : public QOpenGLWidget {
public:
    // A control of the owner's client area with that id.
    NGLView(NWindow& owner, int id);

    // Makes the view's context current on this thread, its frame the target of drawing.
    // False while the view has no context yet (before it is first shown).
    bool MakeCurrent();
    void DoneCurrent();
    // Shows the frame drawn since MakeCurrent.
    void Swap();

protected:
    // The context exists and is current: the view sets its lasting state here.
    virtual void OnCreateContext() = 0;
    // The view's size in pixels changed; the context is current.
    virtual void OnResizeContext(int width, int height) = 0;
    // The mouse over the view, in the view's coordinates.
    virtual void OnMouse(const NMouseEvent& event);

    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace platform::ui
