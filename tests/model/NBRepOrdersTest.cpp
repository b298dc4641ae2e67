// The order language of the building model: a small building made by orders,
// each verb on it (ADD, GET, SET, MOV, REM, DEL), the failures that answer the
// empty reference, the study settings written into the special rows, and the
// wrappers that run orders with fixed verbs.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NKeywords.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NPolyData.h"

namespace {

// The answer of a failed order: number -1 and no entity.
const NEntityRef kEmpty(-1, nullptr);
// The answer of an order that succeeded but has no entity to hand back. GET with ACT also gives
// it, and there the 0 is the state that was asked for.
const NEntityRef kZero(0, nullptr);

// Verb and up to nine texts, the missing ones empty.
NEntityRef Order(NBRepData& model, const char* verb, std::initializer_list<const char*> args) {
    // The array matches the nine text parameters of ExecuteLOrder, and the loop below does not
    // check its bound, so a caller must pass no more than nine. Callers may pass the c_str() of a
    // temporary string, because the temporary lives until the end of the full expression that
    // contains the call.
    NString a[9];
    int i = 0;
    for (const char* arg : args) a[i++] = arg;
    return model.ExecuteLOrder(NString(verb), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
}

std::string Text(int number) {
    return std::to_string(number);
}

// Collects the children in ring order, starting from the head. The ring closes on itself, so the
// walk stops when it comes back to the head; a null next pointer ends it too, and an object
// without children gives an empty vector.
std::vector<NEntityData*> Children(const NOTypData* object) {
    std::vector<NEntityData*> children;
    NEntityData* head = object->GetChildren();
    for (NEntityData* child = head; child;) {
        children.push_back(child);
        child = child->GetNext();
        // Without this test a closed ring would be walked for ever.
        if (child == head) break;
    }
    return children;
}

// Null when the reference holds no entity or an entity of another class, so tests assert on the
// result before they follow it.
NOTypData* AsObject(const NEntityRef& ref) {
    return dynamic_cast<NOTypData*>(ref.GetEntity());
}
NMateData* AsMaterial(const NEntityRef& ref) {
    return dynamic_cast<NMateData*>(ref.GetEntity());
}
NGrafData* AsVariable(NEntityData* entity) {
    return dynamic_cast<NGrafData*>(entity);
}

// The seven special rows, as a new file has them, and nothing else.
void AddSpecialRows(NBRepData& model) {
    // Rows are appended in the order of the special row constants, each with a fresh number from
    // the table.
    NDvxFData& table = model.GetTable();
    for (int which = 0; which < kDvxSpecialRowCount; ++which) {
        const int row =
            table.DefineRow(table.TakeNextNumber(), NDvxFData::kAppendRow, NString(GetSpecialRowName(which)),
                            NString(GetSpecialRowKey(which)), -1, -1, NString("x"));
        // The dash is a known filler: a test can tell a cell that an order wrote from one it left
        // alone.
        for (int column = 9; column <= 24; ++column) table.SetCell(row, column, NString("-"));
    }
    // This has to come after the rows exist, since it finds the positions that GetSpecialRowIndex
    // hands out later and that the settings orders write to.
    model.LocateSpecialRows();
}

// A building made by orders: air, a concrete, a zone holding an interior
// volume (with its mirror), two walls and a window, and the near-soil volume.
class NBRepOrdersBuilding : public ::testing::Test {
protected:
    // The order of the steps matters. The special rows come first, then the materials, then the
    // zone, and last the objects that are filed under the zone. Each ASSERT stops the set-up at
    // the first missing piece, before a test could follow a null pointer.
    void SetUp() override {
        AddSpecialRows(model);
        air = Order(model, "ADD", {"GAS", "Air", "0.026", "1007", "1.2", "1"});
        concrete = Order(model, "ADD", {"BMT", "Concrete", "1.8", "1000", "2200"});
        soilMaterial = Order(model, "ADD", {"BMT", "Soil material", "2", "1100", "1800"});
        // The near-soil volume made further down gets its filling from this number, so it must be
        // set before that order runs.
        model.SetSoilMaterialNumber(soilMaterial.GetNumber());
        // BLD puts the current owner back to the building level, so that the zone is filed under
        // the default handle.
        ASSERT_EQ(Order(model, "SET", {"ZON", "BLD"}), kZero);
        zone = Order(model, "ADD", {"ZON", "Zone A"});
        ASSERT_NE(AsObject(zone), nullptr);
        // From here on the new zone is the current owner, and the walls, the window and the
        // interior volume are filed under its group.
        ASSERT_EQ(Order(model, "SET", {"ZON", Text(zone.GetNumber()).c_str()}), kZero);
        volume = Order(model, "ADD", {"IVL", "Room"});
        wall = Order(model, "ADD", {"WAL", "North wall"});
        secondWall = Order(model, "ADD", {"WAL", "South wall"});
        window = Order(model, "ADD", {"WND", "Glazing"});
        soil = Order(model, "ADD", {"NEARSOIL", "Soil"});
        ASSERT_NE(AsObject(volume), nullptr);
        ASSERT_NE(AsObject(wall), nullptr);
        ASSERT_NE(AsObject(window), nullptr);
        ASSERT_NE(AsObject(soil), nullptr);
    }

    // Runs SET on the entity with this number. IDX and the number take two of the nine places, so
    // seven are left for the caller; further texts would be dropped by the loop bound. The strings
    // are kept in a vector so that their characters outlive the copying into the array.
    NEntityRef Set(int number, std::initializer_list<const char*> args) {
        std::vector<std::string> texts = {"IDX", Text(number)};
        for (const char* arg : args) texts.emplace_back(arg);
        NString a[9];
        for (size_t i = 0; i < texts.size() && i < 9; ++i) a[i] = texts[i].c_str();
        return model.ExecuteLOrder(NString("SET"), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    }

    // An empty rank is passed on as an empty text, which the order reads as the first one.
    NEntityRef Get(int number, const char* code, const char* rank = "") {
        return Order(model, "GET", {"IDX", Text(number).c_str(), code, rank});
    }

    // GoogleTest builds a new fixture for each test, so the changes one test makes to this model
    // do not reach the next.
    NBRepData model;
    NEntityRef air, concrete, soilMaterial, zone, volume, wall, secondWall, window, soil;
};

// Each case fails for one reason on a model with no rows at all: an unknown verb, a verb in lower
// case, an unknown kind, an owner or entity number that does not exist, or a class with no member.
TEST(NBRepOrders, FailuresOnAnEmptyModelAnswerTheEmptyReference) {
    struct Case {
        const char* verb;
        std::vector<const char*> args;
    };
    // The number 5 stands for an entity that does not exist, since the model is empty. "abc" is no
    // number at all and must fail in the same way.
    const Case cases[] = {
        {"EDIT", {"IDX", "1"}},
        {"RUN", {}},
        {"add", {"ZON", "lower-case verb"}},
        {"ADD", {"XYZ", "unknown kind"}},
        {"ADD", {"RND", "5"}},
        {"ADD", {"LIG", "Lamp", "5"}},
        {"GET", {"IDX", "5", "ACT"}},
        {"GET", {"IDX", "5", "RND"}},
        {"GET", {"CLS", "IVL", "DBP", "1"}},
        {"GET", {"CLS", "NEARSOIL"}},
        {"GET", {"CLS", "EVL"}},
        {"GET", {"CLS", "GAS"}},
        {"GET", {"CLS", "WAL", "DBP", "1"}},
        {"SET", {"IDX", "5", "NAM", "x"}},
        {"SET", {"IDX", "abc", "NAM", "x"}},
        {"SET", {"ZON", "5"}},
        {"SET", {"WEA", "weather.txt"}},
        {"MOV", {"IDX", "5", "IDX", "6"}},
        {"REM", {"IDX", "5", "LYM", "Concrete"}},
        {"DEL", {"IDX", "5"}},
        {"DEL", {"NAM", "nothing"}},
    };
    for (const Case& c : cases) {
        // A new model for each case, so that a row left behind by one order cannot hide or cause
        // the failure of another.
        NBRepData model;
        NString a[9];
        for (size_t i = 0; i < c.args.size(); ++i) a[i] = c.args[i];
        const NEntityRef result =
            model.ExecuteLOrder(NString(c.verb), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
        EXPECT_EQ(result, kEmpty) << c.verb << " " << (c.args.empty() ? "" : c.args[0]);
        // A refused order must not leave a half-made row in the table, so the count has to stay at
        // 0.
        EXPECT_EQ(model.GetTable().GetRowCount(), 0) << c.verb;
    }
}

TEST(NBRepOrders, SettingsAreWrittenIntoTheirRowsAndCells) {
    struct Case {
        const char* code;
        const char* value;
        int row;
        int column;
        const char* expected;
    };
    // The first and last day are also broken down into a day of the week and a week number, both
    // counted from 1. Day 10 gives (10 - 1) % 7 + 1 = 3 and (10 - 1) / 7 + 1 = 2. Day 365 gives
    // 364 % 7 + 1 = 1 and 364 / 7 + 1 = 53.
    const Case cases[] = {
        {"ALB", "0.3", kDvxSiteRow, 9, "0.3"},
        {"TST", "30", kDvxStepsRow, 9, "30"},
        {"SST", "15", kDvxStepsRow, 10, "15"},
        {"FST", "20", kDvxStepsRow, 11, "20"},
        // Precision has its own cell, apart from the iterations.
        {"PRC", "1.E-04", kDvxNumPRow, 9, "1.E-04"},
        {"ITR", "300", kDvxNumPRow, 10, "300"},
        {"IDY", "10", kDvxDaysRow, 10, "10"},
        {"FDY", "10", kDvxDaysRow, 12, "3"},
        {"FDY", "10", kDvxDaysRow, 13, "2"},
        {"LDY", "365", kDvxDaysRow, 15, "1"},
        {"LDY", "365", kDvxDaysRow, 16, "53"},
    };
    for (const Case& c : cases) {
        NBRepData model;
        AddSpecialRows(model);
        EXPECT_EQ(Order(model, "SET", {c.code, c.value}), kZero) << c.code;
        // The row is looked up through its special index, because its place in the table is not
        // the value of the constant.
        EXPECT_STREQ(model.GetTable().GetCell(model.GetSpecialRowIndex(c.row), c.column).GetText(),
                     c.expected)
            << c.code << " column " << c.column;
    }

    NBRepData model;
    AddSpecialRows(model);
    Order(model, "SET", {"PRC", "1.E-04"});
    // The dash from AddSpecialRows is still there, so setting the precision did not touch the cell
    // of the iterations. The check below does the same the other way round.
    EXPECT_STREQ(model.GetTable().GetCell(model.GetSpecialRowIndex(kDvxNumPRow), 10).GetText(), "-");
    Order(model, "SET", {"ITR", "300"});
    EXPECT_STREQ(model.GetTable().GetCell(model.GetSpecialRowIndex(kDvxNumPRow), 9).GetText(), "1.E-04");
}

TEST(NBRepOrders, SettingsNeedTheirRow) {
    // Without the settings rows the kept row numbers would name other rows.
    NBRepData model;
    // This material takes row 0, the row that a setting would overwrite if a missing settings row
    // were read as position 0.
    const NEntityRef material = Order(model, "ADD", {"BMT", "Concrete", "1.8", "1000", "2200"});
    ASSERT_NE(AsMaterial(material), nullptr);
    const int rows = model.GetTable().GetRowCount();
    // Column 9 is the cell that ALB, TST and PRC write in their own rows, so damage to the wrong
    // row would show here. The text is copied, because the cell is compared after the orders.
    const std::string cell = model.GetTable().GetCell(0, 9).GetText();
    for (const char* code : {"ALB", "TST", "PRC", "FDY"})
        EXPECT_EQ(Order(model, "SET", {code, "7"}), kEmpty) << code;
    EXPECT_EQ(model.GetTable().GetRowCount(), rows);
    EXPECT_EQ(model.GetTable().GetCell(0, 9).GetText(), cell);
}

// The type code and the handle are two results of one choice and must agree: LIQ 61, GAS 62, PAN
// 63, BMT 64, GLS 65 and PCM 66.
TEST(NBRepOrders, MaterialTypeFollowsTheOrderWordAndTheProperties) {
    struct Case {
        const char* kind;
        const char* density;
        const char* transmission;
        const char* type;
        int handle;
    };
    // For BMT the properties decide. A zero or empty density gives PAN. With a transmission of
    // 0.5, density 1 gives GAS and density 20 gives GLS. With transmission 0 the type stays BMT,
    // and density 9.99 with 0.01 is still BMT. The words GLS, GAS, LIQ and PCM keep their own type
    // in these cases.
    const Case cases[] = {
        {"BMT", "0", "", "PAN", 63},    {"BMT", "", "", "PAN", 63},
        {"BMT", "1", "0.5", "GAS", 62}, {"BMT", "20", "0.5", "GLS", 65},
        {"BMT", "20", "0", "BMT", 64},  {"BMT", "9.99", "0.01", "BMT", 64},
        {"PNT", "0", "0", "PAN", 63},   {"GLS", "2700", "0.85", "GLS", 65},
        {"GAS", "1.2", "1", "GAS", 62}, {"LIQ", "1000", "0", "LIQ", 61},
        {"PCM", "800", "0", "PCM", 66},
    };
    for (const Case& c : cases) {
        NBRepData model;
        const NEntityRef ref = Order(model, "ADD", {c.kind, "M", "0.5", "1000", c.density, c.transmission});
        const NMateData* material = AsMaterial(ref);
        ASSERT_NE(material, nullptr) << c.kind << " " << c.density;
        // The number in the reference and the number of the entity must be the same, since later
        // orders find the material by it.
        EXPECT_EQ(ref.GetNumber(), material->GetNumber());
        EXPECT_STREQ(material->GetTypeCode().GetText(), c.type) << c.kind << " " << c.density;
        EXPECT_EQ(material->GetHandle(), c.handle) << c.kind << " " << c.density;
        EXPECT_STREQ(material->GetName().GetText(), "M");
    }
}

// The arguments after the name are not stored in the order they are given: they go to texts 3, 4,
// 5, 1, 2, 7 and 9. A change to this order would swap properties without any order failing.
TEST(NBRepOrders, PropertiesOfAMaterialOrderGoToTheirTexts) {
    NBRepData model;
    const NMateData* glass = AsMaterial(
        Order(model, "ADD", {"GLS", "Verre", "1.15", "840", "2700", "0.85", "0.08", "0.9", "4.5"}));
    ASSERT_NE(glass, nullptr);
    const struct {
        int text;
        // Seven different values are used, so that two texts swapped by mistake cannot pass.
        const char* value;
    } expected[] = {{3, "1.15"}, {4, "840"}, {5, "2700"}, {1, "0.85"}, {2, "0.08"}, {7, "0.9"}, {9, "4.5"}};
    for (const auto& e : expected)
        EXPECT_STREQ(glass->GetText(e.text).GetText(), e.value) << "text " << e.text;
}

// The six order words share one handle, so the handle does not tell the variables apart. The coded
// kind does, which is why both are checked.
TEST(NBRepOrders, VariableOrdersGiveTheirKindUnderThePowerHandle) {
    const struct {
        const char* kind;
        int code;
    } cases[] = {{"GAY", 2}, {"GPW", 700}, {"GTM", 310}, {"GHM", 330}, {"GAC", 353}, {"GFR", 355}};
    for (const auto& c : cases) {
        NBRepData model;
        const NEntityRef ref = Order(model, "ADD", {c.kind, "Profile"});
        const NGrafData* variable = AsVariable(ref.GetEntity());
        ASSERT_NE(variable, nullptr) << c.kind;
        EXPECT_EQ(variable->GetHandle(), NBRepData::GetPowerVariableHandle()) << c.kind;
        EXPECT_EQ(variable->GetCodedKind(), c.code) << c.kind;
        EXPECT_STREQ(variable->GetName().GetText(), "Profile");
    }
}

TEST(NBRepOrders, VertexAndPolygonOrders) {
    NBRepData model;
    // The three texts after the name are the coordinates, and the last of them is read back from
    // text 3 of the record.
    const NEntityRef vertex = Order(model, "ADD", {"VTX", "V1", "1", "2", "3"});
    ASSERT_NE(vertex.GetEntity(), nullptr);
    const NVxData* record = dynamic_cast<NVxData*>(vertex.GetEntity());
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->GetName().GetText(), "V1");
    EXPECT_STREQ(record->GetText(3).GetText(), "3");

    const NEntityRef polygon = Order(model, "ADD", {"PLG", "ignored"});
    NPolyData* shape = dynamic_cast<NPolyData*>(polygon.GetEntity());
    ASSERT_NE(shape, nullptr);
    const std::string number = Text(polygon.GetNumber());
    // The name given in the order is dropped. The polygon is named after its own number, which
    // keeps the names of two polygons different.
    EXPECT_EQ(shape->GetName().GetText(), "PolygoneB_" + number);
    // Each full vertex order adds its text behind the earlier ones with a semicolon: "1;2;3" and
    // then "4;5;6" give "1;2;3;4;5;6".
    EXPECT_EQ(Order(model, "SET", {"IDX", number.c_str(), "VTX", "9999", "VTX", "1;2;3"}), kZero);
    EXPECT_EQ(Order(model, "SET", {"IDX", number.c_str(), "VTX", "9999", "VTX", "4;5;6"}), kZero);
    // Only the full vertex form appends.
    EXPECT_EQ(Order(model, "SET", {"IDX", number.c_str(), "VTX", "1", "VTX", "7;8;9"}), kZero);
    // The third order answered success too, but its 7;8;9 is not in the list, so the answer alone
    // does not prove a change.
    EXPECT_STREQ(shape->GetValueText().GetText(), "1;2;3;4;5;6");
}

// An object has two handles here. GetHandle is the group it is filed in, and GetOwnerHandle is the
// group its own members are filed in. Membership is the equality of the two.
TEST_F(NBRepOrdersBuilding, ObjectsAreFiledUnderTheCurrentOwnerHandle) {
    const NOTypData* newZone = AsObject(zone);
    EXPECT_TRUE(newZone->IsZON());
    EXPECT_EQ(newZone->GetHandle(), NBRepData::GetDefaultHandle());
    EXPECT_STREQ(newZone->GetName().GetText(), "Zone A");
    for (const NEntityRef& ref : {volume, wall, secondWall, window})
        EXPECT_EQ(ref.GetEntity()->GetHandle(), newZone->GetOwnerHandle())
            << ref.GetEntity()->GetName().GetText();
    EXPECT_TRUE(wall.GetEntity()->IsWAL());
    EXPECT_TRUE(window.GetEntity()->IsWND());

    // Without this step Zone A would still be the current owner when Zone B is added.
    ASSERT_EQ(Order(model, "SET", {"ZON", "BLD"}), kZero);
    const NEntityRef next = Order(model, "ADD", {"ZON", "Zone B"});
    ASSERT_NE(next.GetEntity(), nullptr);
    EXPECT_EQ(next.GetEntity()->GetHandle(), NBRepData::GetDefaultHandle());
}

// One ADD order makes two linked objects. The links must agree in both directions: the room points
// to its mirror, and the mirror points back to the room.
TEST_F(NBRepOrdersBuilding, InteriorVolumeComesWithItsMirror) {
    const NOTypData* room = AsObject(volume);
    EXPECT_TRUE(room->IsVIN());
    EXPECT_FALSE(room->IsMirror());
    ASSERT_TRUE(room->HasMirror());
    const NOTypData* mirror = room->GetMirror();
    EXPECT_TRUE(mirror->IsVIN());
    EXPECT_EQ(mirror->GetMirrored(), room);
    // The mirror is filed under the default handle, while the room itself lies in the group of the
    // zone.
    EXPECT_EQ(mirror->GetHandle(), NBRepData::GetDefaultHandle());
    EXPECT_STREQ(mirror->GetName().GetText(), "Room_Mirror");
}

// The reference must name the volume itself, by number and by entity, and a later GET by class
// must find the same one.
TEST_F(NBRepOrdersBuilding, ExteriorVolumeOrderAnswersTheVolumeItMade) {
    const NEntityRef exterior = Order(model, "ADD", {"EVL", "Exterior"});
    const NOTypData* outside = AsObject(exterior);
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(exterior.GetNumber(), outside->GetNumber());
    EXPECT_TRUE(outside->IsVEX());
    // Zone A is the current owner here, yet the exterior volume goes to the building level and not
    // into the zone.
    EXPECT_EQ(outside->GetHandle(), NBRepData::GetDefaultHandle());
    EXPECT_EQ(Order(model, "GET", {"CLS", "EVL"}), exterior);
}

TEST_F(NBRepOrdersBuilding, NearSoilVolumeIsSolidAndSilent) {
    const NOTypData* ground = AsObject(soil);
    EXPECT_TRUE(ground->IsVIN());
    EXPECT_EQ(ground->GetHandle(), NBRepData::GetDefaultHandle());
    // Flag 8, checked below, is the same flag that the attribute RS1 sets and RS0 clears.
    for (int flag : {1, 3, 4, 5}) EXPECT_FALSE(ground->GetFlag(flag)) << "flag " << flag;
    EXPECT_TRUE(ground->GetFlag(8));
    ASSERT_NE(ground->GetChildren(), nullptr);
    // The filling is the material whose number SetUp gave to the model before this volume was
    // made. The layer keeps both a pointer and a number for it, and the two must name the same
    // material.
    EXPECT_EQ(ground->GetChildren()->GetFirstEnd(), soilMaterial.GetEntity());
    EXPECT_EQ(ground->GetChildren()->GetFirstEndNumber(), soilMaterial.GetNumber());
}

// The two class words look at the material of a volume's layer, so the room and the soil volume
// are told apart although both answer true to IsVIN.
TEST_F(NBRepOrdersBuilding, FirstVolumeByFilling) {
    // The room is filled with air, the soil with soil; mirrors never count.
    EXPECT_EQ(Order(model, "GET", {"CLS", "IVL", "DBP", "1"}), volume);
    EXPECT_EQ(Order(model, "GET", {"CLS", "NEARSOIL"}), soil);
    NEntityRef ivl;
    // The reference is passed in as well as returned. The direct calls must find the same volumes
    // as the orders written out in text.
    EXPECT_EQ(model.FindIvlEntity(ivl), volume);
    NEntityRef nearSoil;
    EXPECT_EQ(model.ExecuteGetOrder(nearSoil, NS_CLS, NString("NEARSOIL")), soil);

    // A volume whose layer names no material is not a gas volume.
    const NOTypData* room = AsObject(volume);
    // Only the layer of the room loses its material. The soil volume still has one, but it is not
    // a gas, so no volume is left that fits.
    room->GetChildren()->SetFirstEnd(nullptr);
    EXPECT_EQ(Order(model, "GET", {"CLS", "IVL", "DBP", "1"}), kEmpty);
}

// The rank counts from 1 and runs along the ring, not in the order of creation. Leaving it out
// gives the first member, rank 0 finds nothing, and so does a rank past the last member.
TEST_F(NBRepOrdersBuilding, NthMaterialOfATypeFollowsRingOrder) {
    // Argon and krypton join the type ring that already holds the air from SetUp, so three gases
    // can be found and the fourth rank fails.
    const NEntityRef second = Order(model, "ADD", {"GAS", "Argon", "0.017", "520", "1.7", "1"});
    const NEntityRef third = Order(model, "ADD", {"GAS", "Krypton", "0.009", "250", "3.7", "1"});
    // Each new member comes right after the head: air, krypton, argon.
    EXPECT_EQ(Order(model, "GET", {"CLS", "GAS"}), air);
    EXPECT_EQ(Order(model, "GET", {"CLS", "GAS", "DBP", "1"}), air);
    EXPECT_EQ(Order(model, "GET", {"CLS", "GAS", "DBP", "2"}), third);
    EXPECT_EQ(Order(model, "GET", {"CLS", "GAS", "DBP", "3"}), second);
    EXPECT_EQ(Order(model, "GET", {"CLS", "GAS", "DBP", "4"}), kEmpty);
    EXPECT_EQ(Order(model, "GET", {"CLS", "GAS", "DBP", "0"}), kEmpty);
    EXPECT_EQ(Order(model, "GET", {"CLS", "LIQ", "DBP", "1"}), kEmpty);
    // Kinds other than materials and walls have no rank search.
    EXPECT_EQ(Order(model, "GET", {"CLS", "ZON", "DBP", "1"}), kEmpty);
}

// The search for walls and other orders share a working array, so each search has to start from a
// clean one. Other GET orders are run in between to leave something in it.
TEST_F(NBRepOrdersBuilding, NthWallCountsTheWallsOfTheObjects) {
    // Whatever the previous order left in the working array.
    Order(model, "GET", {"CLS", "GAS", "DBP", "1"});
    // The test asks only that ranks 1 and 2 give two different walls. It does not fix which of the
    // two comes first.
    const NEntityRef first = Order(model, "GET", {"CLS", "WAL", "DBP", "1"});
    Get(window.GetNumber(), "RND", "1");
    const NEntityRef second = Order(model, "GET", {"CLS", "WAL", "DBP", "2"});
    ASSERT_NE(first.GetEntity(), nullptr);
    ASSERT_NE(second.GetEntity(), nullptr);
    EXPECT_TRUE(first.GetEntity()->IsWAL());
    EXPECT_TRUE(second.GetEntity()->IsWAL());
    EXPECT_NE(first, second);
    // SetUp made two walls. The window is not counted as a third.
    EXPECT_EQ(Order(model, "GET", {"CLS", "WAL", "DBP", "3"}), kEmpty);
}

// RND counts only the children that answer true to IsNodeNotKind1, so its ranks can differ from
// the places in the child ring. The expected list is built with the same filter.
TEST_F(NBRepOrdersBuilding, ChildNodesAndConnectionsByRank) {
    const NOTypData* surface = AsObject(wall);
    std::vector<NEntityData*> inner;
    for (NEntityData* child : Children(surface))
        if (static_cast<NEnetData*>(child)->IsNodeNotKind1()) inner.push_back(child);
    ASSERT_FALSE(inner.empty());
    // Without a rank the order answers the first inner node, the same as rank 1.
    EXPECT_EQ(Get(wall.GetNumber(), "RND"), NEntityRef(inner[0]->GetNumber(), inner[0]));
    EXPECT_EQ(Get(wall.GetNumber(), "RND", "1"), NEntityRef(inner[0]->GetNumber(), inner[0]));
    const int last = static_cast<int>(inner.size());
    EXPECT_EQ(Get(wall.GetNumber(), "RND", Text(last).c_str()).GetEntity(), inner.back());
    // One past the last node is a failure and does not wrap round, although the children form a
    // ring.
    EXPECT_EQ(Get(wall.GetNumber(), "RND", Text(last + 1).c_str()), kEmpty);
    EXPECT_EQ(Get(wall.GetNumber(), "RND", "0"), kEmpty);
    // This wall has no connection to give, while the window below has one.
    EXPECT_EQ(Get(wall.GetNumber(), "CNX"), kEmpty);

    const NEntityRef link = Get(window.GetNumber(), "CNX");
    ASSERT_NE(link.GetEntity(), nullptr);
    EXPECT_TRUE(link.GetEntity()->IsClassCN());
}

TEST_F(NBRepOrdersBuilding, StateOfAnObject) {
    // The state is carried in the number of the reference, with no entity: 1 for on and 0 for off.
    // Code that calls this order must not take the 0 for a plain success.
    EXPECT_EQ(Get(wall.GetNumber(), "ACT"), NEntityRef(1, nullptr));
    EXPECT_EQ(Set(wall.GetNumber(), {"ONO", "0"}), kZero);
    EXPECT_EQ(Get(wall.GetNumber(), "ACT"), kZero);
    EXPECT_EQ(Set(wall.GetNumber(), {"ONO", "1"}), kZero);
    EXPECT_EQ(Get(wall.GetNumber(), "ACT"), NEntityRef(1, nullptr));
    // An unknown code fails in GET. SET answers success for one, as the attribute test shows.
    EXPECT_EQ(Get(wall.GetNumber(), "XYZ"), kEmpty);
    // A material is no object: nothing to answer.
    EXPECT_EQ(Order(model, "GET", {"IDX", Text(concrete.GetNumber()).c_str(), "ACT"}), kEmpty);
}

TEST_F(NBRepOrdersBuilding, ObjectAttributesSetTheirTexts) {
    // An object keeps its texts in three separate sets, and the same index names a different text
    // in each. The slot says which set an attribute belongs to.
    enum Slot { Value, Object, Extra };
    const struct {
        const char* code;
        Slot slot;
        int index;
    } cases[] = {
        {"ORX", Value, 1},  {"ORY", Value, 2},  {"ORZ", Value, 3},  {"DMX", Value, 4},  {"DMY", Value, 5},
        {"DMZ", Value, 6},  {"AZM", Value, 7},  {"SLP", Value, 8},  {"TIN", Extra, 3},  {"HIN", Extra, 4},
        {"NBI", Object, 3}, {"RTO", Object, 2}, {"WCK", Object, 4}, {"WUF", Object, 4}, {"WGR", Object, 9},
    };
    NOTypData* surface = AsObject(wall);
    // Each attribute gets its own value, counting up from 11. This matters for WCK and WUF, which
    // share object text 4: WCK writes 23 and WUF must then replace it with 24.
    int value = 11;
    for (const auto& c : cases) {
        const std::string text = Text(value++);
        EXPECT_EQ(Set(wall.GetNumber(), {c.code, text.c_str()}), kZero) << c.code;
        // A reference is enough here, as it is read before the next order changes the text.
        const NString& stored = c.slot == Value    ? surface->GetText(c.index)
                                : c.slot == Object ? surface->GetObjectText(c.index)
                                                   : surface->GetExtraText(c.index);
        EXPECT_EQ(stored.GetText(), text) << c.code;
    }

    EXPECT_EQ(Set(wall.GetNumber(), {"NAM", "East wall"}), kZero);
    EXPECT_STREQ(surface->GetName().GetText(), "East wall");
    // RS1 and RS0 carry their value in the code itself and need no further text. RS1 comes first,
    // so that RS0 has a set flag to clear.
    EXPECT_EQ(Set(wall.GetNumber(), {"RS1"}), kZero);
    EXPECT_TRUE(surface->GetFlag(8));
    EXPECT_EQ(Set(wall.GetNumber(), {"RS0"}), kZero);
    EXPECT_FALSE(surface->GetFlag(8));
    EXPECT_EQ(Set(wall.GetNumber(), {"RPWM", "7"}), kZero);
    EXPECT_EQ(surface->GetKindNumber(), 7);
    // Polygon numbers are collected and do not replace each other: 12 and then 14 give "12;14".
    EXPECT_EQ(Set(wall.GetNumber(), {"PLG", "12"}), kZero);
    EXPECT_EQ(Set(wall.GetNumber(), {"PLG", "14"}), kZero);
    EXPECT_STREQ(surface->GetListText().GetText(), "12;14");

    // Object text 5 must stay as it was on a wall, although FRT answers success. On the weather
    // object the same text holds the name of the weather file.
    const std::string frt = surface->GetObjectText(5).GetText();
    EXPECT_EQ(Set(wall.GetNumber(), {"FRT", "0.5"}), kZero);
    EXPECT_EQ(surface->GetObjectText(5).GetText(), frt);
    // An unknown attribute is passed over with a success answer, so a mistyped code is not
    // reported to the caller.
    EXPECT_EQ(Set(wall.GetNumber(), {"XYZ", "0.5"}), kZero);
}

TEST_F(NBRepOrdersBuilding, BoundaryMarks) {
    NOTypData* surface = AsObject(wall);
    // In these cases only the text for no solar flux gives W. A boundary name that is not known
    // falls back to N. The W case stands first, so the N of the second case has to be written and
    // cannot be left over.
    const struct {
        const char* value;
        const char* mark;
    } cases[] = {
        {"BOUNDARY_EXTERIOR_WITH_NO_SOLAR_FLUX", "W"},
        {"BOUNDARY_EXTERIOR_WITH_NO_FLUX", "N"},
        {"BOUNDARY_SOMETHING_ELSE", "N"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Set(wall.GetNumber(), {"BOUNDARY", c.value}), kZero);
        EXPECT_STREQ(surface->GetObjectText(2).GetText(), c.mark) << c.value;
    }
}

// SET changes the object in memory and its row in the table together. If the row were not written,
// the table and the object would disagree.
TEST_F(NBRepOrdersBuilding, ChangedObjectIsWrittenToItsRow) {
    EXPECT_EQ(Set(wall.GetNumber(), {"NAM", "East wall"}), kZero);
    EXPECT_EQ(Set(wall.GetNumber(), {"DMY", "2.5"}), kZero);
    // The second argument is the answer when no row has this number, hence the check for a row of
    // at least 0.
    const int row = model.GetTable().FindRowByNumber(wall.GetNumber(), -1);
    ASSERT_GE(row, 0);
    EXPECT_STREQ(model.GetTable().GetCell(row, kDvxCellName).GetText(), "East wall");
    // DMY is text 5 of the object and lies in column 21 of its row.
    EXPECT_STREQ(model.GetTable().GetCell(row, 21).GetText(), "2.5");

    EXPECT_EQ(Set(soil.GetNumber(), {"TIN", "12"}), kZero);
    const int soilRow = model.GetTable().FindRowByNumber(soil.GetNumber(), -1);
    ASSERT_GE(soilRow, 0);
    // TIN is extra text 3 and lies in column 27.
    EXPECT_STREQ(model.GetTable().GetCell(soilRow, 27).GetText(), "12");
}

// In SET the code ACT links a variable to the object, while in GET the same code asks for the on
// or off state.
TEST_F(NBRepOrdersBuilding, RelatedVariableOfAnObject) {
    const NEntityRef activity = Order(model, "ADD", {"GAY", "Activity"});
    ASSERT_NE(activity.GetEntity(), nullptr);
    NOTypData* surface = AsObject(wall);
    EXPECT_EQ(Set(wall.GetNumber(), {"ACT", Text(activity.GetNumber()).c_str()}), kZero);
    EXPECT_EQ(surface->GetRelatedObject(), activity.GetEntity());
    EXPECT_EQ(surface->GetRelatedNumber(), activity.GetNumber());
    // A material number is not a variable. The order still answers success, but the old link is
    // removed and not kept.
    EXPECT_EQ(Set(wall.GetNumber(), {"ACT", Text(concrete.GetNumber()).c_str()}), kZero);
    EXPECT_EQ(surface->GetRelatedObject(), nullptr);
}

// A wall's layers record what they face. The first child carries the inner side and the last child
// the outer side, and an order for one side must leave the other alone.
TEST_F(NBRepOrdersBuilding, LayersFacingOtherObjects) {
    NOTypData* surface = AsObject(wall);
    const std::vector<NEntityData*> children = Children(surface);
    // With a single child the first and the last would be the same layer, and the two sides could
    // not be told apart.
    ASSERT_GE(children.size(), 2u);
    // Reads the number of the object that a layer faces, as the layer keeps it for its row.
    const auto adjacent = [](NEntityData* child) { return static_cast<NEnetData*>(child)->GetRowValue14(); };

    EXPECT_EQ(Set(wall.GetNumber(), {"OIN", Text(volume.GetNumber()).c_str()}), kZero);
    EXPECT_EQ(adjacent(children.front()), volume.GetNumber());
    for (const char* code : {"OEX", "MIN", "MEX"}) {
        EXPECT_EQ(Set(wall.GetNumber(), {code, Text(soil.GetNumber()).c_str()}), kZero) << code;
        EXPECT_EQ(adjacent(children.back()), soil.GetNumber()) << code;
        EXPECT_EQ(adjacent(children.front()), volume.GetNumber()) << code;
        // Turns the outer layer away from the soil again, so that the next code in the loop has to
        // write the soil number itself.
        EXPECT_EQ(Set(wall.GetNumber(), {code, Text(volume.GetNumber()).c_str()}), kZero) << code;
    }
    // MIN and MEX towards a volume that has a mirror face the mirror; OEX faces the volume.
    NOTypData* filled = AsObject(volume);
    ASSERT_NE(filled->GetMirror(), nullptr);
    // The same number gives two results. MEX with the room's number stores the number of its
    // mirror, and OEX right after it stores the number of the room itself.
    EXPECT_EQ(Set(wall.GetNumber(), {"MEX", Text(volume.GetNumber()).c_str()}), kZero);
    EXPECT_EQ(adjacent(children.back()), filled->GetMirror()->GetNumber());
    EXPECT_EQ(Set(wall.GetNumber(), {"OEX", Text(volume.GetNumber()).c_str()}), kZero);
    EXPECT_EQ(adjacent(children.back()), volume.GetNumber());
    // Here a failed look-up is reported, unlike an unknown attribute code. The next order fails as
    // well, because a material number is not found among the objects.
    EXPECT_EQ(Set(wall.GetNumber(), {"OIN", "99999"}), kEmpty);
    EXPECT_EQ(Set(wall.GetNumber(), {"OIN", Text(concrete.GetNumber()).c_str()}), kEmpty);
    // Both failed orders must leave the inner side as the first order of this test set it.
    EXPECT_EQ(adjacent(children.front()), volume.GetNumber());
    // A zone has no layers to face anything.
    EXPECT_EQ(Set(zone.GetNumber(), {"OIN", Text(volume.GetNumber()).c_str()}), kEmpty);
}

// A child can be changed through the surface that holds it: RND and a rank choose the child, and
// the code and value behind them are applied to it.
TEST_F(NBRepOrdersBuilding, ChildNodeAttributesThroughTheirOwner) {
    const NEntityRef node = Get(wall.GetNumber(), "RND", "2");
    ASSERT_NE(node.GetEntity(), nullptr);
    NEnetData* layer = static_cast<NEnetData*>(node.GetEntity());
    EXPECT_EQ(Set(wall.GetNumber(), {"RND", "2", "WIT", "0.2"}), kZero);
    // The pointer was taken before the order, so this also shows that the existing layer was
    // changed and not replaced by a new one.
    EXPECT_STREQ(layer->GetText(3).GetText(), "0.2");
    EXPECT_EQ(Set(wall.GetNumber(), {"RND", "2", "LYM", Text(concrete.GetNumber()).c_str()}), kZero);
    // The material link is held twice, as pointer and as number, and both have to follow the
    // order.
    EXPECT_EQ(layer->GetFirstEnd(), concrete.GetEntity());
    EXPECT_EQ(layer->GetFirstEndNumber(), concrete.GetNumber());
    // A missing child still answers success; nothing changes.
    EXPECT_EQ(Set(wall.GetNumber(), {"RND", "99", "WIT", "0.5"}), kZero);
    EXPECT_STREQ(layer->GetText(3).GetText(), "0.2");
}

// Here the element is addressed by its own number and not through the wall. The attribute codes
// are the ones used for objects, but WIT is added and shares text 3 with ORZ.
TEST_F(NBRepOrdersBuilding, ElementAttributes) {
    NEnetData* layer = static_cast<NEnetData*>(Get(wall.GetNumber(), "RND", "1").GetEntity());
    ASSERT_NE(layer, nullptr);
    const int number = layer->GetNumber();
    const struct {
        const char* code;
        int text;
    } cases[] = {{"WIT", 3}, {"ORX", 1}, {"ORY", 2}, {"ORZ", 3}, {"DMX", 4}, {"DMY", 5}, {"DMZ", 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(Set(number, {c.code, "0.07"}), kZero) << c.code;
        EXPECT_STREQ(layer->GetText(c.text).GetText(), "0.07") << c.code;
        // The filler forces the next order to write for itself. Without it ORZ would find the 0.07
        // that WIT had already put into text 3.
        layer->SetText(c.text, NString("x"));
    }
    EXPECT_EQ(Set(number, {"NAM", "Core"}), kZero);
    EXPECT_STREQ(layer->GetName().GetText(), "Core");

    // The material may be named or given by number. The name is tried here and the number two
    // lines below, with different materials so that each order must change the link.
    EXPECT_EQ(Set(number, {"LYM", "Concrete"}), kZero);
    EXPECT_EQ(layer->GetFirstEnd(), concrete.GetEntity());
    EXPECT_EQ(Set(number, {"LYM", Text(air.GetNumber()).c_str()}), kZero);
    EXPECT_EQ(layer->GetFirstEnd(), air.GetEntity());
    // A material that cannot be found clears the link, and the order still answers success.
    // Afterwards the pointer is null and the number -1, so the two still agree.
    EXPECT_EQ(Set(number, {"LYM", "No such material"}), kZero);
    EXPECT_EQ(layer->GetFirstEnd(), nullptr);
    EXPECT_EQ(layer->GetFirstEndNumber(), -1);
}

TEST_F(NBRepOrdersBuilding, ConnectionEnds) {
    const NEntityRef link = Get(window.GetNumber(), "CNX");
    // A static_cast of a null pointer stays null, so the check below still catches a failed GET.
    NEnetData* connection = static_cast<NEnetData*>(link.GetEntity());
    ASSERT_NE(connection, nullptr);
    const NEntityRef first = Order(model, "ADD", {"GPW", "Power"});
    const NEntityRef second = Order(model, "ADD", {"GTM", "Set point"});
    EXPECT_EQ(Set(link.GetNumber(), {"FT1", Text(first.GetNumber()).c_str()}), kZero);
    EXPECT_EQ(Set(link.GetNumber(), {"FT2", Text(second.GetNumber()).c_str()}), kZero);
    // FT1 sets the first end and FT2 the second. Two different variables are used, so that swapped
    // ends would be noticed.
    EXPECT_EQ(connection->GetFirstEnd(), first.GetEntity());
    EXPECT_EQ(connection->GetSecondEnd(), second.GetEntity());
    EXPECT_EQ(connection->GetSecondEndNumber(), second.GetNumber());
    // Only variables are ends; a failed look-up changes nothing.
    EXPECT_EQ(Set(link.GetNumber(), {"FT1", Text(concrete.GetNumber()).c_str()}), kEmpty);
    EXPECT_EQ(connection->GetFirstEnd(), first.GetEntity());
}

TEST_F(NBRepOrdersBuilding, ControllerEndsThroughItsConnection) {
    // The third text is the number of the owner. The controller is filed in the group of that
    // zone.
    const NEntityRef controller = Order(model, "ADD", {"TRG", "Thermostat", Text(zone.GetNumber()).c_str()});
    const NOTypData* regulator = AsObject(controller);
    ASSERT_NE(regulator, nullptr);
    EXPECT_TRUE(regulator->IsClassSR());
    // The order word and the stored type code differ: TRG makes an object of type TAI. Searches by
    // type have to use the stored code.
    EXPECT_STREQ(regulator->GetTypeCode().GetText(), "TAI");
    EXPECT_EQ(regulator->GetHandle(), AsObject(zone)->GetOwnerHandle());
    const std::vector<NEntityData*> children = Children(regulator);
    ASSERT_GE(children.size(), 2u);
    // The connection is the second child in the ring, at index 1, which is why at least two
    // children are needed.
    NEnetData* connection = static_cast<NEnetData*>(children[1]);
    ASSERT_TRUE(connection->IsClassCN());

    const NEntityRef power = Order(model, "ADD", {"GPW", "Heating power"});
    const NEntityRef setPoint = Order(model, "ADD", {"GTM", "Heating set point"});
    // The orders name the controller, but the values land on its connection: POW on the first end
    // and SPT on the second.
    EXPECT_EQ(Set(controller.GetNumber(), {"POW", Text(power.GetNumber()).c_str()}), kZero);
    EXPECT_EQ(Set(controller.GetNumber(), {"SPT", Text(setPoint.GetNumber()).c_str()}), kZero);
    EXPECT_EQ(connection->GetFirstEnd(), power.GetEntity());
    EXPECT_EQ(connection->GetSecondEnd(), setPoint.GetEntity());
}

TEST_F(NBRepOrdersBuilding, GainOrdersMakeTheirObjectsUnderTheOwner) {
    // Each order word has its own type code, for example PEOPLE gives BOD and HRG gives HRE. The
    // zone number is passed as owner in each case, and the object must land in the zone's group.
    const struct {
        const char* kind;
        const char* type;
    } cases[] = {{"LIG", "LMP"}, {"EQUIPMENT", "EQP"}, {"PEOPLE", "BOD"}, {"TRG", "TAI"},
                 {"HRG", "HRE"}, {"VRG", "VOL"},       {"PRG", "PAI"}};
    for (const auto& c : cases) {
        const NEntityRef ref = Order(model, "ADD", {c.kind, "Gain", Text(zone.GetNumber()).c_str()});
        const NOTypData* object = AsObject(ref);
        ASSERT_NE(object, nullptr) << c.kind;
        EXPECT_STREQ(object->GetTypeCode().GetText(), c.type);
        EXPECT_EQ(object->GetHandle(), AsObject(zone)->GetOwnerHandle()) << c.kind;
    }
}

// A heat source has one connection for each way it gives off heat, and a variable sits at the
// first end of each. The attributes reach the variable through the type of the connection, THM for
// PCV and LWR for PLW.
TEST_F(NBRepOrdersBuilding, HeatSourceVariablesByConnectionType) {
    const NEntityRef lamp = Order(model, "ADD", {"LIG", "Lamp", Text(zone.GetNumber()).c_str()});
    const NOTypData* source = AsObject(lamp);
    ASSERT_NE(source, nullptr);
    // Gives the variable at the first end of the first child with this type code, or null when no
    // child has it or the end is not a variable.
    const auto variableOf = [&](const char* type) -> NGrafData* {
        for (NEntityData* child : Children(source))
            if (child->HasTypeCode(type)) return AsVariable(child->GetFirstEnd());
        return nullptr;
    };
    NGrafData* convective = variableOf("THM");
    NGrafData* radiative = variableOf("LWR");
    ASSERT_NE(convective, nullptr);
    ASSERT_NE(radiative, nullptr);

    // The value becomes the multiplier in the coded string of the variable. The two are set to 3
    // and 0.5, and the last check shows that PLW left the convective 3 alone.
    EXPECT_EQ(Set(lamp.GetNumber(), {"PCV", "3"}), kZero);
    EXPECT_STREQ(convective->GetCodedString().GetMultiplierText().GetText(), "3");
    EXPECT_EQ(Set(lamp.GetNumber(), {"PLW", "0.5"}), kZero);
    EXPECT_STREQ(radiative->GetCodedString().GetMultiplierText().GetText(), "0.5");
    EXPECT_STREQ(convective->GetCodedString().GetMultiplierText().GetText(), "3");

    const NEntityRef power = Order(model, "ADD", {"GPW", "Lamp power"});
    // On a heat source POW does not replace the ends of the connections. Both variables stay in
    // place and take the number of the power variable as their first value.
    EXPECT_EQ(Set(lamp.GetNumber(), {"POW", Text(power.GetNumber()).c_str()}), kZero);
    for (NGrafData* variable : {convective, radiative}) {
        NArray<int> values;
        variable->GetValueArray(values, 1);
        ASSERT_GE(values.GetCount(), 1);
        EXPECT_EQ(values.GetAt(0), power.GetNumber());
    }
}

// Changing the owner means changing the handle to the owner's group. A SET with an owner code and
// a MOV order do the same work, but they differ in how they report an owner that does not exist.
TEST_F(NBRepOrdersBuilding, OwnerOfAnObject) {
    NOTypData* surface = AsObject(wall);
    const int zoneGroup = AsObject(zone)->GetOwnerHandle();
    EXPECT_EQ(Set(wall.GetNumber(), {"WAL", Text(volume.GetNumber()).c_str()}), kZero);
    EXPECT_EQ(surface->GetHandle(), AsObject(volume)->GetOwnerHandle());
    // CUR stands for the current zone, which SetUp made Zone A, so the wall returns to the group
    // it was first filed in.
    EXPECT_EQ(Set(wall.GetNumber(), {"ZON", "CUR"}), kZero);
    EXPECT_EQ(surface->GetHandle(), zoneGroup);
    // An owner that does not exist leaves the object where it is.
    EXPECT_EQ(Set(wall.GetNumber(), {"ZON", "99999"}), kZero);
    EXPECT_EQ(surface->GetHandle(), zoneGroup);

    EXPECT_EQ(
        Order(model, "MOV", {"IDX", Text(wall.GetNumber()).c_str(), "IDX", Text(soil.GetNumber()).c_str()}),
        kZero);
    EXPECT_EQ(surface->GetHandle(), AsObject(soil)->GetOwnerHandle());
    EXPECT_EQ(Order(model, "MOV", {"IDX", Text(wall.GetNumber()).c_str(), "IDX", "99999"}), kEmpty);
    // The target of a MOV has to be given by number. The name of an existing zone is refused, and
    // the wall stays with the soil volume.
    EXPECT_EQ(Order(model, "MOV", {"IDX", Text(wall.GetNumber()).c_str(), "NAM", "Zone A"}), kEmpty);
    EXPECT_EQ(surface->GetHandle(), AsObject(soil)->GetOwnerHandle());
}

// The current owner is state kept in the model between orders: it decides where the next object is
// filed. A SET with an unknown zone must leave it as it was, or later objects would go to the
// wrong group.
TEST_F(NBRepOrdersBuilding, CurrentOwnerHandleFromAZone) {
    EXPECT_EQ(model.GetNewObjectHandle(), AsObject(zone)->GetOwnerHandle());
    EXPECT_EQ(Order(model, "SET", {"ZON", "99999"}), kEmpty);
    EXPECT_EQ(model.GetNewObjectHandle(), AsObject(zone)->GetOwnerHandle());
    EXPECT_EQ(Order(model, "SET", {"ZON", "BLD"}), kZero);
    EXPECT_EQ(model.GetNewObjectHandle(), NBRepData::GetDefaultHandle());
}

// A material is found by number or by name, and its codes write to the texts that the ADD order
// fills. HCN, CAP and DNS go to 3, 4 and 5.
TEST_F(NBRepOrdersBuilding, MaterialAttributes) {
    NMateData* material = AsMaterial(concrete);
    const std::string number = Text(concrete.GetNumber());
    const struct {
        const char* code;
        const char* value;
        int text;
        const char* stored;
    } cases[] = {
        {"HCN", "0.5", 3, "0.5"},   {"CAP", "900", 4, "900"}, {"DNS", "2000", 5, "2000"},
        {"ECN", "1", 8, "1"},       {"ABS", "0.7", 2, "0.7"}, {"TRAN", "0.0001", 1, "0"},
        {"EMI", "0.85", 7, "0.85"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Order(model, "SET", {"IDX", number.c_str(), c.code, c.value}), kZero) << c.code;
        EXPECT_STREQ(material->GetText(c.text).GetText(), c.stored) << c.code;
    }
    // The first NAM and its text choose the material, and the second pair is the attribute to
    // change. From here on the old name no longer finds it.
    EXPECT_EQ(Order(model, "SET", {"NAM", "Concrete", "NAM", "Dense concrete"}), kZero);
    EXPECT_STREQ(material->GetName().GetText(), "Dense concrete");
    // HCN and CAP were set above, and on a material that is not of the phase-change type they must
    // not spill into these fields.
    for (int i = 1; i <= NMateData::kPcmFieldCount; ++i) EXPECT_STREQ(material->GetPcmText(i).GetText(), "");
}

// For a phase-change material the general attributes are copied into its special fields as well:
// HCN to fields 4 and 5, CAP to fields 6 and 8. Field 7 is not part of the copy and stays empty.
TEST_F(NBRepOrdersBuilding, PhaseChangeFields) {
    const NEntityRef ref = Order(model, "ADD", {"PCM", "Wax", "0.2", "2000", "800"});
    NMateData* wax = AsMaterial(ref);
    ASSERT_NE(wax, nullptr);
    const std::string number = Text(ref.GetNumber());
    EXPECT_EQ(Order(model, "SET", {"IDX", number.c_str(), "HCN", "0.5"}), kZero);
    EXPECT_STREQ(wax->GetText(3).GetText(), "0.5");
    EXPECT_STREQ(wax->GetPcmText(4).GetText(), "0.5");
    EXPECT_STREQ(wax->GetPcmText(5).GetText(), "0.5");
    EXPECT_EQ(Order(model, "SET", {"IDX", number.c_str(), "CAP", "1500"}), kZero);
    EXPECT_STREQ(wax->GetText(4).GetText(), "1500");
    EXPECT_STREQ(wax->GetPcmText(6).GetText(), "1500");
    EXPECT_STREQ(wax->GetPcmText(8).GetText(), "1500");
    EXPECT_STREQ(wax->GetPcmText(7).GetText(), "");

    // The phase-change attributes by name belong to the modeller's edition.
    ASSERT_EQ(NVLibData::GetEdition(), NVLibEdition::Converter);
    // In the converter edition PCM1 is passed over. The answer is still a success, and only the
    // empty field shows that nothing was stored.
    EXPECT_EQ(Order(model, "SET", {"IDX", number.c_str(), "PCM1", "24"}), kZero);
    EXPECT_STREQ(wax->GetPcmText(1).GetText(), "");
    NVLibData::SetEdition(NVLibEdition::Modeller);
    for (int i = 1; i <= NMateData::kPcmFieldCount; ++i) {
        const std::string code = "PCM" + Text(i);
        // Field 1 gets 21, field 2 gets 22 and so on, so that a value stored in the wrong field is
        // noticed.
        const std::string value = Text(20 + i);
        EXPECT_EQ(Order(model, "SET", {"IDX", number.c_str(), code.c_str(), value.c_str()}), kZero);
        EXPECT_EQ(wax->GetPcmText(i).GetText(), value) << code;
    }
    // The edition must be put back, because tests that run later in the same program would
    // otherwise see the modeller's edition. The loop above uses EXPECT and not ASSERT, so a failed
    // check there does not skip this line.
    NVLibData::SetEdition(NVLibEdition::Converter);
}

// The whole descriptor can be set from one text. What GetCodeText writes, the order must read back
// without loss.
TEST_F(NBRepOrdersBuilding, VariableDescriptorFromItsText) {
    const NEntityRef ref = Order(model, "ADD", {"GTM", "Temperature"});
    NGrafData* variable = AsVariable(ref.GetEntity());
    ASSERT_NE(variable, nullptr);
    // The change is made on a copy, so the variable keeps its old descriptor until the order runs,
    // and the comparison at the end is a real test of the order.
    NCodedString code(variable->GetCodedString());
    code.SetMultiplierText(NString("2"));
    const NString text = code.GetCodeText();
    EXPECT_EQ(Order(model, "SET", {"IDX", Text(ref.GetNumber()).c_str(), "ANY", text.GetText()}), kZero);
    EXPECT_STREQ(variable->GetCodedString().GetCodeText().GetText(), text.GetText());
}

// The new node must be linked into the ring of the window and filed in its group, not just
// created.
TEST_F(NBRepOrdersBuilding, AddedInnerNodeJoinsTheChildRing) {
    const size_t before = Children(AsObject(window)).size();
    const NEntityRef node = Order(model, "ADD", {"RND", Text(window.GetNumber()).c_str(), "5"});
    ASSERT_NE(node.GetEntity(), nullptr);
    EXPECT_TRUE(node.GetEntity()->IsEnet());
    EXPECT_STREQ(node.GetEntity()->GetTypeCode().GetText(), "REA");
    EXPECT_EQ(node.GetEntity()->GetHandle(), AsObject(window)->GetOwnerHandle());
    const std::vector<NEntityData*> children = Children(AsObject(window));
    EXPECT_EQ(children.size(), before + 1);
    // The position 5 in the order counts from 0, so the node becomes the sixth child. The children
    // that were there before are still in the ring, as the count above shows.
    EXPECT_EQ(children[5], node.GetEntity());
}

// REM finds the layer by the name of its material, takes it out of the ring and drops it from the
// model. The orders that must fail are run first, while the layer is still in place.
TEST_F(NBRepOrdersBuilding, LayerUnlinkedFromASurfaceByMaterialName) {
    // Gives one layer a material of known name, so that there is something for REM to find.
    ASSERT_EQ(Set(wall.GetNumber(), {"RND", "2", "LYM", Text(concrete.GetNumber()).c_str()}), kZero);
    const NEntityRef layer = Get(wall.GetNumber(), "RND", "2");
    const size_t before = Children(AsObject(wall)).size();

    // No layer of this wall is filled with air. The two orders below fail for other reasons: an
    // unknown code, and a zone, which has no layers.
    EXPECT_EQ(Order(model, "REM", {"IDX", Text(wall.GetNumber()).c_str(), "LYM", "Air"}), kEmpty);
    EXPECT_EQ(Order(model, "REM", {"IDX", Text(wall.GetNumber()).c_str(), "XYZ", "Concrete"}), kEmpty);
    EXPECT_EQ(Order(model, "REM", {"IDX", Text(zone.GetNumber()).c_str(), "LYM", "Concrete"}), kEmpty);
    EXPECT_EQ(Children(AsObject(wall)).size(), before);

    EXPECT_EQ(Order(model, "REM", {"IDX", Text(wall.GetNumber()).c_str(), "LYM", "Concrete"}), kZero);
    const std::vector<NEntityData*> children = Children(AsObject(wall));
    EXPECT_EQ(children.size(), before - 1);
    // Only the number of the removed layer is used from here on. Its pointer in the reference must
    // not be followed any more.
    for (NEntityData* child : children) EXPECT_NE(child->GetNumber(), layer.GetNumber());
    // The removed layer cannot be found any more, by any path.
    EXPECT_EQ(model.GetEntityByNumber(kListElements, layer.GetNumber()), kEmpty);
    // The same order fails the second time, so it had taken out the one layer with this material.
    EXPECT_EQ(Order(model, "REM", {"IDX", Text(wall.GetNumber()).c_str(), "LYM", "Concrete"}), kEmpty);
}

// Deleting has to clear both places, the list of objects and the row in the table. A row left
// behind would still carry a number without an object.
TEST_F(NBRepOrdersBuilding, DeletedEntityIsGone) {
    const std::string number = Text(secondWall.GetNumber());
    EXPECT_EQ(Order(model, "DEL", {"IDX", number.c_str()}), kZero);
    EXPECT_EQ(model.GetEntityByNumber(kListObjects, secondWall.GetNumber()), kEmpty);
    EXPECT_EQ(model.GetTable().FindRowByNumber(secondWall.GetNumber(), -1), -1);
    // Deleting the same number again is a failure and not a silent success.
    EXPECT_EQ(Order(model, "DEL", {"IDX", number.c_str()}), kEmpty);
    EXPECT_EQ(Order(model, "DEL", {"NAM", "Concrete"}), kZero);
    // The reference from SetUp is used for its number only, since the entity it points to has been
    // deleted.
    EXPECT_EQ(model.GetEntityByNumber(kListMaterials, concrete.GetNumber()), kEmpty);
}

TEST_F(NBRepOrdersBuilding, WeatherFileOfTheWeatherObject) {
    NEntityRef weather;
    // The weather object is made by a direct call and not by an order. On a model without one, SET
    // with WEA fails, as the table of failures shows.
    model.CreateNewOtyp(weather, NString("WEA"), 7, 8, NString("Weather"));
    ASSERT_NE(AsObject(weather), nullptr);
    // This order names no target: it goes to the weather object of the model, and the file name is
    // kept in its object text 5.
    EXPECT_EQ(Order(model, "SET", {"WEA", "Paris.try"}), kZero);
    EXPECT_STREQ(AsObject(weather)->GetObjectText(5).GetText(), "Paris.try");
}

// The wrappers return a plain number in place of a reference. A failure is -1, a SET that worked
// is 0, and ADD gives the number of the new entity.
TEST_F(NBRepOrdersBuilding, WrappersGiveTheNumberOrTheReference) {
    const int number = model.ExecuteAddOrder(NString("WAL"), NString("West wall"));
    const NEntityRef found = model.GetEntityByNumber(kListObjects, number);
    ASSERT_NE(found.GetEntity(), nullptr);
    EXPECT_STREQ(found.GetEntity()->GetName().GetText(), "West wall");
    EXPECT_EQ(model.ExecuteAddOrder(NString("XYZ")), -1);

    EXPECT_EQ(model.ExecuteSetIndexOrder(number, NString("DMX"), NString("4")), 0);
    EXPECT_STREQ(AsObject(found)->GetText(4).GetText(), "4");
    EXPECT_EQ(model.ExecuteSetIndexOrder(99999, NString("DMX"), NString("4")), -1);

    // For a GET the wrapper keeps only the number, so the caller has to look the entity up again
    // when it needs it.
    EXPECT_EQ(model.ExecuteSimpleOrder(NString(number), NString("RND"), NString("1")),
              Get(number, "RND", "1").GetNumber());
    EXPECT_EQ(model.ExecuteSimpleOrder(NString(number), NString("RND"), NString("99")), -1);

    // The value is read back as text through the same code that set it, so DMX must give the 4
    // stored a few lines above.
    NString value;
    EXPECT_STREQ(model.ExecuteGetIdxOrder(value, number, NString("DMX")).GetText(), "4");
}

}  // namespace
