// The explorer's content rules without a window: the texts of an entity's row in each of
// the four lists, the entities a group shows, and the fill of the tree and the lists from
// the model's new-entity list, each entity once, through an index by object.
#pragma once

#include "base/NString.h"
#include "modeller/shell/NTreeBranches.h"

#include <cstdint>
#include <vector>

class NBRepData;
class NEntityData;

// The lists by the first letter of an entity's key.
constexpr int kExplorerListCount = 4;
constexpr int kMaterialList = 0;
constexpr int kObjectList = 1;
constexpr int kElementList = 2;
constexpr int kVariableList = 3;

// The texts of one row, column 0 first. One is reused from row to row: its texts keep their
// buffers, so that filling a row allocates nothing for texts that fit them.
struct NExplorerRowTexts {
    static constexpr int kMaxColumns = 8;
    NString texts[kMaxColumns];
    int count = 0;
};

// The number of columns of the list's rows (0 outside the lists).
int ExplorerColumnCount(int list);
// The texts of the row of the entity in the list into the row (count 0 for no entity or list).
void FillExplorerRowTexts(const NBRepData& model, NEntityData* entity, int list, NExplorerRowTexts& row);
// The same texts as a vector.
std::vector<NString> ExplorerRowTexts(const NBRepData& model, NEntityData* entity, int list);

// The entities a group shows in the list: in list 2 the child list of the object that opens
// the group, in the other lists the members of the list's ring filed under the group, in
// ring order. The elements entry is not among them. (An entity's GetHandle is the group it
// is filed under, its GetOwnerHandle the group it opens.)
std::vector<NEntityData*> GroupMembers(const NBRepData& model, int list, int handle);

// What the fill writes into: the explorer's tree and lists.
class NExplorerView {
public:
    virtual ~NExplorerView() = default;
    // The group the list shows, -1 for none.
    virtual int ShownGroup(int list) const = 0;
    virtual void AddRow(int list, NEntityData* entity) = 0;
    // Inserts the object's item under the parent, sorted by text (appended at the root level
    // for kNoTreeItem); gives the new item.
    virtual NTreeItemId InsertTreeItem(NTreeItemId parent, NEntityData* object) = 0;
};

// The tree items of one explorer by object, so that two explorers on one model keep their
// own items. An open table of slots: a look-up reads one slot or a few neighbours, and an
// object filed costs no allocation of its own.
class NExplorerTreeIndex {
public:
    NTreeItemId Find(const NEntityData* object) const;
    // Files the object's item (a null object is not filed).
    void Set(const NEntityData* object, NTreeItemId item);
    void Clear();
    int GetCount() const { return static_cast<int>(m_count); }
    // Room for that many objects, so that a fill does not grow the table as it goes.
    void Reserve(size_t count);
    // Fetches the object's first slot ahead of a look-up or a filing.
    void Prefetch(const NEntityData* object) const {
        if (!m_slots.empty()) __builtin_prefetch(&m_slots[HomeOf(object)]);
    }

private:
    struct Slot {
        const NEntityData* object = nullptr;
        NTreeItemId item = kNoTreeItem;
    };
    // The slot of the object, or the empty slot where it would go.
    size_t SlotOf(const NEntityData* object) const;
    size_t HomeOf(const NEntityData* object) const {
        // Objects lie at least 16 bytes apart: their low bits say nothing.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(object) >> 4) * 0x9E3779B97F4A7C15ull) &
               (m_slots.size() - 1);
    }
    void Rebuild(size_t slots);

    std::vector<Slot> m_slots;  // a power of two of them, at most three quarters full
    size_t m_count = 0;
};

// The texts of the children of each tree item in their order, so that a child goes into its
// sorted place by a binary search rather than by reading every sibling back from the tree.
// Flat: the texts' characters side by side in one buffer, each item's children a run of
// text numbers in one vector (moved to its end, twice as long, when it fills up), and an open
// table of the items; a child costs no allocation of its own.
class NExplorerSiblingTexts {
public:
    // Records a new child of the parent and gives its place: after every child whose text
    // is not greater (CompareStrings), where the tree's own sorted insertion puts it.
    int Insert(NTreeItemId parent, const NString& text);
    void Clear();

private:
    struct Text {
        size_t offset;
        size_t length;
    };
    // An item's children: the run of `room` places from `first` in m_order, `count` used.
    struct Family {
        NTreeItemId parent = kNoTreeItem;
        size_t first = 0;
        uint32_t count = 0;
        uint32_t room = 0;  // 0: a free slot of the table
    };
    Family& FamilyOf(NTreeItemId parent);

    std::vector<char> m_chars;
    std::vector<Text> m_texts;
    std::vector<uint32_t> m_order;
    // Beside each place of m_order, the first characters of its text as one number that
    // orders as they do, so that most places are found without reading texts.
    std::vector<uint64_t> m_prefixes;
    std::vector<Family> m_families;  // a power of two of them, at most half full
    size_t m_familyCount = 0;
};

// Offers every entity of the model's new-entity list once: as a row of the list that shows
// its owner's group, and, for an object with flag 2, to the tree under its owner's item (at
// the root when the model has no owner). An object whose owner comes later in the list waits
// for it. The new-entity list is left as it was, for the other explorers.
void FillExplorerFromNewEntities(NBRepData& model, NExplorerView& view, NExplorerTreeIndex& index);
