// The message popup's sizing rules.

#include "modeller/shell/NMessagePopupLayout.h"

namespace {

// Turns a text, a line-measuring callback and a line height into the rectangles of a popup,
// without touching any widget. The text's length picks the width limit, the measured lines give
// width and line count, and the button and client area are derived from the text rectangle.
constexpr int kTextTop = 5;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 20;
constexpr int kBottomMargin = 5;

}  // namespace

int GetPopupWidthLimit(int characterCount) {
    if (characterCount < 80) return 200;
    if (characterCount < 160) return 350;
    return 500;
}

NMessagePopupLayout LayoutMessagePopup(const NString& text, const std::function<int(const NString&)>& measureLine,
                                       int lineHeight) {
    NMessagePopupLayout layout;
    layout.widthLimit = GetPopupWidthLimit(text.GetLength());
    int start = 0;
    for (;;) {
        const int end = text.FindChar('\n', start);
        // A negative end means no newline is left, so the rest of the text is the last line.
        const NString line = text.SubString(start, end < 0 ? NString::kToEnd : end - start);
        const int width = measureLine(line);
        if (width > layout.widthLimit) {
            layout.widestWidth = layout.widthLimit;
            // Every part of a limit beyond the first needs its own line, else the text is cut.
            layout.lineCount += (width + layout.widthLimit - 1) / layout.widthLimit;
        } else {
            if (width > layout.widestWidth) layout.widestWidth = width;
            ++layout.lineCount;
        }
        if (end < 0) break;
        start = end + 1;
    }
    const int textWidth = layout.widestWidth * 13 / 10;
    layout.text = {0, kTextTop, textWidth, kTextTop + lineHeight * (layout.lineCount + 1)};
    const int clientWidth = textWidth > kButtonWidth ? textWidth : kButtonWidth;
    const int buttonLeft = (clientWidth - kButtonWidth) / 2;
    layout.button = {buttonLeft, layout.text.bottom, buttonLeft + kButtonWidth, layout.text.bottom + kButtonHeight};
    layout.client = {clientWidth, layout.button.bottom + kBottomMargin};
    return layout;
}
