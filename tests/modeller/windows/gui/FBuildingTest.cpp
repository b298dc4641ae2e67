// The building window on screen: a new building with its explorer, the shipped two-zone
// example opened, saved and read again, Save As and its dialog, failed reads and writes,
// the question before unsaved changes go, a wall and a material edited through their
// dialogs, 3D views, languages, the engine command, and the window opened by the main
// window and by a conversion, its children closing with it.
#include "modeller/windows/FBuilding.h"

#include "base/NVLibData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NRing.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NDragTreeCtrl.h"
#include "modeller/shell/NFormDialog.h"
#include "modeller/shell/NListCtrl.h"
#include "modeller/shell/NMainDialog.h"
#include "modeller/shell/NMessagePopup.h"
#include "modeller/shell/NProgramTexts.h"
#include "modeller/shell/NSharedGdi.h"
#include "modeller/view/B3DViewer.h"
#include "modeller/windows/BExplorer.h"
#include "modeller/windows/BSurfaceDialog.h"
#include "modeller/windows/FConverter.h"
#include "modeller/windows/NBuildingWindowOpening.h"
#include "platform/ui/NUiText.h"

#include "NUiTestSupport.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "tests/NTempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::ui;

// Upper bound for the waits on the conversion and on windows that open through queued messages.
// The waits end as soon as their condition holds.
constexpr int kTimeoutMs = 60000;
constexpr char kInvalidData[] = "Dorvex file contains invalid data ...";

// Binary mode keeps line ends as they are, which the byte comparison of two saved files needs. A
// file that can't be opened gives an empty string.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Types the name into the file dialog that appears, or cancels it for an empty name.
void AnswerFileDialog(const std::string& name, std::shared_ptr<bool> saving) {
    // The callback runs after this function has returned, so it holds copies of the name and of
    // the shared flag. Callers start the flag at the opposite of the value they expect, which also
    // proves that the dialog appeared.
    uitest::WhenModalAppears<QFileDialog>([name, saving](QFileDialog* dialog) {
        *saving = dialog->acceptMode() == QFileDialog::AcceptSave;
        if (name.empty()) {
            dialog->reject();
            return;
        }
        // This is the object name Qt gives the name field of its own file dialog; the first line
        // edit found is the fallback.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) edit = dialog->findChild<QLineEdit*>();
        edit->setText(QString::fromStdString(name));
        // accept is a protected slot of QFileDialog, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// Answers the next message box (Yes or No when it asks) and keeps its text.
std::shared_ptr<std::string> AnswerNextBox(bool yes = true) {
    // Shared with the callback, which fills it after this function has returned. Callers read it
    // once the command that raises the box is done; an empty text means no box has been answered
    // yet.
    auto text = std::make_shared<std::string>();
    uitest::WhenModalAppears<QMessageBox>([text, yes](QMessageBox* box) {
        *text = FromQString(box->text());
        // button() gives null when the box has no such button, as with a plain notice, which is
        // then accepted.
        if (QAbstractButton* button = box->button(yes ? QMessageBox::Yes : QMessageBox::No)) {
            button->click();
        } else {
            box->accept();
        }
    });
    return text;
}

// Runs `act` on the first modal window of the modeller's type T once it runs.
template <typename T>
void WhenModalWindowRuns(std::function<void(T*)> act) {
    // Set this up before the call that opens the window, because that call blocks until the window
    // ends. The timer then fires inside the window's own event loop and looks for it every 20 ms.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = dynamic_cast<T*>(widget);
            // A window that exists but is not yet modal or visible is passed over until a later
            // tick.
            if (!window || !window->IsRunningModal() || !widget->isVisible()) continue;
            // Stopped before `act`, which may turn the event loop itself and would otherwise be
            // entered again. deleteLater is used because this code runs inside the timer's own
            // signal, and the return after `act` avoids touching the widget list once windows may
            // be gone.
            timer->stop();
            timer->deleteLater();
            act(window);
            return;
        }
    });
    timer->start(20);
}

// Gathers the first column of every tree item at any depth. Being a set, it drops repeated names,
// so it suits membership and comparison but not counting.
std::set<std::string> TreeTexts(BExplorer& explorer) {
    std::set<std::string> out;
    for (QTreeWidgetItemIterator it(&explorer.Tree()); *it; ++it) out.insert(FromQString((*it)->text(0)));
    return out;
}

