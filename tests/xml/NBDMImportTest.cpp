// The NBDM import end to end: documents read, imported and written as Dorvex
// files, checked in the rows of the written file and in the converter's report.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/NTableFile.h"
#include "base/NUtilities.h"
#include "xml/NLinkXML.h"
#include "tests/NDataFolderTest.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(TEST_DATA_DIR) / "import";
const fs::path kRepository = RepositoryFolder();

int CountCode(const NMessageList& list, int code) {
    int count = 0;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetAt(i) && list.GetAt(i)->code == code) ++count;
    return count;
}

// The rows of a written Dorvex file.
class NWrittenRows {
public:
    explicit NWrittenRows(const fs::path& path) {
        m_read = m_table.ReadDataFromFile(NString(path.c_str()), -1, false);
    }
    bool IsRead() const { return m_read == 0; }
    std::string Cell(int row, int column) const { return m_table.GetCellText(row, column).GetText(); }
    int Find(const std::string& key, const std::string& name) const {
        for (int row = 0; row < m_table.GetRowCount(); ++row)
            if (Cell(row, 0) == key && Cell(row, 8) == name) return row;
        return -1;
    }
    int FindKey(const std::string& key) const {
        for (int row = 0; row < m_table.GetRowCount(); ++row)
            if (Cell(row, 0) == key) return row;
        return -1;
    }
    int CountFamily(char family) const {
        int count = 0;
        for (int row = 0; row < m_table.GetRowCount(); ++row)
            if (!Cell(row, 0).empty() && Cell(row, 0)[0] == family) ++count;
        return count;
    }

private:
    NTableFile m_table;
    int m_read = -1;
};

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each conversion runs in a working folder holding the default data, as Tessiv does.
class NBDMImport : public NDataFolderTest {
protected:
    int Convert(const fs::path& input, const std::string& outputName) {
        m_output = m_dir / outputName;
        const NString directory = Directory();
        return m_link.ConvertNBDMToDorvex(directory, NString(input.c_str()), NString(m_output.c_str()));
    }

    NLinkXML m_link;
    fs::path m_output;
};

TEST_F(NBDMImport, ShippedExampleConvertsWithItsRunSettings) {
    ASSERT_EQ(Convert(kRepository / "examples" / "nbdm_two_zones" / "house.xml", "house.dvx"), 0);
    EXPECT_EQ(m_link.GetErrorCount(), 0);
    NWrittenRows rows(m_output);
    ASSERT_TRUE(rows.IsRead());

    const struct {
        const char* key;
        const char* name;
        bool written;
    } cases[] = {
        {"OLFZON", "Day", true},
        {"OLFZON", "Night", true},
        {"OVLVIN", "Living", true},
        {"OVLVIN", "Bedroom", true},
        {"OSFWAL", "South wall", true},  // ID prefix cut, blank restored
        {"OSFWAL", "Living partition", true},
        {"OSFWAL", "Bedroom partition", false},  // its front twin carries the partition
        {"OSFWAL", "Living floor", true},
        {"OSFWND", "South window", true},
        {"OSFWND", "North window", true},
        {"OSFWAL", "Entrance", true},      // a door is an opaque panel of its wall
        {"MBMBMT", "Mineral wool", true},  // layer ID prefix cut, blank restored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.name);
        EXPECT_EQ(rows.Find(c.key, c.name) >= 0, c.written);
    }

    const int weather = rows.FindKey("OFLWEA");
    ASSERT_GE(weather, 0);
    EXPECT_NE(rows.Cell(weather, 15).find("FR_Carpentras.wth"), std::string::npos);
    const int days = rows.FindKey("ITXDAY");
    ASSERT_GE(days, 0);
    EXPECT_EQ(rows.Cell(days, 12), DayOfWeekText(NString("1")).GetText());
    EXPECT_EQ(rows.Cell(days, 13), WeekNumberText(NString("1")).GetText());
    EXPECT_EQ(rows.Cell(days, 15), DayOfWeekText(NString("15")).GetText());
    EXPECT_EQ(rows.Cell(days, 16), WeekNumberText(NString("15")).GetText());
}

