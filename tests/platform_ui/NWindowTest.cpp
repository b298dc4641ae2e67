// The window base: private messages by handle, controls by id, modal and modeless runs,
// timers, and the end of the program when its main window closes.

#include "platform/ui/NGuiApplication.h"
#include "platform/ui/NMenuBar.h"
#include "platform/ui/NUiThreads.h"
#include "platform/ui/NWindow.h"

#include "NUiTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace platform::ui;

// Records what reaches it.
class RecordingWindow : public NWindow {
public:
    using NWindow::NWindow;
    // One message as it arrived. onGuiThread is worked out inside the handler, so it tells which
    // thread ran the handler, not which one posted.
    struct Received {
        unsigned message;
        NWParam w;
        NLParam l;
        bool onGuiThread;
    };
    std::vector<Received> messages;
    std::vector<int> commands;
    std::vector<int> timers;
    std::vector<NMouseEvent> mouse;
    int shows = 0;
    // When true, OnClose answers false and the window refuses to close.
    bool keepOpen = false;

    NMessageResult OnMessage(unsigned message, NWParam w, NLParam l) override {
        messages.push_back({message, w, l, QThread::currentThread() == qApp->thread()});
        // The result is built from both parameters, so a sender can check that the answer belongs
        // to its own message: w 4 and l 2 give 42.
        return static_cast<NMessageResult>(w) * 10 + l;
    }

protected:
    void OnCommand(int command) override { commands.push_back(command); }
    void OnTimer(int id) override { timers.push_back(id); }
    void OnMouse(const NMouseEvent& event) override { mouse.push_back(event); }
    void OnShow() override { ++shows; }
    bool OnClose() override { return !keepOpen; }
};

// Handles what is queued without waiting for more; the repeated passes pick up events posted while
// earlier ones were being handled.
void ProcessPosted() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

TEST(WindowMessages, PostedMessagesArriveInOrderAfterThePostReturns) {
    RecordingWindow w;
    for (unsigned m = 1336; m <= 1340; ++m) {
        EXPECT_TRUE(PostWindowMessage(w.Handle(), m, m - 1336, 0));
    }
    // No event loop has run since the posts, so a message here would mean that a post had called
    // the handler directly.
    EXPECT_TRUE(w.messages.empty());
    ProcessPosted();
    ASSERT_EQ(w.messages.size(), 5u);
    for (unsigned i = 0; i < 5; ++i) {
        EXPECT_EQ(w.messages[i].message, 1336 + i);
        EXPECT_EQ(w.messages[i].w, i);
    }
}

TEST(WindowMessages, PostsFromAWorkerKeepTheirOrderAndRunOnTheGuiThread) {
    RecordingWindow w;
    NWorkerThread worker;
    // The handle is read on the GUI thread and copied into the function, so the worker never
    // touches the window object.
    const NWindowHandle target = w.Handle();
    ASSERT_TRUE(worker.Start([target] {
        for (int i = 0; i < 50; ++i) PostWindowMessage(target, 1625, static_cast<NWParam>(i), -1);
    }));
    // Joined before the messages are processed and checked, so all fifty posts have been made by
    // the time ProcessPosted runs.
    worker.Wait();
    ProcessPosted();
    ASSERT_EQ(w.messages.size(), 50u);
    for (size_t i = 0; i < w.messages.size(); ++i) {
        EXPECT_EQ(w.messages[i].w, i);
        EXPECT_EQ(w.messages[i].l, -1);
        EXPECT_TRUE(w.messages[i].onGuiThread);
    }
}

TEST(WindowMessages, SendRunsTheHandlerAndReturnsItsResult) {
    RecordingWindow w;
    // On the GUI thread the handler runs at once.
    EXPECT_EQ(SendWindowMessage(w.Handle(), 1451, 4, 2), 42);
    ASSERT_EQ(w.messages.size(), 1u);

    // From a worker the call waits for the GUI thread and brings its result back.
    NWorkerThread worker;
    NMessageResult result = 0;
    // Set on the worker straight after the send returns: the first message came from the GUI
    // thread, so a count of two means this one was already handled.
    bool handledBeforeReturn = false;
    const NWindowHandle target = w.Handle();
    ASSERT_TRUE(worker.Start([&, target] {
        result = SendWindowMessage(target, 1528, 1528, 3);
        handledBeforeReturn = w.messages.size() == 2;
    }));
    // The wait has to let the GUI thread serve the sent message; otherwise the worker would wait
    // for the handler while this thread waited for the worker.
    worker.Wait();
    // 1528 * 10 + 3, as the handler computes it.
    EXPECT_EQ(result, 15283);
    EXPECT_TRUE(handledBeforeReturn);
    ASSERT_EQ(w.messages.size(), 2u);
    EXPECT_EQ(w.messages[1].message, 1528u);
    EXPECT_TRUE(w.messages[1].onGuiThread);
}

