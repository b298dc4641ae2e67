// Menu building, translation, and the states of entries and buttons.

#include "modeller/shell/NMenuManager.h"

#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NStandardToolBar.h"
#include "modeller/shell/NWindowMenu.h"

#include <set>

namespace {

// Keeps a flat, ordered list of menu items, fills a window's menu from it and passes later state
// changes on to menu entries and toolbar buttons. Popups and items are defined first, and the menu
// and messages must be set before BuildMenu, which does nothing without a menu. After that the
// methods find items by command and reach the button through the item's own toolbar pointer, while
// the menu is an argument that may be null. Items that share popup, sub and group act as one group
// for radio marks and group enabling.
const NString& EmptyKey() {
    static const NString empty;
    return empty;
}

bool SameGroup(const NMenuItem& a, const NMenuItem& b) {
    return a.popup == b.popup && a.sub == b.sub && a.group == b.group;
}

}  // namespace

// A second call replaces all the keys and recounts them, but leaves the items alone.
void NMenuManager::DefinePopups(const NString keys[kPopupKeyCount]) {
    m_popupCount = 0;
    for (int i = 0; i < kPopupKeyCount; ++i) {
        m_popupKeys[i] = keys[i];
        if (!keys[i].IsEmpty()) ++m_popupCount;
    }
}

void NMenuManager::DefineTable(const char* const* popupKeys, int popupCount, const TableRow* rows, int rowCount) {
    // The value a command item carries, and a separator's.
    constexpr int kCommandValue = 30;
    constexpr int kSeparatorValue = -1;
    constexpr int kUsageLevel = 1;
    NString keys[kPopupKeyCount];
    // Keys beyond the ninth are ignored, and places after popupCount stay empty.
    for (int i = 0; i < popupCount && i < kPopupKeyCount; ++i) keys[i] = popupKeys[i];
    DefinePopups(keys);
    for (int i = 0; i < rowCount; ++i) {
        const TableRow& row = rows[i];
        const int value = row.command == 0 ? kSeparatorValue : kCommandValue;
        // Sub and group are 0 for every row, so all the rows of one popup form a single group.
        // That is what makes a popup of radio rows exclusive.
        AddItem(row.popup, 0, 0, row.command, row.captionId, row.bitmap, row.kind, value, kUsageLevel);
    }
}

const NString& NMenuManager::GetPopupKey(int popup) const {
    // The result is a reference, so an index out of range needs a string that outlives the call.
    return popup >= 0 && popup < kPopupKeyCount ? m_popupKeys[popup] : EmptyKey();
}

void NMenuManager::AddItem(int popup, int sub, int group, int command, int captionId, int bitmap, int kind,
                           const int& value, int usageLevel) {
    NMenuItem item;
    item.popup = popup;
    item.sub = sub;
    item.group = group;
    item.command = command;
    item.captionId = captionId;
    item.bitmap = bitmap;
    item.kind = kind;
    item.value = value;
    item.usageLevel = usageLevel;
    // Growing the vector may move the items, so a reference from GetItem must not be kept across
    // this call.
    m_items.push_back(item);
}

void NMenuManager::BuildMenu() {
    if (!m_menu) return;
    // A popup's dummy entry goes once, when its items are all in, even if the items of a
    // popup do not come in one run.
    std::set<int> cleared;
    auto clearDummy = [&](int popup) {
        // A second removal for the same popup would take a real entry. The test for a negative
        // number covers a list without items, where previous is still -1.
        if (popup < 0 || !cleared.insert(popup).second) return;
        m_menu->RemoveEntry(popup, 0);
        // Positions were recorded while the dummy still held place 0, so they move down by one:
        // the first entry goes from 1 to 0.
        for (NMenuItem& other : m_items) {
            if (other.submenu == popup && other.position > 0) --other.position;
        }
    };
    int previous = -1;
    for (NMenuItem& item : m_items) {
        if (previous >= 0 && item.popup != previous) clearDummy(previous);
        NString caption;
        if (item.command != 0 && m_messages) caption = m_messages->GetLabelById(item.captionId);
        // A command whose caption is empty, or that has no message set to look in, takes the
        // separator branch and keeps submenu and position at -1.
        if (item.command != 0 && !caption.IsEmpty()) {
            NMenuEntry entry;
            entry.command = item.command;
            entry.caption = caption;
            entry.kind = item.kind;
            // Sub and group are packed into one number: sub 2 and group 3 give 2003. Groups from 0
            // to 999 keep the numbers of different subs apart.
            entry.group = item.sub * 1000 + item.group;
            entry.icon = item.bitmap;
            item.caption = caption;
            const int position = m_menu->AppendString(item.popup, entry);
            // A negative position means that no entry was added, so the item is not tied to one.
            if (position >= 0) {
                item.submenu = item.popup;
                item.position = position;
            }
        } else {
            m_menu->AppendSeparator(item.popup);
        }
        previous = item.popup;
    }
    // The loop clears a popup only when the next one begins, so the last is still to be done.
    clearDummy(previous);
    while (m_menu->GetPopupCount() > previous + 1) m_menu->RemovePopup(m_menu->GetPopupCount() - 1);
    // The popups show their bare keys until TranslateMenu looks up the texts.
    for (int p = 0; p < m_popupCount && p < m_menu->GetPopupCount(); ++p) m_menu->SetPopupCaption(p, m_popupKeys[p]);
}

