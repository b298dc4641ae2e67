// Small services of the base library: the conversion summary of the converters,
// console printing of texts, month lengths, day-of-week and week texts of a day
// number, splitting a text at a separator, and the modeller's number-text helpers
// and field checks by kind of data.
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

// A copy of the number text cut by KeepDecimals: n >= 0 keeps n decimals, n < 0
// keeps -n significant digits; strip then drops trailing zeros.
NString NumberTextWithDigits(const NString& number, int n, bool strip);

// One slot per piece between separators, each read with GetInt; an empty piece,
// a last one after a final separator included, gives 0. 9999 with the array
// untouched for the empty text or more pieces than an array holds; else 0.
int SplitToIntArray(const NString& text, char separator, NArray<int>& values);

// 0 when the text is acceptable for the kind of data of a field, 1 when not. The
// empty text and kind 12 are always acceptable; an unknown kind accepts nothing.
int CheckValueByKind(const NString& text, int kind);
