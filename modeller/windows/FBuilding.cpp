// The building window: its menu and toolbar, file commands, explorers and 3D views, the
// data dialogs of edit requests, languages and usage level, and its end.

#include "modeller/windows/FBuilding.h"

#include "base/NDataSet.h"
#include "base/NVLibData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "modeller/model/NDefaultObjects.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NDialogFields.h"
#include "modeller/shell/NFormDialog.h"
#include "modeller/shell/NMainDialog.h"
#include "modeller/shell/NSharedGdi.h"
#include "modeller/view/B3DViewer.h"
#include "modeller/view/NViewerOpening.h"
#include "modeller/windows/BEquipmentDialog.h"
#include "modeller/windows/BExplorer.h"
#include "modeller/windows/BSurfaceDialog.h"
#include "modeller/windows/NBuildingWindowOpening.h"
#include "platform/ui/NMenuBar.h"
#include "platform/ui/NUiDialogs.h"

#include <QApplication>

#include <algorithm>

using namespace platform::ui;

namespace {

// Runs one building model and the windows that show it. Menu commands enter through OnCommand,
// while requests from explorers, views and the main window enter through OnMessage. Explorers,
// views and dialogs share m_model, so the explorers are told to clear before the model is renewed,
// and RefreshViewsCtrls then hands them the newly marked entities. While a data dialog runs,
// m_dialogsRunning holds back file commands and closing. With a parent, the main window destroys
// this window on a posted message; without one, it closes by itself.
constexpr char kProductName[] = "Mervan";
constexpr char kTitleKey[] = "MEN_APP_BUIL";
constexpr char kExplorerTitleKey[] = "MEN_EXP_TITLE";
constexpr char kNoNameKey[] = "MIS_APP_NONAME";
constexpr char kIdleKey[] = "MEN_BUI_IDLE";
constexpr char kAllFilesKey[] = "MEN_APP_FILT";
constexpr char kNotAvailableKey[] = "MSG_NOT_AVAILABLE_IN_VERSION";
constexpr char kDiscardKey[] = "MSG_BUI_DISCARD_CHANGES";
constexpr char kNotSavedKey[] = "MSG_BUI_FILE_NOT_SAVED";
constexpr char kNameLabelKey[] = "DAT_NAME";
constexpr char kInvalidData[] = "Dorvex file contains invalid data ...";
constexpr char kNoEntity[] = "dBData==NULL";
constexpr char kNoMaterial[] = "NULL Pointer in VrdDoc::DisplayMaterialDialog";
constexpr char kNoObject[] = "NULL Pointer in VrdDoc::EditEnveloppeData";
constexpr char kExplorerPrefix[] = "Explorer";
constexpr char kViewPrefix[] = "View";
constexpr int kWindowIcon = 22;
constexpr int kDummyPopups = 4;
constexpr int kRefreshGroup = 120;
constexpr int kMainHelp = 21301;
constexpr NRect kInitialRect = {0, 0, 400, 250};

// The runner is shared by the building windows of the program and is empty until
// SetEngineDialogRunner gives it one. As a local static it is created at first use, whatever the
// order in which other statics start.
FBuilding::NEngineDialogRunner& EngineRunner() {
    static FBuilding::NEngineDialogRunner runner;
    return runner;
}

// GetFilePath returns a reference, so the empty text it gives for an unnamed building must outlive
// the call.
const NString& EmptyPath() {
    static const NString empty;
    return empty;
}

}  // namespace

void FBuilding::SetEngineDialogRunner(NEngineDialogRunner runner) {
    EngineRunner() = std::move(runner);
}

// A null parent gives handle 0, which marks a stand-alone window: help then goes nowhere and
// closing is done here and not by the main window.
FBuilding::FBuilding(NMainDialog* parent, const NString& path, NPoint offset)
    : m_parent(parent ? parent->Handle() : 0), m_offset(offset), m_menu(kDummyPopups) {
    // New buildings and reads take the modeller's default libraries and objects.
    InstallModellerDefaults(m_model);
    SetFilePath(path);
    SetIcon(GetLargeIcons(), kWindowIcon);
    AddControl(kStatusLine, NControlKind::SunkenLabel, {}, "");
}

