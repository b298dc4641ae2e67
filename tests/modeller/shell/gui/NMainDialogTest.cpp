// The main window over the shipped message file and icons: captions in French on every
// showing, language commands, a message file without the chosen language, the commands
// whose windows are still to come, and the building windows it opens, re-reads, removes
// and asks about before leaving.

#include "modeller/shell/NMainDialog.h"

#include "modeller/shell/NAboutBox.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NMessagePopup.h"
#include "modeller/shell/NProgramTexts.h"
#include "modeller/shell/NSharedGdi.h"
#include "platform/ui/NMenuBar.h"
#include "platform/ui/NToolBar.h"
#include "platform/ui/NUiMessages.h"
#include "platform/ui/NUiText.h"

#include "NUiTestSupport.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/NTempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::ui::NPoint;

// The commands that choose a language. 14113 is French, which the window comes back to whenever it
// is shown.
constexpr int kLanguageCommands[] = {14113, 14114, 14115, 14116, 14117};

// A building window as the main window sees it: it counts the requests to read its file
// again and notes its own deletion.
class NFakeBuilding : public NOpenBuildingWindow, public platform::ui::NMessageTarget {
public:
    // The live list belongs to the fixture and is held by reference, so it must outlast the fake
    // window.
    NFakeBuilding(const NString& path, NPoint offset, std::vector<NFakeBuilding*>& live)
        : m_path(path), m_offset(offset), m_live(live) {
        // Registering gives the handle through which messages sent to this window arrive in
        // OnMessage.
        m_handle = platform::ui::RegisterMessageTarget(this);
        m_live.push_back(this);
    }
    // Undoes both steps of the constructor, so the handle no longer leads to a deleted object and
    // the live list names just the windows that still exist.
    ~NFakeBuilding() override {
        platform::ui::UnregisterMessageTarget(m_handle);
        m_live.erase(std::find(m_live.begin(), m_live.end(), this));
    }
    platform::ui::NWindowHandle GetHandle() const override { return m_handle; }
    const NString& GetFilePath() const override { return m_path; }
    bool IsModelModified() const override { return modified; }
    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam, platform::ui::NLParam) override {
        // Other messages are answered with 0 and not counted.
        if (message == NMainDialog::kReadFileAgain) ++reads;
        return 0;
    }

    NPoint Offset() const { return m_offset; }
    int reads = 0;
    // Set by a test to make the window report unsaved changes.
    bool modified = false;

private:
    NString m_path;
    NPoint m_offset;
    std::vector<NFakeBuilding*>& m_live;
    platform::ui::NWindowHandle m_handle = 0;
};

// The application directory, the window factories and the file to open are program-wide and
// outlast a window, so what a test changes must be put back for the next one. Fonts, brushes and
// icons are set up once for the whole suite.
class NMainDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CreateSharedFonts();
        CreateSharedBrushes();
        RegisterIconListsFrom(NString((std::string(SHIPPED_DATA_DIR) + "/Bitmaps").c_str()));
    }
    static void TearDownTestSuite() { ReleaseSharedIcons(); }

    void SetUp() override {
        // Read before the next line replaces it, so that TearDown can put it back.
        m_previous = GetAppDirectory();
        SetAppDirectory(NString(SHIPPED_DATA_DIR));
    }
    void TearDown() override {
        // The factory of UseFakeBuildings holds a pointer to this fixture, so it must be dropped
        // before the fixture goes.
        NMainDialog::SetBuildingWindowFactory(nullptr);
        SetFileToOpen(NString());
        SetAppDirectory(m_previous);
        // Set just by a test that makes its own folder; otherwise the path is empty and nothing is
        // removed.
        if (!m_folder.empty()) fs::remove_all(m_folder);
    }

    static std::string Status(NMainDialog& window) { return window.ControlText(NMainDialog::kStatusLine); }
    static std::string Popup(NMainDialog& window, int popup) { return window.MenuBar().PopupCaption(popup); }

    // Goes through all five commands in both the menu and the toolbar, so a mark left on the
    // former language fails as well as one missing on the new.
    static void ExpectLanguageChecked(NMainDialog& window, int command) {
        for (int c : kLanguageCommands) {
            EXPECT_EQ(window.MenuBar().IsItemChecked(c), c == command) << c;
            EXPECT_EQ(window.GetToolBar().GetControl()->IsButtonChecked(c), c == command) << c;
        }
    }

    // Call this before the first command that opens a building. The fakes enter themselves in
    // m_live, and a test deletes those left at its end; each deletion shortens the list, which
    // ends that loop.
    void UseFakeBuildings() {
        NMainDialog::SetBuildingWindowFactory([this](NMainDialog&, const NString& file, NPoint offset) {
            return new NFakeBuilding(file, offset, m_live);
        });
    }

    NString m_previous;
    fs::path m_folder;
    // Filled and emptied by the fakes themselves: its size is the number of windows alive, in the
    // order they were created.
    std::vector<NFakeBuilding*> m_live;
};

