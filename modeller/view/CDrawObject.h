// CDrawObject: a 2D drawing: the shapes it owns (newest first), its current view mapping,
// and the table of 32 label texts that charts write their axis labels into.
#pragma once

#include "base/NString.h"
#include "modeller/view/NDrawRuntime.h"
#include "modeller/view/NShape.h"
#include "modeller/view/NViewMapping.h"

#include <deque>
#include <memory>

class NShpLine;
class NShpPolyLine;
class NShpRectangle;
class NShpText;

class CDrawObject : public NDrawRoot {
public:
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override;

    static constexpr int kLabelCount = 32;

    CDrawObject();
    ~CDrawObject() override;
    CDrawObject(const CDrawObject&) = delete;
    CDrawObject& operator=(const CDrawObject&) = delete;

    // Takes the shape and puts it at the head of the list; gives it back.
    NShape* AddShape(std::unique_ptr<NShape> shape);
    // A shape of kind 2 line, 3 polyline, 4 rectangle, 5 disk or 6 text at the head of the
    // list; any other kind adds nothing. The head shape, or null when the list is empty.
    NShape* AddElement(int kind);
    NShpLine* AddLine(const platform::ui::NPoint& from, const platform::ui::NPoint& to, int colourIndex);
    // Its points are filled by the caller.
    NShpPolyLine* AddPolyLine();
    // Black frame, fill 0x80FFFF, both hit-test flags cleared, frame flag set.
    NShpRectangle* AddRectangle(const platform::ui::NRect& rect);
    NShpRectangle* AddRectangle(const platform::ui::NRect& rect, int penIndex, int brushIndex);
    NShpRectangle* AddRectangle(const platform::ui::NRect& rect, platform::ui::NColourRef penColour,
                                platform::ui::NColourRef brushColour, int tag);
    // The text is the owner's name (empty without an owner), centred both ways; hit-test
    // flag 1 is the given flag.
    NShpText* AddText(const platform::ui::NRect& rect, int penIndex, int brushIndex, const GElement* owner,
                      int tag, bool flag);
    void RemoveAll();
    int GetShapeCount() const { return static_cast<int>(m_shapes.size()); }
    // 0 is the newest shape.
    NShape* GetShape(int position) const { return m_shapes[position].get(); }

    // Every shape, from the head of the list to its tail, through the current mapping.
    virtual void Draw(platform::ui::NPainter& painter) const;
    // Every shape through the given mapping.
    void DrawShapes(platform::ui::NPainter& painter, const NViewMapping& mapping) const;
    // The first rectangle or text from the head whose hit-test flag of that index is set
    // and that contains the point; lines, polylines and disks are never hit.
    virtual NShape* HitTest(const platform::ui::NPoint& point, int flagIndex) const;

    // Set the extent (+ 5e-7) of the current mapping and recompute its scales.
    void SetWindowExtent(int cx, int cy);
    void SetViewportExtent(int cx, int cy);
    // A copy of the current mapping with its scales recomputed.
    NViewMapping GetViewMapping() const;
    NViewMapping& ViewMapping() { return m_mapping; }
    const NViewMapping& CurrentMapping() const { return m_mapping; }

    const NString& GetLabel(int index) const { return m_labels[index]; }
    void SetLabel(int index, const NString& text) { m_labels[index] = text; }

private:
    NString m_labels[kLabelCount];
    std::deque<std::unique_ptr<NShape>> m_shapes;
    NViewMapping m_mapping;
};
