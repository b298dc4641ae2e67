// The NBDM zone, room and imposed-temperature space import of NLinkXML, run on
// small documents: the neutral-format lines written and the messages given.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/NMessageList.h"
#include "xml/NLinkXML.h"

namespace {

using Walker = int (NLinkXML::*)(const NXMLNode*, int);

// A message matches when its code is equal and its text occurs somewhere in the reported line, so
// an entry may quote just the part that matters.
struct Message {
    int code;
    std::string text;
};

// The ASSERT on the count leaves this helper before the loop can index past the end of expected.
// It does not stop the calling test, so errors and warnings are both checked even when the first
// list has the wrong length.
void ExpectMessages(const std::vector<Message>& expected, const NMessageList& actual, const std::string& what) {
    ASSERT_EQ(static_cast<int>(expected.size()), actual.GetCount()) << what;
    for (int i = 0; i < actual.GetCount(); ++i) {
        const std::string text = actual.GetAt(i)->line.GetText();
        EXPECT_EQ(expected[i].code, actual.GetAt(i)->code) << what << " #" << i;
        EXPECT_NE(text.find(expected[i].text), std::string::npos)
            << what << ": '" << text << "' lacks '" << expected[i].text << "'";
    }
}

struct ZoneCase {
    // File name below TEST_DATA_DIR/types/. It also labels each failure.
    const char* fixture;
    Walker walker;
    std::vector<std::string> lines;
    // An empty list is a check too: since the counts are compared, it demands that no message of
    // that kind was given.
    std::vector<Message> errors;
    std::vector<Message> warnings;
};

// Failures name the fixture rather than dumping the case bytes.
void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.fixture; }

class NLinkXMLZonesTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(NLinkXMLZonesTest, WritesLinesAndMessages) {
    const ZoneCase& c = GetParam();
    // Generated names carry a running number that outlives a single NLinkXML, so it has to restart
    // here or the expected names would depend on which tests ran before.
    NNeutFrmt::ResetNameCounter();
    NLinkXML link;
    const std::string path = std::string(TEST_DATA_DIR) + "/types/" + c.fixture;
    ASSERT_EQ(0, link.Archive.Read(NString(path.c_str()))) << c.fixture;
    // Only rows added after this point are compared, so whatever the command table already holds
    // before the walk stays out of the expected lists.
    const int first = link.GetNFmtData().GetCommandCount();
    (link.*c.walker)(&link.Archive.GetRoot(), 0);
    std::vector<std::string> lines;
    for (int row = first; row < link.GetNFmtData().GetCommandCount(); ++row)
        lines.push_back(link.GetNFmtData().GetCommandText(row).GetText());
    // Comparing whole vectors makes the order of the lines count as well as their text; a name
    // must be declared before a later line refers to it.
    EXPECT_EQ(c.lines, lines) << c.fixture;
    ExpectMessages(c.errors, link.GetErrors(), std::string(c.fixture) + " errors");
    ExpectMessages(c.warnings, link.GetWarnings(), std::string(c.fixture) + " warnings");
}

