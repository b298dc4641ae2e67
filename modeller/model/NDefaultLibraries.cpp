// The modeller's libraries of a building: energies, comfort tables (metabolisms,
// clothing, room classes) and phase-change materials, with their French names.
#include "modeller/model/NDefaultLibraries.h"

#include "base/NCodedString.h"
#include "base/NConstants.h"
#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NGrafData.h"
#include "model/NKeywords.h"
#include "model/NOTypData.h"

namespace {

// A group opens the handle after its seed (see NBRepData.h): each library is
// recognised by the group its own creation opens.
constexpr int kEnergyGroupSeed = 80;
// Seeds 74, 75 and 76 open the handles 75, 76 and 77. The clothing seed is thus the same number as
// the metabolisms' handle, so a seed must not be passed where a handle is expected: creators file
// under seed + 1.
constexpr int kMetabolismGroupSeed = 74;
constexpr int kClothingGroupSeed = 75;
constexpr int kRoomClassGroupSeed = 76;
constexpr int kPcmGroupSeed = 65;
// Under "Tables" and under "Materials Library".
constexpr int kTablesHandle = 15;
constexpr int kMaterialsLibraryHandle = 5;

// A library entry carries the kind of its library, and AddLibraryEntry also uses the kind to look
// up the entry's first label.
constexpr int kEnergyKind = 971;
// Prices and CO2 factors are variables of their own; an energy refers to them by entity number
// through its two slots.
constexpr int kPriceKind = 974;
constexpr int kCo2FactorKind = 977;
constexpr int kEfficiencyKind = 4;
constexpr int kMetabolismKind = 651;
constexpr int kClothingKind = 652;
constexpr int kRoomClassKind = 951;
// Length of each monthly table and of the list AddClothing builds from a single value.
constexpr int kMonths = 12;

// Price and factor stay texts from the table to the variable, so no rounding through a float can
// alter them on the way.
struct NEnergyRow {
    const char* name;
    const char* price;
    const char* co2Factor;
};

// Each row yields three variables: the price, the CO2 factor, then the energy that refers to both.
// The accented letters are single-byte escapes.
constexpr NEnergyRow kEnergies[] = {
    {"Humaine", "0", "0"},
    {"Electricit\xE9 France - Chauffage", "0.18", "0.18"},
    {"Electricit\xE9 France - Eclairage", "0.1", "0.1"},
    {"Electricit\xE9 France - Usage intermittent", "0.06", "0.06"},
    {"Electricit\xE9 France - Usage de base", "0.04", "0.04"},
    {"Electricit\xE9 Grande-Bretagne", "0.43", "0.43"},
};

struct NEfficiencyRow {
    const char* name;
    const char* value;
};

constexpr NEfficiencyRow kEfficiencies[] = {
    {"Chaudi\xE8re/Po\xEAle (bois) 75%", "75"},
    {"Chaudi\xE8re/Po\xEAle (granul\xE9s) 90%", "90"},
};

// These follow the energy's name and NS_UNDERSCORE, so the variables of two energies keep
// different names.
constexpr const char* kPriceLabel = "Prix du kWh";
constexpr const char* kCo2FactorLabel = "Facteur d'\xE9mission CO2";

// Metabolisms in creation order; the room classes name them by these indexes.
enum NMetabolism {
    // The order must stay that of kMetabolisms, since an enumerator indexes both that table and
    // the entity numbers gathered from it. The two specific entries have to stay at 0 and 1, where
    // EntryName picks their suffix.
    kSpecificActivity2,
    kSpecificActivity1,
    kStrongActivity,
    kMediumActivity,
    kLightActivityStanding,
    kLightActivitySitting,
    kRestSitting,
    kRestLying,
    // Sizes the table and the array of created numbers. An enumerator added without its row would
    // leave a row of null pointers at the end of the table.
    kMetabolismCount
};

struct NMetabolismRow {
    const char* name;
    const char* value;
};

// The literal is cut after \xE9 because a hex escape swallows every hex digit behind it, and the
// "c" that follows is one. Joining the two pieces would change the character.
constexpr const char* kSpecificActivity =
    "Activit\xE9 sp\xE9"
    "cifique";

constexpr NMetabolismRow kMetabolisms[kMetabolismCount] = {
    {nullptr, "3.0"},  // kSpecificActivity + " 2"
    {nullptr, "0.8"},  // kSpecificActivity + " 1"
    {"Activit\xE9 forte", "3.0"},
    {"Activit\xE9 moyenne", "2.0"},
    {"Activit\xE9 l\xE9g\xE8re, debout", "1.6"},
    {"Activit\xE9 l\xE9g\xE8re, assis", "1.2"},
    {"Repos, assis", "1"},
    {"Repos, couch\xE9", "0.8"},
};

// Clothing entries in creation order.
enum NClothing {
    // Same contract as NMetabolism: the order is that of kClothing, with the specific entries at 0
    // and 1.
    kSpecificClothing2,
    kSpecificClothing1,
    kTropicalClothing,
    kLightWorkClothing,
    kTownClothing,
    kLightIndoorClothing,
    kWarmIndoorClothing,
    kShorts,
    kNaked,
    kClothingCount
};

constexpr const char* kSpecificClothing =
    "V\xEAture sp\xE9"
    "cifique";

// Twelve texts read by position; the lowest value, 0.5, stands in the seventh and eighth places.
// Texts reads kMonths pointers without a check, so a table must not be shorter.
constexpr const char* kTownMonths[kMonths] = {"1.5", "1.5", "1.5",  "1.25", "1",    "0.75",
                                              "0.5", "0.5", "0.75", "1",    "1.25", "1.5"};
constexpr const char* kLightIndoorMonths[kMonths] = {"1",   "1",   "1",     "0.875", "0.75",  "0.625",
                                                     "0.5", "0.5", "0.625", "0.75",  "0.875", "1"};
constexpr const char* kWarmIndoorMonths[kMonths] = {"1",    "1",    "1",     "1", "1", "0.875",
                                                    "0.75", "0.75", "0.875", "1", "1", "1"};
constexpr const char* kLightWorkMonths[kMonths] = {"0.8", "0.8", "0.8",   "0.725", "0.65",  "0.585",
                                                   "0.5", "0.5", "0.585", "0.65",  "0.725", "0.8"};

// A row fills either value or months. The months are tested first, and a row that has them never
// has its value read.
struct NClothingRow {
    const char* name;
    // One value for every month, or null for the monthly texts.
    const char* value;
    const char* const* months;
};

constexpr NClothingRow kClothing[kClothingCount] = {
    {nullptr, "1.5", nullptr},  // kSpecificClothing + " 2"
    {nullptr, "0", nullptr},    // kSpecificClothing + " 1"
    {"Tenue tropicale", "0.3", nullptr},
    {"Tenue de travail l\xE9g\xE8re", nullptr, kLightWorkMonths},
    {"Tenue de ville", nullptr, kTownMonths},
    {"Tenue d'int\xE9rieur l\xE9g\xE8re", nullptr, kLightIndoorMonths},
    {"Tenue d'int\xE9rieur chaude", nullptr, kWarmIndoorMonths},
    {"Short", "0.1", nullptr},
    {"Nu", "0", nullptr},
};

// The two enum types keep the columns apart: a clothing enumerator does not convert to
// NMetabolism, so a swapped column fails to compile. The field order is also the order of the four
// stored numbers.
struct NRoomClassRow {
    const char* name;
    NMetabolism metabolism1;
    NMetabolism metabolism2;
    NClothing clothing1;
    NClothing clothing2;
};

// Cut twice for the same reason as kSpecificActivity: a "c" follows each escape.
constexpr const char* kSpecificRoom =
    "Pi\xE8"
    "ce type sp\xE9"
    "cifique";

// A row holds table indexes, not entity numbers. "Hall de passage" names one metabolism and one
// clothing entry twice, because all four places have to be filled.
constexpr NRoomClassRow kRoomClasses[] = {
    {nullptr, kSpecificActivity1, kSpecificActivity2, kSpecificClothing1, kSpecificClothing2},  // " 2"
    {nullptr, kSpecificActivity1, kSpecificActivity2, kSpecificClothing1, kSpecificClothing2},  // " 1"
    {"S\xE9jour", kLightActivitySitting, kMediumActivity, kLightIndoorClothing, kWarmIndoorClothing},
    {"Salle de bains", kLightActivitySitting, kLightActivityStanding, kNaked, kLightIndoorClothing},
    {"Hall de passage", kLightActivityStanding, kLightActivityStanding, kTownClothing, kTownClothing},
    {"Grands volumes peu  chauff\xE9s", kLightActivitySitting, kMediumActivity, kWarmIndoorClothing,
     kTownClothing},
    {"Grands volumes bien chauff\xE9s", kRestSitting, kMediumActivity, kShorts, kLightIndoorClothing},
    {"Entrep\xF4t", kLightActivityStanding, kMediumActivity, kTownClothing, kLightWorkClothing},
    {"Cuisine", kLightActivitySitting, kMediumActivity, kLightIndoorClothing, kWarmIndoorClothing},
    {"Couloir/Entr\xE9"
     "e",
     kLightActivityStanding, kLightActivityStanding, kLightIndoorClothing, kWarmIndoorClothing},
    {"Commerce", kLightActivityStanding, kMediumActivity, kWarmIndoorClothing, kTownClothing},
    {"Chambre", kLightActivitySitting, kLightActivityStanding, kLightIndoorClothing, kWarmIndoorClothing},
    {"Cave/Garage/Comble", kLightActivityStanding, kMediumActivity, kLightIndoorClothing, kTownClothing},
    {"Bureau", kRestSitting, kLightActivitySitting, kTownClothing, kLightWorkClothing},
    {"Atelier", kLightActivityStanding, kMediumActivity, kTownClothing, kLightWorkClothing},
};

// The first two rows of the metabolisms, the clothing and the room classes are
// the specific ones: the base name with " 2", then with " 1".
NString EntryName(const char* name, int index, const char* specific) {
    // The index counts only for a row without a name: index 0 with kSpecificClothing gives the
    // base name and " 2", index 1 gives it with " 1". Any later null row would also end in " 1".
    if (name) return NString(name);
    return NString(specific) + (index == 0 ? " 2" : " 1");
}

NStringArray Repeated(const NString& value, int count) {
    NStringArray texts(count);
    texts.Fill(value);
    return texts;
}

// The caller guarantees at least count pointers, none of them null; nothing here can tell where
// the table ends.
NStringArray Texts(const char* const* texts, int count) {
    NStringArray array(count);
    for (int i = 0; i < count; ++i) array[i] = NString(texts[i]);
    return array;
}

// Seed 80, for example, is looked up as handle 81. This is the only guard against building a
// library twice, so it must run before CreateGroup.
bool HasGroupOfSeed(const NBRepData& model, int seed) {
    return model.FindOtypByHandle(seed + 1, 2) != nullptr;
}

// The reference to the new group is dropped, since entries reach their group by handle.
void CreateGroup(NBRepData& model, const char* typeCode, int handle, int seed, const NString& name) {
    NEntityRef group;
    model.CreateNewOtyp(group, NString(typeCode), handle, seed, name);
}

}  // namespace

