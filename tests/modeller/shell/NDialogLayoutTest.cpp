// The dialogs' field rules without a window: row rectangles, file filters, the typing
// check, the colour scheme and the trace depth.
#include <gtest/gtest.h>

#include "modeller/shell/NDialogLayout.h"

namespace {

// Calls the rules behind the dialogs directly and compares them with results written out as
// numbers. Rectangles are given as left, top, right, bottom, so a width is right minus left.
// Several tests walk a table of cases and print the case's name or text on failure, so a new rule
// needs one more line and no new code. Trace differs from the rest: it keeps a depth between
// calls, so its checks depend on their order and on starting at depth 0.
const NRect kBox{10, 40, 250, 200};

TEST(NDialogRows, RectanglesFollowTheirBoxes) {
    // A title pushes the content down by 0.7 of the row height: 40 + 14 for a height of 20, and 40
    // + 9 for 13, since 9.1 loses its fraction. The text "NoTitle" is what switches this off; an
    // empty title still takes its room. The next column starts one pixel after the last and keeps
    // its width of 50, while the next row starts again at 0 and is 230 wide whatever the old one
    // was.
    const struct {
        const char* what;
        NRect got;
        NRect expected;
    } cases[] = {
        {"status line", GetStatusLineRect(300, 400), {0, 278, 400, 300}},
        {"row of an untitled box", GetRowRect(kBox, false), {11, 41, 249, 61}},
        {"row of a titled box", GetRowRect(kBox, true), {11, 54, 249, 74}},
        {"NoTitle box", GetGroupBoxInnerRect(kBox, NString("NoTitle"), 20), {10, 40, 250, 60}},
        {"titled box", GetGroupBoxInnerRect(kBox, NString("Murs"), 20), {10, 54, 250, 74}},
        {"titled box, 0.7 x h truncated", GetGroupBoxInnerRect(kBox, NString(""), 13), {10, 49, 250, 62}},
        {"next column", NextColumnRect({10, 5, 60, 25}), {61, 5, 111, 25}},
        {"next row moved", NextRowRect({500, 5, 560, 25}, true), {0, 26, 230, 46}},
        {"next row kept", NextRowRect({-40, 5, 10, 25}, false), {0, 5, 230, 25}},
        {"button at the right", GetButtonRightRect(300, 80), {240, 80, 300, 100}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(NDialogRows, LabelFieldAndUnitPlaces) {
    const NRect row{10, 40, 330, 60};
    // A part that is not wanted comes back as an empty rectangle. In a label pair the field is 80
    // wide if a unit follows, which then starts 4 pixels further on and ends 2 before the row's
    // edge (110 + 80 + 4 = 194, 330 - 2 = 328); without a unit the field runs to the edge. Where
    // centring leaves an odd rest, the larger half goes above: a box 39 high has 19 pixels to
    // spare for a text of 20, and the text starts 10 down.
    const struct {
        const char* what;
        NRowRects got;
        NRowRects expected;
    } cases[] = {
        {"label pair", GetLabelPairRects(row, 100, true, true),
         {{10, 53, 110, 73}, {110, 53, 190, 73}, {194, 53, 328, 73}}},
        {"label pair without unit: field to the edge", GetLabelPairRects(row, 100, true, false),
         {{10, 53, 110, 73}, {110, 53, 330, 73}, {}}},
        {"unit pair without label keeps 80", GetLabelPairRects(row, 100, false, true),
         {{}, {110, 53, 190, 73}, {194, 53, 328, 73}}},
        {"centred label pair", GetCentredLabelPairRects({10, 40, 330, 100}, 50, true, false),
         {{10, 60, 60, 80}, {60, 60, 330, 80}, {}}},
        {"field with spin", GetFieldWithSpinRects(row, true),
         {{11, 43, 111, 60}, {111, 40, 191, 60}, {191, 43, 236, 60}}},
        {"field with spin without unit", GetFieldWithSpinRects(row, false), {{11, 43, 111, 60}, {111, 40, 236, 60}, {}}},
        {"control pair with label", GetControlPairRects(row, true, false), {{11, 43, 111, 60}, {111, 40, 329, 60}, {}}},
        {"control pair with unit only", GetControlPairRects(row, false, true),
         {{}, {11, 40, 191, 60}, {191, 43, 236, 60}}},
        {"control pair alone", GetControlPairRects(row, false, false), {{}, {10, 40, 330, 60}, {}}},
        {"titled control keeps its height", GetTitledControlRects(row, 60, 14),
         {{10, 40, 70, 60}, {70, 43, 330, 57}, {154, 40, 328, 60}}},
        {"centred text", GetCentredTextRects({10, 40, 330, 79}, 60, true), {{10, 50, 70, 70}, {70, 50, 330, 70}, {}}},
        {"centred text without label", GetCentredTextRects({10, 40, 330, 79}, 60, false), {{}, {10, 50, 330, 70}, {}}},
        {"form row", GetFormRowRects({6, 6, 240, 26}, 100, 80, true), {{6, 6, 106, 26}, {106, 6, 186, 26}, {188, 6, 240, 26}}},
        {"form row without unit", GetFormRowRects({6, 6, 240, 26}, 100, 80, false), {{6, 6, 106, 26}, {106, 6, 186, 26}, {}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got.label, c.expected.label) << c.what;
        EXPECT_EQ(c.got.field, c.expected.field) << c.what;
        EXPECT_EQ(c.got.unit, c.expected.unit) << c.what;
    }
}

TEST(NDialogRows, StackedAndPairedControls) {
    int frame = 0;
    const std::vector<NRect> rows = GetControlRowRects({10, 40, 250, 200}, 3, frame);
    // Stops here on a wrong count, as the lines below index up to rows[2].
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (NRect{11, 40, 249, 56}));
    EXPECT_EQ(rows[2], (NRect{11, 72, 249, 88}));
    // Three rows of 16 and 4 more for the frame. With the six rows allowed at most it is 6 x 16 +
    // 4 = 100, so the frame follows the capped count, not the 9 asked for.
    EXPECT_EQ(frame, 52);
    // Six at most.
    EXPECT_EQ(GetControlRowRects({0, 0, 100, 100}, 9, frame).size(), 6u);
    EXPECT_EQ(frame, 100);

    NRect first;
    NRect second;
    GetLabelledControlRects({10, 40, 250, 60}, 2, first, second);
    // Row 2, counted from 0, lies two heights of 20 below the given one: 40 + 40 = 80. The width
    // of 240 is cut into two halves of 120.
    EXPECT_EQ(first, (NRect{10, 80, 130, 100}));
    EXPECT_EQ(second, (NRect{130, 80, 250, 100}));
}

TEST(NDialogRows, CentringKeepsTheWindowOnScreen) {
    EXPECT_EQ(GetCentredPosition({100, 100, 500, 400}, {200, 100}), (NPoint{200, 200}));
    // Centring a window larger than its owner would give (100 - 300) / 2 = -100 and (80 - 200) / 2
    // = -60; negative positions become 0, which keeps the top left corner in reach.
    EXPECT_EQ(GetCentredPosition({0, 0, 100, 80}, {300, 200}), (NPoint{0, 0}));
}

TEST(NDialogFilters, EntriesOfLabelAndExtension) {
    EXPECT_STREQ(BuildFileFilter(NString("Tous")).GetText(), "Tous (*.*)|*.*|");
    const NString two = BuildFileFilterList({{NString("Mervan"), NString("mrv")}, {NString("Dorvex"), NString("dvx")}});
    EXPECT_STREQ(two.GetText(), "Mervan (*.mrv)|*.mrv|Dorvex (*.dvx)|*.dvx|");
    // A further pair with an empty label adds nothing; the first pair is always there.
    const NString skipped = BuildFileFilterList(
        {{NString("Mervan"), NString("mrv")}, {NString(""), NString("txt")}, {NString("Dorvex"), NString("dvx")}});
    EXPECT_STREQ(skipped.GetText(), "Mervan (*.mrv)|*.mrv|Dorvex (*.dvx)|*.dvx|");
    EXPECT_STREQ(BuildFileFilterList({{NString(""), NString("mrv")}}).GetText(), " (*.mrv)|*.mrv|");
    // The default text has its bar in front and none at the end, the reverse of the built entries.
    EXPECT_STREQ(GetDefaultFileFilter().GetText(), "|Tous les fichiers (*.*)|*.*");
}

TEST(NDialogEditCheck, TypingKeepsTextsThatCanStillBecomeValues) {
    const struct {
        const char* text;
        int kind;
        bool accepted;
    } cases[] = {
        {"", 4, true},
        {"abc", 12, true},
        {"12a", 0, false},
        {"a", 2, false},
        {"-", 1, true},
        {"-", 9, true},  // on the way to a southern latitude
        {"-45", 9, true},
        {"-91", 9, false},
        {"0", 4, true},  // on the way to 0.5
        {"0.", 4, true},
        {"0.5", 4, true},
        {"-", 4, false},
        {"1e", 2, true},
        {"1.5", 5, false},
        {"359", 11, false},
        {"35", 11, true},
        {"5", 13, false},
    };
    // The check judges a text that may be unfinished, so it is looser than the one made when a
    // form is stored: "-" and "1e" pass although they are no numbers yet, and an empty text passes
    // so that a field can be cleared.
    for (const auto& c : cases) {
        // The caret is given at the end, as after typing, and 10 is the longest length allowed.
        // None of these texts reaches it, so the kind alone decides.
        const NEditCheck check = CheckEditChange(NString(c.text), NString(c.text).GetLength(), c.kind, 10);
        EXPECT_EQ(check.accepted, c.accepted) << c.text << " kind " << c.kind;
    }
}

TEST(NDialogEditCheck, RefusalsPutTheCaretBack) {
    // A letter typed at the end of "12": the caret goes back one, where it was.
    NEditCheck check = CheckEditChange(NString("12x"), 3, 0, 10);
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(check.caret, 2);
    // Too long, whatever the kind: the caret goes to the maximum.
    check = CheckEditChange(NString("abcdef"), 6, 12, 4);
    EXPECT_FALSE(check.accepted);
    // Kind 12 takes letters, so the length alone causes this refusal. The limit itself is allowed,
    // as the four letters below show.
    EXPECT_EQ(check.caret, 4);
    EXPECT_TRUE(CheckEditChange(NString("abcd"), 4, 12, 4).accepted);
}

TEST(NDialogColours, SchemeByKindOfControl) {
    const NColourRef yellow = platform::ui::MakeColourRef(255, 255, 0);
    const NColourRef silver = platform::ui::MakeColourRef(192, 192, 192);
    const NColourRef white = platform::ui::MakeColourRef(255, 255, 255);
    const NColourRef cyan = platform::ui::MakeColourRef(0, 255, 255);
    // The arguments after the kind of control are the highlight, the label's own kind (-1 for
    // none) and whether the label is hidden. A hidden label gets silver text on a silver brush,
    // the dialog's own colour, so its text cannot be seen.
    const struct {
        const char* what;
        NControlColours got;
        bool transparent;
        NColourRef text;
        NColourRef brush;
    } cases[] = {
        {"dialog", GetControlColours(NControlColourKind::Dialog, false, -1, false), false, 0, silver},
        {"highlighted edit", GetControlColours(NControlColourKind::Edit, true, -1, false), true, 0, yellow},
        {"edit", GetControlColours(NControlColourKind::Edit, false, -1, false), true, 0, white},
        {"list box", GetControlColours(NControlColourKind::ListBox, false, -1, false), true, 0, yellow},
        {"button", GetControlColours(NControlColourKind::Button, false, -1, false), false, 0, cyan},
        {"highlighted label", GetControlColours(NControlColourKind::Label, true, 1, false), true, 0, yellow},
        {"label of kind 1", GetControlColours(NControlColourKind::Label, false, 1, false), true, 0, yellow},
        {"label of kind 2", GetControlColours(NControlColourKind::Label, false, 2, false), true, 0, silver},
        {"label of kind 0", GetControlColours(NControlColourKind::Label, false, 0, false), true, 0, white},
        {"hidden label", GetControlColours(NControlColourKind::Label, false, -1, true), false, silver, silver},
        {"other label", GetControlColours(NControlColourKind::Label, false, -1, false), false, 0, silver},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.got.changesColours) << c.what;
        EXPECT_EQ(c.got.transparent, c.transparent) << c.what;
        EXPECT_EQ(c.got.text, c.text) << c.what;
        EXPECT_FALSE(c.got.brush.null) << c.what;
        EXPECT_EQ(c.got.brush.colour, c.brush) << c.what;
    }
    // The button keeps its text colours; message boxes and scroll bars are left alone.
    EXPECT_FALSE(GetControlColours(NControlColourKind::Button, false, -1, false).setsText);
    EXPECT_FALSE(GetControlColours(NControlColourKind::MessageBox, false, -1, false).changesColours);
    EXPECT_FALSE(GetControlColours(NControlColourKind::ScrollBar, false, -1, false).changesColours);
}

TEST(NDialogTrace, BracketsIndentByTwo) {
    // "B" deepens the indent before it is returned, while "E" returns the current indent and then
    // takes two off, so an opening and its closing line stand at the same column. Any other text
    // leaves the depth alone. The sequence ends at depth 0, ready for another run in the same
    // process.
    EXPECT_STREQ(Trace(NString("B")).GetText(), "  ");
    EXPECT_STREQ(Trace(NString("B")).GetText(), "    ");
    EXPECT_STREQ(Trace(NString("x")).GetText(), "    ");
    EXPECT_STREQ(Trace(NString("E")).GetText(), "    ");
    EXPECT_STREQ(Trace(NString("E")).GetText(), "  ");
    // One close too many: the depth goes negative and is taken back to 0.
    EXPECT_STREQ(Trace(NString("E")).GetText(), "");
    EXPECT_STREQ(Trace(NString("x")).GetText(), "");
}

}  // namespace
