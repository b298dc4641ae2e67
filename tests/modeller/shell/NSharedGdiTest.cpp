// The shared drawing resources without a display: the colour table in the windows' colour
// form, the font families' heights, the brushes of the colour scheme, and the fitting of a
// text into a rectangle measured by a painter of fixed metrics (6 pixels a character, the
// font's height).
#include "modeller/shell/NSharedGdi.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::MakeColourRef;
using platform::ui::NRecordingPainter;
using platform::ui::NRect;

class NSharedGdiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(CreateSharedFonts(), 0);
        ASSERT_EQ(CreateSharedBrushes(), 0);
    }
};

TEST_F(NSharedGdiTest, ColourTableIsKeptAsBlueGreenRed) {
    struct Case {
        int index;
        int red, green, blue;
    };
    const Case cases[] = {{1, 0, 0, 255},   {4, 255, 0, 0},     {6, 255, 255, 0},  {11, 128, 0, 0},
                          {15, 192, 192, 192}, {20, 240, 240, 100}, {23, 50, 50, 50}, {24, 255, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(GetTableColour(c.index), MakeColourRef(c.red, c.green, c.blue)) << c.index;
    EXPECT_EQ(GetTableColour(4), 0x0000FFu);  // red in the 0x00BBGGRR form
    EXPECT_EQ(GetTableColour(1), 0xFF0000u);
    EXPECT_EQ(GetTableColour(25), 0u);
}

TEST_F(NSharedGdiTest, FontFamiliesHaveTheirGradedHeights) {
    EXPECT_EQ(GetSansSerifFontCount(), kSansSerifFontCount);
    const int sansSerif[][2] = {{0, 4}, {1, 6}, {7, 18}, {8, 22}, {9, 26}, {27, 98}};
    for (const auto& [index, height] : sansSerif) {
        EXPECT_EQ(GetSansSerifFont(index).height, height) << index;
        EXPECT_EQ(GetSansSerifFont(index).face, "MS Sans Serif");
    }
    EXPECT_EQ(GetArialFont(0).height, 8);
    EXPECT_EQ(GetArialFont(47).height, 55);
    EXPECT_EQ(GetArialFont(47).face, "Arial");
}

TEST_F(NSharedGdiTest, BrushesFollowTheColourScheme) {
    struct Case {
        NSharedBrush brush;
        int colour;
    };
    const Case cases[] = {{NSharedBrush::White, 7},  {NSharedBrush::Dialog, 15}, {NSharedBrush::Edit, 7},
                          {NSharedBrush::HighlightedEdit, 6}, {NSharedBrush::List, 6}, {NSharedBrush::Button, 3},
                          {NSharedBrush::Label1, 6}, {NSharedBrush::Label2, 15}, {NSharedBrush::HiddenLabel, 15}};
    for (const Case& c : cases) {
        EXPECT_FALSE(GetSharedBrush(c.brush).null);
        EXPECT_EQ(GetSharedBrush(c.brush).colour, GetTableColour(c.colour)) << c.colour;
    }
}

TEST_F(NSharedGdiTest, PicksTheLargestFontThatFitsAndFontZeroWhenNoneDoes) {
    struct Case {
        NRect rect;
        const char* text;
        int sansSerif;
        int arial;
    };
    const Case cases[] = {
        // Five characters are 30 pixels wide in every font: the height decides.
        {{0, 0, 30, 22}, "abcde", 8, 14},
        {{0, 0, 30, 21}, "abcde", 7, 13},
        {{10, 10, 40, 110}, "abcde", 27, 47},
        // Too wide for any font, or too low for the smallest.
        {{0, 0, 29, 100}, "abcde", 0, 0},
        {{0, 0, 100, 3}, "a", 0, 0},
    };
    for (const Case& c : cases) {
        NRecordingPainter painter;
        EXPECT_EQ(FindFittingFont(painter, c.rect, NString(c.text)), c.sansSerif) << c.rect.Height();
        EXPECT_EQ(FindFittingArialFont(painter, c.rect, NString(c.text)), c.arial) << c.rect.Height();
    }
    NRecordingPainter painter;
    EXPECT_EQ(SelectFittingFont(painter, {0, 0, 100, 3}, NString("a")), 0);
    ASSERT_FALSE(painter.Calls().empty());
    EXPECT_EQ(painter.Calls().back(), "font MS Sans Serif 4");
}

}  // namespace
