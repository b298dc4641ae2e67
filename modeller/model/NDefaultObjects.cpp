// The modeller's default objects of a building (set points, weather quantities,
// solar protections) and the hook that runs them, with the libraries, at each
// step of a new building and of a read.
#include "modeller/model/NDefaultObjects.h"

#include "base/NConstants.h"
#include "model/NGrafData.h"
#include "model/NOTypData.h"
#include "model/NRing.h"
#include "modeller/model/NDefaultLibraries.h"

namespace {

// The name searched for among a file's variables for the default activity; a newly created one is
// called kConstantActivity instead.
constexpr const char* kWeatherDefaultActivity = "Weather Default Activity";
// Shared by two rows of kSetPoints, which have the same kind and value but differ in their
// reference, their flags and the name searched for.
constexpr const char* kConstantActivity = "Activit\xE9 constante";
constexpr const char* kFullEfficiency = "Efficacit\xE9 100%";
constexpr const char* kPerfectEfficiency = "Efficacit\xE9 parfaite";
// Cut after the escape because "f" is a hex digit and would be read as part of it; the texts below
// are cut for the same reason.
constexpr const char* kHeatingSetPoint =
    "Consigne de chauffage par d\xE9"
    "faut";
constexpr const char* kCoolingSetPoint =
    "Consigne de climatisation par d\xE9"
    "faut";
constexpr const char* kHumiditySetPoint =
    "Consigne d'humidit\xE9 par d\xE9"
    "faut";
constexpr const char* kAirChange =
    "Taux de renouvellement d'air par d\xE9"
    "faut";
constexpr const char* kBlindAngle =
    "Angle de store par d\xE9"
    "faut";

// Masks built from bit numbers: bit 2 gives 4, and bits 1, 3 and 4 give 26.
constexpr unsigned kActivityFlags = 1u << 2;
constexpr unsigned kEfficiencyFlags = (1u << 1) | (1u << 3) | (1u << 4);

// In creation order.
constexpr NSetPointDefault kSetPoints[] = {
    {kDefaultActivity, 2, kConstantActivity, kWeatherDefaultActivity, "1", kActivityFlags},
    {kDefaultHeatingSetPoint, 310, kHeatingSetPoint, nullptr, "18", 0},
    {kDefaultCoolingSetPoint, 310, kCoolingSetPoint, nullptr, "24", 0},
    {kDefaultHumiditySetPoint, 330, kHumiditySetPoint, nullptr, "50", 0},
    {kDefaultAirChange, 353, kAirChange, nullptr, "1", 0},
    {kDefaultPower, 700, "Puissance de 100 W", nullptr, "100", 0},
    {kDefaultBlindAngle, 6, kBlindAngle, nullptr, "45", 0},
    {kDefaultFullEfficiency, 4, kFullEfficiency, nullptr, "100", kEfficiencyFlags},
    {kDefaultPerfectEfficiency, 4, kPerfectEfficiency, nullptr, "100", kEfficiencyFlags},
    {kSteadyActivity, 2, kConstantActivity, nullptr, "1", 0},
};

struct NWeatherObject {
    const char* typeCode;
    const char* name;
};

// Read from the weather object's own file.
constexpr NWeatherObject kWindObjects[] = {{"WIS", "Vitesse du vent"}, {"WID", "Direction du vent"}};

constexpr NWeatherObject kWeatherObjects[] = {
    {"TAI", "Temp\xE9rature d'air"},   {"HRE", "Humidit\xE9 relative"}, {"FDR", "Flux direct horizontal"},
    {"FDF", "Flux diffus horizontal"}, {"AZM", "Azimut du soleil"},     {"HEI", "Hauteur du soleil"},
    {"TSK", "Temp\xE9rature de ciel"},
};

// File name given to the weather quantities that are not tied to the weather object's file.
constexpr const char* kNoFile = "Sans_Nom";

// The equipment group opens handle 72 (its seed is 71): the protections are
// filed under it, their slat variables with the set points.
constexpr int kEquipmentGroupSeed = 71;
// Derived from the seed so that the group and the protections filed under it cannot drift apart.
constexpr int kProtectionHandle = kEquipmentGroupSeed + 1;
constexpr int kTablesHandle = 15;
constexpr int kProtectionKind = 961;
constexpr int kProtectionCount = 8;
// A new protection fills six of the ten slots: 0 and 1 hold 0, and 6 to 9 hold slat variables.
// Slots 2 to 5 keep -1.
constexpr int kSlotCount = 10;
constexpr const char* kProtectionName = "Protection solaire";

// The slot is written in the row because creation order and slot order differ: slot 9 is filled
// before slot 8.
struct NSlatRow {
    int slot;
    int kind;
    const char* label;
    const char* value;
};

// In creation order.
constexpr NSlatRow kSlats[] = {
    {6, 11, "Distance entre lamelles", "0.025"},
    {7, 11, "Largeur des lamelles", "0.03"},
    {9, 3, "Pourcentage de clair", "0"},
    {8, 622, "R\xE9sistance", "0"},
};

NString ProtectionName(int n) {
    return NString(kProtectionName) + NS_UNDERSCORE + NString(n);
}

}  // namespace

// Only registers the function; nothing is created until the model calls the hook.
void InstallModellerDefaults(NBRepData& model) {
    model.SetDefaultsHook(&AddModellerDefaults);
}

