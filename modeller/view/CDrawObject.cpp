// The drawing: its shape list, painting, hit test and mapping.

#include "modeller/view/CDrawObject.h"

#include "modeller/view/NShapes.h"

// Holds a drawing's shapes in a list it owns, newest in front, with the mapping they are painted
// through. The Add methods put a new shape in front and return a plain pointer to it, which stays
// valid until RemoveAll or the drawing's end. Painting and hit testing both walk the list from the
// front, so the newest shape is painted first and tested first.
NDRAW_CREATABLE_CLASS(CDrawObject)

CDrawObject::CDrawObject() {
    for (NString& label : m_labels) label = "***";
}

CDrawObject::~CDrawObject() = default;

NShape* CDrawObject::AddShape(std::unique_ptr<NShape> shape) {
    m_shapes.push_front(std::move(shape));
    return m_shapes.front().get();
}

NShape* CDrawObject::AddElement(int kind) {
    std::unique_ptr<NShape> shape;
    switch (kind) {
        case NShape::kLineKind: shape = std::make_unique<NShpLine>(); break;
        case NShape::kPolyLineKind: shape = std::make_unique<NShpPolyLine>(); break;
        case NShape::kRectangleKind: shape = std::make_unique<NShpRectangle>(); break;
        case NShape::kDiskKind: shape = std::make_unique<NShpDisk>(); break;
        case NShape::kTextKind: shape = std::make_unique<NShpText>(); break;
        default: break;
    }
    if (shape) {
        shape->SetKind(kind);
        AddShape(std::move(shape));
    }
    // An unknown kind adds nothing and returns the shape already in front, or null in an empty
    // drawing, so a non-null result does not prove that a shape was added.
    return m_shapes.empty() ? nullptr : m_shapes.front().get();
}

NShpLine* CDrawObject::AddLine(const platform::ui::NPoint& from, const platform::ui::NPoint& to, int colourIndex) {
    auto* line = static_cast<NShpLine*>(AddElement(NShape::kLineKind));
    line->from = from;
    line->to = to;
    line->SetColourIndexes(colourIndex, -1);
    return line;
}

NShpPolyLine* CDrawObject::AddPolyLine() {
    return static_cast<NShpPolyLine*>(AddElement(NShape::kPolyLineKind));
}

NShpRectangle* CDrawObject::AddRectangle(const platform::ui::NRect& rect) {
    // The fourth argument selects the overload with direct colours; without it the two values
    // would be taken as colour indexes.
    auto* shape = AddRectangle(rect, 0x000000, 0x80FFFF, 0);
    // With flags 0 and 1 off, HitTest passes over this rectangle for either index.
    shape->SetHitFlag(0, false);
    shape->SetHitFlag(1, false);
    shape->frame = true;
    return shape;
}

NShpRectangle* CDrawObject::AddRectangle(const platform::ui::NRect& rect, int penIndex, int brushIndex) {
    auto* shape = static_cast<NShpRectangle*>(AddElement(NShape::kRectangleKind));
    shape->rect = rect;
    shape->SetColourIndexes(penIndex, brushIndex);
    return shape;
}

NShpRectangle* CDrawObject::AddRectangle(const platform::ui::NRect& rect, platform::ui::NColourRef penColour,
                                         platform::ui::NColourRef brushColour, int tag) {
    auto* shape = static_cast<NShpRectangle*>(AddElement(NShape::kRectangleKind));
    shape->rect = rect;
    shape->SetPenColour(penColour);
    shape->SetBrushColour(brushColour);
    shape->SetTag(tag);
    return shape;
}

NShpText* CDrawObject::AddText(const platform::ui::NRect& rect, int penIndex, int brushIndex, const GElement* owner,
                               int tag, bool flag) {
    auto* shape = static_cast<NShpText*>(AddElement(NShape::kTextKind));
    shape->rect = rect;
    shape->SetColourIndexes(penIndex, brushIndex);
    shape->text = owner ? owner->GetName() : NString("");
    shape->horizontalAlign = 6;
    shape->verticalAlign = 6;
    shape->SetTag(tag);
    shape->SetHitFlag(1, flag);
    return shape;
}

void CDrawObject::RemoveAll() {
    m_shapes.clear();
}

void CDrawObject::Draw(platform::ui::NPainter& painter) const {
    DrawShapes(painter, m_mapping);
}

// The mapping is a parameter so that one drawing can paint its parts under its own, as CChart does
// with its axes.
void CDrawObject::DrawShapes(platform::ui::NPainter& painter, const NViewMapping& mapping) const {
    for (const auto& shape : m_shapes) shape->Draw(painter, mapping);
}

NShape* CDrawObject::HitTest(const platform::ui::NPoint& point, int flagIndex) const {
    for (const auto& shape : m_shapes) {
        const int kind = shape->GetKind();
        if (!shape->GetHitFlag(flagIndex)) continue;
        // Lines, polylines and disks are never hit, even with the flag set.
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

// Changes to the returned copy do not reach the drawing, and the drawing's own scales stay as they
// were.
NViewMapping CDrawObject::GetViewMapping() const {
    NViewMapping copy = m_mapping;
    copy.UpdateScales();
    return copy;
}
