// Further operations of a building model: creating objects under their groups,
// removing entities with their mirrors and rows, the clean-up passes and the use
// test behind them, mirrors, GET values, key classes, option flags and the
// structural questions asked of walls, layers and regulators.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/NBRepData.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NPolyData.h"

namespace {

std::string Text(const NString& text) {
    return text.GetText();
}

// Gives -1 for a number without a row, which is how the tests recognise that a removal reached the
// table. The row is looked up afresh at each call, since row positions may shift once rows are
// deleted.
int RowOf(NBRepData& model, int number) {
    return model.GetTable().FindRowByNumber(number, -1);
}

// A missing row gives the text "<no row>" instead of an empty cell, so a failed comparison shows
// at once whether the row or only its content is wrong.
std::string Cell(NBRepData& model, int number, int column) {
    const int row = RowOf(model, number);
    return row < 0 ? std::string("<no row>") : Text(model.GetTable().GetCell(row, column));
}

// Goes through the cell's text, so a missing row is not told apart here. Use it for numbers whose
// row is known to exist.
int CellInt(NBRepData& model, int number, int column) {
    return NString(Cell(model, number, column).c_str()).GetInt();
}

// Accepts a closed ring as well as a chain ending in null: the walk stops when the next member is
// the head again or there is none. A ring A, B, C, A gives {A, B, C}, a lone entity linked to
// itself gives one member, and a null head gives none. A chain that closes on a member other than
// its head would never end.
std::vector<NEntityData*> RingOf(NEntityData* head) {
    std::vector<NEntityData*> members;
    for (NEntityData* e = head; e; e = e->GetNext() == head ? nullptr : e->GetNext()) members.push_back(e);
    return members;
}

// Compares addresses only and does not look into the entity passed in, so it can be asked about
// one that has just been taken out of its list.
bool InRing(NBRepData& model, int list, const NEntityData* entity) {
    for (NEntityData* e : RingOf(model.GetRing(list)))
        if (e == entity) return true;
    return false;
}

// GetAt returns the address of the list's slot, hence the one dereference before the pointers are
// compared. As with the rings, identity counts and not equal content.
bool InMarkedList(NBRepData& model, const NEntityData* entity) {
    NEntityPtrList& list = model.GetMarkedList();
    for (int i = 0; i < list.GetCount(); ++i)
        if (*list.GetAt(i) == entity) return true;
    return false;
}

// The dynamic cast gives null for an empty reference and for a material, variable or element.
// Tests that dereference the result directly rely on the reference holding an object.
NOTypData* Object(const NEntityRef& ref) {
    return dynamic_cast<NOTypData*>(ref.GetEntity());
}

// Positions count from 0 at the head of the children's ring. Past the last child the answer is
// null, but the reference itself must hold an object and the position must not be negative, as
// neither is checked.
NEnetData* Child(const NEntityRef& ref, int position) {
    const std::vector<NEntityData*> children = RingOf(Object(ref)->GetChildren());
    return position < static_cast<int>(children.size()) ? dynamic_cast<NEnetData*>(children[position])
                                                        : nullptr;
}

// A building with its exterior (the current object), air and an interior volume,
// as the skeleton of a new file has them.
class Operations : public ::testing::Test {
protected:
    void SetUp() override {
        // An object opens the group one above its seed, so 119 gives the building group 120. The
        // exterior and the interior are filed there with handle 120 and open 151 and 152
        // themselves.
        building = Add("BUI", 3, 119, "Building");
        exterior = Add("VEX", 120, 150, "Exterior");
        // The exterior stays the current object in each test. The removal test depends on it when
        // it expects the current object to be empty afterwards.
        model.SetCurrentObject(exterior);
        air = model.AddNewMate(NString("GAS"));
        interior = Add("VIN", 120, 151, "Interior");
        ASSERT_FALSE(building.IsEmpty());
        ASSERT_FALSE(exterior.IsEmpty());
        ASSERT_FALSE(air.IsEmpty());
        ASSERT_FALSE(interior.IsEmpty());
        // Checked before the next line dereferences it; a volume without its one node would
        // otherwise crash the fixture instead of failing it.
        ASSERT_NE(Child(interior, 0), nullptr);
        // With air at its first end the interior counts as a gas layer, and air counts as a used
        // material. The tests on layers, use and clean-up start from this state.
        Child(interior, 0)->SetFirstEnd(air.GetEntity());
    }

    // CreateNewOtyp fills the local reference, and the result is returned by value, so nothing
    // refers to the local one after the call. An empty result means the type was refused. A
    // negative seed is passed on unchanged and stands for the table's highest handle.
    NEntityRef Add(const char* type, int handle, int seed, const char* name = "", NOTypData* copy = nullptr) {
        NEntityRef ref;
        return model.CreateNewOtyp(ref, NString(type), handle, seed, NString(name), copy);
    }

    // The listed argument is the number of another variable that the new one lists, with -1 for
    // none. The use tests build their "Lister" variables through it.
    NEntityRef Variable(int code, int handle, const char* name, int listed = -1) {
        return model.AddNewGraf(code, handle, NString(), listed, NString(name), NString("1"));
    }

