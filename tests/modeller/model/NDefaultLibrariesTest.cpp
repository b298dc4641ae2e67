// The modeller's libraries of a new building: energies with their price and CO2
// factor, metabolisms, clothing, room classes, phase-change materials; each
// created once, recognised by its own group.
#include "NDefaultsTestModel.h"

namespace {

// Each test starts from a new building that already has its libraries, through the defaults hook
// the base fixture installs. The two look-ups translate between a variable's name and its number,
// because library entries refer to other variables by number.
class NDefaultLibraries : public NModellerDefaultsTest {
protected:
    void SetUp() override {
        // The base call comes first: it switches the edition and creates the model that
        // NewBuilding uses. A failed assertion inside NewBuilding leaves only that helper, but
        // GoogleTest then skips the test body.
        NModellerDefaultsTest::SetUp();
        NewBuilding();
    }

    int NumberOf(const std::string& name) {
        // A name that is not found gives -1; if several variables share a name, the first in ring
        // order counts.
        const NGrafData* variable = VariableNamed(*model, name);
        return variable ? variable->GetNumber() : -1;
    }
    std::string NameOf(int number) {
        // A number for which no entity is found gives an empty text, so the comparison fails with
        // a message instead of going through a null pointer.
        const NEntityData* entity = model->GetEntityByNumber(kListVariables, number).GetEntity();
        return entity ? entity->GetName().GetText() : std::string();
    }
};

}  // namespace

TEST_F(NDefaultLibraries, EnergiesCarryTheirPriceAndCo2Factor) {
    struct Energy {
        const char* name;
        const char* price;
    };
    // The rows stand in order of creation, since VariablesOfHandle sorts by number. Prices are
    // texts and are compared as such: "0.1" would not match "0.10".
    const Energy energies[] = {
        {"Humaine", "0"},
        {"Electricit\xE9 France - Chauffage", "0.18"},
        {"Electricit\xE9 France - Eclairage", "0.1"},
        {"Electricit\xE9 France - Usage intermittent", "0.06"},
        {"Electricit\xE9 France - Usage de base", "0.04"},
        {"Electricit\xE9 Grande-Bretagne", "0.43"},
    };
    EXPECT_STREQ(model->FindOtypByHandle(81, 2)->GetName().GetText(), "Energies");
    const std::vector<NGrafData*> entries = VariablesOfHandle(*model, 81);
    // This has to stop the test on a wrong count, because the loop uses the index of an entry to
    // read the table of six.
    ASSERT_EQ(entries.size(), 6u);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Energy& energy = energies[i];
        SCOPED_TRACE(energy.name);
        EXPECT_STREQ(entries[i]->GetName().GetText(), energy.name);
        EXPECT_EQ(entries[i]->GetCodedKind(), 971);
        NArray<int> slots;
        // An energy holds no price itself: its two values are the numbers of two other variables,
        // slot 0 for the CO2 factor and slot 1 for the price. For "Humaine", slot 1 leads to
        // "Humaine_Prix du kWh", whose first value is "0".
        entries[i]->GetValueArray(slots, 2);
        ASSERT_EQ(slots.GetCount(), 2);
        EXPECT_EQ(NameOf(slots[0]), std::string(energy.name) + "_Facteur d'\xE9mission CO2");
        EXPECT_EQ(NameOf(slots[1]), std::string(energy.name) + "_Prix du kWh");
        const NGrafData* co2 =
            static_cast<const NGrafData*>(model->GetEntityByNumber(kListVariables, slots[0]).GetEntity());
        const NGrafData* price =
            static_cast<const NGrafData*>(model->GetEntityByNumber(kListVariables, slots[1]).GetEntity());
        EXPECT_EQ(co2->GetCodedKind(), 977);
        EXPECT_EQ(price->GetCodedKind(), 974);
        EXPECT_EQ(FirstValue(*price), energy.price);
        // The factors are the prices, as given.
        EXPECT_EQ(FirstValue(*co2), energy.price);
    }
    EXPECT_NE(VariableNamed(*model, "Humaine_Prix du kWh"), nullptr);
    // These efficiencies are filed under 73, not 81, so they are not among the six entries counted
    // above.
    for (const char* name : {"Chaudi\xE8re/Po\xEAle (bois) 75%", "Chaudi\xE8re/Po\xEAle (granul\xE9s) 90%"}) {
        const NGrafData* efficiency = VariableNamed(*model, name);
        ASSERT_NE(efficiency, nullptr) << name;
        EXPECT_EQ(efficiency->GetCodedKind(), 4);
        EXPECT_EQ(efficiency->GetHandle(), 73);
    }
}

