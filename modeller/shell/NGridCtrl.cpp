// The grid's rows and columns, its geometry, hit test, automatic widths and drawing.

#include "modeller/shell/NGridCtrl.h"

#include "modeller/shell/NDrawPalette.h"
#include "platform/ui/NBitmapOps.h"

#include <algorithm>
#include <cstdio>
#include <string>

using platform::ui::NBrush;
using platform::ui::NColourRef;
using platform::ui::NHorizontalAlign;
using platform::ui::NPainter;
using platform::ui::NPen;
using platform::ui::NPenStyle;
using platform::ui::NPoint;
using platform::ui::NRect;
using platform::ui::NVerticalAlign;

namespace {

constexpr NColourRef kBlack = 0x000000;
constexpr NColourRef kWhite = 0xFFFFFF;
constexpr NColourRef kButtonFace = 0xC0C0C0;
constexpr NColourRef kButtonShadow = 0x808080;
constexpr int kCheckBoxSize = 12;
constexpr int kAutomaticWidthPadding = 6;
constexpr const char* kNewCellText = "--";

NColourRef Inverse(NColourRef c) {
    return c ^ 0xFFFFFF;
}

// A title's two lines: up to the first line break and what follows it.
std::pair<std::string, std::string> SplitTitle(const NString& title) {
    std::string text = title.GetText();
    const size_t brk = text.find('\n');
    if (brk == std::string::npos) return {text, std::string()};
    std::string first = text.substr(0, brk);
    if (!first.empty() && first.back() == '\r') first.pop_back();
    return {first, text.substr(brk + 1)};
}

std::string NumberText(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", n);
    return buffer;
}

void FillRect(NPainter& painter, const NRect& r, NColourRef colour) {
    painter.SetPen({NPenStyle::Null, 1, colour});
    painter.SetBrush(NBrush::Solid(colour));
    painter.Rectangle(r);
}

// A push button's face with a raised edge, or a sunken one when pressed.
void DrawPushButton(NPainter& painter, const NRect& r, bool pressed) {
    FillRect(painter, r, kButtonFace);
    const NColourRef topLeft = pressed ? kButtonShadow : kWhite;
    const NColourRef bottomRight = pressed ? kWhite : kBlack;
    painter.SetPen({NPenStyle::Solid, 1, topLeft});
    painter.MoveTo(r.left, r.bottom - 1);
    painter.LineTo(r.left, r.top);
    painter.LineTo(r.right - 1, r.top);
    painter.SetPen({NPenStyle::Solid, 1, bottomRight});
    painter.LineTo(r.right - 1, r.bottom - 1);
    painter.LineTo(r.left, r.bottom - 1);
    if (!pressed) {
        painter.SetPen({NPenStyle::Solid, 1, kButtonShadow});
        painter.MoveTo(r.left + 1, r.bottom - 2);
        painter.LineTo(r.right - 2, r.bottom - 2);
        painter.LineTo(r.right - 2, r.top);
    }
}

}  // namespace

NGridCtrl::NGridCtrl() {
    SetRowCount(1);
    if (m_twoLineHeader) m_rows[0].size = 3 * m_lineWidth + 2 * m_defaultRowHeight;
    SetColumnCount(0);
}

void NGridCtrl::SetRowCount(int n) {
    n = std::clamp(n, 0, kMaxRowCount);
    const int old = GetRowCount();
    NGridCell fresh;
    fresh.text = kNewCellText;
    m_cells.resize(n, std::vector<NGridCell>(m_columns.size(), fresh));
    NGridLine record;
    record.size = m_defaultRowHeight;
    m_rows.resize(n + 1, record);
    for (int row = old; row < n; ++row) m_rows[row].size = m_defaultRowHeight;
}

void NGridCtrl::SetColumnCount(int n) {
    n = std::max(n, 0);
    NGridLine record;
    record.size = kNewColumnWidth;
    m_columns.resize(n, record);
    for (auto& cells : m_cells) cells.resize(n);
}

void NGridCtrl::ClearRowSelection() {
    for (NGridLine& r : m_rows) r.SetSelected(false);
}

bool NGridCtrl::IsAnySelected() const {
    const auto selected = [](const NGridLine& l) { return l.IsSelected(); };
    return std::any_of(m_rows.begin(), m_rows.begin() + GetRowCount(), selected) ||
           std::any_of(m_columns.begin(), m_columns.end(), selected);
}

