// Look-ups of a building model by number, name, type code and handle, the
// designators of orders, ring order after appending, and the index by number
// staying in step with removals and damaged (duplicate) numbers.
#include <gtest/gtest.h>

#include <vector>

#include "model/NBRepData.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NPolyData.h"

namespace {

// The material is created on the heap with its number and linked straight away; the returned
// pointer serves for comparing look-up results. An empty name is not set at all, so a material
// made without one keeps whatever name the constructor gave it.
NMateData* Material(NBRepData& model, const char* code, int number, const char* name = "") {
    auto* material = new NMateData(NString(code), number);
    if (*name) material->SetName(NString(name));
    model.AppendToFamilyList(material);
    return material;
}

// Number and name are set before the append, so the object already carries both when the model
// links it. Handles are not set here: tests that need them call the setters afterwards, on an
// object that is already in the ring.
NOTypData* Object(NBRepData& model, const char* code, int number, const char* name = "") {
    auto* object = new NOTypData(&model, NString(code), number);
    object->SetNumber(number);
    if (*name) object->SetName(NString(name));
    model.AppendToFamilyList(object);
    return object;
}

// The kind is what the look-ups by "VARI" and by variable code compare, while the number is what
// look-ups by number compare. The coded text plays no part in these tests, hence one fixed text
// for all variables.
NGrafData* Variable(NBRepData& model, int kind, int number) {
    auto* variable = new NGrafData();
    variable->SetUpKind(kind, NString("d_none"));
    variable->SetNumber(number);
    model.AppendToFamilyList(variable);
    return variable;
}

// Elements go into the object's own ring, as the adders put them.
NEnetData* Element(NBRepData& model, NOTypData* object, const char* code, int number) {
    // AppendToFamilyList leaves elements out of the family rings, so the steps are done by hand.
    // The array is a local view of the object's children: after an insertion into an empty ring
    // its head is the new element, and it has to be stored back with SetChildren. IndexEntity then
    // makes the element known to look-ups by number.
    auto* element = new NEnetData(NString(code));
    element->SetSubSubClass(NString(code));
    element->SetNumber(number);
    NEntityArray ring(object->GetChildren());
    ring.InsertEntity(nullptr, element);
    object->SetChildren(ring.GetHead());
    model.IndexEntity(element);
    return element;
}

// Copies the ring into a vector, starting at the head, so that order and membership can be
// compared in one assertion. A list without members gives an empty vector.
std::vector<NEntityData*> RingOf(const NBRepData& model, int list) {
    NEntityArray ring(model.GetRing(list));
    std::vector<NEntityData*> members;
    for (int i = 0; i < ring.GetSize(); ++i) members.push_back(ring.GetAt(i));
    return members;
}

}  // namespace

// The first member stays head and each later one goes directly behind it, so later members come
// out in reverse order: a, then a b, then a c b. The other tests rely on this when they speak of
// ring order.
TEST(NBRepLookups, AppendingPutsEachNewEntitySecondInItsFamilyRing) {
    NBRepData model;
    NMateData* a = Material(model, "BMT", 10);
    NMateData* b = Material(model, "BMT", 11);
    NMateData* c = Material(model, "BMT", 12);
    EXPECT_EQ(RingOf(model, kListMaterials), (std::vector<NEntityData*>{a, c, b}));
    // Counting by type follows the ring, not the order of appending.
    EXPECT_EQ(model.GetEntityByCode(-1, NString("BMT"), 2).GetEntity(), c);

    // Elements and entities of no family stay out of every ring.
    NEnetData element(NString("FIC"));
    element.SetSubSubClass(NString("FIC"));
    model.AppendToFamilyList(&element);
    NEntityData undefined;
    model.AppendToFamilyList(&undefined);
    // The three materials are the sole members of any family; neither the element nor the
    // undefined entity may raise a count, whichever list is asked.
    for (int list = 0; list < kFamilyCount; ++list)
        EXPECT_EQ(RingOf(model, list).size(), list == kListMaterials ? 3u : 0u) << list;
}

