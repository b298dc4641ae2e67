// The data dialogs' menu rows and their toolbar.

#include "modeller/windows/NDataDialogMenu.h"

#include <iterator>

#include "platform/ui/NWindow.h"

namespace {

// Must match the number of keys in kPopupKeys: it sizes the window menu and tells DefineTable how
// many keys to read.
constexpr int kPopupCount = 2;

const char* const kPopupKeys[] = {"MEN_APP_HELP", "MEN_APP_WIND"};

// Offsets from the dialog's command base, caption ids and bitmaps (-1 for none).
struct NDialogMenuRow {
    // An index into kPopupKeys, so 0 or 1; a new popup needs its key added there first.
    int popup;
    int offset;  // -1: a separator
    int captionId;
    int bitmap;
};
constexpr NDialogMenuRow kRows[] = {
    {0, 102, 10102, 101}, {0, 103, 10103, 102}, {1, 331, 23331, -1}, {1, -1, 0, -1}, {1, 330, 15502, 47},
};

}  // namespace

NDataDialogMenu::NDataDialogMenu() : m_menu(kPopupCount) {}

void NDataDialogMenu::Create(platform::ui::NWindow& window, const NAppMessages* messages, int commandBase,
                             int toolBarId) {
    m_manager.SetMessages(messages);
    NMenuManager::TableRow rows[std::size(kRows)];
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const NDialogMenuRow& row = kRows[i];
        // A separator gets command 0 instead of commandBase - 1. With a base of 1000 the first row
        // becomes command 1102 and the last one 1330.
        rows[i] = {row.popup, row.offset < 0 ? 0 : commandBase + row.offset, row.captionId, row.bitmap, 0};
    }
    m_manager.DefineTable(kPopupKeys, kPopupCount, rows, static_cast<int>(std::size(rows)));
    InstallMenuAndToolBar(m_manager, m_menu, m_toolbar, window, toolBarId);
    m_manager.TranslateMenu();
}
