// The surface dialog's layout table, presets, derived values and checked storing.

#include "modeller/windows/NSurfaceRules.h"

#include "base/NUtilities.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "modeller/shell/NDialogLayout.h"

#include <cmath>

namespace {

// Works out, without a window, where the surface dialog's groups and fields go, which texts they
// show and which edits may be stored. GetSurfaceShape reduces an object to flags, and
// LayoutSurfaceDialog turns these into rectangles with shown and read-only marks. The
// kStoredFields table ties control ids to texts of the object; reading, checking and storing all
// go through it, so a control missing there is ignored on storing. The other functions derive
// texts from given texts or from the object's child elements.
constexpr int kGroupWidth = 230;
constexpr int kBand1Height = 57;
constexpr int kBand2Height = 97;
constexpr int kBand3Height = 157;
constexpr int kWallBand3Height = 137;

// Columns lie 231 apart, which leaves a gap of one: column 2 runs from 462 to 692.
NRect GroupRect(int column, int top, int height) {
    const int left = column * (kGroupWidth + 1);
    return {left, top, left + kGroupWidth, top + height};
}

// Shifts the box's first row down by whole field rows; the index is not checked against the height
// of the box.
NRect RowAt(const NRect& box, int index) {
    NRect row = GetRowRect(box, true);
    row.top += index * kFieldRowHeight;
    row.bottom += index * kFieldRowHeight;
    return row;
}

// A stored field: its check kind and where it goes.
enum class NTarget { Name, Items, ObjectText8, Property };
struct NStoredField {
    int id;
    int kind;
    NTarget target;
    // Read only for the target Property; the 0 of the other targets is not an index.
    int property;
};

// Coordinates and azimuth are signed reals, sizes positive reals, the slope and the
// cavity height reals of 0 or more, the number of items an integer.
constexpr NStoredField kStoredFields[] = {
    {1797, 12, NTarget::Name, 0},      {1057, 0, NTarget::Items, 0},    {1760, 3, NTarget::ObjectText8, 0},
    {1091, 2, NTarget::Property, 6},   {1092, 3, NTarget::Property, 7}, {1072, 4, NTarget::Property, 0},
    {1073, 4, NTarget::Property, 1},   {1074, 4, NTarget::Property, 2}, {1783, 2, NTarget::Property, 3},
    {1788, 2, NTarget::Property, 4},   {1801, 2, NTarget::Property, 5},
};

constexpr int kMaxItems = 1000;

const NStoredField* FindStored(int id) {
    for (const NStoredField& field : kStoredFields) {
        if (field.id == id) return &field;
    }
    return nullptr;
}

// Gives the text the object holds now, which StoreSurfaceTexts compares with the dialog's text to
// tell an edited field from an unchanged one.
NString CurrentText(const NOTypData& object, const NStoredField& field) {
    switch (field.target) {
        case NTarget::Name:
            return object.GetName();
        case NTarget::Items:
            return object.GetMultiplicityText();
        case NTarget::ObjectText8:
            return object.GetObjectText(8);
        case NTarget::Property:
            return object.GetPropertyText(field.property);
    }
    return NString();
}

// The general check by kind comes first, then the range for the number of items: 1 and 1000 are
// within it, 0 and 1001 are refused.
bool IsAccepted(const NStoredField& field, const NString& text) {
    if (CheckValueByKind(text, field.kind) != 0) return false;
    if (field.target == NTarget::Items) {
        // The spin's range: the empty text is no number of items either.
        const int n = text.GetInt();
        return !text.IsEmpty() && n >= 1 && n <= kMaxItems;
    }
    return true;
}

}  // namespace

NSurfaceShape GetSurfaceShape(const NOTypData& object) {
    NSurfaceShape shape;
    shape.surface = object.IsClassSF();
    shape.volume = object.IsClassVL();
    shape.zone = object.HasClassCode("LF");
    shape.wall = object.IsWAL();
    shape.window = object.IsWND();
    // Flag 7 brings up the second row of radios in group 1067.
    shape.secondState = object.GetFlag(7);
    return shape;
}

const NSurfaceGroup* NSurfaceLayout::FindGroup(int id) const {
    for (const NSurfaceGroup& group : groups) {
        if (group.id == id) return &group;
    }
    return nullptr;
}

const NSurfaceRow* NSurfaceLayout::FindRow(int fieldId) const {
    for (const NSurfaceRow& row : rows) {
        if (row.fieldId == fieldId) return &row;
    }
    return nullptr;
}

