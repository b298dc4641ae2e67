// Node blocks of the engine: node data of the variables, the faces of an air
// volume with their area shares, and the sun mask of a face.
#include "modeller/thermal/VoluData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NEntityData.h"
#include "model/NOTypData.h"
#include "modeller/thermal/NEngineSettings.h"

namespace {

// Raised by the constructor and lowered by the destructor of NNodeData, so it tells how many
// objects exist at the moment.
int g_liveNodeData = 0;

constexpr float kAreaLimit = 1e-7f;
constexpr float kAtmosphere = 101325.0f;
constexpr float kLatentHeat = 2.5e6f;
constexpr int kTemperatureCode = 310;
constexpr int kMoistureCode = 330;
constexpr int kRadiantCode = 320;
constexpr int kTemperatureText = 1;
constexpr int kHumidityText = 2;
const char* const kWallFaceValueLine = "VoluData::SetFaceValueByVI Brick\n";
const char* const kWallSpreadLine = "VoluData::SetAllDependentVariablesFromBlocValues Brick\n";

// Node variables of a face of kind 12, at entries 25 to 32.
constexpr int kFace12Codes[] = {510, 520, 220, 210, 420, 430, 910, 990};
constexpr int kFace12FirstEntry = 25;
// Of the eight codes above, 220, 210 and 990 are missing here and stay disabled after
// DefineVariables.
constexpr int kFace12Enabled[] = {510, 520, 420, 430, 910};

float EntityReal(const NEntityData* entity, int text) {
    // A null entity, or one that carries no texts, reads as 0.
    const auto* t = dynamic_cast<const NEntityTextData*>(entity);
    return t ? static_cast<float>(t->GetText(text).ToReal()) : 0.0f;
}

}  // namespace

bool ModelOption(int n) {
    const int word = ModelOptionWordOfCharacter(n);
    // A negative word means that the option has no place in the model, which counts as off. Only
    // the value 1 is on; other values are off too.
    return word >= 0 && ModelOptions[word] == 1;
}

// The entry leads to a position and the position to the record. An entry without a valid position
// adds 0 to the sums of GatherLinkedValues.
float EntryValueOf(const NEngineItem& item, int entry) {
    const int p = item.GetMapEntry(entry);
    return item.IsValidPosition(p) ? item.GetRecord(p).value : 0.0f;
}

// Values and previous values start equal, so the first step sees no change over time. The number
// of accumulators is independent of the number of nodes.
NNodeData::NNodeData(int nodes, float initial, int accumulatorCount)
    : values(static_cast<size_t>(nodes), initial),
      previous(static_cast<size_t>(nodes), initial),
      flows(static_cast<size_t>(nodes), 0.0f),
      accumulators(static_cast<size_t>(accumulatorCount), 0.0f) {
    ++g_liveNodeData;
}

NNodeData::~NNodeData() {
    --g_liveNodeData;
}

int NNodeData::GetLiveCount() {
    return g_liveNodeData;
}

// ---- VoluData ----------------------------------------------------------------------

VoluData::VoluData() = default;

VoluData::~VoluData() = default;

void VoluData::SetEntity(NEntityData* entity, NBRepData* model) {
    m_entity = entity;
    m_model = model;
}

// The owner is looked up anew at each call. Without an entity or a model it is null, and
// OwnerHasFlag1 then answers false.
NOTypData* VoluData::GetOwnerObject() const {
    if (!m_entity || !m_model) return nullptr;
    return m_model->FindOtypByHandle(m_entity->GetOwnerHandle(), 1);
}

bool VoluData::OwnerHasFlag1() const {
    const NOTypData* owner = GetOwnerObject();
    return owner && owner->GetFlag(1);
}

double VoluData::GetNodeSum(int position) const {
    const NNodeData* data = GetNodeData(position);
    if (!data) return 0.0;
    double sum = 0.0;
    // The sum stops at the shorter of the stored flows and the node count. A negative count is
    // raised to 0 first, since the cast to an unsigned size would make it huge.
    const size_t n = std::min(data->flows.size(), static_cast<size_t>(std::max(m_nodeCount, 0)));
    for (size_t i = 0; i < n; ++i) sum += data->flows[i];
    return sum;
}

// The vector runs parallel to the variables. A variable without node data has an empty slot or
// lies past the end, and both give null.
NNodeData* VoluData::GetNodeData(int position) const {
    if (position < 0 || position >= static_cast<int>(m_nodeData.size())) return nullptr;
    return m_nodeData[static_cast<size_t>(position)].get();
}

void VoluData::SetFaceValueByVI(int node, int position, float value) {
    // A wall keeps its node temperatures in its sandwich, not here.
    if (GetKindByte() & kKindWall) std::fputs(kWallFaceValueLine, stdout);
    NNodeData* data = GetNodeData(position);
    if (data && node >= 0 && node < static_cast<int>(data->values.size())) data->values[static_cast<size_t>(node)] = value;
}

