// Conversions at the edge of Qt: Windows-1252 text, 0x00BBGGRR colours, dialog units and
// file filter lists.

#include "platform/ui/NUiColour.h"
#include "platform/ui/NUiDialogs.h"
#include "platform/ui/NUiText.h"
#include "platform/ui/NWindow.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

TEST(TextBridge, Windows1252CrossesIntoQtAndBack) {
    struct Case {
        const char* bytes;
        const char16_t* unicode;
    };
    // The degree sign case is split into two literals because a hex escape takes in all the hex
    // digits after it, and C is one: "\xB0C" would be a single value too large for a char.
    const Case cases[] = {
        {"Mervan", u"Mervan"},
        {"B\xE9ton cellulaire \xE0 20\xB0"
         "C",
         u"B\u00E9ton cellulaire \u00E0 20\u00B0C"},
        {"(W/m\xB2.K)", u"(W/m\u00B2.K)"},
        {"\x80 \x8C\x9C \x93quoted\x94 \x96", u"\u20AC \u0152\u0153 \u201Cquoted\u201D \u2013"},
        {"\x9F\xFF", u"\u0178\u00FF"},
        // Bytes that the code page leaves free survive the round trip.
        {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
        {"", u""},
    };
    for (const auto& c : cases) {
        const QString q = ToQString(c.bytes);
        EXPECT_EQ(q, QString::fromUtf16(c.unicode)) << c.bytes;
        EXPECT_EQ(FromQString(q), std::string(c.bytes)) << c.bytes;
    }
}

TEST(TextBridge, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // Going out to bytes loses what the code page cannot hold: the Greek delta and the arrow each
    // give one question mark, while the ASCII text around them stays.
    EXPECT_EQ(FromQString(QString::fromUtf16(u"\u0394T = 5 \u2192 ok")), "?T = 5 ? ok");
    // A character beyond the 16-bit plane is one character, one mark.
    EXPECT_EQ(FromQString(QString::fromUtf16(u"a\U0001F600b")), "a?b");
}

// The last case tells the bytes apart: 0x35356E has 6E in its low byte, so red is 0x6E while green
// and blue are both 0x35.
TEST(Colours, RedIsTheLowByte) {
    struct Case {
        NColourRef ref;
        int r, g, b;
    };
    const Case cases[] = {
        {0x0000FF, 255, 0, 0},     {0x00FF00, 0, 255, 0},     {0xFF0000, 0, 0, 255},
        {0x80FFFF, 255, 255, 128}, {0xA8A8A8, 168, 168, 168}, {0x35356E, 0x6E, 0x35, 0x35},
    };
    for (const auto& c : cases) {
        const QColor q = ToQColor(c.ref);
        EXPECT_EQ(q.red(), c.r) << std::hex << c.ref;
        EXPECT_EQ(q.green(), c.g) << std::hex << c.ref;
        EXPECT_EQ(q.blue(), c.b) << std::hex << c.ref;
        EXPECT_EQ(FromQColor(q), c.ref);
        // The components go in as red, green, blue although red ends up lowest in the number.
        EXPECT_EQ(MakeColourRef(c.r, c.g, c.b), c.ref);
    }
}

// Each case is units * base / divisor. 70 * 13 / 8 is 113.75 and gives 114; -1 * 6 / 4 is -1.5 and
// gives -2, where rounding half up would give -1.
TEST(DialogUnits, RoundHalfAwayFromZero) {
    struct Case {
        int units, base, divisor, pixels;
    };
    const Case cases[] = {
        {4, 6, 4, 6},   {258, 6, 4, 387}, {1, 6, 4, 2},  // 1.5 rounds up
        {3, 5, 4, 4},   {2, 5, 4, 3},     {70, 13, 8, 114}, {14, 13, 8, 23},
        {-1, 6, 4, -2}, {0, 6, 4, 0},     {8, 96, 72, 11},  // 8 points at 96 dots per inch
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DialogUnitsToPixels(c.units, c.base, c.divisor), c.pixels)
            << c.units << " * " << c.base << " / " << c.divisor;
    }
}

// Labels and patterns alternate between the pipes, and the trailing pipe is optional. Reading
// stops at the first empty label: after "*.mrv|" the next field is empty, so the Dorvex pair
// further on is left out.
TEST(FileFilter, PipeListBecomesPairsUpToAnEmptyLabel) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* filter;
        Pairs pairs;
    };
    const Case cases[] = {
        {"Zolt (*.xml)|*.xml|TRNSYS (*.bui)|*.bui|",
         {{"Zolt (*.xml)", "*.xml"}, {"TRNSYS (*.bui)", "*.bui"}}},
        {"NBDM (Neutral Building Data Model) (*.nbdm)|*.nbdm|",
         {{"NBDM (Neutral Building Data Model) (*.nbdm)", "*.nbdm"}}},
        {"Tous les fichiers (*.*)|*.*", {{"Tous les fichiers (*.*)", "*.*"}}},
        // A list that starts with an empty label holds no filter.
        {"|Tous les fichiers (*.*)|*.*", {}},
        {"Mervan (*.mrv)|*.mrv||*.dvx|Dorvex (*.dvx)|*.dvx|", {{"Mervan (*.mrv)", "*.mrv"}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseFileFilter(c.filter), c.pairs) << c.filter;
}

}  // namespace
