// NBRepData: the skeleton of a new building (special rows, groups, default
// variables, exterior and interior, soil), its default paintings and library
// materials, and the weather controllers and set points every building carries.
#include "model/NBRepData.h"

#include <unordered_set>
#include <vector>

#include "base/NVLibData.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NKeywords.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NEntityCast.h"
#include "model/NRing.h"

namespace {

// One special row's cell texts: texts[0] goes into firstCell and the rest into the cells that
// follow.
struct NSpecialRowCells {
    int which;
    int firstCell;
    const char* const* texts;
    // Nothing checks this count against the array behind texts, so it must not exceed that array's
    // length. It may be smaller: the version row takes one of the four dashes in kDash4.
    int count;
};

constexpr const char* kDash4[] = {"-", "-", "-", "-"};
constexpr const char* kStudy2Cells[] = {"-", kDvxDefaultOptionsA, kDvxDefaultOptionsB};
constexpr const char* kSiteCells[] = {"0.2", "-", "-"};
// Cells 9 to 16 of the Days row; 17 to 24 come from SetDaysRowSettings.
constexpr const char* kDaysCells[] = {"1", "20", "0", "1", "1", "24", "1", "1"};
constexpr const char* kStepsCells[] = {"60", "60", "60", "60"};
constexpr const char* kNumPCells[] = {"1.E-03", "200", "x"};

// The rows are numbered and appended in this order, and the counts are written by hand, so adding
// a text to one of the arrays above also means raising its count here.
constexpr NSpecialRowCells kSpecialRowCells[] = {
    {kDvxVersionRow, 9, kDash4, 1},  {kDvxStudy1Row, 9, kDash4, 4},   {kDvxStudy2Row, 9, kStudy2Cells, 3},
    {kDvxSiteRow, 9, kSiteCells, 3}, {kDvxDaysRow, 9, kDaysCells, 8}, {kDvxStepsRow, 9, kStepsCells, 4},
    {kDvxNumPRow, 9, kNumPCells, 3},
};

// A row's handle is where the object is filed, and its ownerHandle is the seed it opens for
// others. In kGroups, dependent rows carry the seed plus one: Materials Library opens 4 and the
// five rows after it are filed under 5.
struct NGroupRow {
    const char* typeCode;
    const char* name;
    int handle;
    // Seed of the group the object opens (see the header comment of NBRepData).
    int ownerHandle;
};

constexpr NGroupRow kGroups[] = {
    {"STD", "Study", 1, 2},
    {"LBM", "Materials Library", 3, 4},
    {"BMT", "Building Materials", 5, 63},
    {"GLS", "Glasses", 5, 64},
    {"GAS", "Gases", 5, 61},
    {"LIQ", "Liquids", 5, 60},
    {"PAN", "Paintings", 5, 62},
    {"SIT", "Site", 3, 6},
    {"WEA", "Weather", 7, 8},
    {"FRS", "Far Shadows", 7, 10},
    {"BUI", "Building", 3, 119},
    {"GRF", "Tables", 3, 14},
    {"GRF", "Profiles", 15, 72},
    {"GRF", "Results", 15, 102},
};

// The resistance is kept as text and converted in AddDefaultPaintings, which derives the exchange
// coefficient from it.
struct NPaintingRow {
    const char* name;
    const char* resistance;
};

constexpr NPaintingRow kPaintings[] = {
    {"Ext. Vert. Painting", "0.04"}, {"Ext. Floor Painting", "0.04"}, {"Ext. Ceiling Painting", "0.04"},
    {"Int. Vert. Painting", "0.13"}, {"Int. Floor Painting", "0.17"}, {"Int. Ceiling Painting", "0.10"},
};

// The texts are handed on without conversion. Entries left out of an initializer are null
// pointers: the building materials give three properties, the glass six.
struct NLibraryMaterial {
    const char* typeCode;
    const char* name;
    // Conductivity, heat capacity, density, transmission, absorption, emissivity,
    // exchange coefficient: the order's argument order. Passed exactly as written.
    const char* properties[7];
};

// Accented letters are single-byte hex escapes. Such an escape swallows every hex digit after it,
// so a letter from a to f directly behind one would need a split literal; here a space or an n
// follows.
constexpr NLibraryMaterial kLibrary[] = {
    {"BMT", "Aggregate concrete", {"2", "1000", "2450"}},
    {"BMT", "Concrete", {"1.8", "1000", "2200"}},
    {"BMT", "Expanded-clay concrete", {"0.2", "1000", "600"}},
    {"BMT", "Cellular concrete", {"0.15", "1000", "400"}},
    {"BMT", "Masonry", {"0.7", "800", "1300"}},
    {"BMT", "Insulating masonry A", {"0.2", "800", "1300"}},
    {"BMT", "Insulating masonry B", {"0.3", "800", "1300"}},
    {"BMT", "Plaster board", {"0.25", "1000", "825"}},
    {"BMT", "Insulating fired-clay masonry", {"0.1", "1000", "1700"}},
    {"BMT", "Fired-clay masonry", {"0.15", "1000", "1700"}},
    {"BMT", "Panneau de particules densit\xE9 forte", {"0.170", "1300", "1000"}},
    {"BMT", "Panneau de particules densit\xE9 moyenne", {"0.135", "1300", "800"}},
    {"BMT", "Panneau de particules densit\xE9 faible", {"0.102", "1300", "590"}},
    {"BMT", "Bois naturels 'tendres' densit\xE9 forte", {"0.16", "740", "660"}},
    {"BMT", "Bois naturels 'tendres' densit\xE9 faible", {"0.11", "350", "350"}},
    {"BMT", "Bois naturels 'durs' densit\xE9 forte", {"0.255", "2700", "1100"}},
    {"BMT", "Bois naturels 'durs' densit\xE9 faible", {"0.11", "1900", "370"}},
    {"BMT", "Polystyr\xE8ne densit\xE9 forte", {"0.04", "1380", "25"}},
    {"BMT", "Polystyr\xE8ne densit\xE9 faible", {"0.029", "1220", "29"}},
    {"BMT", "Laine de verre densit\xE9 forte", {"0.036", "960", "64"}},
    {"BMT", "Laine de verre densit\xE9 faible", {"0.038", "657", "52"}},
    {"BMT", "Screed insulation", {"0.02", "900", "100"}},
    {"BMT", "Floor insulation", {"0.04", "900", "100"}},
    {"BMT", "Sand and gravel", {"2", "1050", "1950"}},
    {"BMT", "Clay or silt", {"1.5", "1500", "2100"}},
    {"GLS", "Verre", {"1.15", "840", "2700", "0.85", "0.08", "0.9"}},
};

// Serves both as the name searched for when binding and as the name given after creation. The two
// must stay identical, or a file read back would not match its own default activity.
constexpr const char* kWeatherDefaultActivity = "Weather Default Activity";
// Bit n of this mask stands for flag n, so this value clears flag 2 alone.
constexpr unsigned kActivityFlags = 1u << 2;

// In creation order.
constexpr NSetPointDefault kSetPoints[] = {
    {kDefaultActivity, 2, "Steady Activity", kWeatherDefaultActivity, "1", kActivityFlags},
    {kDefaultHeatingSetPoint, 310, "Default heating set point", nullptr, "18", 0},
    {kDefaultCoolingSetPoint, 310, "Default cooling set point", nullptr, "24", 0},
    {kDefaultHumiditySetPoint, 330, "Default relative humidity set point", nullptr, "50", 0},
    {kDefaultAirChange, 353, "Default hourly air change ", nullptr, "1", 0},
    {kDefaultPower, 700, "100 W Power", nullptr, "100", 0},
    {kDefaultBlindAngle, 6, "Default blind angle", nullptr, "45", 0},
    {kSteadyActivity, 2, "Steady Activity", nullptr, "1", 0},
};

struct NWeatherObject {
    const char* typeCode;
    const char* name;
};

// Created in this order by AddDefaultWeatherVariables, each with kNoFile as its function text.
constexpr NWeatherObject kWeatherObjects[] = {
    {"TAI", "Air Temperature"},
    {"HRE", "Relative Humidity"},
    {"FDR", "Direct Horizontal Solar Flux"},
    {"FDF", "Diffuse Horizontal Solar Flux"},
    {"AZM", "Solar Azimuth"},
    {"HEI", "Solar Height"},
    {"TSK", "Sky Temperature"},
};

// The modeller's wind quantities, read from its weather object's file.
constexpr NWeatherObject kWindObjects[] = {{"WIS", "Vitesse du vent"}, {"WID", "Direction du vent"}};

constexpr const char* kNoFile = "No_File";

// A volume is filled with a gas unless it is a layer whose first element names
// a material that is not a gas (the rule by which orders tell the soil from an
// air volume).
bool HasGasFilling(const NOTypData* volume) {
    // Anything that is not a layer, and a layer without elements, counts as gas-filled, so
    // EnsureSoilAndMirrors still gives it a mirror.
    if (!volume->IsClassVL() || !volume->GetChildren()) return true;
    const NEntityData* material = volume->GetChildren()->GetFirstEnd();
    // A layer whose first element has no material yet is also treated as gas-filled. Only a
    // material that is present and not a gas gives false.
    return !material || material->IsGAS();
}

// Accepts a null object and gives null for it or for an object without children, so callers test
// only the result.
NEnetData* FirstElement(const NOTypData* object) {
    NEntityData* head = object ? object->GetChildren() : nullptr;
    return AsEnet(head);
}

}  // namespace

