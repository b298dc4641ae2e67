// The explorer's row texts, group members and the fill from the new-entity list.

#include "modeller/windows/NExplorerFill.h"

#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NEntityCast.h"
#include "model/NRing.h"

#include <algorithm>

namespace {

const char kNoValue[] = "---";
const char kNoName[] = "--";
const char kNoVolume[] = "NULL";

constexpr int kColumnCounts[kExplorerListCount] = {8, 5, 8, 4};
static_assert(NExplorerRowTexts::kMaxColumns >= 8, "a row holds the widest list's texts");

NString NameOrDashes(const NEntityData* entity) {
    return entity->GetName().IsEmpty() ? NString(kNoName) : entity->GetName();
}

void FillMaterial(NEntityData* entity, NString* texts) {
    NMateData* material = AsMate(entity);
    if (!material) return;
    texts[1] = material->GetListText();
    texts[2] = material->GetListDetailText();
    texts[3] = material->IsPAN() ? NString(kNoValue) : material->GetText(5);
    texts[4] = material->GetText1IfGlass();
    texts[5] = material->GetText2IfGlassOrPaint();
    texts[6] = material->GetText7IfSolid();
    texts[7] = material->IsPAN() ? material->GetText(9) : NString(kNoValue);
}

void FillObject(const NBRepData& model, NEntityData* entity, NString* texts) {
    NOTypData* object = AsObject(entity);
    if (!object || !(object->IsClassVL() || object->IsClassSF())) return;
    texts[1] = object->GetObjectText(1).IsEqual(NString("O")) ? NString() : NString("X");
    NString size = object->GetSizeText();
    size.AppendText(" Az=");
    size.AppendText(object->GetText(7).GetText());
    size.AppendText(" In=");
    size.AppendText(object->GetText(8).GetText());
    texts[2] = size;
    if (object->IsWAL() || object->IsWND() || object->IsClassSR()) {
        NOTypData* first = nullptr;
        NOTypData* second = nullptr;
        model.GetHandleEntities(object, first, second);
        texts[3] = first ? first->GetName() : NString(kNoVolume);
        texts[4] = second ? second->GetName() : NString(kNoVolume);
    }
}

void FillElement(NEntityData* entity, NString* texts) {
    texts[0] = NameOrDashes(entity);
    texts[1] = entity->GetTypeCode();
    NEnetData* element = AsEnet(entity);
    NMateData* material = element ? AsMate(element->GetFirstEnd()) : nullptr;
    if (!material) {
        texts[1] = entity->GetSubSubClass();
        return;
    }
    texts[1] = material->GetName();
    texts[2] = material->GetSubSubClass();
    texts[3] = material->GetListDetailText();
    texts[4] = material->GetText(5);
    texts[5] = material->IsGLS() ? material->GetText(2) : NString(kNoName);
    texts[6] = material->IsGLS() ? material->GetText(1) : NString(kNoName);
}

void FillVariable(const NBRepData& model, NEntityData* entity, NString* texts) {
    texts[0] = NameOrDashes(entity);
    NGrafData* variable = AsGraf(entity);
    if (!variable) return;
    texts[1] = variable->GetOwnerName();
    const int code = variable->GetCodedKind();
    if (const NVLibData* library = model.GetVLibData()) {
        texts[2] = library->GetVariableLabel(code);
        texts[3] = library->GetVariableUnit(code);
    }
}

// The first eight characters folded as CompareStrings folds them (a short text padded with
// NULs), each as a signed character shifted to an unsigned one: two texts whose prefixes
// differ compare as their prefixes do.
uint64_t FoldedPrefix(const char* text, size_t length) {
    uint64_t prefix = 0;
    for (size_t i = 0; i < 8; ++i) {
        const unsigned char c = i < length ? static_cast<unsigned char>(UpperAscii(text[i])) : 0;
        prefix = (prefix << 8) | static_cast<unsigned char>(c ^ 0x80);
    }
    return prefix;
}

// The objects that wait for their owner's tree item, as chains in one vector: each waiting
// object names the next one that waits with it, in the order they were met, the last one
// the first, and an open table gives each owner its last. No allocation per owner or per
// object.
class WaitingObjects {
public:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // The table of owners grows as they come: there are far fewer of them than objects.
    explicit WaitingObjects(size_t expected) { m_objects.reserve(expected); }

