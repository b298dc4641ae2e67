// NBRepData: creating building objects, removing entities and the marked list,
// use tests and clean-up passes, mirrors of volumes, values of GET orders, key
// classification, and the structural questions asked of walls and layers.
#include "model/NBRepData.h"
#include "model/NEntityCast.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "base/NArrays.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NKeywords.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NRing.h"

namespace {

// Answers of GetOrderValue that are not values.
const NString kOrderError("Error");
const NString kOrderNotFound("NOT_FOUND");
const NString kOrderNoValue("-1");
// Object attributes of GET orders that the keyword table does not hold.
const NString kAttributeRTO("RTO");
const NString kAttributeFIL("FIL");

const NString kMirrorSuffix("_Mirror");
const NString kTypeVIN("VIN");

// Cells of an element row read or written here.
constexpr int kEnetNextCell = 10;
constexpr int kEnetRowValue14Cell = 14;
constexpr int kEnetRowValue15Cell = 15;
// Cells of the Study2 row that hold the option texts.
constexpr int kOptionTextCellA = 10;
constexpr int kOptionTextCellB = 11;
// SetOptionFlag addresses this row index, wherever the Study2 row was located.
constexpr int kOptionRowIndex = 2;
// Materials whose handle files them under "Building Materials".
constexpr int kBuildingMaterialHandle = 64;

// The member at a position of a child ring (0 the head), or null.
NEntityData* ChildAt(const NOTypData* object, int position) {
    NEntityData* head = object ? object->GetChildren() : nullptr;
    NEntityData* entity = head;
    for (int i = 0; entity && i < position; ++i) {
        entity = entity->GetNext();
        if (entity == head) return nullptr;
    }
    return entity;
}

NEntityData* LastChild(const NOTypData* object) {
    NEntityData* head = object ? object->GetChildren() : nullptr;
    return head ? head->GetPrev() : nullptr;
}

bool IsElementRow(const NDvxFData& table, int row) {
    return row >= 0 && table.GetCell(row, kDvxCellKey).GetText()[0] == 'E';
}

bool IsOneOf(const NString& text, std::initializer_list<const char*> texts) {
    for (const char* candidate : texts)
        if (text.IsEqualText(candidate)) return true;
    return false;
}

// Removes a set of rows in one pass: the kept rows close up in their order and
// the tail goes, instead of one shift of the whole table per removed row.
void RemoveRows(NDvxFData& table, std::vector<int> rows) {
    const int count = table.GetRowCount();
    rows.erase(std::remove_if(rows.begin(), rows.end(), [count](int row) { return row < 0 || row >= count; }),
               rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty()) return;
    if (rows.size() == 1) {
        table.RemoveRow(rows.front());
        return;
    }
    int kept = rows.front();
    size_t next = 0;
    for (int row = rows.front(); row < count; ++row) {
        if (next < rows.size() && rows[next] == row) {
            ++next;
            continue;
        }
        // The plain swap moves cells without touching the caches: the cells stay
        // the same, so the maxima hold, and the removals below reset the rest.
        table.NTableFile::SwapRows(kept, row);
        ++kept;
    }
    // Rows leave from the end, where a removal shifts nothing.
    while (table.GetRowCount() > kept) table.RemoveRow(table.GetRowCount() - 1);
}

// What the entities of a model use, gathered in one walk so that a clean-up
// pass asks each candidate in constant time.
struct NUsage {
    // First ends of network elements: the materials of nodes.
    std::unordered_set<const NEntityData*> firstEnds;
    // Related variables of objects and both ends of network elements.
    std::unordered_set<const NEntityData*> variableReferences;
    // Numbers listed by the integer-list variables of ring 3.
    std::unordered_set<int> listedNumbers;

