// Menu bar over Qt menus. An item's mark changes only through the program: a click on a
// check or radio item puts the mark back before the command runs, as the windows expect.

#include "platform/ui/NMenuBar.h"

#include "platform/ui/NImageList.h"
#include "platform/ui/NUiText.h"
#include "platform/ui/NWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

namespace platform::ui {

// Keeps the menus in popups_ and their items in one flat list, items_, where each item stores the
// position of its popup. byCommand_ maps a command to a position in items_, and the operations by
// command look it up through Find. A click goes the other way, from the Qt action to the owner's
// SendCommand. Both kinds of position shift when a popup is removed, so RemovePopup has to
// renumber the items and rebuild the map.
NMenuBar::NMenuBar(NWindow& owner, QMenuBar* bar) : owner_(owner), bar_(bar) {}

NMenuBar::~NMenuBar() = default;

int NMenuBar::AddPopup(std::string_view caption) {
    QMenu* menu = bar_->addMenu(ToQString(caption));
    popups_.push_back(menu);
    return static_cast<int>(popups_.size()) - 1;
}

int NMenuBar::PopupCount() const {
    return static_cast<int>(popups_.size());
}

void NMenuBar::RemovePopup(int popup) {
    if (popup < 0 || popup >= PopupCount()) return;
    QMenu* menu = popups_[static_cast<size_t>(popup)];
    // Items of the removed popup are dropped and those of later popups renumbered: with popups 0,
    // 1 and 2, removing 1 turns the items of 2 into items of 1.
    std::vector<Item> kept;
    for (const Item& item : items_) {
        if (item.popup == popup) continue;
        Item moved = item;
        if (moved.popup > popup) --moved.popup;
        kept.push_back(moved);
    }
    items_ = std::move(kept);
    byCommand_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        // Reads the command back from the action, so this must run while the kept actions exist.
        // Going through items_ in order, emplace keeps the first item of a command; if that one
        // went with the popup, the next item with the same command takes its place.
        byCommand_.emplace(items_[i].action->data().toInt(), i);
    }
    popups_.erase(popups_.begin() + popup);
    bar_->removeAction(menu->menuAction());
    // The menu owns the actions created through it, and they go with it; items_ no longer refers
    // to them by now.
    delete menu;
}

void NMenuBar::SetPopupCaption(int popup, std::string_view caption) {
    if (popup >= 0 && popup < PopupCount()) popups_[static_cast<size_t>(popup)]->setTitle(ToQString(caption));
}

std::string NMenuBar::PopupCaption(int popup) const {
    if (popup < 0 || popup >= PopupCount()) return std::string();
    return FromQString(popups_[static_cast<size_t>(popup)]->title());
}

int NMenuBar::EntryCount(int popup) const {
    if (popup < 0 || popup >= PopupCount()) return 0;
    return static_cast<int>(popups_[static_cast<size_t>(popup)]->actions().size());
}

void NMenuBar::AddItem(int popup, int command, std::string_view caption, NItemKind kind, int group,
                       const NImageList* icons, int icon) {
    if (popup < 0 || popup >= PopupCount()) return;
    // The text after a tab shows as shortcut text; no key sequence is set.
    QAction* action = popups_[static_cast<size_t>(popup)]->addAction(ToQString(caption));
    // RemovePopup rebuilds the command map from this value.
    action->setData(command);
    action->setCheckable(kind != NItemKind::Push);
    if (icons && icon >= 0 && icon < icons->Count()) action->setIcon(icons->Icon(icon));
    QObject::connect(action, &QAction::triggered, &owner_, [this, action, command](bool checked) {
        if (action->isCheckable()) {
            // Qt has already toggled the action, and checked is the new state: a click on an
            // unmarked item arrives with true, and the mark is set back to false. The blocker
            // keeps this correction from sending signals, and it ends before the command runs, so
            // the command can set the mark itself.
            const QSignalBlocker block(action);
            action->setChecked(!checked);
        }
        owner_.SendCommand(command);
    });
    items_.push_back({action, popup, kind, group});
    // When the command is already in the map, emplace leaves the earlier entry, so the new item
    // can be clicked but is not reached by command.
    byCommand_.emplace(command, items_.size() - 1);
}

void NMenuBar::AddSeparator(int popup) {
    if (popup >= 0 && popup < PopupCount()) popups_[static_cast<size_t>(popup)]->addSeparator();
}

// The pointer leads into items_ and holds only until the next AddItem or RemovePopup; null means
// an unknown command.
const NMenuBar::Item* NMenuBar::Find(int command) const {
    const auto it = byCommand_.find(command);
    return it == byCommand_.end() ? nullptr : &items_[it->second];
}

bool NMenuBar::HasItem(int command) const {
    return Find(command) != nullptr;
}

QAction* NMenuBar::ItemAction(int command) const {
    const Item* item = Find(command);
    return item ? item->action : nullptr;
}

void NMenuBar::SetItemCaption(int command, std::string_view caption) {
    if (const Item* item = Find(command)) item->action->setText(ToQString(caption));
}

std::string NMenuBar::ItemCaption(int command) const {
    const Item* item = Find(command);
    return item ? FromQString(item->action->text()) : std::string();
}

void NMenuBar::EnableItem(int command, bool enable) {
    if (const Item* item = Find(command)) item->action->setEnabled(enable);
}

bool NMenuBar::IsItemEnabled(int command) const {
    const Item* item = Find(command);
    return item && item->action->isEnabled();
}

void NMenuBar::CheckItem(int command, bool check) {
    const Item* item = Find(command);
    if (!item || !item->action->isCheckable()) return;
    const QSignalBlocker block(item->action);
    item->action->setChecked(check);
}

bool NMenuBar::IsItemChecked(int command) const {
    const Item* item = Find(command);
    return item && item->action->isChecked();
}

void NMenuBar::SelectRadioItem(int command) {
    const Item* chosen = Find(command);
    if (!chosen) return;
    for (const Item& item : items_) {
        // The popup is compared as well as the group number, so group 0 in one popup is
        // independent of group 0 in another.
        if (item.kind != NItemKind::Radio || item.popup != chosen->popup || item.group != chosen->group)
            continue;
        const QSignalBlocker block(item.action);
        // Comparing actions rather than commands marks just one item even when two in the group
        // share a command.
        item.action->setChecked(item.action == chosen->action);
    }
    // The loop passes over a chosen item that is not a radio item; this call marks it if it is a
    // check item.
    CheckItem(command, true);
}

}  // namespace platform::ui
