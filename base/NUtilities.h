// Small services of the base library: the conversion summary of the converters,
// console printing of texts, month lengths, day-of-week and week texts of a day
// number, and splitting a text at a separator.
#pragma once

#include "base/NArrays.h"
#include "base/NString.h"

// Prints what a conversion produced, one line per count; a negative count
// does not apply and prints no line.
void PrintConversionSummary(bool french, int materials, int zones, int volumes, int walls, int windows,
                            int internalDoors, int externalDoors);

// Prints the text in its console form; returns the number of characters printed.
int PrintOemText(const NString& text);

// Days of month 1 to 24, two consecutive years of 365 days; 0 for month 0 and
// for any month outside 1..24.
int DaysInMonth(const int& month);

// ((n - 1) mod 7) + 1 and ((n - 1) div 7) + 1 of the integer n the text holds,
// truncating towards zero (n = 0 gives day 0 and week 1).
NString DayOfWeekText(const NString& day);
NString WeekNumberText(const NString& day);

// The pieces between separators, empty ones included, one element each: the
// array is set to exactly (separators + 1) elements, all written. 9999 with the
// array untouched when the text is empty or has more pieces than an array holds.
int SplitString(const NString& text, char separator, NStringArray& parts);
