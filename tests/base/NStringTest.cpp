// Text class: storage rules, searches, the two number conversions, formatting,
// ordering, the character tables, and console output of texts.
#include "base/NString.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "base/NConsole.h"
#include "base/NConstants.h"

namespace {

// Uses the stored length and not the terminator, so bytes after an embedded zero are compared as
// well. The length must not be negative, so a released text, whose length is -1, must not be
// passed.
std::string Bytes(const NString& s) {
    return std::string(s.GetText(), static_cast<size_t>(s.GetLength()));
}

// ---- storage ------------------------------------------------------------------

TEST(NStringStorage, DefaultTextIsEmptyWithOneByteBufferAndCounts) {
    // Other tests also create texts and move this global counter, so just the difference from here
    // is meaningful.
    const int before = g_NStringCount;
    NString s;
    EXPECT_EQ(g_NStringCount, before + 1);
    EXPECT_EQ(s.GetLength(), 0);
    // The capacity includes the terminator, so even an empty text has a buffer of one byte.
    EXPECT_EQ(s.GetCapacity(), 1);
    EXPECT_STREQ(s.GetText(), "");
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_TRUE(s.IsBlank());

    // Construction from text, from another text, from an integer with or without a width, and from
    // a float below must leave the counter alone.
    NString a("x"), b(a), c(5), d(5, 2);
    const float f = 1.5f;
    NString e(&f);
    EXPECT_EQ(g_NStringCount, before + 1) << "only default construction counts";
}

TEST(NStringStorage, AssignmentReusesLargeEnoughBufferAndGrowsToExactLength) {
    NString s("123456789");
    // Nine characters and the terminator.
    ASSERT_EQ(s.GetCapacity(), 10);
    s.SetFromText("ab");
    EXPECT_EQ(s.GetCapacity(), 10);
    EXPECT_EQ(s.GetLength(), 2);
    // Twenty characters do not fit into 10 bytes, so the buffer grows to 21, exactly what is
    // needed and without reserve.
    s.SetFromString(NString("abcdefghijklmnopqrst"));
    EXPECT_EQ(s.GetCapacity(), 21);
    EXPECT_EQ(s.GetLength(), 20);
    s = "a";
    EXPECT_EQ(s.GetCapacity(), 21) << "assignment never shrinks";
    // Clearing empties the text but keeps the buffer for later use.
    s.Clear();
    EXPECT_EQ(s.GetCapacity(), 21);
    EXPECT_TRUE(s.IsEmpty());
}

TEST(NStringStorage, SelfAssignmentAndSelfAppendKeepContent) {
    NString s("abc");
    s = s;
    EXPECT_STREQ(s.GetText(), "abc");
    // Each append outgrows the buffer that holds its own argument.
    for (int i = 0; i < 5; ++i) s.AppendText(s.GetText());
    // Each of the five appends doubles the text: 3 * 32 = 96. An append that freed the old buffer
    // before copying from it would damage the content.
    EXPECT_EQ(s.GetLength(), 96);
    EXPECT_EQ(Bytes(s).substr(90), "abcabc");
}

TEST(NStringStorage, TextsLongerThanSixteenBitLengthsStayWhole) {
    NString s;
    // 40001 characters lie beyond 32767, the largest signed 16-bit number, so a length or position
    // kept in such a type would turn negative.
    for (int i = 0; i < 40000; ++i) s.AppendChar('a');
    s.AppendChar('z');
    EXPECT_EQ(s.GetLength(), 40001);
    EXPECT_EQ(s.FindChar('z'), 40000);
    NString copy;
    copy = s;
    EXPECT_TRUE(copy.IsEqual(s));
    EXPECT_STREQ(s.SubString(39999, NString::kToEnd).GetText(), "az");
    EXPECT_EQ(s.SubString(0, NString::kToEnd).GetLength(), 40001);
    EXPECT_EQ(s.SubString(0, 32001).GetLength(), 32001);
    // The end position is included in the search, so stopping at 39999 just misses the 'z' at
    // 40000.
    EXPECT_EQ(s.FindChar('z', 0, 39999), -1);
}

TEST(NStringStorage, ReleasedTextIsEmptyAndReusable) {
    NString s("abc");
    s.Release();
    // The length is the stored field less one for the terminator, which makes -1 the mark of a
    // text without a buffer. GetText still yields an empty string and not null.
    EXPECT_EQ(s.GetLength(), -1) << "length field 0";
    EXPECT_EQ(s.GetCapacity(), 0);
    EXPECT_STREQ(s.GetText(), "");
    // A text without a buffer can be used again, since the append allocates a new one.
    s.AppendText("x");
    EXPECT_STREQ(s.GetText(), "x");
    s.FreeBuffer();
    EXPECT_EQ(s.GetCapacity(), 0);
    s.SetFromText("yz");
    EXPECT_STREQ(s.GetText(), "yz");
}

TEST(NStringStorage, ReallocateAndSetCharCount) {
    NString s("abcdef");
    // The argument is the size of the buffer with its terminator, so 4 leaves room for three
    // characters and cuts the rest.
    s.Reallocate(4);
    EXPECT_EQ(s.GetLength(), 3);
    EXPECT_EQ(s.GetCapacity(), 4);
    EXPECT_STREQ(s.GetText(), "abc");
    s.SetCharCount(5);
    EXPECT_EQ(s.GetLength(), 5);
    // Just the three old characters are compared. The test makes no statement about the two that
    // growing has added.
    EXPECT_EQ(Bytes(s).substr(0, 3), "abc");
    s.SetCharCount(1);
    EXPECT_STREQ(s.GetText(), "a");
}

TEST(NStringStorage, BorrowedTextCopiesBeforeChange) {
    static const char text[] = "abc ";
    NString s(text, NString::kStatic);
    // Capacity 0 shows that the text has no buffer of its own and points to the caller's
    // characters.
    EXPECT_EQ(s.GetCapacity(), 0);
    EXPECT_STREQ(s.GetText(), "abc ");
    // This first change must make a private copy. The steps then give "ABC ", "ABC" and "AxC", and
    // the last call finds no high character.
    s.MakeUpper();
    s.TrimTrailingChar(' ');
    // Looks for the capital letter because MakeUpper has already run.
    s.ReplaceChar('B', 'x');
    s.DashHighChars();
    EXPECT_STREQ(s.GetText(), "AxC");
    EXPECT_STREQ(text, "abc ");
    // Needs a freshly borrowed text, as the first one already owns a copy and would not show
    // whether appending copies too.
    NString t(text, NString::kStatic);
    t.AppendText("d");
    EXPECT_STREQ(t.GetText(), "abc d");
    EXPECT_STREQ(text, "abc ");
}

// ---- searches and substrings ----------------------------------------------------

TEST(NStringSearch, SubString) {
    struct Case {
        const char* text;
        int index, n;
        const char* expected;
    };
    // A negative index counts as 0, a length that runs past the end is cut, and an index at or
    // behind the end gives an empty text.
    const Case cases[] = {
        {"abcdef", 2, NString::kToEnd, "cdef"},
        {"abcdef", 0, 3, "abc"},
        {"abcdef", 4, 100000, "ef"},
        {"abcdef", 6, 2, ""},
        {"abcdef", 9, 2, ""},
        {"abcdef", -2, 2, "ab"},
        {"", 0, NString::kToEnd, ""},
        {"", 3, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(NString(c.text).SubString(c.index, c.n).GetText(), c.expected)
            << c.text << " " << c.index << " " << c.n;
}

TEST(NStringSearch, FindCharCountCharSkipChar) {
    struct Case {
        const char* text;
        char c;
        int start, end, found;
    };
    // The end position is included: from 3 to 4 the second 'c' is missed, from 3 to 5 it is found
    // at 5. A negative start is taken as 0.
    const Case finds[] = {
        {"abcabc", 'c', 0, NString::kToEnd, 2},
        {"abcabc", 'c', 3, 4, -1},
        {"abcabc", 'c', 3, 5, 5},
        {"abcabc", 'x', 0, NString::kToEnd, -1},
        {"abcabc", 'a', -3, NString::kToEnd, 0},
        {"", 'c', 0, NString::kToEnd, -1},
    };
    for (const Case& c : finds)
        EXPECT_EQ(NString(c.text).FindChar(c.c, c.start, c.end), c.found)
            << c.text << " " << c.start << " " << c.end;

    EXPECT_EQ(NString("abcabc").CountChar('b', 0), 2);
    EXPECT_EQ(NString("abcabc").CountChar('b', 2), 1);
    EXPECT_EQ(NString("").CountChar('b', 0), 0);

    struct Skip {
        const char* text;
        int start, expected;
    };
    // The result is the first position that does not hold the character. If all of them hold it,
    // the last position is returned, 2 for three blanks, so the caller must look at the character
    // there. A start past the end comes back as it is, and an empty text gives -1.
    const Skip skips[] = {
        {"  x", 0, 2}, {"   ", 0, 2}, {"", 0, -1}, {" x ", -4, 1}, {"ab", 5, 5},
    };
    for (const Skip& s : skips)
        EXPECT_EQ(NString(s.text).SkipChar(' ', s.start), s.expected) << "'" << s.text << "'";
}

TEST(NStringSearch, FindTextAndStringEnd) {
    const NString s("abcabc");
    EXPECT_EQ(s.FindString(NString("bc"), 2), 4);
    // Gives the position of the last matched character and not the one after it: "bc" starts at 1
    // and ends at 2.
    EXPECT_EQ(s.FindStringEnd(NString("bc"), 0), 2);
    EXPECT_EQ(s.FindStringEnd(NString("bd"), 0), -1);
    EXPECT_EQ(s.FindText("abc", 1), 3);
    EXPECT_EQ(s.FindText("abcd", 0), -1);
    // An empty pattern matches at the start position itself.
    EXPECT_EQ(s.FindText("", 2), 2);
    EXPECT_EQ(s.FindText("c", 6), -1);
    EXPECT_EQ(NString("ab").FindText("abc", 0), -1);
}

// ---- conversions from text --------------------------------------------------------

TEST(NStringConversion, GetInt) {
    struct Case {
        const char* text;
        int value;
        bool ok;
    };
    // Blanks are allowed around the number and after a minus sign, and one closing point or comma
    // is ignored. A plus sign, decimals and an exponent are refused. Values outside the 32-bit
    // range give 0 with the flag false and do not wrap.
    const Case cases[] = {
        {"12", 12, true},
        {"  12  ", 12, true},
        {"-12", -12, true},
        {"- 5", -5, true},
        {"-  12", -12, true},
        {"0012", 12, true},
        {"12.", 12, true},
        {"12,", 12, true},
        {"2147483647", 2147483647, true},
        {"-2147483648", -2147483647 - 1, true},
        {"2147483648", 0, false},
        {"-2147483649", 0, false},
        {"99999999999999999999", 0, false},
        {"12.0", 0, false},
        {"1,5", 0, false},
        {"+5", 0, false},
        {"+12", 0, false},
        {"12.5", 0, false},
        {"1 2", 0, false},
        {"1e3", 0, false},
        {"12-", 0, false},
        {"x-5", 0, false},
        {"--5", 0, false},
        {"-", 0, false},
        {".", 0, false},
        {"", 0, false},
        {"   ", 0, false},
        {"abc", 0, false},
    };
    for (const Case& c : cases) {
        // Starts with the opposite of the expected flag, so a conversion that forgets to write it
        // fails the test.
        bool ok = !c.ok;
        EXPECT_EQ(NString(c.text).GetInt(&ok), c.value) << "'" << c.text << "'";
        EXPECT_EQ(ok, c.ok) << "'" << c.text << "'";
    }
    // The flag is optional, so null must be accepted.
    EXPECT_EQ(NString("7").ToInt(nullptr), 7);
    bool ok = false;
    EXPECT_TRUE(NString("3").GetBoolValue(&ok));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(NString("0").GetBoolValue());
    // An unreadable text gives the same result as "0", so the flag alone tells the two apart.
    EXPECT_FALSE(NString("yes").GetBoolValue(&ok));
    EXPECT_FALSE(ok);
}

TEST(NStringConversion, GetReal) {
    struct Case {
        const char* text;
        float value;
        bool ok;
    };
    // The rules differ from GetInt: a plus sign is accepted, a comma serves as decimal point, a
    // lone sign means 0, and "1 2" yields 1. A second separator or a foreign letter makes the text
    // invalid. 3.4028235e38 is the largest float, so the next value is refused, while 1e-50 is too
    // small and becomes a valid 0.
    const Case cases[] = {
        {"2.5", 2.5f, true},
        {"2,5", 2.5f, true},
        {"3,25", 3.25f, true},
        {"  -0,25  ", -0.25f, true},
        {"1e3", 1000.0f, true},
        {"1E-2", 0.01f, true},
        {".5", 0.5f, true},
        {"-.5", -0.5f, true},
        {"+2", 2.0f, true},
        {"- 5", -5.0f, true},
        {"-", 0.0f, true},
        {"+", 0.0f, true},
        {" - ", 0.0f, true},
        {"5-", 5.0f, true},
        {"1 2", 1.0f, true},
        {"5e", 5.0f, true},
        {"3.", 3.0f, true},
        {"1.2,3", 0.0f, false},
        {"1.2.3", 0.0f, false},
        {"abc", 0.0f, false},
        {"e", 0.0f, false},
        {"12 kg", 0.0f, false},
        {"--5", 0.0f, false},
        {"+-5", 0.0f, false},
        {".", 0.0f, false},
        {"3.4028235e38", 3.4028235e38f, true},
        {"3.4028236e38", 0.0f, false},
        {"1e40", 0.0f, false},
        {"1e-50", 0.0f, true},
        {"-1e40", 0.0f, false},
        {"", 0.0f, false},
        {"   ", 0.0f, false},
    };
    for (const Case& c : cases) {
        bool ok = !c.ok;
        EXPECT_FLOAT_EQ(NString(c.text).GetReal(&ok), c.value) << "'" << c.text << "'";
        EXPECT_EQ(ok, c.ok) << "'" << c.text << "'";
    }
    EXPECT_FLOAT_EQ(NString("0.1").ToReal(), 0.1f);
}

// ---- formatting ---------------------------------------------------------------------

TEST(NStringFormat, IntegersAndWidths) {
    struct Case {
        int value, width;
        const char* expected;
    };
    // The width is a minimum: shorter numbers are padded on the left, longer ones are not cut, and
    // 0 or a negative width adds nothing.
    const Case cases[] = {
        {7, 3, "  7"}, {1234, 2, "1234"}, {-5, 4, "  -5"}, {42, 0, "42"}, {42, -3, "42"},
    };
    for (const Case& c : cases) EXPECT_STREQ(NString(c.value, c.width).GetText(), c.expected);

    NString s;
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int constant.
    s.SetFromInt(-2147483647 - 1);
    EXPECT_STREQ(s.GetText(), "-2147483648");
    const int v = 12;
    s.SetFromIntPtr(&v);
    EXPECT_STREQ(s.GetText(), "12");
    s.AppendIntPtr(&v);
    EXPECT_STREQ(s.GetText(), "1212");
    // Both calls return the text, which allows chaining. PlusInt appends digits and does no sum,
    // so 3 and -4 give "3-4".
    EXPECT_STREQ(s.AssignInt(3).PlusInt(-4).GetText(), "3-4");
}

TEST(NStringFormat, SetFromRealStripsTrailingZeros) {
    struct Case {
        float value;
        const char* expected;
    };
    // The results fit a fixed form with six decimals whose closing zeros are removed: 1e-7 becomes
    // 0.000000 and then "0". The long number is the exact value of the float nearest to 1e20.
    const Case cases[] = {
        {2.5f, "2.5"}, {100.0f, "100"},   {0.0f, "0"},  {-0.0f, "-0"},
        {0.1f, "0.1"}, {-3.25f, "-3.25"}, {1e-7f, "0"}, {1e20f, "100000002004087734272"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(NString(&c.value).GetText(), c.expected) << c.value;
        NString s;
        EXPECT_STREQ(s.AssignReal(c.value).GetText(), c.expected);
    }
}

TEST(NStringFormat, StripDecimalZeros) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Zeros are removed only behind a point or comma, so "100" stays whole. A separator left at
    // the end goes too, as in "7,", but ".0" is kept because nothing would remain.
    const Case cases[] = {
        {"2.500000", "2.5"}, {"3.000000", "3"}, {"0.000000", "0"}, {"-0.000000", "-0"}, {"10.00", "10"},
        {"100", "100"},      {"2,50", "2,5"},   {"7,", "7"},       {".0", ".0"},        {"", ""},
    };
    for (const Case& c : cases) {
        NString s(c.text);
        StripDecimalZeros(s);
        EXPECT_STREQ(s.GetText(), c.expected) << c.text;
    }
}

TEST(NStringFormat, RealToString) {
    struct Case {
        float value;
        int decimals;
        bool strip;
        const char* expected;
    };
    // Positive decimals are places after the point. Negative ones ask for a number of digits in
    // total: -4 turns 123.456 into "123.5", while the negative value gets one digit more. Digits
    // before the point are not dropped, as 123456 with -2 shows. Zero prints as "0" whatever the
    // decimals, and 2e15 prints as "###".
    const Case cases[] = {
        {123.456f, -4, false, "123.5"},
        {-123.456f, -4, false, "-123.46"},
        {0.25f, -2, false, "0.25"},
        {5.0f, -3, false, "5.00"},
        {2.5f, 3, true, "2.5"},
        {2.5f, 3, false, "2.500"},
        {0.0f, 2, false, "0"},
        {2e15f, 2, false, "###"},
        {-2e15f, 0, false, "-1999999973982208"},
        {123456.0f, -2, false, "123456"},
        {1.0f, 1, false, "1.0"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(RealToString(&c.value, c.decimals, c.strip).GetText(), c.expected)
            << c.value << " " << c.decimals << " " << c.strip;

    // Infinity and NaN have no digits to count, so they must bypass that calculation and print as
    // words.
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_STREQ(RealToString(-inf, -3, false).GetText(), "-inf");
    EXPECT_STREQ(RealToString(std::numeric_limits<float>::quiet_NaN(), -3, false).GetText(), "nan");
}

TEST(NStringFormat, PrintfFormsOfAnyLength) {
    NString s;
    const double d = 1.5;
    // In spite of its name this form takes a double. The number fills 18 characters, and the width
    // of 21 puts three blanks in front.
    s.FormatWithIntPair("%21.12e", &d);
    EXPECT_STREQ(s.GetText(), "   1.500000000000e+00");
    s.FormatWithDouble("%.2f", &d);
    EXPECT_STREQ(s.GetText(), "1.50");
    const float f = 0.25f;
    s.FormatWithReal("[%g]", &f);
    EXPECT_STREQ(s.GetText(), "[0.25]");
    s.FormatWithInt("%6d", 42);
    EXPECT_STREQ(s.GetText(), "    42");
    s.FormatWithString("<%s>", NString("ab"));
    EXPECT_STREQ(s.GetText(), "<ab>");
    // The output is far longer than the other formats here, so the buffer has to follow the length
    // that the format needs.
    s.FormatWithInt("%2000d", 1);
    EXPECT_EQ(s.GetLength(), 2000);
    EXPECT_EQ(s.GetText()[1999], '1');
}

// ---- changes in place ---------------------------------------------------------------

TEST(NStringEdit, Trims) {
    struct Case {
        const char* text;
        const char* spaces;
        const char* leadingX;
        const char* trailingX;
    };
    // The trim for one character removes a whole run, but just at its own end, and stops at the
    // first other character. In " x" the blank therefore shields the 'x' from the leading trim.
    const Case cases[] = {
        {"  a b  ", "a b", "  a b  ", "  a b  "}, {"   ", "", "   ", "   "}, {"", "", "", ""},
        {"xxaxx", "xxaxx", "axx", "xxa"},         {"xxx", "xxx", "", ""},    {" x", "x", " x", " "},
    };
    for (const Case& c : cases) {
        // Three separate texts, because each trim changes its text in place.
        NString a(c.text), b(c.text), d(c.text);
        a.TrimSpaces();
        b.TrimLeadingChar('x');
        d.TrimTrailingChar('x');
        EXPECT_STREQ(a.GetText(), c.spaces) << "'" << c.text << "'";
        EXPECT_STREQ(b.GetText(), c.leadingX) << "'" << c.text << "'";
        EXPECT_STREQ(d.GetText(), c.trailingX) << "'" << c.text << "'";
    }
}

TEST(NStringEdit, ReplaceString) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        int start;
        const char* expected;
    };
    // The search goes on behind the inserted text, so replacing "a" by "aa" comes to an end.
    // Matches do not overlap: "aaa" has one "aa" and a rest. Text in front of the start is kept,
    // and an empty pattern changes nothing.
    const Case cases[] = {
        {"aXa", "a", "aa", 0, "aaXaa"}, {"aXa", "a", "aa", 1, "aXaa"}, {"abcabc", "bc", "", 0, "aa"},
        {"abc", "x", "y", 0, "abc"},    {"abc", "", "y", 0, "abc"},    {"abc", "c", "cc", 5, "abc"},
        {"aaa", "aa", "b", 0, "ba"},    {"", "a", "b", 0, ""},
    };
    for (const Case& c : cases) {
        NString s(c.text);
        s.ReplaceString(NString(c.from), NString(c.to), c.start);
        EXPECT_STREQ(s.GetText(), c.expected) << c.text << " " << c.from << " " << c.start;
    }
}

TEST(NStringEdit, CaseCharactersAndRanges) {
    NString s("ab\xE9z-9");
    // Only the letters a to z change; the accented byte stays as it is.
    s.MakeUpper();
    EXPECT_STREQ(s.GetText(), "AB\xE9Z-9");
    s.ReplaceChar('-', '+');
    EXPECT_STREQ(s.GetText(), "AB\xE9Z+9");
    // Both ends are included, so 1 to 3 keeps three characters.
    s.KeepRange(1, 3);
    EXPECT_STREQ(s.GetText(), "B\xE9Z");
    // An end behind the last character is cut back to it, which leaves the character at position
    // 2.
    s.KeepRange(2, 10);
    EXPECT_STREQ(s.GetText(), "Z");
    // Truncating to more characters than there are must not lengthen the text.
    s.Truncate(5);
    EXPECT_STREQ(s.GetText(), "Z");
    s.Truncate(0);
    EXPECT_TRUE(s.IsEmpty());

    EXPECT_STREQ(StarsToBlanks(NString("C:/My*Files/a*b")).GetText(), "C:/My Files/a b");
    EXPECT_STREQ((NString("ab") + NString("cd")).GetText(), "abcd");
    EXPECT_STREQ((NString("") + "cd").GetText(), "cd");
}

TEST(NStringQuery, BlankAsciiEquality) {
    EXPECT_TRUE(NString("   ").IsBlank());
    // Only spaces count as blank, so one tab is enough to make the answer false.
    EXPECT_FALSE(NString(" \t ").IsBlank());
    EXPECT_TRUE(NString("abc~").IsAscii());
    // 0x80 is the first byte outside ASCII, the nearest value that must be refused.
    EXPECT_FALSE(NString("ab\x80").IsAscii());
    EXPECT_TRUE(NString("abc").IsEqual(NString("abc")));
    EXPECT_FALSE(NString("abc").IsEqual(NString("abcd")));
    EXPECT_TRUE(NString("abc").IsEqualText("abc"));
    EXPECT_FALSE(NString("abc").IsEqualText("ABC"));
    EXPECT_NE(NString("abc").IsDifferent(NString("abd")), 0);
    EXPECT_EQ(NString("abc").IsDifferent(NString("abc")), 0);
}

// ---- ordering -------------------------------------------------------------------------

TEST(NStringOrder, CompareStrings) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Case decides only when the texts are otherwise equal, and then lower case goes first. Bytes
    // from 0x80 up rank as negative numbers, so 0xE9 comes before "a" and even before the end of
    // an empty text. In "a_" and "A[" the second characters decide, 0x5F against 0x5B.
    const Case cases[] = {
        {"a", "B", -1},    {"ab", "a", 1},        {"a", "\xE9", 1},   {"\xE9", "", -1},   {"abc", "ABC", -1},
        {"ABC", "abc", 1}, {"Wall", "wall2", -1}, {"abc", "Abc", -1}, {"Abc", "ABC", -1}, {"same", "same", 0},
        {"", "", 0},       {"\xE9", "\xE8", 1},   {"a_", "A[", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareStrings(NString(c.a), NString(c.b)), c.expected) << c.a << " / " << c.b;
        // Swapping the arguments must reverse the sign. Sorted lists rely on such a consistent
        // order.
        EXPECT_EQ(CompareStrings(NString(c.b), NString(c.a)), -c.expected) << c.b << " / " << c.a;
    }
}

// ---- character tables -------------------------------------------------------------------

TEST(NStringTables, AccentFolding) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The high-bit rule subtracts 0x80: 0xE7 becomes 0x67, a 'g', and 0xC9 becomes 0x49, an 'I'.
    // For 0x80 this would give 0 and end the text, so that byte becomes 'E'. The literal is split
    // after \xE7 because the following "ad" would be read as more hex digits.
    const Case cases[] = {
        {"S\xE9jour \xE0 Gen\xE8ve", "Sejour a Geneve"},
        {"Fa\xE7"
         "ade",
         "Fagade"},            // cedilla falls under the high-bit rule
        {"\xC9t\xE9", "Ite"},  // so does capital E acute
        {"20\xB0", "200"},
        {"No\xEBl", "Noel"},  // e diaeresis folds to e ...
        {"\xC3", "C"},        // ... and capital A tilde keeps the high-bit rule
        {"\xE2\xE4\xEA\xEE\xEF\xF4\xF6\xF9\xFB\xFC", "aaeiioouuu"},
        {"5 \x80 net", "5 E net"},  // the euro sign no longer cuts the text
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(NString(c.text).GetWithoutAccents().GetText(), c.expected) << c.text;
        NString s(c.text);
        // The change in place must give the same result as the copy returned above.
        s.RemoveAccents();
        EXPECT_STREQ(s.GetText(), c.expected);
    }
}

TEST(NStringTables, OemText) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Accented letters with an OEM equivalent get its byte, such as 0x82 for 0xE9. Others lose
    // their high bit, so 0xC9 becomes 0x49 and 0xFC becomes 0x7C. 0x80 again turns into 'E' and
    // not into a zero byte.
    const Case cases[] = {
        {"\xE9\xB0", "\x82\xA7"},
        {"\xE0\xE2\xE7\xE8\xE9\xEA\xEE\xF4\xF9\xFB", "\x85\x83\x87\x8A\x82\x88\x8C\x93\x97\x96"},
        {"Fichier entr\xE9"
         "e",
         "Fichier entr\x82"
         "e"},
        {"\xC9\xFC", "\x49\x7C"},
        {"1 \x80", "1 E"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) EXPECT_STREQ(NString(c.text).GetOemText().GetText(), c.expected) << c.text;
}

TEST(NStringTables, DashHighChars) {
    NString s("S\xE9jour");
    s.DashHighChars();
    // One dash replaces one high byte, so the length of the text does not change.
    EXPECT_STREQ(s.GetText(), "S-jour");
    NString e("\xE9");
    e.DashAfterHighChars();
    EXPECT_STREQ(e.GetText(), "-");
}

// ---- console ------------------------------------------------------------------------------

std::string Printed(const char* encoding, void (*print)(const NString&), const NString& text) {
    // The printing code has to consult this variable on each call, since the tests switch between
    // both encodings within one process. It is removed at the end so that later tests do not
    // inherit the setting.
    setenv("TESSIV_CONSOLE", encoding, 1);
    testing::internal::CaptureStdout();
    print(text);
    // Pushes out what stdio still holds before the capture is read, or part of the output could be
    // missing.
    std::fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    unsetenv("TESSIV_CONSOLE");
    return out;
}

TEST(NConsole, TextIsPrintedAsOemBytesOrUtf8) {
    // The literal is split because the 'e' after \xE9 would otherwise be taken as a further hex
    // digit.
    const NString text(
        "Fichier entr\xE9"
        "e\n");
    EXPECT_EQ(Printed("oem", PrintConsoleText, text),
              "Fichier entr\x82"
              "e\n");
    EXPECT_EQ(Printed("utf8", PrintConsoleText, text),
              "Fichier entr\xC3\xA9"
              "e\n");
}

TEST(NConsole, BoxBytesSurviveBothEncodings) {
    // The line mixes two encodings: the frame bytes 0xB3, 0xC4 and 0xD9 are already OEM, while
    // 0xE9 is a letter of the text. OEM output must convert just the letter, and UTF-8 output
    // turns the frame bytes into three-byte box characters.
    const NString line(
        "\xB3 Entr\xE9"
        "e \xC4\xD9");
    EXPECT_EQ(Printed("oem", PrintConsoleBoxLine, line),
              "\xB3 Entr\x82"
              "e \xC4\xD9");
    EXPECT_EQ(Printed("utf8", PrintConsoleBoxLine, line),
              "\xE2\x94\x82 Entr\xC3\xA9"
              "e \xE2\x94\x80\xE2\x94\x98");

    testing::internal::CaptureStdout();
    // No encoding is set here, as raw text must reach the output unchanged.
    PrintConsoleRaw("pb dbrow\n");
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "pb dbrow\n");
}

}  // namespace

// This file's own set of look-up marks, for the comparison across files.
const NString& MarkOfStringTestFile(int i) {
    // The order of this table gives i its meaning, from 0 for NS_MARK_N to 8 for NS_MARK_NOT_CF,
    // and i is not checked. The function stands outside the unnamed namespace so that other files
    // can link to it.
    const NString* marks[] = {&NS_MARK_N, &NS_MARK_W,  &NS_MARK_T,     &NS_MARK_O,     &NS_MARK_A,
                              &NS_MARK_C, &NS_MARK_CA, &NS_MARK_NOT_A, &NS_MARK_NOT_CF};
    // Returns the mark itself and not a copy. The reference stays valid after the local table is
    // gone, because the table holds only addresses.
    return *marks[i];
}
