// The dialogs' field rules: row rectangles, file filters, the typing check, the colour
// scheme and the trace depth.

#include "modeller/shell/NDialogLayout.h"

#include "base/NUtilities.h"

namespace {

// Computes rectangles, texts, colours and verdicts from its arguments and returns them, touching
// no window, so a caller applies the results itself. The row functions share one pattern: Row
// fixes the 20-pixel height, and the label, field and unit variants differ in where the edges fall
// and which rectangles are filled. The edit check combines a length limit with a trial of the text
// by kind. The colour choice builds on a few shared combinations. Trace is the exception to the
// pure functions: its depth lives on between calls, so the order of its marks matters.
constexpr int kStatusLineHeight = 22;
constexpr int kTitleHeight = 13;
constexpr int kNextRowWidth = 230;
constexpr int kStackedRowHeight = 16;
constexpr int kMaxStackedControls = 6;
constexpr int kPairFieldWidth = 80;
// Counted from the field's left edge, so an 80-pixel field leaves a gap of 4 before its unit.
constexpr int kPairUnitOffset = 84;
constexpr int kSpinLabelWidth = 100;
// This and the next value are right edges counted from the row's left, not widths: the field ends
// at 181, where the unit starts, and the unit ends at 226.
constexpr int kSpinFieldRight = 181;
constexpr int kSpinUnitRight = 226;
// Used only to find the top of a centred text; the rectangle itself still gets the 20 pixels of
// Row.
constexpr int kCentredTextHeight = 19;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 20;
constexpr int kFormUnitGap = 2;
constexpr int kAnythingKind = 12;

const char* const kNoTitle = "NoTitle";
const char* const kAllFilesFilter = "|Tous les fichiers (*.*)|*.*";

NRect Row(int left, int top, int right) {
    return {left, top, right, top + kFieldRowHeight};
}

// Colours of the scheme (0x00BBGGRR).
constexpr NColourRef kBlack = platform::ui::MakeColourRef(0, 0, 0);
constexpr NColourRef kWhite = platform::ui::MakeColourRef(255, 255, 255);
constexpr NColourRef kYellow = platform::ui::MakeColourRef(255, 255, 0);
constexpr NColourRef kSilver = platform::ui::MakeColourRef(192, 192, 192);
constexpr NColourRef kCyan = platform::ui::MakeColourRef(0, 255, 255);

// Marks the control as coloured in every case. Where a sets flag is false, the colour passed
// beside it is only a filler 0, not a request for black.
NControlColours Colours(bool transparent, bool setsBackground, NColourRef background, bool setsText, NColourRef text,
                        NColourRef brush) {
    NControlColours c;
    c.changesColours = true;
    c.transparent = transparent;
    c.setsBackground = setsBackground;
    c.background = background;
    c.setsText = setsText;
    c.text = text;
    c.brush = NBrush::Solid(brush);
    return c;
}

NControlColours EditColours(bool highlighted) {
    if (highlighted) return Colours(true, true, kYellow, true, kBlack, kYellow);
    return Colours(true, false, 0, false, 0, kWhite);
}

// Carried from one Trace call to the next; it can be negative between calls, since Trace corrects
// it on entry.
int g_traceDepth = 0;

}  // namespace

NRect GetStatusLineRect(int bottom, int width) {
    return {0, bottom - kStatusLineHeight, width, bottom};
}

NRect GetRowRect(const NRect& box, bool titled) {
    return Row(box.left + 1, box.top + 1 + (titled ? kTitleHeight : 0), box.right - 1);
}

// The bottom of the box plays no part. The product is cut to whole pixels: a font height of 15
// gives 10.5, so the top moves down by 10.
NRect GetGroupBoxInnerRect(const NRect& box, const NString& title, int fontHeight) {
    const int top = title.IsEqualText(kNoTitle) ? box.top : box.top + static_cast<int>(0.7 * fontHeight);
    return {box.left, top, box.right, top + fontHeight};
}

// The extra pixel keeps the columns apart: 10 to 110 is followed by 111 to 211.
NRect NextColumnRect(const NRect& rect) {
    const int step = rect.Width() + 1;
    return {rect.left + step, rect.top, rect.right + step, rect.bottom};
}

// The left and right of the given rectangle are dropped even when it does not move down. With
// moveDown, top 10 and bottom 30 become 31 and 51.
NRect NextRowRect(const NRect& rect, bool moveDown) {
    const int step = moveDown ? rect.Height() + 1 : 0;
    return {0, rect.top + step, kNextRowWidth, rect.bottom + step};
}

// The count is clamped first, so the result may hold fewer rectangles than asked for and must be
// indexed by its own size. Three controls give tops 0, 16 and 32 below the rectangle's top and a
// frame of 52; nine give six rows and 100; a negative count gives no row and 4.
std::vector<NRect> GetControlRowRects(const NRect& rect, int count, int& frameHeight) {
    if (count < 0) count = 0;
    if (count > kMaxStackedControls) count = kMaxStackedControls;
    std::vector<NRect> rows;
    for (int i = 0; i < count; ++i) {
        const int top = rect.top + i * kStackedRowHeight;
        rows.push_back({rect.left + 1, top, rect.right - 1, top + kStackedRowHeight});
    }
    frameHeight = count * kStackedRowHeight + 4;
    return rows;
}

