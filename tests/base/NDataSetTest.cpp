// Data sets: the defaults a new set keeps, and the column records through
// resizing and destruction.
#include "base/NDataSet.h"

#include <gtest/gtest.h>

#include <string>

#include "base/NList.h"

namespace {

TEST(NDataSetTest, NewSetHasNoColumnsTwentyFourZerosAndDefaultTitles) {
    NDataSet set;
    EXPECT_EQ(set.GetColumns().GetCount(), 0);
    EXPECT_EQ(set.GetKind(), 1);
    EXPECT_STREQ(set.GetWindowTitle().GetText(), "WindowbTitle not defined before call");
    EXPECT_STREQ(set.GetDataTitle().GetText(), "Data Title not defined before call");

    NList<NString> values;
    EXPECT_EQ(set.GetDescriptor().GetValues(values, 0), 0);
    ASSERT_EQ(values.GetCount(), 24);
    for (int i = 0; i < values.GetCount(); ++i)
        EXPECT_STREQ(values.GetAt(i)->GetText(), "0") << "value " << i;
    EXPECT_EQ(set.GetDescriptor().GetLetter(8), 'U');
}

TEST(NDataSetTest, ColumnsKeepTheirFieldsThroughResizeAndAreFreed) {
    NDataSet set;
    NArray<NDataColumn>& columns = set.GetColumns();
    ASSERT_TRUE(columns.Resize(2));
    EXPECT_TRUE(columns[0].name.IsEmpty() && columns[0].label.IsEmpty() && columns[0].unit.IsEmpty());
    EXPECT_EQ(columns[0].rangeEnd, -1);
    columns[0].variableCode = 12;
    columns[0].name = "Tair";
    columns[0].unit =
        "\xB0"
        "C";
    columns[0].rangeStart = 5;
    columns[0].rangeEnd = 30;
    columns[1].label = "second";

    ASSERT_TRUE(columns.Resize(3));
    EXPECT_EQ(columns[0].variableCode, 12);
    EXPECT_STREQ(columns[0].name.GetText(), "Tair");
    EXPECT_STREQ(columns[0].unit.GetText(),
                 "\xB0"
                 "C");
    EXPECT_EQ(columns[0].rangeEnd, 30);
    EXPECT_STREQ(columns[1].label.GetText(), "second");
    EXPECT_TRUE(columns[2].label.IsEmpty());

    ASSERT_TRUE(columns.Resize(1));
    EXPECT_EQ(columns.GetCount(), 1);
    EXPECT_STREQ(columns[0].name.GetText(), "Tair");

    set.DestroyColumns();
    EXPECT_EQ(columns.GetCount(), 0);
    EXPECT_EQ(columns.GetItems(), nullptr);
    set.DestroyColumns();
}

}  // namespace
