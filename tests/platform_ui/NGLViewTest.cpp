// The GL view: its own context with the asked-for buffers, fixed-function drawing read back,
// and GL_SELECT picking through gluPickMatrix.

#include "platform/ui/NGLView.h"
#include "platform/ui/NWindow.h"

#include "NUiTestSupport.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform::ui;

// Selection name pushed around the triangle; a pick that hits it finds this value in the hit
// record.
constexpr GLuint kTriangleName = 3;

// A view that draws one red triangle on black over the left half of a 2 x 2 square.
class TriangleView : public NGLView {
public:
    using NGLView::NGLView;
    // Set by OnCreateContext, so the fixture can tell that the context was set up before a test
    // draws.
    bool created = false;
    int width = 0, height = 0;
    std::vector<NMouseEvent> mouse;

    // Serves both rendering and picking. It loads the model-view matrix only, so Projection must
    // be called first, with the view's context current.
    void DrawScene() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // OpenGL ignores the name stack calls outside selection mode, so they do no harm when the
        // scene is really drawn.
        glInitNames();
        glPushName(kTriangleName);
        glColor3f(1, 0, 0);
        glBegin(GL_TRIANGLES);
        glVertex3f(-1, -1, 0);
        glVertex3f(0, -1, 0);
        glVertex3f(-1, 1, 0);
        glEnd();
        glPopName();
    }
    // A null pick gives the plain projection. Otherwise pick holds six values: the x and y of the
    // point, then the four viewport values. The pick matrix has to be multiplied in before the
    // orthographic one, or the small pick region would not be taken in window coordinates.
    void Projection(const GLint* pick) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        if (pick) gluPickMatrix(pick[0], pick[1], 2, 2, const_cast<GLint*>(pick + 2));
        gluOrtho2D(-1, 1, -1, 1);
    }

protected:
    void OnCreateContext() override {
        created = true;
        glEnable(GL_DEPTH_TEST);
    }
    void OnResizeContext(int w, int h) override {
        width = w;
        height = h;
    }
    void OnMouse(const NMouseEvent& event) override { mouse.push_back(event); }
};

class GLView : public testing::Test {
protected:
    void SetUp() override {
        window_.SetClientSize(200, 200);
        // The view is control 1 of the window, and SetControlRect finds it by that number. The
        // fixture keeps a plain pointer and does not delete the view itself.
        view_ = new TriangleView(window_, 1);
        window_.SetControlRect(1, {0, 0, 200, 200});
        ASSERT_TRUE(uitest::ShowAndWait(window_));
        ASSERT_TRUE(view_->created);
    }
    NWindow window_;
    TriangleView* view_ = nullptr;
};

TEST_F(GLView, HasItsOwnDoubleBufferedContextWithDepth) {
    ASSERT_TRUE(view_->MakeCurrent());
    const QSurfaceFormat format = view_->context()->format();
    EXPECT_GE(format.depthBufferSize(), 16);
    EXPECT_EQ(format.swapBehavior(), QSurfaceFormat::DoubleBuffer);
    EXPECT_GE(format.redBufferSize(), 8);
    // Asked for without a stencil buffer (Qt's framebuffer behind the view may still hold one).
    EXPECT_EQ(view_->format().stencilBufferSize(), 0);
    GLint depth = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    EXPECT_GE(depth, 16);
    // OnResizeContext stored these values, so they show that the view was told the size given by
    // SetControlRect.
    EXPECT_EQ(view_->width, 200);
    EXPECT_EQ(view_->height, 200);
    view_->DoneCurrent();
}

TEST_F(GLView, DrawsATriangleAndShowsItAfterTheSwap) {
    ASSERT_TRUE(view_->MakeCurrent());
    glViewport(0, 0, 200, 200);
    view_->Projection(nullptr);
    view_->DrawScene();
    unsigned char inside[4] = {0, 0, 0, 0};
    // Starts at 9 so that a read that writes nothing cannot pass for the expected black.
    unsigned char outside[4] = {9, 9, 9, 9};
    // At 60 pixels from the bottom the slanted edge is at x = 100 * (1 - 60 / 200) = 70, so x 40
    // is inside the triangle and x 160 is outside.
    glReadPixels(40, 60, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, inside);
    glReadPixels(160, 100, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, outside);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(inside[0], 255);
    EXPECT_EQ(inside[1], 0);
    EXPECT_EQ(inside[2], 0);
    EXPECT_EQ(outside[0], 0);
    view_->Swap();
    view_->DoneCurrent();

    // What the window shows is the frame drawn above (y counts from the top there).
    const QImage frame = view_->grabFramebuffer();
    // Row 139 from the top is row 60 from the bottom (199 - 60), the point read as red above.
    EXPECT_EQ(frame.pixelColor(40, 139), QColor(255, 0, 0));
    EXPECT_EQ(frame.pixelColor(160, 100), QColor(0, 0, 0));
    EXPECT_TRUE(uitest::SaveScreenshot(window_, "gl_triangle"));
}

TEST_F(GLView, TheMouseOverTheViewReachesIt) {
    QTest::mousePress(view_, Qt::RightButton, Qt::NoModifier, QPoint(30, 40));
    // A move event has no changed button, only held ones. That is why the press is checked through
    // button and the move through buttons.
    const QPointF at(35, 20);
    QMouseEvent move(QEvent::MouseMove, at, view_->mapToGlobal(at), Qt::NoButton, Qt::RightButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view_, &move);
    ASSERT_EQ(view_->mouse.size(), 2u);
    EXPECT_EQ(view_->mouse[0].action, NMouseAction::Down);
    EXPECT_EQ(view_->mouse[0].button, kRightButton);
    EXPECT_EQ(view_->mouse[1].action, NMouseAction::Move);
    EXPECT_EQ(view_->mouse[1].buttons, kRightButton);
    EXPECT_EQ(view_->mouse[1].x, 35);
    EXPECT_EQ(view_->mouse[1].y, 20);
    QTest::mouseRelease(view_, Qt::RightButton, Qt::NoModifier, QPoint(35, 20));
}

TEST_F(GLView, SelectModePickNamesTheTriangle) {
    ASSERT_TRUE(view_->MakeCurrent());
    glViewport(0, 0, 200, 200);
    struct Case {
        int x, y;  // window coordinates, y from the bottom
        GLint hits;
    };
    // The triangle is 100 * (1 - y / 200) pixels wide at height y: 70 at 60, 25 at 150 and 5 at
    // 190. So x 20 hits at 150 but misses at 190, and x 120 lies beyond even the widest part.
    const Case cases[] = {{40, 60, 1}, {160, 100, 0}, {20, 150, 1}, {20, 190, 0}, {120, 20, 0}};
    for (const auto& c : cases) {
        GLuint buffer[64] = {};
        glSelectBuffer(64, buffer);
        glRenderMode(GL_SELECT);
        GLint pick[6] = {c.x, c.y, 0, 0, 0, 0};
        // Fills elements 2 to 5 with the viewport, the layout Projection expects behind the point.
        glGetIntegerv(GL_VIEWPORT, pick + 2);
        view_->Projection(pick);
        view_->DrawScene();
        // Returns the number of hit records, or a negative value if the buffer had overflowed.
        const GLint hits = glRenderMode(GL_RENDER);
        EXPECT_EQ(hits, c.hits) << c.x << "," << c.y;
        if (hits == 1) {
            EXPECT_EQ(buffer[0], 1u);  // one name on the stack
            EXPECT_EQ(buffer[3], kTriangleName);
        }
    }
    view_->DoneCurrent();
}

}  // namespace
