// The explorer window: creation, the group walk, the fill of its tree and lists, its
// layout and splitter, and the requests it posts to its building window.

#include "modeller/windows/BExplorer.h"

#include "base/NFileName.h"
#include "model/NBRepData.h"
#include "model/NEntityCast.h"
#include "modeller/model/NModelQueries.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NDialogFields.h"
#include "modeller/shell/NDragTreeCtrl.h"
#include "modeller/shell/NListCtrl.h"
#include "modeller/shell/NSharedGdi.h"
#include "modeller/windows/NExplorerTools.h"
#include "platform/ui/NToolBar.h"

#include <QCursor>
#include <QFrame>
#include <QToolBar>
#include <QTreeWidget>

using platform::ui::NHorizontalAlign;
using platform::ui::NMessageResult;
using platform::ui::NMouseAction;
using platform::ui::NMouseEvent;
using platform::ui::NRect;

namespace {

// The accented letters in these texts are Latin-1 bytes written as hex escapes. An escape takes in
// every hex digit after it, so a text in which a to f or a digit follows the accent must be split
// into two literals.
const char kEmptyGroupText[] = "Cette entit\xE9 ne contient aucun sous-\xE9l\xE9ment";
const char kNotAccessibleText[] = "L'\xE9l\xE9ment n'est pas accessible pour ce niveau d'utilisation";
const char kNotAvailableKey[] = "MSG_NOT_AVAILABLE_IN_VERSION";
const char kElementsIcon[] = "mrv_move_todn_s";

constexpr int kWindowMenuPopups = 4;
// Lies outside the range of list indexes, so ClearListView can tell "all lists" from a single
// index before it indexes anything.
constexpr int kClearAllLists = 9876;
// The program's icon, as the main window shows it.
constexpr int kWindowIcon = 22;
// The state image files, state 1 first, and their see-through colour, red.
const char* const kStateImageFiles[] = {"Bitmaps/mrv_state_1.bmp", "Bitmaps/mrv_state_2.bmp"};
constexpr platform::ui::NColourRef kStateImageMask = 0x0000FF;
// Serves three gaps: between the window tool bar and the panes, between tree and list, and between
// the lower tool bar and the status line.
constexpr int kPaneGap = 5;
constexpr int kPaneBottomMargin = 28;
constexpr int kTreeRight = 199;
constexpr int kListLeft = 205;
constexpr int kInitialPaneHeight = 220;
constexpr int kWidth = 650;
constexpr int kHeight = 350;

struct ColumnLayout {
    const char* title;
    int width;
};

// The position in this array is the list index used throughout the window: Create reads
// kColumns[list]. FillRowTexts drops texts that have no column, so the number of columns here caps
// what a row shows.
const std::vector<ColumnLayout> kColumns[kExplorerListCount] = {
    {{"Nom", 120}, {"Conductivit\xE9", 70}, {"Capacit\xE9", 70}, {"Masse vol.", 70}, {"Trans.", 100},
     {"Absor.", 100}, {"Emiss.", 100}, {"ThExCoef", 100}},
    {{"Nom", 180}, {" ", 20}, {"Dimension", 82}, {"Volume 1", 95}, {"Volume 2", 95}},
    {{"Nom", 100}, {"xMaterial", 80}, {"xWidth", 100}, {"xCond", 40}, {"xCapa", 40}, {"xDens", 40}, {"xAbs", 40},
     {"xTrans", 40}},
    {{"Nom", 180}, {"Propri\xE9taire", 100}, {"Variable", 180}, {"Unit\xE9", 60}},
};

bool IsOneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

// Handles of the groups whose members go in the variable list. None of them falls in 61 to 66, the
// range LvMoveAlongTree sends to the material list.
bool IsVariableGroup(int handle) { return IsOneOf(handle, {9, 71, 72, 73, 75, 76, 77, 81, 103}); }

// A sub-sub-class without an icon gets icon 0, because FindIconIndex answers with a negative
// number for it and that is no valid image index.
int IconOf(const NEntityData* entity) {
    const int index = FindIconIndex(entity->GetSubSubClass());
    return index < 0 ? 0 : index;
}

// The elements entry: an empty name, every flag but the eighth set, filed as an object.
NEntityData& BuildElementsEntry() {
    // Static, because rows keep the entry's address as their item data and the walk recognises the
    // entry by comparing addresses.
    static NEntityData entry;
    entry.SetSubSubClassText(NString(kElementsIcon));
    entry.SetKey(NString("OXXXXX"));
    entry.SetFlagText(NString("XXXXXXXxX"));
    return entry;
}

}  // namespace

