// The menu and toolbar of the data dialogs: a help popup with the save-and-close and the
// close commands, a window popup with its item and the command that brings the building
// window forward; the toolbar shows the same commands.
#pragma once

#include "modeller/shell/NMenuManager.h"
#include "modeller/shell/NStandardToolBar.h"
#include "modeller/shell/NWindowMenu.h"

class NAppMessages;

namespace platform::ui {
class NWindow;
}

// The commands of one dialog's menu: base + 102 and 103 in the help popup, base + 331 and
// base + 330 in the window popup.
class NDataDialogMenu {
public:
    NDataDialogMenu();

    void Create(platform::ui::NWindow& window, const NAppMessages* messages, int commandBase, int toolBarId);
    void AutoSize() { m_toolbar.AutoSize(); }
    int GetToolBarHeight() const { return m_toolbar.GetHeight(); }
    const NMenuManager& GetManager() const { return m_manager; }

private:
    NWindowMenu m_menu;
    NMenuManager m_manager;
    NStandardToolBar m_toolbar;
};
