// The converter-launch window over the shipped messages, with the build's run folder as
// application folder: the real tessiv converts shipped examples from folders whose names
// hold ';', '$(...)' and blanks, a failed conversion says so, the refusals that start
// nothing, the busy state and its end message, the outputs it opens and shows in 3D, and
// a window closed while tessiv runs.

#include "modeller/windows/FConverter.h"

#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NMainDialog.h"
#include "modeller/shell/NProgramTexts.h"
#include "modeller/shell/NSharedGdi.h"
#include "modeller/windows/NConverterCommands.h"
#include "modeller/windows/NConverterOpening.h"
#include "platform/ui/NUiMessages.h"

#include "NUiTestSupport.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "tests/NTempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCode8Button = 1843;  // NFmt -> Dorvex
constexpr int kCode9Button = 1858;  // NFmt -> Mervan
constexpr int kCode1Button = 1825;  // NBDM -> Dorvex
// This button is hidden on first show, yet a test still sends its command: SendCommand goes by id
// and does not need a visible button.
constexpr int kCode10Button = 1846;
// Upper bound for one tessiv run, not a delay: the wait returns as soon as the window is idle.
constexpr int kTimeoutMs = 60000;

// Binary mode keeps "\r\n" as two characters, which the command file check compares. A file that
// cannot be opened gives an empty string, so the comparison fails rather than the read.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Looks the text up in the window's own message set, so the expectations follow the shipped
// messages instead of repeating their wording.
std::string Text(const NString& key, const NAppMessages& messages) {
    return messages.GetMessageText(key).GetText();
}

// Answers the next message box and keeps its text.
std::shared_ptr<std::string> AnswerNextBox() {
    // The box appears after this function has returned, so the text is shared between the callback
    // and the caller. It stays empty if no box came up, which is how a test tells the two apart.
    auto text = std::make_shared<std::string>();
    uitest::WhenModalAppears<QMessageBox>([text](QMessageBox* box) {
        *text = box->text().toStdString();
        // Ends the modal loop. Without it the SendCommand that raised the box would not return.
        box->accept();
    });
    return text;
}

// Holds one converter window per test over a temporary folder. The window is a raw pointer because
// some tests delete or replace it midway; whatever the pointer holds at the end is deleted in
// TearDown, so a test that deletes the window must set it to a new one or to null.
class FConverterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CreateSharedFonts();
        CreateSharedBrushes();
        RegisterIconListsFrom(NString((std::string(MERVAN_RUN_DIR) + "/Bitmaps").c_str()));
    }
    static void TearDownTestSuite() { ReleaseSharedIcons(); }
    void SetUp() override {
        SetAppDirectory(NString(MERVAN_RUN_DIR));
        // The file to open is process-wide state, so it is emptied here to keep a path from an
        // earlier test out of the checks on GetFileToOpen.
        SetFileToOpen(NString());
        folder_ = MakeTempFolder("converter window");
        main_ = std::make_unique<NMainDialog>();
        converter_ = new FConverter(main_.get());
        converter_->Create();
        ASSERT_TRUE(uitest::ShowAndWait(*converter_));
    }
    void TearDown() override {
        // The window was built on main_, so it goes before main_. After the closing test the
        // pointer is null and the delete does nothing.
        delete converter_;
        main_.reset();
        fs::remove_all(folder_);
        SetAppDirectory(NString());
    }
    // The shipped neutral-format example in a folder of that name.
    fs::path CopyExample(const std::string& folderName) {
        const fs::path folder = folder_ / folderName;
        fs::create_directories(folder);
        // copy_file without options throws if the target exists, so a folder name can be used once
        // per test.
        fs::copy_file(fs::path(EXAMPLES_DIR) / "one_zone" / "house.txt", folder / "house.txt");
        return folder / "house.txt";
    }
    // Runs the event loop while waiting, because the end of a run reaches the window as a message;
    // a plain sleep would leave it busy. It also returns true at once for a window that never
    // became busy, so callers need a further check that a run took place.
    bool WaitUntilIdle() {
        return QTest::qWaitFor([this] { return converter_->IsBusy() == 0; }, kTimeoutMs);
    }
    std::string Status() const { return converter_->ControlText(FConverter::kStatusLine); }
    // Asks the menu's state. The buttons are checked separately through IsControlEnabled.
    bool Enabled(int command) { return converter_->GetMenu().IsEnabled(command); }

    fs::path folder_;
    std::unique_ptr<NMainDialog> main_;
    FConverter* converter_ = nullptr;
};