TEST_F(NDefaultLibraries, ComfortTablesHoldTheirEntries) {
    struct Group {
        int ownerHandle;
        const char* name;
        size_t entries;
        int kind;
    };
    const Group groups[] = {
        {75, "Metabolismes", 8, 651},
        {76, "V\xEAture", 9, 652},
        {77,
         "Classes de pi\xE8"
         "ces",
         15, 951},
    };
    for (const Group& group : groups) {
        SCOPED_TRACE(group.name);
        // The group must exist before its name is read. The count of entries further down may fail
        // without stopping, as the loop over them uses no index.
        ASSERT_NE(model->FindOtypByHandle(group.ownerHandle, 2), nullptr);
        EXPECT_STREQ(model->FindOtypByHandle(group.ownerHandle, 2)->GetName().GetText(), group.name);
        const std::vector<NGrafData*> entries = VariablesOfHandle(*model, group.ownerHandle);
        EXPECT_EQ(entries.size(), group.entries);
        for (const NGrafData* entry : entries) EXPECT_EQ(entry->GetCodedKind(), group.kind);
    }

    struct Series {
        const char* name;
        std::vector<std::string> values;
    };
    // A metabolism has a single value, while clothing has twelve even when they are all equal, as
    // for "Nu". Some names are split into two literals because a hex escape takes in every hex
    // digit that follows: the c of "cifique" would otherwise become part of \xE9.
    const Series series[] = {
        {"Activit\xE9 sp\xE9"
         "cifique 2",
         {"3"}},
        {"Repos, couch\xE9", {"0.8"}},
        {"Tenue de ville",
         {"1.5", "1.5", "1.5", "1.25", "1", "0.75", "0.5", "0.5", "0.75", "1", "1.25", "1.5"}},
        {"Tenue d'int\xE9rieur chaude",
         {"1", "1", "1", "1", "1", "0.875", "0.75", "0.75", "0.875", "1", "1", "1"}},
        {"V\xEAture sp\xE9"
         "cifique 2",
         std::vector<std::string>(12, "1.5")},
        {"Nu", std::vector<std::string>(12, "0")},
    };
    for (const Series& s : series) {
        const NGrafData* entry = VariableNamed(*model, s.name);
        ASSERT_NE(entry, nullptr) << s.name;
        EXPECT_EQ(Values(*entry), s.values) << s.name;
    }
}

