// BricData: the wall block of the engine. It owns the wall's sandwich of
// layers, relaxes its node temperatures against the surface fluxes that its
// links bring, and exposes the surface temperatures as block values.
#pragma once

#include <memory>

#include "modeller/thermal/NBRICDATA_SANDWICH_DATA.h"
#include "modeller/thermal/VoluData.h"

class BricData : public VoluData {
public:
    // Result of DefineVariables for an entity of the other type.
    static constexpr int kWrongEntityType = 288;

    BricData();
    ~BricData() override;

    NBRICDATA_SANDWICH_DATA& GetSandwich() { return *m_sandwich; }
    // Layer data rebuilt before the next step, fully (every layer from its
    // materials) or reduced to 1R2C, simplifying the layers when recompute.
    void RequestRebuild(bool full, bool recompute) {
        m_rebuild = true;
        m_full = full;
        m_recompute = recompute;
    }
    float GetSurfaceFlux(int side) const { return m_surfaceFlux[side & 1]; }
    // Node 0 and the last node after the last step.
    float GetSurfaceTemperature(int side) const { return m_surfaceTemperature[side & 1]; }

    int GetNodeCount() const override { return m_sandwich->GetNodeCount(); }
    void SetValueAndNodes(int code, float value) override;
    double GetNodeSum(int position) const override;
    // For variable 0 the amount leaves the wall through side 0 at node 0, else through side 1.
    void AddNodeFlow(int position, int node, double amount) override;
    double GetNodeValue(int position, int node) const override;
    // The wall's nodes are its sandwich's.
    void SetFaceValueByVI(int node, int position, float value) override {}
    void ResetTemporaryData(int variableClass) override;
    void PrepareStep() override;
    void ShiftTime() override;
    double MakeOneConvergenceStep(int variableClass) override;
    bool ComputeDependentValues(int variableClass) override { return false; }
    // The wall takes its values from its sandwich, not from other blocks.
    void GatherLinkedValues() override {}
    // 1 for a body ("BOD") entity, 0 for a wall: 288 when the entity is of the
    // other type, else CheckVariableCodes.
    int DefineVariables(int expectBOD) override;

private:
    std::unique_ptr<NBRICDATA_SANDWICH_DATA> m_sandwich;
    float m_surfaceFlux[2] = {0.0f, 0.0f};
    float m_surfaceTemperature[2] = {0.0f, 0.0f};
    float m_firstSurfaceValue = 0.0f;
    bool m_rebuild = true;
    bool m_full = true;
    bool m_recompute = true;
};