TEST_F(NMainDialogTest, ShowsFrenchCaptionsAtTheTopLeftAndSwitchesLanguage) {
    NMainDialog window;
    ASSERT_TRUE(uitest::ShowAndWait(window));
    EXPECT_EQ(window.Title(), "Mervan");
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.Position(), (NPoint{0, 0}));
    // Accented letters are written as single bytes of the Western code: \xE2 is â, \xEA is ê.
    EXPECT_EQ(Popup(window, 0), "B\xE2timents");
    EXPECT_EQ(window.MenuBar().PopupCount(), 4);
    EXPECT_EQ(window.MenuBar().ItemCaption(15101), "Nouveau b\xE2timent");
    EXPECT_EQ(Status(window), "Pr\xEAt");
    ExpectLanguageChecked(window, 14113);
    // The toolbar sits above the status line, which runs along the bottom.
    const platform::ui::NRect status = window.ControlRect(NMainDialog::kStatusLine);
    EXPECT_EQ(status.bottom, window.ClientSize().height);
    EXPECT_EQ(status.Width(), window.ClientSize().width);
    // Equal values are allowed: the toolbar may touch the status line but not overlap it.
    EXPECT_LE(window.GetToolBar().GetHeight(), status.top);
    EXPECT_TRUE(uitest::SaveScreenshot(window, "main_window_french"));
    // The language popup, with its icons and the check mark of French.
    QMenu* languages = window.MenuBar().Bar()->actions().at(3)->menu();
    ASSERT_NE(languages, nullptr);
    languages->popup(window.mapToGlobal(QPoint(0, 0)));
    // The picture is taken once the popup is really on screen; before that it might not be drawn.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(languages));
    EXPECT_TRUE(uitest::SaveScreenshot(*languages, "main_window_french_language_menu"));
    languages->hide();

    // The command has done its work when SendCommand returns, so the checks follow without waiting
    // for events.
    window.SendCommand(14114);
    EXPECT_EQ(Popup(window, 0), "Buildings");
    EXPECT_EQ(Popup(window, 3), "Language");
    EXPECT_EQ(Status(window), "Ready");
    // The code names the language the message texts were taken from, so this checks the texts
    // themselves and not just the captions.
    EXPECT_STREQ(window.GetMessages().GetCountryCode().GetText(), "UK");
    ExpectLanguageChecked(window, 14114);
    EXPECT_EQ(window.GetToolBar().GetToolTipText(15105).GetText(), std::string("File conversion"));
    EXPECT_TRUE(uitest::SaveScreenshot(window, "main_window_english"));
}

