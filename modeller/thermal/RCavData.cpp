// The air cavity block: its balances, the radiant temperature, the radiant
// exchange between its faces, the sums of its linked systems and the comfort
// of its occupants.
#include "modeller/thermal/RCavData.h"

#include <algorithm>
#include <cmath>

#include "base/NCalendar.h"
#include "base/NCodedString.h"
#include "base/NLaw.h"
#include "base/NUtilities.h"
#include "model/NBRepData.h"
#include "model/NEntityData.h"
#include "model/NOTypData.h"
#include "modeller/thermal/NEngineSettings.h"
#include "modeller/thermal/NSolarGeometry.h"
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
// Comfort: the results at entries 21 to 23 with their option.
constexpr EntryCode kComfortEntries[] = {{21, 931, 0, false}, {22, 932, 0, false}, {23, 933, 0, false}};
constexpr int kComfortOption = 7;
constexpr float kComfortAirSpeed = 0.15f;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kTableSampleOffset = 3600.0;
constexpr int kMonths = 12;

// The values are computed from the series at the first read and kept until the series is replaced;
// built tells the two states apart.
struct ComfortTable {
    NCodedString* series = nullptr;
    NArray<float> values;
    bool built = false;
};
// Two clothing levels, for the whole program.
ComfortTable g_comfortTables[2];
NComfortExtremes g_comfortExtremes;

// The twelve values, then their copy for a window across the new year.
const NArray<float>& ComfortTableValues(int table) {
    ComfortTable& t = g_comfortTables[table];
    if (!t.built) {
        // January sits at index 0 and again at 12, so a window that starts in December can read on
        // without wrapping its index.
        t.values.SetCount(2 * kMonths);
        double start = 0.0;
        for (int month = 1; month <= kMonths; ++month) {
            // February starts at 31 * 86400 = 2678400 s, so its value is read at 2682000 s.
            // Without a series the month gets 0.
            const float v = t.series ? t.series->GetValueAt(start + kTableSampleOffset) : 0.0f;
            t.values[month - 1] = t.values[month - 1 + kMonths] = v;
            start += DaysInMonth(month) * kSecondsPerDay;
        }
        t.built = true;
    }
    return t.values;
}

bool IsEmptySeries(const NCodedString* series) {
    return !series || series->GetRanges().GetCount() == 0;
}

constexpr EntryOption kEntryOptions[] = {{8, 15}, {10, 15}, {9, 16}, {11, 16}, {12, 18}, {13, 18}, {14, 19}, {15, 19}};

}  // namespace

void SetComfortClothingSeries(int table, NCodedString* series) {
    // The mask folds any index onto the two tables. Clearing built makes the next read sample the
    // new series.
    ComfortTable& t = g_comfortTables[table & 1];
    t.series = series;
    t.built = false;
}

const NComfortExtremes& GetComfortExtremes() {
    return g_comfortExtremes;
}

void ResetComfortExtremes() {
    g_comfortExtremes = NComfortExtremes();
}

double RCavData::PercentageDissatisfied(double pmv) {
    // The curve has its minimum close to PMV 0, where it gives 100 - exp(4.558), about 4.6 %. A
    // PMV of 1 gives about 26 %. The small linear term makes the two sides slightly unequal.
    return 100.0 - std::exp(4.558 + 0.0018 * pmv - 0.2552 * pmv * pmv);
}

void RCavData::SetOccupantSeries(int profile, NCodedString* series) {
    m_occupants[profile & 1] = series;
}

RCavData::RCavData() {
    SetKindCode(kCavityBlockCode);
    // Position -1 marks an entry without a variable. The comfort entries keep it when their option
    // is off, and entries 5 to 7 because the block holds those values itself.
    std::fill(std::begin(m_positions), std::end(m_positions), static_cast<int16_t>(-1));
}

int RCavData::GetPosition(int entry) const {
    return entry >= 0 && entry < kEntryCount ? m_positions[entry] : -1;
}

float RCavData::GetCavityValue(int entry) const {
    if (entry == kOperative) return m_operative;
    // Entries 6 and 7 map to indices 0 and 1 of the step results that MakeOneConvergenceStep
    // stores.
    if (entry == kStepResult2 || entry == kStepResult3) return m_stepResult[entry - kStepResult2];
    const int p = GetPosition(entry);
    return IsValidPosition(p) ? GetRecord(p).value : 0.0f;
}

