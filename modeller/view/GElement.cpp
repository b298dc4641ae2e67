// The graphic attributes of shapes and materials.

#include "modeller/view/GElement.h"

#include "modeller/shell/NDrawPalette.h"

using platform::ui::NBrush;
using platform::ui::NColourRef;
using platform::ui::NPen;
using platform::ui::NPenStyle;

NDRAW_CREATABLE_CLASS(GElement)

namespace {

NPenStyle ToPenStyle(int style) {
    // The range check comes before the cast, so a number outside the enumeration gives a solid
    // pen.
    return style >= 0 && style <= static_cast<int>(NPenStyle::Null) ? static_cast<NPenStyle>(style)
                                                                     : NPenStyle::Solid;
}

}  // namespace

// Pen and brush stay null until a setter makes them, so users of the getters must check.
GElement::GElement() : m_name("Defaut") {}

void GElement::SetPen(int style) {
    // Kept as given, even when the pen itself falls back to solid.
    m_penStyle = style;
    m_pen = std::make_unique<NPen>(NPen{ToPenStyle(style), 1, m_colour});
}

void GElement::SetColour(NColourRef colour) {
    m_colour = colour;
    m_brush = std::make_unique<NBrush>(NBrush::Solid(colour));
    // Solid whatever m_penStyle holds; the stored style is untouched and returns with the next
    // SetPenColour.
    m_pen = std::make_unique<NPen>(NPen{NPenStyle::Solid, 0, colour});
}

void GElement::SetPenColour(NColourRef colour) {
    m_pen = std::make_unique<NPen>(NPen{ToPenStyle(m_penStyle), 1, colour});
}

void GElement::SetBrushColour(NColourRef colour) {
    m_brush = std::make_unique<NBrush>(NBrush::Solid(colour));
}

void GElement::SetColourIndexes(int penIndex, int brushIndex) {
    // Each index is checked by itself, so 2 and -1 change only the pen.
    if (IsDrawPaletteIndex(penIndex)) SetPenColour(kDrawPalette[penIndex]);
    if (IsDrawPaletteIndex(brushIndex)) SetBrushColour(kDrawPalette[brushIndex]);
}
