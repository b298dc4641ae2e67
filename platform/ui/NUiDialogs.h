// The system's small standard dialogs: message boxes, the file open and save dialogs, and
// the wait cursor.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::ui {

class NWindow;

// Stop and error show the same icon, as on the system the windows were designed for.
enum class NMessageIcon { Stop, Error, Warning, Information };

// A modal box with the text, the icon and an OK button, titled with the program's name.
void ShowMessageBox(NWindow* owner, std::string_view text, NMessageIcon icon);

// A modal question with Yes and No buttons, titled with the program's name; true for Yes.
bool AskYesNo(NWindow* owner, std::string_view text);

// A filter list in the form "Label (*.ext)|*.ext|Label 2 (*.b)|*.b|" as (label, patterns)
// pairs, up to the first empty label, which ends the list.
std::vector<std::pair<std::string, std::string>> ParseFileFilter(std::string_view filter);

// Runs the open or save dialog with the filter list (a label without a closing "(...)" shows
// its patterns after it); the initial path selects its folder and name. A save proposes
// the default extension for a name typed without one and asks before replacing a file.
// Gives the chosen path, or nothing when the user cancels.
std::optional<std::string> ChooseFileName(NWindow* owner, bool open, std::string_view filter,
                                          std::string_view initialPath, std::string_view defaultExtension);

// Shows the wait cursor while it lives.
class NWaitCursor {
public:
    NWaitCursor();
    ~NWaitCursor();
    NWaitCursor(const NWaitCursor&) = delete;
    NWaitCursor& operator=(const NWaitCursor&) = delete;
};

}  // namespace platform::ui
