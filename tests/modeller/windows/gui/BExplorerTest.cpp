// The explorer on screen in a small host that owns a building and records the explorer's
// requests: the tree and lists of a shipped example, walking into a surface's elements,
// edit and add requests, the tools, language switching, lists that scroll and a host that
// has gone.
#include "modeller/windows/BExplorer.h"

#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NOTypData.h"
#include "model/NRing.h"
#include "modeller/model/NDefaultObjects.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NDragTreeCtrl.h"
#include "modeller/shell/NListCtrl.h"
#include "modeller/shell/NSharedGdi.h"
#include "platform/ui/NMenuBar.h"
#include "platform/ui/NWindow.h"

#include "NUiTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform::ui;

// Stands for the building window: owns the model and the message set, answers the
// explorer's requests by recording them.
class Host : public NWindow {
public:
    struct Message {
        unsigned message;
        NWParam wParam;
        NLParam lParam;
    };
    // Records whatever falls between the closed and the edit message, both included, so the
    // explorer's request numbers must lie within that range to be seen. The message still goes on
    // to NWindow for its usual handling.
    NMessageResult OnMessage(unsigned message, NWParam wParam, NLParam lParam) override {
        if (message >= kExplorerClosedMessage && message <= kExplorerEditMessage)
            received.push_back({message, wParam, lParam});
        return NWindow::OnMessage(message, wParam, lParam);
    }
    // Gives copies in order of arrival. Nothing is removed from the record, so counts add up over
    // a whole test.
    std::vector<Message> Received(unsigned message) const {
        std::vector<Message> out;
        for (const Message& m : received)
            if (m.message == message) out.push_back(m);
        return out;
    }

    // The new-entity list as the building window hands it over after a read: every
    // material, object and variable in ring order.
    void MarkAllEntities() {
        // Emptied first, so that a second call does not list the entities twice.
        model.GetMarkedList().RemoveAll();
        for (int list : {0, 1, 3}) WalkRing(model.GetRing(list), [&](NEntityData* e) { model.AddToMarkedList(e); });
    }
    // The ASSERT macros return from the function they stand in, so this one has to be void; a
    // failure marks the test as failed but does not by itself stop the caller.
    void SetLanguage(int index) {
        int error = 0;
        NString text;
        ASSERT_EQ(messages.ReadMessageFile(index, GetMessageFilePath(), GetIndexFilePath(), error, text), 0)
            << text.GetText();
    }

    // The explorer is handed plain pointers to the model and the messages, so it must be
    // destroyed, or given a null model, before the host goes.
    NBRepData model;
    NAppMessages messages;
    std::vector<Message> received;
};

class ExplorerOnScreen : public ::testing::Test {
protected:
    // Fonts, brushes and icon lists are shared by the windows, so they are made once for the whole
    // suite, before the first explorer exists.
    static void SetUpTestSuite() {
        CreateSharedFonts();
        CreateSharedBrushes();
        RegisterIconListsFrom(NString((std::string(SHIPPED_DATA_DIR) + "/Bitmaps").c_str()));
    }
    static void TearDownTestSuite() { ReleaseSharedIcons(); }

    void SetUp() override {
        NVLibData::SetEdition(NVLibEdition::Modeller);
        // The application directory and the edition outlive a test, so the directory is remembered
        // here and TearDown puts both back. The directory must point to the shipped data before
        // the messages are loaded.
        m_previous = GetAppDirectory();
        SetAppDirectory(NString(SHIPPED_DATA_DIR));
        host = std::make_unique<Host>();
        int error = 0;
        NString text;
        ASSERT_EQ(host->messages.Load(error, text), 0) << text.GetText();
        host->SetLanguage(0);
    }
    // The explorer goes first because it points into the host's model and messages. Resetting a
    // host that a test has already released does nothing.
    void TearDown() override {
        explorer.reset();
        host.reset();
        SetAppDirectory(m_previous);
        NVLibData::SetEdition(NVLibEdition::Converter);
    }

