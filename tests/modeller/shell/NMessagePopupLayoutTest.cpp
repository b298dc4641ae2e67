// The message popup's sizing: width limits by text length, wrapped lines and the places
// of text, button and client area.
#include <gtest/gtest.h>

#include <string>

#include "modeller/shell/NMessagePopupLayout.h"

namespace {

// Every character measures 7 pixels.
int SevenPerCharacter(const NString& line) {
    return 7 * line.GetLength();
}

TEST(NMessagePopupLayout, WidthLimitFollowsTheLengthOfTheText) {
    const struct {
        int length;
        int limit;
    } cases[] = {{0, 200}, {79, 200}, {80, 350}, {159, 350}, {160, 500}, {900, 500}};
    for (const auto& c : cases) EXPECT_EQ(GetPopupWidthLimit(c.length), c.limit) << c.length;
}

TEST(NMessagePopupLayout, HundredCharactersOnSevenHundredPixels) {
    const NString text(std::string(100, 'a').c_str());
    const NMessagePopupLayout layout = LayoutMessagePopup(text, SevenPerCharacter, 15);
    EXPECT_EQ(layout.widthLimit, 350);
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_EQ(layout.text, (platform::ui::NRect{0, 5, 455, 5 + 3 * 15}));
    // The button is centred below the text; the client area holds both.
    EXPECT_EQ(layout.button, (platform::ui::NRect{197, 50, 257, 70}));
    EXPECT_EQ(layout.client, (platform::ui::NSize{455, 75}));
}

TEST(NMessagePopupLayout, LinesWiderThanTheLimitTakeWhatTheyNeed) {
    // 100 characters give the limit 350; the line's width is given by the case.
    const struct {
        int width;
        int lines;
    } cases[] = {{350, 1}, {349, 1}, {351, 2}, {700, 2}, {701, 3}, {1050, 3}, {1051, 4}};
    const NString text(std::string(100, 'a').c_str());
    for (const auto& c : cases) {
        const NMessagePopupLayout layout = LayoutMessagePopup(text, [&c](const NString&) { return c.width; }, 10);
        EXPECT_EQ(layout.lineCount, c.lines) << c.width;
        EXPECT_EQ(layout.widestWidth, c.width < 350 ? c.width : 350) << c.width;
    }
}

TEST(NMessagePopupLayout, EveryLineOfTheTextCounts) {
    // "ab", "abcd" and the empty line after the final break.
    const NMessagePopupLayout layout = LayoutMessagePopup(NString("ab\nabcd\n"), SevenPerCharacter, 10);
    EXPECT_EQ(layout.widthLimit, 200);
    EXPECT_EQ(layout.lineCount, 3);
    EXPECT_EQ(layout.widestWidth, 28);
    // 1.3 x 28 = 36.4: the text is 36 wide, the client area as wide as the button.
    EXPECT_EQ(layout.text, (platform::ui::NRect{0, 5, 36, 45}));
    EXPECT_EQ(layout.client.width, 60);

    // The empty text is one empty line.
    EXPECT_EQ(LayoutMessagePopup(NString(""), SevenPerCharacter, 10).lineCount, 1);
}

}  // namespace
