// The modeller's default objects of a new building: the ten set points, the
// weather quantities with the wind, the solar protections and their blind
// slats; and what running them again on a complete model adds (nothing).
#include "NDefaultsTestModel.h"

namespace {

// Each test starts from a complete new building, so a test of what is missing first has to remove
// something. The tests tell new variables from old ones by number: whatever is above the last
// number noted earlier was made since.
class NDefaultObjects : public NModellerDefaultsTest {
protected:
    void SetUp() override {
        NModellerDefaultsTest::SetUp();
        NewBuilding();
    }

    // Objects of the type code, in ring order.
    std::vector<NOTypData*> ObjectsOfType(const char* typeCode) {
        // The type is tested before the cast, which does no check of its own. The list is empty if
        // no object has the code.
        std::vector<NOTypData*> found;
        for (NEntityData* entity : RingMembers(model->GetRing(kListObjects)))
            if (entity->IsOtyp() && entity->HasTypeCode(typeCode))
                found.push_back(static_cast<NOTypData*>(entity));
        return found;
    }
};

// What is expected of one set point: ref is its index among the model's default references, kind
// its coded kind, and value its first value as text.
struct SetPointCase {
    int ref;
    int kind;
    const char* name;
    const char* value;
};

// The order matters, as the test below expects rising numbers from row to row. The full and the
// perfect efficiency have the same kind and value, but are two variables with their own
// references.
const SetPointCase kSetPointCases[] = {
    {kDefaultActivity, 2, "Weather Default Activity", "1"},
    {kDefaultHeatingSetPoint, 310,
     "Consigne de chauffage par d\xE9"
     "faut",
     "18"},
    {kDefaultCoolingSetPoint, 310,
     "Consigne de climatisation par d\xE9"
     "faut",
     "24"},
    {kDefaultHumiditySetPoint, 330,
     "Consigne d'humidit\xE9 par d\xE9"
     "faut",
     "50"},
    {kDefaultAirChange, 353,
     "Taux de renouvellement d'air par d\xE9"
     "faut",
     "1"},
    {kDefaultPower, 700, "Puissance de 100 W", "100"},
    {kDefaultBlindAngle, 6,
     "Angle de store par d\xE9"
     "faut",
     "45"},
    {kDefaultFullEfficiency, 4, "Efficacit\xE9 100%", "100"},
    {kDefaultPerfectEfficiency, 4, "Efficacit\xE9 parfaite", "100"},
    {kSteadyActivity, 2, "Activit\xE9 constante", "1"},
};

}  // namespace

TEST_F(NDefaultObjects, NewBuildingHasTheTenSetPointsOnce) {
    // Numbers must rise strictly from above 0, so two references to one variable would fail as
    // well.
    int previous = 0;
    for (const SetPointCase& c : kSetPointCases) {
        SCOPED_TRACE(c.name);
        // The variable is reached through its reference and then counted by name: the first shows
        // that the reference is bound, the second that no duplicate stands beside it.
        const NEntityRef& ref = model->GetDefaultRef(c.ref);
        ASSERT_NE(ref.GetEntity(), nullptr);
        const NGrafData* variable = static_cast<const NGrafData*>(ref.GetEntity());
        EXPECT_EQ(variable->GetHandle(), 73);
        EXPECT_EQ(variable->GetCodedKind(), c.kind);
        EXPECT_STREQ(variable->GetName().GetText(), c.name);
        EXPECT_EQ(FirstValue(*variable), c.value);
        EXPECT_EQ(CountNamed(*model, kListVariables, c.name), 1);
        // Created in the order of the table.
        EXPECT_GT(ref.GetNumber(), previous);
        previous = ref.GetNumber();
    }
    // The converter's set points are not made beside them.
    EXPECT_EQ(VariableNamed(*model, "Default heating set point"), nullptr);
    EXPECT_EQ(VariableNamed(*model, "Steady Activity"), nullptr);

    EXPECT_FALSE(model->GetDefaultRef(kDefaultActivity).GetEntity()->GetFlag(2));
    for (int ref : {kDefaultFullEfficiency, kDefaultPerfectEfficiency}) {
        const NEntityData* efficiency = model->GetDefaultRef(ref).GetEntity();
        for (int flag : {1, 3, 4}) EXPECT_FALSE(efficiency->GetFlag(flag)) << ref << " " << flag;
        // The row follows the entity.
        const int row = model->GetTable().FindRowByNumber(efficiency->GetNumber(), -1);
        // Column 4 of the row holds the flags as text. A flag changed on the entity alone, without
        // its row, would show up here.
        EXPECT_STREQ(model->GetTable().GetCell(row, 4).GetText(), efficiency->GetFlagText().GetText());
    }
}

