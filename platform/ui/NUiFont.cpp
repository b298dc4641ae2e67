// Face mapping: one table, sans serif by default.

#include "platform/ui/NUiFont.h"

#include <string>

namespace platform::ui {

namespace {

// Turns a face name of the system into a QFont: MakeFont asks InstalledFace, which searches a
// fixed table and falls back to DejaVu Sans.
struct FaceMap {
    const char* face;
    const char* installed;
};

constexpr FaceMap kFaces[] = {
    {"MS Sans Serif", "DejaVu Sans"},
    {"Arial", "DejaVu Sans"},
    {"Courier", "DejaVu Sans Mono"},
};

}  // namespace

const char* InstalledFace(std::string_view face) {
    for (const auto& f : kFaces) {
        if (face == f.face) return f.installed;
    }
    return "DejaVu Sans";
}

QFont MakeFont(std::string_view face, int pixelHeight) {
    QFont font(QString::fromLatin1(InstalledFace(face)));
    // Qt rejects pixel sizes below 1 and keeps the old size, so 0 or -12 becomes 1.
    font.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

}  // namespace platform::ui