// The two weather steps differ in one argument: ReadCompletion passes true and stops after the
// wind objects, because the general quantities are added without a search for existing ones and
// would be doubled in a file that already holds them.
void AddModelDefaults(NBRepData& model, NDefaultsStep step) {
    switch (step) {
        case NDefaultsStep::SetPoints:
            model.AddDefaultSetPoints();
            break;
        case NDefaultsStep::NewBuildingWeather:
            model.AddDefaultWeatherVariables(false);
            break;
        case NDefaultsStep::ReadCompletion:
            model.AddDefaultWeatherVariables(true);
            break;
        case NDefaultsStep::NewBuildingEnd:
            // The converter's new building has nothing after its solar height.
            break;
    }
}

// Builds the skeleton in dependency order: table rows, groups, set points, exterior and interior,
// weather, materials, then soil and mirrors. Later steps look up what earlier ones stored, so they
// cannot be freely reordered. The result is false on every path.
bool NBRepData::InitNewFile() {
    Clear();
    ResetDefaultRefs();
    SetRecordNewEntities(true);
    m_table.DeleteAllRows();

    // The Days row receives its settings before the rows are located.
    for (int which = 0; which < kDvxSpecialRowCount; ++which)
        SetSpecialRowNumber(which, GetSpecialRowDefaultPlace(which));
    // SetDaysRowSettings finds its row through the recorded special row number and not through the
    // local row, so the default places set just above must agree with the rows appended here.
    for (const NSpecialRowCells& special : kSpecialRowCells) {
        const int number = m_table.TakeNextNumber();
        const int row =
            m_table.DefineRow(number, NDvxFData::kAppendRow, NString(GetSpecialRowName(special.which)),
                              NString(GetSpecialRowKey(special.which)), -1, -1, NString("x"));
        // A row that could not be defined is skipped whole, and the remaining special rows are
        // still written.
        if (row < 0) continue;
        for (int i = 0; i < special.count; ++i)
            m_table.SetCell(row, special.firstCell + i, NString(special.texts[i]));
        // Fills cells 17 to 24 in argument order: "1" lands in cell 17 and "43" in cell 24.
        if (special.which == kDvxDaysRow)
            SetDaysRowSettings(NString("1"), NString("2"), NString("3"), NString("7"), NString("12"),
                               NString("3"), NString("7"), NString("43"));
    }
    LocateSpecialRows();

    NEntityRef ref;
    for (const NGroupRow& group : kGroups)
        CreateNewOtyp(ref, NString(group.typeCode), group.handle, group.ownerHandle, NString(group.name));

    AddNewGraf(700, GetPowerVariableHandle(), NString(), -1, NString("Huge Power"), NString("1000000"));
    // Comes before the weather step because AddObjectToCurrent relates each new object to the
    // kDefaultActivity reference.
    AddDefaults(NDefaultsStep::SetPoints);

    NEntityRef exterior;
    CreateNewOtyp(exterior, NString("VEX"), GetDefaultHandle(), 150, NString("Exterior"));
    // AddObjectToCurrent files new objects under the current object's owner handle and returns -1
    // without one, so the exterior has to be current before the weather step.
    SetCurrentObject(exterior);
    NEntityRef interior;
    CreateNewOtyp(interior, NString("VIN"), GetDefaultHandle(), 151, NString("Interior"));

    const NEntityRef air = ExecuteLOrder(NS_ADD, NS_GAS, NString("Air"), NString("0.026"), NString("1007"),
                                         NString("1.2"), NString("1"));
    // Without an air entity both volumes keep the filling they were created with.
    if (air.GetEntity()) {
        for (const NEntityRef& volume : {interior, exterior}) {
            NEnetData* element = FirstElement(AsObject(volume.GetEntity()));
            if (!element) continue;
            // Only the first element is filled; it is the one whose first end HasGasFilling reads.
            // The data rows are updated afterwards so that the table follows the change.
            element->SetFirstEnd(air.GetEntity());
            UpdateDataRows(element, kUpdateEntity);
        }
    }

    AddDefaultPaintings();
    AddDefaults(NDefaultsStep::NewBuildingWeather);
    // 72 is the seed that kGroups gives to the Profiles row.
    ResetFlag2UnderHandle72();
    // The solar height: the same variable in every edition.
    AddNewGraf(270, 11, NString(), -1, NString("NoMatter"), NString("0"));
    AddDefaults(NDefaultsStep::NewBuildingEnd);
    AddDefaultMaterials();

    NEntityRef mirror;
    CreateNewOtyp(mirror, NString("VIN"), GetDefaultHandle(), -1, NString());
    // Pairs the interior with the unnamed volume just created. This precedes EnsureSoilAndMirrors,
    // which adds a mirror to every gas-filled interior volume that has none.
    if (!mirror.IsEmpty() && !interior.IsEmpty()) MakeMirror(interior.GetNumber(), mirror.GetNumber());

    EnsureSoilAndMirrors();

    // Cleared after the last creation step, so that a building nobody has edited yet starts as
    // unmodified.
    SetModified(false);
    SetNewObjectHandle(GetDefaultHandle());
    return false;
}