    void Add(const NEntityData* owner, NEntityData* object) {
        const size_t at = m_objects.size();
        // Filed one up, so that 0 (kNoTreeItem) stays "none".
        const NTreeItemId last = m_last.Find(owner);
        if (last == kNoTreeItem) {
            m_objects.push_back({object, at});
        } else {
            Waiting& previous = m_objects[last - 1];
            m_objects.push_back({object, previous.next});
            previous.next = at;
        }
        m_last.Set(owner, at + 1);
    }
    // The first of the objects that wait for the owner (kNone for none); they leave the list.
    size_t Take(const NEntityData* owner) {
        if (m_objects.empty()) return kNone;
        const NTreeItemId last = m_last.Find(owner);
        if (last == kNoTreeItem) return kNone;
        m_last.Set(owner, kNoTreeItem);
        Waiting& end = m_objects[last - 1];
        const size_t first = end.next;
        end.next = kNone;
        return first;
    }
    NEntityData* Object(size_t at) const { return m_objects[at].object; }
    size_t Next(size_t at) const { return m_objects[at].next; }

private:
    struct Waiting {
        NEntityData* object;
        size_t next;
    };
    std::vector<Waiting> m_objects;
    NExplorerTreeIndex m_last;
};

// The entities lie far apart in memory: the one a few places ahead is fetched while the
// current one is handled. Only its first lines, which hold what the fill and the window read
// of every entity (handle, ring, flags, name, sub-sub-class for the icon): the rest would
// crowd the fill's own data out of the cache. Half as far ahead, by then with its ring at
// hand, a variable its list row shows has the lines of its owner's name fetched too (its
// kind lies beside it), and every entity its slot in the tree index.
constexpr size_t kPrefetchAhead = 16;
constexpr size_t kPrefetchBytes = 200;
constexpr size_t kLineBytes = 64;
constexpr int kNodesAhead = 16;
constexpr int kItemsAhead = 8;

void PrefetchBytes(const void* start, size_t bytes) {
    const uintptr_t first = reinterpret_cast<uintptr_t>(start) & ~(kLineBytes - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(start) + bytes;
    for (uintptr_t line = first; line < end; line += kLineBytes) __builtin_prefetch(reinterpret_cast<const void*>(line));
}

void PrefetchRowData(const NEntityData* entity, const int* shown) {
    if (entity->GetListIndex() != kVariableList || shown[kVariableList] != entity->GetHandle()) return;
    if (const NGrafData* variable = AsGraf(entity))
        PrefetchBytes(&variable->GetOwnerName(), sizeof(NString) + 2 * sizeof(int));
}

// The order of one insertion: each object with the place of its parent in the order
// (kNone: the first object, under the given parent), and the item it got.
struct Insertion {
    NEntityData* object;
    size_t parentAt;
    NTreeItemId item;
};

// Inserts the object and then, depth first, every object that waited for it, each chain in
// the order its objects were met. The order is taken first, from the waiting chains alone,
// so that the objects, far apart in memory, are fetched ahead of their insertion.
void InsertWithWaiting(NEntityData* object, NTreeItemId parent, NExplorerView& view, NExplorerTreeIndex& index,
                       WaitingObjects& waiting, std::vector<std::pair<NEntityData*, size_t>>& stack,
                       std::vector<Insertion>& order) {
    stack.clear();
    order.clear();
    stack.push_back({object, WaitingObjects::kNone});
    while (!stack.empty()) {
        const auto [next, parentAt] = stack.back();
        stack.pop_back();
        const size_t at = order.size();
        order.push_back({next, parentAt, kNoTreeItem});
        const size_t first = waiting.Take(next);
        if (first == WaitingObjects::kNone) continue;
        // Pushed last to first, so that the first waiting object is inserted first.
        const size_t mark = stack.size();
        for (size_t w = first; w != WaitingObjects::kNone; w = waiting.Next(w)) stack.push_back({waiting.Object(w), at});
        std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(mark), stack.end());
    }
    for (size_t at = 0; at < order.size(); ++at) {
        if (at + kPrefetchAhead < order.size()) PrefetchBytes(order[at + kPrefetchAhead].object, kPrefetchBytes);
        if (at + kPrefetchAhead / 2 < order.size()) index.Prefetch(order[at + kPrefetchAhead / 2].object);
        Insertion& insertion = order[at];
        const NTreeItemId under = insertion.parentAt == WaitingObjects::kNone ? parent : order[insertion.parentAt].item;
        insertion.item = view.InsertTreeItem(under, insertion.object);
        index.Set(insertion.object, insertion.item);
    }
}

}  // namespace

int ExplorerColumnCount(int list) { return list >= 0 && list < kExplorerListCount ? kColumnCounts[list] : 0; }

