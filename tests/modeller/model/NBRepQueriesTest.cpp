// The modeller's questions to the model and its entities: sizes and marks of
// objects, control variables, material columns and rows with their
// phase-change cells, exterior sides, and the walks over the tree of groups.
#include "NModellerModelTest.h"

#include <vector>

#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NMateData.h"
#include "base/NMessageList.h"
#include "modeller/model/NModelQueries.h"

namespace {

// Copies the pointers out of the linked list, so results can be compared with ==, indexed, and
// kept after the model refills its own list. GetAt gives the address of the stored pointer, hence
// the extra dereference.
std::vector<NEntityData*> Items(const NEntityPtrList& list) {
    std::vector<NEntityData*> out;
    for (int i = 0; i < list.GetCount(); ++i) out.push_back(*list.GetAt(i));
    return out;
}

// Compares by address, so an entity with the same number or name but another instance does not
// count as found.
bool Contains(const std::vector<NEntityData*>& list, const NEntityData* entity) {
    for (const NEntityData* e : list)
        if (e == entity) return true;
    return false;
}

class Queries : public ModellerModelTest {
protected:
    // Gives null when the entity found is not an object, since the cast also passes null through.
    // Tests that go on to use the result check it first.
    NOTypData* ObjectNumber(int number) {
        return dynamic_cast<NOTypData*>(model->GetEntityByNumber(kListObjects, number).GetEntity());
    }
    NMateData* Material(const char* type) {
        return dynamic_cast<NMateData*>(model->AddNewMate(NString(type)).GetEntity());
    }
    std::string Cell(int row, int column) { return Text(model->GetTable().GetCell(row, column)); }
};

// The size text depends on the type: a product of two measures for walls and windows, of three for
// volumes, and text 5 for WEA. Types without a size show "---".
TEST_F(Queries, SizeTexts) {
    struct Case {
        const char* type;
        const char* x;
        const char* y;
        const char* z;
        const char* count;
        const char* text5;
        const char* size;
    };
    // Worked rows: 2.5 by 4 is 10 and a count of 3 gives "3* 10 m2"; 2 by 3 by 2.5 is "15 m3" and
    // a count of 1 adds no prefix. The byte A0 after the count 2 is dropped from the prefix. For
    // WEA a number is cut and not rounded, so 3.14159 becomes 3.141, while a text such as "No
    // file" passes whole.
    const Case cases[] = {
        {"WAL", "2.5", "4", "1", "3", "", "3* 10 m2"},
        {"VIN", "2", "3", "2.5", "1", "", "15 m3"},
        {"WND", "0.123456", "1", "1", "1", "", "0.123 m2"},
        {"WAL", "2", "1", "1", "2\xA0", "", "2* 2 m2"},
        {"ZON", "1", "1", "1", "1", "1", "---"},
        {"VOL", "1", "1", "1", "1", "12.5", "---"},
        {"WEA", "1", "1", "1", "1", "No file", "No file"},
        {"WEA", "1", "1", "1", "1", "", "---"},
        {"WEA", "1", "1", "1", "1", "3.14159", "3.141"},
    };
    for (const Case& c : cases) {
        NOTypData object(model.get(), NString(c.type), 1);
        object.SetText(4, NString(c.x));
        object.SetText(5, NString(c.y));
        object.SetText(6, NString(c.z));
        object.SetObjectText3(NString(c.count));
        object.SetObjectText5(NString(c.text5));
        EXPECT_EQ(Text(object.GetSizeText()), c.size) << c.type << " " << c.x;
    }
}

TEST_F(Queries, ObjectMeasuresMarksAndModes) {
    NOTypData wall(model.get(), NString("WAL"), 1);
    wall.SetText(4, NString("2.5"));
    wall.SetText(5, NString("4"));
    wall.SetText(6, NString("3"));
    // A wall multiplies texts 4 and 5 only: 2.5 by 4 is 10, and the 3 in text 6 plays no part. The
    // volume below takes all three.
    EXPECT_FLOAT_EQ(wall.GetScaledText6Value(), 10.0f);
    wall.SetObjectText9(NString("25"));
    // Text 9 is kept as a percentage and read as a fraction, so 25 becomes 0.25.
    EXPECT_FLOAT_EQ(wall.GetPercentValue(), 0.25f);
    wall.SetObjectText2(NString("W"));
    EXPECT_TRUE(wall.IsObjectText2W());
    wall.SetObjectText2(NString("N"));
    EXPECT_FALSE(wall.IsObjectText2W());
    NOTypData volume(model.get(), NString("VIN"), 2);
    volume.SetText(4, NString("2"));
    volume.SetText(5, NString("3"));
    volume.SetText(6, NString("2.5"));
    EXPECT_FLOAT_EQ(volume.GetScaledText6Value(), 15.0f);

    struct Case {
        const char* type;
        bool flag;
        int mode;
        bool allowed;
    };
    // The answer depends on type, flag and mode together. The flag opens mode 6 for TAI but not
    // for HRE, which accepts mode 7 instead, and PAI refuses mode 3 even with the flag set.
    const Case cases[] = {{"TAI", false, 3, true}, {"TAI", false, 6, false}, {"TAI", true, 6, true},
                          {"HRE", true, 6, false}, {"HRE", true, 7, true},   {"PAI", false, 5, true},
                          {"PAI", true, 3, false}};
    for (const Case& c : cases)
        EXPECT_EQ(NOTypData(model.get(), NString(c.type), 1).IsPowerModeAllowed(c.flag, c.mode), c.allowed)
            << c.type << c.flag << c.mode;
}

TEST_F(Queries, ControlVariableCodes) {
    struct Case {
        const char* type;
        int mode;
        int a, b, c, d;
    };
    // The codes follow both type and mode: TAI keeps 310 in the third output while the first
    // changes from 700 in mode 7 to 641 in mode 6. PAI in mode 6 and WIS in mode 3 get -123 in all
    // four.
    const Case cases[] = {
        {"FDR", 1, 700, -123, 520, -123}, {"TSK", 9, 700, -123, 320, -123}, {"VOL", 3, -123, -123, 355, 353},
        {"TAI", 7, 700, -123, 310, -123}, {"TAI", 6, 641, -123, 310, -123}, {"HRE", 6, 642, -123, 330, -123},
        {"PAI", 5, 700, -123, 355, -123}, {"PAI", 7, 355, -123, 355, -123}, {"PAI", 8, 631, -123, 355, -123},
        {"PAI", 6, -123, -123, -123, -123}, {"MAI", 6, 355, 353, 355, 353}, {"MAI", 3, -123, -123, -123, -123},
        {"WIS", 3, -123, -123, -123, -123},
    };
    for (const Case& c : cases) {
        // The start values differ from every expected code, so an output that the call failed to
        // write would show up. That separates a written -123 from an untouched variable.
        int a = 1, b = 2, cc = 3, d = 4;
        NOTypData(model.get(), NString(c.type), 1).GetControlVariableCodes(c.mode, a, b, cc, d);
        EXPECT_EQ((std::vector<int>{a, b, cc, d}), (std::vector<int>{c.a, c.b, c.c, c.d})) << c.type << c.mode;
    }
    // Objects of other classes leave the outputs alone.
    int a = 1, b = 2, c = 3, d = 4;
    NOTypData(model.get(), NString("EQP"), 1).GetControlVariableCodes(3, a, b, c, d);
    EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{1, 2, 3, 4}));
}

