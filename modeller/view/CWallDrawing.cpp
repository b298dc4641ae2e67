// The wall drawing's layer shares and rectangles.

#include "modeller/view/CWallDrawing.h"

#include "modeller/view/NShapes.h"

#include <algorithm>

NDRAW_CREATABLE_CLASS(CWallDrawing)
NDRAW_CREATABLE_CLASS(NMaterialLayer)

namespace {

constexpr float kMinimumShare = 0.0666668f;
constexpr int kMaximumPasses = 20;
constexpr float kDrawnWidth = 750.0f;
constexpr int kLeft = 125;
constexpr int kTop = 166;
constexpr int kBottom = 875;

struct NDrawnLayer {
    float thickness;
    const char* name;
    platform::ui::NColourRef colour;
};

const NDrawnLayer kLayers[3] = {
    {200.0f, "Mate 1", 0x35356E},
    {50.0f, "Mate 2", 0xC8C8C8},
    {10.0f, "Mate 3", 0xFFFFFF},
};

}  // namespace

int NormaliseLayerShares(std::array<float, 3>& shares) {
    int passes = 0;
    while (passes < kMaximumPasses) {
        ++passes;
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
    std::array<float, 3> shares = {kLayers[0].thickness, kLayers[1].thickness, kLayers[2].thickness};
    NormaliseLayerShares(shares);
    RemoveAll();
    int left = kLeft;
    for (int i = 0; i < 3; ++i) {
        const int width = static_cast<int>(shares[i] * kDrawnWidth);
        NShpRectangle* layer = AddRectangle({left, kTop, left + width, kBottom}, kLayers[i].colour, kLayers[i].colour, 0);
        layer->text = kLayers[i].name;
        layer->frame = true;
        left = layer->rect.right;
    }
}

void CWallDrawing::Draw(platform::ui::NPainter& painter) const {
    const NViewMapping& mapping = CurrentMapping();
    for (int i = GetShapeCount() - 1; i >= 0; --i) {
        const auto* layer = dynamic_cast<const NShpRectangle*>(GetShape(i));
        if (!layer || !layer->GetPen() || !layer->GetBrush()) continue;
        painter.SetPen(*layer->GetPen());
        painter.SetBrush(*layer->GetBrush());
        const platform::ui::NRect r = mapping.ToDeviceRect(layer->rect);
        painter.Rectangle({std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                           std::max(r.top, r.bottom)});
    }
    CDrawObject::Draw(painter);
}

NMaterialLayer::NMaterialLayer() : m_name("undefined") {}
