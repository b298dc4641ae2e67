// Month and day arithmetic on the 365-day year, walking the two-year month table
// of DaysInMonth.
#include "base/NCalendar.h"

#include <climits>
#include <cmath>

#include "base/NUtilities.h"

namespace {

constexpr int kTableMonths = 24;
constexpr int kTableDays = 730;
constexpr double kSecondsPerDay = 86400.0;

// Whole seconds of a real time, so that every later division stays in range.
long long WholeSeconds(double value) {
    return static_cast<long long>(std::trunc(value));
}

}  // namespace

void SplitSeconds(double seconds, int& month, int& day, int& hour, int& minute, int& second) {
    // The day must fit an int; later days are held on the last one.
    const double latest = (static_cast<double>(INT_MAX) - 1.0) * kSecondsPerDay;
    double s = seconds > 0.0 ? seconds : 0.0;
    if (s > latest) s = latest;
    month = 1;
    // The 0.1 s lets a time just short of a full hour count as that hour. For 86399.95 s, 86400.05
    // / 3600 truncates to 24 hours, so days is 1, rest is -0.05 and the result is day 2 at
    // 0:00:00.
    const long long days = WholeSeconds((s + 0.1) / 3600.0) / 24;
    const double rest = s - static_cast<double>(days) * kSecondsPerDay;
    const long long hours = WholeSeconds((rest + 0.1) / 60.0) / 60;
    const long long within = WholeSeconds(rest - 3600.0 * static_cast<double>(hours) + 0.1);
    hour = static_cast<int>(hours);
    minute = static_cast<int>(within / 60);
    second = static_cast<int>(within % 60);
    day = static_cast<int>(days + 1);
}

void MonthAndDayOfDay(int dayOfYear, int& month, int& day) {
    if (dayOfYear > kTableDays) {
        month = 0;
        day = 0;
        return;
    }
    // The walk starts at entry 0, ahead of January, so day 0 stays there as month 0. Day 32 steps
    // over entry 0 and the 31 days of January and stops at month 2, day 1.
    int entry = 0;
    int rest = dayOfYear;
    while (entry < kTableMonths && rest - DaysInMonth(entry) >= 1) {
        rest -= DaysInMonth(entry);
        ++entry;
    }
    month = entry;
    day = rest;
}

int MonthOfDay(int dayOfYear) {
    int month = 0;
    int day = 0;
    MonthAndDayOfDay(dayOfYear, month, day);
    return month;
}

void MonthAndDayOfSeconds(double seconds, int& month, int& day) {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfYear = 0;
    // The month set here is always 1 and only fills the parameter; the next call replaces it with
    // the one found from the day of the year.
    SplitSeconds(seconds, month, dayOfYear, hour, minute, second);
    MonthAndDayOfDay(dayOfYear, month, day);
}

int MonthOfSeconds(double seconds) {
    int month = 0;
    int day = 0;
    MonthAndDayOfSeconds(seconds, month, day);
    return month;
}

void ShiftDay(bool forward, const int& month, const int& day, const int& count, int& outMonth, int& outDay) {
    if (forward) {
        // A count equal to the days left stays in the month: from day 28 of January, 3 days lead
        // to day 31 and 4 days to day 1 of month 2. Only one month boundary is crossed.
        const int left = DaysInMonth(month) - day;
        if (count > left) {
            outMonth = month + 1;
            outDay = count - left;
        } else {
            outMonth = month;
            outDay = day + count;
        }
        return;
    }
    if (day > count) {
        outMonth = month;
        outDay = day - count;
        return;
    }
    const int previous = month == 1 ? 12 : month - 1;
    outMonth = previous;
    outDay = day + DaysInMonth(previous) - count;
}

float MeanOfMonthlyValues(const int& month, const int& day, const int& halfWidth, const NArray<float>& values) {
    const int count = values.GetCount();
    if (count <= 0) return 0.0f;
    int firstMonth = 0;
    int firstDay = 0;
    int lastMonth = 0;
    int lastDay = 0;
    ShiftDay(false, month, day, halfWidth, firstMonth, firstDay);
    ShiftDay(true, month, day, halfWidth, lastMonth, lastDay);
    // Backward from January gives month 12 while the end stays in month 1. For 5 January and a
    // half width of 10 the window runs from 26 December to 15 January, so the end becomes month 13
    // and the loop covers both parts.
    if (lastMonth < firstMonth) lastMonth += 12;
    double sum = 0.0;
    long long total = 0;
    for (int m = firstMonth; m <= lastMonth; ++m) {
        const int from = m == firstMonth ? firstDay : 1;
        const int to = m == lastMonth ? lastDay : DaysInMonth(m);
        const int days = to - from + 1;
        if (days <= 0) continue;
        // The double remainder keeps the index within 0 to count - 1; with 12 values month 13
        // reads index 0 again.
        sum += static_cast<double>(days) * values.GetAt(((m - 1) % count + count) % count);
        total += days;
    }
    return total > 0 ? static_cast<float>(sum / static_cast<double>(total)) : 0.0f;
}

int WeekIndex(const NString& week, const NString& day) {
    // Week 1, day 1 gives 1, and week 2, day 3 gives 10.
    return 7 * week.GetInt() + day.GetInt() - 7;
}