    // The order writes into a local string, so the text is copied out before that string goes. The
    // last two arguments matter only for orders that reach into a layer of a wall.
    std::string Value(const char* verb, const char* code, const std::string& name, const char* attribute,
                      const char* a4 = "", const char* a5 = "") {
        NString out;
        return Text(model.GetOrderValue(out, NString(verb), NString(code), NString(name.c_str()),
                                        NString(attribute), NString(a4), NString(a5)));
    }

    // Declared before the references so that it is destroyed after them: members go in reverse
    // order. Each test gets a new fixture, hence a new model, and numbers or handles do not carry
    // over between tests.
    NBRepData model;
    NEntityRef building;
    NEntityRef exterior;
    NEntityRef air;
    NEntityRef interior;
};

}  // namespace

// ---- Creating objects -----------------------------------------------------------

TEST_F(Operations, NewObjectIsFiledUnderItsHandleAndOpensTheRaisedSeed) {
    struct Case {
        const char* type;
        int handle;
        int seed;  // negative: the table's highest handle
        size_t elements;
    };
    // The last figure is the number of elements expected with the type: none for a zone, five for
    // a wall, one for a volume and three for a regulator. The regulator goes into group 151, the
    // one the exterior opens.
    const Case cases[] = {
        {"ZON", 120, 160, 0}, {"WAL", 120, 170, 5}, {"VIN", 120, -1, 1}, {"TAI", 151, -1, 3}};
    for (const Case& c : cases) {
        // The highest handle has to be read before the object is added, because the new row
        // carries seed + 1 and could raise that maximum itself.
        const int seed = c.seed < 0 ? model.GetTable().GetMaxHandle() : c.seed;
        const NEntityRef ref = Add(c.type, c.handle, c.seed, "Made");
        ASSERT_FALSE(ref.IsEmpty()) << c.type;
        EXPECT_EQ(model.GetEntityByNumber(kListObjects, ref.GetNumber()).GetEntity(), ref.GetEntity())
            << c.type;
        // Column 2 holds the group an object is filed in and column 3 the group it opens. The wall
        // has 120 and 171 there, and its five elements carry 171 in their own column 2, which ties
        // them to the wall.
        EXPECT_EQ(CellInt(model, ref.GetNumber(), 2), c.handle) << c.type;
        EXPECT_EQ(CellInt(model, ref.GetNumber(), 3), seed + 1) << c.type;
        EXPECT_EQ(Object(ref)->GetOwnerHandle(), seed + 1) << c.type;
        EXPECT_EQ(model.GetLastOwnerHandle(), seed + 1) << c.type;
        EXPECT_EQ(Cell(model, ref.GetNumber(), 8), "Made") << c.type;
        // The elements come back from their rows, each filed under the object.
        const std::vector<NEntityData*> children = RingOf(Object(ref)->GetChildren());
        ASSERT_EQ(children.size(), c.elements) << c.type;
        // A zone has no elements, and front() on an empty vector is undefined, so the checks on
        // the first child are skipped for it.
        if (children.empty()) continue;
        EXPECT_EQ(children.front()->GetNumber(), Object(ref)->GetFirstChildNumber()) << c.type;
        for (NEntityData* child : children) {
            EXPECT_TRUE(child->IsEnet()) << c.type;
            EXPECT_EQ(CellInt(model, child->GetNumber(), 2), seed + 1) << c.type;
            EXPECT_EQ(model.GetEntityByNumber(kListElements, child->GetNumber()).GetEntity(), child)
                << c.type;
        }
    }
}

TEST_F(Operations, UnknownTypeIsRefusedAndSpendsItsNumber) {
    const int rows = model.GetTable().GetRowCount();
    const size_t objects = RingOf(model.GetRing(kListObjects)).size();
    // Read before the refused call. That call uses up last + 1 although it leaves neither a row
    // nor an object, so the material added afterwards receives last + 2.
    const int last = model.GetTable().GetLastNumber();

    EXPECT_TRUE(Add("XYZ", 120, 160).IsEmpty());
    EXPECT_EQ(model.GetTable().GetRowCount(), rows);
    EXPECT_EQ(RingOf(model.GetRing(kListObjects)).size(), objects);
    EXPECT_EQ(model.AddNewMate(NString("BMT")).GetNumber(), last + 2);
}

// Two conditions keep an object out: being of type VEX, whatever its group, and lying in an
// outside group, whatever its type. Flag 2 must agree with the list in each case.
TEST_F(Operations, NewObjectJoinsTheMarkedListUnlessItIsOutside) {
    model.SetRecordNewEntities(true);
    struct Case {
        const char* type;
        int seed;
        bool recorded;
    };
    // Seed 71 opens group 72, whose objects stay out of the new-entity record.
    const Case cases[] = {{"ZON", 160, true}, {"VEX", 170, false}, {"ZON", 71, false}, {"WAL", 180, true}};
    for (const Case& c : cases) {
        const NEntityRef ref = Add(c.type, 120, c.seed);
        ASSERT_FALSE(ref.IsEmpty()) << c.type;
        EXPECT_EQ(InMarkedList(model, ref.GetEntity()), c.recorded) << c.type << c.seed;
        EXPECT_EQ(ref.GetEntity()->GetFlag(2), c.recorded) << c.type << c.seed;
    }
    model.SetRecordNewEntities(false);
    // The same kind of zone was recorded above; with recording switched off it is not, so the
    // switch alone decides here.
    EXPECT_FALSE(InMarkedList(model, Add("ZON", 120, 190).GetEntity()));
}