void NGridCtrl::InsertRow(int i) {
    const int old = GetRowCount();
    if (old >= kMaxRowCount) return;
    ClearRowSelection();
    SetRowCount(old + 1);
    if (i >= old) {
        m_rows[old].SetSelected(true);
        return;
    }
    const int position = std::max(i + 1, 1);
    MoveRowUp(position, old);
    m_rows[position].SetSelected(true);
}

void NGridCtrl::DeleteRow(int i) {
    const int last = GetRowCount() - 1;
    if (i < 1 || i > last) return;
    m_rows[i].SetSelected(false);
    if (i < last) MoveRowDown(i, last);
    m_cells.pop_back();
    m_rows.erase(m_rows.begin() + last);
}

void NGridCtrl::SwapRows(int i, int j) {
    if (i == j || i < 0 || j < 0 || i >= GetRowCount() || j >= GetRowCount()) return;
    std::swap(m_rows[i], m_rows[j]);
    std::swap(m_cells[i], m_cells[j]);
}

void NGridCtrl::MoveRowDown(int from, int to) {
    if (from < 0 || from >= to || to >= GetRowCount()) return;
    std::rotate(m_rows.begin() + from, m_rows.begin() + from + 1, m_rows.begin() + to + 1);
    std::rotate(m_cells.begin() + from, m_cells.begin() + from + 1, m_cells.begin() + to + 1);
}

void NGridCtrl::MoveRowUp(int to, int from) {
    if (to < 0 || to >= from || from >= GetRowCount()) return;
    std::rotate(m_rows.begin() + to, m_rows.begin() + from, m_rows.begin() + from + 1);
    std::rotate(m_cells.begin() + to, m_cells.begin() + from, m_cells.begin() + from + 1);
}

int NGridCtrl::RowTop(int row) const {
    int top = m_origin.y + 1;
    for (int r = 0; r < row; ++r) top += m_rows[r].size + 1;
    return row >= 1 ? top - m_scroll.y : top;
}

int NGridCtrl::ColumnLeft(int column) const {
    int left = m_origin.x + 1;
    for (int c = 0; c < column; ++c) left += m_columns[c].size + 1;
    return left - m_scroll.x;
}

NPoint NGridCtrl::GetTableEnd() const {
    const int rows = GetRowCount();
    return {ColumnLeft(GetColumnCount()) + m_scroll.x - 1, RowTop(rows) + (rows >= 1 ? m_scroll.y : 0) - 1};
}

int NGridCtrl::GetHeaderEnd() const {
    return GetRowCount() >= 1 ? m_origin.y + 1 + m_rows[0].size : m_origin.y;
}

NRect NGridCtrl::GetRowRect(int row) const {
    const int top = RowTop(row);
    return {m_origin.x + 1 - m_scroll.x, top, GetTableEnd().x - m_scroll.x - 1, top + m_rows[row].size - 1};
}

NRect NGridCtrl::GetColumnRect(int column) const {
    const int left = ColumnLeft(column);
    return {left, m_origin.y + 1, left + m_columns[column].size - 1, RowTop(GetRowCount()) - 2};
}

NRect NGridCtrl::GetCellRect(int row, int column) const {
    const int left = ColumnLeft(column);
    const int top = RowTop(row);
    return {left, top, left + m_columns[column].size - 1, top + m_rows[row].size - 1};
}

// Each band takes its line: a row from its top to the line below it. Below the header the
// point is in the scrolled rows.
NGridHit NGridCtrl::HitTest(const NPoint& scrolled) const {
    NGridHit hit;
    const NPoint point{scrolled.x + m_scroll.x, scrolled.y > GetHeaderEnd() ? scrolled.y + m_scroll.y : scrolled.y};
    int y = m_origin.y + 1;
    if (point.y >= y) {
        for (int r = 0; r < GetRowCount(); ++r) {
            y += m_rows[r].size + 1;
            if (point.y < y) {
                hit.row = r;
                break;
            }
        }
    }
    int x = m_origin.x + 1;
    if (point.x >= x) {
        for (int c = 0; c < GetColumnCount(); ++c) {
            x += m_columns[c].size + 1;
            if (point.x < x) {
                hit.column = c;
                break;
            }
        }
    }
    hit.miss = hit.row < 0 || hit.column < 0;
    if (hit.miss) hit = NGridHit();
    return hit;
}

int NGridCtrl::MeasureCell(NPainter& painter, int column, int row) const {
    const NGridCell& cell = m_cells[row][column];
    if (row == 0) {
        const auto [first, second] = SplitTitle(cell.text);
        return std::max(painter.MeasureText(first).width, painter.MeasureText(second).width);
    }
    if (m_columns[column].flags & NGridLine::kNumbering) {
        return painter.MeasureText(NumberText(GetRowCount())).width;
    }
    switch (cell.kind) {
        case NGridCell::kText:
            return painter.MeasureText(cell.text.GetText()).width;
        case NGridCell::kBitmap:
            return cell.bitmap ? cell.bitmap->Width() : 0;
        default:
            return 0;
    }
}

