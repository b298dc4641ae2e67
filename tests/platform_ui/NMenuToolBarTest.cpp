// Menus and toolbars: popups, separators, icons, enabling, check marks and radio groups that
// only the program sets, shortcut text without accelerators, tooltips asked for on demand.

#include "platform/ui/NImageList.h"
#include "platform/ui/NMenuBar.h"
#include "platform/ui/NToolBar.h"
#include "platform/ui/NWindow.h"

#include "NUiTestSupport.h"

#include <QAction>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolTip>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform::ui;

// Keeps the commands it receives in order, so a test can check both what ran and what did not.
class CommandWindow : public NWindow {
public:
    std::vector<int> commands;

protected:
    void OnCommand(int command) override { commands.push_back(command); }
};

// Four coloured 16 x 16 icons written as BMP files.
class IconFixture : public testing::Test {
protected:
    // Each picture's index in the list must equal its place in the colour array, because the tests
    // name icons by number; the assertion stops the test if a load fails or shifts the order.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const Qt::GlobalColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        for (int i = 0; i < 4; ++i) {
            QImage image(16, 16, QImage::Format_RGB32);
            image.fill(colours[i]);
            const QString path = dir_.filePath(QString("icon%1.bmp").arg(i));
            ASSERT_TRUE(image.save(path, "BMP"));
            ASSERT_EQ(icons_.AddFromFile(path.toStdString(), std::nullopt), i);
        }
    }
    QTemporaryDir dir_;
    NImageList icons_{16};
};

using MenuBar = IconFixture;