    void Gather(const NBRepData& model, bool materials, bool variables) {
        WalkRing(model.GetRing(kListObjects), [&](NEntityData* entity) {
            NOTypData* object = AsObject(entity);
            if (!object) return;
            if (variables && object->GetRelatedObject())
                variableReferences.insert(object->GetRelatedObject());
            WalkRing(object->GetChildren(), [&](NEntityData* child) {
                if (NEntityData* first = child->GetFirstEnd()) {
                    if (materials) firstEnds.insert(first);
                    if (variables) variableReferences.insert(first);
                }
                if (NEntityData* second = child->GetSecondEnd(); second && variables)
                    variableReferences.insert(second);
            });
        });
        if (!variables) return;
        NArray<int> values;
        WalkRing(model.GetRing(kListVariables), [&](NEntityData* entity) {
            NGrafData* variable = dynamic_cast<NGrafData*>(entity);
            if (!variable) return;
            variable->GetValueArray(values, 0);
            for (int i = 0; i < values.GetCount(); ++i) listedNumbers.insert(values.GetAt(i));
        });
    }

    bool IsMaterialUsed(const NEntityData* material) const { return firstEnds.count(material) != 0; }

    bool IsVariableUsed(const NGrafData* variable) const {
        const int code = variable->GetCodedKind();
        if (code != 961 && code != 971 && code != 951 && variableReferences.count(variable) != 0) return true;
        return listedNumbers.count(variable->GetNumber()) != 0;
    }
};

bool IsObjectUsed(const NBRepData& model, const NOTypData* object) {
    bool used = false;
    if (object->IsClassVL()) {
        used = model.GetTable().CountRowsWithHandle(object->GetOwnerHandle()) > 1;
        const int number = object->GetNumber();
        WalkRing(model.GetRing(kListObjects), [&](NEntityData* entity) {
            const NOTypData* other = AsObject(entity);
            if (used || !other || !other->GetChildren()) return;
            if (!other->IsWAL() && !other->IsWND() && !other->IsClassSR() && !other->HasTypeCode("PAI"))
                return;
            int first = -1;
            int last = -1;
            other->GetHandleIndexes(first, last);
            used = first == number || last == number;
        });
    }
    if (!used && object->IsVIN() && object->HasMirror()) {
        int mirrored = 0;
        WalkRing(model.GetRing(kListObjects), [&](NEntityData* entity) {
            const NOTypData* other = AsObject(entity);
            if (other && other->IsVIN() && other->HasMirror()) ++mirrored;
        });
        used = mirrored > 1;
    }
    if (!used && object->IsZON()) {
        const int group = object->GetOwnerHandle();
        WalkRing(model.GetRing(kListObjects),
                 [&](NEntityData* entity) { used = used || entity->GetHandle() == group; });
    }
    return used;
}

// Clears the pointers between entities that designate an entity about to be
// deleted (the ring removal clears the model's own references), so that
// nothing is left pointing at freed memory.
void ForgetEntities(NBRepData& model, const std::unordered_set<const NEntityData*>& gone) {
    auto isGone = [&gone](const NEntityData* entity) { return entity && gone.count(entity) != 0; };
    WalkRing(model.GetRing(kListObjects), [&](NEntityData* entity) {
        NOTypData* object = AsObject(entity);
        if (!object) return;
        if (isGone(object->GetMirror())) object->SetMirror(nullptr);
        if (isGone(object->GetMirrored())) object->SetMirrored(nullptr);
        if (isGone(object->GetRelatedObject())) object->SetRelatedObject(nullptr);
        if (isGone(object->GetVariable())) object->SetVariable(nullptr);
        WalkRing(object->GetChildren(), [&](NEntityData* child) {
            NEnetData* element = AsEnet(child);
            if (!element) return;
            // The end numbers stay: the rows keep what they said.
            if (isGone(element->GetFirstEnd())) element->SetFirstEndPointer(nullptr);
            if (isGone(element->GetSecondEnd())) element->SetSecondEndPointer(nullptr);
        });
    });
    WalkRing(model.GetRing(kListVariables), [&](NEntityData* entity) {
        NGrafData* variable = dynamic_cast<NGrafData*>(entity);
        if (variable && isGone(variable->GetOwner())) variable->SetOwner(nullptr);
    });
}

void RemoveFromPointerList(NEntityPtrList& list, const std::unordered_set<const NEntityData*>& gone) {
    using Node = NEntityPtrList::Node;
    std::vector<Node*> doomed;
    Node* head = list.GetHead();
    for (Node* node = head; node; node = node->GetNext() == head ? nullptr : node->GetNext())
        if (gone.count(*node->GetItem()) != 0) doomed.push_back(node);
    for (Node* node : doomed) list.RemoveNode(node);
}

// The next link of a chain of mirrors: a volume's mirror goes before it.
NEntityData* MirrorToRemoveFirst(NEntityData* entity) {
    NOTypData* object = AsObject(entity);
    return object && object->IsVIN() ? object->GetMirror() : nullptr;
}

// Removes entities as NBRepData::RemoveEntity does one, in the order given:
// each volume's mirror first, then the entity out of the marked list, out of
// its ring (lists 0, 1 and 3, with an object's elements) and out of the table.
// Done for many at once, the references to them are cleared and their rows
// removed in one pass each.
void RemoveEntities(NBRepData& model, const std::vector<NEntityData*>& requested) {
    std::vector<NEntityData*> order;
    std::unordered_set<NEntityData*> queued;
    std::vector<NEntityData*> chain;
    for (NEntityData* entity : requested) {
        // A chain of mirrors that closes on itself is followed once.
        chain.clear();
        for (NEntityData* link = entity; link && queued.insert(link).second; link = MirrorToRemoveFirst(link))
            chain.push_back(link);
        order.insert(order.end(), chain.rbegin(), chain.rend());
    }
    if (order.empty()) return;

    // Entities deleted with their ring and the elements of the objects among
    // them; an entity of another list stays where it is and loses only its row.
    // A key naming a list the entity is not in (a polygon's "STD") counts as
    // another list.
    std::unordered_set<const NEntityData*> gone;
    std::vector<int> lists;
    for (NEntityData* entity : order) {
        const int list = NBRepData::GetListIndexOfKey(entity->GetKey());
        const bool deleted = (list == kListMaterials || list == kListObjects || list == kListVariables) &&
                             list == entity->GetListIndex();
        lists.push_back(deleted ? list : -1);
        if (!deleted) continue;
        gone.insert(entity);
        if (NOTypData* object = AsObject(entity))
            WalkRing(object->GetChildren(), [&gone](NEntityData* child) { gone.insert(child); });
    }

    // The work array may view a ring that loses members, or the child ring of
    // a deleted object.
    NEntityArray& work = model.GetWorkArray();
    NEntityData* workHead = work.GetHead();
    const bool dropWork = workHead && gone.count(workHead) != 0;
    bool refreshWork = false;
    for (int i = 0; !refreshWork && i < work.GetSize(); ++i) refreshWork = gone.count(work.GetAt(i)) != 0;
    int workList = -1;
    for (int i = 0; i < kFamilyCount; ++i)
        if (workHead && workHead == model.GetRing(i)) workList = i;

    ForgetEntities(model, gone);
    std::unordered_set<const NEntityData*> unlisted(order.begin(), order.end());
    unlisted.insert(gone.begin(), gone.end());
    RemoveFromPointerList(model.GetMarkedList(), unlisted);
    RemoveFromPointerList(model.GetSecondList(), unlisted);

    // Rows are found before any is removed, so that every hint still holds.
    NDvxFData& table = model.GetTable();
    std::vector<int> rows;
    for (NEntityData* entity : order) {
        const int number = entity->GetNumber();
        const int row = number > 0 ? table.FindRowByNumber(number, entity->GetRow() - 1) : -1;
        if (row >= 0) rows.push_back(row);
    }

    // The ring removal also takes the entity (and an object's elements) out of
    // the index by number and out of the model's own references.
    for (size_t i = 0; i < order.size(); ++i)
        if (lists[i] >= 0) model.RemoveFromFamilyList(lists[i], order[i]);

    if (dropWork)
        work.SetHead(workList >= 0 ? model.GetRing(workList) : nullptr);
    else if (refreshWork)
        work.RefillItems();

    RemoveRows(table, rows);
}

}  // namespace

