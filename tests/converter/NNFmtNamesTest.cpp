// Type classes, type groups, mode codes, the parts of a value, and the searches
// of the command table by name and by type and arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/NNFmtData.h"

namespace {

using Lines = std::vector<std::string>;

// Writes each line into column 0 of the row just past the last one. The row count is read again
// for each line, so a second call appends to what is there.
void Fill(NNFmtData& data, const Lines& lines) {
    for (const std::string& line : lines) data.EditCommandTable().SetCell(data.GetCommandCount(), 0, line.c_str());
}

// Copies into std::string while the argument is still alive, so it can be used on temporaries and
// EXPECT_EQ compares contents.
std::string Text(const NString& text) {
    return text.GetText();
}

TEST(NNFmtNames, KeywordClassOfAValue) {
    // A count in front, as in "3*WALL(...)", and leading blanks are skipped. Some words map to the
    // class of another: SURFACE to AREA, TYPREVT to COATING, VENTILATION to INFILTRATION. Case
    // matters, so "wall" gives "?T", as do a number, an empty value and an unknown word.
    // Parentheses are not required: CURRENT_ZONE stands alone.
    struct {
        const char* value;
        const char* keywordClass;
    } const cases[] = {
        {"3*WALL(P1;A1;S1;V1;V2)", "WALL"},
        {"2 * PANEL(S1;A1;L1)", "PANEL"},
        {"  LENGTH(2)", "LENGTH"},
        {"SURFACE (2;3)", "AREA"},
        {"TYPREVT(A;E;H)", "COATING"},
        {"VENTILATION()", "INFILTRATION"},
        {"CURRENT_ZONE", "CURRENT_ZONE"},
        {"EWALL_TYPE(S)", "EWALL_TYPE"},
        {"wall(P1)", "?T"},
        {"12.5", "?T"},
        {"", "?T"},
        {"?C", "?T"},
        {"FOO(1)", "?T"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Text(NNFmtData::GetKeywordClass(NString(c.value))), c.keywordClass);
    }
}

TEST(NNFmtNames, TypeGroups) {
    struct {
        const char* type;
        // The groups overlap: TEMPERATURE is in two of them, SKELETON in two others, and PANEL in
        // none. Each row therefore states all four answers, and a type added to one group by
        // mistake is noticed.
        bool variable, geometry, materialOrVariable, object;
    } const cases[] = {
        {"TEMPERATURE", true, false, true, false},
        {"AIRCHANGE", true, false, true, false},
        {"SKELETON", false, true, false, true},
        {"DOOR_TYPE", false, true, false, true},
        {"VERTEX", false, false, true, false},
        {"COATING", false, false, true, false},
        {"ZONE", false, false, false, true},
        {"INFILTRATION", false, false, false, true},
        {"PANEL", false, false, false, false},
        {"TYPREVT", false, false, false, false},  // groups take classes, not type words
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const NString type(c.type);
        EXPECT_EQ(IsVariableKeyword(type), c.variable);
        EXPECT_EQ(IsGeometryKeyword(type), c.geometry);
        EXPECT_EQ(IsMaterialOrVariableKeyword(type), c.materialOrVariable);
        EXPECT_EQ(IsObjectKeyword(type), c.object);
    }
}

TEST(NNFmtNames, ModeCodes) {
    // The same word can have a code under one type and none under another: ADDITION is -12 for
    // GAIN and -1 for WALL. -1 stands for "no mode word here", which is also the answer for an
    // ordinary name such as V1 and for lower case.
    struct {
        const char* type;
        const char* value;
        int code;
    } const cases[] = {
        {"GAIN", "ADDITION", -12},   {"REGULATOR", "EXTRACTION", -13}, {"REGULATOR", "FIXATION", -14},
        {"GAIN", "CONSTANT", -15},   {"WALL", "ADDITION", -1},         {"WALL", "RESULT_OUTPUT", -17},
        {"REGULATOR", "NO_RESULT_OUTPUT", -16}, {"GAIN", "V1", -1},    {"GAIN", "addition", -1},
    };
    for (const auto& c : cases) {
        // Types and values both repeat in the table; only the two together name a row.
        SCOPED_TRACE(std::string(c.type) + " " + c.value);
        EXPECT_EQ(NNFmtData::GetModeCode(NString(c.type), NString(c.value)), c.code);
    }
}

TEST(NNFmtNames, PartsOfAValue) {
    EXPECT_EQ(Text(GetValueAfterEqualSign(NString("LET A = LENGTH(2)"))), "LENGTH(2)");
    // Blanks after the equal sign are dropped, the one at the end is kept.
    EXPECT_EQ(Text(GetValueAfterEqualSign(NString("LET A=  LENGTH(2) "))), "LENGTH(2) ");
    // Without an equal sign the text after the first word counts as the value, which is what a SET
    // line needs; with no second word the answer is "?C".
    EXPECT_EQ(Text(GetValueAfterEqualSign(NString("SET X"))), "X");
    EXPECT_EQ(Text(GetValueAfterEqualSign(NString("LET"))), "?C");

    // An empty pair of parentheses gives an empty text, a missing or unclosed one gives "?CA", so
    // the two can be told apart. Blanks are trimmed at both ends but kept around the semicolon.
    struct {
        const char* value;
        const char* text;
    } const texts[] = {
        {"ZONE()", ""}, {"ZONE(", "?CA"}, {"?C", "?CA"}, {"LENGTH", "?CA"}, {"WALL( P1 ; V1 )", "P1 ; V1"},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Text(GetArgumentText(NString(c.value))), c.text);
    }
}