TEST_F(MenuBar, PopupsHoldTheirEntriesInOrder) {
    CommandWindow w;
    NMenuBar& m = w.MenuBar();
    // AddPopup returns the popup's position, counted from 0, and AddItem takes that position as
    // its first argument.
    EXPECT_EQ(m.AddPopup("MEN_MRV_BUILDINGS"), 0);
    EXPECT_EQ(m.AddPopup("MEN_MRV_TOOLS"), 1);
    EXPECT_EQ(m.AddPopup("MEN_APP_HELP"), 2);
    // The last argument picks picture 2 of the list. The entries below pass no list, which is why
    // the icon of 57665 is expected to be null.
    m.AddItem(0, 15101, "Nouveau\tCtrl+N", NItemKind::Push, 0, &icons_, 2);
    m.AddSeparator(0);
    m.AddItem(0, 57665, "Quitter");
    m.AddItem(1, 15105, "Convertisseur");
    m.AddItem(2, 21101, "Aide");
    EXPECT_EQ(m.PopupCount(), 3);
    // The separator counts as an entry: two items and one separator make 3.
    EXPECT_EQ(m.EntryCount(0), 3);
    EXPECT_EQ(m.EntryCount(1), 1);

    // The text after the tab is shortcut text only: no key runs the command.
    QAction* newItem = m.ItemAction(15101);
    ASSERT_NE(newItem, nullptr);
    EXPECT_TRUE(newItem->shortcut().isEmpty());
    EXPECT_EQ(m.ItemCaption(15101), "Nouveau\tCtrl+N");
    EXPECT_FALSE(newItem->icon().isNull());
    EXPECT_TRUE(m.ItemAction(57665)->icon().isNull());

    // Removing a popup moves the later ones down, their items with them.
    m.RemovePopup(1);
    EXPECT_EQ(m.PopupCount(), 2);
    EXPECT_FALSE(m.HasItem(15105));
    EXPECT_EQ(m.PopupCaption(1), "MEN_APP_HELP");
    m.SetPopupCaption(1, "Aide");
    EXPECT_EQ(m.PopupCaption(1), "Aide");
    // Asks the Qt menu bar itself, so the removed popup must be gone there and not just from the
    // wrapper's own count.
    EXPECT_EQ(m.Bar()->actions().size(), 2);

    m.SetItemCaption(21101, "Aide en ligne");
    EXPECT_EQ(m.ItemCaption(21101), "Aide en ligne");
    m.EnableItem(21101, false);
    EXPECT_FALSE(m.IsItemEnabled(21101));
    m.ItemAction(21101)->trigger();  // a greyed item runs nothing
    m.ItemAction(57665)->trigger();
    EXPECT_EQ(w.commands, std::vector<int>{57665});
    ASSERT_TRUE(uitest::ShowAndWait(w));
    EXPECT_TRUE(uitest::SaveScreenshot(w, "menu_bar"));
    // The opened popup shows the icon, the caption and its shortcut text.
    QMenu* popup = m.Bar()->actions().front()->menu();
    // QMenu::popup returns at once, unlike exec, so the test can go on to wait for the menu and
    // take its picture.
    popup->popup(w.mapToGlobal(QPoint(0, m.Bar()->height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    EXPECT_TRUE(uitest::SaveScreenshot(*popup, "menu_popup"));
    popup->hide();
}

TEST_F(MenuBar, ARadioGroupChecksOneItem) {
    CommandWindow w;
    NMenuBar& m = w.MenuBar();
    m.AddPopup("MEN_APP_LANG");
    // Commands 14113 to 14117 form one radio group in popup 0.
    for (int i = 0; i < 5; ++i) m.AddItem(0, 14113 + i, "Langue", NItemKind::Radio, 0);
    m.AddItem(0, 14200, "Noir et blanc", NItemKind::Check);
    m.AddPopup("Other");
    m.AddItem(1, 14300, "Autre groupe", NItemKind::Radio, 0);

    // Going back to 14115 checks that an item can be chosen again after losing its mark. It also
    // leaves 14115 marked for the checks further down.
    const int sequence[] = {14113, 14115, 14117, 14115};
    for (int chosen : sequence) {
        m.SelectRadioItem(chosen);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(m.IsItemChecked(14113 + i), 14113 + i == chosen) << chosen;
    }
    // Groups are per popup; a check item keeps its own mark.
    m.CheckItem(14200, true);
    // This item was added with the same last argument as the radio items of popup 0, yet choosing
    // it must leave the mark on 14115.
    m.SelectRadioItem(14300);
    EXPECT_TRUE(m.IsItemChecked(14115));
    EXPECT_TRUE(m.IsItemChecked(14200));
    EXPECT_TRUE(m.IsItemChecked(14300));

    // A click runs the command and leaves every mark to the program.
    m.ItemAction(14114)->trigger();
    m.ItemAction(14200)->trigger();
    EXPECT_EQ(w.commands, (std::vector<int>{14114, 14200}));
    EXPECT_TRUE(m.IsItemChecked(14115));
    EXPECT_FALSE(m.IsItemChecked(14114));
    EXPECT_TRUE(m.IsItemChecked(14200));

    // Unknown commands are ignored.
    m.SelectRadioItem(9999);
    m.CheckItem(9999, true);
    // Asking for the mark of a command that no item has answers false.
    EXPECT_FALSE(m.IsItemChecked(9999));
    EXPECT_TRUE(m.IsItemChecked(14115));
}

using ToolBar = IconFixture;

TEST_F(ToolBar, ButtonsToggleCheckAndRadioRunsAndHide) {
    CommandWindow w;
    w.SetClientSize(300, 100);
    // The bar registers itself in the window as control 179, so w.Control(179) below finds the
    // same Qt toolbar.
    NToolBar bar(w, 179, icons_);
    bar.AddButton(16101, 0, NButtonKind::Push);
    bar.AddButton(22350, 1, NButtonKind::Check);
    bar.AddSeparator();
    // Adjacent radio buttons form a run: 22351 to 22353 exclude one another, and the separator
    // after them ends the run. Without it 14113 would lie next to them.
    for (int i = 0; i < 3; ++i) bar.AddButton(22351 + i, 2, NButtonKind::Radio);
    bar.AddSeparator();
    bar.AddButton(14113, 3, NButtonKind::Radio);  // a run of its own
    EXPECT_EQ(w.Control(179), bar.Bar());
    ASSERT_TRUE(uitest::ShowAndWait(w));
    // Places the bar at the top left of the client area and stretches it to the full width, 300
    // here.
    bar.AutoSize();
    EXPECT_EQ(bar.Bar()->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(bar.Bar()->width(), 300);
    EXPECT_GE(bar.Height(), 16);

    // Sends a real mouse click to the widget behind the command, so enabling, toggling and command
    // delivery are all tested together.
    auto click = [&](int command) {
        QTest::mouseClick(bar.Bar()->widgetForAction(bar.ButtonAction(command)), Qt::LeftButton);
    };
    // A check button changes its own mark when clicked, unlike a check item in a menu, whose mark
    // the program has to set.
    click(22350);
    EXPECT_TRUE(bar.IsButtonChecked(22350));
    click(22350);
    EXPECT_FALSE(bar.IsButtonChecked(22350));

    // Marked before the loop so that each click in the other run can be shown to leave it alone.
    bar.CheckButton(14113, true);
    // 22353 is clicked twice running: the second click must neither clear its mark nor be
    // swallowed, so the command appears twice in the list below.
    const int radioClicks[] = {22351, 22353, 22353, 22352};
    for (int chosen : radioClicks) {
        click(chosen);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(bar.IsButtonChecked(22351 + i), 22351 + i == chosen) << chosen;
        EXPECT_TRUE(bar.IsButtonChecked(14113));
    }
    // Marking a radio button from the program clears the rest of its run just as a click does.
    bar.CheckButton(22351, true);
    EXPECT_FALSE(bar.IsButtonChecked(22352));
    bar.CheckButton(16101, true);  // a push button takes no mark
    EXPECT_FALSE(bar.IsButtonChecked(16101));

    bar.EnableButton(16101, false);
    // The button is disabled, so this click must add no command.
    click(16101);
    bar.ShowButton(22350, false);
    EXPECT_FALSE(bar.IsButtonShown(22350));
    // Two clicks on the check button and four on the radio buttons. The CheckButton calls and the
    // click on the disabled button left no trace.
    EXPECT_EQ(w.commands, (std::vector<int>{22350, 22350, 22351, 22353, 22353, 22352}));
    EXPECT_TRUE(uitest::SaveScreenshot(w, "toolbar"));
}

TEST_F(ToolBar, TooltipsAreAskedForWhenWanted) {
    CommandWindow w;
    NToolBar bar(w, 179, icons_);
    bar.AddButton(16101, 0, NButtonKind::Push);
    bar.AddButton(16102, 1, NButtonKind::Push);
    std::string language = "Oublier les fichiers";
    std::vector<int> asked;
    // The source captures language by reference and is called for each request, so a changed text
    // needs no update of the bar. It returns Windows-1252 text: the byte 0xE9 must reach Qt as
    // U+00E9.
    bar.SetToolTipSource([&](int command) {
        asked.push_back(command);
        return command == 16101 ? language
                                : std::string(
                                      "Choisir le fichier d'entr\xE9"
                                      "e");
    });
    ASSERT_TRUE(uitest::ShowAndWait(w));
    bar.AutoSize();
    // Sends the tooltip event straight to the button, which avoids waiting for the hover delay,
    // then reads the text Qt is showing.
    auto ask = [&](int command) {
        QWidget* button = bar.Bar()->widgetForAction(bar.ButtonAction(command));
        QHelpEvent event(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(button, &event);
        return QToolTip::text();
    };
    EXPECT_EQ(ask(16101), QString("Oublier les fichiers"));
    EXPECT_EQ(ask(16102), QString::fromUtf16(u"Choisir le fichier d'entr\u00E9e"));
    language = "Forget the files";  // a language change shows at the next request
    EXPECT_EQ(ask(16101), QString("Forget the files"));
    // One call for each request, in order: the text for 16101 was asked for again and not kept
    // from the first time.
    EXPECT_EQ(asked, (std::vector<int>{16101, 16102, 16101}));
    // Qt has one tooltip for the whole application, so it is hidden here to keep it out of later
    // tests.
    QToolTip::hideText();
}

}  // namespace
