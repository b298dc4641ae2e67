// A window's menu bar: popups of items and separators, check items and radio groups,
// icons from an image list, enabling, and captions whose text after a tab shows as shortcut
// text. No accelerator is installed; the window's commands decide every check mark.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace platform::ui {

class NImageList;
class NWindow;

// Push items run their command; check and radio items show a mark that only the program
// sets. Radio items of one popup with one group number form a group.
enum class NItemKind { Push, Check, Radio };

class NMenuBar {
public:
    NMenuBar(NWindow& owner, QMenuBar* bar);
    ~NMenuBar();

    int AddPopup(std::string_view caption);
    int PopupCount() const;
    // The popup and its entries go; later popups move down by one.
    void RemovePopup(int popup);
    void SetPopupCaption(int popup, std::string_view caption);
    std::string PopupCaption(int popup) const;
    // Entries of a popup, separators included.
    int EntryCount(int popup) const;

    void AddItem(int popup, int command, std::string_view caption, NItemKind kind = NItemKind::Push,
                 int group = 0, const NImageList* icons = nullptr, int icon = -1);
    void AddSeparator(int popup);

    // The operations by command act on the first item of that command and ignore unknown ones.
    bool HasItem(int command) const;
    void SetItemCaption(int command, std::string_view caption);
    std::string ItemCaption(int command) const;
    void EnableItem(int command, bool enable);
    bool IsItemEnabled(int command) const;
    void CheckItem(int command, bool check);
    bool IsItemChecked(int command) const;
    // Checks the item and unchecks the other items of its radio group.
    void SelectRadioItem(int command);

    QMenuBar* Bar() const { return bar_; }
    QAction* ItemAction(int command) const;

private:
    struct Item {
        QAction* action;
        int popup;
        NItemKind kind;
        int group;
    };
    const Item* Find(int command) const;

    NWindow& owner_;
    QMenuBar* bar_;
    std::vector<QMenu*> popups_;
    std::vector<Item> items_;
    std::map<int, size_t> byCommand_;
};

}  // namespace platform::ui
