// The conversion driver and the execution: the geometry filter of ".dvx"
// outputs, further passes through the "tmp_" file and their limit, the object
// creation's opening and closing orders, the run of the orders into a
// building model, and the fixed ordering of command lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/NTableFile.h"
#include "converter/NNFmtData.h"
#include "tests/NTempFolder.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Marks a row without cells in a table of cases.
const char kNoCell[] = "<no cell>";

// A kNoCell entry still appends its row but sets no cell, so the row exists with a cell count of
// 0. That differs from a row holding an empty text, and Commands maps it back to the same mark, so
// tables can be compared in both directions.
void FillCommands(NNFmtData& data, const Lines& rows) {
    NTableFile& table = data.EditCommandTable();
    table.RemoveAllRows();
    for (const std::string& row : rows) {
        const int index = table.AppendRow();
        if (row != kNoCell) table.SetCell(index, 0, NString(row.c_str()));
    }
}

// The cell count is tested before the text is read, so a row without cells shows as kNoCell and
// cannot be mistaken for an empty line.
Lines Commands(const NNFmtData& data) {
    Lines rows;
    for (int row = 0; row < data.GetCommandCount(); ++row)
        rows.push_back(data.GetCommandTable().GetCellCount(row) < 1 ? kNoCell
                                                                    : data.GetCommandText(row).GetText());
    return rows;
}

Lines MessageLines(const NMessageList& list) {
    Lines lines;
    for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetAt(i)->line.GetText());
    return lines;
}

// Binary mode keeps line ends as they are on disk, which lets a test tell "\r\n" from "\n".
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

class NNFmtPipelineFiles : public ::testing::Test {
protected:
    // The counters belong to the class and not to one NNFmtData, so they are reset here to keep a
    // test independent of those that ran before it.
    void SetUp() override {
        NNFmtData::ResetCounters();
        m_dir = MakeTempFolder("nfmt_pipeline");
    }
    // The step hook is static too. Left set, it would replace the SKELETON step in later tests of
    // the same process.
    void TearDown() override {
        NNFmtData::s_skeletonStep = nullptr;
        fs::remove_all(m_dir);
    }

