// The rules of the dialogs' fields that need no window: the rectangles of the 20-pixel
// rows of label, field and unit, the file filter texts, the input check of an edit field,
// the colour scheme of the controls and the debug trace. Pixels in the parent's client
// coordinates; a rectangle is (left, top, right, bottom).
#pragma once

#include "base/NString.h"
#include "platform/ui/NUiPainter.h"
#include "platform/ui/NUiTypes.h"

#include <vector>

using platform::ui::NBrush;
using platform::ui::NColourRef;
using platform::ui::NPoint;
using platform::ui::NRect;
using platform::ui::NSize;

constexpr int kFieldRowHeight = 20;

// Label, field and unit of one row; an empty rectangle where the row has no such control.
struct NRowRects {
    NRect label;
    NRect field;
    NRect unit;
};

// A control moved to the bottom of its parent: x 0, y = bottom - 22, the width, 22 high.
NRect GetStatusLineRect(int bottom, int width);
// The first row inside a box: left + 1, top + 1 (+ 13 more under a title), right - 1, 20 high.
NRect GetRowRect(const NRect& box, bool titled);
// Same left and right; the top moves down by 0.7 x the font height unless the title is
// "NoTitle"; as high as the font.
NRect GetGroupBoxInnerRect(const NRect& box, const NString& title, int fontHeight);
// Moved right by its width + 1.
NRect NextColumnRect(const NRect& rect);
// Optionally moved down by its height + 1; then from x 0 to 230.
NRect NextRowRect(const NRect& rect, bool moveDown);
// Up to six controls stacked in 16-pixel rows from left + 1 to right - 1, and the height of
// the frame that reaches 4 pixels below the last row.
std::vector<NRect> GetControlRowRects(const NRect& rect, int count, int& frameHeight);
// Two buttons side by side in row n of the rectangle (moved down 20n), each half its width.
void GetLabelledControlRects(const NRect& rect, int row, NRect& first, NRect& second);
// Label (left, top + 13, w wide, 20 high); field from left + w, 80 wide (to the right edge
// when there is a label and no unit); unit from left + w + 84 to right - 2.
NRowRects GetLabelPairRects(const NRect& rect, int labelWidth, bool hasLabel, bool hasUnit);
// As GetLabelPairRects, centred vertically in the rectangle.
NRowRects GetCentredLabelPairRects(const NRect& rect, int labelWidth, bool hasLabel, bool hasUnit);
// Label at left + 1, 3 below the top, 100 wide; field from left + 101 to left + 181 (to
// left + 226 without a unit); unit at left + 181, 45 wide.
NRowRects GetFieldWithSpinRects(const NRect& rect, bool hasUnit);
// A control with an optional label and unit: the control from left + 101 to right - 1 with
// a label, from left + 1 to left + 181 with only a unit, across the row otherwise.
NRowRects GetControlPairRects(const NRect& rect, bool hasLabel, bool hasUnit);
// A control of its own height from left + w to the right edge, centred as in a 20-pixel row;
// label at the left (w wide, 20 high), unit from left + w + 84 to right - 2.
NRowRects GetTitledControlRects(const NRect& rect, int labelWidth, int controlHeight);
// A text control centred for a 19-pixel text, 20 high, from left + w to the right edge (the
// whole width without a label); its label at the left, w wide.
NRowRects GetCentredTextRects(const NRect& rect, int labelWidth, bool hasLabel);
// A form's row: label, field and unit side by side in the row's 20 pixels, the unit 2
// pixels after the field and up to the row's right edge.
NRowRects GetFormRowRects(const NRect& row, int labelWidth, int fieldWidth, bool hasUnit);
// A 60 x 20 button at (right - 60, y).
NRect GetButtonRightRect(int right, int y);
// The top-left corner that centres a window of that size on another window's rectangle,
// moved right or down as needed so that it starts at 0 or more.
NPoint GetCentredPosition(const NRect& on, const NSize& size);

// File dialog filters: label + " (*.*)|*.*|"; and for the first pair and each further pair
// whose label is not empty, label + " (*." + extension + ")|*." + extension + "|".
NString BuildFileFilter(const NString& label);
struct NFilterPair {
    NString label;
    NString extension;
};
NString BuildFileFilterList(const std::vector<NFilterPair>& pairs);
// The filter used when a file dialog is given none.
NString GetDefaultFileFilter();

// The input check of an edit field after a change: text and caret as they are now.
struct NEditCheck {
    bool accepted = true;
    // Where the caret goes when the change is refused.
    int caret = 0;
};
// Longer than the maximum: refused, caret at the maximum. Kind 12 and the empty text pass;
// another text must be one that typing can still make acceptable for the kind.
NEditCheck CheckEditChange(const NString& text, int caret, int kind, int maxLength);
// Whether the text is acceptable for the kind, or can become so by typing on at its end
// (a lone "-" of a latitude, "0" on the way to "0.5" of a positive real).
bool IsValueTyping(const NString& text, int kind);

// The colour scheme of the dialogs that keep lists of highlighted fields and of kinded
// and hidden labels.
enum class NControlColourKind { Dialog, Edit, ListBox, Button, Label, MessageBox, ScrollBar };
struct NControlColours {
    bool changesColours = false;  // false: the control keeps its own colours
    bool transparent = false;     // text background mode
    bool setsBackground = false;
    NColourRef background = 0;
    bool setsText = false;
    NColourRef text = 0;
    NBrush brush = NBrush::Null();
};
// labelKind: 1 or 2 for the labels of those kinds, 0 for a label drawn as an edit, -1 for
// one in no list.
NControlColours GetControlColours(NControlColourKind kind, bool highlighted, int labelKind, bool hiddenText);

// The debug trace's indentation: "B" deepens it by 2 before it is built, "E" makes it
// shallower by 2 afterwards; a negative depth goes back to 0. Nothing is printed; the
// indentation is returned.
NString Trace(const NString& mark);