    // Call this before OpenExplorer, whose last message makes the explorer take in the marked
    // entities.
    void ReadExample() {
        NString error;
        ASSERT_EQ(host->model.ReadDataFromFile(NString(EXAMPLE_DVX), error), 0) << error.GetText();
        host->MarkAllEntities();
    }
    // As the building window opens one: model and messages, Create, 1340 and 1337.
    void OpenExplorer() {
        explorer = std::make_unique<BExplorer>(host->Handle());
        explorer->SetModel(&host->model);
        explorer->SetMessages(&host->messages);
        explorer->SetExplorerName(NString("Explorer1"));
        ASSERT_TRUE(explorer->Create());
        ASSERT_TRUE(uitest::ShowAndWait(*explorer));
        SendWindowMessage(explorer->Handle(), kExplorerUsageLevelMessage, 0, 0);
        // The 120 names the group to start from, and it is the current group once the explorer is
        // open.
        SendWindowMessage(explorer->Handle(), kExplorerInsertNewMessage, 120, 0);
    }

    // Every tree item, depth first.
    std::vector<NTreeItemId> TreeItems() const {
        // Walks with a stack of its own instead of recursion. Children are pushed in order and
        // taken from the end, so siblings come out last first; the callers only search or count,
        // or ask the tree itself for the order of children.
        std::vector<NTreeItemId> out;
        std::vector<NTreeItemId> stack = explorer->Tree().GetChildItems(kNoTreeItem);
        while (!stack.empty()) {
            const NTreeItemId item = stack.back();
            stack.pop_back();
            out.push_back(item);
            for (NTreeItemId child : explorer->Tree().GetChildItems(item)) stack.push_back(child);
        }
        return out;
    }
    // A tree item carries the address of its entity as item data, which is what the comparison
    // relies on. An entity without an item gives kNoTreeItem.
    NTreeItemId TreeItemOf(const NEntityData* entity) const {
        for (NTreeItemId item : TreeItems())
            if (explorer->Tree().GetItemData(item) == reinterpret_cast<uintptr_t>(entity)) return item;
        return kNoTreeItem;
    }
    // Looks in ring 1 for the first object that passes the test and has flag 2, the flag of
    // entities the explorer lists. An object without it would never be found in a list or the
    // tree. Gives null when there is none.
    NEntityData* FirstObject(bool (NEntityData::*test)() const) const {
        return FindInRing(host->model.GetRing(1), [&](NEntityData* e) { return (e->*test)() && e->GetFlag(2); });
    }
    void SelectInTree(const NEntityData* entity) {
        const NTreeItemId item = TreeItemOf(entity);
        ASSERT_NE(item, kNoTreeItem) << entity->GetName().GetText();
        // An item id is the address of the Qt item, so it can be turned back into one. Making it
        // the current item triggers the same change signal as a user's click.
        auto* widget = reinterpret_cast<QTreeWidgetItem*>(item);
        explorer->Tree().setCurrentItem(widget);
        QCoreApplication::processEvents();
    }
    // Compares the entities behind the rows, not their texts, so equal names do not matter. Gives
    // -1 when the entity is not in the list.
    int RowOf(int list, const NEntityData* entity) const {
        for (int row = 0; row < explorer->List(list).GetItemCount(); ++row)
            if (explorer->RowEntity(list, row) == entity) return row;
        return -1;
    }
    // Clicks 4 pixels inside the first cell at half its height, then runs the pending events so
    // that their effects can be checked on return.
    void DoubleClickRow(int list, int row, Qt::MouseButton button) {
        NListCtrl& control = explorer->List(list);
        const NRect cell = control.GetCellRect(row, 0);
        QTest::mouseDClick(&control, button, Qt::NoModifier, QPoint(cell.left + 4, (cell.top + cell.bottom) / 2));
        QCoreApplication::processEvents();
    }

