// The main window: its menu table, start-up, showing, commands and messages.

#include "modeller/shell/NMainDialog.h"

#include <iterator>

#include "modeller/shell/NAboutBox.h"
#include "modeller/shell/NMessagePopup.h"
#include "modeller/shell/NProgramTexts.h"
#include "modeller/shell/NSharedGdi.h"
#include "platform/ui/NMenuBar.h"
#include "platform/ui/NToolBar.h"
#include "platform/ui/NUiDialogs.h"

namespace {

// Builds the main window's menu from a fixed table, turns commands into windows, dialogs or
// language changes, and handles the messages its child windows send back. Child windows come from
// factories registered through static setters; while one is unset, its command only writes a
// notice on the status line. Open building windows are kept in m_windows and the single converter
// window in m_converter, and each is deleted here when its closing message arrives. Texts come
// from m_messages, which the menu manager also points to, so a language change reads new messages
// first and then recaptions.
const char kProductName[] = "Mervan";
const char kIdleKey[] = "MEN_BUI_IDLE";
const char kAlreadyOpenKey[] = "MSG_A_WINDOW_IS_ALREADY_OPEN";
const char kNotBuiltYetKey[] = "MSG_WINDOW_NOT_BUILT_YET";
const char kLeaveUnsavedKey[] = "MSG_LEAVE_WITHOUT_SAVING";

// The window's menu resource: five dummy popups.
constexpr int kDummyPopups = 5;
// The main window's client size in dialog units.
constexpr platform::ui::NRect kClientUnits = {0, 0, 258, 70};
constexpr int kStatusLineHeight = 22;
// The program's icon: the building.
constexpr int kProgramIcon = 22;

// A key's index is the popup number in the first field of kMenuRows, so the languages are popup 3.
// Only the four non-empty keys are counted as popups.
const char* const kPopupKeys[NMenuManager::kPopupKeyCount] = {
    "MEN_MRV_BUILDINGS", "MEN_MRV_TOOLS", "MEN_APP_HELP", "MEN_APP_LANG", "", "", "", "", "",
};

using MenuRow = NMenuManager::TableRow;

// Fields are popup, command, caption id, bitmap and kind. The last row must belong to the highest
// popup in use, since BuildMenu drops the popups after that one. The language commands run on from
// kFirstLanguage without a gap, because SetLanguage and OnCommand convert between command and
// index by adding or subtracting it.
constexpr MenuRow kMenuRows[] = {
    {0, NMainDialog::kNewBuilding, 15101, 22, 0},
    {0, 0, 0, -1, 0},
    {0, NMainDialog::kExit, 122, 4, 0},
    {1, NMainDialog::kConverter, 15105, 61, 0},
    {2, 21101, 21101, -1, 0},
    {2, 21102, 21102, -1, 0},
    {2, 21103, 21103, -1, 0},
    {2, 0, 0, -1, 0},
    {2, NMainDialog::kAbout, NMainDialog::kAboutId, 47, 0},
    {3, 14113, 11301, 56, 2},
    {3, 14114, 11302, 57, 2},
    {3, 14115, 11303, 58, 2},
    {3, 14116, 11304, 59, 2},
    {3, 14117, 11305, 60, 2},
};

// Commands taken without effect.
constexpr int kQuietCommands[] = {15102, 15103, 15106, 15107};

// A local static is constructed at the first call, so a setter that runs during another file's
// static initialisation finds it ready.
NMainDialog::NBuildingWindowFactory& BuildingFactory() {
    static NMainDialog::NBuildingWindowFactory factory;
    return factory;
}

NMainDialog::NConverterWindowFactory& ConverterFactory() {
    static NMainDialog::NConverterWindowFactory factory;
    return factory;
}

NMainDialog::NViewerRunner& ViewerRunner() {
    static NMainDialog::NViewerRunner runner;
    return runner;
}

}  // namespace

void NMainDialog::SetViewerRunner(NViewerRunner runner) {
    ViewerRunner() = std::move(runner);
}

void NMainDialog::SetBuildingWindowFactory(NBuildingWindowFactory factory) {
    BuildingFactory() = std::move(factory);
}

void NMainDialog::SetConverterWindowFactory(NConverterWindowFactory factory) {
    ConverterFactory() = std::move(factory);
}

