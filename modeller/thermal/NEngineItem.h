// The items of the nodal thermal engine: the root that owns a table of named
// variables, the block base with its equation records and the generic
// convergence step, the base of exchange components, the links between blocks,
// and the optical record of a surface layer.
#pragma once

#include <cstdint>
#include <memory>

#include "base/NArrays.h"
#include "base/NVLibData.h"

class NSolarProfile;

// Result of CheckVariableCodes for a mapped record without a valid code.
constexpr int kBadVariableCode = 292;
// A variable of this code is never enabled.
constexpr int kAlwaysDisabledCode = 990;

// Kind codes of the blocks and the bits of a block's kind byte.
constexpr int kWallBlockCode = 10;
constexpr int kCavityBlockCode = 11;
constexpr int kFaceBlockCode = 12;
constexpr int kBlock45Code = 45;
constexpr int kSystemBlockCode = 46;
constexpr int kBlock110Code = 110;
constexpr uint8_t kKindSystem = 0x01;
constexpr uint8_t kKind45 = 0x02;
constexpr uint8_t kKindWall = 0x04;
constexpr uint8_t kKind110 = 0x08;
constexpr uint8_t kKindCavity = 0x10;
constexpr uint8_t kKindFace = 0x20;
constexpr uint8_t kKindActive = 0x40;
// Bits that a change of code keeps.
constexpr uint8_t kKindKeptBits = 0xC0;
// The kind bit of a block code; 0 for a code that has none.
uint8_t KindBitOfBlockCode(int code);

// Link descriptor of an equation record: the two sources and the limit that
// the convergence step balances against, and the clamp mode.
struct NLinkDescriptor {
    static constexpr int kModePlain = 2;
    static constexpr int kModeClampPositive = 3;  // to [0, limit]
    static constexpr int kModeClampNegative = 4;  // to [limit, 0]

    float sourceA = 0.0f;
    float sourceB = 0.0f;
    float third = 0.0f;
    float limit = 0.0f;
    float clamped = 0.0f;
    int32_t mode = kModePlain;
    int32_t last = 0;
};
// {0, 0, 0, 0, 0, 2, 0}, copied into every new equation record.
extern const NLinkDescriptor DefaultLinkDescriptor;

struct NVariableRecord {
    static constexpr uint8_t kEnabled = 0x01;

    int32_t code = -1;
    uint8_t kind = 0;
    uint8_t variableClass = 255;
    uint8_t flags = 0;
    NVLibConversion conversion1 = nullptr;
    NVLibConversion conversion2 = nullptr;
    float value = 0.0f;
    float previous = 0.0f;
    float older = 0.0f;
    float maximum = 1.0e7f;
    float minimum = -1.0e7f;
    int32_t words[2] = {0, 0};
};

struct NEquationRecord {
    static constexpr uint8_t kGiven = 0x01;     // an input, not solved
    static constexpr uint8_t kExcluded = 0x02;
    static constexpr uint8_t kActive = 0x04;
    static constexpr uint8_t kBalance = 0x08;
    static constexpr uint8_t kCapacity = 0x10;  // the capacity enters the balance

    uint8_t flags = 0;
    float capacity = 0.0f;
    float inverseCapacity = 0.0f;
    float tolerance = 1e-6f;
    float peakA = 0.0f;  // the relative residual of the last step
    float peakB = 0.0f;
    float gain = 2e-7f;  // the step is residual x gain
    NLinkDescriptor link;
};

class NVariableArray : public NArray<NVariableRecord> {
public:
    bool Add(const NVariableRecord& record) { return AddItem(record); }
};

// The root of the engine's items: kind codes, an owned shading profile and the
// table of variables with the map from the item's own variable numbers.
class NEngineItem {
public:
    static constexpr uint8_t kAllEnabled = 0x01;

    NEngineItem();
    NEngineItem(const NEngineItem&) = delete;
    NEngineItem& operator=(const NEngineItem&) = delete;
    virtual ~NEngineItem();

