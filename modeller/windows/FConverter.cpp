// The converter-launch window: its controls and menu, the conversion buttons, the run of
// Tessiv and its end, the files it shows in 3D and the main window it reports to.

#include "modeller/windows/FConverter.h"

#include <iterator>
#include "modeller/windows/NConverterOpening.h"

#include "geometry/NRL3D.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NDialogFields.h"
#include "modeller/shell/NDialogLayout.h"
#include "modeller/shell/NMainDialog.h"
#include "modeller/shell/NProgramTexts.h"
#include "modeller/shell/NSharedGdi.h"
#include "modeller/view/B3DViewer.h"
#include "modeller/view/NViewerOpening.h"
#include "modeller/windows/NConverterCommands.h"
#include "platform/ui/NUiDialogs.h"
#include "platform/ui/NUiText.h"
#include "xml/NLinkXML.h"

#include <QString>

#include <algorithm>
#include <fstream>

using namespace platform::ui;

namespace {

constexpr char kNoFile[] = "----";
constexpr char kTitleKey[] = "MEN_CNV_TITLE";
constexpr char kIdleKey[] = "MEN_CNV_IDLE";
constexpr char kNoSelectedFileKey[] = "MSG_NO_SELECTED_FILE";
constexpr char kConverterFileKey[] = "MSG_CNV_NAME_OF_CONVERTER_FILE";
constexpr char kCannotBeViewedKey[] = "MSG_FILE_CANT_BE_VIEWED";
constexpr char kAllFilesKey[] = "MEN_APP_FILT";
constexpr char kPathRefusedKey[] = "MSG_CNV_PATH_REFUSED";
constexpr char kNotWrittenKey[] = "MSG_CNV_COMMAND_FILE_NOT_WRITTEN";
constexpr char kFailedKey[] = "MSG_CNV_CONVERSION_FAILED";
constexpr char kNoLogKey[] = "MSG_CNV_NO_LOG";
constexpr char kBlankInAppDirectory[] = "Le chemin de l'application contient des caract\xE8res 'blanc'";
constexpr char kOneViewerOnly[] = "Only 1 Vewer is allowed ...";
constexpr char kViewerError[] = "erreur B3DViewer";
constexpr char kZoltNbdmFile[] = "zolt_nbdm.xml";
constexpr char kZoltMark[] = "UValueGroups";
constexpr int kViewerClosed = 2426;
constexpr int kViewerHelp = 2425;
constexpr int kAboutId = 15502;
constexpr int kWindowIcon = 61;
constexpr int kFailure = 9999;

// The dialog and its controls in dialog units (left, top, right, bottom).
constexpr NRect kClientUnits = {0, 0, 336, 183};
constexpr int kButtonWidth = 105;
constexpr int kButtonHeight = 14;

struct ButtonPlace {
    int control;
    const char* text;
    int x;
    int y;
};

// The buttons keep these texts in every language.
constexpr ButtonPlace kButtonPlaces[] = {
    {1825, "NBDM -> Dorvex", 6, 63},       {1829, "NBDM -> Mervan", 6, 78},
    {1827, "Dorvex -> NBDM", 6, 93},       {1850, "TRNSYS -> NBDM (HEWR)", 6, 132},
    {1833, "Zolt -> Dorvex", 114, 63},     {1852, "Zolt -> Mervan", 114, 78},
    {1837, "Zolt -> NBDM", 114, 93},       {1855, "Zolt -> NBDM++ (3D)", 114, 108},
    {1846, "NBDM -> TRNSYS (HEWR)", 114, 132}, {1843, "NFmt -> Dorvex", 222, 63},
    {1858, "NFmt -> Mervan", 222, 78},     {1817, "TRNSYS   -> Dorvex", 222, 132},
};

// Disabled while busy; the buttons of codes 10 and 11 stay as they are.
constexpr int kBusyButtons[] = {1827, 1825, 1817, 1833, 1852, 1829, 1837, 1855, 1843, 1858};
// Hidden at the first show: codes 11, 10 and 3 cannot be pressed.
constexpr int kHiddenButtons[] = {1850, 1846, 1817};

struct ControlPlace {
    int id;
    NControlKind kind;
    NRect units;
};

constexpr ControlPlace kControlPlaces[] = {
    {FConverter::kNameFrame, NControlKind::GroupBox, {0, 18, 327, 51}},
    {FConverter::kButtonFrame, NControlKind::GroupBox, {0, 54, 333, 156}},
    {FConverter::kCaption, NControlKind::Label, {6, 30, 99, 38}},
    {FConverter::kInputName, NControlKind::Label, {108, 30, 267, 45}},
};

const char* const kPopupKeys[NMenuManager::kPopupKeyCount] = {
    "MEN_CNV_FILE", "MEN_CNV_VIEW", "MEN_APP_HELP", "MEN_APP_LANG", "", "", "", "", "",
};
constexpr int kDummyPopups = 5;

using MenuRow = NMenuManager::TableRow;

constexpr MenuRow kMenuRows[] = {
    {0, FConverter::kForgetFiles, 16101, 1, 0},
    {0, FConverter::kChooseInput, 16102, 2, 0},
    {0, 0, 0, -1, 0},
    {0, FConverter::kClose, 10101, 4, 0},
    {1, FConverter::kOpenOutput, 16103, 22, 0},
    {1, 0, 0, -1, 0},
    {1, FConverter::kShowInput, 16105, 82, 0},
    {1, FConverter::kShowOutput, 16106, 83, 0},
    {1, 0, 0, -1, 0},
    {1, FConverter::kShowLog, 16107, -1, 0},
    {2, 21201, 21201, -1, 0},
    {2, 21202, 21202, -1, 0},
    {2, 21203, 21203, -1, 0},
    {2, 0, 0, -1, 0},
    {2, FConverter::kFirstHelp, kAboutId, 47, 0},
    {3, 271, 11301, 56, 2},
    {3, 272, 11302, 57, 2},
    {3, 273, 11303, 58, 2},
    {3, 274, 11304, 59, 2},
    {3, 275, 11305, 60, 2},
};

bool IsChosen(const NFileName& file) {
    return !file.GetFullPath().IsEqualText(kNoFile);
}

// Tessiv writes UTF-8 on its console; the windows show Windows-1252.
std::string LogToShow(const std::string& log) {
    return FromQString(QString::fromUtf8(log.data(), static_cast<qsizetype>(log.size())));
}

// Mervan reads XML files only to show them: as a Zolt file, else as an NBDM file.
int FillFromXmlFile(const NString& path, NPolyMesh3D& set) {
    {
        NLinkXML zolt;
        if (zolt.ReadXMLFile(path) == 0 && NLinkXML::FindNodeByName(&zolt.Archive.GetRoot(), NString(kZoltMark))) {
            NZoltPolygonCollector collector;
            collector.Polygons = &set;
            if (zolt.RealizeConversionZOLTToNBDM(NString(kZoltNbdmFile), &collector) == 0) return 0;
        }
    }
    set = NPolyMesh3D();
    NLinkXML nbdm;
    return nbdm.ReadAndCheckNBDM(GetAppDirectory() + "/", path, &set);
}

}  // namespace

