// The 3D viewer on screen: the colours of a box, black and white, hiding a kind, the
// camera under the mouse, frames of two views, the picking test, closing through the
// parent, opening on a shipped building and refusing a set that cannot be built.
#include "modeller/view/B3DViewer.h"

#include "NUiTestSupport.h"

#include "base/NMessageList.h"
#include "model/NBRepData.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NMainDialog.h"
#include "modeller/view/NOpenGLView.h"
#include "modeller/view/NViewerOpening.h"

#include <GL/gl.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace platform::ui;

// A wall of kind 2 in the plane y = 0, a window inside it, and a roof of kind 1 on top.
void FillBox(NPolyMesh3D& set) {
    const NVec3 points[] = {{0, 0, 0},     {4, 0, 0},     {4, 0, 3},     {0, 0, 3},     {1, 0, 1},
                            {3, 0, 1},     {3, 0, 2},     {1, 0, 2},     {0, 4, 3},     {4, 4, 3}};
    for (const NVec3& p : points) set.Points.Append(p);
    const struct {
        std::vector<int32_t> indexes;
        int kind;
    } faces[] = {{{0, 1, 2, 3}, 2}, {{4, 5, 6, 7}, 6}, {{3, 2, 9, 8}, 1}};
    for (const auto& f : faces) {
        set.Faces.push_back(NIndexedListItem{f.indexes});
        set.SetLastFaceKind(f.kind);
    }
}

struct NPixelCount {
    int red = 0, cyan = 0, magenta = 0, black = 0, white = 0, other = 0;
};

NPixelCount CountPixels(const QImage& frame) {
    NPixelCount count;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c = frame.pixelColor(x, y);
            const int r = c.red(), g = c.green(), b = c.blue();
            if (r == 255 && g == 0 && b == 0) ++count.red;
            else if (r == 0 && g == 255 && b == 255) ++count.cyan;
            else if (r == 255 && g == 0 && b == 255) ++count.magenta;
            else if (r == 0 && g == 0 && b == 0) ++count.black;
            else if (r == 255 && g == 255 && b == 255) ++count.white;
            else ++count.other;
        }
    return count;
}

// Ticks pass until the view has drawn what it was asked for.
bool WaitForFrame(NOpenGLView& view) {
    for (int i = 0; i < 100 && view.IsFramePending(); ++i) QTest::qWait(10);
    QTest::qWait(30);
    return !view.IsFramePending();
}

class ViewerTest : public testing::Test {
protected:
    void SetUp() override { SetAppDirectory(NString(SHIPPED_DATA_DIR)); }
};

TEST_F(ViewerTest, ABoxShowsItsKindsInTheirColoursAndFollowsTheColourCommands) {
    B3DViewer viewer(nullptr);
    FillBox(viewer.GetPolygonSet());
    viewer.GetView().SetPolygonSet(&viewer.GetPolygonSet());
    ASSERT_TRUE(uitest::ShowAndWait(viewer));
    NOpenGLView& view = viewer.GetView();
    ASSERT_TRUE(WaitForFrame(view));
    NPixelCount count = CountPixels(view.grabFramebuffer());
    EXPECT_GT(count.red, 0);
    EXPECT_GT(count.cyan, 0);
    EXPECT_GT(count.magenta, 0);
    EXPECT_GT(count.black, count.red + count.cyan + count.magenta);
    EXPECT_TRUE(uitest::SaveScreenshot(viewer, "viewer_box"));

    // Black and white over white: black lines on white, nothing else.
    viewer.SendCommand(kCmdBackgroundWhite);
    viewer.SendCommand(kCmdBlackAndWhite);
    ASSERT_TRUE(WaitForFrame(view));
    count = CountPixels(view.grabFramebuffer());
    EXPECT_GT(count.black, 0);
    EXPECT_GT(count.white, count.black);
    EXPECT_EQ(count.red + count.cyan + count.magenta + count.other, 0);
    EXPECT_TRUE(uitest::SaveScreenshot(viewer, "viewer_box_black_and_white"));

    // Colours again, the walls of kind 2 hidden, the black background back.
    viewer.SendCommand(kCmdBlackAndWhite);
    viewer.SendCommand(22323);
    viewer.SendCommand(kCmdBackgroundBlack);
    ASSERT_TRUE(WaitForFrame(view));
    count = CountPixels(view.grabFramebuffer());
    EXPECT_EQ(count.red, 0);
    EXPECT_GT(count.cyan, 0);
    EXPECT_GT(count.magenta, 0);
    EXPECT_EQ(count.white, 0);
    EXPECT_GT(count.black, count.cyan + count.magenta);
}

