// Adding entities to a building model: numbering across families, the rows
// written at once, material groups, variables and their descriptors, and the
// networks, handle links and variables of new and copied building objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/NCodedString.h"
#include "base/NList.h"
#include "model/NBRepData.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NPolyData.h"

namespace {

// Adds entities to a building model and reads back the table row each one writes. An adder takes
// the next number from one counter, writes the row and returns a reference, which is empty on
// refusal. The tests find rows by that number: column 0 holds the key, 1 the number, 2 the group
// the row is filed under, 3 the group it opens or -1, 4 the flags, 8 the name, and the columns
// from 9 on depend on the family. Objects also bring their network elements and variables, so many
// checks work out numbers from the object's own.
std::string Text(const NString& text) {
    return text.GetText();
}

// Rows are looked up by entity number, since a refused addition spends a number without writing a
// row and the two drift apart.
int RowOf(NBRepData& model, int number) {
    return model.GetTable().FindRowByNumber(number, -1);
}

// A missing row gives a marker text, so the comparison fails with a readable message and no cell
// is read at a negative row.
std::string Cell(NBRepData& model, int number, int column) {
    const int row = RowOf(model, number);
    return row < 0 ? std::string("<no row>") : Text(model.GetTable().GetCell(row, column));
}

// Goes through Cell, so a missing row hands the marker text to GetInt; the tests therefore check
// the reference before they trust a number.
int CellInt(NBRepData& model, int number, int column) {
    return NString(Cell(model, number, column).c_str()).GetInt();
}

// Both ends are included: columns 9 to 22 give 14 texts.
std::vector<std::string> Cells(NBRepData& model, int number, int first, int last) {
    std::vector<std::string> cells;
    for (int c = first; c <= last; ++c) cells.push_back(Cell(model, number, c));
    return cells;
}

// The descriptor written in a variable's row.
NCodedString DescriptorOf(NBRepData& model, int number) {
    // Decoded from the text in the table and not taken from the entity, so it shows what the row
    // really holds.
    NCodedString descriptor;
    descriptor.SetCodeText(NString(Cell(model, number, 9).c_str()));
    return descriptor;
}

// Every value of the descriptor equals the text (and there is at least one).
bool AllValuesAre(NCodedString descriptor, const char* text) {
    NList<NString> values;
    descriptor.GetValues(values, 0);
    // Without this an empty descriptor would pass, as the loop below would find nothing to refuse.
    if (values.GetCount() == 0) return false;
    for (int i = 0; i < values.GetCount(); ++i)
        if (!values.GetAt(i)->IsEqualText(text)) return false;
    return true;
}

// The handle is the group the object is filed under, and the seed is where the search for its own
// group starts: seed 150 opens 151, and a negative seed starts from the table's highest handle.
// With copy set, the network is taken from that object.
NEntityRef AddObject(NBRepData& model, const char* type, int handle, int seed, const char* name = "",
                     NOTypData* copy = nullptr) {
    NEntityRef ref;
    return model.CreateNewOtyp(ref, NString(type), handle, seed, NString(name), copy);
}

// Numbers of the element rows filed under a group, in row order (the order
// they were written in).
std::vector<int> ElementRowsUnder(NBRepData& model, int group) {
    std::vector<int> numbers;
    const NDvxFData& table = model.GetTable();
    // Element keys start with E, such as ENDREA for a node or ECNTHM for a connection. The group
    // has to match too, because the tests put several objects into one model.
    for (int row = 0; row < table.GetRowCount(); ++row)
        if (table.GetCell(row, 0).GetText()[0] == 'E' && table.GetCell(row, 2).GetInt() == group)
            numbers.push_back(table.GetCell(row, 1).GetInt());
    return numbers;
}

// Turns row numbers into keys, so that two networks can be compared by what they consist of,
// whatever their numbers.
std::vector<std::string> KeysOf(NBRepData& model, const std::vector<int>& numbers) {
    std::vector<std::string> keys;
    for (int n : numbers) keys.push_back(Cell(model, n, 0));
    return keys;
}

// GetChildren gives only the head of the ring, so the array is built to count the members.
int ChildCount(const NOTypData* object) {
    NEntityArray ring(object->GetChildren());
    return ring.GetSize();
}

// A building as the new-file skeleton lays it out: the building group (it
// opens 120), the exterior volume (current object), the air and the interior
// volume.
class NBRepAddersBuilding : public ::testing::Test {
protected:
    void SetUp() override {
        // Seed 119 makes the building open group 120, which the other objects here are filed
        // under.
        building = AddObject(model, "BUI", 3, 119, "Building");
        exterior = AddObject(model, "VEX", 120, 150, "Exterior");
        // Has to come before any object whose end nodes link to the outside, as the exterior is
        // what they are expected to name.
        model.SetCurrentObject(exterior);
        // Added before the interior volume, whose node takes the first gas of the model when it is
        // created.
        air = model.AddNewMate(NString("GAS"));
        interior = AddObject(model, "VIN", 120, 151, "Interior");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // references unchecked.
        ASSERT_FALSE(building.IsEmpty());
        ASSERT_FALSE(exterior.IsEmpty());
        ASSERT_FALSE(air.IsEmpty());
        ASSERT_FALSE(interior.IsEmpty());
    }

    // Valid only for references to building objects: the cast is unchecked, and a material or
    // variable is of another type.
    NOTypData* Object(const NEntityRef& ref) { return static_cast<NOTypData*>(ref.GetEntity()); }
    // Reads the group an object opens, which is where its elements are filed, and not the group it
    // lies in itself.
    int GroupOf(const NEntityRef& ref) { return CellInt(model, ref.GetNumber(), 3); }

    // Declared before the references, so it is destroyed after them.
    NBRepData model;
    NEntityRef building;
    NEntityRef exterior;
    NEntityRef air;
    NEntityRef interior;
};

}  // namespace

