// Generated command lines: their two forms and their place in the command table.
#include <gtest/gtest.h>

#include <string>

#include "converter/NNFmtData.h"

namespace {

// The words go into a fixed pattern without being checked. Four empty words still leave the
// separators, which is why the last case starts with two spaces.
TEST(NNFmtCommandLines, BuiltLines) {
    struct {
        const char* command;
        const char* name;
        const char* type;
        const char* value;
        const char* line;
    } const cases[] = {
        {"ADD", "Z1", "ZONE", "", "ADD Z1 = ZONE()"},
        {"LET", "M1", "MATERIAL", "1.75;1000;800", "LET M1 = MATERIAL(1.75;1000;800)"},
        // The building-setting form carries the name as the value and drops the value.
        {"SET", "0.2", "ALBEDO", "x", "SET BUILDING.ALBEDO = 0.2"},
        {"SET", "Z1", "CURRENT_ZONE", "", "SET BUILDING.CURRENT_ZONE = Z1"},
        {"SET", "W", "WEATHER", "", "SET BUILDING.WEATHER = W"},
        {"LET", "A", "albedo", "0.2", "LET A = albedo(0.2)"},
        {"", "", "", "", "  = ()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_STREQ(
            NNFmtData::BuildCommandLine(NString(c.command), NString(c.name), NString(c.type), NString(c.value))
                .GetText(),
            c.line);
    }
}

TEST(NNFmtCommandLines, AddedLinesFollowTheTable) {
    NNFmtData data;
    EXPECT_EQ(data.AddCommandLine(NString("ADD"), NString("Z1"), NString("ZONE"), NString("")), 0);
    EXPECT_EQ(data.AddCommandLine(NString("LET"), NString("L1"), NString("LENGTH"), NString("2")), 1);
    // Writing to row 2, one past the end, extends the table without AddCommandLine. The next line
    // must then land in row 3, which shows that its position comes from the table and not from a
    // count of its own.
    data.EditCommandTable().SetCell(2, 0, NString("LET L2 = LENGTH(3)"));
    EXPECT_EQ(data.AddCommandLine(NString("LET"), NString("L3"), NString("LENGTH"), NString("4")), 3);

    ASSERT_EQ(data.GetCommandCount(), 4);
    EXPECT_EQ(data.GetCommandTable().GetCellCount(1), 1);
    EXPECT_STREQ(data.GetCommandText(0).GetText(), "ADD Z1 = ZONE()");
    EXPECT_STREQ(data.GetCommandText(3).GetText(), "LET L3 = LENGTH(4)");
    EXPECT_EQ(data.GetErrors().GetCount(), 0);
}

TEST(NNFmtCommandLines, FullTableRefusesWithAnError) {
    NNFmtData data;
    NTableFile& table = data.EditCommandTable();
    // AppendRow answers a negative number once the table is full, so the test needs no knowledge
    // of the limit.
    while (table.AppendRow() >= 0) {
    }
    const int full = data.GetCommandCount();
    // A refused line gives -1 in place of a row number and leaves the row count as it was.
    EXPECT_EQ(data.AddCommandLine(NString("LET"), NString("L1"), NString("LENGTH"), NString("2")), -1);
    EXPECT_EQ(data.GetCommandCount(), full);
    // An ASSERT, since the next line dereferences the first message.
    ASSERT_EQ(data.GetErrors().GetCount(), 1);
    // The message wraps the refused line in other text, so only its presence is checked.
    EXPECT_NE(std::string(data.GetErrors().GetAt(0)->line.GetText()).find("LET L1 = LENGTH(2)"), std::string::npos);
}

}  // namespace