// The explorers and views hold pointers to m_model and m_messages, which are destroyed after this
// body. They must therefore be deleted here, while both still exist.
FBuilding::~FBuilding() {
    CloseAllExplorers();
    CloseAllViewers();
}

// Messages are loaded first because the menus are built with them. A failed load is reported but
// does not stop the window from opening.
bool FBuilding::Create() {
    int error = 0;
    NString errorText;
    if (m_messages.Load(error, errorText) != 0) ShowMessageBox(this, errorText.GetText(), NMessageIcon::Error);
    Initialise();
    ShowModeless();
    return true;
}

// The message set must be known before the menu is defined, and the menu defined before it is
// installed in the window.
void FBuilding::Initialise() {
    m_menuManager.SetMessages(&m_messages);
    DefineBuildingMenu(m_menuManager);
    InstallMenuAndToolBar(m_menuManager, m_menu, m_toolbar, *this, kToolBarId);
}

// The counterpart of SetFilePath: an empty path is stored as kUnnamedBuildingPath, and that path
// is given back here as an empty text, so callers do not see the placeholder.
const NString& FBuilding::GetFilePath() const {
    return IsUnnamedBuilding(m_file) ? EmptyPath() : m_file.GetFullPath();
}

void FBuilding::SetFilePath(const NString& path) {
    m_file.SetPath(path.IsEmpty() ? NString(kUnnamedBuildingPath) : path);
}

NString FBuilding::StatusText() const {
    return NString(ControlText(kStatusLine).c_str());
}

void FBuilding::SetStatusText(const NString& text) {
    SetControlText(kStatusLine, text.GetText());
}

void FBuilding::SetStatusKey(const char* key) {
    SetStatusText(m_messages.GetMessageText(NString(key)));
}

// --- Languages and titles ----------------------------------------------------------------

void FBuilding::SetCaptions() {
    // This title stands only briefly when the call comes from SetLanguage, which ends with
    // SetTitles and so puts the title of the current file in its place.
    SetTitle((NString(kProductName) + " - " + m_messages.GetMessageText(NString(kNoNameKey))).GetText());
    m_menuManager.TranslateMenu();
    SetStatusKey(kIdleKey);
}

void FBuilding::SetLanguage(int index) {
    int error = 0;
    NString errorText;
    if (m_messages.ReadMessageFile(index, GetMessageFilePath(), GetIndexFilePath(), error, errorText) != 0)
        ShowMessageBox(this, errorText.GetText(), NMessageIcon::Error);
    else
        SetCaptions();
    // The menu item is the first language id plus the index, the reverse of the subtraction in
    // OnCommand: index 2 checks the third language item.
    m_menuManager.CheckRadioItem(&m_menu, kBuildingFirstLanguage + index, true);
    SetStatusKey(kIdleKey);
    SendToExplorers(kExplorerRecaptionMessage, 0, 0);
    SetTitles();
}

void FBuilding::SetTitles() {
    SetTitle(BuildingTitle(m_messages.GetMessageText(NString(kTitleKey)), m_file).GetText());
    const NString caption = m_messages.GetMessageText(NString(kExplorerTitleKey));
    for (BExplorer* explorer : m_explorers) explorer->SetTitle(ExplorerTitle(caption, m_file).GetText());
}

// --- Files -------------------------------------------------------------------------------

bool FBuilding::ChooseFile(bool open) {
    // The dialog works on a copy, so cancelling leaves m_file as it was.
    NFileName file = FileProposal(m_file);
    const NString filter = BuildingFileFilter(m_messages.GetMessageText(NString(kAllFilesKey)));
    if (!::ChooseFileName(this, open, filter, file)) return false;
    m_file = file;
    return true;
}

