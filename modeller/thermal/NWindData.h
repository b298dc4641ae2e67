// NWindData: the exchange component of a window. From the weather of the step
// and the glazing sandwich it computes the solar fluxes that the window lets
// through and absorbs, and gives them to its linked items and result block.
#pragma once

#include <memory>

#include "modeller/thermal/NEngineItem.h"
#include "modeller/thermal/NSWchData.h"
#include "modeller/thermal/NThermalEngine.h"

class NEntityData;

// A linked entry of the window: the item whose first variable receives a
// result, the block that the entry names and, on the second entry, the scale
// factor of the window's fluxes.
struct NWindowLink {
    NEngineItem* item = nullptr;
    NEngineItem* block = nullptr;
    float scale = 0.0f;
};

class NWindData : public NExchangeBase {
public:
    static constexpr int kLinkCount = 6;
    // Linked entries by what they receive.
    enum Link {
        kBeamNear = 0,     // the beam absorbed on the side of incidence
        kDiffuseNear = 1,  // the diffuse absorbed there; its block receives the results
        kBeamFar = 2,
        kDiffuseFar = 3,
        kBeamThrough = 4,
        kDiffuseThrough = 5,
    };
    // Variables of the result block.
    static constexpr int kAbsorbedDiffuseCode = 512;
    static constexpr int kDiffuseThroughCode = 513;
    static constexpr int kAbsorbedBeamCode = 522;
    static constexpr int kBeamThroughCode = 523;

    // The window entity; not owned.
    void SetEntity(const NEntityData* entity) { m_entity = entity; }
    // The window's shading profile, owned by the window.
    void SetWindowProfile(std::unique_ptr<NSolarProfile> profile);
    void SetArea(float area) { m_area = area; }
    NWindowLink& GetLink(int i) { return m_links[i]; }
    NSWchData& GetSandwich() { return m_sandwich; }
    // D1 to D6 of the front of the last beam record.
    const float* GetDerived() const { return m_derived; }

    // The fluxes of the step at the engine time; 0, or the failure code of the
    // glazing's properties, also added to the current container's errors.
    int FluxCalculation() override;

private:
    NExchangeRecord m_record;
    float m_area = 0.0f;
    NWindowLink m_links[kLinkCount];
    NSWchData m_sandwich;
    float m_derived[NSystemRecord::kDerivedCount] = {};
    const NEntityData* m_entity = nullptr;
};