void VoluData::ClearAccumulators() {
    for (auto& data : m_nodeData)
        if (data) std::fill(data->accumulators.begin(), data->accumulators.end(), 0.0f);
}

// The node argument indexes the accumulators, not the node values: with 2 accumulators, only 0 and
// 1 are taken and other indices are ignored.
void VoluData::AddToAccumulator(int node, int position, double amount) {
    NNodeData* data = GetNodeData(position);
    if (data && node >= 0 && node < static_cast<int>(data->accumulators.size()))
        data->accumulators[static_cast<size_t>(node)] += static_cast<float>(amount);
}

void VoluData::SetAllDependentVariablesFromBlocValues(int position) {
    if (GetKindByte() & kKindWall) std::fputs(kWallSpreadLine, stdout);
    NNodeData* data = GetNodeData(position);
    // Leaving here on missing node data also keeps a position such as -1 from reaching GetRecord.
    if (!data) return;
    std::fill(data->values.begin(), data->values.end(), GetRecord(position).value);
}

int VoluData::AddNodeData(int code, bool given, float capacity, float initialValue, int nodes, int accumulators) {
    // The node data exists before the value is spread to it.
    auto data = std::make_unique<NNodeData>(nodes, initialValue, accumulators);
    // The new variable is expected at the next free position. With 5 variables the slot list grows
    // to at least 6, the data goes to slot 5, and AddVariable has to return 5.
    const int expected = GetVariableCount();
    if (static_cast<int>(m_nodeData.size()) <= expected) m_nodeData.resize(static_cast<size_t>(expected) + 1);
    m_nodeData[static_cast<size_t>(expected)] = std::move(data);
    const int p = AddVariable(code, given, capacity, initialValue);
    // If the variable lands elsewhere or is refused, the slot is emptied again, so that no node
    // data stays behind without its variable.
    if (p != expected) {
        m_nodeData[static_cast<size_t>(expected)].reset();
        return -1;
    }
    return p;
}

// ---- NFaceData ---------------------------------------------------------------------

void NFaceData::AddFace(const NFaceRecord& face) {
    m_faces.push_back(face);
    m_totalArea += face.area;
}

void NFaceData::AddLinkedBlock(int list, NEngineItem* block) {
    // Null blocks are dropped here, because GatherLinkedValues dereferences each list member
    // without a test. The mask folds the list number onto 0 or 1.
    if (block) m_linked[list & 1].push_back(block);
}

void NFaceData::SetValueAndNodes(int code, float value) {
    const int p = FindRecord(code);
    SetVariableValue(p, value);
    if (NNodeData* data = GetNodeData(p)) std::fill(data->values.begin(), data->values.end(), value);
}

// The flows add up over the calls until ResetTemporaryData clears them; GetNodeSum gives their
// total. A position without node data or a node out of range is ignored.
void NFaceData::AddNodeFlow(int position, int node, double amount) {
    NNodeData* data = GetNodeData(position);
    if (data && node >= 0 && node < static_cast<int>(data->flows.size()))
        data->flows[static_cast<size_t>(node)] += static_cast<float>(amount);
}

// The node's own value comes first, then the block's value for a missing node, and 0 when the
// position is not valid either.
double NFaceData::GetNodeValue(int position, int node) const {
    const NNodeData* data = GetNodeData(position);
    if (data && node >= 0 && node < static_cast<int>(data->values.size())) return data->values[static_cast<size_t>(node)];
    return IsValidPosition(position) ? GetRecord(position).value : 0.0;
}

void NFaceData::SetFaceValueByVI(int node, int position, float value) {
    NNodeData* data = GetNodeData(position);
    if (data && node >= 0 && node < static_cast<int>(data->values.size())) data->values[static_cast<size_t>(node)] = value;
}

void NFaceData::ResetTemporaryData(int variableClass) {
    ResetStepData(variableClass);
    for (int p = 0; p < GetVariableCount(); ++p) {
        // A negative class clears the flows of all variables; otherwise those of other classes
        // keep theirs.
        if (variableClass >= 0 && GetRecordClass(p) != variableClass) continue;
        if (NNodeData* data = GetNodeData(p)) std::fill(data->flows.begin(), data->flows.end(), 0.0f);
    }
}

// The shares need the total of the kind 1 faces, hence two passes. Kind 1 faces of 10 and 30 get
// 0.25 and 0.75, and a face of another kind gets 0. A factor of 0.8 on the first makes its share
// factor 0.2.
void NFaceData::PrepareStep() {
    double sharing = 0.0;
    for (const NFaceRecord& face : m_faces)
        if (face.kind == 1) sharing += face.area;
    for (NFaceRecord& face : m_faces) {
        // With a total of at most 1e-7 all shares are 0, which avoids dividing by almost nothing.
        face.areaShare = face.kind == 1 && sharing > kAreaLimit ? static_cast<float>(face.area / sharing) : 0.0f;
        face.shareFactor = face.areaShare * face.factor;
    }
}

