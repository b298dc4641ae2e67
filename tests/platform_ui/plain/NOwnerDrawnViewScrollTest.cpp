// Scroll arithmetic of the owner-drawn views: ranges, key and wheel moves, bringing a band
// into view and the bars a view needs.

#include "platform/ui/NOwnerDrawnViewScroll.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

TEST(OwnerDrawnScroll, KeysAndWheelStayInsideTheRange) {
    // 1000 pixels of contents, 170 in sight, lines of 17: positions 0 to 830.
    const NScrollAxis axis{1000, 170, 17};
    struct Case {
        NScrollKey key;
        int from, to;
    };
    const Case cases[] = {
        {NScrollKey::LineForward, 0, 17},    {NScrollKey::LineBack, 0, 0},
        {NScrollKey::LineBack, 20, 3},       {NScrollKey::LineForward, 825, 830},
        {NScrollKey::PageForward, 0, 153},   {NScrollKey::PageBack, 100, 0},
        {NScrollKey::PageForward, 800, 830}, {NScrollKey::Start, 400, 0},
        {NScrollKey::End, 0, 830},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollForKey(c.key, c.from, axis), c.to) << static_cast<int>(c.key) << " from " << c.from;
    EXPECT_EQ(ScrollForWheel(3, 100, axis), 49);
    EXPECT_EQ(ScrollForWheel(-3, 100, axis), 151);
    EXPECT_EQ(ScrollForWheel(-100000000, 100, axis), 830);
    EXPECT_EQ(ScrollForWheel(100000000, 100, axis), 0);
    // Contents that fit do not move.
    const NScrollAxis fits{100, 170, 17};
    EXPECT_EQ(fits.Maximum(), 0);
    EXPECT_EQ(ScrollForKey(NScrollKey::End, 0, fits), 0);
    EXPECT_EQ(ScrollForWheel(-3, 0, fits), 0);
    // A page shorter than a line still moves a line.
    EXPECT_EQ(ScrollForKey(NScrollKey::PageForward, 0, NScrollAxis{1000, 10, 17}), 17);
}

TEST(OwnerDrawnScroll, ABandIsBroughtIntoViewWithTheLeastMove) {
    const NScrollAxis axis{1000, 170, 17};
    struct Case {
        int begin, end, position, expected;
    };
    const Case cases[] = {
        {34, 51, 0, 0},        // in sight
        {170, 187, 0, 17},     // just below: its bottom at the page's end
        {850, 867, 0, 697},    // far below
        {983, 1000, 0, 830},   // the last line: the end of the range
        {1100, 1117, 0, 830},  // outside the contents: kept inside the range
        {17, 34, 100, 17},     // above: at the top
        {0, 500, 200, 0},      // longer than the page: its start
        {153, 170, 0, 0},      // ending on the page's last pixel
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollToShow(c.begin, c.end, c.position, axis), c.expected)
            << c.begin << "-" << c.end << " from " << c.position;
}

TEST(OwnerDrawnScroll, BarsTakeRoomFromTheClientAndBringEachOther) {
    // Bars 15 wide; a view of 200 x 100.
    struct Case {
        const char* what;
        // Contents: cells of 50 x 20 flowing left to right in the client's width.
        int cells;
        int fixedTop;
        bool horizontal, vertical;
        int clientWidth, clientHeight;
        int contentHeight;
    };
    const auto flow = [](int cells, int fixedTop) {
        return [cells, fixedTop](int w, int) {
            const int perLine = w / 50 < 1 ? 1 : w / 50;
            return NScrollExtent{perLine * 50, (cells + perLine - 1) / perLine * 20, 50, 20, fixedTop};
        };
    };
    const Case cases[] = {
        {"fits", 20, 0, false, false, 200, 100, 100},
        {"one cell too many", 21, 0, false, true, 185, 100, 140},
        {"a header leaves less room", 17, 18, false, true, 185, 100, 120},
        {"nothing", 0, 0, false, false, 200, 100, 0},
    };
    for (const Case& c : cases) {
        const NScrollBars bars = ResolveScrollBars(200, 100, 15, 15, flow(c.cells, c.fixedTop));
        EXPECT_EQ(bars.horizontal, c.horizontal) << c.what;
        EXPECT_EQ(bars.vertical, c.vertical) << c.what;
        EXPECT_EQ(bars.clientWidth, c.clientWidth) << c.what;
        EXPECT_EQ(bars.clientHeight, c.clientHeight) << c.what;
        EXPECT_EQ(bars.y.content, c.contentHeight) << c.what;
        EXPECT_EQ(bars.y.page, c.clientHeight - c.fixedTop) << c.what;
    }
    // Columns that flow down then right: too wide for the client, the horizontal bar takes
    // height, which makes one more column, still sideways only.
    const auto columns = [](int, int h) {
        const int lines = h / 20 < 1 ? 1 : h / 20;
        return NScrollExtent{(13 + lines - 1) / lines * 90, lines * 20, 90, 20, 0};
    };
    const NScrollBars sideways = ResolveScrollBars(200, 100, 15, 15, columns);
    EXPECT_TRUE(sideways.horizontal);
    EXPECT_FALSE(sideways.vertical);
    EXPECT_EQ(sideways.clientHeight, 85);
    EXPECT_EQ(sideways.x.content, 4 * 90);
    EXPECT_EQ(sideways.x.Maximum(), 160);
    // Contents just inside the view need no bar; taller ones bring the vertical bar, whose
    // room makes the line too wide, and both show.
    const auto wide = [](int, int) { return NScrollExtent{190, 95, 17, 17, 0}; };
    const NScrollBars none = ResolveScrollBars(200, 100, 15, 15, wide);
    EXPECT_FALSE(none.horizontal);
    EXPECT_FALSE(none.vertical);
    const auto wideAndTall = [](int, int) { return NScrollExtent{190, 120, 17, 17, 0}; };
    const NScrollBars tall = ResolveScrollBars(200, 100, 15, 15, wideAndTall);
    EXPECT_TRUE(tall.horizontal);
    EXPECT_TRUE(tall.vertical);
    EXPECT_EQ(tall.clientWidth, 185);
    EXPECT_EQ(tall.clientHeight, 85);
}

}  // namespace
