// Conversion summary, console printing, calendar helpers, text splitting and the
// checks of edited fields by kind of data.
#include "base/NUtilities.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "base/NConsole.h"

namespace {

// The wording of one summary line in both languages; the suffix follows the label whichever
// language is chosen.
struct SummaryLine {
    const char* french;
    const char* english;
    const char* suffix;
};

// The rows stand in the order of the counts array in PrintConversionSummary, which pairs the two
// by index. A row added, removed or moved here needs the same change there, and the loop bound of
// 7 with it.
constexpr SummaryLine kSummaryLines[] = {
    {"mat\xE9riaux", "materials", ""},
    {"zones", "zones", ""},
    {"volumes", "volumes", ""},
    {"murs", "walls", " (Dorvex)"},
    {"fen\xEAtres", "windows", ""},
    {"portes internes", "internal doors", ""},
    {"portes externes", "external doors", ""},
};

// Entry 0 is a filler, so a month number is its own index. Entries 13 to 24 repeat 1 to 12 with
// February at 28 days both times: month 14 gives 28.
constexpr int kMonthDays[25] = {0,  31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31,
                                31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Makes the day number count from 0 for the divisions below. The widening comes before the
// subtraction, so even the smallest int does not overflow.
int64_t DayNumber(const NString& day) {
    return static_cast<int64_t>(day.GetInt()) - 1;
}

}  // namespace

void PrintConversionSummary(bool french, int materials, int zones, int volumes, int walls, int windows,
                            int internalDoors, int externalDoors) {
    const int counts[] = {materials, zones, volumes, walls, windows, internalDoors, externalDoors};
    NString title("\n");
    title.AppendText(french ? "La conversion donne :" : "Conversion gives :");
    title.AppendText("\n\n");
    PrintConsoleText(title);
    for (int i = 0; i < 7; ++i) {
        if (counts[i] < 0) continue;
        const SummaryLine& words = kSummaryLines[i];
        NString line("\t");
        line = line + NString(counts[i], 4);
        line.AppendChar(' ');
        line.AppendText(french ? words.french : words.english);
        line.AppendText(words.suffix);
        line.AppendChar('\n');
        PrintConsoleText(line);
    }
    PrintConsoleText(NString("\n"));
}

int PrintOemText(const NString& text) {
    PrintConsoleText(text);
    return text.GetLength();
}

int DaysInMonth(const int& month) {
    if (month < 0 || month > 24) return 0;
    return kMonthDays[month];
}

// "10" gives 9 % 7 + 1 = 3.
NString DayOfWeekText(const NString& day) {
    return NString(static_cast<int>(DayNumber(day) % 7 + 1));
}

// "10" gives 9 / 7 + 1 = 2.
NString WeekNumberText(const NString& day) {
    return NString(static_cast<int>(DayNumber(day) / 7 + 1));
}

int SplitString(const NString& text, char separator, NStringArray& parts) {
    if (text.IsEmpty()) return 9999;
    const int pieces = text.CountChar(separator) + 1;
    if (!parts.SetCount(pieces)) return 9999;
    const char* chars = text.GetText();
    const int length = text.GetLength();
    std::string piece;
    int index = 0;
    // The loop runs one step past the last character, so the last piece is stored by the same
    // branch as the others: "a;" split at ';' gives "a" and an empty piece.
    for (int i = 0; i <= length; ++i) {
        if (i == length || chars[i] == separator) {
            parts.GetAt(index++).SetFromText(piece.c_str());
            piece.clear();
        } else {
            piece.push_back(chars[i]);
        }
    }
    return 0;
}

namespace {

enum class ValueType { Integer, Real };

// A kind's values: its type, whether a lone sign passes, and the bounds.
struct KindRule {
    int kind;
    ValueType type;
    bool loneSign;
    double lower;
    double upper;
    // True when the lower bound itself is refused: kind 4 refuses 0, which kind 3 accepts.
    bool lowerOpen;
};

constexpr double kNoLimit = 1e300;

constexpr KindRule kKindRules[] = {
    {0, ValueType::Integer, false, 0, kNoLimit, false},
    {1, ValueType::Integer, true, -kNoLimit, kNoLimit, false},
    {2, ValueType::Real, true, -kNoLimit, kNoLimit, false},
    {3, ValueType::Real, false, 0, kNoLimit, false},
    {4, ValueType::Real, false, 0, kNoLimit, true},
    {5, ValueType::Real, false, 0, 1, false},
    {6, ValueType::Integer, false, 0, 100, false},
    {7, ValueType::Integer, false, 0, 100, false},
    {8, ValueType::Real, false, 0, 100, false},
    {9, ValueType::Integer, false, -90, 90, false},
    {10, ValueType::Integer, false, 0, 180, false},
    {11, ValueType::Integer, false, 1, 358, false},
};

constexpr int kAnythingKind = 12;

bool IsLoneSign(const NString& text) {
    return text.IsEqualText("+") || text.IsEqualText("-");
}

}  // namespace

NString NumberTextWithDigits(const NString& number, int n, bool strip) {
    NString result(number);
    int decimals = n;
    if (n < 0) {
        const double value = std::fabs(static_cast<double>(number.ToReal()));
        // The truncated logarithm is the number of integer digits less one: 12.34 with n = -3
        // gives 3 - 1 - 1 = 1 decimal. The 1e-7 keeps the logarithm finite for 0, and the 0.0001
        // lifts values just under a power of ten, so 999.9 counts as having four integer digits.
        decimals = -n - 1 - static_cast<int>(std::trunc(std::log10(value + 1e-7) + 0.0001));
        // 12345 with n = -3 gives 3 - 1 - 4 = -2, which becomes 0.
        if (decimals < 0) decimals = 0;
    }
    result.KeepDecimals(decimals);
    if (strip) result.StripTrailingZeros();
    return result;
}

int SplitToIntArray(const NString& text, char separator, NArray<int>& values) {
    NStringArray pieces;
    if (SplitString(text, separator, pieces) != 0) return 9999;
    values.SetCount(pieces.GetCount());
    for (int i = 0; i < pieces.GetCount(); ++i) values.GetAt(i) = pieces.GetAt(i).GetInt();
    return 0;
}

int CheckValueByKind(const NString& text, int kind) {
    if (text.IsEmpty() || kind == kAnythingKind) return 0;
    for (const KindRule& rule : kKindRules) {
        if (rule.kind != kind) continue;
        // Decided before the conversion, since a sign without digits is no number; kinds 1 and 2
        // let it pass.
        if (IsLoneSign(text)) return rule.loneSign ? 0 : 1;
        bool ok = false;
        const double value =
            rule.type == ValueType::Integer ? static_cast<double>(text.ToInt(&ok)) : static_cast<double>(text.ToReal(&ok));
        if (!ok) return 1;
        // Kind 9 accepts "-90" and "90" and refuses "91".
        const bool aboveLower = rule.lowerOpen ? value > rule.lower : value >= rule.lower;
        return aboveLower && value <= rule.upper ? 0 : 1;
    }
    // Reached only when no row has the kind.
    return 1;
}