// Slots that still hold -1 are written out like the others, so each number keeps its position in
// the entry.
NStringArray NumberTexts(const NArray<int>& numbers) {
    NStringArray texts(numbers.GetCount());
    for (int i = 0; i < numbers.GetCount(); ++i) texts[i] = NString(numbers[i]);
    return texts;
}

// The values are changed on a separate descriptor, which is assigned back before the rows are
// rewritten; in the other order the rows would still carry the old values.
void SetEntryValues(NBRepData& model, NGrafData& entry, const NStringArray& values, bool numbers) {
    NCodedString descriptor(entry.GetCodedString());
    // Only lists of entity numbers get this kind, sized by their count; real values leave the
    // descriptor's kind alone.
    if (numbers) descriptor.SetKindI(values.GetCount());
    NList<NString> texts;
    // Slots are found again by position, so the texts are handed over in array order.
    for (int i = 0; i < values.GetCount(); ++i) texts.InsertBeforeNode(nullptr, values[i]);
    descriptor.SetValues(texts, !numbers);
    entry.AssignCodedString(descriptor);
    model.UpdateDataRows(&entry, kUpdateEntity);
}

// The variable is added under a provisional label and value, fetched back by its number, then
// renamed and filled. The returned number is what other entries store to refer to this one.
int AddLibraryEntry(NBRepData& model, int kind, int handle, const NString& flagText, const NString& name,
                    const NStringArray& values, bool numbers) {
    const NVLibData* library = model.GetVLibData();
    // Without a variable library the label is merely empty; the entry is still created and gets
    // its real name below.
    const NString label = library ? library->GetVariableLabel(kind) : NString();
    const NEntityRef added = model.AddNewGraf(kind, handle, flagText, -1, label, NString("0"));
    NEntityData* entity = model.GetEntityByNumber(kListVariables, added.GetNumber()).GetEntity();
    // Covers a refused addition, and makes the cast below valid.
    if (!entity || !entity->IsGraf()) return added.GetNumber();
    NGrafData* variable = static_cast<NGrafData*>(entity);
    // The name is set before the values because SetEntryValues rewrites the rows at its end: one
    // rewrite then carries both.
    variable->SetName(name);
    SetEntryValues(model, *variable, values, numbers);
    return variable->GetNumber();
}

