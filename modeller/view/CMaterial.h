// CMaterial: the material of the wall tools: a coloured graphic element with its thermal
// properties as texts and piecewise-linear property tables (conductivity and heat capacity
// against the state of the layer). CMaterialList holds materials.
#pragma once

#include "base/NString.h"
#include "modeller/view/GElement.h"

#include <memory>
#include <vector>

extern const char* const kLawTable;
extern const char* const kLaw1;
extern const char* const kLaw2;
extern const char* const kLaw3;
extern const char* const kLaw4;

struct NLawPoint {
    float x = 0;
    float y = 0;
};

// Points in increasing x and the slope of each segment. Single precision.
class NLawTable {
public:
    int GetCount() const { return static_cast<int>(m_points.size()); }
    const NLawPoint& GetPoint(int i) const { return m_points[i]; }
    float GetSlope(int i) const { return m_slopes[i]; }
    int GetSlopeCount() const { return static_cast<int>(m_slopes.size()); }
    // The slopes are recomputed by UpdateSlopes.
    void SetCount(int n);
    void SetPoint(int i, float x, float y) { m_points[i] = {x, y}; }
    void UpdateSlopes();
    // Held at the end values outside the table; 0 for an empty table.
    float ValueAt(float x) const;
    // The trapezoid integral between a and b divided by length, negated when b < a; 0 when a
    // and b are within 1e-4.
    float MeanOver(float a, float b, float length) const;
    void CopyFrom(const NLawTable& source);

private:
    std::vector<NLawPoint> m_points;
    std::vector<float> m_slopes;
};

class CMaterial : public GElement {
public:
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override;

    static constexpr int kMaterialCode = 3001;
    static constexpr int kDefaultKind = 3;

    CMaterial();

    int GetCode() const { return m_code; }
    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }

    const NString& GetLawName() const { return m_lawName; }
    // A correlation title becomes its law name; any other text is stored as it is.
    void SetLawName(const NString& text);

    const NString& GetConductivityText() const { return m_conductivity; }
    const NString& GetDensityText() const { return m_density; }
    const NString& GetCapacityText() const { return m_capacity; }
    void SetConductivityText(const NString& text) { m_conductivity = text; }
    void SetDensityText(const NString& text) { m_density = text; }
    void SetCapacityText(const NString& text) { m_capacity = text; }
    // The two further property texts (index 0 and 1).
    const NString& GetExtraText(int index) const { return m_extra[index != 0 ? 1 : 0]; }
    void SetExtraText(int index, const NString& text) { m_extra[index != 0 ? 1 : 0] = text; }

    NLawTable& CapacityTable() { return m_capacityTable; }
    NLawTable& ConductivityTable() { return m_conductivityTable; }
    NLawTable& ThirdTable() { return m_thirdTable; }
    const NLawTable& CapacityTable() const { return m_capacityTable; }
    const NLawTable& ConductivityTable() const { return m_conductivityTable; }
    const NLawTable& ThirdTable() const { return m_thirdTable; }

    float GetConductivityFromLaw(float x) const { return m_conductivityTable.ValueAt(x); }
    float GetCapacityFromLaw(float x) const { return m_capacityTable.ValueAt(x); }
    void GetMeanConductivity(float a, float b, float length, float& result) const {
        result = m_conductivityTable.MeanOver(a, b, length);
    }
    void UpdateLawSlopes();

    // Kind, name, property texts, law name, tables and colour of the source.
    void Copy(const CMaterial& source);

private:
    int m_code = kMaterialCode;
    int m_kind = kDefaultKind;
    NString m_lawName;
    NString m_conductivity;
    NString m_density;
    NString m_capacity;
    NString m_extra[2];
    NString m_spare[2];
    NLawTable m_capacityTable;
    NLawTable m_conductivityTable;
    NLawTable m_thirdTable;
};

class CMaterialList : public NDrawRoot {
public:
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override;

    // Takes the material, appends it and gives it back.
    CMaterial* Add(std::unique_ptr<CMaterial> material);
    int GetCount() const { return static_cast<int>(m_materials.size()); }
    CMaterial* GetAt(int i) const { return m_materials[i].get(); }
    void RemoveAt(int i) { m_materials.erase(m_materials.begin() + i); }

private:
    std::vector<std::unique_ptr<CMaterial>> m_materials;
};