// Reuses the soil if the model has one and creates it otherwise, then adds the missing mirrors and
// recomputes the soil dimension. Volumes already paired are passed over, so a model that is
// complete gains no further mirrors.
void NBRepData::EnsureSoilAndMirrors() {
    NEntityRef found;
    ExecuteGetOrder(found, NS_CLS, NString("NEARSOIL"));
    if (NOTypData* soil = AsObject(found.GetEntity())) {
        SetSoilObjectNumber(soil->GetNumber());
        // Only a layer names its material through its first element; for another class of volume
        // the recorded soil material number stays as it was.
        if (soil->IsClassVL()) {
            if (NEnetData* element = FirstElement(soil)) SetSoilMaterialNumber(element->GetFirstEndNumber());
        }
        soil->SetFlag(2, false);
    } else {
        // The soil volume takes its filling from the soil material number.
        const int materialNumber =
            ExecuteAddOrder(NS_BMT, NString("Soil material"), NString("2"), NString("1100"), NString("1800"));
        // Must be set before the NEARSOIL order below, which reads it.
        SetSoilMaterialNumber(materialNumber);
        const int soilNumber = ExecuteAddOrder(NString("NEARSOIL"), NString("Soil"));
        SetSoilObjectNumber(soilNumber);
        NEntityData* soilEntity = GetEntityByNumber(kListObjects, soilNumber).GetEntity();
        if (NOTypData* soil = AsObject(soilEntity)) {
            soil->SetFlag(2, false);
            if (NEnetData* element = FirstElement(soil)) {
                // Sets the filling on the element itself as well, looked up again by number
                // because the add order returns a number and not an entity.
                element->SetFirstEnd(GetEntityByNumber(kListMaterials, materialNumber).GetEntity());
                UpdateDataRows(element, kUpdateEntity);
            }
            // This value is the depth that UpdateSoilDimension reads back as a factor.
            ExecuteSetIndexOrder(soilNumber, NS_DMY, NString("2"));
            ExecuteSetIndexOrder(soilNumber, NS_TIN, NString("12"));
        }
    }

    // The soil is a layer filled with a solid material and gets no mirror; every
    // other interior volume needs one.
    for (const NOTypData* volume : RingMembers<NOTypData>(GetRing(kListObjects))) {
        if (!volume->IsVIN()) continue;
        // The mirror test also keeps a volume added during this walk from getting a mirror of its
        // own, should the walk reach it.
        if (volume->HasMirror() || volume->IsMirror() || volume->GetMirroredNumber() > 0) continue;
        // The soil drops out here: its first element names a material that is not a gas.
        if (!HasGasFilling(volume)) continue;
        AddMirrorVolume(volume->GetNumber());
    }

    // Runs last because it needs the soil object number recorded in either branch above.
    UpdateSoilDimension(GetRing(kListObjects));
}

