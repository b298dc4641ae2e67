// Mervan's start-up and end.

#include "modeller/shell/NApplication.h"

#include "base/NFileName.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NMainDialog.h"
#include "modeller/shell/NSharedGdi.h"
#include "platform/ui/NGuiApplication.h"

#include <cstdio>

namespace {

// Runs the program from start to end: it reads the current directory, sets up the toolkit and
// shared resources, then hands control to the main window.
const char kProductName[] = "Mervan";

}  // namespace

int NApplication::Run(int& argc, char** argv) {
    NString directory;
    if (GetCurrentDirectoryText(directory) != 0 || directory.IsEmpty()) {
        std::fprintf(stderr, "Mervan: the current folder cannot be read\n");
        return 1;
    }
    platform::ui::NGuiApplication toolkit(argc, argv, kProductName);
    CreateSharedFonts();
    CreateSharedBrushes();
    RegisterIconLists();
    SetAppDirectory(directory);
    int code = 0;
    {
        // The inner block destroys the main window before the shared icons are released, so it
        // cannot outlive them.
        NMainDialog main;
        code = toolkit.Run(main);
    }
    ReleaseSharedIcons();
    return code;
}
