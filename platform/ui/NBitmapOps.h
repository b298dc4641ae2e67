// Pictures as the owner-drawn controls need them: an icon of an image list on a background
// colour, and the inverse of a picture (a selected cell's swatch or bitmap).
#pragma once

#include "platform/ui/NUiPainter.h"

namespace platform::ui {

class NImageList;

NMemoryBitmap IconBitmap(const NImageList& list, int index, NColourRef background);
NMemoryBitmap InvertedBitmap(const NMemoryBitmap& bitmap);

}  // namespace platform::ui
