// Axis texts and series curves of the thermal tools' charts.
#include "modeller/thermal/ui/NChartTexts.h"

#include "modeller/thermal/NMatrix.h"
#include "modeller/view/NShapes.h"

#include <cstdio>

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