    NString m_previous;
    std::unique_ptr<Host> host;
    std::unique_ptr<BExplorer> explorer;
};

TEST_F(ExplorerOnScreen, TheTreeOfAShippedExampleShowsItsGroupsWithTheirIcons) {
    ReadExample();
    OpenExplorer();
    EXPECT_EQ(explorer->GetCurrentGroup(), 120);
    // Either no list is visible yet or the visible one is empty; both count as 0 rows.
    EXPECT_EQ(explorer->GetVisibleList() >= 0 ? explorer->List(explorer->GetVisibleList()).GetItemCount() : 0, 0);

    // A listed object is in the tree, under its owner's item, with the icon of its code, unless
    // its owner is left out of the tree; an object not listed never is.
    int inTree = 0;
    WalkRing(host->model.GetRing(1), [&](NEntityData* e) {
        const NTreeItemId item = TreeItemOf(e);
        NOTypData* owner = host->model.FindOtypByHandle(e->GetHandle(), 2);
        // An object without an owner gets kNoTreeItem here, which is also what the parent check
        // below expects of an item at the top level.
        const NTreeItemId ownerItem = owner ? TreeItemOf(owner) : kNoTreeItem;
        const bool expected = e->GetFlag(2) && (!owner || ownerItem != kNoTreeItem);
        EXPECT_EQ(item != kNoTreeItem, expected) << e->GetName().GetText();
        if (item == kNoTreeItem) return;
        ++inTree;
        EXPECT_EQ(explorer->Tree().GetParentItem(item), ownerItem) << e->GetName().GetText();
        const int icon = FindIconIndex(e->GetSubSubClass());
        // A code without an icon of its own gives a negative index, and the tree then shows image
        // 0.
        EXPECT_EQ(explorer->Tree().GetItemImage(item), icon < 0 ? 0 : icon) << e->GetName().GetText();
    });
    // Equal counts mean that the tree holds nothing but the objects met in the ring, and none of
    // them twice.
    EXPECT_EQ(static_cast<int>(TreeItems().size()), inTree);
    // Children are sorted by text.
    for (NTreeItemId item : TreeItems()) {
        // Compares neighbours only, which is enough to prove the order of the whole group. The
        // top-level items are not covered.
        const std::vector<NTreeItemId> children = explorer->Tree().GetChildItems(item);
        for (size_t i = 1; i < children.size(); ++i)
            EXPECT_LE(CompareStrings(explorer->Tree().GetItemText(children[i - 1]),
                                     explorer->Tree().GetItemText(children[i])),
                      0)
                << explorer->Tree().GetItemText(children[i]).GetText();
    }
    // Other tests begin with a wall from the example, so a change to the example that removed
    // these kinds shows up here first.
    for (auto test : {&NEntityData::IsZON, &NEntityData::IsClassVL, &NEntityData::IsWAL})
        EXPECT_NE(FirstObject(test), nullptr);
    for (int group : {64, 73}) EXPECT_NE(TreeItemOf(host->model.FindOtypByHandle(group, 2)), kNoTreeItem) << group;
    // The new-entity list is left for the other explorers.
    EXPECT_GT(host->model.GetMarkedList().GetCount(), 0);
    uitest::SaveScreenshot(*explorer, "explorer_tree_fr");
}

TEST_F(ExplorerOnScreen, SelectingAFamilyFillsItsList) {
    ReadExample();
    OpenExplorer();
    // The list number is also the number of the ring the family lives in, which is why the same
    // value is used for both below.
    const struct {
        int group;
        int list;
    } families[] = {{64, 0}, {73, 3}, {120, 1}};
    for (const auto& family : families) {
        SelectInTree(host->model.FindOtypByHandle(family.group, 2));
        EXPECT_EQ(explorer->GetVisibleList(), family.list) << family.group;
        EXPECT_EQ(explorer->GetCurrentGroup(), family.group);
        int expected = 0;
        WalkRing(host->model.GetRing(family.list), [&](NEntityData* e) {
            // Counts direct members only: the handle must be the group itself, so objects further
            // down are left out, as are those without flag 2.
            expected += e->GetHandle() == family.group && e->GetFlag(2) ? 1 : 0;
        });
        EXPECT_EQ(explorer->List(family.list).GetItemCount(), expected) << family.group;
        if (family.group == 64) uitest::SaveScreenshot(*explorer, "explorer_materials_fr");
    }
}