// Builds one entity of each sort under different numbers, then asks for them both in their own
// list and in foreign ones.
TEST(NBRepLookups, NumberLooksOnlyInTheAskedFamily) {
    NBRepData model;
    NMateData* material = Material(model, "BMT", 8);
    NOTypData* wall = Object(model, "WAL", 9);
    NGrafData* variable = Variable(model, 310, 10);
    auto* polygon = new NPolyData();
    polygon->SetNumber(11);
    model.AppendToFamilyList(polygon);
    auto* vx = new NVxData();
    vx->SetNumber(12);
    model.AppendToFamilyList(vx);
    Element(model, wall, "FIC", 13);
    NEnetData* inner = Element(model, wall, "REA", 14);

    // The null rows show the limits. Number 12 was given to an appended entity, yet kListVx
    // answers nothing for it. Numbers 8, 14 and 9 exist, but in another list than the one asked.
    // Zero and negative numbers find nothing, and in the last row the number is the wall's own, so
    // the list value 7 alone makes the answer empty.
    const struct {
        int list;
        int number;
        NEntityData* expected;
    } cases[] = {
        {kListMaterials, 8, material}, {kListObjects, 9, wall},       {kListVariables, 10, variable},
        {kListPolygons, 11, polygon},  {kListElements, 14, inner},    {kListVx, 12, nullptr},
        {kListObjects, 8, nullptr},    {kListMaterials, 14, nullptr}, {kListElements, 9, nullptr},
        {kListObjects, 0, nullptr},    {kListObjects, -9, nullptr},   {7, 9, nullptr},
    };
    for (const auto& c : cases) {
        // The answer pairs a number with an entity, and both halves are compared: the reference
        // must carry the number asked for as well as the right pointer. A miss is an empty
        // reference.
        const NEntityRef found = model.GetEntityByNumber(c.list, c.number);
        if (c.expected)
            EXPECT_EQ(found, NEntityRef(c.number, c.expected)) << c.list << " " << c.number;
        else
            EXPECT_TRUE(found.IsEmpty()) << c.list << " " << c.number;
    }
}

// With list -1 the text gives no hint of the family, so it has to come from the table row holding
// that number. An explicit list, as in the kListObjects case, leads to the same wall.
TEST(NBRepLookups, NumberTextTakesTheFamilyFromTheTable) {
    NBRepData model;
    NOTypData* wall = Object(model, "WAL", 9);
    NEnetData* element = Element(model, wall, "FIC", 12);
    // The helpers build entities but no table rows, so the rows are defined here with the same
    // numbers 9 and 12. Their keys differ in the first letter, O for the object and E for the
    // element.
    model.GetTable().DefineRow(9, NDvxFData::kAppendRow, NString("w"), NString("OSFWAL"), 120, 130,
                               NString("X"));
    model.GetTable().DefineRow(12, NDvxFData::kAppendRow, NString("u"), NString("ENDFIC"), 130, -1,
                               NString("u"));

    EXPECT_EQ(model.GetEntityByNumberText(-1, NString("12")), NEntityRef(12, element));
    EXPECT_EQ(model.GetEntityByNumberText(-1, NString("9")), NEntityRef(9, wall));
    EXPECT_EQ(model.GetEntityByNumberText(kListObjects, NString("9")), NEntityRef(9, wall));
    // Text that is no positive number gives an empty reference instead of an error, and so does
    // 77, a proper number that no row and no entity has.
    for (const char* text : {"0", "-3", "abc", "", "77"})
        EXPECT_TRUE(model.GetEntityByNumberText(-1, NString(text)).IsEmpty()) << text;
}

// Two materials share number 9. The one appended last stands nearer the head and hides the other
// until it is removed.
TEST(NBRepLookups, DuplicateNumbersAnswerTheFirstInRingOrder) {
    NBRepData model;
    NMateData* head = Material(model, "BMT", 5);
    NMateData* older = Material(model, "BMT", 9);
    NMateData* newer = Material(model, "GLS", 9);
    // Ring order: head, newer, older.
    EXPECT_EQ(model.GetEntityByNumber(kListMaterials, 9).GetEntity(), newer);

    // Removing the answered duplicate must not drop number 9 altogether: the look-up has to fall
    // back to the one still linked. The head, number 5, is untouched by this.
    model.RemoveFromFamilyList(kListMaterials, newer);
    EXPECT_EQ(model.GetEntityByNumber(kListMaterials, 9).GetEntity(), older);
    EXPECT_EQ(model.GetEntityByNumber(kListMaterials, 5).GetEntity(), head);
}

