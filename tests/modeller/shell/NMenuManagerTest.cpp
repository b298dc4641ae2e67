// The menu model of a window without a display: the menu built into dummy popups, its
// captions before and after a language, radio groups over menu and toolbar, usage levels
// kept apart from the enabled state, group enabling, and the toolbar's buttons, separators
// and tooltips.
#include "modeller/shell/NMenuManager.h"

#include <string>
#include <vector>

#include "NMessageFolder.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NStandardToolBar.h"
#include "modeller/shell/NWindowMenu.h"

namespace {

// Ties message numbers to keys, separated by a tab. The popup keys have no row because
// DefinePopups gets them as text, and 21101 and 57345, which some items use, are left out too.
const char* const kIndex =
    "MEN_NEW\t15101\n"
    "MEN_EXIT\t122\n"
    "MEN_CONVERT\t15105\n"
    "MEN_FR\t11301\n"
    "MEN_UK\t11302\n"
    "MEN_DE\t11303\n"
    "MEN_IT\t11304\n"
    "MEN_SP\t11305\n"
    "MEN_LONG\t15110\n"
    "MEN_CST\t15111";

// Longer than the 79 characters a tooltip keeps. It must be defined before kMessages, which copies
// it during initialization.
const std::string kLongComment(100, 'c');

// Each row holds language, table, key, label, shortcut letter and comment. MEN_CST appears under
// CST alone, so finding it proves the fallback to the second table. The literal is split after
// \xE7 because a hex escape takes in every hex digit that follows, and the "a" of "ais" is one.
const std::string kMessages = std::string(
    "FR;APP;MEN_MRV_BUILDINGS;B\xE2timents\n"
    "FR;APP;MEN_MRV_TOOLS;Outils\n"
    "FR;APP;MEN_APP_LANG;Langue\n"
    "FR;APP;MEN_APP_HELP;Aide\n"
    "FR;APP;MEN_NEW;Nouveau;N;Nouveau b\xE2timent\n"
    "FR;APP;MEN_EXIT;Quitter;;Quitte Mervan\n"
    "FR;APP;MEN_CONVERT;Conversion;;Conversion de fichiers\n"
    "FR;APP;MEN_FR;Fran\xE7" "ais;;Fran\xE7" "ais\n"
    "FR;APP;MEN_UK;English;;English\n"
    "FR;APP;MEN_DE;Deutsch;;Deutsch\n"
    "FR;APP;MEN_IT;Italiano;;Italiano\n"
    "FR;APP;MEN_SP;Espa\xF1ol;;Espa\xF1ol\n"
    "FR;APP;MEN_LONG;Long;;") + kLongComment + "\n" +
    "FR;CST;MEN_CST;Second;;Commentaire second";

// Menu commands, not message numbers: entry i goes with message 11301 + i and bitmap 56 + i in
// DeclareMainItems.
constexpr int kLanguages[] = {14113, 14114, 14115, 14116, 14117};

// Holds one menu, manager and toolbar wired to the same messages. SetUp only writes the message
// files, so a test sees untranslated texts until it calls ReadFrench.
class NMenuManagerTest : public NMessageFolder {
protected:
    void SetUp() override {
        NMessageFolder::SetUp();
        // The application directory outlives the test, so the old value is kept for TearDown to
        // put back.
        m_previous = GetAppDirectory();
        SetAppDirectory(Folder());
        Write("FullMsg.txt", kMessages);
        Write("FullMsg_index.txt", kIndex);
        m_manager.SetMessages(&m_messages);
        m_manager.SetMenu(&m_menu);
        m_toolbar.SetMessages(&m_messages);
    }
    void TearDown() override {
        SetAppDirectory(m_previous);
        NMessageFolder::TearDown();
    }

    // Loads the files SetUp wrote. A failing ASSERT leaves only this helper, not the calling test,
    // which then goes on with missing texts.
    void ReadFrench() {
        int error = 0;
        NString text;
        ASSERT_EQ(m_messages.Load(error, text), 0);
        ASSERT_EQ(m_messages.ReadMessageFile(0, GetMessageFilePath(), GetIndexFilePath(), error, text), 0)
            << text.GetText();
    }

