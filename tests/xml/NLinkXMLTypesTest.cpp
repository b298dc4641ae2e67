// The NBDM material and type import of NLinkXML, run on small documents: the
// neutral-format lines written and the messages given.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/NMessageList.h"
#include "xml/NLinkXML.h"

namespace {

using Walker = int (NLinkXML::*)(const NXMLNode*, int);

struct Message {
    int code;
    std::string text;
};

struct Outcome {
    std::vector<std::string> lines;
    std::vector<Message> errors;
    std::vector<Message> warnings;
};

void Collect(const NMessageList& list, std::vector<Message>& out) {
    for (int i = 0; i < list.GetCount(); ++i) out.push_back({list.GetAt(i)->code, list.GetAt(i)->line.GetText()});
}

std::vector<std::string> LinesSince(const NLinkXML& link, int first) {
    std::vector<std::string> lines;
    for (int row = first; row < link.GetNFmtData().GetCommandCount(); ++row)
        lines.push_back(link.GetNFmtData().GetCommandText(row).GetText());
    return lines;
}

// Reads the fixture into the converter's document; the counter of generated
// names starts again so that the lines can be compared.
bool Load(NLinkXML& link, const std::string& fixture) {
    NNeutFrmt::ResetNameCounter();
    const std::string path = std::string(TEST_DATA_DIR) + "/types/" + fixture;
    return link.Archive.Read(NString(path.c_str())) == 0;
}

Outcome RunWalker(const std::string& fixture, Walker walker) {
    NLinkXML link;
    Outcome out;
    EXPECT_TRUE(Load(link, fixture)) << fixture;
    const int first = link.GetNFmtData().GetCommandCount();
    (link.*walker)(&link.Archive.GetRoot(), 0);
    out.lines = LinesSince(link, first);
    Collect(link.GetErrors(), out.errors);
    Collect(link.GetWarnings(), out.warnings);
    return out;
}

void ExpectMessages(const std::vector<Message>& expected, const std::vector<Message>& actual,
                    const std::string& what) {
    ASSERT_EQ(expected.size(), actual.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].code, actual[i].code) << what << " #" << i;
        EXPECT_NE(actual[i].text.find(expected[i].text), std::string::npos)
            << what << ": '" << actual[i].text << "' lacks '" << expected[i].text << "'";
    }
}

struct TypeCase {
    const char* fixture;
    Walker walker;
    std::vector<std::string> lines;
    std::vector<Message> errors;
    std::vector<Message> warnings;
    const char* console = "";
};

// Failures name the fixture rather than dumping the case bytes.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.fixture; }

class NLinkXMLTypesTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(NLinkXMLTypesTest, WritesLinesAndMessages) {
    const TypeCase& c = GetParam();
    ::testing::internal::CaptureStdout();
    const Outcome out = RunWalker(c.fixture, c.walker);
    EXPECT_EQ(c.console, ::testing::internal::GetCapturedStdout()) << c.fixture;
    EXPECT_EQ(c.lines, out.lines) << c.fixture;
    ExpectMessages(c.errors, out.errors, std::string(c.fixture) + " errors");
    ExpectMessages(c.warnings, out.warnings, std::string(c.fixture) + " warnings");
}