// Fixture around one building window and a temporary folder with a copy of the example, so tests
// may overwrite the file freely. The window is made by OpenWindow and not in SetUp, which lets the
// derived fixture open its windows through the main window instead.
class BuildingWindowTest : public ::testing::Test {
protected:
    // Fonts, brushes and icon lists are shared by the windows of all tests here, so they are set
    // up once, before the first window exists.
    static void SetUpTestSuite() {
        CreateSharedFonts();
        CreateSharedBrushes();
        RegisterIconListsFrom(NString((std::string(MERVAN_RUN_DIR) + "/Bitmaps").c_str()));
    }
    static void TearDownTestSuite() { ReleaseSharedIcons(); }

    // The edition and the application directory are global state; TearDown sets both again so that
    // they do not carry over into other tests.
    void SetUp() override {
        NVLibData::SetEdition(NVLibEdition::Modeller);
        SetAppDirectory(NString(MERVAN_RUN_DIR));
        folder = MakeTempFolder("building window");
        fs::copy_file(EXAMPLE_DVX, folder / "two_zones.dvx");
    }
    void TearDown() override {
        // The window goes first, while the folder its file path points to and the global settings
        // are still in place.
        window.reset();
        fs::remove_all(folder);
        SetAppDirectory(NString());
        NVLibData::SetEdition(NVLibEdition::Converter);
    }

    // With no path the window starts as an unnamed building. The assertions end this helper alone;
    // waiting for exposure makes sure the window is on screen before screenshots are taken.
    void OpenWindow(const NString& path = NString()) {
        window = std::make_unique<FBuilding>(nullptr, path, NPoint{20, 20});
        ASSERT_TRUE(window->Create());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // As the main window opens a file: the window starts new, then reads on 1451. The
    // shipped example passes the validity check; a warned read has its warning answered.
    void ReadInWindow(const fs::path& path, bool warned = false) {
        // The read message carries no path, so the window's own path has to be set first.
        window->SetFilePath(NString(path.string().c_str()));
        std::shared_ptr<std::string> told;
        // Has to be in place before the message is sent, since SendWindowMessage returns after the
        // read and its warning are over.
        if (warned) told = AnswerNextBox();
        SendWindowMessage(window->Handle(), NMainDialog::kReadFileAgain, 0, 0);
        if (warned) {
            EXPECT_EQ(*told, kInvalidData);
            EXPECT_EQ(Status(), kInvalidData);
        } else {
            // This rules out the validity warning and nothing more. A file that can't be read
            // passes here too, with its code in the status line, and the test of failed reads uses
            // that.
            EXPECT_NE(Status(), kInvalidData);
        }
    }
    // Looks the text up in the window's current language, so comparisons still hold after a
    // language switch.
    std::string Key(const char* key) const { return window->GetMessages().GetMessageText(NString(key)).GetText(); }
    std::string Status() const { return window->StatusText().GetText(); }
    // The tests look up building objects such as LIVING in list 1 and materials such as CONCRETE
    // in list 0.
    NEntityData* Named(int list, const char* name) {
        return window->GetModel().GetEntityByName(list, NString(name), 1).GetEntity();
    }
    // Calls the window's handler directly with the record an explorer would supply. When the
    // entity opens a modal dialog, this returns after that dialog has ended.
    void Edit(NEntityData* entity) {
        NExplorerSelection record;
        record.entity = entity;
        window->OnEditEntity(kExplorerEditMessage, record);
    }

    fs::path folder;
    std::unique_ptr<FBuilding> window;
};

TEST_F(BuildingWindowTest, ANewBuildingOpensWithOneExplorerAndTheDefaultLibraries) {
    OpenWindow();
    // The title is compared as Latin-1 bytes: \xE2 is a single character, and the escape stops at
    // the "t" because that is no hex digit.
    EXPECT_EQ(window->Title(), "B\xE2timent - Sans Nom");
    EXPECT_STREQ(window->GetFilePath().GetText(), "");
    EXPECT_FALSE(window->IsModelModified());
    EXPECT_EQ(Status(), Key("MEN_BUI_IDLE"));
    EXPECT_EQ(window->GetModel().GetUsageLevel(), 1);
    ASSERT_EQ(window->GetExplorerCount(), 1);
    BExplorer& explorer = *window->GetExplorer(0);
    EXPECT_EQ(explorer.Title(), "Explorateur Sans Nom");
    const std::set<std::string> tree = TreeTexts(explorer);
    for (const char* library : {"Building", "Building Materials", "Glasses", "Gases", "Paintings"})
        EXPECT_TRUE(tree.count(library)) << library;
    // Filling the explorer's tree must leave no entity marked in the model.
    EXPECT_EQ(window->GetModel().GetMarkedList().GetCount(), 0);
    // Two explorers are named by their place in the list.
    window->SendCommand(kBuildingOpenExplorer);
    ASSERT_EQ(window->GetExplorerCount(), 2);
    EXPECT_EQ(TreeTexts(*window->GetExplorer(1)), tree);
    uitest::SaveScreenshot(*window, "building_new_fr");
    uitest::SaveScreenshot(explorer, "building_new_explorer_fr");

    // The explorer's own close request removes it; a second request from it is ignored.
    PostWindowMessage(window->Handle(), kExplorerClosedMessage, 1, reinterpret_cast<NLParam>(&explorer));
    // Both requests are queued before either is handled, so this one arrives with the address of
    // an explorer already removed. The count must then be 1 and not 0: the remaining explorer is
    // not closed in its place.
    PostWindowMessage(window->Handle(), kExplorerClosedMessage, 1, reinterpret_cast<NLParam>(&explorer));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->GetExplorerCount(), 1);
}

