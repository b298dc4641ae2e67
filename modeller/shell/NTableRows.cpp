// Selection, row commands, clicks and layout of the table editing dialog.

#include "modeller/shell/NTableRows.h"

#include <algorithm>

using platform::ui::NPoint;
using platform::ui::NRect;
using platform::ui::NSize;

// The literal is split because a hex escape takes every hex digit that follows, and the next
// letter, e, is one. In the text below, l and m are not hex digits, so no split is needed.
const char* const kNoSelectedRowText = "Aucune ligne selectionn\xE9" "e ...";
const char* const kMaximumRowsText = "Le nombre maximum d'\xE9l\xE9ment est atteint";

namespace {

// A client with buttons gets a strip of 22 + 6 = 28 pixels under the grid.
constexpr int kButtonHeight = 22;
constexpr int kButtonGap = 5;
constexpr int kButtonsBelowTable = 9;
constexpr int kTableMargin = 6;

NTableCommandResult NoSelection() {
    NTableCommandResult r;
    r.message = kNoSelectedRowText;
    return r;
}

// A cell's rectangle as painted: the band with its right and bottom pixels.
NRect PaintedCell(const NGridCtrl& grid, int row, int column) {
    const NRect r = grid.GetCellRect(row, column);
    return {r.left, r.top, r.right + 1, r.bottom + 1};
}

NRect PaintedRow(const NGridCtrl& grid, int row) {
    const NRect r = grid.GetRowRect(row);
    return {r.left, r.top, r.right + 1, r.bottom + 1};
}

}  // namespace

// Gives the first selected row, or -1, which the row commands turn into the message of
// NoSelection.
int NTableRows::GetSelectedRow() const {
    for (int row = 0; row < m_grid.GetRowCount(); ++row) {
        if (m_grid.Row(row).IsSelected()) return row;
    }
    return -1;
}

// Keeps at most one row selected by clearing the others. The list names the others in order and
// the chosen row last: choosing row 2 of 4 gives 0, 1, 3, 2. It is empty for a row out of range or
// already selected.
std::vector<int> NTableRows::SelectRow(int row) {
    std::vector<int> repaint;
    if (row < 0 || row >= m_grid.GetRowCount() || m_grid.Row(row).IsSelected()) return repaint;
    for (int other = 0; other < m_grid.GetRowCount(); ++other) {
        if (other == row) continue;
        m_grid.Row(other).SetSelected(false);
        repaint.push_back(other);
    }
    m_grid.Row(row).SetSelected(true);
    repaint.push_back(row);
    return repaint;
}

NTableCommandResult NTableRows::InsertRow() {
    NTableCommandResult r;
    // The header is not a data row: with a limit of 10, a grid of 11 rows is full. The second test
    // also holds the total, header included, under the grid's own maximum.
    const int dataRows = m_grid.GetRowCount() - 1;
    if (dataRows >= m_grid.GetMaxDataRows() || m_grid.GetRowCount() >= NGridCtrl::kMaxRowCount) {
        r.message = kMaximumRowsText;
        return r;
    }
    const int selected = GetSelectedRow();
    if (selected >= 0) {
        m_grid.InsertRow(selected);
        r.row = selected + 1;
    } else {
        // The count is read before the insertion raises it: with 5 rows, the index is 5.
        r.row = m_grid.GetRowCount();
        m_grid.InsertRow(r.row);
    }
    r.layout = true;
    r.repaintAll = true;
    return r;
}

NTableCommandResult NTableRows::DeleteRow() {
    const int selected = GetSelectedRow();
    if (selected < 0) return NoSelection();
    m_grid.DeleteRow(selected);
    NTableCommandResult r;
    // Fewer rows make a smaller table, so the window must be fitted again.
    r.layout = true;
    r.repaintAll = true;
    return r;
}

NTableCommandResult NTableRows::MoveRowDown() {
    const int selected = GetSelectedRow();
    if (selected < 0) return NoSelection();
    NTableCommandResult r;
    r.row = selected;
    // On the last row nothing moves and no message appears; the result still names the row, so the
    // dialog scrolls it into view.
    if (selected + 1 < m_grid.GetRowCount()) {
        m_grid.SwapRows(selected, selected + 1);
        r.row = selected + 1;
        r.repaintAll = true;
    }
    return r;
}

NTableCommandResult NTableRows::MoveRowUp() {
    const int selected = GetSelectedRow();
    if (selected < 0) return NoSelection();
    NTableCommandResult r;
    r.row = selected;
    // Row 1 is the first data row and cannot rise above the header in row 0.
    if (selected >= 2) {
        m_grid.SwapRows(selected, selected - 1);
        r.row = selected - 1;
        r.repaintAll = true;
    }
    return r;
}

