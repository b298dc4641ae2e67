// Coded time-series descriptors: value counts of the step and period letters, the
// run-length groups written and read back, the multiplier and its scale, the
// operations that fill a series, and the limits a code from a file can exceed.
#include "base/NCodedString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Letter parts (with their '*') of the codes the cases start from.
const std::string kNew = "*000000xULnn0H12D001";
// Positions in a code count from 1 after the star. Here 1 to 6 are digits, 7 is 'S', 8 'R', 9 'L',
// 10 and 11 "nn", 12 '0', 13 'H', 14 and 15 "12", 16 'D', and 17 to 19 "001", so a complete letter
// part has 19 characters.
const std::string kRealS = "*000000SRLnn0H12D001";
// 'L' or 'I' at position 7 makes the value part a list of texts, each closed by ';', instead of
// run-length groups.
const std::string kRealL = "*000000LRLnn0H12D001";
const std::string kRealI = "*000000IRLnn0H12D001";
// These step and period letters stand for 8760 values, so a constant series is written with the
// count LXX: 12*676 + 24*26 + 24 = 8760.
const std::string kHourYear = "*000000SRLnn0H99Y999";

// The text is stored as given, even when it is short or malformed. Problems show up only in the
// later calls, which lets the cases start from codes that cannot be used.
NCodedString Coded(const std::string& code) {
    NCodedString coded;
    coded.SetCodeText(code.c_str());
    return coded;
}

// Returns a std::string so that EXPECT_EQ compares the characters and not two pointers.
std::string Code(const NCodedString& coded) {
    return coded.GetCodeText().GetText();
}

// AppendNew first creates the empty entries, and each one is then filled in place through the
// pointer from GetAt.
NList<NString> List(const std::vector<std::string>& texts) {
    NList<NString> list;
    list.AppendNew(static_cast<int>(texts.size()));
    for (size_t i = 0; i < texts.size(); ++i) *list.GetAt(static_cast<int>(i)) = texts[i].c_str();
    return list;
}

std::vector<std::string> Texts(const NList<NString>& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i) texts.emplace_back(list.GetAt(i)->GetText());
    return texts;
}

std::vector<std::string> Repeat(int n, const std::string& text) {
    return std::vector<std::string>(static_cast<size_t>(n), text);
}

// Takes the series by reference because GetValues also records its error in the object, where the
// caller may check it. With scaled 0 the integers come back as stored, with 1 they are multiplied
// by the multiplier. Values read before an error are still returned.
std::vector<std::string> Decoded(NCodedString& coded, int scaled, int* result = nullptr) {
    NList<NString> values;
    const int r = coded.GetValues(values, scaled);
    if (result) *result = r;
    return Texts(values);
}

// 12 values in 2 periods make 24. That is why the constant series below carry the count letter X,
// the 24th of the alphabet. The 'x' at position 7 and the 'U' at 8 mark letters not yet chosen.
TEST(NCodedStringCounts, NewDescriptorHoldsTwoPeriodsOfTwelveValues) {
    NCodedString coded;
    EXPECT_EQ(Code(coded), kNew);
    EXPECT_EQ(coded.GetValuesPerPeriod(), 12);
    EXPECT_EQ(coded.GetPeriodCount(), 2);
    EXPECT_EQ(coded.GetLetterPartLength(), 19);
    EXPECT_EQ(coded.GetErrorCode(), 0);
}

TEST(NCodedStringCounts, PresetsGiveTheirValueCounts) {
    struct Case {
        int preset;
        char subLetter;
        int perPeriod;
        int periods;
    };
    // The counts depend on position 9 as well as on the preset: preset 3 gives 169 values with 'C'
    // but 66 with 'L', and preset 13 gives 25, 66 or 99 x 999.
    const Case cases[] = {
        {1, 'L', 12, 2},   {2, 'L', 24, 7},  {3, 'C', 169, 1},  {3, 'L', 66, 1},    {4, 'L', 365, 1},
        {5, 'L', 8760, 1}, {6, 'L', 12, 1},  {7, 'L', 18, 2},   {8, 'L', 7, 1},     {9, 'L', 10, 1},
        {10, 'L', 19, 1},  {11, 'L', 91, 1}, {12, 'L', 150, 1}, {13, 'L', 99, 999}, {13, 'C', 25, 1},
        {13, 'P', 66, 1},  {0, 'L', 66, 1},
    };
    for (const Case& c : cases) {
        NCodedString coded(c.preset);
        // Has to follow the constructor, since the preset writes the whole letter part, including
        // this position.
        coded.SetLetter(9, c.subLetter);
        EXPECT_EQ(coded.GetValuesPerPeriod(), c.perPeriod) << c.preset << c.subLetter;
        EXPECT_EQ(coded.GetPeriodCount(), c.periods) << c.preset << c.subLetter;
    }
}

