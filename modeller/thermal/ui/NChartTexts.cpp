// Axis texts and series curves of the thermal tools' charts.
#include "modeller/thermal/ui/NChartTexts.h"

#include "modeller/thermal/NMatrix.h"
#include "modeller/view/NShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// Fills a chart's own shapes with tick texts, titles and curve values, then draws the chart so
// that its texts stay within the picture. The texts and curves go in first, DrawChartInside draws
// the chart, and DrawVerticalAxisTitle adds the vertical title last. Fitting is decided in device
// pixels through the chart's current mapping, whereas the shapes hold world coordinates, so shifts
// are converted back before they are applied. What is written into a shape stays there for later
// drawings; only the shifts of DrawChartInside are undone.
void SetAxisTexts(NAxisDrawing& axis, const char* start, const char* middle, const char* end,
                  const char* title) {
    NShpText* const named[] = {axis.GetStartLabel(), axis.GetEndLabel(), axis.GetTitleShape()};
    const char* const texts[] = {start, end, title};
    for (int i = 0; i < 3; ++i)
        if (named[i] && texts[i]) named[i]->text = NString(texts[i]);
    // The middle tick text is the axis's one other text.
    if (!middle) return;
    // Every text shape of the axis other than the three named ones takes the middle text, so an
    // axis with two further texts would show it twice.
    for (int i = 0; i < axis.GetShapeCount(); ++i) {
        auto* text = dynamic_cast<NShpText*>(axis.GetShape(i));
        if (text && text != named[0] && text != named[1] && text != named[2]) text->text = NString(middle);
    }
}

void DrawVerticalAxisTitle(platform::ui::NPainter& painter, CChart& chart, const char* title) {
    NAxisDrawing& axis = chart.Axis(2);
    NShpText* shape = axis.GetTitleShape();
    if (!shape || !title || !*title) return;
    // Emptied so that the next drawing of the chart does not show the title a second time; the
    // early return above leaves the shape's text untouched.
    shape->text = NString();
    const NViewMapping& mapping = chart.CurrentMapping();
    const platform::ui::NPoint start = mapping.ToDevicePoint(axis.GetStart());
    const platform::ui::NPoint end = mapping.ToDevicePoint(axis.GetEnd());
    const int tickLength = 15;
    constexpr int kGap = 2;
    const int left = kGap;
    const int right = mapping.ToDevicePoint({axis.GetStart().x - tickLength, axis.GetStart().y}).x - kGap;
    // A quarter of the way from the axis end towards its start: start.y 200 and end.y 40 give row
    // 80.
    const int row = (3 * end.y + start.y) / 4;
    const std::string text = title;
    painter.SetTextBackground(true, 0xFFFFFF);
    painter.SetTextColour(0);

    platform::ui::NSize size = painter.MeasureText(text);
    int height = size.height;
    // Starts from the measured height of the painter's font and goes down a pixel at a time, so a
    // title that already fits keeps its font.
    while (size.width > right - left && height > kSmallestTitleFont) {
        height = std::max(kSmallestTitleFont, height - 1);
        painter.SetFont(platform::ui::NFont{"MS Sans Serif", height});
        size = painter.MeasureText(text);
    }
    // The size test also keeps the division below from dividing by zero for a single character.
    if (size.width > right - left && text.size() > 1) {
        // One character a line over the plot's height, when the lines do not overlap.
        const int top = std::min(start.y, end.y);
        const int bottom = std::max(start.y, end.y);
        // The first character is centred on the top of the plot and the last on its bottom, or
        // just short of it through integer division: 10 characters over 160 pixels make 9 steps of
        // 17, ending at 153.
        const int pitch = (bottom - top) / static_cast<int>(text.size() - 1);
        const platform::ui::NSize glyph = painter.MeasureText("W");
        if (pitch >= glyph.height) {
            for (size_t i = 0; i < text.size(); ++i) {
                const int y = top + pitch * static_cast<int>(i);
                painter.DrawAlignedText(
                    {left, y - glyph.height / 2, left + glyph.width, y + glyph.height / 2 + 1},
                    text.substr(i, 1), platform::ui::NHorizontalAlign::Centre,
                    platform::ui::NVerticalAlign::Centre);
            }
            return;
        }
    }
    // The rectangle grows to the text's width when even the smallest font is too wide for the
    // margin.
    painter.DrawAlignedText(
        {left, row - size.height / 2 - 1, std::max(right, left + size.width), row + size.height / 2 + 1},
        text, platform::ui::NHorizontalAlign::Left, platform::ui::NVerticalAlign::Centre);
}

