// The painter: pens, brushes and the null brush, lines, rectangles, ellipses, text on a
// transparent background, fonts, memory bitmaps drawn to a window, and the recording painter.

#include "platform/ui/NUiPainter.h"
#include "platform/ui/NWindow.h"

#include "NUiTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

// Colours hold red in the lowest byte, then green, then blue, so red is 0x0000FF and yellow, red
// plus green, is 0x00FFFF.
constexpr NColourRef kRed = 0x0000FF;
constexpr NColourRef kBlue = 0xFF0000;
constexpr NColourRef kWhite = 0xFFFFFF;
constexpr NColourRef kBlack = 0x000000;
constexpr NColourRef kYellow = 0x00FFFF;

TEST(Painter, ShapesUseThePenOutlineAndTheBrushInside) {
    NMemoryBitmap bitmap(100, 60);
    {
        // The painter lives in its own block so that it has finished with the bitmap before the
        // pixels are read.
        NQtPainter p(bitmap);
        p.SetPen({NPenStyle::Solid, 1, kBlue});
        p.SetBrush(NBrush::Solid(kRed));
        // The right and bottom edges are excluded: 10 to 30 paints pixels 10 to 29, with the blue
        // outline on 10 and 29.
        p.Rectangle({10, 10, 30, 30});
        p.SetBrush(NBrush::Null());
        p.Rectangle({40, 10, 60, 30});
        p.SetPen({NPenStyle::Null, 1, kBlack});
        p.SetBrush(NBrush::Solid(kYellow));
        p.Ellipse({70, 10, 90, 30});
        // Three pixels wide and centred on row 45, the line covers rows 44 to 46.
        p.SetPen({NPenStyle::Solid, 3, kBlack});
        p.MoveTo(0, 45);
        p.LineTo(99, 45);
    }
    struct Probe {
        int x, y;
        NColourRef colour;
        const char* what;
    };
    const Probe probes[] = {
        {10, 10, kBlue, "outline corner"},
        {29, 29, kBlue, "last outline pixel"},
        {30, 30, kWhite, "right and bottom edges excluded"},
        {20, 20, kRed, "brush inside"},
        {50, 20, kWhite, "null brush leaves the inside"},
        {40, 20, kBlue, "null brush keeps the outline"},
        {80, 20, kYellow, "ellipse filled"},
        {71, 11, kWhite, "ellipse corner outside"},
        {50, 44, kBlack, "wide line"},
        {50, 46, kBlack, "wide line"},
        {50, 48, kWhite, "below the line"},
    };
    for (const auto& pr : probes) {
        EXPECT_EQ(bitmap.Pixel(pr.x, pr.y), pr.colour) << pr.what << " at " << pr.x << "," << pr.y;
    }
}

TEST(Painter, DashedPensLeaveGapsUnlessWide) {
    struct Case {
        NPenStyle style;
        int width;
        bool gaps;
    };
    // Dot and dash patterns show with pens of width 1; the dotted pen of width 2 must come out as
    // a solid line.
    const Case cases[] = {{NPenStyle::Solid, 1, false},
                          {NPenStyle::Dot, 1, true},
                          {NPenStyle::Dash, 1, true},
                          {NPenStyle::DashDot, 1, true},
                          {NPenStyle::Dot, 2, false}};
    for (const auto& c : cases) {
        NMemoryBitmap bitmap(80, 10);
        {
            NQtPainter p(bitmap);
            p.SetPen({c.style, c.width, kBlack});
            p.MoveTo(0, 5);
            p.LineTo(79, 5);
        }
        int white = 0;
        // Stops before x 79, where LineTo ends, so the count does not depend on whether the end
        // pixel is painted.
        for (int x = 0; x < 79; ++x) white += bitmap.Pixel(x, 5) == kWhite;
        EXPECT_EQ(white > 0, c.gaps) << static_cast<int>(c.style) << " width " << c.width;
    }
}

