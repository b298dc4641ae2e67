// Shared text constants: exact texts, readiness during static initialisation, and the
// look-up marks compared across source files.
#include "base/NConstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A global of this file built from the constants during static initialisation: the
// constants must already hold their texts whatever the order of the files.
const NString g_joined = NS_OPEN_PAREN + NS_UNIT_CELSIUS + NS_CLOSE_PAREN;

TEST(NConstants, TextsAreExactBytes) {
    struct Case {
        // A reference, so the check is made on the constant itself and not on a copy.
        const NString& constant;
        const char* text;
    };
    // The units use single-byte characters, B0 for the degree sign and B2 for the superscript two.
    // The literal is split before "C" because C is a hexadecimal digit and would otherwise become
    // part of the escape.
    const Case cases[] = {
        {NS_EMPTY, ""},
        {NS_EQUAL_SPACED, " = "},
        {NS_BLANK_COLON, " :"},
        {NS_NEWLINE, "\n"},
        {NS_DASHES_PAREN, "(---)"},
        {NS_BACKSLASH, "\\"},
        {NS_NO_MATTER, "NoMatter"},
        {NS_UNIT_CELSIUS,
         "\xB0"
         "C"},
        {NS_UNIT_W_M2_PAREN, "(W/m\xB2)"},
        {NS_UNIT_M2K_W_PAREN, "(m\xB2.K/W)"},
        {NS_MARK_UNDEF, "?-!"},
        {NS_MARK_A0, "A0"},
        {NS_MARK_KWNV, "KWNV"},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.constant.IsEqualText(c.text)) << c.text;
    EXPECT_EQ(NS_EMPTY.GetLength(), 0);
    EXPECT_TRUE(NS_EMPTY.IsEmpty());
    EXPECT_STREQ(g_joined.GetText(),
                 "(\xB0"
                 "C)");
    EXPECT_TRUE(g_joined.IsEqual(NS_UNIT_CELSIUS_PAREN));
}

TEST(NConstants, CopiesOfConstantsChangeIndependently) {
    NString s(NS_DASH_SPACED);
    // Turns " - " into "-" in the copy. If copies shared their buffer, the constant would lose its
    // blanks here.
    s.TrimSpaces();
    s.AppendText("x");
    EXPECT_STREQ(s.GetText(), "-x");
    EXPECT_STREQ(NS_DASH_SPACED.GetText(), " - ");
    NString t;
    // Covers assignment, where the constructor above covers copying: replacing characters in place
    // must not reach NS_STARS.
    t = NS_STARS;
    t.ReplaceChar('*', ' ');
    EXPECT_STREQ(NS_STARS.GetText(), "***");
}

const NString& MarkOfThisFile(int i) {
    // The order has to match the function of the same purpose in the other source file, since the
    // test compares the two by index.
    const NString* marks[] = {&NS_MARK_N, &NS_MARK_W,  &NS_MARK_T,     &NS_MARK_O,     &NS_MARK_A,
                              &NS_MARK_C, &NS_MARK_CA, &NS_MARK_NOT_A, &NS_MARK_NOT_CF};
    return *marks[i];
}

}  // namespace

// The same marks from the set of NStringTest.cpp.
const NString& MarkOfStringTestFile(int i);

namespace {

TEST(NConstants, MarksOfDifferentFilesCompareEqual) {
    for (int i = 0; i < 9; ++i) {
        // Each source file has its own objects, so their addresses differ. Code that looks for a
        // mark therefore has to compare texts and not pointers.
        EXPECT_NE(&MarkOfStringTestFile(i), &MarkOfThisFile(i));
        EXPECT_TRUE(MarkOfStringTestFile(i).IsEqual(MarkOfThisFile(i))) << MarkOfThisFile(i).GetText();
        EXPECT_EQ(CompareStrings(MarkOfStringTestFile(i), MarkOfThisFile(i)), 0);
    }
}

TEST(NConstants, AnglesInSinglePrecision) {
    // Compared exactly, since a constant that is off by its last bit would already change computed
    // angles.
    EXPECT_EQ(TWO_PI, 6.2831855f);
    EXPECT_EQ(HALF_PI, 1.5707964f);
    EXPECT_EQ(QUARTER_PI, 0.7853982f);
    EXPECT_EQ(RAD_TO_DEG, 57.295776f);
    EXPECT_EQ(DEG_TO_RAD, 0.017453294f);
    // The product of two rounded factors may miss 1 by a rounding step, so this check allows for a
    // few.
    EXPECT_FLOAT_EQ(RAD_TO_DEG * DEG_TO_RAD, 1.0f);
}

TEST(NConstants, NearlyEqualTakesAbsoluteThenRelativeTolerance) {
    struct Case {
        float a, b, absolute, relative;
        bool expected;
    };
    // Two values match if their difference is within the absolute tolerance or within the relative
    // one times the first value. For 100 and 105 at 0.1 the relative limit is 10, so 5 passes,
    // while the absolute limit of 0.1 fails. From 0 the relative limit is 0, but from 0.5 it is 5.
    // Equal values pass even with both tolerances 0, so the limit itself is included.
    const Case cases[] = {
        {1.0f, 1.05f, 0.1f, 0.0f, true},
        {1.0f, 1.05f, 0.0f, 0.1f, true},
        {1.0f, 1.2f, 0.1f, 0.0f, false},
        {100.0f, 105.0f, 0.0f, 0.1f, true},
        {100.0f, 105.0f, 0.1f, 0.0f, false},
        {0.0f, 0.5f, 0.0f, 10.0f, false},  // relative to a only: not symmetric
        {0.5f, 0.0f, 0.0f, 10.0f, true},
        {2.0f, 2.0f, 0.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        // The overload taking pointers and the one taking values have to give the same answer.
        EXPECT_EQ(NearlyEqual(&c.a, &c.b, &c.absolute, &c.relative), c.expected)
            << c.a << " " << c.b << " " << c.absolute << " " << c.relative;
        EXPECT_EQ(NearlyEqual(c.a, c.b, c.absolute, c.relative), c.expected);
    }
}

}  // namespace