// ---- Creating and removing ---------------------------------------------------

NEntityRef& NBRepData::CreateNewOtyp(NEntityRef& out, const NString& typeCode, int handle, int ownerHandle,
                                     const NString& name, NOTypData* copySource, int listHint) {
    out = NEntityRef();
    m_lastOwnerHandle = ownerHandle < 0 ? m_table.GetMaxHandle() : ownerHandle;

    const NString code = copySource ? copySource->GetTypeCode() : typeCode;
    auto object = std::make_unique<NOTypData>(this, code, m_table.GetMaxNumber() + 1);
    bool refused = false;
    if (copySource) {
        object->Assign(*copySource);
    } else {
        if (code.IsEqual(kTypeVIN)) object->SetFlag8(true);
        refused = object->SetSubSubClass(code);
    }
    if (!name.IsEmpty()) object->SetName(name);
    // The number is drawn even for a refused type: numbers are never given back.
    const int number = m_table.TakeNextNumber();
    if (number < 0 || refused) return out;
    object->SetNumber(number);

    const NEntityRef added = AddNewOtyp(object.get(), copySource, handle, listHint);
    if (added.IsEmpty()) {
        // Nothing of a refused object stays: the element rows it wrote go too.
        std::vector<int> rows;
        std::unordered_set<int> seen;
        for (int n = object->GetFirstChildNumber(); n > 0 && seen.insert(n).second;) {
            const int row = m_table.FindRowByNumber(n, -1);
            if (!IsElementRow(m_table, row)) break;
            rows.push_back(row);
            n = m_table.GetCell(row, kEnetNextCell).GetInt();
        }
        RemoveRows(m_table, rows);
        out = added;
        return out;
    }

    // The network elements come back from their rows, along the chain of next
    // numbers from the first child; a number met twice ends the chain. The
    // chain runs from the last element row written back to the first, so the
    // search starts at the end of the table and then steps back row by row.
    NEntityArray children;
    std::unordered_set<int> seen;
    int hint = m_table.GetRowCount() - 1;
    for (int n = object->GetFirstChildNumber(); n > 0 && seen.insert(n).second; hint = -1) {
        const int row = m_table.FindRowByNumber(n, hint);
        if (!IsElementRow(m_table, row)) break;
        NEnetData* element = ReadEnetRow(n, row);
        if (!element) break;
        children.InsertAfter(nullptr, element);
        IndexEntity(element);
        n = m_table.GetCell(row, kEnetNextCell).GetInt();
    }
    object->SetChildren(children.GetHead());

    NOTypData* created = object.release();
    ClearFlag2ForOutside(created);
    AppendToFamilyList(created);
    if (IsRecordingNewEntities()) {
        // The new-entity list takes the object's network elements with it.
        AddToMarkedList(created);
        WalkRing(created->GetChildren(), [this](NEntityData* child) { AddToMarkedList(child); });
    }
    out = NEntityRef(created->GetNumber(), created);
    return out;
}