// Each column getter answers only for the material types it concerns and gives "---" for the rest,
// so a list can ask every material for every column.
TEST_F(Queries, MaterialColumnTexts) {
    struct Case {
        const char* type;
        const char* text1;
        const char* text2;
        const char* text7;
        const char* list;
        const char* detail;
    };
    // PAN has text 2 and text 7 but no list texts, GAS has list texts only. PCM builds its list
    // text from phase-change fields 4 and 5 and its detail from 6, 7 and 8, joined with " / ",
    // where GLS, BMT and GAS use texts 3 and 4.
    const Case cases[] = {
        {"GLS", "t1", "t2", "t7", "t3", "t4"},     {"PAN", "---", "t2", "t7", "---", "---"},
        {"BMT", "---", "---", "t7", "t3", "t4"},   {"GAS", "---", "---", "---", "t3", "t4"},
        {"PCM", "---", "---", "t7", "c0 / c1", "k0 / km / k1"},
    };
    for (const Case& c : cases) {
        NMateData material(NString(c.type), 1);
        // Every field gets a text naming its own index, so a wrong result shows at once which
        // field it was read from.
        for (int i = 1; i <= 9; ++i) material.SetText(i, NString("t") + NString(i));
        material.SetPcm4Text(NString("c0"));
        material.SetPcm5Text(NString("c1"));
        material.SetPcm6Text(NString("k0"));
        material.SetPcm7Text(NString("km"));
        material.SetPcm8Text(NString("k1"));
        EXPECT_EQ(Text(material.GetText1IfGlass()), c.text1) << c.type;
        EXPECT_EQ(Text(material.GetText2IfGlassOrPaint()), c.text2) << c.type;
        EXPECT_EQ(Text(material.GetText7IfSolid()), c.text7) << c.type;
        EXPECT_EQ(Text(material.GetListText()), c.list) << c.type;
        EXPECT_EQ(Text(material.GetListDetailText()), c.detail) << c.type;
    }
    NMateData material(NString("BMT"), 1);
    // A tiny value is read as exactly zero. The float comparison allows only a few units in the
    // last place, so 1e-9 itself would not pass as 0.
    material.SetText(8, NString("1e-9"));
    EXPECT_FLOAT_EQ(material.GetText8Value(), 0.0f);
    material.SetText(8, NString("2.5"));
    EXPECT_FLOAT_EQ(material.GetText8Value(), 2.5f);
}

