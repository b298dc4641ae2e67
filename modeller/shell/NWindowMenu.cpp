// The menu model and its mirror on a menu bar.

#include "modeller/shell/NWindowMenu.h"

#include "platform/ui/NMenuBar.h"

namespace {

// Holds a menu as popups of entries and mirrors later changes of caption, check mark, enabled
// state and popup removal on a menu bar. Until ShowOn stores the bar, such changes are only
// recorded; ShowOn then replays the whole model onto it, so the entries are put in place first.
// Popups are addressed by index and entries by command, through Find.
const char kDummyCaption[] = "Dummy";

platform::ui::NItemKind ToItemKind(int kind) {
    switch (kind) {
        case 1:
            return platform::ui::NItemKind::Check;
        case 2:
            return platform::ui::NItemKind::Radio;
        default:
            return platform::ui::NItemKind::Push;
    }
}

// GetPopupCaption returns a reference, so a bad index needs a string that outlives the call.
const NString& EmptyText() {
    static const NString empty;
    return empty;
}

}  // namespace

// The dummies share one command, so a lookup of it finds the entry in the first popup.
NWindowMenu::NWindowMenu(int dummyPopups) {
    for (int i = 0; i < dummyPopups; ++i) {
        Popup popup;
        popup.caption = kDummyCaption;
        NMenuEntry dummy;
        dummy.command = kDummyCommand;
        dummy.caption = kDummyCaption;
        popup.entries.push_back(dummy);
        m_popups.push_back(popup);
    }
}

const NString& NWindowMenu::GetPopupCaption(int popup) const {
    if (popup < 0 || popup >= GetPopupCount()) return EmptyText();
    return m_popups[static_cast<size_t>(popup)].caption;
}

void NWindowMenu::SetPopupCaption(int popup, const NString& caption) {
    if (popup < 0 || popup >= GetPopupCount()) return;
    m_popups[static_cast<size_t>(popup)].caption = caption;
    if (m_bar) m_bar->SetPopupCaption(popup, caption.GetText());
}

void NWindowMenu::RemovePopup(int popup) {
    if (popup < 0 || popup >= GetPopupCount()) return;
    // Later indexes shift: after removing popup 1 of four, the former popups 2 and 3 answer to 1
    // and 2.
    m_popups.erase(m_popups.begin() + popup);
    if (m_bar) m_bar->RemovePopup(popup);
}

int NWindowMenu::GetEntryCount(int popup) const {
    if (popup < 0 || popup >= GetPopupCount()) return 0;
    return static_cast<int>(m_popups[static_cast<size_t>(popup)].entries.size());
}

const NMenuEntry& NWindowMenu::GetEntry(int popup, int position) const {
    // A bad index throws std::out_of_range, unlike in the other accessors; a negative one becomes
    // a huge size_t and throws too.
    return m_popups.at(static_cast<size_t>(popup)).entries.at(static_cast<size_t>(position));
}

void NWindowMenu::RemoveEntry(int popup, int position) {
    // GetEntryCount gives 0 for a bad popup, so this test also guards the popup index below.
    if (position < 0 || position >= GetEntryCount(popup)) return;
    auto& entries = m_popups[static_cast<size_t>(popup)].entries;
    entries.erase(entries.begin() + position);
}

int NWindowMenu::AppendString(int popup, const NMenuEntry& entry) {
    if (popup < 0 || popup >= GetPopupCount()) return -1;
    auto& entries = m_popups[static_cast<size_t>(popup)].entries;
    entries.push_back(entry);
    // Find skips separators, so a flag left set in the caller's entry would hide its command from
    // every lookup.
    entries.back().separator = false;
    return static_cast<int>(entries.size()) - 1;
}

int NWindowMenu::AppendSeparator(int popup) {
    if (popup < 0 || popup >= GetPopupCount()) return -1;
    auto& entries = m_popups[static_cast<size_t>(popup)].entries;
    NMenuEntry separator;
    separator.separator = true;
    entries.push_back(separator);
    return static_cast<int>(entries.size()) - 1;
}

// The pointer leads into the vectors and is valid only until popups or entries are added or
// removed.
NMenuEntry* NWindowMenu::Find(int command) {
    for (Popup& popup : m_popups) {
        for (NMenuEntry& entry : popup.entries) {
            if (!entry.separator && entry.command == command) return &entry;
        }
    }
    return nullptr;
}

const NMenuEntry* NWindowMenu::FindEntry(int command) const {
    return const_cast<NWindowMenu*>(this)->Find(command);
}

void NWindowMenu::SetCaption(int command, const NString& caption) {
    NMenuEntry* entry = Find(command);
    if (!entry) return;
    entry->caption = caption;
    if (m_bar) m_bar->SetItemCaption(command, caption.GetText());
}

void NWindowMenu::Check(int command, bool check) {
    NMenuEntry* entry = Find(command);
    if (!entry) return;
    entry->checked = check;
    if (m_bar) m_bar->CheckItem(command, check);
}

void NWindowMenu::Enable(int command, bool enable) {
    NMenuEntry* entry = Find(command);
    if (!entry) return;
    entry->enabled = enable;
    if (m_bar) m_bar->EnableItem(command, enable);
}

bool NWindowMenu::IsChecked(int command) const {
    const NMenuEntry* entry = FindEntry(command);
    // An unknown command counts as unchecked, and in IsEnabled as disabled.
    return entry && entry->checked;
}

bool NWindowMenu::IsEnabled(int command) const {
    const NMenuEntry* entry = FindEntry(command);
    return entry && entry->enabled;
}

void NWindowMenu::ShowOn(platform::ui::NMenuBar& bar, const platform::ui::NImageList* icons) {
    // The bar is not owned and must outlive any later change to this menu.
    m_bar = &bar;
    for (size_t p = 0; p < m_popups.size(); ++p) {
        const Popup& popup = m_popups[p];
        // The bar starts empty, so its popup indexes agree with those of m_popups, which the later
        // calls by index rely on.
        const int index = bar.AddPopup(popup.caption.GetText());
        for (const NMenuEntry& entry : popup.entries) {
            if (entry.separator) {
                bar.AddSeparator(index);
                continue;
            }
            bar.AddItem(index, entry.command, entry.caption.GetText(), ToItemKind(entry.kind), entry.group, icons,
                        entry.icon);
            // The states are addressed by command, so the item has to be on the bar first.
            bar.CheckItem(entry.command, entry.checked);
            bar.EnableItem(entry.command, entry.enabled);
        }
    }
}