TEST_F(BuildingWindowTest, TheShippedExampleOpensSavesTheFileItReadsAndReadsAgain) {
    OpenWindow();
    ReadInWindow(folder / "two_zones.dvx");
    EXPECT_EQ(window->Title(), "B\xE2timent - two_zones");
    EXPECT_EQ(window->GetExplorer(0)->Title(), "Explorateur two_zones");
    const std::set<std::string> tree = TreeTexts(*window->GetExplorer(0));
    for (const char* object : {"LIVING", "OFFICE", "LIVING_AIR", "Building Materials"})
        EXPECT_TRUE(tree.count(object)) << object;
    EXPECT_EQ(window->GetModel().GetMarkedList().GetCount(), 0);
    window->GetExplorer(0)->Tree().expandAll();
    uitest::SaveScreenshot(*window->GetExplorer(0), "building_example_explorer_fr");

    // A file the window wrote, read and written again, gives the same bytes. The first
    // file it writes from the shipped one still differs from its rewrite: the reader
    // turns the first comma of every cell into a point (names of the default activities
    // included) and reads the wind elements' empty cell 9 as "u".
    const fs::path first = folder / "first.dvx";
    const fs::path second = folder / "second.dvx";
    const fs::path third = folder / "third.dvx";
    auto saving = std::make_shared<bool>(false);
    // The dialog proposes the window's file; one that exists would be selected in its list
    // once the folder has loaded, over the typed name.
    window->SetFilePath(NString((folder / "proposed.dvx").string().c_str()));
    AnswerFileDialog(first.string(), saving);
    // Save As asks even though the window has a path, then makes the chosen file the window's own,
    // as the path and title below show.
    window->SendCommand(kBuildingSaveAs);
    EXPECT_TRUE(*saving);
    ASSERT_TRUE(fs::exists(first));
    EXPECT_STREQ(window->GetFilePath().GetText(), first.string().c_str());
    EXPECT_EQ(window->Title(), "B\xE2timent - first");
    ReadInWindow(first);
    // The chain is: first is written from the shipped file, second from what was read in first,
    // third from what was read in second. The copy made here is overwritten by the save that
    // follows, so third and second are both rewrites and have to match byte for byte.
    fs::copy_file(first, second);
    window->SetFilePath(NString(second.string().c_str()));
    // A window with a path saves without a dialog, so no answer is prepared.
    window->SendCommand(kBuildingSave);
    ReadInWindow(second);
    window->SetFilePath(NString(third.string().c_str()));
    window->SendCommand(kBuildingSave);
    EXPECT_EQ(Read(third), Read(second));
    // Read returns an empty string for a file it can't open, so two missing files would compare
    // equal; the size rules that out.
    EXPECT_GT(Read(second).size(), 1000u);

    // Read again after a change: asked first; No keeps the change, Yes drops it.
    NEntityData* living = Named(1, "LIVING");
    ASSERT_NE(living, nullptr);
    // Setting the flag is enough to bring up the question; no real edit is needed.
    window->GetModel().SetModified(true);
    auto asked = AnswerNextBox(false);
    SendWindowMessage(window->Handle(), NMainDialog::kReadFileAgain, 0, 0);
    EXPECT_EQ(*asked, Key("MSG_BUI_DISCARD_CHANGES"));
    // The same address shows that the model was not rebuilt after No.
    EXPECT_EQ(Named(1, "LIVING"), living);
    EXPECT_TRUE(window->IsModelModified());
    asked = AnswerNextBox(true);
    uitest::WhenModalAppears<QMessageBox>([](QMessageBox* warning) {
        // The validity warning that follows the question.
        warning->accept();
    });
    SendWindowMessage(window->Handle(), NMainDialog::kReadFileAgain, 0, 0);
    EXPECT_EQ(*asked, Key("MSG_BUI_DISCARD_CHANGES"));
    EXPECT_FALSE(window->IsModelModified());
    // Looked up by name and not compared with `living`, because the second read replaces the
    // entities.
    EXPECT_NE(Named(1, "LIVING"), nullptr);
}