// One entry serves the whole program and is set up on the first call. Its owner handle changes:
// DisplayLvGroupItems writes there the group whose elements the entry opens.
NEntityData& BExplorer::ElementsEntry() {
    static NEntityData& entry = BuildElementsEntry();
    return entry;
}

BExplorer::BExplorer(platform::ui::NWindowHandle owner) : m_owner(owner), m_windowMenu(kWindowMenuPopups) {}

// The null test covers an explorer that goes away without Create having made its lists.
BExplorer::~BExplorer() {
    for (int list = 0; list < kExplorerListCount; ++list)
        if (m_lists[static_cast<size_t>(list)]) ClearListView(list);
}

// Each call resets the selection, the drag state and the rectangles, but the menus, bars and
// controls are built once: m_created ends later calls early. The controls get provisional
// rectangles here, and Layout gives them their real places.
bool BExplorer::Create() {
    ElementsEntry();
    m_dragging = false;
    m_shown = false;
    m_selection.entity = nullptr;
    m_currentObject = nullptr;
    m_treeRect = m_listRect = NRect{};
    // The same group that command 11145 falls back to in MoveCommand.
    m_selection.currentGroup = 120;
    if (m_created) return true;

    SetIcon(GetLargeIcons(), kWindowIcon);
    m_windowMenuManager.SetMessages(m_messages);
    m_toolMenuManager.SetMessages(m_messages);
    DefineExplorerWindowMenu(m_windowMenuManager);
    m_windowMenuManager.SetMenu(&m_windowMenu);
    m_windowMenuManager.BuildMenu();
    m_windowMenu.ShowOn(MenuBar(), &GetSmallIcons());
    m_windowToolBar.SetMessages(m_messages);
    m_windowToolBar.Create(m_windowMenuManager, this, kWindowToolBarId);

    DefineExplorerToolMenu(m_toolMenuManager);
    m_toolBar.SetMessages(m_messages);
    m_toolBar.Create(m_toolMenuManager, this, kToolBarId);

    AddControl(kStatusLineId, platform::ui::NControlKind::SunkenLabel, NRect{0, 0, 10, 10}, "");

    m_frame = new QFrame(ClientArea());
    m_frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The frame covers the gap between tree and list. Letting the mouse through leaves the press
    // to the client area, where OnMouse starts the splitter drag.
    m_frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    AttachControl(kFrameId, m_frame);

    // The client area is the Qt parent and so deletes the tree; m_tree only refers to it. The same
    // holds for the frame and the lists.
    m_tree = new NDragTreeCtrl(ClientArea());
    AttachControl(kTreeId, m_tree);
    m_tree->setGeometry(10, 10, 90, 120);
    m_tree->SetImageList(&GetSmallIcons());
    // Buttons, lines and lines at root; the branches are not dragged in the explorer.
    m_tree->ModifyStyleBits(platform::ui::kTreeButtons | platform::ui::kTreeLines | platform::ui::kTreeLinesAtRoot |
                                platform::ui::kTreeNoDragDrop | platform::ui::kTreeShowSelectionAlways,
                            true);
    m_tree->ModifyStyleBits(platform::ui::kTreeEditLabels, false);
    // With the tree as context object, Qt drops the connection when the tree is destroyed, so the
    // lambda does not outlive it.
    QObject::connect(m_tree, &QTreeWidget::itemSelectionChanged, m_tree, [this] { OnTreeSelection(); });

    // Done before the lists are made, since each of them is given a pointer to this image list.
    LoadStateImages();
    for (int list = 0; list < kExplorerListCount; ++list) {
        auto* control = new NListCtrl(ClientArea());
        m_lists[static_cast<size_t>(list)] = control;
        AttachControl(kListIds[list], control);
        control->setGeometry(10, 10, 90, 120);
        control->SetParentWindow(Handle());
        control->SetSmallImageList(&GetSmallIcons());
        control->SetNormalImageList(&GetLargeIcons());
        control->SetStateImageList(&m_stateImageList);
        const std::vector<ColumnLayout>& columns = kColumns[list];
        for (size_t c = 0; c < columns.size(); ++c)
            control->InsertColumn(static_cast<int>(c), NString(columns[c].title), columns[c].width,
                                  c == 0 ? NHorizontalAlign::Left : NHorizontalAlign::Centre);
    }
    m_created = true;
    return true;
}

