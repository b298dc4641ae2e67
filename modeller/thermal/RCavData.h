// RCavData: the block of an air cavity, the air enclosed by the faces of a
// zone. It balances the air's temperature and moisture, gives the mean radiant
// and operative temperatures, spreads the radiation that enters the cavity over
// its faces, sums the flows of its linked systems and, as an option, rates
// the comfort of its occupants.
#pragma once

#include "modeller/thermal/VoluData.h"

class NCodedString;

// The engine-wide comfort tables: the monthly clothing insulation (clo) of two
// clothing levels, each filled at its next use from the series' values at
// 3600 s after the start of each month. The series is not owned; null or a
// series without values gives 0 clo.
void SetComfortClothingSeries(int table, NCodedString* series);

// The engine-wide extremes of the cavities' comfort results.
struct NComfortExtremes {
    float smallestPMV = 1.0e7f;
    float largestPMV = -1.0e7f;
    float smallestPPD = 1.0e7f;
    float largestPPD = -1.0e7f;
};
const NComfortExtremes& GetComfortExtremes();
// Back to the start values, for a new calculation.
void ResetComfortExtremes();

class RCavData : public NFaceData {
public:
    // Stored in the block and the current container when the codes do not check.
    static constexpr int kGlobalTestFailed = 1221;
    static constexpr int kEntryCount = 24;
    static constexpr int kOccupantProfiles = 2;
    enum Entry {
        kAir = 0,
        kMoisture = 1,
        kRadiant = 2,
        kRadiantSum1 = 3,
        kRadiantSum2 = 4,
        kOperative = 5,
        kStepResult2 = 6,
        kStepResult3 = 7,
        kSmallestPMV = 21,
        kLargestPMV = 22,
        kLargestPPD = 23,
    };
    // The cavity entity's value text holding the occupancy, two integers
    // separated by ';'.
    static constexpr int kOccupancyText = 3;

    // The predicted percentage dissatisfied of a PMV.
    static double PercentageDissatisfied(double pmv);

    RCavData();

    // Position of the variable at an entry, -1 when absent.
    int GetPosition(int entry) const;
    // The entry's value; the operative temperature and step results are the block's own.
    float GetCavityValue(int entry) const;
    // The moisture is held within 0 and the saturation cap (98 % at the air
    // temperature and 101325 Pa); other entries take the value.
    void SetCavityValue(int entry, float value);
    int GetError() const { return m_error; }
    // The series of an occupant profile (0 or 1): the occupants' metabolic rate
    // (met). Not owned; null or a series without values is the empty series.
    void SetOccupantSeries(int profile, NCodedString* series);

    int GlobalTest() override;
    double GetStepValue(int position) const override;
    double MakeOneConvergenceStep(int variableClass) override;
    bool ComputeDependentValues(int variableClass) override;
    // Entries 8 to 15: entries 2 to 5 of the blocks of each linked list.
    void GatherLinkedValues() override;
    int DefineVariables(int option) override;

    // The exchange matrix before decomposition: column j spreads face j's part
    // over the other faces by their areas, times -factor_j, with 1 on the diagonal.
    void FillRadiantMatrix(NMatrix& m) const;
    const NMatrix& GetRadiantMatrix() const { return m_radiant; }

private:
    void ComputeAir(int variableClass);
    void ComputeComfort(float air, float radiant);
    void ComputeRadiantExchange();
    void BuildRadiantMatrix();
    void AddEntry(int entry, int code, int kind, int nodes);

    int16_t m_positions[kEntryCount];
    float m_operative = 0.0f;
    float m_stepResult[2] = {0.0f, 0.0f};
    NCodedString* m_occupants[kOccupantProfiles] = {nullptr, nullptr};
    int m_error = 0;
};