void FillExplorerRowTexts(const NBRepData& model, NEntityData* entity, int list, NExplorerRowTexts& row) {
    row.count = entity ? ExplorerColumnCount(list) : 0;
    if (row.count == 0) return;
    NString* texts = row.texts;
    for (int c = 1; c < row.count; ++c) texts[c].Clear();
    texts[0] = entity->GetName();
    switch (list) {
        case kMaterialList:
            FillMaterial(entity, texts);
            break;
        case kObjectList:
            FillObject(model, entity, texts);
            break;
        case kElementList:
            FillElement(entity, texts);
            break;
        default:
            FillVariable(model, entity, texts);
            break;
    }
}

std::vector<NString> ExplorerRowTexts(const NBRepData& model, NEntityData* entity, int list) {
    NExplorerRowTexts row;
    FillExplorerRowTexts(model, entity, list, row);
    return std::vector<NString>(row.texts, row.texts + row.count);
}

std::vector<NEntityData*> GroupMembers(const NBRepData& model, int list, int handle) {
    std::vector<NEntityData*> members;
    if (list == kElementList) {
        if (NOTypData* object = model.FindOtypByHandle(handle, 2))
            WalkRing(object->GetChildren(), [&](NEntityData* e) { members.push_back(e); });
        return members;
    }
    WalkRing(model.GetRing(list), [&](NEntityData* e) {
        if (e->GetHandle() == handle) members.push_back(e);
    });
    return members;
}

