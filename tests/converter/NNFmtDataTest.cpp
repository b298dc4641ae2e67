// The lists of NNFmtData: orders as AppendOrder writes them, the name look-up
// with its index, and the argument paths and searches, which never leave the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/NNFmtData.h"

namespace {

using Texts = std::vector<std::string>;

Texts Args(const NNFmtOrder& order) {
    Texts texts;
    for (int i = 0; i < order.Args.GetCount(); ++i) texts.push_back(order.Args[i].GetText());
    return texts;
}

// Appends an entity of that name and type whose resolved arguments are the given positions.
int AddEntity(NNFmtData& data, const char* name, const char* type, std::vector<int> arguments, const char* value = "") {
    const int index = data.AppendEntities(1);
    NNFmtEntity& entity = *data.GetEntity(index);
    entity.Name = name;
    entity.Type = type;
    entity.Value = value;
    for (size_t k = 0; k < arguments.size(); ++k) entity.iArg[static_cast<int>(k)] = arguments[k];
    entity.ArgCount = static_cast<int>(arguments.size());
    return index;
}

TEST(NNFmtData, AppendedOrders) {
    NNFmtData data;
    EXPECT_EQ(data.AppendOrder(-1, NString("GET"), NString("CLS"), NString("EVL")), 0);
    EXPECT_EQ(data.AppendOrder(6, NString("SET"), NString("IDX"), NString("DMZ"), NString("75")), 1);
    EXPECT_EQ(data.AppendOrder(-1, NString("ADD")), 2);

    const NNFmtOrder& get = *data.GetOrder(0);
    EXPECT_EQ(Args(get), (Texts{"CLS", "EVL", "A0", "", "", "", "A0", "A0", "A0"}));
    EXPECT_EQ(get.Result, -1);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(get.Links[k], -1);

    const NNFmtOrder& set = *data.GetOrder(1);
    EXPECT_STREQ(set.Verb.GetText(), "SET");
    EXPECT_EQ(Args(set), (Texts{"IDX", "-1", "DMZ", "75", "", "", "A0", "A0", "A0"}));
    EXPECT_EQ(set.Links[1], 6);

    // An empty first word leaves the empty-argument mark.
    EXPECT_EQ(Args(*data.GetOrder(2))[0], "A0");
    EXPECT_EQ(data.GetOrder(3), nullptr);
}

TEST(NNFmtData, FirstEntityOfANameWins) {
    NNFmtData data;
    AddEntity(data, "A", "LENGTH", {});
    AddEntity(data, "B", "LENGTH", {});
    EXPECT_EQ(data.FindEntityByName(NString("B")), 1);
    AddEntity(data, "B", "TRANSLATION", {});  // a MOV line repeats a name
    EXPECT_EQ(data.FindEntityByName(NString("B")), 1);
    EXPECT_EQ(data.GetEntity(1)->Used, 1);
    EXPECT_EQ(data.GetEntity(2)->Used, 0);
    EXPECT_EQ(data.FindEntityByName(NString("C")), -1);

    // Records dropped from the tail leave the index; new ones of the same name take their place.
    data.SetEntityCount(1);
    EXPECT_EQ(data.FindEntityByName(NString("B")), -1);
    AddEntity(data, "B", "AREA", {});
    EXPECT_EQ(data.FindEntityByName(NString("B")), 1);
    EXPECT_STREQ(data.GetEntity(1)->Type.GetText(), "AREA");

    data.GetEntity(0)->Name = "Z";
    data.InvalidateEntityIndex();
    EXPECT_EQ(data.FindEntityByName(NString("Z")), 0);
    EXPECT_EQ(data.FindEntityByName(NString("A")), -1);

    data.RemoveAllEntities();
    EXPECT_EQ(data.FindEntityByName(NString("Z")), -1);
    EXPECT_EQ(data.GetEntityCount(), 0);
}

class NNFmtDataPaths : public ::testing::Test {
protected:
    void SetUp() override {
        // A window on a panel: panel -> sandwich -> layer -> material and length.
        AddEntity(data, "MAT1", "MATERIAL", {});                      // 0
        AddEntity(data, "THK1", "LENGTH", {}, "0.2");                 // 1
        AddEntity(data, "LAY1", "LAYER", {0, 1});                     // 2
        AddEntity(data, "SAND1", "SANDWICH", {2});                    // 3
        AddEntity(data, "PAN1", "PANEL", {3, 1});                     // 4
        AddEntity(data, "V1", "VOLUME", {}, "75");                    // 5
        AddEntity(data, "T1", "TEMPERATURE", {}, "20");               // 6
        window = AddEntity(data, "WIN1", "WINDOW", {4, -12, 5, 6, 99});  // 7, one stray entry
    }

