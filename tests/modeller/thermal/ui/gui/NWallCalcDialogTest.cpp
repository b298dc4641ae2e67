// The wall dynamic-calculation tool from the test harness, the only place that opens it:
// a week run with pause, single step, resume and its end, a run stopped while paused, the
// mode switched off while running and the window closed while running (the step thread
// joined each time), a refused wall, a click on a layer, the menu's language and usage
// level, and the closing notice to the owner.

#include "modeller/thermal/ui/NWallCalcDialog.h"

#include "NUiTestSupport.h"
#include "model/NBRepData.h"
#include "modeller/thermal/ui/NFluxChart.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NSharedGdi.h"
#include "modeller/view/NShapes.h"
#include "platform/ui/NMenuBar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

using Dialog = NWallCalcDialog;

// Linux keeps one directory per thread of the process here, named by its numeric id. The entries
// starting with a dot are skipped because stoi would throw on them. The set is empty if the
// directory can't be opened.
std::set<int> ThreadIds() {
    std::set<int> ids;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (dirent* e = readdir(dir))
            if (e->d_name[0] != '.') ids.insert(std::stoi(e->d_name));
        closedir(dir);
    }
    return ids;
}

// Seconds the threads have run on a processor, from the scheduler's statistics.
double RunSeconds(const std::set<int>& threads) {
    double total = 0;
    for (int id : threads) {
        std::ifstream in("/proc/self/task/" + std::to_string(id) + "/schedstat");
        // The first number in schedstat is the time spent on a processor, in nanoseconds. A thread
        // that has ended has no such file and adds nothing to the sum.
        long long ns = 0;
        if (in >> ns) total += static_cast<double>(ns) * 1e-9;
    }
    return total;
}

// Records what the tool posts to its owner.
class Owner : public platform::ui::NWindow {
public:
    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam wParam,
                                           platform::ui::NLParam) override {
        // Only the latest message is kept, so a test that expects two notices has to wait for the
        // first before it causes the second. Zero means that none has arrived.
        last = message;
        lastParam = static_cast<int>(wParam);
        return 0;
    }
    unsigned last = 0;
    int lastParam = 0;
};

// Each test gets a fresh tool, already shown, with an owner window that records its notices. The
// application directory is shared by the whole process, so the previous one is put back
// afterwards.
class WallCalcDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = GetAppDirectory();
        SetAppDirectory(NString(SHIPPED_DATA_DIR));
        CreateSharedBrushes();
        owner = std::make_unique<Owner>();
        tool = std::make_unique<Dialog>(owner.get());
        ASSERT_TRUE(uitest::ShowAndWait(*tool));
    }
    void TearDown() override {
        // The tool holds a pointer to its owner and posts to it, so it is destroyed first. A test
        // may already have reset the tool; resetting an empty pointer does nothing.
        tool.reset();
        owner.reset();
        SetAppDirectory(m_previous);
    }
    // A week takes 168 x 50 ms at least; much more in a sanitizer build.
    bool WaitForState(int state, int ms = 120000) {
        // qWaitFor keeps processing events while it waits. A plain sleep would block the window's
        // thread, and the step notices that move the state on would not be handled.
        return QTest::qWaitFor([&] { return tool->GetState() == state; }, ms);
    }
    std::string Caption(int id) const { return tool->ControlText(id); }

    NString m_previous;
    std::unique_ptr<Owner> owner;
    std::unique_ptr<Dialog> tool;
};

