// Fonts of the system's faces, mapped to the faces installed with the program, so that text
// looks the same whatever else the machine has.
#pragma once

#include <QFont>

#include <string_view>

namespace platform::ui {

// The face to use for one of the system's faces (DejaVu Sans for the sans-serif ones).
const char* InstalledFace(std::string_view face);
// A font of that face whose characters are pixelHeight pixels high.
QFont MakeFont(std::string_view face, int pixelHeight);

}  // namespace platform::ui