// ---- Numbers, refusals and plain families ---------------------------------------

TEST(NBRepAdders, NumbersFollowOneCounterAcrossFamiliesAndRefusalsSpendTheirs) {
    NBRepData model;
    EXPECT_EQ(model.AddNewGraf(700, 73, NString(), -1, NString("P"), NString("1")).GetNumber(), 1);
    EXPECT_EQ(model.AddNewMate(NString("BMT")).GetNumber(), 2);
    EXPECT_EQ(model.AddNewPolygon(NString("1;2")).GetNumber(), 3);
    EXPECT_EQ(model.AddNewVx(NString("V"), NString("a"), NString("b"), NString("c")).GetNumber(), 4);
    // Both refusals spend a number: an unknown type takes 5 and the lower-case type, which is not
    // matched, takes 6. The glass that follows gets 7, while the table holds only five rows.
    EXPECT_TRUE(model.AddNewMate(NString("XYZ")).IsEmpty());
    EXPECT_TRUE(model.AddNewMate(NString("bmt")).IsEmpty());
    const NEntityRef glass = model.AddNewMate(NString("GLS"));
    EXPECT_EQ(glass.GetNumber(), 7);
    EXPECT_EQ(model.GetTable().GetRowCount(), 5);
    for (int n : {1, 2, 3, 4, 7}) EXPECT_EQ(CellInt(model, n, 1), n);
}

TEST(NBRepAdders, EveryAdderRefusesOnceTheNumbersAreSpent) {
    NBRepData model;
    // The element adder needs an owner, and it must exist before the numbers run out. A zone has
    // no elements of its own, so its ring starts out empty.
    const NEntityRef zone = AddObject(model, "ZON", 120, 150, "Zone");
    ASSERT_FALSE(zone.IsEmpty());
    auto* owner = static_cast<NOTypData*>(zone.GetEntity());
    // Puts the counter at its maximum, so that no further number can be given out.
    model.GetTable().SetLastNumber(NDvxFData::kMaxNumber);
    const int rows = model.GetTable().GetRowCount();

    // Kept as functions, so that each adder runs inside the loop and the table can be checked
    // straight after it.
    const std::vector<std::pair<const char*, std::function<NEntityRef()>>> adders = {
        {"variable", [&] { return model.AddNewGraf(700, 73, NString(), -1, NString("P"), NString("1")); }},
        {"variable with code",
         [&] { return model.AddNewGrafWithCode(310, 73, NString(), NString("T"), -1, NString()); }},
        {"material", [&] { return model.AddNewMate(NString("BMT")); }},
        {"element", [&] { return model.AddNewEnet(151, owner, NString("REA"), -1); }},
        {"vx", [&] { return model.AddNewVx(NString("V"), NString(), NString(), NString()); }},
        {"polygon", [&] { return model.AddNewPolygon(NString("1")); }},
        {"object", [&] { return AddObject(model, "WAL", 120, -1); }},
    };
    for (const auto& adder : adders) {
        EXPECT_TRUE(adder.second().IsEmpty()) << adder.first;
        EXPECT_EQ(model.GetTable().GetRowCount(), rows) << adder.first;
        // A refusal must not move the counter past its maximum either.
        EXPECT_EQ(model.GetTable().GetLastNumber(), NDvxFData::kMaxNumber) << adder.first;
    }
    // The refused element must not have been hung on the zone before the number check failed.
    EXPECT_EQ(owner->GetChildren(), nullptr);
}

TEST(NBRepAdders, MaterialsAreFiledUnderTheGroupOfTheirType) {
    // Each type of material has a fixed group; the caller passes only the type.
    const std::pair<const char*, int> cases[] = {{"BMT", 64}, {"GLS", 65}, {"GAS", 62},
                                                 {"LIQ", 61}, {"PAN", 63}, {"PCM", 66}};
    NBRepData model;
    for (const auto& c : cases) {
        const NEntityRef ref = model.AddNewMate(NString(c.first));
        ASSERT_FALSE(ref.IsEmpty()) << c.first;
        EXPECT_EQ(Cell(model, ref.GetNumber(), 0), std::string("MBM") + c.first);
        EXPECT_EQ(CellInt(model, ref.GetNumber(), 2), c.second) << c.first;
        // Materials open no group of their own.
        EXPECT_EQ(CellInt(model, ref.GetNumber(), 3), -1) << c.first;
        // The entity has to agree with its row about the group.
        EXPECT_EQ(ref.GetEntity()->GetHandle(), c.second) << c.first;
    }
}

TEST(NBRepAdders, MaterialRowsFollowTheFileLayout) {
    using Row = std::vector<std::string>;
    struct Case {
        const char* what;
        // When null, the type's default values are used.
        NMateData* templateMaterial;
        const char* type;
        const char* name;
        Row cells9To22;
    };
    // The template's first three values land in columns 9 to 11 and the next three in 15 to 17, as
    // the glass row of the table shows.
    NMateData glass(NString("GLS"), -9999, NString("Verre"), NString("1.15"), NString("840"), NString("2700"),
                    NString("0.85"), NString("0.08"), NString("0.9"), NString());
    // Same layout with the later texts left empty, so columns 15 to 17 must show the concrete
    // defaults 0, 0.6 and 0.9.
    NMateData concrete(NString("BMT"), -9999, NString("Concrete"), NString("1.8"), NString("1000"),
                       NString("2200"), NString(), NString(), NString(), NString());
    const Case cases[] = {
        {"gas defaults",
         nullptr,
         "GAS",
         "Gas_1",
         {"0.026", "1007", "1.2", "0", "0", "0", "1", "0", "0", "0", "0", "-1", "0", "0"}},
        {"glass template",
         &glass,
         "GLS",
         "Verre",
         {"1.15", "840", "2700", "0", "0", "0", "0.85", "0.08", "0.9", "0", "0", "-1", "0", "0"}},
        {"empty template texts keep the defaults",
         &concrete,
         "BMT",
         "Concrete",
         {"1.8", "1000", "2200", "0", "0", "0", "0", "0.6", "0.9", "0", "0", "-1", "0", "0"}},
    };
    for (const Case& c : cases) {
        // A new model for each case, so the material is always number 1; the default name ends in
        // that number, as in Gas_1.
        NBRepData model;
        const NEntityRef ref = model.AddNewMate(NString(c.type), c.templateMaterial);
        ASSERT_FALSE(ref.IsEmpty()) << c.what;
        EXPECT_EQ(Cell(model, ref.GetNumber(), 8), c.name) << c.what;
        EXPECT_EQ(Cells(model, ref.GetNumber(), 9, 22), c.cells9To22) << c.what;
    }
}