FConverter::FConverter(NMainDialog* parent) : m_parent(parent), m_menu(kDummyPopups) {
    m_input.SetPath(NString(kNoFile));
    m_output.SetPath(NString(kNoFile));
    SetIcon(GetLargeIcons(), kWindowIcon);
    for (const ControlPlace& place : kControlPlaces) AddControl(place.id, place.kind, DialogUnitsToPixels(place.units), "");
    for (const ButtonPlace& place : kButtonPlaces) {
        const NRect units = {place.x, place.y, place.x + kButtonWidth, place.y + kButtonHeight};
        AddControl(place.control, NControlKind::Button, DialogUnitsToPixels(units), place.text);
    }
    AddControl(kStatusLine, NControlKind::SunkenLabel, {}, "");
    Initialise();
    const NRect client = DialogUnitsToPixels(kClientUnits);
    SetClientSize(client.Width(), client.Height());
}

FConverter::~FConverter() {
    for (B3DViewer* viewer : m_viewers) delete viewer;
}

void FConverter::Initialise() {
    m_menuManager.SetMessages(&m_messages);
    m_menuManager.DefineTable(kPopupKeys, NMenuManager::kPopupKeyCount, kMenuRows,
                              static_cast<int>(std::size(kMenuRows)));
    InstallMenuAndToolBar(m_menuManager, m_menu, m_toolbar, *this, kToolBarId);
    ForgetFiles();
}