TEST_F(FConverterTest, FirstShowHidesTheUnusedButtonsAndWaitsForAFile) {
    // "----" is what the path reads while no file is set; later tests use it to see that no output
    // is recorded.
    EXPECT_STREQ(converter_->GetInputFile().GetFullPath().GetText(), "----");
    for (int id : {1850, 1846, 1817}) EXPECT_FALSE(converter_->IsControlShown(id)) << id;
    EXPECT_TRUE(converter_->IsControlShown(kCode8Button));
    EXPECT_FALSE(converter_->IsControlEnabled(kCode8Button));
    EXPECT_FALSE(Enabled(FConverter::kShowInput));
    EXPECT_EQ(Status(), Text(NString("MEN_CNV_IDLE"), converter_->GetMessages()));
    // The button is disabled, but the command still reaches its handler, so the handler itself has
    // to refuse when no file is selected.
    converter_->SendCommand(kCode8Button);
    EXPECT_EQ(Status(), Text(NString("MSG_NO_SELECTED_FILE"), converter_->GetMessages()));
    EXPECT_EQ(converter_->IsBusy(), 0);
    uitest::SaveScreenshot(*converter_, "converter_idle");
}

// The code is the text expected on the first line of the command file; the output is the file name
// expected beside the input.
struct RunCase {
    const char* folder;
    int button;
    const char* code;
    const char* output;
};

// Runs each conversion twice: first with the files forgotten midway, so that the output lands on
// disk but not in the window, then undisturbed, so that the window records it.
TEST_F(FConverterTest, TessivConvertsFromFoldersWithShellCharactersAsPlainNames) {
    // If a shell read these names, ';' and '&' would split the command and $(...) or backticks
    // would run one. The first name would then leave a file called "hacked" behind.
    const RunCase cases[] = {
        {"a;b $(touch hacked)", kCode8Button, "8", "house_converted.dvx"},
        {"c`id`&d", kCode9Button, "9", "house_converted.mrv"},
    };
    for (const RunCase& c : cases) {
        const fs::path input = CopyExample(c.folder);
        converter_->SetInputFile(NString(input.string().c_str()));
        // Starts from idle, so the busy state seen after the command comes from that command.
        converter_->SetBusy(0);
        converter_->SendCommand(c.button);
        ASSERT_EQ(converter_->IsBusy(), 1) << c.folder;
        EXPECT_FALSE(converter_->IsControlEnabled(c.button));
        for (int command : {FConverter::kOpenOutput, FConverter::kShowInput, FConverter::kShowOutput})
            EXPECT_FALSE(Enabled(command)) << command;
        if (c.button == kCode8Button) uitest::SaveScreenshot(*converter_, "converter_busy");
        // Forgetting the files during the run keeps the window busy until tessiv ends.
        converter_->SendCommand(FConverter::kForgetFiles);
        EXPECT_EQ(converter_->IsBusy(), 1);
        EXPECT_FALSE(converter_->IsControlEnabled(c.button));
        // Setting the input again during the run does not bring the forgotten output back: the
        // file exists once the run ends, yet the output path still reads "----".
        converter_->SetInputFile(NString(input.string().c_str()));
        ASSERT_TRUE(WaitUntilIdle()) << c.folder;
        const fs::path output = input.parent_path() / c.output;
        EXPECT_TRUE(fs::exists(output)) << output;
        EXPECT_TRUE(converter_->GetOutputFile().GetFullPath().IsEqualText("----"));
        // The second run finds the first run's output already in place and must still count as a
        // success.
        converter_->SetInputFile(NString(input.string().c_str()));
        converter_->SendCommand(c.button);
        ASSERT_TRUE(WaitUntilIdle()) << c.folder;
        EXPECT_STREQ(converter_->GetOutputFile().GetFullPath().GetText(), output.string().c_str());
        EXPECT_TRUE(Enabled(FConverter::kOpenOutput));
        EXPECT_TRUE(Enabled(FConverter::kShowOutput));
        EXPECT_TRUE(converter_->IsControlEnabled(c.button));
        const std::string command = Read(input.parent_path() / "house_command_file.txt");
        // Four lines, each ended by "\r\n": for the first case "8", the path of house.txt, the
        // path of house_converted.dvx and "FR". The paths stand unquoted, blanks included.
        EXPECT_EQ(command, std::string(c.code) + "\r\n" + input.string() + "\r\n" + output.string() + "\r\nFR\r\n");
        EXPECT_NE(converter_->GetLastLog().find("Global Elapsed Time"), std::string::npos);
        // Armed before the command, since the box is modal and SendCommand returns after it has
        // been closed.
        auto shown = AnswerNextBox();
        converter_->SendCommand(FConverter::kShowLog);
        EXPECT_NE(shown->find("Global Elapsed Time"), std::string::npos);
        EXPECT_TRUE(fs::exists(input.parent_path() / "house_command_file.log"));
        // Both the run folder and the input's folder are checked, as either could be the working
        // folder in which a stray "touch" would write.
        EXPECT_FALSE(fs::exists(fs::path(MERVAN_RUN_DIR) / "hacked"));
        EXPECT_FALSE(fs::exists(input.parent_path() / "hacked"));
    }
    uitest::SaveScreenshot(*converter_, "converter_done");
}

