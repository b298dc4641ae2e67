// The texts of a chart's axes: the start, middle and end tick texts and the title of an
// axis, and the plotting of a series as a chart curve.
#pragma once

#include "modeller/view/CChart.h"

class NFloatVector;

// Null texts are left as they are; an axis without a title ignores the title.
void SetAxisTexts(NAxisDrawing& axis, const char* start, const char* middle, const char* end,
                  const char* title);

// The title of a vertical axis (axis 2) drawn by the caller instead of the chart, in the
// margin left of the axis's ticks, so that it neither runs into the ticks nor leaves the
// picture: across, at the row the axis gives it, in the painter's font or the largest smaller
// one down to the smallest that fits; else downwards along the margin when the plot is tall
// enough for one character a line; else across in the smallest font. Called after the chart
// is drawn with an empty title shape; it leaves the shape empty and the font it chose.
void DrawVerticalAxisTitle(platform::ui::NPainter& painter, CChart& chart, const char* title);
constexpr int kSmallestTitleFont = 6;

// Draws the chart with the texts of its drawn axes (0 and 2) moved, for this drawing only, so
// that each text lies inside the picture of that size as far as it fits: a small picture
// leaves too little margin for the texts standing at the ends of the axes.
void DrawChartInside(platform::ui::NPainter& painter, CChart& chart, int width, int height);

// "%.1f", or "%.0f" when whole is set.
NString ChartNumber(double value, bool whole = false);

// The curve shows the values against their index 0 to count - 1, in the chart's plot frame
// over the value range [low, high]; hidden when fewer than two values.
void PlotSeries(CChart& chart, int curve, const NFloatVector& values, int count, float low, float high,
                platform::ui::NColourRef colour);
