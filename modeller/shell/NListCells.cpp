// Cell hit test, click states and text shortening of the report list.

#include "modeller/shell/NListCells.h"

int HitTestCellColumn(int x, int firstColumnLeft, const std::vector<int>& widths) {
    if (widths.empty()) return -1;
    int left = firstColumnLeft + widths[0];
    for (size_t column = 1; column < widths.size(); ++column) {
        const int right = left + widths[column];
        if (x > left && x <= right) return static_cast<int>(column);
        left = right;
    }
    return -1;
}

NListClickAction NListClickState::OnLeftButtonDown(int row, int column) {
    NListClickAction action = NListClickAction::Remember;
    if (row < 0 || column < 0) {
        m_secondClick = false;
    } else if (row != m_lastRow) {
        m_secondClick = false;
        action = NListClickAction::CloseAndRemember;
    } else {
        m_secondClick = true;
        action = NListClickAction::OpenEditBox;
    }
    m_lastRow = row;
    m_lastColumn = column;
    return action;
}

NString ShortenCellText(const NString& text, int columnWidth, int margin,
                        const std::function<int(const NString&)>& measure) {
    NString shown = text.SubString(0, kMaxDrawnCellText);
    if (measure(shown) + margin <= columnWidth) return shown;
    int kept = shown.GetLength();
    if (kept == 0) return shown;
    const auto withDots = [&shown](int n) {
        NString cut = shown.SubString(0, n);
        cut.AppendText("...");
        return cut;
    };
    while (kept > 1 && measure(withDots(kept)) + margin > columnWidth) --kept;
    return withDots(kept);
}

int RowHighlightRight(int rowRight, int clientWidth, bool toClientWidth) {
    return toClientWidth && rowRight < clientWidth ? clientWidth : rowRight;
}

NListViewLayout::NListViewLayout(NListViewStyle style, int clientWidth, int clientHeight, int lineWidth, int scrollX,
                                 int scrollY)
    : m_style(style),
      m_clientWidth(clientWidth),
      m_clientHeight(clientHeight),
      m_lineWidth(lineWidth < 1 ? 1 : lineWidth),
      m_scrollX(scrollX),
      m_scrollY(scrollY) {}

int NListViewLayout::Columns() const {
    const int cell = m_style == NListViewStyle::Icon ? kIconCellWidth : m_lineWidth;
    const int columns = m_clientWidth / cell;
    return columns < 1 ? 1 : columns;
}

int NListViewLayout::LinesPerColumn() const {
    const int lines = m_clientHeight / kLineHeight;
    return lines < 1 ? 1 : lines;
}

NListViewLayout::Cell NListViewLayout::ContentCell(int row) const {
    switch (m_style) {
        case NListViewStyle::Icon: {
            const int left = (row % Columns()) * kIconCellWidth;
            const int top = (row / Columns()) * kIconCellHeight;
            return {left, top, left + kIconCellWidth, top + kIconCellHeight};
        }
        case NListViewStyle::SmallIcon: {
            const int left = (row % Columns()) * m_lineWidth;
            const int top = (row / Columns()) * kLineHeight;
            return {left, top, left + m_lineWidth, top + kLineHeight};
        }
        case NListViewStyle::List: {
            const int left = (row / LinesPerColumn()) * m_lineWidth;
            const int top = (row % LinesPerColumn()) * kLineHeight;
            return {left, top, left + m_lineWidth, top + kLineHeight};
        }
        case NListViewStyle::Report:
            break;
    }
    const int top = row * kLineHeight;
    return {0, top, m_lineWidth, top + kLineHeight};
}

NListViewLayout::Cell NListViewLayout::ItemCell(int row) const {
    Cell cell = ContentCell(row);
    const int top = m_style == NListViewStyle::Report ? kHeaderHeight : 0;
    cell.left -= m_scrollX;
    cell.right -= m_scrollX;
    cell.top += top - m_scrollY;
    cell.bottom += top - m_scrollY;
    return cell;
}

int NListViewLayout::ItemAt(int x, int y, int count) const {
    if (x < 0 || y < 0) return -1;
    if (m_style == NListViewStyle::Report && y < kHeaderHeight) return -1;
    x += m_scrollX;
    y += m_scrollY;
    int row = -1;
    switch (m_style) {
        case NListViewStyle::Icon:
            if (x >= Columns() * kIconCellWidth) return -1;
            row = (y / kIconCellHeight) * Columns() + x / kIconCellWidth;
            break;
        case NListViewStyle::SmallIcon:
            if (x >= Columns() * m_lineWidth) return -1;
            row = (y / kLineHeight) * Columns() + x / m_lineWidth;
            break;
        case NListViewStyle::List:
            if (y >= LinesPerColumn() * kLineHeight) return -1;
            row = (x / m_lineWidth) * LinesPerColumn() + y / kLineHeight;
            break;
        case NListViewStyle::Report:
            if (x >= m_lineWidth) return -1;
            row = (y - kHeaderHeight) / kLineHeight;
            break;
    }
    return row < count ? row : -1;
}

platform::ui::NScrollExtent NListViewLayout::Extent(int count) const {
    platform::ui::NScrollExtent e;
    const int n = count < 0 ? 0 : count;
    switch (m_style) {
        case NListViewStyle::Icon:
            e.width = Columns() * kIconCellWidth;
            e.height = (n + Columns() - 1) / Columns() * kIconCellHeight;
            e.lineWidth = kIconCellWidth;
            e.lineHeight = kIconCellHeight;
            break;
        case NListViewStyle::SmallIcon:
            e.width = Columns() * m_lineWidth;
            e.height = (n + Columns() - 1) / Columns() * kLineHeight;
            e.lineWidth = m_lineWidth;
            e.lineHeight = kLineHeight;
            break;
        case NListViewStyle::List:
            e.width = (n + LinesPerColumn() - 1) / LinesPerColumn() * m_lineWidth;
            e.height = LinesPerColumn() * kLineHeight;
            e.lineWidth = m_lineWidth;
            e.lineHeight = kLineHeight;
            e.sideways = true;
            break;
        case NListViewStyle::Report:
            e.width = m_lineWidth;
            e.height = n * kLineHeight;
            e.lineWidth = kLineHeight;
            e.lineHeight = kLineHeight;
            e.fixedTop = kHeaderHeight;
            break;
    }
    return e;
}

NListViewLayout::RowWindow NListViewLayout::VisibleRows(int count) const {
    const auto clampRow = [count](long long r) { return static_cast<int>(r < 0 ? 0 : r > count ? count : r); };
    // The bands of cells that meet [from, to) of the scrolled axis, each holding perBand rows.
    const auto window = [&](int from, int to, int band, int perBand) {
        const long long first = static_cast<long long>(from / band) * perBand;
        const long long last = static_cast<long long>((to + band - 1) / band) * perBand;
        return RowWindow{clampRow(first), clampRow(last)};
    };
    const int y = m_scrollY < 0 ? 0 : m_scrollY;
    const int x = m_scrollX < 0 ? 0 : m_scrollX;
    switch (m_style) {
        case NListViewStyle::Icon:
            return window(y, y + m_clientHeight, kIconCellHeight, Columns());
        case NListViewStyle::SmallIcon:
            return window(y, y + m_clientHeight, kLineHeight, Columns());
        case NListViewStyle::List:
            return window(x, x + m_clientWidth, m_lineWidth, LinesPerColumn());
        case NListViewStyle::Report:
            break;
    }
    return window(y, y + m_clientHeight - kHeaderHeight, kLineHeight, 1);
}
