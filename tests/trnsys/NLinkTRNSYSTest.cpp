// The TRNSYS reader: line operations, cleaning of the file, the walk's end
// checks and the conversion end to end, in a working folder holding the
// default data as Tessiv has it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/NMessageList.h"
#include "base/NTableFile.h"
#include "trnsys/NLinkTRNSYS.h"
#include "tests/NDataFolderTest.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(TEST_DATA_DIR) / "reader";
const fs::path kRepository = RepositoryFolder();

int CountCode(const NMessageList& list, int code) {
    int count = 0;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetAt(i) && list.GetAt(i)->code == code) ++count;
    return count;
}

class TrnsysReader : public NDataFolderTest {
protected:
    void SetUp() override {
        NDataFolderTest::SetUp();
        m_link.SetPrintFlag(0);
    }

    // Reads and cleans the text as the conversion does before its walk.
    void Load(const std::string& text) {
        const fs::path path = m_dir / "input.bui";
        std::ofstream(path, std::ios::binary) << text;
        ASSERT_EQ(m_link.ReadInputFile(NString(path.c_str())), 0);
        m_link.BlankCommentLines();
        m_link.CutAtEnd();
        m_link.UpperCaseLines();
    }

    int Convert(const fs::path& input) {
        m_output = m_dir / "out.dvx";
        return m_link.ConvertTRNSYSToDorvex(NString(input.c_str()), NString(m_output.c_str()));
    }

    NLinkTRNSYS m_link;
    fs::path m_output;
};

TEST(TrnsysLine, WordsKeywordsAndListItems) {
    const struct {
        const char* text;
        const char* what;  // "word", "key" or "item"
        const char* arg;   // the keyword, or the index for words and items
        const char* expected;
    } cases[] = {
        {"  LAYER   BRICK  ", "word", "1", "LAYER"},
        {"  LAYER   BRICK  ", "word", "2", "BRICK"},
        {"LAYER", "word", "2", "?W"},
        {"", "word", "1", "?W"},
        {"WALL =EXT : SURF= 1 : AREA= 12.5 : EXTERNAL", "key", "WALL", "EXT"},
        {"WALL =EXT : SURF= 1 : AREA= 12.5 : EXTERNAL", "key", "AREA", "12.5"},
        {"WALL =EXT : SURF= 1 : AREA= 12.5 : EXTERNAL", "key", "FSKY", "KNF"},
        {"WALL =EXT : EXTERNAL", "key", "EXTERNAL", "KWNV"},
        // A plain substring search: ORI is found inside HORIZONTAL.
        {"WALL =EXT : HORIZONTAL= 1 : ORI= S", "key", "ORI", "1"},
        {"CONDUCTIVITY=  7.56", "key", "CONDUCTIVITY", "7.56"},
        {" LAYERS   = PLASTER  CONCRETE INSULATION", "item", "2", "CONCRETE"},
        {" LAYERS   = PLASTER  CONCRETE INSULATION", "item", "4", "?W"},
        {"LAYERS PLASTER", "item", "1", "?W"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.arg);
        const std::string what = c.what;
        NString result;
        if (what == "word")
            result = NLinkTRNSYS::GetWord(NString(c.text), std::stoi(c.arg));
        else if (what == "key")
            result = NLinkTRNSYS::GetKeywordValue(NString(c.text), NString(c.arg));
        else
            result = NLinkTRNSYS::GetListItem(NString(c.text), std::stoi(c.arg));
        EXPECT_STREQ(result.GetText(), c.expected);
    }
}