// Walks the states idle, ready, running, paused, running, finished, then ready again for a second
// run. The run button acts by state: it starts, pauses, resumes or re-initialises, and its caption
// names the next action.
TEST_F(WallCalcDialogTest, WeekRunWithPauseSingleStepResumeAndEnd) {
    EXPECT_EQ(tool->GetState(), Dialog::kIdle);
    EXPECT_FALSE(tool->IsControlEnabled(Dialog::kRunButton));
    EXPECT_FALSE(tool->IsControlShown(Dialog::kOutdoorAirField));
    uitest::SaveScreenshot(*tool, "wall_tool_idle");

    tool->SendCommand(Dialog::kModeButton);
    ASSERT_EQ(tool->GetState(), Dialog::kReady);
    EXPECT_EQ(Caption(Dialog::kModeButton), "ReInitialise");
    EXPECT_EQ(Caption(Dialog::kRunButton), "Lance Calcul");
    EXPECT_TRUE(tool->IsControlShown(Dialog::kOutdoorAirField));
    // Neighbouring elements share a node, so 19 nodes mean 18 elements over the three layers.
    EXPECT_EQ(tool->GetCalculation().GetNodeCount(), 19);
    // Initialising already solves the first hour, so a ready wall stands at hour 1 and not at 0.
    EXPECT_EQ(tool->GetCalculation().GetHour(), 1);
    // Switching the mode on opened the chart dialog at the top left of the screen.
    ASSERT_NE(tool->GetChartDialog(), nullptr);
    EXPECT_TRUE(tool->GetChartDialog()->isVisible());
    // The ready state enables the chart button again: a closed chart opens again.
    EXPECT_TRUE(tool->IsControlEnabled(Dialog::kChartButton));
    // Closing only hides the chart dialog: the same object is asked for its visibility next and is
    // shown again by the chart button.
    tool->GetChartDialog()->SendCommand(platform::ui::kModalOk);
    EXPECT_FALSE(tool->GetChartDialog()->isVisible());
    tool->SendCommand(Dialog::kChartButton);
    EXPECT_TRUE(tool->GetChartDialog()->isVisible());
    EXPECT_TRUE(tool->GetChartDialog()->IsActive());
    EXPECT_FALSE(tool->IsControlEnabled(Dialog::kChartButton));

    // The step thread's id is not available from the tool, so it is found as the difference
    // between the threads before and after the run starts. Any other thread started by that press
    // would be counted with it, which can only make the processor time limit stricter.
    const std::set<int> before = ThreadIds();
    tool->SendCommand(Dialog::kRunButton);
    EXPECT_EQ(tool->GetState(), Dialog::kRunning);
    EXPECT_EQ(Caption(Dialog::kRunButton), "Pause");
    std::set<int> stepThread;
    for (int id : ThreadIds())
        if (!before.count(id)) stepThread.insert(id);
    EXPECT_FALSE(stepThread.empty());
    EXPECT_FALSE(tool->IsControlEnabled(Dialog::kStepButton));
    EXPECT_TRUE(tool->IsControlEnabled(Dialog::kStopButton));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tool->GetStepsReceived() >= 10; }, 10000));

    tool->SendCommand(Dialog::kRunButton);
    EXPECT_EQ(tool->GetState(), Dialog::kPaused);
    EXPECT_EQ(Caption(Dialog::kRunButton), "Reprise");
    EXPECT_TRUE(tool->IsControlEnabled(Dialog::kStepButton));
    // Steps sent just before the pause may still be queued for the window. They are let in before
    // the count is read, otherwise the comparison after the next wait could fail.
    QTest::qWait(200);
    const int paused = tool->GetStepsReceived();
    QTest::qWait(300);
    EXPECT_EQ(tool->GetStepsReceived(), paused) << "no hour while paused";
    // A second of pause: the step thread waits instead of polling.
    const double runBefore = RunSeconds(stepThread);
    QTest::qWait(1000);
    const double paused1s = RunSeconds(stepThread) - runBefore;
    std::printf("step thread processor time over 1 s of pause: %.6f s\n", paused1s);
    // The limit is 2 percent of the second waited; a loop that polled without sleeping would use
    // most of it.
    EXPECT_LT(paused1s, 0.02);
    uitest::SaveScreenshot(*tool, "wall_tool_paused");

    tool->SendCommand(Dialog::kStepButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tool->GetStepsReceived() == paused + 1; }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(tool->GetStepsReceived(), paused + 1) << "a single step is one hour";
    // The hour runs one ahead of the steps because initialising solved the first. If 12 steps had
    // come before the pause, the single step makes 13 and the hour is 14.
    EXPECT_EQ(tool->GetCalculation().GetHour(), paused + 2);

    tool->SendCommand(Dialog::kRunButton);
    EXPECT_EQ(tool->GetState(), Dialog::kRunning);
    ASSERT_TRUE(WaitForState(Dialog::kFinished));
    EXPECT_EQ(tool->GetStepsReceived(), 168);
    // A week is 168 steps, and the hour solved at initialisation makes 169.
    EXPECT_EQ(tool->GetCalculation().GetHour(), 169);
    EXPECT_EQ(Caption(Dialog::kRunButton), "ReInitialise");
    EXPECT_FALSE(tool->IsControlEnabled(Dialog::kStepButton));
    EXPECT_FALSE(tool->IsControlEnabled(Dialog::kStopButton));
    // The finished state does not mean that the thread has already returned, so its end is waited
    // for separately.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tool->IsStepThreadRunning(); }, 2000));
    // The field must show the boundary of the last hour solved, so the expected text is formatted
    // from the calculation with one decimal instead of being written out.
    EXPECT_EQ(tool->ControlText(Dialog::kOutdoorAirField), [&] {
        char t[32];
        std::snprintf(t, sizeof t, "%.1f", tool->GetCalculation().GetBoundary().outdoorAir);
        return std::string(t);
    }());
    uitest::SaveScreenshot(*tool, "wall_tool_week");
    // Both charts were redrawn along the week.
    EXPECT_GT(tool->GetChartDialog()->GetRedrawCount(), 0);
    EXPECT_GT(tool->GetFluxWindow()->GetRedrawCount(), 0);
    uitest::SaveScreenshot(*tool->GetChartDialog(), "flux_chart_week");

    // Re-initialised from the finished state, then run, paused and stopped.
    tool->SendCommand(Dialog::kRunButton);
    // From the finished state the button only prepares the wall again, back at hour 1. A second
    // press is needed to start the run.
    EXPECT_EQ(tool->GetState(), Dialog::kReady);
    EXPECT_EQ(tool->GetCalculation().GetHour(), 1);
    tool->SendCommand(Dialog::kRunButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tool->GetStepsReceived() >= 2; }, 5000));
    tool->SendCommand(Dialog::kRunButton);
    ASSERT_EQ(tool->GetState(), Dialog::kPaused);
    // The step thread is blocked in its pause here, so Stop has to wake it; no Resume is sent
    // first.
    tool->SendCommand(Dialog::kStopButton);
    ASSERT_TRUE(WaitForState(Dialog::kFinished, 5000));
    EXPECT_EQ(Caption(Dialog::kRunButton), "ReInitialise");
    // The first run ended at 168 received steps, so a lower number also shows that the count began
    // again with the new run.
    EXPECT_LT(tool->GetStepsReceived(), 168);
}

