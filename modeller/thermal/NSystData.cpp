// Gathering blocks: the extremes and sums of the block of kind 45 and the
// flows of an equipment system.
#include "modeller/thermal/NSystData.h"

#include <algorithm>
#include <cstdio>

#include "model/NBRepData.h"
#include "model/NEntityData.h"
#include "model/NOTypData.h"
#include "modeller/thermal/NEngineSettings.h"
#include "modeller/thermal/NThermalEngine.h"
#include "modeller/thermal/VoluData.h"

namespace {

constexpr int kTemperatureCode = 310;
constexpr int kMoistureCode = 330;
constexpr int kSensibleCode = 780;
constexpr int kLatentCode = 790;
constexpr int kFactorCode1 = 975;
constexpr int kFactorCode2 = 978;
constexpr float kStart = 10000000.0f;
constexpr float kEfficiencyGuard = 1e-7f;
constexpr int kNoEfficiency = 9999;
const char* const kIncoherentLine = "xIncoherence NSystData::DefineVariables\n";
const char* const kNoEfficiencyText = "NSystData::GatherLinkedValues efficiency <= 0";

// A negative position from FindRecord means the item has no variable of that code, and the
// caller's fallback is returned instead.
float ValueOf(const NEngineItem& item, int code, float missing) {
    const int p = item.FindRecord(code);
    return p >= 0 ? item.GetRecord(p).value : missing;
}

// A null entity, a null model or an owner that is not found counts as flag not set, which makes
// NSystData::DefineVariables disable its variables.
bool OwnerHasFlag1(const NEntityData* entity, const NBRepData* model) {
    if (!entity || !model) return false;
    const NOTypData* owner = model->FindOtypByHandle(entity->GetOwnerHandle(), 1);
    return owner && owner->GetFlag(1);
}

}  // namespace

// ---- Block of kind 45 --------------------------------------------------------------

NBloc45Data::NBloc45Data() {
    SetKindCode(kBlock45Code);
}

void NBloc45Data::SetEntity(NEntityData* entity, NBRepData* model) {
    m_entity = entity;
    m_model = model;
}

void NBloc45Data::AddLinkedBlock(NEngineItem* block) {
    if (block) m_linked.push_back(block);
}

float NBloc45Data::GetEntryValue(int entry) const {
    const int p = GetMapEntry(entry);
    return IsValidPosition(p) ? GetRecord(p).value : 0.0f;
}

void NBloc45Data::AddEntry(int entry, int code) {
    SetMapEntry(entry, AddVariable(code, true, 0.0f, 0.0f));
}

// An amount for an unmapped entry is dropped, so NSystData can gather into all six entries
// whichever ones DefineVariables created.
void NBloc45Data::AddToEntry(int entry, float amount) {
    const int p = GetMapEntry(entry);
    if (IsValidPosition(p)) SetVariableValue(p, GetRecord(p).value + amount);
}

int NBloc45Data::DefineVariables() {
    // Entries 0 and 1 share code 310, as 8 and 9 share 780, so they are told apart by entry number
    // and not by code.
    AddEntry(0, kTemperatureCode);
    AddEntry(1, kTemperatureCode);
    AddEntry(8, kSensibleCode);
    AddEntry(9, kSensibleCode);
    if (CavityOptionFromFlag0) {
        AddEntry(10, kLatentCode);
        AddEntry(11, kLatentCode);
    }
    SetAllEnabled(true);
    UpdateEquationCount();
    // The mask clears the kActive bit of each variable's equation and leaves its other flags as
    // they were.
    for (int p = 0; p < GetVariableCount(); ++p)
        GetEquation(p).flags &= static_cast<uint8_t>(~NEquationRecord::kActive);
    UpdateActiveFlag();
    return 0;
}