// ---- Energies ------------------------------------------------------------------

bool AddDefaultEnergies(NBRepData& model) {
    if (HasGroupOfSeed(model, kEnergyGroupSeed)) return false;
    // The group comes before its entries, which are filed under the handle it opens, 81.
    CreateGroup(model, "GRF", kTablesHandle, kEnergyGroupSeed, NString("Energies"));
    for (const NEnergyRow& energy : kEnergies)
        AddEnergy(model, NString(energy.name), NString(energy.price), NString(energy.co2Factor));
    // The efficiencies lie under the power variables' handle, outside the energy group. Yet that
    // group's test covers them too: a model that has it gets none of them here.
    for (const NEfficiencyRow& efficiency : kEfficiencies)
        model.AddNewGraf(kEfficiencyKind, NBRepData::GetPowerVariableHandle(), NString(), -1,
                         NString(efficiency.name), NString(efficiency.value));
    return false;
}

int AddEnergy(NBRepData& model, const NString& name, const NString& price, const NString& co2Factor) {
    // Filling with -1 marks both slots as missing, which makes AddEnergyVariables create the two
    // variables.
    NArray<int> slots(2);
    slots.Fill(-1);
    AddEnergyVariables(model, slots, name, price, co2Factor);
    // The energy comes last because its values are the numbers of the variables just made: the CO2
    // factor first, the price second.
    return AddLibraryEntry(model, kEnergyKind, kEnergyGroupSeed + 1,
                           MakeFlagText(false, true, true, true, true, false, false, false), name,
                           NumberTexts(slots), true);
}