TEST_F(BuildingWindowTest, SaveOfANewBuildingAsksForANameAndCancelWritesNothing) {
    OpenWindow();
    // Starts false, so true afterwards proves that a dialog appeared and that it was one for
    // saving.
    auto saving = std::make_shared<bool>(false);
    AnswerFileDialog("", saving);
    window->SendCommand(kBuildingSave);
    EXPECT_TRUE(*saving);
    EXPECT_EQ(window->Title(), "B\xE2timent - Sans Nom");
    // The folder holds the copied example and nothing else, so a count of 1 means the cancelled
    // save left no file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    const fs::path named = folder / "new.dvx";
    AnswerFileDialog(named.string(), saving);
    window->SendCommand(kBuildingSave);
    ASSERT_TRUE(fs::exists(named));
    NBRepData reread;
    NString error;
    EXPECT_EQ(reread.ReadDataFromFile(NString(named.string().c_str()), error), 0) << error.GetText();
    // Save now writes at once.
    fs::remove(named);
    // The file was deleted just before, so its return proves a new write, and no answer is
    // prepared because the window now knows its path.
    window->SendCommand(kBuildingSave);
    EXPECT_TRUE(fs::exists(named));
}

TEST_F(BuildingWindowTest, FailedReadsAndWritesLeaveNoClaimOnTheFile) {
    OpenWindow();
    // A file the reader rejects: a new building, the reader's code in the status line, and
    // the title names no file.
    const fs::path missing = folder / "missing.dvx";
    ReadInWindow(missing, false);
    EXPECT_FALSE(Status().empty());
    // The cast is needed because isdigit is undefined for negative char values, which accented
    // Latin-1 letters can be.
    EXPECT_TRUE(isdigit(static_cast<unsigned char>(Status()[0]))) << Status();
    EXPECT_EQ(window->Title(), "B\xE2timent - Sans Nom");
    EXPECT_STREQ(window->GetFilePath().GetText(), "");
    // After the failed read the explorer must show the default libraries of a new building, not an
    // empty tree.
    EXPECT_TRUE(TreeTexts(*window->GetExplorer(0)).count("Building Materials"));

    // After Open of such a file the title names no file either.
    const fs::path bad = folder / "bad.dvx";
    // The stream is a temporary that closes at the end of the statement, so the content is on disk
    // before the window opens the file.
    std::ofstream(bad, std::ios::binary) << "not a building\r\n";
    // Starts true, so false afterwards proves that an opening dialog appeared.
    auto saving = std::make_shared<bool>(true);
    AnswerFileDialog(bad.string(), saving);
    window->SendCommand(kBuildingOpen);
    EXPECT_FALSE(*saving);
    EXPECT_TRUE(isdigit(static_cast<unsigned char>(Status()[0]))) << Status();
    EXPECT_EQ(window->Title(), "B\xE2timent - Sans Nom");

    // A write that fails is told, and the building stays modified.
    ReadInWindow(folder / "two_zones.dvx");
    // The folder in this path does not exist, so the write has to fail.
    window->SetFilePath(NString((folder / "no folder" / "x.dvx").string().c_str()));
    auto told = AnswerNextBox();
    window->SendCommand(kBuildingSave);
    // Searched for within the box's text, which may say more than this message.
    EXPECT_NE(told->find(Key("MSG_BUI_FILE_NOT_SAVED")), std::string::npos) << *told;
    EXPECT_TRUE(window->IsModelModified());
}

