// The rules of the table editing dialog over its grid, without a display: the selected row,
// the row commands with the messages they refuse with, the clicks on header, check boxes and
// rows, and the layout of the buttons under the table.
#pragma once

#include "modeller/shell/NGridCtrl.h"

#include <vector>

extern const char* const kNoSelectedRowText;
extern const char* const kMaximumRowsText;

// What a command did: the message to show when it refused, whether the window is laid
// out again, and the rows whose rectangles are repainted (all when `repaintAll`).
struct NTableCommandResult {
    const char* message = nullptr;
    bool layout = false;
    bool repaintAll = false;
    int row = -1;
};

// The outcome of a left click: the cells to repaint and whether a check box changed.
struct NTableClickResult {
    std::vector<platform::ui::NRect> repaint;
    bool changed = false;
};

class NTableRows {
public:
    explicit NTableRows(NGridCtrl& grid) : m_grid(grid) {}

    // The first selected row, -1 when none.
    int GetSelectedRow() const;
    // Selects the row alone when it is not selected yet; gives the rows to repaint.
    std::vector<int> SelectRow(int row);

    // After the selected row, or at the end; refused at the grid's maximum (row -1).
    NTableCommandResult InsertRow();
    NTableCommandResult DeleteRow();
    // With the next row, unless the selected row is the last.
    NTableCommandResult MoveRowDown();
    // With the previous row, when the selected row is 2 or more.
    NTableCommandResult MoveRowUp();
    // The row to edit, or the refusal.
    NTableCommandResult EditSelectedRow() const;

    NTableClickResult OnLeftButtonDown(const platform::ui::NPoint& point);
    // The first pressed header cell is released; gives its rectangle, or none.
    std::vector<platform::ui::NRect> OnLeftButtonUp();

private:
    NGridCtrl& m_grid;
};

// Where the two buttons go under a table that ends at tableEnd: Cancel's right edge at the
// table's width + 3, 9 pixels below it, 22 high and 2.7 times as wide; OK 5 pixels to its
// left. The grid's area holds the table with 6 pixels more, the client that area and the
// button strip when shown. A client larger than the available size is cut down to it: the
// grid's area then takes the scroll bars (bar: the vertical bar's width and the horizontal
// one's height) and the buttons move up and left with its edges.
struct NTableLayout {
    platform::ui::NRect cancel;
    platform::ui::NRect ok;
    platform::ui::NSize client;
    platform::ui::NRect grid;
    bool horizontalBar = false;
    bool verticalBar = false;
};
constexpr platform::ui::NSize kUnlimitedTableSize{1 << 30, 1 << 30};
NTableLayout LayOutTable(const NGridCtrl& grid, bool withButtons,
                         const platform::ui::NSize& available = kUnlimitedTableSize,
                         const platform::ui::NSize& bar = {0, 0});
