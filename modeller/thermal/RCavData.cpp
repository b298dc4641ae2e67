// The air cavity block: its balances, the radiant temperature, the radiant
// exchange between its faces and the sums of its linked systems.
#include "modeller/thermal/RCavData.h"

#include <algorithm>

#include "base/NLaw.h"
#include "model/NBRepData.h"
#include "model/NEntityData.h"
#include "model/NOTypData.h"
#include "modeller/thermal/NEngineSettings.h"
#include "modeller/thermal/NThermalEngine.h"

namespace {

constexpr float kSaturationShare = 98.0f;
constexpr float kAtmosphere = 101325.0f;
constexpr float kLargeCavity = 50.0f;
constexpr double kRadiantGuard = 1e-7;
constexpr double kRadiantCoefficient = 5.0;
constexpr int kAirCode = 730;
constexpr int kMoistureCode = 750;
constexpr int kFaceMoistureCode = 330;
constexpr int kFaceRadiantCode = 320;

struct EntryCode {
    int entry;
    int code;
    int kind;  // the class the balance is solved in, or 0
    bool nodes;
};
// The cavity's own variables; 5 to 7 are the block's values.
constexpr EntryCode kEntries[] = {
    {0, kAirCode, 2, true},  {1, kMoistureCode, 3, false}, {2, 490, 0, true},  {3, 780, 0, true},
    {4, 790, 0, false},      {8, 780, 0, false},           {9, 790, 0, false}, {10, 780, 0, false},
    {11, 790, 0, false},     {12, 975, 0, false},          {13, 975, 0, false}, {14, 978, 0, false},
    {15, 978, 0, false},
};

struct EntryOption {
    int entry;
    int option;
};
constexpr EntryOption kEntryOptions[] = {{8, 15}, {10, 15}, {9, 16}, {11, 16}, {12, 18}, {13, 18}, {14, 19}, {15, 19}};

}  // namespace

RCavData::RCavData() {
    SetKindCode(kCavityBlockCode);
    std::fill(std::begin(m_positions), std::end(m_positions), static_cast<int16_t>(-1));
}

int RCavData::GetPosition(int entry) const {
    return entry >= 0 && entry < kEntryCount ? m_positions[entry] : -1;
}

float RCavData::GetCavityValue(int entry) const {
    if (entry == kOperative) return m_operative;
    if (entry == kStepResult2 || entry == kStepResult3) return m_stepResult[entry - kStepResult2];
    const int p = GetPosition(entry);
    return IsValidPosition(p) ? GetRecord(p).value : 0.0f;
}

void RCavData::SetCavityValue(int entry, float value) {
    const int p = GetPosition(entry);
    if (p < 0) return;
    if (entry == kMoisture) {
        const float air = GetCavityValue(kAir);
        const float cap = static_cast<float>(NLaw::GetHumidityRatio(&kSaturationShare, &air, &kAtmosphere));
        SetVariableValue(p, value <= cap ? (value > 0.0f ? value : 0.0f) : cap);
        return;
    }
    SetVariableValue(p, value);
}

int RCavData::GlobalTest() {
    return CheckVariableCodes();
}

double RCavData::GetStepValue(int position) const {
    if (position != GetPosition(kAir) && position != GetPosition(kMoisture)) return 0.0;
    if (!IsValidPosition(position)) return 0.0;
    const NEquationRecord& e = GetEquation(position);
    if ((e.flags & NEquationRecord::kBalance) || !(e.flags & NEquationRecord::kCapacity)) return 0.0;
    return GetCapacityFlux(position);
}

double RCavData::MakeOneConvergenceStep(int variableClass) {
    const double largest = ConvergenceStep(variableClass);
    if (variableClass == 2) {
        SetAllDependentVariablesFromBlocValues(GetPosition(kAir));
        SetAllDependentVariablesFromBlocValues(GetPosition(kRadiant));
        const int p = GetPosition(kAir);
        m_stepResult[0] = IsValidPosition(p) ? GetEquation(p).link.clamped : 0.0f;
        return m_stepResult[0];
    }
    if (variableClass == 3 && ModelOption(0)) {
        const int p = GetPosition(kMoisture);
        m_stepResult[1] = IsValidPosition(p) ? GetEquation(p).link.clamped : 0.0f;
    }
    return largest;
}

bool RCavData::ComputeDependentValues(int variableClass) {
    if (variableClass < 3) ComputeAir(variableClass);
    if (variableClass == 0) ComputeRadiantExchange();
    return false;
}

void RCavData::ComputeAir(int variableClass) {
    if (variableClass != 2) return;
    const float air = GetCavityValue(kAir);
    float radiant = air;
    const int p = GetPosition(kRadiant);
    if (!m_faces.empty() && IsValidPosition(p)) {
        const NLinkDescriptor& link = GetEquation(p).link;
        const double q = static_cast<double>(link.sourceA) + link.sourceB;
        double sum = q / (kRadiantCoefficient * m_totalArea + kRadiantGuard);
        const NNodeData* data = GetNodeData(p);
        for (size_t i = 0; i < m_faces.size(); ++i) {
            const double tf = data && i < data->values.size() ? data->values[i] : GetRecord(p).value;
            sum += m_faces[i].weight * tf;
        }
        radiant = static_cast<float>(sum);
    }
    SetCavityValue(kRadiant, radiant);
    SetAllDependentVariablesFromBlocValues(p);
    m_operative = 0.5f * (air + radiant);
}