    // The stream is a temporary that is destroyed at the end of its statement, so the content is
    // flushed and the file closed before the path is returned. An existing file of that name is
    // truncated.
    fs::path Write(const std::string& name, const std::string& content) {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // Runs the conversion with its console output captured.
    int Convert(NNFmtData& data, const fs::path& input, const fs::path& output) {
        // Capturing must be ended by GetCapturedStdout before another capture can start, so
        // nothing between the two calls may leave the function early.
        testing::internal::CaptureStdout();
        const int code = data.ConvertNeutralToDORVEXFormat(NString(input.c_str()), NString(output.c_str()));
        m_console = testing::internal::GetCapturedStdout();
        return code;
    }

    fs::path m_dir;
    std::string m_console;
};

// ---- Geometry filter --------------------------------------------------------------

struct FilterCase {
    // Shown by SCOPED_TRACE, so a failure inside the loop names its row.
    const char* what;
    Lines rows;
    const char* keywordClass;
    // When set, the names defined by the removed lines are also taken out of the argument lists of
    // other lines; otherwise just the lines of the class go.
    bool removeReferences;
    Lines expected;
};

// The SKELETON(B;A) row shows why the order matters. Line A goes first and its name leaves
// SKELETON(B;A), giving SKELETON(B). Then line B goes, but B is now a lone argument and stays.
// Removing B first would have ended in SKELETON(A). WALL(P1;P1) follows the same rule: one P1
// leaves and the other is then alone. Names match as whole arguments, so P1 does not touch P12.
const FilterCase kFilterCases[] = {
    {"a polygon goes with its references; a lone argument and a longer name stay",
     {"LET P1 = POLYGON(V1;V2;V3)", "ADD W1 = WALL(Z1;P1;T1)", "ADD W2 = WALL(P1)", "ADD W3 = WALL(P12;P1)",
      "ADD W4 = WALL(P1;T1)"},
     "POLYGON",
     true,
     {"ADD W1 = WALL(Z1;T1)", "ADD W2 = WALL(P1)", "ADD W3 = WALL(P12)", "ADD W4 = WALL(T1)"}},
    {"without the flag the references stay",
     {"LET V1 = VERTEX(0;0;0)", "LET P1 = POLYGON(V1;V2;V3)"},
     "VERTEX",
     false,
     {"LET P1 = POLYGON(V1;V2;V3)"}},
    {"only the lines after the removed one lose its name",
     {"ADD W1 = WALL(Z1;P1)", "LET P1 = POLYGON(V1;V2;V3)", "ADD W2 = WALL(Z1;P1)"},
     "POLYGON",
     true,
     {"ADD W1 = WALL(Z1;P1)", "ADD W2 = WALL(Z1)"}},
    {"names leave a line in the order their lines were removed",
     {"LET A = LINE(V1;V2)", "LET B = LINE(V2;V3)", "LET S = SKELETON(B;A)"},
     "LINE",
     true,
     {"LET S = SKELETON(B)"}},
    {"a repeated name leaves one",
     {"LET P1 = POLYGON(V1;V2;V3)", "ADD W1 = WALL(P1;P1)"},
     "POLYGON",
     true,
     {"ADD W1 = WALL(P1)"}},
    {"an unnamed line takes no empty argument away",
     {"LET POLYGON(V1;V2;V3)", "ADD W1 = WALL(P1;;V1)"},
     "POLYGON",
     true,
     {"ADD W1 = WALL(P1;;V1)"}},
    {"a row without cells goes, other classes stay",
     {"LET L1 = LENGTH(2)", kNoCell, "ADD W1 = WALL(L1;L1)"},
     "POLYGON",
     true,
     {"LET L1 = LENGTH(2)", "ADD W1 = WALL(L1;L1)"}},
};

TEST(NNFmtPipeline, RemoveCommandsOfClass) {
    for (const FilterCase& c : kFilterCases) {
        SCOPED_TRACE(c.what);
        NNFmtData data;
        FillCommands(data, c.rows);
        data.RemoveCommandsOfClass(NString(c.keywordClass), c.removeReferences);
        EXPECT_EQ(Commands(data), c.expected);
    }
}

// The table the SKELETON step saw in each pass.
std::vector<Lines> g_tables;

// Records the table; a SKELETON line is taken out and asks for another pass.
void RecordingSkeletonStep(NNFmtData& data, bool& expanded, int& code, NString&) {
    // Recorded before any row is removed, so each entry is the table exactly as the driver handed
    // it to the step, with the geometry filter already applied or not.
    g_tables.push_back(Commands(data));
    code = 0;
    expanded = false;
    for (int row = 0; row < data.GetCommandCount(); ++row) {
        // Just the first SKELETON line is taken out per call. Returning at once also avoids going
        // on with a row index that the removal has shifted. A table with n such lines therefore
        // asks for n further passes.
        if (data.GetCommandInfo(row).keywordClass.IsEqualText("SKELETON")) {
            data.RemoveCommandRow(row);
            expanded = true;
            return;
        }
    }
}

// Three VERTEX lines, one POLYGON and one LENGTH. The filter for ".dvx" removes the first four, so
// LENGTH(2) is the line that shows whether it ran and whether it went too far.
const char kGeometry[] =
    "LET V1 = VERTEX(0;0;0)\nLET V2 = VERTEX(1;0;0)\nLET V3 = VERTEX(0;1;0)\nLET P1 = POLYGON(V1;V2;V3)\n"
    "LET L1 = LENGTH(2)\n";

// The recording step serves as a probe: the tables are compared as they reach the SKELETON step,
// so the result of the conversion itself does not matter and Convert's return value is not
// checked. The cases also fix that the extension is compared with its case, since "house.DVX"
// keeps all five lines.
TEST_F(NNFmtPipelineFiles, LowerCaseDvxOutputDropsTheGeometry) {
    const Lines all = {"LET V1 = VERTEX(0;0;0)", "LET V2 = VERTEX(1;0;0)", "LET V3 = VERTEX(0;1;0)",
                       "LET P1 = POLYGON(V1;V2;V3)", "LET L1 = LENGTH(2)"};
    const struct {
        const char* output;
        Lines expected;
    } cases[] = {
        {"house.dvx", {"LET L1 = LENGTH(2)"}},
        {"house.DVX", all},
        {"house.mrv", all},
        {"house.b.dvx", all},  // the extension is everything after the name's first '.'
    };
    const fs::path input = Write("house.txt", kGeometry);
    NNFmtData::s_skeletonStep = RecordingSkeletonStep;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        // The record is global and would otherwise still hold the table of the previous case.
        g_tables.clear();
        NNFmtData data;
        Convert(data, input, m_dir / c.output);
        // Without a SKELETON line the step never asks for another pass, so one entry is expected.
        // The check is an ASSERT because the next line indexes the vector.
        ASSERT_EQ(g_tables.size(), 1u);
        EXPECT_EQ(g_tables[0], c.expected);
    }
}