NExplorerSiblingTexts::Family& NExplorerSiblingTexts::FamilyOf(NTreeItemId parent) {
    if ((m_familyCount + 1) * 2 > m_families.size()) {
        std::vector<Family> old = std::move(m_families);
        m_families.assign(std::max<size_t>(64, old.size() * 2), Family{});
        m_familyCount = 0;
        for (const Family& family : old)
            if (family.room > 0) {
                FamilyOf(family.parent) = family;
                ++m_familyCount;
            }
    }
    const size_t mask = m_families.size() - 1;
    size_t at = static_cast<size_t>((static_cast<uint64_t>(parent) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (m_families[at].room > 0 && m_families[at].parent != parent) at = (at + 1) & mask;
    return m_families[at];
}

int NExplorerSiblingTexts::Insert(NTreeItemId parent, const NString& text) {
    const size_t length = static_cast<size_t>(std::max(text.GetLength(), 0));
    const uint32_t number = static_cast<uint32_t>(m_texts.size());
    m_texts.push_back({m_chars.size(), length});
    m_chars.insert(m_chars.end(), text.GetText(), text.GetText() + length);

    Family& family = FamilyOf(parent);
    if (family.room == 0) {
        family.parent = parent;
        ++m_familyCount;
    }
    if (family.count == family.room) {
        const uint32_t room = std::max<uint32_t>(4, family.room * 2);
        const size_t first = m_order.size();
        m_order.resize(first + room);
        m_prefixes.resize(first + room);
        std::copy_n(m_order.begin() + static_cast<std::ptrdiff_t>(family.first), family.count,
                    m_order.begin() + static_cast<std::ptrdiff_t>(first));
        std::copy_n(m_prefixes.begin() + static_cast<std::ptrdiff_t>(family.first), family.count,
                    m_prefixes.begin() + static_cast<std::ptrdiff_t>(first));
        family.first = first;
        family.room = room;
    }
    uint32_t* children = m_order.data() + family.first;
    uint64_t* prefixes = m_prefixes.data() + family.first;
    const char* chars = m_chars.data();
    const char* mine = chars + m_texts[number].offset;
    const uint64_t prefix = FoldedPrefix(mine, length);
    // After every child that is not greater: a binary search over the prefixes, texts read
    // only where two prefixes are equal.
    size_t position = 0;
    for (size_t count = family.count; count > 0;) {
        const size_t half = count / 2;
        const size_t middle = position + half;
        bool greater = prefixes[middle] > prefix;
        if (prefixes[middle] == prefix) {
            const Text& other = m_texts[children[middle]];
            greater = CompareStrings(chars + other.offset, other.length, mine, length) > 0;
        }
        if (greater) {
            count = half;
        } else {
            position = middle + 1;
            count -= half + 1;
        }
    }
    std::copy_backward(children + position, children + family.count, children + family.count + 1);
    std::copy_backward(prefixes + position, prefixes + family.count, prefixes + family.count + 1);
    children[position] = number;
    prefixes[position] = prefix;
    ++family.count;
    return static_cast<int>(position);
}

void NExplorerSiblingTexts::Clear() {
    m_chars.clear();
    m_texts.clear();
    m_order.clear();
    m_prefixes.clear();
    m_families.clear();
    m_familyCount = 0;
}

size_t NExplorerTreeIndex::SlotOf(const NEntityData* object) const {
    const size_t mask = m_slots.size() - 1;
    size_t at = HomeOf(object);
    while (m_slots[at].object && m_slots[at].object != object) at = (at + 1) & mask;
    return at;
}

void NExplorerTreeIndex::Rebuild(size_t slots) {
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(slots, Slot{});
    for (const Slot& slot : old)
        if (slot.object) m_slots[SlotOf(slot.object)] = slot;
}

void NExplorerTreeIndex::Reserve(size_t count) {
    size_t slots = m_slots.empty() ? 16 : m_slots.size();
    while (slots * 3 < count * 4) slots *= 2;
    if (slots != m_slots.size()) Rebuild(slots);
}

NTreeItemId NExplorerTreeIndex::Find(const NEntityData* object) const {
    if (!object || m_count == 0) return kNoTreeItem;
    const Slot& slot = m_slots[SlotOf(object)];
    return slot.object ? slot.item : kNoTreeItem;
}

void NExplorerTreeIndex::Set(const NEntityData* object, NTreeItemId item) {
    if (!object) return;
    Reserve(m_count + 1);
    Slot& slot = m_slots[SlotOf(object)];
    if (!slot.object) {
        slot.object = object;
        ++m_count;
    }
    slot.item = item;
}

void NExplorerTreeIndex::Clear() {
    m_slots.clear();
    m_count = 0;
}

void FillExplorerFromNewEntities(NBRepData& model, NExplorerView& view, NExplorerTreeIndex& index) {
    NEntityPtrList& fresh = model.GetMarkedList();
    const size_t count = static_cast<size_t>(fresh.GetCount());
    index.Reserve(static_cast<size_t>(index.GetCount()) + count);

    int shown[kExplorerListCount];
    for (int list = 0; list < kExplorerListCount; ++list) shown[list] = view.ShownGroup(list);

    WaitingObjects waiting(count);
    std::vector<std::pair<NEntityData*, size_t>> stack;
    std::vector<Insertion> order;
    // Siblings come one after the other: the owner of the last handle is looked up once.
    int lastHandle = 0;
    NOTypData* lastOwner = nullptr;
    bool lastKnown = false;
    std::vector<NEntityData*> entities;
    entities.reserve(count);
    // Through the list's table of nodes rather than along its links: the nodes' places lie
    // side by side there, so that the nodes and then their items are fetched ahead instead of
    // each waiting for the one before.
    const int listed = fresh.GetCount();
    for (int at = 0; at < listed; ++at) {
        if (at + kNodesAhead < listed) __builtin_prefetch(fresh.GetNodeAt(at + kNodesAhead));
        if (at + kItemsAhead < listed) __builtin_prefetch(fresh.GetNodeAt(at + kItemsAhead)->GetItem());
        NEntityData** slot = fresh.GetNodeAt(at)->GetItem();
        if (slot && *slot) entities.push_back(*slot);
    }
    for (size_t at = 0; at < entities.size(); ++at) {
        if (at + kPrefetchAhead < entities.size()) PrefetchBytes(entities[at + kPrefetchAhead], kPrefetchBytes);
        if (at + kPrefetchAhead / 2 < entities.size()) {
            PrefetchRowData(entities[at + kPrefetchAhead / 2], shown);
            index.Prefetch(entities[at + kPrefetchAhead / 2]);
        }
        NEntityData* entity = entities[at];
        const int list = entity->GetListIndex();
        const int handle = entity->GetHandle();
        if (list >= 0 && list < kExplorerListCount && shown[list] == handle) view.AddRow(list, entity);
        if (list != kObjectList || !entity->GetFlag(2) || index.Find(entity) != kNoTreeItem) continue;
        if (!lastKnown || handle != lastHandle) {
            lastOwner = model.FindOtypByHandle(handle, 2);
            lastHandle = handle;
            lastKnown = true;
        }
        NOTypData* owner = lastOwner;
        if (!owner) {
            InsertWithWaiting(entity, kNoTreeItem, view, index, waiting, stack, order);
        } else if (owner->GetFlag(2)) {
            const NTreeItemId parent = index.Find(owner);
            if (parent != kNoTreeItem)
                InsertWithWaiting(entity, parent, view, index, waiting, stack, order);
            else
                waiting.Add(owner, entity);
        }
    }
}
