// The building model itself: its state after construction, clearing a model
// that holds entities of every family, and the special rows of its table.
#include <gtest/gtest.h>

#include "model/NBRepData.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NPolyData.h"

namespace {

// Links the entities into a ring in the given order and stores its head.
void MakeRing(NBRepData& model, int list, std::initializer_list<NEntityData*> entities) {
    // The array only does the linking. The model is given the bare head, so the entities have to
    // outlive this local array: the tests go on using them after the helper returns.
    NEntityArray ring;
    for (NEntityData* entity : entities) ring.InsertEntity(nullptr, entity);
    model.SetRing(list, ring.GetHead());
}

// Rows are appended, so a row's place follows the order of the calls and not the number passed in:
// the first call makes row 0 even with number 8.
void AddSpecialRow(NBRepData& model, const char* key, int number) {
    model.GetTable().DefineRow(number, NDvxFData::kAppendRow, "s", key, -1, -1, "x");
}

}  // namespace

TEST(NBRepData, StartsEmptyWithTheSpecialRowsAtTheirDefaultPlaces) {
    NBRepData model;
    for (int i = 0; i < kFamilyCount; ++i) EXPECT_EQ(model.GetRing(i), nullptr) << i;
    for (int i = 0; i < kDefaultRefCount; ++i) EXPECT_TRUE(model.GetDefaultRef(i).IsEmpty()) << i;
    EXPECT_TRUE(model.GetCurrentObject().IsEmpty());
    EXPECT_EQ(model.GetTable().GetRowCount(), 0);
    // Special rows are counted from one, so index 0 is expected at place 1.
    for (int i = 0; i < kDvxSpecialRowCount; ++i) EXPECT_EQ(model.GetSpecialRowNumber(i), i + 1) << i;
    EXPECT_FALSE(model.IsModified());
    EXPECT_EQ(model.GetStateByte1(), 1);
    EXPECT_EQ(model.GetStateByte2(), 0);
    EXPECT_EQ(model.GetSoilMaterialNumber(), -1);
    EXPECT_EQ(model.GetSoilObjectNumber(), -1);
}

TEST(NBRepData, ClearFreesEveryEntityOnceAndForgetsEveryReference) {
    // The counter is global, so the checks compare against its value at the start instead of
    // assuming zero.
    const int before = g_NEntityDataCount;
    NBRepData model;
    auto* material = new NMateData("BMT", 2);
    auto* glass = new NMateData("GLS", 3);
    auto* zone = new NOTypData(&model, "ZON", 4);
    auto* wall = new NOTypData(&model, "WAL", 5);
    auto* variable = new NGrafData();
    auto* polygon = new NPolyData();
    auto* vx = new NVxData();
    MakeRing(model, kListMaterials, {material, glass});
    MakeRing(model, kListObjects, {zone, wall});
    MakeRing(model, kListVariables, {variable});
    MakeRing(model, kListPolygons, {polygon});
    MakeRing(model, kListVx, {vx});

    NEntityArray children;
    // The repeated code is deliberate: both FIC entries are separate entities and each must be
    // freed.
    for (const char* code : {"FIC", "REA", "FIC"}) children.InsertEntity(nullptr, new NEnetData(code));
    wall->SetChildren(children.GetHead());

    // A child chain damaged into a loop that never comes back to its head.
    auto* first = new NEnetData("FIC");
    auto* second = new NEnetData("REA");
    first->SetNext(second);
    second->SetNext(second);
    // The chain runs first, second, second and so on. A walk that stops only on meeting the head
    // again would never end here, and one that frees as it goes could delete second twice.
    zone->SetChildren(first);

    model.SetCurrentObject(NEntityRef(4, zone));
    model.SetDefaultRef(kSteadyActivity, NEntityRef(6, variable));
    // The material is now reachable from its ring and from this list, yet it may be deleted only
    // once.
    model.GetMarkedList().InsertBeforeNode(nullptr, material);
    model.GetTable().DefineRow(2, NDvxFData::kAppendRow, "m", "MBMBMT", 64, -1, "XXXXXXXxX");
    // Seven entities in the rings, three children of the wall and two of the zone make twelve; the
    // references, the marked list and the table row add none.
    EXPECT_EQ(g_NEntityDataCount, before + 12);

    model.Clear();
    // A leaked entity would leave the count above the start value.
    EXPECT_EQ(g_NEntityDataCount, before);
    for (int i = 0; i < kFamilyCount; ++i) EXPECT_EQ(model.GetRing(i), nullptr) << i;
    EXPECT_TRUE(model.GetCurrentObject().IsEmpty());
    EXPECT_TRUE(model.GetDefaultRef(kSteadyActivity).IsEmpty());
    EXPECT_EQ(model.GetMarkedList().GetCount(), 0);
    EXPECT_EQ(model.GetTable().GetRowCount(), 0);
    EXPECT_EQ(model.GetTable().GetLastNumber(), 0);

    // A cleared model can be filled and destroyed again.
    MakeRing(model, kListMaterials, {new NMateData("GAS", 7)});
}

TEST(NBRepData, SpecialRowsAreFoundByKeyWhereverTheyStand) {
    NBRepData model;
    AddSpecialRow(model, "OLFSTD", 8);
    AddSpecialRow(model, "ITXNUM", 7);
    AddSpecialRow(model, "ITXST2", 3);
    AddSpecialRow(model, "ITXOUT", 9);
    AddSpecialRow(model, "ITXVRS", 1);
    AddSpecialRow(model, "ITXDAT", 4);
    model.GetTable().SetCell(4, kDvxVersionCell, "6.4x");

    // Six rows are added but only four match a special key; OLFSTD and ITXOUT are not counted.
    EXPECT_EQ(model.LocateSpecialRows(), 4);
    const struct {
        int which;
        int number;
        bool present;
    } expected[] = {
        {kDvxVersionRow, 5, true}, {kDvxStudy1Row, 2, false}, {kDvxStudy2Row, 3, true},
        {kDvxSiteRow, 6, true},    {kDvxDaysRow, 5, false},   {kDvxStepsRow, 6, false},
        {kDvxNumPRow, 2, true},
    };
    // A found row reports its index plus one: ITXVRS at index 4 gives 5. An absent one keeps its
    // default place, which may equal that of a found row, as 5 does for kDvxDaysRow, so only
    // HasSpecialRow tells them apart.
    for (const auto& e : expected) {
        EXPECT_EQ(model.GetSpecialRowNumber(e.which), e.number) << e.which;
        EXPECT_EQ(model.HasSpecialRow(e.which), e.present) << e.which;
    }
    // The version is major times 100 plus minor, 6 * 100 + 4, and the trailing letter is ignored.
    EXPECT_EQ(model.GetVersionNumber(), 604);
    EXPECT_EQ(model.GetWarnings().GetCount(), 0);

    // Without a minor part the version reads as 0 and one warning is added.
    model.GetTable().SetCell(4, kDvxVersionCell, "6");
    EXPECT_EQ(model.GetVersionNumber(), 0);
    EXPECT_EQ(model.GetWarnings().GetCount(), 1);
}
