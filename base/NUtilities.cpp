// Conversion summary, console printing, calendar helpers and text splitting.
#include "base/NUtilities.h"

#include <cstdint>
#include <string>

#include "base/NConsole.h"

namespace {

struct SummaryLine {
    const char* french;
    const char* english;
    const char* suffix;
};

constexpr SummaryLine kSummaryLines[] = {
    {"mat\xE9riaux", "materials", ""},
    {"zones", "zones", ""},
    {"volumes", "volumes", ""},
    {"murs", "walls", " (Dorvex)"},
    {"fen\xEAtres", "windows", ""},
    {"portes internes", "internal doors", ""},
    {"portes externes", "external doors", ""},
};

constexpr int kMonthDays[25] = {0,  31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31,
                                31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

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

NString DayOfWeekText(const NString& day) {
    return NString(static_cast<int>(DayNumber(day) % 7 + 1));
}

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
