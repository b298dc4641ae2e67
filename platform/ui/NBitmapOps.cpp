// Icon pictures and inverted pictures.

#include "platform/ui/NBitmapOps.h"

#include "platform/ui/NImageList.h"
#include "platform/ui/NUiColour.h"

#include <QPainter>

namespace platform::ui {

// Both functions return a new picture and leave their source as it was: one draws a list's icon
// over a filled square, where an index outside the list leaves just the background, and the other
// inverts a copy.
NMemoryBitmap IconBitmap(const NImageList& list, int index, NColourRef background) {
    NMemoryBitmap bitmap(list.Size(), list.Size());
    bitmap.Image().fill(ToQColor(background));
    if (index >= 0 && index < list.Count()) {
        QPainter painter(&bitmap.Image());
        painter.drawPixmap(0, 0, list.Pixmap(index));
    }
    return bitmap;
}

NMemoryBitmap InvertedBitmap(const NMemoryBitmap& bitmap) {
    NMemoryBitmap inverted(bitmap.Width(), bitmap.Height());
    inverted.Image() = bitmap.Image().copy();
    inverted.Image().invertPixels();
    return inverted;
}

}  // namespace platform::ui