void NBRepData::RemoveEntity(NEntityData* entity) {
    if (entity) RemoveEntities(*this, {entity});
}

void NBRepData::RemoveMarkedOfList(int list) {
    if (list < 0 || list >= kFamilyCount) return;
    std::vector<NEntityData*> marked;
    WalkRing(m_rings[list], [&marked](NEntityData* entity) {
        if (entity->IsMarked()) marked.push_back(entity);
    });
    std::reverse(marked.begin(), marked.end());
    RemoveEntities(*this, marked);
}

void NBRepData::AddToMarkedList(NEntityData* entity) {
    if (entity && entity->GetFlag(2)) m_markedList.InsertBeforeNode(nullptr, entity);
}

void NBRepData::RemoveFromMarkedList(NEntityData* entity) {
    if (entity) RemoveFromPointerList(m_markedList, {entity});
}

void NBRepData::MarkUnusedFunctionVariables() {
    NUsage usage;
    usage.Gather(*this, false, true);
    WalkRing(m_rings[kListVariables], [&usage](NEntityData* entity) {
        NGrafData* variable = dynamic_cast<NGrafData*>(entity);
        if (!variable || !variable->IsKindF() || variable->IsMarked() || usage.IsVariableUsed(variable))
            return;
        variable->SetFlag(1, true);
        variable->SetMarked(true);
    });
}