bool FConverter::Create() {
    int error = 0;
    NString errorText;
    if (m_messages.Load(error, errorText) != 0) ShowMessageBox(this, errorText.GetText(), NMessageIcon::Error);
    ShowModeless();
    return true;
}

void FConverter::SetStatusText(const NString& text) {
    SetControlText(kStatusLine, text.GetText());
}

void FConverter::SetStatusKey(const char* key) {
    SetStatusText(m_messages.GetMessageText(NString(key)));
}

void FConverter::Recaption() {
    SetTitle(m_messages.GetMessageText(NString(kTitleKey)).GetText());
    m_menuManager.TranslateMenu();
    SetControlText(kCaption, m_messages.GetLabelById(kCaption).GetText());
    SetStatusKey(kIdleKey);
}

void FConverter::SetLanguage(int index) {
    int error = 0;
    NString errorText;
    if (m_messages.ReadMessageFile(index, GetMessageFilePath(), GetIndexFilePath(), error, errorText) != 0) {
        ShowMessageBox(this, errorText.GetText(), NMessageIcon::Error);
    } else {
        Recaption();
    }
    m_menuManager.CheckRadioItem(&m_menu, kFirstLanguage + index, true);
}

void FConverter::SetInputFile(const NString& path) {
    m_input.SetPath(path);
    SetControlText(kInputName, m_input.GetName().GetText());
    m_output.SetPath(NString(kNoFile));
}

void FConverter::SetBusy(int state) {
    m_busy = state;
    if (state == 1) {
        for (int id : kBusyButtons) EnableControl(id, false);
        // The output is not there yet, and the input is being read.
        for (int command : {kOpenOutput, kShowInput, kShowOutput}) m_menuManager.EnableItem(&m_menu, command, false);
        return;
    }
    if (state != 0) return;
    const bool input = IsChosen(m_input);
    const bool output = IsChosen(m_output);
    for (const NConversionButton& button : kConversionButtons) EnableControl(button.control, input);
    m_menuManager.EnableItem(&m_menu, kShowInput, input);
    m_menuManager.EnableItem(&m_menu, kOpenOutput, output);
    m_menuManager.EnableItem(&m_menu, kShowOutput, output);
}

bool FConverter::RefuseCarriedPaths(const NString* const* paths, int count) {
    for (int i = 0; i < count; ++i) {
        if (CheckCarriedPath(*paths[i]) == NPathFault::None) continue;
        const NString text = m_messages.GetMessageText(NString(kPathRefusedKey)) + " : " + *paths[i];
        ShowMessageBox(this, text.GetText(), NMessageIcon::Error);
        return true;
    }
    return false;
}

void FConverter::RunConversion(int code, const NString& inputExtension, const NString& outputExtension) {
    (void)inputExtension;  // the chosen file's extension is not checked
    if (m_busy) return;
    if (!IsChosen(m_input)) {
        SetStatusKey(kNoSelectedFileKey);
        return;
    }
    const NString& appDirectory = GetAppDirectory();
    if (appDirectory.FindChar(' ') >= 0) {
        ShowMessageBox(this, kBlankInAppDirectory, NMessageIcon::Error);
        return;
    }
    const NFileName output = MakeOutputFile(m_input, code, outputExtension);
    if (IsPreparedOnly(code)) {
        // Only the outside tool's command line; nothing starts, so nothing to wait for.
        m_output = output;
        SetConverterCommandLine(MakeQuibexCommandLine(appDirectory, m_input.GetFullPath(), m_output.GetFullPath()));
        SetBusy(0);
        return;
    }
    const NFileName command = MakeCommandFile(m_input);
    const NString* carried[] = {&m_input.GetFullPath(), &output.GetFullPath(), &command.GetFullPath()};
    if (RefuseCarriedPaths(carried, 3)) return;
    SetBusy(1);
    m_output = output;
    if (WriteCommandFile(command.GetFullPath(), code, m_input.GetFullPath(), m_output.GetFullPath(),
                         m_messages.GetCountryCode()) != 0) {
        const NString text = m_messages.GetMessageText(NString(kNotWrittenKey)) + " : " + command.GetFullPath();
        m_output.SetPath(NString(kNoFile));
        SetBusy(0);
        ShowMessageBox(this, text.GetText(), NMessageIcon::Error);
        return;
    }
    const NString program = GetTessivProgram(appDirectory);
    const NString argument = MakeTessivArgument(command.GetFullPath());
    SetConverterCommandLine(program + " " + argument);
    SetStatusText(m_messages.GetMessageText(NString(kConverterFileKey)) + " : " + m_output.GetName());
    m_logPath = MakeLogFile(command).GetFullPath();
    m_runOutput = m_output.GetFullPath();
    m_log.clear();
    m_start = std::filesystem::file_time_type::clock::now();
    m_runner.Start(program.GetText(), {argument.GetText()}, appDirectory.GetText(), Handle(), kRunnerEnded);
}