    // The main window's table: popups 0 to 3, usage level 1, languages as a radio group.
    void DeclareMainItems() {
        // A key's place in the array is the popup index that AddItem takes first, so MEN_APP_LANG
        // is popup 3.
        NString keys[NMenuManager::kPopupKeyCount] = {"MEN_MRV_BUILDINGS", "MEN_MRV_TOOLS", "MEN_APP_HELP",
                                                      "MEN_APP_LANG"};
        m_manager.DefinePopups(keys);
        const int value = 30;
        m_manager.AddItem(0, 0, 0, 15101, 15101, 22, 0, value, 1);
        // Command 0 makes a separator, which still takes up a position in its popup.
        m_manager.AddItem(0, 0, 0, 0, 0, -1, 0, value, 1);
        // Command and message number may differ: 57665 takes its texts from 122, MEN_EXIT.
        m_manager.AddItem(0, 0, 0, 57665, 122, 4, 0, value, 1);
        m_manager.AddItem(1, 0, 0, 15105, 15105, 61, 0, value, 1);
        // Bitmap -1 means no toolbar button; the usage level test relies on this item having none.
        m_manager.AddItem(2, 0, 0, 21101, 21101, -1, 0, value, 1);
        // Kind 2 marks the five neighbours as one radio run.
        for (int i = 0; i < 5; ++i) m_manager.AddItem(3, 0, 0, kLanguages[i], 11301 + i, 56 + i, 2, value, 1);
    }

    // The order matters to the tests: items are declared first, then the menu is built from them,
    // then the toolbar is created from the same records.
    void BuildAll() {
        DeclareMainItems();
        m_manager.BuildMenu();
        ASSERT_EQ(m_toolbar.Create(m_manager, nullptr, 1), 1);
    }

    // Commands of a popup's entries, 0 for a separator.
    std::vector<int> Entries(int popup) const {
        std::vector<int> commands;
        for (int e = 0; e < m_menu.GetEntryCount(popup); ++e) {
            const NMenuEntry& entry = m_menu.GetEntry(popup, e);
            commands.push_back(entry.separator ? 0 : entry.command);
        }
        return commands;
    }

    std::string Caption(int command) const {
        const NMenuEntry* entry = m_menu.FindEntry(command);
        return entry ? entry->caption.GetText() : "<none>";
    }