TEST(NCodedStringCounts, StepSizes) {
    // 'D' and 'H' give the seconds of a day and of an hour. The lower-case letters give their
    // place in the alphabet, such as 'e' 5 and 'o' 15. 'M' has no fixed size and gives -1.
    const std::pair<char, int> cases[] = {{'D', 86400}, {'H', 3600}, {'a', 1}, {'e', 5},
                                          {'j', 10},    {'o', 15},   {'M', -1}};
    for (const auto& c : cases) {
        NCodedString coded;
        coded.SetLetter(13, c.first);
        EXPECT_EQ(coded.GetStepSize(), c.second) << c.first;
    }
}

// The second code is just one character short of the 19, and the third has a multiplier but only 9
// letters. Both count as having no usable letter part.
TEST(NCodedStringCounts, EmptyOrShortCodesHaveNoCounts) {
    for (const char* code : {"", "*000000SRLnn0H12D00", "2*000000SRL"}) {
        NCodedString coded = Coded(code);
        EXPECT_EQ(coded.GetValuesPerPeriod(), 0) << code;
        EXPECT_EQ(coded.GetPeriodCount(), 0) << code;
        // Positions 4 to 6 do exist in the two non-empty codes, yet the answer is -1: the length
        // of the whole letter part is checked, not only the positions asked for. -1 cannot be
        // mistaken for a stored 000.
        EXPECT_EQ(coded.GetIntAt(4, 3), -1) << code;
        EXPECT_EQ(coded.CountValueChanges(), 0) << code;
        EXPECT_EQ(Code(coded), code);
    }
}

TEST(NCodedStringLetters, NumbersAtFixedPositionsAfterTheStar) {
    // The multiplier in front shows that positions are counted from the star and not from the
    // start of the text.
    NCodedString coded = Coded("2.5" + kRealS + "X0");
    // Three places hold only the first three digits, so 1234 is stored as 123.
    coded.SetIntAt(1234, 1, 3);
    EXPECT_EQ(coded.GetTextAt(1, 3).GetText(), std::string("123"));
    // Fills positions 4 to 6 with leading zeros: 12 becomes 012.
    coded.SetNumberB(12);
    EXPECT_EQ(coded.GetIntAt(4, 3), 12);
    // Replaces the "nn" at positions 10 and 11 by two digits.
    coded.SetNumberC(5);
    EXPECT_EQ(coded.GetTextAt(10, 2).GetText(), std::string("05"));
    EXPECT_EQ(coded.GetLetter(7), 'S');
    EXPECT_EQ(Code(coded), "2.5*123012SRL050H12D001X0");

    // Without a star there is no position to write to, so the setters leave the text empty and the
    // getter returns a null character.
    NCodedString empty = Coded("");
    empty.SetLetter(7, 'S');
    empty.SetIntAt(5, 1, 3);
    EXPECT_EQ(Code(empty), "");
    EXPECT_EQ(empty.GetLetter(7), '\0');
}

TEST(NCodedStringWrite, RunLengthGroups) {
    struct Case {
        std::vector<std::string> values;
        std::string code;
    };
    // A group is a count in letters followed by an integer. The count is in base 26 with '#' as 0
    // and 'A' to 'Y' as 1 to 25, and a lower-case first letter makes the value negative: 27 times
    // -5 is 1*26 + 1, hence aA5. Decimals move into the multiplier, with one scale for the whole
    // series: 1.25 and 3 become 125 and 300 at 0.01. Three letters reach 25*676 + 25*26 + 25 =
    // 17575.
    const Case cases[] = {
        {{"20", "20", "20", "21"}, "*000000SULnn0H12D001C20A21"},
        {{"1.5", "1.5"}, "0.1*000000SULnn0H12D001B15"},
        {Repeat(26, "7"), "*000000SULnn0H12D001A#7"},
        {{"-5"}, "*000000SULnn0H12D001a5"},
        {Repeat(27, "-5"), "*000000SULnn0H12D001aA5"},
        {Repeat(675, "1"), "*000000SULnn0H12D001YY1"},
        {Repeat(676, "1"), "*000000SULnn0H12D001A##1"},
        {Repeat(17575, "2"), "*000000SULnn0H12D001YYY2"},
        // Beyond three letters a run takes a second group.
        {Repeat(17576, "2"), "*000000SULnn0H12D001YYY2A2"},
        {{"1.25", "3"}, "0.01*000000SULnn0H12D001A125A300"},
        {{"1,5"}, "0.1*000000SULnn0H12D001A15"},
        {{"12."}, "*000000SULnn0H12D001A12"},
        {{"1e3"}, "*000000SULnn0H12D001A1000"},
        {{"0", "-0"}, "*000000SULnn0H12D001B0"},
        // Too many decimals for 32 bits: fewer decimals, same magnitude.
        {{"99999.123456"}, "0.0001*000000SULnn0H12D001A999991349"},
    };
    for (const Case& c : cases) {
        // Starts with 'x' at position 7, which SetValues turns into 'S', as the expected codes
        // show.
        NCodedString coded;
        EXPECT_EQ(coded.SetValues(List(c.values), false), 0) << c.code;
        EXPECT_EQ(Code(coded), c.code);
    }
}