TEST(NBRepAdders, CopiedMaterialKeepsTheSourceValuesAndGroup) {
    NBRepData model;
    NMateData glass(NString("GLS"), -9999, NString("Verre"), NString("1.15"), NString("840"), NString("2700"),
                    NString("0.85"), NString("0.08"), NString("0.9"), NString());
    const NEntityRef source = model.AddNewMate(NString("GLS"), &glass);
    ASSERT_FALSE(source.IsEmpty());
    // The type is left empty because the source supplies it.
    const NEntityRef copy = model.AddNewMate(NString(), nullptr, static_cast<NMateData*>(source.GetEntity()));
    ASSERT_FALSE(copy.IsEmpty());
    EXPECT_EQ(copy.GetNumber(), source.GetNumber() + 1);
    // The name is built from the copy's own number and the source's name: the source is 1, the
    // copy 2.
    EXPECT_EQ(Cell(model, copy.GetNumber(), 8), "Copy_2 of Verre");
    // Glass belongs to group 65, so the group must come from the source's type and not from the
    // empty one passed in.
    EXPECT_EQ(CellInt(model, copy.GetNumber(), 2), 65);
    EXPECT_EQ(Cells(model, copy.GetNumber(), 9, 22), Cells(model, source.GetNumber(), 9, 22));
}

TEST(NBRepAdders, PolygonsAndVxRecordsAreFiledUnder120AndNeverRecorded) {
    NBRepData model;
    // Switched on before anything is added, so that polygons and vx records have their chance to
    // be marked and are seen not to be.
    model.SetRecordNewEntities(true);
    // The next numbers are therefore 57 for the polygon, 58 for the vx record and 59 for the
    // material.
    model.GetTable().SetLastNumber(56);
    const NEntityRef polygon = model.AddNewPolygon(NString("1.5;2;3"));
    const NEntityRef vx = model.AddNewVx(NString("Vertex"), NString("a"), NString("b"), NString("c"));
    const NEntityRef material = model.AddNewMate(NString("BMT"));
    ASSERT_FALSE(polygon.IsEmpty());
    ASSERT_FALSE(vx.IsEmpty());

    EXPECT_EQ(Cell(model, 57, 0), "PPOSTD");
    // The name is made from the number, while the vx record below keeps the name it was given.
    EXPECT_EQ(Cell(model, 57, 8), "PolygoneB_57");
    // The text of the points is stored exactly as passed, in column 10.
    EXPECT_EQ(Cells(model, 57, 9, 10), (std::vector<std::string>{"XXXX", "1.5;2;3"}));
    EXPECT_EQ(Cell(model, 58, 0), "VVXSTD");
    EXPECT_EQ(Cell(model, 58, 8), "Vertex");
    EXPECT_EQ(Cells(model, 58, 9, 12), (std::vector<std::string>{"XXXX", "a", "b", "c"}));
    for (int n : {57, 58}) {
        EXPECT_EQ(CellInt(model, n, 2), 120) << n;
        EXPECT_EQ(CellInt(model, n, 3), -1) << n;
        EXPECT_EQ(Cell(model, n, 4)[1], 'x') << n;
    }
    // Only the material has flag 2 set.
    ASSERT_EQ(model.GetMarkedList().GetCount(), 1);
    // The list hands out the address of its stored entity pointer, hence the dereference.
    EXPECT_EQ(*model.GetMarkedList().GetAt(0), material.GetEntity());
}

// ---- Variables ------------------------------------------------------------------