    NAppMessages m_messages;
    NWindowMenu m_menu{5};
    NMenuManager m_manager;
    NStandardToolBar m_toolbar;
    NString m_previous;
};

TEST_F(NMenuManagerTest, BuildsExactlyTheDeclaredPopupsAndEntries) {
    BuildAll();
    // The menu was constructed with 5, so four popups here show that the build follows the
    // declared keys.
    ASSERT_EQ(m_menu.GetPopupCount(), 4);
    EXPECT_EQ(Entries(0), (std::vector<int>{15101, 0, 57665}));
    EXPECT_EQ(Entries(1), (std::vector<int>{15105}));
    EXPECT_EQ(Entries(2), (std::vector<int>{21101}));
    EXPECT_EQ(Entries(3), (std::vector<int>{14113, 14114, 14115, 14116, 14117}));
    // The records point at their entries.
    const NMenuItem& exit = m_manager.GetItem(m_manager.FindItem(57665));
    EXPECT_EQ(exit.submenu, 0);
    // The separator counts: 15101 is at 0, the separator at 1, this entry at 2.
    EXPECT_EQ(exit.position, 2);
    EXPECT_EQ(m_manager.GetPopupCount(), 4);
}

TEST_F(NMenuManagerTest, ShowsKeysAndDefaultLabelsUntilTranslated) {
    BuildAll();
    EXPECT_STREQ(m_menu.GetPopupCaption(3).GetText(), "MEN_APP_LANG");
    EXPECT_EQ(Caption(15101), "Undefined Label");
    ReadFrench();
    // Checked before translating, so that the last expectation shows TranslateMenu keeps the check
    // mark while replacing captions.
    m_manager.CheckRadioItem(&m_menu, 14115, true);
    m_manager.TranslateMenu();
    EXPECT_STREQ(m_menu.GetPopupCaption(0).GetText(), "B\xE2timents");
    EXPECT_STREQ(m_menu.GetPopupCaption(3).GetText(), "Langue");
    // The letter N in the message row becomes the shortcut part after the tab; rows with that
    // field empty, such as MEN_SP, give the label alone.
    EXPECT_EQ(Caption(15101), "Nouveau\tCtrl+N");
    EXPECT_EQ(Caption(14117), "Espa\xF1ol");
    EXPECT_TRUE(m_menu.IsChecked(14115));
}

TEST_F(NMenuManagerTest, RadioItemIsExclusiveOnMenuAndToolbarTogether) {
    BuildAll();
    m_manager.CheckRadioItem(&m_menu, 14113, true);
    // The second call has to clear 14113 in both places, which the loop over the whole group
    // confirms.
    m_manager.CheckRadioItem(&m_menu, 14115, true);
    for (int command : kLanguages) {
        const bool chosen = command == 14115;
        EXPECT_EQ(m_menu.IsChecked(command), chosen) << command;
        EXPECT_EQ(m_toolbar.IsButtonChecked(command), chosen) << command;
    }
    EXPECT_EQ(m_manager.GetFirstCheckedCommand(), 14115);
    // Checking on the toolbar alone keeps its run exclusive too.
    m_toolbar.CheckButton(14117, true);
    EXPECT_FALSE(m_toolbar.IsButtonChecked(14115));
    m_manager.UncheckAll(&m_menu);
    // 0 stands for nothing checked.
    EXPECT_EQ(m_manager.GetFirstCheckedCommand(), 0);
    EXPECT_FALSE(m_menu.IsChecked(14115));
    m_manager.CheckOnly(14114, &m_menu);
    EXPECT_TRUE(m_menu.IsChecked(14114));
    EXPECT_EQ(m_manager.GetFirstCheckedCommand(), 14114);
}

TEST_F(NMenuManagerTest, UsageLevelHidesAndGreysWithoutUndoingOtherStates) {
    BuildAll();
    // Disabled by its own state before the level drops, so that raising the level again can show
    // the two causes are kept apart.
    m_manager.EnableItem(&m_menu, 15105, false);
    // The items were declared with level 1, so level 0 hides them.
    m_manager.SetUsageLevel(&m_menu, 0);
    for (int command : {15101, 57665, 15105, 14113}) {
        EXPECT_TRUE(m_toolbar.IsButtonHidden(command)) << command;
        EXPECT_FALSE(m_menu.IsEnabled(command)) << command;
        EXPECT_FALSE(m_toolbar.IsButtonEnabled(command)) << command;
    }
    // An item without a button is left as it is.
    EXPECT_TRUE(m_menu.IsEnabled(21101));
    // Enabling while the level hides the item keeps it grey.
    m_manager.EnableItem(&m_menu, 57665, true);
    EXPECT_FALSE(m_menu.IsEnabled(57665));
    m_manager.SetUsageLevel(&m_menu, 1);
    for (int command : {15101, 57665, 14113}) {
        EXPECT_FALSE(m_toolbar.IsButtonHidden(command)) << command;
        EXPECT_TRUE(m_menu.IsEnabled(command)) << command;
        EXPECT_TRUE(m_toolbar.IsButtonEnabled(command)) << command;
    }
    // The item another state disabled stays disabled.
    EXPECT_FALSE(m_toolbar.IsButtonHidden(15105));
    EXPECT_FALSE(m_menu.IsEnabled(15105));
    EXPECT_FALSE(m_toolbar.IsButtonEnabled(15105));
}

TEST_F(NMenuManagerTest, GroupsAndUnknownCommands) {
    NString keys[NMenuManager::kPopupKeyCount] = {"A", "B"};
    m_manager.DefinePopups(keys);
    // The second and third arguments are the sub index and the group. 101 and 102 share both,
    // while 103 differs in group only.
    m_manager.AddItem(0, 1, 1, 101, 15101, 1, 0, 30, 1);
    m_manager.AddItem(0, 1, 1, 102, 15101, 2, 0, 30, 1);
    m_manager.AddItem(0, 1, 2, 103, 15101, 3, 0, 30, 1);
    m_manager.AddItem(1, -1, 1, 104, 15101, 4, 0, 30, 1);
    m_manager.AddItem(1, -1, 1, 105, 15101, 5, 0, 30, 1);
    m_manager.BuildMenu();
    m_toolbar.Create(m_manager, nullptr, 1);

    // Any member stands for its group: naming 101 also greys 102, but not 103.
    m_manager.EnableGroup(&m_menu, 101, false);
    EXPECT_FALSE(m_menu.IsEnabled(101));
    EXPECT_FALSE(m_toolbar.IsButtonEnabled(102));
    EXPECT_TRUE(m_menu.IsEnabled(103));
    // A group whose sub index is -1 is no group for enabling.
    m_manager.EnableGroup(&m_menu, 104, false);
    EXPECT_TRUE(m_menu.IsEnabled(104));
    EXPECT_TRUE(m_menu.IsEnabled(105));

    // An unknown command returns -1 and a known one 0.
    EXPECT_EQ(m_manager.EnableItem(&m_menu, 999, false), -1);
    EXPECT_EQ(m_manager.EnableItem(&m_menu, 105, false), 0);
    m_manager.CheckRadioItem(&m_menu, 999, true);
    EXPECT_EQ(m_manager.GetFirstCheckedCommand(), 0);

    // Without a menu only the toolbar buttons are greyed.
    m_manager.DisableAll(nullptr);
    EXPECT_FALSE(m_toolbar.IsButtonEnabled(103));
    EXPECT_TRUE(m_menu.IsEnabled(103));  // no menu given
}

TEST_F(NMenuManagerTest, ToolbarSeparatesPopupsAndSkipsItemsWithoutBitmap) {
    NString keys[NMenuManager::kPopupKeyCount] = {"A", "B", "C", "D"};
    m_manager.DefinePopups(keys);
    m_manager.AddItem(0, 0, 0, 101, 15101, 1, 0, 30, 1);
    m_manager.AddItem(0, 0, 0, 102, 15101, 2, 1, 30, 1);
    m_manager.AddItem(0, 0, 0, 0, 0, 7, 0, -1, 1);  // a separator item
    m_manager.AddItem(1, 0, 0, 103, 15101, 3, 0, 30, 1);
    m_manager.AddItem(1, 0, 0, 104, 15101, -1, 0, 30, 1);
    m_manager.AddItem(3, 0, 0, 105, 15101, 5, 2, 30, 1);
    ASSERT_EQ(m_toolbar.Create(m_manager, nullptr, 1), 1);
    struct Expected {
        bool separator;
        int command;
        int kind;
    };
    // The separators come from the change of popup, 0 to 1 and 1 to 3. The separator item in popup
    // 0 adds none of its own, the empty popup 2 adds no second one, and 104 has no bitmap and so
    // no button.
    const Expected expected[] = {{false, 101, 0}, {false, 102, 1}, {true, 0, 0},
                                 {false, 103, 0}, {true, 0, 0},    {false, 105, 2}};
    ASSERT_EQ(m_toolbar.GetButtonCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const NStandardToolBar::Button& button = m_toolbar.GetButton(i);
        EXPECT_EQ(button.separator, expected[i].separator) << i;
        if (!button.separator) {
            EXPECT_EQ(button.command, expected[i].command) << i;
            EXPECT_EQ(button.kind, expected[i].kind) << i;
        }
    }
    EXPECT_EQ(m_toolbar.GetItemCount(), 6);
    // Toolbar positions count separators, which have no item behind them.
    EXPECT_EQ(m_toolbar.GetItemAt(4), nullptr);
    EXPECT_EQ(m_toolbar.GetItemAt(5)->command, 105);
    // GetItem counts the manager's records in the order added, the separator item included: record
    // 4 is 104, without a button, and record 5 is 105.
    EXPECT_EQ(m_manager.GetItem(5).toolbar, &m_toolbar);
    EXPECT_EQ(m_manager.GetItem(4).toolbar, nullptr);
    EXPECT_EQ(m_manager.GetToolBar(), &m_toolbar);

    NMenuManager empty;
    NStandardToolBar none;
    // With no items there is nothing to show, and Create returns 0 instead of 1.
    EXPECT_EQ(none.Create(empty, nullptr, 1), 0);
}

TEST_F(NMenuManagerTest, TooltipsAreCommentsCutAt79Characters) {
    NString keys[NMenuManager::kPopupKeyCount] = {"A"};
    m_manager.DefinePopups(keys);
    m_manager.AddItem(0, 0, 0, 101, 15101, 1, 0, 30, 1);
    m_manager.AddItem(0, 0, 0, 102, 15110, 2, 0, 30, 1);
    m_manager.AddItem(0, 0, 0, 103, 57345, 3, 0, 30, 1);
    m_manager.AddItem(0, 0, 0, 104, 15111, 4, 0, 30, 1);
    m_manager.AddItem(0, 0, 0, 105, 15101, -1, 0, 30, 1);
    m_toolbar.Create(m_manager, nullptr, 1);
    // Read after the toolbar exists, so tooltips cannot be texts fixed at creation.
    ReadFrench();
    struct Case {
        int command;
        std::string tooltip;
    };
    // 105 has a valid message but no button, and 999 has no item at all; both end in the same
    // fallback text. 103 uses number 57345, which has no index row, and still yields
    // "IdleMessage".
    const Case cases[] = {
        {101, "Nouveau b\xE2timent"},
        {102, kLongComment.substr(0, 79)},
        {103, "IdleMessage"},
        {104, "Commentaire second"},  // comments fall back to the second table
        {105, "NStandardToolBar::Undefined"},
        {999, "NStandardToolBar::Undefined"},
    };
    for (const Case& c : cases) EXPECT_EQ(m_toolbar.GetToolTipText(c.command).GetText(), c.tooltip) << c.command;
}

}  // namespace
