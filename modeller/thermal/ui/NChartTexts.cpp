// Axis texts and series curves of the thermal tools' charts.
#include "modeller/thermal/ui/NChartTexts.h"

#include "modeller/thermal/NMatrix.h"
#include "modeller/view/NShapes.h"

#include <algorithm>
#include <cstdio>
#include <string>

void SetAxisTexts(NAxisDrawing& axis, const char* start, const char* middle, const char* end,
                  const char* title) {
    NShpText* const named[] = {axis.GetStartLabel(), axis.GetEndLabel(), axis.GetTitleShape()};
    const char* const texts[] = {start, end, title};
    for (int i = 0; i < 3; ++i)
        if (named[i] && texts[i]) named[i]->text = NString(texts[i]);
    // The middle tick text is the axis's one other text.
    if (!middle) return;
    for (int i = 0; i < axis.GetShapeCount(); ++i) {
        auto* text = dynamic_cast<NShpText*>(axis.GetShape(i));
        if (text && text != named[0] && text != named[1] && text != named[2]) text->text = NString(middle);
    }
}

void DrawVerticalAxisTitle(platform::ui::NPainter& painter, CChart& chart, const char* title) {
    NAxisDrawing& axis = chart.Axis(2);
    NShpText* shape = axis.GetTitleShape();
    if (!shape || !title || !*title) return;
    shape->text = NString();
    const NViewMapping& mapping = chart.CurrentMapping();
    const platform::ui::NPoint start = mapping.ToDevicePoint(axis.GetStart());
    const platform::ui::NPoint end = mapping.ToDevicePoint(axis.GetEnd());
    const int tickLength = 15;
    constexpr int kGap = 2;
    const int left = kGap;
    const int right = mapping.ToDevicePoint({axis.GetStart().x - tickLength, axis.GetStart().y}).x - kGap;
    const int row = (3 * end.y + start.y) / 4;
    const std::string text = title;
    painter.SetTextBackground(true, 0xFFFFFF);
    painter.SetTextColour(0);

    platform::ui::NSize size = painter.MeasureText(text);
    int height = size.height;
    while (size.width > right - left && height > kSmallestTitleFont) {
        height = std::max(kSmallestTitleFont, height - 1);
        painter.SetFont(platform::ui::NFont{"MS Sans Serif", height});
        size = painter.MeasureText(text);
    }
    if (size.width > right - left && text.size() > 1) {
        // One character a line over the plot's height, when the lines do not overlap.
        const int top = std::min(start.y, end.y);
        const int bottom = std::max(start.y, end.y);
        const int pitch = (bottom - top) / static_cast<int>(text.size() - 1);
        const platform::ui::NSize glyph = painter.MeasureText("W");
        if (pitch >= glyph.height) {
            for (size_t i = 0; i < text.size(); ++i) {
                const int y = top + pitch * static_cast<int>(i);
                painter.DrawAlignedText({left, y - glyph.height / 2, left + glyph.width, y + glyph.height / 2 + 1},
                                        text.substr(i, 1), platform::ui::NHorizontalAlign::Centre,
                                        platform::ui::NVerticalAlign::Centre);
            }
            return;
        }
    }
    painter.DrawAlignedText({left, row - size.height / 2 - 1, std::max(right, left + size.width), row + size.height / 2 + 1},
                            text, platform::ui::NHorizontalAlign::Left, platform::ui::NVerticalAlign::Centre);
}

NString ChartNumber(double value, bool whole) {
    char text[48];
    std::snprintf(text, sizeof text, whole ? "%.0f" : "%.1f", value);
    return NString(text);
}

void PlotSeries(CChart& chart, int curve, const NFloatVector& values, int count, float low, float high,
                platform::ui::NColourRef colour) {
    NShpPolyLine* line = chart.Curve(curve);
    if (!line) return;
    const int n = count < values.GetCount() ? count : values.GetCount();
    line->SetVisible(n >= 2);
    if (n < 2) return;
    NFloatVector shown(n);
    for (int i = 0; i < n; ++i) shown[i] = values[i];
    line->SetWindow(0, low, static_cast<float>(n - 1), high);
    line->SetViewport(chart.GetFrameTopLeft(), chart.GetFrameBottomRight());
    line->SetValues(shown);
    line->ComputeDeviceAbscissas();
    line->SetPenColour(colour);
}
