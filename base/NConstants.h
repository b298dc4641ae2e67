// Texts the system compares, joins and returns so often that they exist once: punctuation,
// digits, unit labels, folder names, the look-up marks; with them the angle constants and
// the tolerance test on single-precision reals.
//
// Every text constant is built at compile time (it owns no buffer), so other globals may use
// it during their own initialisation or destruction.
#pragma once

#include "base/NString.h"

extern const NString NS_EMPTY;
extern const NString NS_POINT;
extern const NString NS_COMMA;
extern const NString NS_COMMA_BLANK;
extern const NString NS_QUOTE;
extern const NString NS_EQUAL;
extern const NString NS_EQUAL_SPACED;
extern const NString NS_COLON;
extern const NString NS_SEMICOLON;
extern const NString NS_COLON_SPACED;
extern const NString NS_BLANK_COLON;
extern const NString NS_UNDERSCORE;
extern const NString NS_BLANK;
extern const NString NS_NEWLINE;
extern const NString NS_CLOSE_PAREN;
extern const NString NS_OPEN_PAREN;
extern const NString NS_BLANK_OPEN_PAREN;
extern const NString NS_CLOSE_BRACKET;
extern const NString NS_OPEN_BRACKET;
extern const NString NS_DASHES;
extern const NString NS_DASHES_PAREN;
extern const NString NS_DASH;
extern const NString NS_DASH_SPACED;
extern const NString NS_ZERO;
extern const NString NS_ONE;
extern const NString NS_TAB;
extern const NString NS_BACKSLASH;
extern const NString NS_STAR;
extern const NString NS_STARS;
extern const NString NS_NO_MATTER;
extern const NString NS_LESS;
extern const NString NS_GREATER;
extern const NString NS_UNIT_MM;
extern const NString NS_UNIT_MM_PAREN;
extern const NString NS_UNIT_CELSIUS;
extern const NString NS_UNIT_CELSIUS_PAREN;
extern const NString NS_UNIT_W_M2_PAREN;
extern const NString NS_UNIT_W_MK;
extern const NString NS_UNIT_W_MK_PAREN;
extern const NString NS_UNIT_KG_M3;
extern const NString NS_UNIT_KG_M3_PAREN;
extern const NString NS_UNIT_J_KGK;
extern const NString NS_UNIT_J_KGK_PAREN;
extern const NString NS_UNIT_M2K_W;
extern const NString NS_UNIT_M2K_W_PAREN;

// Folders of the application directory.
extern const NString NS_FOLDER_UP;
extern const NString NS_FOLDER_WEATHER;
extern const NString NS_FOLDER_HELP;
extern const NString NS_FOLDER_LIBRARY;
extern const NString NS_FOLDER_BITMAPS;
extern const NString NS_FOLDER_SEP;

// Marks that the neutral-format code returns or stores where a look-up finds nothing.
// Each source file that includes this header has its own set; callers compare texts, never
// addresses, so a mark from one file equals the same mark from another.
static const NString NS_MARK_N("?N", NString::kStatic);
static const NString NS_MARK_W("?W", NString::kStatic);
static const NString NS_MARK_T("?T", NString::kStatic);
static const NString NS_MARK_O("?O", NString::kStatic);
static const NString NS_MARK_A("?A", NString::kStatic);
static const NString NS_MARK_P("?P", NString::kStatic);
static const NString NS_MARK_C("?C", NString::kStatic);
static const NString NS_MARK_CA("?CA", NString::kStatic);
static const NString NS_MARK_OV("?OV", NString::kStatic);
static const NString NS_MARK_A0("A0", NString::kStatic);
static const NString NS_MARK_NOT_A("!A", NString::kStatic);
static const NString NS_MARK_NOT_CF("!CF", NString::kStatic);
static const NString NS_MARK_VNF("VNF", NString::kStatic);
static const NString NS_MARK_UNDEF("?-!", NString::kStatic);
static const NString NS_MARK_KNF("KNF", NString::kStatic);
static const NString NS_MARK_KWNV("KWNV", NString::kStatic);

// Angles in single precision, each result rounded to float as it is computed.
inline constexpr float PI = 3.1415927f;
inline constexpr float TWO_PI = PI + PI;
inline constexpr float HALF_PI = PI * 0.5f;
inline constexpr float QUARTER_PI = PI * 0.25f;
inline constexpr float RAD_TO_DEG = 180.0f / PI;
inline constexpr float DEG_TO_RAD = PI * 0.0055555557f;

// True when |a - b| <= |a| * relative + absolute; not symmetric in a and b.
// The absolute tolerance comes before the relative one.
bool NearlyEqual(const float* a, const float* b, const float* absolute, const float* relative);
bool NearlyEqual(float a, float b, float absolute, float relative);