TEST_F(BuildingWindowTest, AnExplorersAddRequestMakesTheEntityThatEveryExplorerShows) {
    OpenWindow();
    window->SendCommand(kBuildingOpenExplorer);
    BExplorer& first = *window->GetExplorer(0);
    BExplorer& second = *window->GetExplorer(1);
    // Counts by walking the model's ring, so the result does not depend on what an explorer
    // happens to display.
    const auto glasses = [this] {
        int n = 0;
        WalkRing(window->GetModel().GetRing(0), [&n](NEntityData* e) { n += e->IsGLS() ? 1 : 0; });
        return n;
    };
    const int before = glasses();
    // The glass tool opens the glasses' group in both explorers; the first asks for one more.
    second.SendCommand(2002);
    first.SendCommand(2002);
    // Measured in the first explorer and used for both, since both show the same group. The count
    // is taken before the request, so each list must grow by exactly one.
    const int rows = first.List(0).GetItemCount();
    first.OnEdition(213, nullptr);
    // Runs the event loop so that queued messages are handled before anything is counted.
    QTest::qWait(20);
    EXPECT_EQ(glasses(), before + 1);
    EXPECT_EQ(window->GetSelection().currentGroup, 65);
    EXPECT_TRUE(window->IsModelModified());
    EXPECT_EQ(first.List(0).GetItemCount(), rows + 1);
    EXPECT_EQ(second.List(0).GetItemCount(), rows + 1);
    EXPECT_EQ(window->GetModel().GetMarkedList().GetCount(), 0);

    // A request that names no explorer of the window is dropped.
    PostWindowMessage(window->Handle(), kExplorerAddMessage, kExplorerAddMessage, reinterpret_cast<NLParam>(this));
    QTest::qWait(20);
    // The message carried the fixture's address in place of an explorer's. The unchanged count
    // shows that no glass was added for a sender the window does not know.
    EXPECT_EQ(glasses(), before + 1);

    // The summary of the building is shown.
    NString summary;
    // The expected text is built from the same model, so the box must show it unchanged.
    window->GetModel().BuildSummaryText(nullptr, summary);
    auto shown = AnswerNextBox();
    window->SendCommand(kBuildingSummary);
    EXPECT_EQ(*shown, summary.GetText());
}

TEST_F(BuildingWindowTest, AWallEditedInTheSurfaceDialogIsSaved) {
    OpenWindow();
    ReadInWindow(folder / "two_zones.dvx");
    NEntityData* wall = Named(1, "LIVING_NORTH_WALL");
    ASSERT_NE(wall, nullptr);
    bool shown = false;
    // Prepared before Edit, which blocks until the dialog ends; the steps run inside the dialog's
    // event loop.
    WhenModalWindowRuns<BSurfaceDialog>([&](BSurfaceDialog* dialog) {
        shown = true;
        auto* name = qobject_cast<QLineEdit*>(dialog->Control(1797));
        ASSERT_NE(name, nullptr);
        name->selectAll();
        QTest::keyClicks(name, "NORTH");
        // Neither a read nor the window's close comes between the dialog and its wall.
        window->GetModel().SetModified(false);
        // The modified flag was just cleared, so no question about unsaved changes could hold back
        // the read or the close. If both are refused, it is because the dialog is open. Otherwise
        // the wall would be destroyed while the dialog still edits it.
        SendWindowMessage(window->Handle(), NMainDialog::kReadFileAgain, 0, 0);
        window->SendCommand(kBuildingClose);
        // The same address means the model was not read again, and the explorer count below shows
        // that the window did not close.
        EXPECT_EQ(Named(1, "LIVING_NORTH_WALL"), wall);
        EXPECT_EQ(window->GetExplorerCount(), 1);
        uitest::SaveScreenshot(*dialog, "building_wall_dialog");
        dialog->SendCommand(BSurfaceDialog::kSaveCommand);
    });
    Edit(wall);
    // Guards against passing with the callback never run, in which case none of its checks would
    // have counted.
    ASSERT_TRUE(shown);
    // The flag was cleared while the dialog was open, so it can be set here just by the dialog's
    // save.
    EXPECT_TRUE(window->IsModelModified());
    window->SendCommand(kBuildingSave);
    EXPECT_FALSE(window->IsModelModified());
    NBRepData reread;
    NString error;
    ASSERT_EQ(reread.ReadDataFromFile(NString((folder / "two_zones.dvx").string().c_str()), error), 0);
    // The file is read into a separate model, so the new name must have been written and not
    // merely kept in memory.
    EXPECT_NE(reread.GetEntityByName(1, NString("NORTH"), 1).GetEntity(), nullptr);

    // Requests without an entity, or with one that opens nothing.
    Edit(nullptr);
    EXPECT_EQ(Status(), "dBData==NULL");
    // Neither of these two entities opens a dialog. Had one opened, Edit would block, as no answer
    // is prepared. The flag is still clear from the save above, so the requests must not have
    // changed the model.
    Edit(window->GetModel().GetRing(3));
    Edit(Named(1, "Building"));
    EXPECT_FALSE(window->IsModelModified());
}

