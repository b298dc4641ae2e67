// NShape: what a drawing asks of the items it holds: a kind (2 line, 3 polyline,
// 4 rectangle, 5 disk, 6 text; 8 until a drawing creates it), drawing itself through the
// drawing's mapping, and whether it contains a point. The kinds themselves derive from it.
#pragma once

#include "modeller/view/GElement.h"
#include "modeller/view/NViewMapping.h"

class NShape : public GElement {
public:
    static constexpr int kUncreatedKind = 8;
    static constexpr int kRectangleKind = 4;
    static constexpr int kTextKind = 6;

    static constexpr int kLineKind = 2;
    static constexpr int kPolyLineKind = 3;
    static constexpr int kDiskKind = 5;

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    // A shape with the fill off is filled with the stock white brush.
    bool IsFillOff() const { return m_fillOff; }
    void SetFillOff(bool off) { m_fillOff = off; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    int GetTag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    virtual void Draw(platform::ui::NPainter& painter, const NViewMapping& mapping) const = 0;
    // In the drawing's world coordinates.
    virtual bool HitTest(const platform::ui::NPoint& point) const = 0;

private:
    int m_kind = kUncreatedKind;
    bool m_fillOff = false;
    bool m_visible = true;
    int m_tag = 0;
};
