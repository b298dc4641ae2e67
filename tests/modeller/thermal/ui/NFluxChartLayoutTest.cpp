// The flux charts' value range, panel layout, value axis title and axis texts in small panels.
#include "modeller/thermal/ui/NChartTexts.h"
#include "modeller/thermal/ui/NFluxChart.h"
#include "modeller/thermal/ui/NWallCalculation.h"
#include "modeller/view/NShapes.h"
#include "platform/ui/NUiPainter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// The count is set before the indexed writes, so the vector already has its length when the values
// go in; an empty list leaves it with a count of 0.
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
    // The extremes may lie in different series: -3.4 outdoors and 7.2 indoors give -4 to 8. Bounds
    // that are already whole, 5 and 6, stay put, and no points at all give 0 to 0. In the last
    // case a count of 1 leaves 1.5 and 2.5, hence 1 to 3.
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
    // Row by row from the top left, neighbours sharing an edge. The four stop 4 pixels short of
    // the right and bottom: 600 - 4 = 596 makes two widths of 298, and 246 - 50 = 196 makes two
    // heights of 98.
    const platform::ui::NRect expected[] = {
        {0, 50, 298, 148}, {298, 50, 596, 148}, {0, 148, 298, 246}, {298, 148, 596, 246}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(panels[static_cast<size_t>(i)], expected[i]) << i;
    // Too short for the band: the panels have no height.
    EXPECT_LE(GetFluxDialogPanels(600, 52)[0].Height(), 0);
    // A single panel keeps the same band of 50 but gives up only 2 pixels at the right and bottom.
    EXPECT_EQ(GetFluxWindowPanel(300, 200), (platform::ui::NRect{0, 50, 298, 198}));
}

}  // namespace

namespace {

int CountPrefix(const std::vector<std::string>& calls, const std::string& prefix) {
    int n = 0;
    for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0;
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // test whose result adds 0 or 1.
    return n;
}

}  // namespace

TEST(FluxChart, ValueAxisTitleStaysLeftOfTheTicks) {
    // The recording painter measures 6 pixels a character whatever the font: "Dens. flux" is
    // 60 pixels wide; the chart is 1000 units each way.
    const struct {
        int width, height;
        int textCalls;  // one across, one a character downwards
        int fontCalls;  // the smaller fonts tried
        bool across;
    } cases[] = {
        {2000, 600, 1, 0, true},    // margin of 274 pixels
        {200, 2000, 10, 2, false},  // margin of 25 pixels, plot 1514 high
        {200, 50, 1, 2, true},      // and a plot too low for a character a line
    };
    for (const auto& c : cases) {
        CChart chart(NViewMapping::kCurveFrame, 1000, 1000, true, true);
        chart.ViewMapping().SetViewportOrigin(0, 0);
        // The viewport takes the height negated, whereas the case table keeps it positive.
        chart.SetViewportExtent(c.width, -c.height);
        platform::ui::NRecordingPainter p;
        DrawVerticalAxisTitle(p, chart, "Dens. flux");
        EXPECT_TRUE(chart.Axis(2).GetTitleShape()->text.IsEmpty()) << "the chart draws no title of its own";
        EXPECT_EQ(CountPrefix(p.Calls(), "text in "), c.textCalls) << c.width << "x" << c.height;
        EXPECT_EQ(CountPrefix(p.Calls(), "font "), c.fontCalls) << c.width << "x" << c.height;
        // The ticks begin at 138 of the chart's 1000 units, which is pixel 276 at a width of 2000.
        // A title starting at pixel 2 therefore has the 274 pixels of the first case and ends at
        // 62.
        const float tickLeft = chart.CurrentMapping().ToDeviceCoord(0, 153 - 15);
        for (const std::string& call : p.Calls()) {
            if (call.rfind("text in ", 0) != 0) continue;
            int left = 0, top = 0;
            ASSERT_EQ(std::sscanf(call.c_str(), "text in %d %d", &left, &top), 2) << call;
            EXPECT_EQ(left, 2) << call;
            if (c.across) {
                EXPECT_NE(call.find(" left centre Dens. flux"), std::string::npos) << call;
            }
            // Only the wide chart can meet this: at a width of 200 the ticks begin near pixel 27,
            // and the recorded width stays 60 even in a smaller font.
            if (c.across && c.width == 2000) {
                EXPECT_LT(left + 60, tickLeft);
            }
        }
    }
}

namespace {

// The texts a recording lays out of the picture: 6 pixels a character, 8 high.
int TextsOutside(const std::vector<std::string>& calls, int width, int height) {
    int outside = 0;
    for (const std::string& call : calls) {
        int l = 0, t = 0, r = 0, b = 0;
        char h[16] = {}, v[16] = {};
        int used = 0;
        // The %n stores where the text itself starts and is not counted in the result, so a
        // complete text call yields 6 and other calls are skipped.
        if (std::sscanf(call.c_str(), "text in %d %d %d %d %15s %15s %n", &l, &t, &r, &b, h, v, &used) < 6)
            continue;
        const int w = 6 * static_cast<int>(call.size() - static_cast<size_t>(used));
        // The box is only an anchor and the text may overrun it: "168" is 18 pixels wide, so
        // right-aligned in a box ending at 330 it starts at 312.
        const int x = std::string(h) == "right" ? r - w : std::string(h) == "centre" ? (l + r - w) / 2 : l;
        const int y = std::string(v) == "bottom" ? b - 8 : std::string(v) == "centre" ? (t + b - 8) / 2 : t;
        // A text that just touches the border still counts as inside.
        outside += x < 0 || x + w > width || y < 0 || y + 8 > height;
    }
    return outside;
}

}  // namespace

TEST(FluxChart, AxisTextsKeptInsideASmallPanel) {
    for (const auto& size :
         {std::pair{330, 60}, std::pair{330, 87}, std::pair{250, 170}, std::pair{1000, 1000}}) {
        CChart chart(NViewMapping::kCurveFrame, 1000, 1000, true, true);
        chart.ViewMapping().SetViewportOrigin(0, 0);
        chart.SetViewportExtent(size.first, -size.second);
        SetAxisTexts(chart.Axis(2), "-63", "-13", "37", "");
        SetAxisTexts(chart.Axis(0), "0", "84", "168", "Temps (h)");
        // A copy, not a reference, so the comparison after the drawing shows whether the label was
        // put back.
        const platform::ui::NRect before = chart.Axis(2).GetEndLabel()->rect;
        platform::ui::NRecordingPainter plain;
        // Drawn before DrawChartInside, so this recording holds the label positions the chart
        // itself chose.
        chart.Draw(plain);
        platform::ui::NRecordingPainter inside;
        DrawChartInside(inside, chart, size.first, size.second);
        EXPECT_EQ(TextsOutside(inside.Calls(), size.first, size.second), 0)
            << size.first << "x" << size.second;
        EXPECT_EQ(chart.Axis(2).GetEndLabel()->rect, before) << "moved for the drawing only";
        // At this height the plain drawing must lose at least one text, which proves that the zero
        // above comes from DrawChartInside and not from a layout that fitted anyway.
        if (size.second == 60) {
            EXPECT_GT(TextsOutside(plain.Calls(), size.first, size.second), 0) << "the fault shown";
        }
    }
}