TEST(Painter, TextIsAlignedAndTransparentTextKeepsTheBackground) {
    NMemoryBitmap bitmap(200, 40);
    NQtPainter p(bitmap);
    p.SetBrush(NBrush::Solid(kYellow));
    p.SetPen({NPenStyle::Null, 1, kBlack});
    p.Rectangle({0, 0, 200, 40});
    p.SetFont({"MS Sans Serif", 14});
    // Measured at size 14 and kept, so that the same word at size 28 can be shown to be wider.
    const NSize size = p.MeasureText("B\xE9ton");
    EXPECT_GT(size.width, 20);
    EXPECT_GE(size.height, 14);
    p.SetFont({"MS Sans Serif", 28});
    EXPECT_GT(p.MeasureText("B\xE9ton").width, size.width);
    p.SetFont({"MS Sans Serif", 14});

    p.SetTextColour(kRed);
    // True means transparent, so "Mate 1" is drawn without a box; the later call with false gives
    // "Y" a white one.
    p.SetTextBackground(true, kWhite);
    p.DrawAlignedText({0, 0, 200, 40}, "Mate 1", NHorizontalAlign::Right, NVerticalAlign::Centre);
    p.SetTextBackground(false, kWhite);
    p.DrawTextAt(2, 2, "Y");

    // Transparent text leaves the yellow around its strokes; opaque text paints its box white.
    int red = 0, white = 0, redLeftHalf = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            const NColourRef c = bitmap.Pixel(x, y);
            red += c == kRed;
            // Counts red in the left half below row 20. The "Y" at the top left stays above that,
            // so a pixel found here would come from "Mate 1" in the wrong place.
            redLeftHalf += c == kRed && x < 100 && y > 20;
            white += c == kWhite;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_EQ(redLeftHalf, 0) << "right-aligned text stays right";
    EXPECT_GT(white, 20);
    // The small box behind "Y" stays under this limit; a white box behind "Mate 1" as well would
    // push the count up.
    EXPECT_LT(white, 400);
    EXPECT_EQ(bitmap.Pixel(120, 20), kYellow);
}

// Paints a memory bitmap and draws it to the client area in one piece.
class BlitWindow : public NWindow {
protected:
    // Everything is drawn into a bitmap of the client size and copied to the window in one call.
    // The inner block ends the bitmap's painter before DrawBitmap reads the picture.
    void OnPaint(NPainter& painter) override {
        const NSize size = ClientSize();
        NMemoryBitmap back(size.width, size.height);
        {
            NQtPainter p(back);
            p.SetBrush(NBrush::Solid(kWhite));
            p.Rectangle({0, 0, size.width, size.height});
            p.SetPen({NPenStyle::Solid, 2, kRed});
            p.SetBrush(NBrush::Solid(kYellow));
            p.Rectangle({20, 20, 120, 80});
            p.SetTextBackground(true, kWhite);
            p.SetTextColour(kBlue);
            p.SetFont({"Arial", 16});
            p.DrawAlignedText({20, 20, 120, 80}, "Mate 1", NHorizontalAlign::Centre, NVerticalAlign::Centre);
        }
        painter.DrawBitmap(0, 0, back);
    }
};

TEST(Painter, AMemoryBitmapReachesTheWindow) {
    BlitWindow w;
    w.SetClientSize(160, 100);
    ASSERT_TRUE(uitest::ShowAndWait(w));
    const QImage shot = w.ClientArea()->grab().toImage();
    // (30, 30) is inside the rectangle and clear of the centred text, (20, 50) is on its left edge
    // under the 2 pixel pen, and (140, 90) is outside it.
    EXPECT_EQ(shot.pixelColor(30, 30), QColor(255, 255, 0));
    EXPECT_EQ(shot.pixelColor(20, 50), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(140, 90), QColor(255, 255, 255));
    EXPECT_TRUE(uitest::SaveScreenshot(w, "painter_blit"));
}

// The recording painter turns each call into a line of text, so drawing code can be tested without
// comparing pixels.
TEST(RecordingPainter, RecordsEveryCallInOrder) {
    NRecordingPainter p;
    p.SetPen({NPenStyle::Dot, 1, 0xA8A8A8});
    p.SetBrush(NBrush::Solid(0x80FFFF));
    p.SetBrush(NBrush::Null());
    p.SetFont({"MS Sans Serif", 22});
    p.SetTextColour(kRed);
    p.SetTextBackground(true, kWhite);
    p.MoveTo(125, 166);
    p.LineTo(684, 875);
    p.Rectangle({125, 166, 684, 875});
    p.Ellipse({0, 0, 10, 10});
    p.DrawTextAt(110, 110, "Y");
    p.DrawAlignedText({0, 0, 70, 120}, "TODO", NHorizontalAlign::Right, NVerticalAlign::Centre);
    NMemoryBitmap bitmap(4, 3);
    p.DrawBitmap(0, 0, bitmap);
    // The pen line gives the style as a number (Dot is 2), the width and the colour in six hex
    // digits. The true passed to SetTextBackground is recorded as "transparent", and a bitmap by
    // its position and size, here 4 by 3.
    const std::vector<std::string> expected = {
        "pen 2 1 A8A8A8",        "brush 80FFFF",       "brush null",
        "font MS Sans Serif 22", "text colour 0000FF", "background transparent",
        "move 125 166",          "line 684 875",       "rectangle 125 166 684 875",
        "ellipse 0 0 10 10",     "text 110 110 Y",     "text in 0 0 70 120 right centre TODO",
        "bitmap 0 0 4 3",
    };
    EXPECT_EQ(p.Calls(), expected);
    // The height is the size of the font set last, 22; the six characters measure 36, which is 6
    // for each.
    EXPECT_EQ(p.MeasureText("Mate 1"), (NSize{36, 22}));
}

}  // namespace