// The texts replace the old value part X0 and are neither scaled nor grouped.
TEST(NCodedStringWrite, TextAndIntegerListsKeepTheirTexts) {
    NCodedString texts = Coded(kRealL + "X0");
    EXPECT_EQ(texts.SetValues(List({"a", "b"}), false), 0);
    EXPECT_EQ(Code(texts), kRealL + "a;b;");

    NCodedString ints = Coded(kRealI);
    EXPECT_EQ(ints.SetValues(List({"3", "-1"}), true), 0);
    EXPECT_EQ(Code(ints), kRealI + "3;-1;");

    // Without a mode the kind letter falls back to S.
    NCodedString unknown = Coded("*000000LULnn0H12D001");
    // With 'U' at position 8 the list letter 'L' is not kept. The values are then written as
    // numbers, and since "a" and "b" read as 0 they share one group, B0.
    unknown.SetValues(List({"a", "b"}), false);
    EXPECT_EQ(Code(unknown), "*000000SULnn0H12D001B0");
}

TEST(NCodedStringWrite, MultiplierKeptOrDropped) {
    struct Case {
        std::vector<std::string> values;
        bool drop;
        std::string code;
    };
    // A kept multiplier is not divided out of the new values. 1.5 is stored as 15 at scale 0.1,
    // and 2 x 0.1 gives 2.0000e-01, so the series then reads back as 15 x 0.2 = 3. When the
    // multiplier is dropped, only the scale 0.1 remains and 1.5 reads back as 1.5.
    const Case cases[] = {
        {{"4"}, false, "2" + kRealS + "A4"},
        {{"4"}, true, kRealS + "A4"},
        {{"1.5"}, false, "2.0000e-01" + kRealS + "A15"},
        {{"1.5"}, true, "0.1" + kRealS + "A15"},
    };
    for (const Case& c : cases) {
        NCodedString coded = Coded("2" + kRealS + "X9");
        EXPECT_EQ(coded.SetValuesFromList(List(c.values), c.drop ? 1 : 0), 0);
        EXPECT_EQ(Code(coded), c.code);
    }
}

// Everything is checked before the text is touched, so after a refusal both the old multiplier and
// the old values are still there.
TEST(NCodedStringWrite, RefusedWritesLeaveTheCode) {
    struct Case {
        std::string code;
        std::vector<std::string> values;
        bool drop;
        int error;
    };
    // The largest 32-bit value is 2147483647, so 3000000000 does not fit. One such value refuses
    // the whole list, even after a good "1". In the last case 0.5 needs the scale 0.1, which
    // cannot be multiplied into "x".
    const Case cases[] = {
        // The multiplier is not dropped from a code that cannot take values.
        {"2*000000SRL", {"1"}, true, NCodedString::kErrorShortCode},
        {"", {"1"}, true, NCodedString::kErrorShortCode},
        // Values that no 32-bit integer holds, even without decimals.
        {"2" + kRealS + "X9", {"3000000000"}, true, NCodedString::kErrorOutOfRange},
        {"2" + kRealS + "X9", {"1", "1e12"}, true, NCodedString::kErrorOutOfRange},
        // A scale that cannot be multiplied into the multiplier.
        {"x" + kRealS + "X9", {"0.5"}, false, NCodedString::kErrorOutOfRange},
    };
    for (const Case& c : cases) {
        NCodedString coded = Coded(c.code);
        EXPECT_EQ(coded.SetValues(List(c.values), c.drop), c.error) << c.code;
        EXPECT_EQ(coded.GetErrorCode(), c.error);
        EXPECT_EQ(Code(coded), c.code);
    }
    // An empty list is no error and changes nothing, so it cannot be used to clear a series.
    NCodedString coded = Coded(kRealS + "X9");
    EXPECT_EQ(coded.SetValues(NList<NString>(), true), 0);
    EXPECT_EQ(Code(coded), kRealS + "X9");
}

