// NWallCalculation: the heat conduction through a wall of three layers over one week of
// hourly steps, the outdoor and indoor air following daily sines: the wall cut into
// elements, its temperature profile advanced hour by hour with an adaptive explicit step,
// the surface flux densities, the energies that crossed each surface and the hourly series
// the flux charts draw.
#pragma once

#include "modeller/thermal/NMatrix.h"

#include <array>
#include <vector>

class CMaterial;

// The hour was abandoned: the time step became too small, or the capacity matrix could not
// be solved.
constexpr int kWallStepAborted = 13456;
// Initialisation refused: no layer thick enough for an element.
constexpr int kWallWithoutElements = 13457;
// Initialisation refused: a layer thick enough for elements whose conductivity, density or
// heat capacity is not above 0.
constexpr int kWallLayerInvalid = 13458;

constexpr int kWeekHours = 168;
// The point count the series are reserved for: the initial hour and the week.
constexpr int kSeriesCapacity = kWeekHours + 1;

struct NWallLayer {
    float thickness = 0;  // mm
    const CMaterial* material = nullptr;
};

// One element between two adjacent nodes.
struct NWallElement {
    const CMaterial* material = nullptr;
    float lambda = 0;
    bool conductivityByTable = false;
    bool capacityByTable = false;
    float conductance = 0;  // lambda / dx
    float massPerArea = 0;  // rho dx
    float massTwelfth = 0;
    float ce = 0;  // dx rho c
    float a = 0;   // ce / 3
    float b = 0;   // ce / 6
    float c = 0;
    float rho = 0;
    float dx = 0;  // m
    float spare[2] = {-1, -1};
};

// The hourly series of the charts, each with room for kSeriesCapacity values.
struct NWallSeries {
    int pointCount = 0;
    NFloatVector outdoorAir;
    NFloatVector indoorAir;
    NFloatVector outdoorSurface;
    NFloatVector indoorSurface;
    NFloatVector outdoorFlux;
    NFloatVector indoorFlux;
};

// The values of the boundary at a time of the hour.
struct NWallBoundary {
    float outdoorAir = 0;
    float indoorAir = 0;
    float outdoorIrradiance = 100;
    float indoorIrradiance = 100;
};

class NWallCalculation {
public:
    static constexpr float kOutdoorAbsorptance = 0.6f;
    static constexpr float kIndoorAbsorptance = 0.6f;
    static constexpr double kInitialStep = 3600 * 0.005;

    // 20 + 10 sin(w t) and 20 + 5 sin(w t + 3.14), w = 6.28 / 86400.
    static double OutdoorAir(double t);
    static double IndoorAir(double t);
    // Elements of a layer: none below 0.01 mm, else trunc(max(1, 0.0001 e sqrt(rho c / (3 lambda)))) + 1.
    static int ElementCount(float thickness, float rho, float c, float lambda);
    // The conductivity and heat capacity a layer's material gives: its law table at 15 when
    // the property's text is the table law, else the text's value.
    static float LayerConductivity(const CMaterial& material);
    static float LayerCapacity(const CMaterial& material);

    NWallCalculation();

    // Cuts the wall into elements, starts the profile (linear when asked or when the node
    // count changed, else kept) and runs the initial hour. 0, kWallWithoutElements,
    // kWallLayerInvalid (nothing changed then) or kWallStepAborted.
    int Initialise(const std::array<NWallLayer, 3>& layers, bool linearProfile);
    // One hour from t; with firstFlag clear the outdoor air keeps its value of the start of
    // the hour. With recordFlag the hour is appended to the series and t advances. 0 or
    // kWallStepAborted; when the matrix could not be solved the profile is as it was.
    int AdvanceHour(bool firstFlag, bool recordFlag);

    int GetNodeCount() const { return m_nodeCount; }
    int GetElementCount() const { return static_cast<int>(m_elements.size()); }
    const NWallElement& GetElement(int i) const { return m_elements[static_cast<size_t>(i)]; }
    const NFloatVector& GetTemperatures() const { return m_temperatures; }
    NFloatVector& Temperatures() { return m_temperatures; }
    const std::vector<float>& GetAbscissas() const { return m_abscissas; }
    // Node flow densities along the wall (W/m2, from the indoor side to the outdoor side).
    const NFloatVector& GetFlowProfile() const { return m_flowProfile; }
    const NFloatVector& GetDaySnapshot(int i) const { return m_daySnapshots[i != 0 ? 1 : 0]; }
    int GetSnapshotHour() const { return m_snapshotHour; }
    const NWallSeries& GetSeries() const { return m_series; }

    double GetTime() const { return m_time; }
    int GetHour() const { return m_hour; }
    float GetThickness() const { return m_thickness; }  // m
    float GetTransmittance() const { return m_transmittance; }
    const NWallBoundary& GetBoundary() const { return m_boundary; }
    float GetOutdoorFlux() const { return m_outdoorFlux; }
    float GetIndoorFlux() const { return m_indoorFlux; }
    double GetOutdoorEnergy() const { return m_outdoorEnergy; }  // J/m2
    double GetIndoorEnergy() const { return m_indoorEnergy; }
    float GetMinimum() const { return m_minimum; }
    float GetMaximum() const { return m_maximum; }
    float GetOutdoorCoefficient() const { return m_outdoorCoefficient; }
    float GetIndoorCoefficient() const { return m_indoorCoefficient; }

private:
    void Assemble();
    // F = the net heat flow into each node at the boundary values; the two surface flows too.
    void NodeFlows(const NWallBoundary& boundary, NFloatVector& flows, float& indoorFlow,
                   float& outdoorFlow) const;
    void Record(const NWallBoundary& end);
    void ResetRange();
    void UpdateRange();

    std::vector<NWallElement> m_elements;
    std::vector<float> m_abscissas;
    int m_nodeCount = 0;
    NFloatVector m_temperatures;
    NFloatVector m_flowProfile;
    NFloatVector m_daySnapshots[2];
    int m_snapshotHour = -1;
    NMatrix m_matrix;
    NWallSeries m_series;
    NWallBoundary m_boundary;
    double m_time = 0;
    int m_hour = 0;
    float m_thickness = 0;
    float m_transmittance = 0;
    float m_outdoorCoefficient = 0;
    float m_indoorCoefficient = 0;
    float m_outdoorFlux = 0;
    float m_indoorFlux = 0;
    double m_outdoorEnergy = 0;
    double m_indoorEnergy = 0;
    float m_minimum = 0;
    float m_maximum = 0;
};
