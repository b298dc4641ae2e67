// The list's rules without a display: the column a point falls in, the clicks that open and
// close the edit popup, texts shortened with "..." to their column, and where the rows lie in
// each view style.
#include "modeller/shell/NListCells.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ListCells, ColumnOfAPoint) {
    // Columns 0 to 2 of widths 100, 50 and 60: column 1 spans x 101..150, column 2 151..210.
    const std::vector<int> widths{100, 50, 60};
    struct Case {
        int x;
        int column;
    };
    const Case cases[] = {
        {10, -1},   // first column
        {100, -1},  // on column 1's left edge: the column before
        {101, 1}, {150, 1}, {151, 2}, {210, 2},
        {211, -1},  // right of the last
    };
    for (const Case& c : cases) EXPECT_EQ(HitTestCellColumn(c.x, 0, widths), c.column) << "x " << c.x;
    EXPECT_EQ(HitTestCellColumn(131, 30, widths), 1) << "shifted by the first column's left";
    EXPECT_EQ(HitTestCellColumn(5, 0, {}), -1);
}

TEST(ListCells, SecondClickOnTheSameRowOpensThePopup) {
    struct Click {
        int row, column;
        NListClickAction action;
    };
    const Click clicks[] = {
        {3, 1, NListClickAction::CloseAndRemember},  // a new row: nothing opens
        {3, 2, NListClickAction::OpenEditBox},       // the same row again, over the clicked cell
        {3, 1, NListClickAction::OpenEditBox},
        {4, 1, NListClickAction::CloseAndRemember},  // another row closes the popup
        {4, -1, NListClickAction::Remember},         // the first column never opens one
        {4, 1, NListClickAction::OpenEditBox},
        {-1, -1, NListClickAction::Remember},        // no row
        {4, 1, NListClickAction::CloseAndRemember},
    };
    NListClickState state;
    int step = 0;
    for (const Click& c : clicks) {
        EXPECT_EQ(state.OnLeftButtonDown(c.row, c.column), c.action) << "click " << step;
        EXPECT_EQ(state.GetLastRow(), c.row);
        EXPECT_EQ(state.GetLastColumn(), c.column);
        ++step;
    }
}