TEST_F(Operations, CopyTakesTheTypeOfItsSource) {
    const NEntityRef wall = Add("WAL", 120, 160, "Wall");
    // The type asked for is deliberately different from the source. A zone would have no elements
    // and a wall has five, so the equal child counts show that the elements follow the source's
    // type too.
    const NEntityRef copy = Add("ZON", 120, 170, "", Object(wall));
    ASSERT_FALSE(copy.IsEmpty());
    EXPECT_TRUE(copy.GetEntity()->IsWAL());
    EXPECT_EQ(RingOf(Object(copy)->GetChildren()).size(), RingOf(Object(wall)->GetChildren()).size());
}

// ---- Mirrors and removal ----------------------------------------------------------

TEST_F(Operations, MirrorIsNamedAfterItsVolumeAndFiledUnderTheBuilding) {
    const int mirror = model.AddMirrorVolume(interior.GetNumber());
    ASSERT_GT(mirror, 0);
    NOTypData* volume = Object(interior);
    NOTypData* made = Object(model.GetEntityByNumber(kListObjects, mirror));
    ASSERT_NE(made, nullptr);
    // The link is held at both ends: the volume knows its mirror and the mirror knows the volume
    // it mirrors. Column 13 of the mirror's row keeps the same link as the volume's number.
    EXPECT_EQ(volume->GetMirror(), made);
    EXPECT_EQ(made->GetMirrored(), volume);
    EXPECT_EQ(Cell(model, mirror, 8), "Interior_Mirror");
    EXPECT_EQ(Cell(model, mirror, 2), "120");
    EXPECT_EQ(Cell(model, mirror, 13), std::to_string(interior.GetNumber()));
    for (int flag : {1, 2, 3, 4, 5, 8}) EXPECT_FALSE(made->GetFlag(flag)) << flag;
}

TEST_F(Operations, NoMirrorIsMadeOfWhatIsNoOtherObject) {
    const NEntityRef other = Add("VIN", 120, 160, "Other");
    const int volume = interior.GetNumber();
    const struct {
        int number;
        int mirror;
    } cases[] = {{0, other.GetNumber()},    {-3, other.GetNumber()},   {volume, volume},
                 {air.GetNumber(), volume}, {volume, air.GetNumber()}, {volume, 9999}};
    for (const auto& c : cases) {
        model.MakeMirror(c.number, c.mirror);
        EXPECT_FALSE(Object(interior)->HasMirror()) << c.number << " " << c.mirror;
        EXPECT_FALSE(Object(interior)->IsMirror()) << c.number << " " << c.mirror;
        EXPECT_FALSE(Object(other)->IsMirror()) << c.number << " " << c.mirror;
        // Column 8 holds the name. It must be untouched, since a refused pair may not leave the
        // object half turned into a mirror.
        EXPECT_EQ(Cell(model, other.GetNumber(), 8), "Other");
    }
    const size_t objects = RingOf(model.GetRing(kListObjects)).size();
    // A refusal is reported as -1 and must come before anything is created, which the unchanged
    // count of objects confirms.
    EXPECT_EQ(model.AddMirrorVolume(air.GetNumber()), -1);
    EXPECT_EQ(model.AddMirrorVolume(9999), -1);
    EXPECT_EQ(RingOf(model.GetRing(kListObjects)).size(), objects);
}

TEST_F(Operations, RemovedInteriorVolumeTakesItsMirrorWithIt) {
    model.SetRecordNewEntities(true);
    const int mirror = model.AddMirrorVolume(interior.GetNumber());
    ASSERT_GT(mirror, 0);
    // The pointer is taken while the mirror can still be found by number. After the removal that
    // lookup is empty, and the ring and the marked list can only be searched by address.
    NEntityData* made = model.GetEntityByNumber(kListObjects, mirror).GetEntity();
    // The interior was created in SetUp, before recording was switched on, so it has to be put on
    // the list by hand for the removal to have something to take off.
    model.AddToMarkedList(interior.GetEntity());
    ASSERT_TRUE(InMarkedList(model, interior.GetEntity()));
    const int rows = model.GetTable().GetRowCount();

    model.RemoveEntity(interior.GetEntity());
    EXPECT_TRUE(model.GetEntityByNumber(kListObjects, interior.GetNumber()).IsEmpty());
    EXPECT_TRUE(model.GetEntityByNumber(kListObjects, mirror).IsEmpty());
    EXPECT_FALSE(InRing(model, kListObjects, made));
    EXPECT_FALSE(InMarkedList(model, interior.GetEntity()));
    EXPECT_FALSE(InMarkedList(model, made));
    EXPECT_EQ(RowOf(model, interior.GetNumber()), -1);
    EXPECT_EQ(RowOf(model, mirror), -1);
    // The elements' rows stay (they go as orphans when the file is written).
    EXPECT_EQ(model.GetTable().GetRowCount(), rows - 2);
    EXPECT_TRUE(InRing(model, kListObjects, exterior.GetEntity()));
}

