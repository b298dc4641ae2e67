// The drag-and-drop tree's branch rules over a tree held in memory: membership of a branch,
// the drops that are refused, and the move of a branch sorted under its new parent with
// its children, images, data and text cut to 48 characters.
#include "modeller/shell/NTreeBranches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

// Keeps the items in a map from id to item. An item's parent and its place in that parent's child
// list are held separately, so inserting or removing an item has to change both; items without a
// parent are listed in m_roots.
class MemoryTree : public NTreeStore {
public:
    struct Item {
        NTreeItemId parent;
        std::vector<NTreeItemId> children;
        std::string text;
        int image, selectedImage;
        uintptr_t data;
    };

    // Appends without sorting: the position is the present number of children, so a test lays out
    // the order itself. The images 1 and 2 differ, so a swap of the two would show after a move.
    NTreeItemId Add(NTreeItemId parent, const std::string& text, uintptr_t data = 0) {
        return InsertItemAt(parent, static_cast<int>(ChildrenOf(parent).size()), NString(text.c_str()), 1, 2, data);
    }

    NTreeItemId GetParentItem(NTreeItemId item) const override { return m_items.at(item).parent; }
    std::vector<NTreeItemId> GetChildItems(NTreeItemId item) const override {
        return item ? m_items.at(item).children : m_roots;
    }
    NString GetItemText(NTreeItemId item) const override { return NString(m_items.at(item).text.c_str()); }
    int GetItemImage(NTreeItemId item) const override { return m_items.at(item).image; }
    int GetItemSelectedImage(NTreeItemId item) const override { return m_items.at(item).selectedImage; }
    uintptr_t GetItemData(NTreeItemId item) const override { return m_items.at(item).data; }
    NTreeItemId InsertItemAt(NTreeItemId parent, int position, const NString& text, int image, int selectedImage,
                             uintptr_t data) override {
        const NTreeItemId id = ++m_next;
        // Ids count up and are not used again, so an item inserted anew gets a new id even if its
        // text is old. The position must lie between 0 and the number of siblings.
        m_items[id] = {parent, {}, text.GetText(), image, selectedImage, data};
        auto& siblings = ChildrenOf(parent);
        siblings.insert(siblings.begin() + position, id);
        return id;
    }
    void DeleteItem(NTreeItemId item) override {
        for (NTreeItemId child : m_items.at(item).children) DeleteItem(child);
        auto& siblings = ChildrenOf(m_items.at(item).parent);
        siblings.erase(std::find(siblings.begin(), siblings.end(), item));
        // The entry goes last, because the parent is read from it to find the sibling list.
        m_items.erase(item);
    }

    // The tree as text: each item followed by its children in brackets.
    std::string Outline(NTreeItemId item = kNoTreeItem) const {
        // Starting from no item walks the roots. Every item adds a space after itself and the last
        // one is taken off at each level, so B with child b1, then C, gives "B(b1) C". An empty
        // tree gives an empty text.
        std::string out;
        for (NTreeItemId child : GetChildItems(item)) {
            out += m_items.at(child).text;
            if (!m_items.at(child).children.empty()) out += "(" + Outline(child) + ")";
            out += " ";
        }
        if (!out.empty()) out.pop_back();
        return out;
    }
    // Compares whole texts, case included, and goes through the map in id order, so of two items
    // with the same text the older is found.
    NTreeItemId Find(const std::string& text) const {
        for (const auto& [id, item] : m_items) {
            if (item.text == text) return id;
        }
        return kNoTreeItem;
    }

private:
    // An unknown parent id makes at() throw, while 0 stands for the root level.
    std::vector<NTreeItemId>& ChildrenOf(NTreeItemId parent) {
        return parent ? m_items.at(parent).children : m_roots;
    }
    std::map<NTreeItemId, Item> m_items;
    std::vector<NTreeItemId> m_roots;
    // Raised before use, so the first id is 1 and 0 stays free to mean no item.
    NTreeItemId m_next = 0;
};