namespace {

// How far a span must move to lie inside 0..limit (its start kept inside when it is longer).
int ShiftInside(int start, int end, int limit) {
    // With limit 100, a span 90..110 moves by -10, but 5..120 moves only by -5: its start stops at
    // 0 and the end stays outside.
    if (end > limit) return std::max(limit - end, -start);
    return start < 0 ? -start : 0;
}

// Where an aligned text of that length starts in a span: 0 start, 2 end, 6 centred.
int AlignedStart(int from, int to, int length, int code) {
    // For a text of length 20 in the span 10..50, code 2 gives 30, code 6 gives 20 and any other
    // code 10.
    if (code == 2) return to - length;
    if (code == 6) return (from + to - length) / 2;
    return from;
}

}  // namespace

void DrawChartInside(platform::ui::NPainter& painter, CChart& chart, int width, int height) {
    const NViewMapping& mapping = chart.CurrentMapping();
    struct NMoved {
        NShpText* text;
        platform::ui::NRect rect;
    };
    std::vector<NMoved> moved;
    for (int a : {0, 2}) {
        NAxisDrawing& axis = chart.Axis(a);
        for (int i = 0; i < axis.GetShapeCount(); ++i) {
            auto* text = dynamic_cast<NShpText*>(axis.GetShape(i));
            if (!text || text->text.IsEmpty()) continue;
            const platform::ui::NRect r = mapping.ToDeviceRect(text->rect);
            // The mapping may flip an axis, so the edges are put in ascending order before
            // aligning and comparing.
            const int left = std::min(r.left, r.right);
            const int right = std::max(r.left, r.right);
            const int top = std::min(r.top, r.bottom);
            const int bottom = std::max(r.top, r.bottom);
            const platform::ui::NSize size = painter.MeasureText(text->text.GetText());
            const int x = AlignedStart(left, right, size.width, text->horizontalAlign);
            const int y = AlignedStart(top, bottom, size.height, text->verticalAlign);
            const int dx = ShiftInside(x, x + size.width, width);
            const int dy = ShiftInside(y, y + size.height, height);
            if (dx == 0 && dy == 0) continue;
            // The original rectangle is saved before it is overwritten below, for the restore
            // after drawing.
            moved.push_back({text, text->rect});
            // The world offsets of those device offsets, rounded away from zero so that the
            // text moves at least as far as needed.
            auto world = [&](int axisIndex, int from, int by) {
                // Subtracting two mapped positions cancels the mapping's origin and gives the
                // shift the sign of the world axis. At 2.5 world units a pixel, 3 pixels make 7.5,
                // rounded to 8.
                const float d = mapping.ToWorldCoord(axisIndex, static_cast<float>(from + by)) -
                                mapping.ToWorldCoord(axisIndex, static_cast<float>(from));
                return static_cast<int>(d < 0 ? std::floor(d) : std::ceil(d));
            };
            const int wx = dx ? world(0, left, dx) : 0;
            const int wy = dy ? world(1, top, dy) : 0;
            text->rect = {text->rect.left + wx, text->rect.top + wy, text->rect.right + wx,
                          text->rect.bottom + wy};
        }
    }
    chart.Draw(painter);
    for (const NMoved& m : moved) m.text->rect = m.rect;
}

NString ChartNumber(double value, bool whole) {
    char text[48];
    // snprintf cuts a text longer than the buffer instead of writing past it.
    std::snprintf(text, sizeof text, whole ? "%.0f" : "%.1f", value);
    return NString(text);
}

void PlotSeries(CChart& chart, int curve, const NFloatVector& values, int count, float low, float high,
                platform::ui::NColourRef colour) {
    NShpPolyLine* line = chart.Curve(curve);
    if (!line) return;
    const int n = count < values.GetCount() ? count : values.GetCount();
    // One point would give a window of zero width, so the curve is hidden and keeps its former
    // values.
    line->SetVisible(n >= 2);
    if (n < 2) return;
    // Only the first n values are copied, so the curve's points match the window 0 to n - 1: 25
    // values span 0 to 24.
    NFloatVector shown(n);
    for (int i = 0; i < n; ++i) shown[i] = values[i];
    line->SetWindow(0, low, static_cast<float>(n - 1), high);
    line->SetViewport(chart.GetFrameTopLeft(), chart.GetFrameBottomRight());
    line->SetValues(shown);
    line->ComputeDeviceAbscissas();
    line->SetPenColour(colour);
}