TEST(NNFmtNames, ArgumentLists) {
    // Empty arguments between semicolons keep their place, so the positions of later ones do not
    // shift. An unclosed parenthesis gives one entry, "?CA", whereas a word without parentheses
    // gives an empty list.
    struct {
        const char* text;
        Lines arguments;
    } const cases[] = {
        {"ZONE()", {}},
        {"WALL(P1;;V1)", {"P1", "", "V1"}},
        {"WALL( P1 ; V1 )", {"P1 ", " V1"}},
        {"LENGTH", {}},
        {"ZONE(", {"?CA"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new list for each case, so that entries of the case before cannot be counted.
        NStringArray list(4);
        // The return value is 0 for the malformed texts too; a caller has to look at the entries
        // to notice "?CA".
        EXPECT_EQ(GetArgumentList(NString(c.text), list), 0);
        Lines got;
        // Collected into a vector so that a failure prints the whole list and a wrong count fails
        // as well.
        for (int i = 0; i < list.GetCount(); ++i) got.push_back(list[i].GetText());
        EXPECT_EQ(got, c.arguments);
    }
}

TEST(NNFmtNames, NthArgument) {
    // Positions count from 1; 0, a position past the end and a blank argument all give "?A". "F( a
    // );b" shows that the text is cut at the semicolon and not at the closing parenthesis, which
    // stays in "a )".
    struct {
        const char* text;
        int n;
        const char* argument;
    } const cases[] = {
        {"PANEL(S1;A1;L1)", 1, "S1"}, {"PANEL(S1;A1;L1)", 2, "A1"}, {"PANEL(S1;A1;L1)", 3, "L1"},
        {"PANEL(S1;A1;L1)", 4, "?A"}, {"PANEL(S1; ;L1)", 2, "?A"},  {"LENGTH", 1, "?A"},
        {"ZONE()", 1, "?A"},          {"ZONE(", 1, "?A"},           {"F( a );b", 1, "a )"},
        {"PANEL(S1;A1)", 0, "?A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.n));
        EXPECT_EQ(Text(GetNthArgument(NString(c.text), c.n)), c.argument);
    }
    // Only the chosen argument changes; the type word, the other arguments and the closing
    // parenthesis are kept.
    EXPECT_EQ(Text(SetNthArgument(NString("PANEL(S1;Y)"), 2, NString("AREA5"))), "PANEL(S1;AREA5)");
    EXPECT_EQ(Text(SetNthArgument(NString("WALL(AG1;A;S;V1;EXTERIOR)"), 1, NString("PANEL5"))),
              "WALL(PANEL5;A;S;V1;EXTERIOR)");
    // The plus sign of an exponent is cut at like any other, so 1e+3 loses its end. Without a plus
    // the answer is "?O", not the whole text.
    EXPECT_EQ(Text(GetTextBeforePlus(NString("LENGTH(1e+3)"))), "LENGTH(1e");
    EXPECT_EQ(Text(GetTextBeforePlus(NString("LENGTH(1)"))), "?O");
}

TEST(NNFmtNames, CommandOfAName) {
    NNFmtData data;
    // Row 2 has a comment, and row 3 is a comment as a whole, so the definition of C inside it
    // must not be found.
    Fill(data, {"LET A = LENGTH(1)", "LET B = COATING(A1;E1;H1) // front", "// Suppressed Line : LET C = LENGTH(3)",
                "LET A = LENGTH(2)"});
    struct {
        const char* name;
        const char* command;
        // The search prints one notice for each row with a comment that it passes or stops at. A
        // is found in the first row and prints none; B prints its own; C runs through the whole
        // table and prints two, including the one for B again, although that row was read before.
        const char* printed;
    } const cases[] = {
        {"A", "LENGTH(1)", ""},  // the first line of a name wins
        {"B", "COATING(A1;E1;H1)", "NNFmtData::GetCommandFromName HasComment\n"},
        {"C", "?C", "NNFmtData::GetCommandFromName HasComment\nNNFmtData::GetCommandFromName HasComment\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Captured per look-up, so the notices of one name are not mixed with those of the next.
        testing::internal::CaptureStdout();
        EXPECT_EQ(Text(data.GetCommandFromName(NString(c.name))), c.command);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    }
    // Here the capture only keeps the notices out of the test output; its text is dropped.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Text(data.GetFirstArgumentFromName(NString("B"))), "A1");
    EXPECT_EQ(Text(data.GetFirstArgumentFromName(NString("Z"))), "?A");
    testing::internal::GetCapturedStdout();
}

TEST(NNFmtNames, NameOfATypeAndArguments) {
    NNFmtData data;
    // The row that starts with a slash would match first but is passed over. C1 is written as
    // TYPREVT and still answers for COATING, because classes are compared and not the words in the
    // line.
    Fill(data, {"/LET X = COATING(A;E;H)", "LET C1 = TYPREVT(A;E;H)", "LET C2 = COATING(A;E;H)",
                "LET L1 = LENGTH(A;E;H)"});
    testing::internal::CaptureStdout();
    EXPECT_EQ(Text(data.GetNameFromTypeAndCommand(NString("COATING"), NString("A;E;H"))), "C1");
    EXPECT_EQ(Text(data.GetNameFromTypeAndCommand(NString("LENGTH"), NString("A;E;H"))), "L1");
    // The argument text has to be equal as a whole; the beginning of a list is not enough.
    EXPECT_EQ(Text(data.GetNameFromTypeAndCommand(NString("COATING"), NString("A;E"))), "?N");
    // Unlike the search by name, this one prints nothing.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// The searches answer from a cache of the parsed rows; every way of changing the
// table must show in the next answer.
TEST(NNFmtNames, SearchesFollowTheTable) {
    NNFmtData data;
    Fill(data, {"LET A = LENGTH(1)", "LET B = LENGTH(2)"});
    // Looks up before the first change so that the parsed rows are already cached; otherwise the
    // steps below could pass on a first reading alone.
    EXPECT_EQ(Text(data.GetCommandFromName(NString("B"))), "LENGTH(2)");

    data.AddCommandLine(NString("LET"), NString("C"), NString("LENGTH"), NString("3"));
    EXPECT_EQ(Text(data.GetCommandFromName(NString("C"))), "LENGTH(3)");
    // A new row must reach both searches, by name and by type with arguments.
    EXPECT_EQ(Text(data.GetNameFromTypeAndCommand(NString("LENGTH"), NString("3"))), "C");

    data.SetCommandText(1, NString("LET B = LENGTH(5)"));
    EXPECT_EQ(Text(data.GetCommandFromName(NString("B"))), "LENGTH(5)");

    // The rows are now C, B, A, so removing row 2 takes A out. Both steps move rows without
    // writing to a cell.
    data.SwapCommandRows(0, 2);
    data.RemoveCommandRow(2);  // the former first row, A
    EXPECT_EQ(Text(data.GetCommandFromName(NString("A"))), "?C");
    EXPECT_EQ(Text(data.GetCommandFromName(NString("C"))), "LENGTH(3)");

    // Edits made on the table itself, also after later look-ups.
    NTableFile& table = data.EditCommandTable();
    table.SetCell(0, 0, NString("LET D = LENGTH(4)"));
    EXPECT_EQ(Text(data.GetCommandFromName(NString("D"))), "LENGTH(4)");
    // Written through the reference taken earlier, after the look-up of D has read the table
    // again. Marking the cache as stale only when EditCommandTable is called would miss this edit.
    table.SetCell(1, 0, NString("LET E = LENGTH(6)"));
    EXPECT_EQ(Text(data.GetCommandFromName(NString("E"))), "LENGTH(6)");

    data.RemoveAllCommands();
    EXPECT_EQ(Text(data.GetCommandFromName(NString("E"))), "?C");
    // Row 0 no longer exists; asking for it gives an info with empty text.
    EXPECT_EQ(data.GetCommandInfo(0).text.GetLength(), 0);
}

TEST(NNFmtNames, LineInfoOfARow) {
    NNFmtData data;
    Fill(data, {"ADD W1 = 2*WALL(P1;A1) // w"});
    const NNFmtLineInfo& info = data.GetCommandInfo(0);
    EXPECT_EQ(Text(info.word), "ADD");
    EXPECT_EQ(Text(info.name), "W1");
    // The comment is cut off but the count stays in the value; the class and the argument text
    // below are taken without it.
    EXPECT_EQ(Text(info.value), "2*WALL(P1;A1)");
    EXPECT_EQ(Text(info.keywordClass), "WALL");
    EXPECT_EQ(Text(info.argumentText), "P1;A1");
    EXPECT_TRUE(info.hasComment);
}

}  // namespace