TEST(NCodedStringRead, GroupsBackToValues) {
    struct Case {
        std::string part;
        std::vector<std::string> values;
    };
    // Reading accepts 'Z' as 26, although the writer produces A# for that count. AZZ is therefore
    // 676 + 26*26 + 26 = 1378 values.
    const Case cases[] = {
        {"C20A21", {"20", "20", "20", "21"}},
        {"A#7", Repeat(26, "7")},
        {"aA5", Repeat(27, "-5")},
        {"a5B0", {"-5", "0", "0"}},
        {"Z3", Repeat(26, "3")},
        {"A##1", Repeat(676, "1")},
        {"AZZ4", Repeat(676 + 26 * 26 + 26, "4")},
        {"", {}},
    };
    for (const Case& c : cases) {
        NCodedString coded = Coded(kRealS + c.part);
        // Starts at a value other than success, so the 0 expected below has to come from the call.
        int result = -1;
        EXPECT_EQ(Decoded(coded, 0, &result), c.values) << c.part;
        EXPECT_EQ(result, 0) << c.part;
    }
}

TEST(NCodedStringRead, ScaledByTheMultiplier) {
    struct Case {
        std::string multiplier;
        std::string part;
        std::vector<std::string> values;
    };
    // The results carry as many decimals as they need: 5 x 0.001 gives 0.005, and 3 x 2 gives a
    // plain 6. A missing multiplier counts as 1.
    const Case cases[] = {
        {"0.1", "B15", {"1.5", "1.5"}},
        {"2", "A3a1", {"6", "-2"}},
        {"0.001", "A5", {"0.005"}},
        {"", "A3", {"3"}},
        // Negative multipliers keep their decimals.
        {"-0.1", "A3", {"-0.3"}},
        {"-1", "A3", {"-3"}},
    };
    for (const Case& c : cases) {
        NCodedString coded = Coded(c.multiplier + kRealS + c.part);
        EXPECT_EQ(Decoded(coded, 1), c.values) << c.multiplier;
    }
}

TEST(NCodedStringRead, UnreadableOrOversizedSeriesAreReported) {
    struct Case {
        std::string code;
        size_t count;
    };
    // Reading stops at the first thing it cannot use: an unknown character, a count without a
    // number, or a count that begins with '#'. The groups before it are kept. YYY1YYY2 would be
    // 35150 values and is cut at 32767. A bad multiplier is reported too, although the one value
    // is still returned.
    const Case cases[] = {
        {kRealS + "A5?B3", 1},
        {kRealS + "A5B", 1},
        {kRealS + "#5", 0},
        // 2 x 17575 values: cut at the list limit.
        {kRealS + "YYY1YYY2", 32767},
        {"x" + kRealS + "A3", 1},
    };
    for (const Case& c : cases) {
        NCodedString coded = Coded(c.code);
        int result = 0;
        const std::vector<std::string> values = Decoded(coded, 1, &result);
        EXPECT_EQ(values.size(), c.count) << c.code;
        // The error is both returned and kept in the object, and the two have to agree.
        EXPECT_EQ(result, NCodedString::kErrorOutOfRange) << c.code;
        EXPECT_EQ(coded.GetErrorCode(), NCodedString::kErrorOutOfRange) << c.code;
    }
}

TEST(NCodedStringRead, HourlyYearRoundTrip) {
    NCodedString coded(5);
    std::vector<std::string> values;
    // Each day has runs of 8, 12 and 4 hours. A day ends on -3.25 and the next begins with 18, so
    // runs do not join across midnight.
    for (int hour = 0; hour < 8760; ++hour)
        values.push_back(hour % 24 < 8 ? "18" : hour % 24 < 20 ? "20.5" : "-3.25");
    ASSERT_EQ(coded.SetValues(List(values), true), 0);
    // -3.25 needs two decimals, so all values are stored in hundredths: 1800, 2050 and -325.
    EXPECT_EQ(coded.GetMultiplierText().GetText(), std::string("0.01"));
    EXPECT_EQ(Decoded(coded, 1), values);
    // Counts the runs of equal values, the first one included, which gives 1095 here.
    EXPECT_EQ(coded.CountValueChanges(), 365 * 3);
}

