// The chart view's double-buffered paint and its marker drag.

#include "modeller/view/NChartView.h"

#include "modeller/view/NShapes.h"
#include "platform/ui/NUiPainter.h"

using platform::ui::NBrush;
using platform::ui::NMemoryBitmap;
using platform::ui::NMouseAction;
using platform::ui::NMouseEvent;
using platform::ui::NPainter;
using platform::ui::NPoint;
using platform::ui::NQtPainter;
using platform::ui::NSize;

namespace {

constexpr int kMarkerHalfSize = 20;
constexpr int kMarkerColour = 4;
constexpr float kRoundOffset = 5e-7f;

}  // namespace

NChartView::NChartView(std::unique_ptr<CDrawObject> chart, platform::ui::NWindow* owner)
    : NWindow(owner), m_chart(std::move(chart)) {
    // Qt then reports moves with no button held too; OnMouse ignores those because m_dragging is
    // false.
    ClientArea()->setMouseTracking(true);
}

NChartView::~NChartView() = default;

void NChartView::OnPaint(NPainter& painter) {
    const NSize client = ClientSize();
    // An empty client leaves the mapping and the last buffer as they are.
    if (client.width <= 0 || client.height <= 0) return;
    // The drawings' worlds run upward from their origin at the top (world y = height), so the
    // client's height goes in downward.
    m_chart->ViewMapping().SetViewportOrigin(0, 0);
    m_chart->SetViewportExtent(client.width, -client.height);
    // Made anew on each paint, so it always has the client's size.
    m_backBuffer = std::make_unique<NMemoryBitmap>(client.width, client.height);
    {
        // The inner block ends this painter before the bitmap is drawn to the window.
        NQtPainter memory(*m_backBuffer);
        memory.SetPen({platform::ui::NPenStyle::Null, 0, 0});
        memory.SetBrush(NBrush::Solid(0xFFFFFF));
        // Goes one pixel past the client so that the right and bottom edges are covered too.
        memory.Rectangle({0, 0, client.width + 1, client.height + 1});
        memory.SetPen({platform::ui::NPenStyle::Solid, 1, 0});
        memory.SetTextBackground(true, 0xFFFFFF);
        memory.DrawTextAt(110, 110, "Y");
        m_chart->Draw(memory);
    }
    painter.DrawBitmap(0, 0, *m_backBuffer);
}

// Inverts the mapping whose viewport OnPaint set, so the result matches the picture last painted.
NPoint NChartView::ToWorld(int x, int y) const {
    const NViewMapping mapping = m_chart->GetViewMapping();
    return {static_cast<int>(mapping.ToWorldCoord(0, static_cast<float>(x)) + kRoundOffset),
            static_cast<int>(mapping.ToWorldCoord(1, static_cast<float>(y)) + kRoundOffset)};
}

// Needs a marker. The square is 40 world units wide, centred on the point: world (100, 200) gives
// 80 to 120 and 180 to 220.
void NChartView::PlaceMarker(const NPoint& world) {
    m_marker->rect = {world.x - kMarkerHalfSize, world.y - kMarkerHalfSize, world.x + kMarkerHalfSize,
                      world.y + kMarkerHalfSize};
}

void NChartView::OnMouse(const NMouseEvent& event) {
    const NPoint point = {event.x, event.y};
    if (event.action == NMouseAction::Down && event.button == platform::ui::kLeftButton) {
        // The chart owns the rectangle and has it at the head of its list; m_marker only borrows
        // it and is valid while the shape stays there. Each press adds another one.
        m_marker = m_chart->AddRectangle(platform::ui::NRect{}, kMarkerColour, kMarkerColour);
        PlaceMarker(ToWorld(point.x, point.y));
        m_dragging = true;
        // These are client pixels, unlike the marker's rectangle, which is in world units.
        m_dragStart = m_dragEnd = point;
        Redraw();
    } else if (event.action == NMouseAction::Move && m_dragging && m_marker) {
        m_dragEnd = point;
        PlaceMarker(ToWorld(point.x, point.y));
        Redraw();
    } else if (event.action == NMouseAction::Up && event.button == platform::ui::kLeftButton && m_dragging) {
        m_dragging = false;
        // Only the pointer is dropped; the rectangle remains in the chart where it was released.
        m_marker = nullptr;
        Redraw();
    }
}