// Does not ask about unsaved changes itself: for New and Open, OnCommand asks through MayDropModel
// before it calls this.
void FBuilding::OnFileCommand(int command) {
    // A data dialog holds entities of the model: it is not renewed under it.
    if (m_dialogsRunning > 0) return;
    // The command may be replaced according to the current file, so the switch must use the result
    // and not the command that came in.
    command = ResolveFileCommand(command, m_file);
    switch (command) {
        case kBuildingNew:
            NewFile();
            SetTitles();
            return;
        case kBuildingReadAgain:
            ReadFile(m_file.GetFullPath());
            SetTitles();
            return;
        case kBuildingOpen:
        case kBuildingSaveAs: {
            // Kept for a Save As that fails: the chosen name is already in m_file and in the
            // titles before the file is written.
            const NFileName previous = m_file;
            // Save As runs the save dialog, which takes a new name and asks before replacing.
            if (!ChooseFile(command == kBuildingOpen)) return;
            SetTitles();
            NWaitCursor wait;
            if (command == kBuildingOpen) {
                // A failed read ends in NewFile, which drops the chosen name, so the titles are
                // set again after reading.
                ReadFile(m_file.GetFullPath());
                SetTitles();
            } else {
                WriteFile();
                // WriteFile returns no result. On failure it marks the model as modified, and that
                // mark is the sign to go back to the previous name.
                if (m_model.IsModified()) {
                    m_file = previous;
                    SetTitles();
                }
            }
            return;
        }
        case kBuildingSave: {
            NWaitCursor wait;
            WriteFile();
            return;
        }
        default:
            return;
    }
}

// The explorers let go of their entities before InitNewFile replaces them, and are filled again
// afterwards. The name becomes the unnamed one; updating the titles is left to the caller.
void FBuilding::NewFile() {
    SendToExplorers(kExplorerClearMessage, 0, 0);
    m_model.InitNewFile();
    RefreshViewsCtrls();
    m_file.SetPath(NString(kUnnamedBuildingPath));
}

// Clears the explorers before the model is replaced, as NewFile does. When the reader returns a
// code other than 0, the window falls back to a new, unnamed building and the reason goes to the
// status line.
void FBuilding::ReadFile(const NString& path) {
    SendToExplorers(kExplorerClearMessage, 0, 0);
    NString errorText;
    const int code = m_model.ReadDataFromFile(path, errorText);
    if (code != 0) {
        NewFile();
        SetStatusText(ReadFailureStatus(code, errorText));
        return;
    }
    // The reader files what it builds without listing it: the explorers take the whole tree.
    m_model.MarkBuildingTree();
    RefreshViewsCtrls();
    // A failed check only warns: the building that was read stays loaded and shown.
    if (!m_model.CheckData(nullptr)) {
        SetStatusText(NString(kInvalidData));
        ShowMessageBox(this, kInvalidData, NMessageIcon::Warning);
    }
}

// Success is 0. After a failure the model is marked as modified, so that the question about
// unsaved changes still comes up and OnFileCommand can tell that a Save As did not succeed.
void FBuilding::WriteFile() {
    if (m_model.WriteDataToFile(m_file.GetFullPath()) == 0) return;
    m_model.SetModified(true);
    const NString text = m_messages.GetMessageText(NString(kNotSavedKey)) + " : " + m_file.GetFullPath();
    SetStatusText(text);
    ShowMessageBox(this, text.GetText(), NMessageIcon::Error);
}

// True when there is nothing to lose or the user agrees to lose it; the question is asked only for
// a modified model.
bool FBuilding::MayDropModel() {
    return !m_model.IsModified() || AskYesNo(this, m_messages.GetMessageText(NString(kDiscardKey)).GetText());
}

void FBuilding::ReadFileAgain() {
    if (MayDropModel()) OnFileCommand(kBuildingReadAgain);
}

// --- Explorers and views -------------------------------------------------------------------

void FBuilding::SendToExplorers(unsigned message, NWParam wParam, NLParam lParam) {
    // A handler may close an explorer: walk a copy.
    const std::vector<BExplorer*> explorers = m_explorers;
    // Sent and not posted, so the explorers have handled the message when this returns. NewFile
    // and ReadFile depend on that: the old entities may go right after the clear message.
    for (BExplorer* explorer : explorers) SendWindowMessage(explorer->Handle(), message, wParam, lParam);
}

