// The core services of NLinkXML: value lists, message texts, keyword checks,
// document reading and writing, and the wall-to-room walker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/NMessageList.h"
#include "xml/NLinkXML.h"

namespace {

// Exercises NLinkXML through its public members and compares what it leaves behind as plain
// values: a message list becomes a vector of Message and a name list a vector of strings, so one
// EXPECT_EQ checks count, order and content together. The tables whose cases raise messages build
// one converter per case, because the lists and the error count belong to the converter. The
// document tests first read a fixture into link.Archive and then work from its root.
struct Message {
    int code;
    std::string text;
    bool operator==(const Message& o) const { return code == o.code && text == o.text; }
};

// The texts as the converter gave them, without the list's "## <kind> <code> : " head.
std::string MessageText(const NMessageItem& item) {
    // The cut is made at the first " : ", so a text that holds the same separator further on stays
    // whole. Adding 3 skips the separator itself; a line without one is returned unchanged.
    const std::string line = item.line.GetText();
    const size_t head = line.find(" : ");
    return head == std::string::npos ? line : line.substr(head + 3);
}

// The code is taken from the item's own field, not parsed from the line, so a message issued
// without a code compares as 0.
std::vector<Message> Messages(const NMessageList& list) {
    std::vector<Message> out;
    for (int i = 0; i < list.GetCount(); ++i) out.push_back({list.GetAt(i)->code, MessageText(*list.GetAt(i))});
    return out;
}

std::vector<std::string> Texts(const NList<NString>& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetAt(i)->GetText());
    return out;
}

std::string Fixture(const char* name) { return std::string(TEST_DATA_DIR) + "/core/" + name; }

TEST(NLinkXMLCore, GetDataArraySplitsAtRunsOfBlanks) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
    };
    // The values are rewritten as numbers and not merely cut out: "1.50" comes back as "1.5" and
    // "2.0" as "2". Blanks at either end give no empty entries.
    const Case cases[] = {
        {"1.50  2.0 3", {"1.5", "2", "3"}},
        {"   ", {}},
        {"", {}},
        {"  4  ", {"4"}},
        // Values written over several lines or with tabs keep apart.
        {"1\t2\r\n3", {"1", "2", "3"}},
    };
    NLinkXML link;
    for (const Case& c : cases) {
        NStringArray values;
        // The entry put in beforehand must be gone afterwards, also for the empty text, so the
        // array is replaced and not appended to.
        values.Add(NString("stale"));
        link.GetDataArray(NString(c.text), values);
        std::vector<std::string> got;
        for (int i = 0; i < values.GetCount(); ++i) got.push_back(values[i].GetText());
        EXPECT_EQ(got, c.values) << '"' << c.text << '"';
    }
}

TEST(NLinkXMLCore, GetMessageTextByCodeAndLanguage) {
    struct Case {
        int code;
        uint8_t french;
        const char* text;
    };
    // W is passed as the first text and 7 as the second; 18142 uses both. 18137 stands for a code
    // without a text and gives the same fallback in both languages. The literal after the second
    // \xE9 is split because a hex escape takes in every hex digit that follows, and the "e" of
    // "es" is one.
    const Case cases[] = {
        {18134, 0, "Too small area for W"},
        {18134, 1, "Surface trop petite pour W"},
        {18136, 0, "Bad ID value for W"},
        {18141, 0, "Doors are not taken into account in this version"},
        {18141, 1, "Les portes ne sont pas prises en compte dans cette version "},
        {18142, 0, "Difference in areas calculation W ID=7"},
        {18142, 1, "Diff\xE9rence entre surfaces calcul\xE9" "es W ID=7"},
        {18143, 0, "Difference in AREA data and polygone surface for element ID=W"},
        {18137, 0, "Undefined text in NLinkXML::GetMessageText"},
        {18137, 1, "Undefined text in NLinkXML::GetMessageText"},
    };
    NLinkXML link;
    for (const Case& c : cases) {
        // The old content must disappear, which shows that the text is assigned and not added to
        // what the caller had.
        NString out("old");
        link.GetMessageText(c.french, c.code, NString("W"), NString("7"), out);
        // The flag is a uint8_t, which a stream would print as a character, hence the conversion
        // to int.
        EXPECT_STREQ(out.GetText(), c.text) << c.code << " french " << int(c.french);
    }
}