TEST_F(NBDMImport, DoorsLeftOutWhenTheOptionIsOff) {
    m_link.WithDoors = 0;
    m_link.SetFrenchFlag(0);
    ASSERT_EQ(Convert(kRepository / "examples" / "nbdm_two_zones" / "house.xml", "house.dvx"), 0);
    EXPECT_TRUE(HasMessage(m_link.GetWarnings(), 0, "Doors are not taken into account in this version"));
    NWrittenRows rows(m_output);
    ASSERT_TRUE(rows.IsRead());
    EXPECT_LT(rows.Find("OSFWAL", "Entrance"), 0);
    EXPECT_GE(rows.Find("OSFWAL", "West wall"), 0);
}

// One converter, several documents in turn: nothing of a previous import (its
// boundary volumes, its written model) may reach the next one. The generated
// names are numbered per run; each conversion starts them again, as Tessiv's
// entry point does.
TEST_F(NBDMImport, EveryImportOfOneConverterStartsAfresh) {
    const fs::path house = kRepository / "examples" / "nbdm_two_zones" / "house.xml";
    NNeutFrmt::ResetNameCounter();
    ASSERT_EQ(Convert(house, "first.dvx"), 0);
    const std::string first = FileBytes(m_output);
    ASSERT_FALSE(first.empty());
    NNeutFrmt::ResetNameCounter();
    ASSERT_EQ(Convert(kFixtures / "wall_with_geometry.xml", "other.dvx"), 0);
    NNeutFrmt::ResetNameCounter();
    ASSERT_EQ(Convert(house, "again.dvx"), 0);
    EXPECT_EQ(FileBytes(m_output), first);
}

TEST_F(NBDMImport, PolygonsOnlyInMrvOutputs) {
    ASSERT_EQ(Convert(kFixtures / "wall_with_geometry.xml", "house.mrv"), 0);
    NWrittenRows withPolygons(m_output);
    ASSERT_TRUE(withPolygons.IsRead());
    EXPECT_EQ(withPolygons.CountFamily('P'), 1);

    ASSERT_EQ(Convert(kFixtures / "wall_with_geometry.xml", "house.dvx"), 0);
    NWrittenRows without(m_output);
    ASSERT_TRUE(without.IsRead());
    EXPECT_EQ(without.CountFamily('P'), 0);
    EXPECT_GE(without.Find("OSFWAL", "South"), 0);
}

// An empty Polygon, as earlier exports wrote for every wall, is no geometry.
TEST_F(NBDMImport, EmptyPolygonIsNoGeometry) {
    ASSERT_EQ(Convert(kFixtures / "wall_with_empty_polygon.xml", "house.mrv"), 0);
    EXPECT_EQ(m_link.GetErrorCount(), 0);
    NWrittenRows rows(m_output);
    ASSERT_TRUE(rows.IsRead());
    EXPECT_EQ(rows.CountFamily('P'), 0);
    EXPECT_GE(rows.Find("OSFWAL", "South"), 0);
}

TEST_F(NBDMImport, WallCategoriesAndOpenings) {
    ASSERT_EQ(Convert(kFixtures / "wall_categories.xml", "house.dvx"), 0);
    NWrittenRows rows(m_output);
    ASSERT_TRUE(rows.IsRead());
    const struct {
        const char* key;
        const char* name;
        bool written;
    } cases[] = {
        {"OSFWAL", "Seven", true},          // category 7 goes in as exterior
        {"OSFWAL", "Tiny", false},          // 0.004 passes as a text, fails as an area
        {"OSFWAL", "Ground", true},         // category 4 without orientation
        {"OSFWAL", "Face", true},           // front face of a partition
        {"OSFWAL", "Back", false},          // back face: Front 0
        {"OSFWAL", "NoOrientation", true},  // category 1 takes "0"
        {"OSFWAL", "Inner", true},         {"OSFWAL", "Adiabatic", true},
        {"OSFWAL", "Mirrored", true},  // category 5 faces the room's mirror
        {"OSFWND", "Boxed", true},     // inside the Windows container
        {"OSFWND", "Direct", true},    // straight under its Wall
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rows.Find(c.key, c.name) >= 0, c.written);
    }
    const NMessageList& warnings = m_link.GetWarnings();
    EXPECT_TRUE(HasMessage(warnings, 0,
                           "xCategory non trait\xE9"
                           "e par Dorvex (7) for "));
    EXPECT_TRUE(HasMessage(warnings, 0, "Small area for wall "));
    EXPECT_TRUE(HasMessage(warnings, 18102, "No 'Orientation' keyword for "));
    EXPECT_FALSE(HasMessage(warnings, 0, "est un mot-cl\xE9 non trait\xE9"));
}