// Checks the row layout in both directions: the cells written for a plain material and a
// phase-change one, then the materials built again from those rows.
TEST_F(Queries, MaterialRowsWithPhaseChangeCells) {
    NMateData* brick = Material("BMT");
    // The update calls return true on failure, so false is the good result here. The null material
    // at the end of this test gives true.
    ASSERT_FALSE(model->UpdateMateRow(brick));
    const int brickRow = brick->GetRow();
    EXPECT_EQ(Cell(brickRow, 22), "0");
    EXPECT_EQ(Cell(brickRow, 9), Text(brick->GetText(3)));
    // These cells must be absent, not merely empty, for a material without phase-change data.
    for (int column = 24; column <= 31; ++column)
        EXPECT_FALSE(model->GetTable().HasCell(brickRow, column)) << column;

    NMateData* pcm = Material("PCM");
    for (int i = 1; i <= 9; ++i) pcm->SetPcmText(i, NString("p") + NString(i));
    ASSERT_FALSE(model->UpdateMateRow(pcm));
    const int row = pcm->GetRow();
    // The cells do not follow the field order: column 22 takes field 9, column 23 stays empty, 24
    // to 26 take fields 1 to 3, 27 to 29 fields 6 to 8, and 30 and 31 fields 4 and 5. Column 27,
    // for instance, is entry 5, "p6".
    const char* const expected[] = {"p9", "", "p1", "p2", "p3", "p6", "p7", "p8", "p4", "p5"};
    for (int column = 22; column <= 31; ++column) EXPECT_EQ(Cell(row, column), expected[column - 22]) << column;

    // Read back, the phase-change fields return; a brick has none.
    std::unique_ptr<NMateData> read(model->ReadMateFromRow(row));
    // The material read back is a separate object that the caller must free, hence the unique_ptr.
    // A row of -1 yields null, with nothing to free.
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsPCM());
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(Text(read->GetPcmText(i)), "p" + std::to_string(i)) << i;
    std::unique_ptr<NMateData> brickRead(model->ReadMateFromRow(brickRow));
    ASSERT_NE(brickRead, nullptr);
    EXPECT_EQ(Text(brickRead->GetPcmText(1)), "");
    EXPECT_EQ(model->ReadMateFromRow(-1), nullptr);
    EXPECT_TRUE(model->UpdateMateRow(nullptr));
}