void NGridCtrl::FitColumnWidths(NPainter& painter) {
    for (int c = 0; c < GetColumnCount(); ++c) {
        NGridLine& column = m_columns[c];
        if (!(column.flags & NGridLine::kAutomaticWidth)) continue;
        int widest = column.minimum;
        for (int r = 0; r < GetRowCount(); ++r) widest = std::max(widest, MeasureCell(painter, c, r));
        column.size = kAutomaticWidthPadding + widest;
    }
}

std::vector<int> NGridCtrl::RowTops() const {
    std::vector<int> tops(GetRowCount() + 1);
    int top = m_origin.y + 1;
    for (int r = 0; r < GetRowCount(); ++r) {
        tops[r] = r >= 1 ? top - m_scroll.y : top;
        top += m_rows[r].size + 1;
    }
    tops[GetRowCount()] = GetRowCount() >= 1 ? top - m_scroll.y : top;
    return tops;
}

std::vector<int> NGridCtrl::ColumnLefts() const {
    std::vector<int> lefts(GetColumnCount() + 1);
    int left = m_origin.x + 1;
    for (int c = 0; c < GetColumnCount(); ++c) {
        lefts[c] = left - m_scroll.x;
        left += m_columns[c].size + 1;
    }
    lefts[GetColumnCount()] = left - m_scroll.x;
    return lefts;
}

NRect NGridCtrl::CellBox(const std::vector<int>& tops, const std::vector<int>& lefts, int row, int column) const {
    return {lefts[column], tops[row], lefts[column] + m_columns[column].size, tops[row] + m_rows[row].size};
}

void NGridCtrl::Draw(NPainter& painter) const {
    painter.SetTextBackground(true, kWhite);
    const int lineHeight = painter.MeasureText("x").height;
    const std::vector<int> tops = RowTops();
    const std::vector<int> lefts = ColumnLefts();
    const int rows = GetRowCount();
    const int columns = GetColumnCount();
    const NPoint end{lefts[columns] - 1, tops[rows] - 1};
    const NRect table{m_origin.x - m_scroll.x, m_origin.y, end.x + 1, end.y + 1};
    const bool fill = m_fill && IsDrawPaletteIndex(m_fillColourIndex);
    // Rows wholly under the header are not drawn; the header is drawn last, over the rest.
    const int headerEnd = GetHeaderEnd();
    const auto hidden = [&](int r) { return r >= 1 && tops[r] + m_rows[r].size <= headerEnd; };

    if (fill) FillRect(painter, table, kDrawPalette[m_fillColourIndex]);

    const NColourRef selection = kDrawPalette[kSelectionColourIndex];
    if (IsAnySelected()) {
        // A row's band runs to the last column's right edge, a column's down to the last row.
        for (int r = 1; r < rows; ++r) {
            if (m_rows[r].IsSelected() && !hidden(r))
                FillRect(painter, {table.left + 1, tops[r], end.x, tops[r] + m_rows[r].size}, selection);
        }
        for (int c = 0; c < columns; ++c) {
            if (!m_columns[c].IsSelected() || rows < 2) continue;
            FillRect(painter, {lefts[c], tops[1], lefts[c] + m_columns[c].size, end.y}, selection);
        }
        painter.SetTextBackground(true, selection);
    }

    painter.SetPen({NPenStyle::Solid, m_lineWidth, kBlack});
    for (int r = 0; r <= rows; ++r) {
        const int y = tops[r] - 1;
        if (r >= 1 && y < headerEnd) continue;
        painter.MoveTo(table.left, y);
        painter.LineTo(table.right, y);
    }
    for (int c = 0; c <= columns; ++c) {
        const int x = lefts[c] - 1;
        painter.MoveTo(x, table.top);
        painter.LineTo(x, table.bottom);
    }

    for (int r = 1; r < rows; ++r) {
        if (hidden(r)) continue;
        for (int c = 0; c < columns; ++c) DrawCell(painter, r, c, CellBox(tops, lefts, r, c), lineHeight);
    }

    if (rows < 1) return;
    painter.SetTextBackground(true, kWhite);
    const bool scrolled = rows > 1 && tops[1] - 1 != headerEnd;
    if (scrolled) {
        // The header's band covers the rows scrolled under it, with its lines.
        FillRect(painter, {table.left, table.top, table.right, headerEnd},
                 fill ? kDrawPalette[m_fillColourIndex] : kWhite);
        painter.SetPen({NPenStyle::Solid, m_lineWidth, kBlack});
        for (const int y : {table.top, headerEnd}) {
            painter.MoveTo(table.left, y);
            painter.LineTo(table.right, y);
        }
        for (int c = 0; c <= columns; ++c) {
            painter.MoveTo(lefts[c] - 1, table.top);
            painter.LineTo(lefts[c] - 1, headerEnd);
        }
    }
    for (int c = 0; c < columns; ++c) {
        const NRect cell = CellBox(tops, lefts, 0, c);
        if (m_headerButtons) DrawPushButton(painter, cell, (m_cells[0][c].flags & NGridCell::kHeaderPressed) != 0);
        const auto [first, second] = SplitTitle(m_cells[0][c].text);
        painter.SetTextColour(kBlack);
        if (second.empty()) {
            painter.DrawAlignedText(cell, first, NHorizontalAlign::Centre, NVerticalAlign::Centre);
        } else {
            const int middle = (cell.top + cell.bottom) / 2;
            painter.DrawAlignedText({cell.left, middle - lineHeight, cell.right, middle}, first,
                                    NHorizontalAlign::Centre, NVerticalAlign::Bottom);
            painter.DrawAlignedText({cell.left, middle, cell.right, middle + lineHeight}, second,
                                    NHorizontalAlign::Centre, NVerticalAlign::Top);
        }
    }
}

