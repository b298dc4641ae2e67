// The modeller's questions to the building model and the lists it keeps in
// step with it: entities by type and key, exterior sides of surfaces, the
// rows of materials with their phase-change cells, and the walks over the
// tree of groups that objects open.
#include "model/NBRepData.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/NDvxFile.h"
#include "model/NEnetData.h"
#include "model/NEntityCast.h"
#include "model/NGrafData.h"
#include "model/NKeywords.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NRing.h"

namespace {

// Slope from which a surface no longer takes a cavity.
constexpr float kCavitySlopeLimit = 175.0f;

// An entity reference that still designates a live entity of the list.
template <class T>
T* LiveEntity(const NBRepData& model, int list, const NEntityRef& ref) {
    NEntityData* entity = ref.GetEntity();
    if (!entity || model.GetEntityByNumber(list, ref.GetNumber()).GetEntity() != entity) return nullptr;
    return dynamic_cast<T*>(entity);
}

// Entities by the group they are filed under (their handle), each group in the
// order the entities were added.
class NOwnedIndex {
public:
    void Add(NEntityData* entity) { m_groups[entity->GetHandle()].push_back(entity); }
    // Negative handles open no group.
    const std::vector<NEntityData*>* Find(int handle) const {
        if (handle < 0) return nullptr;
        const auto found = m_groups.find(handle);
        return found == m_groups.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<int, std::vector<NEntityData*>> m_groups;
};

// Depth first from the group: each entity filed under it, followed at once by
// the group it opens (its owner handle). Every entity is visited once, the
// root counting as visited, so a self-owning object or a cycle of handles read
// from a file ends the walk. The visit answers false to stop.
template <class Visit>
void WalkOwnedTree(const NOwnedIndex& index, int handle, const NEntityData* root, Visit visit) {
    std::unordered_set<const NEntityData*> visited;
    if (root) visited.insert(root);
    std::vector<std::pair<const std::vector<NEntityData*>*, size_t>> stack;
    if (const auto* group = index.Find(handle)) stack.emplace_back(group, 0);
    while (!stack.empty()) {
        auto& top = stack.back();
        if (top.second >= top.first->size()) {
            stack.pop_back();
            continue;
        }
        NEntityData* entity = (*top.first)[top.second++];
        if (!visited.insert(entity).second) continue;
        if (!visit(entity)) return;
        if (const auto* group = index.Find(entity->GetOwnerHandle())) stack.emplace_back(group, 0);
    }
}

}  // namespace

// ---- Selection state ------------------------------------------------------------

NMateData* NBRepData::GetCurrentMaterial() const {
    return LiveEntity<NMateData>(*this, kListMaterials, m_currentMaterial);
}

NOTypData* NBRepData::GetCurrentOtyp() const {
    return LiveEntity<NOTypData>(*this, kListObjects, m_currentOtyp);
}

NGrafData* NBRepData::GetCurrentVariable() const {
    return LiveEntity<NGrafData>(*this, kListVariables, m_currentVariable);
}

// ---- Look-ups ---------------------------------------------------------------------

void NBRepData::CollectEntitiesOfType(int list, const NString& typeCode, NEntityPtrList& out) const {
    if (list != kListObjects && list != kListVariables) return;
    out.RemoveAll();
    WalkRing(m_rings[list], [&](NEntityData* entity) {
        if (entity->HasTypeCode(typeCode.GetText())) out.InsertBeforeNode(nullptr, entity);
    });
}

NOTypData* NBRepData::FindObjectByKey(const NString& key, int n) const {
    int count = 0;
    NEntityData* found =
        FindInRing(m_rings[kListObjects], [&](NEntityData* e) { return e->GetKey().IsEqual(key) && ++count == n; });
    return AsObject(found);
}

bool NBRepData::CanHaveCavity(NOTypData* object) const {
    return object && object->IsClassSF() && object->GetText(8).GetReal() < kCavitySlopeLimit &&
           !object->IsObjectText2W() && !object->IsObjectText2N() && HasExteriorSide(object, 2);
}

bool NBRepData::HasExteriorSide(NOTypData* surface, int side) const {
    if (!surface || !surface->IsClassSF() || !surface->GetChildren()) return false;
    // A surface has a handful of children: a plain list, each member once (a damaged
    // ring ends at the first member met again), is cheaper than a set for every call.
    NEntityData* head = surface->GetChildren();
    std::vector<NEntityData*> children;
    for (NEntityData* entity = head; entity; entity = entity->GetNext()) {
        if (std::find(children.begin(), children.end(), entity) != children.end()) break;
        children.push_back(entity);
        if (entity->GetNext() == head) break;
    }
    const int n = static_cast<int>(children.size());
    for (int k = 0; k < n; ++k) {
        const NEnetData* element = AsEnet(children[side == 1 ? k : n - 1 - k]);
        // The kind first: it spares reading the class of most children.
        if (!element || element->GetKind() != NEnetData::kKindSurface || !element->IsClassND()) continue;
        const NEntityData* adjacent = GetEntityByNumber(kListObjects, element->GetRowValue14()).GetEntity();
        return adjacent && adjacent->IsVEX();
    }
    return false;
}

// ---- Rows ---------------------------------------------------------------------------

// The modeller's edition writes and reads the phase-change cells with every material row.
bool NBRepData::UpdateMateRow(NMateData* material) {
    return !material || WriteMaterialRow(material);
}

bool NBRepData::UpdateEnetRow(NEnetData* element) {
    // The element row as the reader reads it back: its chain and ends stay.
    return !element || WriteEnetRow(element);
}

bool NBRepData::UpdateGrafRow(NGrafData* variable) {
    const int row = DefineEntityRow(variable);
    if (row < 0) return true;
    m_table.SetCell(row, kDvxFirstFamilyCell, variable->GetCodedString().GetCodeText());
    // Cell 10 is the owner's number, which the reader reads back.
    m_table.SetCellInt(row, kDvxFirstFamilyCell + 1, variable->GetOwnerNumber());
    return false;
}

NMateData* NBRepData::ReadMateFromRow(int row) {
    bool ok = false;
    const int number = m_table.GetCell(row, 1).GetInt(&ok);
    return ok ? ReadMaterialRow(number, row) : nullptr;
}

// ---- Trees of groups ------------------------------------------------------------------

bool NBRepData::HasWindowInTree(NOTypData* object) const {
    if (!object) return false;
    if (object->IsWND()) return true;
    NOwnedIndex index;
    WalkRing(m_rings[kListObjects], [&index](NEntityData* e) { index.Add(e); });
    bool found = false;
    WalkOwnedTree(index, object->GetOwnerHandle(), object, [&found](NEntityData* e) {
        found = e->IsWND();
        return !found;
    });
    return found;
}

void NBRepData::MarkBuildingTree() {
    if (NOTypData* root = FindOtypByHandle(3, 2)) MarkObjectTree(root);
}

void NBRepData::MarkObjectTree(NOTypData* object) {
    m_markedList.RemoveLast(m_markedList.GetCount());
    m_markedList.RebuildIndex();
    if (!object) return;
    AddToMarkedList(object);
    // Everything filed under a group: materials, objects, the objects' network
    // elements and variables.
    NOwnedIndex index;
    WalkRing(m_rings[kListMaterials], [&index](NEntityData* e) { index.Add(e); });
    WalkRing(m_rings[kListObjects], [&index](NEntityData* e) { index.Add(e); });
    WalkRing(m_rings[kListObjects], [&index](NEntityData* e) {
        if (const NOTypData* owner = AsObject(e)) WalkRing(owner->GetChildren(), [&index](NEntityData* c) { index.Add(c); });
    });
    WalkRing(m_rings[kListVariables], [&index](NEntityData* e) { index.Add(e); });
    WalkOwnedTree(index, object->GetOwnerHandle(), object, [this](NEntityData* e) {
        AddToMarkedList(e);
        return true;
    });
}

void NBRepData::CollectOwnedEntities(const NEntityArray& array, int handle, NEntityPtrList& out) const {
    NOwnedIndex index;
    for (int i = 0; i < array.GetSize(); ++i) index.Add(array.GetAt(i));
    WalkOwnedTree(index, handle, nullptr, [&out](NEntityData* e) {
        out.InsertBeforeNode(nullptr, e);
        return true;
    });
}

// ---- Orders, layers and settings --------------------------------------------------------

NString NBRepData::GetOrderValueByNumber(int number, const NString& attribute, const NString& a4,
                                         const NString& a5) {
    NString value;
    return ExecuteGetIdxOrder(value, number, attribute, a4, a5);
}

bool NBRepData::SetLayerMaterial(NOTypData* object, int materialNumber) {
    NEntityData* child = object ? object->GetChildren() : nullptr;
    if (!child) return false;
    child->SetFirstEnd(GetEntityByNumber(kListMaterials, materialNumber).GetEntity());
    UpdateDataRows(child, kUpdateEntity);
    return false;
}

void NBRepData::GetVersionRowTexts(NString& t17, NString& t18, NString& t19, NString& t20, NString& t21,
                                   NString& t22, NString& t23, NString& t24) const {
    NString* texts[] = {&t17, &t18, &t19, &t20, &t21, &t22, &t23, &t24};
    // A kept row number that names another row gives no settings.
    const bool located = HasSpecialRow(kDvxDaysRow);
    const int row = GetSpecialRowIndex(kDvxDaysRow);
    for (int i = 0; i < 8; ++i) *texts[i] = located ? m_table.GetCell(row, 17 + i) : NString();
}

bool NBRepData::IsOwnerAirVolume(const NOTypData* object) const {
    if (!object || !(object->IsWAL() || object->IsClassSRorCR())) return false;
    // The object's handle is the group it stands in; the owner is the object opening it.
    const NOTypData* owner = FindOtypByHandle(object->GetHandle(), 2);
    return owner && owner->IsClassVL();
}
