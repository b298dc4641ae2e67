// Drawing and hit tests of the shapes, and the curve's plot mapping.

#include "modeller/view/NShapes.h"

#include "modeller/thermal/NMatrix.h"

#include <algorithm>
#include <string>

using platform::ui::NBrush;
using platform::ui::NHorizontalAlign;
using platform::ui::NPainter;
using platform::ui::NPen;
using platform::ui::NPoint;
using platform::ui::NRect;
using platform::ui::NSize;
using platform::ui::NVerticalAlign;

// Draws lines, polylines, rectangles, disks and texts by mapping their world coordinates to the
// device and calling the painter. The shapes share the painter's state: each selects its own pen
// or brush and puts the stock ones back at the end, because a shape without a pen draws with
// whatever pen is current. A polyline has a second mapping of its own, which turns curve values
// into drawing coordinates before the drawing's mapping is applied.
NDRAW_CREATABLE_CLASS(NShpLine)
NDRAW_CREATABLE_CLASS(NShpPolyLine)
NDRAW_CREATABLE_CLASS(NShpRectangle)
NDRAW_CREATABLE_CLASS(NShpDisk)
NDRAW_CREATABLE_CLASS(NShpText)

namespace {

// Also keeps a divisor or an extent from being exactly 0, as with a label of one letter or a
// viewport whose corners coincide.
constexpr float kRoundOffset = 5e-7f;
const NBrush kStockWhiteBrush = NBrush::Solid(0xFFFFFF);
const NPen kBlackPen = {platform::ui::NPenStyle::Solid, 1, 0x000000};

// Without a pen of its own the element keeps the current one, which is black as long as every Draw
// restores it.
void SelectPen(NPainter& painter, const GElement& element) {
    if (element.GetPen()) painter.SetPen(*element.GetPen());
}

// A shape that has no brush is filled white, just like one with the fill off.
void SelectBrush(NPainter& painter, const NShape& shape) {
    if (shape.IsFillOff() || !shape.GetBrush()) {
        painter.SetBrush(kStockWhiteBrush);
    } else {
        painter.SetBrush(*shape.GetBrush());
    }
}

void SelectStockBack(NPainter& painter) {
    painter.SetBrush(kStockWhiteBrush);
    painter.SetPen(kBlackPen);
}

// Orders the edges, so that a rectangle given from any corner, or turned over by a mapping, has
// left <= right and top <= bottom.
NRect Normalised(const NRect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

// Code 2 means the far edge and 6 the centre, here and in VerticalOf; other codes fall back to
// left or top.
NHorizontalAlign HorizontalOf(int code) {
    return code == 2 ? NHorizontalAlign::Right : code == 6 ? NHorizontalAlign::Centre : NHorizontalAlign::Left;
}

NVerticalAlign VerticalOf(int code) {
    return code == 2 ? NVerticalAlign::Bottom : code == 6 ? NVerticalAlign::Centre : NVerticalAlign::Top;
}

}  // namespace

void NShpLine::Draw(NPainter& painter, const NViewMapping& mapping) const {
    SelectPen(painter, *this);
    const NPoint a = mapping.ToDevicePoint(from);
    const NPoint b = mapping.ToDevicePoint(to);
    painter.MoveTo(a.x, a.y);
    painter.LineTo(b.x, b.y);
    painter.SetPen(kBlackPen);
}

NShpPolyLine::NShpPolyLine() {
    m_curveMapping.SetMode(NViewMapping::kCurveFrame);
}

// Draws the points from the first index up to the count limit, which is not included. With 10
// points, a first index of 2 and a limit of 6, it moves to point 2 and draws lines to 3, 4 and 5.
void NShpPolyLine::Draw(NPainter& painter, const NViewMapping& mapping) const {
    const int count = static_cast<int>(m_points.size());
    if (!IsVisible() || count < 2) return;
    const int end = std::min(count, m_countLimit);
    if (m_firstIndex < 0 || m_firstIndex >= end) return;
    SelectPen(painter, *this);
    auto device = [&](const NCurvePoint& p) {
        // The stored coordinates lose their fraction before the drawing's mapping is applied.
        return mapping.ToDevicePoint({static_cast<int>(p.x), static_cast<int>(p.y)});
    };
    const NPoint start = device(m_points[m_firstIndex]);
    painter.MoveTo(start.x, start.y);
    for (int i = m_firstIndex + 1; i < end; ++i) {
        const NPoint p = device(m_points[i]);
        painter.LineTo(p.x, p.y);
    }
    painter.SetPen(kBlackPen);
}

// The viewport and window must be set before this, since the values are converted at once and are
// not kept. Only y is filled in; ComputeDeviceAbscissas gives the points their x. The drawn range
// is reset to all the points.
void NShpPolyLine::SetValues(const NFloatVector& values) {
    const int n = values.GetCount();
    m_points.resize(n);
    for (int i = 0; i < n; ++i) SetPoint(i, values[i]);
    m_firstIndex = 0;
    m_countLimit = n;
}

void NShpPolyLine::SetPoint(int i, float value) {
    // An index outside the points is ignored; the curve does not grow here.
    if (i < 0 || i >= static_cast<int>(m_points.size())) return;
    m_points[i].y = m_curveMapping.ToDeviceCoord(1, value) + kRoundOffset;
}

// The abscissa of a point is its index. With a window origin of 0, a scale of 5 and a viewport
// origin of 40, point 3 lands at x = 55. Call it again after the number of points, the viewport or
// the window changes.
void NShpPolyLine::ComputeDeviceAbscissas() {
    const float origin = m_curveMapping.GetWindowOrigin(0);
    const float scale = m_curveMapping.GetScale(0);
    const float device = m_curveMapping.GetViewportOrigin(0);
    for (size_t i = 0; i < m_points.size(); ++i) {
        m_points[i].x = (static_cast<float>(i) - origin) * scale + device;
    }
}

// The mapping takes an origin and an extent, so the corners are turned into differences. Points
// already converted keep their old places.
void NShpPolyLine::SetViewport(const NPoint& topLeft, const NPoint& bottomRight) {
    m_curveMapping.SetViewportRange(
        static_cast<float>(topLeft.x) + kRoundOffset, static_cast<float>(topLeft.y) + kRoundOffset,
        static_cast<float>(bottomRight.x - topLeft.x) + kRoundOffset,
        static_cast<float>(bottomRight.y - topLeft.y) + kRoundOffset);
    m_curveMapping.UpdateScales();
}

void NShpPolyLine::SetWindow(float x0, float y0, float x1, float y1) {
    m_curveMapping.SetWindowRange(x0, y0, x1 - x0, y1 - y0);
    m_curveMapping.UpdateScales();
}

bool NRectWithTextShape::HitTest(const NPoint& point) const {
    const NRect r = Normalised(rect);
    // The right and bottom edges do not belong to the rectangle, so one without width or height is
    // never hit.
    return point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
}

void NShpRectangle::Draw(NPainter& painter, const NViewMapping& mapping) const {
    SelectBrush(painter, *this);
    SelectPen(painter, *this);
    // Ordered again after the mapping, which can reverse an axis.
    const NRect device = Normalised(mapping.ToDeviceRect(Normalised(rect)));
    const std::string label = text.GetText();
    // A framed horizontal label replaces the outer rectangle: only the box round the text is drawn
    // then.
    if (label.empty() || !frame || verticalText) painter.Rectangle(device);
    painter.SetTextBackground(true, 0xFFFFFF);
    if (!label.empty()) {
        if (verticalText) {
            const NSize glyph = painter.MeasureText("W");
            // The letters' centres spread from the top edge to the bottom one: a height of 100 and
            // 3 letters give a pitch of about 50 and centres near 0, 50 and 100. For one letter
            // the divisor is only the small offset, but the huge pitch is multiplied by 0 and the
            // letter lands in the centre.
            const float pitch = static_cast<float>(device.Height()) /
                                (static_cast<float>(label.size()) - 1.0f + kRoundOffset);
            const int centreY = (device.top + device.bottom) / 2;
            const float first = static_cast<float>(centreY) - pitch * (static_cast<float>(label.size()) - 1) / 2;
            for (size_t i = 0; i < label.size(); ++i) {
                const int y = static_cast<int>(first + pitch * static_cast<float>(i));
                // The extra 1 makes up for halving an odd height: 15 gives 7 + 7 + 1.
                painter.DrawAlignedText({device.left, y - glyph.height / 2, device.right, y + glyph.height / 2 + 1},
                                        label.substr(i, 1), NHorizontalAlign::Centre, NVerticalAlign::Centre);
            }
        } else if (frame) {
            const NSize size = painter.MeasureText(label);
            // Leaves 2 units round the text: a text 40 wide in a device rectangle from 0 to 100
            // gets a box from 28 to 72.
            NRect box = {(device.left + device.right - size.width) / 2 - 2,
                         (device.top + device.bottom - size.height) / 2 - 2, 0, 0};
            box.right = box.left + size.width + 4;
            box.bottom = box.top + size.height + 4;
            // A box that starts at a negative world x is moved to device x 10 with its width kept:
            // a left of -14 is shifted by 24.
            if (mapping.ToWorldCoord(0, static_cast<float>(box.left)) < 0) {
                const int shift = 10 - box.left;
                box.left += shift;
                box.right += shift;
            }
            painter.Rectangle(box);
            painter.DrawAlignedText(box, label, NHorizontalAlign::Centre, NVerticalAlign::Centre);
        } else {
            painter.DrawAlignedText(device, label, NHorizontalAlign::Centre, NVerticalAlign::Centre);
        }
    }
    SelectStockBack(painter);
}

void NShpDisk::Draw(NPainter& painter, const NViewMapping& mapping) const {
    SelectPen(painter, *this);
    SelectBrush(painter, *this);
    // Each axis is mapped by itself, so unequal scales turn the disk into an ellipse.
    auto coord = [&](int axis, int v) { return static_cast<int>(mapping.ToDeviceCoord(axis, static_cast<float>(v))); };
    painter.Ellipse(Normalised({coord(0, centre.x - radius), coord(1, centre.y - radius), coord(0, centre.x + radius),
                                coord(1, centre.y + radius)}));
    SelectStockBack(painter);
}

void NShpText::Draw(NPainter& painter, const NViewMapping& mapping) const {
    painter.SetTextBackground(true, 0xFFFFFF);
    // The pen serves as the source of the text colour; without one the painter's current text
    // colour is used.
    if (GetPen()) painter.SetTextColour(GetPen()->colour);
    const NRect device = Normalised(mapping.ToDeviceRect(Normalised(rect)));
    painter.DrawAlignedText(device, text.GetText(), HorizontalOf(horizontalAlign), VerticalOf(verticalAlign));
    painter.SetPen(kBlackPen);
    // The text's own colour does not pass on to the shapes drawn after it.
    if (GetPen()) painter.SetTextColour(0x000000);
}
