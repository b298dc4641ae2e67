// The wall drawing's layer shares and rectangles.

#include "modeller/view/CWallDrawing.h"

#include "modeller/view/NShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Turns three layer thicknesses into a row of coloured rectangles and paints them. A build sets up
// the mapping, replaces bad thicknesses, normalises the shares and adds one rectangle per layer
// from left to right. New layer data has no effect on the shapes until the next build. Text
// fitting works on the built rectangles and the current mapping, so it has to follow a build and
// be repeated when the mapping changes.
NDRAW_CREATABLE_CLASS(CWallDrawing)
NDRAW_CREATABLE_CLASS(NMaterialLayer)

namespace {

// At this share a layer is 50 units wide: 0.0666668 * 750 = 50.0001, cut to 50.
constexpr float kMinimumShare = 0.0666668f;
constexpr int kMaximumPasses = 20;
constexpr float kDrawnWidth = 750.0f;
constexpr int kLeft = 125;
constexpr int kTop = 166;
constexpr int kBottom = 875;

struct NFixedLayer {
    float thickness;
    const char* name;
    platform::ui::NColourRef colour;
};

const NFixedLayer kLayers[3] = {
    {200.0f, "Mate 1", 0x35356E},
    {50.0f, "Mate 2", 0xC8C8C8},
    {10.0f, "Mate 3", 0xFFFFFF},
};

// The frame drawn around a horizontal name is 2 pixels wider on each side.
constexpr int kFrameMargin = 4;

}  // namespace

// The sum must be positive. Thicknesses 200, 50 and 10 become 0.769, 0.192 and 0.038; the last is
// lifted to 0.0667, the sum grows to 1.028, and another pass has to divide again.
int NormaliseLayerShares(std::array<float, 3>& shares) {
    int passes = 0;
    while (passes < kMaximumPasses) {
        ++passes;
        // Taken before the loop changes a share, so all three are divided by the same number.
        const float sum = shares[0] + shares[1] + shares[2];
        bool lifted = false;
        for (float& share : shares) {
            share /= sum;
            if (share < kMinimumShare) {
                share = kMinimumShare;
                lifted = true;
            }
        }
        if (!lifted) break;
    }
    return passes;
}

CWallDrawing::CWallDrawing() {
    for (size_t i = 0; i < m_layers.size(); ++i)
        m_layers[i] = NDrawnLayer{kLayers[i].thickness, NString(kLayers[i].name), kLayers[i].colour};
}

void CWallDrawing::Rebuild() {
    RemoveAll();
    BuildLayers(NViewMapping::kIsotropic);
}

void CWallDrawing::BuildLayers(int mode) {
    NViewMapping& mapping = ViewMapping();
    mapping.SetMode(mode);
    mapping.UpdateScales();
    SetWindowExtent(1000, 1000);
    mapping.SetWindowOrigin(0, 1000);
    // A negative or unreadable thickness counts as none; a wall of no thickness at all
    // shows three equal layers rather than dividing by zero.
    std::array<float, 3> shares;
    for (size_t i = 0; i < shares.size(); ++i) {
        const float t = m_layers[i].thickness;
        shares[i] = std::isfinite(t) && t > 0 ? t : 0.0f;
    }
    // Finite thicknesses can still add up to infinity, and dividing by that would lose their
    // proportions.
    if (shares[0] + shares[1] + shares[2] <= 0 || !std::isfinite(shares[0] + shares[1] + shares[2]))
        shares = {1.0f, 1.0f, 1.0f};
    NormaliseLayerShares(shares);
    RemoveAll();
    int left = kLeft;
    for (size_t i = 0; i < m_layers.size(); ++i) {
        // The fraction is dropped, so the row can end slightly short of the full drawn width.
        const int width = static_cast<int>(shares[i] * kDrawnWidth);
        const platform::ui::NColourRef colour = m_layers[i].colour;
        // Each new rectangle goes to the head of the list, so the last layer ends up at position
        // 0.
        NShpRectangle* layer = AddRectangle({left, kTop, left + width, kBottom}, colour, colour, 0);
        layer->text = m_layers[i].name;
        layer->frame = true;
        // The next layer starts on this edge, leaving no gap: one 50 wide from 125 ends at 175.
        left = layer->rect.right;
    }
}

void CWallDrawing::FitLayerTexts(platform::ui::NPainter& painter) {
    const NViewMapping& mapping = CurrentMapping();
    for (int i = 0; i < GetShapeCount(); ++i) {
        auto* layer = dynamic_cast<NShpRectangle*>(GetShape(i));
        if (!layer || !layer->frame) continue;
        const platform::ui::NRect r = mapping.ToDeviceRect(layer->rect);
        // The mapping may mirror an axis, which puts right before left.
        const int width = std::abs(r.right - r.left);
        // Assigned both ways, so a name turns horizontal again once it fits. A text 60 wide needs
        // 64: a layer of 63 turns it, one of 64 does not.
        layer->verticalText = painter.MeasureText(layer->text.GetText()).width + kFrameMargin > width;
    }
}

void CWallDrawing::Draw(platform::ui::NPainter& painter) const {
    const NViewMapping& mapping = CurrentMapping();
    // From tail to head, so newer rectangles cover older ones.
    for (int i = GetShapeCount() - 1; i >= 0; --i) {
        const auto* layer = dynamic_cast<const NShpRectangle*>(GetShape(i));
        if (!layer || !layer->GetPen() || !layer->GetBrush()) continue;
        painter.SetPen(*layer->GetPen());
        painter.SetBrush(*layer->GetBrush());
        const platform::ui::NRect r = mapping.ToDeviceRect(layer->rect);
        // The corners are sorted because an upward world axis can map top below bottom.
        painter.Rectangle({std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                           std::max(r.top, r.bottom)});
    }
    // Comes last so that names and frames lie on top of the fills.
    CDrawObject::Draw(painter);
}

NMaterialLayer::NMaterialLayer() : m_name("undefined") {}
