// A window's menu as the menu manager builds it: top-level popups of string entries and
// separators, each entry with its command, caption, check mark and enabled state. It starts
// as the window's menu resource of dummy popups, each holding one dummy entry; once built it
// is shown on the window's menu bar, which then follows every change.
#pragma once

#include "base/NString.h"

#include <vector>

namespace platform::ui {
class NImageList;
class NMenuBar;
}  // namespace platform::ui

struct NMenuEntry {
    int command = 0;  // 0 for a separator
    bool separator = false;
    NString caption;
    int kind = 0;   // 0 push, 1 check, 2 radio
    int group = 0;  // radio entries of one popup and group go together on the menu bar
    int icon = -1;
    bool checked = false;
    bool enabled = true;
};

class NWindowMenu {
public:
    static constexpr int kDummyCommand = 1;

    explicit NWindowMenu(int dummyPopups);
    NWindowMenu(const NWindowMenu&) = delete;
    NWindowMenu& operator=(const NWindowMenu&) = delete;

    int GetPopupCount() const { return static_cast<int>(m_popups.size()); }
    const NString& GetPopupCaption(int popup) const;
    void SetPopupCaption(int popup, const NString& caption);
    // The popup and its entries go; later popups move down by one.
    void RemovePopup(int popup);

    int GetEntryCount(int popup) const;
    const NMenuEntry& GetEntry(int popup, int position) const;
    void RemoveEntry(int popup, int position);
    // Both append at the end of the popup and give the entry's position, -1 for no popup.
    int AppendString(int popup, const NMenuEntry& entry);
    int AppendSeparator(int popup);

    // By command: the first entry with it; unknown commands are ignored.
    void SetCaption(int command, const NString& caption);
    void Check(int command, bool check);
    void Enable(int command, bool enable);
    bool IsChecked(int command) const;
    bool IsEnabled(int command) const;
    const NMenuEntry* FindEntry(int command) const;

    // Shows the menu on an empty menu bar with icons of the list; from then on the bar follows.
    void ShowOn(platform::ui::NMenuBar& bar, const platform::ui::NImageList* icons);

private:
    struct Popup {
        NString caption;
        std::vector<NMenuEntry> entries;
    };
    NMenuEntry* Find(int command);

    std::vector<Popup> m_popups;
    platform::ui::NMenuBar* m_bar = nullptr;
};