TEST_F(TrnsysReader, BlockValuesStopAtTheBlockWordAndNextLineAtTheEnd) {
    Load("WALL A\r\n\r\n LAYERS = X\r\nWALL B\r\n THICKNESS= 0.2\r\n   \r\n");
    const struct {
        const char* keyword;
        int from;
        const char* expected;
    } cases[] = {
        {"LAYERS", 1, "X"},       // the blank row is passed over
        {"THICKNESS", 1, "KNF"},  // the next wall's value is out of the block
        {"THICKNESS", 4, "0.2"},
        {"THICKNESS", 6, "KNF"},  // beyond the table
        {"THICKNESS", NLinkTRNSYS::kEndOfTable, "KNF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + " from " + std::to_string(c.from));
        EXPECT_STREQ(m_link.GetBlockKeywordValue(NString(c.keyword), NString("WALL"), c.from).GetText(),
                     c.expected);
    }

    int row = 0;
    m_link.NextLine(row);
    EXPECT_EQ(row, 2);
    row = 4;
    m_link.NextLine(row);  // only a blank row is left
    EXPECT_EQ(row, NLinkTRNSYS::kEndOfTable);
    m_link.NextLine(row);  // the end mark is never read as a row
    EXPECT_EQ(row, NLinkTRNSYS::kEndOfTable);
    EXPECT_STREQ(m_link.GetLine(NLinkTRNSYS::kEndOfTable).GetText(), "");
    EXPECT_STREQ(m_link.GetLine(99).GetText(), "");
}

TEST_F(TrnsysReader, KeywordNotFoundNamesKeywordAndConstruct) {
    EXPECT_EQ(m_link.AddKeywordNotFound(18432, NString("CONDUCTIVITY"), NString("BRICK")), 18432);
    EXPECT_TRUE(HasMessage(m_link.GetErrors(), 18432, "Keyword CONDUCTIVITY not found for BRICK"));
}

TEST_F(TrnsysReader, CommentsVanishSectionHeadersStayAndEndCuts) {
    const NString path((kFixtures / "comments_and_end.bui").c_str());
    ASSERT_EQ(m_link.ReadInputFile(path), 0);
    m_link.BlankCommentLines();
    m_link.CutAtEnd();
    m_link.UpperCaseLines();
    const char* expected[] = {
        "",  // a plain comment
        "* PROPERTIES",
        "LAYER BRICK",
        "* OTHER GAINS",
        "* BUILDINGS",
        "* END OF THE LAYERS",  // its first five characters are those of "* END"
        "",                     // "*ENDI" is not
        "END",                  // "end" does not cut, and is folded like any line
        "END",
        "",  // everything after the real END is gone
    };
    const NTableFile& table = m_link.GetInputTable();
    ASSERT_EQ(table.GetRowCount(), static_cast<int>(sizeof expected / sizeof expected[0]));
    for (int row = 0; row < table.GetRowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_STREQ(m_link.GetLine(row).GetText(), expected[row]);
    }
}

TEST_F(TrnsysReader, ReadingFailuresStopTheConversion) {
    const struct {
        fs::path input;
        int code;
        int errors;  // messages with that code before the report removes duplicates
    } cases[] = {
        {m_dir / "missing.bui", NTableFile::kCannotOpen, 1},
        {m_dir, NTableFile::kCannotOpen, 1},
        {kFixtures / "tabs_on_two_rows.bui", 9999, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.string());
        NLinkTRNSYS link;
        link.SetPrintFlag(0);
        EXPECT_EQ(link.ReadInputFile(NString(c.input.c_str())), c.code);
        EXPECT_EQ(CountCode(link.GetErrors(), c.code), c.errors);
        EXPECT_EQ(link.ConvertTRNSYSToDorvex(NString(c.input.c_str()), NString((m_dir / "out.dvx").c_str())),
                  c.code);
        EXPECT_FALSE(fs::exists(m_dir / "out.dvx"));
    }
    NLinkTRNSYS link;
    link.SetPrintFlag(0);
    link.ReadInputFile(NString((m_dir / "missing.bui").c_str()));
    EXPECT_TRUE(HasMessage(link.GetErrors(), NTableFile::kCannotOpen, "Error while reading file "));
    NLinkTRNSYS folder;
    folder.SetPrintFlag(0);
    folder.ReadInputFile(NString(m_dir.c_str()));
    EXPECT_TRUE(
        HasMessage(folder.GetErrors(), NTableFile::kCannotOpen,
                   "Error while reading file " + m_dir.string() + " : est un dossier, pas un fichier"));
}

TEST_F(TrnsysReader, WalkEndsWithTheFirstMissingConstructAndTheLaterVersionIsRefused) {
    const struct {
        const char* fixture;
        int code;
        const char* message;  // the one error, naming what is missing
    } cases[] = {
        {"unknown_lines_only.bui", NLinkTRNSYS::kNoLayerCode,
         "Aucune couche (LAYER) avant la ligne END (ligne 4) : ce n'est pas un b\xE2timent TRNSYS Type 56"},
        {"no_wall_type.bui", NLinkTRNSYS::kNoWallTypeCode,
         "Aucun type de mur ou de fen\xEAtre (WALL, WINDOW) avant la ligne END (ligne 6)"},
        {"no_zone.bui", NLinkTRNSYS::kNoZoneCode, "Aucune zone (ZONE) avant la ligne END (ligne 8)"},
        {"later_version_construction.bui", NLinkTRNSYS::kUnsupportedCode, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        NLinkTRNSYS link;
        link.SetPrintFlag(0);
        EXPECT_EQ(link.ConvertTRNSYSToDorvex(NString((kFixtures / c.fixture).c_str()),
                                             NString((m_dir / "out.dvx").c_str())),
                  c.code);
        EXPECT_FALSE(fs::exists(m_dir / "out.dvx"));
        if (c.message) {
            EXPECT_EQ(link.GetErrors().GetCount(), 1);
            EXPECT_TRUE(HasMessage(link.GetErrors(), c.code, c.message));
        }
    }
    // The texts follow the converter's language, which Tessiv leaves French.
    NLinkTRNSYS english;
    english.SetPrintFlag(0);
    english.SetFrenchFlag(0);
    english.ConvertTRNSYSToDorvex(NString((kFixtures / "no_zone.bui").c_str()),
                                  NString((m_dir / "out.dvx").c_str()));
    EXPECT_TRUE(HasMessage(english.GetErrors(), NLinkTRNSYS::kNoZoneCode,
                           "No zone (ZONE) before the END line (line 8)"));
    NLinkTRNSYS link;
    link.SetPrintFlag(0);
    link.ConvertTRNSYSToDorvex(NString((kFixtures / "later_version_construction.bui").c_str()),
                               NString((m_dir / "out.dvx").c_str()));
    EXPECT_TRUE(HasMessage(link.GetErrors(), NLinkTRNSYS::kUnsupportedCode, "CONSTRUCTION EXT_WALL"));
}

}  // namespace

namespace {

// The last zone's block runs to the end of the table: its last row is read,
// and the pass ends there.
TEST_F(TrnsysReader, LastZoneBlockEndsWithTheTable) {
    const struct {
        const char* fixture;
        int code;
    } cases[] = {
        {"zone_at_end_of_table.bui", 0},
        {"zone_at_end_of_table_bad_wall.bui", 18431},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        NLinkTRNSYS link;
        link.SetPrintFlag(0);
        ASSERT_EQ(link.ReadInputFile(NString((kFixtures / c.fixture).c_str())), 0);
        link.BlankCommentLines();
        link.CutAtEnd();
        link.UpperCaseLines();
        EXPECT_EQ(link.ParseBuilding(), c.code);
        if (c.code != 0) {
            EXPECT_TRUE(HasMessage(link.GetErrors(), c.code, "Wall type not found for Z2"));
        }
    }
}

// REGIME lines are the regime's own: a construct name holding ZONE neither
// ends the zone's block nor binds to another zone.
TEST_F(TrnsysReader, RegimeLinesBindToTheirZone) {
    ASSERT_EQ(Convert(kFixtures / "regime_names_holding_zone.bui"), 0);
    NTableFile rows;
    ASSERT_EQ(rows.ReadDataFromFile(NString(m_output.c_str()), -1, false), 0);
    int walls = 0, regulators = 0, rooms = 0;
    for (int row = 0; row < rows.GetRowCount(); ++row) {
        const std::string key = rows.GetCellText(row, 0).GetText();
        const std::string name = rows.GetCellText(row, 8).GetText();
        walls += key == "OSFWAL";
        regulators += key == "OSRTAI" && (name.rfind("HEATER_", 0) == 0 || name.rfind("COOLER_", 0) == 0);
        rooms += key == "OVLVIN" && name == "Z1";
    }
    EXPECT_EQ(walls, 2);
    EXPECT_EQ(regulators, 2);
    EXPECT_EQ(rooms, 1);
}

}  // namespace

namespace {

// The shipped example through Tessiv itself, run from the data folder as its
// command file expects; the report stays French although nothing asks for it.
TEST_F(TrnsysReader, ShippedExampleConvertsThroughTessiv) {
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    const fs::path tessiv = fs::path(self).parent_path() / "tessiv";
    ASSERT_TRUE(fs::exists(tessiv));
    fs::create_directories(m_dir / "examples");
    fs::copy(kRepository / "examples" / "trnsys_two_zones", m_dir / "examples" / "trnsys_two_zones",
             fs::copy_options::recursive);
    fs::copy(kRepository / "data", m_dir / "data", fs::copy_options::recursive);
    fs::create_directories(m_dir / "build");

    const std::string command = "cd '" + (m_dir / "data").string() + "' && '" + tessiv.string() +
                                "' ../examples/trnsys_two_zones/command.txt < /dev/null 2>&1";
    std::string console;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) console.append(buffer, got);
    EXPECT_EQ(pclose(pipe), 0);

    EXPECT_NE(console.find("Fichier sortie = ../build/trnsys_two_zones.dvx"), std::string::npos) << console;
    EXPECT_NE(console.find("Step 5/5\n"), std::string::npos) << console;
    NTableFile rows;
    ASSERT_EQ(rows.ReadDataFromFile(NString((m_dir / "build" / "trnsys_two_zones.dvx").c_str()), -1, false),
              0)
        << console;
    EXPECT_EQ(console.find("## Erreur"), std::string::npos) << console;
    int walls = 0, windows = 0, rooms = 0, gains = 0, regulators = 0, airChanges = 0;
    for (int row = 0; row < rows.GetRowCount(); ++row) {
        const std::string key = rows.GetCellText(row, 0).GetText();
        const std::string name = rows.GetCellText(row, 8).GetText();
        walls += key == "OSFWAL";
        windows += key == "OSFWND";
        gains += key == "OCREQP";
        regulators += key == "OSRTAI" && (name.rfind("HEATER_", 0) == 0 || name.rfind("COOLER_", 0) == 0);
        airChanges += key == "OSRVOL";
        if (key == "OVLVIN" && (name == "WEST_ROOM" || name == "EAST_ROOM")) {
            ++rooms;
            // TINITIAL and PHINITIAL end the room's row.
            const int cells = rows.GetCellCount(row);
            EXPECT_STREQ(rows.GetCellText(row, cells - 2).GetText(), "20") << name;
            EXPECT_STREQ(rows.GetCellText(row, cells - 1).GetText(), "50") << name;
        }
    }
    // Five own walls per room and the partition, declared from both rooms, once.
    EXPECT_EQ(walls, 11);
    EXPECT_EQ(windows, 2);
    EXPECT_EQ(rooms, 2);
    // Each room's REGIME: its gain, heating and cooling, and infiltration.
    EXPECT_EQ(gains, 2);
    EXPECT_EQ(regulators, 4);
    EXPECT_EQ(airChanges, 2);
}

}  // namespace

namespace {

// The notices met during the walk become French warnings whatever the result.
TEST_F(TrnsysReader, NoticesBecomeWarningsAtTheEndOfThePass) {
    ASSERT_EQ(m_link.ReadInputFile(NString((kFixtures / "no_zone.bui").c_str())), 0);
    m_link.BlankCommentLines();
    m_link.CutAtEnd();
    m_link.UpperCaseLines();
    m_link.SetNotice(NLinkTRNSYS::kNoticeSchedule, 1);
    m_link.SetNotice(NLinkTRNSYS::kNoticeInput, 1);
    m_link.SetNotice(NLinkTRNSYS::kNoticeNoFsky, 1);
    EXPECT_EQ(m_link.ParseBuilding(), NLinkTRNSYS::kNoZoneCode);
    for (const char* text :
         {"La passerelle ignore le mot-cl\xE9 SCHEDULE", "La passerelle ignore le mot-cl\xE9 INPUT",
          "FSKY absent, valeur donnee par defaut"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(HasMessage(m_link.GetWarnings(), 0, text));
    }
}

}  // namespace