// Going idle proves little by itself, as a failed run also ends idle. The proof is the output file
// on disk together with the same path recorded in the window.
TEST_F(FConverterTest, EveryStartableButtonConvertsAShippedExample) {
    struct ButtonCase {
        int button;
        const char* example;  // folder/file under examples, or empty: the previous case's output
        const char* output;
    };
    const ButtonCase cases[] = {
        {1825, "nbdm_two_zones/house.xml", "house_converted.dvx"},
        {1827, "", "house_converted_nbdm.xml"},
        {1829, "nbdm_two_zones/house.xml", "house_converted.mrv"},
        {1833, "zolt_two_rooms/house.xml", "house_converted.dvx"},
        {1852, "zolt_two_rooms/house.xml", "house_converted.mrv"},
        {1837, "zolt_two_rooms/house.xml", "house_nbdm.xml"},
        {1855, "zolt_two_rooms/house.xml", "house_nbdm_pp.xml"},
        {1843, "skeleton_two_levels/house.txt", "house_converted.dvx"},
        {1858, "two_zones/house.txt", "house_converted.mrv"},
        {1817, "trnsys_two_zones/building.bui", "building_converted.dvx"},
    };
    // Empty until the first case has run, so the first case must name an example.
    fs::path previous;
    int index = 0;
    for (const ButtonCase& c : cases) {
        fs::path input = previous;
        // An empty example chains on the case before: 1825 writes house_converted.dvx in "button
        // 0", and 1827 takes that file and writes house_converted_nbdm.xml next to it.
        if (*c.example) {
            const fs::path source = fs::path(EXAMPLES_DIR) / c.example;
            // Numbered folders keep the cases apart: several copy a house.xml and expect
            // house_converted.dvx, so a shared folder would make the copy throw or let an older
            // output pass for a new one.
            const fs::path folder = folder_ / ("button " + std::to_string(index));
            fs::create_directories(folder);
            input = folder / source.filename();
            fs::copy_file(source, input);
        }
        // Counts chained cases too, so there is no "button 1" folder and the third case uses
        // "button 2".
        ++index;
        converter_->SetInputFile(NString(input.string().c_str()));
        converter_->SetBusy(0);
        converter_->SendCommand(c.button);
        ASSERT_TRUE(WaitUntilIdle()) << c.button;
        const fs::path output = input.parent_path() / c.output;
        EXPECT_TRUE(fs::exists(output)) << c.button << ": " << Status() << "\n" << converter_->GetLastLog();
        EXPECT_STREQ(converter_->GetOutputFile().GetFullPath().GetText(), output.string().c_str()) << c.button;
        previous = output;
    }
}

