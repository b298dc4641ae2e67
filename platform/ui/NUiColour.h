// The one place where the drawing code's 0x00BBGGRR colours become Qt colours.
#pragma once

#include "platform/ui/NUiTypes.h"

#include <QColor>

namespace platform::ui {

QColor ToQColor(NColourRef colour);
NColourRef FromQColor(const QColor& colour);

}  // namespace platform::ui