// Root: A(a1 a2) B(b1) C
class TreeBranches : public ::testing::Test {
protected:
    void SetUp() override {
        a = tree.Add(0, "A", 100);
        a1 = tree.Add(a, "a1", 101);
        a2 = tree.Add(a, "a2", 102);
        b = tree.Add(0, "B");
        b1 = tree.Add(b, "b1");
        c = tree.Add(0, "C");
    }
    MemoryTree tree;
    NTreeItemId a, a1, a2, b, b1, c;
};

TEST_F(TreeBranches, ItemsInABranch) {
    struct Case {
        NTreeItemId* item;
        NTreeItemId* root;
        bool in;
    };
    NTreeItemId none = kNoTreeItem;
    // A branch includes its own root, so a is in a. Membership runs downwards: a1 is in a, but a
    // is not in a1. No item at all is in no branch.
    const Case cases[] = {
        {&a, &a, true}, {&a1, &a, true}, {&a, &a1, false}, {&b1, &a, false}, {&none, &a, false},
    };
    for (const Case& k : cases) EXPECT_EQ(IsInBranch(tree, *k.item, *k.root), k.in);
}

TEST_F(TreeBranches, SenselessDropsLeaveTheTree) {
    const std::string before = tree.Outline();
    struct Case {
        NTreeItemId* source;
        NTreeItemId* target;
        const char* what;
    };
    // As a target this means the root level; as a source it means there is nothing to move.
    NTreeItemId none = kNoTreeItem;
    const Case cases[] = {
        {&a, &a, "on itself"},
        {&a, &a1, "on its own child"},
        {&a1, &a, "on its parent"},
        {&a, &none, "to the root level where it already is"},
        {&none, &b, "with no source"},
    };
    for (const Case& k : cases) {
        EXPECT_FALSE(MoveBranch(tree, *k.source, *k.target)) << k.what;
        // The outline shows names, order and nesting. As a refused drop changes none of them, the
        // next case starts from the same tree.
        EXPECT_EQ(tree.Outline(), before) << k.what;
    }
}

TEST_F(TreeBranches, ABranchMovesSortedUnderItsTarget) {
    const NTreeItemId zeta = tree.Add(b, "zeta");
    ASSERT_TRUE(MoveBranch(tree, a, b));
    EXPECT_EQ(tree.Outline(), "B(A(a1 a2) b1 zeta) C");
    // Looked up by text, since the moved item has a new id and the one in a is no longer of use.
    const NTreeItemId moved = tree.Find("A");
    EXPECT_EQ(tree.GetParentItem(moved), b);
    EXPECT_EQ(tree.GetItemImage(moved), 1);
    EXPECT_EQ(tree.GetItemSelectedImage(moved), 2);
    // A move keeps the items' data values with them.
    EXPECT_EQ(tree.GetItemData(moved), 100u);
    // a2 lies below the moved root, so its 102 shows that the data goes along for children too.
    EXPECT_EQ(tree.GetItemData(tree.Find("a2")), 102u);
    (void)zeta;

    // Case-insensitive order among the target's children.
    ASSERT_TRUE(MoveBranch(tree, c, b));
    // By character code C (0x43) would come before b1 (0x62). Between b1 and zeta it shows that
    // case is ignored.
    EXPECT_EQ(tree.Outline(), "B(A(a1 a2) b1 C zeta)");
    // A drag that never passed over an item takes the branch to the root level.
    ASSERT_TRUE(MoveBranch(tree, tree.Find("C"), kNoTreeItem));
    EXPECT_EQ(tree.Outline(), "B(A(a1 a2) b1 zeta) C");
}

TEST_F(TreeBranches, CopiedTextsKeepTheirFirst48Characters) {
    const std::string sixty(60, 'x');
    const NTreeItemId longItem = tree.Add(c, sixty);
    ASSERT_TRUE(MoveBranch(tree, longItem, b));
    // The full text is gone from the tree: the source item was removed and its copy holds a
    // shorter text.
    EXPECT_EQ(tree.Find(sixty), kNoTreeItem);
    // Find needs an equal text, so a hit means exactly 48 characters, not 47 or 49.
    const NTreeItemId copy = tree.Find(std::string(48, 'x'));
    ASSERT_NE(copy, kNoTreeItem);
    EXPECT_EQ(tree.GetParentItem(copy), b);
}

}  // namespace