TEST(NBRepAdders, VariableRowsCarryKindHandleDescriptorAndOwner) {
    NBRepData model;
    // Any entity may own a variable; a material serves here because it is quick to make.
    const NEntityRef owner = model.AddNewMate(NString("BMT"));

    // The first argument is the kind of variable and the second the group it is filed under; name
    // and value come last.
    const NEntityRef power =
        model.AddNewGraf(700, 73, NString(), -1, NString("Huge Power"), NString("1000000"));
    ASSERT_FALSE(power.IsEmpty());
    EXPECT_EQ(Cell(model, power.GetNumber(), 0), "GPWPOW");
    EXPECT_EQ(Cell(model, power.GetNumber(), 8), "Huge Power");
    EXPECT_EQ(CellInt(model, power.GetNumber(), 2), 73);
    EXPECT_EQ(CellInt(model, power.GetNumber(), 3), -1);
    // Column 10 names the owner, and stays at -1 when none is given.
    EXPECT_EQ(CellInt(model, power.GetNumber(), 10), -1);
    // The row must carry the same descriptor as the entity.
    EXPECT_EQ(Cell(model, power.GetNumber(), 9),
              Text(static_cast<NGrafData*>(power.GetEntity())->GetCodedString().GetCodeText()));
    EXPECT_TRUE(AllValuesAre(DescriptorOf(model, power.GetNumber()), "1000000"));
    // The descriptor holds the kind passed to the adder, which other tests use to tell a power
    // from a set point.
    EXPECT_EQ(DescriptorOf(model, power.GetNumber()).GetIntAt(4, 3), 700);

    // Handles 9 and 11 make controllers, whose descriptor is a function.
    const NEntityRef noMatter = model.AddNewGraf(270, 11, NString(), -1, NString("NoMatter"), NString("0"));
    ASSERT_FALSE(noMatter.IsEmpty());
    EXPECT_EQ(CellInt(model, noMatter.GetNumber(), 2), 11);
    EXPECT_TRUE(DescriptorOf(model, noMatter.GetNumber()).IsKindF());
    EXPECT_FALSE(noMatter.GetEntity()->GetFlag(3));

    const NEntityRef owned = model.AddNewGraf(2, 73, NString("x1"), -1, NString("Owned"), NString("1"),
                                              nullptr, false, nullptr, owner.GetEntity());
    ASSERT_FALSE(owned.IsEmpty());
    EXPECT_EQ(Cell(model, owned.GetNumber(), 4), "xXXXXXXXX");
    // The owner's number is written in the row, and its name can be read from the variable.
    EXPECT_EQ(CellInt(model, owned.GetNumber(), 10), owner.GetNumber());
    EXPECT_EQ(Text(static_cast<NGrafData*>(owned.GetEntity())->GetOwnerName()),
              Cell(model, owner.GetNumber(), 8));

    // With the eighth argument set, the value goes into the descriptor's multiplier and not into
    // its list of values.
    const NEntityRef multiplied =
        model.AddNewGraf(700, 73, NString(), -1, NString("Share"), NString("34"), nullptr, true);
    ASSERT_FALSE(multiplied.IsEmpty());
    EXPECT_EQ(Text(DescriptorOf(model, multiplied.GetNumber()).GetMultiplierText()), "34");

    // A fourth argument other than -1 makes a descriptor of kind I.
    const NEntityRef listed = model.AddNewGraf(700, 73, NString(), 5, NString("Listed"), NString("1"));
    ASSERT_FALSE(listed.IsEmpty());
    EXPECT_TRUE(DescriptorOf(model, listed.GetNumber()).IsKindI());
}

TEST(NBRepAdders, CopiedVariableTakesTheSourceDefinitionAndHandle) {
    NBRepData model;
    const NEntityRef source = model.AddNewGraf(310, 73, NString(), -1, NString("Set point"), NString("18"));
    ASSERT_FALSE(source.IsEmpty());
    // Handle 5, the name and the value 99 must all lose to the source: only the number of the copy
    // is new.
    const NEntityRef copy = model.AddNewGraf(310, 5, NString(), -1, NString("ignored"), NString("99"),
                                             static_cast<NGrafData*>(source.GetEntity()));
    ASSERT_FALSE(copy.IsEmpty());
    EXPECT_EQ(copy.GetNumber(), source.GetNumber() + 1);
    EXPECT_EQ(Cell(model, copy.GetNumber(), 8), "Set point");
    EXPECT_EQ(CellInt(model, copy.GetNumber(), 2), 73);
    EXPECT_EQ(Cell(model, copy.GetNumber(), 9), Cell(model, source.GetNumber(), 9));
}

TEST(NBRepAdders, VariableFromCodeTextTakesTheTextWithItsKind) {
    NBRepData model;
    const NEntityRef source = model.AddNewGraf(310, 73, NString(), -1, NString("T"), NString("18"));
    ASSERT_FALSE(source.IsEmpty());
    const NString codeText(Cell(model, source.GetNumber(), 9).c_str());
    // Kind 330 is asked for although the code text was written for kind 310, so the adder has to
    // put its own kind into the text.
    const NEntityRef ref = model.AddNewGrafWithCode(330, 73, NString(), NString("H"), -1, codeText);
    ASSERT_FALSE(ref.IsEmpty());
    EXPECT_EQ(Cell(model, ref.GetNumber(), 0), "GELHRE");
    NCodedString expected;
    expected.SetCodeText(codeText);
    // Builds the expected text the same way: the source's code with only the kind replaced.
    expected.SetNumberB(330);
    EXPECT_EQ(Cell(model, ref.GetNumber(), 9), Text(expected.GetCodeText()));
}

// ---- Network elements -----------------------------------------------------------

TEST(NBRepAdders, ElementGoesBeforeTheMemberAtItsPositionOrBeforeTheLastButOne) {
    NBRepData model;
    const NEntityRef zoneRef = AddObject(model, "ZON", 120, 150, "Zone");
    ASSERT_FALSE(zoneRef.IsEmpty());
    auto* zone = static_cast<NOTypData*>(zoneRef.GetEntity());
    ASSERT_EQ(zone->GetChildren(), nullptr);

    // Default positions: an empty ring takes it as head; then before the
    // member at size - 2 (none for a ring of one, so at the end).
    std::vector<int> added;
    // The position of -1 asks for the default place, worked out from the size of the ring at that
    // moment.
    for (int i = 0; i < 5; ++i) {
        const NEntityRef ref = model.AddNewEnet(151, zone, NString(i == 0 ? "FIC" : "REA"), -1);
        ASSERT_FALSE(ref.IsEmpty()) << i;
        added.push_back(ref.GetNumber());
    }
    const int a = added[0], b = added[1], c = added[2], d = added[3], e = added[4];
    // In a ring, inserting before the head puts the new member at the end. From a, b, c, the size
    // is 3, so d goes before member 1: a, d, b, c. Then the size is 4 and e goes before member 2:
    // a, d, e, b, c.
    const std::vector<int> expected = {a, d, e, b, c};
    NEntityArray ring(zone->GetChildren());
    std::vector<int> order;
    for (int i = 0; i < ring.GetSize(); ++i) order.push_back(ring.GetAt(i)->GetNumber());
    EXPECT_EQ(order, expected);

    const NEntityRef atOne = model.AddNewEnet(151, zone, NString("REA"), 1);
    // The view is taken again from the zone's head, so that it includes the element just added.
    ring.SetHead(zone->GetChildren());
    EXPECT_EQ(ring.GetAt(1), atOne.GetEntity());

    EXPECT_EQ(Cell(model, a, 0), "ENDFIC");
    EXPECT_EQ(Cell(model, b, 0), "ENDREA");
    EXPECT_EQ(CellInt(model, b, 2), 151);
    EXPECT_EQ(Cell(model, b, 4), "u");
    // An element cannot exist without an owner.
    EXPECT_TRUE(model.AddNewEnet(151, nullptr, NString("REA"), -1).IsEmpty());
}

