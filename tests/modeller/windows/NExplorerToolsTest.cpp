// The explorer's tools: their type codes, and which are enabled and checked for the group
// shown, with whether adding is allowed there.
#include "modeller/windows/NExplorerTools.h"

#include "modeller/shell/NMenuManager.h"
#include "modeller/shell/NStandardToolBar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each row pairs a tool command with its type code. 2011 and 2018 both give "TAI", so a code does
// not lead back to one command. A command without a type, such as 2025 or 213, gives an empty
// text.
TEST(ExplorerTools, TypeCodesOfTheToolTable) {
    const struct {
        int command;
        const char* code;
    } cases[] = {
        {2001, "BMT"}, {2003, "GAS"}, {2005, "PAN"}, {2006, "PCM"}, {2007, "ZON"}, {2011, "TAI"},
        {2013, "MAI"}, {2014, "PAI"}, {2017, "EQP"}, {2018, "TAI"}, {2019, "POW"}, {2020, "TOR"},
        {2023, "ACH"}, {2024, "FLT"}, {2025, ""},    {2027, ""},    {2000, ""},    {213, ""},
    };
    for (const auto& c : cases) EXPECT_STREQ(CommandTypeCode(c.command).GetText(), c.code) << c.command;
}

class ToolRules : public ::testing::Test {
protected:
    // The menu is defined before the bar is created from it. As bar is declared after tools, it is
    // also destroyed first.
    void SetUp() override {
        DefineExplorerToolMenu(tools);
        bar.Create(tools, nullptr, 0);
    }
    // Enabling is read from the bar although the rules act on the manager, so these tests also
    // cover the way from one to the other.
    bool Enabled(int command) const { return bar.IsButtonEnabled(command); }

    NMenuManager tools;
    NStandardToolBar bar;
};

TEST_F(ToolRules, AMaterialGroupEnablesTheMaterialToolsAndChecksItsOwn) {
    // Starts with the tools disabled, so those found enabled below owe it to the update.
    tools.DisableAll(nullptr);
    EXPECT_TRUE(UpdateExplorerTools(tools, 62, {}));
    for (int command : {2001, 2002, 2003, 2004, 2005}) EXPECT_TRUE(Enabled(command)) << command;
    EXPECT_FALSE(Enabled(2007));
    EXPECT_TRUE(bar.IsButtonChecked(2003));
    EXPECT_EQ(tools.GetFirstCheckedCommand(), 2003);
}

TEST_F(ToolRules, ThePowerVariablesGroupEnablesOnlyTheVariableTools) {
    // 2007 is checked beforehand, so the 0 expected at the end shows that the update drops a check
    // left from another group.
    tools.CheckOnly(2007, nullptr);
    EXPECT_TRUE(UpdateExplorerTools(tools, 73, {}));
    for (int command : {2018, 2019, 2020, 2021, 2022, 2023, 2024, 2025, 2026, 2027})
        EXPECT_TRUE(Enabled(command)) << command;
    for (int command : {2001, 2005, 2007, 2010, 2011, 2015, 2017}) EXPECT_FALSE(Enabled(command)) << command;
    EXPECT_EQ(tools.GetFirstCheckedCommand(), 0);
}

TEST_F(ToolRules, ObjectsOfTheGroupChooseTheTools) {
    NExplorerGroupObject volume{true, NString("VL"), NString("VOL")};
    EXPECT_TRUE(UpdateExplorerTools(tools, 90, volume));
    for (int command : {2011, 2012, 2013, 2015, 2016, 2017, 2009}) EXPECT_TRUE(Enabled(command)) << command;
    for (int command : {2014, 2001, 2007, 2020}) EXPECT_FALSE(Enabled(command)) << command;

    NExplorerGroupObject wall{true, NString("SF"), NString("WAL")};
    EXPECT_TRUE(UpdateExplorerTools(tools, 500, wall));
    for (int command : {2001, 2009, 2011, 2020}) EXPECT_FALSE(Enabled(command)) << command;

    // Group 500 serves the wall and both "LF" objects, so the difference lies in the object alone:
    // "ETG" leaves the zone tools off, "ZON" turns them on.
    NExplorerGroupObject otherZone{true, NString("LF"), NString("ETG")};
    UpdateExplorerTools(tools, 500, otherZone);
    for (int command : {2007, 2011, 2014}) EXPECT_FALSE(Enabled(command)) << command;
    NExplorerGroupObject zone{true, NString("LF"), NString("ZON")};
    UpdateExplorerTools(tools, 500, zone);
    for (int command : {2007, 2008, 2009, 2010, 2011, 2014}) EXPECT_TRUE(Enabled(command)) << command;
    EXPECT_FALSE(Enabled(2012));
}

TEST_F(ToolRules, WhereAddingIsAllowed) {
    const NExplorerGroupObject none;
    const NExplorerGroupObject volume{true, NString("VL"), NString("VOL")};
    const struct {
        int group;
        // A reference, so none and volume must outlive the table; both are declared ahead of it.
        const NExplorerGroupObject& object;
        bool allowed;
    } cases[] = {
        {120, none, true},   {100, none, true},  {103, none, false}, {99, none, false}, {61, none, true},
        {66, none, true},    {71, none, true},   {81, none, true},   {9, none, false},  {3, none, false},
        {50, volume, true},  {0, none, false},   {-1, none, false},
    };
    // The group number alone can decide: with the empty object 99 refuses, 100 allows and 103
    // refuses again.
    for (const auto& c : cases) EXPECT_EQ(UpdateExplorerTools(tools, c.group, c.object), c.allowed) << c.group;
}

}  // namespace