void NMenuManager::TranslateMenu() {
    if (!m_menu || !m_messages) return;
    for (int p = 0; p < m_menu->GetPopupCount(); ++p) {
        m_menu->SetPopupCaption(p, m_messages->GetMessageText(GetPopupKey(p)));
    }
    // This goes through the menu's entries, not the items, so entries that have no item here keep
    // their caption.
    for (int p = 0; p < m_menu->GetPopupCount(); ++p) {
        for (int e = 0; e < m_menu->GetEntryCount(p); ++e) {
            const NMenuEntry& entry = m_menu->GetEntry(p, e);
            if (entry.separator || entry.command == 0) continue;
            const int index = FindItem(entry.command);
            if (index < 0) continue;
            NMenuItem& item = m_items[static_cast<size_t>(index)];
            item.caption = m_messages->GetLabelById(item.captionId);
            // The mark is saved before the caption is replaced, then put back, so a chosen
            // language stays marked after a translation.
            const bool checked = entry.checked;
            m_menu->SetCaption(entry.command, item.caption);
            if (checked) m_menu->Check(entry.command, true);
        }
    }
}

// The first match wins. Separators carry command 0, so a search for 0 finds the first of them.
int NMenuManager::FindItem(int command) const {
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].command == command) return static_cast<int>(i);
    }
    return -1;
}

void NMenuManager::ApplyEnabled(NWindowMenu* menu, const NMenuItem& item) {
    // With both flags combined, an item disabled by the window's state stays disabled when the
    // usage level offers it again.
    const bool enabled = item.enabled && item.offered;
    if (menu) menu->Enable(item.command, enabled);
    if (item.toolbar) item.toolbar->EnableButton(item.command, enabled);
}

int NMenuManager::EnableItem(NWindowMenu* menu, int command, bool enable) {
    const int index = FindItem(command);
    if (index < 0) return -1;
    NMenuItem& item = m_items[static_cast<size_t>(index)];
    // The wish is stored even for an item that is not offered now, and takes effect once
    // SetUsageLevel offers it.
    item.enabled = enable;
    ApplyEnabled(menu, item);
    return 0;
}

void NMenuManager::CheckRadioItem(NWindowMenu* menu, int command, bool check) {
    const int index = FindItem(command);
    if (index < 0) return;
    const NMenuItem& chosen = m_items[static_cast<size_t>(index)];
    for (const NMenuItem& item : m_items) {
        // The chosen item is in its own group too, so the whole group is cleared before the mark
        // is set.
        if (item.command == 0 || !SameGroup(item, chosen)) continue;
        if (menu) menu->Check(item.command, false);
        if (item.toolbar) item.toolbar->CheckButton(item.command, false);
    }
    if (menu) menu->Check(command, check);
    if (chosen.toolbar) chosen.toolbar->CheckButton(command, true);
}

void NMenuManager::EnableGroup(NWindowMenu* menu, int command, bool enable) {
    const int index = FindItem(command);
    if (index < 0) return;
    const NMenuItem chosen = m_items[static_cast<size_t>(index)];
    // A sub or group of -1 marks an item as belonging to no group, so nothing changes, not even
    // the item itself.
    if (chosen.sub == -1 || chosen.group == -1) return;
    for (NMenuItem& item : m_items) {
        if (item.command == 0 || !SameGroup(item, chosen)) continue;
        item.enabled = enable;
        ApplyEnabled(menu, item);
    }
}

void NMenuManager::SetUsageLevel(NWindowMenu* menu, int level) {
    for (NMenuItem& item : m_items) {
        // Usage levels act only on items that a toolbar shows; the others keep their state in the
        // menu.
        if (!item.toolbar) continue;
        // An item of usage level 1 is offered at level 1 and above. At level 0 its button is
        // hidden and its menu entry disabled.
        item.offered = item.usageLevel <= level;
        item.toolbar->HideButton(item.command, !item.offered);
        ApplyEnabled(menu, item);
    }
}

int NMenuManager::GetFirstCheckedCommand() const {
    for (const NMenuItem& item : m_items) {
        // Only buttons are asked, so an item marked in the menu but without a button is not found.
        if (item.toolbar && item.toolbar->IsButtonChecked(item.command)) return item.command;
    }
    return 0;
}

void NMenuManager::DisableAll(NWindowMenu* menu) {
    for (NMenuItem& item : m_items) {
        if (item.command == 0) continue;
        // Only this flag is cleared, so a later change of usage level does not enable the items
        // again.
        item.enabled = false;
        ApplyEnabled(menu, item);
    }
}

void NMenuManager::UncheckAll(NWindowMenu* menu) {
    for (const NMenuItem& item : m_items) {
        if (item.command == 0) continue;
        if (menu) menu->Check(item.command, false);
        if (item.toolbar) item.toolbar->CheckButton(item.command, false);
    }
}

void NMenuManager::CheckOnly(int command, NWindowMenu* menu) {
    // With null only the buttons are released, in every group. In the menu, CheckRadioItem then
    // clears just the command's own group. For an unknown command it returns at once, which leaves
    // no button checked.
    UncheckAll(nullptr);
    CheckRadioItem(menu, command, true);
}
