// The texts of a list's rows in one store: the characters of every text side by side in one
// buffer and each row's cells a run of (offset, length) pairs, the same number of cells for
// every row, so that a row's texts cost no allocation of their own.
#pragma once

#include "base/NString.h"

#include <cstdint>
#include <deque>
#include <vector>

class NListCtrlTexts {
public:
    // No rows, `stride` (at least one) cells for each row to come.
    explicit NListCtrlTexts(size_t stride = 1) { Reset(stride); }

    void Reset(size_t stride);
    size_t GetStride() const { return m_stride; }
    size_t GetRowCount() const { return m_rows.size(); }

    // A row of empty texts goes in before the row at that place (at the end past the last).
    void InsertRow(size_t row);
    // Every row gets an empty text at the column, its texts from there on move one right.
    void InsertColumn(size_t column);
    // Every row gets empty texts at its end up to `stride` of them.
    void Widen(size_t stride);

    // The column is below the stride.
    void Set(size_t row, size_t column, const NString& text);
    // The empty text beyond the stride.
    NString Get(size_t row, size_t column) const;

private:
    struct Cell {
        uint32_t offset = 0;
        uint32_t length = 0;
    };

    Cell& CellAt(size_t row, size_t column) { return m_cells[m_rows[row] + column]; }
    // Rebuilds the cells with `stride` per row, an empty one at `blank` (if below it), and
    // the characters without the ones no text uses any more.
    void Rebuild(size_t stride, size_t blank);

    // Each text followed by a NUL; texts that grew leave their old characters unused.
    std::vector<char> m_chars;
    std::vector<Cell> m_cells;
    // The first cell of each row: rows go in at the top as often as at the end.
    std::deque<uint32_t> m_rows;
    size_t m_stride = 1;
    size_t m_unused = 0;
};
