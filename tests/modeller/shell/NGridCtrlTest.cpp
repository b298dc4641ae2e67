// The grid without a display: new grids, row and column counts, the row commands (insert,
// delete, swap, moves), geometry and hit test, automatic widths and what a drawing paints.
#include "modeller/shell/NGridCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

using platform::ui::NPoint;
using platform::ui::NRect;

// Rows tagged by the text of their first cell, to follow them through the commands.
NGridCtrl TaggedGrid(int dataRows) {
    NGridCtrl grid;
    grid.SetColumnCount(2);
    grid.SetRowCount(dataRows + 1);
    // Row 0 is the header, so data rows carry the tags 1 to dataRows. The heights differ as well
    // (row 3 is 18 + 3 = 21), which shows whether a row's record moved along with its cells.
    for (int r = 0; r <= dataRows; ++r) {
        grid.Cell(r, 0).SetText(NString(std::to_string(r).c_str()));
        grid.Row(r).size = 18 + r;
    }
    return grid;
}

std::string Tags(const NGridCtrl& grid) {
    std::string out;
    for (int r = 0; r < grid.GetRowCount(); ++r) {
        if (r) out += ' ';
        // A row inserted by a command has no tag of its own and shows up as "--", the text of a
        // new cell.
        out += grid.GetCellText(r, 0).GetText();
        if (grid.Row(r).IsSelected()) out += '*';
    }
    return out;
}

TEST(GridCtrl, NewGridIsATallHeaderAlone) {
    NGridCtrl grid;
    // The header counts as a row, so SetRowCount(4) means three data rows and row indexes of data
    // start at 1.
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetColumnCount(), 0);
    EXPECT_EQ(grid.Row(0).size, 39);
    EXPECT_EQ(grid.GetOrigin(), (NPoint{3, 3}));
    EXPECT_GT(grid.GetMaxDataRows(), 0) << "the default maximum allows rows";
}

TEST(GridCtrl, NewRowsAndColumns) {
    NGridCtrl grid;
    grid.SetColumnCount(3);
    grid.SetRowCount(4);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(grid.Column(c).size, 90);
        for (int r = 1; r < 4; ++r) EXPECT_STREQ(grid.GetCellText(r, c).GetText(), "--") << r << "," << c;
    }
    EXPECT_EQ(grid.Row(3).size, 18);
    EXPECT_EQ(grid.Row(0).size, 39) << "existing rows keep their height";

    // Cells keep what they hold when the column count changes, a ticked box included.
    grid.Cell(2, 1).kind = NGridCell::kCheckBox;
    grid.Cell(2, 1).flags = NGridCell::kTicked | NGridCell::kHeaderPressed;
    grid.Cell(1, 0).SetText("Mur");
    grid.SetColumnCount(5);
    EXPECT_EQ(grid.Cell(2, 1).kind, NGridCell::kCheckBox);
    EXPECT_EQ(grid.Cell(2, 1).flags, NGridCell::kTicked | NGridCell::kHeaderPressed);
    EXPECT_STREQ(grid.GetCellText(1, 0).GetText(), "Mur");
    // A column added to rows that already exist gets empty cells there, unlike the "--" of rows
    // added to existing columns.
    EXPECT_EQ(grid.Cell(1, 4).kind, NGridCell::kEmpty);
    // Cutting the rows back to the header and one data row must leave row 1 as it was.
    grid.SetRowCount(2);
    EXPECT_STREQ(grid.GetCellText(1, 0).GetText(), "Mur");
}

TEST(GridCtrl, RowCommands) {
    struct Case {
        const char* what;
        int rows;
        void (*command)(NGridCtrl&);
        const char* tags;
    };
    // InsertRow(i) puts the new row at i + 1 and moves the selection to it; an index past the last
    // row appends. The two moves use the same pair of places but carry opposite ends: with 1 and
    // 3, down takes row 1 to place 3 and up takes row 3 to place 1, and the rows between shift by
    // one to close the gap. Deleting the header or a row that does not exist does nothing.
    const Case cases[] = {
        {"insert inside: the new row follows row i, selected alone", 3,
         [](NGridCtrl& g) {
             g.Row(3).SetSelected(true);
             g.InsertRow(1);
         },
         "0 1 --* 2 3"},
        {"insert at the end", 3, [](NGridCtrl& g) { g.InsertRow(4); }, "0 1 2 3 --*"},
        {"delete inside", 4, [](NGridCtrl& g) { g.DeleteRow(2); }, "0 1 3 4"},
        {"delete the last row", 4, [](NGridCtrl& g) { g.DeleteRow(4); }, "0 1 2 3"},
        {"delete keeps the header", 2, [](NGridCtrl& g) { g.DeleteRow(0); }, "0 1 2"},
        {"delete outside the rows", 2, [](NGridCtrl& g) { g.DeleteRow(3); }, "0 1 2"},
        {"swap", 3, [](NGridCtrl& g) { g.SwapRows(1, 3); }, "0 3 2 1"},
        {"move down", 4, [](NGridCtrl& g) { g.MoveRowDown(1, 3); }, "0 2 3 1 4"},
        {"move up", 4, [](NGridCtrl& g) { g.MoveRowUp(1, 3); }, "0 3 1 2 4"},
    };
    for (const Case& c : cases) {
        // A new grid for each case, so that no command sees the effects of the one before.
        NGridCtrl grid = TaggedGrid(c.rows);
        c.command(grid);
        EXPECT_EQ(Tags(grid), c.tags) << c.what;
    }
}

