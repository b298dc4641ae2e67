// NMainDialog: Mervan's main window: a small window with a menu bar, a toolbar and a status
// line. It opens building windows and the converter-launch window, switches its own
// interface language, keeps the list of open building windows and answers the messages
// that those windows post to it.
#pragma once

#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NBuildingWindowList.h"
#include "modeller/shell/NMenuManager.h"
#include "modeller/shell/NStandardToolBar.h"
#include "modeller/shell/NWindowMenu.h"
#include "platform/ui/NWindow.h"

#include <functional>

class NMainDialog : public platform::ui::NWindow {
public:
    // Commands.
    static constexpr int kNewBuilding = 15101;
    static constexpr int kConverter = 15105;
    static constexpr int kViewer3D = 15108;
    static constexpr int kExit = 57665;
    static constexpr int kAbout = 21100;
    static constexpr int kAboutId = 15502;
    static constexpr int kFirstHelp = 21100;
    static constexpr int kLastHelp = 21109;
    static constexpr int kMainHelp = 21101;
    static constexpr int kFirstLanguage = 14113;
    static constexpr int kLanguageCount = 5;
    // Private messages.
    // lParam: the closing window as an NOpenBuildingWindow pointer.
    static constexpr unsigned kBuildingClosed = 1448;
    static constexpr unsigned kReadFileAgain = 1451;
    static constexpr unsigned kBuildingHelp = 1453;
    static constexpr unsigned kConverterClosed = 1529;
    static constexpr unsigned kOpenConverted = 1530;
    static constexpr unsigned kConverterHelp = 1531;
    // Controls.
    static constexpr int kStatusLine = 1031;
    static constexpr int kToolBarId = 1032;

    // Builds a building window with the main window as parent for the file (empty for a new
    // building) at the offset; the window creates itself.
    using NBuildingWindowFactory =
        std::function<NOpenBuildingWindow*(NMainDialog& parent, const NString& file, platform::ui::NPoint offset)>;
    // Builds the converter-launch window with the main window as parent.
    using NConverterWindowFactory = std::function<platform::ui::NWindow*(NMainDialog& parent)>;
    // Runs the 3D viewer over the main window in the language of its message set.
    using NViewerRunner = std::function<void(NMainDialog& owner, const NAppMessages& messages)>;
    // Set by the windows' and the views' libraries; until then those commands say so on the
    // status line.
    static void SetBuildingWindowFactory(NBuildingWindowFactory factory);
    static void SetConverterWindowFactory(NConverterWindowFactory factory);
    static void SetViewerRunner(NViewerRunner runner);

    NMainDialog();
    ~NMainDialog() override;

    // The About box for 21100 and 15502, else the help popup of the id, with the message set
    // (the main window's when null).
    void OpenMessageDialog(int id, const NAppMessages* messages);
    // 15101: a new building; 0: the file named by the file-to-open text.
    void OpenBuildingWindow(int command);
    void SetLanguage(int index);
    void Recaption();

    const NAppMessages& GetMessages() const { return m_messages; }
    NMenuManager& GetMenuManager() { return m_menuManager; }
    NWindowMenu& GetMenu() { return m_menu; }
    NStandardToolBar& GetToolBar() { return m_toolbar; }
    NBuildingWindowList& GetWindowList() { return m_windows; }
    bool IsShownOnce() const { return m_shown; }

    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam wParam,
                                           platform::ui::NLParam lParam) override;

protected:
    void OnCommand(int command) override;
    void OnShow() override;
    void OnSize(int width, int height) override;
    bool OnClose() override;
    void OnMouse(const platform::ui::NMouseEvent& event) override;
    void OnHelp() override;

private:
    void Initialise();
    void SetStatusText(const NString& text);
    void ShowNotBuiltYet();
    void OpenConverter();
    void OpenConvertedFile();
    void LayOut(int width, int height);

    platform::ui::NWindow* m_converter = nullptr;
    NAppMessages m_messages;
    bool m_shown = false;
    NWindowMenu m_menu;
    NMenuManager m_menuManager;
    NStandardToolBar m_toolbar;
    NBuildingWindowList m_windows;
};
