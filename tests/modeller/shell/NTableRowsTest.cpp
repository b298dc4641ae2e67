// The table dialog's rules over its grid: commands without a selection, the first and last
// rows that do not move, insertion up to the maximum, clicks on header, check box and rows,
// and the buttons' layout under the table, cut down to the room it has.
#include "modeller/shell/NTableRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::ui::NPoint;
using platform::ui::NRect;

class TableRows : public ::testing::Test {
protected:
    void SetUp() override {
        grid.SetColumnCount(2);
        grid.SetRowCount(4);
        grid.SetSelectionMode(1);
        for (int r = 1; r < 4; ++r) grid.Cell(r, 0).SetText(NString(std::to_string(r).c_str()));
        grid.Cell(2, 1).kind = NGridCell::kCheckBox;
    }
    std::string Order() const {
        std::string out;
        for (int r = 1; r < grid.GetRowCount(); ++r) out += grid.GetCellText(r, 0).GetText();
        return out;
    }
    NPoint InCell(int row, int column) const {
        const NRect r = grid.GetCellRect(row, column);
        return {r.left + 2, r.top + 2};
    }
    NGridCtrl grid;
    NTableRows rows{grid};
};

TEST_F(TableRows, CommandsWithoutSelectionSayNoRowIsSelected) {
    EXPECT_EQ(rows.GetSelectedRow(), -1);
    for (auto command : {&NTableRows::DeleteRow, &NTableRows::MoveRowDown, &NTableRows::MoveRowUp}) {
        const NTableCommandResult r = (rows.*command)();
        EXPECT_STREQ(r.message, "Aucune ligne selectionn\xE9" "e ...");
    }
    EXPECT_STREQ(rows.EditSelectedRow().message, "Aucune ligne selectionn\xE9" "e ...");
    EXPECT_EQ(Order(), "123");
    // Insert needs no selection: the row goes at the end.
    const NTableCommandResult r = rows.InsertRow();
    EXPECT_EQ(r.message, nullptr);
    EXPECT_EQ(r.row, 4);
    EXPECT_EQ(Order(), "123--");
    EXPECT_EQ(rows.GetSelectedRow(), 4);
}

TEST_F(TableRows, FirstAndLastRowsStayInPlace) {
    rows.SelectRow(1);
    EXPECT_FALSE(rows.MoveRowUp().repaintAll);
    EXPECT_EQ(Order(), "123");
    EXPECT_TRUE(rows.MoveRowDown().repaintAll);
    EXPECT_EQ(Order(), "213");
    EXPECT_EQ(rows.GetSelectedRow(), 2) << "the selection moves with the row";
    rows.MoveRowDown();
    EXPECT_FALSE(rows.MoveRowDown().repaintAll) << "the last row";
    EXPECT_EQ(Order(), "231");
    rows.MoveRowUp();
    EXPECT_EQ(Order(), "213");
    EXPECT_EQ(rows.EditSelectedRow().row, 2);
}

TEST_F(TableRows, InsertAfterTheSelectionUpToTheMaximum) {
    rows.SelectRow(1);
    const NTableCommandResult r = rows.InsertRow();
    EXPECT_EQ(r.row, 2);
    EXPECT_TRUE(r.layout);
    EXPECT_EQ(Order(), "1--23");
    grid.SetMaxDataRows(4);
    const NTableCommandResult full = rows.InsertRow();
    EXPECT_EQ(full.row, -1);
    EXPECT_STREQ(full.message, "Le nombre maximum d'\xE9l\xE9ment est atteint");
    EXPECT_EQ(grid.GetRowCount(), 5);
    // Deleting the selected last row works.
    rows.SelectRow(4);
    EXPECT_EQ(rows.DeleteRow().message, nullptr);
    EXPECT_EQ(Order(), "1--2");
    EXPECT_EQ(rows.GetSelectedRow(), -1);
}

