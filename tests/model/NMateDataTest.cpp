// Materials: typing, defaults, bounded setters and the comparison of properties.

#include "model/NMateData.h"

#include "base/NVLibData.h"

#include <gtest/gtest.h>

namespace {

// Checks how a type code sets a material's key, name and nine value texts, how the setters bound
// or convert numbers, and which texts count when two materials are compared. Most tests build a
// fresh material for each table row, change it and read the texts back. This helper compares all
// nine at once, text i against array entry i - 1. The library edition is shared state outside the
// material, so the test that switches it also puts it back.
void ExpectTexts(const NMateData& m, const char* const (&texts)[9], const char* what) {
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(m.GetText(i).IsEqualText(texts[i - 1]))
            << what << " text " << i << ": " << m.GetText(i).GetText();
}

// A freshly built GLS carries the same general texts as an untyped material. The values that
// belong to glass, such as 0.85 in text 1, arrive with a separate call of SetDefaultProperties.
TEST(NMateDataTest, ConstructionOverwritesTheTypeDefaults) {
    NMateData m(NString("GLS"), 5);
    EXPECT_TRUE(m.GetKey().IsEqualText("MBMGLS"));
    EXPECT_TRUE(m.GetSubSubClass().IsEqualText("d_mgls"));
    EXPECT_TRUE(m.GetName().IsEqualText("Glass_5"));
    EXPECT_EQ(m.GetNumber(), 5);
    EXPECT_TRUE(m.GetFlag(2));
    EXPECT_FALSE(m.GetFlag(6));
    const char* const texts[9] = {"0", "1", "1.75", "1000", "1000", "0", "0", "0", "-1"};
    ExpectTexts(m, texts, "GLS");

    NMateData untyped(NString(""), 3);
    EXPECT_TRUE(untyped.GetKey().IsEqualText("UUNUND"));
    EXPECT_TRUE(untyped.GetName().IsEmpty());
    ExpectTexts(untyped, texts, "untyped");
}

TEST(NMateDataTest, DefaultPropertiesByType) {
    struct Case {
        const char* code;
        const char* texts[9];
    };
    // The PCM row equals the general texts of a new material, while the other rows differ from
    // them. Texts 6, 8 and 9 are "0", "0" and "-1" for each type listed.
    const Case cases[] = {
        {"BMT", {"0", "0.6", "1.75", "1000", "1000", "0", "0.9", "0", "-1"}},
        {"GLS", {"0.85", "0.08", "1.15", "840", "2700", "0", "0.9", "0", "-1"}},
        {"GAS", {"1", "0", "0.026", "1007", "1.2", "0", "0", "0", "-1"}},
        {"LIQ", {"1", "0", "1", "1", "1", "0", "1", "0", "-1"}},
        {"PAN", {"0", "0.6", "0", "0", "0", "0", "0.9", "0", "-1"}},
        {"PCM", {"0", "1", "1.75", "1000", "1000", "0", "0", "0", "-1"}},
    };
    for (const Case& c : cases) {
        NMateData m(NString(c.code), 1);
        m.SetDefaultProperties();
        ExpectTexts(m, c.texts, c.code);
    }
}

// The phase-change fields are the modeller's: the converter leaves them empty, the
// modeller's defaults have peak widths that its data check accepts.
TEST(NMateDataTest, PhaseChangeDefaultsBelongToTheModeller) {
    // The last entry is a filler: the loop below stops before kPcmFieldCount, and field 9 has its
    // own check.
    const char* const modeller[NMateData::kPcmFieldCount] = {"22.6", "1", "1", "0.18", "0.18",
                                                             "4250", "15000", "4250", ""};
    const struct {
        NVLibEdition edition;
        const char* code;
        bool filled;
    } cases[] = {
        {NVLibEdition::Converter, "PCM", false},
        {NVLibEdition::Modeller, "PCM", true},
        {NVLibEdition::Modeller, "BMT", false},
    };
    // The edition outlives this test, so the old one is put back after the loop. A failed EXPECT
    // does not leave the function, which means the restoring line is still reached; an ASSERT in
    // the loop could skip it.
    const NVLibEdition was = NVLibData::GetEdition();
    for (const auto& c : cases) {
        NVLibData::SetEdition(c.edition);
        NMateData m(NString(c.code), 1);
        // Written before the defaults, to show that they leave field 9 alone even when they fill
        // fields 1 to 8.
        m.SetPcmText(9, NString("kept"));
        m.SetDefaultProperties();
        for (int i = 1; i < NMateData::kPcmFieldCount; ++i)
            EXPECT_STREQ(m.GetPcmText(i).GetText(), c.filled ? modeller[i - 1] : "") << c.code << " " << i;
        EXPECT_STREQ(m.GetPcmText(9).GetText(), "kept") << c.code;
    }
    NVLibData::SetEdition(was);
}

// SetSubSubClass answers true for a code it does not know and false for a known one. With XYZ the
// key still changes, from UUNUND to MBMXYZ, while the sub-sub-class stays "zzzz".
TEST(NMateDataTest, UnknownCodeKeepsTheSubSubClassButNotTheKey) {
    NMateData m(NString(""), 1);
    EXPECT_TRUE(m.SetSubSubClass(NString("XYZ")));
    EXPECT_TRUE(m.GetSubSubClass().IsEqualText("zzzz"));
    EXPECT_TRUE(m.GetKey().IsEqualText("MBMXYZ"));
    EXPECT_FALSE(m.SetSubSubClass(NString("PAN")));
    EXPECT_TRUE(m.GetSubSubClass().IsEqualText("d_mpai"));
}

TEST(NMateDataTest, DescriptionConstructorBoundsFractions) {
    NMateData m(NString("BMT"), 9, NString("Concrete"), NString("1.8"), NString("1000"), NString("2200"),
                NString("0.0005"), NString("1.2"), NString("0.9"), NString(""));
    // 0.0005 lies under the lower bound of text 1 and becomes "0", and 1.2 is cut to "1" in text
    // 2. Texts 6, 8 and 9 end up empty here, not "0", "0" and "-1" as after construction from a
    // type code.
    const char* const texts[9] = {"0", "1", "1.8", "1000", "2200", "", "0.9", "", ""};
    ExpectTexts(m, texts, "description");
    EXPECT_TRUE(m.GetName().IsEqualText("Concrete"));
    EXPECT_EQ(m.GetNumber(), 9);
}

TEST(NMateDataTest, BoundedSetters) {
    struct Case {
        const char* text;
        bool percent;
        const char* text1;
        const char* text2;
    };
    // The two setters bound opposite ends. Text 1 turns a number under 0.001, or a text that is no
    // number, into "0" but lets 1.2 through; text 2 keeps 0.0009 and even "abc" but cuts 1.2 to
    // "1". As a percentage, text 2 is divided by 100 and written with two decimals, so 7.5 ends as
    // 0.07.
    const Case cases[] = {
        {"0.0009", false, "0", "0.0009"},   {"0.001", false, "0.001", "0.001"},
        {"abc", false, "0", "abc"},         {"", false, "0", ""},
        {"0.5", false, "0.5", "0.5"},       {"1.2", false, "1.2", "1"},
        {"0.999", false, "0.999", "0.999"}, {"60", true, "60", "0.60"},
        {"7.5", true, "7.5", "0.07"},
    };
    for (const Case& c : cases) {
        NMateData m(NString("BMT"), 1);
        m.SetText1Checked(NString(c.text));
        m.SetText2Checked(NString(c.text), c.percent);
        EXPECT_TRUE(m.GetText(1).IsEqualText(c.text1)) << c.text << " -> " << m.GetText(1).GetText();
        EXPECT_TRUE(m.GetText(2).IsEqualText(c.text2)) << c.text << " -> " << m.GetText(2).GetText();
    }
}

TEST(NMateDataTest, PercentReadBack) {
    struct Case {
        const char* fraction;
        const char* percent;
    };
    // 0.29 guards the rounding: in double arithmetic 0.29 * 100 falls just below 29, and plain
    // truncation would read back 28. A text that is no number reads back as "0" percent, yet comes
    // back unchanged as a fraction.
    const Case cases[] = {{"0.6", "60"}, {"0.29", "29"}, {"0.07", "7"}, {"1", "100"}, {"x", "0"}};
    for (const Case& c : cases) {
        NMateData m(NString("BMT"), 1);
        m.SetText(2, NString(c.fraction));
        m.SetText7Converted(NString(c.fraction), false);
        EXPECT_TRUE(m.GetText2(true).IsEqualText(c.percent)) << c.fraction;
        EXPECT_TRUE(m.GetText7(true).IsEqualText(c.percent)) << c.fraction;
        EXPECT_TRUE(m.GetText2(false).IsEqualText(c.fraction));
    }
    NMateData m(NString("BMT"), 1);
    m.SetText7Converted(NString("90"), true);
    EXPECT_TRUE(m.GetText(7).IsEqualText("0.90"));
}

TEST(NMateDataTest, Text8MarksMetalBuildingMaterials) {
    NMateData bmt(NString("BMT"), 1);
    NMateData gls(NString("GLS"), 2);
    bmt.SetText8Default(true);
    gls.SetText8Default(true);
    EXPECT_TRUE(bmt.GetText(8).IsEqualText("1"));
    EXPECT_TRUE(gls.GetText(8).IsEqualText("0"));
    // HasText8 depends on type and value together: "1" does not count on a GLS, and 0.0005 does
    // not count on a BMT.
    EXPECT_TRUE(bmt.HasText8());
    gls.SetText(8, NString("1"));
    EXPECT_FALSE(gls.HasText8());
    bmt.SetText(8, NString("0.0005"));
    EXPECT_FALSE(bmt.HasText8());
}

TEST(NMateDataTest, SetPropertiesSkipsEmptyTexts) {
    NMateData m(NString("BMT"), 1);
    // The arguments do not follow the text numbers: "2" goes to text 3, "2450" to text 5, "0.5" to
    // text 2 and "20.5" to text 9. An empty argument keeps the old value, so text 4 stays at 1000.
    m.SetProperties(NString("2"), NString(""), NString("2450"), NString(""), NString("0.5"), NString(""),
                    NString("20.5"));
    const char* const texts[9] = {"0", "0.5", "2", "1000", "2450", "0", "0", "0", "20.5"};
    ExpectTexts(m, texts, "properties");
    // Property indexes are a numbering of their own: 0 reads text 4, 4 is text 2, 5 is text 3, and
    // 9 happens to be text 9. Index -1 changes neither of the texts checked below.
    EXPECT_TRUE(m.GetPropertyText(0).IsEqualText("1000"));
    EXPECT_TRUE(m.GetPropertyText(5).IsEqualText("2"));
    EXPECT_TRUE(m.GetPropertyText(9).IsEqualText("20.5"));
    m.SetPropertyText(4, NString("0.3"));
    m.SetPropertyText(-1, NString("bad"));
    EXPECT_TRUE(m.GetText(2).IsEqualText("0.3"));
    EXPECT_TRUE(m.GetText(9).IsEqualText("20.5"));
}

TEST(NMateDataTest, SamePropertiesComparesWhatTheTypeUses) {
    struct Case {
        const char* typeA;
        const char* typeB;
        int text;  // the value text that differs, 0 for none
        bool same;
    };
    // Each type has its own list of texts that count. Text 9 matters for PAN but not for GLS, and
    // text 1 does not matter for BMT. Two PCM materials count as different even when no text was
    // changed.
    const Case cases[] = {
        {"GLS", "GAS", 0, false}, {"BMT", "BMT", 0, true},  {"BMT", "BMT", 1, true},
        {"BMT", "BMT", 4, false}, {"GAS", "GAS", 5, false}, {"GLS", "GLS", 7, false},
        {"GLS", "GLS", 9, true},  {"PAN", "PAN", 9, false}, {"PAN", "PAN", 3, true},
        {"LIQ", "LIQ", 3, true},  {"PCM", "PCM", 0, false},
    };
    for (const Case& c : cases) {
        NMateData a(NString(c.typeA), 1);
        NMateData b(NString(c.typeB), 2);
        // 7.7 equals none of the texts a new material starts with, so the chosen text is sure to
        // differ.
        if (c.text) b.SetText(c.text, NString("7.7"));
        EXPECT_EQ(a.IsSameProperties(b), c.same) << c.typeA << " " << c.typeB << " " << c.text;
    }
    NMateData a(NString("BMT"), 1);
    NMateData b(NString("BMT"), 2);
    // The properties are equal already; the names, which end in the numbers 1 and 2, keep the two
    // apart. Once the name is shared they are equal, although their numbers still differ.
    EXPECT_FALSE(a.IsEqualTo(b));
    b.SetName(a.GetName());
    EXPECT_TRUE(a.IsEqualTo(b));
}

TEST(NMateDataTest, CopyValuesNamesOnlyPaintings) {
    NMateData painting(NString("PAN"), 1);
    painting.SetName(NString("Int. Vert. Painting"));
    painting.SetText(9, NString("3.19"));
    painting.SetOwnerHandle(63);

    NMateData copy(NString("PAN"), 2);
    copy.Assign(painting);
    EXPECT_TRUE(copy.GetText(9).IsEqualText("3.19"));
    EXPECT_TRUE(copy.GetName().IsEqualText("Int. Vert. Painting"));
    // The owner handle 63 stays with the source, since it tells where that material belongs and is
    // not one of its values.
    EXPECT_EQ(copy.GetOwnerHandle(), -1);

    NMateData concrete(NString("BMT"), 3);
    concrete.SetName(NString("Concrete"));
    NMateData other(NString("BMT"), 4);
    other.CopyValues(concrete);
    EXPECT_TRUE(other.GetName().IsEqualText("Building Materials_4"));
}

TEST(NMateDataTest, NumberAtLeast) {
    EXPECT_FLOAT_EQ(GetNumberAtLeast(NString("0.5"), 0.001f), 0.5f);
    // The minimum is a threshold and not a clamp: a smaller number gives 0, not 0.001. A text that
    // is no number gives 0 too, even with a minimum of -1.
    EXPECT_FLOAT_EQ(GetNumberAtLeast(NString("0.0001"), 0.001f), 0.0f);
    EXPECT_FLOAT_EQ(GetNumberAtLeast(NString("x"), 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(GetNumberAtLeast(NString(""), -1.0f), 0.0f);
}

}  // namespace
