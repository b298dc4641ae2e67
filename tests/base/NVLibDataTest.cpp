// Variable library: both editions from one set of tables, look-ups by kind code,
// units and their imperial forms, the humidity conversions, and changes that must stay
// inside the library object that made them.
#include "base/NVLibData.h"

#include <gtest/gtest.h>

#include <string>

#include "base/NLaw.h"

namespace {

// Copying into std::string makes EXPECT_EQ compare characters, not pointers, when the other side
// is a literal, and lets a failure print both texts.
std::string Text(const NString& text) {
    return text.GetText();
}

class NVLibDataTest : public testing::Test {
protected:
    // The edition is a static setting, shared by the tests of one run. Without this reset the
    // Modeller choice of the first test would leak into tests that build a library without an
    // argument: AddingToACompleteLibrary expects its new variable at index 68, right after the
    // converter's 68 rows, but after the modeller's 93 rows it would land at 93.
    void TearDown() override { NVLibData::SetEdition(NVLibEdition::Converter); }
};

TEST_F(NVLibDataTest, EditionChosenAtStartDecidesTheContent) {
    EXPECT_EQ(NVLibEdition::Converter, NVLibData::GetEdition());
    const NVLibData converter;
    EXPECT_EQ(68, converter.GetVariableCount());
    EXPECT_EQ(39, converter.GetUnitGroupCount());

    // The default constructor picks up this setting, so the call has to come before modeller is
    // built.
    NVLibData::SetEdition(NVLibEdition::Modeller);
    const NVLibData modeller;
    EXPECT_EQ(93, modeller.GetVariableCount());
    EXPECT_EQ(39, modeller.GetUnitGroupCount());
    // A library made earlier keeps its edition.
    EXPECT_EQ(68, converter.GetVariableCount());
    EXPECT_EQ(0, modeller.GetUnitSystem());
}

TEST_F(NVLibDataTest, LookUpsByCode) {
    struct Case {
        NVLibEdition edition;
        int code;
        int index;
        const char* name;
        const char* label;
        const char* unit;
        const char* abbreviation;
    };
    // Accented text is held as single Latin-1 bytes. A hex escape swallows the hex digits that
    // follow it, so the degree sign and "C" must stay separate literals: joined, they would read
    // as the one escape B0C. "\xE9" before "r" needs no split. Variable 990 closes both tables,
    // hence 67 of 68 rows and 92 of 93.
    const Case cases[] = {
        {NVLibEdition::Converter, 310, 15, "d_vtai", "Air Temperature",
         "\xB0"
         "C",
         "TAI"},
        {NVLibEdition::Modeller, 310, 15, "d_vtai", "Temp\xE9rature d'Air",
         "\xB0"
         "C",
         "TAI"},
        {NVLibEdition::Converter, 816, 0, "d_none", "Conductivity", "W/m.K", ""},
        {NVLibEdition::Modeller, 816, 0, "d_none", "Conductivit\xE9", "W/m.K", ""},
        {NVLibEdition::Converter, 700, 33, "d_vpow", "Power", "W", "POW"},
        {NVLibEdition::Converter, 353, 18, "d_vach", "Air Change per Hour", "vol/h", ""},
        {NVLibEdition::Converter, 140, 12, "d_none", "Surface", "m\xB2", ""},
        // Rows after the modeller-only ones sit lower in the converter's edition.
        {NVLibEdition::Converter, 974, 21, "d_vecj", "Energy kWh price", "---", "ECJ"},
        {NVLibEdition::Modeller, 974, 25, "d_vecj", "Prix du kWh", "---", "ECJ"},
        {NVLibEdition::Converter, 990, 67, "d_none", "No Matter", "---", ""},
        {NVLibEdition::Modeller, 990, 92, "d_none", "Sans Signification", "---", ""},
        {NVLibEdition::Modeller, 931, 22, "d_vpmv", "Indice PMV Mini", "---", "PM0"},
        {NVLibEdition::Modeller, 652, 76, "d_vclo", "V\xEAture", "clo", ""},
        {NVLibEdition::Modeller, 11, 4, "d_vlen", "Longueur", "m", ""},
        // Codes the edition does not hold.
        {NVLibEdition::Converter, 930, -1, "d_none", "", "", ""},
        {NVLibEdition::Converter, 652, -1, "d_none", "", "", ""},
        {NVLibEdition::Converter, 12345, -1, "d_none", "", "", ""},
        {NVLibEdition::Modeller, 12345, -1, "d_none", "", "", ""},
        {NVLibEdition::Modeller, -1, -1, "d_none", "", "", ""},
    };
    const NVLibData converter(NVLibEdition::Converter);
    const NVLibData modeller(NVLibEdition::Modeller);
    for (const Case& c : cases) {
        const NVLibData& library = c.edition == NVLibEdition::Modeller ? modeller : converter;
        // The code alone would not identify a failing case, since 310, for one, is looked up in
        // both editions.
        const std::string what =
            std::to_string(c.code) + (c.edition == NVLibEdition::Modeller ? " FR" : " EN");
        // The index is what tells a missing code from a held one: 816 also answers "d_none" and an
        // empty abbreviation, yet it sits at row 0.
        EXPECT_EQ(c.index, library.GetVariableIndex(c.code)) << what;
        EXPECT_EQ(c.name, Text(library.GetVariableName(c.code))) << what;
        EXPECT_EQ(c.label, Text(library.GetVariableLabel(c.code))) << what;
        EXPECT_EQ(c.unit, Text(library.GetVariableUnit(c.code))) << what;
        EXPECT_EQ(c.abbreviation, Text(library.GetVariableLabel3(c.code))) << what;
        // Index -1 has no row to read back. For a held code this closes the circle from code to
        // index to code.
        if (c.index >= 0) {
            EXPECT_EQ(c.code, library.GetVariableAt(c.index).code) << what;
        }
    }
}

TEST_F(NVLibDataTest, RecordsCarryTheTableFields) {
    const NVLibData converter(NVLibEdition::Converter);
    const NVLibData modeller(NVLibEdition::Modeller);

    // The group field ends as the index of the group, not its code.
    EXPECT_EQ(5, modeller.GetVariableAt(modeller.GetVariableIndex(4)).group);
    EXPECT_EQ(36, modeller.GetVariableAt(modeller.GetVariableIndex(816)).group);
    EXPECT_EQ(36, converter.GetVariableAt(converter.GetVariableIndex(816)).group);

    const NVLibVariable& air = converter.GetVariableAt(converter.GetVariableIndex(340));
    EXPECT_EQ(7, air.first);
    EXPECT_EQ(7, air.second);
    EXPECT_EQ("Air Pressure of an air volume", Text(air.description));
    EXPECT_EQ("Pression d'Air d'un volume d'air",
              Text(modeller.GetVariableAt(modeller.GetVariableIndex(340)).description));
    EXPECT_EQ("Price of kWh", Text(converter.GetVariableAt(converter.GetVariableIndex(974)).description));
    // A description can be the same in both editions even where the label is translated: 974 is
    // labelled "Prix du kWh" in the modeller's edition but keeps its English description.
    EXPECT_EQ("Price of kWh", Text(modeller.GetVariableAt(modeller.GetVariableIndex(974)).description));
    EXPECT_EQ("", Text(modeller.GetVariableAt(modeller.GetVariableIndex(410)).description));
    EXPECT_FALSE(modeller.GetVariableAt(modeller.GetVariableIndex(851)).description.IsEmpty());

    // GetUnitGroupAt takes a position, not a code: the group of code 31 stands at position 12.
    const NVLibUnitGroup& temperature = modeller.GetUnitGroupAt(12);
    EXPECT_EQ(31, temperature.code);
    EXPECT_EQ("Temp\xE9rature", Text(temperature.label));
    EXPECT_EQ("Temperature", Text(converter.GetUnitGroupAt(12).label));
    EXPECT_EQ("d_gthm", Text(temperature.name));

    // Outside the arrays: empty records, not a fault.
    EXPECT_EQ(0, converter.GetVariableAt(68).code);
    EXPECT_EQ(0, converter.GetUnitGroupAt(-1).code);
}

// Runs on the modeller's edition because it is the larger one, with 93 variables against 68.
TEST_F(NVLibDataTest, TablesHoldConsistentRecords) {
    const NVLibData modeller(NVLibEdition::Modeller);
    for (int i = 0; i < modeller.GetVariableCount(); ++i) {
        const NVLibVariable& v = modeller.GetVariableAt(i);
        const std::string name = Text(v.name);
        // rfind with start position 0 can match only at the beginning, so this is a prefix test.
        EXPECT_TRUE(name.rfind("d_v", 0) == 0 || name == "d_time" || name == "d_none") << v.code;
        EXPECT_GE(v.group, 0) << v.code;
        // Together with the check above, this shows that the group code of the row was found and
        // replaced by an index; a group that was not found would fall outside the range.
        EXPECT_LT(v.group, modeller.GetUnitGroupCount()) << v.code;
        // Also proves the codes unique: the first row of a code answers the look-up, so a later
        // row with the same code would get the earlier index back.
        EXPECT_EQ(i, modeller.GetVariableIndex(v.code)) << v.code;
        EXPECT_FALSE(v.label.IsEmpty()) << v.code;
    }
}

TEST_F(NVLibDataTest, ImperialUnitsDerivedFromSiUnits) {
    struct Case {
        int groupIndex;
        const char* si;
        const char* imperial;
    };
    // The imperial text belongs to the unit as a whole and is not assembled from its parts: "W"
    // gives "BTU" and "W/m\xB2" gives "fls", while the unit of group 20 comes back unchanged
    // although it contains a watt and a degree Celsius. A unit without an imperial form is
    // repeated, as "s" is.
    const Case cases[] = {
        {19, "W", "BTU"},
        {10, "m", "ft"},
        {11, "m\xB2", "ft3"},
        {12,
         "\xB0"
         "C",
         "\xB0"
         "F"},
        {14, "m3", "vol"},
        {3, "m3/h", "vpw"},
        {23, "W/m\xB2", "fls"},
        {24, "W/m3", "flv"},
        {20,
         "W/m\xB2.\xB0"
         "C",
         "W/m\xB2.\xB0"
         "C"},
        {4, "vol/h", "vol/h"},
        {1, "s", "s"},
    };
    const NVLibData library;
    for (const Case& c : cases) {
        const NVLibUnitGroup& group = library.GetUnitGroupAt(c.groupIndex);
        EXPECT_EQ(c.si, Text(group.units[0])) << c.groupIndex;
        EXPECT_EQ(c.imperial, Text(group.units[1])) << c.groupIndex;
    }
}

TEST_F(NVLibDataTest, HumidityConversionsRoundTrip) {
    const NVLibData library;
    float phi = 50.0f;
    float T = 20.0f;
    float P = 101325.0f;
    const float w = library.CallConversion(330, &phi, &T, &P);
    // Confirms that variable 330 is wired to this law, with the arguments in the order value,
    // temperature, pressure.
    EXPECT_FLOAT_EQ(static_cast<float>(NLaw::GetHumidityRatio(&phi, &T, &P)), w);
    // A fixed number is needed as well, because the line above compares the law only with itself
    // and would still pass if the law changed.
    EXPECT_NEAR(0.00724914, w, 1e-7);

    const NVLibConversion toRelative = library.GetConversion1(330);
    // Has to be an ASSERT: the next line calls through the pointer, and a null one would crash the
    // whole run. The inverse starts from w, already rounded to float, hence the tolerance of 1e-3
    // around 50.
    ASSERT_NE(nullptr, toRelative);
    EXPECT_NEAR(50.0, toRelative(&w, &T, &P), 1e-3);

    // Variables without conversions hand the value back.
    float value = 21.5f;
    EXPECT_EQ(21.5f, library.CallConversion(310, &value, &T, &P));
    EXPECT_EQ(21.5f, library.CallConversion(12345, &value, &T, &P));
    EXPECT_EQ(nullptr, library.GetConversion1(310));
    EXPECT_EQ(nullptr, library.GetConversion2(12345));
}

TEST_F(NVLibDataTest, ChangesStayInTheirOwnLibrary) {
    NVLibData changed(NVLibEdition::Modeller);
    const NVLibData other(NVLibEdition::Modeller);
    // The copy is taken before the change, so it would show the new label if the two objects
    // shared their records.
    const NVLibData copy = changed;

    changed.SetVariableLabel(817, NString("x"));
    EXPECT_EQ("x", Text(changed.GetVariableLabel(817)));
    // 816 and 818 are other codes than the one changed, and their labels must stay as the tables
    // give them.
    EXPECT_EQ("Conductivit\xE9", Text(changed.GetVariableLabel(816)));
    EXPECT_EQ("Masse volumique", Text(changed.GetVariableLabel(818)));
    EXPECT_EQ("Capacit\xE9 calorifique", Text(other.GetVariableLabel(817)));
    EXPECT_EQ("Capacit\xE9 calorifique", Text(copy.GetVariableLabel(817)));
    // A library built after the change still reads the old label, so the change did not reach the
    // shared tables.
    EXPECT_EQ("Capacit\xE9 calorifique", Text(NVLibData(NVLibEdition::Modeller).GetVariableLabel(817)));

    // SetConversions takes a row index, whereas SetVariableLabel and GetConversion1 take a code,
    // so the code is turned into an index first.
    const int index = changed.GetVariableIndex(310);
    EXPECT_FALSE(changed.SetConversions(index, &NLaw::GetRelativeHumidity, nullptr));
    EXPECT_EQ(&NLaw::GetRelativeHumidity, changed.GetConversion1(310));
    EXPECT_EQ(nullptr, other.GetConversion1(310));
    // Row 500 is beyond the 93 rows. The result is false here as well as for the row that was set
    // above, so it does not tell the two cases apart.
    EXPECT_FALSE(changed.SetConversions(500, nullptr, nullptr));

    changed.SetVariableLabel(12345, NString("y"));
    // Setting the label of an unknown code is ignored and adds no variable.
    EXPECT_EQ(93, changed.GetVariableCount());
}

TEST_F(NVLibDataTest, AddingToACompleteLibrary) {
    NVLibData library;
    EXPECT_EQ(0, library.AddUnitGroup(77, NString("d_gnew"), NString("New"), NString("W")));
    // The new group follows the 39 built-in ones, at index 39, and its imperial unit is derived
    // from "W" just as for a built-in group.
    EXPECT_EQ("BTU", Text(library.GetUnitGroupAt(39).units[1]));
    // A second group of an existing code is held but never chosen.
    EXPECT_EQ(0, library.AddUnitGroup(31, NString("d_gdup"), NString("Dup"), NString("K")));

    // Group 77 was added beforehand, so its code can be turned into the index 39 checked below.
    EXPECT_EQ(0, library.AddVariable(5000, NString("d_vnew"), NString("New"), 77, 4, 7, NString(""),
                                     NString("NEW")));
    EXPECT_EQ(68, library.GetVariableIndex(5000));
    EXPECT_EQ("W", Text(library.GetVariableUnit(5000)));
    EXPECT_EQ(39, library.GetVariableAt(68).group);

    // An existing code: the first entry keeps answering.
    EXPECT_EQ(
        0, library.AddVariable(310, NString("d_vdup"), NString("Dup"), 31, 4, 7, NString(""), NString("")));
    EXPECT_EQ("d_vtai", Text(library.GetVariableName(310)));
    EXPECT_EQ(15, library.GetVariableIndex(310));
    // The repeated variable is still stored, at row 69. Its group code 31 leads to index 12, the
    // built-in group, not to the duplicate added above.
    EXPECT_EQ(12, library.GetVariableAt(69).group);

    // A group that does not exist leaves the variable without a unit.
    EXPECT_EQ(
        0, library.AddVariable(5001, NString("d_vbad"), NString("Bad"), 999, 4, 7, NString(""), NString("")));
    EXPECT_EQ("", Text(library.GetVariableUnit(5001)));

    // The additions belong to that one object: a new library does not know code 5000.
    EXPECT_EQ(-1, NVLibData().GetVariableIndex(5000));
}

TEST_F(NVLibDataTest, BuildingPrintsNothing) {
    testing::internal::CaptureStdout();
    {
        // The inner block ends the life of both libraries before the output is read, so printing
        // on destruction would be caught too.
        const NVLibData converter(NVLibEdition::Converter);
        const NVLibData modeller(NVLibEdition::Modeller);
    }
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

}  // namespace