// The marked list tells the explorers what to insert. It is emptied only after they have all been
// served, as one emptied earlier would leave later explorers without the new entities, and one
// kept would offer the same entities at the next refresh.
void FBuilding::RefreshViewsCtrls() {
    SendToExplorers(kExplorerInsertNewMessage, kRefreshGroup, 0);
    m_model.GetMarkedList().RemoveAll();
}

// Name, model and messages must be set before Create. The building tree is marked because a new
// explorer starts empty and needs the whole building, not just the latest changes.
void FBuilding::OpenExplorer() {
    const int position = GetExplorerCount();
    auto* explorer = new BExplorer(Handle());
    m_explorers.push_back(explorer);
    explorer->SetExplorerName(ChildName(kExplorerPrefix, position));
    explorer->SetModel(&m_model);
    explorer->SetMessages(&m_messages);
    m_model.MarkBuildingTree();
    // An explorer whose window could not be made stays in the list and is deleted with the others
    // by CloseAllExplorers.
    if (!explorer->Create()) return;
    explorer->ShowModeless();
    explorer->SetTitle(ExplorerTitle(m_messages.GetMessageText(NString(kExplorerTitleKey)), m_file).GetText());
    // Shifts the explorer by the same offset as this window: from (100, 80) with an offset of (20,
    // 20) it moves to (120, 100).
    const NPoint at = explorer->Position();
    explorer->MoveTo(at.x + m_offset.x, at.y + m_offset.y);
    SendWindowMessage(explorer->Handle(), kExplorerUsageLevelMessage, 0, 0);
    SendWindowMessage(explorer->Handle(), kExplorerInsertNewMessage, kRefreshGroup, 0);
}

void FBuilding::OpenView() {
    const NString name = ChildName(kViewPrefix, GetViewerCount());
    // Only a view that was really opened enters the list; a null result is dropped.
    if (B3DViewer* viewer = OpenModelViewer(*this, &m_messages, m_model, name)) m_viewers.push_back(viewer);
}

// The pointer in the message is only compared with the list and not followed, because a posted
// message can arrive after its explorer was deleted. An unknown pointer gives null.
BExplorer* FBuilding::FindExplorer(NLParam lParam) const {
    auto* wanted = reinterpret_cast<BExplorer*>(lParam);
    const auto found = std::find(m_explorers.begin(), m_explorers.end(), wanted);
    return found == m_explorers.end() ? nullptr : *found;
}

// Only a child in the list is deleted: a request from one that has gone names freed memory.
void FBuilding::RemoveExplorer(NLParam lParam) {
    BExplorer* explorer = FindExplorer(lParam);
    if (!explorer) return;
    // Taken off the list before it is deleted, so the list never holds a pointer to a deleted
    // explorer.
    m_explorers.erase(std::find(m_explorers.begin(), m_explorers.end(), explorer));
    delete explorer;
}

// Follows the same rule as RemoveExplorer: the pointer is looked up first, and one that is not in
// the list is ignored without being followed.
void FBuilding::RemoveViewer(NLParam lParam) {
    auto* wanted = reinterpret_cast<B3DViewer*>(lParam);
    const auto found = std::find(m_viewers.begin(), m_viewers.end(), wanted);
    if (found == m_viewers.end()) return;
    m_viewers.erase(found);
    delete wanted;
}

// Ends because each pass removes the front entry, which RemoveExplorer is sure to find. Taking the
// front each time also avoids an iterator that the erase would make invalid.
void FBuilding::CloseAllExplorers() {
    while (!m_explorers.empty()) RemoveExplorer(reinterpret_cast<NLParam>(m_explorers.front()));
}

void FBuilding::CloseAllViewers() {
    while (!m_viewers.empty()) RemoveViewer(reinterpret_cast<NLParam>(m_viewers.front()));
}

// --- Other commands ----------------------------------------------------------------------

void FBuilding::ShowSummary() {
    NString text;
    m_model.BuildSummaryText(nullptr, text);
    ShowMessageBox(this, text.GetText(), NMessageIcon::Information);
}

