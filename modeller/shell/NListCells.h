// The rules of the report list with cell editing that need no display: which cell a point
// falls in, what a left click does to the edit popup, how a text is shortened with "..."
// to fit its column, and the extent of a highlighted row.
#pragma once

#include "base/NString.h"
#include "platform/ui/NOwnerDrawnViewScroll.h"

#include <functional>
#include <vector>

// The column of a point's x: columns follow the first column's right edge in order; a point
// exactly on a column's left edge belongs to the column before. -1 in the first column or
// right of the last. The widths are of every column, the first included.
int HitTestCellColumn(int x, int firstColumnLeft, const std::vector<int>& widths);

// What a left click leads to.
enum class NListClickAction { Remember, CloseAndRemember, OpenEditBox };

// The click memory of the list: the last clicked row and column and the second-click flag.
class NListClickState {
public:
    // row -1 when the click hit no row, column -1 when it hit no editable column. A second
    // click on the row last clicked opens the popup over the clicked cell; a click on
    // another row closes the popup.
    NListClickAction OnLeftButtonDown(int row, int column);
    int GetLastRow() const { return m_lastRow; }
    int GetLastColumn() const { return m_lastColumn; }
    bool IsSecondClick() const { return m_secondClick; }

private:
    int m_lastRow = -1;
    int m_lastColumn = -1;
    bool m_secondClick = false;
};

// Margins of a text inside its column: the first column and the others.
constexpr int kFirstColumnMargin = 4;
constexpr int kOtherColumnMargin = 12;
// At most this many characters of a cell are read for drawing.
constexpr int kMaxDrawnCellText = 259;

// The text as drawn in a column of that width: when it does not fit with the margin,
// characters are removed from its end until the rest and "..." fit (at least one stays).
NString ShortenCellText(const NString& text, int columnWidth, int margin,
                        const std::function<int(const NString&)>& measure);

// The right end of a highlighted row: the end of its columns, or the client width when
// highlighting reaches it and the row is shorter.
int RowHighlightRight(int rowRight, int clientWidth, bool toClientWidth);

// The four ways a list shows its rows.
enum class NListViewStyle { Icon, SmallIcon, List, Report };

// Where the rows lie in each view style. Report: one line per row under the header. Icon:
// cells of a fixed size, left to right and then down. Small icons: cells of the line width,
// left to right and then down. List: cells of the line width, top to bottom and then right.
// The contents scroll by scrollX and scrollY; the report's header stays at the top, above
// the rows, and moves sideways with its columns.
class NListViewLayout {
public:
    static constexpr int kHeaderHeight = 18;
    static constexpr int kLineHeight = 17;
    static constexpr int kIconCellWidth = 76;
    static constexpr int kIconCellHeight = 60;

    // lineWidth: the width of a row's cell in the small-icon and list views, and of a
    // report line.
    NListViewLayout(NListViewStyle style, int clientWidth, int clientHeight, int lineWidth, int scrollX = 0,
                    int scrollY = 0);

    NListViewStyle Style() const { return m_style; }
    // The cell of the row, in client coordinates: left, top, right, bottom.
    struct Cell {
        int left, top, right, bottom;
    };
    Cell ItemCell(int row) const;
    // The cell of the row in the unscrolled contents; the report's rows from 0, below no
    // header.
    Cell ContentCell(int row) const;
    // The row whose cell holds the point, -1 when none of the count rows does.
    int ItemAt(int x, int y, int count) const;
    // How far count rows reach.
    platform::ui::NScrollExtent Extent(int count) const;
    // The rows whose cells meet the client: first to last, last excluded.
    struct RowWindow {
        int first, last;
    };
    RowWindow VisibleRows(int count) const;

private:
    int Columns() const;
    int LinesPerColumn() const;

    NListViewStyle m_style;
    int m_clientWidth;
    int m_clientHeight;
    int m_lineWidth;
    int m_scrollX;
    int m_scrollY;
};