NSurfaceLayout LayoutSurfaceDialog(const NSurfaceShape& shape, int top) {
    NSurfaceLayout layout;
    // True for objects that are neither LF nor VL; these alone show the three groups of the middle
    // band.
    const bool envelope = !shape.zone && !shape.volume;
    const int band1 = top + 1;
    const int band2 = band1 + kBand1Height + 1;
    // Without an envelope the third band moves up into the place of the second. For a top of 0 the
    // bands start at 1, 59 and 157 with an envelope, and at 1, 59 and 59 without.
    const int band3 = envelope ? band2 + kBand2Height + 1 : band2;
    const int band3Height = shape.wall ? kWallBand3Height : kBand3Height;

    const struct {
        int id;
        int column;
        int top;
        int height;
        bool frame;
    } groups[] = {
        {1063, 0, band1, kBand1Height, true},
        {1067, 1, band1, kBand1Height, true},
        {1068, 2, band1, kBand1Height, shape.surface || shape.volume},
        {1069, 0, band2, kBand2Height, envelope},
        {1808, 1, band2, kBand2Height, envelope},
        {1071, 2, band2, kBand2Height, envelope},
        {1066, 0, band3, band3Height, !shape.zone},
        {1782, 1, band3, band3Height, !shape.zone},
        {1070, 2, band3, band3Height, !shape.zone},
    };
    // Groups without a frame are added as well: the row loop below uses the result of FindGroup
    // without a null check, so each group that a row names must be in the list.
    for (const auto& g : groups) layout.groups.push_back({g.id, GroupRect(g.column, g.top, g.height), g.frame});

    // The three position fields 1783, 1788 and 1801 can be edited only when there is no envelope.
    const bool positionsFixed = envelope;
    using Kind = NSurfaceRow::Kind;
    const struct {
        int group;
        int row;  // -1: the next free row of a compacting group
        Kind kind;
        int label, field, unit;
        bool shown;
        bool readOnly;
    } rows[] = {
        {1063, 0, Kind::Field, 1053, 1797, 0, true, false},
        {1063, 1, Kind::Field, 1064, 1057, 0, shape.surface, true},
        {1063, 1, Kind::Combo, 1793, 1792, 0, shape.volume, true},
        {1067, 0, Kind::Radios, 0, 1084, 1085, true, false},
        {1067, 1, Kind::Radios, 0, 1087, 1088, shape.secondState, false},
        // Initial values are shown but not stored: read-only.
        {1068, 0, Kind::Field, 1767, 1766, 1768, true, true},
        {1068, 1, Kind::Field, 1773, 1770, 1776, true, true},
        {1069, 0, Kind::Field, 1705, 1091, 1708, envelope, false},
        {1069, 1, Kind::Field, 1702, 1092, 1699, envelope, false},
        {1069, 2, Kind::Radios, 0, 1709, 1715, envelope, false},
        {1069, 3, Kind::Radios, 0, 1712, 1717, envelope, false},
        {1808, 0, Kind::Field, 1812, 1810, 0, shape.surface, true},
        {1808, 1, Kind::Field, 1820, 1814, 0, shape.surface, true},
        {1071, -1, Kind::Field, 1090, 1089, 1711, shape.surface, true},
        {1071, -1, Kind::Field, 1749, 1747, 1752, shape.window, true},
        {1071, -1, Kind::Field, 1762, 1760, 1765, shape.wall, false},
        {1066, -1, Kind::Field, 1082, 1081, 1083, !shape.zone, true},
        {1066, -1, Kind::Field, 1075, 1072, 1078, !shape.zone, false},
        {1066, -1, Kind::Field, 1076, 1073, 1079, !shape.zone, false},
        {1066, -2, Kind::Field, 1077, 1074, 1080, shape.volume || shape.window, false},
        {1066, -1, Kind::Field, 1785, 1783, 1787, true, positionsFixed},
        {1066, -1, Kind::Field, 1789, 1788, 1790, true, positionsFixed},
        {1066, -1, Kind::Field, 1803, 1801, 1805, true, positionsFixed},
        // Combo selections are shown but not stored: read-only too.
        {1070, 0, Kind::Combo, 1781, 1778, 0, shape.surface, true},
        {1070, 1, Kind::Combo, 1780, 1779, 0, shape.window, true},
    };
    // Rows of the miscellaneous group take a position only when shown, and so does the
    // depth row (-2); the other hidden rows of the dimension group keep theirs.
    int next1071 = 0;
    // Places in group 1066 run 0 to 2 for 1081, 1072 and 1073, then 3 for the depth 1074. When the
    // depth is shown, 1783 gets 4; when it is hidden, 1783 takes 3 in its stead.
    int next1066 = 0;
    for (const auto& r : rows) {
        // Outside the two compacting groups the table's own row counts, and two entries may share
        // it: 1057 and 1792 both use row 1 of group 1063, one shown for a surface and the other
        // for a volume.
        int index = r.row;
        if (r.group == 1071) {
            // A hidden row gets the place of the next shown one without using it up. For a surface
            // that is a wall but no window, 1089 gets 0, the hidden 1747 gets 1 and 1760 gets 1 as
            // well.
            index = next1071;
            if (r.shown) ++next1071;
        } else if (r.group == 1066) {
            index = next1066;
            if (r.row == -1 || r.shown) ++next1066;
        }
        NSurfaceRow row;
        row.group = r.group;
        row.kind = r.kind;
        row.labelId = r.label;
        row.fieldId = r.field;
        row.unitId = r.unit;
        row.rect = RowAt(layout.FindGroup(r.group)->rect, index);
        row.shown = r.shown;
        row.readOnly = r.readOnly;
        layout.rows.push_back(row);
    }

    // Has to be filled before the rectangles are computed, because its size is the number of
    // rectangles asked for.
    layout.boundaryIds = {1718, 1721, 1732, 1726, 1730, 1723};
    int frameHeight = 0;
    layout.boundaryRects =
        GetControlRowRects(GetRowRect(layout.FindGroup(1782)->rect, true), static_cast<int>(layout.boundaryIds.size()),
                           frameHeight);
    layout.boundaryShown = shape.surface;
    return layout;
}