// The model takes the level first; the explorers are told next, and the menu reads the level back
// from the model.
void FBuilding::ApplyUsageCommand() {
    ApplyUsageLevel(m_model);
    SendToExplorers(kExplorerUsageLevelMessage, 0, 0);
    m_menuManager.SetUsageLevel(&m_menu, m_model.GetUsageLevel());
}

// Without an installed runner the command only puts a message on the status line.
void FBuilding::RunEngineDialog() {
    if (!EngineRunner()) {
        SetStatusKey(kNotAvailableKey);
        return;
    }
    EngineRunner()(m_model);
}

void FBuilding::PostHelp(int command) {
    // Sent, not posted: the message set goes with it and lives only as long as this window.
    if (m_parent)
        SendWindowMessage(m_parent, NMainDialog::kBuildingHelp,
                          static_cast<NWParam>(HelpCommandForMainWindow(command)),
                          reinterpret_cast<NLParam>(&m_messages));
}

// Three ranges of ids are tested before the single commands. The language range excludes its upper
// end and passes on an index, so the first language id gives 0; the help and usage ranges include
// their last id.
void FBuilding::OnCommand(int command) {
    if (command >= kBuildingFirstLanguage && command < kBuildingFirstLanguage + kBuildingLanguageCount) {
        SetLanguage(command - kBuildingFirstLanguage);
        return;
    }
    if (command >= kBuildingFirstHelp && command <= kBuildingLastHelp) {
        PostHelp(command);
        return;
    }
    if (command >= kBuildingFirstUsage && command <= kBuildingLastUsage) {
        ApplyUsageCommand();
        return;
    }
    switch (command) {
        case kBuildingNew:
        case kBuildingOpen:
            // These commands replace the building, so the user may first keep unsaved changes by
            // answering no.
            if (MayDropModel()) OnFileCommand(command);
            return;
        case kBuildingSave:
        case kBuildingSaveAs:
        case kBuildingReadAgain:
            OnFileCommand(command);
            return;
        case kBuildingClose:
            CloseWindow();
            return;
        case kBuildingOpenExplorer:
            OpenExplorer();
            return;
        case kBuildingOpenView:
            OpenView();
            return;
        case kBuildingSummary:
            ShowSummary();
            return;
        case kBuildingEngineDialog:
            RunEngineDialog();
            return;
        default:
            return;
    }
}

// --- Edit and add requests -----------------------------------------------------------------

void FBuilding::OnEditEntity(unsigned message, const NExplorerSelection& record) {
    // An add request uses the group, family and class text of the record, while an edit request
    // uses its entity. Other messages are ignored.
    if (message == kExplorerAddMessage) {
        AddEntity(record.currentGroup, record.family, record.classText);
        return;
    }
    if (message != kExplorerEditMessage) return;
    switch (ClassifyEditRequest(record.entity)) {
        case NEditRequest::NoEntity:
            SetStatusText(NString(kNoEntity));
            return;
        case NEditRequest::Material: {
            NEntityData* material = record.entity;
            DisplayMaterialDialog(material);
            // Sent after the dialog has ended, so the explorers redraw the material's rows with
            // its present texts. After a cancelled dialog this changes nothing, as the entity was
            // not written.
            SendToExplorers(kExplorerRefreshEntityMessage, 0, reinterpret_cast<NLParam>(material));
            return;
        }
        case NEditRequest::Object:
            EditEnveloppeData(record.entity);
            return;
        case NEditRequest::Nothing:
            return;
    }
}

NEntityRef FBuilding::AddEntity(int group, const NString& family, const NString& classText) {
    const NAddResult added = AddEntityOfFamily(m_model, m_selection, group, family, classText);
    // The explorers are refreshed only when the addition asks for it, so a refused one leaves the
    // lists as they are.
    if (added.refresh) RefreshViewsCtrls();
    return added.entity;
}

// The dialog belongs in front of the window the user is working in, often an explorer. When the
// active window is missing or is not an NWindow, this window takes its place.
NWindow* FBuilding::ForegroundWindow() {
    auto* active = dynamic_cast<NWindow*>(QApplication::activeWindow());
    return active ? active : this;
}