TEST(NCodedStringMultiplier, TextAndProducts) {
    // A code without a multiplier reports 1, so callers need no special case for it.
    EXPECT_EQ(Coded(kRealS).GetMultiplierText().GetText(), std::string("1"));
    EXPECT_EQ(Coded("2.5" + kRealS).GetMultiplierText().GetText(), std::string("2.5"));

    struct Case {
        std::string multiplier;
        const char* factor;
        std::string result;
    };
    // Two whole numbers give a whole number as long as the product fits 32 bits. Otherwise the
    // product is written with four decimals and an exponent, as for 2 x 0.1. An empty multiplier
    // counts as 1.
    const Case cases[] = {
        {"2", "3", "6"},
        {"2", "0.1", "2.0000e-01"},
        {"", "4", "4"},
        {"-3", "5", "-15"},
        // A product beyond 32 bits is written as a real.
        {"100000", "100000", "1.0000e+10"},
    };
    for (const Case& c : cases) {
        NCodedString coded = Coded(c.multiplier + kRealS + "X1");
        EXPECT_EQ(coded.MultiplyMultiplier(c.factor), 0);
        EXPECT_EQ(Code(coded), c.result + kRealS + "X1") << c.multiplier << " x " << c.factor;
    }

    // A multiplier that is not a number is reported and left as it was, not replaced by the
    // factor.
    NCodedString unreadable = Coded("abc" + kRealS);
    EXPECT_EQ(unreadable.MultiplyMultiplier("2"), NCodedString::kErrorOutOfRange);
    EXPECT_EQ(Code(unreadable), "abc" + kRealS);
}

TEST(NCodedStringMultiplier, SetRemoveAndCopy) {
    NCodedString coded = Coded("2" + kRealS + "X1");
    coded.SetMultiplierText("3");
    EXPECT_EQ(Code(coded), "3" + kRealS + "X1");
    // Works on a copy. The series itself still has its 3, as the check after the refused text
    // shows.
    EXPECT_EQ(Code(coded.GetUnscaledCopy()), kRealS + "X1");
    // A star in the multiplier would move the start of the letter part, so such a text is refused.
    EXPECT_EQ(coded.SetMultiplierText("1*2"), NCodedString::kErrorOutOfRange);
    EXPECT_EQ(Code(coded), "3" + kRealS + "X1");
    // An empty text removes the multiplier, which is the same as a factor of 1.
    coded.SetMultiplierText("");
    EXPECT_EQ(Code(coded), kRealS + "X1");

    NCodedString target = Coded("5" + kRealS + "X1");
    // Takes over everything from the star on, letters and values, but leaves the target's own 5
    // and ignores the 7 of the source.
    target.CopyValuePart(Coded("7" + kHourYear + "LXX2"));
    EXPECT_EQ(Code(target), "5" + kHourYear + "LXX2");
}

TEST(NCodedStringMultiplier, ZeroMultiplierMarksAPercentage) {
    NCodedString coded;
    // A series that is not yet a percentage gets 'P' at position 8 and is filled with 24 times
    // 100, and "0" goes in front of the star.
    EXPECT_EQ(coded.SetZeroMultiplier(true), 0);
    EXPECT_EQ(Code(coded), "0*000000xPLnn0H12D001X100");

    // A percentage keeps its values; the multiplier gains the leading zero.
    NCodedString percent = Coded("5*000000SPLnn0H12D001A7");
    // The zero is put before the existing 5, so the text "05" still reads as 5 while carrying the
    // mark.
    percent.SetZeroMultiplier(true);
    EXPECT_EQ(Code(percent), "05*000000SPLnn0H12D001A7");
    // Removes the complete multiplier, the 5 as well as the zero, so a factor set earlier is lost.
    percent.SetZeroMultiplier(false);
    EXPECT_EQ(Code(percent), "*000000SPLnn0H12D001A7");
}

