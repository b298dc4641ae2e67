// The validity check that the building window runs after reading a file
// (materials, then the paintings of the surfaces' outer layers, then the
// objects) and the debug prints of materials and objects, written to the
// model's trace log.
#include "model/NBRepData.h"

#include "base/NMessageList.h"
#include "model/NEnetData.h"
#include "model/NEntityCast.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NRing.h"
#include "modeller/model/NModelQueries.h"
#include "modeller/model/NModelTrace.h"

namespace {

// Validates a loaded model and traces its contents. CheckData goes through CheckLayers, which
// itself starts with CheckMaterials, and the objects are checked only if both passed. Findings on
// materials and paintings go through ReportIfFalse with the caller's message list, while a
// rejected object answers false and prints itself to the trace. An object's print adds its power
// mode if it is a regulator and its layer materials if it is a surface, and ends with its
// dimensions.
constexpr int kUnreadableCode = 9999;
constexpr int kNarrowPeakCode = 9991;
// Smallest peak width of a phase-change material, in single precision.
constexpr float kMinimumPeakWidth = 0.1f;

// One material text that must convert to a number: its index for GetText and the start of the
// message, ending in a space because the material's name is appended.
struct NPropertyText {
    int text;
    const char* message;
};
// In the order they are checked.
const NPropertyText kPropertyTexts[] = {
    {3, "xConductivit\xE9 illisible pour "}, {4, "xCapacit\xE9 illisible pour "},
    {5, "xDensit\xE9 illisible pour "},      {7, "xEmissivit\xE9 illisible pour "},
    {2, "xAbsorption illisible pour "},      {9, "xTEC illisible pour "},
};
const char* const kNarrowPeakText = "Largeur du pic trop faible pour le MCP ";

const char* const kBanner = "===================%s=====================\n";

const char* YesNo(bool yes) {
    return yes ? "Yes" : "No";
}

const char* ObjectKindWord(const NOTypData& object) {
    if (object.IsWAL()) return "Wall";
    if (object.IsWND()) return "Window";
    if (object.IsClassSR()) return "Simple Regulator";
    if (object.IsClassCR()) return "Composed Regulator";
    return "Other";
}

const char* MaterialKindWord(const NMateData& material) {
    if (material.IsGLS()) return "Glas";
    if (material.IsBMT()) return "BMat";
    if (material.IsGAS()) return "Gas ";
    if (material.IsLIQ()) return "Liqd";
    if (material.IsPAN()) return "Pain";
    if (material.IsPCM()) return "PCM";
    return "Undefined";
}

// Mode 2 is the gap in the range 0 to 8: it fails, while 0 and 1, which Print shows as forbidden
// modes, pass.
bool IsAllowedRegulatorMode(int mode) {
    return mode == 0 || mode == 1 || (mode >= 3 && mode <= 8);
}

}  // namespace

// ---- Checks -----------------------------------------------------------------------------

bool NBRepData::CheckData(NMessageList* list) {
    bool ok = CheckLayers(list);
    if (ok) {
        for (NEntityData* entity : RingMembers(m_rings[kListObjects])) {
            NOTypData* checked = AsObject(entity);
            if (checked && !checked->CheckValidity(list)) {
                // The first rejected object ends the loop, so later objects are neither checked
                // nor traced.
                ok = false;
                break;
            }
        }
    }
    if (list) list->RemoveDuplicates();
    return ok;
}

// The surfaces are walked even after a material has failed, so one run collects the findings of
// both.
bool NBRepData::CheckLayers(NMessageList* list) {
    bool ok = CheckMaterials(list);
    // Only surfaces have outer layers that a painting covers; volumes, zones and
    // regulators have none, and would make every file with them invalid.
    WalkRing(m_rings[kListObjects], [&](NEntityData* entity) {
        NOTypData* object = AsObject(entity);
        if (!object || !object->IsClassSF()) return;
        NString texts[3];
        NString message;
        int first = 0;
        int last = 0;
        CheckLayerPaintings(object, 1, texts[0], texts[1], texts[2], first, message);
        CheckLayerPaintings(object, 2, texts[0], texts[1], texts[2], last, message);
        // Two codes of 0 mean that the paintings on both sides pass. Otherwise the surface gets
        // one report and side 1's code takes precedence: codes 0 and 12 report 12, codes 5 and 12
        // report 5.
        if (first == 0 && last == 0) return;
        ok = false;
        ReportIfFalse(false, first != 0 ? first : last, message, list);
    });
    return ok;
}

bool NBRepData::CheckMaterials(NMessageList* list) {
    bool ok = true;
    WalkRing(m_rings[kListMaterials], [&](NEntityData* entity) {
        // The check stands left of && so that it runs for each material; with ok first, one
        // failure would skip the materials after it.
        if (const NMateData* material = AsMate(entity)) ok = material->CheckMaterial(list) && ok;
    });
    return ok;
}

