// BExplorer: the window in which the user browses one building model: a tree of the
// building's objects on the left, on the right the list of the group that is open
// (materials, objects, network elements of one object, or variables), a menu and toolbar
// of moves and list displays, and a bottom tool bar of the kinds of entity to add. It never
// changes the model: add and edit requests are posted to the building window that owns it.
#pragma once

#include "base/NString.h"
#include "modeller/shell/NMenuManager.h"
#include "modeller/shell/NStandardToolBar.h"
#include "modeller/shell/NWindowMenu.h"
#include "modeller/windows/NExplorerFill.h"
#include "platform/ui/NImageList.h"
#include "platform/ui/NWindow.h"

#include <array>
#include <memory>

class NAppMessages;
class NBRepData;
class NDragTreeCtrl;
class NEntityData;
class NListCtrl;
class QFrame;

// Messages between the explorer and its building window.
constexpr unsigned kExplorerClearMessage = 1336;
constexpr unsigned kExplorerInsertNewMessage = 1337;
constexpr unsigned kExplorerRefreshEntityMessage = 1338;
constexpr unsigned kExplorerRecaptionMessage = 1339;
constexpr unsigned kExplorerUsageLevelMessage = 1340;
constexpr unsigned kExplorerClosedMessage = 1341;
constexpr unsigned kExplorerHelpMessage = 1342;
constexpr unsigned kExplorerAddMessage = 1343;
constexpr unsigned kExplorerEditMessage = 1344;

// What the building window reads on 1343 and 1344.
struct NExplorerSelection {
    NEntityData* entity = nullptr;
    int listGroups[kExplorerListCount] = {0, 0, 0, 0};
    int currentGroup = 120;
    NString family;
    NString classText;
};

class BExplorer : public platform::ui::NWindow, private NExplorerView {
public:
    // Control ids.
    static constexpr int kWindowToolBarId = 245;
    static constexpr int kToolBarId = 244;
    static constexpr int kTreeId = 235;
    static constexpr int kStatusLineId = 232;
    // The frame in the gap between the tree and the list, the splitter's grip.
    static constexpr int kFrameId = -1;
    static constexpr int kListIds[kExplorerListCount] = {237, 236, 238, 120};

    // The owner is the building window's handle: every request is posted to it, and one
    // that has gone receives nothing.
    explicit BExplorer(platform::ui::NWindowHandle owner);
    ~BExplorer() override;

    // Set by the owner before Create.
    void SetModel(NBRepData* model) { m_model = model; }
    void SetMessages(const NAppMessages* messages) { m_messages = messages; }
    void SetExplorerName(const NString& name) { m_name = name; }

    // Builds the window's menus, toolbars, tree and lists; true when the window exists.
    bool Create();

    const NExplorerSelection& GetSelection() const { return m_selection; }
    int GetCurrentGroup() const { return m_selection.currentGroup; }
    // The object of the current group, or the elements entry while elements are shown.
    NEntityData* GetCurrentObject() const { return m_currentObject; }
    // The single pseudo-entity that opens a surface's network elements.
    static NEntityData& ElementsEntry();

    NDragTreeCtrl& Tree() const { return *m_tree; }
    NListCtrl& List(int list) const { return *m_lists[static_cast<size_t>(list)]; }
    // The list shown, -1 for none.
    int GetVisibleList() const;
    // The entity a row of a list stands for.
    NEntityData* RowEntity(int list, int row) const;
    // The state image of a row: 2 for the row added when the list held exactly two rows.
    int RowStateImage(int list, int row) const;
    bool AreStateImagesShown() const { return m_stateImagesShown; }
    // The two state images the lists draw beside their rows' icons.
    const platform::ui::NImageList& StateImages() const { return m_stateImageList; }
    NString StatusText() const;
    NMenuManager& WindowMenuManager() { return m_windowMenuManager; }
    NMenuManager& ToolMenuManager() { return m_toolMenuManager; }
    NWindowMenu& WindowMenu() { return m_windowMenu; }
    NStandardToolBar& ToolBar() { return m_toolBar; }
    bool IsToolBarShown() const { return m_toolBarShown; }
    bool IsTreeShown() const { return m_treeShown; }

    // Shows the group in list `mode`: nothing (true) for a negative mode, false for the handle -1.
    bool DisplayLvGroupItems(int mode, int handle);
    // 1 go to the handle's group, 2 up, 3 enter the selection.
    void LvMoveAlongTree(int mode, int handle);
    void GoToGroup(int mode, int handle, bool force);
    void UpdateMenusAndToolbars(int group);
    void OnEntityTool(int command);
    void OnEdition(int command, NEntityData* entity);
    void ClearListView(int list);
    void ClearTreeView();

    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam wParam,
                                          platform::ui::NLParam lParam) override;

protected:
    void OnCommand(int command) override;
    void OnShow() override;
    void OnSize(int width, int height) override;
    bool OnClose() override;
    void OnMouse(const platform::ui::NMouseEvent& event) override;
    void OnOk() override;
    void OnHelp() override;

private:
    // NExplorerView
    int ShownGroup(int list) const override;
    void AddRow(int list, NEntityData* entity) override;
    NTreeItemId InsertTreeItem(NTreeItemId parent, NEntityData* object) override;

    void AddEntityToList(int list, NEntityData* entity);
    void FillRowTexts(int list, int row, NEntityData* entity, int textList);
    void RefreshEntityRows(NEntityData* entity);
    void ShowOnlyList(int list);
    void SetStatusText(const NString& text);
    void PostToOwner(unsigned message, platform::ui::NWParam wParam);
    void RequestClose();
    void MoveCommand(int command);
    void OnListViewDisplayMode(int command);
    void ToggleToolBar();
    void ToggleTree();
    void Layout(int width, int height);
    void RecordRects();
    // The frame spans the gap between the two panes, down to their bottom.
    void PlaceFrame(const platform::ui::NRect& tree, const platform::ui::NRect& list);
    void LoadStateImages();
    void OnTreeSelection();
    void Recaption();

    platform::ui::NWindowHandle m_owner;
    const NAppMessages* m_messages = nullptr;
    NMenuManager m_windowMenuManager;
    NMenuManager m_toolMenuManager;
    NWindowMenu m_windowMenu;
    NStandardToolBar m_windowToolBar;
    NStandardToolBar m_toolBar;
    NBRepData* m_model = nullptr;
    bool m_shown = false;
    bool m_created = false;
    NEntityData* m_currentObject = nullptr;
    NExplorerSelection m_selection;
    NString m_name;
    NDragTreeCtrl* m_tree = nullptr;
    std::array<NListCtrl*, kExplorerListCount> m_lists{};
    platform::ui::NImageList m_stateImageList{16};
    QFrame* m_frame = nullptr;
    NExplorerTreeIndex m_treeIndex;
    NExplorerSiblingTexts m_siblingTexts;
    // Reused for every row filled.
    NExplorerRowTexts m_rowTexts;
    bool m_stateImagesShown = true;
    bool m_toolBarShown = true;
    bool m_treeShown = true;
    bool m_dragging = false;
    platform::ui::NPoint m_pressPoint;
    platform::ui::NRect m_treeRect;
    platform::ui::NRect m_listRect;
    platform::ui::NRect m_pressTreeRect;
    platform::ui::NRect m_pressListRect;
};
