// Utilities: the conversion summary's layout, month lengths, day texts, and
// splitting a text, into a new or a reused array.
#include "base/NUtilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plain strings let one comparison check both the number of pieces and their texts.
std::vector<std::string> Texts(const NStringArray& array) {
    std::vector<std::string> texts;
    for (int i = 0; i < array.GetCount(); ++i) texts.emplace_back(array.GetAt(i).GetText());
    return texts;
}

TEST(NUtilitiesSummary, PrintsOnlyCountsThatApply) {
    struct Case {
        bool french;
        int counts[7];
        const char* printed;
    };
    // A count of -1 leaves its line out, while 0 is printed. Numbers are right-aligned to four
    // places and longer ones widen the line, as 12345 does. The French case leaves out materials
    // and windows, whose accented letters have no single expected form.
    const Case cases[] = {
        {false, {3, -1, 2, -1, -1, -1, -1}, "\nConversion gives :\n\n\t   3 materials\n\t   2 volumes\n\n"},
        {false,
         {-1, 12345, -1, 0, -1, -1, -1},
         "\nConversion gives :\n\n\t12345 zones\n\t   0 walls (Dorvex)\n\n"},
        {false,
         {-1, -1, -1, -1, 1, 2, 3},
         "\nConversion gives :\n\n\t   1 windows\n\t   2 internal doors\n\t   3 external doors\n\n"},
        {true,
         {-1, 1, 2, 4, -1, 5, 6},
         "\nLa conversion donne :\n\n\t   1 zones\n\t   2 volumes\n\t   4 murs (Dorvex)\n"
         "\t   5 portes internes\n\t   6 portes externes\n\n"},
        {false, {-1, -1, -1, -1, -1, -1, -1}, "\nConversion gives :\n\n\n"},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStdout();
        PrintConversionSummary(c.french, c.counts[0], c.counts[1], c.counts[2], c.counts[3], c.counts[4],
                               c.counts[5], c.counts[6]);
        // Ends the capture begun at the top of the loop. GoogleTest allows one capture of stdout
        // at a time, so each start needs this call before the next.
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed);
    }
}

TEST(NUtilitiesSummary, FrenchAccentedWordsReachTheConsole) {
    ::testing::internal::CaptureStdout();
    PrintConversionSummary(true, 7, -1, -1, -1, 8, -1, -1);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    // Either console form of the accented letters, never the bare Windows-1252 bytes.
    EXPECT_EQ(printed.find("mat\xE9riaux"), std::string::npos);
    // Checks only the text on both sides of each accented letter, so the encoding of the letter
    // itself stays open.
    EXPECT_NE(printed.find("\t   7 mat"), std::string::npos);
    EXPECT_NE(printed.find("riaux\n\t   8 fen"), std::string::npos);
}

TEST(NUtilitiesCalendar, DaysInMonth) {
    // Months 13 to 24 repeat the lengths of 1 to 12, with 28 days for month 14 as for month 2.
    // Month 0 and everything outside the range give 0.
    const int expected[] = {0,  31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31,
                            31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 0; month <= 24; ++month) EXPECT_EQ(DaysInMonth(month), expected[month]) << month;
    for (int month : {-1, 25, 1000}) EXPECT_EQ(DaysInMonth(month), 0) << month;
}

TEST(NUtilitiesCalendar, DayOfWeekAndWeekNumber) {
    struct Case {
        const char* day;
        const char* dayOfWeek;
        const char* week;
    };
    // The values fit (day - 1) % 7 + 1 and (day - 1) / 7 + 1, with division rounding toward zero.
    // Day 15 gives 14 % 7 + 1 = 1 and 14 / 7 + 1 = 3. Text that is no number counts as day 0. For
    // the last case, day - 1 lies below the range of a 32-bit int.
    const Case cases[] = {
        {"15", "1", "3"}, {"1", "1", "1"},    {"7", "7", "1"},
        {"8", "1", "2"},  {"365", "1", "53"}, {"0", "0", "1"},
        {"-6", "1", "0"}, {"abc", "0", "1"},  {"-2147483648", "-2", "-306783377"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(DayOfWeekText(c.day).GetText(), c.dayOfWeek) << c.day;
        EXPECT_STREQ(WeekNumberText(c.day).GetText(), c.week) << c.day;
    }
}

TEST(NUtilitiesSplit, PiecesBetweenSeparators) {
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    };
    // There is one piece more than there are separators, so a separator at either end gives an
    // empty piece there.
    const Case cases[] = {
        {"a;b;;c", {"a", "b", "", "c"}},
        {"abc", {"abc"}},
        {";", {"", ""}},
        {"a;", {"a", ""}},
        {";a", {"", "a"}},
    };
    for (const Case& c : cases) {
        NStringArray parts;
        EXPECT_EQ(SplitString(c.text, ';', parts), 0) << c.text;
        EXPECT_EQ(Texts(parts), c.parts) << c.text;
    }
}

TEST(NUtilitiesSplit, ReusedArrayKeepsNothingStale) {
    NStringArray parts;
    ASSERT_EQ(SplitString("x;y;z", ';', parts), 0);
    // Two pieces go into an array that held three, so a leftover "z" would show.
    ASSERT_EQ(SplitString("a;", ';', parts), 0);
    EXPECT_EQ(Texts(parts), (std::vector<std::string>{"a", ""}));

    // An empty text is refused rather than split into one empty piece, and the array keeps its
    // earlier contents.
    EXPECT_EQ(SplitString("", ';', parts), 9999);
    EXPECT_EQ(Texts(parts), (std::vector<std::string>{"a", ""}));

    // More pieces than an array holds: refused, the array untouched.
    const std::string many(NStringArray::kMaxCount, ';');
    EXPECT_EQ(SplitString(many.c_str(), ';', parts), 9999);
    EXPECT_EQ(parts.GetCount(), 2);
}

}  // namespace