// ---- Building objects -----------------------------------------------------------

TEST(NBRepAdders, ObjectOpensTheNextGroupAndFilesItsElementsUnderIt) {
    NBRepData model;
    const NEntityRef exterior = AddObject(model, "VEX", 120, 150, "Exterior");
    ASSERT_FALSE(exterior.IsEmpty());
    // The exterior lies in group 120 and, from seed 150, opens 151; the model remembers 151 as the
    // last owner handle.
    EXPECT_EQ(CellInt(model, exterior.GetNumber(), 2), 120);
    EXPECT_EQ(CellInt(model, exterior.GetNumber(), 3), 151);
    EXPECT_EQ(model.GetLastOwnerHandle(), 151);
    // The volume's only node is written straight after it, so it takes the next number.
    const int node = exterior.GetNumber() + 1;
    EXPECT_EQ(CellInt(model, node, 2), 151);
    EXPECT_EQ(CellInt(model, node, 3), -1);
    // Column 16 of an object names its last element, which for a single node is that node.
    EXPECT_EQ(CellInt(model, exterior.GetNumber(), 16), node);

    // A negative seed starts from the table's highest handle.
    const NEntityRef zone = AddObject(model, "ZON", 120, -1, "Zone");
    ASSERT_FALSE(zone.IsEmpty());
    // The highest handle so far is 151, opened by the exterior, so the zone gets 152.
    EXPECT_EQ(CellInt(model, zone.GetNumber(), 3), 152);
}

TEST_F(NBRepAddersBuilding, EachObjectTypeGetsItsNetworkAndTheNumbersItNeeds) {
    struct Case {
        const char* type;
        // How many variables are written between the object and its first element.
        int variables;
        std::vector<std::string> elements;
    };
    // A surface or a controller has an end node on each side with its inner nodes and connections
    // between them; a zone has no network at all.
    const Case cases[] = {
        {"VIN", 0, {"ENDFIC"}},
        {"ZON", 0, {}},
        {"WAL", 0, {"ENDFIC", "ENDREA", "ENDREA", "ENDREA", "ENDFIC"}},
        {"WND", 0, {"ENDFIC", "ENDREA", "ENDREA", "ECNMAS", "ECNTHM", "ENDREA", "ENDFIC"}},
        {"TAI", 2, {"ENDFIC", "ECNTHM", "ENDFIC"}},
        {"HRE", 2, {"ENDFIC", "ECNHSP", "ENDFIC"}},
        {"VOL", 2, {"ENDFIC", "ECNMAS", "ENDFIC"}},
        {"TSK", 2, {"ENDFIC", "ECNTRD", "ENDFIC"}},
        {"BOD", 3, {"ENDFIC", "ECNTHM", "ECNLWR", "ECNHSP", "ENDFIC"}},
        {"LMP", 3, {"ENDFIC", "ECNTHM", "ECNLWR", "ECNSWR", "ENDFIC"}},
        {"EQP", 4, {"ENDFIC", "ECNTHM", "ECNLWR", "ECNSWR", "ECNHSP", "ENDFIC"}},
    };
    for (const Case& c : cases) {
        // The objects pile up in one model, so each one's elements are found through the group it
        // opened.
        const NEntityRef ref = AddObject(model, c.type, 120, -1);
        ASSERT_FALSE(ref.IsEmpty()) << c.type;
        const int n = ref.GetNumber();
        const int group = GroupOf(ref);
        const std::vector<int> elements = ElementRowsUnder(model, group);
        EXPECT_EQ(KeysOf(model, elements), c.elements) << c.type;

        // Variables first, then the elements, each after the one before.
        const int count = static_cast<int>(c.elements.size());
        // The second bound is needed because the key check above does not stop the test when
        // elements are missing.
        for (int i = 0; i < count && i < static_cast<int>(elements.size()); ++i) {
            // For a BOD numbered n, the three variables take n + 1 to n + 3 and the five elements
            // n + 4 to n + 8.
            EXPECT_EQ(elements[i], n + c.variables + 1 + i) << c.type;
            // Column 10 of an element names the one written before it, and -1 marks the first.
            EXPECT_EQ(CellInt(model, elements[i], 10), i == 0 ? -1 : elements[i - 1]) << c.type;
        }
        EXPECT_EQ(CellInt(model, n, 16), count ? n + c.variables + count : -1) << c.type;
        // A polygon added next shows where the counter stands: a number spent unseen would push it
        // further.
        EXPECT_EQ(model.AddNewPolygon(NString()).GetNumber(), n + c.variables + count + 1) << c.type;
    }
}

TEST_F(NBRepAddersBuilding, VolumeNodeTakesTheFirstGasAndZonesAndVolumesGetFlags4And5) {
    // The interior's node follows it directly, and its column 11 must name the air made in SetUp.
    EXPECT_EQ(CellInt(model, interior.GetNumber() + 1, 11), air.GetNumber());
    const NOTypData* volume = Object(interior);
    EXPECT_TRUE(volume->GetFlag(4));
    EXPECT_TRUE(volume->GetFlag(5));
    const NEntityRef zone = AddObject(model, "ZON", 120, -1);
    ASSERT_FALSE(zone.IsEmpty());
    EXPECT_TRUE(zone.GetEntity()->GetFlag(4));
    EXPECT_TRUE(zone.GetEntity()->GetFlag(5));
}

