// Mervan, the building modeller: starts in its application folder (the current folder),
// shows its main window and ends when that window closes.

#include "modeller/shell/NApplication.h"
#include "modeller/view/NViewerOpening.h"
#include "modeller/windows/NConverterOpening.h"

int main(int argc, char** argv) {
    InstallViewerCommand();
    InstallConverterCommand();
    NApplication application;
    return application.Run(argc, argv);
}