TEST_F(BuildingWindowTest, AMaterialEditedInItsFormReachesTheFile) {
    OpenWindow();
    ReadInWindow(folder / "two_zones.dvx");
    auto* concrete = dynamic_cast<NMateData*>(Named(0, "CONCRETE"));
    ASSERT_NE(concrete, nullptr);
    bool shown = false;
    WhenModalWindowRuns<NFormDialog>([&](NFormDialog* form) {
        shown = true;
        // The fields are addressed by their position among the form's children: 0 is the name, and
        // 1 is the value stored in the material's cell 3. The size check protects these indexes.
        std::vector<QLineEdit*> fields;
        for (QLineEdit* edit : form->findChildren<QLineEdit*>()) fields.push_back(edit);
        ASSERT_EQ(fields.size(), 4u);
        EXPECT_EQ(FromQString(fields[0]->text()), "CONCRETE");
        EXPECT_EQ(FromQString(fields[1]->text()), "1.75");
        fields[1]->selectAll();
        QTest::keyClicks(fields[1], "1.8");
        uitest::SaveScreenshot(*form, "building_material_form_fr");
        form->SendCommand(NFormDialog::kOkId);
    });
    Edit(concrete);
    ASSERT_TRUE(shown);
    // Checked in two steps, first in the model after OK and then in the saved file: 1.75 becomes
    // 1.8 in both.
    EXPECT_STREQ(concrete->GetText(3).GetText(), "1.8");
    window->SendCommand(kBuildingSave);
    NBRepData reread;
    NString error;
    ASSERT_EQ(reread.ReadDataFromFile(NString((folder / "two_zones.dvx").string().c_str()), error), 0);
    auto* saved = dynamic_cast<NMateData*>(reread.GetEntityByName(0, NString("CONCRETE"), 1).GetEntity());
    ASSERT_NE(saved, nullptr);
    EXPECT_STREQ(saved->GetText(3).GetText(), "1.8");
}