TEST_F(NBRepAddersBuilding, SurfaceAndControllerNodesLinkWhatLiesOnEachSide) {
    // Stand-ins, resolved per model: the exterior, the interior, the first and
    // the last element of the object's own chain.
    constexpr int kExt = -100, kInt = -101, kFirst = -102, kLast = -103;
    using Links = std::vector<std::pair<int, int>>;
    struct Case {
        const char* what;
        const char* type;
        // An index into the parents array in the loop below, so its order has to match.
        int parent;  // 0 building, 1 interior, 2 exterior
        Links links;
    };
    // A wall inside a volume has that volume on both sides, while a window or controller there
    // still starts from the exterior. A controller outside has the exterior on both sides. The
    // connections in between link the first and last elements of their own object.
    const Case cases[] = {
        {"wall in the building", "WAL", 0, {{kExt, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {kInt, -1}}},
        {"wall in a volume", "WAL", 1, {{kInt, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {kInt, -1}}},
        {"window in the building",
         "WND",
         0,
         {{kExt, -1}, {-1, -1}, {-1, -1}, {kFirst, kLast}, {kFirst, kLast}, {-1, -1}, {kInt, -1}}},
        {"window in a volume",
         "WND",
         1,
         {{kExt, -1}, {-1, -1}, {-1, -1}, {kFirst, kLast}, {kFirst, kLast}, {-1, -1}, {kInt, -1}}},
        {"controller in the building", "TAI", 0, {{kExt, -1}, {kFirst, kLast}, {kInt, -1}}},
        {"controller in a volume", "TAI", 1, {{kExt, -1}, {kFirst, kLast}, {kInt, -1}}},
        {"controller outside", "TAI", 2, {{kExt, -1}, {kFirst, kLast}, {kExt, -1}}},
        {"heat source in the building",
         "BOD",
         0,
         {{kExt, -1}, {kFirst, kLast}, {kFirst, kLast}, {kFirst, kLast}, {kInt, -1}}},
    };
    for (const Case& c : cases) {
        const NEntityRef parents[] = {building, interior, exterior};
        // The parent is chosen by filing the object under the group which that parent opens.
        const NEntityRef ref = AddObject(model, c.type, GroupOf(parents[c.parent]), -1);
        ASSERT_FALSE(ref.IsEmpty()) << c.what;
        const std::vector<int> elements = ElementRowsUnder(model, GroupOf(ref));
        // Has to hold before the loop, which reads one pair of links for each element.
        ASSERT_EQ(elements.size(), c.links.size()) << c.what;
        // Defined inside the loop because the first and last elements belong to the object just
        // made; -1 passes through unchanged.
        auto resolve = [&](int v) {
            switch (v) {
                case kExt:
                    return exterior.GetNumber();
                case kInt:
                    return interior.GetNumber();
                case kFirst:
                    return elements.front();
                case kLast:
                    return elements.back();
                default:
                    return v;
            }
        };
        for (size_t i = 0; i < elements.size(); ++i) {
            // Columns 14 and 15 hold the two links of an element.
            EXPECT_EQ(CellInt(model, elements[i], 14), resolve(c.links[i].first))
                << c.what << " element " << i;
            EXPECT_EQ(CellInt(model, elements[i], 15), resolve(c.links[i].second))
                << c.what << " element " << i;
        }
    }
}

TEST_F(NBRepAddersBuilding, ControllerGetsItsPowerAndSetPointVariables) {
    struct Case {
        const char* type;
        const char* subType;
        int powerCode;
        int setPointCode;
        const char* powerValue;  // every value, or the multiplier when `multiplied`
        const char* setPointValue;
        bool multiplied;
        int kind;
    };
    // VOL and MAI carry their values as multipliers, the others as plain values; PAI alone here
    // has kind 7.
    const Case cases[] = {
        {"TAI", "THM", 700, 310, "2000", "18", false, 6}, {"HRE", "HSP", 700, 330, "2000", "50", false, 6},
        {"PAI", "MAS", 700, 340, "2000", "0", false, 7},  {"VOL", "MAS", 700, 400, "0", "0", true, 6},
        {"MAI", "MAS", 700, 400, "0", "0", true, 6},
    };
    for (const Case& c : cases) {
        const NEntityRef ref = AddObject(model, c.type, 120, -1, c.type);
        ASSERT_FALSE(ref.IsEmpty()) << c.type;
        const std::vector<int> elements = ElementRowsUnder(model, GroupOf(ref));
        // End node, connection, end node: elements[1] below is the connection, which names both
        // variables.
        ASSERT_EQ(elements.size(), 3u) << c.type;
        // Column 11 names the power and column 16 the set point.
        const int power = CellInt(model, elements[1], 11);
        const int setPoint = CellInt(model, elements[1], 16);
        // The variables take the two numbers after the object, so they exist before the connection
        // that refers to them.
        EXPECT_EQ(power, ref.GetNumber() + 1) << c.type;
        EXPECT_EQ(setPoint, ref.GetNumber() + 2) << c.type;
        // The names start with the object's name, which this test sets to its type: TAI gives
        // TAI-Power and TAI-THM.
        EXPECT_EQ(Cell(model, power, 8), std::string(c.type) + "-Power");
        EXPECT_EQ(Cell(model, setPoint, 8), std::string(c.type) + "-" + c.subType);
        EXPECT_EQ(CellInt(model, power, 2), 73) << c.type;
        EXPECT_EQ(DescriptorOf(model, power).GetIntAt(4, 3), c.powerCode) << c.type;
        EXPECT_EQ(DescriptorOf(model, setPoint).GetIntAt(4, 3), c.setPointCode) << c.type;
        if (c.multiplied) {
            EXPECT_EQ(Text(DescriptorOf(model, power).GetMultiplierText()), c.powerValue) << c.type;
            EXPECT_EQ(Text(DescriptorOf(model, setPoint).GetMultiplierText()), c.setPointValue) << c.type;
        } else {
            EXPECT_TRUE(AllValuesAre(DescriptorOf(model, power), c.powerValue)) << c.type;
            EXPECT_TRUE(AllValuesAre(DescriptorOf(model, setPoint), c.setPointValue)) << c.type;
        }
        EXPECT_EQ(Object(ref)->GetKindNumber(), c.kind) << c.type;
        // The kind is held by the entity and written in column 29 of its row, and both must agree.
        EXPECT_EQ(CellInt(model, ref.GetNumber(), 29), c.kind) << c.type;
    }
}

TEST_F(NBRepAddersBuilding, ControllerWithoutStateByteTakesTheDefaultVariables) {
    const NEntityRef heating =
        model.AddNewGraf(310, 73, NString(), -1, NString("Default heating set point"), NString("18"));
    // The default has to be registered before the controllers are made, as their connections take
    // it on creation.
    model.SetDefaultRef(kDefaultHeatingSetPoint, heating);
    // With this byte at 0 the controllers get no variables of their own.
    model.SetStateByte1(0);

    // In a volume the controller keeps kind 3 and regulates to the default set
    // point; in the building it has kind 6 and no variable to take.
    const NEntityRef inVolume = AddObject(model, "TAI", GroupOf(interior), -1);
    const NEntityRef inBuilding = AddObject(model, "TAI", 120, -1);
    ASSERT_FALSE(inVolume.IsEmpty());
    ASSERT_FALSE(inBuilding.IsEmpty());
    const std::vector<int> volumeElements = ElementRowsUnder(model, GroupOf(inVolume));
    const std::vector<int> buildingElements = ElementRowsUnder(model, GroupOf(inBuilding));
    ASSERT_EQ(volumeElements.size(), 3u);
    ASSERT_EQ(buildingElements.size(), 3u);
    // The first element follows the object at once, so no number went to a variable.
    EXPECT_EQ(volumeElements[0], inVolume.GetNumber() + 1);
    EXPECT_EQ(CellInt(model, volumeElements[1], 11), -1);
    // The connection points to the shared default, found by its number, while its power stays
    // unset.
    EXPECT_EQ(CellInt(model, volumeElements[1], 16), heating.GetNumber());
    EXPECT_EQ(CellInt(model, buildingElements[1], 11), -1);
    EXPECT_EQ(CellInt(model, buildingElements[1], 16), -1);
    EXPECT_EQ(Object(inVolume)->GetKindNumber(), 3);
}

TEST_F(NBRepAddersBuilding, HeatSourceSharesItsPowerOverItsLinks) {
    // The default power must be in place before the heat sources, which share it among their
    // connections.
    const NEntityRef hundred =
        model.AddNewGraf(700, 73, NString(), -1, NString("100 W Power"), NString("100"));
    model.SetDefaultRef(kDefaultPower, hundred);
    using Shares = std::vector<std::pair<std::string, std::string>>;
    // The shares are percentages that add up to 100: four links take 25 each, and three take 34,
    // 33 and 33, the first one getting the remainder.
    const std::pair<const char*, Shares> cases[] = {
        {"EQP", {{"THM", "25"}, {"LWR", "25"}, {"SWR", "25"}, {"HSP", "25"}}},
        {"LMP", {{"THM", "34"}, {"LWR", "33"}, {"SWR", "33"}}},
        {"BOD", {{"THM", "34"}, {"LWR", "33"}, {"HSP", "33"}}},
    };
    // The kind of a power variable depends on the link it feeds; THM and HSP use the same one.
    const std::pair<std::string, int> codes[] = {{"THM", 700}, {"LWR", 770}, {"SWR", 760}, {"HSP", 700}};
    for (const auto& c : cases) {
        const NEntityRef ref = AddObject(model, c.first, 120, -1, c.first);
        ASSERT_FALSE(ref.IsEmpty()) << c.first;
        const std::vector<int> elements = ElementRowsUnder(model, GroupOf(ref));
        // One element for each share, plus the two end nodes.
        ASSERT_EQ(elements.size(), c.second.size() + 2) << c.first;
        for (size_t i = 0; i < c.second.size(); ++i) {
            const std::string& link = c.second[i].first;
            // Skips the first end node, so share i belongs to element i + 1.
            const int variable = CellInt(model, elements[i + 1], 11);
            EXPECT_EQ(variable, ref.GetNumber() + 1 + static_cast<int>(i)) << c.first << link;
            // A heat source has shares of power but nothing to regulate, so the set point column
            // stays empty.
            EXPECT_EQ(CellInt(model, elements[i + 1], 16), -1) << c.first << link;
            EXPECT_EQ(Cell(model, variable, 8), std::string(c.first) + "_Power_" + link);
            EXPECT_EQ(Cell(model, variable, 4), "xxxxXxxxX") << c.first << link;
            const NCodedString descriptor = DescriptorOf(model, variable);
            EXPECT_EQ(Text(descriptor.GetMultiplierText()), c.second[i].second) << c.first << link;
            EXPECT_TRUE(descriptor.IsKindI()) << c.first << link;
            // Stays at -1 for a link absent from the table, which then fails the comparison.
            int expectedCode = -1;
            for (const auto& code : codes)
                if (code.first == link) expectedCode = code.second;
            EXPECT_EQ(descriptor.GetIntAt(4, 3), expectedCode) << c.first << link;
        }
    }
}

// ---- Copies ---------------------------------------------------------------------

TEST_F(NBRepAddersBuilding, CopyRewritesTheSourceNetworkFromItsLastElementToItsFirst) {
    const NEntityRef window = AddObject(model, "WND", 120, -1, "Window");
    ASSERT_FALSE(window.IsEmpty());
    ASSERT_EQ(ChildCount(Object(window)), 7);
    const std::vector<int> sourceElements = ElementRowsUnder(model, GroupOf(window));

    // Passing the source makes this a copy; its group is still opened anew from the seed.
    const NEntityRef copy = AddObject(model, "WND", 120, -1, "", Object(window));
    ASSERT_FALSE(copy.IsEmpty());
    const std::vector<int> elements = ElementRowsUnder(model, GroupOf(copy));
    ASSERT_EQ(elements.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        // The window has no variables, so its seven elements follow the copy without a gap, each
        // naming the one before.
        EXPECT_EQ(elements[i], copy.GetNumber() + 1 + i);
        EXPECT_EQ(CellInt(model, elements[i], 10), i == 0 ? -1 : elements[i - 1]);
    }
    // The copy must have the same elements in the same row order as the source.
    EXPECT_EQ(KeysOf(model, elements), KeysOf(model, sourceElements));
    EXPECT_EQ(CellInt(model, copy.GetNumber(), 16), elements.back());
    // Links inside the network have to lead to the copy's own end nodes, not to those of the
    // source.
    EXPECT_EQ(CellInt(model, elements[3], 14), elements.front());
    EXPECT_EQ(CellInt(model, elements[3], 15), elements.back());
    // Links that leave the network still lead to the same exterior and interior.
    EXPECT_EQ(CellInt(model, elements.front(), 14), exterior.GetNumber());
    EXPECT_EQ(CellInt(model, elements.back(), 14), interior.GetNumber());
}

TEST_F(NBRepAddersBuilding, CopyTakesEveryElementOfALongNetwork) {
    const NEntityRef wall = AddObject(model, "WAL", 120, -1, "Wall");
    ASSERT_FALSE(wall.IsEmpty());
    NOTypData* source = Object(wall);
    // Fifteen nodes on top of the wall's own five make a network of 20, far longer than any that
    // is created by default.
    for (int i = 0; i < 15; ++i)
        ASSERT_FALSE(model.AddNewEnet(GroupOf(wall), source, NString("REA"), -1).IsEmpty());
    ASSERT_EQ(ChildCount(source), 20);

    const NEntityRef copy = AddObject(model, "WAL", 120, -1, "", source);
    ASSERT_FALSE(copy.IsEmpty());
    const std::vector<int> elements = ElementRowsUnder(model, GroupOf(copy));
    ASSERT_EQ(elements.size(), 20u);
    // All 20 elements get numbers in sequence: the last is the copy's number plus 20.
    EXPECT_EQ(elements.back(), copy.GetNumber() + 20);
    EXPECT_EQ(CellInt(model, copy.GetNumber(), 16), elements.back());
    // The end nodes must still be the outer ones, so the added inner nodes have not displaced
    // them.
    EXPECT_EQ(CellInt(model, elements.back(), 14), interior.GetNumber());
    EXPECT_EQ(CellInt(model, elements.front(), 14), exterior.GetNumber());
    EXPECT_EQ(ChildCount(Object(copy)), 20);
}

TEST_F(NBRepAddersBuilding, CopiedControllerSharesOrCopiesItsVariablesByTheSecondStateByte) {
    const NEntityRef controller = AddObject(model, "TAI", 120, -1, "Regulator");
    ASSERT_FALSE(controller.IsEmpty());
    const std::vector<int> sourceElements = ElementRowsUnder(model, GroupOf(controller));
    ASSERT_EQ(sourceElements.size(), 3u);
    // The source's variables, kept to tell whether a copy points to them or to new ones.
    const int power = CellInt(model, sourceElements[1], 11);
    const int setPoint = CellInt(model, sourceElements[1], 16);

    // The source's link names (first, last): its copy names them the other way.
    const NEntityRef shared = AddObject(model, "TAI", 120, -1, "", Object(controller));
    ASSERT_FALSE(shared.IsEmpty());
    const std::vector<int> sharedElements = ElementRowsUnder(model, GroupOf(shared));
    ASSERT_EQ(sharedElements.size(), 3u);
    // No variable was written: the first element comes straight after the object.
    EXPECT_EQ(sharedElements.front(), shared.GetNumber() + 1);
    // With the second state byte left as it is, the copy uses the source's own variables, so both
    // controllers depend on the same two rows.
    EXPECT_EQ(CellInt(model, sharedElements[1], 11), power);
    EXPECT_EQ(CellInt(model, sharedElements[1], 16), setPoint);
    EXPECT_EQ(CellInt(model, sharedElements[1], 14), sharedElements.back());
    EXPECT_EQ(CellInt(model, sharedElements[1], 15), sharedElements.front());

    // From here on a copied controller gets variables of its own.
    model.SetStateByte2(1);
    const NEntityRef copied = AddObject(model, "TAI", 120, -1, "", Object(controller));
    ASSERT_FALSE(copied.IsEmpty());
    const std::vector<int> copiedElements = ElementRowsUnder(model, GroupOf(copied));
    ASSERT_EQ(copiedElements.size(), 3u);
    const int copiedPower = CellInt(model, copiedElements[1], 11);
    const int copiedSetPoint = CellInt(model, copiedElements[1], 16);
    // Each connection's variables are copied just before its own row.
    EXPECT_EQ(copiedPower, copiedElements[0] + 1);
    EXPECT_EQ(copiedSetPoint, copiedPower + 1);
    // With n the copy's number, the first node is n + 1, the power n + 2, the set point n + 3 and
    // the connection n + 4. A new controller differs: both its variables come before all its
    // elements.
    EXPECT_EQ(copiedElements[1], copiedSetPoint + 1);
    // The copies have new numbers but the same descriptors as their sources.
    EXPECT_EQ(Cell(model, copiedPower, 9), Cell(model, power, 9));
    EXPECT_EQ(Cell(model, copiedSetPoint, 9), Cell(model, setPoint, 9));
}