// The pictures are loaded once; a list that already holds images is left alone. Their order
// matters, because a row's state number picks the picture by position.
void BExplorer::LoadStateImages() {
    if (m_stateImageList.Count() > 0) return;
    for (const char* file : kStateImageFiles) {
        const NString path = JoinPath(GetAppDirectory(), NString(file));
        // A missing picture leaves a see-through one, so that state 2 stays the second.
        if (m_stateImageList.AddFromFile(path.GetText(), kStateImageMask) < 0)
            m_stateImageList.AddBlank(kStateImageMask, kStateImageMask);
    }
}

// --- Fill --------------------------------------------------------------------------------

int BExplorer::ShownGroup(int list) const { return m_selection.listGroups[list]; }

void BExplorer::AddRow(int list, NEntityData* entity) { AddEntityToList(list, entity); }

// The item carries the object's address as its data, which OnTreeSelection reads back. A root item
// is inserted with position -1 and is not entered in m_siblingTexts; for a child, Insert both
// records the name and gives its sorted position, so the recorded texts must match the children in
// the tree.
NTreeItemId BExplorer::InsertTreeItem(NTreeItemId parent, NEntityData* object) {
    const int icon = IconOf(object);
    const uintptr_t data = reinterpret_cast<uintptr_t>(object);
    if (parent == kNoTreeItem) return m_tree->InsertItemAt(kNoTreeItem, -1, object->GetName(), icon, icon, data);
    // Sorted among the siblings by the texts the explorer gave them: nothing is read back
    // from the tree, whose items only the explorer adds (no label editing, no dragging).
    return m_tree->InsertItemAt(parent, m_siblingTexts.Insert(parent, object->GetName()), object->GetName(), icon,
                                icon, data);
}

// An entity with flag 2 clear is left out without notice, so a list can hold fewer rows than its
// group has members.
void BExplorer::AddEntityToList(int list, NEntityData* entity) {
    if (!entity->GetFlag(2)) return;
    NListCtrl& control = List(list);
    // The count is taken before the insertion, so the third row added gets state 2 and the others
    // state 1. As rows are asked for at position 0, adding A, B, C, D gives D, C, B, A, with state
    // 2 on C.
    const int state = control.GetItemCount() == 2 ? 2 : 1;
    const int row = control.InsertItem(0, entity->GetName(), IconOf(entity));
    control.SetItemStateImage(row, state);
    control.SetItemData(row, reinterpret_cast<uintptr_t>(entity));
    FillRowTexts(list, row, entity, list);
}

// The list argument says where the texts are written, textList which list's set of texts is built.
// m_rowTexts is a buffer reused for each row. With 8 texts and 4 columns, columns 1 to 3 and then
// column 0 are written; with no texts, the row keeps the name it was inserted with.
void BExplorer::FillRowTexts(int list, int row, NEntityData* entity, int textList) {
    FillExplorerRowTexts(*m_model, entity, textList, m_rowTexts);
    NListCtrl& control = List(list);
    const int columns = control.GetColumnCount();
    for (int c = 1; c < m_rowTexts.count && c < columns; ++c) control.SetItemText(row, c, m_rowTexts.texts[c]);
    if (m_rowTexts.count > 0) control.SetItemText(row, 0, m_rowTexts.texts[0]);
}

// Touches the visible list alone and does nothing for a null entity. The loop goes on after a
// match, so an entity that stands in several rows is updated in each.
void BExplorer::RefreshEntityRows(NEntityData* entity) {
    const int list = GetVisibleList();
    if (list < 0 || !entity) return;
    NListCtrl& control = List(list);
    for (int row = 0; row < control.GetItemCount(); ++row)
        if (RowEntity(list, row) == entity) FillRowTexts(list, row, entity, kMaterialList);
    control.Redraw();
}

// Gives null for a row outside the list, and also for a row whose data has been zeroed. Callers
// can therefore pass a double-click row unchecked and test the result.
NEntityData* BExplorer::RowEntity(int list, int row) const {
    const NListCtrl& control = List(list);
    if (row < 0 || row >= control.GetItemCount()) return nullptr;
    return reinterpret_cast<NEntityData*>(control.GetItemData(row));
}