TEST_F(Queries, ElementAndVariableRowsStayReadable) {
    ReadShippedExample();
    NOTypData* wall = ObjectNumber(134);
    ASSERT_NE(wall, nullptr);
    // The first child of a wall is the head of its chain of elements. Column 10 of an element's
    // row holds the number of the next one in that chain.
    NEnetData* element = dynamic_cast<NEnetData*>(wall->GetChildren());
    ASSERT_FALSE(model->UpdateEnetRow(element));
    EXPECT_EQ(Cell(element->GetRow(), 9), "F");
    EXPECT_EQ(Cell(element->GetRow(), 10), std::to_string(element->GetNextNumber()));

    NGrafData* variable = dynamic_cast<NGrafData*>(model->GetEntityByNumber(kListVariables, 44).GetEntity());
    ASSERT_NE(variable, nullptr);
    // The owner is changed in memory first, so a 42 in column 10 can only have come from the
    // update that follows.
    variable->SetOwnerNumber(42);
    ASSERT_FALSE(model->UpdateGrafRow(variable));
    EXPECT_EQ(Cell(variable->GetRow(), 9), Text(variable->GetCodedString().GetCodeText()));
    EXPECT_EQ(Cell(variable->GetRow(), 10), "42");
}

TEST_F(Queries, CollectByTypeAndFindByKey) {
    ReadShippedExample();
    NEntityPtrList out;
    // The list starts with one entry to tell two behaviours apart: a call that leaves the list
    // alone keeps a count of 1, a call that fills it first drops the old entry.
    out.InsertBeforeNode(nullptr, model->GetRing(kListObjects));
    model->CollectEntitiesOfType(kListMaterials, NString("BMT"), out);
    EXPECT_EQ(out.GetCount(), 1);  // untouched
    // The count is 2 and not 3, because the entry already in the list is removed before the zones
    // are collected.
    model->CollectEntitiesOfType(kListObjects, NString("ZON"), out);
    ASSERT_EQ(out.GetCount(), 2);
    for (NEntityData* zone : Items(out)) EXPECT_TRUE(zone->IsZON());
    model->CollectEntitiesOfType(kListVariables, NString("TAI"), out);
    EXPECT_GT(out.GetCount(), 0);

    // The second argument is an occurrence counted from 1. The example has two zones and one
    // building, so the third zone and the second building are null.
    NOTypData* first = model->FindObjectByKey(NString("OLFZON"), 1);
    NOTypData* second = model->FindObjectByKey(NString("OLFZON"), 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(model->FindObjectByKey(NString("OLFZON"), 3), nullptr);
    EXPECT_EQ(model->FindObjectByKey(NString("OLFBUI"), 2), nullptr);
}

// Sides are numbered 1 and 2. An exterior side alone does not allow a cavity: floor 155 has one on
// side 2 and is still refused.
TEST_F(Queries, ExteriorSidesAndCavities) {
    ReadShippedExample();
    struct Case {
        int number;
        bool side1;
        bool side2;
        bool cavity;
    };
    // An outer wall whose last layer borders the exterior, a floor on the
    // ground ('W'), the partition between the zones, a window, a volume.
    const Case cases[] = {{134, false, true, true}, {155, false, true, false}, {245, false, false, false},
                          {162, false, true, true}, {130, false, false, false}};
    for (const Case& c : cases) {
        NOTypData* object = ObjectNumber(c.number);
        ASSERT_NE(object, nullptr) << c.number;
        EXPECT_EQ(model->HasExteriorSide(object, 1), c.side1) << c.number;
        EXPECT_EQ(model->HasExteriorSide(object, 2), c.side2) << c.number;
        EXPECT_EQ(model->CanHaveCavity(object), c.cavity) << c.number;
    }
    NOTypData* wall = ObjectNumber(134);
    // Only text 8 changes here, and the wall that was allowed a cavity in the loop above now loses
    // it.
    wall->SetText8(NString("175"));
    EXPECT_FALSE(model->CanHaveCavity(wall));
    EXPECT_FALSE(model->HasExteriorSide(nullptr, 1));
    // The two ends of this wall differ, as side 2 borders the exterior and side 1 does not.
    EXPECT_FALSE(ObjectNumber(134)->IsWallWithMatchingEnds());
}

TEST_F(Queries, TreesOfGroups) {
    ReadShippedExample();
    NOTypData* zone = ObjectNumber(129);
    NOTypData* building = model->FindFirstOfType(NString("BUI"));
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(building, nullptr);
    // The search goes through all levels below the start, so the building finds a window that is
    // filed further down in a zone.
    EXPECT_TRUE(model->HasWindowInTree(zone));
    EXPECT_TRUE(model->HasWindowInTree(building));
    EXPECT_FALSE(model->HasWindowInTree(model->FindFirstOfType(NString("WEA"))));
    EXPECT_FALSE(model->HasWindowInTree(nullptr));

    // The study (the object that opens group 3) and everything under it. The
    // model's handle convention holds: mode 2 compares the group an object
    // opens, mode 1 the group it is filed under, and mode 0 with 1 finds nothing.
    NOTypData* study = model->FindOtypByHandle(3, 2);
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->HasTypeCode("STD"));
    EXPECT_EQ(model->FindOtypByHandle(1, 1), study);
    EXPECT_EQ(model->FindOtypByHandle(1, 0), nullptr);
    model->MarkBuildingTree();
    // Taken as a copy, because the next marking call replaces the model's marked list.
    const std::vector<NEntityData*> marked = Items(model->GetMarkedList());
    EXPECT_EQ(marked.front(), study);
    EXPECT_TRUE(Contains(marked, building));
    EXPECT_TRUE(Contains(marked, zone));
    EXPECT_TRUE(Contains(marked, ObjectNumber(134)));
    // Marking also follows what the objects use, so elements of a wall, materials and variables
    // appear beside the objects themselves.
    EXPECT_TRUE(Contains(marked, ObjectNumber(134)->GetChildren()));
    EXPECT_TRUE(Contains(marked, model->GetEntityByNumber(kListMaterials, 113).GetEntity()));
    EXPECT_TRUE(Contains(marked, model->GetEntityByNumber(kListVariables, 126).GetEntity()));
    // Entities without flag 2 (the exterior) stay out, but what they own is walked.
    EXPECT_FALSE(Contains(marked, ObjectNumber(31)));
    EXPECT_TRUE(Contains(marked, ObjectNumber(42)));

    model->MarkObjectTree(zone);
    const std::vector<NEntityData*> zoneTree = Items(model->GetMarkedList());
    // The object asked for comes first and the walk only goes down, so the building that holds the
    // zone is not in the list.
    EXPECT_EQ(zoneTree.front(), zone);
    EXPECT_FALSE(Contains(zoneTree, building));
    EXPECT_TRUE(Contains(zoneTree, ObjectNumber(130)));

    // Depth first: each object is followed at once by what it owns.
    NEntityPtrList owned;
    // This walk starts from a group handle and not from an object. It gathers what is filed in the
    // group the zone opens, and therefore not the zone itself.
    model->CollectOwnedEntities(NEntityArray(model->GetRing(kListObjects)), zone->GetOwnerHandle(), owned);
    const std::vector<NEntityData*> order = Items(owned);
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i]->GetNumber() != 130) continue;
        // Keeps the next line from reading past the end if the object were the last entry.
        ASSERT_LT(i + 1, order.size());
        // An object is filed under its handle and opens the group of its owner handle, so equality
        // means that the next entry lies directly inside this one.
        EXPECT_EQ(order[i + 1]->GetHandle(), order[i]->GetOwnerHandle());
    }
    EXPECT_FALSE(Contains(order, zone));
}