TEST_F(ExplorerOnScreen, ARightDoubleClickOnASurfaceAsksForItsEdition) {
    ReadExample();
    OpenExplorer();
    NEntityData* wall = FirstObject(&NEntityData::IsWAL);
    ASSERT_NE(wall, nullptr);
    // A wall's handle leads to its owner; selecting that owner in the tree brings up the list in
    // which the wall has a row.
    SelectInTree(host->model.FindOtypByHandle(wall->GetHandle(), 2));
    const int row = RowOf(1, wall);
    ASSERT_GE(row, 0);
    uitest::SaveScreenshot(*explorer, "explorer_objects_fr");
    DoubleClickRow(1, row, Qt::RightButton);
    // Runs the event loop for a moment so that a posted request reaches the host before it is
    // counted.
    QTest::qWait(20);
    const std::vector<Host::Message> edits = host->Received(kExplorerEditMessage);
    ASSERT_EQ(edits.size(), 1u);
    // The request does not name the entity. It repeats its own number and carries the explorer's
    // address, and the host then asks that explorer for its selection.
    EXPECT_EQ(edits[0].wParam, kExplorerEditMessage);
    EXPECT_EQ(edits[0].lParam, reinterpret_cast<NLParam>(explorer.get()));
    EXPECT_EQ(explorer->GetSelection().entity, wall);
}

TEST_F(ExplorerOnScreen, EnteringASurfaceOpensItsElementsAndUpComesBack) {
    ReadExample();
    OpenExplorer();
    NEntityData* wall = FirstObject(&NEntityData::IsWAL);
    ASSERT_NE(wall, nullptr);
    explorer->LvMoveAlongTree(1, wall->GetOwnerHandle());
    EXPECT_EQ(explorer->GetVisibleList(), 1);
    // The way into a surface is a row of its own, backed by a shared entry that is not part of the
    // building. A left double click on it opens the elements, where a right one on a surface asks
    // for its edition.
    const int entry = RowOf(1, &BExplorer::ElementsEntry());
    ASSERT_GE(entry, 0);
    DoubleClickRow(1, entry, Qt::LeftButton);
    EXPECT_EQ(explorer->GetVisibleList(), 2);
    int elements = 0;
    WalkRing(dynamic_cast<NOTypData*>(wall)->GetChildren(), [&](NEntityData* e) { elements += e->GetFlag(2) ? 1 : 0; });
    EXPECT_EQ(explorer->List(2).GetItemCount(), elements);
    // Going up leaves the element list and returns to the group that owns the wall, not to the
    // top.
    explorer->SendCommand(11142);
    EXPECT_EQ(explorer->GetVisibleList(), 1);
    EXPECT_EQ(explorer->GetCurrentGroup(), wall->GetOwnerHandle());
}