TEST_F(NDefaultLibraries, RoomClassesNameTheirMetabolismsAndClothing) {
    struct RoomClass {
        const char* name;
        const char* parts[4];
    };
    // Each class names two metabolisms, then two clothings, and this order is checked too. The two
    // spaces in "Grands volumes peu  chauffés" belong to the name, since the look-up compares the
    // whole text.
    const RoomClass rooms[] = {
        {"Bureau",
         {"Repos, assis", "Activit\xE9 l\xE9g\xE8re, assis", "Tenue de ville",
          "Tenue de travail l\xE9g\xE8re"}},
        {"Pi\xE8"
         "ce type sp\xE9"
         "cifique 2",
         {"Activit\xE9 sp\xE9"
          "cifique 1",
          "Activit\xE9 sp\xE9"
          "cifique 2",
          "V\xEAture sp\xE9"
          "cifique 1",
          "V\xEAture sp\xE9"
          "cifique 2"}},
        {"Salle de bains",
         {"Activit\xE9 l\xE9g\xE8re, assis", "Activit\xE9 l\xE9g\xE8re, debout", "Nu",
          "Tenue d'int\xE9rieur l\xE9g\xE8re"}},
        {"Grands volumes peu  chauff\xE9s",
         {"Activit\xE9 l\xE9g\xE8re, assis", "Activit\xE9 moyenne", "Tenue d'int\xE9rieur chaude",
          "Tenue de ville"}},
    };
    for (const RoomClass& room : rooms) {
        SCOPED_TRACE(room.name);
        const NGrafData* entry = VariableNamed(*model, room.name);
        ASSERT_NE(entry, nullptr);
        std::vector<std::string> expected;
        // The numbers depend on what was created before, so they are looked up by name at run
        // time. They become texts because Values returns texts: "Bureau" expects the four numbers
        // of its parts, in the order of the table.
        for (const char* part : room.parts) expected.push_back(std::to_string(NumberOf(part)));
        EXPECT_EQ(Values(*entry), expected);
    }
    // Not used by any room class, but in the library.
    for (const char* unused : {"Activit\xE9 forte", "Repos, couch\xE9", "Tenue tropicale"})
        EXPECT_NE(VariableNamed(*model, unused), nullptr) << unused;
}

TEST_F(NDefaultLibraries, OnePhaseChangeMaterialNamedPcm) {
    const NOTypData* group = model->FindOtypByHandle(66, 2);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->HasTypeCode("PCM"));
    int count = 0;
    // The whole ring of materials is searched, not just the group's handle, so a second
    // phase-change material filed elsewhere would be counted as well.
    for (NEntityData* material : RingMembers(model->GetRing(kListMaterials))) {
        if (!material->IsPCM()) continue;
        ++count;
        EXPECT_STREQ(material->GetName().GetText(), "PCM");
        EXPECT_EQ(material->GetHandle(), 66);
        // Its row carries the name, so a saved file keeps it.
        const int row = model->GetTable().FindRowByNumber(material->GetNumber(), -1);
        EXPECT_STREQ(model->GetTable().GetCell(row, 8).GetText(), "PCM");
    }
    // Without any such material the loop checks nothing; this count is what makes the test fail
    // then.
    EXPECT_EQ(count, 1);
}

TEST_F(NDefaultLibraries, ALibraryWhoseGroupIsThereIsLeftAsItIs) {
    // A new variable takes the next number, so an unchanged last number shows that the repeated
    // calls made none.
    const int lastNumber = LastNumber();
    AddDefaultComfortTables(*model);
    AddDefaultEnergies(*model);
    AddDefaultPhaseChangeMaterials(*model);
    EXPECT_EQ(LastNumber(), lastNumber);

    // An entry the user deleted is not made again: the group is the test.
    model->RemoveEntity(VariableNamed(*model, "Humaine"));
    AddDefaultEnergies(*model);
    // The last number was read before the removal and still holds: taking "Humaine" out does not
    // lower it, and the call adds nothing.
    EXPECT_EQ(LastNumber(), lastNumber);
    EXPECT_EQ(VariableNamed(*model, "Humaine"), nullptr);
}

TEST_F(NDefaultLibraries, EnergyVariablesFillOnlyTheEmptySlots) {
    // -1 marks an empty slot, any other number a variable already chosen. The 7 stands for a CO2
    // factor that is there, so only the price is made: with a last number of 100, slot 1 becomes
    // 101.
    NArray<int> slots(2);
    slots[0] = 7;
    slots[1] = -1;
    const int lastNumber = LastNumber();
    AddEnergyVariables(*model, slots, NString("Gaz"), NString("0.07"), NString("0.2"));
    EXPECT_EQ(slots[0], 7);
    EXPECT_EQ(slots[1], lastNumber + 1);
    EXPECT_EQ(NameOf(slots[1]), "Gaz_Prix du kWh");
    EXPECT_EQ(LastNumber(), lastNumber + 1);
}
