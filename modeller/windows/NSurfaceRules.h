// The rules of the surface data dialog that need no window: which groups and rows an
// envelope object shows and where, which fields are read-only, the slope presets, the
// derived size, a wall's thermal resistance and the checked storing of the typed texts.
#pragma once

#include "base/NString.h"
#include "platform/ui/NUiTypes.h"

#include <vector>

class NOTypData;

using platform::ui::NRect;

// What decides the dialog's shape.
struct NSurfaceShape {
    bool surface = false;      // class "SF"
    bool volume = false;       // class "VL"
    bool zone = false;         // class "LF"
    bool wall = false;         // type "WAL"
    bool window = false;       // type "WND"
    bool secondState = false;  // flag 7: the second-state radios are offered
};
NSurfaceShape GetSurfaceShape(const NOTypData& object);

// A group box: its rectangle and whether its frame is shown.
struct NSurfaceGroup {
    int id = 0;
    NRect rect;
    bool frameShown = false;
};

// One row of a group: label, field and unit (radio rows: the two radios in field and
// unit), the row rectangle, and the rules that apply to it.
struct NSurfaceRow {
    enum class Kind { Field, Combo, Radios };
    int group = 0;
    Kind kind = Kind::Field;
    int labelId = 0;
    int fieldId = 0;
    int unitId = 0;
    NRect rect;
    bool shown = false;
    bool readOnly = false;
};

struct NSurfaceLayout {
    std::vector<NSurfaceGroup> groups;
    std::vector<NSurfaceRow> rows;
    // The six boundary radios, stacked in 16-pixel rows, and whether they are shown.
    std::vector<int> boundaryIds;
    std::vector<NRect> boundaryRects;
    bool boundaryShown = false;

    const NSurfaceGroup* FindGroup(int id) const;
    const NSurfaceRow* FindRow(int fieldId) const;
};

// The three bands of three 230-pixel groups, the first 1 pixel below `top`.
NSurfaceLayout LayoutSurfaceDialog(const NSurfaceShape& shape, int top);

// Slope presets: the radio a slope text selects (1712 for "90", 1709 for "0", 1717 for
// "180", 1715 otherwise) and the text a preset writes (empty for the free preset).
int GetSlopePreset(const NString& slope);
NString GetSlopePresetText(int radio);

// Width x height, x depth for a volume, as the dialog writes it.
NString GetDerivedSizeText(const NString& width, const NString& height, const NString& depth, bool volume);

// A wall's resistance from its layers: the sum of thickness over conductivity of each
// layer of material, written with 3 decimals; "---" for an object that is not a surface,
// one without a layer or a layer whose material has no conductivity.
NString GetWallResistanceText(const NOTypData& object);

// The texts of the edit fields, by control id.
struct NSurfaceFieldText {
    int id = 0;
    NString text;
};
// Stores the name, the number of items, the cavity height (a wall's object text 8) and
// the eight value texts. Every text that differs from what the object holds is checked
// with its kind first; when one is refused nothing is stored and the refused ids are
// returned.
std::vector<int> StoreSurfaceTexts(NOTypData& object, const std::vector<NSurfaceFieldText>& texts);
// The object's current text of a stored field (empty for an id that is not stored).
NString GetStoredSurfaceText(const NOTypData& object, int id);
// The ids that StoreSurfaceTexts stores.
std::vector<int> GetStoredSurfaceIds();
