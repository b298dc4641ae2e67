// Dates of the modeller on a year of 365 days: times are seconds from the start of
// the year, months count from 1 = January and run on into a second year (13 to 24)
// where a date moves past December.
#pragma once

#include "base/NArrays.h"
#include "base/NString.h"

// Negative seconds count as 0; month is always 1 and day counts from 1 at the start
// of the year (day 2 after 86400 s).
void SplitSeconds(double seconds, int& month, int& day, int& hour, int& minute, int& second);

// The month of a day of the two-year table (1 to 24); 0 for a day below 1 and for a
// day beyond the table's 730 days.
int MonthOfDay(int dayOfYear);
// The month as above and the day within it; a day beyond the table gives (0, 0), a
// day below 1 gives month 0 with the day as given.
void MonthAndDayOfDay(int dayOfYear, int& month, int& day);
int MonthOfSeconds(double seconds);
void MonthAndDayOfSeconds(double seconds, int& month, int& day);

// The date count days after (forward) or before the given one; it moves into the
// next month only when count is larger than the days left in the month, into the
// previous one when day is not larger than count. Month 13 may result forward;
// backward from month 1 gives month 12.
void ShiftDay(bool forward, const int& month, const int& day, const int& count, int& outMonth, int& outDay);

// Mean of the monthly values (value of month m at index m - 1) over the days from
// halfWidth days before to halfWidth days after the date, each month weighted by its
// days in the window. A window across the new year reads months 13 to 24, which wrap
// onto the list when it holds fewer values; an empty list or window gives 0.
float MeanOfMonthlyValues(const int& month, const int& day, const int& halfWidth, const NArray<float>& values);

// 7 x week + day - 7, both texts read as integers.
int WeekIndex(const NString& week, const NString& day);