void FConverter::OnRunnerEnded(int exitCode, int end) {
    (void)exitCode;  // Tessiv ends with 0 whatever happened
    m_log = m_runner.Output();
    if (end == kProcessFailedToStart) m_log += "\n" + std::string(GetConverterCommandLine().GetText()) + "\n";
    std::ofstream(m_logPath.GetText(), std::ios::binary) << m_log;
    if (!IsConversionDone(end == kProcessExited, m_runOutput, m_start)) {
        SetStatusText(m_messages.GetMessageText(NString(kFailedKey)) + " : " + NFileName(m_runOutput).GetName());
        if (m_output.GetFullPath().IsEqual(m_runOutput)) m_output.SetPath(NString(kNoFile));
    }
    SendWindowMessage(Handle(), kConversionEnded, kConversionEnded, 0);
}

void FConverter::ShowLog() {
    if (m_log.empty()) {
        SetStatusKey(kNoLogKey);
        return;
    }
    ShowMessageBox(this, LogToShow(m_log), NMessageIcon::Information);
}

void FConverter::ForgetFiles() {
    m_input.SetPath(NString(kNoFile));
    m_output.SetPath(NString(kNoFile));
    SetControlText(kInputName, m_input.GetName().GetText());
    SetBusy(IdleOrRunning());
}

int FConverter::IdleOrRunning() const {
    // Choosing files while Tessiv runs does not end the busy state: only its end does.
    return m_runner.IsRunning() ? 1 : 0;
}

void FConverter::ChooseInput() {
    NFileName file;
    if (IsChosen(m_input)) file = m_input;
    const std::vector<NFilterPair> pairs = {
        {NString("Zolt"), NString("xml")},
        {NString("TRNSYS"), NString("bui")},
        {NString("Mervan"), NString("mrv")},
        {NString("Dorvex"), NString("dvx")},
        {NString("NBDM (Neutral Building Data Model)"), NString("nbdm")},
        {NString("NFMT (Dorvex Neutral Format)"), NString("txt")},
        {m_messages.GetMessageText(NString(kAllFilesKey)), NString("*")},
    };
    if (ChooseFileName(this, true, BuildFileFilterList(pairs), file)) SetInputFile(file.GetFullPath());
    SetBusy(IdleOrRunning());
}

void FConverter::OpenOutput() {
    if (!m_output.GetExtension().IsEqualText("dvx")) {
        SetStatusKey(kCannotBeViewedKey);
        return;
    }
    SetFileToOpen(m_output.GetFullPath());
    if (m_parent) PostWindowMessage(m_parent->Handle(), NMainDialog::kOpenConverted, 0, 0);
}

void FConverter::ShowIn3D(const NFileName& file) {
    if (!m_viewers.empty()) {
        SetStatusText(NString(kOneViewerOnly));
        return;
    }
    int code = kFailure;
    {
        NWaitCursor wait;
        auto viewer = std::make_unique<B3DViewer>(this);
        viewer->SetMessages(&m_messages);
        viewer->SetName(file.GetName());
        if (!IsChosen(m_input)) {
            SetStatusKey(kNoSelectedFileKey);
        } else if (file.GetExtension().IsEqualText("xml")) {
            code = FillFromXmlFile(file.GetFullPath(), viewer->GetPolygonSet());
        } else if (file.GetExtension().IsEqualText("mrv")) {
            // The file reader and the polygon set of the model, as for a building window.
            B3DViewer* shown = OpenFileViewer(*this, &m_messages, file.GetFullPath(), file.GetName());
            if (shown) m_viewers.push_back(shown);
            code = shown ? 0 : kFailure;
            viewer.reset();
        }
        if (code == 0 && viewer) {
            viewer->Create();
            m_viewers.push_back(viewer.release());
        }
    }
    if (code != 0) SetStatusText(NString(kViewerError));
}