TEST(WindowMessages, AMessageToAWindowThatHasGoneIsDropped) {
    auto w = std::make_unique<RecordingWindow>();
    const NWindowHandle gone = w->Handle();
    PostWindowMessage(gone, 1448, 1, 0);  // queued while the window exists ...
    w.reset();                            // ... delivered after it has gone
    ProcessPosted();
    // The handler would have answered 10 for these parameters, so 0 shows that no window was
    // reached. Handle 0 is treated like one whose window has gone.
    EXPECT_EQ(SendWindowMessage(gone, 1448, 1, 0), 0);
    EXPECT_EQ(SendWindowMessage(0, 1448, 1, 0), 0);

    NWorkerThread worker;
    // Starts at -1 so that the expected 0 can only come from the send.
    NMessageResult fromWorker = -1;
    ASSERT_TRUE(worker.Start([&] { fromWorker = SendWindowMessage(gone, 1528, 1528, 0); }));
    worker.Wait();
    EXPECT_EQ(fromWorker, 0);

    // Handles are not reused: a new window does not receive the old one's mail.
    RecordingWindow next;
    EXPECT_NE(next.Handle(), gone);
    PostWindowMessage(gone, 1448, 1, 0);
    ProcessPosted();
    EXPECT_TRUE(next.messages.empty());
}

TEST(WindowControls, FoundByIdWithTextStateAndCommands) {
    RecordingWindow w;
    w.SetClientSize(170, 160);
    // Byte E9 becomes the character U+00E9 in the Qt title, and Title() turns it back into the
    // same single byte.
    w.SetTitle("Convertisseur \xE9tendu");
    EXPECT_EQ(w.windowTitle(), QString::fromUtf16(u"Convertisseur \u00E9tendu"));
    EXPECT_EQ(w.Title(), "Convertisseur \xE9tendu");

    struct Case {
        int id;
        NControlKind kind;
        const char* text;
    };
    // The last text is in two pieces because a hex escape takes every hex digit after it: written
    // together, \xE9e would be one number too large for a char.
    const Case cases[] = {
        {1825, NControlKind::Button, "NBDM -> Dorvex"},
        {1831, NControlKind::SunkenLabel, "Pr\xEAt"},
        {1032, NControlKind::GroupBox, "Fichiers"},
        {1001, NControlKind::Edit, "0,25"},
        {1002, NControlKind::CheckBox, "Visible"},
        {1003, NControlKind::RadioButton, "Nord"},
        {1840, NControlKind::Label,
         "Fichier d'entr\xE9"
         "e"},
    };
    // Rows are 20 high and 22 apart, so controls do not overlap; the seventh ends at 6 * 22 + 20 =
    // 152, inside the client height of 160.
    int top = 0;
    for (const auto& c : cases) {
        ASSERT_NE(w.AddControl(c.id, c.kind, {0, top, 160, top + 20}, c.text), nullptr);
        top += 22;
    }
    for (const auto& c : cases) {
        EXPECT_EQ(w.ControlText(c.id), c.text) << c.id;
        w.SetControlText(c.id, "\xC9t\xE9");
        EXPECT_EQ(w.ControlText(c.id), "\xC9t\xE9") << c.id;
        EXPECT_TRUE(w.IsControlEnabled(c.id));
        w.EnableControl(c.id, false);
        EXPECT_FALSE(w.IsControlEnabled(c.id));
        // The window itself has not been shown yet, so this answers for the control's own state
        // and not for whether it can be seen on screen.
        EXPECT_TRUE(w.IsControlShown(c.id));
        w.ShowControl(c.id, false);
        EXPECT_FALSE(w.IsControlShown(c.id));
        // Both states are put back because the button 1825 is clicked further down and has to
        // respond.
        w.ShowControl(c.id, true);
        w.EnableControl(c.id, true);
    }
    // The four numbers are edges, not a size: left 6, top 63, right 111, bottom 77 make a control
    // 105 wide and 14 high.
    w.SetControlRect(1825, {6, 63, 111, 77});
    EXPECT_EQ(w.ControlRect(1825), (NRect{6, 63, 111, 77}));

    // Ids that are not there are ignored and give empty answers.
    w.SetControlText(4242, "x");
    w.EnableControl(4242, false);
    EXPECT_EQ(w.Control(4242), nullptr);
    EXPECT_EQ(w.ControlText(4242), "");
    // A control that does not exist counts as disabled.
    EXPECT_FALSE(w.IsControlEnabled(4242));

    // Radio buttons change only when the program says so.
    w.SetControlChecked(1003, true);
    EXPECT_TRUE(w.IsControlChecked(1003));

    ASSERT_TRUE(uitest::ShowAndWait(w));
    QTest::mouseClick(w.Control(1825), Qt::LeftButton);
    w.EnableControl(1825, false);
    QTest::mouseClick(w.Control(1825), Qt::LeftButton);  // a disabled button sends nothing
    // Two clicks but one command, from the click made while the button was enabled.
    EXPECT_EQ(w.commands, std::vector<int>{1825});
    EXPECT_TRUE(uitest::SaveScreenshot(w, "window_controls"));
}

