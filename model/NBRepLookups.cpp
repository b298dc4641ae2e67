// NBRepData look-ups: entities by number, name, type code and handle, the
// designators of orders, and the maintenance of the family rings with the
// index by number kept beside them.
#include "model/NBRepData.h"

#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NKeywords.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NEntityCast.h"
#include "model/NRing.h"

namespace {

// The n-th member (counted from 1) that the test accepts.
template <class Test>
NEntityRef FindNthInRing(NEntityData* head, int n, Test test) {
    int count = 0;
    NEntityData* found = FindInRing(head, [&](NEntityData* e) { return test(e) && ++count == n; });
    return found ? NEntityRef(found->GetNumber(), found) : NEntityRef();
}

// Whether an entity of the index belongs to the family a look-up asks for.
bool IsOfList(const NEntityData* entity, int list) {
    return list == kListElements ? entity->IsEnet() : entity->GetListIndex() == list;
}

void LinkAfter(NEntityData* place, NEntityData* entity) {
    NEntityData* next = place->GetNext();
    place->SetNext(entity);
    entity->SetPrev(place);
    entity->SetNext(next);
    next->SetPrev(entity);
}

struct TypeCodeList {
    const char* code;
    int list;
};

// In the order the codes are compared.
const TypeCodeList kTypeCodeLists[] = {
    {"VIN", 1}, {"VEX", 1}, {"BUI", 1}, {"WEA", 1}, {"ZON", 1}, {"STD", 1}, {"SIT", 1}, {"LBM", 1},
    {"BMT", 0}, {"GLS", 0}, {"GAS", 0}, {"MET", 0}, {"LIQ", 0}, {"PAN", 0}, {"PCM", 0}, {"GRF", 1},
    {"WAL", 1}, {"WND", 1}, {"TAI", 1}, {"HRE", 1}, {"MAI", 1}, {"VOL", 1}, {"FDR", 1}, {"FDF", 1},
    {"AZM", 1}, {"HEI", 1}, {"TSK", 1}, {"WIS", 1}, {"WID", 1}, {"BOD", 1}, {"LMP", 1}, {"EQP", 1},
};

const NString kVariableDesignator("VARI");

}  // namespace

int GetListIndexOfTypeCode(const NString& typeCode) {
    for (const TypeCodeList& entry : kTypeCodeLists)
        if (typeCode.IsEqualText(entry.code)) return entry.list;
    return -1;
}

NGrafData* FindVariableByCode(int kind, NEntityData* head, int code) {
    if (code <= 0 || kind != kListVariables) return nullptr;
    NEntityData* found = FindInRing(head, [code](NEntityData* e) {
        const NGrafData* variable = dynamic_cast<const NGrafData*>(e);
        return variable && variable->GetCodedString().GetIntAt(4, 3) == code;
    });
    return AsGraf(found);
}

// ---- Index by number ----------------------------------------------------------

void NBRepData::IndexEntity(NEntityData* entity) {
    if (!entity) return;
    const auto known = m_indexedNumber.find(entity);
    if (known != m_indexedNumber.end()) {
        if (known->second == entity->GetNumber()) return;
        UnindexEntity(entity);
    }
    m_byNumber.emplace(entity->GetNumber(), entity);
    m_indexedNumber.emplace(entity, entity->GetNumber());
    entity->m_indexOwner = this;
}

void NBRepData::UnindexEntity(NEntityData* entity) {
    if (!entity) return;
    const auto known = m_indexedNumber.find(entity);
    if (known == m_indexedNumber.end()) return;
    auto range = m_byNumber.equal_range(known->second);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == entity) {
            m_byNumber.erase(it);
            break;
        }
    }
    m_indexedNumber.erase(known);
    entity->m_indexOwner = nullptr;
}

void NBRepData::ClearIndex() {
    for (auto& entry : m_indexedNumber) const_cast<NEntityData*>(entry.first)->m_indexOwner = nullptr;
    m_indexedNumber.clear();
    m_byNumber.clear();
}