TEST_F(NDefaultObjects, SetPointsOfACompleteModelAreKeptOrBoundAgain) {
    NEntityRef before[kDefaultRefCount];
    // The references are copied by value, so they can still be compared after ResetDefaultRefs has
    // emptied the model's own.
    for (int i = 0; i < kDefaultRefCount; ++i) before[i] = model->GetDefaultRef(i);
    const int lastNumber = LastNumber();

    // With every reference still bound, the call has nothing to do.
    AddDefaultSetPoints(*model);
    EXPECT_EQ(LastNumber(), lastNumber);

    // A read leaves every reference empty: the file's own variables fill them.
    model->ResetDefaultRefs();
    AddDefaultSetPoints(*model);
    // The references were empty and yet no number was used, so the variables already in the model
    // were found and bound again.
    EXPECT_EQ(LastNumber(), lastNumber);
    for (const SetPointCase& c : kSetPointCases)
        EXPECT_EQ(model->GetDefaultRef(c.ref), before[c.ref]) << c.name;

    // One whose variable is gone gets a new one; the others stay.
    model->RemoveEntity(before[kDefaultFullEfficiency].GetEntity());
    // All references are emptied again, not only that of the removed variable, so the others must
    // be found a second time while just one is made.
    model->ResetDefaultRefs();
    AddDefaultSetPoints(*model);
    EXPECT_EQ(LastNumber(), lastNumber + 1);
    EXPECT_EQ(model->GetDefaultRef(kDefaultFullEfficiency).GetNumber(), lastNumber + 1);
    // The perfect efficiency keeps its own variable. It was not taken for the full one either,
    // although kind and value agree, since a new variable was made for that.
    EXPECT_EQ(model->GetDefaultRef(kDefaultPerfectEfficiency), before[kDefaultPerfectEfficiency]);
}

TEST_F(NDefaultObjects, WeatherQuantitiesComeOnceWithTheWind) {
    struct Quantity {
        const char* typeCode;
        const char* name;
    };
    // Each quantity is checked twice: as an object, by its type code, and as a variable, by its
    // name.
    const Quantity quantities[] = {
        {"WIS", "Vitesse du vent"},      {"WID", "Direction du vent"},      {"TAI", "Temp\xE9rature d'air"},
        {"HRE", "Humidit\xE9 relative"}, {"FDR", "Flux direct horizontal"}, {"FDF", "Flux diffus horizontal"},
        {"AZM", "Azimut du soleil"},     {"HEI", "Hauteur du soleil"},      {"TSK", "Temp\xE9rature de ciel"},
    };
    for (const Quantity& q : quantities) {
        SCOPED_TRACE(q.typeCode);
        const std::vector<NOTypData*> objects = ObjectsOfType(q.typeCode);
        // Exactly one object is required before the first is read: none would leave nothing to
        // index, two would mean a duplicate.
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_EQ(objects[0]->GetHandle(), 151);
        EXPECT_EQ(CountNamed(*model, kListVariables, q.name), 1);
    }
    EXPECT_EQ(VariableNamed(*model, "Air Temperature"), nullptr);
    EXPECT_EQ(VariableNamed(*model, "Sky Temperature"), nullptr);

    // The wind reads the weather object's file, the others no file.
    const NString& weatherFile = ObjectsOfType("WEA")[0]->GetObjectText(5);
    const NGrafData* wind = VariableNamed(*model, "Vitesse du vent");
    const NGrafData* air = VariableNamed(*model, "Temp\xE9rature d'air");
    ASSERT_TRUE(wind && air);
    // The file name is looked for within the variable's coded text, so it need not be the whole of
    // it.
    EXPECT_NE(std::string(wind->GetCodedString().GetCodeText().GetText()).find(weatherFile.GetText()),
              std::string::npos);
    EXPECT_NE(std::string(air->GetCodedString().GetCodeText().GetText()).find("Sans_Nom"), std::string::npos);
}