// An exported window without a wall of its own travels on a fictive wall of
// area 0: the wall is dropped, the window comes in without it.
TEST_F(NBDMImport, WindowOfAFictiveWallAndRoomInItsZone) {
    ASSERT_EQ(Convert(kFixtures / "window_on_fictive_wall.xml", "house.dvx"), 0);
    EXPECT_EQ(m_link.GetErrorCount(), 0);
    NWrittenRows rows(m_output);
    ASSERT_TRUE(rows.IsRead());
    EXPECT_LT(rows.Find("OSFWAL", "WINDOW_WALL_1"), 0);
    EXPECT_GE(rows.Find("OSFWND", "Wide"), 0);
    const int zone = rows.Find("OLFZON", "Day");
    const int room = rows.Find("OVLVIN", "Hall");
    ASSERT_TRUE(zone >= 0 && room >= 0);
    EXPECT_EQ(rows.Cell(room, 2), rows.Cell(zone, 3));
}

// The volumes on either side of each wall, in the wall commands of the import.
TEST_F(NBDMImport, WallVolumesByCategory) {
    ASSERT_EQ(
        m_link.ReadAndCheckNBDM(Directory(), NString((kFixtures / "wall_categories.xml").c_str()), nullptr),
        0);
    const NTableFile& commands = m_link.GetNFmtData().GetCommandTable();
    const auto wallCommand = [&commands](const std::string& wall) {
        const std::string start = "ADD " + wall + " = WALL(";
        for (int row = 0; row < commands.GetRowCount(); ++row) {
            const std::string line = commands.GetCellText(row, 0).GetText();
            if (line.compare(0, start.size(), start) == 0) return line;
        }
        return std::string();
    };
    const struct {
        const char* wall;
        const char* volumesAndZone;  // "" when the wall is not written
    } cases[] = {
        {"1_Seven", ";1_ROOMHall;EXTERIOR;1_Day)"},
        {"3_Ground", ";1_ROOMHall;BOUNDARY-ROOM12;1_Day)"},
        {"4_Face", ";1_ROOMHall;2_ROOMStore;1_Day)"},  // the room of its adjacent wall
        {"5_Back", ""},
        {"8_Inner", ";1_ROOMHall;1_ROOMHall;1_ROOMHall)"},  // category 2: the room is its zone too
        {"10_Adiabatic", ";1_ROOMHall;EXTERIOR_WITH_NO_FLUX;1_Day)"},
        {"11_Mirrored", ";1_ROOMHall;1_ROOMHall_MIRROR;1_Day)"},  // category 5: the room's mirror
        {"2_Tiny", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wall);
        const std::string line = wallCommand(c.wall);
        if (*c.volumesAndZone == '\0') {
            EXPECT_EQ(line, "");
        } else {
            EXPECT_NE(line.find(c.volumesAndZone), std::string::npos) << line;
        }
    }
}

