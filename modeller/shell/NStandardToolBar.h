// NStandardToolBar: the toolbar of every window, built from the window's menu items: each
// item with a command and an icon becomes a button showing that icon of the shared small
// list, and the buttons of different popups are separated. Its tooltips are the comments
// of the items' caption ids in the window's message set, so they follow the language.
#pragma once

#include "base/NString.h"

#include <memory>
#include <vector>

class NAppMessages;
class NMenuManager;
class NWindowMenu;
struct NMenuItem;

namespace platform::ui {
class NToolBar;
class NWindow;
}  // namespace platform::ui

class NStandardToolBar {
public:
    // Sent to the owner window when a tooltip is asked for (wParam: the command).
    static constexpr unsigned kToolTipAskedMessage = 1829;
    static constexpr int kMaxToolTipLength = 79;

    struct Button {
        bool separator = false;
        int command = 0;
        int bitmap = -1;
        int kind = 0;  // as the item's: 0 push, 1 check, 2 radio (starts a group), other: group start only
        int run = 0;   // radio buttons next to each other share a run
        bool enabled = true;
        bool checked = false;
        bool hidden = false;
    };

    NStandardToolBar();
    ~NStandardToolBar();
    NStandardToolBar(const NStandardToolBar&) = delete;
    NStandardToolBar& operator=(const NStandardToolBar&) = delete;

    void SetMessages(const NAppMessages* messages) { m_messages = messages; }

    // Builds the buttons from the manager's items; with a parent, the buttons show on a
    // control of its client area with that id. 0 when the manager has no items, else 1.
    int Create(NMenuManager& manager, platform::ui::NWindow* parent, int id);

    // The comment of the caption id of the button's item, cut to 79 characters;
    // "NStandardToolBar::Undefined" when no button has the command.
    NString GetToolTipText(int command) const;

    // The buttons and separators in order.
    int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    const Button& GetButton(int index) const { return m_buttons[static_cast<size_t>(index)]; }
    // The item at each item index that has a button; null for the others.
    const NMenuItem* GetItemAt(int itemIndex) const;
    int GetItemCount() const { return m_itemCount; }

    // By command; commands without a button are ignored.
    void EnableButton(int command, bool enable);
    // Checking a radio button unchecks the others of its run.
    void CheckButton(int command, bool check);
    void HideButton(int command, bool hide);
    bool IsButtonEnabled(int command) const;
    bool IsButtonChecked(int command) const;
    bool IsButtonHidden(int command) const;

    // Lays the control along the top of the parent's client area; its height (0 without one).
    void AutoSize();
    int GetHeight() const;
    platform::ui::NToolBar* GetControl() const { return m_control.get(); }

private:
    Button* Find(int command);
    const Button* Find(int command) const;
    NString ToolTipFor(int command) const;

    const NAppMessages* m_messages = nullptr;
    int m_itemCount = 0;
    std::vector<Button> m_buttons;
    NMenuManager* m_manager = nullptr;
    std::vector<bool> m_itemHasButton;
    platform::ui::NWindow* m_parent = nullptr;
    std::unique_ptr<platform::ui::NToolBar> m_control;
};

// Builds the manager's items into the menu, shows it on the window's menu bar with the
// shared small icons, and creates the toolbar of the same items in the manager's language.
void InstallMenuAndToolBar(NMenuManager& manager, NWindowMenu& menu, NStandardToolBar& toolbar,
                           platform::ui::NWindow& window, int toolBarId);