// A slot that already holds a number keeps its variable, so an energy lacking only one of the two
// can be completed. When a creation is refused, the slot stays at -1.
void AddEnergyVariables(NBRepData& model, NArray<int>& slots, const NString& name, const NString& price,
                        const NString& co2Factor) {
    if (slots.GetCount() < 2) return;
    const NString prefix = name + NS_UNDERSCORE;
    // The price is created before the CO2 factor although it sits in the later slot.
    if (slots[1] == -1)
        slots[1] = model
                       .AddNewGraf(kPriceKind, NBRepData::GetPowerVariableHandle(),
                                   MakeFlagText(true, true, true, true, true, false, false, false), -1,
                                   prefix + kPriceLabel, price)
                       .GetNumber();
    if (slots[0] == -1)
        slots[0] = model
                       .AddNewGraf(kCo2FactorKind, NBRepData::GetPowerVariableHandle(),
                                   MakeFlagText(true, false, true, true, true, false, false, false), -1,
                                   prefix + kCo2FactorLabel, co2Factor)
                       .GetNumber();
}

// ---- Comfort tables ----------------------------------------------------------------

bool AddDefaultComfortTables(NBRepData& model) {
    // The room-class group alone decides for all three tables.
    if (HasGroupOfSeed(model, kRoomClassGroupSeed)) return false;
    CreateGroup(model, "GRF", kTablesHandle, kMetabolismGroupSeed, NString("Metabolismes"));
    CreateGroup(model, "GRF", kTablesHandle, kClothingGroupSeed, NString("V\xEAture"));
    CreateGroup(model, "GRF", kTablesHandle, kRoomClassGroupSeed,
                NString("Classes de pi\xE8"
                        "ces"));

    // Collects the entity number of each new metabolism under its enumerator, so that the room
    // classes can turn table indexes into numbers. This is why the room classes are created last.
    int metabolisms[kMetabolismCount];
    for (int i = 0; i < kMetabolismCount; ++i)
        metabolisms[i] = AddMetabolism(model, EntryName(kMetabolisms[i].name, i, kSpecificActivity),
                                       NString(kMetabolisms[i].value));
    int clothing[kClothingCount];
    for (int i = 0; i < kClothingCount; ++i) {
        const NClothingRow& row = kClothing[i];
        const NString name = EntryName(row.name, i, kSpecificClothing);
        if (row.months) {
            clothing[i] = AddMonthlyClothing(model, name, Texts(row.months, kMonths));
        } else {
            // AddClothing receives the address of this local text and uses it only during the
            // call.
            const NString value(row.value);
            clothing[i] = AddClothing(model, name, &value, NStringArray());
        }
    }
    // The range loop has no index of its own, and EntryName needs one for the two unnamed rows.
    int index = 0;
    for (const NRoomClassRow& room : kRoomClasses) {
        // For "S\xE9jour" this passes metabolisms[5] and [3], then clothing[5] and [6]: entity
        // numbers, whatever the model assigned.
        AddRoomClass(model, EntryName(room.name, index++, kSpecificRoom), metabolisms[room.metabolism1],
                     metabolisms[room.metabolism2], clothing[room.clothing1], clothing[room.clothing2]);
    }
    return false;
}