void NBloc45Data::GatherLinkedValues() {
    for (int p = 0; p < GetVariableCount(); ++p) SetVariableValue(p, 0.0f);
    // The bounds start far outside so that the first temperature replaces both. With no linked
    // block, entry 0 ends at 10000000 and entry 1 at -10000000.
    float smallest = kStart;
    float largest = -kStart;
    float sums[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // 780 positive, negative; 790 positive, negative
    for (const NEngineItem* block : m_linked) {
        const float t = ValueOf(*block, kTemperatureCode, kMissingTemperature);
        smallest = std::min(smallest, t);
        largest = std::max(largest, t);
        const int codes[2] = {kSensibleCode, kLatentCode};
        for (int k = 0; k < 2; ++k) {
            const int p = block->FindRecord(codes[k]);
            if (p < 0) continue;
            const float v = block->GetRecord(p).value;
            // Gains and losses are kept apart rather than netted: 780 values of 50, -20 and 30
            // give 80 in entry 8 and -20 in entry 9.
            if (v > 0.0f) sums[2 * k] += v;
            if (v < 0.0f) sums[2 * k + 1] += v;
        }
    }
    const struct {
        int entry;
        float value;
    } results[] = {{0, smallest}, {1, largest}, {8, sums[0]}, {9, sums[1]}, {10, sums[2]}, {11, sums[3]}};
    for (const auto& r : results) SetVariableValue(GetMapEntry(r.entry), r.value);
}

// ---- Systems -------------------------------------------------------------------------

NSystData::NSystData() {
    // The base constructor has already set the code of block 45; this call replaces it.
    SetKindCode(kSystemBlockCode);
}

void NSystData::AddLink(NLinkData* link) {
    if (link) m_links.push_back(link);
}

int NSystData::DefineVariables() {
    const NEntityData* entity = GetEntity();
    if (!entity) return 0;
    // An entity of neither class only prints the line and carries on; unless it is MAI, it then
    // takes the same branch as class CR.
    if (!entity->IsClassSR() && !entity->IsClassCR()) std::fputs(kIncoherentLine, stdout);
    if (entity->IsMAI()) return 0;
    if (entity->IsClassSR()) {
        const bool tai = entity->IsTAI();
        const bool hre = entity->IsHRE();
        if (tai) {
            AddEntry(0, kSensibleCode);
            AddEntry(2, kSensibleCode);
        }
        if (hre) {
            AddEntry(1, kLatentCode);
            AddEntry(3, kLatentCode);
        }
        if (tai || hre) {
            AddEntry(4, kFactorCode1);
            AddEntry(5, kFactorCode2);
        }
    } else {
        if (entity->IsBOD() || entity->IsEQP()) {
            AddEntry(1, kLatentCode);
            AddEntry(3, kLatentCode);
        }
        AddEntry(0, kSensibleCode);
        AddEntry(2, kSensibleCode);
        if (entity->IsLMP() || entity->IsEQP()) {
            AddEntry(4, kFactorCode1);
            AddEntry(5, kFactorCode2);
        }
    }
    if (OwnerHasFlag1(entity, GetModel())) {
        SetAllEnabled(true);
        // Sensible entries 0 and 2 share option 15 and latent entries 1 and 3 share option 16, so
        // a flow and its counterpart through the efficiency are switched together. Entries 4 and 5
        // each have their own option.
        const struct {
            int entry;
            int option;
        } byOption[] = {{0, 15}, {2, 15}, {1, 16}, {3, 16}, {4, 18}, {5, 19}};
        for (const auto& e : byOption) SetRecordEnabled(GetMapEntry(e.entry), ModelOption(e.option));
    } else {
        SetAllEnabled(false);
    }
    UpdateEquationCount();
    for (int p = 0; p < GetVariableCount(); ++p)
        GetEquation(p).flags &= static_cast<uint8_t>(~NEquationRecord::kActive);
    UpdateActiveFlag();
    return CheckVariableCodes();
}

void NSystData::GatherLinkedValues() {
    // The entries are accumulated below, so without this reset a second gathering would add to the
    // totals of the first.
    for (int entry = 0; entry <= 5; ++entry) SetVariableValue(GetMapEntry(entry), 0.0f);
    bool refused = false;
    for (const NLinkData* link : m_links) {
        // Only a link's first variable is read, so a link without variables must be skipped before
        // record 0 is accessed.
        if (link->GetVariableCount() == 0) continue;
        const float v = link->GetRecord(0).value;
        const bool moisture = link->GetLinkedCode() == kMoistureCode;
        AddToEntry(moisture ? 1 : 0, v);
        // An efficiency of 1 or more passes the value unchanged. Below 1 it is divided: a value of
        // 100 at 0.8 gives about 125.
        if (m_efficiency >= 1.0f) {
            AddToEntry(moisture ? 3 : 2, v);
        } else if (m_efficiency > 0.0f) {
            // The guard keeps the divisor at 1e-7 or more, which bounds the result for a tiny
            // positive efficiency.
            AddToEntry(moisture ? 3 : 2, v / (m_efficiency + kEfficiencyGuard));
        } else {
            refused = true;
        }
    }
    // The flag gives one error per gathering, however many links were refused. Entries 0 and 1
    // still hold the links' sums, while 2 to 5 stay at zero.
    if (refused && CurrentEngine) CurrentEngine->AddError(kNoEfficiency, NString(kNoEfficiencyText));
    // This must follow the link loop, as it reads the finished entries 2 and 3. With 100 and 50
    // there and factors 2 and 3, entry 4 becomes 20 + 10 = 30 and entry 5 becomes 300 + 150 = 450.
    for (int entry : {2, 3}) {
        const float a = GetEntryValue(entry);
        AddToEntry(4, a * m_factor1 * 0.1f);
        AddToEntry(5, a * m_factor2);
    }
}