// Sums the walls standing on a solid layer, multiplies by the soil's NS_DMY value and stores the
// product as NS_DMZ. Walls of 20 and 10 with the default depth of 2 give 60; with no such wall the
// result is 0.
void NBRepData::UpdateSoilDimension(NEntityData* objects) {
    const int soilNumber = GetSoilObjectNumber();
    NOTypData* soil = AsObject(GetEntityByNumber(kListObjects, soilNumber).GetEntity());
    // With no soil object under the recorded number, nothing is computed or written.
    if (!soil) return;

    float surface = 0.0f;
    for (NOTypData* wall : RingMembers<NOTypData>(objects)) {
        if (!wall->IsWAL()) continue;
        if (IsOnSolidLayer(wall)) surface += wall->GetArea(0);
    }
    NString depthText;
    ExecuteGetIdxOrder(depthText, soilNumber, NS_DMY);
    surface *= depthText.ToReal();
    const NString surfaceText = RealToString(surface, -2, true);

    ExecuteSetIndexOrder(soilNumber, NS_DMZ, surfaceText);
    // The same text is kept on the object too, and the rows are updated only after both places
    // hold it.
    soil->SetObjectText5(surfaceText);
    UpdateDataRows(soil, kUpdateEntity);
}

void NBRepData::SetDaysRowSettings(const NString& t17, const NString& t18, const NString& t19,
                                   const NString& t20, const NString& t21, const NString& t22,
                                   const NString& t23, const NString& t24) {
    // Only into the Days row itself: a stale row number would overwrite an
    // entity's cells.
    if (!HasSpecialRow(kDvxDaysRow)) return;
    const int row = GetSpecialRowIndex(kDvxDaysRow);
    const NString* texts[] = {&t17, &t18, &t19, &t20, &t21, &t22, &t23, &t24};
    // The eight texts fill cells 17 to 24, directly behind the eight cells from kDaysCells.
    for (int i = 0; i < 8; ++i) m_table.SetCell(row, 17 + i, *texts[i]);
}