TEST(NCodedStringFill, SeriesFilledWithOneValue) {
    struct Case {
        const char* name;
        std::string code;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        int (*fill)(NCodedString&);
        std::string result;
    };
    // Most fills take their count from the letters: X for 24, FL for 24 x 7 = 168, FM for 169, LXX
    // for 8760. FillValues instead counts the values present, so C20A21 becomes D2. A letter count
    // of 0 leaves the code alone without an error. The default follows position 8: 0 for 'R' and
    // 'U', 1 for 'L', 100 for 'P'. A mode that is already set keeps its values. A function number
    // of -1 leaves "nn", while 3 is written as 03. Preset 5 carries a constant over to its new
    // count, but going from the year to preset 1 starts again from 0.
    const Case cases[] = {
        {"all new", kNew, [](NCodedString& c) { return c.SetAllValues("5"); }, "*000000SULnn0H12D001X5"},
        {"all hourly year", "2" + kHourYear + "A1", [](NCodedString& c) { return c.SetAllValues("1"); },
         kHourYear + "LXX1"},
        {"all without count", "*000000SRLnn0H00D001A1", [](NCodedString& c) { return c.SetAllValues("1"); },
         "*000000SRLnn0H00D001A1"},
        {"fill current", "2" + kRealS + "C20A21", [](NCodedString& c) { return c.FillValues("2"); },
         kRealS + "D2"},
        {"default R", kRealS + "A1", [](NCodedString& c) { return c.SetDefaultValues(""); }, kRealS + "X0"},
        {"default L", "*000000SLLnn0H12D001A1", [](NCodedString& c) { return c.SetDefaultValues(""); },
         "*000000SLLnn0H12D001X1"},
        {"default P", "*000000SPLnn0H12D001A1", [](NCodedString& c) { return c.SetDefaultValues(""); },
         "*000000SPLnn0H12D001X100"},
        {"default U", kNew, [](NCodedString& c) { return c.SetDefaultValues(""); }, "*000000SULnn0H12D001X0"},
        {"default given", kRealS, [](NCodedString& c) { return c.SetDefaultValues("2.5"); },
         "0.1" + kRealS + "X25"},
        {"mode R", kNew, [](NCodedString& c) { return c.SetModeR(); }, "*000000xRLnn0H12D001X0"},
        {"mode R already", kRealS + "A7", [](NCodedString& c) { return c.SetModeR(); }, kRealS + "A7"},
        {"mode L", kRealS + "A7", [](NCodedString& c) { return c.SetModeL(); }, "*000000SLLnn0H12D001X1"},
        {"mode from text", "*000000SLLnn0H12D001A7", [](NCodedString& c) { return c.SetModeFromText(""); },
         "*000000CLLnn0H12D001X1"},
        {"mode from text U", kNew, [](NCodedString& c) { return c.SetModeFromText(""); },
         "*000000CULnn0H12D001X9"},
        {"kind I without mode", kNew, [](NCodedString& c) { return c.SetKindI(3); },
         "*000000SULnn0H12D001c1"},
        {"kind I", kRealS + "X0", [](NCodedString& c) { return c.SetKindI(2); }, kRealI + "-1;-1;"},
        {"function", kRealS + "X0", [](NCodedString& c) { return c.SetFunction("SSSNo_File", -1); },
         "*000000FRLnn0H12D001SSSNo_File"},
        {"function numbered", kRealS + "X0", [](NCodedString& c) { return c.SetFunction("f", 3); },
         "*000000FRL030H12D001f"},
        {"define unknown", kRealS, [](NCodedString& c) { return c.DefineFromCode("Unknown", 0); },
         "*000000SULnn0H12D001X0"},
        {"define real year", kRealS, [](NCodedString& c) { return c.DefineFromCode("Real", 5); },
         "*000000xRLnn0H99Y999LXX0"},
        {"define empty mode", kRealS, [](NCodedString& c) { return c.DefineFromCode("", 2); },
         "*000000SULnn0H24D007FL0"},
        {"preset keeps a constant", kRealS + "X20", [](NCodedString& c) { return c.SetPreset5(); },
         kHourYear + "LXX20"},
        {"preset of a week", kRealS + "X20", [](NCodedString& c) { return c.SetPreset(3, 2); },
         "*000000SRCnn0H99W999FM20"},
        {"preset from a year", kHourYear + "LXX20", [](NCodedString& c) { return c.SetPreset1(); },
         kRealS + "X0"},
    };
    for (const Case& c : cases) {
        NCodedString coded = Coded(c.code);
        // Leaving a series unchanged also counts as success, so the code has to be compared as
        // well.
        EXPECT_EQ(c.fill(coded), 0) << c.name;
        EXPECT_EQ(Code(coded), c.result) << c.name;
    }
}

TEST(NCodedStringFill, SeriesBeyondTheListLimitAreRefused) {
    // 99 values a day over 999 days.
    const std::string tooLong = "*000000SRLnn0H99D999A1";
    // The first five fail on the count in the letters, the last on the count passed to it.
    const std::vector<int (*)(NCodedString&)> fills = {
        [](NCodedString& c) { return c.SetAllValues("1"); },
        [](NCodedString& c) { return c.SetDefaultValues(""); },
        [](NCodedString& c) { return c.SetModeL(); },
        [](NCodedString& c) { return c.SetModeFromText("3"); },
        [](NCodedString& c) { return c.SetZeroMultiplier(true); },
        [](NCodedString& c) { return c.SetKindI(40000); },
    };
    for (size_t i = 0; i < fills.size(); ++i) {
        NCodedString coded = Coded(tooLong);
        EXPECT_EQ(fills[i](coded), NCodedString::kErrorOutOfRange) << i;
        // The letters have to be unchanged too: a mode set before the count is checked would show
        // up here.
        EXPECT_EQ(Code(coded), tooLong) << i;
    }
    // Here the current code is within the limit and the requested one is not. Preset 13 with 'L'
    // asks for 99 x 999 values, so the new letters must not be stored before that check.
    NCodedString preset = Coded(kRealS + "A1");
    EXPECT_EQ(preset.SetPreset(13, 1), NCodedString::kErrorOutOfRange);
    EXPECT_EQ(Code(preset), kRealS + "A1");
    EXPECT_EQ(preset.DefineFromCode("Real", 13), NCodedString::kErrorOutOfRange);
    EXPECT_EQ(Code(preset), kRealS + "A1");
}