TEST_F(NBDMImport, ErrorsStopTheImportAndNoFileIsWritten) {
    const struct {
        const char* file;
        int code;
        const char* message;
    } cases[] = {
        {"not_nbdm.xml", 9999, "Ce n'est pas un NBDM file"},
        {"empty_area_stops_walls.xml", 18124, "Area is  empty for "},
        {"unknown_wall_type.xml", 18140, "Unable to find WallTypeID=9 in NLinkXML::AddNBDMWall"},
        {"invalid_category.xml", 18135, "xInvalid category found (12) for "},
        {"unknown_window_type.xml", 18140, "Unable to find WindowTypeID=3003 in NLinkXML::AddNBDMWindow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        NLinkXML link;
        const fs::path output = m_dir / "house.dvx";
        const int code = link.ConvertNBDMToDorvex(Directory(), NString((kFixtures / c.file).c_str()),
                                                  NString(output.c_str()));
        EXPECT_EQ(code, c.code);
        EXPECT_TRUE(HasMessage(link.GetErrors(), c.code, c.message));
        EXPECT_FALSE(fs::exists(output));
    }
}

TEST_F(NBDMImport, StoppedImportSaysWhyInTheReport) {
    m_link.SetFrenchFlag(0);
    EXPECT_NE(Convert(kFixtures / "empty_area_stops_walls.xml", "house.dvx"), 0);
    EXPECT_TRUE(HasMessage(m_link.GetErrors(), 9999, "no Dorvex file written"));
}

TEST_F(NBDMImport, AccentedNamesImportWithOneWarning) {
    ASSERT_EQ(Convert(kFixtures / "accented_names.xml", "house.dvx"), 0);
    EXPECT_EQ(m_link.GetErrorCount(), 0);
    EXPECT_EQ(CountCode(m_link.GetWarnings(), 18353), 1);
    NWrittenRows rows(m_output);
    ASSERT_TRUE(rows.IsRead());
    EXPECT_GE(rows.Find("OVLVIN", "S-jour"), 0);
    EXPECT_GE(rows.Find("OSFWAL", "Fa-ade"), 0);
}

TEST_F(NBDMImport, MissingGlazingLibraryIsReportedOnce) {
    fs::remove(m_dir / "W4-lib.dat");
    ASSERT_EQ(Convert(kFixtures / "two_windows.xml", "house.dvx"), 0);
    EXPECT_EQ(m_link.GetErrorCount(), 0);
    EXPECT_EQ(CountCode(m_link.GetWarnings(), 9999), 1);
    EXPECT_TRUE(HasMessage(m_link.GetWarnings(), 9999, "W4-lib.dat"));
    NWrittenRows rows(m_output);
    ASSERT_TRUE(rows.IsRead());
    EXPECT_GE(rows.Find("OSFWND", "Wide"), 0);
}

// The openings of one wall, on the document alone (no pipeline).
TEST_F(NBDMImport, WindowsAddTheirAreaAndTakeTheirGlassSandwich) {
    ASSERT_EQ(m_link.Archive.Read(NString((kFixtures / "two_windows.xml").c_str())), 0);
    for (const int id : {2001, 2002}) {
        const NString name(id == 2002 ? "Double" : "Single");
        m_link.WindowTypeMap.Insert(&id, &name);
    }
    const NXMLNode* windows = NLinkXML::FindNodeByName(&m_link.Archive.GetRoot(), NString("Windows"));
    ASSERT_NE(windows, nullptr);
    float openingArea = 0.0f;
    EXPECT_EQ(m_link.AddNBDMWindow(windows, 1, NString("1_South"), NString("ROOMHall"), NString("0"),
                                   NString("90"), openingArea, nullptr),
              0);
    EXPECT_FLOAT_EQ(openingArea, 3.0f);
    EXPECT_EQ(m_link.GetErrorCount(), 0);

    // Window "Wide" is of type 2002, "Narrow" of 2001.
    int doublePanes = 0;
    int singlePanes = 0;
    const NTableFile& commands = m_link.GetNFmtData().GetCommandTable();
    const std::string doubleName = NNeutFrmt::GetDefaultGlassSandwichDoublePaneName().GetText();
    const std::string singleName = NNeutFrmt::GetDefaultGlassSandwichSinglePaneName().GetText();
    for (int row = 0; row < commands.GetRowCount(); ++row) {
        const std::string line = commands.GetCellText(row, 0).GetText();
        if (line.find(doubleName) != std::string::npos) ++doublePanes;
        if (line.find(singleName) != std::string::npos) ++singlePanes;
    }
    EXPECT_EQ(doublePanes, 1);
    EXPECT_EQ(singlePanes, 1);
}

}  // namespace
