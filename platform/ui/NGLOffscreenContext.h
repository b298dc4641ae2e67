// A legacy GL + GLU context of its own that draws to no window (RGBA, double buffered,
// with a depth buffer), for drawing that is only read back, such as picking in the
// selection mode.
#pragma once

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;

namespace platform::ui {

class NGLOffscreenContext {
public:
    NGLOffscreenContext();
    ~NGLOffscreenContext();
    NGLOffscreenContext(const NGLOffscreenContext&) = delete;
    NGLOffscreenContext& operator=(const NGLOffscreenContext&) = delete;

    // False when the display offers no such context; nothing can then be drawn.
    bool IsValid() const { return context_ != nullptr; }
    // Makes the context current on this thread; false when it has none.
    bool MakeCurrent();
    void DoneCurrent();

private:
    // The context goes before its surface.
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLContext> context_;
};

}  // namespace platform::ui
