// NBRepData look-ups: entities by number, name, type code and handle, the
// designators of orders, and the maintenance of the family rings with the
// index by number kept beside them.
#include "model/NBRepData.h"

#include <cstring>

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

// Numbers below this have a slot in the index by number; entity numbers stay
// far below it, other numbers (a damaged file) go beside the slots.
constexpr int kNumberSlots = 1 << 16;

// A type code of up to three characters with its length, as one key.
uint32_t PackTypeCode(const char* code, size_t length) {
    uint32_t packed = static_cast<uint32_t>(length);
    for (size_t i = 0; i < length; ++i) packed |= static_cast<uint32_t>(static_cast<unsigned char>(code[i])) << (8 * (i + 1));
    return packed;
}

// The type code as HasTypeCode compares it: the key's characters 3 to 5, as many as there are.
uint32_t TypeCodeOf(const NEntityData* entity) {
    const NString& key = entity->GetKey();
    const int n = key.GetLength() - 3;
    return n <= 0 ? PackTypeCode("", 0) : PackTypeCode(key.GetText() + 3, static_cast<size_t>(n < 3 ? n : 3));
}

// The key of a type code asked for; one longer than three characters matches
// no entity, and no packed code has that value.
uint32_t TypeCodeKey(const char* code) {
    const size_t length = code ? std::strlen(code) : 0;
    return length > 3 ? UINT32_MAX : PackTypeCode(code, length);
}

// The group of an index, null when the key has none.
template <class Map, class Key>
const std::map<int64_t, NEntityData*>* GroupOf(const Map& index, const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second;
}

template <class Map, class Key>
void FileUnder(Map& index, const Key& key, int64_t rank, NEntityData* entity) {
    index[key][rank] = entity;
}

template <class Map, class Key>
void UnfileFrom(Map& index, const Key& key, int64_t rank) {
    const auto found = index.find(key);
    if (found == index.end()) return;
    found->second.erase(rank);
    if (found->second.empty()) index.erase(found);
}

// First member of a group, in ring order, that the test accepts.
template <class Test>
NEntityData* FirstOfGroup(const std::map<int64_t, NEntityData*>* group, Test test) {
    if (!group) return nullptr;
    for (const auto& member : *group)
        if (test(member.second)) return member.second;
    return nullptr;
}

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
    if (entity->m_indexOwner == this && entity->m_indexedNumber == entity->GetNumber()) return;
    if (entity->m_indexOwner) entity->m_indexOwner->UnindexNumber(entity);
    const int number = entity->GetNumber();
    if (number >= 0 && number < kNumberSlots) {
        if (static_cast<size_t>(number) >= m_byNumber.size()) m_byNumber.resize(static_cast<size_t>(number) + 1);
        if (!m_byNumber[number])
            m_byNumber[number] = entity;
        else
            m_byNumberOverflow.emplace(number, entity);
    } else {
        m_byNumberOverflow.emplace(number, entity);
    }
    entity->m_indexedNumber = number;
    entity->m_indexOwner = this;
}

void NBRepData::UnindexEntity(NEntityData* entity) {
    if (!entity) return;
    UnindexNumber(entity);
    RemoveFromObjectIndex(entity);
}

void NBRepData::UnindexNumber(NEntityData* entity) {
    if (entity->m_indexOwner != this) return;
    const int number = entity->m_indexedNumber;
    if (number >= 0 && static_cast<size_t>(number) < m_byNumber.size() && m_byNumber[number] == entity) {
        m_byNumber[number] = nullptr;
    } else {
        auto range = m_byNumberOverflow.equal_range(number);
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second == entity) {
                m_byNumberOverflow.erase(it);
                break;
            }
        }
    }
    entity->m_indexOwner = nullptr;
}

void NBRepData::ClearIndex() {
    for (NEntityData* entity : m_byNumber)
        if (entity) entity->m_indexOwner = nullptr;
    m_byNumber.clear();
    for (auto& entry : m_byNumberOverflow) entry.second->m_indexOwner = nullptr;
    m_byNumberOverflow.clear();
    ClearObjectIndex();
    m_objectIndexValid = true;
}

// ---- Index of the objects ring ------------------------------------------------

void NBRepData::FileObject(NEntityData* entity, int64_t rank) const {
    entity->m_objectRank = rank;
    entity->m_filedHandle = entity->GetHandle();
    entity->m_filedOwnerHandle = entity->GetOwnerHandle();
    entity->m_filedTypeCode = TypeCodeOf(entity);
    FileUnder(m_objectsByHandle, entity->m_filedHandle, rank, entity);
    FileUnder(m_objectsByOwnerHandle, entity->m_filedOwnerHandle, rank, entity);
    FileUnder(m_objectsByType, entity->m_filedTypeCode, rank, entity);
    entity->m_objectIndexOwner = const_cast<NBRepData*>(this);
}

void NBRepData::RemoveFromObjectIndex(NEntityData* entity) {
    if (!entity || entity->m_objectIndexOwner != this) return;
    UnfileFrom(m_objectsByHandle, entity->m_filedHandle, entity->m_objectRank);
    UnfileFrom(m_objectsByOwnerHandle, entity->m_filedOwnerHandle, entity->m_objectRank);
    UnfileFrom(m_objectsByType, entity->m_filedTypeCode, entity->m_objectRank);
    entity->m_objectIndexOwner = nullptr;
}