TEST_F(NMainDialogTest, ShowingAgainBringsLanguageZeroBack) {
    NMainDialog window;
    ASSERT_TRUE(uitest::ShowAndWait(window));
    window.SendCommand(14116);
    EXPECT_EQ(Popup(window, 0), "Edifici");
    ExpectLanguageChecked(window, 14116);
    // Hiding alone changes nothing.
    window.hide();
    // Lets whatever the hiding set off run first, so that a late change of language would be seen
    // by the next check.
    QCoreApplication::processEvents();
    EXPECT_EQ(Popup(window, 0), "Edifici");
    // The same window object is shown a second time. The showing resets the language, so the
    // choice of 14116 is lost.
    ASSERT_TRUE(uitest::ShowAndWait(window));
    EXPECT_EQ(Popup(window, 0), "B\xE2timents");
    EXPECT_STREQ(window.GetMessages().GetCountryCode().GetText(), "FR");
    ExpectLanguageChecked(window, 14113);
}

TEST_F(NMainDialogTest, LanguageMissingFromTheFileKeepsTheTextsAndChecksItsCommand) {
    m_folder = MakeTempFolder("mervan_main");
    // Texts for FR and UK and no others, one per line as country, group, id and text. The stream
    // is a temporary that closes at the end of the statement, so the file is complete before the
    // window reads it; binary mode keeps the line ends as written.
    std::ofstream(m_folder / "FullMsg.txt", std::ios::binary)
        << "FR;APP;MEN_MRV_BUILDINGS;B\xE2timents\r\nFR;APP;MEN_BUI_IDLE;Pr\xEAt\r\n"
           "UK;APP;MEN_MRV_BUILDINGS;Buildings\r\nUK;APP;MEN_BUI_IDLE;Ready";
    std::ofstream(m_folder / "FullMsg_index.txt", std::ios::binary) << "// no ids";
    // Has to come before the window is built, so that it finds this small file instead of the
    // shipped one.
    SetAppDirectory(NString(m_folder.string().c_str()));

    NMainDialog window;
    ASSERT_TRUE(uitest::ShowAndWait(window));
    EXPECT_EQ(Popup(window, 0), "B\xE2timents");
    std::string shown;
    // Set up before the command: the box is modal, so SendCommand does not return until something
    // closes it.
    uitest::WhenModalAppears<QMessageBox>([&shown](QMessageBox* box) {
        shown = platform::ui::FromQString(box->text());
        box->accept();
    });
    window.SendCommand(14116);
    EXPECT_EQ(shown, "Unexpected error while reading application message file");
    // The two outcomes differ: the captions stay French because no other texts were found, while
    // the check mark follows the command that was given.
    EXPECT_EQ(Popup(window, 0), "B\xE2timents");
    EXPECT_EQ(Status(window), "Pr\xEAt");
    ExpectLanguageChecked(window, 14116);
}

// Closes the first visible top-level window of type T once the modal run has started, and
// notes which it was.
template <typename T>
void CloseSoon(int buttonId, std::vector<int>& seen, int tag) {
    // Must be called before the box is opened: the timer waits for an event loop, and the box's
    // own modal loop is the one that runs it. It fires once, and if no visible T is found nothing
    // is noted. The list is held by reference and has to live until then.
    QTimer::singleShot(0, [buttonId, &seen, tag] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = dynamic_cast<T*>(w); box && box->isVisible()) {
                // Noted before the click, since the click ends the modal run.
                seen.push_back(tag);
                // The id must be that of a push button in the box; the result of the cast is used
                // as it is.
                qobject_cast<QPushButton*>(box->Control(buttonId))->click();
                return;
            }
        }
    });
}

TEST_F(NMainDialogTest, WindowsStillToComeSayTheyAreNotBuiltYet) {
    NMainDialog window;
    ASSERT_TRUE(uitest::ShowAndWait(window));
    const std::string notBuilt = "Cette fen\xEAtre n'est pas encore construite";
    for (int command : {15101, 15105, 15108}) {
        // Choosing the language puts the idle text back in the status line, so the message of one
        // command cannot pass for that of the next. UseFakeBuildings is not called here, so there
        // is no factory to make a building window.
        window.SendCommand(14113);
        window.SendCommand(command);
        EXPECT_EQ(Status(window), notBuilt) << command;
    }
}