TEST(WindowGeometry, ClientSizeExcludesTheMenuBarAndDialogUnitsFollowTheFont) {
    NWindow w;
    // Gives the menu bar an entry, so that it takes up height which the client size has to leave
    // out.
    w.MenuBar().AddPopup("Fichier");
    w.SetClientSize(400, 120);
    w.MoveTo(0, 0);
    ASSERT_TRUE(uitest::ShowAndWait(w));
    EXPECT_EQ(w.ClientSize(), (NSize{400, 120}));
    EXPECT_EQ(w.Position(), (NPoint{0, 0}));

    // Base units of the dialog font, and 4 x 8 dialog units make one base unit each way.
    const NSize base = w.DialogBaseUnits();
    // Ranges instead of exact values, since font metrics vary with the fonts installed.
    EXPECT_GE(base.width, 5);
    EXPECT_LE(base.width, 8);
    EXPECT_GE(base.height, 11);
    EXPECT_LE(base.height, 16);
    // Horizontal units are quarters of the base width and vertical ones eighths of the base
    // height, so 8 across and 16 down both come to two base units.
    EXPECT_EQ(w.DialogUnitsToPixels(NRect{4, 8, 8, 16}),
              (NRect{base.width, base.height, 2 * base.width, 2 * base.height}));
    // A bigger font gives bigger units.
    w.SetDialogFont("MS Sans Serif", 12);
    EXPECT_GT(w.DialogBaseUnits().height, base.height);
}

TEST(WindowMouse, ClientAreaEventsCarryTheButtonsAndClientCoordinates) {
    RecordingWindow w;
    w.MenuBar().AddPopup("Fichier");
    w.SetClientSize(200, 120);
    ASSERT_TRUE(uitest::ShowAndWait(w));
    QWidget* client = w.ClientArea();
    // A Qt event to send, followed by what the window should report for it. button_ and buttons
    // are the expected flags; the underscore keeps the first apart from the Qt button above it.
    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons held;
        NMouseAction action;
        int button_, buttons;
    };
    // The held buttons are those down after the event: a press includes its own button, while the
    // release row lifts the left one and leaves only the right. A move has no button of its own.
    const Case cases[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, NMouseAction::Down, kLeftButton,
         kLeftButton},
        {QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, NMouseAction::Move, kNoButton,
         kLeftButton | kRightButton},
        {QEvent::MouseButtonRelease, Qt::LeftButton, Qt::RightButton, NMouseAction::Up, kLeftButton,
         kRightButton},
        {QEvent::MouseButtonDblClick, Qt::RightButton, Qt::RightButton, NMouseAction::DoubleClick,
         kRightButton, kRightButton},
        {QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, NMouseAction::Move, kNoButton, kMiddleButton},
    };
    int x = 10;
    for (const auto& c : cases) {
        const QPointF at(x, 30);
        QMouseEvent event(c.type, at, client->mapToGlobal(at), c.button, c.held, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so an event on the stack is
        // enough.
        QCoreApplication::sendEvent(client, &event);
        // Each event lands 15 pixels further right, at 10, 25, 40, 55 and 70, so events that are
        // lost or swapped show up in x.
        x += 15;
    }
    ASSERT_EQ(w.mouse.size(), std::size(cases));
    for (size_t i = 0; i < w.mouse.size(); ++i) {
        EXPECT_EQ(w.mouse[i].action, cases[i].action) << i;
        EXPECT_EQ(w.mouse[i].button, cases[i].button_) << i;
        EXPECT_EQ(w.mouse[i].buttons, cases[i].buttons) << i;
        EXPECT_EQ(w.mouse[i].x, 10 + 15 * static_cast<int>(i));
        EXPECT_EQ(w.mouse[i].y, 30) << "client coordinates, below the menu bar";
    }
    // A real click reaches the client area at the same place.
    w.mouse.clear();
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    // A click is a press followed by a release, and each is reported separately.
    ASSERT_EQ(w.mouse.size(), 2u);
    EXPECT_EQ(w.mouse[0].action, NMouseAction::Down);
    EXPECT_EQ(w.mouse[0].x, 50);
    EXPECT_EQ(w.mouse[0].y, 60);
    EXPECT_EQ(w.mouse[1].action, NMouseAction::Up);
}