const TypeCase kTypeCases[] = {
    // Layers in the type sections and in Zones stay out; one at any other depth is taken.
    {"material_sections.xml",
     &NLinkXML::AddNBDMMaterial,
     {"LET 3_Brick = MATERIAL(0.84;840;1700)", "LET 8_Deep = MATERIAL(0.5;1000;600)"},
     {},
     {}},
    // An empty value is an error: nothing more is written, not even the next Layer.
    {"material_empty_density.xml",
     &NLinkXML::AddNBDMMaterial,
     {},
     {{18115, "Density is  empty for 1_Concrete"}},
     {}},
    // Missing children are warnings; the material keeps an empty position or a generated name.
    {"material_missing_capacity.xml",
     &NLinkXML::AddNBDMMaterial,
     {"LET 1_Plaster = MATERIAL(0.5;;1300)", "LET DVX_MATERIAL_ = MATERIAL(0.04;1030;30)"},
     {},
     {{0, "Colour est un mot-cl\xE9 non trait\xE9 (NLinkXML::AddNBDMMaterial)"},
      {18102, "No 'Capacity' keyword for 1_Plaster"},
      {18102, "No 'Name' keyword for undefined material"}}},
    // Back coating first, layers in list order, front coating last.
    {"walltype_two_words.xml",
     &NLinkXML::AddNBDMWallType,
     {"LET DVX_LENGTH_1 = LENGTH(0.2)", "LET DVX_LAYER_X_0 = LAYER(1_Brick;DVX_LENGTH_1)",
      "LET DVX_LENGTH_3 = LENGTH(0.1)", "LET DVX_LAYER_X_2 = LAYER(2_Wool;DVX_LENGTH_3)",
      "LET DVX_THERMAL_EXC_COEFF_4 = THERMAL_EXC_COEFF(1.11)", "LET DVX_EMISSION_5 = EMISSION(0.9)",
      "LET DVX_ABSORPTION_6 = ABSORPTION(0.3)",
      "LET DVX_COATING_7 = COATING(DVX_ABSORPTION_6;DVX_EMISSION_5;DVX_THERMAL_EXC_COEFF_4)",
      "LET DVX_ABSORPTION_8 = ABSORPTION(0.6)",
      "LET DVX_COATING_9 = COATING(DVX_ABSORPTION_8;DVX_EMISSION_5;DVX_THERMAL_EXC_COEFF_4)",
      "LET External@Wall = SANDWICH(DVX_COATING_7;DVX_LAYER_X_0;DVX_LAYER_X_2;DVX_COATING_9)"},
     {},
     {{0, "Colour est un mot-cl\xE9 non trait\xE9 (NLinkXML::AddNBDMWallType)"}}},
    // The material past the shorter thickness list gets an empty length, not a read past it.
    {"walltype_length_mismatch.xml",
     &NLinkXML::AddNBDMWallType,
     {"LET DVX_LENGTH_1 = LENGTH(0.1)", "LET DVX_LAYER_X_0 = LAYER(1_A;DVX_LENGTH_1)",
      "LET DVX_LENGTH_3 = LENGTH(0.2)", "LET DVX_LAYER_X_2 = LAYER(2_B;DVX_LENGTH_3)",
      "LET DVX_LENGTH_5 = LENGTH()", "LET DVX_LAYER_X_4 = LAYER(3_C;DVX_LENGTH_5)",
      "LET DVX_THERMAL_EXC_COEFF_6 = THERMAL_EXC_COEFF(1.11)", "LET DVX_EMISSION_7 = EMISSION(0.9)",
      "LET DVX_ABSORPTION_8 = ABSORPTION(0.6)",
      "LET DVX_COATING_9 = COATING(DVX_ABSORPTION_8;DVX_EMISSION_7;DVX_THERMAL_EXC_COEFF_6)",
      "LET Roof = SANDWICH(DVX_COATING_9;DVX_LAYER_X_0;DVX_LAYER_X_2;DVX_LAYER_X_4;DVX_COATING_9)"},
     {},
     {},
     "tab mat (3) et thick (2) pas meme longueur\n"},
    {"walltype_without_layers.xml",
     &NLinkXML::AddNBDMWallType,
     {"LET DVX_THERMAL_EXC_COEFF_0 = THERMAL_EXC_COEFF(1.11)", "LET DVX_EMISSION_1 = EMISSION(0.9)",
      "LET DVX_ABSORPTION_2 = ABSORPTION(0.5)",
      "LET DVX_COATING_3 = COATING(DVX_ABSORPTION_2;DVX_EMISSION_1;DVX_THERMAL_EXC_COEFF_0)",
      "LET NoLayers = SANDWICH(DVX_COATING_3;DVX_COATING_3)"},
     {},
     {}},
    // A missing absorption still writes the type; an empty one stops the section.
    {"walltype_missing_and_empty.xml",
     &NLinkXML::AddNBDMWallType,
     {"LET DVX_LENGTH_1 = LENGTH(0.1)", "LET DVX_LAYER_X_0 = LAYER(1_A;DVX_LENGTH_1)",
      "LET DVX_THERMAL_EXC_COEFF_2 = THERMAL_EXC_COEFF(1.11)", "LET DVX_EMISSION_3 = EMISSION(0.9)",
      "LET DVX_ABSORPTION_4 = ABSORPTION(0.6)",
      "LET DVX_COATING_5 = COATING(DVX_ABSORPTION_4;DVX_EMISSION_3;DVX_THERMAL_EXC_COEFF_2)",
      "LET Floor = SANDWICH(DVX_COATING_5;DVX_LAYER_X_0;DVX_COATING_5)"},
     {{18117, "AbsFront is  empty for Ceiling"}},
     {{18102, "No 'AbsBack' keyword for Floor"}}},
    // A Door_Type under Wall_Types belongs to neither import.
    {"doortype_sections.xml",
     &NLinkXML::AddNBDMWallType,
     {},
     {},
     {}},
    {"doortype_sections.xml",
     &NLinkXML::AddNBDMDoorType,
     {"LET DVX_LENGTH_1 = LENGTH(0.02)", "LET DVX_LAYER_X_0 = LAYER(1_A;DVX_LENGTH_1)",
      "LET DVX_LENGTH_3 = LENGTH(0.03)", "LET DVX_LAYER_X_2 = LAYER(2_B;DVX_LENGTH_3)",
      "LET DVX_THERMAL_EXC_COEFF_4 = THERMAL_EXC_COEFF(1.11)", "LET DVX_EMISSION_5 = EMISSION(0.9)",
      "LET DVX_ABSORPTION_6 = ABSORPTION(0.4)",
      "LET DVX_COATING_7 = COATING(DVX_ABSORPTION_6;DVX_EMISSION_5;DVX_THERMAL_EXC_COEFF_4)",
      "LET DVX_ABSORPTION_8 = ABSORPTION(0.7)",
      "LET DVX_COATING_9 = COATING(DVX_ABSORPTION_8;DVX_EMISSION_5;DVX_THERMAL_EXC_COEFF_4)",
      "LET Wood@Door = SANDWICH(DVX_COATING_7;DVX_LAYER_X_0;DVX_LAYER_X_2;DVX_COATING_9)"},
     {},
     {{0, "Glass est un mot-cl\xE9 non trait\xE9 (NLinkXML::AddNBDMDoorType)"}}},
    // Only ID and Name are read; the thermal children are accepted silently.
    {"windowtype_basic.xml",
     &NLinkXML::AddNBDMWindowType,
     {"LET W1 = SANDWICH()"},
     {},
     {{0, "Colour est un mot-cl\xE9 non trait\xE9 (NLinkXML::AddNBDMWindowType)"}}},
    {"windowtype_empty_name.xml",
     &NLinkXML::AddNBDMWindowType,
     {},
     {{18118, "Name is  empty for undefined sandwich name"}},
     {}},
    // The second type keeps the first one's ID and Name.
    {"windowtype_second_reuses_first.xml",
     &NLinkXML::AddNBDMWindowType,
     {"LET W1 = SANDWICH()", "LET W1 = SANDWICH()"},
     {},
     {}},
    {"windowtype_sections.xml",
     &NLinkXML::AddNBDMWindowType,
     {"LET Deep = SANDWICH()"},
     {},
     {}},
    // No Window_Types section: nothing here, the type list reports it.
    {"material_sections.xml",
     &NLinkXML::AddNBDMWindowType,
     {},
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, NLinkXMLTypesTest, ::testing::ValuesIn(kTypeCases));

// The door's own sandwich: the type's layers between two new coatings with the
// type's absorptions, emission 0.9 and the given coefficients.
TEST(NLinkXMLDoorSandwichTest, CoatsBothFacesOnce) {
    NLinkXML link;
    ASSERT_TRUE(Load(link, "doortype_sections.xml"));
    link.AddNBDMDoorType(&link.Archive.GetRoot(), 0);
    const int first = link.GetNFmtData().GetCommandCount();
    NString sandwich;
    link.BuildDoorSandwich(sandwich, NString("Wood@Door"), NString("1.1"), NString("2.2"));
    EXPECT_STREQ("DVX_COATING_11;DVX_LAYER_X_0;DVX_LAYER_X_2;DVX_COATING_13", sandwich.GetText());
    const std::vector<std::string> coatings = {
        "LET DVX_THERMAL_EXC_COEFF_10 = THERMAL_EXC_COEFF(1.1)",
        "LET DVX_COATING_11 = COATING(DVX_ABSORPTION_6;DVX_EMISSION_5;DVX_THERMAL_EXC_COEFF_10)",
        "LET DVX_THERMAL_EXC_COEFF_12 = THERMAL_EXC_COEFF(2.2)",
        "LET DVX_COATING_13 = COATING(DVX_ABSORPTION_8;DVX_EMISSION_5;DVX_THERMAL_EXC_COEFF_12)"};
    EXPECT_EQ(coatings, LinesSince(link, first));

    // Built twice: the second door finds the coatings of the first.
    NString again;
    link.BuildDoorSandwich(again, NString("Wood@Door"), NString("1.1"), NString("2.2"));
    EXPECT_STREQ(sandwich.GetText(), again.GetText());
    EXPECT_EQ(coatings, LinesSince(link, first));
    EXPECT_EQ(0, link.GetErrorCount());
}

TEST(NLinkXMLDoorSandwichTest, SingleItemCoatsBothFaces) {
    NNeutFrmt::ResetNameCounter();
    NLinkXML link;
    const NString coating = link.AddCoating(NString("0.3"), NString("0.9"), NString("1.11"));
    link.GetNFmtData().AddCommandLine(NString("LET"), NString("Plain"), NString("SANDWICH"), coating);
    const int first = link.GetNFmtData().GetCommandCount();
    NString sandwich;
    link.BuildDoorSandwich(sandwich, NString("Plain"), NString("1.1"), NString("2.2"));
    EXPECT_STREQ("DVX_COATING_5;DVX_COATING_7", sandwich.GetText());
    const std::vector<std::string> coatings = {
        "LET DVX_THERMAL_EXC_COEFF_4 = THERMAL_EXC_COEFF(1.1)",
        "LET DVX_COATING_5 = COATING(DVX_ABSORPTION_2;DVX_EMISSION_1;DVX_THERMAL_EXC_COEFF_4)",
        "LET DVX_THERMAL_EXC_COEFF_6 = THERMAL_EXC_COEFF(2.2)",
        "LET DVX_COATING_7 = COATING(DVX_ABSORPTION_2;DVX_EMISSION_1;DVX_THERMAL_EXC_COEFF_6)"};
    EXPECT_EQ(coatings, LinesSince(link, first));
}

TEST(NLinkXMLDoorSandwichTest, UnknownTypeGivesEmptyText) {
    NLinkXML link;
    NString sandwich("stale");
    EXPECT_STREQ("", link.BuildDoorSandwich(sandwich, NString("NoSuchType"), NString("1.1"), NString("2.2")).GetText());
    EXPECT_EQ(0, link.GetNFmtData().GetCommandCount());
}

}  // namespace