// Fails in two ways, with a neutral-format text given to the NBDM button and with tessiv absent
// from the application folder. Both must end idle with the same message and no output recorded.
TEST_F(FConverterTest, FailedConversionSaysSo) {
    struct FailCase {
        const char* what;
        int button;
        bool withoutTessiv;
    };
    const FailCase cases[] = {
        {"not an NBDM file", kCode1Button, false},
        {"no program to start", kCode8Button, true},
    };
    // An application folder without tessiv (and without a blank).
    const fs::path empty = MakeTempFolder("no_tessiv");
    for (const FailCase& c : cases) {
        const fs::path input = CopyExample(c.what);
        // An output left by an earlier run does not count.
        std::ofstream(input.parent_path() / "house_converted.dvx") << "old";
        // Dated an hour back, the old file is clearly older than the run even where file times are
        // coarse.
        fs::last_write_time(input.parent_path() / "house_converted.dvx",
                            fs::file_time_type::clock::now() - std::chrono::hours(1));
        converter_->SetInputFile(NString(input.string().c_str()));
        converter_->SetBusy(0);
        // The folder's name has no blank because a blank there is refused before anything starts,
        // which would test the refusal instead of the failed start.
        if (c.withoutTessiv) SetAppDirectory(NString(empty.string().c_str()));
        converter_->SendCommand(c.button);
        ASSERT_TRUE(WaitUntilIdle()) << c.what;
        // Put back after the wait, so the changed folder covers the whole attempt and does not
        // leak into the next case.
        SetAppDirectory(NString(MERVAN_RUN_DIR));
        const std::string failed = Text(NString("MSG_CNV_CONVERSION_FAILED"), converter_->GetMessages());
        // rfind with position 0 tests for a prefix: the status must begin with the failure message
        // and may carry more text after it.
        EXPECT_EQ(Status().rfind(failed, 0), 0u) << c.what << ": " << Status();
        EXPECT_STREQ(converter_->GetOutputFile().GetFullPath().GetText(), "----");
        EXPECT_FALSE(Enabled(FConverter::kOpenOutput));
        EXPECT_TRUE(converter_->IsControlEnabled(c.button));
    }
    uitest::SaveScreenshot(*converter_, "converter_failed");
    // This folder lies outside folder_, so TearDown does not remove it.
    fs::remove_all(empty);
}

TEST_F(FConverterTest, RefusalsStartNothing) {
    struct RefusalCase {
        const char* what;
        std::string folder;
        std::string appDirectory;
    };
    // The folder is never created; the blank in its path is enough for the refusal. Blanks in the
    // input's folder are accepted, as the conversions from "button 0" show.
    const std::string blankApp = (folder_ / "app folder").string();
    const RefusalCase cases[] = {
        {"blank in the application folder", "plain", blankApp},
        {"comma in the input's folder", "a,b", MERVAN_RUN_DIR},
        {"star in the input's folder", "a*b", MERVAN_RUN_DIR},
    };
    for (const RefusalCase& c : cases) {
        const fs::path input = CopyExample(c.folder);
        converter_->SetInputFile(NString(input.string().c_str()));
        converter_->SetBusy(0);
        SetAppDirectory(NString(c.appDirectory.c_str()));
        auto box = AnswerNextBox();
        converter_->SendCommand(kCode8Button);
        SetAppDirectory(NString(MERVAN_RUN_DIR));
        // An empty text would mean that no box was shown, so the refusal has to be announced to
        // the user.
        EXPECT_FALSE(box->empty()) << c.what;
        EXPECT_EQ(converter_->IsBusy(), 0) << c.what;
        // The refusal comes before the command file is written, so nothing is left beside the
        // input.
        EXPECT_FALSE(fs::exists(input.parent_path() / "house_command_file.txt")) << c.what;
    }
}

// Code 10 builds a command line for another program and keeps it where GetConverterCommandLine
// finds it. It neither goes busy nor writes a command file, and the other buttons stay usable.
TEST_F(FConverterTest, OutsideToolCodesPrepareACommandLineWithoutBusy) {
    const fs::path input = CopyExample("outside");
    converter_->SetInputFile(NString(input.string().c_str()));
    converter_->SetBusy(0);
    converter_->SendCommand(kCode10Button);
    EXPECT_EQ(converter_->IsBusy(), 0);
    // The output takes the input's stem plus "_bui.bui", so house.txt gives house_bui.bui in the
    // same folder.
    const std::string expected = std::string(MERVAN_RUN_DIR) + "/Quibex -in " + input.string() + " -out " +
                                 (input.parent_path() / "house_bui.bui").string();
    EXPECT_STREQ(GetConverterCommandLine().GetText(), expected.c_str());
    EXPECT_FALSE(fs::exists(input.parent_path() / "house_command_file.txt"));
    EXPECT_TRUE(converter_->IsControlEnabled(kCode8Button));
}

TEST_F(FConverterTest, EndMessageNeedsItsOwnWParam) {
    // The file need not exist: no conversion starts here, and the busy state is set by hand.
    converter_->SetInputFile(NString("/data/house.xml"));
    converter_->SetBusy(1);
    // A message with wParam 0 is ignored. The one that ends the run repeats the message number as
    // its wParam.
    platform::ui::SendWindowMessage(converter_->Handle(), FConverter::kConversionEnded, 0, 0);
    EXPECT_EQ(converter_->IsBusy(), 1);
    platform::ui::SendWindowMessage(converter_->Handle(), FConverter::kConversionEnded, FConverter::kConversionEnded, 0);
    EXPECT_EQ(converter_->IsBusy(), 0);
    EXPECT_TRUE(converter_->IsControlEnabled(kCode1Button));
    EXPECT_TRUE(Enabled(FConverter::kShowInput));
    // The simulated run recorded no output, so there is nothing to show although the input can be
    // shown.
    EXPECT_FALSE(Enabled(FConverter::kShowOutput));
}

