// Entity records as the parser fills them: multipliers, names of unnamed lines,
// plain values and angle words, products, resolved arguments and their checks,
// the time series of variables, the refusals of missing arguments, and the
// vertex text of a stepped point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "converter/NNFmtData.h"
#include "geometry/NVec3.h"

namespace {

using Lines = std::vector<std::string>;

// Each line is written to the row just past the last one, so the command table must grow on
// writing and GetCommandCount must follow at once. The result is 0 or the code of the refusal that
// stopped the walk.
int BuildList(NNFmtData& data, const Lines& lines) {
    for (const std::string& line : lines)
        data.EditCommandTable().SetCell(data.GetCommandCount(), 0, line.c_str());
    return data.CreateEntityList();
}

Lines Messages(const NMessageList& list) {
    Lines lines;
    for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetAt(i)->line.GetText());
    return lines;
}

// EXPECT is used because ASSERT works only in functions returning void. As it does not stop the
// test, an unknown name yields the empty static entity, and the checks of the caller fail without
// following a null pointer.
const NNFmtEntity& Named(NNFmtData& data, const char* name) {
    const NNFmtEntity* entity = data.GetEntity(data.FindEntityByName(NString(name)));
    EXPECT_NE(entity, nullptr) << name;
    static const NNFmtEntity kNone;
    return entity ? *entity : kNone;
}

// Unused slots are included, so an entity with few arguments still gives nine numbers, padded with
// -1.
std::vector<int> Arguments(const NNFmtEntity& entity) {
    std::vector<int> positions;
    for (int k = 0; k < entity.iArg.GetCount(); ++k) positions.push_back(entity.iArg[k]);
    return positions;
}

// The decoded values of a variable's series.
Lines SeriesValues(const NNFmtEntity& entity) {
    // The code text is copied into a string of its own and decoded there, which leaves the const
    // entity untouched.
    NCodedString series;
    series.SetCodeText(entity.Series.GetCodeText());
    NList<NString> values;
    series.GetValues(values, 1);
    Lines texts;
    // The walk ends at the tail by comparison and does not count on the tail's next pointer being
    // null.
    for (auto* node = values.GetHead(); node; node = node == values.GetTail() ? nullptr : node->GetNext())
        texts.push_back(node->GetItem()->GetText());
    return texts;
}

// Earlier lines that the cases refer to; positions 4 to 14 of the entity list.
const Lines kDefinitions = {
    "LET L1 = LENGTH(2)",       "LET L2 = LENGTH(3)",    "LET M = MATERIAL(1;2;3)", "LET LAY = LAYER(M;L1)",
    "LET S1 = SANDWICH(LAY)",   "LET A1 = AREA(12.5)",   "LET P1 = PANEL(S1;A1)",   "LET AZ = AZIMUTH(SOUTH)",
    "LET SL = SLOPE(VERTICAL)", "LET D = DIMENSION(75)", "ADD V1 = VOLUME(D)",
};
// Four predefined entities come first, then one entity per line of kDefinitions: L1 is 4 + 0, A1
// is 4 + 5 and V1 is 4 + 10. A line inserted among the definitions shifts these numbers.
constexpr int kL1 = 4, kL2 = 5, kA1 = 9, kV1 = 14;