// Handles form the tree only by matching numbers, so nothing in the data rules out a loop. Every
// walk has to remember where it has been, and returning at all is part of what is checked.
TEST_F(Queries, WalksEndOnOwnershipCycles) {
    // A self-owning object, and two objects that own each other, as a damaged
    // file can hold them.
    NOTypData* self = Add("ZON", 120, 300, "Self");
    // The object is now filed in the very group it opens.
    self->SetHandle(self->GetOwnerHandle());
    NOTypData* a = Add("ZON", 120, 400, "A");
    NOTypData* b = Add("ZON", a->GetOwnerHandle(), 500, "B");
    // Closes the loop: b was filed in the group a opens, and a now moves into the group b opens.
    a->SetHandle(b->GetOwnerHandle());

    EXPECT_FALSE(model->HasWindowInTree(self));
    EXPECT_FALSE(model->HasWindowInTree(a));
    model->SetRecordNewEntities(false);
    model->MarkObjectTree(a);
    // Each object appears once, beginning with the start object, although b leads back to a.
    EXPECT_EQ(Items(model->GetMarkedList()), (std::vector<NEntityData*>{a, b}));
    NEntityPtrList owned;
    model->CollectOwnedEntities(NEntityArray(model->GetRing(kListObjects)), a->GetOwnerHandle(), owned);
    // The order is reversed compared with marking: the group a opens holds b, and the group b
    // opens holds a. The walk knows only the handle it began with, so a is collected as well, but
    // once.
    EXPECT_EQ(Items(owned), (std::vector<NEntityData*>{b, a}));
    NString summary;
    model->BuildSummaryText(self, summary);
    // Searching backwards from position 0 tests only the start of the text. The object that owns
    // itself is counted as one zone.
    EXPECT_EQ(Text(summary).rfind("====== Self ======\n\n1\tZones\n", 0), 0u);
}

