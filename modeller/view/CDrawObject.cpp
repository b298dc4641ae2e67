// The drawing: its shape list, painting, hit test and mapping.

#include "modeller/view/CDrawObject.h"

NDRAW_CREATABLE_CLASS(CDrawObject)

CDrawObject::CDrawObject() {
    for (NString& label : m_labels) label = "***";
}

CDrawObject::~CDrawObject() = default;

NShape* CDrawObject::AddShape(std::unique_ptr<NShape> shape) {
    m_shapes.push_front(std::move(shape));
    return m_shapes.front().get();
}

void CDrawObject::RemoveAll() {
    m_shapes.clear();
}

void CDrawObject::Draw(platform::ui::NPainter& painter) const {
    for (const auto& shape : m_shapes) shape->Draw(painter, m_mapping);
}

NShape* CDrawObject::HitTest(const platform::ui::NPoint& point, int flagIndex) const {
    for (const auto& shape : m_shapes) {
        const int kind = shape->GetKind();
        if (!shape->GetHitFlag(flagIndex)) continue;
        if (kind != NShape::kRectangleKind && kind != NShape::kTextKind) continue;
        if (shape->HitTest(point)) return shape.get();
    }
    return nullptr;
}

void CDrawObject::SetWindowExtent(int cx, int cy) {
    m_mapping.SetWindowExtent(cx, cy);
    m_mapping.UpdateScales();
}

void CDrawObject::SetViewportExtent(int cx, int cy) {
    m_mapping.SetViewportExtent(cx, cy);
    m_mapping.UpdateScales();
}

NViewMapping CDrawObject::GetViewMapping() const {
    NViewMapping copy = m_mapping;
    copy.UpdateScales();
    return copy;
}