void NFaceData::ShiftTime() {
    for (int p = 0; p < GetVariableCount(); ++p)
        if (NNodeData* data = GetNodeData(p)) data->previous = data->values;
    ShiftValues();
}

// Temperature and humidity come from the entity's texts. The humidity is turned into a ratio at
// that temperature before the moisture variable is added, because the variable starts from the
// ratio.
int NFaceData::DefineVariables(int option) {
    const int faces = std::max(GetFaceCount(), 1);
    SetNodeCount(faces);
    float temperature = EntityReal(GetEntity(), kTemperatureText);
    float humidity = EntityReal(GetEntity(), kHumidityText);
    SetMapEntry(kEntryTemperature, AddNodeData(kTemperatureCode, false, 0.0f, temperature, faces, 2));
    const NVLibConversion toRatio = EngineVariables().GetConversion2(kMoistureCode);
    const float ratio = toRatio ? static_cast<float>(toRatio(&humidity, &temperature, &kAtmosphere)) : 0.0f;
    SetMapEntry(kEntryMoisture, AddNodeData(kMoistureCode, false, 0.0f, ratio, faces, 2));
    // Without a time step the moisture has no capacity per step.
    const double perStep = EngineTimeStep > 0.0 ? m_v1 * m_v2 * kLatentHeat / EngineTimeStep : 0.0;
    // The capacity is set by code, so the moisture variable has to be added first.
    SetCapacity(kMoistureCode, static_cast<float>(perStep));
    SetMapEntry(kEntryRadiant, AddNodeData(kRadiantCode, false, 0.0f, temperature, faces, 2));
    return 0;
}

float NFaceData::GetEntryValue(int entry) const {
    const int p = GetMapEntry(entry);
    return IsValidPosition(p) ? GetRecord(p).value : 0.0f;
}

void NFaceData::SetEntryValue(int entry, float value) {
    SetVariableValue(GetMapEntry(entry), value);
}

// ---- Face of kind 12 -------------------------------------------------------------

NFace12Data::NFace12Data() {
    SetKindCode(kFaceBlockCode);
}

void NFace12Data::SetMask(const std::vector<float>& heights) {
    m_mask = heights;
    // A shorter list is filled up with heights of 0 and a longer one is cut, so each sector that
    // MaskSector returns has a height.
    m_mask.resize(kMaskSectors, 0.0f);
    m_masked = true;
}

int NFace12Data::MaskSector(float azimuth) {
    // Converting a value that is not finite to int is undefined, so such an azimuth goes to sector
    // 0.
    if (!std::isfinite(azimuth)) return 0;
    // +180 degrees is the same direction as -180: sector 36 wraps to 0.
    const int sector = static_cast<int>((azimuth + 180.0f) / 10.0f);
    // Azimuth 0 gives sector 18. The remainder of a negative number is negative in C++, so the
    // count is added once more: -200 gives -2 and then 34, the sector of 160.
    return ((sector % kMaskSectors) + kMaskSectors) % kMaskSectors;
}

bool NFace12Data::ComputeDependentValues(int variableClass) {
    // The mask is evaluated for classes below 1 only; other classes leave the sunlit entry as it
    // is.
    if (variableClass >= 1) return false;
    float sunlit = 1.0f;
    // A sun exactly at the mask height counts as hidden: with a height of 15, the sun at 15 gives
    // 0 and at 16 gives 1. Without a mask the face stays sunlit.
    if (m_masked && GetEntryValue(kEntrySunHeight) <= m_mask[static_cast<size_t>(MaskSector(GetEntryValue(kEntrySunAzimuth)))])
        sunlit = 0.0f;
    SetEntryValue(kEntrySunlit, sunlit);
    return false;
}

int NFace12Data::DefineVariables(int option) {
    NFaceData::DefineVariables(option);
    const int faces = std::max(GetFaceCount(), 1);
    int entry = kFace12FirstEntry;
    // The entries follow the order of the code list, from 510 at entry 25 to 990 at entry 32, so
    // reordering the list would move the results.
    for (int code : kFace12Codes) SetMapEntry(entry++, AddNodeData(code, false, 0.0f, 0.0f, faces, 2));
    UpdateEquationCount();
    // Everything is switched off first and the wanted codes are switched on after it; the other
    // way round none would remain. The radiant code 320 stays off for this face.
    SetAllEnabled(false);
    SetEnabledByCode(kTemperatureCode, true);
    SetEnabledByCode(kMoistureCode, ModelOption(0));
    for (int code : kFace12Enabled) SetEnabledByCode(code, true);
    // The active flag is refreshed only after the last change to the enabled codes.
    UpdateActiveFlag();
    return CheckVariableCodes();
}