// A metabolism holds a single real value, hence a list of one text.
int AddMetabolism(NBRepData& model, const NString& name, const NString& value) {
    return AddLibraryEntry(model, kMetabolismKind, kMetabolismGroupSeed + 1, NString(), name,
                           Repeated(value, 1), false);
}

// The pointer chooses the source: "0.3" becomes twelve texts "0.3", while null takes the monthly
// list as it is, without checking its length.
int AddClothing(NBRepData& model, const NString& name, const NString* value, const NStringArray& monthly) {
    const NStringArray values = value ? Repeated(*value, kMonths) : monthly;
    return AddLibraryEntry(model, kClothingKind, kClothingGroupSeed + 1, NString(), name, values, false);
}

int AddMonthlyClothing(NBRepData& model, const NString& name, const NStringArray& monthly) {
    return AddClothing(model, name, nullptr, monthly);
}

// The positions are fixed: metabolisms in 0 and 1, clothing in 2 and 3. All four parameters are
// plain ints, so the compiler does not notice swapped arguments.
int AddRoomClass(NBRepData& model, const NString& name, const int& metabolism1, const int& metabolism2,
                 const int& clothing1, const int& clothing2) {
    NArray<int> numbers(4);
    numbers[0] = metabolism1;
    numbers[1] = metabolism2;
    numbers[2] = clothing1;
    numbers[3] = clothing2;
    return AddLibraryEntry(model, kRoomClassKind, kRoomClassGroupSeed + 1, NString(), name,
                           NumberTexts(numbers), true);
}

// ---- Phase-change materials ----------------------------------------------------------

bool AddDefaultPhaseChangeMaterials(NBRepData& model) {
    if (HasGroupOfSeed(model, kPcmGroupSeed)) return false;
    CreateGroup(model, "PCM", kMaterialsLibraryHandle, kPcmGroupSeed,
                NString("Mat\xE9riaux \xE0 Changement de Phase"));
    // The add order gives back only a number, so the material has to be fetched from the materials
    // list before it can be named.
    const int number = model.ExecuteAddOrder(NS_PCM, NString(), NString(), NString(), NString(), NString(),
                                             NString(), NString(), NString());
    NEntityData* material = model.GetEntityByNumber(kListMaterials, number).GetEntity();
    // If no material is found, the group stays without a name being set, and later runs stop at
    // the group test above.
    if (!material) return false;
    material->SetName(NString("PCM"));
    // The name goes into the row too, or the saved file would lose it.
    model.UpdateDataRows(material, kUpdateEntity);
    return false;
}
