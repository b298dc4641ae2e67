// NGridCtrl: Mervan's owner-drawn table, painted into its owner's client area: row 0 holds
// the column titles (drawn as buttons), the other rows the data; a cell shows a text, a
// check box, a colour swatch, a bitmap or nothing. Rows and columns are each followed by a
// one-pixel line; the table's top-left point is its origin. The table scrolls under a fixed
// header: the data rows move up by the vertical scroll, every column left by the horizontal
// one, and the rectangles, hit test and drawing are in the scrolled client's coordinates.
#pragma once

#include "base/NString.h"
#include "platform/ui/NUiPainter.h"
#include "platform/ui/NUiTypes.h"

#include <vector>

// The record of a row (its height) or a column (its width and minimum width).
struct NGridLine {
    static constexpr unsigned kSelected = 0x1;
    static constexpr unsigned kAutomaticWidth = 0x2;
    static constexpr unsigned kNumbering = 0x4;

    int size = 18;
    int minimum = 0;
    unsigned flags = 0;
    int value = 0;

    bool IsSelected() const { return (flags & kSelected) != 0; }
    void SetSelected(bool on) { flags = on ? flags | kSelected : flags & ~kSelected; }
};

struct NGridCell {
    enum Kind { kCheckBox = 0, kColour = 1, kText = 2, kBitmap = 3, kEmpty = 4 };
    static constexpr unsigned kHeaderPressed = 0x1;
    static constexpr unsigned kTicked = 0x4;

    int kind = kEmpty;
    NString text;
    unsigned flags = 0;
    // Not owned: the bitmap belongs to the code that set it.
    const platform::ui::NMemoryBitmap* bitmap = nullptr;
    platform::ui::NColourRef colour = 0;

    void SetText(const NString& t) {
        kind = kText;
        text = t;
    }
};

struct NGridHit {
    int row = -1;
    int column = -1;
    bool miss = true;
};

class NGridCtrl {
public:
    // The row array's 16-bit count holds the header and at most this many data rows; it is
    // also the default maximum an owner inserts up to.
    static constexpr int kMaxRowCount = 32767;
    static constexpr int kDefaultMaxDataRows = kMaxRowCount - 1;
    static constexpr int kNewColumnWidth = 90;
    // Palette colour of selected rows and columns.
    static constexpr int kSelectionColourIndex = 14;

    NGridCtrl();

    // n cell rows (the header included) and n + 1 row records; new rows get the default
    // height and cells holding "--".
    void SetRowCount(int n);
    // n columns; new ones are 90 pixels wide; existing cells keep what they hold.
    void SetColumnCount(int n);
    int GetRowCount() const { return static_cast<int>(m_cells.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }

    // Adds a row and selects it alone: at the end when i is not below the old row count,
    // otherwise at position i + 1.
    void InsertRow(int i);
    // Drops data row i (the header stays); the rows below move up.
    void DeleteRow(int i);
    void SwapRows(int i, int j);
    // from < to: row from goes to position to, the rows between move up by one.
    void MoveRowDown(int from, int to);
    // to < from: row from goes to position to, the rows between move down by one.
    void MoveRowUp(int to, int from);

    NGridCell& Cell(int row, int column) { return m_cells[row][column]; }
    const NGridCell& Cell(int row, int column) const { return m_cells[row][column]; }
    NString GetCellText(int row, int column) const { return m_cells[row][column].text; }
    NGridLine& Row(int row) { return m_rows[row]; }
    const NGridLine& Row(int row) const { return m_rows[row]; }
    NGridLine& Column(int column) { return m_columns[column]; }
    const NGridLine& Column(int column) const { return m_columns[column]; }

    void ClearRowSelection();
    bool IsAnySelected() const;

    // Scrolled client coordinates; right and bottom are the last pixels of the band.
    platform::ui::NRect GetRowRect(int row) const;
    platform::ui::NRect GetColumnRect(int column) const;
    platform::ui::NRect GetCellRect(int row, int column) const;
    // The point one past the table's last line, unscrolled.
    platform::ui::NPoint GetTableEnd() const;
    // The bottom of the header row's line, where the scrolling rows begin to show.
    int GetHeaderEnd() const;
    NGridHit HitTest(const platform::ui::NPoint& point) const;

    void FitColumnWidths(platform::ui::NPainter& painter);
    int MeasureCell(platform::ui::NPainter& painter, int column, int row) const;
    void Draw(platform::ui::NPainter& painter) const;

    const platform::ui::NPoint& GetOrigin() const { return m_origin; }
    void SetOrigin(const platform::ui::NPoint& origin) { m_origin = origin; }
    const platform::ui::NPoint& GetScroll() const { return m_scroll; }
    void SetScroll(const platform::ui::NPoint& scroll) { m_scroll = scroll; }
    int GetSelectionMode() const { return m_selectionMode; }
    void SetSelectionMode(int mode) { m_selectionMode = mode; }
    int GetMaxDataRows() const { return m_maxDataRows; }
    void SetMaxDataRows(int n) { m_maxDataRows = n; }
    int GetDefaultRowHeight() const { return m_defaultRowHeight; }
    void SetFillColourIndex(int index) { m_fillColourIndex = index; }
    void SetFill(bool on) { m_fill = on; }
    void SetHeaderButtons(bool on) { m_headerButtons = on; }

private:
    int RowTop(int row) const;
    int ColumnLeft(int column) const;
    // The top of every row and the left of every column, the table's end last: one walk
    // through the bands, so that drawing a tall table takes a time in step with its cells.
    std::vector<int> RowTops() const;
    std::vector<int> ColumnLefts() const;
    // The cell's exclusive rectangle from those bands.
    platform::ui::NRect CellBox(const std::vector<int>& tops, const std::vector<int>& lefts, int row,
                                int column) const;
    void DrawCell(platform::ui::NPainter& painter, int row, int column, const platform::ui::NRect& r,
                  int lineHeight) const;

    int m_defaultRowHeight = 18;
    int m_textMargin = 3;
    int m_lineWidth = 1;
    int m_fillColourIndex = 16;
    bool m_twoLineHeader = true;
    int m_selectionMode = 0;
    bool m_fill = true;
    bool m_headerButtons = true;
    platform::ui::NPoint m_origin{3, 3};
    platform::ui::NPoint m_scroll{0, 0};
    std::vector<std::vector<NGridCell>> m_cells;
    int m_maxDataRows = kDefaultMaxDataRows;
    std::vector<NGridLine> m_rows;
    std::vector<NGridLine> m_columns;
};
