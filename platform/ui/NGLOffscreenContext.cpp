// Offscreen GL context over Qt's offscreen surface, in the compatibility profile.

#include "platform/ui/NGLOffscreenContext.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

namespace platform::ui {

// Builds a context and its surface in local owners and hands them to the members only after both
// have succeeded, so a non-null context_ means the pair is complete. MakeCurrent and DoneCurrent
// test that pointer and do nothing without it.
NGLOffscreenContext::NGLOffscreenContext() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(24);
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(format);
    if (!context->create()) return;
    auto surface = std::make_unique<QOffscreenSurface>();
    // The surface takes the format the created context really got, which can differ from the one
    // requested.
    surface->setFormat(context->format());
    surface->create();
    if (!surface->isValid()) return;
    context_ = std::move(context);
    surface_ = std::move(surface);
}

NGLOffscreenContext::~NGLOffscreenContext() {
    // A different context that is current on this thread stays current.
    if (context_ && QOpenGLContext::currentContext() == context_.get()) context_->doneCurrent();
}

bool NGLOffscreenContext::MakeCurrent() {
    return context_ && context_->makeCurrent(surface_.get());
}

void NGLOffscreenContext::DoneCurrent() {
    if (context_) context_->doneCurrent();
}

}  // namespace platform::ui