TEST_F(Queries, DeepTreesAreWalkedWithoutRecursion) {
    // Each zone opens the group of the next: a chain far deeper than a stack
    // of calls would take.
    constexpr int kDepth = 20000;
    NOTypData* top = nullptr;
    for (int i = 0; i < kDepth; ++i) {
        // The objects are linked straight into the model's list, and this test does not delete
        // them.
        auto* zone = new NOTypData(model.get(), NString("ZON"), i);
        zone->SetNumber(model->GetTable().TakeNextNumber());
        zone->SetHandle(1000 + i);
        // Zone i is filed under 1000 + i and opens 1001 + i, which is where zone i + 1 is filed.
        // The last zone opens 1001 + 19999 = 21000, the handle the window gets below.
        zone->SetOwnerHandle(1001 + i);
        model->AppendToFamilyList(zone);
        if (!top) top = zone;
    }
    auto* window = new NOTypData(model.get(), NString("WND"), 0);
    window->SetNumber(model->GetTable().TakeNextNumber());
    window->SetHandle(1000 + kDepth);
    model->AppendToFamilyList(window);

    // The only window lies at the very bottom, so the search must pass through every zone to find
    // it.
    EXPECT_TRUE(model->HasWindowInTree(top));
    model->MarkObjectTree(top);
    // 20000 zones plus the window. The owned walk below reaches the same total, because it starts
    // at group 1000, where the top zone itself is filed.
    EXPECT_EQ(model->GetMarkedList().GetCount(), kDepth + 1);
    NEntityPtrList owned;
    model->CollectOwnedEntities(NEntityArray(model->GetRing(kListObjects)), 1000, owned);
    EXPECT_EQ(owned.GetCount(), kDepth + 1);
}

TEST_F(Queries, GroupHandlesAndFamilyLetters) {
    ReadShippedExample();
    struct Case {
        int handle;
        int list;
        const char* letter;
    };
    // A handle that belongs to no list gives index -1 but still the letter "O", so the letter
    // alone does not show that a handle is known.
    const Case cases[] = {{61, 0, "M"}, {66, 0, "M"}, {9, 3, "O"},   {73, 3, "G"},  {103, 3, "G"}, {120, 1, "O"},
                          {162, 1, "O"}, {165, 1, "O"}, {74, -1, "O"}, {9999, -1, "O"}};
    for (const Case& c : cases) {
        EXPECT_EQ(model->GetTable().GetListIndexOfHandle(c.handle), c.list) << c.handle;
        EXPECT_EQ(Text(FamilyLetterOfGroupHandle(c.handle)), c.letter) << c.handle;
    }
    // A freshly built table knows no groups, so it gives -1 for handle 162, which the loaded model
    // places in list 1.
    EXPECT_EQ(NDvxFData().GetListIndexOfHandle(162), -1);
    const char* const letters[] = {"M", "O", "E", "G", "P", "V", "X", ""};
    const int lists[] = {0, 1, 2, 3, 4, 5, -1, -1};
    // The index is the letter's place in the order M, O, E, G, P, V. An unknown letter and an
    // empty text both give -1.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(NDvxFData::FamilyIndexOfLetter(NString(letters[i])), lists[i]) << i;
    EXPECT_EQ(MapMenuStateCode(191), 30);
    EXPECT_EQ(MapMenuStateCode(192), 60);
    EXPECT_EQ(MapMenuStateCode(0), 193);
    EXPECT_EQ(GetFixedHandle71(), 71);
}