bool NMateData::CheckPropertyTexts(NMessageList* list) const {
    bool ok = true;
    for (const NPropertyText& property : kPropertyTexts) {
        bool converted = false;
        GetText(property.text).ToReal(&converted);
        // The report likewise comes before ok, so a material with three unreadable texts makes
        // three reports.
        ok = ReportIfFalse(converted, kUnreadableCode, NString(property.message) + GetName(), list) && ok;
    }
    return ok;
}

// A phase-change material must also keep both peak widths, PCM texts 2 and 3, from falling below
// the minimum: 0.05 in either one makes a single 9991 report. For other materials the property
// texts alone decide.
bool NMateData::CheckMaterial(NMessageList* list) const {
    const bool ok = CheckPropertyTexts(list);
    if (!IsPCM()) return ok;
    if (GetPcmText(2).ToReal() < kMinimumPeakWidth || GetPcmText(3).ToReal() < kMinimumPeakWidth)
        return ReportIfFalse(false, kNarrowPeakCode, NString(kNarrowPeakText) + GetName(), list);
    return ok;
}

bool NOTypData::CheckValidity(NMessageList* /*list*/) {
    bool ok = true;
    const int mode = GetKindNumber();
    if (IsClassSR() && !IsVOL() && !IsMAI() && !IsAllowedRegulatorMode(mode)) ok = false;
    // A composed regulator accepts mode 3 alone, which is also the kind number's initial value.
    if (IsClassCR() && mode != 3) ok = false;
    if (!ok) Print(NString());
    return ok;
}

// ---- Prints -------------------------------------------------------------------------------

void NOTypData::Print(const NString& title) const {
    ModelTrace(kBanner, title.GetText());
    ModelTrace("Name                : %s\n", GetName().GetText());
    ModelTrace("Type                : %s\n", ObjectKindWord(*this));
    ModelTrace("Size                : %.7f\n", static_cast<double>(CheckSurface(0, nullptr, nullptr)));
    ModelTrace("HasOutputState      : %s\n", YesNo(GetFlag(8)));
    if (IsClassSRorCR()) {
        const int n = GetKindNumber();
        ModelTrace("PWMode              : %d\n", n);
        ModelTrace("HasForbiddenPWMode  : %s\n", YesNo(n == 0 || n == 1));
        ModelTrace("HasAdditionPWMode   : %s\n", YesNo(n == 3));
        ModelTrace("HasExtractionPWMode : %s\n", YesNo(n == 4));
        ModelTrace("HasFixationPWMode   : %s\n", YesNo(n == 5));
        ModelTrace("HasImposedPWMode    : %s\n", YesNo(n == 7));
        ModelTrace("HasDeltaPWMode      : %s\n", YesNo(n == 6));
        ModelTrace("HasCrackPWMode      : %s\n", YesNo(n == 8));
        // This line overlaps the ones above: mode 4 answers Yes both here and for extraction.
        ModelTrace("HasPowerPWMode      : %s\n", YesNo(n >= 3 && n <= 5));
    }
    if (IsClassSF()) {
        WalkRing(GetChildren(), [](NEntityData* child) {
            // Only children of class ND are followed to a material, at their first end; an end
            // that is no material is skipped.
            if (!child->IsClassND()) return;
            if (const NMateData* material = AsMate(child->GetFirstEnd())) material->Print();
        });
    }
    PrintDimension(nullptr);
}

void NOTypData::PrintDimension(const NString* title) const {
    ModelTrace(kBanner, title ? title->GetText() : "");
    ModelTrace("Origin              : %s %s %s\n", GetText(1).GetText(), GetText(2).GetText(), GetText(3).GetText());
    ModelTrace("Dimension           : %s %s %s\n", GetText(4).GetText(), GetText(5).GetText(), GetText(6).GetText());
}

void NMateData::Print() const {
    ModelTrace("                    : %s", MaterialKindWord(*this));
    // No newline follows these texts, so the reference temperature lands on the same line. The PCM
    // texts are printed for each kind of material, not just for phase-change ones.
    for (int text : {3, 4, 5, 1, 2, 7}) ModelTrace("%7s ", GetText(text).GetText());
    ModelTrace("Ref Temperature  %s\n", GetPcmText(1).GetText());
    ModelTrace("Delta0           %s\n", GetPcmText(2).GetText());
    ModelTrace("Delta1           %s\n", GetPcmText(3).GetText());
    ModelTrace("Capacity0        %s\n", GetPcmText(6).GetText());
    ModelTrace("CapacityM        %s\n", GetPcmText(7).GetText());
    ModelTrace("Capacity1        %s\n", GetPcmText(8).GetText());
    ModelTrace("Conductivity0    %s\n", GetPcmText(4).GetText());
    ModelTrace("Conductivity1    %s\n", GetPcmText(5).GetText());
    ModelTrace("\n");
}