TEST_F(WallCalcDialogTest, LeavingARunJoinsTheStepThread) {
    tool->SendCommand(Dialog::kModeButton);
    tool->SendCommand(Dialog::kRunButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tool->GetStepsReceived() >= 2; }, 5000));
    tool->SendCommand(Dialog::kModeButton);
    EXPECT_EQ(tool->GetState(), Dialog::kIdle);
    // Checked at once, without the wait used after a completed week: the mode button's command
    // must not return before the thread has ended.
    EXPECT_FALSE(tool->IsStepThreadRunning());
    EXPECT_EQ(Caption(Dialog::kModeButton), "Mode Calcul");
    EXPECT_EQ(Caption(Dialog::kRunButton), "Lance Calcul");
    EXPECT_FALSE(tool->IsControlShown(Dialog::kOutdoorAirField));
    // 150 ms covers three step periods, so a notice that was still queued or a thread still
    // sending would change the count.
    const int steps = tool->GetStepsReceived();
    QTest::qWait(150);
    EXPECT_EQ(tool->GetStepsReceived(), steps);

    // Closed while running: the window goes only after its thread.
    tool->SendCommand(Dialog::kModeButton);
    tool->SendCommand(Dialog::kRunButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tool->GetStepsReceived() >= 2; }, 5000));
    // Destroys the window in the middle of a run. The event loop then goes on for three step
    // periods, so that a notice still addressed to the destroyed window would show up in this test
    // and not in a later one.
    tool.reset();
    QTest::qWait(150);
}

