// Colour conversion: red in the low byte, blue in the third.

#include "platform/ui/NUiColour.h"

namespace platform::ui {

QColor ToQColor(NColourRef colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

NColourRef FromQColor(const QColor& colour) {
    return MakeColourRef(colour.red(), colour.green(), colour.blue());
}

}  // namespace platform::ui