// A damaged file may hold any number, and one number twice: the index keeps
// answering whichever of them is still linked.
TEST(NBRepLookups, NumbersOfADamagedFileStayFound) {
    NBRepData model;
    // Numbers far apart, up to the largest 32-bit signed value, must be found like small ones, so
    // the index may not assume that numbers are dense or close to the count of entities.
    NMateData* large = Material(model, "BMT", 70000);
    NMateData* largest = Material(model, "BMT", 2147483647);
    NMateData* first = Material(model, "BMT", 7);
    NMateData* second = Material(model, "GLS", 7);
    EXPECT_EQ(model.GetEntityByNumber(kListMaterials, 70000).GetEntity(), large);
    EXPECT_EQ(model.GetEntityByNumber(kListMaterials, 2147483647).GetEntity(), largest);

    // The ring is now large, second, first, largest. Taking out the duplicate that stands further
    // back must leave the answer for 7 at second.
    model.RemoveFromFamilyList(kListMaterials, first);
    EXPECT_EQ(model.GetEntityByNumber(kListMaterials, 7).GetEntity(), second);
    // Appended behind the head, third comes before second in the ring. Once second is removed too,
    // third is the last holder of number 7 and has to be answered, although the number has lost
    // two holders by then.
    NMateData* third = Material(model, "PAN", 7);
    model.RemoveFromFamilyList(kListMaterials, second);
    EXPECT_EQ(model.GetEntityByNumber(kListMaterials, 7).GetEntity(), third);
    model.RemoveFromFamilyList(kListMaterials, large);
    EXPECT_TRUE(model.GetEntityByNumber(kListMaterials, 70000).IsEmpty());
}

// Follows removal through each place where the model could still hold a pointer: the index by
// number, the current object, the default references and the ring heads.
TEST(NBRepLookups, RemovedAndDeletedEntitiesAreNeverAnswered) {
    NBRepData model;
    NOTypData* zone = Object(model, "ZON", 4);
    NOTypData* wall = Object(model, "WAL", 5);
    NGrafData* variable = Variable(model, 2, 6);
    Element(model, wall, "FIC", 7);
    NEnetData* second = Element(model, wall, "REA", 8);
    // Both references point at entities that are removed further down. They are set first so that
    // the test can see the removal empty them.
    model.SetCurrentObject(NEntityRef(5, wall));
    model.SetDefaultRef(kSteadyActivity, NEntityRef(6, variable));

    // An element deleted straight from its ring leaves the index with it.
    NEntityArray children(wall->GetChildren());
    // The model is not told about this deletion, yet number 8 must no longer be found. The head is
    // stored back afterwards because the array is a local view of the ring.
    children.DeleteEntity(second);
    wall->SetChildren(children.GetHead());
    EXPECT_TRUE(model.GetEntityByNumber(kListElements, 8).IsEmpty());

    // An object takes its elements along; nothing the model keeps points at it.
    const int elementsBefore = g_NEnetDataCount;
    // The result is false although the wall does leave the ring, as the checks below show, so it
    // cannot be read as "nothing was removed".
    EXPECT_FALSE(model.RemoveFromFamilyList(kListObjects, wall));
    // The count falls by one, not two: the "REA" element was deleted above, which leaves "FIC" as
    // the wall's last element.
    EXPECT_EQ(g_NEnetDataCount, elementsBefore - 1);
    EXPECT_TRUE(model.GetEntityByNumber(kListObjects, 5).IsEmpty());
    EXPECT_TRUE(model.GetEntityByNumber(kListElements, 7).IsEmpty());
    EXPECT_TRUE(model.GetCurrentObject().IsEmpty());
    EXPECT_EQ(RingOf(model, kListObjects), (std::vector<NEntityData*>{zone}));

    // The variable was the sole member of its list and the steady activity pointed at it, so this
    // one removal has to empty the default reference and set the ring head to null.
    model.RemoveFromFamilyList(kListVariables, variable);
    EXPECT_TRUE(model.GetDefaultRef(kSteadyActivity).IsEmpty());
    EXPECT_EQ(model.GetRing(kListVariables), nullptr);

    // The last member empties the ring; clearing forgets the rest.
    model.RemoveFromFamilyList(kListObjects, zone);
    EXPECT_EQ(model.GetRing(kListObjects), nullptr);
    NMateData* material = Material(model, "BMT", 20);
    // The index must be emptied together with the rings. After Clear the material is asked for by
    // number and its old pointer is not read.
    model.Clear();
    EXPECT_TRUE(model.GetEntityByNumber(kListMaterials, 20).IsEmpty());
    (void)material;
}

