// The data dialogs' menu rows and their toolbar.

#include "modeller/windows/NDataDialogMenu.h"

#include "modeller/shell/NSharedGdi.h"
#include "platform/ui/NWindow.h"

namespace {

constexpr int kPopupCount = 2;
constexpr int kCommandValue = 30;
constexpr int kSeparatorValue = -1;
constexpr int kUsageLevel = 1;

const char* const kPopupKeys[] = {"MEN_APP_HELP", "MEN_APP_WIND"};

// Offsets from the dialog's command base, caption ids and bitmaps (-1 for none).
struct NDialogMenuRow {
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
    NString keys[NMenuManager::kPopupKeyCount];
    for (int i = 0; i < kPopupCount; ++i) keys[i] = kPopupKeys[i];
    m_manager.DefinePopups(keys);
    for (const NDialogMenuRow& row : kRows) {
        const int command = row.offset < 0 ? 0 : commandBase + row.offset;
        const int value = command == 0 ? kSeparatorValue : kCommandValue;
        m_manager.AddItem(row.popup, 0, 0, command, row.captionId, row.bitmap, 0, value, kUsageLevel);
    }
    m_manager.SetMenu(&m_menu);
    m_manager.BuildMenu();
    m_manager.TranslateMenu();
    m_menu.ShowOn(window.MenuBar(), &GetSmallIcons());
    m_toolbar.SetMessages(messages);
    m_toolbar.Create(m_manager, &window, toolBarId);
    m_toolbar.AutoSize();
}