// Two codes go through the same call and part ways: 18141 lands in the warnings with its code
// reduced to 0, while 18134 stays an error under its own code. Only the latter raises the error
// count, so it ends at 1.
TEST(NLinkXMLCore, IssueMessageMakesDoorsAWarningWithoutCode) {
    NLinkXML link;
    link.SetFrenchFlag(0);
    link.IssueMessage(18141, NString(), NString());
    link.IssueMessage(18134, NString("W"), NString());
    EXPECT_EQ(Messages(link.GetWarnings()),
              (std::vector<Message>{{0, "Doors are not taken into account in this version"}}));
    EXPECT_EQ(Messages(link.GetErrors()), (std::vector<Message>{{18134, "Too small area for W"}}));
    EXPECT_EQ(link.GetErrorCount(), 1);
}

TEST(NLinkXMLCore, CheckKeywordReportsMissingAndEmptyValues) {
    NXMLNode empty;
    NXMLNode filled;
    filled.SetValue(NString("v"));
    struct Case {
        const NXMLNode* node;
        int result;
        std::vector<Message> errors;
        std::vector<Message> warnings;
    };
    // The three outcomes differ in weight. A missing node is only a warning and returns 0, an
    // empty value is an error under the code passed by the caller, here 18111, and that code is
    // also the result. A filled node leaves no trace. The double blank in "is  empty" is part of
    // the text.
    const Case cases[] = {
        {nullptr, 0, {}, {{18102, "No 'ID' keyword for owner"}}},
        {&empty, 18111, {{18111, "ID is  empty for owner"}}, {}},
        {&filled, 0, {}, {}},
    };
    for (const Case& c : cases) {
        NLinkXML link;
        EXPECT_EQ(link.CheckKeywordNode(NString("ID"), NString("owner"), c.node, 18111), c.result);
        EXPECT_EQ(Messages(link.GetErrors()), c.errors);
        EXPECT_EQ(Messages(link.GetWarnings()), c.warnings);
        // Compared with the errors alone, so the warning for the missing node must leave the count
        // at 0.
        EXPECT_EQ(link.GetErrorCount(), static_cast<int>(c.errors.size()));
    }
}

TEST(NLinkXMLCore, WarnUnhandledKeywordIsFrench) {
    NLinkXML link;
    // English is asked for, yet the expected text below is French: this warning does not follow
    // the language flag.
    link.SetFrenchFlag(0);
    link.WarnUnhandledKeyword(NString("Colour"), NString("NLinkXML::AddNBDMWall"));
    EXPECT_EQ(Messages(link.GetWarnings()),
              (std::vector<Message>{{0, "Colour est un mot-cl\xE9 non trait\xE9 (NLinkXML::AddNBDMWall)"}}));
}

TEST(NLinkXMLCore, KeyListsFollowTheDocumentOrder) {
    NLinkXML link;
    ASSERT_EQ(link.WallKeys.GetCount(), 16);
    // Positions are checked next to the count, because two keys that changed places would leave
    // the count at 16. A key inserted in the middle shifts those behind it and shows up here.
    const std::pair<int, const char*> wall[] = {{0, "ID"},      {3, "Category"},
                                                {7, "Orientation"}, {10, "Boundary_Temperature"},
                                                {12, "Adjacent_Wall"}, {15, "Doors"}};
    for (const auto& key : wall) EXPECT_STREQ(link.WallKeys[key.first].GetText(), key.second);
    EXPECT_EQ(link.WindowKeys.GetCount(), 8);
    EXPECT_STREQ(link.WindowKeys[7].GetText(), "Width");
    EXPECT_EQ(link.DoorKeys.GetCount(), 7);
    EXPECT_STREQ(link.DoorKeys[2].GetText(), "Door_Type");
    EXPECT_EQ(link.VertexKeys.GetCount(), 3);
    // Only the sum is compared; with one option at 0 and the others at 1 it would be 3.
    EXPECT_EQ(link.WithGeometry + link.WithDoors + link.WithNBDMOutput + link.Option4, 4);
}

