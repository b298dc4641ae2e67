// How windows open a 3D viewer: modeless on a model or a Dorvex data file for a parent
// that deletes it on its message 2426, or modal and empty over an owner.
#pragma once

#include "base/NString.h"

class B3DViewer;
class NAppMessages;
class NBRepData;

namespace platform::ui {
class NWindow;
}

// A shown viewer of the model's polygons, or null after a message box (stop icon)
// naming the polygon that could not be built.
B3DViewer* OpenModelViewer(platform::ui::NWindow& parent, const NAppMessages* messages, const NBRepData& model,
                           const NString& name);
// The same for a Dorvex data file, read into a model of its own (files written as
// ".mrv" keep their polygons); null after a message box when it cannot be read.
B3DViewer* OpenFileViewer(platform::ui::NWindow& parent, const NAppMessages* messages, const NString& path,
                          const NString& name);
// An empty viewer run modally over the owner; its end code.
int RunViewerModal(platform::ui::NWindow& owner, const NAppMessages* messages);
// Makes the main window's 3D command (15108) run the empty viewer over it.
void InstallViewerCommand();