TEST_F(NMainDialogTest, AboutAndHelpOpenTheirBoxes) {
    NMainDialog window;
    ASSERT_TRUE(uitest::ShowAndWait(window));
    std::vector<int> seen;
    // 21100 and 15502 (through 1453 and 1531) give the About box, other ids a help popup.
    for (int command : {21100, 21101, 21105}) {
        // Queued ahead of the command, which returns after the box has closed. The two kinds of
        // box have different button ids, so the right type must be awaited.
        if (command == 21100)
            CloseSoon<NAboutDialog>(NAboutDialog::kOkId, seen, command);
        else
            CloseSoon<NMessagePopup>(NMessagePopup::kCloseId, seen, command);
        window.SendCommand(command);
    }
    for (unsigned message : {NMainDialog::kBuildingHelp, NMainDialog::kConverterHelp}) {
        // The message number serves as the tag, so the list below shows which message opened the
        // box.
        CloseSoon<NAboutDialog>(NAboutDialog::kOkId, seen, static_cast<int>(message));
        platform::ui::SendWindowMessage(window.Handle(), message, 15502, 0);
    }
    // F1 asks for the main help topic.
    CloseSoon<NMessagePopup>(NMessagePopup::kCloseId, seen, 1);
    QTest::keyClick(&window, Qt::Key_F1);
    // In the order the boxes were closed. A box that did not open, or was of the other type,
    // leaves a gap here.
    const std::vector<int> expected = {21100, 21101, 21105, static_cast<int>(NMainDialog::kBuildingHelp),
                                       static_cast<int>(NMainDialog::kConverterHelp), 1};
    EXPECT_EQ(seen, expected);
    // A modal box blocks its parent while it runs; the window must take input again afterwards.
    EXPECT_TRUE(window.isEnabled());
    // Accepted without effect.
    window.SendCommand(14113);
    for (int command : {15102, 15103, 15106, 15107}) window.SendCommand(command);
    // The idle text set just before is still there, so none of the four commands wrote to the
    // status line.
    EXPECT_EQ(Status(window), "Pr\xEAt");
    // A click in the client area empties the status line.
    QTest::mouseClick(window.ClientArea(), Qt::LeftButton, {}, QPoint(5, window.ClientSize().height / 2));
    // The click was at half the client height, clear of the toolbar above and the status line
    // below.
    EXPECT_EQ(Status(window), "");
}

