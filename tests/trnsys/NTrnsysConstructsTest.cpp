/*
 * Runs the construct readers of NLinkTRNSYS one at a time on a few lines held in memory, then
 * checks the commands they add to the neutral-format data or the error code they return. The
 * fixture writes the lines into the link's input table, and a reader takes the row of its
 * construct by reference and moves it to the last row it used. Commands and notices stay in the
 * link when new lines are loaded, so tests that loop over cases clear them or compare counts
 * before and after. The derived fixtures first put a wall type, or a set of gains, heatings and
 * air changes, into the link, because zone lines refer to such constructs by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "trnsys/NLinkTRNSYS.h"

namespace {

// The parts of one expected LET command. The value is the text between the parentheses, with
// several arguments joined by semicolons.
struct Cmd {
    const char* name;
    const char* type;
    const char* value;
};

// Google Test builds a new fixture for each test, so the link starts without commands or notices
// there, but it is shared by the cases inside one test.
class TrnsysConstructs : public ::testing::Test {
protected:
    // Fills the input table directly, one line per row in cell 0. Comment blanking, the cut at END
    // and upper-casing are not run here, so the lines must be written as they look after those
    // steps. Only the table is replaced; what earlier readers stored in the link remains.
    void Load(const std::vector<std::string>& lines) {
        NTableFile& table = link.GetInputTable();
        table.RemoveAllRows();
        for (const std::string& line : lines) {
            const int row = table.AppendRow();
            table.SetCell(row, 0, NString(line.c_str()));
        }
    }
    // Keeps the order of the command table, so comparing with an expected list also checks that a
    // variable is written before the command that uses it.
    std::vector<std::string> Commands() const {
        std::vector<std::string> out;
        const NNFmtData& data = link.GetNFmtData();
        for (int i = 0; i < data.GetCommandCount(); ++i) out.push_back(data.GetCommandText(i).GetText());
        return out;
    }
    // Uses the same formatter as the data class, so these comparisons cover names, types and
    // values but not the layout of a line. Tests that spell out whole lines cover the layout.
    static std::vector<std::string> Expected(const std::vector<Cmd>& cmds) {
        std::vector<std::string> out;
        for (const Cmd& c : cmds)
            out.push_back(NNFmtData::BuildCommandLine("LET", c.name, c.type, c.value).GetText());
        return out;
    }
    NLinkTRNSYS link;
};

// The type decides which of the name and the number count. MATERIAL drops the 7, LAYER appends its
// 3, AREA drops the name X and keeps 12, and HUMIDITY with a name becomes a set point. MIRROR puts
// the zone name first and has no DVX_ prefix.
TEST_F(TrnsysConstructs, VariableNamesFollowTheirTypeRule) {
    struct Case {
        const char* type;
        const char* name;
        int n;
        const char* expected;
    };
    const Case cases[] = {
        {"MATERIAL", "BRICK", 7, "DVX_MATERIAL_BRICK"},
        {"LAYER", "BRICK", 3, "DVX_LAYER_BRICK_3"},
        {"SLOPE", "90", 1, "DVX_SLOPE_90_DEG"},
        {"POWER", "HEAT1", 1, "DVX_POWER_HEAT1"},
        {"AIRCHANGE", "INF1", 1, "DVX_AIRCHANGE_INF1"},
        {"TEMPERATURE", "", 4, "DVX_TEMPERATURE_4"},
        {"HUMIDITY", "HEAT1", 4, "DVX_HEAT1_HUMIDITY_SetPoint"},
        {"MIRROR", "ZONE1", 0, "ZONE1_MIRROR"},
        {"AREA", "X", 12, "DVX_AREA_12"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(link.BuildVariableName(c.type, c.name, c.n).GetText(), c.expected) << c.type;
}

// The expected figures fit a conversion factor of 0.2777778, not an exact 1/3.6: 720 * 0.2777778 =
// 200.000016. For the massless layer, 0.05 / 0.2777778 is about 0.18 m2.K/W, and 0.001 m over that
// gives 0.005556 W/m.K.
TEST_F(TrnsysConstructs, LayerConvertsToSIUnits) {
    struct Case {
        std::vector<std::string> lines;
        std::vector<Cmd> expected;
    };
    const Case cases[] = {
        // kJ/h.m.K -> W/m.K, kJ/kg.K -> J/kg.K; the length is numbered by the block's last row.
        {{"LAYER BRICK", "CONDUCTIVITY= 3.6 : CAPACITY= 1 : DENSITY= 1800", "THICKNESS= 0.2", "WALL W1"},
         {{"DVX_MATERIAL_BRICK", "MATERIAL", "1;1000;1800"},
          {"DVX_LENGTH_2", "LENGTH", "0.2"},
          {"DVX_LAYER_BRICK_0", "LAYER", "DVX_MATERIAL_BRICK;DVX_LENGTH_2"}}},
        // Massless: same resistance over 0.001 m.
        {{"LAYER AIR", "RESISTANCE= 0.05"},
         {{"DVX_MATERIAL_AIR", "MATERIAL", "0.005556;1000;1.2"},
          {"DVX_LENGTH_1", "LENGTH", "0.001"},
          {"DVX_LAYER_AIR_0", "LAYER", "DVX_MATERIAL_AIR;DVX_LENGTH_1"}}},
        // No THICKNESS, and a thickness below the floor, both give 0.001.
        {{"LAYER FOIL", "CONDUCTIVITY= 720 : CAPACITY= 0.9 : DENSITY= 2700", "LAYER NEXT"},
         {{"DVX_MATERIAL_FOIL", "MATERIAL", "200.000016;900;2700"},
          {"DVX_LENGTH_1", "LENGTH", "0.001"},
          {"DVX_LAYER_FOIL_0", "LAYER", "DVX_MATERIAL_FOIL;DVX_LENGTH_1"}}},
        {{"LAYER THIN", "CONDUCTIVITY= 1 : CAPACITY= 1 : DENSITY= 1 : THICKNESS= 0.0001"},
         {{"DVX_MATERIAL_THIN", "MATERIAL", "0.277778;1000;1"},
          {"DVX_LENGTH_1", "LENGTH", "0.001"},
          {"DVX_LAYER_THIN_0", "LAYER", "DVX_MATERIAL_THIN;DVX_LENGTH_1"}}},
    };
    for (const Case& c : cases) {
        // The whole command list is compared, so what the previous case wrote has to go first.
        link.GetNFmtData().RemoveAllCommands();
        Load(c.lines);
        int row = 0;
        ASSERT_EQ(link.ReadLayer(row), 0) << c.lines[0];
        EXPECT_EQ(Commands(), Expected(c.expected)) << c.lines[0];
    }
}

TEST_F(TrnsysConstructs, LayerScanStopsAtTheNextConstruct) {
    // The next layer's CAPACITY must not be borrowed.
    Load({"LAYER A", "CONDUCTIVITY= 1 : DENSITY= 1", "LAYER B", "CAPACITY= 1"});
    // A reader is called with the row of its own header line, not with the first line of values.
    int row = 0;
    // 18433 is the code for a missing CAPACITY. The check comes before any command is written, so
    // the conductivity and density already found leave no trace.
    EXPECT_EQ(link.ReadLayer(row), 18433);
    EXPECT_EQ(link.GetNFmtData().GetCommandCount(), 0);
}

// Each missing property has its own code: 18432 for CONDUCTIVITY, 18434 for DENSITY. With only a
// THICKNESS all three are missing and the density code is the one returned. A header with no row
// after it counts as truncated, and a header without a name gives 9999.
TEST_F(TrnsysConstructs, DamagedLayersEndWithAnError) {
    struct Case {
        std::vector<std::string> lines;
        int code;
    };
    const Case cases[] = {
        {{"LAYER A", "CONDUCTIVITY= 1 : CAPACITY= 1"}, 18434},
        {{"LAYER A", "THICKNESS= 0.1"}, 18434},
        {{"LAYER A", "CAPACITY= 1 : DENSITY= 1"}, 18432},
        {{"LAYER A"}, NLinkTRNSYS::kTruncatedCode},
        {{"LAYER A", "RESISTANCE= 2*X"}, NLinkTRNSYS::kUnsupportedCode},
        {{"LAYER A", "CONDUCTIVITY= INPUT 1 : CAPACITY= 1 : DENSITY= 1"}, NLinkTRNSYS::kUnsupportedCode},
        {{"LAYER"}, 9999},
    };
    for (const Case& c : cases) {
        Load(c.lines);
        int row = 0;
        EXPECT_EQ(link.ReadLayer(row), c.code) << c.lines.back();
    }
}

// Each listed name is looked up in the default data, so that file must be read first. An empty
// list passes, and one unknown name among others is enough for 18447.
TEST_F(TrnsysConstructs, OrientationsMustBeInTheDefaultData) {
    ASSERT_EQ(link.ReadDefaultDataFile(NString(TEST_DATA_DIR "/../../data/")), 0);
    struct Case {
        const char* line;
        int code;
    };
    const Case cases[] = {
        {"ORIENTATIONS S_0_90 W_90_90 H_0_0", 0},
        {"ORIENTATIONS", 0},
        {"ORIENTATIONS S_0_90 NOWHERE_1_2 N_180_90", 18447},
    };
    for (const Case& c : cases) {
        Load({c.line});
        int row = 0;
        EXPECT_EQ(link.CheckOrientations(row), c.code) << c.line;
    }
}

// The first number in DVX_LENGTH_2_1 is the position in the LAYERS list, and the THICKNESS values
// are matched by that position. The second thickness, 0.0001, is raised to 0.001. The emission of
// 0.9 is not in the input; it is a default. The sandwich runs from the front coating through the
// layers to the back coating. BRICK and AIR were never read here, so the reader does not require
// their materials to exist.
TEST_F(TrnsysConstructs, WallTypeBuildsLayersCoatingsAndSandwich) {
    Load({"WALL EXT", "LAYERS = BRICK AIR", "ABS-FRONT= 0.6 : ABS-BACK= 0.4", "HFRONT= 36 : HBACK= 11",
          "THICKNESS= 0.2 0.0001", "WALL NEXT"});
    int row = 0;
    ASSERT_EQ(link.ReadWallType(row), 0);
    // The row stops on the last line of the block, leaving WALL NEXT at row 5 to be read as a
    // construct of its own.
    EXPECT_EQ(row, 4);
    EXPECT_EQ(
        Commands(),
        Expected({{"DVX_LENGTH_1_1", "LENGTH", "0.2"},
                  {"DVX_LAYER_1_1", "LAYER", "DVX_MATERIAL_BRICK;DVX_LENGTH_1_1"},
                  {"DVX_LENGTH_2_1", "LENGTH", "0.001"},
                  {"DVX_LAYER_2_1", "LAYER", "DVX_MATERIAL_AIR;DVX_LENGTH_2_1"},
                  {"DVX_ABSORPTION_1", "ABSORPTION", "0.6"},
                  {"DVX_EMISSION_1", "EMISSION", "0.9"},
                  // Surface coefficients converted from kJ/h.m2.K.
                  {"DVX_THERMAL_EXC_COEFF_1", "THERMAL_EXC_COEFF", "10.000001"},
                  {"DVX_TYPREVT_1", "TYPREVT", "DVX_ABSORPTION_1;DVX_EMISSION_1;DVX_THERMAL_EXC_COEFF_1"},
                  {"DVX_ABSORPTION_2", "ABSORPTION", "0.4"},
                  {"DVX_EMISSION_2", "EMISSION", "0.9"},
                  {"DVX_THERMAL_EXC_COEFF_2", "THERMAL_EXC_COEFF", "3.055556"},
                  {"DVX_TYPREVT_2", "TYPREVT", "DVX_ABSORPTION_2;DVX_EMISSION_2;DVX_THERMAL_EXC_COEFF_2"},
                  {"EXT", "SANDWICH", "DVX_TYPREVT_1;DVX_LAYER_1_1;DVX_LAYER_2_1;DVX_TYPREVT_2"}}));
}

// Without a THICKNESS list the sandwich names DVX_LAYER_BRICK_0 and DVX_LAYER_AIR_0, the very
// names ReadLayer gives to its layers. A change to that naming in one reader must be made in the
// other.
TEST_F(TrnsysConstructs, WallTypeWithoutThicknessUsesTheLayerConstructs) {
    Load({"WALL INT", "LAYERS = BRICK AIR", "ABS-FRONT= 0.6 : ABS-BACK= 0.6 : HFRONT= 11 : HBACK= 11",
          "ZONE Z1"});
    int row = 0;
    ASSERT_EQ(link.ReadWallType(row), 0);
    const std::vector<std::string> commands = Commands();
    // Calling back() on an empty vector is undefined, so the test has to end here if nothing was
    // written.
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back(),
              NNFmtData::BuildCommandLine("LET", "INT", "SANDWICH",
                                          "DVX_TYPREVT_1;DVX_LAYER_BRICK_0;DVX_LAYER_AIR_0;DVX_TYPREVT_2")
                  .GetText());
}

// A missing ABS-BACK gives 18446, a missing ABS-FRONT 18445 and missing surface coefficients
// 18431. The THICKNESS list must cover the layers: one value for A and B is refused instead of
// being reused for the second layer.
TEST_F(TrnsysConstructs, DamagedWallTypesEndWithAnError) {
    struct Case {
        std::vector<std::string> lines;
        int code;
    };
    const Case cases[] = {
        {{"WALL W", "LAYERS = A", "ABS-FRONT= 0.6 : HFRONT= 11 : HBACK= 11"}, 18446},
        {{"WALL W", "LAYERS = A", "ABS-BACK= 0.6 : HFRONT= 11 : HBACK= 11"}, 18445},
        {{"WALL W", "LAYERS = A", "ABS-FRONT= 0.6 : ABS-BACK= 0.6"}, 18431},
        // The next wall's coefficients are not borrowed.
        {{"WALL W", "LAYERS = A", "ABS-FRONT= 0.6 : ABS-BACK= 0.6", "WALL V", "HFRONT= 11 : HBACK= 11"},
         18431},
        {{"WALL W", "LAYERS =", "ABS-FRONT= 0.6 : ABS-BACK= 0.6 : HFRONT= 11 : HBACK= 11"}, 9999},
        {{"WALL W"}, NLinkTRNSYS::kTruncatedCode},
        {{"WALL W", "CONSTRUCTION X"}, NLinkTRNSYS::kUnsupportedCode},
        {{"WALL W", "LAYERS = A B", "THICKNESS= 0.1",
          "ABS-FRONT= 0.6 : ABS-BACK= 0.6 : HFRONT= 11 : HBACK= 11"},
         NLinkTRNSYS::kUnsupportedCode},
        {{"WALL W", "LAYERS = A", "ABS-FRONT= 0.6 : ABS-BACK= 0.6 : HFRONT= INPUT 1 : HBACK= 11"},
         NLinkTRNSYS::kUnsupportedCode},
    };
    for (const Case& c : cases) {
        Load(c.lines);
        int row = 0;
        EXPECT_EQ(link.ReadWallType(row), c.code) << c.lines.back();
    }
}

// A wall type known to the command table, and the default data for orientations.
class TrnsysZoneWalls : public TrnsysConstructs {
protected:
    void SetUp() override {
        ASSERT_EQ(link.ReadDefaultDataFile(NString(TEST_DATA_DIR "/../../data/")), 0);
        // ReadZoneWall looks for a SANDWICH with the wall's type name. Its arguments A;B;C are
        // defined nowhere, which these tests can afford because the reader does not follow them.
        link.GetNFmtData().AddCommandLine("LET", "EXT", "SANDWICH", "A;B;C");
        base = link.GetNFmtData().GetCommandCount();
    }
    // Replaces the input with this one line and reads it as a wall of the given zone. Commands
    // from earlier calls stay, which the tests on repeated slopes and shared walls depend on.
    int Run(const char* line, const char* zone = "Z1") {
        Load({line});
        int row = 0;
        return link.ReadZoneWall(row, zone);
    }
    // The wall itself is written after the variables it uses, so it is the last command once a
    // wall has been read successfully.
    std::string LastCommand() const { return Commands().back(); }
    int Added() const { return link.GetNFmtData().GetCommandCount() - base; }
    int base = 0;
};

// The zone and its neighbour are the last two arguments, and the closing bracket in each pattern
// pins them to the end of the command. An identical boundary points to the zone's own mirror, an
// internal wall to "---".
TEST_F(TrnsysZoneWalls, NeighbourFollowsTheBoundaryKind) {
    struct Case {
        const char* line;
        const char* neighbour;
    };
    const Case cases[] = {
        {"WALL =EXT : AREA= 10 : EXTERNAL : ORI=S_0_90 : FSKY=0.5", ";Z1;EXTERIOR)"},
        {"WALL =EXT : AREA= 10 : ADJACENT=Z2 : BACK", ";Z1;Z2)"},
        {"WALL =EXT : AREA= 10 : BOUNDARY=IDENTICAL", ";Z1;Z1_MIRROR)"},
        {"WALL =EXT : AREA= 10 : INTERNAL", ";Z1;---)"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Run(c.line), 0) << c.line;
        const std::string last = LastCommand();
        EXPECT_NE(last.find(c.neighbour), std::string::npos) << last;
        // Building objects are written with ADD, while the variables they refer to use LET.
        EXPECT_EQ(last.rfind("ADD ", 0), 0u) << last;
    }
}

// With FSKY 0.5 the cosine is 2 * 0.5 - 1 = 0, which gives 90 degrees and the name
// DVX_SLOPE_90_DEG. The ends of the range, 1 and 0, give 0 and 180.
TEST_F(TrnsysZoneWalls, SlopeComesFromTheSkyViewFactor) {
    struct Case {
        const char* fsky;
        const char* slope;
    };
    // acos(2 FSKY - 1) in degrees.
    const Case cases[] = {{"1", "0"}, {"0.5", "90"}, {"0", "180"}};
    for (const Case& c : cases) {
        ASSERT_EQ(Run((std::string("WALL =EXT : AREA= 4 : EXTERNAL : ORI=W_90_90 : FSKY=") + c.fsky).c_str()),
                  0);
        const std::string name = std::string("DVX_SLOPE_") + c.slope + "_DEG";
        EXPECT_NE(LastCommand().find(";DVX_W_90_90;" + name + ";"), std::string::npos) << LastCommand();
    }
    // A slope already defined is not written again.
    const int before = link.GetNFmtData().GetCommandCount();
    ASSERT_EQ(Run("WALL =EXT : AREA= 4 : EXTERNAL : ORI=W_90_90 : FSKY=0.5"), 0);
    // This wall repeats one from the loop, and it is still added: external walls are not merged as
    // adjacent ones are. A third command here would be the slope written again.
    EXPECT_EQ(link.GetNFmtData().GetCommandCount() - before, 2);
    EXPECT_EQ(link.GetNotice(NLinkTRNSYS::kNoticeNoFsky), 0);
}

// An external wall without FSKY or ORI falls back on the default azimuth and slope, and a boundary
// given by INPUT is treated as an identical one. Both return 0 and only set a notice, which
// ParseBuilding turns into a warning at the end of its pass.
TEST_F(TrnsysZoneWalls, NoticesAndWarningsLeaveTheConversionGoing) {
    ASSERT_EQ(Run("WALL =EXT : AREA= 4 : EXTERNAL"), 0);
    EXPECT_EQ(link.GetNotice(NLinkTRNSYS::kNoticeNoFsky), 1);
    EXPECT_NE(LastCommand().find(";DVX_DEFAULT_AZIMUTH;DVX_DEFAULT_SLOPE;"), std::string::npos);
    ASSERT_EQ(Run("WALL =EXT : AREA= 4 : BOUNDARY=INPUT 1*TB"), 0);
    EXPECT_EQ(link.GetNotice(NLinkTRNSYS::kNoticeInput), 1);
    EXPECT_NE(LastCommand().find(";Z1_MIRROR)"), std::string::npos);
    // A thermal bridge gives no wall at all.
    const int before = link.GetNFmtData().GetCommandCount();
    ASSERT_EQ(Run("WALL =EXT : AREA= 4 : LENGTH= 3 : EXTERNAL"), 0);
    EXPECT_EQ(link.GetNFmtData().GetCommandCount(), before);
}

// Z1 names Z2 as its neighbour and Z2 names Z1, with the same type and area, so the second
// declaration returns 0 and adds nothing. The zone pair alone does not decide: the wall of area 5
// is kept.
TEST_F(TrnsysZoneWalls, AdjacentWallDeclaredInBothZonesIsImportedOnce) {
    ASSERT_EQ(Run("WALL =EXT : AREA= 12 : ADJACENT=Z2 : BACK", "Z1"), 0);
    const int after = link.GetNFmtData().GetCommandCount();
    ASSERT_EQ(Run("WALL =EXT : AREA= 12 : ADJACENT=Z1 : FRONT", "Z2"), 0);
    EXPECT_EQ(link.GetNFmtData().GetCommandCount(), after);
    // A second, different wall between the same zones still counts.
    ASSERT_EQ(Run("WALL =EXT : AREA= 5 : ADJACENT=Z1 : FRONT", "Z2"), 0);
    EXPECT_GT(link.GetNFmtData().GetCommandCount(), after);
}

// An unknown wall type and a missing AREA share the code 18431. FSKY has to lie between 0 and 1:
// for 1.5 the cosine would be 2, which has no angle.
TEST_F(TrnsysZoneWalls, DamagedWallLinesEndWithAnError) {
    struct Case {
        const char* line;
        int code;
    };
    const Case cases[] = {
        {"WALL =NOPE : AREA= 4 : EXTERNAL", 18431},
        {"WALL =EXT : EXTERNAL : ORI=S_0_90", 18431},
        {"WALL =EXT : AREA= 4 : EXTERNAL : ORI=NOWHERE", 18447},
        {"WALL =EXT : AREA= 2*X : EXTERNAL", NLinkTRNSYS::kUnsupportedCode},
        {"WALL =EXT : AREA= 4 : EXTERNAL : FSKY= 1.5", NLinkTRNSYS::kUnsupportedCode},
        {"WALL =EXT : AREA= 4 : EXTERNAL : FSKY= INPUT 3", NLinkTRNSYS::kUnsupportedCode},
    };
    for (const Case& c : cases) {
        const int before = link.GetNFmtData().GetCommandCount();
        EXPECT_EQ(Run(c.line), c.code) << c.line;
        // A refused line must leave no area or slope behind, so values have to be checked before
        // the first command is written.
        EXPECT_EQ(link.GetNFmtData().GetCommandCount(), before) << c.line;
    }
}

// The first case has a VOLUME only in the block of Z2, and Z1 must not pick it up. An INPUT value
// is refused here, whereas an air change given by INPUT is accepted with a notice.
TEST_F(TrnsysConstructs, ZoneNeedsVolumeAndInitialValues) {
    struct Case {
        std::vector<std::string> lines;
        int code;
    };
    const Case cases[] = {
        {{"ZONE Z1", "TINITIAL= 20 : PHINITIAL= 50", "ZONE Z2", "VOLUME= 100"}, 18431},
        {{"ZONE Z1", "VOLUME= 100 : PHINITIAL= 50"}, 18431},
        {{"ZONE Z1", "VOLUME= 100 : TINITIAL= 20"}, 18431},
        {{"ZONE Z1"}, 18431},
        {{"ZONE Z1", "VOLUME= INPUT 1 : TINITIAL= 20 : PHINITIAL= 50"}, NLinkTRNSYS::kUnsupportedCode},
        {{"ZONE Z1", "VOLUME= 100 : TINITIAL= INPUT 1 : PHINITIAL= 50"}, NLinkTRNSYS::kUnsupportedCode},
    };
    for (const Case& c : cases) {
        Load(c.lines);
        int row = 0;
        EXPECT_EQ(link.ReadZone(row, "Z1"), c.code) << c.lines.back();
    }
    // The loop does not clear the commands, so this one check covers the failed zones together.
    EXPECT_EQ(link.GetNFmtData().GetCommandCount(), 0);
}

TEST_F(TrnsysConstructs, ZoneVolumeCarriesItsInitialValues) {
    // The counter behind the numbered names is static and outlives the link. Without this reset
    // the numbers expected below would depend on the tests run earlier in the process.
    NNeutFrmt::ResetNameCounter();
    Load({"ZONE Z1", "AIRNODE Z1", "VOLUME= 100 : TINITIAL= 20 : PHINITIAL= 50", "ZONE Z2",
          "VOLUME= 60 : TINITIAL= 20 : WINITIAL= 0.008 : PHINITIAL= 50"});
    int row = 0;
    ASSERT_EQ(link.ReadZone(row, "Z1"), 0);
    // ZONE Z2 is the fourth line loaded, hence row 3.
    row = 3;
    ASSERT_EQ(link.ReadZone(row, "Z2"), 0);
    std::vector<std::string> volumes;
    std::vector<std::string> initials;
    for (const std::string& command : Commands()) {
        if (command.find("= VOLUME(") != std::string::npos) volumes.push_back(command);
        if (command.find("= TEMPERATURE(") != std::string::npos ||
            command.find("= HUMIDITY(") != std::string::npos)
            initials.push_back(command);
    }
    // Each value once; the volume reads them from its third argument on.
    EXPECT_EQ(initials, (std::vector<std::string>{"LET DVX_TEMPERATURE_3 = TEMPERATURE(20)",
                                                  "LET DVX_HUMIDITY_4 = HUMIDITY(50)",
                                                  "LET DVX_HUMIDITY_8 = HUMIDITY(0.008)"}));
    // Z2 has the same 20 and 50 as Z1, so it refers to DVX_TEMPERATURE_3 and DVX_HUMIDITY_4 again
    // and gets new numbers only for its dimension and its WINITIAL. The WINITIAL humidity stands
    // before the PHINITIAL one.
    EXPECT_EQ(volumes,
              (std::vector<std::string>{
                  "ADD Z1 = VOLUME(DVX_DIMENSION_2;DVX_TEMPERATURE_3;DVX_TEMPERATURE_3;DVX_HUMIDITY_4)",
                  "ADD Z2 = VOLUME(DVX_DIMENSION_7;DVX_TEMPERATURE_3;DVX_TEMPERATURE_3;DVX_HUMIDITY_8;"
                  "DVX_HUMIDITY_4)"}));
    // A zone ends with its mirror, the name that walls with an identical boundary give as their
    // neighbour.
    EXPECT_EQ(Commands().back(), NNFmtData::BuildCommandLine("LET", "Z2_MIRROR", "MIRROR", "Z2").GetText());
}

// For G1 the radiative share is 900 / 3600 = 0.25 and the convective one 0.75. The power is 3600 *
// 0.2777778 + 0.00001 = 1000.00009, so a gain of zero still has a power of 0.00001. With a zero
// total there is nothing to divide by, and the whole share goes to convection.
TEST_F(TrnsysConstructs, GainsHeatingAndAirChangesGiveTheirVariables) {
    struct Case {
        std::vector<std::string> lines;
        std::vector<Cmd> expected;
    };
    const Case cases[] = {
        // kJ/h -> W; shares LAT;SWR;LWR;CNV.
        {{"GAIN G1", "CONVECTIVE= 2700 : RADIATIVE= 900 : HUMIDITY= 0", "ZONE Z1"},
         {{"DVX_REPARTITION_G1", "REPARTITION", "[LAT]:0;[SWR]:0;[LWR]:0.25;[CNV]:0.75"},
          {"DVX_POWER_G1", "POWER", "1000.00009"}}},
        {{"GAIN G2", "CONVECTIVE= 0 : RADIATIVE= 0"},
         {{"DVX_REPARTITION_G2", "REPARTITION", "[LAT]:0;[SWR]:0;[LWR]:0;[CNV]:1"},
          {"DVX_POWER_G2", "POWER", "0.00001"}}},
        {{"HEATING H1", "ON= 20", "POWER= 36000", "HUMIDITY= 0"},
         {{"DVX_POWER_H1", "POWER", "10000.00081"}, {"DVX_H1_TEMPERATURE_SetPoint", "TEMPERATURE", "20"}}},
        {{"INFILTRATION I1", "AIRCHANGE= 0.5", "GAIN G9"}, {{"DVX_AIRCHANGE_I1", "AIRCHANGE", "0.5"}}},
    };
    for (const Case& c : cases) {
        link.GetNFmtData().RemoveAllCommands();
        Load(c.lines);
        int row = 0;
        // The first word of the first line selects the reader. A word that is neither GAIN nor
        // HEATING goes to ReadAirChange, so a new kind of construct in the table needs its own
        // branch.
        const std::string word = c.lines[0].substr(0, c.lines[0].find(' '));
        const int code = word == "GAIN"      ? link.ReadGain(row)
                         : word == "HEATING" ? link.ReadHeatingCooling(row)
                                             : link.ReadAirChange(row);
        ASSERT_EQ(code, 0) << c.lines[0];
        EXPECT_EQ(Commands(), Expected(c.expected)) << c.lines[0];
    }
}

// INPUT and SCHEDULE values let the reading go on with a notice, and the row still ends on the
// last line of the block. Both loads use the same link, but each one checks a different notice.
TEST_F(TrnsysConstructs, ScheduledAndInputValuesAreFlagged) {
    Load({"VENTILATION V1", "AIRCHANGE= INPUT 1*AIR"});
    int row = 0;
    ASSERT_EQ(link.ReadAirChange(row), 0);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(link.GetNotice(NLinkTRNSYS::kNoticeInput), 1);
    Load({"COOLING C1", "ON= SCHEDULE 1*S", "POWER= 3600"});
    row = 0;
    ASSERT_EQ(link.ReadHeatingCooling(row), 0);
    EXPECT_EQ(link.GetNotice(NLinkTRNSYS::kNoticeSchedule), 1);
}

// An expression such as 2*X or a word such as FAST is neither a number nor an INPUT or SCHEDULE,
// so it stops the conversion instead of setting a notice.
TEST_F(TrnsysConstructs, DamagedGainsHeatingAndAirChangesEndWithAnError) {
    struct Case {
        std::vector<std::string> lines;
        int code;
    };
    const Case cases[] = {
        {{"GAIN G1", "CONVECTIVE= 2*X"}, NLinkTRNSYS::kUnsupportedCode},
        {{"HEATING H1", "ON= 20"}, 18431},
        {{"HEATING H1", "POWER= 2*X"}, NLinkTRNSYS::kUnsupportedCode},
        {{"INFILTRATION I1"}, 18431},
        {{"INFILTRATION I1", "AIRCHANGE= FAST"}, NLinkTRNSYS::kUnsupportedCode},
        {{"GAIN"}, 9999},
    };
    for (const Case& c : cases) {
        Load(c.lines);
        int row = 0;
        const std::string word = c.lines[0].substr(0, c.lines[0].find(' '));
        const int code = word == "GAIN"      ? link.ReadGain(row)
                         : word == "HEATING" ? link.ReadHeatingCooling(row)
                                             : link.ReadAirChange(row);
        EXPECT_EQ(code, c.code) << c.lines.back();
    }
}

// Constructs read as the walk reads them, then a zone's REGIME lines.
class TrnsysRegime : public TrnsysConstructs {
protected:
    // G1, H1, HEAT_ZONE2 and I1 have plain values, while V9, G9 and H9 depend on an input or a
    // schedule. The readers must take both sorts with code 0, since the regime tests bind the
    // first and expect the second to stay unbound.
    void SetUp() override {
        NNeutFrmt::ResetNameCounter();
        Load({"GAIN G1", "CONVECTIVE= 2700 : RADIATIVE= 900", "HEATING H1", "ON= 20", "POWER= 36000",
              "COOLING HEAT_ZONE2", "ON= 26", "POWER= 3600", "INFILTRATION I1", "AIRCHANGE= 0.5",
              "VENTILATION V9", "AIRCHANGE= INPUT 1*X", "GAIN G9", "CONVECTIVE= SCHEDULE 1*S", "HEATING H9",
              "ON= INPUT 2", "POWER= 3600"});
        // These are the rows of the header lines above: a gain or an air change takes two lines, a
        // heating or a cooling three. Adding a line to the list moves the rows after it.
        for (int row : {0, 2, 5, 8, 10, 12, 14}) {
            const std::string word = Line(row).substr(0, Line(row).find(' '));
            // The readers move the row they are given, so each gets a copy.
            int r = row;
            const int code = word == "GAIN"                           ? link.ReadGain(r)
                             : word == "HEATING" || word == "COOLING" ? link.ReadHeatingCooling(r)
                                                                      : link.ReadAirChange(r);
            ASSERT_EQ(code, 0) << word;
        }
        // Commands up to here belong to the constructs; Regime returns those after this point.
        base = link.GetNFmtData().GetCommandCount();
    }
    std::string Line(int row) const { return link.GetLine(row).GetText(); }
    // Runs the regime handler on the lines; the commands it added.
    std::vector<std::string> Regime(const std::vector<std::string>& lines, int& row, int& code) {
        // This overwrites the construct lines, so ReadRegime can find the constructs only through
        // what their readers stored in the link.
        Load(lines);
        row = 0;
        code = link.ReadRegime(row, "Z1");
        const std::vector<std::string> all = Commands();
        return std::vector<std::string>(all.begin() + base, all.end());
    }
    int base = 0;
};

// One counter numbers the objects of all four kinds, hence GAIN_0 to COOLER_3. SCALE= 1 keeps
// DVX_POWER_G1 itself, and the CAPACITANCE line is passed over without a command.
TEST_F(TrnsysRegime, BindsTheNamedConstructsToTheZone) {
    int row = 0;
    int code = 0;
    const std::vector<std::string> added =
        Regime({"REGIME", "GAIN= G1 : SCALE= 1", "INFILTRATION= I1", "HEATING= H1", "COOLING= HEAT_ZONE2",
                "CAPACITANCE= 60 : VOLUME= 50", "WALL =EXT : AREA= 4"},
               row, code);
    ASSERT_EQ(code, 0);
    // The regime lines are its own, the set-point name holding ZONE among them.
    EXPECT_EQ(row, 5);
    // Each object names the zone first, then the variables its construct reader created, such as
    // DVX_POWER_H1 and the set point of H1.
    EXPECT_EQ(added,
              (std::vector<std::string>{
                  "ADD DVX_GAIN_0 = GAIN(Z1;DVX_POWER_G1;DVX_REPARTITION_G1)",
                  "ADD DVX_INFILTRATION_1 = INFILTRATION(Z1;DVX_AIRCHANGE_I1)",
                  "ADD DVX_HEATER_2 = HEATER(Z1;DVX_POWER_H1;DVX_H1_TEMPERATURE_SetPoint)",
                  "ADD DVX_COOLER_3 = COOLER(Z1;DVX_POWER_HEAT_ZONE2;DVX_HEAT_ZONE2_TEMPERATURE_SetPoint)"}));
}

// The scaled power is a new variable, so DVX_POWER_G1 keeps its value for other uses. The figure
// is 2 * 3600 * 0.2777778 + 0.00001 = 2000.00017: the small addition comes once, after scaling.
// The new power takes number 0 and the gain number 1.
TEST_F(TrnsysRegime, ScaleMultipliesTheGainPower) {
    int row = 0;
    int code = 0;
    const std::vector<std::string> added = Regime({"REGIME GAIN= G1 : SCALE= 2"}, row, code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(added,
              (std::vector<std::string>{"LET DVX_POWER_G1_0 = POWER(2000.00017)",
                                        "ADD DVX_GAIN_1 = GAIN(Z1;DVX_POWER_G1_0;DVX_REPARTITION_G1)"}));
}

TEST_F(TrnsysRegime, StandInValuesAreNeverBound) {
    // An air change or a power standing in for an input or a schedule stays
    // unbound; a scheduled scale keeps the power as it is, with the notice.
    int row = 0;
    int code = 0;
    const std::vector<std::string> added = Regime({"REGIME", "VENTILATION= V9", "GAIN= G9 : SCALE= 1",
                                                   "HEATING= H9", "GAIN= G1 : SCALE= SCHEDULE 1*DAY"},
                                                  row, code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(added, (std::vector<std::string>{"ADD DVX_GAIN_0 = GAIN(Z1;DVX_POWER_G1;DVX_REPARTITION_G1)"}));
    EXPECT_EQ(link.GetNotice(NLinkTRNSYS::kNoticeSchedule), 1);
}

// H1 does have a power variable, but that is not enough for a GAIN line to accept it: the kind of
// construct is checked too. A refused line adds no command.
TEST_F(TrnsysRegime, DamagedRegimeLinesEndWithAnError) {
    struct Case {
        const char* line;
        int code;
    };
    const Case cases[] = {
        {"GAIN= G7 : SCALE= 1", 18431},
        // A heating is no gain.
        {"GAIN= H1", 18431},
        {"HEATING= NONE", 18431},
        {"GAIN= G1 : SCALE= 2*X", NLinkTRNSYS::kUnsupportedCode},
    };
    for (const Case& c : cases) {
        int row = 0;
        int code = 0;
        EXPECT_TRUE(Regime({"REGIME", c.line}, row, code).empty()) << c.line;
        EXPECT_EQ(code, c.code) << c.line;
    }
}

TEST_F(TrnsysZoneWalls, WindowsUseTheLibraryGlazingOfTheirType) {
    // The glazing library is looked up in the working directory.
    struct Cwd {
        // The member is set before the constructor body runs, so it holds the folder in use before
        // the change. The destructor restores it even when an ASSERT leaves the test early, and
        // later tests do not run in the data folder.
        std::filesystem::path saved = std::filesystem::current_path();
        Cwd() { std::filesystem::current_path(TEST_DATA_DIR "/../../data"); }
        ~Cwd() { std::filesystem::current_path(saved); }
    } cwd;
    // Loads a single window line and reads it for zone Z1. The window type read before stays known
    // to the link although its lines are replaced.
    const auto window = [this](const char* line) {
        Load({line});
        int r = 0;
        return link.ReadZoneWindow(r, "Z1");
    };
    Load({"WINDOW DOUBLE", "WINID=1 : HINSIDE=11 : HOUTSIDE=64 : FFRAME=0.25 : UFRAME= 36", "WALL X"});
    int row = 0;
    ASSERT_EQ(link.ReadWindowType(row), 0);
    EXPECT_EQ(row, 1);
    ASSERT_EQ(window("WINDOW=DOUBLE : AREA= 4 : EXTERNAL : ORI=S_0_90 : FSKY=0.5"), 0);
    // A window adds its panel just before itself, so the panel is the last command but one. It
    // refers to the library glazing numbered by WINID, here 1.
    EXPECT_EQ(Commands()[Commands().size() - 2].rfind("LET DVX_PANEL_", 0), 0u);
    EXPECT_NE(Commands()[Commands().size() - 2].find("PANEL(DVX_LIB_GLS_SANDWICH_1;"), std::string::npos);
    // After the orientation and the slope come the zone, the exterior and two names formed from
    // the window type, DOUBLE_WF and DOUBLE_GR.
    EXPECT_NE(LastCommand().find(";DVX_S_0_90;DVX_SLOPE_90_DEG;Z1;EXTERIOR;DOUBLE_WF;DOUBLE_GR)"),
              std::string::npos)
        << LastCommand();
    // Internal windows are refused with a warning only.
    const int before = link.GetNFmtData().GetCommandCount();
    EXPECT_EQ(window("WINDOW=DOUBLE : AREA= 4 : ADJACENT=Z2"), 0);
    EXPECT_EQ(link.GetNFmtData().GetCommandCount(), before);
    struct Case {
        std::vector<std::string> lines;
        int code;
    };
    // A WINID that the library does not hold and an absent WINID give the same code, 18431. A
    // frame share given by INPUT is refused as unsupported.
    const Case cases[] = {
        {{"WINDOW BAD", "WINID=987654"}, 18431},
        {{"WINDOW BAD", "HINSIDE=11"}, 18431},
        {{"WINDOW BAD", "WINID=1 : FFRAME= INPUT 1"}, NLinkTRNSYS::kUnsupportedCode},
    };
    for (const Case& c : cases) {
        Load(c.lines);
        row = 0;
        EXPECT_EQ(link.ReadWindowType(row), c.code) << c.lines.back();
    }
    EXPECT_EQ(window("WINDOW=UNKNOWN : AREA= 4 : EXTERNAL"), 18431);
}

// The library's last record has no header after it; it is found all the same,
// and its glazing is defined with the default data.
TEST_F(TrnsysConstructs, LastLibraryRecordIsFound) {
    const std::filesystem::path data = std::filesystem::path(TEST_DATA_DIR) / ".." / ".." / "data";
    std::ifstream library(data / "W4-lib.dat");
    std::string line;
    std::string lastId;
    // Each header overwrites the one before, which leaves the number of the last record in the
    // file.
    while (std::getline(library, line))
        if (line.rfind("Window ID", 0) == 0) lastId = line.substr(line.find(':') + 1);
    // Going through an integer drops the blanks and any text around the number, so it can be
    // placed directly after "WINID=".
    lastId = std::to_string(std::stoi(lastId));
    struct Cwd {
        std::filesystem::path saved = std::filesystem::current_path();
        explicit Cwd(const std::filesystem::path& to) { std::filesystem::current_path(to); }
        ~Cwd() { std::filesystem::current_path(saved); }
    } cwd(data);
    // The default data is read with the data folder as working directory, so this has to follow
    // the change of folder.
    ASSERT_EQ(link.ReadTrnsysDefaultData(), 0);
    Load({"WINDOW LAST", "WINID=" + lastId + " : FFRAME=0.1"});
    int row = 0;
    ASSERT_EQ(link.ReadWindowType(row), 0) << lastId;
    const NString sandwich = NNeutFrmt::GetLibGlsSandwichName(NString(lastId.c_str()));
    // Finding the name only proves that the window type was stored with it. The next check proves
    // that the glazing has a command of its own, since "?C" is the answer for a name without one.
    EXPECT_STREQ(link.FindValueName("WINDOW_TYPE", "LAST").GetText(), sandwich.GetText());
    EXPECT_STRNE(link.GetNFmtData().GetCommandFromName(sandwich).GetText(), "?C");
}

}  // namespace