TEST(NLinkXMLCore, ReadXMLFileFailureCarriesTheArchiveMessages) {
    struct Case {
        uint8_t french;
        const char* prefix;
    };
    const Case cases[] = {{0, "Error while reading file "}, {1, "Erreur en lecture du fichier "}};
    for (const Case& c : cases) {
        NLinkXML link;
        link.SetFrenchFlag(c.french);
        const NString path(Fixture("does_not_exist.xml").c_str());
        const int code = link.ReadXMLFile(path);
        // The exact code is left open. What matters is that the same non-zero code is returned and
        // carried by the last message.
        EXPECT_NE(code, 0);
        // Guards the index below, which would be -1 on an empty list.
        ASSERT_GE(link.GetErrors().GetCount(), 1);
        // The converter's own message comes after those of the archive, so it is looked for at the
        // end of the list.
        const NMessageItem* last = link.GetErrors().GetAt(link.GetErrors().GetCount() - 1);
        EXPECT_EQ(last->code, code);
        EXPECT_EQ(MessageText(*last), std::string(c.prefix) + path.GetText());
        // The count is the archive's errors plus the converter's one; two errors from the archive
        // would make three here.
        EXPECT_EQ(link.GetErrorCount(), link.Archive.GetErrorCount() + 1);
    }
}

TEST(NLinkXMLCore, ReadXMLFileReadsTheDocument) {
    NLinkXML link;
    EXPECT_EQ(link.ReadXMLFile(NString(Fixture("wall_rooms.xml").c_str())), 0);
    EXPECT_EQ(link.GetErrorCount(), 0);
    EXPECT_NE(NLinkXML::FindNodeByName(&link.Archive.GetRoot(), NString("Zones")), nullptr);
}

TEST(NLinkXMLCore, WriteXMLFormatReportsAFileThatCannotBeWritten) {
    NLinkXML link;
    // Gives the archive an element to write, so the document is not empty when the missing folder
    // makes the writing fail.
    link.Archive.GetRoot().AddChild(NString("Building_Project"), NString());
    const int code = link.WriteXMLFormat(NString("/nonexistent-dir/out.xml"));
    EXPECT_NE(code, 0);
    ASSERT_EQ(link.GetErrors().GetCount(), 1);
    EXPECT_EQ(link.GetErrors().GetAt(0)->code, code);
    EXPECT_EQ(MessageText(*link.GetErrors().GetAt(0)), "NLinkXML::WriteXMLFormat");
}

TEST(NLinkXMLCore, CollectWallRoomsTiesWallsToTheirRooms) {
    NLinkXML link;
    ASSERT_EQ(link.ReadXMLFile(NString(Fixture("wall_rooms.xml").c_str())), 0);
    // The walk starts at the root with an empty room name, which is also what the wall outside the
    // rooms ends up with.
    link.CollectWallRooms(&link.Archive.GetRoot(), NString());
    // The wall under Layers is skipped; the loose wall belongs to no room.
    EXPECT_EQ(Texts(link.WallNameList), (std::vector<std::string>{"North", "South", "East", "Loose"}));
    // The two lists run in parallel: entry i here is the room of wall i above. The empty entry for
    // "Loose" has to be there, or the counts would no longer match.
    EXPECT_EQ(Texts(link.WallRoomList), (std::vector<std::string>{"Kitchen", "Kitchen", "Kitchen", ""}));

    // Both lists are emptied by one call, which keeps them the same length.
    link.ClearWallRoomLists();
    EXPECT_EQ(link.WallNameList.GetCount(), 0);
    EXPECT_EQ(link.WallRoomList.GetCount(), 0);
}

TEST(NLinkXMLCore, CollectWallRoomsStopsAfterAnError) {
    NLinkXML link;
    // Reading accepts the room without a name; the fault is only found by the walk that follows.
    ASSERT_EQ(link.ReadXMLFile(NString(Fixture("wall_rooms_unnamed_room.xml").c_str())), 0);
    link.CollectWallRooms(&link.Archive.GetRoot(), NString());
    EXPECT_EQ(Messages(link.GetErrors()), (std::vector<Message>{{18111, "Name is  empty for undefined room name"}}));
    // No wall is recorded once the room's name has failed.
    EXPECT_EQ(link.WallNameList.GetCount(), 0);
}

}  // namespace