TEST_F(Queries, LayersSettingsAndOrders) {
    ASSERT_FALSE(model->InitNewFile());
    NString t[8];
    model->GetVersionRowTexts(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]);
    std::vector<std::string> texts;
    for (const NString& text : t) texts.push_back(Text(text));
    // The texts come back in the order of the output parameters.
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "3", "7", "12", "3", "7", "43"}));

    NOTypData* volume = dynamic_cast<NOTypData*>(model->GetEntityByName(kListObjects, NString("Interior"), 1).GetEntity());
    ASSERT_NE(volume, nullptr);
    NMateData* brick = Material("BMT");
    EXPECT_FALSE(model->SetLayerMaterial(volume, brick->GetNumber()));
    // The material is set as the first end of the volume's first child, and its number goes into
    // column 11 of that element's row, so memory and table agree.
    EXPECT_EQ(volume->GetChildren()->GetFirstEnd(), brick);
    EXPECT_EQ(Cell(volume->GetChildren()->GetRow(), 11), std::to_string(brick->GetNumber()));
    EXPECT_TRUE(model->IsSolidLayer(volume));
    // A number that matches no material clears the link instead of keeping the brick.
    model->SetLayerMaterial(volume, 99999);
    EXPECT_EQ(volume->GetChildren()->GetFirstEnd(), nullptr);
    EXPECT_FALSE(model->SetLayerMaterial(static_cast<NOTypData*>(nullptr), brick->GetNumber()));

    // A wall inside a volume has that volume on both sides.
    NOTypData* inner = Add("WAL", volume->GetOwnerHandle(), -1, "Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->ChildrenEndsMatch());
    EXPECT_TRUE(inner->IsWallWithMatchingEnds());

    EXPECT_EQ(Text(model->GetOrderValueByNumber(volume->GetNumber(), NString("NAM"))), Text(volume->GetName()));
    // An unknown number gives a marker text and not an empty one, so it can be told from an entity
    // without a name.
    EXPECT_EQ(Text(model->GetOrderValueByNumber(99999, NString("NAM"))), "NOT_FOUND");
}

