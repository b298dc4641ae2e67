// The text bridge: every text that crosses into Qt or comes back from it goes through here,
// from the program's Windows-1252 bytes to Qt's Unicode and back.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform::ui {

QString ToQString(std::string_view cp1252);
// Characters that Windows-1252 cannot hold become '?'.
std::string FromQString(const QString& text);

}  // namespace platform::ui