TEST_F(BuildingWindowTest, ViewsLanguagesAndTheEngineCommand) {
    OpenWindow();
    ReadInWindow(folder / "two_zones.dvx");
    window->SendCommand(kBuildingOpenView);
    window->SendCommand(kBuildingOpenView);
    ASSERT_EQ(window->GetViewerCount(), 2);
    EXPECT_STREQ(window->GetViewer(0)->GetName().GetText(), "View0");
    EXPECT_STREQ(window->GetViewer(1)->GetName().GetText(), "View1");
    // A QPointer turns null when its object is deleted, which lets the test see the deletion
    // without touching the object.
    QPointer<B3DViewer> first = window->GetViewer(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first.data()));
    uitest::SaveScreenshot(*first, "building_3d_view");
    // The view's close request removes it.
    PostWindowMessage(window->Handle(), FBuilding::kViewerClosedMessage, 1, reinterpret_cast<NLParam>(first.data()));
    QCoreApplication::processEvents();
    // The second view now stands at index 0, where the closing check further down picks it up.
    EXPECT_EQ(window->GetViewerCount(), 1);
    EXPECT_TRUE(first.isNull());

    // The open windows have to change at once: the title, the explorer's title and the status line
    // are all read without reopening anything.
    window->SendCommand(kBuildingFirstLanguage + 1);
    EXPECT_EQ(window->Title(), "Building - two_zones");
    EXPECT_EQ(window->GetExplorer(0)->Title(), "Explorer two_zones");
    EXPECT_EQ(Status(), "Ready");
    uitest::SaveScreenshot(*window, "building_example_en");
    window->GetExplorer(0)->Tree().expandAll();
    uitest::SaveScreenshot(*window->GetExplorer(0), "building_example_explorer_en");

    window->SendCommand(kBuildingEngineDialog);
    // With no runner installed the command just reports in the status line. Key looks the text up
    // in the language chosen above.
    EXPECT_EQ(Status(), Key("MSG_NOT_AVAILABLE_IN_VERSION"));
    NBRepData* given = nullptr;
    // The runner is static and captures a local by reference, so it is removed right after its one
    // use; left in place, it would outlive `given`.
    FBuilding::SetEngineDialogRunner([&given](NBRepData& model) { given = &model; });
    window->SendCommand(kBuildingEngineDialog);
    FBuilding::SetEngineDialogRunner({});
    // Compared by address: the runner must receive the window's own model and not a copy.
    EXPECT_EQ(given, &window->GetModel());

    // Closing the window without a parent closes its explorers and views.
    QPointer<BExplorer> explorer = window->GetExplorer(0);
    QPointer<B3DViewer> view = window->GetViewer(0);
    // No events are processed between this call and the checks, so the explorer and the view must
    // be deleted by the time close returns.
    window->close();
    EXPECT_TRUE(explorer.isNull());
    EXPECT_TRUE(view.isNull());
}

// Adds a main window that opens building windows through the installed command. They are found in
// its window list, and the base fixture's `window` stays empty.
class MainWindowBuildings : public BuildingWindowTest {
protected:
    // The file to open is cleared and the command installed before the main window is created, so
    // it starts with no file waiting and can already open buildings.
    void SetUp() override {
        BuildingWindowTest::SetUp();
        SetFileToOpen(NString());
        InstallBuildingWindowCommand();
        main = std::make_unique<NMainDialog>();
    }
    void TearDown() override {
        // Goes from the last entry to the first, so the indexes still to come stay valid even when
        // a deleted window leaves the list. The main window follows, then the global factory and
        // file name, and the base fixture removes the folder last.
        for (int i = main->GetWindowList().GetCount() - 1; i >= 0; --i) delete main->GetWindowList().GetAt(i);
        main.reset();
        NMainDialog::SetBuildingWindowFactory({});
        SetFileToOpen(NString());
        BuildingWindowTest::TearDown();
    }
    // Gives null for a listed window of another type, which the tests check before using it.
    FBuilding* Building(int i) const { return dynamic_cast<FBuilding*>(main->GetWindowList().GetAt(i)); }

    std::unique_ptr<NMainDialog> main;
};

TEST_F(MainWindowBuildings, ClosingABuildingWindowClosesItsExplorersAndViews) {
    main->SendCommand(NMainDialog::kNewBuilding);
    main->SendCommand(NMainDialog::kNewBuilding);
    ASSERT_EQ(main->GetWindowList().GetCount(), 2);
    FBuilding* second = Building(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Position().x, 40);
    second->SendCommand(kBuildingOpenView);
    QPointer<FBuilding> gone = second;
    QPointer<BExplorer> explorer = second->GetExplorer(0);
    QPointer<B3DViewer> view = second->GetViewer(0);
    // Kept by value because the explorer is gone when the handle is used again.
    const NWindowHandle explorerHandle = explorer->Handle();
    second->SendCommand(kBuildingClose);
    // The children are gone as soon as the command returns, while the window itself is checked
    // after events have run, when a deletion put off until then has taken place.
    EXPECT_TRUE(explorer.isNull());
    EXPECT_TRUE(view.isNull());
    QCoreApplication::processEvents();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(main->GetWindowList().GetCount(), 1);
    // Messages to the closed explorer go nowhere.
    EXPECT_EQ(SendWindowMessage(explorerHandle, kExplorerInsertNewMessage, 120, 0), 0);

    // A modified building asks before it closes; No keeps it open.
    Building(0)->GetModel().SetModified(true);
    auto asked = AnswerNextBox(false);
    Building(0)->SendCommand(kBuildingClose);
    // Gives a queued close the chance to happen, so the count below shows that the window really
    // stayed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(asked->empty());
    EXPECT_EQ(main->GetWindowList().GetCount(), 1);
}

