// The heat-flux chart dialog over a day of the wall tool's series: one redraw for a burst
// of requests, the panels' background under the legend, nothing drawn while closed, the
// closing notice to the owner, and a dialog too short for its panels.

#include "modeller/thermal/ui/NFluxChart.h"

#include "NUiTestSupport.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NSharedGdi.h"
#include "modeller/thermal/ui/NWallCalculation.h"
#include "modeller/view/CMaterial.h"
#include "platform/ui/NUiColour.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Owner : public platform::ui::NWindow {
public:
    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam wParam,
                                           platform::ui::NLParam) override {
        if (message == NFluxChartDialog::kClosedMessage) closed = static_cast<int>(wParam);
        return 0;
    }
    int closed = 0;
};

QColor PixelAt(QWidget& w, int x, int y) {
    return w.grab().toImage().pixelColor(x, y);
}

class FluxChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = GetAppDirectory();
        SetAppDirectory(NString(SHIPPED_DATA_DIR));
        RegisterIconListsFrom(NString(SHIPPED_DATA_DIR "/Bitmaps"));
        int error = 0;
        NString text;
        ASSERT_EQ(messages.Load(error, text), 0);
        ASSERT_EQ(messages.ReadMessageFile(0, GetMessageFilePath(), GetIndexFilePath(), error, text), 0);
        concrete.SetConductivityText(NString("1.75"));
        concrete.SetDensityText(NString("2300"));
        concrete.SetCapacityText(NString("900"));
        ASSERT_EQ(wall.Initialise({NWallLayer{200, &concrete}, NWallLayer{}, NWallLayer{}}, true), 0);
        for (int h = 0; h < 24; ++h) ASSERT_EQ(wall.AdvanceHour(true, true), 0);
        dialog = std::make_unique<NFluxChartDialog>(&owner, &wall.GetSeries(), &messages);
        ASSERT_TRUE(uitest::ShowAndWait(*dialog));
        QTest::qWait(50);
    }
    void TearDown() override {
        dialog.reset();
        ReleaseSharedIcons();
        SetAppDirectory(m_previous);
    }

    NString m_previous;
    NAppMessages messages;
    CMaterial concrete;
    NWallCalculation wall;
    Owner owner;
    std::unique_ptr<NFluxChartDialog> dialog;
};

TEST_F(FluxChartTest, BurstOfRequestsRedrawsOnceOverGreyPanels) {
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->Title(), "azerty");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->GetRedrawCount() > 0; }, 2000));
    QCoreApplication::processEvents();
    const int requests = dialog->GetRedrawRequestCount();
    const int before = dialog->GetRedrawCount();
    for (int i = 0; i < 10; ++i)
        platform::ui::PostWindowMessage(dialog->Handle(), NFluxChartDialog::kRedrawMessage, 2, 0);
    QTest::qWait(100);
    // One pending redraw for the burst, done by the next paint (the window system may add
    // paints of its own when other windows come and go).
    EXPECT_EQ(dialog->GetRedrawRequestCount(), requests + 1);
    EXPECT_FALSE(dialog->IsRedrawPending());
    EXPECT_GT(dialog->GetRedrawCount(), before);
    EXPECT_EQ(dialog->Panel(3).GetDrawCount(), dialog->GetRedrawCount());

    // The four panels share the band below the 50-pixel legend; a corner of each is the
    // panel's grey, clear of the plot frame.
    for (const platform::ui::NRect& r : dialog->GetPanelRects()) {
        ASSERT_GT(r.Height(), 20);
        const QColor corner = PixelAt(*dialog->ClientArea(), r.left + 3, r.bottom - 3);
        EXPECT_EQ(corner, QColor(200, 200, 200)) << r.left << "," << r.top;
        EXPECT_GE(r.top, 50);
    }
    // The legend's line samples in the band: indoor at the left, outdoor from the middle.
    const QImage picture = dialog->ClientArea()->grab().toImage();
    auto sampleIn = [&](int x, const QColor& colour) {
        for (int y = 0; y < 50; ++y)
            if (picture.pixelColor(x, y) == colour) return true;
        return false;
    };
    EXPECT_TRUE(sampleIn(12, QColor(0xC0, 0, 0)));
    EXPECT_TRUE(sampleIn(picture.width() / 2 + 12, QColor(0, 0, 0xC0)));
    uitest::SaveScreenshot(*dialog, "flux_chart_day");

    // Closed: the owner is told, and requests no longer redraw.
    dialog->SendCommand(platform::ui::kModalOk);
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner.closed == 1; }, 1000));
    const int closedRequests = dialog->GetRedrawRequestCount();
    platform::ui::PostWindowMessage(dialog->Handle(), NFluxChartDialog::kRedrawMessage, 2, 0);
    QTest::qWait(50);
    EXPECT_EQ(dialog->GetRedrawRequestCount(), closedRequests);
}

TEST_F(FluxChartTest, TooShortForItsPanels) {
    const int panelDraws = dialog->Panel(0).GetDrawCount();
    // The OK button moved up into the legend band: the panels have no height.
    dialog->SetControlRect(platform::ui::kModalOk, platform::ui::NRect{10, 40, 60, 60});
    dialog->Redraw();
    QTest::qWait(100);
    EXPECT_LE(dialog->GetPanelRects()[0].Height(), 0);
    EXPECT_EQ(dialog->Panel(0).GetDrawCount(), panelDraws);
}

}  // namespace
