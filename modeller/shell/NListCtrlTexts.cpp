// The list's text store: rows and columns of texts over one character buffer.

#include "modeller/shell/NListCtrlTexts.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

// Unused characters are dropped once they are the larger part of a buffer this big.
constexpr size_t kCompactionFloor = 4096;

}  // namespace

// Characters, cells and the unused count start over together, because Rebuild reserves
// m_chars.size() - m_unused and that difference must not go below zero.
void NListCtrlTexts::Reset(size_t stride) {
    m_chars.clear();
    m_cells.clear();
    m_rows.clear();
    m_stride = std::max<size_t>(1, stride);
    m_unused = 0;
}

void NListCtrlTexts::InsertRow(size_t row) {
    // Rows and cells refer to their places in 32 bits, so the store refuses to grow past what
    // those can hold.
    if (m_cells.size() + m_stride > std::numeric_limits<uint32_t>::max())
        throw std::length_error("list texts: too many cells");
    // The new cells always go at the end of m_cells, and only the row's start index is put in
    // order. With stride 3 and starts {0, 3}, a row inserted at 0 gives {6, 0, 3}.
    const uint32_t first = static_cast<uint32_t>(m_cells.size());
    m_cells.resize(m_cells.size() + m_stride);
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(std::min(row, m_rows.size())), first);
}

void NListCtrlTexts::InsertColumn(size_t column) { Rebuild(m_stride + 1, std::min(column, m_stride)); }

// The blank equals the new stride, which the column loop never reaches, so the existing texts keep
// their columns and the added cells follow them.
void NListCtrlTexts::Widen(size_t stride) {
    if (stride > m_stride) Rebuild(stride, stride);
}

void NListCtrlTexts::Set(size_t row, size_t column, const NString& text) {
    const size_t length = static_cast<size_t>(std::max(text.GetLength(), 0));
    Cell& cell = CellAt(row, column);
    if (length == 0) {
        // The extra one is the text's NUL.
        if (cell.length > 0) m_unused += cell.length + 1;
        cell = Cell{};
        return;
    }
    // A text no longer than the one it replaces takes its place.
    if (length <= cell.length) {
        // The NUL stays in use: 6 characters replaced by 3 leave 3 of the 7 bytes unused.
        m_unused += cell.length - length;
        std::memcpy(m_chars.data() + cell.offset, text.GetText(), length);
        m_chars[cell.offset + length] = '\0';
        cell.length = static_cast<uint32_t>(length);
        return;
    }
    if (cell.length > 0) m_unused += cell.length + 1;
    if (m_unused > kCompactionFloor && m_unused * 2 > m_chars.size()) {
        // The old text is already counted as unused, so its cell is emptied first to keep Rebuild
        // from copying it.
        cell = Cell{};
        Rebuild(m_stride, m_stride);
    }
    if (m_chars.size() + length + 1 > std::numeric_limits<uint32_t>::max())
        throw std::length_error("list texts: too many characters");
    // Looked up again because Rebuild replaces m_cells, which leaves the earlier reference
    // dangling.
    Cell& fresh = CellAt(row, column);
    fresh.offset = static_cast<uint32_t>(m_chars.size());
    fresh.length = static_cast<uint32_t>(length);
    m_chars.insert(m_chars.end(), text.GetText(), text.GetText() + length);
    m_chars.push_back('\0');
}

NString NListCtrlTexts::Get(size_t row, size_t column) const {
    // A column past the stride would otherwise land in another row's cells.
    if (row >= m_rows.size() || column >= m_stride) return NString();
    const Cell& cell = m_cells[m_rows[row] + column];
    return cell.length == 0 ? NString() : NString(m_chars.data() + cell.offset);
}

void NListCtrlTexts::Rebuild(size_t stride, size_t blank) {
    std::vector<char> chars;
    chars.reserve(m_chars.size() - m_unused);
    std::vector<Cell> cells;
    cells.reserve(m_rows.size() * stride);
    for (uint32_t& first : m_rows) {
        const size_t old = first;
        // Cells are written in row order, so after a rebuild row r starts at r * stride, whatever
        // order the rows were inserted in.
        first = static_cast<uint32_t>(cells.size());
        size_t kept = 0;
        for (size_t c = 0; c < stride; ++c) {
            Cell cell;
            if (c != blank && kept < m_stride) {
                const Cell& from = m_cells[old + kept++];
                if (from.length > 0) {
                    cell.offset = static_cast<uint32_t>(chars.size());
                    cell.length = from.length;
                    chars.insert(chars.end(), m_chars.begin() + from.offset,
                                 m_chars.begin() + from.offset + from.length + 1);
                }
            }
            cells.push_back(cell);
        }
    }
    // The members change only after the loop, which still reads the old characters, cells and
    // stride.
    m_chars = std::move(chars);
    m_cells = std::move(cells);
    m_stride = stride;
    m_unused = 0;
}
