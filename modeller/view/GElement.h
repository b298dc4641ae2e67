// GElement: the graphic attributes shared by the shapes and the materials of the 2D
// drawings: a name, an owned pen and brush, a colour, the pen style and width, and the two
// hit-test flags.
#pragma once

#include "base/NString.h"
#include "modeller/view/NDrawRuntime.h"
#include "platform/ui/NUiPainter.h"

#include <memory>

class GElement : public NDrawRoot {
public:
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override;

    GElement();

    const NString& GetName() const { return m_name; }
    void SetName(const NString& name) { m_name = name; }

    // A pen of that style, width 1, in the element's colour.
    void SetPen(int style);
    // Stores the colour; brush and pen become solid in it (the pen one pixel wide).
    void SetColour(platform::ui::NColourRef colour);
    // The stored style, width 1, in that colour; the element's colour stays.
    void SetPenColour(platform::ui::NColourRef colour);
    void SetBrushColour(platform::ui::NColourRef colour);
    // Palette colours; an index outside the palette (-1 for a line's brush, which is never
    // used) leaves that part as it is.
    void SetColourIndexes(int penIndex, int brushIndex);

    const platform::ui::NPen* GetPen() const { return m_pen.get(); }
    const platform::ui::NBrush* GetBrush() const { return m_brush.get(); }
    platform::ui::NColourRef GetColour() const { return m_colour; }
    int GetPenStyle() const { return m_penStyle; }
    int GetPenWidth() const { return m_penWidth; }

    // The two hit-test flags (index 0 and 1); a drawing asks only shapes whose flag of the
    // index it tests is set.
    bool GetHitFlag(int index) const { return m_hitFlags[index != 0 ? 1 : 0]; }
    void SetHitFlag(int index, bool set) { m_hitFlags[index != 0 ? 1 : 0] = set; }

private:
    NString m_name;
    std::unique_ptr<platform::ui::NBrush> m_brush;
    std::unique_ptr<platform::ui::NPen> m_pen;
    platform::ui::NColourRef m_colour = 0;
    int m_penStyle = 0;
    int m_penWidth = 1;
    bool m_hitFlags[2] = {true, true};
};