TEST(ListCells, TextsThatDoNotFitEndWithDots) {
    const auto sixPerCharacter = [](const NString& t) { return 6 * t.GetLength(); };
    const std::string forty(40, 'a');
    struct Case {
        const char* text;
        int width, margin;
        const char* shown;
    };
    const Case cases[] = {
        // 6 * (3 + 3) + 12 <= 50: three characters and the dots.
        {forty.c_str(), 50, kOtherColumnMargin, "aaa..."},
        {"abcd", 50, kOtherColumnMargin, "abcd"},
        {"abcdefghij", 40, kFirstColumnMargin, "abc..."},
        // At least one character stays, even when that does not fit.
        {"abcdefghij", 10, kOtherColumnMargin, "a..."},
        {"", 0, kOtherColumnMargin, ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(ShortenCellText(NString(c.text), c.width, c.margin, sixPerCharacter).GetText(), c.shown)
            << c.text << " in " << c.width;
    }
    const std::string long300(300, 'b');
    EXPECT_EQ(ShortenCellText(NString(long300.c_str()), 10000, 0, sixPerCharacter).GetLength(),
              kMaxDrawnCellText);
}

TEST(ListCells, HighlightReachesTheClientWidth) {
    EXPECT_EQ(RowHighlightRight(200, 300, true), 300);
    EXPECT_EQ(RowHighlightRight(200, 300, false), 200);
    EXPECT_EQ(RowHighlightRight(400, 300, true), 400);
}

TEST(ListCells, RowsLieByViewStyle) {
    // A client of 200 x 60 and lines of 90: two cells a line in the small-icon view, three
    // lines a column in the list view, two icon cells of 76 a line.
    struct Case {
        NListViewStyle style;
        int row;
        NListViewLayout::Cell cell;
    };
    const Case cases[] = {
        {NListViewStyle::Report, 0, {0, 18, 90, 35}},
        {NListViewStyle::Report, 2, {0, 52, 90, 69}},
        {NListViewStyle::SmallIcon, 1, {90, 0, 180, 17}},
        {NListViewStyle::SmallIcon, 2, {0, 17, 90, 34}},
        {NListViewStyle::List, 2, {0, 34, 90, 51}},
        {NListViewStyle::List, 3, {90, 0, 180, 17}},
        {NListViewStyle::Icon, 1, {76, 0, 152, 60}},
        {NListViewStyle::Icon, 2, {0, 60, 76, 120}},
    };
    for (const Case& c : cases) {
        const NListViewLayout layout(c.style, 200, 60, 90);
        const NListViewLayout::Cell cell = layout.ItemCell(c.row);
        EXPECT_EQ(cell.left, c.cell.left) << static_cast<int>(c.style) << " row " << c.row;
        EXPECT_EQ(cell.top, c.cell.top) << static_cast<int>(c.style) << " row " << c.row;
        EXPECT_EQ(cell.right, c.cell.right) << static_cast<int>(c.style) << " row " << c.row;
        EXPECT_EQ(cell.bottom, c.cell.bottom) << static_cast<int>(c.style) << " row " << c.row;
        // Every corner of the cell falls in its row.
        EXPECT_EQ(layout.ItemAt(cell.left, cell.top, 10), c.row);
        EXPECT_EQ(layout.ItemAt(cell.right - 1, cell.bottom - 1, 10), c.row);
    }
}

TEST(ListCells, PointsOutsideEveryRowHitNone) {
    struct Case {
        NListViewStyle style;
        int x, y;
    };
    const Case cases[] = {
        {NListViewStyle::Report, 10, 5},      // the header
        {NListViewStyle::Report, 95, 20},     // right of the line
        {NListViewStyle::Report, 10, 200},    // below the last row
        {NListViewStyle::SmallIcon, 185, 5},  // right of the last whole cell
        {NListViewStyle::List, 10, 55},       // below the last whole line of a column
        {NListViewStyle::Icon, 160, 5},       // right of the last whole icon cell
        {NListViewStyle::Icon, 76, 60 * 3},   // a cell past the count
        {NListViewStyle::List, -1, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NListViewLayout(c.style, 200, 60, 90).ItemAt(c.x, c.y, 4), -1)
            << static_cast<int>(c.style) << " at " << c.x << "," << c.y;
    // A client too small for one cell still holds one column of them.
    EXPECT_EQ(NListViewLayout(NListViewStyle::SmallIcon, 10, 5, 90).ItemCell(1).top, 17);
    EXPECT_EQ(NListViewLayout(NListViewStyle::List, 10, 5, 90).ItemCell(1).left, 90);
}

}  // namespace

TEST(ListCells, ContentsReachByViewStyle) {
    // 10 rows in a client of 200 x 60, lines of 90 (report lines of 90 too).
    struct Case {
        NListViewStyle style;
        int width, height, lineWidth, lineHeight, fixedTop;
    };
    const Case cases[] = {
        {NListViewStyle::Report, 90, 170, 17, 17, 18},
        {NListViewStyle::SmallIcon, 180, 5 * 17, 90, 17, 0},
        {NListViewStyle::List, 4 * 90, 3 * 17, 90, 17, 0},
        {NListViewStyle::Icon, 152, 5 * 60, 76, 60, 0},
    };
    for (const Case& c : cases) {
        const platform::ui::NScrollExtent e = NListViewLayout(c.style, 200, 60, 90).Extent(10);
        EXPECT_EQ(e.width, c.width) << static_cast<int>(c.style);
        EXPECT_EQ(e.height, c.height) << static_cast<int>(c.style);
        EXPECT_EQ(e.lineWidth, c.lineWidth) << static_cast<int>(c.style);
        EXPECT_EQ(e.lineHeight, c.lineHeight) << static_cast<int>(c.style);
        EXPECT_EQ(e.fixedTop, c.fixedTop) << static_cast<int>(c.style);
        EXPECT_EQ(e.sideways, c.style == NListViewStyle::List) << static_cast<int>(c.style);
    }
    EXPECT_EQ(NListViewLayout(NListViewStyle::Report, 200, 60, 90).Extent(0).height, 0);
    EXPECT_EQ(NListViewLayout(NListViewStyle::List, 200, 60, 90).Extent(0).width, 0);
}

TEST(ListCells, OnlyTheRowsInSightAreDrawn) {
    // 30000 rows; a client of 200 x 100 (report: 82 under the header), lines of 90.
    struct Case {
        NListViewStyle style;
        int scrollX, scrollY;
        int first, last;
    };
    const Case cases[] = {
        {NListViewStyle::Report, 0, 0, 0, 5},
        {NListViewStyle::Report, 0, 10, 0, 6},         // a row cut at the top, one more at the foot
        {NListViewStyle::Report, 0, 17 * 100, 100, 105},
        {NListViewStyle::Report, 0, 17 * 30000 - 82, 29995, 30000},  // the end
        {NListViewStyle::SmallIcon, 0, 17 * 3, 6, 18},  // two cells a line
        {NListViewStyle::Icon, 0, 60, 2, 6},
        {NListViewStyle::Icon, 0, 81, 2, 8},
        {NListViewStyle::List, 0, 0, 0, 15},             // five lines a column, three columns met
        {NListViewStyle::List, 95, 0, 5, 20},
        {NListViewStyle::List, 90 * 5999, 0, 29995, 30000},
    };
    for (const Case& c : cases) {
        const NListViewLayout::RowWindow w =
            NListViewLayout(c.style, 200, 100, 90, c.scrollX, c.scrollY).VisibleRows(30000);
        EXPECT_EQ(w.first, c.first) << static_cast<int>(c.style) << " at " << c.scrollX << "," << c.scrollY;
        EXPECT_EQ(w.last, c.last) << static_cast<int>(c.style) << " at " << c.scrollX << "," << c.scrollY;
    }
    const NListViewLayout::RowWindow none = NListViewLayout(NListViewStyle::Report, 200, 100, 90).VisibleRows(0);
    EXPECT_EQ(none.first, 0);
    EXPECT_EQ(none.last, 0);
}

TEST(ListCells, ScrolledRowsLieAndHitInClientCoordinates) {
    struct Case {
        NListViewStyle style;
        int scrollX, scrollY;
        int row;
        NListViewLayout::Cell cell;
    };
    const Case cases[] = {
        // The report's rows move up under the header, which stays.
        {NListViewStyle::Report, 0, 34, 2, {0, 18, 90, 35}},
        {NListViewStyle::Report, 30, 34, 3, {-30, 35, 60, 52}},
        {NListViewStyle::SmallIcon, 0, 17, 3, {90, 0, 180, 17}},
        {NListViewStyle::List, 90, 0, 4, {0, 17, 90, 34}},
        {NListViewStyle::Icon, 0, 60, 2, {0, 0, 76, 60}},
    };
    for (const Case& c : cases) {
        const NListViewLayout layout(c.style, 200, 60, 90, c.scrollX, c.scrollY);
        const NListViewLayout::Cell cell = layout.ItemCell(c.row);
        EXPECT_EQ(cell.left, c.cell.left) << static_cast<int>(c.style) << " row " << c.row;
        EXPECT_EQ(cell.top, c.cell.top) << static_cast<int>(c.style) << " row " << c.row;
        EXPECT_EQ(cell.right, c.cell.right) << static_cast<int>(c.style) << " row " << c.row;
        EXPECT_EQ(cell.bottom, c.cell.bottom) << static_cast<int>(c.style) << " row " << c.row;
        EXPECT_EQ(layout.ItemAt(cell.left < 0 ? 0 : cell.left, cell.top, 10), c.row) << static_cast<int>(c.style);
        EXPECT_EQ(layout.ItemAt(cell.right - 1, cell.bottom - 1, 10), c.row) << static_cast<int>(c.style);
    }
    // The header hides the row scrolled under it: a point on the header hits none.
    const NListViewLayout report(NListViewStyle::Report, 200, 60, 90, 0, 10);
    EXPECT_EQ(report.ItemAt(5, 5, 10), -1);
    EXPECT_EQ(report.ItemAt(5, 18, 10), 0);
    EXPECT_EQ(report.ItemAt(5, 25, 10), 1);
}