    virtual void SetKindCode(int code) = 0;
    // Links and exchange components read the code only. Returns the record's position.
    virtual int AddVariable(int code, bool given, float capacity, float initialValue) = 0;
    // The class byte of a record of that kind.
    virtual int VariableClass(int position, int kind) const = 0;
    virtual int GlobalTest() { return 0; }

    int GetKindCode() const { return m_kindCode; }
    int GetFirstKindCode() const { return m_firstKindCode; }
    uint8_t GetItemFlags() const { return m_itemFlags; }
    void SetItemFlags(uint8_t flags) { m_itemFlags = flags; }

    NSolarProfile* GetProfile() const { return m_profile.get(); }
    void SetProfile(std::unique_ptr<NSolarProfile> profile);

    // Appends a record of the code with its conversions from the engine's
    // library, kind and class; its position, or -1 when the table is full.
    int AddRecord(int code);
    // Position of the first record of the code, -1 when none.
    int FindRecord(int code) const;
    int GetVariableCount() const { return m_variables.GetCount(); }
    // Position must lie below the count.
    NVariableRecord& GetRecord(int position) { return m_variables.GetAt(position); }
    const NVariableRecord& GetRecord(int position) const { return m_variables.GetAt(position); }
    bool IsValidPosition(int position) const { return position >= 0 && position < m_variables.GetCount(); }

    // The item's variable number maps to a record position (-1 for none).
    void SetMapEntry(int number, int position);
    int GetMapEntry(int number) const;

    // Setters do nothing for a code, number or position that names no record.
    void SetValueByCode(int code, float value);
    // Through the map; a number the map does not hold is taken as a code.
    void SetValueAt(int number, float value);
    void SetVariableValue(int position, float value);
    void SetRecordEnabled(int position, bool on);
    void SetEnabledByCode(int code, bool on);
    void SetAllEnabled(bool on);
    // previous and older take the value, for every record.
    void ShiftValues();
    void SetVariableKind(int position, int kind);
    // 292 when a mapped record has a negative code, else 0.
    int CheckVariableCodes() const;
    // The record's first conversion of the value, or the value without one; with
    // slope, (f(value + 0.01) - f(value)) x 100. The operands go to the conversion.
    double ConvertedValue(int position, float value, const float* second, const float* third, bool slope) const;

protected:
    int m_kindCode = -1;
    int m_firstKindCode = -1;
    // Stores the code, and keeps the first one given.
    void StoreKindCode(int code);

private:
    // Destroyed in the reverse order: the profile, then the map, then the table.
    NVariableArray m_variables;
    NShortArray m_map;
    std::unique_ptr<NSolarProfile> m_profile;
    uint8_t m_itemFlags = 0;
};

class NEquationArray : public NArray<NEquationRecord> {};

// The block base: the kind byte, the equation table beside the variables and
// the generic convergence step. Concrete blocks give the node operations.
class NBlocData : public NEngineItem {
public:
    NBlocData();
    ~NBlocData() override;

    // Blocks alive in the program.
    static int GetLiveCount();

    void SetKindCode(int code) override;
    int AddVariable(int code, bool given, float capacity, float initialValue) override;
    // kind + 2 for a wall or cavity block and a code other than 730 and 750.
    int VariableClass(int position, int kind) const override;
    virtual int GetNodeCount() const { return 0; }
    virtual void SetValueAndNodes(int code, float value) = 0;
    // The flows into the variable's nodes.
    virtual double GetNodeSum(int position) const = 0;
    virtual double GetStepValue(int position) const { return 0.0; }

    uint8_t GetKindByte() const { return m_kindByte; }
    int GetEquationCount() const { return m_equationCount; }
    NEquationRecord& GetEquation(int position) { return m_equations.GetAt(position); }
    const NEquationRecord& GetEquation(int position) const { return m_equations.GetAt(position); }