NTableCommandResult NTableRows::EditSelectedRow() const {
    const int selected = GetSelectedRow();
    if (selected < 0) return NoSelection();
    NTableCommandResult r;
    r.row = selected;
    return r;
}

// The tests run in a fixed order and the first that fits decides. A click on a selected row just
// deselects it, so ticking a box there takes a second click. A click on a check box does not
// select its row, and other cells select in selection mode 1 alone.
NTableClickResult NTableRows::OnLeftButtonDown(const NPoint& point) {
    NTableClickResult result;
    const NGridHit hit = m_grid.HitTest(point);
    if (hit.miss) return result;
    NGridCell& cell = m_grid.Cell(hit.row, hit.column);
    if (hit.row == 0) {
        cell.flags ^= NGridCell::kHeaderPressed;
        result.repaint.push_back(PaintedCell(m_grid, hit.row, hit.column));
    } else if (m_grid.Row(hit.row).IsSelected()) {
        m_grid.Row(hit.row).SetSelected(false);
        result.repaint.push_back(PaintedRow(m_grid, hit.row));
    } else if (cell.kind == NGridCell::kCheckBox) {
        cell.flags ^= NGridCell::kTicked;
        result.repaint.push_back(PaintedCell(m_grid, hit.row, hit.column));
        result.changed = true;
    } else if (m_grid.GetSelectionMode() == 1) {
        for (int row : SelectRow(hit.row)) result.repaint.push_back(PaintedRow(m_grid, row));
    }
    return result;
}

// Releases the first header cell still marked as pressed, wherever the pointer is by now.
std::vector<NRect> NTableRows::OnLeftButtonUp() {
    // Cell(0, column) needs a header row to exist.
    if (m_grid.GetRowCount() == 0) return {};
    for (int column = 0; column < m_grid.GetColumnCount(); ++column) {
        NGridCell& cell = m_grid.Cell(0, column);
        if (cell.flags & NGridCell::kHeaderPressed) {
            cell.flags &= ~NGridCell::kHeaderPressed;
            return {PaintedCell(m_grid, 0, column)};
        }
    }
    return {};
}

// Works out the bars first, then the grid's size, then the buttons from how far that size departs
// from the natural one. The strip is taken off the height before the grid gets its share.
NTableLayout LayOutTable(const NGridCtrl& grid, bool withButtons, const NSize& available, const NSize& bar) {
    const NPoint origin = grid.GetOrigin();
    const NPoint end = grid.GetTableEnd();
    const int tableWidth = end.x - origin.x;
    const int tableHeight = end.y - origin.y;
    const int strip = withButtons ? kButtonHeight + kTableMargin : 0;
    const int naturalWidth = end.x + kTableMargin;
    const int naturalHeight = end.y + kTableMargin;
    // A bar takes room from the area, which may make the other one needed too.
    const int roomWidth = std::max(available.width, 0);
    const int roomHeight = std::max(available.height - strip, 0);
    NTableLayout layout;
    // With a natural size of 400 by 180, room for 305 by 190 and bars of 16, the first pass finds
    // the horizontal bar. The second needs 196 in height and adds the vertical one; the third
    // changes nothing. Bars are added and never removed, so the loop ends after three passes at
    // most.
    for (;;) {
        const bool vertical = naturalHeight + (layout.horizontalBar ? bar.height : 0) > roomHeight;
        const bool horizontal = naturalWidth + (vertical ? bar.width : 0) > roomWidth;
        if (vertical == layout.verticalBar && horizontal == layout.horizontalBar) break;
        layout.verticalBar = layout.verticalBar || vertical;
        layout.horizontalBar = layout.horizontalBar || horizontal;
    }
    const int gridWidth = std::min(naturalWidth + (layout.verticalBar ? bar.width : 0), roomWidth);
    const int gridHeight = std::min(naturalHeight + (layout.horizontalBar ? bar.height : 0), roomHeight);
    layout.grid = {0, 0, gridWidth, gridHeight};
    // The buttons follow the grid's lower edge: they rise by what the grid is cut and sink by what
    // a bar adds. An origin of 3 and a table 100 high give a natural height of 109 and top 109,
    // just under the grid.
    const int top = tableHeight + kButtonsBelowTable - (naturalHeight - gridHeight);
    // 2.7 times 22 is 59.4, cut to 59.
    const int width = static_cast<int>(2.7 * kButtonHeight);
    const int right = tableWidth + 3 - (naturalWidth - gridWidth);
    // For an uncut table 200 wide, right is 203, Cancel spans 144 to 203 and OK 80 to 139. Both
    // are filled in without buttons too, where FitToGrid does not use them.
    layout.cancel = {right - width, top, right, top + kButtonHeight};
    layout.ok = {layout.cancel.left - kButtonGap - width, top, layout.cancel.left - kButtonGap, top + kButtonHeight};
    layout.client = {gridWidth, gridHeight + strip};
    return layout;
}