// ---- Look-ups -------------------------------------------------------------------

NEntityRef NBRepData::GetEntityByNumber(int list, int number) const {
    if (number <= 0) return NEntityRef();
    if (list != kListMaterials && list != kListObjects && list != kListElements && list != kListVariables &&
        list != kListPolygons)
        return NEntityRef();

    NEntityData* found = nullptr;
    int matches = 0;
    const auto range = m_byNumber.equal_range(number);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second->GetNumber() == number && IsOfList(it->second, list)) {
            found = it->second;
            ++matches;
        }
    }
    if (matches == 1) return NEntityRef(number, found);

    // Several entities of one number (a damaged file), or one linked without
    // being indexed: the rings decide, so the first in ring order answers.
    if (list != kListElements) {
        found = FindEntityInRing(m_rings[list], number);
        return found ? NEntityRef(number, found) : NEntityRef();
    }
    FindInRing(m_rings[kListObjects], [&](NEntityData* e) {
        const NOTypData* object = dynamic_cast<const NOTypData*>(e);
        found = object ? FindEntityInRing(object->GetChildren(), number) : nullptr;
        return found != nullptr;
    });
    return found ? NEntityRef(number, found) : NEntityRef();
}

NEntityRef NBRepData::GetEntityByNumberText(int list, const NString& text) const {
    bool ok = false;
    const int number = text.GetInt(&ok);
    if (!ok || number <= 0) return NEntityRef();
    if (list == -1) {
        // The row search only moves the table's probe position.
        list = const_cast<NDvxFData&>(m_table).GetFamilyOfNumber(number, 0);
        if (list < 0) return NEntityRef();
    }
    return GetEntityByNumber(list, number);
}

NEntityRef NBRepData::GetEntityByName(int list, const NString& name, int n) const {
    return FindNthInRing(GetRing(list), n, [&name](NEntityData* e) { return e->GetName().IsEqual(name); });
}

NEntityRef NBRepData::GetEntityByNameInAnyList(const NString& name, int n) const {
    for (int list = 0; list < kFamilyCount; ++list) {
        const NEntityRef found = GetEntityByName(list, name, n);
        if (!found.IsEmpty()) return found;
    }
    return NEntityRef();
}

NEntityRef NBRepData::GetEntityByCode(int list, const NString& code, int n) const {
    if (list == -1) list = GetListIndexOfTypeCode(code);
    if (list == -1) return NEntityRef();
    return FindNthInRing(GetRing(list), n,
                         [&code](NEntityData* e) { return e->HasTypeCode(code.GetText()); });
}

NEntityRef NBRepData::FindEntity(int list, const NString& designator, const NString& argument) const {
    if (designator.IsEqual(NS_CLS)) return GetEntityByCode(kListObjects, argument, 1);
    if (designator.IsEqual(NS_NAM))
        return list == -1 ? GetEntityByNameInAnyList(argument, 1) : GetEntityByName(list, argument, 1);
    if (designator.IsEqual(kVariableDesignator)) {
        bool ok = false;
        const int code = argument.GetInt(&ok);
        if (!ok || (code != 611 && code != 612)) return NEntityRef();
        // Found or not, the number stays -1: callers compare with the empty reference.
        return NEntityRef(-1, FindVariableByCode(kListVariables, m_rings[kListVariables], code));
    }
    if (designator.IsEqual(NS_CMD_INDX)) return GetEntityByNumberText(list, argument);
    return NEntityRef();
}

NOTypData* NBRepData::FindOtypByHandle(int handle, int mode) const {
    if (mode == 0 && handle == 1) return nullptr;
    const bool byOwner = mode == 0 || mode == 2;
    NEntityData* found = FindInRing(m_rings[kListObjects], [=](NEntityData* e) {
        return (byOwner ? e->GetOwnerHandle() : e->GetHandle()) == handle && dynamic_cast<NOTypData*>(e);
    });
    return AsObject(found);
}

