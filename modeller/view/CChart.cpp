// Axes, their labels and the chart's frame, grid and curves.

#include "modeller/view/CChart.h"

#include "modeller/view/NShapes.h"

#include <cmath>

using platform::ui::NPainter;
using platform::ui::NPoint;
using platform::ui::NRect;

// Builds a chart from a frame computed once in the constructor: the axes are spanned along its
// sides, and the vertical lines run from its top to its bottom. SetSize gives the chart, its inner
// drawing and its axes the same world and remakes the grid and curves, without moving the frame.
// The drawings own their shapes; m_curves and the label pointers merely refer to them, so a
// rebuild must renew those pointers too. Draw paints the inner lines before the axes and the
// chart's own shapes.
NDRAW_CREATABLE_CLASS(NAxisDrawing)
NDRAW_CREATABLE_CLASS(CChart)
NDRAW_CREATABLE_CLASS(CADDrawing)

namespace {

NChartLayout g_layout;

constexpr int kAxisColour = 15;
constexpr const char* kTickText = "TODO";
constexpr const char* kTitleText = "Label Axe";

struct NCurveStyle {
    int colourIndex;
    int penStyle;
};

const NCurveStyle kCurveStyles[CChart::kCurveCount] = {{0, 2}, {14, 0}, {4, 0}, {15, 0}};
const int kGridColours[4] = {4, 4, 10, 10};
// The three layers whose boundaries a cleared chart shows.
const int kLayerThicknesses[3] = {200, 50, 10};

}  // namespace

const NChartLayout& GetChartLayout() {
    return g_layout;
}

void SetChartLayoutDefaults() {
    g_layout = NChartLayout();
}

// For the default metrics and a text 120 wide, a vertical axis at x 153 gets a label from 3 to
// 123, and a horizontal axis at y 105 one from 3 to 73. m_orientation decides the side, whatever
// the axis's end points.
void NAxisDrawing::SetAxisLabelRect(NShpText& text, const NPoint& anchor, int width) const {
    const NChartLayout& layout = GetChartLayout();
    NRect r = {0, 0, width, layout.labelWidth};
    if (m_orientation == kVertical) {
        r.right = anchor.x - (15 + m_spacing[0]);
        r.left = r.right - width;
        r.top = anchor.y - layout.labelWidth / 2;
        r.bottom = r.top + layout.labelWidth;
        text.horizontalAlign = 2;
        text.verticalAlign = 6;
    } else {
        r.left = anchor.x - width / 2;
        r.right = r.left + width;
        r.top = anchor.y - (layout.labelOffset + layout.labelWidth + m_spacing[1]);
        r.bottom = anchor.y - (layout.labelOffset + m_spacing[1]);
        text.horizontalAlign = 6;
        text.verticalAlign = 0;
    }
    text.rect = r;
}

NShpText* NAxisDrawing::AddAxisText(const NPoint& anchor, int width, const char* label) {
    NShpText* text = AddText({}, kAxisColour, 16, nullptr, 0, true);
    text->text = label;
    SetAxisLabelRect(*text, anchor, width);
    return text;
}

void NAxisDrawing::BuildLabels() {
    // Destroys the old texts, so label pointers fetched before this call are no longer valid;
    // those of the axis are cleared before new ones are made.
    RemoveAll();
    m_title = m_endLabel = m_startLabel = nullptr;
    AddLine(m_start, m_end, kAxisColour);
    // At least one interval, so the divisions below are never by zero. Five intervals give six
    // ticks, both ends included.
    const int n = m_tickCount > 0 ? m_tickCount : 1;
    // Ticks follow the end points, labels the orientation flag; a caller must set both alike.
    const bool vertical = m_start.x == m_end.x;
    for (int i = 0; i <= n; ++i) {
        if (vertical) {
            const int y = m_start.y + static_cast<int>(static_cast<float>(m_end.y - m_start.y) * static_cast<float>(i) /
                                                       static_cast<float>(n));
            AddLine({m_start.x - m_spacing[0], y}, {m_start.x, y}, kAxisColour);
        } else {
            const int x = m_start.x + static_cast<int>(static_cast<float>(m_end.x - m_start.x) * static_cast<float>(i) /
                                                       static_cast<float>(n));
            AddLine({x, m_start.y - m_spacing[1]}, {x, m_start.y}, kAxisColour);
        }
    }
    const int width = GetChartLayout().axisWidth;
    m_endLabel = AddAxisText(m_end, width, kTickText);
    m_startLabel = AddAxisText(m_start, width, kTickText);
    AddAxisText({(m_start.x + m_end.x) / 2, (m_start.y + m_end.y) / 2}, width, kTickText);
    if (!m_titleFlag) return;
    // Three quarters of the way to the end: from x 153 to 239 the title's anchor starts at (3 *
    // 239 + 153) / 4 = 217.
    NPoint anchor = {(3 * m_end.x + m_start.x) / 4, (3 * m_end.y + m_start.y) / 4};
    if (m_orientation == kVertical) {
        anchor.x -= GetChartLayout().labelWidth / 2;
    } else {
        anchor.y -= GetChartLayout().labelWidth;
    }
    m_title = AddAxisText(anchor, m_length, kTitleText);
    m_title->horizontalAlign = 2;
    if (m_orientation == kVertical) {
        m_title->rect.left = 3;
        m_title->rect.right = m_endLabel->rect.right + 15;
        m_title->horizontalAlign = 6;
    }
}

CChart::CChart() : CChart(NViewMapping::kIndependentScales, GetChartLayout().defaultWidth,
                          GetChartLayout().defaultHeight, false, false) {}