void FConverter::OnViewerClosed(B3DViewer* viewer) {
    auto found = std::find(m_viewers.begin(), m_viewers.end(), viewer);
    if (found == m_viewers.end()) return;
    m_viewers.erase(found);
    delete viewer;
}

void FConverter::PostHelp(int command) {
    if (!m_parent) return;
    if (command == kFirstHelp) {
        PostWindowMessage(m_parent->Handle(), NMainDialog::kConverterHelp, kAboutId, 0);
    } else {
        PostWindowMessage(m_parent->Handle(), NMainDialog::kConverterHelp, static_cast<NWParam>(command),
                          reinterpret_cast<NLParam>(&m_messages));
    }
}

void FConverter::CloseWindow() {
    // The main window destroys this window on its message.
    if (m_parent) PostWindowMessage(m_parent->Handle(), NMainDialog::kConverterClosed, 1, 0);
}

void FConverter::OnCommand(int command) {
    if (const NConversionButton* button = FindConversionButton(command)) {
        RunConversion(button->code, NString(button->inputExtension), NString(button->outputExtension));
        return;
    }
    if (command >= kFirstLanguage && command < kFirstLanguage + kLanguageCount) {
        SetLanguage(command - kFirstLanguage);
        return;
    }
    if (command >= kFirstHelp && command <= kLastHelp) {
        PostHelp(command);
        return;
    }
    switch (command) {
        case kForgetFiles:
            ForgetFiles();
            return;
        case kChooseInput:
            ChooseInput();
            return;
        case kOpenOutput:
            OpenOutput();
            return;
        case kShowInput:
            ShowIn3D(m_input);
            return;
        case kShowOutput:
            ShowIn3D(m_output);
            return;
        case kShowLog:
            ShowLog();
            return;
        case kClose:
            CloseWindow();
            return;
        default:
            return;
    }
}

NMessageResult FConverter::OnMessage(unsigned message, NWParam wParam, NLParam lParam) {
    switch (message) {
        case kConversionEnded:
            if (wParam != kConversionEnded) return 0;
            if (m_busy != 1) SetBusy(1);
            SetBusy(0);
            return 0;
        case kRunnerEnded:
            OnRunnerEnded(static_cast<int>(static_cast<intptr_t>(wParam)), static_cast<int>(lParam));
            return 0;
        case NStandardToolBar::kToolTipAskedMessage:
            SetStatusText(NString());
            return 0;
        case kViewerHelp:
            PostHelp(kFirstHelp);
            return 0;
        case kViewerClosed:
            OnViewerClosed(reinterpret_cast<B3DViewer*>(lParam));
            return 0;
        case kIgnored:
            return 0;
        default:
            return NWindow::OnMessage(message, wParam, lParam);
    }
}

void FConverter::OnShow() {
    SetLanguage(0);
    SetBusy(0);
    m_shown = 1;
    LayOutControls();
    for (int id : kHiddenButtons) ShowControl(id, false);
}

void FConverter::LayOutControls() {
    const NSize client = ClientSize();
    m_toolbar.AutoSize();
    PlaceStatusLine(*this, kStatusLine, client.height, client.width);
    for (int id : {kNameFrame, kButtonFrame}) {
        NRect rect = ControlRect(id);
        rect.right = client.width;
        SetControlRect(id, rect);
    }
    NRect name = ControlRect(kInputName);
    name.right = client.width - 5;
    SetControlRect(kInputName, name);
}

void FConverter::OnSize(int width, int height) {
    (void)width;
    (void)height;
    if (m_shown) LayOutControls();
}

bool FConverter::OnClose() {
    if (!m_parent) return true;
    CloseWindow();
    return false;
}

void FConverter::OnOk() {
    if (m_parent) CloseWindow();
    else NWindow::OnOk();
}

void FConverter::OnCancel() {
    if (m_parent) CloseWindow();
    else NWindow::OnCancel();
}

void InstallConverterCommand() {
    NMainDialog::SetConverterWindowFactory([](NMainDialog& parent) -> NWindow* {
        auto* window = new FConverter(&parent);
        window->Create();
        return window;
    });
}