NMateData* NBRepData::FindMaterialByTypeCode(const NString& code) const {
    const bool metal = code.IsEqualText("MET");
    NEntityData* found = FindInRing(m_rings[kListMaterials], [&](NEntityData* e) {
        const NMateData* material = dynamic_cast<const NMateData*>(e);
        return material && (metal ? material->HasText8() : material->HasTypeCode(code.GetText()));
    });
    return AsMate(found);
}

bool NBRepData::GetVolumeOwnerSR(NOTypData* object, NOTypData*& owner) const {
    if (!object || !object->IsVIN() || object->IsMirror()) return false;
    // Only the first object filed under the volume's group counts; the walk
    // stops there instead of collecting the whole group.
    const int handle = object->GetOwnerHandle();
    NOTypData* first = AsObject(
        FindInRing(m_rings[kListObjects], [handle](NEntityData* e) { return e->GetHandle() == handle; }));
    if (!first) return false;
    owner = first;
    return first->IsClassSR() && first->GetKindNumber() == 5;
}

void NBRepData::CollectByHandle(int list, int handle, NEntityPtrList& out) const {
    out.RemoveAll();
    if (list < kListMaterials || list > kListVariables) return;
    FindInRing(m_rings[list], [&](NEntityData* e) {
        if (e->GetHandle() == handle) out.InsertBeforeNode(nullptr, e);
        return false;
    });
}

// ---- Ring maintenance -----------------------------------------------------------

void NBRepData::AppendToFamilyList(NEntityData* entity) {
    if (!entity) return;
    const int list = entity->GetListIndex();
    // Network elements live in their object's ring, other letters in none.
    if (list < 0 || list == kListElements) return;
    NEntityData*& head = m_rings[list];
    if (!head) {
        entity->SetPrev(entity);
        entity->SetNext(entity);
        head = entity;
    } else {
        LinkAfter(head, entity);
    }
    IndexEntity(entity);
    // An object comes with the elements already read into its ring.
    if (const NOTypData* object = dynamic_cast<const NOTypData*>(entity))
        FindInRing(object->GetChildren(), [this](NEntityData* e) {
            IndexEntity(e);
            return false;
        });
}

bool NBRepData::RemoveFromFamilyList(int list, NEntityData* entity) {
    if (!entity || (list != kListMaterials && list != kListObjects && list != kListVariables)) return false;

    NEntityData*& head = m_rings[list];
    if (entity->GetNext() == entity) {
        // A lone entity empties the ring only when it is that ring's head.
        if (entity == head) head = nullptr;
    } else {
        NEntityData* prev = entity->GetPrev();
        NEntityData* next = entity->GetNext();
        prev->SetNext(next);
        next->SetPrev(prev);
        if (entity == head) head = next;
    }
    entity->SetPrev(entity);
    entity->SetNext(entity);

    if (list == kListObjects) {
        if (NOTypData* object = dynamic_cast<NOTypData*>(entity)) {
            NEntityArray children(object->GetChildren());
            while (NEntityData* child = children.GetHead()) {
                ForgetEntity(child);
                children.DeleteEntity(child);
            }
            object->SetChildren(nullptr);
        }
    }
    ForgetEntity(entity);
    delete entity;
    return false;
}

void NBRepData::ForgetEntity(NEntityData* entity) {
    // Nothing the model keeps may point at an entity about to be deleted.
    RemoveFromMarkedList(entity);
    if (m_currentObject.GetEntity() == entity) m_currentObject = NEntityRef();
    for (NEntityRef& ref : m_defaultRefs)
        if (ref.GetEntity() == entity) ref = NEntityRef();
    UnindexEntity(entity);
}

bool NBRepData::RemoveEntityRow(int number, int rowHint) {
    const int row = m_table.FindRowByNumber(number, rowHint);
    if (row < 0) return true;
    m_table.RemoveRow(row);
    return false;
}

void NBRepData::ResetFlag2UnderHandle72() {
    if (NOTypData* object = FindOtypByHandle(72, 2)) object->SetFlag(2, false);
}