// The coefficient is the inverse of the surface resistance less the fixed part, 0.9 * 5 = 4.5. A
// resistance of 0.04 gives about 25 - 4.5 = 20.5, and 0.13 gives about 7.69 - 4.5 = 3.19. A
// resistance above roughly 0.222 would make it negative.
bool NBRepData::AddDefaultPaintings() {
    const NString emissivity("0.9");
    const float fixedPart = emissivity.ToReal() * 5.0f;
    for (const NPaintingRow& painting : kPaintings) {
        const float resistance = NString(painting.resistance).ToReal();
        // The small term keeps the division finite for a resistance of zero and is negligible for
        // the values in kPaintings.
        const float coefficient = 1.0f / (resistance + 1.0e-7f) - fixedPart;
        // The arguments follow the order described in NLibraryMaterial: conductivity, heat
        // capacity, density and transmission are zero, then come absorption, emissivity and the
        // exchange coefficient.
        ExecuteLOrder(NS_ADD, NS_PNT, NString(painting.name), NString("0"), NString("0"), NString("0"),
                      NString("0"), NString("0.6"), emissivity, RealToString(coefficient, -3, true));
    }
    return false;
}

bool NBRepData::AddDefaultMaterials() {
    for (const NLibraryMaterial& material : kLibrary) {
        NString p[7];
        // A null entry leaves its string empty, so the order still receives all seven arguments in
        // their fixed positions.
        for (int i = 0; i < 7; ++i)
            if (material.properties[i]) p[i] = material.properties[i];
        ExecuteLOrder(NS_ADD, NString(material.typeCode), NString(material.name), p[0], p[1], p[2], p[3],
                      p[4], p[5], p[6]);
    }
    return false;
}