void GetLabelledControlRects(const NRect& rect, int row, NRect& first, NRect& second) {
    const int top = rect.top + row * kFieldRowHeight;
    // The halves share this edge. With an odd width the second gets the spare pixel: 101 splits
    // into 50 and 51.
    const int middle = rect.left + rect.Width() / 2;
    first = Row(rect.left, top, middle);
    second = Row(middle, top, rect.right);
}

namespace {

// Shared by the two label pair functions, which differ only in the top they pass. The field starts
// after labelWidth even when there is no label, so fields of successive rows stay aligned. With a
// left of 0, a right of 300 and a label width of 100, a field with a unit spans 100 to 180 and the
// unit 184 to 298.
NRowRects LabelPairAt(const NRect& rect, int top, int labelWidth, bool hasLabel, bool hasUnit) {
    NRowRects r;
    const int fieldLeft = rect.left + labelWidth;
    if (hasLabel) r.label = Row(rect.left, top, fieldLeft);
    r.field = Row(fieldLeft, top, hasLabel && !hasUnit ? rect.right : fieldLeft + kPairFieldWidth);
    if (hasUnit) r.unit = Row(fieldLeft + kPairUnitOffset, top, rect.right - 2);
    return r;
}

}  // namespace

NRowRects GetLabelPairRects(const NRect& rect, int labelWidth, bool hasLabel, bool hasUnit) {
    return LabelPairAt(rect, rect.top + kTitleHeight, labelWidth, hasLabel, hasUnit);
}

NRowRects GetCentredLabelPairRects(const NRect& rect, int labelWidth, bool hasLabel, bool hasUnit) {
    // A rectangle 50 high puts the row 15 below its top; one lower than 20 pixels puts it above
    // the top.
    return LabelPairAt(rect, rect.top + (rect.Height() - kFieldRowHeight) / 2, labelWidth, hasLabel, hasUnit);
}

namespace {

// The top drops by 3 but the bottom stays level with the field's, which leaves 17 pixels of
// height.
NRect SpinLabel(const NRect& rect) {
    return {rect.left + 1, rect.top + 3, rect.left + 1 + kSpinLabelWidth, rect.top + kFieldRowHeight};
}

NRect SpinUnit(const NRect& rect) {
    return {rect.left + kSpinFieldRight, rect.top + 3, rect.left + kSpinUnitRight, rect.top + kFieldRowHeight};
}

}  // namespace

NRowRects GetFieldWithSpinRects(const NRect& rect, bool hasUnit) {
    NRowRects r;
    r.label = SpinLabel(rect);
    r.field = Row(rect.left + 1 + kSpinLabelWidth, rect.top, rect.left + (hasUnit ? kSpinFieldRight : kSpinUnitRight));
    if (hasUnit) r.unit = SpinUnit(rect);
    return r;
}

NRowRects GetControlPairRects(const NRect& rect, bool hasLabel, bool hasUnit) {
    NRowRects r;
    if (hasLabel) r.label = SpinLabel(rect);
    if (hasUnit) r.unit = SpinUnit(rect);
    // The label is tested first, so a row with both label and unit gets the field that runs to
    // right - 1; the unit shortens the field only when it stands alone.
    if (hasLabel) {
        r.field = Row(rect.left + 1 + kSpinLabelWidth, rect.top, rect.right - 1);
    } else if (hasUnit) {
        r.field = Row(rect.left + 1, rect.top, rect.left + kSpinFieldRight);
    } else {
        r.field = Row(rect.left, rect.top, rect.right);
    }
    return r;
}

NRowRects GetTitledControlRects(const NRect& rect, int labelWidth, int controlHeight) {
    NRowRects r;
    // A control taller than the row starts above it: a height of 24 gives an offset of -2, so it
    // sticks out by 2 on both sides.
    const int top = rect.top + (kFieldRowHeight - controlHeight) / 2;
    r.field = {rect.left + labelWidth, top, rect.right, top + controlHeight};
    r.label = Row(rect.left, rect.top, rect.left + labelWidth);
    r.unit = Row(rect.left + labelWidth + kPairUnitOffset, rect.top, rect.right - 2);
    return r;
}

NRowRects GetCentredTextRects(const NRect& rect, int labelWidth, bool hasLabel) {
    NRowRects r;
    const int top = rect.top + (rect.Height() - kCentredTextHeight) / 2;
    r.field = Row(hasLabel ? rect.left + labelWidth : rect.left, top, rect.right);
    if (hasLabel) r.label = Row(rect.left, top, rect.left + labelWidth);
    return r;
}

