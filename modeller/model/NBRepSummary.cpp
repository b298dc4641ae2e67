// The building summary that the building window shows, the summary categories
// behind it, and the choice lists of variables and objects that the data
// dialogs offer.
#include "model/NBRepData.h"

#include "base/NArrays.h"
#include "model/NEntityCast.h"
#include "model/NGrafData.h"
#include "model/NOTypData.h"
#include "modeller/model/NModelQueries.h"

// The test that splits categories 11 to 16 into paired halves. A connected node is enough for an
// object of whatever class; the exterior sides count only for class SF, and one side of the two
// suffices. The object is dereferenced, so callers pass a non-null one.
bool IsConnectedSurface(const NBRepData& model, NOTypData* object) {
    if (model.GetConnectedNode(object)) return true;
    return object->IsClassSF() && (model.HasExteriorSide(object, 1) || model.HasExteriorSide(object, 2));
}

namespace {

// Regulator modes (power-mode numbers) that the categories name.
constexpr int kModeAddition = 3;
constexpr int kModeExtraction = 4;
constexpr int kModeFixation = 5;

// The object that opens the group a regulator is filed under is a volume.
bool IsInInteriorVolume(const NBRepData& model, const NOTypData* object) {
    // The object's handle names the group it is filed under, while an owner handle names the group
    // an object opens. Where no object opens that group the answer is false.
    const NOTypData* owner = model.FindOtypByHandle(object->GetHandle(), 2);
    return owner && owner->IsVIN();
}

// An entity that is not an object belongs to no category, nor does a number outside 6 to 26 match.
// Categories can overlap: a class VL object that is both VEX and a solid layer answers to 9 and to
// 10.
bool IsOfCategory(const NBRepData& model, NEntityData* entity, int category) {
    NOTypData* object = AsObject(entity);
    if (!object) return false;
    const int mode = object->GetKindNumber();
    switch (category) {
        case 6: return object->IsZON();
        case 7: return object->IsVIN() && object->IsMirror();
        case 8:
            return object->IsClassVL() && !object->IsVEX() && !model.IsSolidLayer(object) && !object->IsMirror();
        case 9: return object->IsClassVL() && object->IsVEX();
        case 10: return object->IsClassVL() && model.IsSolidLayer(object);
        case 11: return object->IsWAL() && object->IsVerticalSurface() && !IsConnectedSurface(model, object);
        case 12: return object->IsWAL() && object->IsVerticalSurface() && IsConnectedSurface(model, object);
        case 13: return object->IsWAL() && object->IsUpwardSurface() && !IsConnectedSurface(model, object);
        case 14: return object->IsWAL() && object->IsUpwardSurface() && IsConnectedSurface(model, object);
        case 15: return object->IsDownwardSurface() && !IsConnectedSurface(model, object);
        case 16: return object->IsDownwardSurface() && IsConnectedSurface(model, object);
        case 17: return object->IsWND();
        case 18: return object->IsTAI() && mode == kModeAddition;
        case 19: return object->IsTAI() && mode == kModeExtraction;
        // A fixation is counted only inside a VIN owner, unlike additions and extractions, which
        // count wherever they are filed.
        case 20: return object->IsTAI() && mode == kModeFixation && IsInInteriorVolume(model, object);
        case 21: return object->IsHRE() && mode == kModeAddition;
        case 22: return object->IsHRE() && mode == kModeExtraction;
        case 23: return object->IsHRE() && mode == kModeFixation && IsInInteriorVolume(model, object);
        case 24: return object->IsLMP();
        case 25: return object->IsBOD();
        case 26: return object->IsEQP();
        default: return false;
    }
}

struct NSummaryLine {
    int category;
    const char* caption;
    // An empty line follows.
    bool gap;
};
// Table order is display order, and each category here needs its case in IsOfCategory, or its
// count stays at 0. A hex escape swallows every hex digit after it, so an accented letter followed
// by a digit or by a to f needs its literal split in two.
const NSummaryLine kSummaryLines[] = {
    {6, "Zones", true},
    {7, "Volumes miroirs", false},
    {8, "Volumes d'air", false},
    {14, "Plafonds ext\xE9rieurs", false},
    {16, "Planchers ext\xE9rieurs", false},
    {12, "Murs ou portes ext\xE9rieures", false},
    {17, "Fen\xEAtres", true},
    {15, "Planchers int\xE9rieurs", false},
    {11, "Cloisons ou portes int\xE9rieures", true},
    {18, "Chauffages", false},
    {19, "Climatisations", false},
    {20, "Fixations de temp\xE9rature", true},
    {21, "Humidificateurs", false},
    {22, "DesHumidificateurs", false},
    {23, "Fixations d'humidit\xE9", true},
    {24, "Eclairages", false},
    {25, "Personnels", false},
    {26, "Equipements", false},
};

// Appends a variable when it is offered: flag 2, no function descriptor and
// one of the two variable codes (any code when the test is not asked).
void OfferEntity(NEntityData* entity, bool byCode, int code1, int code2, int number, NStringArray& names,
                 NPtrArray& entities, int& taken, int& position) {
    // A refused entity leaves taken unchanged, so the offered ones stay contiguous.
    if (!entity || !entity->GetFlag(2)) return;
    if (byCode) {
        const NGrafData* variable = AsGraf(entity);
        if (!variable || variable->IsKindF()) return;
        const int code = variable->GetCodedKind();
        if (code != code1 && code != code2) return;
    }
    // Both arrays share one length, so testing names covers entities too. With room for 2 and a
    // third entity accepted, both grow to 3.
    if (taken >= names.GetCount()) {
        names.SetSize(taken + 1);
        entities.SetCountKeep(taken + 1);
    }
    names[taken] = entity->GetName();
    entities[taken] = entity;
    // The position is an index among the offered entries, not in the source: if entry 0 is refused
    // and entry 1 has the number, position is 0. Should several share the number, the last one
    // wins.
    if (entity->GetNumber() == number) position = taken;
    ++taken;
}

}  // namespace

