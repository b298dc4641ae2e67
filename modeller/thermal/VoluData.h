// The engine's blocks whose variables hold a value per node: VoluData, the
// common base of walls and faces; NFaceData, an air volume bounded by faces
// with their radiant exchange; and the face block of kind 12 with its sun mask.
#pragma once

#include <memory>
#include <vector>

#include "modeller/thermal/NEngineItem.h"
#include "modeller/thermal/NMatrix.h"

class NBRepData;
class NEntityData;
class NOTypData;

// Model option n: character n of the study's option text A (0 for 14 and
// beyond 19).
bool ModelOption(int n);

// Value of the variable at an entry of the item's map; 0 without one.
float EntryValueOf(const NEngineItem& item, int entry);

// The values, previous values, flows and accumulators of a variable's nodes.
struct NNodeData {
    std::vector<float> values;
    std::vector<float> previous;
    std::vector<float> flows;
    std::vector<float> accumulators;

    NNodeData(int nodes, float initial, int accumulatorCount);
    ~NNodeData();
    NNodeData(const NNodeData&) = delete;
    NNodeData& operator=(const NNodeData&) = delete;

    // Node data alive in the program.
    static int GetLiveCount();
};

class VoluData : public NBlocData {
public:
    VoluData();
    ~VoluData() override;

    // The model entity the block stands for and its model; not owned.
    void SetEntity(NEntityData* entity, NBRepData* model);
    NEntityData* GetEntity() const { return m_entity; }
    NBRepData* GetModel() const { return m_model; }
    // The entity's owner object, or null.
    NOTypData* GetOwnerObject() const;
    // Flag 1 of the owner object.
    bool OwnerHasFlag1() const;

    int GetNodeCount() const override { return m_nodeCount; }
    void SetNodeCount(int count) { m_nodeCount = count; }
    // The flows into the variable's nodes, over the block's node count.
    double GetNodeSum(int position) const override;
    // Null for a variable without nodes.
    NNodeData* GetNodeData(int position) const;

    virtual void AddNodeFlow(int position, int node, double amount) = 0;
    virtual double GetNodeValue(int position, int node) const = 0;
    virtual void SetFaceValueByVI(int node, int position, float value);
    virtual void ResetTemporaryData(int variableClass) = 0;
    virtual void ClearAccumulators();
    virtual void AddToAccumulator(int node, int position, double amount);
    virtual void PrepareStep() = 0;
    virtual void ShiftTime() = 0;
    // Every node of the variable takes the variable's value.
    virtual void SetAllDependentVariablesFromBlocValues(int position);
    // The largest relative residual of the step.
    virtual double MakeOneConvergenceStep(int variableClass) = 0;
    virtual bool ComputeDependentValues(int variableClass) = 0;
    virtual void GatherLinkedValues() = 0;
    // 0, or the block's error code.
    virtual int DefineVariables(int option) = 0;

    // Adds the variable with node data of the initial value over `nodes` nodes
    // and `accumulators` accumulators; its position, -1 when the table is full.
    int AddNodeData(int code, bool given, float capacity, float initialValue, int nodes, int accumulators);

private:
    std::vector<std::unique_ptr<NNodeData>> m_nodeData;
    int m_nodeCount = 0;
    NEntityData* m_entity = nullptr;
    NBRepData* m_model = nullptr;
};

struct NFaceRecord {
    uint8_t kind = 1;  // faces of kind 1 share the incoming radiation
    float factor = 0.0f;
    float area = 0.0f;
    float weight = 0.0f;
    float areaShare = 0.0f;
    float shareFactor = 0.0f;  // area share x factor
};

class NFaceData : public VoluData {
public:
    // Entries of the position table.
    enum Entry { kEntryTemperature = 0, kEntryMoisture = 1, kEntryRadiant = 2 };

    void AddFace(const NFaceRecord& face);
    int GetFaceCount() const { return static_cast<int>(m_faces.size()); }
    const NFaceRecord& GetFace(int i) const { return m_faces.at(static_cast<size_t>(i)); }
    double GetTotalArea() const { return m_totalArea; }
    // V1 the air's own volume term, V2 the block's size value.
    void SetSizeValues(float v1, float v2) {
        m_v1 = v1;
        m_v2 = v2;
    }
    float GetSizeValue() const { return m_v2; }
    // Two lists of linked blocks; not owned.
    void AddLinkedBlock(int list, NEngineItem* block);

    void SetValueAndNodes(int code, float value) override;
    void AddNodeFlow(int position, int node, double amount) override;
    double GetNodeValue(int position, int node) const override;
    void SetFaceValueByVI(int node, int position, float value) override;
    void ResetTemporaryData(int variableClass) override;
    void PrepareStep() override;
    void ShiftTime() override;
    // 310 temperature, 330 moisture from the entity's relative humidity and
    // temperature, 320 radiant temperature; 0.
    int DefineVariables(int option) override;

    // Value of the variable at an entry of the position table; 0 without one.
    float GetEntryValue(int entry) const;
    void SetEntryValue(int entry, float value);

protected:
    std::vector<NFaceRecord> m_faces;
    double m_totalArea = 0.0;
    float m_v1 = 0.0f;
    float m_v2 = 0.0f;
    std::vector<NEngineItem*> m_linked[2];
    NMatrix m_radiant;
};

// The face of kind 12: a face block with the sun mask of its face.
class NFace12Data : public NFaceData {
public:
    static constexpr int kMaskSectors = 36;
    enum Entry { kEntrySunAzimuth = 27, kEntrySunHeight = 28, kEntrySunlit = 32 };

    NFace12Data();

    int GlobalTest() override { return CheckVariableCodes(); }
    // Heights of the mask, one per 10 degrees of azimuth from -180.
    void SetMask(const std::vector<float>& heights);
    // The mask sector of a sun azimuth (degrees), within the table.
    static int MaskSector(float azimuth);

    double MakeOneConvergenceStep(int variableClass) override { return 0.0; }
    double GetStepValue(int position) const override { return 0.0; }
    // Nothing to gather: the face's values come from its links.
    void GatherLinkedValues() override {}
    // The sunlit value at entry 32: 0 when the sun is at or under the mask.
    bool ComputeDependentValues(int variableClass) override;
    int DefineVariables(int option) override;

private:
    std::vector<float> m_mask;
    bool m_masked = false;
};