NRowRects GetFormRowRects(const NRect& row, int labelWidth, int fieldWidth, bool hasUnit) {
    NRowRects r;
    // With a left of 10, a label width of 100 and a field width of 80, the field spans 110 to 190
    // and the unit starts at 192.
    const int fieldLeft = row.left + labelWidth;
    const int fieldRight = fieldLeft + fieldWidth;
    r.label = Row(row.left, row.top, fieldLeft);
    r.field = Row(fieldLeft, row.top, fieldRight);
    if (hasUnit) r.unit = Row(fieldRight + kFormUnitGap, row.top, row.right);
    return r;
}

NRect GetButtonRightRect(int right, int y) {
    return {right - kButtonWidth, y, right, y + kButtonHeight};
}

// A window larger than the one it is centred on gets a negative offset: 400 wide over 0 to 300
// gives -50, which becomes 0. Only the left and top are held; the far edges may still pass the
// screen.
NPoint GetCentredPosition(const NRect& on, const NSize& size) {
    NPoint p{on.left + (on.Width() - size.width) / 2, on.top + (on.Height() - size.height) / 2};
    if (p.x < 0) p.x = 0;
    if (p.y < 0) p.y = 0;
    return p;
}

NString BuildFileFilter(const NString& label) {
    return label + " (*.*" + ")|*.*" + "|";
}

NString BuildFileFilterList(const std::vector<NFilterPair>& pairs) {
    NString filter;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const NFilterPair& pair = pairs[i];
        // The first pair is written even with an empty label, so only later ones can be skipped.
        // Labels "A", "" and "B" with extensions txt, doc and xls give "A (*.txt)|*.txt|B
        // (*.xls)|*.xls|".
        if (i > 0 && pair.label.IsEmpty()) continue;
        filter = filter + pair.label + " (*." + pair.extension + ")|*." + pair.extension + "|";
    }
    return filter;
}

NString GetDefaultFileFilter() {
    return NString(kAllFilesFilter);
}

bool IsValueTyping(const NString& text, int kind) {
    if (CheckValueByKind(text, kind) == 0) return true;
    // A digit more completes every unfinished number: a sign, a decimal separator, an
    // exponent, or the "0" that a positive real starts with.
    return CheckValueByKind(text + "1", kind) == 0;
}

NEditCheck CheckEditChange(const NString& text, int caret, int kind, int maxLength) {
    NEditCheck check;
    check.caret = caret;
    // Tested before the kind, so the limit also holds for kind 12. A text of exactly maxLength
    // characters passes.
    if (text.GetLength() > maxLength) {
        check.accepted = false;
        check.caret = maxLength;
        return check;
    }
    if (kind == kAnythingKind || text.IsEmpty() || IsValueTyping(text, kind)) return check;
    check.accepted = false;
    // The caret already stands behind the typed character, so one step back returns it to where it
    // was: 4 becomes 3, and 0 stays 0.
    check.caret = caret > 0 ? caret - 1 : 0;
    return check;
}

NControlColours GetControlColours(NControlColourKind kind, bool highlighted, int labelKind, bool hiddenText) {
    switch (kind) {
        case NControlColourKind::Dialog:
            return Colours(false, true, kYellow, true, kBlack, kSilver);
        case NControlColourKind::Edit:
            return EditColours(highlighted);
        case NControlColourKind::ListBox:
            return Colours(true, false, 0, true, kBlack, kYellow);
        case NControlColourKind::Button: {
            // Only the brush is set here; both sets flags keep their default of false.
            NControlColours c;
            c.changesColours = true;
            c.brush = NBrush::Solid(kCyan);
            return c;
        }
        case NControlColourKind::Label:
            // Highlighting wins over the label's kind and over hidden text, so this test must stay
            // first.
            if (highlighted) return EditColours(true);
            if (labelKind == 1) return Colours(true, false, 0, true, kBlack, kYellow);
            if (labelKind == 2) return Colours(true, false, 0, true, kBlack, kSilver);
            if (labelKind == 0) return EditColours(false);
            // Text and background are the same silver, which hides the text while the control
            // keeps its place.
            if (hiddenText) return Colours(false, true, kSilver, true, kSilver, kSilver);
            return Colours(false, true, kSilver, true, kBlack, kSilver);
        case NControlColourKind::MessageBox:
        case NControlColourKind::ScrollBar:
            break;
    }
    return NControlColours();
}

// From depth 0, "B" returns two spaces, marks in between return two as well, and the matching "E"
// still returns two before the depth falls to 0. A surplus "E" leaves -2, which the next call
// resets before it counts.
NString Trace(const NString& mark) {
    if (g_traceDepth < 0) g_traceDepth = 0;
    if (mark.IsEqualText("B")) g_traceDepth += 2;
    NString indentation;
    for (int i = 0; i < g_traceDepth; ++i) indentation.AppendChar(' ');
    if (mark.IsEqualText("E")) g_traceDepth -= 2;
    return indentation;
}
