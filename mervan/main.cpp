// Mervan, the building modeller: starts in its application folder (the current folder),
// shows its main window and ends when that window closes.

#include "base/NVLibData.h"
#include "model/NEntityPool.h"
#include "modeller/shell/NApplication.h"
#include "modeller/thermal/ui/NEngineDialogRunner.h"
#include "modeller/view/NViewerOpening.h"
#include "modeller/windows/NBuildingWindowOpening.h"
#include "modeller/windows/NConverterOpening.h"

int main(int argc, char** argv) {
    // Large buildings stay open for many walks: their entities lie together in large pages.
    NEntityPool::UseLargePages();
    // The models, their libraries and their messages are the modeller's.
    NVLibData::SetEdition(NVLibEdition::Modeller);
    InstallViewerCommand();
    InstallConverterCommand();
    InstallBuildingWindowCommand();
    InstallEngineDialogCommand();
    NApplication application;
    return application.Run(argc, argv);
}