NMainDialog::NMainDialog() : m_menu(kDummyPopups) {
    SetTitle(kProductName);
    SetIcon(GetLargeIcons(), kProgramIcon);
    // The rectangle is left empty here; LayOut gives the status line its place.
    AddControl(kStatusLine, platform::ui::NControlKind::SunkenLabel, {}, "");
    const platform::ui::NRect client = DialogUnitsToPixels(kClientUnits);
    Initialise();
    // A size notification at this point has no effect, because OnSize waits for m_shown.
    SetClientSize(client.Width(), client.Height());
}

NMainDialog::~NMainDialog() {
    // The converter belongs to this window until kConverterClosed arrives, so one that is still
    // open is deleted here.
    if (m_converter) delete m_converter;
    // The building windows stay; only their cells go.
    m_windows.Release();
    ClearProgramTexts();
}

void NMainDialog::Initialise() {
    int error = 0;
    NString errorText;
    // A failed load is reported, but start-up goes on and the menu is still defined.
    if (m_messages.Load(error, errorText) != 0) {
        platform::ui::ShowMessageBox(this, errorText.GetText(), platform::ui::NMessageIcon::Stop);
    }
    // The manager needs the messages before the menu is built, because BuildMenu puts a separator
    // where a command has no caption.
    m_menuManager.SetMessages(&m_messages);
    m_menuManager.DefineTable(kPopupKeys, NMenuManager::kPopupKeyCount, kMenuRows,
                              static_cast<int>(std::size(kMenuRows)));
    InstallMenuAndToolBar(m_menuManager, m_menu, m_toolbar, *this, kToolBarId);
}

void NMainDialog::SetStatusText(const NString& text) {
    SetControlText(kStatusLine, text.GetText());
}

void NMainDialog::ShowNotBuiltYet() {
    SetStatusText(m_messages.GetMessageText(NString(kNotBuiltYetKey)));
}

void NMainDialog::Recaption() {
    SetTitle(kProductName);
    m_menuManager.TranslateMenu();
    SetStatusText(m_messages.GetMessageText(NString(kIdleKey)));
}

void NMainDialog::SetLanguage(int index) {
    int error = 0;
    NString errorText;
    if (m_messages.ReadMessageFile(index, GetMessageFilePath(), GetIndexFilePath(), error, errorText) != 0) {
        platform::ui::ShowMessageBox(this, errorText.GetText(), platform::ui::NMessageIcon::Stop);
    } else {
        Recaption();
    }
    // The index becomes its command again: index 2 gives 14115. The other language entries lose
    // their mark, as they share one group.
    m_menuManager.CheckRadioItem(&m_menu, kFirstLanguage + index, true);
}

void NMainDialog::OpenMessageDialog(int id, const NAppMessages* messages) {
    const NAppMessages& set = messages ? *messages : m_messages;
    // Tested first because 21100 also lies within the range of help commands.
    if (id == kAbout || id == kAboutId) {
        ShowAboutBox(this, set);
        return;
    }
    // Centred on the window in the foreground, the one that asked.
    NMessagePopup popup(nullptr, this);
    popup.SetMessages(&set);
    popup.SetMessageId(id);
    popup.RunModal();
}

void NMainDialog::OpenBuildingWindow(int command) {
    if (!BuildingFactory()) {
        ShowNotBuiltYet();
        return;
    }
    const NString file = command == kNewBuilding ? NString() : GetFileToOpen();
    // Counted before the append, so the first window is offset for 0 open windows and the second
    // for 1.
    const int before = m_windows.GetCount();
    NOpenBuildingWindow* window = BuildingFactory()(*this, file, NBuildingWindowList::CascadeOffset(before));
    if (!window) return;
    m_windows.Append(window);
    // A new building has no file, so there is nothing for its window to read.
    if (!file.IsEmpty()) platform::ui::SendWindowMessage(window->GetHandle(), kReadFileAgain, 0, 0);
}

