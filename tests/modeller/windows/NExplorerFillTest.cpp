// The explorer's fill from the new-entity list: each entity once as a row and once in the
// tree, an object waiting for an owner that comes later, objects left out of the tree, the
// list kept for the other explorers; and the texts of rows.
#include "modeller/windows/NExplorerFill.h"

#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NOTypData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records what the fill writes: rows per list and tree items with their parents.
class RecordingView : public NExplorerView {
public:
    int ShownGroup(int list) const override { return shown[list]; }
    void AddRow(int list, NEntityData* entity) override { rows[list].push_back(entity); }
    NTreeItemId InsertTreeItem(NTreeItemId parent, NEntityData* object) override {
        items.push_back({object, parent});
        return static_cast<NTreeItemId>(items.size());
    }
    // The parent object of an object's item, null at the root.
    NEntityData* ParentOf(NEntityData* object) const {
        for (const auto& item : items)
            if (item.first == object) return item.second == kNoTreeItem ? nullptr : items[item.second - 1].first;
        return nullptr;
    }
    int TimesInTree(NEntityData* object) const {
        int n = 0;
        for (const auto& item : items) n += item.first == object ? 1 : 0;
        return n;
    }

    int shown[kExplorerListCount] = {-1, -1, -1, -1};
    std::map<int, std::vector<NEntityData*>> rows;
    std::vector<std::pair<NEntityData*, NTreeItemId>> items;
};

class ExplorerFill : public ::testing::Test {
protected:
    void SetUp() override {
        NVLibData::SetEdition(NVLibEdition::Modeller);
        model = std::make_unique<NBRepData>();
    }
    void TearDown() override {
        model.reset();
        NVLibData::SetEdition(NVLibEdition::Converter);
    }

    // An object filed under the group `owner` that opens the group `handle`, flag 2 as given.
    NOTypData* Object(const char* type, int owner, int handle, const char* name, bool listed = true) {
        NEntityRef ref;
        model->CreateNewOtyp(ref, NString(type), owner, handle, NString(name));
        auto* object = dynamic_cast<NOTypData*>(ref.GetEntity());
        EXPECT_NE(object, nullptr) << type;
        if (!object) return nullptr;
        object->SetHandle(owner);
        object->SetOwnerHandle(handle);
        object->SetFlag(2, listed);
        return object;
    }
    void MarkInOrder(std::initializer_list<NEntityData*> entities) {
        model->GetMarkedList().RemoveAll();
        for (NEntityData* entity : entities) model->AddToMarkedList(entity);
    }
    std::vector<NEntityData*> Marked() {
        std::vector<NEntityData*> out;
        NEntityPtrList& list = model->GetMarkedList();
        for (NEntityData** e = list.MoveFirst(); e; e = list.MoveNext()) out.push_back(*e);
        return out;
    }

    std::unique_ptr<NBRepData> model;
};

TEST_F(ExplorerFill, ObjectsGoUnderTheirOwnersWhateverTheirOrderAndTheListStaysForOtherExplorers) {
    NOTypData* zone = Object("ZON", 120, 5001, "Zone A");
    NOTypData* volume = Object("VOL", 5001, 5002, "Volume A");
    NOTypData* wall = Object("WAL", 5002, 5003, "Mur A");
    // The wall first, then its volume, then the zone: each waits for its owner.
    MarkInOrder({wall, volume, zone});
    const std::vector<NEntityData*> before = Marked();

    RecordingView view;
    NExplorerTreeIndex index;
    FillExplorerFromNewEntities(*model, view, index);

    EXPECT_EQ(view.TimesInTree(zone), 1);
    EXPECT_EQ(view.TimesInTree(volume), 1);
    EXPECT_EQ(view.TimesInTree(wall), 1);
    EXPECT_EQ(view.ParentOf(wall), volume);
    EXPECT_EQ(view.ParentOf(volume), zone);
    EXPECT_EQ(view.ParentOf(zone), model->FindOtypByHandle(120, 2));
    EXPECT_EQ(Marked(), before);
}

