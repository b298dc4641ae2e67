// The entity list built from the command table: the line checks with their
// French messages, walls on an AGREGAT rewritten into panel lines, and the SET
// forms for building settings, the current zone and an entity's attribute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/NNFmtData.h"

namespace {

using Lines = std::vector<std::string>;

// Writing each line at row GetCommandCount(), one past the last, makes the table grow by one row
// at a time. The result is the code of CreateEntityList: 0 when the walk reached the end,
// otherwise the code of the failure that stopped it.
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

// Read after the walk, this gives the rewritten table, not the lines passed in, because
// CreateEntityList suppresses and adds rows itself.
Lines Table(const NNFmtData& data) {
    Lines lines;
    for (int row = 0; row < data.GetCommandCount(); ++row)
        lines.push_back(data.GetCommandText(row).GetText());
    return lines;
}

// An ASSERT cannot be used in a function that returns a value, so a missing name is reported by
// EXPECT_NE and answered with an empty record, static so that the reference stays valid. The
// look-up also marks the entity as used, so a check of Used would have to come before it.
const NNFmtEntity& Named(NNFmtData& data, const char* name) {
    const NNFmtEntity* entity = data.GetEntity(data.FindEntityByName(NString(name)));
    EXPECT_NE(entity, nullptr) << name;
    static const NNFmtEntity kNone;
    return entity ? *entity : kNone;
}

// A wall construction every case can build on.
const Lines kConstruction = {
    "LET L = LENGTH(0.2)",     "LET M = MATERIAL(1.75;1000;800)",
    "LET LAY = LAYER(M;L)",    "LET S = SANDWICH(LAY)",
    "LET AG = AREA(12)",       "LET AO = AREA(1.5)",
    "LET PG = PANEL(S;AG)",    "LET PO = 2*PANEL(S;AO)",
    "LET AZ = AZIMUTH(SOUTH)", "LET SL = SLOPE(VERTICAL)",
    "LET D = DIMENSION(75)",   "ADD Z1 = ZONE()",
    "ADD V1 = VOLUME(D)",
};

// Takes its first list by value, so kConstruction itself stays unchanged for the next case.
Lines With(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

class NNFmtEntities : public ::testing::Test {
protected:
    // The counters are static and outlive an NNFmtData, so they are reset to give every test the
    // same start, whatever ran before it.
    void SetUp() override { NNFmtData::ResetCounters(); }
};

TEST_F(NNFmtEntities, LineChecks) {
    // Messages are compared in full, so the line break that ends the 18202 texts counts. "\xE9" is
    // cut off from a following "f" because "f" is a hex digit and would join the escape. In the
    // last case the third line defines the name Suppressed: had either suppressed line defined an
    // entity of that name, error 18205 would follow.
    struct {
        const char* what;
        Lines lines;
        int code;
        Lines errors;
    } const cases[] = {
        {"two lines of one name",
         {"LET W1 = LENGTH(1)", "LET W1 = LENGTH(2)", "LET X = FOO(1)"},
         18205,
         {"## Erreur 18205 : deux noms identiques (W1)"}},
        {"unknown type on LET",
         {"LET X = FOO(1)"},
         18206,
         {"## Erreur 18206 : type ind\xE9"
          "fini dans la ligne FOO(1)"}},
        // Any '*' of a value separates the multiplier, so the type word is what follows it.
        {"a '*' inside the arguments",
         {"LET X = LENGTH(2*3)"},
         18206,
         {"## Erreur 18206 : type ind\xE9"
          "fini dans la ligne LENGTH(2*3)"}},
        {"unknown type on ADD", {"ADD X = FOO(1)"}, 18224, {"## Erreur 18224 : type inconnu pour FOO(1)"}},
        {"a type LET may not define",
         {"LET W = WALL()"},
         18224,
         {"## Erreur 18224 : type inconnu pour WALL"}},
        {"unknown command word",
         {"GET X = WALL(1)"},
         18201,
         {"## Erreur 18201 : argument inconnu GET (seuls LET ou ADD sont permis)"}},
        {"'+' in a LET value",
         {"LET A = LENGTH(1e+3)"},
         18202,
         {"## Erreur 18202 : erreur de syntaxe dans la ligne LET A = LENGTH(1e+3)\n"}},
        {"SET of no setting",
         {"SET FOO = 1"},
         18202,
         {"## Erreur 18202 : erreur de syntaxe dans la ligne SET FOO = 1\n"}},
        {"SET without '='",
         {"SET ALBEDO 0.2"},
         18202,
         {"## Erreur 18202 : erreur de syntaxe dans la ligne SET ALBEDO 0.2\n"}},
        {"SET on an unknown owner",
         {"SET Q.AREA = 2"},
         18232,
         {"## Erreur 18232 : pas de r\xE9"
          "f\xE9"
          "rence pour Q dans la ligne SET Q.AREA = 2"}},
        {"current zone naming nothing",
         {"SET CURRENT_ZONE = Z9"},
         18225,
         {"## Erreur 18225 : l'argument Z9 est inconnu pour l'entit\xE9 SET CURRENT_ZONE = Z9"}},
        {"a moving line may repeat a name",
         {"LET V = VECTOR(1;0;0)", "LET W1 = LENGTH(1)", "MOV W1 = TRANSLATION(V)"},
         0,
         {}},
        // Lines rewritten away carry "Suppressed" as their second word: they must define nothing.
        {"suppressed lines",
         {"// Suppressed Line : LET A = LENGTH(1)", "// Suppressed Line : LET B = LENGTH(2)",
          "LET Suppressed = LENGTH(3)"},
         0,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // New data for each case, since names and messages would otherwise carry over and cause
        // false duplicates.
        NNFmtData data;
        EXPECT_EQ(BuildList(data, c.lines), c.code);
        EXPECT_EQ(Messages(data.GetErrors()), c.errors);
    }
}

TEST_F(NNFmtEntities, WalkStopsAtTheFirstFailure) {
    NNFmtData data;
    EXPECT_EQ(BuildList(data, {"LET A = LENGTH(1)", "LET X = FOO(1)", "LET B = LENGTH(2)"}), 18206);
    // B stands after the failing line and is not found, whereas A, read before it, stays in the
    // list: a failed walk leaves a partly built list behind.
    EXPECT_EQ(data.FindEntityByName(NString("B")), -1);
    // Four predefined entities come first.
    EXPECT_EQ(data.FindEntityByName(NString("A")), 4);
}

TEST_F(NNFmtEntities, ConsoleLinesOfTheWalk) {
    NNFmtData data;
    // Capture has to start before the list is built. One suppressed line and one MOV line give one
    // text each, and the LET lines print nothing.
    testing::internal::CaptureStdout();
    BuildList(data, {"// Suppressed Line : LET A = LENGTH(1)", "LET V = VECTOR(1;0;0)", "LET L = LENGTH(1)",
                     "MOV L = TRANSLATION(V)"});
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "NNFmtData::CreateEntityList HasComment\nDoTransformingOperation\n");
}

TEST_F(NNFmtEntities, MovingLineReportsButGoesOn) {
    NNFmtData data;
    // The result is 0 although a message was recorded, so a caller who needs to know about a bad
    // MOV line has to look at GetErrors as well. Under SET CURRENT_ZONE the same code 18225 ends
    // the walk.
    EXPECT_EQ(BuildList(data, {"LET L = LENGTH(1)", "MOV L = TRANSLATION(NOWHERE)", "LET B = LENGTH(2)"}), 0);
    EXPECT_EQ(Messages(data.GetErrors()),
              Lines{"## Erreur 18225 : l'argument NOWHERE est inconnu pour l'entit\xE9 L"});
    EXPECT_GE(data.FindEntityByName(NString("B")), 0);
}

TEST_F(NNFmtEntities, WallOnAnAgregatBecomesOnePanel) {
    NNFmtData data;
    // The zone is set before the wall because the rewrite states it again ahead of the new lines.
    // In numbers: PG has an area of 12 and a count of 1, PO an area of 1.5 and a count of 2, so
    // the single panel gets 12 - 2 * 1.5 = 9.
    const Lines lines = With(kConstruction, {"LET A = AGREGAT(PG;PO)", "SET CURRENT_ZONE = Z1",
                                             "ADD W1 = WALL(A;AZ;SL;V1;EXTERIOR)"});
    ASSERT_EQ(BuildList(data, lines), 0);
    EXPECT_TRUE(Messages(data.GetErrors()).empty());

    // Gross area times its count, less the opening times its count of 2.
    const Lines expected = With(kConstruction, {
                                                   "// Suppressed Line : LET A = AGREGAT(PG;PO)",
                                                   "SET CURRENT_ZONE = Z1",
                                                   "// Suppressed Line : ADD W1 = WALL(A;AZ;SL;V1;EXTERIOR)",
                                                   "SET CURRENT_ZONE = Z1",
                                                   "LET AREA15 = AREA(9)",
                                                   "LET PANEL15 = PANEL(S;AREA15)",
                                                   "ADD W1 = WALL(PANEL15;AZ;SL;V1;EXTERIOR)",
                                               });
    // The replaced lines stay in the table as comments, so the rows before them keep their
    // numbers. The 15 in AREA15 and PANEL15 equals the row of the wall line, counted from 0: 13
    // construction lines, then the AGREGAT and the SET.
    EXPECT_EQ(Table(data), expected);

    const NNFmtEntity& wall = Named(data, "W1");
    EXPECT_STREQ(wall.Type.GetText(), "WALL");
    // The rewritten rows were walked too: W1 is the wall from the new line, and its first argument
    // is the generated panel, not the AGREGAT.
    EXPECT_EQ(wall.iArg[0], data.FindEntityByName(NString("PANEL15")));
    EXPECT_STREQ(Named(data, "AREA15").Value.GetText(), "9");
    EXPECT_STREQ(data.GetCurrentZone().GetText(), "Z1");
}

TEST_F(NNFmtEntities, AgregatRefusals) {
    // The second to fourth cases set no zone either, yet they report their arguments, so the parts
    // of the AGREGAT are checked before the zone is restated. The double space in the last message
    // is where the empty zone name stands.
    struct {
        const char* what;
        Lines lines;
        int code;
        const char* error;
    } const cases[] = {
        {"an AGREGAT under a window",
         {"LET A = AGREGAT(PG;PO)", "SET CURRENT_ZONE = Z1", "ADD G1 = WINDOW(A;AZ;SL;V1)"},
         18227,
         "## Erreur 18227 : type d'argument incorrect pour l'entit\xE9 ADD G1 = WINDOW(A;AZ;SL;V1) et "
         "l'argument G1"},
        {"an AGREGAT of no panel",
         {"LET A = AGREGAT()", "ADD W1 = WALL(A;AZ;SL;V1;EXTERIOR)"},
         18226,
         "## Erreur 18226 : nombre d'arguments incorrects pour A"},
        {"an AGREGAT of an area",
         {"LET A = AGREGAT(PG;AO)", "ADD W1 = WALL(A;AZ;SL;V1;EXTERIOR)"},
         18227,
         "## Erreur 18227 : type d'argument incorrect pour l'entit\xE9 A et l'argument AO"},
        {"an AGREGAT of a panel whose area is a mode word",
         {"LET PX = PANEL(S;RESULT_OUTPUT)", "LET A = AGREGAT(PX)", "ADD W1 = WALL(A;AZ;SL;V1;EXTERIOR)"},
         18227,
         "## Erreur 18227 : type d'argument incorrect pour l'entit\xE9 PX et l'argument RESULT_OUTPUT"},
        // The rewrite restates the current zone, which no SET has given.
        {"no current zone",
         {"LET A = AGREGAT(PG;PO)", "ADD W1 = WALL(A;AZ;SL;V1;EXTERIOR)"},
         18225,
         "## Erreur 18225 : l'argument  est inconnu pour l'entit\xE9 SET CURRENT_ZONE = "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NNFmtData data;
        // The 13 construction lines are valid in themselves, so the code can only come from the
        // lines of the case.
        EXPECT_EQ(BuildList(data, With(kConstruction, c.lines)), c.code);
        EXPECT_EQ(Messages(data.GetErrors()), Lines{c.error});
    }
}

TEST_F(NNFmtEntities, BuildingSettings) {
    // The short and the full spelling must give the same entity.
    for (const char* line : {"SET ALBEDO = 0.2", "SET BUILDING.ALBEDO = 0.2"}) {
        SCOPED_TRACE(line);
        NNFmtData data;
        ASSERT_EQ(BuildList(data, {line}), 0);
        // Four predefined entities plus the setting. It is an ASSERT because entity 4 is
        // dereferenced next.
        ASSERT_EQ(data.GetEntityCount(), 5);
        const NNFmtEntity& setting = *data.GetEntity(4);
        // The line gives no name for the setting, so one is made from its type and its index in
        // the list.
        EXPECT_STREQ(setting.Name.GetText(), "ALBEDO_4");
        EXPECT_STREQ(setting.Type.GetText(), "ALBEDO");
        EXPECT_STREQ(setting.Command.GetText(), "ALBEDO(0.2)");
        EXPECT_STREQ(setting.Value.GetText(), "0.2");
        EXPECT_EQ(setting.IsSetting, 1);
        EXPECT_EQ(setting.ToCreate, 0);
    }
}

TEST_F(NNFmtEntities, CurrentZoneNamesAnEntity) {
    NNFmtData data;
    // Z1 has to be defined before the SET: a zone name that is not known at that point ends the
    // walk with 18225. Z1 becomes entity 4 and the setting entity 5.
    ASSERT_EQ(BuildList(data, {"ADD Z1 = ZONE()", "SET CURRENT_ZONE = Z1"}), 0);
    const NNFmtEntity& zone = *data.GetEntity(5);
    EXPECT_STREQ(zone.Name.GetText(), "ZONE_5");
    // The type is ZONE, not CURRENT_ZONE. IsSetting and ToCreate are what set this record apart
    // from the zone it names, and iArg[0] leads back to that zone.
    EXPECT_STREQ(zone.Type.GetText(), "ZONE");
    EXPECT_STREQ(zone.Command.GetText(), "ZONE(Z1)");
    EXPECT_STREQ(zone.Value.GetText(), "Z1");
    EXPECT_EQ(zone.IsSetting, 1);
    EXPECT_EQ(zone.ToCreate, 0);
    EXPECT_EQ(zone.iArg[0], 4);
    EXPECT_STREQ(data.GetCurrentZone().GetText(), "Z1");
}

TEST_F(NNFmtEntities, AttributeOfAnEntity) {
    const Lines wall = With(kConstruction, {"ADD W1 = WALL(PG;AZ;SL;V1;EXTERIOR)"});
    {
        NNFmtData data;
        ASSERT_EQ(BuildList(data, With(wall, {"SET W1.AZIMUTH = 90"})), 0);
        // The value becomes a new entity at the end of the list, so its index is the count less
        // one.
        const int record = data.GetEntityCount() - 1;
        const NNFmtEntity& azimuth = *data.GetEntity(record);
        EXPECT_STREQ(azimuth.Type.GetText(), "AZIMUTH");
        EXPECT_STREQ(azimuth.Value.GetText(), "90");
        // The wall is redirected to the new record. Its arguments are PG, AZ, SL, V1 and EXTERIOR,
        // which puts the azimuth at position 1.
        EXPECT_EQ(Named(data, "W1").iArg[1], record);
        // The other arguments keep their entities.
        EXPECT_EQ(Named(data, "W1").iArg[2], data.FindEntityByName(NString("SL")));
    }
    // Only a number will do here: a direction word, the name of an existing azimuth and a lone
    // minus sign are refused, although SOUTH is accepted inside AZIMUTH( ).
    for (const char* line : {"SET W1.AZIMUTH = SOUTH", "SET W1.AZIMUTH = AZ", "SET W1.AZIMUTH = -"}) {
        SCOPED_TRACE(line);
        NNFmtData data;
        EXPECT_EQ(BuildList(data, With(wall, {line})), 18227);
        // The refusal leaves the wall on its old azimuth.
        EXPECT_EQ(Named(data, "W1").iArg[1], data.FindEntityByName(NString("AZ")));
    }
}

TEST_F(NNFmtEntities, SkeletonCommandsAndRawLines) {
    // Empty words are left out together with their separator, so gaps in the middle produce no
    // doubled semicolons.
    EXPECT_STREQ(NNFmtData::BuildSkeletonCommand(NString("a"), NString(""), NString("b"), NString(""),
                                                 NString(""), NString("c"))
                     .GetText(),
                 "a;b;c");
    EXPECT_STREQ(NNFmtData::BuildSkeletonCommand(NString("")).GetText(), "");

    NNFmtData data;
    // A raw line is stored exactly as given, and the result is its row.
    EXPECT_EQ(data.AddRawCommandLine(NString("LET A = LENGTH(1)")), 0);
    EXPECT_EQ(data.AddRawCommandLine(NString("LET B = LENGTH(2)")), 1);
    EXPECT_EQ(Table(data), (Lines{"LET A = LENGTH(1)", "LET B = LENGTH(2)"}));
}

TEST_F(NNFmtEntities, FullTableRefusesARawLine) {
    NNFmtData data;
    // Adds rows until the table refuses, which avoids writing its limit into the test.
    while (data.EditCommandTable().AppendRow() >= 0) {
    }
    const int rows = data.GetCommandCount();
    // As with AddCommandLine, a full table answers -1, keeps its row count and records a single
    // message.
    EXPECT_EQ(data.AddRawCommandLine(NString("LET A = LENGTH(1)")), -1);
    EXPECT_EQ(data.GetCommandCount(), rows);
    ASSERT_EQ(data.GetErrors().GetCount(), 1);
    EXPECT_EQ(data.GetErrors().GetAt(0)->code, 9999);
}

}  // namespace
