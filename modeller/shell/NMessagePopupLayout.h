// The message popup's sizing: the width limit by the length of the help text, the lines it
// takes when the lines of the text are measured in the popup's font, and where the text, the
// button and the client area's edges go.
#pragma once

#include "base/NString.h"
#include "platform/ui/NUiTypes.h"

#include <functional>

struct NMessagePopupLayout {
    int widthLimit = 0;
    int widestWidth = 0;
    int lineCount = 0;
    platform::ui::NRect text;
    platform::ui::NRect button;
    platform::ui::NSize client;
};

// 200 pixels for a text of fewer than 80 characters, 350 below 160, else 500.
int GetPopupWidthLimit(int characterCount);

// Lines end at a newline, the last one at the end of the text. A line wider than the limit
// makes the widest width the limit and takes as many lines as it needs at that width (700
// pixels at a limit of 350 take 2, 701 take 3); another line takes one and widens the widest
// width to its own. The text is 1.3 times the widest width wide and one line higher than
// its lines, at (0, 5); the 60 x 20 button goes centred below it.
NMessagePopupLayout LayoutMessagePopup(const NString& text, const std::function<int(const NString&)>& measureLine,
                                       int lineHeight);