TEST_F(ExplorerOnScreen, AListShowsTheLastAddedFirstAndTheThirdRowGetsStateImageTwo) {
    // Builds a new file with the default objects instead of reading the example, so group 9120
    // starts out empty.
    host->model.InitNewFile();
    InstallModellerDefaults(host->model);
    OpenExplorer();
    // After creation the move to the current group opens 120, never a group below.
    explorer->SendCommand(11145);
    EXPECT_EQ(explorer->GetCurrentGroup(), 120);
    // An empty group says so.
    ASSERT_TRUE(explorer->DisplayLvGroupItems(1, 9120));
    EXPECT_STREQ(explorer->StatusText().GetText(), "Cette entit\xE9 ne contient aucun sous-\xE9l\xE9ment");

    // Leaves only the three zones made below for the next insertion.
    host->model.GetMarkedList().RemoveAll();
    for (const char* name : {"a", "b", "c"}) {
        NEntityRef ref;
        host->model.CreateNewOtyp(ref, NString("ZON"), 9120, -1, NString(name));
        NEntityData* zone = ref.GetEntity();
        ASSERT_NE(zone, nullptr);
        zone->SetHandle(9120);
        zone->SetFlag(2, true);
        zone->SetName(NString(name));
        // Taking the zone out before adding it makes sure that it is listed once and in the order
        // a, b, c, whatever its creation did to the list.
        host->model.RemoveFromMarkedList(zone);
        host->model.AddToMarkedList(zone);
    }
    SendWindowMessage(explorer->Handle(), kExplorerInsertNewMessage, 120, 0);
    ASSERT_EQ(explorer->List(1).GetItemCount(), 3);
    // Each new row goes to the top, so inserting a, b, c shows c, b, a.
    const char* expected[] = {"c", "b", "a"};
    for (int row = 0; row < 3; ++row)
        EXPECT_STREQ(explorer->List(1).GetItemText(row, 0).GetText(), expected[row]) << row;
    // State image 2 goes to the third row inserted, not to the third from the top: c came last and
    // stands in row 0, while a and b keep image 1.
    EXPECT_EQ(explorer->RowStateImage(1, 0), 2);
    EXPECT_EQ(explorer->RowStateImage(1, 1), 1);
    EXPECT_EQ(explorer->RowStateImage(1, 2), 1);
}

TEST_F(ExplorerOnScreen, ToolsAndTheAddRequest) {
    ReadExample();
    OpenExplorer();
    // A material tool opens its group and is the only one checked; adding there asks for a
    // material of its type.
    explorer->SendCommand(2002);
    EXPECT_EQ(explorer->GetCurrentGroup(), 65);
    EXPECT_STREQ(explorer->GetSelection().classText.GetText(), "GLS");
    explorer->OnEdition(213, nullptr);
    // A button without a handler only checks itself: the add then carries no type code.
    explorer->LvMoveAlongTree(1, 73);
    // 2025 has an empty type code. Checking it beforehand and sending the command must leave it as
    // the checked tool, so that the add request below finds no type.
    explorer->ToolMenuManager().CheckOnly(2025, nullptr);
    explorer->SendCommand(2025);
    EXPECT_EQ(explorer->ToolMenuManager().GetFirstCheckedCommand(), 2025);
    explorer->OnEdition(213, nullptr);
    QTest::qWait(20);
    const std::vector<Host::Message> adds = host->Received(kExplorerAddMessage);
    // The first request came from the material tool, the second from 2025. The selection read
    // below belongs to the second, because the explorer keeps only its latest one.
    ASSERT_EQ(adds.size(), 2u);
    EXPECT_EQ(adds[1].lParam, reinterpret_cast<NLParam>(explorer.get()));
    EXPECT_STREQ(explorer->GetSelection().family.GetText(), "G");
    EXPECT_TRUE(explorer->GetSelection().classText.IsEmpty());

    // Commands without a feature only say so.
    const NString notAvailable = host->messages.GetMessageText(NString("MSG_NOT_AVAILABLE_IN_VERSION"));
    for (int command : {214, 215}) {
        // Cleared each time, so that the text left by 214 cannot make 215 pass.
        explorer->SetControlText(BExplorer::kStatusLineId, "");
        explorer->SendCommand(command);
        EXPECT_STREQ(explorer->StatusText().GetText(), notAvailable.GetText()) << command;
    }
    // Still the two requests from before: neither command asked for an add.
    EXPECT_EQ(host->Received(kExplorerAddMessage).size(), 2u);
}