// Runs once per step. The libraries called here test for their own group first, so a building read
// with its libraries keeps them.
void AddModellerDefaults(NBRepData& model, NDefaultsStep step) {
    switch (step) {
        case NDefaultsStep::SetPoints:
            AddDefaultSetPoints(model);
            break;
        case NDefaultsStep::NewBuildingWeather:
        case NDefaultsStep::ReadCompletion:
            // A read asks for the wind only, while a new building also gets the seven standard
            // quantities.
            AddDefaultWeatherVariables(model, step == NDefaultsStep::ReadCompletion);
            AddDefaultSolarProtections(model);
            AddDefaultComfortTables(model);
            AddDefaultEnergies(model);
            // A read has no solar-height step: its last library comes here.
            if (step == NDefaultsStep::ReadCompletion) AddDefaultPhaseChangeMaterials(model);
            break;
        case NDefaultsStep::NewBuildingEnd:
            AddDefaultPhaseChangeMaterials(model);
            break;
    }
}

// ---- Set points ----------------------------------------------------------------

void AddDefaultSetPoints(NBRepData& model) {
    // The count comes from the table, so a new row needs no change here.
    model.AddSetPoints(kSetPoints, static_cast<int>(sizeof(kSetPoints) / sizeof(kSetPoints[0])));
}

// ---- Weather -------------------------------------------------------------------

bool AddDefaultWeatherVariables(NBRepData& model, bool windOnly) {
    // The wind speed alone is tested and stands for both wind quantities: when it exists, the
    // direction is not added either.
    if (!model.GetEntityByCode(kListObjects, NString("WIS"), 1).GetEntity()) {
        // Without a weather object there is no file to read the wind from.
        NEntityData* weather = model.GetEntityByCode(kListObjects, NString("WEA"), 1).GetEntity();
        // The type test makes the cast below valid. Without such an object, no wind is added and
        // the function carries on.
        if (weather && weather->IsOtyp()) {
            const NString fileName(static_cast<NOTypData*>(weather)->GetObjectText(5));
            for (const NWeatherObject& wind : kWindObjects)
                model.AddObjectToCurrent(NString(wind.typeCode), NString(wind.name), fileName);
        }
    }
    // The quantities below are added without looking for existing ones, so this return is what
    // keeps a read from reaching them.
    if (windOnly) return false;
    for (const NWeatherObject& quantity : kWeatherObjects)
        model.AddObjectToCurrent(NString(quantity.typeCode), NString(quantity.name), NString(kNoFile));
    return false;
}

// ---- Solar protections ------------------------------------------------------------

bool AddDefaultSolarProtections(NBRepData& model) {
    // One lookup separates two tasks: building the group with its eight protections, or completing
    // those of an existing group.
    NOTypData* group = model.FindOtypByHandle(kProtectionHandle, 2);
    if (!group) {
        NEntityRef created;
        model.CreateNewOtyp(created, NString("GRF"), kTablesHandle, kEquipmentGroupSeed,
                            NString("Equipements"));
        // Counts down because the newest entry follows the head of the ring: creating 8 first and
        // 1 last leaves the protections in the order 1 to 8.
        for (int n = kProtectionCount; n >= 1; --n) AddSolarProtection(model, ProtectionName(n));
        return false;
    }

    group->SetFlag(2, true);
    NEntityPtrList protections;
    // Collected into a separate list first, since the loop adds slat variables to the model while
    // it runs.
    model.CollectByHandle(kListVariables, kProtectionHandle, protections);
    for (int i = 0; i < protections.GetCount(); ++i) {
        NEntityData* entity = *protections.GetAt(i);
        if (!entity->IsGraf()) continue;
        NGrafData* protection = static_cast<NGrafData*>(entity);
        NArray<int> slots;
        protection->GetValueArray(slots, kSlotCount);
        // A series that is no integer list gives no slots: every one is missing.
        const int held = slots.GetCount();
        // A shorter list is padded with -1: with six numbers held, slots 6 to 9 count as missing
        // and all four slats are created.
        if (held < kSlotCount) {
            slots.Resize(kSlotCount);
            for (int k = held; k < kSlotCount; ++k) slots[k] = -1;
        }
        // Named after the protection, as at its creation: the ring order is
        // not the order of creation (the newest follows the head).
        AddBlindSlatVariables(model, slots, protection->GetName());
        // Written back even when no slat was missing, so the stored list always has its ten slots.
        SetEntryValues(model, *protection, NumberTexts(slots), true);
    }
    return false;
}

// The slats come first because the protection stores their numbers.
int AddSolarProtection(NBRepData& model, const NString& name) {
    NArray<int> slots(kSlotCount);
    slots.Fill(-1);
    AddBlindSlatVariables(model, slots, name);
    return AddLibraryEntry(model, kProtectionKind, kProtectionHandle,
                           MakeFlagText(false, true, true, false, false, false, false, false), name,
                           NumberTexts(slots), true);
}

void AddBlindSlatVariables(NBRepData& model, NArray<int>& slots, const NString& protectionName) {
    // Slot 9 must exist before any slot is touched, so a short array is left wholly unchanged.
    if (slots.GetCount() < kSlotCount) return;
    for (int slot : {0, 1})
        if (slots[slot] == -1) slots[slot] = 0;
    const NString prefix = protectionName + NS_UNDERSCORE;
    for (const NSlatRow& slat : kSlats) {
        // A slot already filled keeps its variable, which lets the function run again on
        // protections that were read.
        if (slots[slat.slot] != -1) continue;
        slots[slat.slot] = model
                               .AddNewGraf(slat.kind, NBRepData::GetPowerVariableHandle(),
                                           MakeFlagText(true, false, true, true, true, false, false, false),
                                           -1, prefix + slat.label, NString(slat.value))
                               .GetNumber();
    }
}