TEST(NCodedStringConvert, MultipliedSeriesBecomeReal) {
    struct Case {
        std::string code;
        const char* target;
        std::string result;
    };
    // A converted value is the stored integer times the multiplier divided by 100: 1500 x 100 /
    // 100 gives 1500, and -1 x 300 / 100 gives -3, written a3. The old multiplier is used up by
    // this. The conversion needs both a multiplier and a target of "Real" or "R", otherwise the
    // code stays as it is and the result is still 0.
    const Case cases[] = {
        {"1500*000000SPLnn0H12D001X100", "Real", kRealS + "X1500"},
        // The scale written with the converted values survives.
        {"0.001*000000SPLnn0H12D001A500", "R", "0.001" + kRealS + "A5"},
        {"-1*000000SPLnn0H12D001A300", "Real", kRealS + "a3"},
        {"1500*000000SPLnn0H12D001X100", "Logical", "1500*000000SPLnn0H12D001X100"},
        {"*000000SPLnn0H12D001X100", "Real", "*000000SPLnn0H12D001X100"},
    };
    for (const Case& c : cases) {
        NCodedString coded = Coded(c.code);
        EXPECT_EQ(coded.ConvertToReal(c.target), 0) << c.code;
        EXPECT_EQ(Code(coded), c.result) << c.code;
    }
    // Reads the result back to show that the value is right and not only the text: 0.001 x 500 /
    // 100 is 0.005, stored as 5 at scale 0.001.
    NCodedString converted = Coded("0.001*000000SPLnn0H12D001A500");
    converted.ConvertToReal("Real");
    EXPECT_EQ(Decoded(converted, 1), std::vector<std::string>{"0.005"});
}

TEST(NCodedStringQueries, ChangesRangesAndDescription) {
    struct Case {
        std::string code;
        int changes;
        const char* first;
        const char* description;
    };
    // Neighbouring groups with the same value count as one run, so A5A5B5 has one and A5a5 has
    // two. The first range shows the stored integer without the multiplier. The description gives
    // the value of a constant series, but "0" once there is a multiplier, the year letters, a
    // second value or a list of texts.
    const Case cases[] = {
        {kRealS + "C20A21", 2, "20", "0"},
        {kRealS + "X20", 1, "20", "20"},
        {kRealS + "A5A5B5", 1, "5", "5"},
        {kRealS + "A5a5", 2, "5", "0"},
        {"2" + kRealS + "X20", 1, "20", "0"},
        {kHourYear + "LXX20", 1, "20", "0"},
        {"*000000CRLnn0H12D001A7", 1, "7", "7"},
        {kRealL + "a;b;", 0, "a", "0"},
        {kRealS, 0, "", "0"},
    };
    for (const Case& c : cases) {
        NCodedString coded = Coded(c.code);
        EXPECT_EQ(coded.CountValueChanges(), c.changes) << c.code;
        EXPECT_STREQ(coded.GetFirstRangeText().GetText(), c.first) << c.code;
        EXPECT_STREQ(coded.GetDescription().GetText(), c.description) << c.code;
        EXPECT_EQ(coded.GetErrorCode(), 0) << c.code;
    }
    // An empty list of texts is an error for the first range, whereas an empty run-length series
    // in the table above is not.
    NCodedString noTexts = Coded(kRealL);
    EXPECT_STREQ(noTexts.GetFirstRangeText().GetText(), "");
    EXPECT_EQ(noTexts.GetErrorCode(), NCodedString::kErrorNoValues);
}

TEST(NCodedStringQueries, CheckCode) {
    NCodedString coded;
    // The 'x' and 'U' of a new descriptor are not accepted. Both letters have to be chosen before
    // the code passes.
    EXPECT_FALSE(coded.CheckCode());
    coded.SetModeR();
    coded.SetKindS();
    EXPECT_TRUE(coded.CheckCode());

    struct Case {
        std::string code;
        bool usable;
        std::string printed;
    };
    // Position 12 has to be '0' here, and a lower-case 's' at position 7 is not taken for 'S'.
    // These failures and the empty code print nothing. Only a bad multiplier and zero counts
    // produce a message, which is compared to the last blank and newline.
    const Case cases[] = {
        {"2.5" + kRealS + "X1", true, ""},
        {kRealI + "1;", true, ""},
        {"*000000SRLnn1H12D001X1", false, ""},
        {"*000000sRLnn0H12D001X1", false, ""},
        {"", false, ""},
        {"abc" + kRealS, false, "  NCodedString::Error : bad multiplier for abc" + kRealS + "\n\n"},
        {"*000000SRLnn0H00D001", false,
         "  NCodedString::Error : bad X or Y length for *000000SRLnn0H00D001\n\n"},
    };
    for (const Case& c : cases) {
        // A capture has to be ended before the next one starts, so each pass collects its own
        // output below, even when nothing is printed.
        testing::internal::CaptureStdout();
        EXPECT_EQ(Coded(c.code).CheckCode(), c.usable) << c.code;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    }
}