int BExplorer::RowStateImage(int list, int row) const { return List(list).GetItemStateImage(row); }

// The rows go, the entities stay: the item data are plain pointers that the list does not own.
// They are zeroed before the deletion, so code that reads a row while the list empties finds null
// instead of an entity.
void BExplorer::ClearListView(int list) {
    if (list == kClearAllLists) {
        for (int i = 0; i < kExplorerListCount; ++i) ClearListView(i);
        return;
    }
    NListCtrl& control = List(list);
    for (int row = 0; row < control.GetItemCount(); ++row) control.SetItemData(row, 0);
    control.DeleteAllItems();
}

void BExplorer::ClearTreeView() {
    // Every item goes, whatever the model holds.
    QSignalBlocker quiet(m_tree);
    // Signals are blocked because clearing a tree with a selected item would otherwise call
    // OnTreeSelection and refill a list in the middle of the clearing.
    m_tree->clear();
    m_treeIndex.Clear();
    // The sibling texts must empty together with the tree, or the next insertions would get
    // positions counted among items that are gone.
    m_siblingTexts.Clear();
}

// --- Walk --------------------------------------------------------------------------------

int BExplorer::GetVisibleList() const {
    // Asks isHidden and not isVisible, so the answer does not depend on the explorer itself being
    // on screen. The first list not hidden wins, and -1 means there is none.
    for (int list = 0; list < kExplorerListCount; ++list)
        if (m_lists[static_cast<size_t>(list)] && !List(list).isHidden()) return list;
    return -1;
}

// Hides the others before showing the chosen one, which leaves a single list for GetVisibleList to
// find.
void BExplorer::ShowOnlyList(int list) {
    for (int i = 0; i < kExplorerListCount; ++i)
        if (i != list) List(i).hide();
    List(list).show();
}

// Here mode is the list index to fill. A negative one counts as success and changes nothing;
// handle -1 or an index past the last list fails, also before anything is cleared. Otherwise the
// list is emptied, its group recorded, the members added, and this list alone shown.
bool BExplorer::DisplayLvGroupItems(int mode, int handle) {
    if (mode < 0) return true;
    if (handle == -1 || mode >= kExplorerListCount) return false;
    ClearListView(mode);
    m_selection.listGroups[mode] = handle;
    m_selection.currentGroup = handle;
    const std::vector<NEntityData*> members = GroupMembers(*m_model, mode, handle);
    if (mode == kElementList) {
        m_currentObject = &ElementsEntry();
    } else {
        m_currentObject = m_model->FindOtypByHandle(handle, 2);
    }
    for (NEntityData* entity : members) AddEntityToList(mode, entity);
    // Objects of this class get an extra row that opens their elements. It is added last and so
    // asked for at the top. For group 130 the entry's owner handle becomes 130, and a double click
    // on it then opens the element list for 130.
    if (mode != kElementList && m_currentObject && m_currentObject->IsOtyp() && m_currentObject->IsClassSF()) {
        NEntityData& entry = ElementsEntry();
        entry.SetOwnerHandle(handle);
        AddEntityToList(mode, &entry);
    }
    ShowOnlyList(mode);
    // Counts the rows and not the members, so a group whose members were all refused by flag 2 is
    // reported as empty too.
    if (List(mode).GetItemCount() == 0) SetStatusText(NString(kEmptyGroupText));
    return true;
}