void NBRepData::RemoveUnusedMaterials() {
    NUsage usage;
    usage.Gather(*this, true, false);
    std::vector<NEntityData*> unused;
    WalkRing(m_rings[kListMaterials], [&](NEntityData* material) {
        if (material->GetHandle() == kBuildingMaterialHandle && !usage.IsMaterialUsed(material))
            unused.push_back(material);
    });
    for (NEntityData* material : unused) {
        material->SetFlag(1, true);
        material->SetMarked(true);
    }
    RemoveEntities(*this, unused);
}

bool NBRepData::IsEntityUsed(NEntityData* entity) const {
    if (!entity) return true;
    if (entity->IsMate()) return GetUsedMaterials().count(entity) != 0;
    if (entity->IsGraf()) {
        const NGrafData* variable = dynamic_cast<const NGrafData*>(entity);
        if (!variable) return false;
        NUsage usage;
        usage.Gather(*this, false, true);
        return usage.IsVariableUsed(variable);
    }
    if (entity->IsOtyp()) {
        const NOTypData* object = AsObject(entity);
        return object && IsObjectUsed(*this, object);
    }
    return false;
}

std::unordered_set<const NEntityData*> NBRepData::GetUsedMaterials() const {
    NUsage usage;
    usage.Gather(*this, true, false);
    return std::move(usage.firstEnds);
}

// ---- Mirrors and layers --------------------------------------------------------

void NBRepData::MakeMirror(int number, int mirrorNumber) {
    // Only an object can mirror an object, and never itself.
    if (number < 1 || mirrorNumber < 1 || number == mirrorNumber) return;
    NOTypData* mirror = AsObject(GetEntityByNumber(kListObjects, mirrorNumber).GetEntity());
    NOTypData* original = AsObject(GetEntityByNumber(kListObjects, number).GetEntity());
    if (!mirror || !original || mirror == original) return;
    mirror->SetHandle(GetDefaultHandle());
    mirror->MakeMirrorOf(original);
    mirror->SetName(original->GetName() + kMirrorSuffix);
    mirror->SetFlag(2, m_optionByte != 0);
    for (int flag : {3, 5, 4, 8}) mirror->SetFlag(flag, false);
    UpdateDataRows(mirror, kUpdateEntity);
}

int NBRepData::AddMirrorVolume(int number) {
    if (number < 1 || !AsObject(GetEntityByNumber(kListObjects, number).GetEntity())) return -1;
    NEntityRef created;
    CreateNewOtyp(created, kTypeVIN, GetDefaultHandle(), -1, NString());
    if (created.IsEmpty() || !created.GetEntity()) return -1;
    MakeMirror(number, created.GetNumber());
    return created.GetNumber();
}

NEntityData* NBRepData::GetLayerMaterial(NEntityData* entity) const {
    const NOTypData* object = AsObject(entity);
    if (!object || !object->IsClassVL() || !object->GetChildren()) return nullptr;
    return object->GetChildren()->GetFirstEnd();
}

bool NBRepData::IsSolidLayer(NEntityData* entity) const {
    const NEntityData* material = GetLayerMaterial(entity);
    return material && !material->IsGAS();
}

// ---- Orders --------------------------------------------------------------------