TEST(GridCtrl, RowRecordsTravelWithTheirCells) {
    NGridCtrl grid = TaggedGrid(4);
    grid.Row(2).SetSelected(true);
    grid.DeleteRow(2);
    // No star is left: the selection belonged to the deleted row and does not pass to the row that
    // takes its place.
    EXPECT_EQ(Tags(grid), "0 1 3 4");
    EXPECT_EQ(grid.Row(2).size, 21) << "row 3's height moved up with it";
    grid.SwapRows(1, 3);
    // After the deletion the heights are 18, 19, 21, 22; the swap of places 1 and 3 exchanges 19
    // and 22.
    EXPECT_EQ(grid.Row(1).size, 22);
    EXPECT_EQ(grid.Row(3).size, 19);
}

TEST(GridCtrl, GeometryOfRowsColumnsAndCells) {
    NGridCtrl grid;
    grid.SetColumnCount(2);
    grid.Column(1).size = 50;
    grid.SetRowCount(3);
    // Header 39 high from y 4, a line, then rows of 18.
    EXPECT_EQ(grid.GetRowRect(0), (NRect{4, 4, 3 + 91 + 51 - 1, 42}));
    EXPECT_EQ(grid.GetRowRect(1), (NRect{4, 44, 144, 61}));
    EXPECT_EQ(grid.GetRowRect(2), (NRect{4, 63, 144, 80}));
    // Rectangles of rows, columns and cells include their last pixel. A band takes its size and
    // one line, so column 1 starts at 3 + 91 + 1 = 95 and its 50 pixels end at 144; the column
    // spans header and data rows alike, from 4 to 80.
    EXPECT_EQ(grid.GetColumnRect(1), (NRect{95, 4, 144, 80}));
    EXPECT_EQ(grid.GetCellRect(2, 1), (NRect{95, 63, 144, 80}));
    // The end is the pixel of the closing lines, one past the last cell in both directions: 145
    // and 81.
    EXPECT_EQ(grid.GetTableEnd(), (NPoint{3 + 91 + 51, 3 + 40 + 19 + 19}));
}

TEST(GridCtrl, HitTestFindsTheBandOfRowsAndColumns) {
    NGridCtrl grid;
    grid.SetColumnCount(2);
    grid.Column(1).size = 50;
    grid.SetRowCount(3);
    struct Case {
        NPoint point;
        int row, column;
    };
    const Case cases[] = {
        {{10, 4}, 0, 0},       // the header's first pixel
        {{10, 3}, -1, -1},     // one pixel above the header
        {{3, 10}, -1, -1},     // left of the table
        {{10, 43}, 0, 0},      // the line under the header belongs to it
        {{10, 44}, 1, 0},
        {{95, 62}, 1, 1},
        {{145, 81}, 2, 1},     // the last pixel of the last lines
        {{146, 81}, -1, -1},   // right of the last column
        {{10, 82}, -1, -1},    // below the last row
    };
    for (const Case& c : cases) {
        // A band reaches from its first pixel through the line after it, which leaves no gaps
        // inside the table: y 62, the line under row 1, is still row 1. Points outside set miss
        // and give -1 for both numbers.
        const NGridHit hit = grid.HitTest(c.point);
        EXPECT_EQ(hit.miss, c.row < 0) << c.point.x << "," << c.point.y;
        EXPECT_EQ(hit.row, c.row) << c.point.x << "," << c.point.y;
        EXPECT_EQ(hit.column, c.column) << c.point.x << "," << c.point.y;
    }
}

// Measures 5 pixels per character.
class FivePixelPainter : public platform::ui::NRecordingPainter {
public:
    // A fixed width makes the expected column widths simple sums. A line break would count as a
    // character too, so a title measured in one piece would come out far too wide.
    platform::ui::NSize MeasureText(std::string_view text) override {
        return {5 * static_cast<int>(text.size()), 10};
    }
};