TEST_F(ExplorerFill, ObjectsWaitingForOneOwnerGoInInTheOrderTheyWereMet) {
    NOTypData* zone = Object("ZON", 120, 5001, "Zone A");
    NOTypData* other = Object("ZON", 120, 5002, "Zone B");
    NOTypData* w1 = Object("WAL", 5001, 5011, "Mur 1");
    NOTypData* v1 = Object("WAL", 5002, 5021, "Mur B1");
    NOTypData* w2 = Object("WAL", 5001, 5012, "Mur 2");
    NOTypData* w3 = Object("WAL", 5001, 5013, "Mur 3");
    NOTypData* v2 = Object("WAL", 5002, 5022, "Mur B2");
    // Two chains met interleaved, their owners last: each chain keeps its own order.
    MarkInOrder({w1, v1, w2, w3, v2, other, zone});
    RecordingView view;
    NExplorerTreeIndex index;
    FillExplorerFromNewEntities(*model, view, index);
    std::vector<NEntityData*> order;
    for (const auto& item : view.items) order.push_back(item.first);
    const std::vector<NEntityData*> expected = {other, v1, v2, zone, w1, w2, w3};
    EXPECT_EQ(order, expected);
    for (NEntityData* wall : {w1, w2, w3}) EXPECT_EQ(view.ParentOf(wall), zone);
    for (NEntityData* wall : {v1, v2}) EXPECT_EQ(view.ParentOf(wall), other);
}

TEST_F(ExplorerFill, EachEntityMakesOneRowPerFillEvenWhileItWaitsForTheTree) {
    NOTypData* zone = Object("ZON", 120, 5001, "Zone A");
    NOTypData* orphanOwner = Object("ZON", 120, 5010, "Hors liste", false);
    NOTypData* waiting = Object("VOL", 5010, 5011, "Volume sans arbre");
    NOTypData* volume = Object("VOL", 5001, 5002, "Volume A");
    MarkInOrder({waiting, volume, zone});

    RecordingView view;
    view.shown[kObjectList] = 5001;
    NExplorerTreeIndex index;
    FillExplorerFromNewEntities(*model, view, index);

    // Only the volume is owned by the shown group: one row, though the fill met the
    // entities left out of the tree several times in the pass-by-pass walk.
    ASSERT_EQ(view.rows[kObjectList].size(), 1u);
    EXPECT_EQ(view.rows[kObjectList][0], volume);
    // An owner without flag 2 never gets an item, nor do the objects under it.
    EXPECT_EQ(view.TimesInTree(orphanOwner), 0);
    EXPECT_EQ(view.TimesInTree(waiting), 0);
}

TEST_F(ExplorerFill, AFillOfEntitiesStillListedAddsNoSecondItem) {
    NOTypData* zone = Object("ZON", 120, 5001, "Zone A");
    MarkInOrder({zone});
    RecordingView view;
    NExplorerTreeIndex index;
    FillExplorerFromNewEntities(*model, view, index);
    FillExplorerFromNewEntities(*model, view, index);
    EXPECT_EQ(view.TimesInTree(zone), 1);
}

TEST_F(ExplorerFill, RowTextsOfSurfacesNameTheirVolumesOrNull) {
    NOTypData* wall = Object("WAL", 120, 5003, "Mur A");
    ASSERT_NE(wall, nullptr);
    const std::vector<NString> texts = ExplorerRowTexts(*model, wall, kObjectList);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_STREQ(texts[0].GetText(), "Mur A");
    EXPECT_NE(std::string(texts[2].GetText()).find(" Az="), std::string::npos);
    EXPECT_NE(std::string(texts[2].GetText()).find(" In="), std::string::npos);
    EXPECT_STREQ(texts[3].GetText(), "NULL");
    EXPECT_STREQ(texts[4].GetText(), "NULL");
}

TEST_F(ExplorerFill, ElementsAndVariablesWithoutANameShowDashes) {
    NOTypData* zone = Object("ZON", 120, 5001, "");
    ASSERT_NE(zone, nullptr);
    zone->SetName(NString());
    EXPECT_STREQ(ExplorerRowTexts(*model, zone, kElementList)[0].GetText(), "--");
    EXPECT_STREQ(ExplorerRowTexts(*model, zone, kVariableList)[0].GetText(), "--");
    // A zone is neither a volume nor a surface: only its name is shown among objects.
    const std::vector<NString> texts = ExplorerRowTexts(*model, zone, kObjectList);
    EXPECT_TRUE(texts[1].IsEmpty());
    EXPECT_TRUE(texts[2].IsEmpty());
}