int FBuilding::RunDataDialog(NWindow& dialog) {
    // The window stays while the dialog edits its model: closing waits until it ends.
    setEnabled(false);
    // RunModal returns only when the dialog ends, but messages can still reach this window
    // meanwhile. OnFileCommand, CloseWindow and OnClose read the counter and refuse to act while
    // it is above 0, because the dialog points into the model.
    ++m_dialogsRunning;
    const int end = dialog.RunModal();
    --m_dialogsRunning;
    setEnabled(true);
    return end;
}

// The form edits a data set built from the entity and not the entity itself: cancelling changes
// nothing, and OK copies the set back. The set and the library are declared before the form, so
// they outlive it.
void FBuilding::DisplayMaterialDialog(NEntityData* entity) {
    if (!entity) {
        ShowMessageBox(this, kNoMaterial, NMessageIcon::Error);
        return;
    }
    NVLibData library(NVLibEdition::Modeller);
    // Labels in the current language are put into the library before the data set is built from
    // it.
    m_messages.SetVariableLabels(library);
    NDataSet set;
    BuildMaterialDataSet(set, &library, *entity, m_messages.GetMessageText(NString(kNameLabelKey)),
                         m_messages.GetMessageTextById(kMaterialFormTitleId));
    NFormDialog form(this, ForegroundWindow());
    form.SetDataSet(&set);
    form.SetMessages(&m_messages);
    const int end = RunDataDialog(form);
    if (end != kModalOk) return;
    ApplyMaterialDataSet(set, *entity);
    // The file is written from the rows: the material's row takes the new texts.
    if (auto* material = dynamic_cast<NMateData*>(entity)) m_model.UpdateMateRow(material);
    m_model.SetModified(true);
}

void FBuilding::EditEnveloppeData(NEntityData* entity) {
    if (!entity) {
        ShowMessageBox(this, kNoObject, NMessageIcon::Error);
        return;
    }
    // An entity of another kind than NOTypData has no dialog here, and the request ends without a
    // message; only a null entity is reported.
    auto* object = dynamic_cast<NOTypData*>(entity);
    if (!object) return;
    NVLibData library(NVLibEdition::Modeller);
    m_messages.SetVariableLabels(library);
    switch (ObjectDialogFor(*object)) {
        case NObjectDialog::Surface: {
            BSurfaceDialog dialog(this, ForegroundWindow());
            dialog.SetDataSet(&m_model, &library, object);
            dialog.SetMessages(&m_messages);
            // The dialog has already stored its texts and updated the object's row before it
            // returns OK. What is left is to mark the model as unsaved.
            if (RunDataDialog(dialog) == kModalOk) m_model.SetModified(true);
            return;
        }
        case NObjectDialog::Equipment: {
            BEquipmentDialog dialog(this, ForegroundWindow());
            dialog.SetDataSet(&m_model, &library, object, m_model.GetUsageLevel());
            dialog.SetMessages(&m_messages);
            RunDataDialog(dialog);
            return;
        }
        case NObjectDialog::None:
            return;
    }
}

// --- Messages ----------------------------------------------------------------------------

NMessageResult FBuilding::OnMessage(unsigned message, NWParam wParam, NLParam lParam) {
    switch (message) {
        case NMainDialog::kReadFileAgain:
            ReadFileAgain();
            return 0;
        case kExplorerClosedMessage:
        case kRelayMessage:
            // The two messages share this branch and wParam tells them apart: with kRelayMessage
            // in it, lParam is a window handle to post to; otherwise lParam is the explorer that
            // closed, and RemoveExplorer ignores a pointer it does not know.
            if (wParam == kRelayMessage)
                PostWindowMessage(static_cast<NWindowHandle>(lParam), kRelayedMessage, 0, 0);
            else
                RemoveExplorer(lParam);
            return 0;
        case kViewerClosedMessage:
            RemoveViewer(lParam);
            return 0;
        case kExplorerHelpMessage:
        case kFormHelpMessage:
        case kSurfaceAboutMessage:
        case kViewerHelpMessage:
            PostHelp(static_cast<int>(wParam));
            return 0;
        case kExplorerAddMessage:
        case kExplorerEditMessage:
            // The explorer that asked may have closed since it posted.
            if (const BExplorer* explorer = FindExplorer(lParam)) {
                // A copy, because GetSelection returns a reference into the explorer, and the
                // explorer may change its selection or go away while a dialog runs. The selection
                // is the one at this moment, not the one when the request was posted.
                const NExplorerSelection record = explorer->GetSelection();
                OnEditEntity(message, record);
            }
            return 0;
        default:
            return NWindow::OnMessage(message, wParam, lParam);
    }
}