TEST_F(ExplorerOnScreen, ALanguageChangeReCaptionsTheExplorer) {
    ReadExample();
    OpenExplorer();
    SelectInTree(host->model.FindOtypByHandle(120, 2));
    // Keeps copies of the captions, since the menu is about to change. Later they are only
    // expected to differ, so a new wording in the message file does not break the test.
    const std::string french = explorer->MenuBar().PopupCaption(0);
    const std::string frenchClose = explorer->MenuBar().ItemCaption(11205);
    // Finds the language by its code because its position depends on the message file; -1 means
    // that it is missing and stops the test at the check below.
    const int english = [&] {
        for (int i = 0; i < host->messages.GetLanguageCount(); ++i)
            if (const NString* code = host->messages.FindLanguageCode(i); code && code->IsEqual(NString("UK"))) return i;
        return -1;
    }();
    ASSERT_GE(english, 0);
    host->SetLanguage(english);
    // The explorer shares the host's message set, but its captions are rebuilt on this message, so
    // it has to follow the change of language.
    SendWindowMessage(explorer->Handle(), kExplorerRecaptionMessage, 0, 0);
    EXPECT_NE(explorer->MenuBar().PopupCaption(0), french);
    EXPECT_NE(explorer->MenuBar().ItemCaption(11205), frenchClose);
    EXPECT_TRUE(explorer->StatusText().IsEmpty());
    uitest::SaveScreenshot(*explorer, "explorer_objects_uk");
}

TEST_F(ExplorerOnScreen, TheDisplayCommandsActOnTheVisibleList) {
    ReadExample();
    OpenExplorer();
    // At first show report view and cell editing are checked.
    EXPECT_TRUE(explorer->WindowMenu().IsChecked(224));
    EXPECT_TRUE(explorer->WindowMenu().IsChecked(276));
    SelectInTree(host->model.FindOtypByHandle(120, 2));
    // 276 is a toggle: the first call makes the list read-only and clears the check, the second
    // restores both.
    explorer->SendCommand(276);
    EXPECT_FALSE(explorer->List(1).IsEditable());
    EXPECT_FALSE(explorer->WindowMenu().IsChecked(276));
    explorer->SendCommand(276);
    EXPECT_TRUE(explorer->List(1).IsEditable());

    // Each view command draws the lists its way and is the one checked; a list shown later
    // is drawn the way the checked item says.
    const struct {
        int command;
        NListViewStyle style;
    } views[] = {{221, NListViewStyle::Icon},
                 {222, NListViewStyle::SmallIcon},
                 {223, NListViewStyle::List},
                 {224, NListViewStyle::Report}};
    for (const auto& view : views) {
        explorer->SendCommand(view.command);
        // The four view items exclude one another: after 222, only 222 is checked and 221, 223 and
        // 224 are not.
        for (const auto& other : views)
            EXPECT_EQ(explorer->WindowMenu().IsChecked(other.command), other.command == view.command) << view.command;
        // Hidden lists are checked too, so a list shown later already has the chosen style.
        for (int list = 0; list < kExplorerListCount; ++list)
            EXPECT_EQ(explorer->List(list).GetViewStyle(), view.style) << view.command << " list " << list;
        // Cell editing is a separate choice, which changing the view must leave alone.
        EXPECT_TRUE(explorer->WindowMenu().IsChecked(276));
    }

    // 277 takes the state images off every list and puts them back.
    ASSERT_TRUE(explorer->AreStateImagesShown());
    // Two images, one for each of the state numbers 1 and 2 that rows carry.
    ASSERT_EQ(explorer->StateImages().Count(), 2);
    explorer->SendCommand(277);
    EXPECT_FALSE(explorer->AreStateImagesShown());
    for (int list = 0; list < kExplorerListCount; ++list) EXPECT_EQ(explorer->List(list).GetStateImageList(), nullptr);
    explorer->SendCommand(277);
    // Compares addresses: the lists must get the explorer's own image list back, not another with
    // the same content.
    for (int list = 0; list < kExplorerListCount; ++list)
        EXPECT_EQ(explorer->List(list).GetStateImageList(), &explorer->StateImages());
}

