// CWallDrawing: a wall cut into its layers, each a filled rectangle as wide as its share of
// the wall (thin layers keep a minimum share) with the material's name. NMaterialLayer is one
// layer of such a wall.
#pragma once

#include "modeller/view/CDrawObject.h"

#include <array>

// One layer as the drawing shows it: its thickness (any unit, the three are compared), its
// name and its colour.
struct NDrawnLayer {
    float thickness = 0;
    NString name;
    platform::ui::NColourRef colour = 0;
};

// Divides each thickness by their sum and lifts shares below the minimum, until a pass lifts
// none or 20 passes have run; the passes run. Single precision: the pass count depends on it.
int NormaliseLayerShares(std::array<float, 3>& shares);

class CWallDrawing : public CDrawObject {
public:
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override;

    CWallDrawing();

    // All shapes removed, then the isotropic picture.
    void Rebuild();
    void BuildLayers(int mode);
    // The layers the next build draws; a new drawing has three fixed ones ("Mate 1" to
    // "Mate 3", 200, 50 and 10 thick).
    void SetLayers(const std::array<NDrawnLayer, 3>& layers) { m_layers = layers; }
    const std::array<NDrawnLayer, 3>& GetLayers() const { return m_layers; }
    // A layer whose name, framed, is wider than the layer in the painter's font and the
    // current mapping gets its name written downwards, one character a line.
    void FitLayerTexts(platform::ui::NPainter& painter);

    // Each layer's filled rectangle, then the shapes: a framed rectangle with a text draws
    // only the frame around its text, which alone would leave the layers unseen.
    void Draw(platform::ui::NPainter& painter) const override;

private:
    std::array<NDrawnLayer, 3> m_layers;
};

class NMaterialLayer : public NDrawRoot {
public:
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override;

    NMaterialLayer();

    const NString& GetName() const { return m_name; }
    void SetName(const NString& name) { m_name = name; }
    NDrawRoot* GetReference() const { return m_reference; }
    void SetReference(NDrawRoot* reference) { m_reference = reference; }

private:
    NString m_name;
    // Not owned.
    NDrawRoot* m_reference = nullptr;
};