TEST_F(Operations, RemovedMirrorLeavesItsVolumeWithoutMirror) {
    const int mirror = model.AddMirrorVolume(interior.GetNumber());
    // Removal follows the link in one direction only: a volume takes its mirror along, but a
    // mirror leaves its volume in place and merely clears the volume's link to it.
    model.RemoveEntity(model.GetEntityByNumber(kListObjects, mirror).GetEntity());
    EXPECT_FALSE(Object(interior)->HasMirror());
    EXPECT_GE(RowOf(model, interior.GetNumber()), 0);
    EXPECT_EQ(RowOf(model, mirror), -1);
}

TEST_F(Operations, VolumesMirroringEachOtherAreRemovedOnce) {
    // A file can name each volume as the other's mirror; the mirror chain closes.
    for (bool marked : {false, true}) {
        const NEntityRef a = Add("VIN", 120, 160, "A");
        const NEntityRef b = Add("VIN", 120, 170, "B");
        // All four links are set by hand, forward and back, because AddMirrorVolume makes a new
        // object and cannot join two existing volumes.
        Object(a)->SetMirror(Object(b));
        Object(b)->SetMirror(Object(a));
        Object(a)->SetMirrored(Object(b));
        Object(b)->SetMirrored(Object(a));
        if (marked) {
            a.GetEntity()->SetMarked(true);
            b.GetEntity()->SetMarked(true);
            model.RemoveMarkedOfList(kListObjects);
        } else {
            model.RemoveEntity(a.GetEntity());
        }
        EXPECT_TRUE(model.GetEntityByNumber(kListObjects, a.GetNumber()).IsEmpty()) << marked;
        EXPECT_TRUE(model.GetEntityByNumber(kListObjects, b.GetNumber()).IsEmpty()) << marked;
        EXPECT_EQ(RowOf(model, a.GetNumber()), -1) << marked;
        EXPECT_EQ(RowOf(model, b.GetNumber()), -1) << marked;
    }
    EXPECT_TRUE(InRing(model, kListObjects, interior.GetEntity()));
}

TEST_F(Operations, RemovedEntityIsNoLongerReferenced) {
    const NEntityRef setPoint = Variable(310, 73, "Set point");
    // Four kinds of reference are prepared across this test: a default of the model, the related
    // object of a volume, the end of a node, and the current object set in SetUp. Any of them left
    // behind would still lead to an entity that is out of its list.
    model.SetDefaultRef(kDefaultHeatingSetPoint, setPoint);
    Object(interior)->SetRelatedObject(setPoint.GetEntity());
    const NEntityRef brick = model.AddNewMate(NString("BMT"));
    // Replaces the air that SetUp placed at this end, so the null expected below comes from
    // removing the brick.
    Child(interior, 0)->SetFirstEnd(brick.GetEntity());

    model.RemoveEntity(setPoint.GetEntity());
    model.RemoveEntity(brick.GetEntity());
    model.RemoveEntity(exterior.GetEntity());
    EXPECT_TRUE(model.GetDefaultRef(kDefaultHeatingSetPoint).IsEmpty());
    EXPECT_EQ(Object(interior)->GetRelatedObject(), nullptr);
    EXPECT_EQ(Child(interior, 0)->GetFirstEnd(), nullptr);
    EXPECT_TRUE(model.GetCurrentObject().IsEmpty());
    EXPECT_FALSE(InRing(model, kListVariables, setPoint.GetEntity()));
    EXPECT_FALSE(InRing(model, kListMaterials, brick.GetEntity()));
}

TEST_F(Operations, RemovedPolygonKeepsItsRingAndLosesItsRow) {
    // The key "PPOSTD" carries an object type code; the polygon is no object.
    const NEntityRef polygon = model.AddNewPolygon(NString("1;2;3"));
    ASSERT_FALSE(polygon.IsEmpty());
    model.RemoveEntity(polygon.GetEntity());
    EXPECT_TRUE(InRing(model, kListPolygons, polygon.GetEntity()));
    EXPECT_EQ(RowOf(model, polygon.GetNumber()), -1);
    // The object ring is checked as well, because a removal guided by the key's object code must
    // not unlink an object in the polygon's place.
    EXPECT_TRUE(InRing(model, kListObjects, interior.GetEntity()));
}

// ---- Use and clean-up -------------------------------------------------------------

