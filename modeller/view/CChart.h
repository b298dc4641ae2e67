// Charts: an inner drawing for the plot's own lines, four axes with their ticks and label
// texts, and four curves, over a plot frame computed from the layout metrics. CADDrawing is
// the same chart under another class name.
#pragma once

#include "modeller/view/CDrawObject.h"

#include <vector>

class NShpPolyLine;
class NShpText;

// Set once by SetChartLayoutDefaults.
struct NChartLayout {
    int labelWidth = 70;
    int defaultWidth = 300;
    int defaultHeight = 300;
    int axisWidth = 120;
    int labelOffset = 17;
    int labelGaps[3] = {15, 15, 15};
};

const NChartLayout& GetChartLayout();
void SetChartLayoutDefaults();

class NAxisDrawing : public CDrawObject {
public:
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override;

    static constexpr int kHorizontal = 0;
    static constexpr int kVertical = 1;

    void SetSpan(const platform::ui::NPoint& start, const platform::ui::NPoint& end) {
        m_start = start;
        m_end = end;
    }
    const platform::ui::NPoint& GetStart() const { return m_start; }
    const platform::ui::NPoint& GetEnd() const { return m_end; }
    int GetOrientation() const { return m_orientation; }
    void SetOrientation(int orientation) { m_orientation = orientation; }
    int GetTickCount() const { return m_tickCount; }
    bool HasTitle() const { return m_titleFlag; }
    void SetTitleFlag(bool set) { m_titleFlag = set; }

    // The axis line, its ticks, the three tick texts and, with the title flag, the title.
    void BuildLabels();
    // Places a text of that width at the anchor by the axis's orientation.
    void SetAxisLabelRect(NShpText& text, const platform::ui::NPoint& anchor, int width) const;

    NShpText* GetTitleShape() const { return m_title; }
    NShpText* GetEndLabel() const { return m_endLabel; }
    NShpText* GetStartLabel() const { return m_startLabel; }

private:
    NShpText* AddAxisText(const platform::ui::NPoint& anchor, int width, const char* text);

    platform::ui::NPoint m_start;
    platform::ui::NPoint m_end;
    NShpText* m_title = nullptr;
    NShpText* m_endLabel = nullptr;
    NShpText* m_startLabel = nullptr;
    int m_spacing[2] = {15, 15};
    int m_orientation = kHorizontal;
    int m_tickCount = 5;
    int m_width = 120;
    int m_length = 300;
    bool m_titleFlag = false;
};

class CChart : public CDrawObject {
public:
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override;

    static constexpr int kAxisCount = 4;
    static constexpr int kCurveCount = 4;

    CChart();
    CChart(int mode, int width, int height, bool withXLabels, bool withYLabels);

    // Every mapping of the chart takes the mode and the world (cx, cy) with its origin at
    // (0, cy); the grid lines and the four hidden curves are made again.
    void SetSize(int mode, int cx, int cy);
    // The inner drawing keeps only the three layer boundaries: of layers 200, 50 and 10 thick,
    // or of the three given thicknesses (negative ones count as none; a wall of no thickness
    // keeps the fixed layers).
    void Clear();
    void Clear(const float (&thicknesses)[3]);

    // The inner drawing, axes 0 and 2, then the chart's own shapes.
    void Draw(platform::ui::NPainter& painter) const override;
    // The axes first, then the chart's own shapes.
    NShape* HitTest(const platform::ui::NPoint& point, int flagIndex) const override;

    CDrawObject& Inner() { return m_inner; }
    NAxisDrawing& Axis(int i) { return m_axes[i]; }
    const NAxisDrawing& Axis(int i) const { return m_axes[i]; }
    NShpPolyLine* Curve(int i) const { return i >= 0 && i < static_cast<int>(m_curves.size()) ? m_curves[i] : nullptr; }
    int GetCurveCount() const { return static_cast<int>(m_curves.size()); }
    const platform::ui::NPoint& GetFrameTopLeft() const { return m_frameTopLeft; }
    const platform::ui::NPoint& GetFrameBottomRight() const { return m_frameBottomRight; }

private:
    void AddVerticalLine(int x, int colourIndex);

    CDrawObject m_inner;
    NAxisDrawing m_axes[kAxisCount];
    std::vector<NShpPolyLine*> m_curves;
    platform::ui::NPoint m_frameTopLeft;
    platform::ui::NPoint m_frameBottomRight;
};

class CADDrawing : public CChart {
public:
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override;

    using CChart::CChart;
};
