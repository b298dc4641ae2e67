// The drawing resources every window of the modeller shares, made once at start-up: two
// font families in graded sizes with the fitting of a text into a rectangle, the brushes of
// the dialogs' colour scheme, the table of 25 colours, and the two icon lists (16 and 32
// pixels) with their fixed icon indexes and the map from entity or variable code to icon.
#pragma once

#include "base/NString.h"
#include "platform/ui/NUiPainter.h"
#include "platform/ui/NUiTypes.h"

namespace platform::ui {
class NImageList;
}

// Fonts ----------------------------------------------------------------------------------
constexpr int kSansSerifFontCount = 28;
constexpr int kArialFontCount = 48;

// 0 on success.
int CreateSharedFonts();
// The number of sans-serif fonts, as the fitting functions read it (0 before creation).
int GetSansSerifFontCount();
const platform::ui::NFont& GetSansSerifFont(int index);
const platform::ui::NFont& GetArialFont(int index);

// The largest font of the family (lowest index first, stopping at the first that does not
// fit) in which the text fits the rectangle; 0 when none fits. The painter measures.
int FindFittingFont(platform::ui::NPainter& painter, const platform::ui::NRect& rect, const NString& text);
int FindFittingArialFont(platform::ui::NPainter& painter, const platform::ui::NRect& rect, const NString& text);
// Select that font into the painter and give its index.
int SelectFittingFont(platform::ui::NPainter& painter, const platform::ui::NRect& rect, const NString& text);
int SelectFittingArialFont(platform::ui::NPainter& painter, const platform::ui::NRect& rect, const NString& text);

// Colours and brushes ----------------------------------------------------------------------
constexpr int kTableColourCount = 25;
// The colour of the table, 0x00BBGGRR; black outside 0..24.
platform::ui::NColourRef GetTableColour(int index);

enum class NSharedBrush { White, Dialog, Edit, HighlightedEdit, List, Button, Label1, Label2, Label, HiddenLabel };
// 0 on success.
int CreateSharedBrushes();
const platform::ui::NBrush& GetSharedBrush(NSharedBrush brush);

// Icons --------------------------------------------------------------------------------------
constexpr int kIconCount = 110;
// Index of the error icon, which callers show for a code that has none.
constexpr int kErrorIcon = 0;

struct NIconEntry {
    const char* key;   // the bitmap files are key + "_s.bmp" and key + "_l.bmp"
    const char* code;  // the code the explorer asks for; empty: the decimal text of the index
};
const NIconEntry& GetIconEntry(int index);

// Registers the icons of the table in order from the folder "Bitmaps" of the current
// directory, then builds the two image lists: image i of either list is icon i.
void RegisterIconLists();
void RegisterIconListsFrom(const NString& folder);
// Frees the image lists; called before the toolkit's application object ends.
void ReleaseSharedIcons();

// The icon index of a code, or -1 when the map has none.
int FindIconIndex(const NString& code);

// Empty lists before registration.
const platform::ui::NImageList& GetSmallIcons();
const platform::ui::NImageList& GetLargeIcons();