NString& NBRepData::GetOrderValue(NString& out, const NString& verb, const NString& code, const NString& name,
                                  const NString& attribute, const NString& a4, const NString& a5,
                                  const NString&, const NString&, const NString&, const NString&) {
    out = kOrderNoValue;
    if (!verb.IsEqual(NS_GET)) {
        out = kOrderError;
        return out;
    }
    const NEntityRef found = FindEntity(-1, code, name);
    NEntityData* entity = found.GetEntity();
    if (found.IsEmpty() || !entity) {
        out = kOrderNotFound;
        return out;
    }
    if (attribute.IsEqual(NS_NAM)) {
        out = entity->GetName();
        return out;
    }

    if (NOTypData* object = entity->IsOtyp() ? AsObject(entity) : nullptr) {
        struct TextAttribute {
            const NString* code;
            int text;
        };
        static const TextAttribute kValueTexts[] = {{&NS_AZM, 7}, {&NS_SLP, 8}, {&NS_ORX, 1}, {&NS_ORY, 2},
                                                    {&NS_ORZ, 3}, {&NS_DMX, 4}, {&NS_DMY, 5}, {&NS_DMZ, 6}};
        for (const TextAttribute& value : kValueTexts) {
            if (attribute.IsEqual(*value.code)) {
                out = object->GetText(value.text);
                return out;
            }
        }
        if (attribute.IsEqual(NS_TIN))
            out = object->GetExtraText(3);
        else if (attribute.IsEqual(kAttributeRTO))
            out = object->GetObjectText(2);
        else if (attribute.IsEqual(NS_FRT) || attribute.IsEqual(kAttributeFIL))
            out = object->GetObjectText(5);
        else if (attribute.IsEqual(NS_RND) || attribute.IsEqual(NS_CMD_CONX)) {
            // The n-th node or connection, then the value of a5 asked of it, or of
            // its material for a material attribute.
            const NEntityRef child =
                ExecuteLOrder(NS_GET, NS_CMD_INDX, object->GetNumberText(), attribute, a4);
            NEntityData* element = child.GetEntity();
            if (!child.IsEmpty() && element) {
                const bool materialAttribute = a5.IsEqual(NS_HCN) || a5.IsEqual(NS_CAP) ||
                                               a5.IsEqual(NS_DNS) || a5.IsEqual(NS_TRAN) ||
                                               a5.IsEqual(NS_EMI);
                const int target = materialAttribute ? element->GetFirstEndNumber() : element->GetNumber();
                ExecuteGetIdxOrder(out, target, a5);
            }
        }
        return out;
    }

    if (NEnetData* element = entity->IsEnet() ? AsEnet(entity) : nullptr) {
        struct TextAttribute {
            const NString* code;
            int text;
        };
        static const TextAttribute kValueTexts[] = {{&NS_WIT, 3}, {&NS_DMX, 4}, {&NS_DMY, 5}, {&NS_DMZ, 6},
                                                    {&NS_ORX, 1}, {&NS_ORY, 2}, {&NS_ORZ, 3}};
        for (const TextAttribute& value : kValueTexts) {
            if (attribute.IsEqual(*value.code)) {
                out = element->GetText(value.text);
                return out;
            }
        }
        out = NString();
        if (attribute.IsEqual(NS_FT1) || attribute.IsEqual(NS_FT2)) {
            const NGrafData* end = dynamic_cast<const NGrafData*>(
                attribute.IsEqual(NS_FT1) ? element->GetFirstEnd() : element->GetSecondEnd());
            if (end) out = end->GetCodedString().GetCodeText();
        }
        return out;
    }

    if (NMateData* material = entity->IsMate() ? dynamic_cast<NMateData*>(entity) : nullptr) {
        struct TextAttribute {
            const NString* code;
            int text;
        };
        static const TextAttribute kValueTexts[] = {
            {&NS_HCN, 3}, {&NS_CAP, 4}, {&NS_DNS, 5}, {&NS_TRAN, 1}, {&NS_EMI, 7}};
        out = NString();
        for (const TextAttribute& value : kValueTexts)
            if (attribute.IsEqual(*value.code)) out = material->GetText(value.text);
        return out;
    }
    return out;
}

