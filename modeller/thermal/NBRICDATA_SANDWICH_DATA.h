// The layers of a wall and the nodes between them: node capacities and link
// conductances from the materials (phase-change and gas layers included), the
// merging of layers too thin for the explicit step, the reduction of a wall to
// one resistance and two capacities, and the per-node terms of a time step.
#pragma once

#include <memory>
#include <vector>

#include "base/NCodedString.h"

// The heat capacity and conductivity of a phase-change material around its
// melting temperature.
struct NPhaseChangeLaw {
    int type = 0;  // 0 Gaussian peak, 1 step
    float tm = 0.0f;
    float w1 = 0.0f;  // width below tm
    float w2 = 0.0f;  // width above tm
    float kb = 0.0f;
    float ka = 0.0f;
    float cb = 0.0f;
    float cp = 0.0f;
    float ca = 0.0f;

    NPhaseChangeLaw();
    NPhaseChangeLaw(const NPhaseChangeLaw& other);
    NPhaseChangeLaw& operator=(const NPhaseChangeLaw& other) = default;
    ~NPhaseChangeLaw();

    // Laws alive in the program.
    static int GetLiveCount();

    // A width of 0 makes that side a step at tm.
    double Capacity(double T) const;
    double Conductivity(double T) const;
};

struct NSandwichLayer {
    uint8_t type = 0;  // 0 solid, otherwise gas
    float ratio = 1.0f;
    float tilt = 90.0f;
    float thickness = 0.0f;
    float extraConductance = 0.0f;  // radiative, of a gas layer
    float conductance = 0.0f;
    float totalConductance = 0.0f;
    float emissivity1 = 0.9f;
    float emissivity2 = 0.9f;
    float conductivity = 1.0f;
    float specificHeat = 1.0f;
    float density = 1.0f;
    float capacity1 = 0.0f;  // J/K, to the layer's first node
    float capacity2 = 0.0f;  // J/K, to its second node
    std::unique_ptr<NPhaseChangeLaw> law;

    NSandwichLayer() = default;
    NSandwichLayer(const NSandwichLayer& other);
    NSandwichLayer& operator=(const NSandwichLayer& other);
    NSandwichLayer(NSandwichLayer&&) = default;
    NSandwichLayer& operator=(NSandwichLayer&&) = default;

    bool IsSolid() const { return type == 0 && !law; }
};

struct NSandwichNode {
    float conductance = 0.0f;  // G, to the next node
    float capacity = 0.0f;     // Cn, J/K
    float flow = 0.0f;
    float step = 0.0f;
    float temperature = 0.0f;
    float previous = 0.0f;
    float tolerance = 0.0f;
    float tolerance2 = 0.0f;
    float inverseDiagonal = 0.0f;
};

class NBRICDATA_SANDWICH_DATA {
public:
    // SimplifyLayers had to drop a layer.
    static constexpr int kLayerDropped = 9999;

    NBRICDATA_SANDWICH_DATA();
    ~NBRICDATA_SANDWICH_DATA();
    NBRICDATA_SANDWICH_DATA(const NBRICDATA_SANDWICH_DATA&) = delete;
    NBRICDATA_SANDWICH_DATA& operator=(const NBRICDATA_SANDWICH_DATA&) = delete;

    // Adds a layer and keeps one node more than the layers, at the temperature.
    void AddLayer(NSandwichLayer layer, float temperature = 20.0f);
    int GetLayerCount() const { return static_cast<int>(m_layers.size()); }
    NSandwichLayer& GetLayer(int i) { return m_layers.at(static_cast<size_t>(i)); }
    int GetNodeCount() const { return static_cast<int>(m_nodes.size()); }
    NSandwichNode& GetNode(int i) { return m_nodes.at(static_cast<size_t>(i)); }
    const NSandwichNode& GetNode(int i) const { return m_nodes.at(static_cast<size_t>(i)); }

    void SetArea(float area) { m_area = area; }
    float GetArea() const { return m_area; }
    void SetLinkFactor(float factor) { m_linkFactor = factor; }
    // Correlation code, cosine and sine of the tilt given to the cavity law.
    void SetCavityArguments(int code, float cosTilt, float sinTilt);
    void SetAddedResistance(float r) { m_addedResistance = r; }
    // A series of resistances (m2.K/W) that replaces layer 0's, scaled by the percentage.
    void SetSeries(const NCodedString& series, float percentage);
    float GetLastSeriesValue() const { return m_lastSeriesValue; }
    float GetTimeStep() const { return m_timeStep; }

    // Capacities (per unit of thickness and density and area) and
    // conductivity of a phase-change layer between two node temperatures;
    // the number of points the integration used (1 for one evaluation).
    int IntegratePhaseChange(NSandwichLayer& layer, double T1, double T2) const;
    // Radiative conductance of a gas layer between faces at Ta and Tb, W/m2.K.
    static double RadiativeConductance(double Ta, double Tb, double e1, double e2);
    // Layer j takes layer i's matter; i is dropped.
    void MergeLayers(int i, int j);
    void Get1R2CCoefficient(bool lumped, float& C1, float& C2, float& U) const;
    void DefineLayerWorkData(bool reduce, bool full, bool recompute, float timeStep);
    void ReduceTo1R2C(bool lumped, float& U);
    // 0, or 9999 when a layer had to be dropped.
    int SimplifyLayers(float timeStep);
    void AssembleNodes();
    // D = capacity / dt + surface conductances + link conductances: the
    // capacity enters per time step, so that D is in W/K.
    void PrepareStepCoefficients(float hExt, float hInt, float dt);
    float GetExteriorConductance() const { return m_hExt; }
    float GetInteriorConductance() const { return m_hInt; }

private:
    void ResizeNodes();

    uint8_t m_flags = 0;
    std::vector<NSandwichLayer> m_layers;
    std::vector<NSandwichNode> m_nodes;
    float m_area = 1.0f;
    float m_linkFactor = 1.0f;
    float m_hExt = 0.0f;
    float m_hInt = 0.0f;
    int m_cavityCode = 0;
    float m_cavityCos = 0.0f;
    float m_cavitySin = 1.0f;
    float m_percentage = 100.0f;
    float m_addedResistance = 0.0f;
    float m_lastSeriesValue = 0.0f;
    float m_timeStep = 3600.0f;
    std::unique_ptr<NCodedString> m_series;
};