TEST_F(NDefaultObjects, WindOnlyAddsTheWindWhenMissingAndNothingElse) {
    const int lastNumber = LastNumber();
    // With the wind already there, the call for the wind alone leaves the last number as it is.
    AddDefaultWeatherVariables(*model, true);
    EXPECT_EQ(LastNumber(), lastNumber);

    // Both wind objects are removed, so the next call has to bring back both, while the air
    // temperature must remain a single object.
    for (const char* typeCode : {"WIS", "WID"}) model->RemoveEntity(ObjectsOfType(typeCode)[0]);
    AddDefaultWeatherVariables(*model, true);
    EXPECT_EQ(ObjectsOfType("WIS").size(), 1u);
    EXPECT_EQ(ObjectsOfType("WID").size(), 1u);
    EXPECT_EQ(ObjectsOfType("TAI").size(), 1u);
}

TEST_F(NDefaultObjects, EightProtectionsFromEightDownWithTheirSlats) {
    struct Slat {
        int slot;
        const char* label;
        int kind;
        const char* value;
    };
    // Slots 6 to 9 of a protection hold the numbers of these variables. The label is the end of
    // the variable's name, after the protection's own name and an underscore.
    const Slat slats[] = {
        {6, "Distance entre lamelles", 11, "0.025"},
        {7, "Largeur des lamelles", 11, "0.03"},
        {8, "R\xE9sistance", 622, "0"},
        {9, "Pourcentage de clair", 3, "0"},
    };
    ASSERT_NE(model->FindOtypByHandle(72, 2), nullptr);
    EXPECT_STREQ(model->FindOtypByHandle(72, 2)->GetName().GetText(), "Equipements");
    EXPECT_EQ(CountNamed(*model, kListObjects, "Equipements"), 1);

    const std::vector<NGrafData*> protections = VariablesOfHandle(*model, 72);
    ASSERT_EQ(protections.size(), 8u);
    for (size_t i = 0; i < protections.size(); ++i) {
        // The protection made first bears the highest number: index 0 gives _8 and index 7 gives
        // _1. The size check above keeps 8 - i from going below 1.
        const std::string name = "Protection solaire_" + std::to_string(8 - i);
        SCOPED_TRACE(name);
        EXPECT_EQ(protections[i]->GetName().GetText(), name);
        EXPECT_EQ(protections[i]->GetCodedKind(), 961);
        NArray<int> values;
        // A protection has ten slots: 0 and 1 hold 0, 2 to 5 stay empty at -1, and 6 to 9 lead to
        // the slat variables.
        protections[i]->GetValueArray(values, 10);
        ASSERT_EQ(values.GetCount(), 10);
        EXPECT_EQ(values[0], 0);
        EXPECT_EQ(values[1], 0);
        for (int slot = 2; slot <= 5; ++slot) EXPECT_EQ(values[slot], -1) << slot;
        for (const Slat& slat : slats) {
            // For the first protection, slot 6 leads to "Protection solaire_8_Distance entre
            // lamelles". The entity must be there before it is cast and read.
            NEntityData* entity = model->GetEntityByNumber(kListVariables, values[slat.slot]).GetEntity();
            ASSERT_NE(entity, nullptr) << slat.label;
            const NGrafData* variable = static_cast<const NGrafData*>(entity);
            EXPECT_EQ(variable->GetName().GetText(), name + "_" + slat.label);
            EXPECT_EQ(variable->GetHandle(), 73);
            EXPECT_EQ(variable->GetCodedKind(), slat.kind);
            EXPECT_EQ(FirstValue(*variable), slat.value) << slat.label;
        }
    }
    // The slats are made before their protection, in the slot order 6, 7, 9, 8.
    NArray<int> first;
    protections[0]->GetValueArray(first, 10);
    // Only the order is checked, not that the numbers follow one another without a gap.
    EXPECT_LT(first[6], first[7]);
    EXPECT_LT(first[7], first[9]);
    EXPECT_LT(first[9], first[8]);
    EXPECT_LT(first[8], protections[0]->GetNumber());
}