TEST_F(Queries, ElementEndsVariablesAndRingArrays) {
    NMateData* painting = Material("PAN");
    NMateData* brick = Material("BMT");
    NEnetData node(NString("REA"));
    node.SetSubSubClass(NString("REA"));
    node.SetKind(NEnetData::kKindInner);
    // Class and kind stay the same from here on. Only the material at this end decides whether the
    // node is linked: yes with the PAN, no with the BMT.
    node.SetEndByIndex(0, painting);
    EXPECT_EQ(node.GetFirstEnd(), painting);
    EXPECT_EQ(node.GetFirstEndNumber(), painting->GetNumber());
    EXPECT_TRUE(node.IsLinkedNode());
    node.SetEndByIndex(0, brick);
    EXPECT_FALSE(node.IsLinkedNode());
    node.SetEndByIndex(1, nullptr);
    // An end that is not set reports -1 as its number.
    EXPECT_EQ(node.GetSecondEndNumber(), -1);
    // This function counts differently from SetEndByIndex: 2 returns the brick, which was set at
    // index 0, while index 1 is null.
    EXPECT_EQ(GetEndOrNull(&node, 2), brick);
    EXPECT_EQ(GetEndOrNull(nullptr, 1), nullptr);

    NGrafData* variable = dynamic_cast<NGrafData*>(
        model->AddNewGraf(310, 73, NString(), -1, NString("T"), NString("18")).GetEntity());
    NEnetData link(NString("THM"));
    link.SetEndByIndex(1, variable);
    EXPECT_EQ(Text(NGrafData::GetCodedValueText(&link, 1)), Text(variable->GetCodedString().GetCodeText()));
    // An end without a variable gives "0", and so does a null element below, so callers always get
    // a text to show.
    EXPECT_EQ(Text(NGrafData::GetCodedValueText(&link, 0)), "0");
    EXPECT_EQ(Text(NGrafData::GetCodedValueText(nullptr, 1)), "0");
    variable->UpdateCodedString(5);
    NArray<int> values;
    variable->GetValueArray(values, 0);
    ASSERT_GT(values.GetCount(), 0);
    // The variable was made with "18", so a 5 proves that the update reached the values.
    EXPECT_EQ(values[0], 5);

    // Loose entities: the ring array links them among themselves.
    NMateData a(NString("BMT"), 7), b(NString("BMT"), 8), c(NString("BMT"), 7);
    NEntityArray ring;
    ring.SetFirst(&a);
    ring.InsertAtHead(&b);
    // InsertAtHead places the new entity just before the first one without moving the start, so
    // the order is a, b, c.
    ring.InsertAtHead(&c);
    EXPECT_EQ(ring.GetSize(), 3);
    EXPECT_EQ(ring.GetAt(2), &c);
    // Both a at index 0 and c at index 2 have number 7, and the search gives the last match. An
    // unknown number gives -1.
    EXPECT_EQ(ring.FindIndexOfNumber(7), 2);
    EXPECT_EQ(ring.FindIndexOfNumber(9), -1);
    // Moves only the start of the ring. The links stay, so c still follows b and is now at index
    // 1.
    ring.SetFirst(&b);
    EXPECT_EQ(ring.GetHead(), &b);
    EXPECT_EQ(ring.GetAt(1), &c);
    EXPECT_TRUE(ReturnTrue());
    NMessageList list;
    EXPECT_TRUE(ReportIfFalse(true, 5, NString("x"), &list));
    EXPECT_FALSE(ReportIfFalse(false, 5, NString("x"), &list));
    EXPECT_FALSE(ReportIfFalse(false, 5, NString("x"), nullptr));
    // Of the three calls only the second adds a message: the first has a true condition and the
    // third has no list. The return value is the condition itself in each case.
    EXPECT_EQ(list.GetCount(), 1);
}

}  // namespace

// Two things decide the answer: the type of the object, and whether the object that opens its
// group is an air volume.
TEST_F(Queries, OwnerAirVolumeOfWallsRegulatorsAndLoads) {
    ReadShippedExample();
    const auto object = [this](const char* name) {
        return dynamic_cast<NOTypData*>(model->GetEntityByName(1, NString(name), 1).GetEntity());
    };
    const struct {
        const char* name;
        bool inAirVolume;
    } cases[] = {
        {"LIVING_HEATER", true},       // a regulator in the living room's air
        {"PEOPLE", true},              // a load there
        {"T. Regulator_42", true},     // a regulator filed in the exterior volume
        {"LIVING_NORTH_WALL", false},  // a wall of a zone
        {"LIVING_WINDOW", false},      // a surface that is no wall
        {"LIVING_AIR", false},         // an air volume itself
    };
    for (const auto& c : cases) {
        NOTypData* o = object(c.name);
        ASSERT_NE(o, nullptr) << c.name;
        EXPECT_EQ(model->IsOwnerAirVolume(o), c.inAirVolume) << c.name;
    }
    // A window in an air volume is still no wall; a wall whose group nobody opens has no owner.
    NOTypData* window = object("LIVING_WINDOW");
    NOTypData* air = object("LIVING_AIR");
    // Refiling an entity takes no more than a new handle. The window now has an air volume as
    // owner and is still refused, so it is the type that rules it out.
    window->SetHandle(air->GetOwnerHandle());
    EXPECT_FALSE(model->IsOwnerAirVolume(window));
    NOTypData* wall = object("LIVING_NORTH_WALL");
    wall->SetHandle(air->GetOwnerHandle());
    // The same move turns the answer to true for a wall, which was false before only because its
    // owner was a zone.
    EXPECT_TRUE(model->IsOwnerAirVolume(wall));
    wall->SetHandle(987654);
    EXPECT_FALSE(model->IsOwnerAirVolume(wall));
    EXPECT_FALSE(model->IsOwnerAirVolume(nullptr));
}