TEST_F(ViewerTest, TheFilledStylesFillTheFacesInTheirColours) {
    B3DViewer viewer(nullptr);
    FillBox(viewer.GetPolygonSet());
    viewer.GetView().SetPolygonSet(&viewer.GetPolygonSet());
    ASSERT_TRUE(uitest::ShowAndWait(viewer));
    NOpenGLView& view = viewer.GetView();
    ASSERT_TRUE(WaitForFrame(view));
    const int outlinePixels = view.width() * view.height() - CountPixels(view.grabFramebuffer()).black;
    for (int command : {kCmdDrawFilled, kCmdDrawStyle2}) {
        viewer.SendCommand(command);
        ASSERT_TRUE(WaitForFrame(view));
        const QImage frame = view.grabFramebuffer();
        const NPixelCount count = CountPixels(frame);
        EXPECT_GT(view.width() * view.height() - count.black, 4 * outlinePixels) << command;
        // The middle of the window is drawn in a shade of cyan.
        int cyanish = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QColor c = frame.pixelColor(x, y);
                if (c.red() == 0 && c.green() > 100 && c.green() == c.blue()) ++cyanish;
            }
        EXPECT_GT(cyanish, 50) << command;
    }
    EXPECT_TRUE(uitest::SaveScreenshot(viewer, "viewer_box_filled"));
}

TEST_F(ViewerTest, TheMouseTurnsZoomsAndPansTheCamera) {
    B3DViewer viewer(nullptr);
    FillBox(viewer.GetPolygonSet());
    viewer.GetView().SetPolygonSet(&viewer.GetPolygonSet());
    ASSERT_TRUE(uitest::ShowAndWait(viewer));
    NOpenGLView& view = viewer.GetView();
    ASSERT_TRUE(WaitForFrame(view));
    const QImage before = view.grabFramebuffer();
    struct Case {
        Qt::MouseButton button;
        std::function<float(const NOrbitCamera&)> value;
    };
    const Case cases[] = {
        {Qt::LeftButton, [](const NOrbitCamera& c) { return c.rotationY; }},
        {Qt::RightButton, [](const NOrbitCamera& c) { return c.distance; }},
        {Qt::MiddleButton, [](const NOrbitCamera& c) { return c.panX; }},
    };
    for (const Case& c : cases) {
        const float start = c.value(view.Camera());
        QTest::mousePress(&view, c.button, Qt::NoModifier, QPoint(50, 50));
        const QPointF at(70, 40);
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, c.button, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
        QTest::mouseRelease(&view, c.button, Qt::NoModifier, QPoint(70, 40));
        EXPECT_NE(c.value(view.Camera()), start) << c.button;
        EXPECT_TRUE(view.IsFramePending() || WaitForFrame(view));
    }
    ASSERT_TRUE(WaitForFrame(view));
    EXPECT_NE(view.grabFramebuffer(), before);
}

// Each view draws its own frames, whatever the other one has pending.
TEST_F(ViewerTest, TwoViewersDrawTheirOwnFrames) {
    B3DViewer first(nullptr);
    B3DViewer second(nullptr);
    FillBox(first.GetPolygonSet());
    FillBox(second.GetPolygonSet());
    first.GetView().SetPolygonSet(&first.GetPolygonSet());
    second.GetView().SetPolygonSet(&second.GetPolygonSet());
    ASSERT_TRUE(uitest::ShowAndWait(first));
    ASSERT_TRUE(uitest::ShowAndWait(second));
    EXPECT_NE(first.GetView().GetTimerId(), second.GetView().GetTimerId());
    ASSERT_TRUE(WaitForFrame(first.GetView()));
    ASSERT_TRUE(WaitForFrame(second.GetView()));
    first.SendCommand(kCmdBackgroundWhite);
    second.SendCommand(22327);
    EXPECT_TRUE(first.GetView().IsFramePending());
    EXPECT_TRUE(second.GetView().IsFramePending());
    ASSERT_TRUE(WaitForFrame(first.GetView()));
    ASSERT_TRUE(WaitForFrame(second.GetView()));
    const NPixelCount a = CountPixels(first.GetView().grabFramebuffer());
    const NPixelCount b = CountPixels(second.GetView().grabFramebuffer());
    EXPECT_GT(a.white, a.black);
    EXPECT_GT(a.cyan, 0);
    EXPECT_EQ(b.cyan, 0);
    EXPECT_GT(b.red, 0);
}

TEST_F(ViewerTest, AxesLeaveTheLightingAsTheyFoundIt) {
    B3DViewer viewer(nullptr);
    ASSERT_TRUE(uitest::ShowAndWait(viewer));
    ASSERT_TRUE(viewer.GetView().MakeCurrent());
    for (bool lit : {false, true}) {
        lit ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING);
        DrawAxes(1, 2, 3);
        EXPECT_EQ(glIsEnabled(GL_LIGHTING) == GL_TRUE, lit);
    }
    glDisable(GL_LIGHTING);
    viewer.GetView().DoneCurrent();
}

