// The preparation of NBDM documents by NLinkXML: prepared names, layer
// references of the types, node finders and the polygon reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/NMessageList.h"
#include "xml/NLinkXML.h"

namespace {

// Loads small documents straight into link.Archive and checks how NLinkXML readies them for the
// import: PrepareNBDMDocument rewrites names and layer references inside the loaded tree, the
// static converters do the same for single names in both directions, and ReadNBDMPolygon turns a
// polygon node into a mesh face. Results are read back from the tree through the static finders,
// and faults through the message lists as vectors of Message.
struct Message {
    int code;
    std::string text;
    bool operator==(const Message& o) const { return code == o.code && text == o.text; }
};

std::vector<Message> Messages(const NMessageList& list) {
    std::vector<Message> out;
    for (int i = 0; i < list.GetCount(); ++i) {
        const std::string line = list.GetAt(i)->line.GetText();
        const size_t head = line.find(" : ");
        out.push_back({list.GetAt(i)->code, head == std::string::npos ? line : line.substr(head + 3)});
    }
    return out;
}

void Load(NLinkXML& link, const char* fixture) {
    // Reads through the archive and not through ReadXMLFile, so the document is in the tree as
    // written and each test decides whether to prepare it.
    const std::string path = std::string(TEST_DATA_DIR) + "/core/" + fixture;
    ASSERT_EQ(link.Archive.Read(NString(path.c_str())), 0) << path;
}

// An id is only unique within its element name, as Layer 1, Wall_Type 1 and Zone 1 show, so both
// are needed. No match gives an empty text.
std::string NameOf(const NLinkXML& link, const char* element, const char* id) {
    return NLinkXML::FindNameByClassAndID(&link.Archive.GetRoot(), NString(element), NString(id)).GetText();
}

TEST(NLinkXMLPrepare, NamesBecomeNeutralFormatNames) {
    NLinkXML link;
    Load(link, "prepare_names.xml");
    ASSERT_EQ(link.PrepareNBDMDocument(), 0);
    EXPECT_EQ(link.GetErrorCount(), 0);

    struct Case {
        const char* element;
        const char* id;
        const char* name;
    };
    // A name becomes its id, an underscore and the text with blanks turned into "@". Rooms get
    // ROOM between the two: room 3 becomes "3_ROOMLiving@Dining". Wall types take the "@" but no
    // id.
    const Case cases[] = {
        {"Layer", "1", "1_Brick@wall"},  // trimmed before the blanks are marked
        {"Layer", "2", "2_Isolant@fagade"},
        {"Wall_Type", "1", "External@Wall"},
        {"Zone", "1", "1_A_B"},
        {"Room", "3", "3_ROOMLiving@Dining"},
        {"Wall", "5", "5_North@wall"},
        {"Window", "8", "8_W1"},
        {"Door", "9", "9_D1"},
        {"Window", "10", "10_W2"},  // directly under its wall
    };
    for (const Case& c : cases) EXPECT_EQ(NameOf(link, c.element, c.id), c.name) << c.element << ' ' << c.id;

    const NXMLNode* type = NLinkXML::FindNodeByName(&link.Archive.GetRoot(), NString("Wall_Type"));
    ASSERT_NE(type, nullptr);
    // The search starts at the type and not at the root, where the Layers container would be found
    // first.
    const NXMLNode* layers = NLinkXML::FindNodeByName(type, NString("Layers"));
    ASSERT_NE(layers, nullptr);
    // The references now hold the prepared names of the layers, in the type's own order, and must
    // be spelled exactly as the layers above.
    EXPECT_STREQ(layers->GetValue().GetText(), "2_Isolant@fagade 1_Brick@wall");
}

TEST(NLinkXMLPrepare, PreparedNamesComeBackWithTheReverseConverters) {
    // The written file loses what precedes the first '_' of every name, then
    // the room mark, and gets its blanks back.
    NLinkXML link;
    Load(link, "prepare_names.xml");
    ASSERT_EQ(link.PrepareNBDMDocument(), 0);
    struct Case {
        const char* element;
        const char* id;
        bool room;
        const char* original;
    };
    const Case cases[] = {
        {"Zone", "1", false, "A_B"},
        {"Room", "3", true, "Living Dining"},
        {"Wall", "5", false, "North wall"},
        {"Layer", "1", false, "Brick wall"},
    };
    for (const Case& c : cases) {
        // The id has to go first, because the room mark is at the start only after that:
        // "3_ROOMLiving@Dining" becomes "ROOMLiving@Dining", then "ROOMLiving Dining", then
        // "Living Dining". Only the first underscore counts, so "1_A_B" gives back "A_B".
        NString name = NLinkXML::ConvertIDName(NString(NameOf(link, c.element, c.id).c_str()), NString(), 0);
        name = NLinkXML::ConvertBlankName(name, 0);
        if (c.room) name = NLinkXML::ConvertRoomName(name, 0);
        EXPECT_STREQ(name.GetText(), c.original) << c.element;
    }
}

TEST(NLinkXMLPrepare, DocumentFaults) {
    struct Case {
        const char* fixture;
        uint8_t withDoors;
        int result;
        std::vector<Message> errors;
    };
    // Where preparation fails, its result is the code of the one error it reports. The door
    // fixture appears twice, with and without doors, and only the flag decides whether its unknown
    // layer 3 matters.
    const Case cases[] = {
        {"unreferenced_layer.xml", 1, 18140, {{18140, "Wall_Type Outer has an unreferenced ID (7)"}}},
        {"door_unreferenced_layer.xml", 1, 18140, {{18140, "Door_Type Front@door has an unreferenced ID (3)"}}},
        // Door types are left alone when doors are not imported.
        {"door_unreferenced_layer.xml", 0, 0, {}},
        {"layer_list_without_layers.xml", 1, 9999,
         {{9999, "NULL Pointer for GetNodeByClass(LAYERS) in NLinkXML::CorrectObjetType"}}},
        {"without_zones.xml", 1, 9999,
         {{9999, "NULL Pointer for GetNodeByClass(Zones) in NLinkXML::CorrectObjectType"}}},
        // The refusal of a document without wall types is the caller's.
        {"without_wall_types.xml", 1, 0, {}},
    };
    for (const Case& c : cases) {
        NLinkXML link;
        // Has to be set before the preparation runs, since that is when the door types are looked
        // at or passed over.
        link.WithDoors = c.withDoors;
        Load(link, c.fixture);
        EXPECT_EQ(link.PrepareNBDMDocument(), c.result) << c.fixture;
        EXPECT_EQ(Messages(link.GetErrors()), c.errors) << c.fixture;
    }
}

TEST(NLinkXMLPrepare, NameConverters) {
    struct Case {
        // The int gives the direction: 1 turns a document name into a prepared one, 0 turns it
        // back.
        NString (*convert)(const NString&, int);
        const char* text;
        int forward;
        const char* result;
    };
    // Outer blanks are dropped and each inner blank gets its own mark, so two in a row give "@@".
    // The room converter marks "+" with "@" as well but leaves blanks alone. Going back, a name
    // without ROOM is returned as it is.
    const Case cases[] = {
        {&NLinkXML::ConvertBlankName, "  a b  c ", 1, "a@b@@c"},
        {&NLinkXML::ConvertBlankName, "a@b", 0, "a b"},
        {&NLinkXML::ConvertRoomName, "A+B C", 1, "ROOMA@B C"},
        {&NLinkXML::ConvertRoomName, "ROOMKitchen", 0, "Kitchen"},
        {&NLinkXML::ConvertRoomName, "Kitchen", 0, "Kitchen"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.convert(NString(c.text), c.forward).GetText(), c.result) << c.text;

    EXPECT_STREQ(NLinkXML::ConvertIDName(NString("A_B"), NString("12"), 1).GetText(), "12_A_B");
    // The id is not needed on the way back, since the text is cut after the first underscore
    // whatever stands before it.
    EXPECT_STREQ(NLinkXML::ConvertIDName(NString("12_A_B"), NString(), 0).GetText(), "A_B");
    EXPECT_STREQ(NLinkXML::ConvertIDName(NString("Plain"), NString(), 0).GetText(), "Plain");
}

TEST(NLinkXMLPrepare, FindersTakeTheFirstMatchInDocumentOrder) {
    NLinkXML link;
    Load(link, "prepare_names.xml");
    const NXMLNode* root = &link.Archive.GetRoot();
    // The Layers container comes before the Layers value of a Wall_Type.
    const NXMLNode* layers = NLinkXML::FindNodeByName(root, NString("Layers"));
    ASSERT_NE(layers, nullptr);
    EXPECT_TRUE(layers->GetValue().IsEmpty());
    EXPECT_GT(layers->GetChildCount(), 0);
    EXPECT_EQ(NLinkXML::FindNodeByName(root, NString("Nothing")), nullptr);
    // The cast gives the null argument the const node type. Starting from nothing finds nothing.
    EXPECT_EQ(NLinkXML::FindNodeByName(static_cast<const NXMLNode*>(nullptr), NString("Layers")), nullptr);

    EXPECT_EQ(NameOf(link, "Window", "10"), "W2");
    EXPECT_EQ(NameOf(link, "Window", "11"), "");
    EXPECT_EQ(NameOf(link, "Door", "8"), "");
}

TEST(NLinkXMLPrepare, PolygonReaderTakesVerticesInOrder) {
    NLinkXML link;
    Load(link, "polygon.xml");
    const NXMLNode* polygon = NLinkXML::FindNodeByName(&link.Archive.GetRoot(), NString("Polygon"));
    ASSERT_NE(polygon, nullptr);

    NPolyMesh3D mesh;
    mesh.Points.Append(NVec3(0, 0, 0));  // a face already there keeps its points
    link.ReadNBDMPolygon(polygon, &mesh);
    ASSERT_EQ(mesh.GetFaceCount(), 1);
    // The point added beforehand holds index 0, so the three new vertices take 1 to 3. Indexes
    // counted from 0 would tie the face to a point that is not its own.
    EXPECT_EQ(mesh.Faces[0].Indexes, (std::vector<int32_t>{1, 2, 3}));
    struct Expected {
        float x, y, z;
    };
    // A value that is not a number leaves its coordinate at 0; "," is a decimal separator.
    const Expected points[] = {{1, 2, 3}, {4, 0, 6}, {0, 0, 7.5f}};
    for (int i = 0; i < 3; ++i) {
        // Skips the point that was there before.
        const NVec3& p = mesh.Points[i + 1];
        EXPECT_FLOAT_EQ(p.x, points[i].x) << i;
        EXPECT_FLOAT_EQ(p.y, points[i].y) << i;
        EXPECT_FLOAT_EQ(p.z, points[i].z) << i;
    }
    // A coordinate that cannot be read is passed over without a message.
    EXPECT_EQ(link.GetWarnings().GetCount(), 0);
}

TEST(NLinkXMLPrepare, PolygonReaderWithoutPolygonOrTarget) {
    NLinkXML link;
    NPolyMesh3D mesh;
    link.ReadNBDMPolygon(nullptr, &mesh);
    EXPECT_EQ(mesh.GetFaceCount(), 0);
    // The missing polygon is reported as a warning, so it carries 9999 without touching the error
    // count.
    EXPECT_EQ(Messages(link.GetWarnings()),
              (std::vector<Message>{{9999, "xPr\xE9sence d'une Geometrie sans Polygone"}}));
    EXPECT_EQ(link.GetErrorCount(), 0);

    NLinkXML quiet;
    // Without a mesh to fill, the missing polygon is not even worth a warning.
    quiet.ReadNBDMPolygon(nullptr, nullptr);
    EXPECT_EQ(quiet.GetWarnings().GetCount(), 0);
}

}  // namespace