void NBRepData::RefileObject(NEntityData* entity) {
    if (entity->m_objectIndexOwner != this) return;
    const int64_t rank = entity->m_objectRank;
    if (entity->m_filedHandle != entity->GetHandle()) {
        UnfileFrom(m_objectsByHandle, entity->m_filedHandle, rank);
        entity->m_filedHandle = entity->GetHandle();
        FileUnder(m_objectsByHandle, entity->m_filedHandle, rank, entity);
    }
    if (entity->m_filedOwnerHandle != entity->GetOwnerHandle()) {
        UnfileFrom(m_objectsByOwnerHandle, entity->m_filedOwnerHandle, rank);
        entity->m_filedOwnerHandle = entity->GetOwnerHandle();
        FileUnder(m_objectsByOwnerHandle, entity->m_filedOwnerHandle, rank, entity);
    }
    const uint32_t typeCode = TypeCodeOf(entity);
    if (entity->m_filedTypeCode != typeCode) {
        UnfileFrom(m_objectsByType, entity->m_filedTypeCode, rank);
        entity->m_filedTypeCode = typeCode;
        FileUnder(m_objectsByType, typeCode, rank, entity);
    }
}

void NBRepData::ClearObjectIndex() const {
    // Every filed entity is in the index by type code, once.
    for (auto& group : m_objectsByType)
        for (auto& member : group.second) member.second->m_objectIndexOwner = nullptr;
    m_objectsByHandle.clear();
    m_objectsByOwnerHandle.clear();
    m_objectsByType.clear();
    m_frontRank = 0;
}

void NBRepData::EnsureObjectIndex() const {
    if (m_objectIndexValid) return;
    ClearObjectIndex();
    int64_t rank = 0;
    WalkRing(m_rings[kListObjects], [&](NEntityData* e) {
        // A member met twice (a damaged ring) keeps its first place.
        if (e->m_objectIndexOwner != this) FileObject(e, rank == 0 ? INT64_MIN : rank);
        ++rank;
    });
    m_objectIndexValid = true;
}

NEntityData* NBRepData::FindObjectOfType(const char* typeCode,
                                         const std::function<bool(NEntityData*)>& test) const {
    EnsureObjectIndex();
    return FirstOfGroup(GroupOf(m_objectsByType, TypeCodeKey(typeCode)), test);
}

// ---- Look-ups -------------------------------------------------------------------

NEntityRef NBRepData::GetEntityByNumber(int list, int number) const {
    if (number <= 0) return NEntityRef();
    if (list != kListMaterials && list != kListObjects && list != kListElements && list != kListVariables &&
        list != kListPolygons)
        return NEntityRef();

    NEntityData* found = nullptr;
    int matches = 0;
    auto consider = [&](NEntityData* entity) {
        if (entity->GetNumber() == number && IsOfList(entity, list)) {
            found = entity;
            ++matches;
        }
    };
    if (static_cast<size_t>(number) < m_byNumber.size() && m_byNumber[number]) consider(m_byNumber[number]);
    if (!m_byNumberOverflow.empty()) {
        const auto range = m_byNumberOverflow.equal_range(number);
        for (auto it = range.first; it != range.second; ++it) consider(it->second);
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
    if (list == kListObjects) {
        int count = 0;
        NEntityData* found = FindObjectOfType(code.GetText(), [&](NEntityData*) { return ++count == n; });
        return found ? NEntityRef(found->GetNumber(), found) : NEntityRef();
    }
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
    EnsureObjectIndex();
    NEntityData* found = FirstOfGroup(GroupOf(byOwner ? m_objectsByOwnerHandle : m_objectsByHandle, handle),
                                      [](NEntityData* e) { return dynamic_cast<NOTypData*>(e) != nullptr; });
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
    EnsureObjectIndex();
    NOTypData* first = AsObject(FirstOfGroup(GroupOf(m_objectsByHandle, object->GetOwnerHandle()),
                                             [](NEntityData*) { return true; }));
    if (!first) return false;
    owner = first;
    return first->IsClassSR() && first->GetKindNumber() == 5;
}

void NBRepData::CollectByHandle(int list, int handle, NEntityPtrList& out) const {
    out.RemoveAll();
    if (list < kListMaterials || list > kListVariables) return;
    if (list == kListObjects) {
        EnsureObjectIndex();
        FirstOfGroup(GroupOf(m_objectsByHandle, handle), [&out](NEntityData* e) {
            out.InsertBeforeNode(nullptr, e);
            return false;
        });
        return;
    }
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
    const bool first = !head;
    if (first) {
        entity->SetPrev(entity);
        entity->SetNext(entity);
        head = entity;
    } else {
        LinkAfter(head, entity);
    }
    IndexEntity(entity);
    if (list == kListObjects && m_objectIndexValid) {
        // An entity appended twice keeps its newer place.
        RemoveFromObjectIndex(entity);
        FileObject(entity, first ? INT64_MIN : --m_frontRank);
    }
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