// Mode 1 opens the group given by handle, mode 2 goes one step up, and mode 3 opens the
// double-clicked row; modes 2 and 3 ignore handle. Paths that break out of the switch refresh the
// tools for the current group, while those that return skip it.
void BExplorer::LvMoveAlongTree(int mode, int handle) {
    switch (mode) {
        case 1:
            DisplayLvGroupItems(m_model->GetTable().GetListIndexOfHandle(handle), handle);
            break;
        case 2: {
            // GetOwnerHandle is the group an object opens, GetHandle the group to go up to. In
            // group 130, an object with owner handle 130 and handle 3 leads to group 3. The inner
            // call refreshes the tools, hence the return.
            NOTypData* object = m_model->FindOtypByHandle(m_selection.currentGroup, 2);
            if (object && object->GetOwnerHandle() == m_selection.currentGroup) LvMoveAlongTree(1, object->GetHandle());
            return;
        }
        case 3: {
            const int list = GetVisibleList();
            if (list == kObjectList) {
                NEntityData* entity = RowEntity(list, List(list).GetDoubleClickRow());
                if (!entity) return;
                m_currentObject = entity;
                // Tested first, by address: the shared entry goes to the element list, whatever
                // its flag 6 says. For other rows a clear flag 6 stops the step with a message.
                if (entity == &ElementsEntry()) {
                    DisplayLvGroupItems(kElementList, entity->GetOwnerHandle());
                } else if (!entity->GetFlag(6)) {
                    SetStatusText(NString(kNotAccessibleText));
                    return;
                } else {
                    const int target = entity->GetOwnerHandle();
                    // The target group decides the list: 71 opens in the variable list, 63 in the
                    // material list, and 130 in the object list.
                    const int display = IsVariableGroup(target) ? kVariableList
                                        : (target >= 61 && target <= 66) ? kMaterialList
                                                                         : kObjectList;
                    DisplayLvGroupItems(display, target);
                }
            } else if (list == kMaterialList) {
                // A material opens nothing.
                return;
            } else {
                return;
            }
            break;
        }
        default:
            return;
    }
    UpdateMenusAndToolbars(m_selection.currentGroup);
}

// Opening the group already current is skipped unless force is set, which makes the call refill
// the list. The test applies to mode 1 alone, since the other modes do not go by handle.
void BExplorer::GoToGroup(int mode, int handle, bool force) {
    if (mode == 1 && handle == m_selection.currentGroup && !force) return;
    LvMoveAlongTree(mode, handle);
}

void BExplorer::MoveCommand(int command) {
    switch (command) {
        case 11142:
            // Going up from the element list returns to the object's own group. That group is
            // still m_selection.currentGroup, as the element list was opened with the same handle,
            // so without force GoToGroup would return at once.
            if (m_currentObject == &ElementsEntry())
                GoToGroup(1, ElementsEntry().GetOwnerHandle(), true);
            else
                LvMoveAlongTree(2, 0);
            break;
        case 11141:
        case 11143:
            GoToGroup(1, 3, false);
            break;
        case 11144:
            GoToGroup(1, 7, false);
            break;
        case 11147:
            GoToGroup(1, 5, false);
            break;
        case 11146:
            GoToGroup(1, 15, false);
            break;
        default:  // 11145
            // Groups below 120 lead to 120, others are shown again: 71 gives 120, 135 stays 135.
            // Force is needed because the target can be the current group.
            GoToGroup(1, m_selection.currentGroup < 120 ? 120 : m_selection.currentGroup, true);
            break;
    }
    // A step that returns early can leave a double-clicked row as the current object, so it is
    // looked up again from the group. The elements entry is kept, because the step up in case
    // 11142 depends on it.
    if (m_currentObject != &ElementsEntry()) m_currentObject = m_model->FindOtypByHandle(m_selection.currentGroup, 2);
}

// An empty selection or an item without data is ignored. Otherwise the group that the chosen
// object opens is shown, in the list its handle belongs to.
void BExplorer::OnTreeSelection() {
    const QList<QTreeWidgetItem*> chosen = m_tree->selectedItems();
    if (chosen.isEmpty()) return;
    auto* entity = reinterpret_cast<NEntityData*>(m_tree->ItemData(reinterpret_cast<NTreeItemId>(chosen.front())));
    if (!entity) return;
    LvMoveAlongTree(1, entity->GetOwnerHandle());
}

// --- Tools -------------------------------------------------------------------------------

void BExplorer::UpdateMenusAndToolbars(int group) {
    NExplorerGroupObject object;
    if (NOTypData* found = m_model ? m_model->FindOtypByHandle(group, 2) : nullptr) {
        object.exists = true;
        object.classCode = found->GetClassCode();
        object.typeCode = found->GetTypeCode();
    }
    const bool allowed = UpdateExplorerTools(m_toolMenuManager, group, object);
    if (group > 0) m_windowMenuManager.EnableGroup(&m_windowMenu, 213, allowed);
}

