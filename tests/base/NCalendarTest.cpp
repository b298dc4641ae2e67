// Dates on the 365-day year: splitting seconds, the month walk at its ends,
// shifting across month and year ends, window means across the new year.
#include "base/NCalendar.h"

#include <gtest/gtest.h>

namespace {

TEST(NCalendarSeconds, SplitsIntoDayHourMinuteSecond) {
    struct Case {
        double seconds;
        int day, hour, minute, second;
    };
    const Case cases[] = {
        {86400.0 + 3600.0 + 60.0 + 1.0, 2, 1, 1, 1},
        {0.0, 1, 0, 0, 0},
        {-500.0, 1, 0, 0, 0},
        {86399.95, 2, 0, 0, 0},  // the 0.1 s margin rounds up to the next day
        {3599.0, 1, 0, 59, 59},
        {1e300, 2147483647, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int month = 0, day = 0, hour = -1, minute = -1, second = -1;
        SplitSeconds(c.seconds, month, day, hour, minute, second);
        EXPECT_EQ(month, 1) << c.seconds;
        EXPECT_EQ(day, c.day) << c.seconds;
        EXPECT_EQ(hour, c.hour) << c.seconds;
        EXPECT_EQ(minute, c.minute) << c.seconds;
        EXPECT_EQ(second, c.second) << c.seconds;
    }
}

TEST(NCalendarMonths, WalksTheTwoYearTableAndRefusesDaysOutsideIt) {
    struct Case {
        int dayOfYear, month, day;
    };
    const Case cases[] = {
        {1, 1, 1},   {31, 1, 31},  {32, 2, 1},   {59, 2, 28},  {60, 3, 1},    {365, 12, 31},
        {366, 13, 1}, {730, 24, 31}, {731, 0, 0}, {100000, 0, 0}, {0, 0, 0},   {-3, 0, -3},
    };
    for (const Case& c : cases) {
        int month = -1, day = -1;
        MonthAndDayOfDay(c.dayOfYear, month, day);
        EXPECT_EQ(month, c.month) << c.dayOfYear;
        EXPECT_EQ(day, c.day) << c.dayOfYear;
        EXPECT_EQ(MonthOfDay(c.dayOfYear), c.month) << c.dayOfYear;
    }
    int month = 0, day = 0;
    MonthAndDayOfSeconds(59.0 * 86400.0 + 7200.0, month, day);
    EXPECT_EQ(month, 3);
    EXPECT_EQ(day, 1);
    EXPECT_EQ(MonthOfSeconds(31.0 * 86400.0), 2);
}

TEST(NCalendarShift, MovesMonthOnlyWhenCountExceedsTheDaysLeft) {
    struct Case {
        bool forward;
        int month, day, count, outMonth, outDay;
    };
    const Case cases[] = {
        {true, 1, 11, 20, 1, 31},   // the last day of the month stays in it
        {true, 1, 11, 21, 2, 1},
        {true, 12, 25, 10, 13, 4},  // into the second year
        {true, 2, 28, 0, 2, 28},
        {false, 3, 15, 10, 3, 5},
        {false, 3, 10, 10, 2, 28},
        {false, 1, 5, 10, 12, 26},  // back across the new year
    };
    for (const Case& c : cases) {
        int month = 0, day = 0;
        ShiftDay(c.forward, c.month, c.day, c.count, month, day);
        EXPECT_EQ(month, c.outMonth) << c.month << "/" << c.day << (c.forward ? " + " : " - ") << c.count;
        EXPECT_EQ(day, c.outDay) << c.month << "/" << c.day << (c.forward ? " + " : " - ") << c.count;
    }
}

NArray<float> MonthValues(int count) {
    NArray<float> values(count);
    for (int i = 0; i < count; ++i) values.GetAt(i) = static_cast<float>(i + 1);
    return values;
}

TEST(NCalendarMean, WeighsEachMonthByItsDaysInTheWindow) {
    const NArray<float> twelve = MonthValues(12);
    // Within one month.
    EXPECT_FLOAT_EQ(MeanOfMonthlyValues(6, 15, 5, twelve), 6.0f);
    // 28 Feb +- 2: 26..28 Feb (3 days of 2), 1..2 Mar (2 days of 3).
    EXPECT_FLOAT_EQ(MeanOfMonthlyValues(2, 28, 2, twelve), (3 * 2.0f + 2 * 3.0f) / 5);
    // 5 Jan +- 10: 26..31 Dec (6 days of 12), then January as month 13, which a
    // twelve-value list wraps onto January.
    EXPECT_FLOAT_EQ(MeanOfMonthlyValues(1, 5, 10, twelve), (6 * 12.0f + 15 * 1.0f) / 21);
    // 27 Dec +- 10: December, then 1..6 Jan of the second year read as value 13.
    const NArray<float> twentyFour = MonthValues(24);
    EXPECT_FLOAT_EQ(MeanOfMonthlyValues(12, 27, 10, twentyFour), (15 * 12.0f + 6 * 13.0f) / 21);
    EXPECT_FLOAT_EQ(MeanOfMonthlyValues(12, 27, 10, twelve), (15 * 12.0f + 6 * 1.0f) / 21);
    EXPECT_FLOAT_EQ(MeanOfMonthlyValues(3, 3, 2, NArray<float>()), 0.0f);
}

TEST(NCalendarWeek, IndexOfWeekAndDay) {
    EXPECT_EQ(WeekIndex(NString("2"), NString("3")), 10);
    EXPECT_EQ(WeekIndex(NString("1"), NString("1")), 1);
}

}  // namespace