// ---- Keys and flags ------------------------------------------------------------

int NBRepData::GetListIndexOfKey(const NString& key) {
    if (key.IsEmpty()) return -1;
    const char family = key.GetText()[0];
    if (family == 'G') return kListVariables;
    if (family == 'E') return kListElements;
    const NString type = key.GetLength() >= 6 ? key.SubString(3, 3) : NString();
    if (IsOneOf(type, {"VIN", "VEX", "BUI", "WEA", "ZON", "STD", "SIT", "LBM", "GRF",
                       "WAL", "WND", "TAI", "HRE", "MAI", "VOL", "PAI", "FDR", "FDF",
                       "AZM", "HEI", "TSK", "WIS", "WID", "BOD", "LMP", "EQP", "FRS"}))
        return kListObjects;
    if (IsOneOf(type, {"BMT", "GLS", "GAS", "MET", "LIQ", "PAN", "PCM"})) {
        const NString classCode = key.SubString(1, 2);
        if (classCode.IsEqualText("BM")) return kListMaterials;
        if (classCode.IsEqualText("LF")) return kListObjects;
    }
    return -1;
}

void NBRepData::ClearFlag2ForOutside(NEntityData* object) {
    if (!object) return;
    const int owner = object->GetOwnerHandle();
    if (object->IsVEX() || owner == 72 || owner == 75 || owner == 76 || owner == 77)
        object->SetFlag(2, false);
}

void NBRepData::SetOptionFlag(int which, int position, bool on) {
    if (which != 0 && which != 1) return;
    const int cell = which == 0 ? kOptionTextCellA : kOptionTextCellB;
    if (!m_table.HasCell(kOptionRowIndex, cell)) return;
    NString text = m_table.GetCell(kOptionRowIndex, cell);
    // Positions outside the option text would write past its end.
    if (position < 0 || position >= text.GetLength()) return;
    NString changed = text.SubString(0, position);
    changed.AppendChar(on ? 'X' : 'x');
    changed.AppendText(text.GetText() + position + 1);
    m_table.SetCell(kOptionRowIndex, cell, changed);
}

bool NBRepData::GetOptionFlag(int selector, int index) const {
    const int cell = selector == 0 ? kOptionTextCellA : kOptionTextCellB;
    const NString& text = m_table.GetCell(kOptionRowIndex, cell);
    return index >= 0 && index < text.GetLength() && text.GetText()[index] == 'X';
}

NOTypData* NBRepData::FindFirstOfType(const NString& typeCode) const {
    return AsObject(GetEntityByCode(kListObjects, typeCode, 1).GetEntity());
}

// ---- Structural questions ------------------------------------------------------

bool NBRepData::HaveSameChildren(NOTypData* a, NOTypData* b) const {
    if (!a || !b || !a->IsClassSF() || !b->IsClassSF()) return false;
    int countA = 0;
    int countB = 0;
    WalkRing(a->GetChildren(), [&countA](NEntityData*) { ++countA; });
    WalkRing(b->GetChildren(), [&countB](NEntityData*) { ++countB; });
    if (countA != countB) return false;
    auto isFreeNode = [](const NEntityData* e) {
        const NEnetData* element = dynamic_cast<const NEnetData*>(e);
        return !e->IsClassND() || !element || element->GetKind() == NEnetData::kKindSurface;
    };
    // The outer elements (first and last) are not compared.
    NEntityData* elementA = a->GetChildren();
    NEntityData* elementB = b->GetChildren();
    for (int i = 1; i + 1 < countA; ++i) {
        elementA = elementA->GetNext();
        elementB = elementB->GetNext();
        if (isFreeNode(elementA) || isFreeNode(elementB)) continue;
        const NEntityData* endA = elementA->GetFirstEnd();
        const NEntityData* endB = elementB->GetFirstEnd();
        if (!endA || !endB || endA != endB) return false;
    }
    return true;
}