// Leaves the chosen tool as the checked one, which OnEdition reads when something is added. The
// list changes only if the tool names a group other than 0 and other than the current one, so
// choosing a second tool of the same group does not refill it.
void BExplorer::OnEntityTool(int command) {
    const NExplorerTool* tool = FindExplorerTool(command);
    if (!tool) return;
    m_selection.family = tool->family;
    m_selection.classText = tool->classText;
    m_toolMenuManager.CheckOnly(command, nullptr);
    if (tool->group != 0 && tool->group != m_selection.currentGroup) {
        DisplayLvGroupItems(kMaterialList, tool->group);
        UpdateMenusAndToolbars(m_selection.currentGroup);
    }
}

// The posted message carries a pointer to the explorer and no details, so m_selection must be
// filled before posting and is what the owner can read afterwards. For 216 the entity can be null,
// when the double click hit no row. Commands 214 and 215 end in the default case.
void BExplorer::OnEdition(int command, NEntityData* entity) {
    switch (command) {
        case 213:
            m_selection.family = FamilyLetterOfGroupHandle(m_selection.currentGroup);
            m_selection.classText = CommandTypeCode(m_toolMenuManager.GetFirstCheckedCommand());
            PostToOwner(kExplorerAddMessage, kExplorerAddMessage);
            return;
        case 216:
            m_selection.entity = entity;
            PostToOwner(kExplorerEditMessage, kExplorerEditMessage);
            return;
        default:
            SetStatusText(m_messages ? m_messages->GetMessageText(NString(kNotAvailableKey)) : NString());
            return;
    }
}

// --- Commands and messages ---------------------------------------------------------------

void BExplorer::PostToOwner(unsigned message, platform::ui::NWParam wParam) {
    // Posted and not sent: the call returns before the owner handles the message, so the explorer
    // must still exist at that later moment.
    platform::ui::PostWindowMessage(m_owner, message, wParam, reinterpret_cast<platform::ui::NLParam>(this));
}

void BExplorer::RequestClose() { PostToOwner(kExplorerClosedMessage, 1); }

// The order of the tests counts: 225 and 226 lie inside the range 221 to 277 and must be caught
// before it, or they would be taken for display commands.
void BExplorer::OnCommand(int command) {
    if (command == 11205) {
        RequestClose();
    } else if (command >= 213 && command <= 215) {
        OnEdition(command, nullptr);
    } else if (command >= 11141 && command <= 11147) {
        MoveCommand(command);
    } else if (command == 225) {
        ToggleToolBar();
    } else if (command == 226) {
        ToggleTree();
    } else if (command >= 2001 && command <= 2024) {
        OnEntityTool(command);
    } else if (command >= 221 && command <= 277) {
        OnListViewDisplayMode(command);
    } else if (command >= 21400 && command <= 21409) {
        // Command 21400 is posted as 15502, the others under their own number. The last argument
        // is 0 and not the explorer, so PostToOwner is not used.
        platform::ui::PostWindowMessage(m_owner, kExplorerHelpMessage, command == 21400 ? 15502 : command, 0);
    } else if (command >= 2025 && command <= 2027) {
        // Buttons without a handler: pressing only checks them.
    } else {
        NWindow::OnCommand(command);
    }
}

void BExplorer::OnListViewDisplayMode(int command) {
    const int list = GetVisibleList();
    if (list < 0) return;
    // Every list takes the display, so that the checked item tells how the list shown is drawn.
    if (command >= 221 && command <= 224) {
        // The order must follow the command numbers from 221 to 224: 223, for example, takes
        // styles[2], the List style.
        const NListViewStyle styles[] = {NListViewStyle::Icon, NListViewStyle::SmallIcon, NListViewStyle::List,
                                         NListViewStyle::Report};
        for (NListCtrl* control : m_lists) control->SetViewStyle(styles[command - 221]);
    } else if (command == 277) {
        m_stateImagesShown = !m_stateImagesShown;
        // A null image list takes the state pictures away; the rows keep their state numbers, so
        // the pictures can return without a refill.
        for (NListCtrl* control : m_lists) control->SetStateImageList(m_stateImagesShown ? &m_stateImageList : nullptr);
    }
    if (command == 276) {
        // The new value comes from the visible list and goes to every list, so they agree
        // afterwards and one menu mark is enough.
        const bool editable = !List(list).IsEditable();
        for (NListCtrl* control : m_lists) control->SetEditable(editable);
        m_windowMenu.Check(276, editable);
    } else {
        m_windowMenuManager.CheckRadioItem(&m_windowMenu, command, true);
    }
    List(list).Redraw();
}