TEST_F(MainWindowBuildings, HelpOpensTheMainWindowsPopupInTheBuildingsLanguage) {
    main->SendCommand(NMainDialog::kNewBuilding);
    FBuilding* building = Building(0);
    ASSERT_NE(building, nullptr);
    // The building changes language while the main window keeps its own. The last check of the
    // loop relies on the two help texts being different.
    building->SendCommand(kBuildingFirstLanguage + 1);
    const struct {
        int command;
        unsigned message;
    } requests[] = {{21301, 0}, {21302, kExplorerHelpMessage}, {25102, FBuilding::kFormHelpMessage}};
    for (const auto& request : requests) {
        std::string title;
        std::string text;
        WhenModalWindowRuns<NMessagePopup>([&](NMessagePopup* popup) {
            // Both texts are copied before EndModal, while the popup is still there to be read.
            title = popup->Title();
            text = popup->ControlText(NMessagePopup::kTextId);
            popup->EndModal(kModalOk);
        });
        if (request.message == 0) {
            building->SendCommand(request.command);
        } else {
            PostWindowMessage(building->Handle(), request.message, static_cast<NWParam>(request.command), 0);
        }
        // A posted request returns at once, so the popup may not have run yet. A title that is no
        // longer empty signals that it has, and the text is taken in the same callback.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !title.empty(); }, kTimeoutMs)) << request.command;
        EXPECT_EQ(title, building->GetMessages().GetMessageTextById(request.command).GetText());
        EXPECT_EQ(text, building->GetMessages().GetHelpText(request.command).GetText());
        EXPECT_NE(text, main->GetMessages().GetHelpText(request.command).GetText()) << request.command;
    }
}

TEST_F(MainWindowBuildings, AConversionResultOpensInABuildingWindow) {
    // The input is copied because the result, house_converted.dvx, is written beside it; this way
    // the examples folder stays untouched.
    const fs::path input = folder / "house.txt";
    fs::copy_file(fs::path(EXAMPLES_DIR) / "one_zone" / "house.txt", input);
    auto* converter = new FConverter(main.get());
    converter->Create();
    converter->SetInputFile(NString(input.string().c_str()));
    converter->SetBusy(0);
    converter->SendCommand(1843);
    // The conversion may go on after the command returns, so its busy state is polled until it
    // falls back to 0, and then the output file is looked for.
    ASSERT_TRUE(QTest::qWaitFor([converter] { return converter->IsBusy() == 0; }, kTimeoutMs));
    const fs::path output = folder / "house_converted.dvx";
    ASSERT_TRUE(fs::exists(output));

    converter->SendCommand(FConverter::kOpenOutput);
    // The window need not be there when the command returns; its entry in the main window's list
    // is the sign that it has opened.
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->GetWindowList().GetCount() == 1; }, kTimeoutMs));
    FBuilding* building = Building(0);
    ASSERT_NE(building, nullptr);
    // The converter's output passes the validity check.
    EXPECT_NE(std::string(building->StatusText().GetText()), kInvalidData);
    EXPECT_STREQ(building->GetFilePath().GetText(), output.string().c_str());
    EXPECT_EQ(building->Title(), "B\xE2timent - house_converted");
    EXPECT_TRUE(TreeTexts(*building->GetExplorer(0)).count("Building Materials"));
    uitest::SaveScreenshot(*building->GetExplorer(0), "building_converted_explorer");

    // The same result again re-reads the window that shows it.
    building->GetModel().SetModified(true);
    // The modified flag makes a new read ask first, so the question appearing is the proof that
    // the existing window was told to read again. Answering No leaves its model as it is.
    auto asked = AnswerNextBox(false);
    converter->SendCommand(FConverter::kOpenOutput);
    ASSERT_TRUE(QTest::qWaitFor([asked] { return !asked->empty(); }, kTimeoutMs));
    EXPECT_EQ(*asked, building->GetMessages().GetMessageText(NString("MSG_BUI_DISCARD_CHANGES")).GetText());
    // Still one window: the second request for the same file did not open another.
    EXPECT_EQ(main->GetWindowList().GetCount(), 1);
    delete converter;
}

}  // namespace