// A SKELETON line refers to polygons, so the geometry must survive until it has been expanded.
// Pass 1 sees all six lines, the five of kGeometry and S1. The step removes S1 and asks for pass
// 2, where no SKELETON is left, the filter runs, and one line remains.
TEST_F(NNFmtPipelineFiles, SkeletonLinesKeepTheGeometryUntilExpanded) {
    const fs::path input = Write("house.txt", std::string(kGeometry) + "LET S1 = SKELETON(P1)\n");
    NNFmtData::s_skeletonStep = RecordingSkeletonStep;
    g_tables.clear();
    NNFmtData data;
    Convert(data, input, m_dir / "house.dvx");
    ASSERT_EQ(g_tables.size(), 2u);
    EXPECT_EQ(g_tables[0].size(), 6u);
    EXPECT_EQ(g_tables[1], Lines{"LET L1 = LENGTH(2)"});
}

// ---- Passes -------------------------------------------------------------------------

// Appends one line and asks for another pass while the table has fewer than `s_rows` lines.
int s_rows = 0;
// The new name is the row count plus one, so names stay unique as long as the input starts with L1
// alone. With s_rows = 2 and one input line, pass 1 sees 1 row, adds L2 and asks again; pass 2
// sees 2 rows and stops.
void GrowingSkeletonStep(NNFmtData& data, bool& expanded, int& code, NString&) {
    code = 0;
    expanded = data.GetCommandCount() < s_rows;
    if (expanded) {
        const std::string name = "L" + std::to_string(data.GetCommandCount() + 1);
        data.AddCommandLine(NString("LET"), NString(name.c_str()), NString("LENGTH"), NString("1"));
    }
}

// The table has to travel through "tmp_house.txt" between the passes. If the stale file were read
// or appended to, the name OLD would turn up in the final table.
TEST_F(NNFmtPipelineFiles, SecondPassReadsThePassFile) {
    const fs::path input = Write("house.txt", "LET L1 = LENGTH(1)\n");
    // A pass file of an earlier run is written over.
    Write("tmp_house.txt", "LET OLD = LENGTH(9)\r\n");
    NNFmtData::s_skeletonStep = GrowingSkeletonStep;
    s_rows = 2;
    NNFmtData data;
    Convert(data, input, m_dir / "house.mrv");

    // Step 1 is printed once; a further pass repeats steps 2 to 4 with its number in brackets,
    // while the first pass carries none.
    EXPECT_NE(
        m_console.find("Step 1/7\nStep 2/7\nStep 3/7\nStep 4/7\nStep 2/7 (2)\nStep 3/7 (2)\nStep 4/7 (2)\n"),
        std::string::npos)
        << m_console;
    // The pass file is written with "\r\n" although the input used "\n". It holds L2 as well, so
    // it was written after the step had added its line.
    EXPECT_EQ(ReadFile(m_dir / "tmp_house.txt"), "LET L1 = LENGTH(1)\r\nLET L2 = LENGTH(1)\r\n");
    // A pass file is written just when another pass is asked for. Pass 2 does not ask, so no
    // second prefix appears.
    EXPECT_FALSE(fs::exists(m_dir / "tmp_tmp_house.txt"));
    EXPECT_EQ(Commands(data), (Lines{"LET L1 = LENGTH(1)", "LET L2 = LENGTH(1)"}));
}