// A call for a polygon is refused: it stays linked and can still be found by its number.
TEST(NBRepLookups, RemovalActsOnMaterialsObjectsAndVariablesOnly) {
    NBRepData model;
    auto* polygon = new NPolyData();
    polygon->SetNumber(3);
    model.AppendToFamilyList(polygon);
    EXPECT_FALSE(model.RemoveFromFamilyList(kListPolygons, polygon));
    EXPECT_EQ(model.GetEntityByNumber(kListPolygons, 3).GetEntity(), polygon);

    // A lone entity that is not the ring's head leaves the ring as it was.
    NMateData* head = Material(model, "BMT", 4);
    // This material was never appended, so its removal must not disturb the real head. A null
    // entity is accepted as well and answers false.
    auto* loose = new NMateData(NString("BMT"), 5);
    model.RemoveFromFamilyList(kListMaterials, loose);
    EXPECT_EQ(model.GetRing(kListMaterials), head);
    EXPECT_FALSE(model.RemoveFromFamilyList(kListMaterials, nullptr));
}

// SetRing takes a chain that never went through AppendToFamilyList, so nothing has announced
// number 15 to the model beforehand. The look-up by number has to find it all the same.
TEST(NBRepLookups, EntitiesLinkedWithoutTheIndexAreStillFound) {
    NBRepData model;
    auto* material = new NMateData(NString("BMT"), 15);
    model.SetRing(kListMaterials, material);
    EXPECT_EQ(model.GetEntityByNumber(kListMaterials, 15).GetEntity(), material);
}

TEST(NBRepLookups, FindEntityByDesignator) {
    NBRepData model;
    NOTypData* zone = Object(model, "ZON", 3, "Hall");
    NMateData* brick = Material(model, "BMT", 4, "Hall");
    NOTypData* wall = Object(model, "WAL", 5, "North");
    NGrafData* exchange = Variable(model, 611, 6);
    Variable(model, 610, 7);

    // "CLS" searches the objects whatever list is given, which is why the material code "BMT"
    // finds nothing. "VARI" answers with number -1 in the reference rather than the variable's own
    // 6; kind 610 is refused although such a variable exists, and 612 has none. Designators and
    // names are case-sensitive, as "idx" and "hall" show. "CUR" is empty here, where no current
    // object has been set.
    const struct {
        int list;
        const char* designator;
        const char* argument;
        NEntityRef expected;
    } cases[] = {
        {-1, "NAM", "Hall", NEntityRef(4, brick)},  // materials are asked first
        {kListObjects, "NAM", "Hall", NEntityRef(3, zone)},
        {-1, "NAM", "hall", NEntityRef()},
        {kListElements, "CLS", "ZON", NEntityRef(3, zone)},  // always the objects
        {-1, "CLS", "BMT", NEntityRef()},
        {-1, "VARI", "611", NEntityRef(-1, exchange)},
        {-1, "VARI", "610", NEntityRef()},
        {-1, "VARI", "612", NEntityRef()},
        {kListObjects, "IDX", "5", NEntityRef(5, wall)},
        {kListObjects, "IDX", "x", NEntityRef()},
        {-1, "CUR", "5", NEntityRef()},
        {-1, "idx", "5", NEntityRef()},
    };
    // Comparing whole references also checks the number part, which matters for the "VARI" row
    // with its -1.
    for (const auto& c : cases)
        EXPECT_EQ(model.FindEntity(c.list, NString(c.designator), NString(c.argument)), c.expected)
            << c.designator << " " << c.argument;
}