TEST(GridCtrl, AutomaticWidthsFollowTheWidestCell) {
    NGridCtrl grid;
    grid.SetColumnCount(4);
    // Eleven data rows and the header. The numbered column is measured by this count, "12", which
    // makes 10 pixels.
    grid.SetRowCount(12);
    for (int c = 0; c < 4; ++c) grid.Column(c).flags |= NGridLine::kAutomaticWidth;
    grid.Cell(0, 0).SetText("Nom");
    grid.Cell(3, 0).SetText("0123456789");  // 50 pixels
    grid.Cell(0, 1).SetText("Conductivit\xE9\n(W/m.K)");
    grid.Column(2).flags |= NGridLine::kNumbering;
    grid.Column(3).minimum = 40;
    grid.Cell(0, 3).kind = NGridCell::kEmpty;
    grid.Cell(0, 3).text = "";
    grid.Column(1).flags &= ~0u;
    FivePixelPainter painter;
    grid.FitColumnWidths(painter);
    // 6 pixels of margin are added to the widest text: 50 + 6 here. The same 6 are added to a
    // minimum width, so 40 gives 46 for column 3.
    EXPECT_EQ(grid.Column(0).size, 56);
    EXPECT_EQ(grid.Column(1).size, 6 + 5 * 12) << "the longer line of a two-line title";
    EXPECT_EQ(grid.Column(2).size, 6 + 10) << "the row count \"12\", cells of other kinds count 0";
    EXPECT_EQ(grid.Column(3).size, 46) << "the minimum width";
    grid.Column(0).flags &= ~NGridLine::kAutomaticWidth;
    grid.Column(0).size = 90;
    // Without the automatic flag the width set by hand must survive; measuring again would bring
    // back 56.
    grid.FitColumnWidths(painter);
    EXPECT_EQ(grid.Column(0).size, 90);
}

// Compares whole calls and ignores their place in the sequence, so a test that cares about the
// order of drawing has to search the list itself.
bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST(GridCtrl, DrawingPaintsSelectionTextsAndBoxes) {
    NGridCtrl grid;
    grid.SetColumnCount(3);
    grid.SetRowCount(3);
    grid.SetSelectionMode(1);
    grid.Cell(0, 0).SetText("Nom");
    grid.Cell(1, 0).SetText("Brique");
    grid.Cell(1, 1).kind = NGridCell::kCheckBox;
    grid.Cell(1, 1).flags |= NGridCell::kTicked;
    grid.Cell(2, 2).kind = NGridCell::kColour;
    grid.Cell(2, 2).colour = 0x00FF00;
    grid.Row(2).SetSelected(true);
    platform::ui::NRecordingPainter painter;
    grid.Draw(painter);
    const auto& calls = painter.Calls();
    // The table filled white, the selected row blue.
    EXPECT_TRUE(Has(calls, "brush FFFFFF"));
    // Colour values hold blue in the highest byte, so FF0000 is blue here and not red.
    EXPECT_TRUE(Has(calls, "brush FF0000"));
    // The painter's rectangles end one past the last pixel, so row 2, which covers 63 to 80, is
    // painted from 63 to 81.
    EXPECT_TRUE(Has(calls, "rectangle 4 63 276 81"));
    // Column 0's text from the margin, the box of row 1 with its cross.
    const NRect cell = grid.GetCellRect(1, 0);
    EXPECT_TRUE(Has(calls, "text in " + std::to_string(cell.left + 3) + " 49 " + std::to_string(cell.right + 1) +
                               " 57 left top Brique"));
    // A box of 12 pixels centred in the cell: (90 - 12) / 2 = 39 from the left edge 95 gives 134,
    // and (18 - 12) / 2 = 3 from the top 44 gives 47.
    EXPECT_TRUE(Has(calls, "rectangle 134 47 146 59"));
    EXPECT_TRUE(Has(calls, "line 146 59"));
    // The swatch of the selected row is inverted, grown by one pixel.
    EXPECT_TRUE(Has(calls, "brush FF00FF"));
    // The cell ends at 275 and 80, so a plain fill would end at 276 and 81; the extra pixel gives
    // 277 and 82.
    EXPECT_TRUE(Has(calls, "rectangle 186 63 277 82"));
}