void RCavData::ComputeRadiantExchange() {
    float sums[2] = {0.0f, 0.0f};
    for (int k = 0; k < 2; ++k) {
        const int entry = kRadiantSum1 + k;
        const int p = GetPosition(entry);
        if (!IsValidPosition(p)) continue;
        const NLinkDescriptor& link = GetEquation(p).link;
        sums[k] = link.sourceA + link.sourceB;
        SetCavityValue(entry, sums[k]);
    }
    if (m_faces.empty()) return;
    if (m_radiant.GetRowCount() == 0) BuildRadiantMatrix();
    NNodeData* data = GetNodeData(GetPosition(kRadiantSum1));
    if (!data || data->values.size() < m_faces.size()) return;
    const int n = static_cast<int>(m_faces.size());
    NFloatVector b(n);
    for (int i = 0; i < n; ++i) b[i] = m_faces[i].weight * sums[0] + m_faces[i].areaShare * sums[1];
    if (!m_radiant.SolveDecomposed(b)) return;
    for (int i = 0; i < n; ++i) data->values[i] = b[i];
}

void RCavData::FillRadiantMatrix(NMatrix& m) const {
    const int n = static_cast<int>(m_faces.size());
    m.SetSize(n);
    m.SetColumnCount(n);
    m.SetAll(0.0f);
    for (int j = 0; j < n; ++j) {
        const double rest = m_totalArea - m_faces[j].area;
        for (int i = 0; i < n; ++i) {
            if (i == j) continue;
            const double spread = rest > kRadiantGuard ? m_faces[i].area / rest : 0.0;
            m.SetAt(i, j, static_cast<float>(-m_faces[j].factor * spread));
        }
        m.SetAt(j, j, 1.0f);
    }
}

void RCavData::BuildRadiantMatrix() {
    if (m_faces.empty()) return;
    FillRadiantMatrix(m_radiant);
    m_radiant.Decompose();
}

void RCavData::GatherLinkedValues() {
    for (int entry = 8; entry <= 15; ++entry) SetVariableValue(GetPosition(entry), 0.0f);
    const int targets[2][4] = {{8, 9, 12, 14}, {10, 11, 13, 15}};
    for (int list = 0; list < 2; ++list)
        for (const NEngineItem* block : m_linked[list])
            for (int k = 0; k < 4; ++k) {
                const int p = GetPosition(targets[list][k]);
                if (IsValidPosition(p)) SetVariableValue(p, GetRecord(p).value + EntryValueOf(*block, 2 + k));
            }
}

void RCavData::AddEntry(int entry, int code, int kind, int nodes) {
    const int p = nodes > 0 ? AddNodeData(code, false, 0.0f, 0.0f, nodes, 2) : AddVariable(code, false, 0.0f, 0.0f);
    m_positions[entry] = static_cast<int16_t>(p);
    if (p >= 0 && kind > 0) SetVariableKind(p, kind);
}

int RCavData::DefineVariables(int option) {
    const int faceResult = NFaceData::DefineVariables(option);
    if (faceResult != 0) return faceResult;
    const int faces = std::max(GetFaceCount(), 1);
    for (const EntryCode& e : kEntries) AddEntry(e.entry, e.code, e.kind, e.nodes ? faces : 0);
    // The cavity's own variables are checked with the face's.
    for (const EntryCode& e : kEntries) SetMapEntry(10 + e.entry, m_positions[e.entry]);
    UpdateEquationCount();

    const bool owned = OwnerHasFlag1();
    SetAllEnabled(owned);
    for (int code : {kAirCode, kMoistureCode, kFaceRadiantCode}) SetEnabledByCode(code, true);
    if (owned && GetSizeValue() < kLargeCavity) {
        SetEnabledByCode(kFaceMoistureCode, ModelOption(0));
        SetRecordEnabled(GetPosition(kRadiantSum1), true);
        SetRecordEnabled(GetPosition(kRadiantSum2), true);
        SetEnabledByCode(kFaceRadiantCode, ModelOption(9));
        SetRecordEnabled(GetPosition(kRadiant), ModelOption(10));
        SetRecordEnabled(GetPosition(kAir), ModelOption(11));
        SetRecordEnabled(GetPosition(kMoisture), ModelOption(12));
        for (const EntryOption& e : kEntryOptions) SetRecordEnabled(GetPosition(e.entry), ModelOption(e.option));
    }
    if (const auto* object = dynamic_cast<const NOTypData*>(GetEntity()))
        if (object->GetRelatedObject()) SetAllEnabled(false);

    if (GlobalTest() != 0) {
        m_error = kGlobalTestFailed;
        if (CurrentEngine) CurrentEngine->AddError(kGlobalTestFailed, NString());
    }
    return 0;
}