TEST(ModalRun, DisablesTheOwnerOnlyAndEndsWithItsCode) {
    struct Case {
        Qt::Key key;
        int code;
    };
    const Case cases[] = {{Qt::Key_Escape, kModalCancel}, {Qt::Key_Return, kModalOk}};
    for (const auto& c : cases) {
        RecordingWindow owner;
        RecordingWindow other;
        ASSERT_TRUE(uitest::ShowAndWait(owner));
        // Shown without being the dialog's owner, so the modal run has to leave it enabled.
        other.ShowModeless();
        RecordingWindow dialog(&owner);
        bool ownerDisabled = false;
        bool otherEnabled = false;
        bool dialogEnabled = false;
        // Set up before RunModal, which blocks; it fires inside the modal loop, notes the states
        // while the dialog is up, and only then presses the key that ends the run. The captured
        // locals outlive that call.
        QTimer::singleShot(50, [&] {
            ownerDisabled = !owner.isEnabled();
            otherEnabled = other.isEnabled();
            dialogEnabled = dialog.isEnabled() && dialog.isVisible();
            QTest::keyClick(&dialog, c.key);
        });
        EXPECT_EQ(dialog.RunModal(), c.code);
        EXPECT_TRUE(ownerDisabled);
        EXPECT_TRUE(otherEnabled);
        EXPECT_TRUE(dialogEnabled);
        // The owner is usable again by the time RunModal returns.
        EXPECT_TRUE(owner.isEnabled());
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(ModalRun, EndModalAndTheCloseBoxEndTheRun) {
    RecordingWindow dialog;
    // EndModal is called from within the running loop, and its code becomes the return value of
    // RunModal.
    QTimer::singleShot(20, [&] { dialog.EndModal(7); });
    EXPECT_EQ(dialog.RunModal(), 7);

    // The same window runs modally again; a close that OnClose allows counts as a cancel.
    QTimer::singleShot(20, [&] { dialog.close(); });
    EXPECT_EQ(dialog.RunModal(), kModalCancel);

    // A window that refuses to close keeps running.
    dialog.keepOpen = true;
    QTimer::singleShot(20, [&] { dialog.close(); });
    // Comes after the refused close at 20 ms. Had that close ended the run, the result would be
    // kModalCancel instead of 9. EndModal works although keepOpen is still set.
    QTimer::singleShot(60, [&] { dialog.EndModal(9); });
    EXPECT_EQ(dialog.RunModal(), 9);
}

TEST(WindowTimers, FireUntilKilledAndRestartWhenSetAgain) {
    RecordingWindow w;
    w.StartTimer(5, 10);
    w.StartTimer(6, 10);
    // Runs the event loop until the two timers have fired six times together, for at most two
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(w.timers.size() >= 6, 2000);
    EXPECT_NE(std::find(w.timers.begin(), w.timers.end(), 5), w.timers.end());
    EXPECT_NE(std::find(w.timers.begin(), w.timers.end(), 6), w.timers.end());
    w.StopTimer(5);
    w.StopTimer(6);
    // Stopping an id that was never started does nothing.
    w.StopTimer(77);
    // Emptied after the timers are stopped, so what is recorded from here on would be a firing
    // after the stop. The wait below covers six periods of 10 ms.
    w.timers.clear();
    QTest::qWait(60);
    EXPECT_TRUE(w.timers.empty());
}

TEST(MainWindow, ClosingItEndsTheLoopWhileOtherWindowsStayUsable) {
    RecordingWindow main;
    main.SetTitle("Mervan");
    RecordingWindow building;
    building.AddControl(11101, NControlKind::Button, {0, 0, 80, 20}, "Nouveau");
    bool buildingWorked = false;
    // Runs inside the program's loop, since Run below does not return until the loop ends.
    QTimer::singleShot(50, [&] {
        building.ShowModeless();
        // A modeless window opened from the main window answers while the loop runs ...
        QTest::mouseClick(building.Control(11101), Qt::LeftButton);
        buildingWorked = building.commands == std::vector<int>{11101};
        // ... and closing it does not end the program.
        building.close();
        // The delay leaves the loop time to end wrongly after the other window closed; the escape
        // then closes the main window.
        QTimer::singleShot(50, [&] { QTest::keyClick(&main, Qt::Key_Escape); });
    });
    // The loop runs as the program's; Escape closes the main window and ends it.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Ends a loop that would otherwise hang after five seconds. Its code 99 differs from the 0
    // expected of Run, so the test fails instead of blocking.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    EXPECT_EQ(uitest::App().Run(main), 0);
    EXPECT_TRUE(buildingWorked);
    EXPECT_FALSE(main.isVisible());
}

}  // namespace
