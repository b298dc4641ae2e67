// The form dialog's rules without its window: the layout of rows and buttons and the
// values that OK stores.
#include <gtest/gtest.h>

#include "base/NDataSet.h"
#include "modeller/shell/NFormLayout.h"

namespace {

// Checks where a form puts its parts and which typed texts it keeps. The shape built here has four
// rows, the second without a unit; the layout tests change nothing but its buttons. The storing
// tests work on a data set in which a column's current value sits in its field called name.
// StoreFormValues takes one text per column, writes the good ones into name and returns the
// numbers of the refused columns, so an empty result means that nothing was refused.
NFormShape MaterialShape() {
    NFormShape shape;
    shape.labelWidth = 100;
    shape.fieldWidth = 80;
    shape.unitWidth = 50;
    shape.unitShown = {true, false, true, true};
    return shape;
}

TEST(NFormLayout, RowsOfTwentyPixelsInsideTheGroupBox) {
    const NFormLayout layout = LayoutForm(MaterialShape());
    // 100 + 80 + 50 + 4 wide, 4 x 20 + 17 high.
    EXPECT_EQ(layout.groupBox, (NRect{5, 5, 239, 102}));
    ASSERT_EQ(layout.rows.size(), 4u);
    EXPECT_EQ(layout.rows[0].label, (NRect{6, 6, 106, 26}));
    EXPECT_EQ(layout.rows[0].field, (NRect{106, 6, 186, 26}));
    EXPECT_EQ(layout.rows[0].unit, (NRect{188, 6, 238, 26}));
    EXPECT_EQ(layout.rows[1].unit, NRect{});
    EXPECT_EQ(layout.rows[3].field, (NRect{106, 66, 186, 86}));
    // The client area ends 20 pixels below the box; the buttons stand in that band.
    EXPECT_EQ(layout.client, (NSize{244, 122}));
    // Buttons are 60 wide and placed from the box's right edge leftwards: 239 - 60 = 179 for OK,
    // then 119 for Cancel and 59 for Help.
    EXPECT_EQ(layout.ok, (NRect{179, 102, 239, 122}));
    EXPECT_EQ(layout.cancel, (NRect{119, 102, 179, 122}));
    EXPECT_EQ(layout.help, (NRect{59, 102, 119, 122}));
}

TEST(NFormLayout, HiddenButtonsLeaveTheOthersAtTheRight) {
    NFormShape shape = MaterialShape();
    shape.showCancel = false;
    shape.showHelp = false;
    const NFormLayout onlyOk = LayoutForm(shape);
    EXPECT_EQ(onlyOk.ok, (NRect{179, 102, 239, 122}));
    EXPECT_EQ(onlyOk.cancel, NRect{});
    EXPECT_EQ(onlyOk.help, NRect{});

    shape.showOk = false;
    shape.showHelp = true;
    const NFormLayout onlyHelp = LayoutForm(shape);
    // A hidden button takes no place, so Help moves up to where OK stood.
    EXPECT_EQ(onlyHelp.help, (NRect{179, 102, 239, 122}));
}

// The material form of a building window: a name and three values of the variables.
class NFormValues : public ::testing::Test {
protected:
    void SetUp() override {
        m_set.AddColumn(-1, NString("Brique"), NString("Nom"), NString("-"), 0, 25102, 12);
        int lower = 2;
        m_set.AddColumnWithRange(-1, NString("0.8"), NString("Conductivit\xE9"), lower, 4, 0);
        m_set.AddColumnWithRange(-1, NString("1000"), NString("Capacit\xE9"), lower, 4, 0);
        m_set.AddColumnWithRange(-1, NString("1800"), NString("Masse volumique"), lower, 4, 0);
        NArray<NDataColumn>& columns = m_set.GetColumns();
        // Despite their names these two are no bounds: rangeStart is the kind of value, 12 for
        // free text and 4 for a number above 0, and rangeEnd is the longest text. With 30, "Brique
        // pleine" (13 characters) fits.
        columns[0].rangeStart = 12;
        columns[0].rangeEnd = 30;
        // A conductivity above 0.
        columns[1].rangeStart = 4;
    }

    const char* Value(int column) const { return m_set.GetColumns()[column].name.GetText(); }

    NDataSet m_set;
};

TEST_F(NFormValues, OkStoresTheGoodValuesAndRefusesTheBadOnes) {
    const std::vector<int> refused =
        StoreFormValues(m_set, {NString("Brique pleine"), NString("0"), NString("12345"), NString("1.2")});
    // "0" passes while typing (on the way to 0.5) but is no positive value; 12345 is
    // longer than 4.
    EXPECT_EQ(refused, (std::vector<int>{1, 2}));
    EXPECT_STREQ(Value(0), "Brique pleine");
    EXPECT_STREQ(Value(1), "0.8");
    EXPECT_STREQ(Value(2), "1000");
    // Stored although columns 1 and 2 before it were refused: one bad value neither stops the run
    // nor undoes the good ones.
    EXPECT_STREQ(Value(3), "1.2");
}

TEST_F(NFormValues, LeftOutAndReadOnlyColumnsAreNeitherCheckedNorStored) {
    NArray<NDataColumn>& columns = m_set.GetColumns();
    columns[1].leftOut = true;
    columns[2].readOnly = true;
    // "x" and "y" are no numbers and would be refused if checked. Skipped columns still use up
    // their text, so "2" goes to column 3.
    const std::vector<int> refused =
        StoreFormValues(m_set, {NString("Pierre"), NString("x"), NString("y"), NString("2")});
    EXPECT_TRUE(refused.empty());
    EXPECT_STREQ(Value(1), "0.8");
    EXPECT_STREQ(Value(2), "1000");
    EXPECT_STREQ(Value(3), "2");
}

TEST_F(NFormValues, ColumnsPastTheFieldIdsKeepTheirValues) {
    NDataSet wide;
    std::vector<NString> texts;
    // Runs to kFormMaxColumns inclusive, which makes one column more than the form has fields for.
    for (int i = 0; i <= kFormMaxColumns; ++i) {
        int lower = 12;
        wide.AddColumnWithRange(-1, NString("v"), NString("c"), lower, 5, 0);
        texts.push_back(NString(""));
    }
    EXPECT_TRUE(StoreFormValues(wide, texts).empty());
    EXPECT_TRUE(wide.GetColumns()[kFormMaxColumns - 1].name.IsEmpty());
    EXPECT_STREQ(wide.GetColumns()[kFormMaxColumns].name.GetText(), "v");
}

TEST_F(NFormValues, UnitsAreShownOnlyWhenSomeColumnHasOne) {
    EXPECT_TRUE(FormHasUnits(m_set));
    NDataSet bare;
    bare.AddColumn(-1, NString("a"), NString("A"), NString(""), 0, 0, 0);
    EXPECT_FALSE(FormHasUnits(bare));
}

}  // namespace