TEST_F(ExplorerOnScreen, EveryViewOnScreenInFrenchAndEnglish) {
    ReadExample();
    OpenExplorer();
    NEntityData* wall = FirstObject(&NEntityData::IsWAL);
    ASSERT_NE(wall, nullptr);
    SelectInTree(host->model.FindOtypByHandle(wall->GetHandle(), 2));
    // The program's icon is the window's.
    EXPECT_FALSE(explorer->windowIcon().isNull());
    const char* names[] = {"icons", "small_icons", "list", "report"};
    for (const char* language : {"fr", "uk"}) {
        if (std::string(language) == "uk") {
            for (int i = 0; i < host->messages.GetLanguageCount(); ++i)
                if (const NString* code = host->messages.FindLanguageCode(i); code && code->IsEqual(NString("UK")))
                    host->SetLanguage(i);
            SendWindowMessage(explorer->Handle(), kExplorerRecaptionMessage, 0, 0);
        }
        // The picture's name is picked by the distance from 221, so 223 gives names[2], "list".
        // The names must stay in the order of the commands.
        for (int command = 221; command <= 224; ++command) {
            explorer->SendCommand(command);
            QCoreApplication::processEvents();
            uitest::SaveScreenshot(*explorer,
                                   std::string("explorer_view_") + names[command - 221] + "_" + language);
        }
    }
}

TEST_F(ExplorerOnScreen, TheSplitterMovesTheEdgeBetweenTreeAndList) {
    ReadExample();
    OpenExplorer();
    const NRect tree = explorer->ControlRect(BExplorer::kTreeId);
    const NRect list = explorer->ControlRect(BExplorer::kListIds[1]);
    ASSERT_LT(tree.right, list.left);
    QWidget* client = explorer->ClientArea();
    // Aims at the middle of the gap between the panes, so the press lands on the splitter and on
    // neither pane.
    const int y = (list.top + list.bottom) / 2;
    const int x = (tree.right + list.left) / 2;
    QTest::mousePress(client, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    // A move names no button of its own but carries the left one as held down, which is how a drag
    // is told from plain hovering.
    QMouseEvent move(QEvent::MouseMove, QPointF(x + 40, y), client->mapToGlobal(QPointF(x + 40, y)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(client, &move);
    QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier, QPoint(x + 40, y));
    EXPECT_EQ(explorer->ControlRect(BExplorer::kTreeId).right, tree.right + 40);
    EXPECT_EQ(explorer->ControlRect(BExplorer::kListIds[1]).left, list.left + 40);
    // The right edge stays, so the list becomes 40 narrower while the gap keeps its width.
    EXPECT_EQ(explorer->ControlRect(BExplorer::kListIds[1]).right, list.right);
    // The frame fills the gap between the panes, down to their bottom, and goes with the tree.
    const NRect frame = explorer->ControlRect(BExplorer::kFrameId);
    EXPECT_EQ(frame.left, tree.right + 40);
    EXPECT_EQ(frame.right, list.left + 40);
    EXPECT_EQ(frame.top, list.top);
    EXPECT_EQ(frame.bottom, list.bottom);
    EXPECT_TRUE(explorer->IsControlShown(BExplorer::kFrameId));
    // 226 hides the tree and gives its room to the list, which then starts at 0. There is nothing
    // left to split, so the frame goes too; a second call brings it back.
    explorer->SendCommand(226);
    EXPECT_FALSE(explorer->IsControlShown(BExplorer::kFrameId));
    EXPECT_EQ(explorer->ControlRect(BExplorer::kListIds[1]).left, 0);
    explorer->SendCommand(226);
    EXPECT_TRUE(explorer->IsControlShown(BExplorer::kFrameId));
    // A taller window stretches the frame with the panes.
    explorer->SetClientSize(650, 450);
    QCoreApplication::processEvents();
    EXPECT_EQ(explorer->ControlRect(BExplorer::kFrameId).bottom, explorer->ControlRect(BExplorer::kListIds[1]).bottom);
    EXPECT_GT(explorer->ControlRect(BExplorer::kFrameId).bottom, frame.bottom);
}

TEST_F(ExplorerOnScreen, CloseRequestsGoToTheHostAndNeverToAHostThatHasGone) {
    ReadExample();
    OpenExplorer();
    // The menu command and the window's own close both end as a request to the host. The explorer
    // stays visible, because closing it is left to the host.
    explorer->SendCommand(11205);
    explorer->close();
    QTest::qWait(20);
    EXPECT_EQ(host->Received(kExplorerClosedMessage).size(), 2u);
    EXPECT_TRUE(explorer->isVisible());
    explorer->SendCommand(21400);
    QTest::qWait(20);
    const std::vector<Host::Message> help = host->Received(kExplorerHelpMessage);
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].wParam, 15502);

    // The explorer outlives its host here: its requests are dropped.
    explorer->SetModel(nullptr);
    host.reset();
    explorer->SendCommand(11205);
    explorer->OnEdition(216, nullptr);
    QTest::qWait(20);
    // Nothing is left to receive the requests, so reaching this point without a crash is the
    // result.
    SUCCEED();
}