void NGridCtrl::DrawCell(NPainter& painter, int row, int column, const NRect& r, int lineHeight) const {
    const NGridCell& cell = m_cells[row][column];
    const NGridLine& columnRecord = m_columns[column];
    const bool rowSelected = m_rows[row].IsSelected();
    const bool white = (rowSelected && m_selectionMode == 1) ||
                       (columnRecord.IsSelected() && (m_selectionMode == 2 || rowSelected));
    painter.SetTextColour(white ? kWhite : kBlack);
    const NColourRef background = rowSelected || columnRecord.IsSelected() ? kDrawPalette[kSelectionColourIndex]
                                  : IsDrawPaletteIndex(m_fillColourIndex) ? kDrawPalette[m_fillColourIndex]
                                                                           : kWhite;

    if (columnRecord.flags & NGridLine::kNumbering) {
        painter.DrawAlignedText(r, NumberText(row), NHorizontalAlign::Centre, NVerticalAlign::Centre);
        return;
    }
    switch (cell.kind) {
        case NGridCell::kText: {
            const int top = r.top + (r.Height() - lineHeight) / 2;
            const NRect line{column == 0 ? r.left + m_textMargin : r.left, top, r.right, top + lineHeight};
            painter.DrawAlignedText(line, cell.text.GetText(),
                                    column == 0 ? NHorizontalAlign::Left : NHorizontalAlign::Centre,
                                    NVerticalAlign::Top);
            break;
        }
        case NGridCell::kCheckBox: {
            // A selected row's cell shows inverted: the background and the box's ink swap.
            const NColourRef ink = rowSelected ? Inverse(kBlack) : kBlack;
            if (rowSelected) FillRect(painter, r, Inverse(background));
            const int left = r.left + (r.Width() - kCheckBoxSize) / 2;
            const int top = r.top + (r.Height() - kCheckBoxSize) / 2;
            const NRect box{left, top, left + kCheckBoxSize, top + kCheckBoxSize};
            painter.SetPen({NPenStyle::Solid, 1, ink});
            painter.SetBrush(NBrush::Null());
            painter.Rectangle(box);
            if (cell.flags & NGridCell::kTicked) {
                painter.MoveTo(box.left, box.top);
                painter.LineTo(box.right, box.bottom);
                painter.MoveTo(box.right - 1, box.top);
                painter.LineTo(box.left - 1, box.bottom);
            }
            break;
        }
        case NGridCell::kBitmap: {
            if (!cell.bitmap) break;
            const int x = r.left + (r.Width() - cell.bitmap->Width()) / 2;
            const int y = r.top + (r.Height() - cell.bitmap->Height()) / 2;
            if (rowSelected) {
                painter.DrawBitmap(x, y, platform::ui::InvertedBitmap(*cell.bitmap));
            } else {
                painter.DrawBitmap(x, y, *cell.bitmap);
            }
            break;
        }
        case NGridCell::kColour:
            FillRect(painter, {r.left, r.top, r.right + 1, r.bottom + 1},
                     rowSelected ? Inverse(cell.colour) : cell.colour);
            break;
        default:
            break;
    }
}
