// Data sets: the defaults a new set keeps, and the column records through
// resizing and destruction.
#include "base/NDataSet.h"

#include <gtest/gtest.h>

#include <string>

#include "base/NList.h"
#include "base/NVLibData.h"

namespace {

TEST(NDataSetTest, NewSetHasNoColumnsTwentyFourZerosAndDefaultTitles) {
    NDataSet set;
    EXPECT_EQ(set.GetColumns().GetCount(), 0);
    EXPECT_EQ(set.GetKind(), 1);
    EXPECT_STREQ(set.GetWindowTitle().GetText(), "WindowbTitle not defined before call");
    EXPECT_STREQ(set.GetDataTitle().GetText(), "Data Title not defined before call");

    NList<NString> values;
    // Read without scaling. The 24 zeros are the 12 values in each of 2 periods that a new
    // descriptor stands for.
    EXPECT_EQ(set.GetDescriptor().GetValues(values, 0), 0);
    ASSERT_EQ(values.GetCount(), 24);
    for (int i = 0; i < values.GetCount(); ++i)
        EXPECT_STREQ(values.GetAt(i)->GetText(), "0") << "value " << i;
    EXPECT_EQ(set.GetDescriptor().GetLetter(8), 'U');
}

TEST(NDataSetTest, ColumnsKeepTheirFieldsThroughResizeAndAreFreed) {
    NDataSet set;
    // Refers to the array object and not to its items, so it stays valid when Resize moves them.
    // References to single columns would not be a good thing to hold across those calls.
    NArray<NDataColumn>& columns = set.GetColumns();
    ASSERT_TRUE(columns.Resize(2));
    EXPECT_TRUE(columns[0].name.IsEmpty() && columns[0].label.IsEmpty() && columns[0].unit.IsEmpty());
    // A column made by Resize starts with -1 here, whereas one made by AddColumn without a range
    // gets 0.
    EXPECT_EQ(columns[0].rangeEnd, -1);
    columns[0].variableCode = 12;
    columns[0].name = "Tair";
    columns[0].unit =
        "\xB0"
        "C";
    columns[0].rangeStart = 5;
    columns[0].rangeEnd = 30;
    columns[1].label = "second";

    // Growing has to carry over the texts of the existing columns as well as their numbers, and
    // the added column starts empty.
    ASSERT_TRUE(columns.Resize(3));
    EXPECT_EQ(columns[0].variableCode, 12);
    EXPECT_STREQ(columns[0].name.GetText(), "Tair");
    EXPECT_STREQ(columns[0].unit.GetText(),
                 "\xB0"
                 "C");
    EXPECT_EQ(columns[0].rangeEnd, 30);
    EXPECT_STREQ(columns[1].label.GetText(), "second");
    EXPECT_TRUE(columns[2].label.IsEmpty());

    // Shrinking drops columns from the end, so the first keeps its name.
    ASSERT_TRUE(columns.Resize(1));
    EXPECT_EQ(columns.GetCount(), 1);
    EXPECT_STREQ(columns[0].name.GetText(), "Tair");

    set.DestroyColumns();
    EXPECT_EQ(columns.GetCount(), 0);
    EXPECT_EQ(columns.GetItems(), nullptr);
    // A second call finds no items and has to be harmless.
    set.DestroyColumns();
}

}  // namespace

namespace {

TEST(NDataSetColumns, LabelsVariablesFromTheLibraryAndKeepsOtherArguments) {
    // Declared before the set, so it is destroyed after it. The set is given only its address.
    const NVLibData library(NVLibEdition::Modeller);
    NDataSet set;
    set.SetVariableLibrary(&library);
    // Code -1 stands for no library variable, so the label and unit passed in are kept. The
    // numeric name loses its trailing zeros, "2.500" becoming "2.5". The result is the index of
    // the new column.
    EXPECT_EQ(set.AddColumn(-1, NString("2.500"), NString("Nom"), NString("-"), 0, 25102, 12), 0);
    // For a known variable the library's label and unit replace the two "given" texts.
    EXPECT_EQ(set.AddColumn(816, NString("n"), NString("given"), NString("given"), 1, 2, 3), 1);
    int lower = 2;
    EXPECT_EQ(set.AddColumnWithRange(817, NString("c"), NString("given"), lower, 4, 1), 2);
    // An unknown variable gets the library's empty texts, not the arguments.
    EXPECT_EQ(set.AddColumn(99999, NString("u"), NString("given"), NString("given"), 0, 0, 0), 3);

    const NArray<NDataColumn>& columns = set.GetColumns();
    ASSERT_EQ(columns.GetCount(), 4);
    EXPECT_STREQ(columns[0].name.GetText(), "2.5");
    EXPECT_STREQ(columns[0].label.GetText(), "Nom");
    EXPECT_STREQ(columns[0].unit.GetText(), "-");
    EXPECT_EQ(columns[0].second, 12);
    // A column added without a range gets -1 and 0 as its bounds.
    EXPECT_EQ(columns[0].rangeStart, -1);
    EXPECT_EQ(columns[0].rangeEnd, 0);
    EXPECT_STREQ(columns[1].label.GetText(), library.GetVariableLabel(816).GetText());
    EXPECT_STREQ(columns[1].unit.GetText(), "W/m.K");
    EXPECT_EQ(columns[1].flag, 1);
    EXPECT_STREQ(columns[2].label.GetText(), library.GetVariableLabel(817).GetText());
    EXPECT_EQ(columns[2].rangeStart, 2);
    EXPECT_EQ(columns[2].rangeEnd, 4);
    EXPECT_TRUE(columns[3].label.IsEmpty());
    EXPECT_TRUE(columns[3].unit.IsEmpty());

    set.SetColumnName(1, NString("renamed"));
    // With four columns, index 4 is the first one outside. It is ignored, as is -1, and no column
    // is added.
    set.SetColumnName(4, NString("outside"));
    set.SetColumnName(-1, NString("outside"));
    EXPECT_STREQ(columns[1].name.GetText(), "renamed");

    // Without a library even a known code such as 816 keeps the label passed in.
    NDataSet bare;
    bare.AddColumn(816, NString("n"), NString("given"), NString("u"), 0, 0, 0);
    EXPECT_STREQ(bare.GetColumns()[0].label.GetText(), "given");
}

}  // namespace
