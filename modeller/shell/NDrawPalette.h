// The 20-colour drawing palette that shapes, grids and charts take their colours from by
// index (0x00BBGGRR values: 0xFF0000 is blue).
#pragma once

#include "platform/ui/NUiTypes.h"

constexpr int kDrawPaletteSize = 20;

// Index 15 is black, 16 white, 14 the blue of selections.
extern const platform::ui::NColourRef kDrawPalette[kDrawPaletteSize];

inline bool IsDrawPaletteIndex(int index) {
    return index >= 0 && index < kDrawPaletteSize;
}