TEST_F(TableRows, ClicksOnHeaderBoxesAndRows) {
    // A check box of an unselected row toggles and does not select the row.
    NTableClickResult r = rows.OnLeftButtonDown(InCell(2, 1));
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(grid.Cell(2, 1).flags & NGridCell::kTicked);
    EXPECT_EQ(rows.GetSelectedRow(), -1);
    // Another cell selects its row alone (selection mode 1); a second click clears it.
    rows.OnLeftButtonDown(InCell(3, 0));
    EXPECT_EQ(rows.GetSelectedRow(), 3);
    r = rows.OnLeftButtonDown(InCell(2, 0));
    EXPECT_EQ(rows.GetSelectedRow(), 2);
    EXPECT_FALSE(r.changed);
    rows.OnLeftButtonDown(InCell(2, 1));
    EXPECT_EQ(rows.GetSelectedRow(), -1) << "a click on the selected row unselects it";
    EXPECT_TRUE(grid.Cell(2, 1).flags & NGridCell::kTicked) << "and leaves its box";
    // Without selection mode 1 rows are not selected by clicks.
    grid.SetSelectionMode(0);
    rows.OnLeftButtonDown(InCell(1, 0));
    EXPECT_EQ(rows.GetSelectedRow(), -1);
    // The header cell is pressed on the way down and released on the way up.
    rows.OnLeftButtonDown(InCell(0, 1));
    EXPECT_TRUE(grid.Cell(0, 1).flags & NGridCell::kHeaderPressed);
    EXPECT_EQ(rows.OnLeftButtonUp().size(), 1u);
    EXPECT_FALSE(grid.Cell(0, 1).flags & NGridCell::kHeaderPressed);
    EXPECT_TRUE(rows.OnLeftButtonUp().empty());
    // A miss changes nothing.
    EXPECT_TRUE(rows.OnLeftButtonDown({0, 0}).repaint.empty());
}

TEST(TableLayout, ButtonsUnderTheTable) {
    NGridCtrl grid;
    grid.SetColumnCount(2);
    grid.SetRowCount(3);
    // Table 2 x 91 wide and 40 + 19 + 19 high from the origin (3, 3).
    const NTableLayout layout = LayOutTable(grid, true);
    EXPECT_EQ(layout.cancel, (NRect{185 - 59, 78 + 9, 185, 78 + 9 + 22}));
    EXPECT_EQ(layout.ok, (NRect{185 - 59 - 5 - 59, 87, 185 - 59 - 5, 109}));
    EXPECT_EQ(layout.client, (platform::ui::NSize{185 + 6, 81 + 6 + 28}));
    EXPECT_EQ(LayOutTable(grid, false).client, (platform::ui::NSize{191, 87}));
}

}  // namespace

namespace {

// The table of TableLayout.ButtonsUnderTheTable (191 x 87 with 28 for the buttons) within
// a room; bars 15 wide and 16 high.
TEST(TableLayout, CutDownToTheRoomWithScrollBars) {
    NGridCtrl grid;
    grid.SetColumnCount(2);
    grid.Column(1).size = 90;
    grid.SetRowCount(3);
    const struct {
        platform::ui::NSize room;
        bool horizontal;
        bool vertical;
        NRect area;
        NRect cancel;
    } cases[] = {
        // Room to spare, or just enough: the layout as it is without a room.
        {{1000, 1000}, false, false, {0, 0, 191, 87}, {126, 87, 185, 109}},
        {{191, 115}, false, false, {0, 0, 191, 87}, {126, 87, 185, 109}},
        // Too low: a vertical bar widens the area, the buttons come up.
        {{1000, 100}, false, true, {0, 0, 206, 72}, {141, 72, 200, 94}},
        // Too narrow: a horizontal bar, which makes it too low as well.
        {{150, 115}, true, true, {0, 0, 150, 87}, {85, 87, 144, 109}},
        // Too narrow only: the bar's height fits.
        {{150, 1000}, true, false, {0, 0, 150, 103}, {85, 103, 144, 125}},
        // A pixel too low: the vertical bar makes it too narrow as well.
        {{200, 114}, true, true, {0, 0, 200, 86}, {135, 86, 194, 108}},
    };
    for (const auto& c : cases) {
        const NTableLayout layout = LayOutTable(grid, true, c.room, {15, 16});
        const std::string where = std::to_string(c.room.width) + "x" + std::to_string(c.room.height);
        EXPECT_EQ(layout.horizontalBar, c.horizontal) << where;
        EXPECT_EQ(layout.verticalBar, c.vertical) << where;
        EXPECT_EQ(layout.grid, c.area) << where;
        EXPECT_EQ(layout.cancel, c.cancel) << where;
        EXPECT_EQ(layout.ok.right, c.cancel.left - 5) << where;
        EXPECT_EQ(layout.client, (platform::ui::NSize{c.area.right, c.area.bottom + 28})) << where;
        EXPECT_LE(layout.client.width, c.room.width) << where;
        EXPECT_LE(layout.client.height, c.room.height) << where;
    }
    // Without buttons the whole room goes to the grid.
    const NTableLayout bare = LayOutTable(grid, false, {1000, 80}, {15, 16});
    EXPECT_TRUE(bare.verticalBar);
    EXPECT_EQ(bare.client, (platform::ui::NSize{206, 80}));
}

}  // namespace