// Numbers in the expected names follow one counter shared by all kinds. For the shared
// temperatures the first space takes dimension 0, length 1 and heater 2, the second dimension 3
// and heater 4. The second reuses DVX_LENGTH_1 because both lengths are 9999, while the rooms of
// the nested zones, 50 and 30 long, get a length each.
const ZoneCase kZoneCases[] = {
    // Zones are found below any element but the type sections; each room goes
    // into the zone that holds it.
    {"zones_nested.xml",
     &NLinkXML::AddNBDMZone,
     {"ADD Z1 = ZONE()", "LET DVX_LENGTH_1 = LENGTH(50)",
      "LET DVX_DIMENSION_0 = DIMENSION(DVX_LENGTH_1;DVX_UNIT_LENGTH;DVX_UNIT_LENGTH)",
      "ADD ROOMR1 = VOLUME(DVX_DIMENSION_0;Z1)", "LET ROOMR1_MIRROR = MIRROR(ROOMR1)", "ADD Z2 = ZONE()",
      "LET DVX_LENGTH_3 = LENGTH(30)",
      "LET DVX_DIMENSION_2 = DIMENSION(DVX_LENGTH_3;DVX_UNIT_LENGTH;DVX_UNIT_LENGTH)",
      "ADD ROOMR2 = VOLUME(DVX_DIMENSION_2;Z2)", "LET ROOMR2_MIRROR = MIRROR(ROOMR2)"},
     {},
     {{0, "Colour est un mot-cl\xE9 non trait\xE9 (NLinkXML::AddNBDMRoom)"}}},
    // The missing name is a warning; the zone writer then refuses the empty name.
    {"zone_without_name.xml",
     &NLinkXML::AddNBDMZone,
     {},
     {{18300, "Empty name"}},
     {{18102, "No 'Name' keyword for undefined room"}}},
    // After the error no zone or room is written, yet the checks still report.
    {"room_empty_volume.xml",
     &NLinkXML::AddNBDMZone,
     {"ADD Z1 = ZONE()"},
     {{18129, "Volume is  empty for ROOMR1"}},
     {}},
    // One space per temperature, shared by the walls that face it.
    {"boundary_shared_temperature.xml",
     &NLinkXML::AddNBDMBoundary,
     {"LET DVX_LENGTH_1 = LENGTH(9999)",
      "LET DVX_DIMENSION_0 = DIMENSION(DVX_LENGTH_1;DVX_UNIT_LENGTH;DVX_UNIT_LENGTH)",
      "ADD BOUNDARY-ROOM12 = VOLUME(DVX_DIMENSION_0;ZoneOfBoundaryTemperatures)",
      "LET BOUNDARY-ROOM12_MIRROR = MIRROR(BOUNDARY-ROOM12)", "LET DVX_POWER_BOUNDARY-ROOM12 = POWER(1)",
      "LET DVX_BOUNDARY-ROOM12_TEMPERATURE_SetPoint = TEMPERATURE(12)",
      "ADD DVX_HEATER_2 = REGULATOR(BOUNDARY-ROOM12;FIXATION;DVX_BOUNDARY-ROOM12_TEMPERATURE_SetPoint)",
      "LET DVX_DIMENSION_3 = DIMENSION(DVX_LENGTH_1;DVX_UNIT_LENGTH;DVX_UNIT_LENGTH)",
      "ADD BOUNDARY-ROOM8 = VOLUME(DVX_DIMENSION_3;ZoneOfBoundaryTemperatures)",
      "LET BOUNDARY-ROOM8_MIRROR = MIRROR(BOUNDARY-ROOM8)", "LET DVX_POWER_BOUNDARY-ROOM8 = POWER(1)",
      "LET DVX_BOUNDARY-ROOM8_TEMPERATURE_SetPoint = TEMPERATURE(8)",
      "ADD DVX_HEATER_4 = REGULATOR(BOUNDARY-ROOM8;FIXATION;DVX_BOUNDARY-ROOM8_TEMPERATURE_SetPoint)"},
     {},
     {{18102, "No 'Boundary_Temperature' keyword for 5_Loft"}}},
    {"boundary_empty_category.xml",
     &NLinkXML::AddNBDMBoundary,
     {},
     {{18121, "Category is  empty for a fictive wall"}},
     {}},
};

// Cases are named by their index in the array, so inserting one in the middle renumbers those
// after it; append to keep test filters stable.
INSTANTIATE_TEST_SUITE_P(Fixtures, NLinkXMLZonesTest, ::testing::ValuesIn(kZoneCases));

// The map goes from the temperature as text to the name of its space. The fixture also has a wall
// without a temperature, which gives a warning in the table above; the count of 2 shows that it
// leaves no entry behind.
TEST(NLinkXMLBoundaryTest, NameMapTiesTemperatureToSpace) {
    NNeutFrmt::ResetNameCounter();
    NLinkXML link;
    const std::string path = std::string(TEST_DATA_DIR) + "/types/boundary_shared_temperature.xml";
    ASSERT_EQ(0, link.Archive.Read(NString(path.c_str())));
    link.AddNBDMBoundary(&link.Archive.GetRoot(), 0);
    const NString cellar("12");
    const NString shed("8");
    // Both lookups are asserted first because the results are dereferenced below.
    ASSERT_NE(nullptr, link.NameMap.Find(&cellar));
    ASSERT_NE(nullptr, link.NameMap.Find(&shed));
    EXPECT_STREQ("BOUNDARY-ROOM12", link.NameMap.Find(&cellar)->GetText());
    EXPECT_STREQ("BOUNDARY-ROOM8", link.NameMap.Find(&shed)->GetText());
    EXPECT_EQ(2, link.NameMap.GetCount());
}

}  // namespace