// The last argument counts matches from 1. Object number 5 is appended last but stands second in
// the ring, so it is the second match by name.
TEST(NBRepLookups, NameAndCodeCountMatchesInRingOrder) {
    NBRepData model;
    NOTypData* first = Object(model, "WAL", 3, "W");
    NOTypData* third = Object(model, "WAL", 4, "W");
    NOTypData* second = Object(model, "WND", 5, "W");
    // Ring order: first, second (WND), third.
    EXPECT_EQ(model.GetEntityByName(kListObjects, NString("W"), 2).GetEntity(), second);
    EXPECT_EQ(model.GetEntityByName(kListObjects, NString("W"), 3).GetEntity(), third);
    // Three objects are named "W": asking for a fourth, or for match 0, gives an empty reference
    // and neither wraps round the ring nor falls back to the first.
    EXPECT_TRUE(model.GetEntityByName(kListObjects, NString("W"), 4).IsEmpty());
    EXPECT_TRUE(model.GetEntityByName(kListObjects, NString("W"), 0).IsEmpty());
    EXPECT_EQ(model.GetEntityByNameInAnyList(NString("W"), 1).GetEntity(), first);

    // Non-matching members are not counted: the ring is WAL, WND, WAL, so the second "WAL" is the
    // third member and a third "WAL" does not exist.
    EXPECT_EQ(model.GetEntityByCode(-1, NString("WAL"), 2).GetEntity(), third);
    EXPECT_TRUE(model.GetEntityByCode(-1, NString("WAL"), 3).IsEmpty());
    EXPECT_TRUE(model.GetEntityByCode(-1, NString("XYZ"), 1).IsEmpty());
    EXPECT_EQ(model.GetEntityByCode(kListObjects, NString("WND"), 1).GetEntity(), second);
}

