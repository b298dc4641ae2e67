// Default data: the default-data file reader, the default values with their
// glazing sets from the library, and the shipped default-data file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "nfmt/NNeutFrmt.h"
#include "tests/NTempFolder.h"

namespace {

using Lines = std::vector<std::string>;

// Ends with a slash because the tests append folder names directly, and those names end with a
// slash as well for the reader, which looks for default.txt there.
const std::string kFixtures = std::string(TEST_DATA_DIR) + "/neut/";

// Copies the command table, in row order, into standard strings, so that one comparison covers
// content, order and count and a failure prints readable text.
Lines CommandLines(const NNeutFrmt& converter) {
    Lines lines;
    const NNFmtData& data = converter.GetNFmtData();
    for (int row = 0; row < data.GetCommandCount(); ++row)
        lines.emplace_back(data.GetCommandText(row).GetText());
    return lines;
}

Lines MessageLines(const NMessageList& list) {
    Lines lines;
    for (int i = 0; i < list.GetCount(); ++i) lines.emplace_back(list.GetAt(i)->line.GetText());
    return lines;
}

// The library is looked up in the working directory.
class NWorkingDirectory {
public:
    // The old directory is saved by the initialiser before the change is made. If the new path
    // cannot be entered the constructor throws, the destructor does not run and the process stays
    // where it was.
    explicit NWorkingDirectory(const std::filesystem::path& path)
        : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    // Runs on early returns from a failed ASSERT too, so later tests start from the original
    // directory.
    ~NWorkingDirectory() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};

// The reader appends these two lines after whatever it accepted from the file, slope first.
const char kDefaultSlope[] = "LET DVX_DEFAULT_SLOPE = SLOPE(90)";
const char kDefaultAzimuth[] = "LET DVX_DEFAULT_AZIMUTH = AZIMUTH(0)";

TEST(NDefaultDataTest, AcceptsAzimuthLinesOnlyAndAlwaysAddsTheTwoDefaults) {
    NNeutFrmt converter;
    // The converter and its error list each hold a language flag. Both are set to 0 here so that
    // the lines begin with "Error" and not "Erreur".
    converter.SetFrenchFlag(0);
    converter.GetErrors().SetFrenchFlag(0);
    // Two bad lines do not stop the reading: the accepted azimuths and the two defaults are still
    // stored. The returned 9999 is the code of the first of the two errors listed below.
    EXPECT_EQ(converter.ReadDefaultDataFile((kFixtures + "default_types_and_skips/").c_str()), 9999);
    EXPECT_EQ(CommandLines(converter),
              (Lines{"LET DVX_S = AZIMUTH(0)", "LET DVX_SW = AZIMUTH(45)", kDefaultSlope, kDefaultAzimuth}));
    EXPECT_EQ(MessageLines(converter.GetErrors()),
              (Lines{"## Error 9999 : Forbidden type in default data file DVX_X : SLOPE",
                     "## Error 18206 : undefined type in command line FOO(1)"}));
    EXPECT_EQ(converter.GetErrorCount(), 2);
}

TEST(NDefaultDataTest, ReaderFailuresCarryTheReadersText) {
    // A null text stands for a case that must leave the error list empty.
    struct Case {
        const char* directory;
        int code;
        const char* text;  // found in the error line
        Lines lines;
    };
    // A file with nothing but comments is valid and yields the two defaults. A tab or a missing
    // file is a failure, and then not even the defaults are added.
    const Case cases[] = {
        {"default_comments_only/", 0, nullptr, {kDefaultSlope, kDefaultAzimuth}},
        {"default_with_tab/", 9999, "## Error 9999 : The file contains tabs in line ", {}},
        {"no_such_folder/", 18254, "default.txt: file doesn't exist", {}},
    };
    for (const Case& c : cases) {
        NNeutFrmt converter;
        converter.SetFrenchFlag(0);
        converter.GetErrors().SetFrenchFlag(0);
        EXPECT_EQ(converter.ReadDefaultDataFile((kFixtures + c.directory).c_str()), c.code) << c.directory;
        EXPECT_EQ(CommandLines(converter), c.lines) << c.directory;
        const Lines errors = MessageLines(converter.GetErrors());
        if (!c.text) {
            EXPECT_TRUE(errors.empty()) << c.directory;
            // Leaves before the checks that read errors[0], which does not exist in this case.
            continue;
        }
        // Has to be an ASSERT, since the next lines index the first element.
        ASSERT_EQ(errors.size(), 1u) << c.directory;
        // Searched as a part of the line, because the full line may also carry details such as the
        // path of the file.
        EXPECT_NE(errors[0].find(c.text), std::string::npos) << errors[0];
        // The specific text must come through and not a placeholder for an unknown code.
        EXPECT_EQ(errors[0].find("Undefined text"), std::string::npos) << errors[0];
    }
}

TEST(NDefaultDataTest, DefaultValuesThenOneGlazingSetPerLibraryRecord) {
    // Must be in place before DefineDefaultValues, which opens the library by its bare file name.
    NWorkingDirectory here(kFixtures + "w4_three_records");
    NNeutFrmt converter;
    EXPECT_EQ(converter.DefineDefaultValues(), 0);
    EXPECT_EQ(converter.GetErrorCount(), 0);
    // The order is part of the contract, because each name is defined before a later line uses it.
    // Fourteen default lines come first. Each record then adds a width and a layer per pane and
    // one sandwich, so n panes give 2n + 1 lines: record 11 has two panes and 5 lines, record 12
    // has three and 7, record 13 has one and 3. In a sandwich a gas layer stands between
    // neighbouring panes and the painting closes both ends. A zero width, as in record 13, is
    // still written.
    const Lines expected = {
        "LET DVX_UNIT_LENGTH = LENGTH(1)",
        "LET DVX_DEFAULT_GLASS = MATERIAL(1.06;750;2500;0.85;0.08)",
        "LET DVX_DEFAULT_GLASS_ABSORPTION = ABSORPTION(0.08)",
        "LET DVX_DEFAULT_GLASS_EMISSION = EMISSION(0.98)",
        "LET DVX_DEFAULT_GLASS_THERMAL_EXC_COEFF = THERMAL_EXC_COEFF(15.0)",
        "LET DVX_DEFAULT_GLASS_PAINTING = COATING(DVX_DEFAULT_GLASS_ABSORPTION;DVX_DEFAULT_GLASS_EMISSION;"
        "DVX_DEFAULT_GLASS_THERMAL_EXC_COEFF)",
        "LET DVX_DEFAULT_GLASS_WIDTH = LENGTH(0.003)",
        "LET DVX_DEFAULT_GLASS_LAYER = LAYER(DVX_DEFAULT_GLASS;DVX_DEFAULT_GLASS_WIDTH)",
        "LET DVX_DEFAULT_GLAZING_GAS = MATERIAL(0.026;1.2;1007;1.00;0.00)",
        "LET DVX_DEFAULT_GLAZING_GAS_WIDTH = LENGTH(0.012)",
        "LET DVX_DEFAULT_GLAZING_GAS_LAYER = LAYER(DVX_DEFAULT_GLAZING_GAS;DVX_DEFAULT_GLAZING_GAS_WIDTH)",
        "LET DVX_DEFAULT_BIG_POWER = POWER(1000000)",
        "LET DVX_DEFAULT_GLASS_SANDWICH_SINGLE_PANE = "
        "SANDWICH(DVX_DEFAULT_GLASS_PAINTING;DVX_DEFAULT_GLASS_LAYER;"
        "DVX_DEFAULT_GLASS_PAINTING)",
        "LET DVX_DEFAULT_GLASS_SANDWICH_DOUBLE_PANE = "
        "SANDWICH(DVX_DEFAULT_GLASS_PAINTING;DVX_DEFAULT_GLASS_LAYER;"
        "DVX_DEFAULT_GLAZING_GAS_LAYER;DVX_DEFAULT_GLASS_LAYER;DVX_DEFAULT_GLASS_PAINTING)",
        "LET DVX_LIB_GLS_LAYER_WIDTH_11_1 = LENGTH(0.004)",
        "LET DVX_LIB_GLS_LAYER_11_1 = LAYER(DVX_DEFAULT_GLASS;DVX_LIB_GLS_LAYER_WIDTH_11_1)",
        "LET DVX_LIB_GLS_LAYER_WIDTH_11_2 = LENGTH(0.006)",
        "LET DVX_LIB_GLS_LAYER_11_2 = LAYER(DVX_DEFAULT_GLASS;DVX_LIB_GLS_LAYER_WIDTH_11_2)",
        "LET DVX_LIB_GLS_SANDWICH_11 = SANDWICH(DVX_DEFAULT_GLASS_PAINTING;DVX_LIB_GLS_LAYER_11_1;"
        "DVX_DEFAULT_GLAZING_GAS_LAYER;DVX_LIB_GLS_LAYER_11_2;DVX_DEFAULT_GLASS_PAINTING)",
        "LET DVX_LIB_GLS_LAYER_WIDTH_12_1 = LENGTH(0.003)",
        "LET DVX_LIB_GLS_LAYER_12_1 = LAYER(DVX_DEFAULT_GLASS;DVX_LIB_GLS_LAYER_WIDTH_12_1)",
        "LET DVX_LIB_GLS_LAYER_WIDTH_12_2 = LENGTH(0.005)",
        "LET DVX_LIB_GLS_LAYER_12_2 = LAYER(DVX_DEFAULT_GLASS;DVX_LIB_GLS_LAYER_WIDTH_12_2)",
        "LET DVX_LIB_GLS_LAYER_WIDTH_12_3 = LENGTH(0.008)",
        "LET DVX_LIB_GLS_LAYER_12_3 = LAYER(DVX_DEFAULT_GLASS;DVX_LIB_GLS_LAYER_WIDTH_12_3)",
        "LET DVX_LIB_GLS_SANDWICH_12 = SANDWICH(DVX_DEFAULT_GLASS_PAINTING;DVX_LIB_GLS_LAYER_12_1;"
        "DVX_DEFAULT_GLAZING_GAS_LAYER;DVX_LIB_GLS_LAYER_12_2;DVX_DEFAULT_GLAZING_GAS_LAYER;DVX_LIB_GLS_"
        "LAYER_12_3;"
        "DVX_DEFAULT_GLASS_PAINTING)",
        "LET DVX_LIB_GLS_LAYER_WIDTH_13_1 = LENGTH(0)",
        "LET DVX_LIB_GLS_LAYER_13_1 = LAYER(DVX_DEFAULT_GLASS;DVX_LIB_GLS_LAYER_WIDTH_13_1)",
        "LET DVX_LIB_GLS_SANDWICH_13 = SANDWICH(DVX_DEFAULT_GLASS_PAINTING;DVX_LIB_GLS_LAYER_13_1;"
        "DVX_DEFAULT_GLASS_PAINTING)",
    };
    EXPECT_EQ(CommandLines(converter), expected);
}

TEST(NDefaultDataTest, MissingLibraryStillGivesTheDefaultValues) {
    const NTempFolder folder("neut_without_library");
    const std::filesystem::path& empty = folder.Path();
    // Declared after the folder and so destroyed first: the process leaves the temporary directory
    // before the folder object goes away.
    NWorkingDirectory here(empty);
    NNeutFrmt converter;
    // The failure is reported in the result, yet the fourteen fixed lines are in the table, the
    // same number that precede the library sets when the file is found.
    EXPECT_EQ(converter.DefineDefaultValues(), 9999);
    EXPECT_EQ(converter.GetNFmtData().GetCommandCount(), 14);
    // No language flag is set in this test, so the line carries the "Erreur" prefix in front of
    // the English text.
    EXPECT_EQ(MessageLines(converter.GetErrors()),
              Lines{"## Erreur 9999 : Error while opening the Windows file W4-lib.dat"});
}

// The shipped file: every orientation an input may name, as the azimuths of
// the orientation words (SOUTH 0, WEST 90, NORTH 180, EAST -90).
TEST(NDefaultDataTest, ShippedFileDefinesTheOrientations) {
    NNeutFrmt converter;
    // An ASSERT, as the lookups below mean nothing if the file was not read.
    ASSERT_EQ(converter.ReadDefaultDataFile((std::string(TEST_DATA_DIR) + "/../../data/").c_str()), 0);
    EXPECT_EQ(converter.GetErrorCount(), 0);
    // Azimuths beyond 180 are given as negative angles, so the name with 270 maps to 270 - 360 =
    // -90, the same as E and EAST.
    const std::pair<const char*, const char*> cases[] = {
        {"S", "0"},          {"SW", "45"},        {"W", "90"},         {"NW", "135"},   {"N", "180"},
        {"NE", "-135"},      {"E", "-90"},        {"SE", "-45"},       {"SOUTH", "0"},  {"WEST", "90"},
        {"NORTH", "180"},    {"EAST", "-90"},     {"HORIZONTAL", "0"}, {"S_0_90", "0"}, {"W_90_90", "90"},
        {"N_180_90", "180"}, {"E_270_90", "-90"}, {"H_0_0", "0"},
    };
    // The lookup gives back the right-hand side of the command alone, for example AZIMUTH(45) for
    // DVX_SW, without the LET part.
    for (const auto& c : cases)
        EXPECT_EQ(std::string(converter.GetCommandFromName(NString("DVX_") + c.first).GetText()),
                  std::string("AZIMUTH(") + c.second + ")")
            << c.first;
}

}  // namespace