// Each pass adds one line, so 16 passes lead from 1 row to 17 at most, far below s_rows = 1000.
// The step therefore never stops asking, and the limit has to end the run.
TEST_F(NNFmtPipelineFiles, SeventeenthPassIsAnError) {
    const fs::path input = Write("house", "LET L1 = LENGTH(1)\n");
    NNFmtData::s_skeletonStep = GrowingSkeletonStep;
    s_rows = 1000;
    NNFmtData data;
    EXPECT_EQ(Convert(data, input, m_dir / "house.dvx"), 18257);

    EXPECT_NE(m_console.find("Step 4/7 (16)\n"), std::string::npos);
    EXPECT_EQ(m_console.find("(17)"), std::string::npos);
    // Every pass file puts one more "tmp_" before the name of the file it was made from:
    // "tmp_house" after pass 1, "tmp_tmp_house" after pass 2. Passes 1 to 15 leave one each, which
    // makes 15 files.
    std::string name = "house";
    for (int pass = 1; pass < 16; ++pass) {
        name = "tmp_" + name;
        EXPECT_TRUE(fs::exists(m_dir / name)) << name;
    }
    // The name now has 15 prefixes. A sixteenth would mean that the last permitted pass had still
    // written its file before the error was raised.
    EXPECT_FALSE(fs::exists(m_dir / ("tmp_" + name)));
    EXPECT_EQ(MessageLines(data.GetErrors()),
              Lines{"## Erreur 18257 : Trop de passes (plus de 16) pour " + (m_dir / "house").string()});
}

// The first pass succeeds and asks for a second, so the failure comes from writing the pass file.
// The error must name that file and not the input or the output.
TEST_F(NNFmtPipelineFiles, UnwritablePassFileIsReportedAsSuch) {
    const fs::path input = Write("house.txt", "LET L1 = LENGTH(1)\n");
    fs::create_directories(m_dir / "tmp_house.txt");  // no file can be written there
    NNFmtData::s_skeletonStep = GrowingSkeletonStep;
    s_rows = 2;
    NNFmtData data;
    EXPECT_EQ(Convert(data, input, m_dir / "house.mrv"), NTableFile::kFileError);
    // The literal is split after \xE9 because a hexadecimal escape takes in every hexadecimal
    // digit that follows, and the "c" of "crire" is one.
    EXPECT_EQ(MessageLines(data.GetErrors()), Lines{"## Erreur 12101 : Impossible d'\xE9"
                                                    "crire le fichier " +
                                                    (m_dir / "tmp_house.txt").string()});
}

// ---- Object creation --------------------------------------------------------------

int AddEntity(NNFmtData& data, const char* name, const char* type, const char* command) {
    // The index returned for the appended entity is used at once to fill it. Callers keep the
    // index and fetch the entity again later, so they hold no pointer across further appends.
    const int index = data.AppendEntities(1);
    NNFmtEntity& entity = *data.GetEntity(index);
    entity.Name = name;
    entity.Type = type;
    entity.Command = command;
    return index;
}

// Joins the verb and the first two arguments with blanks, as in "ADD BMT MAT1". Links, results and
// later arguments are left out and need their own checks.
Lines OrderTexts(const NNFmtData& data) {
    Lines orders;
    for (int i = 0; i < data.GetOrderCount(); ++i) {
        const NNFmtOrder& order = *data.GetOrder(i);
        std::string text = order.Verb.GetText();
        for (int k = 0; k < 2; ++k) text += std::string(" ") + order.Args[k].GetText();
        orders.push_back(text);
    }
    return orders;
}

