// FBuilding: the modeless building window. It owns one building model and the Dorvex data
// file it was read from or is written to, offers New, Open, Save and Save As, opens
// explorers and 3D views on the model, runs the data dialogs the explorers ask for and keeps
// the explorers up to date after each change. Its children close with it.
#pragma once

#include "base/NFileName.h"
#include "model/NBRepData.h"
#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NBuildingWindowList.h"
#include "modeller/shell/NMenuManager.h"
#include "modeller/shell/NStandardToolBar.h"
#include "modeller/shell/NWindowMenu.h"
#include "modeller/windows/NBuildingRules.h"
#include "platform/ui/NWindow.h"

#include <functional>
#include <vector>

class B3DViewer;
class BExplorer;
class NMainDialog;
struct NExplorerSelection;

class FBuilding : public platform::ui::NWindow, public NOpenBuildingWindow {
public:
    // Controls.
    static constexpr int kStatusLine = 1838;
    static constexpr int kToolBarId = 179;
    // Messages the window answers besides the explorers' (1341 to 1344).
    static constexpr unsigned kRelayMessage = 2058;
    static constexpr unsigned kRelayedMessage = 2427;
    static constexpr unsigned kViewerClosedMessage = 2426;
    static constexpr unsigned kViewerHelpMessage = 2425;
    static constexpr unsigned kSurfaceAboutMessage = 2045;
    static constexpr unsigned kFormHelpMessage = 2242;

    // Runs the engine-hosting dialog on the window's model (command 102).
    using NEngineDialogRunner = std::function<void(NBRepData& model)>;
    static void SetEngineDialogRunner(NEngineDialogRunner runner);

    // The parent receives 1448 when the window closes and 1453 for help; it may be null.
    // An empty path names the unnamed building.
    FBuilding(NMainDialog* parent, const NString& path, platform::ui::NPoint offset);
    ~FBuilding() override;

    // Loads the message set (a failure is shown, creation goes on) and shows the window,
    // which starts a new building with one explorer.
    bool Create();

    // NOpenBuildingWindow
    platform::ui::NWindowHandle GetHandle() const override { return Handle(); }
    const NString& GetFilePath() const override;
    bool IsModelModified() const override { return m_model.IsModified(); }

    // The file that Save writes and message 1451 reads.
    void SetFilePath(const NString& path);
    const NFileName& GetFile() const { return m_file; }
    NBRepData& GetModel() { return m_model; }
    const NAppMessages& GetMessages() const { return m_messages; }
    NMenuManager& GetMenuManager() { return m_menuManager; }
    NWindowMenu& GetMenu() { return m_menu; }
    NStandardToolBar& GetToolBar() { return m_toolbar; }
    const NBuildingSelection& GetSelection() const { return m_selection; }
    int GetExplorerCount() const { return static_cast<int>(m_explorers.size()); }
    BExplorer* GetExplorer(int i) const { return m_explorers[static_cast<size_t>(i)]; }
    int GetViewerCount() const { return static_cast<int>(m_viewers.size()); }
    B3DViewer* GetViewer(int i) const { return m_viewers[static_cast<size_t>(i)]; }
    NString StatusText() const;

    void OnFileCommand(int command);
    // 1337 (120) to every explorer, then the model's new-entity list is emptied.
    void RefreshViewsCtrls();
    // 1343 adds, 1344 edits the record's entity.
    void OnEditEntity(unsigned message, const NExplorerSelection& record);
    NEntityRef AddEntity(int group, const NString& family, const NString& classText);
    void DisplayMaterialDialog(NEntityData* entity);
    void EditEnveloppeData(NEntityData* entity);

    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam wParam,
                                           platform::ui::NLParam lParam) override;

protected:
    void OnCommand(int command) override;
    void OnShow() override;
    void OnSize(int width, int height) override;
    bool OnClose() override;
    void OnOk() override;
    void OnCancel() override;
    void OnHelp() override;

private:
    void Initialise();
    void SetLanguage(int index);
    void SetCaptions();
    void SetTitles();
    void SetStatusText(const NString& text);
    void SetStatusKey(const char* key);
    void NewFile();
    void ReadFile(const NString& path);
    void ReadFileAgain();
    // True when the model has no unsaved changes or the user lets them go.
    bool MayDropModel();
    void WriteFile();
    bool ChooseFile(bool open);
    void OpenExplorer();
    void OpenView();
    void ShowSummary();
    void ApplyUsageCommand();
    void RunEngineDialog();
    void PostHelp(int command);
    void SendToExplorers(unsigned message, platform::ui::NWParam wParam, platform::ui::NLParam lParam);
    BExplorer* FindExplorer(platform::ui::NLParam lParam) const;
    void RemoveExplorer(platform::ui::NLParam lParam);
    void RemoveViewer(platform::ui::NLParam lParam);
    void CloseAllExplorers();
    void CloseAllViewers();
    void CloseWindow();
    void LayOut();
    platform::ui::NWindow* ForegroundWindow();
    // Runs a data dialog modally with this window disabled; its end code.
    int RunDataDialog(platform::ui::NWindow& dialog);

    // The main window by handle: it may go first.
    platform::ui::NWindowHandle m_parent;
    NStandardToolBar m_toolbar;
    std::vector<BExplorer*> m_explorers;
    std::vector<B3DViewer*> m_viewers;
    platform::ui::NPoint m_offset;
    NBRepData m_model;
    NFileName m_file;
    int m_created = 0;
    bool m_closing = false;
    int m_dialogsRunning = 0;
    NAppMessages m_messages;
    NMenuManager m_menuManager;
    NWindowMenu m_menu;
    NBuildingSelection m_selection;
};