TEST_F(ViewerTest, PickingNamesTheSolidUnderThePoint) {
    B3DViewer viewer(nullptr);
    ASSERT_TRUE(uitest::ShowAndWait(viewer));
    viewer.SendCommand(kCmdPickOn);
    EXPECT_TRUE(viewer.GetState().pick);
    const NSize size = viewer.ClientSize();
    // Just above the centre: the sphere alone (the axes of the disk and the torus end at
    // its centre).
    const NPickResult centre = viewer.PickAt(size.width / 2, size.height / 2 - 5);
    EXPECT_EQ(centre.hits, 1);
    EXPECT_EQ(centre.name, kPickSphere);
    EXPECT_STREQ(GetPickResultText(centre.name), "Success: Selected Sphere.");
    const NPickResult corner = viewer.PickAt(2, size.height - 2);
    EXPECT_EQ(corner.hits, 0);
    EXPECT_STREQ(GetPickResultText(corner.name), "Error - Nothing was clicked on!");
    // The cube lies to the right of the sphere, 2 above: in wire and in solid drawing.
    for (int command : {kCmdDrawOutlines, kCmdDrawStyle2}) {
        viewer.SendCommand(command);
        bool found = false;
        for (int x = size.width / 2; x < size.width && !found; x += 4)
            for (int y = 0; y < size.height / 2 && !found; y += 4) found = viewer.PickAt(x, y).name == kPickCube;
        EXPECT_TRUE(found) << command;
    }
}

class ParentWindow : public NWindow {
public:
    unsigned message = 0;
    NWParam wParam = 0;
    NLParam lParam = 0;
    NMessageResult OnMessage(unsigned m, NWParam w, NLParam l) override {
        if (m == kMsgViewerCloses || m == kMsgViewerHelp) {
            message = m;
            wParam = w;
            lParam = l;
            return 0;
        }
        return NWindow::OnMessage(m, w, l);
    }
};

TEST_F(ViewerTest, ClosingAsksTheParentAndWithoutOneTheWindowCloses) {
    ParentWindow parent;
    auto viewer = std::make_unique<B3DViewer>(&parent);
    ASSERT_TRUE(uitest::ShowAndWait(*viewer));
    for (int command : {kCmdViewerClose, kCmdViewerHelp}) {
        parent.message = 0;
        viewer->SendCommand(command);
        QTest::qWait(20);
        if (command == kCmdViewerClose) {
            EXPECT_EQ(parent.message, kMsgViewerCloses);
            EXPECT_EQ(parent.wParam, 1u);
            EXPECT_EQ(parent.lParam, reinterpret_cast<NLParam>(viewer.get()));
        } else {
            EXPECT_EQ(parent.message, kMsgViewerHelp);
            EXPECT_EQ(parent.wParam, static_cast<NWParam>(kViewerHelpCommand));
        }
        EXPECT_TRUE(viewer->isVisible());
    }
    viewer.reset();

    B3DViewer alone(nullptr);
    ASSERT_TRUE(uitest::ShowAndWait(alone));
    alone.SendCommand(kCmdViewerClose);
    QTest::qWait(20);
    EXPECT_FALSE(alone.isVisible());
}

// Tessiv's conversion of examples/skeleton_two_levels written for the modeller.
TEST_F(ViewerTest, AShippedBuildingOpensFromItsFile) {
    NWindow parent;
    std::unique_ptr<B3DViewer> viewer(OpenFileViewer(
        parent, nullptr, NString(TEST_DATA_DIR "/../../model/skeleton_two_levels.mrv"), NString("View1")));
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
    EXPECT_EQ(viewer->GetView().GetName().GetText(), std::string("Ctrl_View1"));
    EXPECT_EQ(viewer->GetPolygonSet().GetFaceCount(), 28);
    ASSERT_TRUE(WaitForFrame(viewer->GetView()));
    const NPixelCount count = CountPixels(viewer->GetView().grabFramebuffer());
    EXPECT_GT(count.red, 0);
    EXPECT_GT(count.cyan, 0);
    EXPECT_TRUE(uitest::SaveScreenshot(*viewer, "viewer_skeleton_outlines"));
    viewer->SendCommand(kCmdDrawFilled);
    ASSERT_TRUE(WaitForFrame(viewer->GetView()));
    EXPECT_TRUE(uitest::SaveScreenshot(*viewer, "viewer_skeleton_filled"));
}

TEST_F(ViewerTest, ASetThatCannotBeBuiltIsRefusedWithAMessage) {
    NWindow parent;
    NBRepData model;
    const int a = model.AddNewVx(NString("A"), NString("0"), NString("0"), NString("0")).GetNumber();
    model.AddNewPolygon(NString(a) + ";" + NString(a + 1000));
    QString text;
    uitest::WhenModalAppears<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(OpenModelViewer(parent, nullptr, model, NString("View1")), nullptr);
    EXPECT_TRUE(text.contains(QString::number(a + 1000))) << text.toStdString();
}

}  // namespace

// Once installed, the main window's 3D command runs the empty viewer over it until the
// viewer closes.
TEST_F(ViewerTest, TheMainWindowsCommandRunsTheViewer) {
    InstallViewerCommand();
    NMainDialog window;
    ASSERT_TRUE(uitest::ShowAndWait(window));
    bool ran = false;
    QTimer::singleShot(50, [&ran] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* viewer = dynamic_cast<B3DViewer*>(w); viewer && viewer->isVisible()) {
                ran = true;
                viewer->SendCommand(kCmdViewerClose);
            }
        }
    });
    window.SendCommand(NMainDialog::kViewer3D);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(window.isEnabled());
    NMainDialog::SetViewerRunner(nullptr);
}
