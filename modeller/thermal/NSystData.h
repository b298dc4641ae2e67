// The blocks that gather the values of other items: the block of kind 45
// (extremes of temperature and sums of flows of its linked blocks) and
// NSystData, the block of an equipment system fed by its links.
#pragma once

#include <vector>

#include "modeller/thermal/NEngineItem.h"

class NBRepData;
class NEntityData;

// Entries of both blocks are variable numbers of the item's map.
class NBloc45Data : public NBlocData {
public:
    // The value of a linked block without a temperature variable.
    static constexpr float kMissingTemperature = -9123.0f;

    NBloc45Data();

    void SetEntity(NEntityData* entity, NBRepData* model);
    NEntityData* GetEntity() const { return m_entity; }
    NBRepData* GetModel() const { return m_model; }
    // Not owned.
    void AddLinkedBlock(NEngineItem* block);
    // Value at an entry of the map; 0 without one.
    float GetEntryValue(int entry) const;

    // The gathered values are set, not stored per node.
    void SetValueAndNodes(int code, float value) override { SetValueByCode(code, value); }
    double GetNodeSum(int position) const override { return 0.0; }
    void ShiftTime() { ShiftValues(); }
    // Entries 0 and 1 the smallest and largest temperature, 8 and 9 the
    // positive and negative sums of 780, 10 and 11 those of 790.
    virtual void GatherLinkedValues();
    virtual int DefineVariables();

protected:
    void AddEntry(int entry, int code);
    void AddToEntry(int entry, float amount);

private:
    std::vector<NEngineItem*> m_linked;
    NEntityData* m_entity = nullptr;
    NBRepData* m_model = nullptr;
};

class NSystData : public NBloc45Data {
public:
    NSystData();

    // Efficiency and the two factors of the system.
    void SetEfficiency(float efficiency) { m_efficiency = efficiency; }
    void SetFactors(float f1, float f2) {
        m_factor1 = f1;
        m_factor2 = f2;
    }
    // Not owned.
    void AddLink(NLinkData* link);

    // Entries 0 and 1 the sums of the links' values (1 for moisture links), 2
    // and 3 the same through the efficiency, 4 and 5 the factored totals.
    // An efficiency of 0 or below is refused and reported to the current container.
    void GatherLinkedValues() override;
    int DefineVariables() override;

private:
    std::vector<NLinkData*> m_links;
    float m_efficiency = 1.0f;
    float m_factor1 = 0.0f;
    float m_factor2 = 0.0f;
};