void NMainDialog::OpenConverter() {
    // A non-null pointer stands for an open converter, which limits it to one at a time.
    // kConverterClosed sets it back to null.
    if (m_converter) {
        SetStatusText(m_messages.GetMessageText(NString(kAlreadyOpenKey)));
        return;
    }
    if (!ConverterFactory()) {
        ShowNotBuiltYet();
        return;
    }
    m_converter = ConverterFactory()(*this);
    // The factory may return null; m_converter then stays null and the next command tries again.
    if (m_converter) m_converter->MoveTo(0, 0);
}

void NMainDialog::OpenConvertedFile() {
    const NString& file = GetFileToOpen();
    if (file.IsEmpty()) return;
    // A file that already has a window is read again there instead of being opened twice.
    if (NOpenBuildingWindow* open = m_windows.FindByPath(file)) {
        platform::ui::SendWindowMessage(open->GetHandle(), kReadFileAgain, 0, 0);
        return;
    }
    // Command 0 makes OpenBuildingWindow fetch the same file-to-open text itself.
    OpenBuildingWindow(0);
}

void NMainDialog::OnCommand(int command) {
    // Commands 14113 to 14117 become language indexes 0 to 4.
    if (command >= kFirstLanguage && command < kFirstLanguage + kLanguageCount) {
        SetLanguage(command - kFirstLanguage);
        return;
    }
    for (int quiet : kQuietCommands) {
        if (command == quiet) return;
    }
    switch (command) {
        case kNewBuilding:
            OpenBuildingWindow(command);
            return;
        case kConverter:
            OpenConverter();
            return;
        case kExit:
            close();
            return;
        case kViewer3D:
            if (ViewerRunner())
                ViewerRunner()(*this, m_messages);
            else
                ShowNotBuiltYet();
            return;
        default:
            // This range includes 21100, which OpenMessageDialog answers with the About box. Other
            // unknown commands are ignored.
            if (command >= kFirstHelp && command <= kLastHelp) OpenMessageDialog(command, nullptr);
    }
}

platform::ui::NMessageResult NMainDialog::OnMessage(unsigned message, platform::ui::NWParam wParam,
                                                    platform::ui::NLParam lParam) {
    switch (message) {
        case kBuildingClosed: {
            auto* window = reinterpret_cast<NOpenBuildingWindow*>(lParam);
            // Taken off the list before it is deleted, so that later searches and the check for
            // unsaved changes do not meet a dangling pointer. The window must have been created
            // with new.
            m_windows.Remove(window);
            delete window;
            return 0;
        }
        case kBuildingHelp:
        case kConverterHelp:
            // wParam carries the help id and lParam the sender's message set, or null for the main
            // window's own.
            OpenMessageDialog(static_cast<int>(wParam), reinterpret_cast<const NAppMessages*>(lParam));
            return 0;
        case kConverterClosed:
            delete m_converter;
            m_converter = nullptr;
            return 0;
        case kOpenConverted:
            OpenConvertedFile();
            return 0;
        default:
            return NWindow::OnMessage(message, wParam, lParam);
    }
}

void NMainDialog::OnShow() {
    SetLanguage(0);
    // SetLanguage recaptions only when the message file could be read; this call sets the title,
    // menu and idle text in either case.
    Recaption();
    m_shown = true;
    const platform::ui::NSize client = ClientSize();
    // Sizes reported before m_shown was set were skipped, so the first layout is done explicitly.
    LayOut(client.width, client.height);
    MoveTo(0, 0);
}

void NMainDialog::LayOut(int width, int height) {
    m_toolbar.AutoSize();
    // The line fills the bottom 22 pixels: at a height of 120 its top is at 98.
    SetControlRect(kStatusLine, {0, height - kStatusLineHeight, width, height});
}

void NMainDialog::OnSize(int width, int height) {
    if (m_shown) LayOut(width, height);
}

bool NMainDialog::OnClose() {
    // The question is asked only when some building window has changes; a yes lets the window
    // close.
    if (!m_windows.AnyModified()) return true;
    return platform::ui::AskYesNo(this, m_messages.GetMessageText(NString(kLeaveUnsavedKey)).GetText());
}

void NMainDialog::OnMouse(const platform::ui::NMouseEvent& event) {
    if (event.action == platform::ui::NMouseAction::Down && event.button == platform::ui::kLeftButton) {
        SetStatusText(NString());
    }
}

void NMainDialog::OnHelp() {
    OpenMessageDialog(kMainHelp, nullptr);
}
