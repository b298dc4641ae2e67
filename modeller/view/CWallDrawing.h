// CWallDrawing: a wall cut into its layers, each a filled rectangle as wide as its share of
// the wall (thin layers keep a minimum share) with the material's name. NMaterialLayer is one
// layer of such a wall.
#pragma once

#include "modeller/view/CDrawObject.h"

#include <array>

// Divides each thickness by their sum and lifts shares below the minimum, until a pass lifts
// none or 20 passes have run; the passes run. Single precision: the pass count depends on it.
int NormaliseLayerShares(std::array<float, 3>& shares);

class CWallDrawing : public CDrawObject {
public:
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override;

    // All shapes removed, then the isotropic picture.
    void Rebuild();
    void BuildLayers(int mode);

    // Each layer's filled rectangle, then the shapes: a framed rectangle with a text draws
    // only the frame around its text, which alone would leave the layers unseen.
    void Draw(platform::ui::NPainter& painter) const override;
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