TEST_F(NDefaultObjects, CompletionFillsOnlyTheMissingSlotsNamedAfterTheProtection) {
    const std::vector<NGrafData*> protections = VariablesOfHandle(*model, 72);
    ASSERT_EQ(protections.size(), 8u);
    NArray<int> kept;
    // Index 1 is protection _7, as the list runs from _8 down. The copy of its slots serves to
    // find the variables to remove, and later to tell which slots were left alone.
    protections[1]->GetValueArray(kept, 10);
    // Protection _7 loses its slat width and its resistance; its distance stays.
    model->RemoveEntity(model->GetEntityByNumber(kListVariables, kept[7]).GetEntity());
    model->RemoveEntity(model->GetEntityByNumber(kListVariables, kept[8]).GetEntity());
    // The slots are emptied only after both removals, which still needed the numbers in them.
    // Writing them back to the entry is what marks slots 7 and 8 as missing.
    kept[7] = kept[8] = -1;
    SetEntryValues(*model, *protections[1], NumberTexts(kept), true);
    // Noted after the preparation, so that only what the completion makes is counted: two
    // variables, with the other seven protections left as they are.
    const int lastNumber = LastNumber();

    AddDefaultSolarProtections(*model);
    EXPECT_EQ(LastNumber(), lastNumber + 2);
    NArray<int> completed;
    protections[1]->GetValueArray(completed, 10);
    EXPECT_EQ(completed[6], kept[6]);
    EXPECT_EQ(completed[9], kept[9]);
    // A number above the last one noted means a newly made variable, not an old one bound again.
    for (int slot : {7, 8}) EXPECT_GT(completed[slot], lastNumber) << slot;
    EXPECT_STREQ(model->GetEntityByNumber(kListVariables, completed[7]).GetEntity()->GetName().GetText(),
                 "Protection solaire_7_Largeur des lamelles");
    EXPECT_STREQ(model->GetEntityByNumber(kListVariables, completed[8]).GetEntity()->GetName().GetText(),
                 "Protection solaire_7_R\xE9sistance");
    // The row holds the completed series.
    const int row = model->GetTable().FindRowByNumber(protections[1]->GetNumber(), -1);
    // Column 9 of the row must match the entity's coded text, so the new numbers have to reach the
    // table and not just the entity.
    EXPECT_STREQ(model->GetTable().GetCell(row, 9).GetText(),
                 protections[1]->GetCodedString().GetCodeText().GetText());

    // Complete again: nothing.
    AddDefaultSolarProtections(*model);
    // Still two more than before the first completion, so the second one added nothing.
    EXPECT_EQ(LastNumber(), lastNumber + 2);
}

TEST_F(NDefaultObjects, BlindSlatsGoOnlyIntoSlotsHoldingMinusOne) {
    NArray<int> slots(10);
    // Every slot starts empty; then slot 1 gets a plain value and slot 7 the number of a slat
    // width, both of which must survive.
    slots.Fill(-1);
    slots[1] = 5;
    slots[7] = 42;
    const int lastNumber = LastNumber();
    AddBlindSlatVariables(*model, slots, NString("Store"));
    // Slot 0 was empty and receives the value 0 directly, without a variable. Slots 2 to 5 are
    // left at -1.
    EXPECT_EQ(slots[0], 0);
    EXPECT_EQ(slots[1], 5);
    EXPECT_EQ(slots[7], 42);
    for (int slot = 2; slot <= 5; ++slot) EXPECT_EQ(slots[slot], -1);
    // The slats are made in the order 6, 7, 9, 8, and the filled slot 7 uses up no number. With a
    // last number of 200, slot 6 becomes 201, slot 9 becomes 202 and slot 8 becomes 203.
    EXPECT_EQ(slots[6], lastNumber + 1);
    EXPECT_EQ(slots[9], lastNumber + 2);
    EXPECT_EQ(slots[8], lastNumber + 3);
    EXPECT_NE(VariableNamed(*model, "Store_Distance entre lamelles"), nullptr);

    // Fewer than ten slots: nothing is read or written.
    NArray<int> few(3);
    few.Fill(-1);
    AddBlindSlatVariables(*model, few, NString("Store"));
    // In a full array an empty slot 0 would have become 0, so the -1 shows that the short one was
    // left untouched. The last number still counts only the three variables made above.
    EXPECT_EQ(few[0], -1);
    EXPECT_EQ(LastNumber(), lastNumber + 3);
}