// Three kinds of entity are mixed: one to create, one that is a setting, and L1, which is neither
// and must give no order. EXTERIOR also gets no ADD; it is tied to the opening order instead.
TEST(NNFmtPipeline, CreateObjectsOpensAndClosesTheOrderList) {
    NNFmtData data;
    const int exterior = AddEntity(data, "EXTERIOR", "VOLUME", "VOLUME(x;x)");
    const int material = AddEntity(data, "MAT1", "MATERIAL", "MATERIAL(1.75;1000;800)");
    data.GetEntity(material)->Arg.Add(NString("1.75"));
    data.GetEntity(material)->ToCreate = 1;
    const int albedo = AddEntity(data, "ALBEDO_5", "ALBEDO", "ALBEDO(0.3)");
    data.GetEntity(albedo)->IsSetting = 1;
    data.GetEntity(albedo)->Value = "0.3";
    AddEntity(data, "L1", "LENGTH", "LENGTH(2)");  // neither created nor a setting

    ASSERT_EQ(data.CreateObjects(), 0);
    EXPECT_EQ(OrderTexts(data),
              (Lines{"GET CLS EVL", "GET CLS IVL", "ADD BMT MAT1", "SET ALB 0.3", "DEL IDX -1"}));
    // These are positions in the order list: GET CLS EVL is at 0 and GET CLS IVL at 1. EXTERIOR's
    // iComm holds the same 0.
    EXPECT_EQ(data.GetExteriorOrder(), 0);
    EXPECT_EQ(data.GetInnerVolumeOrder(), 1);
    EXPECT_EQ(data.GetEntity(exterior)->iComm, 0);
    EXPECT_EQ(data.GetEntity(exterior)->Used, 1);
    // The flag is cleared once the ADD order has been made.
    EXPECT_EQ(data.GetEntity(material)->ToCreate, 0);
    // The closing DEL is the fifth order, at position 4. Its link holds 1, the position of GET CLS
    // IVL.
    EXPECT_EQ(data.GetOrder(4)->Links[1], 1);
}

// ---- Execution ----------------------------------------------------------------------

// An ADD order as the entity orders write it: the name is argument 1.
int AppendAdd(NNFmtData& data, const char* kind, const char* name) {
    // The first parameter is the position of an earlier order whose result this one needs, and -1
    // ties it to none. The returned position is what later orders pass there.
    const int position = data.AppendOrder(-1, NString("ADD"), NString(kind));
    data.GetOrder(position)->Args[1] = name;
    return position;
}

// GET CLS EVL, a zone and a volume in it: the orders a one-volume file gives.
void AppendZoneAndVolume(NNFmtData& data) {
    // The positions are fixed by this sequence: 0 GET, 1 ADD ZON, 2 SET ZON, 3 ADD IVL, 4 SET IDX.
    // The tests index the list by these numbers, so an order inserted here shifts them.
    data.AppendOrder(-1, NString("GET"), NString("CLS"), NString("EVL"));
    const int zone = AppendAdd(data, "ZON", "Z1");
    data.AppendOrder(zone, NString("SET"), NString("ZON"));
    const int volume = AppendAdd(data, "IVL", "V1");
    data.AppendOrder(volume, NString("SET"), NString("IDX"), NString("DMZ"), NString("75"));
}