TEST_F(FConverterTest, OpensDorvexOutputsAndShowsMervanOutputsIn3D) {
    const fs::path input = CopyExample("open");
    converter_->SetInputFile(NString(input.string().c_str()));
    converter_->SetBusy(0);
    converter_->SendCommand(kCode8Button);
    ASSERT_TRUE(WaitUntilIdle());
    converter_->SendCommand(FConverter::kOpenOutput);
    EXPECT_STREQ(GetFileToOpen().GetText(), (input.parent_path() / "house_converted.dvx").string().c_str());
    // A Dorvex output is opened, not shown.
    converter_->SendCommand(FConverter::kShowOutput);
    EXPECT_EQ(Status(), "erreur B3DViewer");
    EXPECT_EQ(converter_->GetViewerCount(), 0);

    // Emptied so that the later IsEmpty check proves the refused open left the value alone, rather
    // than finding the .dvx path from above.
    SetFileToOpen(NString());
    converter_->SendCommand(kCode9Button);
    ASSERT_TRUE(WaitUntilIdle());
    converter_->SendCommand(FConverter::kOpenOutput);
    EXPECT_EQ(Status(), Text(NString("MSG_FILE_CANT_BE_VIEWED"), converter_->GetMessages()));
    EXPECT_TRUE(GetFileToOpen().IsEmpty());
    converter_->SendCommand(FConverter::kShowOutput);
    EXPECT_EQ(converter_->GetViewerCount(), 1);
    // The output's viewer is still open, so a second one is refused and the count stays at 1.
    converter_->SendCommand(FConverter::kShowInput);
    EXPECT_EQ(Status(), "Only 1 Vewer is allowed ...");
    EXPECT_EQ(converter_->GetViewerCount(), 1);
}

TEST_F(FConverterTest, ShowsShippedXmlFilesIn3D) {
    for (const char* example : {"zolt_two_rooms", "nbdm_two_zones"}) {
        converter_->SetInputFile(NString((fs::path(EXAMPLES_DIR) / example / "house.xml").string().c_str()));
        converter_->SetBusy(0);
        converter_->SendCommand(FConverter::kShowInput);
        ASSERT_EQ(converter_->GetViewerCount(), 1) << example << ": " << Status();
        converter_->SendCommand(FConverter::kForgetFiles);
        // A window allows one viewer, so the next example needs a new window. The member is
        // reassigned so that TearDown deletes the last one.
        delete converter_;
        converter_ = new FConverter(main_.get());
        converter_->Create();
    }
}

TEST_F(FConverterTest, ClosingDuringARunLeavesNoMessageToAGoneWindow) {
    const fs::path input = CopyExample("closing");
    converter_->SetInputFile(NString(input.string().c_str()));
    converter_->SetBusy(0);
    converter_->SendCommand(kCode8Button);
    // The run must be under way when the window goes, or the test would show nothing.
    ASSERT_EQ(converter_->IsBusy(), 1);
    delete converter_;
    // Keeps TearDown from deleting the window a second time.
    converter_ = nullptr;
    // The killed run's end is posted to the gone window's handle and dropped (a delivery
    // to the freed window fails under the sanitizer build).
    QTest::qWait(300);
    // The command file shows that the run had got as far as being prepared.
    EXPECT_TRUE(fs::exists(input.parent_path() / "house_command_file.txt"));
}

// Works without the fixture, so it sets the application folder itself and clears it at the end.
TEST(FConverterInstall, MainWindowCommandOpensOneConverterWindow) {
    SetAppDirectory(NString(MERVAN_RUN_DIR));
    InstallConverterCommand();
    NMainDialog main;
    main.SendCommand(NMainDialog::kConverter);
    // The first command opened the converter window; this one finds it open and reports that on
    // the main window's status line.
    main.SendCommand(NMainDialog::kConverter);
    EXPECT_EQ(main.ControlText(NMainDialog::kStatusLine),
              std::string(main.GetMessages().GetMessageText(NString("MSG_A_WINDOW_IS_ALREADY_OPEN")).GetText()));
    // The factory is static and would otherwise stay installed for main windows created by later
    // tests.
    NMainDialog::SetConverterWindowFactory({});
    SetAppDirectory(NString());
}

}  // namespace
