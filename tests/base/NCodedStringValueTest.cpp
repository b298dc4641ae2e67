// Values of a coded series at a time: steps and interpolation inside the
// intervals, times outside them brought into the period, factor and percentage.
#include "base/NCodedString.h"

#include <gtest/gtest.h>

namespace {

// Three intervals over one day: 10 until 8 h, 20 until 18 h, 5 until 24 h.
NCodedString DaySeries() {
    NCodedString series;
    const struct {
        float start, end;
        const char* text;
        const char* endText;
    } ranges[] = {{0, 28800, "10", "20"}, {28800, 64800, "20", "5"}, {64800, 86400, "5", "10"}};
    for (const auto& r : ranges) {
        NCodedRange range;
        range.start = r.start;
        range.end = r.end;
        range.text = r.text;
        range.secondText = r.endText;
        series.GetRanges().Add(range);
    }
    return series;
}

TEST(NCodedStringValue, StepsThroughIntervalsAndWrapsByPeriod) {
    NCodedString series = DaySeries();
    EXPECT_FLOAT_EQ(series.GetValueAt(0.0), 10.0f);
    EXPECT_FLOAT_EQ(series.GetValueAt(86400.0), 5.0f);
    // A wrapped time lands in (0, period]: the period's end, not its start.
    EXPECT_FLOAT_EQ(series.GetValueAt(2 * 86400.0), 5.0f);
    const double times[] = {3600.0, 28800.0, 40000.0, 70000.0};
    const float values[] = {10, 10, 20, 5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(series.GetValueAt(times[i]), values[i]) << times[i];
        // One period later, ten later and one earlier give the same value.
        EXPECT_FLOAT_EQ(series.GetValueAt(times[i] + 86400.0), values[i]) << times[i];
        EXPECT_FLOAT_EQ(series.GetValue(times[i] + 10 * 86400.0), values[i]) << times[i];
        EXPECT_FLOAT_EQ(series.GetValueAt(times[i] - 86400.0), values[i]) << times[i];
    }
    // The remembered interval lies after an earlier time: the search starts over.
    EXPECT_FLOAT_EQ(series.GetValueAt(70000.0), 5.0f);
    EXPECT_FLOAT_EQ(series.GetValueAt(100.0), 10.0f);
}

TEST(NCodedStringValue, InterpolatesAndScales) {
    NCodedString series = DaySeries();
    series.SetInterpolated(true);
    EXPECT_FLOAT_EQ(series.GetValueAt(14400.0), 15.0f);
    EXPECT_FLOAT_EQ(series.GetValueAt(46800.0), 12.5f);
    series.SetFactor(2.0f);
    EXPECT_FLOAT_EQ(series.GetValueAt(14400.0), 30.0f);
    series.SetLetter(8, 'P');
    EXPECT_FLOAT_EQ(series.GetValueAt(14400.0), 0.3f);

    NCodedString empty;
    EXPECT_FLOAT_EQ(empty.GetValueAt(100.0), 0.0f);
    NCodedString instant;
    NCodedRange point;
    point.start = point.end = 50.0f;
    point.text = "7";
    instant.GetRanges().Add(point);
    instant.SetInterpolated(true);
    EXPECT_FLOAT_EQ(instant.GetValueAt(-1e9), 7.0f);  // a zero period ends at once
}

TEST(NCodedStringValue, ComparesCodes) {
    NCodedString a;
    NCodedString b(a);
    EXPECT_TRUE(a.HasSameCode(b));
    b.SetLetter(8, 'R');
    EXPECT_FALSE(a.HasSameCode(b));
}

}  // namespace
