// The thermal engine container: reading its settings from the building model,
// and the release of the network it holds.
#include "modeller/thermal/NThermalEngine.h"

#include "model/NBRepData.h"
#include "model/NDvxFile.h"
#include "model/NEntityData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "modeller/model/NModelTrace.h"
#include "modeller/thermal/NEngineSettings.h"
#include "modeller/thermal/NSolarGeometry.h"
#include "modeller/thermal/NWindData.h"
#include "modeller/thermal/RCavData.h"

namespace {

constexpr float kFullySunlit = 0.999995f;
constexpr int kOptionTextB = 1;
constexpr int kVersionParameterCell = 9;
constexpr int kBuildingOrientationText = 4;
constexpr int kGasValueTextA = 5;
constexpr int kGasValueTextB = 6;
const char* const kUnknownBlockLine = "*********";

struct KindTest {
    uint8_t bit;
    int code;
};
// In the order the bits are tested: a byte with several bits is the first one's.
constexpr KindTest kDeletionOrder[] = {
    {kKindWall, kWallBlockCode}, {kKindCavity, kCavityBlockCode}, {kKindSystem, kSystemBlockCode},
    {kKind45, kBlock45Code},     {kKindFace, kFaceBlockCode},
};

// Value text i of a material or of a text entity; null for another entity.
const NString* ValueText(const NEntityData* entity, int i) {
    if (const auto* material = dynamic_cast<const NMateData*>(entity)) return &material->GetText(i);
    if (const auto* textEntity = dynamic_cast<const NEntityTextData*>(entity)) return &textEntity->GetText(i);
    return nullptr;
}

}  // namespace

int BlockCodeOfKindByte(uint8_t kindByte) {
    for (const KindTest& test : kDeletionOrder)
        if (kindByte & test.bit) return test.code;
    return -1;
}

bool NExchangeRecord::SolarShadeFactor(const NSunDirection& sun, float& angle, bool wanted, float& factor) const {
    if (!profile) return false;
    angle = profile->IncidenceCosine(sun.azimuth, sun.height);
    if (angle <= 0.0f)
        factor = 0.0f;
    else
        factor = wanted ? profile->SunlitFraction(sun.azimuth, sun.height) : 1.0f;
    return factor < kFullySunlit;
}

NThermalEngine::NThermalEngine() = default;

NThermalEngine::~NThermalEngine() {
    ClearNetwork();
    // Blocks report into the current container; it must not outlive it.
    if (CurrentEngine == this) CurrentEngine = nullptr;
}

void NThermalEngine::Report(const char* french, const char* english) {
    const char* text = GetFrenchFlag() ? french : english;
    AddError(kEngineMissingData, NString(text));
    ModelTrace("%s\n", text);
}

void NThermalEngine::Init(int mode, const NString& title, NBRepData* model) {
    SetSetting(mode);
    m_title = title;
    m_model = model;
    ReadModelOptions(model);
    CurrentEngine = this;
    // The comfort extremes are those of this calculation.
    ResetComfortExtremes();
    BuildingAzimuth = 0.0f;
    m_parameter = 0.0f;
    m_gasValueA = m_gasValueB = 0.0f;
    StudyFlag1 = StudyFlag2 = StudyFlag3 = StudyFlag6 = 0;
    if (!model) {
        Report("Moteur thermique : pas de mod\xE8le de b\xE2timent", "Thermal engine: no building model");
        return;
    }

    const NString parameter = model->HasSpecialRow(kDvxVersionRow)
                                  ? model->GetTable().GetCell(model->GetSpecialRowIndex(kDvxVersionRow),
                                                              kVersionParameterCell)
                                  : NString();

    if (const NOTypData* building = model->FindFirstOfType(NString("BUI")))
        BuildingAzimuth = building->GetText(kBuildingOrientationText).ToReal();
    else
        Report("Moteur thermique : le mod\xE8le n'a pas d'objet b\xE2timent (BUI)",
               "Thermal engine: the model has no building object (BUI)");

    m_parameter = parameter.ToReal();

    StudyFlag1 = model->GetOptionFlag(kOptionTextB, 1) ? 1 : 0;
    StudyFlag2 = model->GetOptionFlag(kOptionTextB, 2) ? 1 : 0;
    StudyFlag3 = model->GetOptionFlag(kOptionTextB, 3) ? 1 : 0;
    StudyFlag6 = model->GetOptionFlag(kOptionTextB, 6) ? 1 : 0;

    NEntityRef found;
    model->ExecuteGetOrder(found, NString("CLS"), NString("GAS"));
    const NString* gasA = ValueText(found.GetEntity(), kGasValueTextA);
    const NString* gasB = ValueText(found.GetEntity(), kGasValueTextB);
    if (gasA && gasB) {
        m_gasValueA = gasA->ToReal();
        m_gasValueB = gasB->ToReal();
    } else {
        Report("Moteur thermique : le mod\xE8le n'a pas de classe de gaz (GAS)",
               "Thermal engine: the model has no gas class (GAS)");
    }
}

void NThermalEngine::ClearNetwork() {
    ClearMessages();
    ResetErrorCount();
    DeleteElements();
}

bool NThermalEngine::DeleteElements() {
    // Every block goes through its own destructor; one of no known kind is
    // still reported, as the kind byte says the network is inconsistent.
    for (std::unique_ptr<NBlocData>& block : m_blocks) {
        if (BlockCodeOfKindByte(block->GetKindByte()) < 0) {
            ModelTrace("%s\n", kUnknownBlockLine);
            AddError(kEngineMissingData, NString(kUnknownBlockLine));
        }
        block.reset();
    }
    m_blocks.clear();
    m_links.clear();
    m_windowExchanges.clear();
    // The exchanges point at profiles of the items just deleted.
    m_exchanges.clear();
    return false;
}

void NThermalEngine::AddBlock(std::unique_ptr<NBlocData> block) {
    if (block) m_blocks.push_back(std::move(block));
}

void NThermalEngine::AddLink(std::unique_ptr<NLinkData> link) {
    if (link) m_links.push_back(std::move(link));
}

void NThermalEngine::AddWindowExchange(std::unique_ptr<NWindData> exchange) {
    if (exchange) m_windowExchanges.push_back(std::move(exchange));
}

void NThermalEngine::AddExchangeRecord(const NExchangeRecord& record) {
    m_exchanges.push_back(record);
}