TEST_F(ExplorerFill, GroupMembersAreTheEntitiesTheHandleOwnsInRingOrder) {
    NOTypData* first = Object("WAL", 5001, 5003, "Mur 1");
    Object("WAL", 5002, 5004, "Ailleurs");
    NOTypData* second = Object("WAL", 5001, 5005, "Mur 2");
    const std::vector<NEntityData*> members = GroupMembers(*model, kObjectList, 5001);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0], first);
    EXPECT_EQ(members[1], second);
    EXPECT_TRUE(GroupMembers(*model, kElementList, 99999).empty());
}

TEST(ExplorerSiblingTexts, ChildrenTakeTheirSortedPlaceAfterEqualTexts) {
    // Case is ignored first, then lower case comes first; a text equal to a sibling's goes
    // after it; accented letters (bytes above 127) come before the others: as the tree's own
    // sorted insertion places them.
    struct Step {
        NTreeItemId parent;
        const char* text;
        int position;
    };
    const Step steps[] = {
        {7, "mur", 0},  {7, "Baie", 0}, {7, "zone", 2}, {7, "MUR", 2},   {7, "mur", 2},
        {7, "a", 0},    {9, "zone", 0}, {9, "b", 0},    {7, "\xE9t\xE9", 0},
    };
    NExplorerSiblingTexts siblings;
    for (const Step& step : steps)
        EXPECT_EQ(siblings.Insert(step.parent, NString(step.text)), step.position) << step.parent << " " << step.text;
    siblings.Clear();
    EXPECT_EQ(siblings.Insert(7, NString("zone")), 0);
}

TEST(ExplorerSiblingTexts, ManyFamiliesAgreeWithCompareStrings) {
    // Enough parents to grow the table and enough children to move their runs: every place
    // is the one a search with CompareStrings gives over the same children.
    const char* const names[] = {"Room_1", "Room_10", "room_1", "ROOM_1", "Room_", "", "Room_1a", "Room_1A",
                                 "\xC9tage", "etage", "Etage", "Room_2", "Room_10", "b\xE9ton", "beton",
                                 "Room_10_NORTH", "ROOM_10_north", "Room_10_N\xC9", "Room_10_", "Room_10\xE9"};
    NExplorerSiblingTexts siblings;
    std::map<NTreeItemId, std::vector<NString>> reference;
    for (int round = 0; round < 40; ++round)
        for (NTreeItemId parent = 1; parent <= 90; parent += 1 + static_cast<NTreeItemId>(round % 3)) {
            const NString text(names[(parent * 7 + static_cast<NTreeItemId>(round)) % std::size(names)]);
            std::vector<NString>& children = reference[parent * 4096];
            const auto at = std::upper_bound(children.begin(), children.end(), text, [](const NString& t, const NString& c) {
                return CompareStrings(c, t) > 0;
            });
            const int expected = static_cast<int>(at - children.begin());
            children.insert(at, text);
            ASSERT_EQ(siblings.Insert(parent * 4096, text), expected) << parent << " " << text.GetText();
        }
}

TEST(ExplorerTreeIndex, ObjectsKeepTheirItemsAsTheIndexGrows) {
    std::vector<NEntityData> objects(300);
    NExplorerTreeIndex index;
    for (size_t i = 0; i < objects.size(); ++i) index.Set(&objects[i], 1000 + i);
    EXPECT_EQ(index.GetCount(), 300);
    // Filed again: the new item, not a second entry.
    index.Set(&objects[7], 5);
    index.Set(nullptr, 9);
    EXPECT_EQ(index.GetCount(), 300);
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(index.Find(&objects[i]), i == 7 ? 5u : 1000 + i) << i;
    const NEntityData stranger;
    EXPECT_EQ(index.Find(&stranger), kNoTreeItem);
    EXPECT_EQ(index.Find(nullptr), kNoTreeItem);
    index.Reserve(10);
    EXPECT_EQ(index.Find(&objects[299]), 1299u);
    index.Clear();
    EXPECT_EQ(index.GetCount(), 0);
    EXPECT_EQ(index.Find(&objects[0]), kNoTreeItem);
    index.Set(&objects[0], 3);
    EXPECT_EQ(index.Find(&objects[0]), 3u);
}

}  // namespace