void RCavData::SetCavityValue(int entry, float value) {
    const int p = GetPosition(entry);
    if (p < 0) return;
    // The cap follows the air temperature stored at this moment, so when both change the air has
    // to be set first. A negative moisture becomes 0, and a value that is not a number fails the
    // comparison and becomes the cap.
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
    // An absent entry has position -1, so a position of -1 can pass the test above; it is stopped
    // here before the equation is read.
    if (!IsValidPosition(position)) return 0.0;
    const NEquationRecord& e = GetEquation(position);
    // Only an equation with a capacity that is not marked as a balance has a step value.
    if ((e.flags & NEquationRecord::kBalance) || !(e.flags & NEquationRecord::kCapacity)) return 0.0;
    return GetCapacityFlux(position);
}

// For class 2 the result is the clamped step of the air alone, not the largest one of the solver.
// For class 3 the moisture step is stored when option 0 is on, but the largest step is still
// returned.
double RCavData::MakeOneConvergenceStep(int variableClass) {
    const double largest = ConvergenceStep(variableClass);
    if (variableClass == 2) {
        // The node values are separate copies of the block's value, and GetNodeValue prefers them.
        // They are refreshed after the solve so that the faces see the new temperatures.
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

// Classes 0 to 2 reach ComputeAir, which acts on class 2 only; the radiant exchange belongs to
// class 0.
bool RCavData::ComputeDependentValues(int variableClass) {
    if (variableClass < 3) ComputeAir(variableClass);
    if (variableClass == 0) ComputeRadiantExchange();
    return false;
}

// The mean radiant temperature is the weighted sum of the face values plus the radiant gain
// divided by 5 times the total area. The operative temperature is then the mean of air and
// radiant.
void RCavData::ComputeAir(int variableClass) {
    if (variableClass != 2) return;
    const float air = GetCavityValue(kAir);
    // A cavity without faces, or without the radiant variable, takes the air temperature as its
    // radiant one.
    float radiant = air;
    const int p = GetPosition(kRadiant);
    if (!m_faces.empty() && IsValidPosition(p)) {
        const NLinkDescriptor& link = GetEquation(p).link;
        const double q = static_cast<double>(link.sourceA) + link.sourceB;
        // A gain of 100 over an area of 40 adds 100 / (5 * 40) = 0.5. Two faces of weight 0.5 at
        // 20 and 24 then bring the result to 22.5. The guard keeps a zero area from dividing by
        // zero.
        double sum = q / (kRadiantCoefficient * m_totalArea + kRadiantGuard);
        const NNodeData* data = GetNodeData(p);
        for (size_t i = 0; i < m_faces.size(); ++i) {
            // Faces beyond the stored node values count with the block's own value.
            const double tf = data && i < data->values.size() ? data->values[i] : GetRecord(p).value;
            sum += m_faces[i].weight * tf;
        }
        radiant = static_cast<float>(sum);
    }
    SetCavityValue(kRadiant, radiant);
    if (ModelOption(kComfortOption)) ComputeComfort(air, GetCavityValue(kRadiant));
    // This overwrites the node values that the loop above reads, so it has to stay after the loop.
    SetAllDependentVariablesFromBlocValues(p);
    m_operative = 0.5f * (air + radiant);
}

void RCavData::ComputeComfort(float air, float radiant) {
    const auto* texts = dynamic_cast<const NEntityTextData*>(GetEntity());
    // Without texts, or with a first occupancy number of 0 or less, the comfort results and the
    // program-wide extremes stay as they are.
    if (!texts || GetIntField(texts->GetText(kOccupancyText), 0, 0) <= 0) return;
    // The monthly tables are the clothing insulation of two clothing levels and
    // the profile's series the occupants' metabolic rate: a profile's PMV is the
    // mean of its PMVs in the two clothings, at the cavity's air and radiant
    // temperatures and moisture.
    const float moisture = GetCavityValue(kMoisture);
    double pmv[kOccupantProfiles];
    double ppd[kOccupantProfiles];
    // The clothings of this time, read at the first profile that needs them.
    float clothing[2];
    bool clothingRead = false;
    for (int k = 0; k < kOccupantProfiles; ++k) {
        // An empty profile counts with a PMV of 0 and therefore a PPD of about 4.6. If the other
        // profile gives 0.8, the smallest PMV is 0 and the largest 0.8.
        pmv[k] = 0.0;
        if (!IsEmptySeries(m_occupants[k])) {
            if (!clothingRead) {
                for (int table = 0; table < 2; ++table)
                    clothing[table] = MonthlyMeanValue(EngineTime, ComfortTableValues(table));
                clothingRead = true;
            }
            const float metabolism = m_occupants[k]->GetValueAt(EngineTime);
            double sum = 0.0;
            for (int table = 0; table < 2; ++table)
                sum += NLaw::GetPMV(&metabolism, &air, &kComfortAirSpeed, &radiant, &moisture, &clothing[table],
                                    &kAtmosphere);
            pmv[k] = 0.5 * sum;
        }
        ppd[k] = PercentageDissatisfied(pmv[k]);
    }
    const float smallest = static_cast<float>(std::min(pmv[0], pmv[1]));
    const float largest = static_cast<float>(std::max(pmv[0], pmv[1]));
    const float worst = static_cast<float>(std::max(ppd[0], ppd[1]));
    SetVariableValue(GetPosition(kSmallestPMV), smallest);
    SetVariableValue(GetPosition(kLargestPMV), largest);
    SetVariableValue(GetPosition(kLargestPPD), worst);
    // The extremes gather over all cavities and steps until ResetComfortExtremes, so they have to
    // be reset before a new calculation.
    NComfortExtremes& e = g_comfortExtremes;
    e.smallestPMV = std::min(e.smallestPMV, smallest);
    e.largestPMV = std::max(e.largestPMV, largest);
    e.smallestPPD = std::min(e.smallestPPD, static_cast<float>(std::min(ppd[0], ppd[1])));
    e.largestPPD = std::max(e.largestPPD, worst);
}

// The two gains are spread over the faces as a right-hand side, the first by weight and the second
// by area share, and the decomposed exchange matrix turns it into one value per face. These values
// end up in the nodes of kRadiantSum1.
void RCavData::ComputeRadiantExchange() {
    float sums[2] = {0.0f, 0.0f};
    for (int k = 0; k < 2; ++k) {
        const int entry = kRadiantSum1 + k;
        const int p = GetPosition(entry);
        // A sum without a variable stays at 0 and takes no part in the right-hand side.
        if (!IsValidPosition(p)) continue;
        const NLinkDescriptor& link = GetEquation(p).link;
        sums[k] = link.sourceA + link.sourceB;
        SetCavityValue(entry, sums[k]);
    }
    if (m_faces.empty()) return;
    // The matrix is built only while it has no rows, so all faces need their final areas and
    // factors before the first call. Faces added later would not enter it here.
    if (m_radiant.GetRowCount() == 0) BuildRadiantMatrix();
    NNodeData* data = GetNodeData(GetPosition(kRadiantSum1));
    if (!data || data->values.size() < m_faces.size()) return;
    const int n = static_cast<int>(m_faces.size());
    NFloatVector b(n);
    // With weight 0.25, area share 0.5 and sums of 100 and 40 the face gets 25 + 20 = 45. The area
    // shares come from PrepareStep, which has to run first.
    for (int i = 0; i < n; ++i) b[i] = m_faces[i].weight * sums[0] + m_faces[i].areaShare * sums[1];
    // If the solve fails, the nodes keep their earlier values.
    if (!m_radiant.SolveDecomposed(b)) return;
    for (int i = 0; i < n; ++i) data->values[i] = b[i];
}

void RCavData::FillRadiantMatrix(NMatrix& m) const {
    const int n = static_cast<int>(m_faces.size());
    m.SetSize(n);
    m.SetColumnCount(n);
    m.SetAll(0.0f);
    for (int j = 0; j < n; ++j) {
        // For areas 10, 20 and 30 and a factor of 0.5 on the first face, rest is 50 and the first
        // column reads 1, -0.2, -0.3. Its entries off the diagonal add up to minus the factor.
        const double rest = m_totalArea - m_faces[j].area;
        for (int i = 0; i < n; ++i) {
            if (i == j) continue;
            // When the other faces have no area, the part is 0 instead of a division by zero.
            const double spread = rest > kRadiantGuard ? m_faces[i].area / rest : 0.0;
            m.SetAt(i, j, static_cast<float>(-m_faces[j].factor * spread));
        }
        m.SetAt(j, j, 1.0f);
    }
}

void RCavData::BuildRadiantMatrix() {
    if (m_faces.empty()) return;
    // The decomposition replaces the filled matrix, so m_radiant afterwards suits SolveDecomposed
    // and no longer holds the exchange terms. FillRadiantMatrix on another matrix shows those.
    FillRadiantMatrix(m_radiant);
    m_radiant.Decompose();
}

void RCavData::GatherLinkedValues() {
    // The targets are cleared first because the loop below adds to them; repeated calls would
    // otherwise pile up.
    for (int entry = 8; entry <= 15; ++entry) SetVariableValue(GetPosition(entry), 0.0f);
    // Target k of a list receives entry 2 + k of its blocks. Two blocks of the first list with 3
    // and 4 at their entry 2 give 7 at cavity entry 8.
    const int targets[2][4] = {{8, 9, 12, 14}, {10, 11, 13, 15}};
    for (int list = 0; list < 2; ++list)
        for (const NEngineItem* block : m_linked[list])
            for (int k = 0; k < 4; ++k) {
                const int p = GetPosition(targets[list][k]);
                if (IsValidPosition(p)) SetVariableValue(p, GetRecord(p).value + EntryValueOf(*block, 2 + k));
            }
}

// The position is recorded even when the variable could not be added; it is then -1 and reads as
// absent.
void RCavData::AddEntry(int entry, int code, int kind, int nodes) {
    const int p = nodes > 0 ? AddNodeData(code, false, 0.0f, 0.0f, nodes, 2) : AddVariable(code, false, 0.0f, 0.0f);
    m_positions[entry] = static_cast<int16_t>(p);
    if (p >= 0 && kind > 0) SetVariableKind(p, kind);
}

// The face variables come first, then the cavity's own, then the equation count, the enabling and
// the code check. The enabling runs from general to special, and later settings override earlier
// ones.
int RCavData::DefineVariables(int option) {
    const int faceResult = NFaceData::DefineVariables(option);
    if (faceResult != 0) return faceResult;
    // A cavity without faces still gets one node per node variable.
    const int faces = std::max(GetFaceCount(), 1);
    for (const EntryCode& e : kEntries) AddEntry(e.entry, e.code, e.kind, e.nodes ? faces : 0);
    const bool comfort = ModelOption(kComfortOption);
    if (comfort)
        for (const EntryCode& e : kComfortEntries) AddEntry(e.entry, e.code, e.kind, 0);
    // The cavity's own variables are checked with the face's.
    for (const EntryCode& e : kEntries) SetMapEntry(10 + e.entry, m_positions[e.entry]);
    if (comfort)
        for (const EntryCode& e : kComfortEntries) SetMapEntry(10 + e.entry, m_positions[e.entry]);
    UpdateEquationCount();

    const bool owned = OwnerHasFlag1();
    SetAllEnabled(owned);
    // These three codes are on even when the owner lacks its flag. For a flagged owner with a size
    // below 50, the model options in the next block decide instead.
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
        for (const EntryCode& e : kComfortEntries) SetRecordEnabled(GetPosition(e.entry), comfort);
    }
    // A related object switches off everything, including the codes forced on above, so this test
    // has to follow them.
    if (const auto* object = dynamic_cast<const NOTypData*>(GetEntity()))
        if (object->GetRelatedObject()) SetAllEnabled(false);
    // A solid layer has no comfort results, whatever the option says.
    if (GetModel() && GetModel()->IsSolidLayer(GetEntity()))
        for (const EntryCode& e : kComfortEntries) SetRecordEnabled(GetPosition(e.entry), false);

    // A failed check does not change the return value, which stays 0. It is told through GetError
    // and the errors of the current container.
    if (GlobalTest() != 0) {
        m_error = kGlobalTestFailed;
        if (CurrentEngine) CurrentEngine->AddError(kGlobalTestFailed, NString());
    }
    return 0;
}
