// The NBDM type lists of NLinkXML: which type IDs reach the maps, and what a
// missing type section gives.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/NMessageList.h"
#include "xml/NLinkXML.h"

namespace {

// Each test loads a small document into a fresh NLinkXML, runs one of its type list methods and
// compares the resulting ID-to-name map and the two message lists with exact expectations. Load
// has to come before the Define call, because the lists are built from link.Archive. Messages and
// Contents copy the converter's own containers into standard vectors, so that one EXPECT_EQ checks
// values, order and count together. The equality operator on Message is what lets those vectors be
// compared.
struct Message {
    int code;
    std::string text;
    bool operator==(const Message& o) const { return code == o.code && text == o.text; }
};

std::vector<Message> Messages(const NMessageList& list) {
    std::vector<Message> out;
    for (int i = 0; i < list.GetCount(); ++i) {
        const std::string line = list.GetAt(i)->line.GetText();
        // Cuts at the first " : ", and head + 3 steps over the separator itself. A line without
        // the separator is kept whole, and a later " : " stays in the text.
        const size_t head = line.find(" : ");
        out.push_back({list.GetAt(i)->code, head == std::string::npos ? line : line.substr(head + 3)});
    }
    return out;
}

using Entries = std::vector<std::pair<int, std::string>>;

// Entries come out in index order and are not sorted by key, so the expectations also fix the
// order of the map: 1, 7, 3 in the wall list below.
Entries Contents(const NXMLIntNameMap& map) {
    Entries out;
    for (int i = 0; i < map.GetCount(); ++i) out.emplace_back(map.GetAt(i)->key, map.GetAt(i)->value.GetText());
    return out;
}

// Returns void because ASSERT_EQ leaves the function it stands in with a plain return. A failed
// read therefore ends Load alone, and the calling test goes on.
void Load(NLinkXML& link, const char* fixture) {
    const std::string path = std::string(TEST_DATA_DIR) + "/core/" + fixture;
    ASSERT_EQ(link.Archive.Read(NString(path.c_str())), 0) << path;
}

TEST(NLinkXMLTypeLists, IDsMustBeUniqueIntegers) {
    NLinkXML link;
    link.SetFrenchFlag(0);
    Load(link, "type_ids.xml");
    // The result is 0 although two IDs are refused below: a bad ID costs that one type, not the
    // section.
    EXPECT_EQ(link.DefineWallTypeList(), 0);
    // An ID above the section's child count is accepted; a type without a
    // name is reported and still listed.
    EXPECT_EQ(Contents(link.WallTypeMap), (Entries{{1, "Outer"}, {7, "Beyond count"}, {3, ""}}));
    EXPECT_EQ(Messages(link.GetErrors()), (std::vector<Message>{{18136, "Bad ID value for Twice"},
                                                                 {18136, "Bad ID value for Not a number"}}));
    EXPECT_EQ(Messages(link.GetWarnings()),
              (std::vector<Message>{{18102, "No 'Name' keyword for undefined walltype name"}}));

    EXPECT_EQ(link.DefineWindowTypeList(), 0);
    EXPECT_EQ(Contents(link.WindowTypeMap), (Entries{{2002, "DOUBLE"}, {2001, "SINGLE"}}));
}

TEST(NLinkXMLTypeLists, DefiningAgainStartsFromAnEmptyMap) {
    NLinkXML link;
    Load(link, "type_ids.xml");
    ASSERT_EQ(link.DefineWindowTypeList(), 0);
    ASSERT_EQ(link.DefineWindowTypeList(), 0);
    EXPECT_EQ(link.WindowTypeMap.GetCount(), 2);
}

TEST(NLinkXMLTypeLists, MissingSections) {
    struct Case {
        int (NLinkXML::*define)();
        uint8_t withDoors;
        int result;
        std::vector<Message> errors;
        std::vector<Message> warnings;
    };
    const char* const wallText = "NULL Pointer for GetNodeByClass(WALL_TYPES) in NLinkXML::DefineWallTypeList";
    const char* const windowText =
        "NULL Pointer for GetNodeByClass(WINDOW_TYPES) in NLinkXML::DefineWindowTypeList";
    const char* const doorText = "NULL Pointer for GetNodeByClass(DOOR_TYPES) in NLinkXML::DefineDoorTypeList";
    const Case cases[] = {
        {&NLinkXML::DefineWallTypeList, 1, 18138, {{18138, wallText}}, {}},
        {&NLinkXML::DefineWindowTypeList, 1, 18138, {{18138, windowText}}, {}},
        // Without door types the import goes on with an empty list.
        {&NLinkXML::DefineDoorTypeList, 1, 0, {}, {{18138, doorText}}},
        {&NLinkXML::DefineDoorTypeList, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        NLinkXML link;
        link.WithDoors = c.withDoors;
        Load(link, "no_type_sections.xml");
        // The inner parentheses are required, since a call binds tighter than the member pointer
        // operator.
        EXPECT_EQ((link.*c.define)(), c.result);
        EXPECT_EQ(Messages(link.GetErrors()), c.errors);
        EXPECT_EQ(Messages(link.GetWarnings()), c.warnings);
    }
}

TEST(NLinkXMLTypeLists, DoorTypesFollowTheDoorsOption) {
    struct Case {
        uint8_t withDoors;
        Entries doors;
    };
    // With doors off the map is left as it stood.
    const Case cases[] = {{1, {{4, "Front door"}}}, {0, {{9, "kept"}}}};
    for (const Case& c : cases) {
        NLinkXML link;
        link.WithDoors = c.withDoors;
        Load(link, "door_types.xml");
        const int key = 9;
        const NString kept("kept");
        // The entry is planted before the call to tell the two cases apart: with doors on, key 9
        // is gone and only 4 remains; with doors off, key 9 is still there.
        link.DoorTypeMap.Insert(&key, &kept);
        EXPECT_EQ(link.DefineDoorTypeList(), 0);
        EXPECT_EQ(Contents(link.DoorTypeMap), c.doors);
        EXPECT_EQ(link.GetErrorCount(), 0);
    }
}

TEST(NLinkXMLTypeLists, MissingDoorSectionEmptiesTheDoorMap) {
    NLinkXML link;
    Load(link, "no_type_sections.xml");
    const int key = 9;
    const NString stale("stale");
    // WithDoors is not set here, so the test leans on the constructor turning doors on; with doors
    // off the entry would stay.
    link.DoorTypeMap.Insert(&key, &stale);
    EXPECT_EQ(link.DefineDoorTypeList(), 0);
    EXPECT_EQ(link.DoorTypeMap.GetCount(), 0);
}

}  // namespace