    // Capacity of the record of the code; the capacity flag follows c > 1e-7.
    void SetCapacity(int code, float c);
    double GetCapacityFlux(int position) const;
    void RaisePeakA(int position, float value);
    void RaisePeakB(int position, float value);
    void CopyLimit(int position);
    int GetRecordClass(int position) const;
    float GetGain(int position) const;
    void SetGiven(int position, bool given);
    // The position after the last record that is not given.
    void UpdateEquationCount();
    // Default link descriptors for every record; peaks of the counted records 0.
    void ResetStepData(int variableClass);
    void UpdateActiveFlag();
    // One step on the records of the class; the largest relative residual.
    double ConvergenceStep(int variableClass);

private:
    void SetCapacityAt(int position, float c);

    uint8_t m_kindByte = 0;
    int m_equationCount = 0;
    NEquationArray m_equations;
};

// The base of exchange components; FluxCalculation is their calculation.
class NExchangeBase : public NEngineItem {
public:
    void SetKindCode(int code) override { StoreKindCode(code); }
    int AddVariable(int code, bool given, float capacity, float initialValue) override { return AddRecord(code); }
    int VariableClass(int position, int kind) const override { return 0; }
    virtual int FluxCalculation() { return 0; }

    NByteArray& GetBuffer() { return m_buffer; }

private:
    NByteArray m_buffer;
};

// A link between blocks: its kind bits and the variable it carries.
class NLinkData : public NEngineItem {
public:
    static constexpr uint8_t kFlagFreeCode30 = 0x02;

    NLinkData();
    ~NLinkData() override;

    // Links alive in the program.
    static int GetLiveCount();

    void SetKindCode(int code) override;
    // The record of the linked variable, mapped as number 0 and disabled.
    int AddVariable(int code, bool given, float capacity, float initialValue) override;
    int VariableClass(int position, int kind) const override;

    uint8_t GetKindBitsA() const { return m_kindBitsA; }
    uint8_t GetKindBitsB() const { return m_kindBitsB; }
    int GetLinkedCode() const { return m_linkedCode; }

private:
    uint8_t m_kindBitsA = 0;
    uint8_t m_kindBitsB = 0;
    int m_linkedCode = -1;
};

// Optical and thermal terms of a surface layer, two sides of nine terms.
class NExchangeData {
public:
    static constexpr uint8_t kFlag0 = 0x01;
    static constexpr uint8_t kFlag1 = 0x02;
    static constexpr uint8_t kChanged = 0x04;
    static constexpr int kTermCount = 9;
    // Terms of a side: direct transmittance, reflectance, absorptance, two
    // scattered terms, diffuse transmittance, absorptance and reflectance, and
    // the layer's absorbed share within a stack.
    enum Term { T0, T1, T2, T3, T4, T5, T6, T7, T8 };

    // Every real unset (-1).
    NExchangeData();
    // Type 0 clear glass (0.88, 0.05) on both sides, type 1 opaque (0, 0);
    // resistance 1, second real and last terms 0, flag bits 0 and 1 clear.
    explicit NExchangeData(int type);
    NExchangeData(const NExchangeData& other);
    NExchangeData& operator=(const NExchangeData& other);
    ~NExchangeData();

    // Records alive in the program.
    static int GetLiveCount();

    uint8_t GetFlags() const { return m_flags; }
    void SetFlags(uint8_t flags) { m_flags = flags; }
    float GetResistance() const { return m_resistance; }
    float GetSecond() const { return m_second; }
    // Side 0 or 1.
    float GetTerm(int side, int term) const { return m_sides[side & 1][term]; }

    void SetSide(int side, float transmittance, float absorptance);
    void SetResistance(float v);
    // One term of a side; marks the record changed.
    void SetTerm(int side, int term, float v);
    // The second real: a layer is massive when its magnitude is 5e-7 or more.
    void SetSecond(float v);
    void ClearChanged() { m_flags &= static_cast<uint8_t>(~kChanged); }
    // Fully transparent: resistance 0 when unset, t0 = t5 = 1, all else 0.
    void Reset();
    void Attenuate(float ft, float fa);
    bool IsSame(const NExchangeData& other) const;
    void CopyFrom(const NExchangeData& other);

private:
    uint8_t m_flags = 0;
    float m_resistance = -1.0f;
    float m_second = -1.0f;
    float m_sides[2][kTermCount];
};
