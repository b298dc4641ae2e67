// Mervan, the building modeller: starts in its application folder (the current folder),
// shows its main window and ends when that window closes.

#include "modeller/shell/NApplication.h"
#include "modeller/view/NViewerOpening.h"

int main(int argc, char** argv) {
    InstallViewerCommand();
    NApplication application;
    return application.Run(argc, argv);
}