TEST_F(NMainDialogTest, OpensCascadesReReadsAndRemovesBuildingWindows) {
    UseFakeBuildings();
    NMainDialog window;
    ASSERT_TRUE(uitest::ShowAndWait(window));
    window.SendCommand(NMainDialog::kNewBuilding);
    window.SendCommand(NMainDialog::kNewBuilding);
    ASSERT_EQ(m_live.size(), 2u);
    // Each further window lies 20 to the right and 20 down: 20, 40, then 60 for the third.
    EXPECT_EQ(m_live[0]->Offset(), (NPoint{20, 20}));
    EXPECT_EQ(m_live[1]->Offset(), (NPoint{40, 40}));
    // A new building has no file to read, so it gets no request.
    EXPECT_EQ(m_live[0]->reads, 0);

    // A converted file opens once, then its window reads it again; another case is another file.
    SetFileToOpen(NString("/data/House.dvx"));
    // The message carries no path: the window takes it from the program-wide file to open, which
    // must be set first.
    platform::ui::SendWindowMessage(window.Handle(), NMainDialog::kOpenConverted, 0, 0);
    ASSERT_EQ(m_live.size(), 3u);
    NFakeBuilding* house = m_live[2];
    EXPECT_STREQ(house->GetFilePath().GetText(), "/data/House.dvx");
    EXPECT_EQ(house->Offset(), (NPoint{60, 60}));
    EXPECT_EQ(house->reads, 1);
    platform::ui::SendWindowMessage(window.Handle(), NMainDialog::kOpenConverted, 0, 0);
    EXPECT_EQ(m_live.size(), 3u);
    // The path matches the open window, so that one is told to read again and no fourth window is
    // made.
    EXPECT_EQ(house->reads, 2);
    SetFileToOpen(NString("/data/house.dvx"));
    platform::ui::SendWindowMessage(window.Handle(), NMainDialog::kOpenConverted, 0, 0);
    EXPECT_EQ(m_live.size(), 4u);
    SetFileToOpen(NString());
    // With an empty path nothing is opened and the count stays at four.
    platform::ui::SendWindowMessage(window.Handle(), NMainDialog::kOpenConverted, 0, 0);
    EXPECT_EQ(m_live.size(), 4u);

    // A closing window leaves the list; one that was never listed is deleted all the same.
    platform::ui::SendWindowMessage(window.Handle(), NMainDialog::kBuildingClosed, 1,
                                    reinterpret_cast<platform::ui::NLParam>(static_cast<NOpenBuildingWindow*>(house)));
    // The main window has deleted the building on this message, so house points to nothing from
    // here on.
    EXPECT_EQ(m_live.size(), 3u);
    EXPECT_EQ(window.GetWindowList().GetCount(), 3);
    auto* stranger = new NFakeBuilding(NString(), {}, m_live);
    // The cast to NOpenBuildingWindow comes before the one to a number: the fake has two bases
    // whose addresses can differ, and a plain number carries no type to correct that afterwards.
    platform::ui::SendWindowMessage(window.Handle(), NMainDialog::kBuildingClosed, 1,
                                    reinterpret_cast<platform::ui::NLParam>(static_cast<NOpenBuildingWindow*>(stranger)));
    EXPECT_EQ(m_live.size(), 3u);
    // Still three: the stranger was not in the list, so its end takes no other window out.
    EXPECT_EQ(window.GetWindowList().GetCount(), 3);
    while (!m_live.empty()) delete m_live.back();
}

TEST_F(NMainDialogTest, ExitAsksBeforeLeavingAModifiedBuilding) {
    UseFakeBuildings();
    NMainDialog window;
    ASSERT_TRUE(uitest::ShowAndWait(window));
    window.SendCommand(NMainDialog::kNewBuilding);
    ASSERT_EQ(m_live.size(), 1u);
    m_live[0]->modified = true;

    struct Case {
        QMessageBox::StandardButton answer;
        bool stays;
    };
    // No comes first, as it leaves the window open for the second round; Yes hides it.
    for (const Case& c : {Case{QMessageBox::No, true}, Case{QMessageBox::Yes, false}}) {
        std::string asked;
        // Needed again in each round, before the command, because the question is modal and holds
        // SendCommand until it is answered.
        uitest::WhenModalAppears<QMessageBox>([&asked, &c](QMessageBox* box) {
            asked = platform::ui::FromQString(box->text());
            box->button(c.answer)->click();
        });
        window.SendCommand(NMainDialog::kExit);
        EXPECT_EQ(asked, "Un b\xE2timent est modifi\xE9. Quitter sans enregistrer ?");
        EXPECT_EQ(window.isVisible(), c.stays);
    }
    // Nothing modified: the window goes without a question.
    m_live[0]->modified = false;
    // Leaving hid the window but the object still exists, so it can be shown again with the same
    // building in its list.
    ASSERT_TRUE(uitest::ShowAndWait(window));
    // No answer is prepared here: a question would leave its box open and the test waiting.
    window.SendCommand(NMainDialog::kExit);
    EXPECT_FALSE(window.isVisible());
    while (!m_live.empty()) delete m_live.back();
}

