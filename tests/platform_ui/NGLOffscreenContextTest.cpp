// The offscreen GL context: made current without a window, legacy GL and GLU at hand,
// selection-mode picking answered.
#include "platform/ui/NGLOffscreenContext.h"

#include "NUiTestSupport.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QOpenGLContext>

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

TEST(GLOffscreenContext, PicksInTheSelectionModeWithoutAWindow) {
    NGLOffscreenContext context;
    ASSERT_TRUE(context.IsValid());
    ASSERT_TRUE(context.MakeCurrent());
    EXPECT_NE(QOpenGLContext::currentContext(), nullptr);
    // The rectangle spans -0.5 to 0.5 of a -1 to 1 range over 100 pixels, so it covers pixels 25
    // to 75: (50, 50) hits it and (5, 5) misses.
    const struct {
        int x, y;
        GLint hits;
    } cases[] = {{50, 50, 1}, {5, 5, 0}};
    for (const auto& c : cases) {
        GLuint buffer[16] = {};
        GLint viewport[4] = {0, 0, 100, 100};
        glViewport(0, 0, 100, 100);
        // OpenGL needs the selection buffer before it enters GL_SELECT.
        glSelectBuffer(16, buffer);
        glRenderMode(GL_SELECT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The pick matrix multiplies the current one, so it goes after the identity and before the
        // projection.
        gluPickMatrix(c.x, c.y, 2, 2, viewport);
        gluOrtho2D(-1, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glInitNames();
        glPushName(7);
        glRectf(-0.5f, -0.5f, 0.5f, 0.5f);
        glPopName();
        // Leaving selection mode returns the hit count. A record holds the name count, two depths,
        // then the names, hence index 3.
        EXPECT_EQ(glRenderMode(GL_RENDER), c.hits) << c.x;
        if (c.hits == 1) {
            EXPECT_EQ(buffer[3], 7u);
        }
    }
    context.DoneCurrent();
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

}  // namespace
