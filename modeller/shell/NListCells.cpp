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
