// FConverter: the modeless converter-launch window. The user chooses an input file and
// presses a conversion button; the window writes Tessiv's command file beside the input,
// starts Tessiv from the application folder and stays busy until it ends, then tells
// whether the output was written. It shows the input or the output in 3D and hands a
// converted Dorvex file to the main window.
#pragma once

#include "base/NFileName.h"
#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NMenuManager.h"
#include "modeller/shell/NStandardToolBar.h"
#include "modeller/shell/NWindowMenu.h"
#include "platform/ui/NProcessRunner.h"
#include "platform/ui/NWindow.h"

#include <filesystem>
#include <string>
#include <vector>

class B3DViewer;
class NMainDialog;

class FConverter : public platform::ui::NWindow {
public:
    // Commands.
    static constexpr int kForgetFiles = 16101;
    static constexpr int kChooseInput = 16102;
    static constexpr int kOpenOutput = 16103;
    static constexpr int kShowInput = 16105;
    static constexpr int kShowOutput = 16106;
    static constexpr int kShowLog = 16107;
    static constexpr int kClose = 253;
    static constexpr int kFirstHelp = 21200;
    static constexpr int kLastHelp = 21209;
    static constexpr int kFirstLanguage = 271;
    static constexpr int kLanguageCount = 5;
    // Messages.
    static constexpr unsigned kConversionEnded = 1528;
    // From the process runner: wParam the exit code, lParam how it ended.
    static constexpr unsigned kRunnerEnded = 1532;
    static constexpr unsigned kIgnored = 1526;
    // Controls.
    static constexpr int kStatusLine = 1831;
    static constexpr int kCaption = 1840;
    static constexpr int kInputName = 1835;
    static constexpr int kNameFrame = 1032;
    static constexpr int kButtonFrame = 1033;
    static constexpr int kToolBarId = 179;

    explicit FConverter(NMainDialog* parent);
    ~FConverter() override;

    // Loads the message set (a failure is shown and creation goes on) and shows the window.
    bool Create();
    void RunConversion(int code, const NString& inputExtension, const NString& outputExtension);
    void SetBusy(int state);

    int IsBusy() const { return m_busy; }
    const NFileName& GetInputFile() const { return m_input; }
    const NFileName& GetOutputFile() const { return m_output; }
    void SetInputFile(const NString& path);
    const NAppMessages& GetMessages() const { return m_messages; }
    NWindowMenu& GetMenu() { return m_menu; }
    int GetViewerCount() const { return static_cast<int>(m_viewers.size()); }
    // What the last run of Tessiv wrote on its console.
    const std::string& GetLastLog() const { return m_log; }

    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam wParam,
                                           platform::ui::NLParam lParam) override;

protected:
    void OnCommand(int command) override;
    void OnShow() override;
    void OnSize(int width, int height) override;
    bool OnClose() override;
    void OnOk() override;
    void OnCancel() override;

private:
    void Initialise();
    void LayOutControls();
    void Recaption();
    void SetLanguage(int index);
    void SetStatusKey(const char* key);
    void SetStatusText(const NString& text);
    void ForgetFiles();
    void ChooseInput();
    void OpenOutput();
    void ShowIn3D(const NFileName& file);
    void ShowLog();
    void PostHelp(int command);
    void CloseWindow();
    void OnRunnerEnded(int exitCode, int end);
    void OnViewerClosed(B3DViewer* viewer);
    bool RefuseCarriedPaths(const NString* const* paths, int count);
    int IdleOrRunning() const;

    NAppMessages m_messages;
    NMainDialog* m_parent;
    int m_busy = 0;
    int m_shown = 0;
    NStandardToolBar m_toolbar;
    NFileName m_input;
    NFileName m_output;
    std::vector<B3DViewer*> m_viewers;
    NMenuManager m_menuManager;
    NWindowMenu m_menu;
    platform::ui::NProcessRunner m_runner;
    std::filesystem::file_time_type m_start;
    NString m_logPath;
    NString m_runOutput;
    std::string m_log;
};
