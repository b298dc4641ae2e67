// The branch rules of the drag-and-drop tree, over any store of tree items: whether an item
// lies in a branch, the copy of a branch under a new parent (sorted by text among its
// children), and the move of a dragged branch with the drops that are refused.
#pragma once

#include "base/NString.h"

#include <cstdint>
#include <vector>

// 0 names no item; as a parent it is the root level.
using NTreeItemId = uintptr_t;
constexpr NTreeItemId kNoTreeItem = 0;

// At most this many characters of an item's text are copied with its branch.
constexpr int kCopiedTreeTextLength = 48;

class NTreeStore {
public:
    virtual ~NTreeStore() = default;
    virtual NTreeItemId GetParentItem(NTreeItemId item) const = 0;
    // First to last; the root level's items for kNoTreeItem.
    virtual std::vector<NTreeItemId> GetChildItems(NTreeItemId item) const = 0;
    virtual NString GetItemText(NTreeItemId item) const = 0;
    virtual int GetItemImage(NTreeItemId item) const = 0;
    virtual int GetItemSelectedImage(NTreeItemId item) const = 0;
    virtual uintptr_t GetItemData(NTreeItemId item) const = 0;
    virtual NTreeItemId InsertItemAt(NTreeItemId parent, int position, const NString& text, int image,
                                     int selectedImage, uintptr_t data) = 0;
    // Deletes the item with its branch.
    virtual void DeleteItem(NTreeItemId item) = 0;
};

// Where a text goes among the parent's children: before the first whose text sorts after it
// (case-insensitive order first).
int SortedChildPosition(const NTreeStore& store, NTreeItemId parent, const NString& text);

// True when the item is the root itself or one of its descendants; false for no item.
bool IsInBranch(const NTreeStore& store, NTreeItemId item, NTreeItemId branchRoot);

// Copies the item (text cut to 48 characters, images, data) sorted under the new parent and
// then each child's branch under the copy, deleting each child from the source once copied.
// Gives the copy.
NTreeItemId CopyBranch(NTreeStore& store, NTreeItemId item, NTreeItemId newParent);

// A drop on the source itself, into its own branch, or on its own parent (the root level,
// kNoTreeItem, included) makes no sense.
bool IsDropRefused(const NTreeStore& store, NTreeItemId source, NTreeItemId target);

// Moves the source's branch under the target unless the drop is refused; gives whether it moved.
bool MoveBranch(NTreeStore& store, NTreeItemId source, NTreeItemId target);
