// The drag-and-drop tree on screen: a drag with the mouse onto an item of the branch itself
// is refused, a drag onto another item moves the branch there sorted; with the no-drag
// style bit set nothing drags.
#include "modeller/shell/NDragTreeCtrl.h"

#include "NUiTestSupport.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

class TreeOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        tree.resize(300, 300);
        tree.ModifyStyleBits(kTreeButtons | kTreeLines | kTreeLinesAtRoot, true);
        a = tree.InsertItemSorted(0, "Zones", 0, 0, 11);
        a1 = tree.InsertItemSorted(a, "Zone 2", 0, 0, 12);
        a2 = tree.InsertItemSorted(a, "Zone 1", 0, 0, 13);
        b = tree.InsertItemSorted(0, "B\xE2timent", 0, 0, 14);
        tree.expandAll();
        ASSERT_TRUE(uitest::ShowAndWait(tree));
    }

    QPoint Centre(NTreeItemId item) const {
        const NRect r = tree.ItemRect(item);
        return QPoint(r.left + 20, (r.top + r.bottom) / 2);
    }

    // Press on the source, move in steps to the target with the button held, release. Gives
    // whether the drag was under way with the target highlighted before the release.
    bool Drag(NTreeItemId source, NTreeItemId target, Qt::MouseButton button) {
        QWidget* viewport = tree.viewport();
        const QPoint from = Centre(source);
        const QPoint to = Centre(target);
        Send(viewport, QEvent::MouseButtonPress, from, button, button);
        for (int step = 1; step <= 4; ++step) {
            Send(viewport, QEvent::MouseMove, from + (to - from) * step / 4 + QPoint(0, step == 4 ? 0 : 1),
                 Qt::NoButton, button);
        }
        const bool over = tree.IsDragging() && tree.GetDropTarget() == target && tree.DropHighlight() == target;
        Send(viewport, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
        return over;
    }

    static void Send(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, p, w->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    NDragTreeCtrl tree;
    NTreeItemId a, a1, a2, b;
};

TEST_F(TreeOnScreen, DropIntoItsOwnBranchIsRefused) {
    EXPECT_TRUE(Drag(a, a2, Qt::LeftButton));
    EXPECT_FALSE(tree.IsDragging());
    EXPECT_EQ(tree.GetChildItems(0), (std::vector<NTreeItemId>{b, a}));
    EXPECT_EQ(tree.GetChildItems(a), (std::vector<NTreeItemId>{a2, a1}));
    EXPECT_EQ(tree.DropHighlight(), kNoTreeItem);
}

TEST_F(TreeOnScreen, DropOnAnotherItemMovesTheBranch) {
    EXPECT_TRUE(Drag(a, b, Qt::RightButton));
    EXPECT_FALSE(tree.IsDragging());
    const std::vector<NTreeItemId> roots = tree.GetChildItems(0);
    ASSERT_EQ(roots.size(), 1u);
    const std::vector<NTreeItemId> underB = tree.GetChildItems(roots[0]);
    ASSERT_EQ(underB.size(), 1u);
    EXPECT_STREQ(tree.GetItemText(underB[0]).GetText(), "Zones");
    EXPECT_EQ(tree.GetItemData(underB[0]), 11u);
    const std::vector<NTreeItemId> zones = tree.GetChildItems(underB[0]);
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_STREQ(tree.GetItemText(zones[0]).GetText(), "Zone 1");
    EXPECT_STREQ(tree.GetItemText(zones[1]).GetText(), "Zone 2");
    tree.expandAll();
    uitest::SaveScreenshot(tree, "tree_after_move");
}

TEST_F(TreeOnScreen, NoDragStyleKeepsTheTree) {
    tree.ModifyStyleBits(kTreeNoDragDrop, true);
    EXPECT_FALSE(Drag(a, b, Qt::LeftButton));
    EXPECT_EQ(tree.GetChildItems(0), (std::vector<NTreeItemId>{b, a}));
}

}  // namespace