TEST_F(WallCalcDialogTest, RefusedWallStaysIdle) {
    // 0.001 mm is below the 0.01 mm a layer needs to get an element. With all three layers that
    // thin the wall has no element at all and is refused.
    for (int id : Dialog::kLayerThicknesses) tool->SetControlText(id, "0.001");
    bool shown = false;
    // Must be set up before the command: the message box is modal, so SendCommand returns only
    // once the box has been accepted. That is also why shown can be tested straight afterwards.
    uitest::WhenModalAppears<QMessageBox>([&](QMessageBox* box) {
        shown = box->text().contains(QStringLiteral("0,01 mm"));
        box->accept();
    });
    tool->SendCommand(Dialog::kModeButton);
    EXPECT_TRUE(shown);
    EXPECT_EQ(tool->GetState(), Dialog::kIdle);
    EXPECT_FALSE(tool->IsCalculationMode());
    EXPECT_EQ(Caption(Dialog::kModeButton), "Mode Calcul");
}

// The layer rectangles of the wall drawing, first layer first.
std::vector<const NShpRectangle*> WallLayers(const CWallDrawing& wall) {
    std::vector<const NShpRectangle*> layers;
    // The drawing holds the first layer last, so the shapes are walked backwards. Shapes of other
    // kinds fail the cast, and rectangles without a frame are not layers.
    for (int i = wall.GetShapeCount() - 1; i >= 0; --i)
        if (const auto* r = dynamic_cast<const NShpRectangle*>(wall.GetShape(i)); r && r->frame)
            layers.push_back(r);
    return layers;
}

TEST_F(WallCalcDialogTest, WallDrawingShowsTheChosenLayers) {
    std::vector<const NShpRectangle*> layers = WallLayers(tool->GetWallDrawing());
    ASSERT_EQ(layers.size(), 3u);
    // The names are compared as single Latin-1 bytes, E9 and E2 for the accented letters, and not
    // as UTF-8.
    const char* const names[] = {"B\xE9ton", "Isolant", "Pl\xE2tre"};
    for (size_t i = 0; i < 3; ++i) EXPECT_STREQ(layers[i]->text.GetText(), names[i]) << i;
    EXPECT_EQ(layers[0]->GetBrush()->colour, 0x35356Eu);
    // The 10 mm layer is too narrow for its name written across.
    EXPECT_FALSE(layers[0]->verticalText);
    EXPECT_TRUE(layers[2]->verticalText);

    auto* third = qobject_cast<QComboBox*>(tool->Control(Dialog::kLayerMaterials[2]));
    ASSERT_NE(third, nullptr);
    // Entry 0 of the material list is the concrete, so the third layer should take over the first
    // one's name and colour.
    third->setCurrentIndex(0);
    tool->SetControlText(Dialog::kLayerThicknesses[2], "150");
    tool->SendCommand(Dialog::kModeButton);
    ASSERT_EQ(tool->GetState(), Dialog::kReady);
    ASSERT_TRUE(uitest::ShowAndWait(*tool));
    // The layers are collected again because the pointers taken earlier may not outlive a drawing
    // rebuilt for the new choice.
    layers = WallLayers(tool->GetWallDrawing());
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_STREQ(layers[2]->text.GetText(), "B\xE9ton");
    EXPECT_EQ(layers[2]->GetBrush()->colour, 0x35356Eu);
    EXPECT_GT(layers[2]->rect.Width(), layers[1]->rect.Width()) << "150 mm is drawn wider than 50 mm";
    uitest::SaveScreenshot(*tool, "wall_tool_layers_chosen");
}