TEST(GridCtrl, ATableOfTheMostRowsDrawsInTimeWithItsCells) {
    // Every cell once: the bands are walked once, not again for each cell.
    NGridCtrl grid;
    grid.SetColumnCount(4);
    grid.SetRowCount(NGridCtrl::kMaxRowCount);
    const int last = NGridCtrl::kMaxRowCount - 1;
    grid.Cell(last, 1).SetText("fin");
    grid.Row(last).SetSelected(true);
    platform::ui::NRecordingPainter painter;
    // A steady clock cannot be set back or forward during the test. The limit of two seconds is
    // wide, meant to catch work that grows with the square of the rows.
    const auto start = std::chrono::steady_clock::now();
    grid.Draw(painter);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 2.0);
    const NRect cell = grid.GetCellRect(last, 1);
    // Text is 8 pixels high and centred in the cell; the + 1 turns the included bottom pixel into
    // a height, 18 for a normal row, which puts the text 5 below the top.
    const int top = cell.top + (cell.bottom + 1 - cell.top - 8) / 2;
    EXPECT_TRUE(Has(painter.Calls(), "text in " + std::to_string(cell.left) + " " + std::to_string(top) + " " +
                                         std::to_string(cell.right + 1) + " " + std::to_string(top + 8) +
                                         " centre top fin"));
    // Taken from the grid and not written as a number, so the check holds for whatever
    // kMaxRowCount is.
    const NPoint end = grid.GetTableEnd();
    EXPECT_TRUE(Has(painter.Calls(), "rectangle 4 " + std::to_string(cell.top) + " " + std::to_string(end.x) + " " +
                                         std::to_string(cell.bottom + 1)));
}

}  // namespace

namespace {

// Two columns (90, 50) and nine data rows of 18, scrolled two rows down and 10 pixels right.
NGridCtrl ScrolledGrid() {
    NGridCtrl grid;
    grid.SetColumnCount(2);
    grid.Column(1).size = 50;
    grid.SetRowCount(10);
    // Starts at 1 so that no header cell holds the word "row"; the drawing test below searches for
    // it.
    for (int r = 1; r < 10; ++r) grid.Cell(r, 0).SetText(NString(("row " + std::to_string(r)).c_str()));
    // A row takes 18 pixels and a line, so 38 is exactly two rows, and row 3 comes to stand
    // directly under the header.
    grid.SetScroll({10, 38});
    return grid;
}

TEST(GridCtrl, ScrolledRowsMoveUnderTheFixedHeader) {
    const NGridCtrl grid = ScrolledGrid();
    EXPECT_EQ(grid.GetHeaderEnd(), 43);
    EXPECT_EQ(grid.GetCellRect(0, 1), (NRect{85, 4, 134, 42})) << "the header scrolls only sideways";
    // Unscrolled, row 3 starts at 44 + 2 x 19 = 82; less 38 that is 44, the first pixel below the
    // header's line.
    EXPECT_EQ(grid.GetCellRect(3, 1), (NRect{85, 44, 134, 61}));
    EXPECT_EQ(grid.GetRowRect(3), (NRect{-6, 44, 134, 61}));
    EXPECT_EQ(grid.GetTableEnd(), (NPoint{145, 3 + 40 + 9 * 19})) << "the table's extent does not scroll";
    const struct {
        NPoint point;
        int row;
        int column;
    } cases[] = {
        {{86, 50}, 3, 1},   // the first row showing is row 3
        {{86, 20}, 0, 1},   // the header, sideways scrolled
        {{86, 43}, 0, 1},   // the header's line
        {{5, 44}, 3, 0},    // a point left of the scrolled origin is in column 0
        {{5, 214}, -1, -1}, // below the last row
        {{140, 50}, -1, -1},
    };
    for (const auto& c : cases) {
        // The scroll is added back before the bands are searched, except for y inside the header:
        // (86, 50) stands for (96, 88), which is row 3, column 1. The fifth point, 214, stands for
        // 252 and lies below the table's end although 214 itself does not.
        const NGridHit hit = grid.HitTest(c.point);
        EXPECT_EQ(hit.row, c.row) << c.point.x << "," << c.point.y;
        EXPECT_EQ(hit.column, c.column) << c.point.x << "," << c.point.y;
    }
}

TEST(GridCtrl, RowsScrolledUnderTheHeaderAreNotDrawnOverIt) {
    const NGridCtrl grid = ScrolledGrid();
    platform::ui::NRecordingPainter painter;
    grid.Draw(painter);
    const auto& calls = painter.Calls();
    // Matches the end of a call, where the painter writes the text. The space at the front of the
    // searched text keeps it a whole word.
    const auto drawn = [&](const std::string& text) {
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& call) {
            return call.size() > text.size() && call.compare(call.size() - text.size(), text.size(), text) == 0;
        });
    };
    EXPECT_FALSE(drawn(" row 1"));
    EXPECT_FALSE(drawn(" row 2"));
    EXPECT_TRUE(drawn(" row 3"));
    // The header's band is filled again after the rows, then its lines.
    const auto band = std::find(calls.begin(), calls.end(), "rectangle -7 3 136 43");
    // The search below starts at this call, so it has to be there first. Its numbers are the
    // header scrolled sideways by 10: from 3 - 10 = -7 to 145 - 10 + 1 = 136, down to 43.
    ASSERT_NE(band, calls.end());
    EXPECT_TRUE(std::none_of(band, calls.end(), [](const std::string& call) {
        return call.find(" row ") != std::string::npos;
    })) << "no data row over the header";
}

}  // namespace