TEST_F(Operations, FunctionVariablesNobodyUsesAreMarkedThenRemoved) {
    // These three variables are alike in code and handle and differ only in who refers to them:
    // nobody, an object, or another variable. The fourth has no user either, but it is not of kind
    // F and so is outside this clean-up.
    const NEntityRef unused = model.AddNewGraf(270, 11, NString(), -1, NString("Unused"), NString("0"));
    const NEntityRef related = model.AddNewGraf(270, 11, NString(), -1, NString("Related"), NString("0"));
    const NEntityRef listed = model.AddNewGraf(270, 11, NString(), -1, NString("Listed"), NString("0"));
    const NEntityRef plain = Variable(310, 73, "Plain");
    ASSERT_TRUE(static_cast<NGrafData*>(unused.GetEntity())->IsKindF());
    Object(interior)->SetRelatedObject(related.GetEntity());
    Variable(700, 73, "Lister", listed.GetNumber());

    // Marking and removing are separate steps. This one only sets the mark and flag 1; the entity
    // stays in its ring and keeps its row until RemoveMarkedOfList runs over the variables.
    model.MarkUnusedFunctionVariables();
    EXPECT_TRUE(unused.GetEntity()->IsMarked());
    EXPECT_TRUE(unused.GetEntity()->GetFlag(1));
    for (const NEntityRef& kept : {related, listed, plain}) EXPECT_FALSE(kept.GetEntity()->IsMarked());

    model.RemoveMarkedOfList(kListVariables);
    EXPECT_FALSE(InRing(model, kListVariables, unused.GetEntity()));
    EXPECT_EQ(RowOf(model, unused.GetNumber()), -1);
    for (const NEntityRef& kept : {related, listed, plain}) {
        EXPECT_TRUE(InRing(model, kListVariables, kept.GetEntity()));
        EXPECT_GE(RowOf(model, kept.GetNumber()), 0);
    }
}

// What counts as use depends on the family. For code 961 a relation to an object is not enough and
// the variable must be listed by another one, while for code 310 the relation suffices. A material
// needs a node, and a zone needs something filed in its group.
TEST_F(Operations, UseOfEntitiesByFamily) {
    const NEntityRef blinds = Variable(961, 73, "Blinds");
    const NEntityRef listedBlinds = Variable(961, 73, "Listed blinds");
    const NEntityRef temperature = Variable(310, 73, "Temperature");
    const NEntityRef idle = Variable(310, 73, "Idle");
    Object(interior)->SetRelatedObject(blinds.GetEntity());
    Object(exterior)->SetRelatedObject(temperature.GetEntity());
    Variable(700, 73, "Lister", listedBlinds.GetNumber());
    // An object holds one related entity, so this takes the place of the blinds set above. At the
    // time of the checks the interior has the listed blinds, the building the plain blinds and the
    // exterior the temperature.
    Object(interior)->SetRelatedObject(listedBlinds.GetEntity());
    Object(building)->SetRelatedObject(blinds.GetEntity());

    const NEntityRef filled = Add("ZON", 120, 160, "Filled");
    // Column 3 of the zone is the group it opens, here 161. Filing the wall under it is what makes
    // the zone used; the second zone gets nothing and stays empty.
    Add("WAL", CellInt(model, filled.GetNumber(), 3), 170);
    const NEntityRef empty = Add("ZON", 120, 180, "Empty");
    const NEntityRef brick = model.AddNewMate(NString("BMT"));

    // Null is reported as used, so a caller that removes what is unused leaves it alone. A network
    // element is reported as unused even though it sits in a volume's ring of children.
    const struct {
        const char* what;
        NEntityData* entity;
        bool used;
    } cases[] = {
        {"nothing", nullptr, true},
        {"related variable of code 961", blinds.GetEntity(), false},
        {"listed variable of code 961", listedBlinds.GetEntity(), true},
        {"related variable", temperature.GetEntity(), true},
        {"idle variable", idle.GetEntity(), false},
        {"material of a node", air.GetEntity(), true},
        {"material of no node", brick.GetEntity(), false},
        {"zone with a wall", filled.GetEntity(), true},
        {"empty zone", empty.GetEntity(), false},
        {"network element", Child(interior, 0), false},
    };
    for (const auto& c : cases) EXPECT_EQ(model.IsEntityUsed(c.entity), c.used) << c.what;
}

TEST_F(Operations, UnusedBuildingMaterialsAreRemoved) {
    const NEntityRef used = model.AddNewMate(NString("BMT"));
    const NEntityRef unused = model.AddNewMate(NString("BMT"));
    // No node refers to the glass, yet it stays: the clean-up covers materials of type BMT only.
    // Air is kept as well, and here it also has a node using it.
    const NEntityRef glass = model.AddNewMate(NString("GLS"));
    const NEntityRef wall = Add("WAL", 120, 160);
    model.SetLayerMaterial(Child(wall, 1), used.GetNumber());

    model.RemoveUnusedMaterials();
    EXPECT_FALSE(InRing(model, kListMaterials, unused.GetEntity()));
    EXPECT_EQ(RowOf(model, unused.GetNumber()), -1);
    for (const NEntityRef& kept : {used, glass, air}) {
        EXPECT_TRUE(InRing(model, kListMaterials, kept.GetEntity()));
        EXPECT_GE(RowOf(model, kept.GetNumber()), 0);
    }
}

// ---- Values of GET orders -------------------------------------------------------

