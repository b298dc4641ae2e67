// The shared text constants and the tolerance test.
#include "base/NConstants.h"

#include <cmath>

const NString NS_EMPTY("", NString::kStatic);
const NString NS_POINT(".", NString::kStatic);
const NString NS_COMMA(",", NString::kStatic);
const NString NS_COMMA_BLANK(", ", NString::kStatic);
const NString NS_QUOTE("'", NString::kStatic);
const NString NS_EQUAL("=", NString::kStatic);
const NString NS_EQUAL_SPACED(" = ", NString::kStatic);
const NString NS_COLON(":", NString::kStatic);
const NString NS_SEMICOLON(";", NString::kStatic);
const NString NS_COLON_SPACED(" : ", NString::kStatic);
const NString NS_BLANK_COLON(" :", NString::kStatic);
const NString NS_UNDERSCORE("_", NString::kStatic);
const NString NS_BLANK(" ", NString::kStatic);
const NString NS_NEWLINE("\n", NString::kStatic);
const NString NS_CLOSE_PAREN(")", NString::kStatic);
const NString NS_OPEN_PAREN("(", NString::kStatic);
const NString NS_BLANK_OPEN_PAREN(" (", NString::kStatic);
const NString NS_CLOSE_BRACKET("]", NString::kStatic);
const NString NS_OPEN_BRACKET("[", NString::kStatic);
const NString NS_DASHES("---", NString::kStatic);
const NString NS_DASHES_PAREN("(---)", NString::kStatic);
const NString NS_DASH("-", NString::kStatic);
const NString NS_DASH_SPACED(" - ", NString::kStatic);
const NString NS_ZERO("0", NString::kStatic);
const NString NS_ONE("1", NString::kStatic);
const NString NS_TAB("\t", NString::kStatic);
const NString NS_BACKSLASH("\\", NString::kStatic);
const NString NS_STAR("*", NString::kStatic);
const NString NS_STARS("***", NString::kStatic);
const NString NS_NO_MATTER("NoMatter", NString::kStatic);
const NString NS_LESS("<", NString::kStatic);
const NString NS_GREATER(">", NString::kStatic);
const NString NS_UNIT_MM("mm", NString::kStatic);
const NString NS_UNIT_MM_PAREN("(mm)", NString::kStatic);
const NString NS_UNIT_CELSIUS(
    "\xB0"
    "C",
    NString::kStatic);
const NString NS_UNIT_CELSIUS_PAREN(
    "(\xB0"
    "C)",
    NString::kStatic);
const NString NS_UNIT_W_M2_PAREN("(W/m\xB2)", NString::kStatic);
const NString NS_UNIT_W_MK("W/m.K", NString::kStatic);
const NString NS_UNIT_W_MK_PAREN("(W/m.K)", NString::kStatic);
const NString NS_UNIT_KG_M3("kg/m3", NString::kStatic);
const NString NS_UNIT_KG_M3_PAREN("(kg/m3)", NString::kStatic);
const NString NS_UNIT_J_KGK("J/kg.K", NString::kStatic);
const NString NS_UNIT_J_KGK_PAREN("(J/kg.K)", NString::kStatic);
const NString NS_UNIT_M2K_W("m\xB2.K/W", NString::kStatic);
const NString NS_UNIT_M2K_W_PAREN("(m\xB2.K/W)", NString::kStatic);

// The folders are named with the platform's path separator.
const NString NS_FOLDER_UP("../", NString::kStatic);
const NString NS_FOLDER_WEATHER("Weather", NString::kStatic);
const NString NS_FOLDER_HELP("Help", NString::kStatic);
const NString NS_FOLDER_LIBRARY("Library", NString::kStatic);
const NString NS_FOLDER_BITMAPS("Bitmaps", NString::kStatic);
const NString NS_FOLDER_SEP("/", NString::kStatic);

bool NearlyEqual(const float* a, const float* b, const float* absolute, const float* relative) {
    return std::fabs(*a - *b) <= std::fabs(*a) * *relative + *absolute;
}

bool NearlyEqual(float a, float b, float absolute, float relative) {
    return NearlyEqual(&a, &b, &absolute, &relative);
}