TEST(NCodedStringCopy, CopiesTheCodeAndClearsTheError) {
    NCodedString source = Coded("2*000000SRL");
    // This fill finds no count in the short code and changes nothing. The SetValues after it is
    // what sets the error to be copied.
    source.SetAllValues("1");
    source.SetValues(List({"1"}), false);
    ASSERT_EQ(source.GetErrorCode(), NCodedString::kErrorShortCode);

    NCodedString copy(source);
    EXPECT_EQ(Code(copy), "2*000000SRL");
    EXPECT_EQ(copy.GetErrorCode(), 0);
    NCodedString assigned;
    assigned = source;
    EXPECT_EQ(Code(assigned), "2*000000SRL");
    EXPECT_EQ(assigned.GetErrorCode(), 0);
    // Assigning a series to itself must not return early, because the error has to be cleared in
    // this case too.
    source.Assign(source);
    EXPECT_EQ(source.GetErrorCode(), 0);
}

TEST(NCodedStringFields, SplitGetAndSet) {
    struct SplitCase {
        const char* text;
        int start;
        std::vector<std::string> fields;
    };
    // A closing ';' does not open another field, so "a;b;" and "a;b" give the same two, while ";"
    // alone gives one empty field. A start behind the end of the text gives none.
    const SplitCase splits[] = {
        {"a;b;", 0, {"a", "b"}},
        {"a;b", 0, {"a", "b"}},
        {"a;;b;", 0, {"a", "", "b"}},
        {";", 0, {""}},
        {"", 0, {}},
        {"xx:a;b", 3, {"a", "b"}},
        {"ab", 5, {}},
    };
    for (const SplitCase& c : splits) {
        // The old entry shows that the list is emptied first, even when there is nothing to split.
        NList<NString> fields = List({"old"});
        EXPECT_EQ(SplitFields(c.text, c.start, fields), 0);
        EXPECT_EQ(Texts(fields), c.fields) << c.text;
    }

    struct GetCase {
        const char* text;
        int start;
        int n;
        int value;
    };
    // Fields count from 0, and a missing field or a negative index gives -1. Text that is not a
    // number reads as 0, so "a" cannot be told from a real 0.
    const GetCase gets[] = {
        {"1;22;333;", 0, 1, 22},  {"1;22;333;", 0, 2, 333}, {"1;22;333;", 0, 3, -1},
        {"1;22;333;", 0, -1, -1}, {"x;7", 2, 0, 7},         {"a;b", 0, 0, 0},
    };
    for (const GetCase& c : gets)
        EXPECT_EQ(GetIntField(c.text, c.start, c.n), c.value) << c.text << " " << c.n;

    struct SetCase {
        const char* text;
        int start;
        int n;
        int value;
        const char* result;
    };
    // Missing fields are added empty up to the index: field 3 of "1;2" gives "1;2;;7", with no ';'
    // at the end. Text before the start is kept, and a negative index changes nothing.
    const SetCase sets[] = {
        {"1;2;3;", 0, 1, 9, "1;9;3;"}, {"1;2", 0, 3, 7, "1;2;;7"},
        {"ab1;2;", 2, 0, 5, "ab5;2;"}, {"", 0, 0, 4, "4"},
        {"1;2;", 0, -1, 4, "1;2;"},
    };
    for (const SetCase& c : sets)
        EXPECT_STREQ(SetIntField(c.text, c.start, c.n, c.value).GetText(), c.result) << c.text;
}

TEST(NCodedStringFields, SplitStopsAtTheListLimit) {
    std::string text;
    // One field more than the list can hold, so the last one is refused while the first 32767
    // stay.
    for (int i = 0; i < 32768; ++i) text += "1;";
    NList<NString> fields;
    EXPECT_EQ(SplitFields(text.c_str(), 0, fields), NCodedString::kErrorOutOfRange);
    EXPECT_EQ(fields.GetCount(), 32767);
}

}  // namespace