// Creates an object beside the current one, then sets up the variables at the ends of its CN
// elements. The name goes to the controller variable and not to the object, which is created
// unnamed. Returns the object's number, or -1 without a current object.
int NBRepData::AddObjectToCurrent(const NString& typeCode, const NString& name, const NString& functionText) {
    NEntityData* current = GetEntityByNumber(kListObjects, GetCurrentObject().GetNumber()).GetEntity();
    // Without a current object there is no group to file the new object under.
    if (!current) return -1;
    // Held at 1 while the object is built. Both exits below put it back to 0, and any new early
    // return must do the same.
    SetStateByte1(1);
    const int ownerHandle = current->GetOwnerHandle();
    SetCurrentOwnerHandles(ownerHandle);

    NEntityRef created;
    CreateNewOtyp(created, typeCode, ownerHandle, -1, NString());
    // Fetched again by number from the object list. If that gives no object, the created
    // reference's number is still returned, but no variable is set up.
    NOTypData* object = AsObject(GetEntityByNumber(kListObjects, created.GetNumber()).GetEntity());
    if (!object) {
        SetStateByte1(0);
        return created.GetNumber();
    }
    object->SetKindNumber(5);
    object->SetFlag(8, false);
    // Found through the default reference that AddSetPoints fills, so the set points must exist by
    // now.
    NEntityData* activity =
        GetEntityByNumber(kListVariables, GetDefaultRef(kDefaultActivity).GetNumber()).GetEntity();
    object->SetRelatedObject(activity);
    UpdateDataRows(object, kUpdateEntity);

    const NString allClear = MakeFlagText(false, false, false, false, false, false, false, false);
    // Cell 9 takes the coded string and cell 10 the owner number, the same layout that
    // UpdateObjectVariables writes. A variable whose row cannot be defined is skipped.
    auto writeVariableRow = [this](NGrafData* variable) {
        const int row = DefineEntityRow(variable);
        if (row < 0) return;
        m_table.SetCell(row, 9, variable->GetCodedString().GetCodeText());
        m_table.SetCellInt(row, 10, variable->GetOwnerNumber());
    };
    for (NEnetData* child : RingMembers<NEnetData>(object->GetChildren())) {
        if (!child->IsClassCN()) continue;
        // The second end carries the controller, which gets function, handle, flags and name. The
        // first end below only has its flags cleared. An end that is not a variable is passed
        // over.
        if (NGrafData* variable = AsGraf(child->GetSecondEnd())) {
            variable->SetFunction(functionText, -1);
            // The handle renames a controller; the given name comes after it.
            variable->SetHandle(NGrafData::kControllerHandle);
            variable->SetFlagText(allClear);
            variable->SetName(name);
            // Written after the last change, since the row is filled from the variable's state at
            // this moment.
            writeVariableRow(variable);
        }
        if (NGrafData* variable = AsGraf(child->GetFirstEnd())) {
            variable->SetFlagText(allClear);
            writeVariableRow(variable);
        }
    }

    SetStateByte1(0);
    return object->GetNumber();
}

// Carries the object's text 5 over to the variables filed under its owner handle, and rewrites
// their rows. A null object gives true; otherwise the result is false, even if some variables were
// skipped.
bool NBRepData::UpdateObjectVariables(NOTypData* object) {
    if (!object) return true;
    NArray<int> numbers;
    // The numbers are gathered before any row is redefined. They can belong to other kinds of
    // entity, which the variable lookup below drops.
    m_table.CollectNumbersByHandle(object->GetOwnerHandle(), numbers);
    const NString& functionText = object->GetObjectText(5);
    for (int i = 0; i < numbers.GetCount(); ++i) {
        NGrafData* variable = AsGraf(GetEntityByNumber(kListVariables, numbers.GetAt(i)).GetEntity());
        if (!variable) continue;
        // The descriptor is changed as a local object and then assigned back, so the variable
        // receives the finished coded string in one step.
        NCodedString descriptor(variable->GetCodedString());
        // An empty text means there is no function to set, so the mode is set to "0" instead.
        if (functionText.IsEmpty())
            descriptor.SetModeFromText(NString("0"));
        else
            descriptor.SetFunction(functionText, -1);
        variable->AssignCodedString(descriptor);
        const int row = DefineEntityRow(variable);
        if (row < 0) continue;
        m_table.SetCell(row, 9, variable->GetCodedString().GetCodeText());
        m_table.SetCellInt(row, 10, variable->GetOwnerNumber());
    }
    return false;
}

void NBRepData::AddDefaultSetPoints() {
    AddSetPoints(kSetPoints, static_cast<int>(sizeof(kSetPoints) / sizeof(kSetPoints[0])));
}

