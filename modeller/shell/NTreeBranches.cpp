// Branch membership, copy and move of the drag-and-drop tree.

#include "modeller/shell/NTreeBranches.h"

// Moves a dragged branch by copying it under its new parent and then deleting the source, because
// the store has no move operation. MoveBranch first asks IsDropRefused, and CopyBranch then
// recurses through the children, taking each insertion point from this function. A moved branch
// consists of new items, so ids held from before the move no longer name it.
int SortedChildPosition(const NTreeStore& store, NTreeItemId parent, const NString& text) {
    const std::vector<NTreeItemId> children = store.GetChildItems(parent);
    for (size_t i = 0; i < children.size(); ++i) {
        if (CompareStrings(store.GetItemText(children[i]), text) > 0) return static_cast<int>(i);
    }
    return static_cast<int>(children.size());
}

bool IsInBranch(const NTreeStore& store, NTreeItemId item, NTreeItemId branchRoot) {
    for (NTreeItemId walk = item; walk != kNoTreeItem; walk = store.GetParentItem(walk)) {
        if (walk == branchRoot) return true;
    }
    return false;
}

NTreeItemId CopyBranch(NTreeStore& store, NTreeItemId item, NTreeItemId newParent) {
    const NString text = store.GetItemText(item).SubString(0, kCopiedTreeTextLength);
    const NTreeItemId copy =
        store.InsertItemAt(newParent, SortedChildPosition(store, newParent, text), text, store.GetItemImage(item),
                           store.GetItemSelectedImage(item), store.GetItemData(item));
    // GetChildItems returns its own vector, so deleting a child during the loop doesn't disturb
    // the walk.
    for (NTreeItemId child : store.GetChildItems(item)) {
        CopyBranch(store, child, copy);
        store.DeleteItem(child);
    }
    return copy;
}

bool IsDropRefused(const NTreeStore& store, NTreeItemId source, NTreeItemId target) {
    // The branch test also keeps CopyBranch from recursing into the copy it is making.
    return source == kNoTreeItem || target == source || IsInBranch(store, target, source) ||
           target == store.GetParentItem(source);
}

bool MoveBranch(NTreeStore& store, NTreeItemId source, NTreeItemId target) {
    if (IsDropRefused(store, source, target)) return false;
    CopyBranch(store, source, target);
    store.DeleteItem(source);
    return true;
}