TEST_F(NNFmtPipelineFiles, ExecutionLinksResultsAndWritesTheFile) {
    NNFmtData data;
    AppendZoneAndVolume(data);
    const fs::path output = m_dir / "house.dvx";
    testing::internal::CaptureStdout();
    EXPECT_EQ(data.ExecuteDORVEXCommands(NString(output.c_str())), 0);
    const std::string console = testing::internal::GetCapturedStdout();

    const NNFmtOrder& zone = *data.GetOrder(1);
    const NNFmtOrder& setZone = *data.GetOrder(2);
    EXPECT_GT(zone.Result, 0);
    // This is the link at work: the SET order was appended with the position of the ADD, and the
    // run has replaced that by the number the ADD returned, written as text.
    EXPECT_EQ(std::string(setZone.Args[1].GetText()), std::to_string(zone.Result));
    // The empty-argument mark reaches the model as an empty text.
    EXPECT_STREQ(setZone.Args[8].GetText(), "");
    EXPECT_EQ(setZone.Result, 0);
    // The soil material is the only building material: the materials count, one less than none, is left out.
    EXPECT_EQ(console,
              "\nLa conversion donne :\n\n\t   1 zones\n\t   1 volumes\n\t   0 murs (Dorvex)\n\t   0 "
              "fen\xC3\xAAtres\n\n");

    NTableFile dvx;
    ASSERT_EQ(dvx.ReadDataFromFile(NString(output.c_str()), -1, false), 0);
    // Starting from -1 makes a name that is not found fail in the ASSERTs below, before the value
    // is used as a row index.
    int zoneRow = -1;
    int volumeRow = -1;
    for (int row = 0; row < dvx.GetRowCount(); ++row) {
        if (dvx.GetCellText(row, 8).IsEqualText("Z1")) zoneRow = row;
        if (dvx.GetCellText(row, 8).IsEqualText("V1")) volumeRow = row;
    }
    ASSERT_GE(zoneRow, 0);
    ASSERT_GE(volumeRow, 0);
    // The volume's cell 2 repeats the zone's cell 3, so the volume was created inside the zone
    // just set. Cell 22 carries the 75 given by the SET IDX DMZ order.
    EXPECT_STREQ(dvx.GetCellText(volumeRow, 2).GetText(), dvx.GetCellText(zoneRow, 3).GetText());
    EXPECT_STREQ(dvx.GetCellText(volumeRow, 22).GetText(), "75");
}

// The failing order comes last, after valid ones, so a model has already been partly built when
// the run stops. Even so, no summary may be printed and no file may be left.
TEST_F(NNFmtPipelineFiles, FailingOrderStopsWithoutFile) {
    const struct {
        uint8_t french;
        const char* error;
    } cases[] = {
        {1,
         "## Erreur 18233 : erreur interne \xE0 l'ex\xE9"
         "cution d'une commande18233"},
        {0, "## Error 18233 : internal error in command execution18233"},
    };
    for (const auto& c : cases) {
        NNFmtData data;
        // The data and its error list each hold a language flag, so both are set.
        data.SetFrenchFlag(c.french);
        data.GetErrors().SetFrenchFlag(c.french);
        AppendZoneAndVolume(data);
        data.AppendOrder(-1, NString("SET"), NString("IDX"), NString("DMZ"), NString("1"));  // no entity -1
        const fs::path output = m_dir / "house.dvx";
        testing::internal::CaptureStdout();
        EXPECT_EQ(data.ExecuteDORVEXCommands(NString(output.c_str())), 18233);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(MessageLines(data.GetErrors()), Lines{c.error});
        EXPECT_FALSE(fs::exists(output));
    }
}

