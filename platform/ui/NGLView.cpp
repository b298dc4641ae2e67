// GL view over QOpenGLWidget, whose framebuffer keeps the last frame between paints.

#include "platform/ui/NGLView.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QSurfaceFormat>

namespace platform::ui {

namespace {

QSurfaceFormat ViewFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(0);
    return format;
}

}  // namespace

NGLView::NGLView(NWindow& owner, int id) {
    setFormat(ViewFormat());
    // Frames are drawn outside paints, so the framebuffer must survive being shown.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    setMouseTracking(true);
    owner.AttachControl(id, this);
}

bool NGLView::MakeCurrent() {
    if (!context()) return false;
    makeCurrent();
    return QOpenGLContext::currentContext() == context();
}

void NGLView::DoneCurrent() {
    doneCurrent();
}

void NGLView::Swap() {
    update();
}

void NGLView::initializeGL() {
    OnCreateContext();
}

void NGLView::resizeGL(int width, int height) {
    OnResizeContext(width, height);
}

// The frame drawn through MakeCurrent is already in the framebuffer; Qt shows it after this.
void NGLView::paintGL() {}

// A view that has no use for the mouse leaves it.
void NGLView::OnMouse(const NMouseEvent&) {}

void NGLView::mousePressEvent(QMouseEvent* e) {
    OnMouse(ToMouseEvent(NMouseAction::Down, *e));
}
void NGLView::mouseReleaseEvent(QMouseEvent* e) {
    OnMouse(ToMouseEvent(NMouseAction::Up, *e));
}
void NGLView::mouseMoveEvent(QMouseEvent* e) {
    OnMouse(ToMouseEvent(NMouseAction::Move, *e));
}
void NGLView::mouseDoubleClickEvent(QMouseEvent* e) {
    OnMouse(ToMouseEvent(NMouseAction::DoubleClick, *e));
}

}  // namespace platform::ui