// The whole code has to match. Lower case, a known code with a letter added, and the empty code
// all give -1.
TEST(NBRepLookups, ListIndexOfTypeCode) {
    const struct {
        const char* code;
        int list;
    } cases[] = {
        {"WEA", 1},  {"LBM", 1},  {"EQP", 1},  {"GRF", 1}, {"MET", 0},   {"PCM", 0},
        {"bmt", -1}, {"PAI", -1}, {"FRS", -1}, {"", -1},   {"BMTX", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(GetListIndexOfTypeCode(NString(c.code)), c.list) << c.code;
}

// The second argument selects what is compared: 2 takes the owner handle and 1 the handle, and 7
// answers like 1 here. With 0, the owner handle 72 is found, but 1 gives null although the study
// has it both as handle and as owner handle.
TEST(NBRepLookups, ObjectsByHandleAndOwnerHandle) {
    NBRepData model;
    NOTypData* study = Object(model, "STD", 3);
    study->SetHandle(1);
    study->SetOwnerHandle(1);
    NOTypData* profiles = Object(model, "GRF", 4);
    profiles->SetHandle(3);
    profiles->SetOwnerHandle(72);
    profiles->SetFlag(2, true);

    EXPECT_EQ(model.FindOtypByHandle(1, 0), nullptr);
    EXPECT_EQ(model.FindOtypByHandle(1, 2), study);
    EXPECT_EQ(model.FindOtypByHandle(72, 0), profiles);
    EXPECT_EQ(model.FindOtypByHandle(3, 1), profiles);
    EXPECT_EQ(model.FindOtypByHandle(3, 7), profiles);
    EXPECT_EQ(model.FindOtypByHandle(72, 1), nullptr);

    // The profiles object has owner handle 72 and had flag 2 set above, so the reset has to reach
    // it.
    model.ResetFlag2UnderHandle72();
    EXPECT_FALSE(profiles->GetFlag(2));

    NEntityPtrList collected;
    // The list starts with an entry that does not belong to the result, to show that collecting
    // replaces the content instead of adding to it.
    collected.InsertBeforeNode(nullptr, profiles);
    NOTypData* second = Object(model, "ZON", 5);
    second->SetHandle(1);
    // The ring is study, second, profiles. The first two have handle 1 and come out in that order,
    // while profiles, with handle 3, disappears from the list.
    model.CollectByHandle(kListObjects, 1, collected);
    ASSERT_EQ(collected.GetCount(), 2);
    EXPECT_EQ(*collected.GetAt(0), study);
    EXPECT_EQ(*collected.GetAt(1), second);
    // Without any polygons the list is still emptied, so results of an earlier call do not
    // survive.
    model.CollectByHandle(kListPolygons, 1, collected);
    EXPECT_EQ(collected.GetCount(), 0);
}

// Nothing is created under the code "MET". The ring is glass, metal, plain, and that search passes
// over the glass to the "BMT" material whose text 8 is 1; plain holds 0.001 there. The same
// material still answers to its own code "BMT".
TEST(NBRepLookups, MaterialsByTypeCode) {
    NBRepData model;
    NMateData* glass = Material(model, "GLS", 3);
    NMateData* plain = Material(model, "BMT", 4);
    NMateData* metal = Material(model, "BMT", 5);
    metal->SetText(8, NString("1"));
    plain->SetText(8, NString("0.001"));
    EXPECT_EQ(model.FindMaterialByTypeCode(NString("MET")), metal);
    EXPECT_EQ(model.FindMaterialByTypeCode(NString("BMT")), metal);  // second in ring order
    EXPECT_EQ(model.FindMaterialByTypeCode(NString("GLS")), glass);
    EXPECT_EQ(model.FindMaterialByTypeCode(NString("PAN")), nullptr);
}

TEST(NBRepLookups, VariablesByCode) {
    NBRepData model;
    Variable(model, 310, 3);
    NGrafData* exchange = Variable(model, 612, 4);
    NEntityData* head = model.GetRing(kListVariables);
    // The variable sought stands behind the head, so the search has to move along the ring. It
    // answers for kListVariables only: the same head with another list gives null, as do code 0,
    // an absent code and a null head.
    EXPECT_EQ(FindVariableByCode(kListVariables, head, 612), exchange);
    EXPECT_EQ(FindVariableByCode(kListMaterials, head, 612), nullptr);
    EXPECT_EQ(FindVariableByCode(kListVariables, head, 0), nullptr);
    EXPECT_EQ(FindVariableByCode(kListVariables, head, 700), nullptr);
    EXPECT_EQ(FindVariableByCode(kListVariables, nullptr, 612), nullptr);
}

// The owner is the object whose handle equals the volume's owner handle, here 130.
TEST(NBRepLookups, VolumeOwnedByAKind5Regulator) {
    NBRepData model;
    NOTypData* volume = Object(model, "VIN", 3);
    volume->SetOwnerHandle(130);
    NOTypData* regulator = Object(model, "TAI", 4);
    regulator->SetHandle(130);

    NOTypData* owner = nullptr;
    regulator->SetKindNumber(5);
    EXPECT_TRUE(model.GetVolumeOwnerSR(volume, owner));
    EXPECT_EQ(owner, regulator);

    owner = nullptr;
    regulator->SetKindNumber(6);
    // The result and the output must be read apart: with kind 6 the answer is false, yet the
    // regulator is still stored in owner.
    EXPECT_FALSE(model.GetVolumeOwnerSR(volume, owner));
    EXPECT_EQ(owner, regulator);

    regulator->SetKindNumber(5);
    NOTypData* other = Object(model, "VIN", 5);
    // Kind 5 is back, so the mirror relation alone now turns the answer to false. The last check
    // passes the regulator itself, which is no volume.
    volume->MakeMirrorOf(other);
    EXPECT_FALSE(model.GetVolumeOwnerSR(volume, owner));
    EXPECT_FALSE(model.GetVolumeOwnerSR(regulator, owner));
}

// The index beside the objects ring must answer what a walk of the ring
// answers (the first in ring order) after every change of handle, owner
// handle, type, ring membership or head.
TEST(NBRepLookups, ObjectIndexAnswersAsTheRingWalk) {
    NBRepData model;
    const int handles[] = {-1, 1, 3, 72, 120, 121, 150};
    const char* const types[] = {"ZON", "WAL", "VIN", "WND", "BUI"};
    // The yardstick: it reads the ring anew at each call and uses no index. The test stops at the
    // first match, so a stateful one such as the counter below sees the members in ring order.
    auto walkFirst = [&model](auto test) -> NEntityData* {
        NEntityArray ring(model.GetRing(kListObjects));
        for (int i = 0; i < ring.GetSize(); ++i)
            if (test(ring.GetAt(i))) return ring.GetAt(i);
        return nullptr;
    };
    // Asks for each handle and type after a change, including values that no object has at that
    // moment, for which both sides must give null. The trace names the step in which a mismatch
    // appears.
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        for (int handle : handles) {
            EXPECT_EQ(model.FindOtypByHandle(handle, 2),
                      walkFirst([=](NEntityData* e) { return e->GetOwnerHandle() == handle; }));
            EXPECT_EQ(model.FindOtypByHandle(handle, 1),
                      walkFirst([=](NEntityData* e) { return e->GetHandle() == handle; }));
        }
        for (const char* type : types) {
            EXPECT_EQ(model.GetEntityByCode(kListObjects, NString(type), 1).GetEntity(),
                      walkFirst([=](NEntityData* e) { return e->HasTypeCode(type); }));
            // The counter makes the walk stop at the second match. It rises just for members of
            // the right type, because && does not evaluate its right side otherwise.
            int seen = 0;
            EXPECT_EQ(model.GetEntityByCode(kListObjects, NString(type), 2).GetEntity(),
                      walkFirst([&](NEntityData* e) { return e->HasTypeCode(type) && ++seen == 2; }));
        }
    };

    struct Added {
        const char* type;
        int number;
        int handle;
        int ownerHandle;
    };
    // Handles and owner handles repeat on purpose, so that order decides. The ring becomes 10, 15,
    // 14, 13, 12, 11; handle 121 belongs to 12, 13 and 15, and the answer is 15, the nearest to
    // the head.
    const Added added[] = {{"BUI", 10, 1, 120}, {"ZON", 11, 120, 121}, {"WAL", 12, 121, 150},
                           {"WAL", 13, 121, 121}, {"VIN", 14, 120, 121}, {"WND", 15, 121, 72}};
    std::vector<NOTypData*> objects;
    for (const Added& a : added) {
        NOTypData* object = Object(model, a.type, a.number);
        // The handles are set after the append, so already here the index has to follow the
        // setters and cannot rely on the values present at linking.
        object->SetHandle(a.handle);
        object->SetOwnerHandle(a.ownerHandle);
        objects.push_back(object);
    }
    check("appended");

    // Owner handle 121 was answered by number 14. With 14 moved to 3, the answer must pass to 13,
    // the next holder in the ring.
    objects[4]->SetOwnerHandle(3);
    objects[1]->SetHandle(72);
    check("handles changed after linking");
    // Number 12 turns from "WAL" into "VIN": it becomes the second "VIN" behind 14, and a second
    // "WAL" no longer exists.
    objects[2]->SetSubSubClass(NString("VIN"));
    check("type changed after linking");
    // The source is a local object that is not linked to the model. Copying it over a ring member
    // changes that member without a setter being called here, and the index has to notice.
    NOTypData copy(&model, NString("ZON"), 99);
    copy.SetHandle(150);
    copy.SetOwnerHandle(1);
    objects[3]->CopyFrom(copy);
    check("copied over");

    // Number 15 was first for handle 121, so its removal makes another holder the answer; it was
    // also the one "WND", which now gives null. Removing the head next gives the ring a new first
    // member.
    model.RemoveFromFamilyList(kListObjects, objects[5]);
    check("a member removed");
    model.RemoveFromFamilyList(kListObjects, model.GetRing(kListObjects));
    check("the head removed");
    NOTypData* late = Object(model, "WAL", 16);
    late->SetHandle(121);
    late->SetOwnerHandle(121);
    check("appended after removals");

    // A ring set from outside is indexed afresh.
    NEntityArray ring(model.GetRing(kListObjects));
    NEntityData* second = ring.GetAt(1);
    // The member is taken out of the index before the ring is altered by hand, since the local
    // array changes links without the model's list functions. SetRing then hands over the
    // resulting head.
    model.UnindexEntity(second);
    ring.RemoveEntity(second);
    ring.InsertEntity(ring.GetHead(), second);
    model.SetRing(kListObjects, ring.GetHead());
    check("ring set from outside");
    // Members of a ring taken over by SetRing must report later changes too, just like appended
    // ones. The cast holds because the objects ring contains NOTypData.
    static_cast<NOTypData*>(second)->SetOwnerHandle(150);
    check("changed after the ring was set");
}