// Compares texts, not numbers: a slope written "90.0" is no preset and falls to 1715, the radio
// for every other slope.
int GetSlopePreset(const NString& slope) {
    if (slope.IsEqualText("90")) return 1712;
    if (slope.IsEqualText("0")) return 1709;
    if (slope.IsEqualText("180")) return 1717;
    return 1715;
}

// The way back from a radio to its slope. 1715 stands for no particular slope, so it gives the
// empty text, as an unknown id does.
NString GetSlopePresetText(int radio) {
    switch (radio) {
        case 1709:
            return NString("0");
        case 1712:
            return NString("90");
        case 1717:
            return NString("180");
        default:
            return NString();
    }
}

NString GetDerivedSizeText(const NString& width, const NString& height, const NString& depth, bool volume) {
    float size = width.ToReal() * height.ToReal();
    // The depth counts only for a volume: 2, 3 and 4 give 24 there and 6 otherwise.
    if (volume) size *= depth.ToReal();
    return RealToString(size, -5, true);
}

// Sums thickness / conductivity over the REA elements among the children: layers of 0.2 / 0.5 and
// 0.04 / 0.04 give 0.4 + 1 = 1.4. Dashes stand for no result: the object is no surface, has no
// children or no usable layer, or a layer's conductivity is not positive.
NString GetWallResistanceText(const NOTypData& object) {
    const NString none("---");
    if (!object.IsClassSF() || !object.GetChildren()) return none;
    double resistance = 0;
    bool layered = false;
    const NEntityData* head = object.GetChildren();
    const NEntityData* element = head;
    // The children form a ring, so the walk ends on meeting the head again; testing at the bottom
    // lets the head itself be counted. The null test also ends a chain that is not closed.
    do {
        const NEntityData* ends[] = {element->GetFirstEnd(), element->GetSecondEnd()};
        // The material may be at either end of the element. The cast gives null for a missing end
        // or one of another type, and such ends are skipped.
        for (const NEntityData* end : ends) {
            const auto* material = dynamic_cast<const NMateData*>(end);
            if (!material || !element->HasTypeCode("REA")) continue;
            // A layer element's value text 3 is its thickness.
            const auto* layer = dynamic_cast<const NEntityTextData*>(element);
            const double thickness = layer ? layer->GetText(3).ToReal() : 0.0;
            const double conductivity = material->GetText(3).ToReal();
            // Tested before the conductivity, so that a layer without thickness is passed over and
            // cannot turn the whole result into dashes.
            if (thickness <= 0) continue;
            // Written as a negation so that a NaN conductivity is caught along with 0 and negative
            // ones.
            if (!(conductivity > 0)) return none;
            resistance += thickness / conductivity;
            layered = true;
        }
        element = element->GetNext();
    } while (element && element != head);
    if (!layered) return none;
    return RealToString(static_cast<float>(resistance), 3, false);
}

// Stores all the edits or none: the first pass only collects the ids of refused texts, and a
// single one leaves the object untouched. Unknown ids and unchanged texts are skipped in both
// passes, so an old text that would fail the check is not refused as long as nobody edits it.
std::vector<int> StoreSurfaceTexts(NOTypData& object, const std::vector<NSurfaceFieldText>& texts) {
    std::vector<int> refused;
    for (const NSurfaceFieldText& text : texts) {
        const NStoredField* field = FindStored(text.id);
        if (!field || text.text.IsEqual(CurrentText(object, *field))) continue;
        if (!IsAccepted(*field, text.text)) refused.push_back(text.id);
    }
    if (!refused.empty()) return refused;
    for (const NSurfaceFieldText& text : texts) {
        const NStoredField* field = FindStored(text.id);
        // Compares with the object as it stands by now, so that setters are called for real
        // changes only. If an id occurs twice, its second text is compared with the first one just
        // stored.
        if (!field || text.text.IsEqual(CurrentText(object, *field))) continue;
        switch (field->target) {
            case NTarget::Name:
                object.SetName(text.text);
                break;
            case NTarget::Items:
                object.SetObjectText3(text.text);
                break;
            case NTarget::ObjectText8:
                object.SetObjectText(8, text.text);
                break;
            case NTarget::Property:
                object.SetPropertyText(field->property, text.text);
                break;
        }
    }
    return refused;
}

// An id outside the table gives the empty text, just as a stored field that is empty does;
// GetStoredSurfaceIds tells the two cases apart.
NString GetStoredSurfaceText(const NOTypData& object, int id) {
    const NStoredField* field = FindStored(id);
    return field ? CurrentText(object, *field) : NString();
}

std::vector<int> GetStoredSurfaceIds() {
    std::vector<int> ids;
    for (const NStoredField& field : kStoredFields) ids.push_back(field.id);
    return ids;
}