bool NBRepData::IsOnSolidLayer(NOTypData* object) const {
    if (!object || !object->IsClassSF()) return false;
    for (NEntityData* child : {ChildAt(object, 0), LastChild(object)}) {
        const NEnetData* element = AsEnet(child);
        if (element && IsSolidLayer(GetEntityByNumber(kListObjects, element->GetRowValue14()).GetEntity()))
            return true;
    }
    return false;
}

NEntityData* NBRepData::GetConnectedNode(NOTypData* object) const {
    if (!object || !object->IsClassSR()) return nullptr;
    NEntityData* second = ChildAt(object, 1);
    return second && second->IsClassCN() ? second->GetSecondEnd() : nullptr;
}

NEnetData* NBRepData::FindChildByType(NOTypData* object, const NString& typeCode) const {
    if (!object) return nullptr;
    if (object->IsClassSR()) return AsEnet(ChildAt(object, 1));
    NEnetData* found = nullptr;
    WalkRing(object->GetChildren(), [&](NEntityData* child) {
        if (!found && child->GetTypeCode().IsEqual(typeCode)) found = AsEnet(child);
    });
    return found;
}

void NBRepData::GetHandleEntities(NOTypData* object, NOTypData*& first, NOTypData*& second) const {
    first = nullptr;
    second = nullptr;
    if (!object) return;
    int firstNumber = -1;
    int secondNumber = -1;
    object->GetHandleIndexes(firstNumber, secondNumber);
    first = AsObject(GetEntityByNumber(kListObjects, firstNumber).GetEntity());
    second = AsObject(GetEntityByNumber(kListObjects, secondNumber).GetEntity());
}

void NBRepData::CollectBuildingMaterials(const NEntityArray& array, int mode, NEntityPtrList& out) const {
    out.RemoveAll();
    if (mode != 3) return;
    for (int i = 0; i < array.GetSize(); ++i) {
        NEntityData* entity = array.GetAt(i);
        if (entity && entity->IsBMT()) out.InsertBeforeNode(nullptr, entity);
    }
}

int NBRepData::FindEqualMaterial(NMateData* material) const {
    if (!material) return -1;
    if (material->GetNumber() > 0 &&
        GetEntityByNumber(kListMaterials, material->GetNumber()).GetEntity() == material)
        return material->GetNumber();
    // A damaged file may hold the number twice: the ring decides then.
    int self = -1;
    int equal = -1;
    WalkRing(m_rings[kListMaterials], [&](NEntityData* entity) {
        const NMateData* other = dynamic_cast<const NMateData*>(entity);
        if (entity == material && self < 0)
            self = entity->GetNumber();
        else if (equal < 0 && other && other->IsSameProperties(*material))
            equal = other->GetNumber();
    });
    return self >= 0 ? self : equal;
}

int NBRepData::FindVariableWithSameDescriptor(NGrafData* variable) const {
    if (!variable) return -1;
    const NString& text = variable->GetCodedString().GetCodeText();
    int found = -1;
    WalkRing(m_rings[kListVariables], [&](NEntityData* entity) {
        const NGrafData* other = dynamic_cast<const NGrafData*>(entity);
        if (found < 0 && other && other->GetCodedString().GetCodeText().IsEqual(text))
            found = other->GetNumber();
    });
    return found;
}

bool NBRepData::SetElementRowHandles(int number, int first, int second) {
    if (number < 0) return true;
    const int row = m_table.FindRowByNumber(number, -1);
    if (!IsElementRow(m_table, row)) return true;
    m_table.SetCellInt(row, kEnetRowValue14Cell, first);
    m_table.SetCellInt(row, kEnetRowValue15Cell, second);
    return false;
}