// Works in two passes: the first only notes which existing variables match, the second binds those
// and creates the rest. References already filled are left alone in both, so a repeated call adds
// nothing for them.
void NBRepData::AddSetPoints(const NSetPointDefault* setPoints, int count) {
    // A file read back holds the defaults it was written with, but not which
    // reference each one filled: each empty reference is first bound to the
    // file's variable of its kind and name, so that a read adds no second set.
    std::vector<NEntityData*> bound(static_cast<size_t>(count), nullptr);
    for (NGrafData* variable : RingMembers<NGrafData>(GetRing(kListVariables))) {
        // Set points are created under this handle, so a variable elsewhere with the same kind and
        // name is not mistaken for one.
        if (variable->GetHandle() != GetPowerVariableHandle()) continue;
        for (int i = 0; i < count; ++i) {
            const NSetPointDefault& setPoint = setPoints[i];
            // Two entries share kind 2 and the creation name "Steady Activity". The bound name
            // separates them: "Weather Default Activity" fills kDefaultActivity, and "Steady
            // Activity" fills kSteadyActivity.
            const char* name = setPoint.boundName ? setPoint.boundName : setPoint.name;
            if (!bound[i] && GetDefaultRef(setPoint.ref).IsEmpty() && variable->GetCodedKind() == setPoint.kind &&
                variable->GetName().IsEqualText(name)) {
                bound[i] = variable;
                // One variable fills at most one reference, and through the test on bound[i] the
                // first match in the ring wins.
                break;
            }
        }
    }

    for (int i = 0; i < count; ++i) {
        const NSetPointDefault& setPoint = setPoints[i];
        if (!GetDefaultRef(setPoint.ref).IsEmpty()) continue;
        if (bound[i]) {
            SetDefaultRef(setPoint.ref, NEntityRef(bound[i]->GetNumber(), bound[i]));
            continue;
        }
        const NEntityRef ref = AddNewGraf(setPoint.kind, GetPowerVariableHandle(), NString(), -1,
                                          NString(setPoint.name), NString(setPoint.value));
        // Stored even if no entity came back; only the renaming and the flag changes below depend
        // on the entity.
        SetDefaultRef(setPoint.ref, ref);
        NEntityData* variable = ref.GetEntity();
        if (!variable) continue;
        const bool renamed = setPoint.ref == kDefaultActivity;
        // The activity is created as "Steady Activity" and renamed here, before the last entry of
        // kSetPoints creates its own variable under that name.
        if (renamed) variable->SetName(NString(kWeatherDefaultActivity));
        // Covers flags 0 to 8. For kActivityFlags only flag 2 matches, while a mask of 0 touches
        // none.
        for (int flag = 0; flag < 9; ++flag)
            if (setPoint.clearedFlags & (1u << flag)) variable->SetFlag(flag, false);
        // Only a variable changed after its creation needs its own row written again.
        if (renamed || setPoint.clearedFlags != 0) UpdateDataRows(variable, kUpdateOwnRow);
    }
}

// Adds the wind objects where they apply and then, unless windOnly is set, the seven general
// quantities. Everything goes through AddObjectToCurrent, so a current object and the default
// activity must be in place.
bool NBRepData::AddDefaultWeatherVariables(bool windOnly) {
    // An existing WIS object counts as proof that both wind objects are there; WID is not looked
    // up separately.
    if (NVLibData::GetEdition() == NVLibEdition::Modeller &&
        GetEntityByCode(kListObjects, NString("WIS"), 1).GetEntity() == nullptr) {
        NEntityData* weather = GetEntityByCode(kListObjects, NString("WEA"), 1).GetEntity();
        // Without a weather object there is no file to read the wind from, and both wind objects
        // are left out.
        if (const NOTypData* object = AsObject(weather)) {
            // The weather object's text 5 becomes the function text of both wind controllers.
            const NString fileName(object->GetObjectText(5));
            for (const NWeatherObject& wind : kWindObjects)
                AddObjectToCurrent(NString(wind.typeCode), NString(wind.name), fileName);
        }
    }
    if (windOnly) return false;
    for (const NWeatherObject& quantity : kWeatherObjects)
        AddObjectToCurrent(NString(quantity.typeCode), NString(quantity.name), NString(kNoFile));
    return false;
}
