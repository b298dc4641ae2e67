// Plain geometry and message types of the window layer, free of Qt so that the
// modeller's rule classes can use them without a display.
#pragma once

#include <cstdint>

namespace platform::ui {

// A rectangle as the windows describe it: left, top, right, bottom (right and bottom excluded).
struct NRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const NRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct NPoint {
    int x = 0;
    int y = 0;
    bool operator==(const NPoint& o) const { return x == o.x && y == o.y; }
};

struct NSize {
    int width = 0;
    int height = 0;
    bool operator==(const NSize& o) const { return width == o.width && height == o.height; }
};

// The two values that travel with a private window message.
using NWParam = uintptr_t;
using NLParam = intptr_t;
using NMessageResult = intptr_t;

// A colour in the 0x00BBGGRR form the drawing code keeps (0x0000FF is red).
using NColourRef = uint32_t;

constexpr NColourRef MakeColourRef(int red, int green, int blue) {
    return static_cast<NColourRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

}  // namespace platform::ui
