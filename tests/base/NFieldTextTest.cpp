// Texts of edited fields: the tests by kind of data, number texts cut to their
// decimals or significant digits, integer lists, and the letter and escape edits
// the message reader relies on.
#include <gtest/gtest.h>

#include <vector>

#include "base/NArrays.h"
#include "base/NString.h"
#include "base/NUtilities.h"

namespace {

// The result is 0 for an accepted text and 1 for a refused one, so the expected column reads the
// opposite way to a boolean.
TEST(NFieldTextCheck, AcceptsByKindOfData) {
    struct Case {
        const char* text;
        int kind;
        int result;
    };
    // The rows sit on both sides of each limit, such as 358 and 359 for kind 11. A lone "-" passes
    // for kinds 1 and 2, which take negative numbers, but not for kinds 0 and 3. Kinds -1 and 13
    // refuse "5", though 13 still takes an empty text.
    const Case cases[] = {
        {"", 4, 0},      {"0", 4, 1},      {"0.1", 4, 0},    {"-", 1, 0},     {"+", 1, 0},
        {"-", 0, 1},     {"-3", 0, 1},     {"3", 0, 0},      {"3.5", 0, 1},   {"-", 2, 0},
        {"-2,5", 2, 0},  {"abc", 2, 1},    {"-", 3, 1},      {"0", 3, 0},     {"-0.5", 3, 1},
        {"1", 5, 0},     {"1.01", 5, 1},   {"100", 6, 0},    {"101", 7, 1},   {"99.5", 8, 0},
        {"100.5", 8, 1}, {"-90", 9, 0},    {"91", 9, 1},     {"180", 10, 0},  {"-1", 10, 1},
        {"1", 11, 0},    {"358", 11, 0},   {"359", 11, 1},   {"0", 11, 1},    {"any text", 12, 0},
        {"5", 13, 1},    {"5", -1, 1},     {"", 13, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckValueByKind(NString(c.text), c.kind), c.result) << "'" << c.text << "' kind " << c.kind;
}

TEST(NFieldTextNumbers, KeepDecimalsAndStripZeros) {
    struct Case {
        const char* text;
        int decimals;
        const char* kept;
    };
    // Decimals are cut, not rounded: "7.25" with one decimal gives "7.2". With 0 decimals the
    // separator goes too, a comma stays a comma, and short texts are not padded with zeros.
    const Case keep[] = {
        {"7.25", 1, "7.2"}, {"3.7", 0, "3"}, {"7,259", 2, "7,25"}, {"12", 2, "12"}, {"1.5", 3, "1.5"},
    };
    for (const Case& c : keep) {
        NString text(c.text);
        text.KeepDecimals(c.decimals);
        EXPECT_STREQ(text.GetText(), c.kept) << c.text;
    }
    // Only zeros behind a decimal separator may go, otherwise "100" would turn into "1". When no
    // decimals remain, the separator is dropped as well.
    const char* const stripped[][2] = {{"2.500", "2.5"}, {"4.000", "4"}, {"100", "100"}, {"0,0", "0"}};
    for (const auto& c : stripped) {
        NString text(c[0]);
        text.StripTrailingZeros();
        EXPECT_STREQ(text.GetText(), c[1]) << c[0];
    }
    struct Digits {
        const char* number;
        int n;
        bool strip;
        const char* result;
    };
    // A positive n counts decimals, a negative one counts digits from the start of the number: -4
    // turns "1234.56" into "1234". The zero before the point counts too, so -3 leaves "0.12" of
    // "0.123456". With strip set, "2.5000" is first cut to "2.500" and then becomes "2.5".
    const Digits digits[] = {
        {"12.3456", 2, false, "12.34"}, {"12.3456", -4, false, "12.34"}, {"1234.56", -4, false, "1234"},
        {"0.123456", -3, false, "0.12"}, {"2.5000", -4, true, "2.5"},   {"40.00", -4, true, "40"},
    };
    for (const Digits& c : digits)
        EXPECT_STREQ(NumberTextWithDigits(NString(c.number), c.n, c.strip).GetText(), c.result)
            << c.number << " " << c.n;
}

TEST(NFieldTextNumbers, SplitsIntegerLists) {
    NArray<int> values;
    // An empty text is reported by the code 9999 and leaves no values, unlike an empty piece
    // inside a list, which becomes a 0.
    EXPECT_EQ(SplitToIntArray(NString(""), ';', values), 9999);
    EXPECT_EQ(values.GetCount(), 0);
    struct Case {
        const char* text;
        std::vector<int> values;
    };
    // Pieces that are empty or not numeric count as 0, so positions in the list are kept: ";x;-4"
    // gives 0, 0, -4.
    const Case cases[] = {
        {"1;2;3", {1, 2, 3}},
        {"1;2;", {1, 2, 0}},  // the piece after a final separator is empty: 0
        {";x;-4", {0, 0, -4}},
        {"7", {7}},
    };
    for (const Case& c : cases) {
        // The same array serves all rows, so each call must replace the earlier values; the last
        // row would otherwise hold more than its single 7.
        ASSERT_EQ(SplitToIntArray(NString(c.text), ';', values), 0) << c.text;
        // ASSERT is needed because the loop below indexes the expected vector by the count of the
        // actual array.
        ASSERT_EQ(values.GetCount(), static_cast<int>(c.values.size())) << c.text;
        for (int i = 0; i < values.GetCount(); ++i) EXPECT_EQ(values.GetAt(i), c.values[i]) << c.text << " " << i;
    }
}

TEST(NFieldTextTests, SignsIntegersRealsAndLetters) {
    struct Case {
        const char* text;
        bool isUnsigned, isSigned, isReal;
    };
    // An empty text passes all three tests, and a lone "-" passes as signed and as real. An
    // exponent makes "1e3" a real but not an integer.
    const Case cases[] = {
        {"", true, true, true},      {"-", false, true, true},   {"12", true, true, true},
        {"-12", false, true, true},  {"1.5", false, false, true}, {"1e3", false, false, true},
        {"x1", false, false, false}, {"1.2.3", false, false, false},
    };
    for (const Case& c : cases) {
        const NString text(c.text);
        EXPECT_EQ(text.IsUnsignedInteger(), c.isUnsigned) << c.text;
        EXPECT_EQ(text.IsSignedInteger(), c.isSigned) << c.text;
        EXPECT_EQ(text.IsInteger(false), c.isUnsigned) << c.text;
        EXPECT_EQ(text.IsInteger(true), c.isSigned) << c.text;
        EXPECT_EQ(text.IsReal(), c.isReal) << c.text;
    }
    EXPECT_TRUE(NString("").IsAllUpper());
    EXPECT_TRUE(NString("OK").IsAllUpper());
    EXPECT_FALSE(NString("o").IsAllUpper());
    // Byte C9 is an accented capital in Windows-1252, yet it does not count as upper case; ToLower
    // below leaves it alone in the same way.
    EXPECT_FALSE(NString("\xC9").IsAllUpper());
    NString mixed("AbC\xC9z");
    mixed.ToLower();
    EXPECT_STREQ(mixed.GetText(), "abc\xC9z");
    // The answer is the point at index 3, although a comma stands earlier at index 1.
    EXPECT_EQ(NString("1,5.2").FindDecimalSeparator(), 3);
    EXPECT_EQ(NString("1,5").FindDecimalSeparator(), 1);
    EXPECT_EQ(NString("15").FindDecimalSeparator(), -1);
}

TEST(NFieldTextTests, SubstitutesEveryOccurrenceScanningOn) {
    struct Case {
        const char* text;
        const char* pattern;
        char c;
        const char* result;
    };
    // In the last row the text is two backslashes and an n: the first backslash matches nothing
    // and stays, the second forms the pattern with the n.
    const Case cases[] = {
        {"a\\nb\\n", "\\n", '\n', "a\nb\n"},
        {"aaa", "aa", 'b', "ba"},  // resumes after each occurrence
        {"none", "\\t", '\t', "none"},
        {"\\\\n", "\\n", '\n', "\\\n"},
    };
    for (const Case& c : cases) {
        NString text(c.text);
        // The pattern may be longer than the single character put in its place, so the text
        // shrinks: the six characters of the first row become four.
        text.SubstituteAll(NString(c.pattern), c.c);
        EXPECT_STREQ(text.GetText(), c.result) << c.text;
    }
}

}  // namespace