TEST_F(Operations, OrderValues) {
    NMateData* gas = static_cast<NMateData*>(air.GetEntity());
    // Each text set here comes back under one attribute below: slot 4 of the material as CAP, slot
    // 5 of the volume as DMY, its extra text 3 as TIN, its second object text as RTO, and slot 3
    // of the node as WIT.
    gas->SetText(4, NString("1007"));
    NOTypData* volume = Object(interior);
    volume->SetText(5, NString("2.5"));
    volume->SetExtraText(3, NString("12"));
    volume->SetObjectText2(NString("W"));
    NEnetData* node = Child(interior, 0);
    node->SetText(3, NString("0.2"));
    const NEntityRef setPoint = Variable(310, 73, "Set point");
    // The variable at the second end is answered under FT2 by its coded string and not by its
    // name. FT1 comes back empty although the first end holds air.
    node->SetSecondEnd(setPoint.GetEntity());
    const NEntityRef polygon = model.AddNewPolygon(NString("1;2"));

    const std::string gasNumber = std::to_string(air.GetNumber());
    const std::string volumeNumber = std::to_string(interior.GetNumber());
    const std::string nodeNumber = std::to_string(node->GetNumber());
    const std::string descriptor =
        Text(static_cast<NGrafData*>(setPoint.GetEntity())->GetCodedString().GetCodeText());
    // A verb other than GET gives "Error", and a name or number without an entity gives
    // "NOT_FOUND". An attribute that is not known gives an empty text for materials and elements
    // but -1 for objects, so callers must accept both forms.
    const struct {
        const char* verb;
        const char* code;
        std::string name;
        const char* attribute;
        std::string value;
    } cases[] = {
        {"SET", "IDX", gasNumber, "CAP", "Error"},
        {"GET", "NAM", "Nobody", "NAM", "NOT_FOUND"},
        {"GET", "IDX", "9999", "CAP", "NOT_FOUND"},
        {"GET", "IDX", gasNumber, "CAP", "1007"},
        {"GET", "IDX", gasNumber, "NAM", Text(gas->GetName())},
        {"GET", "IDX", gasNumber, "XYZ", ""},
        {"GET", "NAM", "Interior", "DMY", "2.5"},
        {"GET", "IDX", volumeNumber, "TIN", "12"},
        {"GET", "IDX", volumeNumber, "RTO", "W"},
        {"GET", "IDX", volumeNumber, "XYZ", "-1"},
        {"GET", "IDX", nodeNumber, "WIT", "0.2"},
        {"GET", "IDX", nodeNumber, "FT2", descriptor},
        {"GET", "IDX", nodeNumber, "FT1", ""},
        {"GET", "IDX", nodeNumber, "XYZ", ""},
        {"GET", "IDX", std::to_string(polygon.GetNumber()), "DMX", "-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Value(c.verb, c.code, c.name, c.attribute), c.value)
            << c.verb << " " << c.name << " " << c.attribute;
}

TEST_F(Operations, OrderValueOfALayerReachesItsMaterial) {
    const NEntityRef wall = Add("WAL", 120, 160, "Wall");
    const NEntityRef brick = model.AddNewMate(NString("BMT"));
    static_cast<NMateData*>(brick.GetEntity())->SetText(3, NString("0.84"));
    NEnetData* layer = Child(wall, 1);
    layer->SetText(3, NString("0.2"));
    model.SetLayerMaterial(layer, brick.GetNumber());
    const std::string number = std::to_string(wall.GetNumber());
    // Both orders expect values of the child at position 1, whether the fourth argument is empty
    // or "1". The fifth argument chooses the source: HCN is read from the layer's material, while
    // WIT is the layer's own text.
    EXPECT_EQ(Value("GET", "IDX", number, "RND", "", "HCN"), "0.84");
    EXPECT_EQ(Value("GET", "IDX", number, "RND", "1", "WIT"), "0.2");
}

// ---- Keys and flags ---------------------------------------------------------------

TEST(OperationsKeys, ListIndexOfKey) {
    // Both parts of a key can matter. "OLFBMT" belongs to list 1 but "OSFBMT" to none, although
    // they end alike. A single "G" is enough for list 3, while "MBM" without the rest is not
    // enough for list 0.
    const struct {
        const char* key;
        int list;
    } cases[] = {
        {"OLFFRS", 1}, {"OSFXYZ", -1}, {"GELTAI", 3},  {"G", 3},      {"ECNSWR", 2}, {"MBMBMT", 0},
        {"MBMMET", 0}, {"OLFBMT", 1},  {"OSFBMT", -1}, {"PPOSTD", 1}, {"", -1},      {"MBM", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(NBRepData::GetListIndexOfKey(NString(c.key)), c.list) << c.key;
}

TEST(OperationsKeys, OutsideObjectsLoseFlag2) {
    // Type and group count separately: a VEX loses the flag in any group tried, and other types
    // lose it in groups 72, 75, 76 and 77. Group 71 lies just below the first of these and keeps
    // it.
    const struct {
        const char* type;
        int owner;
        bool flag2;
    } cases[] = {{"VEX", 151, false}, {"ZON", 72, false}, {"ZON", 75, false}, {"ZON", 76, false},
                 {"ZON", 77, false},  {"ZON", 71, true},  {"VIN", 151, true}};
    NBRepData model;
    for (const auto& c : cases) {
        NOTypData object(nullptr, NString(c.type), 1);
        object.SetSubSubClass(NString(c.type));
        object.SetOwnerHandle(c.owner);
        // The flag has to be set on a new object, otherwise the cases that expect it cleared would
        // pass without the call doing anything.
        ASSERT_TRUE(object.GetFlag(2));
        model.ClearFlag2ForOutside(&object);
        EXPECT_EQ(object.GetFlag(2), c.flag2) << c.type << c.owner;
    }
}

TEST(OperationsKeys, OptionFlagsOfTheThirdRow) {
    // Selector 0 changes column 10 and selector 1 column 11; upper case means on and lower case
    // off. Switching position 2 on turns "xxxx" into "xxXx". Selector 2 and the positions -1 and
    // 4, outside the four characters, change nothing.
    const struct {
        int which;
        int position;
        bool on;
        const char* a;
        const char* b;
    } cases[] = {
        {0, 2, true, "xxXx", "XXXX"}, {1, 0, false, "xxxx", "xXXX"}, {0, 3, false, "xxxx", "XXXX"},
        {2, 0, true, "xxxx", "XXXX"}, {0, 4, true, "xxxx", "XXXX"},  {1, -1, false, "xxxx", "XXXX"},
    };
    for (const auto& c : cases) {
        // Each case starts from its own model, so a letter changed by one case cannot show up in
        // the next.
        NBRepData model;
        // Row index 2 is used whatever row holds the Study2 key.
        model.GetTable().SetCell(2, 10, NString("xxxx"));
        model.GetTable().SetCell(2, 11, NString("XXXX"));
        model.SetOptionFlag(c.which, c.position, c.on);
        EXPECT_EQ(Text(model.GetTable().GetCell(2, 10)), c.a) << c.which << " " << c.position;
        EXPECT_EQ(Text(model.GetTable().GetCell(2, 11)), c.b) << c.which << " " << c.position;
    }
}

// ---- Structural questions ---------------------------------------------------------

TEST_F(Operations, SurfacesHaveTheSameChildrenWhenTheirInnerLayersMatch) {
    const NEntityRef brick = model.AddNewMate(NString("BMT"));
    const NEntityRef stone = model.AddNewMate(NString("BMT"));
    const NEntityRef a = Add("WAL", 120, 160);
    const NEntityRef b = Add("WAL", 120, 170);
    const NEntityRef window = Add("WND", 120, 180);
    // Inner layers without materials are not the same layers.
    EXPECT_FALSE(model.HaveSameChildren(Object(a), Object(b)));
    // Positions 1 to 3 are the inner layers of a wall's five elements; 0 and 4 are its surface
    // nodes and get no material here.
    for (const NEntityRef& wall : {a, b})
        for (int i = 1; i <= 3; ++i) model.SetLayerMaterial(Child(wall, i), brick.GetNumber());
    EXPECT_TRUE(model.HaveSameChildren(Object(a), Object(b)));
    // The outer surface nodes are not compared.
    model.SetLayerMaterial(Child(a, 0), stone.GetNumber());
    EXPECT_TRUE(model.HaveSameChildren(Object(a), Object(b)));
    // One differing inner layer is enough to end the match, here the middle one.
    model.SetLayerMaterial(Child(a, 2), stone.GetNumber());
    EXPECT_FALSE(model.HaveSameChildren(Object(a), Object(b)));
    EXPECT_FALSE(model.HaveSameChildren(Object(a), Object(window)));
    EXPECT_FALSE(model.HaveSameChildren(Object(a), Object(interior)));
}

TEST_F(Operations, LayersAndTheSurfacesOnThem) {
    const NEntityRef soil = Add("VIN", 120, 160, "Soil");
    const NEntityRef earth = model.AddNewMate(NString("BMT"));
    // The material of the volume's node decides: BMT makes the layer solid, gas does not. A zone
    // has no node, so it has no layer material and is not solid either.
    model.SetLayerMaterial(Child(soil, 0), earth.GetNumber());
    const NEntityRef bare = Add("ZON", 120, 170);
    EXPECT_EQ(model.GetLayerMaterial(soil.GetEntity()), earth.GetEntity());
    EXPECT_TRUE(model.IsSolidLayer(soil.GetEntity()));
    EXPECT_EQ(model.GetLayerMaterial(interior.GetEntity()), air.GetEntity());
    EXPECT_FALSE(model.IsSolidLayer(interior.GetEntity()));
    EXPECT_EQ(model.GetLayerMaterial(bare.GetEntity()), nullptr);
    EXPECT_FALSE(model.IsSolidLayer(bare.GetEntity()));

    // A wall between the interior (its first element, the last written) and the
    // exterior, then with one side on the soil.
    const NEntityRef wall = Add("WAL", 120, 180);
    // Both start as null so that a side the call leaves unset fails the comparison instead of
    // holding a stray address.
    NOTypData* first = nullptr;
    NOTypData* second = nullptr;
    model.GetHandleEntities(Object(wall), first, second);
    EXPECT_EQ(first, interior.GetEntity());
    EXPECT_EQ(second, exterior.GetEntity());
    EXPECT_FALSE(model.IsOnSolidLayer(Object(wall)));
    // The side of a surface is given by the number of the volume next to it, stored in its end
    // element. Pointing the last element at the soil is enough; the other side may still be air.
    Child(wall, 4)->SetRowValue14(soil.GetNumber());
    EXPECT_TRUE(model.IsOnSolidLayer(Object(wall)));
    // The soil is itself a solid layer but not a surface lying on one, so the two questions have
    // different answers for it.
    EXPECT_FALSE(model.IsOnSolidLayer(Object(soil)));
}

TEST_F(Operations, RegulatorsAnswerWithTheirConnection) {
    const NEntityRef regulator = Add("TAI", 151, 160, "Regulator");
    const NEntityRef wall = Add("WAL", 120, 170);
    NEnetData* link = Child(regulator, 1);
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(link->IsClassCN());
    // Checked first because the next comparison would also hold if both sides were null.
    EXPECT_NE(link->GetSecondEnd(), nullptr);
    EXPECT_EQ(model.GetConnectedNode(Object(regulator)), link->GetSecondEnd());
    EXPECT_EQ(model.GetConnectedNode(Object(wall)), nullptr);
    // A regulator answers with its connection whatever the type asked.
    EXPECT_EQ(model.FindChildByType(Object(regulator), NString("XYZ")), link);
    // For other objects the type counts: a wall answers REA with its first inner layer and THM
    // with null.
    EXPECT_EQ(model.FindChildByType(Object(wall), NString("REA")), Child(wall, 1));
    EXPECT_EQ(model.FindChildByType(Object(wall), NString("THM")), nullptr);
}

TEST_F(Operations, EqualMaterialsAndVariables) {
    const NEntityRef brick = model.AddNewMate(NString("BMT"));
    const NEntityRef twin = model.AddNewMate(NString("BMT"));
    // These two materials are not part of the model. They carry number 0, so an answer can only
    // come from comparing properties; the second differs in one text and finds no match.
    NMateData foreign(NString("BMT"), 0);
    foreign.SetDefaultProperties();
    NMateData other(NString("BMT"), 0);
    other.SetDefaultProperties();
    other.SetText(3, NString("9.9"));
    // The material itself, else the first equal one in ring order (the newer
    // twin comes right after the head).
    EXPECT_EQ(model.FindEqualMaterial(static_cast<NMateData*>(brick.GetEntity())), brick.GetNumber());
    EXPECT_EQ(model.FindEqualMaterial(&foreign), twin.GetNumber());
    EXPECT_EQ(model.FindEqualMaterial(&other), -1);

    const NEntityRef first = Variable(310, 73, "First");
    const NEntityRef second = Variable(310, 73, "Second");
    const NEntityRef power = Variable(700, 73, "Power");
    NGrafData copy;
    copy.AssignCodedString(static_cast<NGrafData*>(second.GetEntity())->GetCodedString());
    // The copy shares its descriptor with both variables, and the first one in the ring is
    // returned even though the text was taken from the second. A variable without a descriptor
    // matches nothing and gives -1.
    EXPECT_EQ(model.FindVariableWithSameDescriptor(&copy), first.GetNumber());
    EXPECT_EQ(model.FindVariableWithSameDescriptor(static_cast<NGrafData*>(power.GetEntity())),
              power.GetNumber());
    NGrafData fresh;
    EXPECT_EQ(model.FindVariableWithSameDescriptor(&fresh), -1);

    NEntityArray materials(model.GetRing(kListMaterials));
    NEntityPtrList collected;
    // The ring is air, twin, brick. With a count of 3 the two building materials are collected in
    // that order and air is left out. With a count of 1 only air is looked at, and the list comes
    // back empty, so earlier results are dropped and not added to.
    model.CollectBuildingMaterials(materials, 3, collected);
    ASSERT_EQ(collected.GetCount(), 2);
    EXPECT_EQ(*collected.GetAt(0), twin.GetEntity());
    EXPECT_EQ(*collected.GetAt(1), brick.GetEntity());
    model.CollectBuildingMaterials(materials, 1, collected);
    EXPECT_EQ(collected.GetCount(), 0);
}

TEST_F(Operations, ElementRowHandles) {
    const int element = Child(interior, 0)->GetNumber();
    // The return value is true for a refusal and false once columns 14 and 15 are written. Refused
    // are numbers without an entity and the number of an object, whose row must keep its cell as
    // it was.
    EXPECT_FALSE(model.SetElementRowHandles(element, 7, 8));
    EXPECT_EQ(CellInt(model, element, 14), 7);
    EXPECT_EQ(CellInt(model, element, 15), 8);
    const std::string before = Cell(model, interior.GetNumber(), 14);
    EXPECT_TRUE(model.SetElementRowHandles(interior.GetNumber(), 7, 8));
    EXPECT_EQ(Cell(model, interior.GetNumber(), 14), before);
    EXPECT_TRUE(model.SetElementRowHandles(-1, 7, 8));
    EXPECT_TRUE(model.SetElementRowHandles(9999, 7, 8));
}