NMessageResult BExplorer::OnMessage(unsigned message, platform::ui::NWParam wParam, platform::ui::NLParam lParam) {
    switch (message) {
        case kExplorerClearMessage:
            ClearListView(kClearAllLists);
            ClearTreeView();
            return 0;
        case kExplorerInsertNewMessage:
            if (m_model) FillExplorerFromNewEntities(*m_model, *this, m_treeIndex);
            return 0;
        case kExplorerRefreshEntityMessage:
            RefreshEntityRows(reinterpret_cast<NEntityData*>(lParam));
            return 0;
        case kExplorerRecaptionMessage:
            Recaption();
            return 0;
        case kExplorerUsageLevelMessage:
            // From here on OnSize lays the window out, even if OnShow has not run yet.
            m_shown = true;
            if (m_model) {
                m_windowMenuManager.SetUsageLevel(&m_windowMenu, m_model->GetUsageLevel());
                m_toolMenuManager.SetUsageLevel(nullptr, m_model->GetUsageLevel());
            }
            return 0;
        case kListLeftDoubleClickMessage:
            LvMoveAlongTree(3, 0);
            return 0;
        case kListRightDoubleClickMessage: {
            const int list = GetVisibleList();
            // A double click beside the rows gives a null entity, which is passed on in the
            // selection.
            if (list >= 0) OnEdition(216, RowEntity(list, List(list).GetDoubleClickRow()));
            return 0;
        }
        default:
            return NWindow::OnMessage(message, wParam, lParam);
    }
}

// Besides translating the menu, this empties the status line.
void BExplorer::Recaption() {
    m_windowMenuManager.TranslateMenu();
    SetStatusText(NString());
}

void BExplorer::SetStatusText(const NString& text) { SetControlText(kStatusLineId, text.GetText()); }

NString BExplorer::StatusText() const { return NString(ControlText(kStatusLineId).c_str()); }

// --- Window ------------------------------------------------------------------------------

void BExplorer::OnShow() {
    Recaption();
    // The rectangles are set first because Layout takes the top and the list's left edge from
    // m_listRect and works out only the rest.
    const int top = m_windowToolBar.GetHeight() + kPaneGap;
    m_treeRect = NRect{0, top, kTreeRight, top + kInitialPaneHeight};
    m_listRect = NRect{kListLeft, top, kWidth, top + kInitialPaneHeight};
    MoveTo(0, 0);
    SetClientSize(kWidth, kHeight);
    // Set after the resize, so that, unless the flag was already up, a size event from
    // SetClientSize does not lay out the panes before the explicit call below.
    m_shown = true;
    Layout(ClientSize().width, ClientSize().height);
    RecordRects();
    ToggleToolBar();
    m_windowMenuManager.CheckRadioItem(&m_windowMenu, 224, true);
    m_windowMenu.Check(276, true);
}

void BExplorer::OnSize(int width, int height) {
    if (m_shown) Layout(width, height);
}

// Works upwards from the bottom edge: lower tool bar, status line, panes. At height 350 with a bar
// 30 high, the status line is placed at 315 and the panes end at 287; without the bar they end at
// 322. The list takes up changes in width while the tree keeps its own.
void BExplorer::Layout(int width, int height) {
    m_windowToolBar.AutoSize();
    int bottom = height;
    if (platform::ui::NToolBar* bar = m_toolBar.GetControl()) {
        if (m_toolBarShown) {
            const int barHeight = bar->Height();
            bar->Bar()->setGeometry(0, height - barHeight, width, barHeight);
            bottom -= barHeight + kPaneGap;
        }
    }
    PlaceStatusLine(*this, kStatusLineId, bottom, width);
    const int paneBottom = bottom - kPaneBottomMargin;
    const int top = m_listRect.top;
    // With the tree hidden, the 0 is stored in m_listRect.left as well, and ToggleTree looks for
    // it when the tree returns. m_treeRect stays as it was.
    const int listLeft = m_treeShown ? m_listRect.left : 0;
    m_listRect = NRect{listLeft, top, width, paneBottom};
    if (m_treeShown) {
        m_treeRect = NRect{0, top, listLeft - kPaneGap, paneBottom};
        SetControlRect(kTreeId, m_treeRect);
    }
    // Hidden lists are placed too, so ShowOnlyList can switch between them without a new layout.
    for (int id : kListIds) SetControlRect(id, m_listRect);
    PlaceFrame(m_treeRect, m_listRect);
}

