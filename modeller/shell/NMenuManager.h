// NMenuManager: fills a window's menu at run time from the item table the window declares
// (popup, sub and group indexes, command, caption id, icon, kind, usage level), captions
// looked up in the window's message set: popups by message key, items by message id. The
// same items drive the window's toolbar, so enabling, checking and usage levels act on the
// menu entry and on its toolbar button together.
#pragma once

#include "base/NString.h"

#include <vector>

class NAppMessages;
class NStandardToolBar;
class NWindowMenu;

struct NMenuItem {
    NStandardToolBar* toolbar = nullptr;  // set by the toolbar that shows the item
    int submenu = -1;                     // the popup the entry went into, and its position there
    int position = -1;
    int buttonIndex = -1;
    int value = 0;  // the caller's, kept with the item
    int kind = 0;   // 0 push, 1 check, 2 radio item of a group
    int popup = 0;
    int sub = 0;
    int group = 0;
    int bitmap = -1;   // index into the shared icon lists, -1 for none
    int command = 0;   // 0 for a separator
    int captionId = 0;
    NString caption;
    int usageLevel = 0;
    // Kept apart: what the window's state allows, and what its usage level offers; the entry
    // and the button are enabled only when both say so.
    bool enabled = true;
    bool offered = true;
};

class NMenuManager {
public:
    static constexpr int kPopupKeyCount = 9;

    NMenuManager() = default;
    NMenuManager(const NMenuManager&) = delete;
    NMenuManager& operator=(const NMenuManager&) = delete;

    void SetMessages(const NAppMessages* messages) { m_messages = messages; }
    const NAppMessages* GetMessages() const { return m_messages; }
    void SetMenu(NWindowMenu* menu) { m_menu = menu; }
    NWindowMenu* GetMenu() const { return m_menu; }
    void SetToolBar(NStandardToolBar* toolbar) { m_toolbar = toolbar; }
    NStandardToolBar* GetToolBar() const { return m_toolbar; }

    // The popup count is the number of non-empty keys, which come first.
    void DefinePopups(const NString keys[kPopupKeyCount]);
    int GetPopupCount() const { return m_popupCount; }
    const NString& GetPopupKey(int popup) const;

    // One row of a window's menu table; command 0 is a separator.
    struct TableRow {
        int popup;
        int command;
        int captionId;
        int bitmap;
        int kind;
    };
    // Defines the popups from their keys (the first popupCount, the others empty) and adds
    // the rows at usage level 1.
    void DefineTable(const char* const* popupKeys, int popupCount, const TableRow* rows, int rowCount);

    // Command 0 is a separator.
    void AddItem(int popup, int sub, int group, int command, int captionId, int bitmap, int kind, const int& value,
                 int usageLevel);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    NMenuItem& GetItem(int index) { return m_items[static_cast<size_t>(index)]; }
    const NMenuItem& GetItem(int index) const { return m_items[static_cast<size_t>(index)]; }

    // Fills the menu's dummy popups with the items and drops the popups left unused.
    void BuildMenu();
    // Captions again from the message set, check marks kept.
    void TranslateMenu();

    // Index of the first item with the command, -1 if none.
    int FindItem(int command) const;
    // -1 when no item has the command, 0 otherwise.
    int EnableItem(NWindowMenu* menu, int command, bool enable);
    void CheckRadioItem(NWindowMenu* menu, int command, bool check);
    void EnableGroup(NWindowMenu* menu, int command, bool enable);
    void SetUsageLevel(NWindowMenu* menu, int level);
    // The command of the first item whose button is checked; 0 when none is.
    int GetFirstCheckedCommand() const;
    void DisableAll(NWindowMenu* menu);
    void UncheckAll(NWindowMenu* menu);
    void CheckOnly(int command, NWindowMenu* menu);

private:
    // Shows the item's enabled state on the entry (when a menu is given) and on its button.
    void ApplyEnabled(NWindowMenu* menu, const NMenuItem& item);

    const NAppMessages* m_messages = nullptr;
    NWindowMenu* m_menu = nullptr;
    NStandardToolBar* m_toolbar = nullptr;
    std::vector<NMenuItem> m_items;
    NString m_popupKeys[kPopupKeyCount];
    int m_popupCount = 0;
};