// Notes the tooltip requests its toolbar reports.
class NRecordingMainDialog : public NMainDialog {
public:
    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam wParam,
                                           platform::ui::NLParam lParam) override {
        // Notes the command the tooltip is for, then passes every message on, so the window
        // behaves as it otherwise would.
        if (message == NStandardToolBar::kToolTipAskedMessage) asked.push_back(static_cast<int>(wParam));
        return NMainDialog::OnMessage(message, wParam, lParam);
    }
    std::vector<int> asked;
};

TEST_F(NMainDialogTest, TooltipsFollowTheLanguageAndTellTheWindow) {
    NRecordingMainDialog window;
    ASSERT_TRUE(uitest::ShowAndWait(window));
    platform::ui::NToolBar* bar = window.GetToolBar().GetControl();
    auto ask = [bar](int command) {
        // The request goes to the button that stands for the command, not to the bar as a whole.
        // It is handled before sendEvent returns, so the tooltip text can be read straight after.
        QWidget* button = bar->Bar()->widgetForAction(bar->ButtonAction(command));
        QHelpEvent event(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(button, &event);
        return platform::ui::FromQString(QToolTip::text());
    };
    EXPECT_EQ(ask(15105), "Conversion de fichiers");
    window.SendCommand(14115);
    // The literal is split because a is a hexadecimal digit and would be read as part of \xE7. The
    // name of a language stays in that language even with German chosen.
    EXPECT_EQ(ask(14113), "Fran\xE7" "ais");
    EXPECT_EQ(ask(15101), "Neues Geb\xE4ude");
    // One notice for each request, in the order asked, with the command as its value.
    EXPECT_EQ(window.asked, (std::vector<int>{15105, 14113, 15101}));
}

TEST_F(NMainDialogTest, OneConverterWindowAtATime) {
    // These pointers turn null when their window is deleted, so the test can see the deletion
    // without touching freed memory.
    std::vector<QPointer<platform::ui::NWindow>> built;
    NMainDialog::SetConverterWindowFactory([&built](NMainDialog& parent) {
        auto* converter = new platform::ui::NWindow(&parent);
        // Placed away from the corner, so that the position 0, 0 found below must come from the
        // main window moving it.
        converter->MoveTo(100, 100);
        converter->ShowModeless();
        built.emplace_back(converter);
        return converter;
    });
    {
        NMainDialog window;
        ASSERT_TRUE(uitest::ShowAndWait(window));
        window.SendCommand(NMainDialog::kConverter);
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0]->Position(), (NPoint{0, 0}));
        window.SendCommand(NMainDialog::kConverter);
        // The second command builds nothing while the first converter is open, and says so in the
        // status line.
        EXPECT_EQ(built.size(), 1u);
        EXPECT_EQ(Status(window), "Une fen\xEAtre est d\xE9j\xE0 ouverte");
        platform::ui::SendWindowMessage(window.Handle(), NMainDialog::kConverterClosed, 1, 0);
        // The converter is deleted by the time the message returns, which frees the way for the
        // next one.
        EXPECT_TRUE(built[0].isNull());
        window.SendCommand(NMainDialog::kConverter);
        // The list keeps the null entry of the first window, so two means that one new window was
        // built.
        EXPECT_EQ(built.size(), 2u);
        // Both texts are filled while the window lives, so that finding them empty after the block
        // shows its end cleared them.
        SetConverterCommandLine(NString("tessiv command"));
        SetFileToOpen(NString("/data/House.dvx"));
    }
    // The factory refers to the local list built, so it must not stay set after this test.
    NMainDialog::SetConverterWindowFactory(nullptr);
    // The main window's end takes its converter window and empties the program-wide texts.
    EXPECT_TRUE(built[1].isNull());
    EXPECT_TRUE(GetConverterCommandLine().IsEmpty());
    EXPECT_TRUE(GetFileToOpen().IsEmpty());
}

}  // namespace
