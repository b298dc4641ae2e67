// The NBDM element writers: exact output, and what the geometry and door
// options leave out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "xml/NLinkXML.h"

namespace {

// Calls the AddXML writers on a bare parent node and checks either the serialized text or the
// names and number of the children. Values builds the value arrays, which the writers match to
// element names by position, and Square supplies corners. WithGeometry and WithDoors have to be
// set on the converter before a writer is called. The last test covers the node methods for
// setting, removing and finding children by name.
NStringArray Values(const std::vector<const char*>& texts) {
    NStringArray values;
    for (const char* text : texts) values.Add(NString(text));
    return values;
}

// Serializes the children only, so the tag of the node passed in does not appear in the text.
std::string Written(const NXMLNode& node) {
    std::ostringstream out;
    EXPECT_TRUE(node.WriteChildren(0, out));
    std::string text = out.str();
    // Line ends are folded to a single newline so that the expected strings hold whichever ending
    // the writer uses. Each replacement shortens the text by one character, so the loop ends.
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

std::vector<std::string> ChildNames(const NXMLNode& node) {
    std::vector<std::string> names;
    for (int i = 0; i < node.GetChildCount(); ++i) names.push_back(node.GetChild(i)->GetName().GetText());
    return names;
}

NPointList Square(int count) {
    NPointList points;
    // The points lie on a line rather than on a square. X equals the index, so a test can tell
    // which corners were written and in what order.
    for (int i = 0; i < count; ++i) points.Append(NVec3(static_cast<float>(i), 0.5f, 2.25f));
    return points;
}

// Sixteen values, one for each wall key and in the same order. Index 3 is the category, which
// OptionsAndCategoryLeaveValuesOut overwrites.
const std::vector<const char*> kWallValues = {"7",    "South", "4", "1",  "3.19", "25", "1", "0",
                                              "12.5", "",      "",  "90", "",     "",   "",  ""};

TEST(NLinkXMLWriters, TypeWritersGiveTheirValuesInOrder) {
    NLinkXML link;
    NXMLNode parent;
    link.AddXMLMaterial(&parent, Values({"1", "Brick", "0.84", "840", "1700"}));
    link.AddXMLWallType(&parent, Values({"2", "Ext", "0.6", "0.7", "1 3", "0.2 0.1"}));
    link.AddXMLDoorType(&parent, Values({"3", "Door", "0.5", "0.5", "4", "0.04"}));
    link.AddXMLWindType(&parent, Values({"2001", "SINGLE", "2", "1", "1", "1", "1", "0.8"}));
    EXPECT_EQ(Written(parent),
              "<Layer>\n\t<ID>1</ID>\n\t<Name>Brick</Name>\n\t<Conductivity>0.84</Conductivity>\n"
              "\t<Capacity>840</Capacity>\n\t<Density>1700</Density>\n</Layer>\n"
              "<Wall_Type>\n\t<ID>2</ID>\n\t<Name>Ext</Name>\n\t<ABSFront>0.6</ABSFront>\n"
              "\t<ABSBack>0.7</ABSBack>\n\t<Layers>1 3</Layers>\n\t<Thicknesses>0.2 0.1</Thicknesses>\n"
              "</Wall_Type>\n"
              "<Door_Type>\n\t<ID>3</ID>\n\t<Name>Door</Name>\n\t<ABSFront>0.5</ABSFront>\n"
              "\t<ABSBack>0.5</ABSBack>\n\t<Layers>4</Layers>\n\t<Thicknesses>0.04</Thicknesses>\n"
              "</Door_Type>\n"
              "<Window_Type>\n\t<ID>2001</ID>\n\t<Name>SINGLE</Name>\n\t<Neutral_ID>2</Neutral_ID>\n"
              "\t<N_glazings>1</N_glazings>\n\t<U_glazings>1</U_glazings>\n\t<U_frame>1</U_frame>\n"
              "\t<Solar_absorptance_glazing>1</Solar_absorptance_glazing>\n"
              "\t<Glazing_fraction>0.8</Glazing_fraction>\n</Window_Type>\n");
    EXPECT_TRUE(parent.IsClosed());
    // Together with the parent this checks three levels: the type elements and their value
    // children must be closed as well.
    for (int i = 0; i < parent.GetChildCount(); ++i) {
        const NXMLNode* element = parent.GetChild(i);
        EXPECT_TRUE(element->IsClosed());
        for (int k = 0; k < element->GetChildCount(); ++k) EXPECT_TRUE(element->GetChild(k)->IsClosed());
    }
}

TEST(NLinkXMLWriters, WallCarriesPolygonZeroOfItsSet) {
    NLinkXML link;
    NXMLNode parent;
    NShortArray starts;
    // Entry i is where polygon i starts and entry i + 1 is where it ends. With 0 and 2 over four
    // corners, polygon zero is corners 0 and 1, and corners 2 and 3 must not appear.
    starts.Add(0);
    starts.Add(2);
    link.AddXMLWall(&parent, Values(kWallValues), Square(4), starts);
    const NXMLNode* wall = parent.GetChild(0);
    // The expected names are the wall keys in their own order with Geometry added last, so the
    // test follows the key table when that changes.
    std::vector<std::string> names(link.WallKeys.GetCount());
    for (int i = 0; i < link.WallKeys.GetCount(); ++i) names[i] = link.WallKeys[i].GetText();
    names.push_back("Geometry");
    EXPECT_EQ(ChildNames(*wall), names);
    const NXMLNode* polygon = wall->FindChild(NString("Geometry"))->FindChild(NString("Polygon"));
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(Written(*polygon),
              "<Vertex>\n\t<X>0</X>\n\t<Y>0.5</Y>\n\t<Z>2.25</Z>\n</Vertex>\n"
              "<Vertex>\n\t<X>1</X>\n\t<Y>0.5</Y>\n\t<Z>2.25</Z>\n</Vertex>\n");
}

TEST(NLinkXMLWriters, OptionsAndCategoryLeaveValuesOut) {
    struct Case {
        uint8_t geometry;
        uint8_t doors;
        const char* category;
        int values;  // value children, Geometry not counted
        bool hasGeometry;
    };
    // The counts start from the 16 wall values. Doors off removes Doors, category 3 removes
    // Orientation, and both together leave 14. The geometry option does not change the count.
    const Case cases[] = {
        {1, 1, "1", 16, true}, {0, 1, "1", 16, false}, {1, 0, "1", 15, true},
        {1, 0, "3", 14, true}, {0, 1, "3", 15, false},
    };
    // Without corners a wall or an opening gets no Geometry: an empty Polygon is no polygon.
    NLinkXML bare;
    NXMLNode walls;
    // WithGeometry keeps its default here, which the tests above show to be on, so the missing
    // Geometry is due to the empty point list alone.
    bare.AddXMLWall(&walls, Values(kWallValues), NPointList(), NShortArray());
    bare.AddXMLWindow(walls.GetChild(0), Values({"1", "W", "2001", "", "1", "1", "1.2", "1"}), NPointList());
    EXPECT_EQ(walls.GetChild(0)->FindChild(NString("Geometry")), nullptr);
    ASSERT_NE(walls.GetChild(0)->FindChild(NString("Window")), nullptr);
    EXPECT_EQ(walls.GetChild(0)->FindChild(NString("Window"))->FindChild(NString("Geometry")), nullptr);
    for (const Case& c : cases) {
        NLinkXML link;
        link.WithGeometry = c.geometry;
        link.WithDoors = c.doors;
        NStringArray values = Values(kWallValues);
        values[3] = NString(c.category);
        NXMLNode parent;
        NShortArray starts;
        starts.Add(0);
        starts.Add(3);
        link.AddXMLWall(&parent, values, Square(3), starts);
        const NXMLNode* wall = parent.GetChild(0);
        const bool geometry = wall->FindChild(NString("Geometry")) != nullptr;
        EXPECT_EQ(geometry, c.hasGeometry) << c.category;
        // Geometry is taken off the child count when present, so cases with and without it compare
        // on the same footing.
        EXPECT_EQ(wall->GetChildCount() - (geometry ? 1 : 0), c.values) << int(c.geometry) << int(c.doors);
        EXPECT_EQ(wall->FindChild(NString("Orientation")) == nullptr, std::string(c.category) == "3");
        EXPECT_EQ(wall->FindChild(NString("Doors")) == nullptr, c.doors == 0);
    }
}

TEST(NLinkXMLWriters, OpeningsTakeAllVerticesAsOnePolygon) {
    NLinkXML link;
    NXMLNode parent;
    // An opening takes no array of starts, unlike a wall: all five points go into one polygon, and
    // X shows that they keep their order.
    link.AddXMLWindow(&parent, Values({"1", "W", "2001", "", "1", "1", "1.2", "1"}), Square(5));
    link.AddXMLDoor(&parent, Values({"1", "D", "1", "0", "0", "2", "0.9"}), Square(4));
    ASSERT_EQ(ChildNames(parent), (std::vector<std::string>{"Window", "Door"}));
    const NXMLNode* window = parent.GetChild(0);
    EXPECT_EQ(window->GetChildCount(), link.WindowKeys.GetCount() + 1);
    const NXMLNode* polygon = window->FindChild(NString("Geometry"))->FindChild(NString("Polygon"));
    ASSERT_EQ(polygon->GetChildCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(polygon->GetChild(i)->GetChildValue(NString("X")).ToInt(), i);
    EXPECT_EQ(parent.GetChild(1)->GetChildCount(), link.DoorKeys.GetCount() + 1);

    // Without doors nothing at all is written; without geometry no polygon.
    NLinkXML plain;
    plain.WithGeometry = 0;
    plain.WithDoors = 0;
    NXMLNode other;
    plain.AddXMLDoor(&other, Values({"1", "D", "1", "0", "0", "2", "0.9"}), Square(4));
    plain.AddXMLWindow(&other, Values({"1", "W", "2001", "", "1", "1", "1.2", "1"}), Square(4));
    // Called directly, the polygon writer also obeys WithGeometry. Window is then the only child,
    // although a door and a polygon were asked for too.
    plain.AddXMLPolygon(&other, Square(4), 0, 4);
    ASSERT_EQ(ChildNames(other), std::vector<std::string>{"Window"});
    EXPECT_EQ(other.GetChild(0)->FindChild(NString("Geometry")), nullptr);
}

TEST(NLinkXMLWriters, NodeServicesOfTheWriters) {
    NXMLNode node;
    node.AddChild(NString("Adjacent_Wall"), NString("7"));
    node.AddChild(NString("Name"), NString("a"));
    node.AddChild(NString("Adjacent_Wall"), NString("8"));
    // Changes every child of that name, including the second one that stands after Name; the text
    // below shows 12 twice.
    node.SetChildValues(NString("Adjacent_Wall"), NString("12"));
    EXPECT_EQ(Written(node),
              "<Adjacent_Wall>12</Adjacent_Wall>\n<Name>a</Name>\n<Adjacent_Wall>12</Adjacent_Wall>\n");
    EXPECT_EQ(node.RemoveChildrenNamed(NString("Adjacent_Wall")), 2);
    EXPECT_EQ(ChildNames(node), std::vector<std::string>{"Name"});
    EXPECT_STREQ(node.GetLastChild()->GetValue().GetText(), "a");
    // A missing child reads as empty text, so GetChildValue alone cannot tell an absent element
    // from an empty one.
    EXPECT_TRUE(node.GetChildValue(NString("Missing")).IsEmpty());

    NXMLNode types;
    // Names and values are paired by position and become attributes, not child elements.
    EXPECT_EQ(types.AddChildWithAttributes(NString("Window_Type"), Values({"ID", "Name"}),
                                           Values({"1", "Default_Window_Type"})),
              0);
    EXPECT_EQ(Written(types), "<Window_Type ID=\"1\" Name=\"Default_Window_Type\"></Window_Type>\n");
}

}  // namespace