// The materials of the example do not fit a small explorer: each view scrolls to their last
// row, and a right double click there acts on that row's material.
TEST_F(ExplorerOnScreen, TheMaterialsScrollToTheirLastRowInEveryView) {
    ReadExample();
    OpenExplorer();
    // The materials' group.
    explorer->LvMoveAlongTree(1, 64);
    // Small enough for the materials to overflow in every view; a larger size could make the
    // scroll bar check fail.
    explorer->resize(430, 150);
    QCoreApplication::processEvents();
    ASSERT_EQ(explorer->GetVisibleList(), 0);
    NListCtrl& materials = explorer->List(0);
    const int last = materials.GetItemCount() - 1;
    ASSERT_GT(last, 0);
    const char* names[] = {"icons", "small_icons", "list", "report"};
    for (int command = 221; command <= 224; ++command) {
        const char* name = names[command - 221];
        explorer->SendCommand(command);
        QCoreApplication::processEvents();
        // The example's materials do not fit the explorer in any view.
        EXPECT_TRUE(materials.HasVerticalScrollBar() || materials.HasHorizontalScrollBar()) << name;
        // Key presses are handled by the control that has the focus, and End must move this list
        // to its last row.
        materials.setFocus();
        QTest::keyClick(&materials, Qt::Key_End);
        const NRect cell = materials.GetCellRect(last, 0);
        EXPECT_LE(cell.bottom, materials.ClientHeight()) << name;
        EXPECT_GE(cell.top, 0) << name;
        // The report view is held only to the vertical bounds; in the others the cell must also
        // end within the width.
        if (command != 224) {
            EXPECT_LE(cell.right, materials.ClientWidth()) << name;
        }
        uitest::SaveScreenshot(*explorer, std::string("explorer_scrolled_end_") + name);

        // A right double click on the scrolled last row edits that row's material.
        const size_t edits = host->Received(kExplorerEditMessage).size();
        QTest::mouseDClick(&materials, Qt::RightButton, Qt::NoModifier,
                           QPoint(cell.left + 20, (cell.top + cell.bottom) / 2));
        QCoreApplication::processEvents();
        // The click is given in window coordinates, so finding the last row shows that the scroll
        // position is taken into account.
        EXPECT_EQ(materials.GetDoubleClickRow(), last) << name;
        EXPECT_EQ(host->Received(kExplorerEditMessage).size(), edits + 1) << name;
        EXPECT_EQ(explorer->GetSelection().entity, explorer->RowEntity(0, last)) << name;
        // Goes back to the first row, so that End has to scroll again in the next view.
        QTest::keyClick(&materials, Qt::Key_Home);
    }
}

}  // namespace
