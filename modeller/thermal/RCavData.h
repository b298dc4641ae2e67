// RCavData: the block of an air cavity, the air enclosed by the faces of a
// zone. It balances the air's temperature and moisture, gives the mean radiant
// and operative temperatures, spreads the radiation that enters the cavity over
// its faces, and sums the flows of its linked systems.
#pragma once

#include "modeller/thermal/VoluData.h"

class RCavData : public NFaceData {
public:
    // Stored in the block and the current container when the codes do not check.
    static constexpr int kGlobalTestFailed = 1221;
    static constexpr int kEntryCount = 16;
    enum Entry {
        kAir = 0,
        kMoisture = 1,
        kRadiant = 2,
        kRadiantSum1 = 3,
        kRadiantSum2 = 4,
        kOperative = 5,
        kStepResult2 = 6,
        kStepResult3 = 7,
    };

    RCavData();

    // Position of the variable at an entry, -1 when absent.
    int GetPosition(int entry) const;
    // The entry's value; the operative temperature and step results are the block's own.
    float GetCavityValue(int entry) const;
    // The moisture is held within 0 and the saturation cap (98 % at the air
    // temperature and 101325 Pa); other entries take the value.
    void SetCavityValue(int entry, float value);
    int GetError() const { return m_error; }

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
    void ComputeRadiantExchange();
    void BuildRadiantMatrix();
    void AddEntry(int entry, int code, int kind, int nodes);

    int16_t m_positions[kEntryCount];
    float m_operative = 0.0f;
    float m_stepResult[2] = {0.0f, 0.0f};
    int m_error = 0;
};
