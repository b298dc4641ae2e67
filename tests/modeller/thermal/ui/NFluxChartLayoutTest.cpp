// The flux charts' value range and panel layout.
#include "modeller/thermal/ui/NFluxChart.h"
#include "modeller/thermal/ui/NWallCalculation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void Fill(NFloatVector& v, const std::vector<float>& values) {
    v.GetValues().SetCount(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) v[static_cast<int>(i)] = values[i];
}

TEST(FluxChart, RangeOfBothSeriesWidenedToWholeUnits) {
    struct Case {
        std::vector<float> outdoor, indoor;
        int count;
        float low, high;
    };
    const Case cases[] = {
        {{}, {}, 0, 0, 0},
        {{-3.4f, 2.0f}, {7.2f, 1.0f}, 2, -4, 8},
        {{5.0f, 6.0f}, {5.5f, 5.9f}, 2, 5, 6},
        // Only the point count is read.
        {{1.5f, 90.0f}, {2.5f, -90.0f}, 1, 1, 3},
    };
    for (const Case& c : cases) {
        NWallSeries s;
        Fill(s.outdoorFlux, c.outdoor);
        Fill(s.indoorFlux, c.indoor);
        s.pointCount = c.count;
        const NFluxRange r = GetFluxRange(s);
        EXPECT_EQ(r.low, c.low) << c.count;
        EXPECT_EQ(r.high, c.high) << c.count;
    }
}

TEST(FluxChart, PanelsBelowTheLegendBand) {
    const auto panels = GetFluxDialogPanels(600, 250);
    const platform::ui::NRect expected[] = {
        {0, 50, 298, 148}, {298, 50, 596, 148}, {0, 148, 298, 246}, {298, 148, 596, 246}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(panels[static_cast<size_t>(i)], expected[i]) << i;
    // Too short for the band: the panels have no height.
    EXPECT_LE(GetFluxDialogPanels(600, 52)[0].Height(), 0);
    EXPECT_EQ(GetFluxWindowPanel(300, 200), (platform::ui::NRect{0, 50, 298, 198}));
}

}  // namespace
