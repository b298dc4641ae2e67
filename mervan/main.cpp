// Mervan, the building modeller: starts in its application folder (the current folder),
// shows its main window and ends when that window closes.

#include "platform/NPlatform.h"
#include "platform/ui/NGuiApplication.h"
#include "platform/ui/NWindow.h"

#include <cstdio>

namespace {

constexpr char kProductName[] = "Mervan";
// The main window's size in dialog units.
constexpr platform::ui::NRect kMainWindowUnits = {0, 0, 258, 70};

}  // namespace

int main(int argc, char** argv) {
    if (platform::GetCurrentDirectory().empty()) {
        std::fprintf(stderr, "Mervan: the current folder cannot be read\n");
        return 1;
    }
    platform::ui::NGuiApplication app(argc, argv, kProductName);
    platform::ui::NWindow mainWindow;
    mainWindow.SetTitle(kProductName);
    const platform::ui::NRect size = mainWindow.DialogUnitsToPixels(kMainWindowUnits);
    mainWindow.SetClientSize(size.Width(), size.Height());
    mainWindow.MoveTo(0, 0);
    return app.Run(mainWindow);
}