    NNFmtData data;
    int window = 0;
};

TEST_F(NNFmtDataPaths, FollowedPaths) {
    const NNFmtEntity& w = *data.GetEntity(window);
    struct {
        int k, p1, p2, p3, p4;
        int reached;
    } const cases[] = {
        {0, -1, -1, -1, -1, 4},   // iArg[k] as it stands
        {1, -1, -1, -1, -1, -12}, // a mode code comes back unchanged
        {0, 0, -1, -1, -1, 3},
        {0, 0, 0, 0, -1, 0},
        {0, 0, 0, 1, -1, 1},
        {0, 0, 0, 0, 0, -1},      // the material has no arguments
        {0, 30, -1, -1, -1, -1},  // a path position beyond iArg
        {1, 0, -1, -1, -1, -1},   // a mode code is no entity to go through
        {4, 0, -1, -1, -1, -1},   // an entry beyond the list
        {4, -1, -1, -1, -1, -1},
        {12, -1, -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + " " + std::to_string(c.p1) + " " + std::to_string(c.p2) + " " +
                     std::to_string(c.p3));
        EXPECT_EQ(data.FollowArgumentPath(w, c.k, c.p1, c.p2, c.p3, c.p4), c.reached);
    }
    EXPECT_STREQ(data.GetArgumentPathValue(w, 0, 0, 0, 1).GetText(), "0.2");
    EXPECT_STREQ(data.GetArgumentPathValue(w, 4, 0).GetText(), "!A");
    EXPECT_EQ(data.GetEntityByArgumentPath(w, 1, 0), nullptr);
}

TEST_F(NNFmtDataPaths, PathsMarkWhatTheyPass) {
    const NNFmtEntity& w = *data.GetEntity(window);
    data.FollowArgumentPath(w, 0);
    EXPECT_EQ(data.GetEntity(4)->Used, 0);
    data.FollowArgumentPath(w, 0, 0, 0, 1);
    EXPECT_EQ(data.GetEntity(3)->Used, 1);
    EXPECT_EQ(data.GetEntity(2)->Used, 1);
    EXPECT_EQ(data.GetEntity(1)->Used, 1);
    EXPECT_EQ(data.GetEntity(0)->Used, 0);
}

TEST_F(NNFmtDataPaths, ArgumentsOfAType) {
    const NNFmtEntity& w = *data.GetEntity(window);
    EXPECT_EQ(data.FindArgumentOfType(w, 0, NString("TEMPERATURE")), 6);
    EXPECT_EQ(data.FindArgumentPositionOfType(w, 0, NString("TEMPERATURE")), 3);
    EXPECT_EQ(data.FindArgumentOfType(w, 3, NString("VOLUME")), -1);
    EXPECT_EQ(data.FindArgumentPositionOfType(w, 2, NString("VOLUME")), 2);
    EXPECT_EQ(data.FindArgumentOfType(w, 0, NString("HUMIDITY")), -1);
    EXPECT_STREQ(data.GetArgumentValueOfType(w, 0, NString("VOLUME")).GetText(), "75");
    EXPECT_STREQ(data.GetArgumentNameOfType(w, 1, NString("PANEL")).GetText(), "?T");
    EXPECT_STREQ(data.GetArgumentNameOfType(w, 0, NString("PANEL")).GetText(), "PAN1");

    // Only the resolved arguments count.
    NNFmtEntity& h = *data.GetEntity(AddEntity(data, "H1", "HEATER", {5}));
    h.iArg[1] = 6;
    EXPECT_EQ(data.FindArgumentOfType(h, 0, NString("TEMPERATURE")), -1);
    EXPECT_EQ(data.FindArgumentOfType(h, 0, NString("VOLUME")), 5);
}

}  // namespace