// With the default metrics the frame begins at x 120 + 30 + 3 = 153 and y 70 + 15 + 17 + 3 = 105;
// X labels add a second band of 87, giving 192. A 300 by 300 chart ends it at (239, 249).
CChart::CChart(int mode, int width, int height, bool withXLabels, bool withYLabels) {
    const NChartLayout& layout = GetChartLayout();
    const int gaps = layout.labelGaps[0] + layout.labelGaps[1];
    int top = layout.labelWidth + layout.labelGaps[2] + layout.labelOffset + 3;
    if (withXLabels) top += layout.labelOffset + layout.labelWidth;
    m_frameTopLeft = {layout.axisWidth + gaps + 3, top};
    m_frameBottomRight = {width - 61, height - 51};
    const NPoint& tl = m_frameTopLeft;
    const NPoint& br = m_frameBottomRight;
    m_axes[0].SetSpan({tl.x, tl.y}, {br.x, tl.y});
    m_axes[1].SetSpan({tl.x, br.y}, {br.x, br.y});
    m_axes[2].SetSpan({tl.x, tl.y}, {tl.x, br.y});
    m_axes[3].SetSpan({br.x, tl.y}, {br.x, br.y});
    m_axes[0].SetOrientation(NAxisDrawing::kHorizontal);
    m_axes[1].SetOrientation(NAxisDrawing::kHorizontal);
    m_axes[2].SetOrientation(NAxisDrawing::kVertical);
    m_axes[3].SetOrientation(NAxisDrawing::kVertical);
    m_axes[0].SetTitleFlag(withXLabels);
    m_axes[2].SetTitleFlag(withYLabels);
    m_axes[3].SetTitleFlag(withYLabels);
    // Spans, orientations and title flags must be set by now, since the labels are built from
    // them. Axis 1 gets no labels here and holds no shapes.
    for (int i : {0, 2, 3}) m_axes[i].BuildLabels();
    if (NShpText* title = m_axes[0].GetTitleShape()) title->text = "Axe en X";
    if (NShpText* title = m_axes[2].GetTitleShape()) title->text = "TODO";
    SetSize(mode, width, height);
}

void CChart::SetSize(int mode, int cx, int cy) {
    auto apply = [&](CDrawObject& drawing) {
        NViewMapping& m = drawing.ViewMapping();
        m.SetMode(mode);
        m.SetWindowExtent(cx, cy);
        m.SetWindowOrigin(0, cy);
        m.UpdateScales();
    };
    apply(*this);
    apply(m_inner);
    for (NAxisDrawing& axis : m_axes) apply(axis);
    // A second call replaces the grid and the curves instead of piling them up.
    m_inner.RemoveAll();
    RemoveAll();
    m_curves.clear();
    const int frameWidth = m_frameBottomRight.x - m_frameTopLeft.x;
    // Multiplied before dividing to keep the integer rounding small: a frame 86 wide from x 153
    // gets lines at 170, 187, 204 and 221.
    for (int i = 1; i <= 4; ++i) AddVerticalLine(m_frameTopLeft.x + frameWidth * i / 5, kGridColours[i - 1]);
    for (const NCurveStyle& style : kCurveStyles) {
        NShpPolyLine* curve = AddPolyLine();
        curve->SetVisible(false);
        curve->SetPen(style.penStyle);
        curve->SetColourIndexes(style.colourIndex, -1);
        m_curves.push_back(curve);
    }
}

void CChart::AddVerticalLine(int x, int colourIndex) {
    m_inner.AddLine({x, m_frameTopLeft.y}, {x, m_frameBottomRight.y}, colourIndex);
}

// Boundaries lie at the running sums 200, 250 and 260 of 260, so a frame 86 wide has them 66, 82
// and 86 from its left side. The curves are left alone.
void CChart::Clear() {
    m_inner.RemoveAll();
    const int total = kLayerThicknesses[0] + kLayerThicknesses[1] + kLayerThicknesses[2];
    const int frameWidth = m_frameBottomRight.x - m_frameTopLeft.x;
    int cumulative = 0;
    for (int thickness : kLayerThicknesses) {
        cumulative += thickness;
        AddVerticalLine(m_frameTopLeft.x + frameWidth * cumulative / total, 0);
    }
}

void CChart::Clear(const float (&thicknesses)[3]) {
    double layers[3];
    double total = 0;
    for (int i = 0; i < 3; ++i) {
        // NaN, infinite, zero and negative thicknesses become 0 and put their line on the previous
        // boundary or the left side: 100, -5, 100 gives lines at half, half and the full width.
        layers[i] = std::isfinite(thicknesses[i]) && thicknesses[i] > 0 ? thicknesses[i] : 0.0;
        total += layers[i];
    }
    if (!(total > 0) || !std::isfinite(total)) {
        Clear();
        return;
    }
    m_inner.RemoveAll();
    const int frameWidth = m_frameBottomRight.x - m_frameTopLeft.x;
    double cumulative = 0;
    for (double thickness : layers) {
        cumulative += thickness;
        AddVerticalLine(m_frameTopLeft.x + static_cast<int>(frameWidth * cumulative / total), 0);
    }
}

void CChart::Draw(NPainter& painter) const {
    // The parts share the chart's world; the chart's own mapping carries the device area.
    const NViewMapping& mapping = CurrentMapping();
    m_inner.DrawShapes(painter, mapping);
    m_axes[0].DrawShapes(painter, mapping);
    m_axes[2].DrawShapes(painter, mapping);
    DrawShapes(painter, mapping);
}

// The first hit wins, in axis order. The curves cannot be hit, because the base test passes over
// polylines.
NShape* CChart::HitTest(const NPoint& point, int flagIndex) const {
    for (const NAxisDrawing& axis : m_axes) {
        if (NShape* hit = axis.HitTest(point, flagIndex)) return hit;
    }
    return CDrawObject::HitTest(point, flagIndex);
}