// --- Window ------------------------------------------------------------------------------

void FBuilding::OnShow() {
    // The first showing sets the window up, later ones change nothing. The language comes first
    // because titles and captions need it, and the explorer opens before the New command so that
    // the new building has a list to fill.
    if (m_created) return;
    SetLanguage(0);
    const NRect rect = kInitialRect;
    MoveTo(rect.left + m_offset.x, rect.top + m_offset.y);
    resize(rect.Width(), rect.Height());
    OpenExplorer();
    OnFileCommand(kBuildingNew);
    RefreshViewsCtrls();
    // Set before LayOut and after the controls are ready: until then OnSize does not lay anything
    // out.
    m_created = 1;
    LayOut();
    // Comes last so that the open explorer and the menu both receive the usage level.
    OnCommand(kBuildingFirstUsage);
}

void FBuilding::LayOut() {
    const NSize client = ClientSize();
    m_toolbar.AutoSize();
    PlaceStatusLine(*this, kStatusLine, client.height, client.width);
}

void FBuilding::OnSize(int width, int height) {
    (void)width;
    (void)height;
    if (m_created) LayOut();
}

void FBuilding::CloseWindow() {
    // The question about unsaved changes is tested last, so the user is not asked when the window
    // cannot close anyway. m_closing stops a second request while the main window has yet to
    // handle the first.
    if (m_closing || m_dialogsRunning > 0 || !MayDropModel()) return;
    CloseAllExplorers();
    CloseAllViewers();
    if (m_parent) {
        // The main window destroys this window on its message.
        m_closing = true;
        // The cast to NOpenBuildingWindow comes before the pointer is turned into a number: a base
        // class can lie at another address than the whole object, and the receiver must get the
        // address of that base.
        PostWindowMessage(m_parent, NMainDialog::kBuildingClosed, 1,
                          reinterpret_cast<NLParam>(static_cast<NOpenBuildingWindow*>(this)));
    } else {
        hide();
    }
}

// False keeps the window open. With a parent the answer is false even when closing goes ahead, as
// CloseWindow has then asked the main window to destroy it; without a parent, true lets it close
// at once.
bool FBuilding::OnClose() {
    if (m_dialogsRunning > 0) return false;
    if (!m_parent) {
        if (!MayDropModel()) return false;
        CloseAllExplorers();
        CloseAllViewers();
        return true;
    }
    CloseWindow();
    return false;
}

// Confirming counts as closing here. With a parent CloseWindow does the work; a stand-alone window
// ends only if OnClose agrees.
void FBuilding::OnOk() {
    if (m_parent) {
        CloseWindow();
    } else if (OnClose()) {
        NWindow::OnOk();
    }
}

void FBuilding::OnCancel() {
    if (m_parent) {
        CloseWindow();
    } else if (OnClose()) {
        NWindow::OnCancel();
    }
}

void FBuilding::OnHelp() {
    PostHelp(kMainHelp);
}

void InstallBuildingWindowCommand() {
    NMainDialog::SetBuildingWindowFactory(
        [](NMainDialog& parent, const NString& file, NPoint offset) -> NOpenBuildingWindow* {
            // The window is not deleted here: the main window destroys it when the message posted
            // by CloseWindow arrives.
            auto* window = new FBuilding(&parent, file, offset);
            // Showing the window runs the New command, which replaces the path given to the
            // constructor by the unnamed one. That is why the path is set again after this call.
            window->Create();
            // The window starts with a new building; the main window then asks it to read.
            window->SetFilePath(file);
            return window;
        });
}