// The first list is taken by value, so kDefinitions stays as it is for the next case.
Lines With(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

class NNFmtParsing : public ::testing::Test {
protected:
    // The counter behind the names of unnamed lines is shared by all NNFmtData objects. Without
    // the reset, LENGTH_0 would depend on which tests ran before.
    void SetUp() override { NNFmtData::ResetCounters(); }
};

// Other tests rely on this sequence: BUILDING must resolve to position 0, and the first entity
// from a command line must land at position 4.
TEST_F(NNFmtParsing, PredefinedEntities) {
    NNFmtData data;
    ASSERT_EQ(data.AddPredefinedEntities(), 0);
    ASSERT_EQ(data.GetEntityCount(), 4);
    const struct {
        const char* name;
        const char* type;
        uint8_t boundary;
    } expected[] = {{"BUILDING", "ZONE", 0},
                    {"EXTERIOR", "VOLUME", 1},
                    {"EXTERIOR_WITH_NO_FLUX", "VOLUME", 1},
                    {"EXTERIOR_WITH_NO_SOLAR_FLUX", "VOLUME", 1}};
    for (int i = 0; i < 4; ++i) {
        const NNFmtEntity& entity = *data.GetEntity(i);
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(entity.Name.GetText(), expected[i].name);
        EXPECT_STREQ(entity.Type.GetText(), expected[i].type);
        EXPECT_EQ(entity.IsBoundary, expected[i].boundary);
        // Row is the zero-based row in the command table; -1 marks an entity that comes from no
        // command line.
        EXPECT_EQ(entity.Row, -1);
        EXPECT_EQ(entity.ToCreate, 0);
        // The outside volumes' x arguments are never resolved.
        EXPECT_EQ(entity.ArgCount, 0);
        EXPECT_STREQ(entity.Value.GetText(), "");
    }
    EXPECT_TRUE(Messages(data.GetErrors()).empty());
}

// Spaces around the star do not matter, and a line without a multiplier counts 1. A wall does not
// take one: 3*WALL gives a count of 1 and a warning, while the build still returns 0.
TEST_F(NNFmtParsing, Multipliers) {
    struct {
        const char* line;
        int count;
        Lines warnings;
    } const cases[] = {
        {"LET P = 3*PANEL(S1;A1)", 3, {}},
        {"LET P = 2 * PANEL(S1;A1)", 2, {}},
        {"LET P = PANEL(S1;A1)", 1, {}},
        {"ADD W = 3*WALL(P1;AZ;SL;V1;EXTERIOR)",
         1,
         {"## Warning : Caution : the multiplier is replaced by 1 for WALL"}},
        {"ADD W = x*WALL(P1;AZ;SL;V1;EXTERIOR)", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        NNFmtData data;
        ASSERT_EQ(BuildList(data, With(kDefinitions, {c.line})), 0);
        // Each command line makes one entity, so the line under test is the last in the list.
        EXPECT_EQ(data.GetEntity(data.GetEntityCount() - 1)->Count, c.count);
        EXPECT_EQ(Messages(data.GetWarnings()), c.warnings);
    }
}

// Words such as NORTH are read as angles whatever the type, so even LENGTH(NORTH) is 180. Several
// named entities are multiplied: AREA(L1;L2) is 2 * 3 = 6 and DIMENSION(L1;L2;L2) is 2 * 3 * 3 =
// 18. Both products count as basic, whereas AREA(A1) takes over 12.5 without being so.
TEST_F(NNFmtParsing, PlainValuesAndProducts) {
    struct {
        const char* line;
        const char* name;
        const char* value;
        uint8_t basic;
    } const cases[] = {
        {"LET X = SLOPE(VERTICAL)", "X", "90", 1},
        {"LET X = LENGTH(NORTH)", "X", "180", 1},
        {"LET X = AZIMUTH(EAST)", "X", "-90", 1},
        {"LET X = SLOPE(FLOOR)", "X", "180", 1},
        {"LET X = UFACTOR(1.4)", "X", "1.4", 1},
        {"LET X = AREA(12.5)", "X", "12.5", 1},
        {"LET X = SURFACE(4)", "X", "4", 1},
        {"LET X = AREA(L1;L2)", "X", "6", 1},
        {"LET X = DIMENSION(L1;L2;L2)", "X", "18", 1},
        // An area named by another entity measures what that one does.
        {"LET X = AREA(A1)", "X", "12.5", 0},
        {"LET X = MATERIAL(1;2;3)", "X", "", 0},
        {"LET X = PANEL(S1;A1)", "X", "", 0},
        {"LET LENGTH(7)", "LENGTH_0", "7", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        NNFmtData data;
        ASSERT_EQ(BuildList(data, With(kDefinitions, {c.line})), 0);
        const NNFmtEntity& entity = Named(data, c.name);
        EXPECT_STREQ(entity.Value.GetText(), c.value);
        EXPECT_EQ(entity.Basic, c.basic);
    }
}

// Taking the value of another entity counts as using it. L is at position 4 and A at 5, right
// after the predefined entities.
TEST_F(NNFmtParsing, AreaNamingAnEntityMarksItUsed) {
    NNFmtData data;
    ASSERT_EQ(BuildList(data, {"LET L = LENGTH(2)", "LET A = AREA(L)"}), 0);
    EXPECT_EQ(data.GetEntity(4)->Used, 1);
    EXPECT_EQ(data.GetEntity(5)->Basic, 0);
}

// One counter serves all types, so the area after LENGTH_0 becomes AREA_1 and not AREA_0.
TEST_F(NNFmtParsing, UnnamedLinesAreNumberedAcrossTypes) {
    NNFmtData data;
    ASSERT_EQ(BuildList(data, {"LET LENGTH(2)", "LET AREA(3)"}), 0);
    EXPECT_STREQ(data.GetEntity(4)->Name.GetText(), "LENGTH_0");
    EXPECT_STREQ(data.GetEntity(5)->Name.GetText(), "AREA_1");

    // A line without '=' that holds '(' and '.' is named by the text before its '.'.
    NNFmtData dotted;
    ASSERT_EQ(BuildList(dotted, {"ADD VERTEX(1.5;2;3)"}), 0);
    EXPECT_STREQ(dotted.GetEntity(4)->Name.GetText(), "ADD VERTEX(1");
}

// An iArg slot holds the position of an entity, a negative code for a mode word, or -1 when
// nothing was resolved. REGULATOR(V1;ADDITION;L1) gives 14, -12, 4 and six times -1. ArgCount
// counts the arguments given, so a vertex has 3 although its slots are all -1.
TEST_F(NNFmtParsing, ResolvedArguments) {
    struct {
        const char* line;
        std::vector<int> iArg;
        int argCount;
    } const cases[] = {
        {"ADD R = REGULATOR(V1;ADDITION;L1)", {kV1, -12, kL1, -1, -1, -1, -1, -1, -1}, 3},
        {"ADD G = GAIN(V1;CONSTANT)", {kV1, -15, -1, -1, -1, -1, -1, -1, -1}, 2},
        {"ADD Z = ZONE(RESULT_OUTPUT;BUILDING)", {-17, 0, -1, -1, -1, -1, -1, -1, -1}, 2},
        {"LET X = AREA(L1;NO_RESULT_OUTPUT)", {kL1, -16, -1, -1, -1, -1, -1, -1, -1}, 2},
        // Coordinates are counted, not resolved.
        {"ADD X = VERTEX(1;2;3)", {-1, -1, -1, -1, -1, -1, -1, -1, -1}, 3},
        // Nothing resolved leaves nothing for the later steps to follow.
        {"ADD H = HEATER()", {-1, -1, -1, -1, -1, -1, -1, -1, -1}, 0},
        // Beyond nine arguments the list grows.
        {"ADD X = POLYGON(L1;L1;L1;L1;L1;L1;L1;L1;L1;L1;L2)",
         {kL1, kL1, kL1, kL1, kL1, kL1, kL1, kL1, kL1, kL1, kL2},
         11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        NNFmtData data;
        ASSERT_EQ(BuildList(data, With(kDefinitions, {c.line})), 0);
        const NNFmtEntity& entity = *data.GetEntity(data.GetEntityCount() - 1);
        EXPECT_EQ(Arguments(entity), c.iArg);
        EXPECT_EQ(entity.ArgCount, c.argCount);
    }
    // The argument names the entity of a TRANSLATION; its target is the first entity of its own name.
    NNFmtData data;
    // V is at 4, the length L at 5, and the MOV line at 6 carries the name L too. The search for
    // the target starts at the front of the list, so it finds 5 before it reaches the moving
    // entity itself.
    ASSERT_EQ(BuildList(data, {"LET V = VECTOR(1;0;0)", "LET L = LENGTH(1)", "MOV L = TRANSLATION(V)"}), 0);
    EXPECT_EQ(data.GetEntity(6)->iTarget, 5);
    EXPECT_EQ(data.GetEntity(6)->iArg[0], 4);
}

TEST_F(NNFmtParsing, ArgumentRefusals) {
    // The number of arguments depends on the type: a dimension is refused with two although one or
    // three are accepted, and a zone with three although two pass. Ten arguments are too many for
    // GAIN, while POLYGON takes eleven. An empty place between two separators has a code of its
    // own, 18228, apart from the wrong counts.
    struct {
        const char* line;
        int code;
        const char* error;
    } const cases[] = {
        {"ADD DR = DOOR(P1;AZ;SL;V1)", 18226, "## Erreur 18226 : nombre d'arguments incorrects pour DR"},
        {"LET C = COATING(L1;L2)", 18226, "## Erreur 18226 : nombre d'arguments incorrects pour C"},
        {"LET X = DIMENSION(L1;L2)", 18226, "## Erreur 18226 : nombre d'arguments incorrects pour X"},
        {"LET X = PANEL(S1)", 18226, "## Erreur 18226 : nombre d'arguments incorrects pour X"},
        {"ADD X = ZONE(BUILDING;BUILDING;BUILDING)", 18226,
         "## Erreur 18226 : nombre d'arguments incorrects pour X"},
        {"ADD W = WALL(P1;;V1)", 18228, "## Erreur 18228 : Un argument est vide pour W"},
        {"LET A = AREA(A)", 18236, "## Erreur 18236 : l'entit\xE9 a le m\xEAme nom que l'argument A"},
        {"LET C = COATING(0.6;0.9;4)", 18225,
         "## Erreur 18225 : l'argument 0.6 est inconnu pour l'entit\xE9 C"},
        {"ADD R = REGULATOR(V1;HEAT;L1)", 18225,
         "## Erreur 18225 : l'argument HEAT est inconnu pour l'entit\xE9 R"},
        // Arguments resolve only to the entities defined before.
        {"LET X = AREA(L1;LATER)", 18225,
         "## Erreur 18225 : l'argument LATER est inconnu pour l'entit\xE9 X"},
        // Missing arguments where a value or a list must stand.
        {"LET X = LENGTH()", 18227,
         "## Erreur 18227 : type d'argument incorrect pour l'entit\xE9 X et l'argument ?A"},
        {"LET X = WIDTH", 18227,
         "## Erreur 18227 : type d'argument incorrect pour l'entit\xE9 X et l'argument ?A"},
        {"LET X = AREA()", 18226, "## Erreur 18226 : nombre d'arguments incorrects pour X"},
        {"LET X = POWER()", 18226, "## Erreur 18226 : nombre d'arguments incorrects pour X"},
        // Arguments past the ninth would be dropped without a word.
        {"ADD G = GAIN(V1;L1;L1;L1;L1;L1;L1;L1;L1;L2)", 18226,
         "## Erreur 18226 : nombre d'arguments incorrects pour G"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        NNFmtData data;
        // LATER is defined after the case line and serves twice: an argument naming it must stay
        // unknown, and the entity must not exist afterwards, which shows that the walk ended at
        // the refusal.
        EXPECT_EQ(BuildList(data, With(kDefinitions, {c.line, "LET LATER = LENGTH(1)"})), c.code);
        // Reported once, and the walk stops there.
        EXPECT_EQ(Messages(data.GetErrors()), Lines{c.error});
        EXPECT_EQ(data.FindEntityByName(NString("LATER")), -1);
    }
}

// A single number stands for a whole day, so the series repeats it 24 times. It is kept as plain
// value too, unlike the words YES and NO, which reach the series as 1 and 0 while Value stays
// empty.
TEST_F(NNFmtParsing, VariableOfOneNumberHasItAsValue) {
    for (const char* type : {"ACTIVITY", "POWER", "HUMIDITY", "FLOWRATE", "AIRCHANGE", "TEMPERATURE"}) {
        SCOPED_TRACE(type);
        NNFmtData data;
        ASSERT_EQ(BuildList(data, {std::string("LET X = ") + type + "(1)"}), 0);
        const NNFmtEntity& entity = Named(data, "X");
        EXPECT_STREQ(entity.Value.GetText(), "1");
        EXPECT_EQ(entity.ToCreate, 1);
        const Lines values = SeriesValues(entity);
        EXPECT_EQ(values.size(), 24u);
        EXPECT_EQ(values, Lines(values.size(), "1"));
    }
    NNFmtData data;
    ASSERT_EQ(
        BuildList(data, {"LET T = TEMPERATURE(19.5)", "LET ON = ACTIVITY(YES)", "LET OFF = ACTIVITY(NO)"}),
        0);
    // Parentheses matter here: Lines(24, "19.5") is 24 equal texts, while braces would list the
    // elements themselves.
    EXPECT_EQ(SeriesValues(Named(data, "T")), Lines(24, "19.5"));
    // A word is no plain value, but an activity reads it.
    EXPECT_STREQ(Named(data, "ON").Value.GetText(), "");
    EXPECT_EQ(SeriesValues(Named(data, "ON")), Lines(24, "1"));
    EXPECT_EQ(SeriesValues(Named(data, "OFF")), Lines(24, "0"));
}

// The first argument is the length in days and each period gives a value from its start hour up
// to, but not including, its end hour. Hours outside the periods are 0.
TEST_F(NNFmtParsing, VariableOverPeriods) {
    NNFmtData data;
    ASSERT_EQ(BuildList(data, {"LET T = TEMPERATURE(1;[0:8]16;[8:18]20)", "LET W = POWER(7;[24:48]100)",
                               "LET Y = AIRCHANGE(365;[0:1]2)"}),
              0);
    const NNFmtEntity& day = Named(data, "T");
    EXPECT_STREQ(day.Value.GetText(), "");
    // [0:8] fills the eight hours 0 to 7 and [8:18] the ten hours 8 to 17. The six hours left up
    // to 24 make up the zeros at the end.
    Lines expected(8, "16");
    expected.insert(expected.end(), 10, "20");
    expected.insert(expected.end(), 6, "0");
    EXPECT_EQ(SeriesValues(day), expected);

    const Lines week = SeriesValues(Named(data, "W"));
    // Seven days give 7 * 24 = 168 hours. [24:48] is the second day, so hours 23 and 48 on either
    // side of it must still be 0.
    ASSERT_EQ(week.size(), 168u);
    EXPECT_EQ(week[23], "0");
    EXPECT_EQ(week[24], "100");
    EXPECT_EQ(week[47], "100");
    EXPECT_EQ(week[48], "0");
    // 365 days * 24 hours = 8760 values, although the single period covers one hour.
    EXPECT_EQ(SeriesValues(Named(data, "Y")).size(), 8760u);
}

// A length of 2 days is refused, unlike 1, 7 and 365. An empty period such as [8:8] gets the same
// code as one without a colon, and hour 25 lies past the 24 of a one-day series. In the last case
// the length and nine periods make ten arguments, one more than the nine allowed.
TEST_F(NNFmtParsing, PeriodRefusals) {
    struct {
        const char* line;
        int code;
    } const cases[] = {
        {"LET T = TEMPERATURE(DAY;[0:8]16)", 18237},
        {"LET T = TEMPERATURE(2;[0:8]16)", 18241},
        {"LET T = TEMPERATURE(1;[0-8]16)", 18242},
        {"LET T = TEMPERATURE(1;[8:8]16)", 18242},
        {"LET T = TEMPERATURE(1;[0:25]16)", 18240},
        {"LET T = TEMPERATURE(1;[0:8])", 18239},
        {"LET T = TEMPERATURE(1;[0:8]WARM)", 18227},
        {"LET T = TEMPERATURE(WARM)", 18227},
        {"LET T = TEMPERATURE(1;[0:1]1;[1:2]1;[2:3]1;[3:4]1;[4:5]1;[5:6]1;[6:7]1;[7:8]1;[8:9]1)", 18226},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        NNFmtData data;
        // The build returns the outer code 18235 for all these lines, so the actual reason can be
        // read from the error list alone.
        EXPECT_EQ(BuildList(data, {c.line}), 18235);
        // The reason first, then the entity that got no series.
        const NMessageList& errors = data.GetErrors();
        ASSERT_EQ(errors.GetCount(), 2);
        EXPECT_EQ(errors.GetAt(0)->code, c.code);
        EXPECT_EQ(errors.GetAt(1)->code, 18235);
    }
}

// Field 1 is the start and field 2 the end; spaces inside the brackets are skipped. A failed read
// returns 0, which is also a valid start hour, so callers must look at ok to tell the two apart.
TEST_F(NNFmtParsing, PeriodFields) {
    struct {
        const char* item;
        int field;
        int value;
        bool ok;
    } const cases[] = {
        {"[0:8]16", 1, 0, true},      {"[0:8]16", 2, 8, true}, {"[ 3 : 12 ]1", 1, 3, true},
        {"[ 3 : 12 ]1", 2, 12, true}, {"[a:8]1", 1, 0, false}, {"[0;8]1", 2, 0, false},
        {"0:8", 1, 0, false},         {"[0:8]1", 3, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.field));
        // Starting from the opposite of the expected result proves that the function sets the flag
        // on success and on failure.
        bool ok = !c.ok;
        EXPECT_EQ(NNFmtData::GetPeriodField(NString(c.item), c.field, &ok), c.value);
        EXPECT_EQ(ok, c.ok);
    }
}

// AREA(L;RESULT_OUTPUT) is a product in which the mode word has no part, so the value is that of
// L, 2. Both texts are printed under Arg, but only the position 4 appears under iArg; the code of
// the mode word is left out.
TEST_F(NNFmtParsing, DebugDump) {
    NNFmtData data;
    ASSERT_EQ(BuildList(data, {"LET L = LENGTH(2)", "LET A = AREA(L;RESULT_OUTPUT)"}), 0);
    testing::internal::CaptureStdout();
    data.GetEntity(5)->Print();
    EXPECT_EQ(
        testing::internal::GetCapturedStdout(),
        "Name   = A\nRow    = 1\nType   = AREA\nCommand= AREA(L;RESULT_OUTPUT)\nValue  = 2\nCount  = 1\n"
        "iComm  = -1\nBasic  = YES\nArg[0] = L\nArg[1] = RESULT_OUTPUT\niArg   = 4\n");
}

TEST(NNFmtVertexText, OriginPlusStepsWrittenAsReals) {
    // Just above 1: three of it round up to 3 + 2^-21 in single precision, which
    // the origin -3 then shows whole; a product kept wider would give 3 * 2^-23.
    const float justAboveOne = 1.0f + std::ldexp(1.0f, -23);
    // Each point is origin + n * step: (1, 2, 3) + 2 * (0.5, -1, 0.25) gives (2, 0, 3.5). A count
    // of 0 returns the origin and a negative one steps backwards, 10 - 3 * 2.5 = 2.5. In the last
    // case the text is rounded to 0 while the point keeps 2^-21.
    struct {
        NVec3 origin;
        int n;
        NVec3 step;
        NVec3 point;
        const char* text;
    } const cases[] = {
        {NVec3(1, 2, 3), 2, NVec3(0.5f, -1, 0.25f), NVec3(2, 0, 3.5f), "2;0;3.5"},
        {NVec3(1.25f, -2, 0), 0, NVec3(7, 7, 7), NVec3(1.25f, -2, 0), "1.25;-2;0"},
        {NVec3(10, 0, 0), -3, NVec3(2.5f, 0, 1), NVec3(2.5f, 0, -3), "2.5;0;-3"},
        {NVec3(0, 0, 100), 4, NVec3(0, 0, 2.75f), NVec3(0, 0, 111), "0;0;111"},
        {NVec3(-3, 0, 0), 3, NVec3(justAboveOne, 0, 0), NVec3(std::ldexp(1.0f, -21), 0, 0), "0;0;0"},
    };
    for (const auto& c : cases) {
        // Both outputs start with values that no case expects, so text that was appended to, or a
        // coordinate left unwritten, would show.
        NString text("stale");
        NVec3 point(9, 9, 9);
        NNFmtData::MakeVertexText(c.origin, c.n, c.step, text, point);
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(text.GetText(), c.text);
        // The comparison is exact, with no tolerance, because the last case differs from a wider
        // calculation by less than a millionth.
        EXPECT_EQ(point.x, c.point.x);
        EXPECT_EQ(point.y, c.point.y);
        EXPECT_EQ(point.z, c.point.z);
    }
}

// Origin and result are the same object, so each coordinate must be read before it is overwritten
// and stepped once: 1 + 2 * 0.5 = 2, 1 + 2 * 1 = 3, 1 - 2 * 1 = -1. If the text were computed
// again from the changed origin, it would read 3;5;-3.
TEST(NNFmtVertexText, PointMayBeTheOrigin) {
    NVec3 point(1, 1, 1);
    NString text;
    NNFmtData::MakeVertexText(point, 2, NVec3(0.5f, 1, -1), text, point);
    EXPECT_STREQ(text.GetText(), "2;3;-1");
    EXPECT_EQ(point.x, 2.0f);
    EXPECT_EQ(point.y, 3.0f);
    EXPECT_EQ(point.z, -1.0f);
}

}  // namespace
