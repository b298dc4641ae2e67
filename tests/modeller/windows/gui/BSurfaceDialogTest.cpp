// The surface dialog run modally from a host that owns the shipped two-zone building: a
// wall, a volume and a zone edited and saved into the file, a refused value, OK and Cancel.

#include "modeller/windows/BSurfaceDialog.h"

#include "NDataDialogTestHost.h"
#include "NUiTestSupport.h"
#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NOTypData.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NDialogFields.h"
#include "modeller/shell/NSharedGdi.h"
#include "platform/ui/NMenuBar.h"
#include "platform/ui/NUiText.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Fixture for the tests below. Each Run builds a fresh dialog on the same model, so a value that
// is still there in a later Run, or after it, has reached the model and not just a control.
// Controls are addressed by number throughout.
class SurfaceDialogTest : public DataDialogTest {
protected:
    // Runs the dialog on the object; `act` runs once it is up and ends it.
    int Run(NOTypData* object, const std::function<void(BSurfaceDialog&)>& act) {
        // The host serves as both building window and parent here; the last test passes two
        // different windows to tell the roles apart.
        BSurfaceDialog dialog(host.get(), host.get());
        dialog.SetDataSet(model.get(), &library, object);
        return RunModalWith(dialog, act);
    }
    // Replaces a field's text through key events, so the dialog reacts to each key as it would for
    // a user. The assertion leaves this helper alone, not the test that called it.
    static void Type(BSurfaceDialog& dialog, int id, const char* text) {
        auto* edit = qobject_cast<QLineEdit*>(dialog.Control(id));
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    static std::string Text(const BSurfaceDialog& dialog, int id) { return GetControlText(dialog, id).GetText(); }

    NVLibData library{NVLibEdition::Modeller};
};

TEST_F(SurfaceDialogTest, EditsOfAWallAVolumeAndAZoneReachTheWrittenFile) {
    NOTypData* wall = Object("LIVING_NORTH_WALL");
    NOTypData* volume = Object("LIVING_AIR");
    NOTypData* zone = dynamic_cast<NOTypData*>(model->FindFirstOfType(NString("ZON")));
    ASSERT_TRUE(wall && volume && zone);

    // The dependent texts are read before the save: with 6 typed in 1072, 1081 already reads 75,
    // and the title already carries the name typed in 1797. The title's \xE2 is one Latin-1 byte,
    // and the escape ends at the "t", which is no hex digit.
    EXPECT_EQ(Run(wall,
                  [](BSurfaceDialog& d) {
                      EXPECT_EQ(Text(d, 1089), "2.614");
                      EXPECT_TRUE(d.IsControlChecked(1712));
                      EXPECT_FALSE(d.IsControlShown(1074));
                      Type(d, 1072, "6");
                      EXPECT_EQ(Text(d, 1081), "75");
                      Type(d, 1797, "NORTH");
                      EXPECT_EQ(d.Title(), "Objets de B\xE2timent - NORTH");
                      uitest::SaveScreenshot(d, "surface_dialog_wall");
                      d.SendCommand(BSurfaceDialog::kSaveCommand);
                  }),
              platform::ui::kModalOk);
    // This run ends with OK instead of the save command. Both must store the edits and return
    // kModalOk, which the value 3 read back from the file confirms for OK.
    EXPECT_EQ(Run(volume,
                  [](BSurfaceDialog& d) {
                      EXPECT_TRUE(d.IsControlShown(1074));
                      EXPECT_EQ(Text(d, 1069), "");
                      Type(d, 1074, "3");
                      EXPECT_EQ(Text(d, 1081), "60");
                      uitest::SaveScreenshot(d, "surface_dialog_volume");
                      d.SendCommand(platform::ui::kModalOk);
                  }),
              platform::ui::kModalOk);
    EXPECT_EQ(Run(zone,
                  [](BSurfaceDialog& d) {
                      EXPECT_FALSE(d.IsControlShown(1066));
                      EXPECT_TRUE(d.IsControlShown(1783));
                      Type(d, 1783, "-2.5");
                      Type(d, 1797, "LIVING_ZONE");
                      uitest::SaveScreenshot(d, "surface_dialog_zone");
                      d.SendCommand(BSurfaceDialog::kSaveCommand);
                  }),
              platform::ui::kModalOk);
    // A zone's row has no value cells: its position lives in the model only.
    EXPECT_STREQ(zone->GetText(1).GetText(), "-2.5");

    QTemporaryDir dir;
    const std::string path = dir.filePath("edited.dvx").toStdString();
    // Writing and then reading into a second NBRepData makes the checks below depend on the file,
    // not on objects still in memory. Zero means success for both calls.
    ASSERT_EQ(model->WriteDataToFile(NString(path.c_str())), 0);
    NBRepData reread;
    NString error;
    ASSERT_EQ(reread.ReadDataFromFile(NString(path.c_str()), error), 0) << error.GetText();
    // Finding the wall under NORTH proves the rename was written. Its cell 4 holds what was typed
    // in control 1072, while the volume's cell 6 holds what was typed in 1074.
    const auto* north = dynamic_cast<NOTypData*>(reread.GetEntityByName(1, NString("NORTH"), 1).GetEntity());
    ASSERT_NE(north, nullptr);
    EXPECT_STREQ(north->GetText(4).GetText(), "6");
    const auto* air = dynamic_cast<NOTypData*>(reread.GetEntityByName(1, NString("LIVING_AIR"), 1).GetEntity());
    ASSERT_NE(air, nullptr);
    EXPECT_STREQ(air->GetText(6).GetText(), "3");
    EXPECT_NE(reread.GetEntityByName(1, NString("LIVING_ZONE"), 1).GetEntity(), nullptr);
}

TEST_F(SurfaceDialogTest, ARefusedValueIsReportedAndLeavesTheModelUnchanged) {
    NOTypData* wall = Object("LIVING_NORTH_WALL");
    // Copied into a string of its own, so that the comparison at the end has the old value
    // whatever happens to the wall's text.
    const std::string azimuth = wall->GetText(7).GetText();
    bool reported = false;
    EXPECT_EQ(Run(wall,
                  [&](BSurfaceDialog& d) {
                      // This has to come before the typing: 1092 is disabled on this wall until
                      // 1715 is sent, as the next test checks.
                      d.SendCommand(1715);
                      Type(d, 1092, "-5");
                      Type(d, 1091, "33");
                      // The watcher is set up before the save because the message box blocks
                      // inside SendCommand; nothing after that call could answer it.
                      uitest::WhenModalAppears<QMessageBox>([&](QMessageBox* box) {
                          reported = true;
                          uitest::SaveScreenshot(*box, "surface_dialog_refused");
                          box->accept();
                      });
                      d.SendCommand(BSurfaceDialog::kSaveCommand);
                      // A refused save keeps the dialog running, so it takes a separate close, and
                      // the result is kModalCancel.
                      EXPECT_TRUE(d.IsRunningModal());
                      d.SendCommand(BSurfaceDialog::kCloseCommand);
                  }),
              platform::ui::kModalCancel);
    // Without this flag the test would also pass if no message box had appeared.
    EXPECT_TRUE(reported);
    // Neither typed value may be stored: cell 8 is still 90 and cell 7 has its former text, so one
    // refused field holds back the other as well.
    EXPECT_STREQ(wall->GetText(8).GetText(), "90");
    EXPECT_EQ(wall->GetText(7).GetText(), azimuth);
}

TEST_F(SurfaceDialogTest, PresetsStatesAndTheBoundaryChoiceStayInTheDialog) {
    NOTypData* wall = Object("LIVING_NORTH_WALL");
    // The state before the dialog: this text and the two handle entities are compared again after
    // the cancel.
    const std::string mark = wall->GetObjectText(2).GetText();
    NOTypData *first = nullptr, *second = nullptr;
    model->GetHandleEntities(wall, first, second);
    EXPECT_EQ(Run(wall,
                  [](BSurfaceDialog& d) {
                      // Typing letters into the width is undone.
                      Type(d, 1072, "4x");
                      // Of "4x" the 4 stays and the x goes, so the check works on each key and
                      // does not empty the field.
                      EXPECT_EQ(Text(d, 1072), "4");
                      EXPECT_FALSE(d.IsControlEnabled(1092));
                      d.SendCommand(1715);
                      EXPECT_TRUE(d.IsControlEnabled(1092));
                      EXPECT_EQ(Text(d, 1076), "Longueur");
                      // The preset writes 0 into 1092 at once, yet after the cancel the wall's
                      // cell 8 must still read 90.
                      d.SendCommand(1709);
                      EXPECT_EQ(Text(d, 1092), "0");
                      // 1730 and 1718 exclude each other: choosing the first clears the second.
                      d.SendCommand(1730);
                      EXPECT_TRUE(d.IsControlChecked(1730));
                      EXPECT_FALSE(d.IsControlChecked(1718));
                      // Switching the object off disables its fields but leaves 1084 enabled,
                      // since that is the way back on.
                      d.SendCommand(1085);
                      EXPECT_FALSE(d.IsControlEnabled(1072));
                      EXPECT_FALSE(d.IsControlEnabled(1718));
                      EXPECT_TRUE(d.IsControlEnabled(1084));
                      uitest::SaveScreenshot(d, "surface_dialog_off");
                      d.SendCommand(BSurfaceDialog::kCloseCommand);
                  }),
              platform::ui::kModalCancel);
    EXPECT_STREQ(wall->GetText(8).GetText(), "90");
    EXPECT_EQ(wall->GetObjectText(2).GetText(), mark);
    NOTypData *firstAfter = nullptr, *secondAfter = nullptr;
    model->GetHandleEntities(wall, firstAfter, secondAfter);
    // Compared by address: the wall must still refer to the very same two entities.
    EXPECT_EQ(firstAfter, first);
    EXPECT_EQ(secondAfter, second);
}

TEST_F(SurfaceDialogTest, AnObjectThatIsOffOpensWithOnlyTheSurfaceStatesEnabled) {
    NOTypData* window = Object("LIVING_WINDOW");
    ASSERT_NE(window, nullptr);
    // Set on the model before the dialog exists, so the disabled state has to come from loading
    // the object and not from a click.
    window->SetObjectText1Flag(false);
    EXPECT_EQ(Run(window,
                  [](BSurfaceDialog& d) {
                      EXPECT_TRUE(d.IsControlChecked(1085));
                      EXPECT_TRUE(d.IsControlEnabled(1084));
                      EXPECT_TRUE(d.IsControlEnabled(1085));
                      for (int id : {1797, 1072, 1073, 1074, 1091, 1092, 1718, 1709, 1087}) {
                          // The id is added to the message because the loop would otherwise not
                          // tell which control failed.
                          EXPECT_FALSE(d.IsControlEnabled(id)) << id;
                      }
                      // A window has a depth row, the glazed count and the blinds.
                      EXPECT_TRUE(d.IsControlShown(1074));
                      EXPECT_EQ(Text(d, 1747), "0");
                      EXPECT_TRUE(d.IsControlShown(1779));
                      uitest::SaveScreenshot(d, "surface_dialog_window_off");
                      // Switching the object on again must enable the fields within the same run.
                      d.SendCommand(1084);
                      EXPECT_TRUE(d.IsControlEnabled(1072));
                      d.SendCommand(BSurfaceDialog::kCloseCommand);
                  }),
              platform::ui::kModalCancel);
}

// A building window that keeps what is posted to it.
class RecordingWindow : public platform::ui::NWindow {
public:
    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam wParam,
                                           platform::ui::NLParam lParam) override {
        // Notes the parameter and still hands the message on, so the window behaves as usual.
        if (message == BSurfaceDialog::kBuildingWindowMessage) posted = static_cast<int>(wParam);
        return NWindow::OnMessage(message, wParam, lParam);
    }
    int posted = 0;
};

TEST_F(SurfaceDialogTest, TheWindowCommandAsksTheBuildingWindowToComeForward) {
    RecordingWindow building;
    BSurfaceDialog dialog(&building, host.get());
    dialog.SetDataSet(model.get(), &library, Object("LIVING_NORTH_WALL"));
    dialog.SetMessages(&messages);
    // RunModal blocks until the dialog ends, so the steps are queued first and run once its event
    // loop turns.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(dialog.MenuBar().ItemCaption(BSurfaceDialog::kSaveCommand), messages.GetLabelById(10102).GetText());
        dialog.SendCommand(BSurfaceDialog::kWindowsCommand);
        // The close waits for another turn of the loop instead of following the command directly.
        QTimer::singleShot(0, [&] { dialog.SendCommand(BSurfaceDialog::kCloseCommand); });
    });
    EXPECT_EQ(dialog.RunModal(), platform::ui::kModalCancel);
    // Delivers a message that may still be queued when the modal loop ends; the check below reads
    // what the window received.
    QCoreApplication::processEvents();
    EXPECT_EQ(building.posted, BSurfaceDialog::kWindowsCommandParameter);
}

}  // namespace