// Past the numbers a data file can hold every entity is refused; the report
// says why instead of an internal error alone.
TEST_F(NNFmtPipelineFiles, FullDataFileIsNamedInTheReport) {
    NNFmtData data;
    data.SetFrenchFlag(0);
    data.GetErrors().SetFrenchFlag(0);
    AppendZoneAndVolume(data);
    // The limits named in the report count entities and rows of the file, not orders, which is why
    // 6000 orders suffice although both limits are above 30000.
    for (int i = 0; i < 6000; ++i) AppendAdd(data, "WAL", ("W" + std::to_string(i)).c_str());
    const fs::path output = m_dir / "house.dvx";
    testing::internal::CaptureStdout();
    EXPECT_EQ(data.ExecuteDORVEXCommands(NString(output.c_str())), 18233);
    testing::internal::GetCapturedStdout();
    // The general error comes first and the reason follows under the same code.
    EXPECT_EQ(MessageLines(data.GetErrors()),
              (Lines{"## Error 18233 : internal error in command execution18233",
                     "## Error 18233 : The building does not fit in a Dorvex file (at most 32766 numbered "
                     "entities and 32599 rows)"}));
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(NNFmtPipelineFiles, UnwritableOutputIsAnErrorWithoutSummary) {
    NNFmtData data;
    AppendZoneAndVolume(data);
    // The folder "missing" is never created, so the file cannot be opened for writing. The orders
    // themselves are valid, and the failure comes from the writing step.
    const fs::path output = m_dir / "missing" / "house.dvx";
    testing::internal::CaptureStdout();
    EXPECT_NE(data.ExecuteDORVEXCommands(NString(output.c_str())), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const Lines errors = MessageLines(data.GetErrors());
    // An ASSERT, because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(output.string()), std::string::npos) << errors[0];
}

// ---- Command-line ordering ----------------------------------------------------------

TEST(NNFmtPipeline, SortCommandLinesMovesEveryGroupedRow) {
    // The expected order can be traced as swaps, one group after another. ABS1 changes places with
    // W1, L1 with SET, P1 with D1, Z1 with D1, and W1 with D1. D1 is then in place. SET has thus
    // ended up in L1's old last row, behind the row without cells.
    NNFmtData data;
    FillCommands(data, {"ADD W1 = WALL(P1;A1;S1;V1;EXTERIOR)", "SET CURRENT_ZONE = Z1", "ADD D1 = DOOR(P1)",
                        "LET P1 = PANEL(S1;AR1)", "ADD Z1 = ZONE()", "LET ABS1 = ABSORPTION(0.6)", kNoCell,
                        "LET L1 = LENGTH(2) // the last row takes part"});
    EXPECT_EQ(data.SortCommandLines(), 0);
    EXPECT_EQ(Commands(data),
              (Lines{"LET ABS1 = ABSORPTION(0.6)", "LET L1 = LENGTH(2) // the last row takes part",
                     "LET P1 = PANEL(S1;AR1)", "ADD Z1 = ZONE()", "ADD W1 = WALL(P1;A1;S1;V1;EXTERIOR)",
                     "ADD D1 = DOOR(P1)", kNoCell, "SET CURRENT_ZONE = Z1"}));
}

TEST(NNFmtPipeline, MoveCommandLinesToFrontKeepsTheirOrder) {
    NNFmtData data;
    FillCommands(data, {"LET A = LENGTH(1)", "ADD B = LENGTH(2)", "LET C = AREA(3)", "LET D = LENGTH(4)"});
    // Rows before start are left alone, and start moves on by one for each row placed. From row 1
    // the only LET with LENGTH is D in row 3; it changes places with B, and start becomes 2. B
    // does not match because its command word is ADD.
    int start = 1;
    EXPECT_EQ(data.MoveCommandLinesToFront(NString("LET"), NString("LENGTH"), start), 0);
    EXPECT_EQ(start, 2);
    // The row that gives way takes the place the moved row left.
    EXPECT_EQ(Commands(data),
              (Lines{"LET A = LENGTH(1)", "LET D = LENGTH(4)", "LET C = AREA(3)", "ADD B = LENGTH(2)"}));
}

// Only the names of ADD orders lose the prefix. The SET NAM order carries the same text in the
// same argument and keeps it, and W1 does not begin with the prefix and stays whole.
TEST(NNFmtPipeline, StripAddOrderPrefix) {
    NNFmtData data;
    AppendAdd(data, "ZON", "T56_Z1");
    data.GetOrder(data.AppendOrder(-1, NString("SET"), NString("NAM")))->Args[1] = "T56_Z1";
    AppendAdd(data, "WAL", "W1");
    // The names are collected anew at each call, so the same lambda shows the list before and
    // after a change.
    const auto names = [&data] {
        Lines texts;
        for (int i = 0; i < data.GetOrderCount(); ++i) texts.push_back(data.GetOrder(i)->Args[1].GetText());
        return texts;
    };
    EXPECT_EQ(data.StripAddOrderPrefix(NString("")), 0);
    EXPECT_EQ(names(), (Lines{"T56_Z1", "T56_Z1", "W1"}));
    EXPECT_EQ(data.StripAddOrderPrefix(NString("T56_")), 0);
    EXPECT_EQ(names(), (Lines{"Z1", "T56_Z1", "W1"}));
}

}  // namespace
