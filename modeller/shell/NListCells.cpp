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

NListViewLayout::NListViewLayout(NListViewStyle style, int clientWidth, int clientHeight, int lineWidth)
    : m_style(style), m_clientWidth(clientWidth), m_clientHeight(clientHeight), m_lineWidth(lineWidth < 1 ? 1 : lineWidth) {}

int NListViewLayout::Columns() const {
    const int cell = m_style == NListViewStyle::Icon ? kIconCellWidth : m_lineWidth;
    const int columns = m_clientWidth / cell;
    return columns < 1 ? 1 : columns;
}

int NListViewLayout::LinesPerColumn() const {
    const int lines = m_clientHeight / kLineHeight;
    return lines < 1 ? 1 : lines;
}

NListViewLayout::Cell NListViewLayout::ItemCell(int row) const {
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
    const int top = kHeaderHeight + row * kLineHeight;
    return {0, top, m_lineWidth, top + kLineHeight};
}

int NListViewLayout::ItemAt(int x, int y, int count) const {
    if (x < 0 || y < 0) return -1;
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
            if (y < kHeaderHeight || x >= m_lineWidth) return -1;
            row = (y - kHeaderHeight) / kLineHeight;
            break;
    }
    return row < count ? row : -1;
}