TEST_F(WallCalcDialogTest, ControlColours) {
    const QColor silver(192, 192, 192);
    const QColor yellow(255, 255, 0);
    const QColor lightYellow(240, 240, 100);
    EXPECT_EQ(tool->palette().color(QPalette::Window), silver) << "the dialog body";
    for (int id : {1001, 1003, 1005, 1872, 1875}) {
        auto* box = qobject_cast<QComboBox*>(tool->Control(id));
        ASSERT_NE(box, nullptr) << id;
        // The closed box and its drop-down list are coloured separately: Button and Base belong to
        // the box, while the list is a view with a palette of its own and a lighter yellow.
        EXPECT_EQ(box->palette().color(QPalette::Button), yellow) << id;
        EXPECT_EQ(box->palette().color(QPalette::Base), yellow) << id;
        EXPECT_EQ(box->view()->palette().color(QPalette::Base), lightYellow) << id << " list";
    }
    // Other controls keep their own colours.
    for (int id : {Dialog::kLayerThicknesses[0], Dialog::kOutdoorAirField, Dialog::kModeButton}) {
        EXPECT_NE(tool->Control(id)->palette().color(QPalette::Base), yellow) << id;
        EXPECT_NE(tool->Control(id)->palette().color(QPalette::Button), yellow) << id;
    }
}

TEST_F(WallCalcDialogTest, LayerClickMenuAndOwnerNotices) {
    // The first layer of the wall drawing lies left of its middle.
    const platform::ui::NRect area = tool->GetWallArea();
    QTest::mouseClick(tool->ClientArea(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(area.left + area.Width() * 3 / 10, area.top + area.Height() / 2));
    // The thickness is given in metres, 200 mm as 0.200, and the resistance is thickness over
    // conductivity: 0.2 / 1.75 = 0.114.
    EXPECT_STREQ(tool->GetLayerDescription().GetText(), "B\xE9ton 0.200 m, R=0.114");
    uitest::SaveScreenshot(*tool, "wall_tool_layer");

    const std::string french = tool->MenuBar().ItemCaption(12301);
    tool->SendCommand(12114);
    // Compared with the caption read before the switch, so the test does not depend on the wording
    // of either language.
    EXPECT_NE(tool->MenuBar().ItemCaption(12301), french);
    EXPECT_EQ(tool->MenuBar().PopupCount(), 4) << "the menu is translated, not added again";
    uitest::SaveScreenshot(*tool, "wall_tool_english");
    EXPECT_TRUE(tool->MenuBar().IsItemChecked(12114));
    tool->SendCommand(12106);
    EXPECT_EQ(tool->GetDocument().GetUsageLevel(), 2);
    EXPECT_TRUE(tool->MenuBar().IsItemChecked(12106));
    // The usage levels exclude one another: choosing one must also clear the mark of the other.
    EXPECT_FALSE(tool->MenuBar().IsItemChecked(12105));
    EXPECT_STREQ(tool->GetDocumentName().GetText(), "Sans_Nom.dvx");

    tool->SendCommand(12134);
    // The notice is posted, so it arrives only when events are processed. The tool itself stays
    // alive after announcing its closing and takes the next command.
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner->last != 0; }, 1000));
    EXPECT_EQ(owner->last, Dialog::kClosingMessage);
    tool->SendCommand(21503);
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner->last == Dialog::kForwardedCommandMessage; }, 1000));
    // Forwarded commands share one message number, and the command's own id travels in the first
    // parameter.
    EXPECT_EQ(owner->lastParam, 21503);
}

}  // namespace