void NBRepData::CollectObjectsOfCategory(const NEntityPtrList& source, int category, NEntityPtrList& out,
                                         bool sort) const {
    // Emptied before source is read, so out must be a different list from source.
    out.RemoveAll();
    for (int i = 0; i < source.GetCount(); ++i) {
        NEntityData* entity = *source.GetAt(i);
        if (IsOfCategory(*this, entity, category)) out.InsertBeforeNode(nullptr, entity);
    }
    if (sort) SortEntitiesByName(out);
}

void NBRepData::BuildSummaryText(NOTypData* object, NString& out) const {
    const NEntityArray objects(m_rings[kListObjects]);
    NEntityPtrList tree;
    // Without an object the walk starts from the default handle. CollectOwnedEntities is given no
    // root to exclude, so an object whose own handle equals its owner handle comes back in the
    // tree.
    CollectOwnedEntities(objects, object ? object->GetOwnerHandle() : GetDefaultHandle(), tree);
    // The root first, once: an object filed under its own group is among what it owns.
    if (object) {
        bool listed = false;
        for (int i = 0; i < tree.GetCount() && !listed; ++i) listed = *tree.GetAt(i) == object;
        if (!listed) tree.InsertBeforeNode(tree.GetHead(), object);
    }

    out = NString("====== ") + (object ? object->GetName() : NString("Building")) + " ======" + "\n" + "\n";
    NEntityPtrList members;
    for (const NSummaryLine& line : kSummaryLines) {
        // The same list serves each line because the call empties it first; only its count is
        // used, so sorting is skipped. An empty category still prints its line, with 0.
        CollectObjectsOfCategory(tree, line.category, members, false);
        out = out + NString(members.GetCount()) + "\t" + line.caption + "\n";
        if (line.gap) out.AppendText("\n");
    }
}

void NBRepData::GetEntityChoiceList(const NEntityArray& array, int code1, int code2, int number,
                                    NStringArray& names, NPtrArray& entities, int& position) const {
    // One slot per array element is the upper bound here; the unused tail is cut off once taken is
    // known.
    names.SetSize(array.GetSize());
    entities.SetCountKeep(array.GetSize());
    // Stays -1 when the wanted number is not among the offered entries.
    position = -1;
    int taken = 0;
    for (int i = 0; i < array.GetSize(); ++i)
        OfferEntity(array.GetAt(i), true, code1, code2, number, names, entities, taken, position);
    names.SetSize(taken);
    entities.SetCountKeep(taken);
}

void NBRepData::RefreshEntityChoiceList(const NEntityArray& array, int number, int list, const NString& typeCode,
                                        NStringArray& names, NPtrArray& entities, int& position) const {
    // The array gives only a starting size here; the candidates come from the model's own list and
    // may outnumber it, in which case OfferEntity enlarges both arrays.
    names.SetSize(array.GetSize());
    entities.SetCountKeep(array.GetSize());
    position = -1;
    NEntityPtrList candidates;
    // A list other than objects or variables leaves candidates empty, so both results end empty
    // and position stays -1.
    CollectEntitiesOfType(list, typeCode, candidates);
    int taken = 0;
    // With the code test off, the two zeros are ignored and objects can be offered as well as
    // variables, but flag 2 is still required.
    for (int i = 0; i < candidates.GetCount(); ++i)
        OfferEntity(*candidates.GetAt(i), false, 0, 0, number, names, entities, taken, position);
    names.SetSize(taken);
    entities.SetCountKeep(taken);
}