void BExplorer::PlaceFrame(const NRect& tree, const NRect& list) {
    if (!m_frame) return;
    m_frame->setVisible(m_treeShown);
    if (m_treeShown) SetControlRect(kFrameId, NRect{tree.right, list.top, list.left, list.bottom});
}

// Reads the places back from the controls, so that later Layout calls start from what is on
// screen. The first list stands for all, as they share one rectangle.
void BExplorer::RecordRects() {
    m_treeRect = ControlRect(kTreeId);
    m_listRect = ControlRect(kListIds[0]);
}

void BExplorer::ToggleToolBar() {
    m_toolBarShown = !m_toolBarShown;
    if (platform::ui::NToolBar* bar = m_toolBar.GetControl()) bar->Bar()->setVisible(m_toolBarShown);
    if (m_toolBarShown || m_treeShown) {
        SetControlRect(kTreeId, m_treeRect);
        for (int id : kListIds) SetControlRect(id, m_listRect);
    }
    Layout(ClientSize().width, ClientSize().height);
}

void BExplorer::ToggleTree() {
    m_treeShown = !m_treeShown;
    m_tree->setVisible(m_treeShown);
    // Layout set the left edge to 0 while the tree was hidden. It is rebuilt from the remembered
    // tree: a right edge of 200 puts the list back at 205.
    if (m_treeShown && m_listRect.left == 0) m_listRect.left = m_treeRect.right + kPaneGap;
    Layout(ClientSize().width, ClientSize().height);
}

// Drives the splitter: a left press starts the drag, moves shift both panes, and the release ends
// it. Grabbing the mouse keeps the moves coming when the pointer leaves the client area.
void BExplorer::OnMouse(const NMouseEvent& event) {
    if (event.action == NMouseAction::Down && event.button == platform::ui::kLeftButton && !m_dragging) {
        ClientArea()->grabMouse(QCursor(Qt::SizeHorCursor));
        setFocus();
        m_dragging = true;
        m_pressPoint = {event.x, event.y};
        m_pressTreeRect = ControlRect(kTreeId);
        m_pressListRect = ControlRect(kListIds[0]);
    } else if (event.action == NMouseAction::Move && m_dragging) {
        // Measured from the press and applied to the rectangles of that moment, so no error builds
        // up over many moves. Pressing at 202 and moving to 232 takes a tree edge of 200 to 230
        // and a list edge of 205 to 235.
        const int dx = event.x - m_pressPoint.x;
        NRect tree = m_pressTreeRect;
        NRect list = m_pressListRect;
        tree.right += dx;
        list.left += dx;
        // A move that would leave either pane without width is ignored, and the panes stay at the
        // last valid place.
        if (tree.right <= tree.left || list.left >= list.right) return;
        SetControlRect(kTreeId, tree);
        for (int id : kListIds) SetControlRect(id, list);
        PlaceFrame(tree, list);
    } else if (event.action == NMouseAction::Up && m_dragging) {
        ClientArea()->releaseMouse();
        m_dragging = false;
        // During the drag only the controls moved. Recording their places now lets the next Layout
        // keep the new split.
        RecordRects();
        // The capture has gone: the visible list closes its edit popup.
        const int list = GetVisibleList();
        if (list >= 0) platform::ui::SendWindowMessage(List(list).Handle(), kListCloseEditBoxMessage, 0, 0);
    }
}

// Returning false keeps the window open until the owner acts on the request. Without an owner
// nobody would answer it, so the close goes ahead.
bool BExplorer::OnClose() {
    if (m_owner == 0) return true;
    // The building window destroys the explorer when it gets the request.
    RequestClose();
    return false;
}

// Without an owner the window is just hidden and can be shown again; with one, it takes the same
// path as closing.
void BExplorer::OnOk() {
    if (m_owner == 0) {
        hide();
        return;
    }
    RequestClose();
}

// Goes through OnCommand, whose help range posts 21401 unchanged to the owner.
void BExplorer::OnHelp() { OnCommand(21401); }
