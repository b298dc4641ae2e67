// The Zolt conversion: the compass and face tables, the NBDM document written
// for small Zolt files (read back and checked element by element), its reports
// for input that names nothing, and codes 4 to 7 end to end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "xml/NLinkXML.h"
#include "tests/NDataFolderTest.h"

namespace {

namespace fs = std::filesystem;

// Checks the Zolt conversion at three levels: table lookups, geometry calls on small node trees,
// and whole conversions of fixture files. Whole conversions mostly go through ZoltConversion:
// Convert sets the options and writes the output file, and Written reads that file into a second
// archive, so the checks see what reached the disk. All, Find, Value and RoomOf then search that
// tree by element name and child value. Written needs a successful conversion before it, and the
// node pointers it leads to belong to the fixture's archive.
const fs::path kFixtures = fs::path(TEST_DATA_DIR) / "zolt";
const fs::path kRepository = RepositoryFolder();

std::string Text(const NString& text) {
    return text.GetText();
}

// Every element so named in the subtree, in document order.
void CollectAll(const NXMLNode& node, const std::string& name, std::vector<const NXMLNode*>& found) {
    for (int i = 0; i < node.GetChildCount(); ++i) {
        const NXMLNode* child = node.GetChild(i);
        if (!child->IsElement()) continue;
        if (Text(child->GetName()) == name) found.push_back(child);
        // Descends whether or not the child matched, so an element nested in another of the same
        // name is found too. The match is stored before the descent, which gives document order.
        CollectAll(*child, name, found);
    }
}

// The node passed in is not itself tested, only what lies below it. The pointers refer to the tree
// and stay valid only as long as that tree does.
std::vector<const NXMLNode*> All(const NXMLNode& node, const std::string& name) {
    std::vector<const NXMLNode*> found;
    CollectAll(node, name, found);
    return found;
}

// Reads direct children only. The node must not be null, so a result of Find that may be null has
// to be checked first. A missing key gives empty text.
std::string Value(const NXMLNode* node, const char* key) {
    return Text(node->GetChildValue(NString(key)));
}

// The element so named whose child key holds value; null when none.
const NXMLNode* Find(const NXMLNode& root, const std::string& name, const char* key,
                     const std::string& value) {
    // The first match in document order wins. The temporary vector lives until the loop ends, and
    // the pointer returned refers to the tree, not to the vector.
    for (const NXMLNode* node : All(root, name))
        if (Value(node, key) == value) return node;
    return nullptr;
}

// The name of the Room element that holds the node.
std::string RoomOf(const NXMLNode* node) {
    while (node && Text(node->GetName()) != "Room") node = node->GetParent();
    // The climb starts at the node itself, so a Room gives its own name. A node outside any Room
    // ends at null and gives empty text.
    return node ? Value(node, "Name") : std::string();
}

// Each conversion runs in its own working folder, as Tessiv does.
class ZoltConversion : public NDataFolderTest {
protected:
    // full: the option bytes of codes 5 and 7, else those of codes 4 and 6.
    int Convert(const fs::path& input, bool full, const fs::path& output) {
        // Both options are set together before the conversion starts, so a test sees either
        // geometry and doors or neither of them.
        m_link.WithGeometry = full ? 1 : 0;
        m_link.WithDoors = full ? 1 : 0;
        m_link.SetFrenchFlag(0);
        return m_link.ConvertZoltFileToNBDM(Directory(), NString(input.c_str()), NString(output.c_str()), 0);
    }
    int ConvertFixture(const char* name, bool full) { return Convert(kFixtures / name, full, Output()); }
    // The written document, read back.
    const NXMLNode& Written() {
        // EXPECT_EQ rather than ASSERT_EQ, because a fatal assertion cannot be used in a function
        // that returns a value. Every call reads the file again, so tests call this once and keep
        // the reference.
        EXPECT_EQ(m_written.Read(NString(Output().c_str())), 0);
        return m_written.GetRoot();
    }
    fs::path Output() const { return m_dir / "out.xml"; }

    // Kept apart from the archive read back, so that its error and warning lists can still be
    // examined after the output has been loaded.
    NLinkXML m_link;
    NXMLArchive m_written;
};

// South is 0, west is positive and east is negative, in steps of 22.5 degrees. NEE, for example,
// lies one step beyond east towards north: -90 - 22.5 = -112.5. The lookup is exact: lower case, a
// trailing space, an empty code and an unknown one all give 0, the same answer as S and H.
TEST(ZoltTables, CompassCodesGiveTheirAzimuthOnTheGrid) {
    const struct {
        const char* code;
        const char* azimuth;
    } cases[] = {
        {"N", "180"},  {"NNE", "-157.5"}, {"NE", "-135"}, {"NEE", "-112.5"}, {"E", "-90"}, {"SEE", "-67.5"},
        {"SE", "-45"}, {"SSE", "-22.5"},  {"S", "0"},     {"SSW", "22.5"},   {"SW", "45"}, {"SWW", "67.5"},
        {"W", "90"},   {"NWW", "112.5"},  {"NW", "135"},  {"NNW", "157.5"},  {"H", "0"},   {"XYZ", "0"},
        {"", "0"},     {"s", "0"},        {"N ", "0"},
    };
    NLinkXML link;
    for (const auto& c : cases) EXPECT_EQ(Text(link.GetZoltAzimuth(NString(c.code))), c.azimuth) << c.code;
}

// Without an opposite room the category is 1. With one it is 2 when both rooms share a zone and 3
// when the zones differ. Only Wall, Ceiling and Floor change their wall type and coefficients when
// there is a neighbour: Ceiling goes from 1 and Floor from 3 to the common type 2, both with slope
// 180, while Window and Roof stay at 4. An unknown face type gives XX.
TEST(ZoltTables, FaceClassificationByTypeAndNeighbour) {
    const struct {
        const char* type;
        const char* opposite;
        const char* oppositeZone;
        const char* wallType;
        const char* category;
        const char* slope;
        const char* hb;
        const char* hf;
    } cases[] = {
        {"Wall", "", "", "4", "1", "90", "1", "1"},
        {"Window", "", "", "4", "1", "90", "1", "1"},
        {"Roof", "", "", "4", "1", "90", "1", "1"},
        {"Ceiling", "", "", "1", "1", "90", "1", "1"},
        {"Floor", "", "", "3", "1", "90", "1", "1"},
        {"Other", "", "", "XX", "1", "90", "1", "1"},
        {"Wall", "R2", "Z1", "5", "2", "90", "3.19", "1"},
        {"Wall", "R2", "Z2", "5", "3", "90", "3.19", "1"},
        {"Ceiling", "R2", "Z2", "2", "3", "180", "1.38", "5.5"},
        {"Floor", "R2", "Z1", "2", "2", "180", "1.38", "5.5"},
        {"Window", "R2", "Z2", "4", "3", "90", "1", "1"},
        {"Roof", "R2", "Z2", "4", "3", "90", "1", "1"},
        {"Other", "R2", "Z2", "XX", "3", "90", "1", "1"},
    };
    NLinkXML link;
    for (const auto& c : cases) {
        NString wallType, category, slope, hb, hf;
        // The face's own zone is fixed at Z1, so the opposite zone in the table alone decides
        // between category 2 and category 3.
        link.ClassifyZoltFace(NString(c.type), NString(c.opposite), NString("Z1"), NString(c.oppositeZone),
                              wallType, category, slope, hb, hf);
        const std::string label = std::string(c.type) + "/" + c.opposite + "/" + c.oppositeZone;
        EXPECT_EQ(Text(wallType), c.wallType) << label;
        EXPECT_EQ(Text(category), c.category) << label;
        EXPECT_EQ(Text(slope), c.slope) << label;
        EXPECT_EQ(Text(hb), c.hb) << label;
        EXPECT_EQ(Text(hf), c.hf) << label;
    }
}

// Left and bottom are distances from the wall's edges, not coordinates. In the raised wall the
// opening starts at z = 3 and the wall at 2.5, so bottom is 0.5; its y runs from 2 to 2.9, which
// gives left 2 and width 0.9. The roof has no vertical extent, so y takes the place of height: 3 -
// 1 = 2.
TEST(ZoltGeometry, OpeningPositionIsMeasuredInTheWallPlane) {
    const struct {
        const char* label;
        std::vector<NVec3> wall;
        std::vector<NVec3> opening;
        const char* left;
        const char* bottom;
        const char* width;
        const char* height;
    } cases[] = {
        {"wall along x",
         {{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5f}, {0, 0, 2.5f}},
         {{1, 0, 1}, {2.5f, 0, 1}, {2.5f, 0, 2.2f}, {1, 0, 2.2f}},
         "1",
         "1",
         "1.5",
         "1.2"},
        {"wall along y, raised",
         {{8, 0, 2.5f}, {8, 5, 2.5f}, {8, 5, 5}, {8, 0, 5}},
         {{8, 2, 3}, {8, 2.9f, 3}, {8, 2.9f, 4.5f}, {8, 2, 4.5f}},
         "2",
         "0.5",
         "0.9",
         "1.5"},
        {"roof",
         {{0, 0, 5}, {8, 0, 5}, {8, 5, 5}, {0, 5, 5}},
         {{1, 1, 5}, {2, 1, 5}, {2, 3, 5}, {1, 3, 5}},
         "1",
         "1",
         "1",
         "2"},
    };
    for (const auto& c : cases) {
        NXMLArchive archive;
        NXMLNode& root = archive.GetRoot();
        // Builds the nesting Element, Geometry, Polygon, Point by hand. The second member of what
        // AddChild returns is the new node, which is what allows the calls to be chained.
        NXMLNode* polygon = root.AddChild(NString("Element"), NString())
                                .second->AddChild(NString("Geometry"), NString())
                                .second;
        polygon = polygon->AddChild(NString("Polygon"), NString()).second;
        for (const NVec3& p : c.opening) {
            NXMLNode* point = polygon->AddChild(NString("Point"), NString()).second;
            NString x, y, z;
            // Coordinates are stored as text, as they would be after reading a file, so the
            // parsing of numbers is part of what is tested.
            x.SetFromReal(p.x);
            y.SetFromReal(p.y);
            z.SetFromReal(p.z);
            point->AddChild(NString("X"), x);
            point->AddChild(NString("Y"), y);
            point->AddChild(NString("Z"), z);
        }
        NPointList wall, vertices;
        for (const NVec3& p : c.wall) wall.Append(p);
        NString area, left, bottom, width, height;
        NLinkXML link;
        // The wall's corners go in as a point list, while the opening's corners are read from the
        // element and come back in vertices. The null collector means that no mesh is filled.
        ASSERT_EQ(link.GetZoltElementGeometry(root.GetChild(0), NString("F"), wall, vertices, area, left,
                                              bottom, width, height, nullptr),
                  0)
            << c.label;
        EXPECT_EQ(vertices.GetCount(), 4) << c.label;
        EXPECT_EQ(Text(left), c.left) << c.label;
        EXPECT_EQ(Text(bottom), c.bottom) << c.label;
        EXPECT_EQ(Text(width), c.width) << c.label;
        EXPECT_EQ(Text(height), c.height) << c.label;
    }
}

TEST(ZoltGeometry, PolygonAreaAndItsAbsence) {
    NXMLArchive archive;
    ASSERT_EQ(archive.Read(NString((kFixtures / "names_and_areas.xml").c_str())), 0);
    // An L-shaped room: 3 x 4 less a 2 x 2 notch.
    const NXMLNode* room = NLinkXML::FindNodeByName(&archive.GetRoot(), NString("Room"));
    ASSERT_NE(room, nullptr);
    NLinkXML link;
    NPointList vertices;
    NString area;
    NPolyMesh3D mesh;
    NZoltPolygonCollector collector{nullptr, &mesh};
    EXPECT_EQ(link.GetZoltPolygonData(room->FindChild(NString("Polygon")), NString("R1"), vertices, area,
                                      &collector),
              0);
    EXPECT_EQ(Text(area), "8");
    // The L shape is stored as one face with its six corners; it is not split into triangles.
    EXPECT_EQ(mesh.GetFaceCount(), 1);
    EXPECT_EQ(mesh.Points.GetCount(), 6);

    // The second argument only labels the report: it comes back in brackets at the end of the
    // message, which is how a user finds the face concerned.
    EXPECT_EQ(link.GetZoltPolygonData(nullptr, NString("Face UID=F9"), vertices, area, nullptr), 9999);
    EXPECT_TRUE(
        HasMessage(link.GetErrors(), 9999, "NLinkXML::GetZoltPolygonData : Polygon==NULL (Face UID=F9)"));
}

TEST_F(ZoltConversion, PartitionCeilingAndDoorWithGeometry) {
    ASSERT_EQ(ConvertFixture("partition_ceiling_door.xml", true), 0);
    const NXMLNode& root = Written();
    // The number at the end is the room's running number, counted from 0 across zones: the bedroom
    // on the upper floor is 2.
    const std::string kitchen = "ROOMROOM_Kitchen_0", living = "ROOMROOM_Living_1",
                      bedroom = "ROOMROOM_Bedroom_2";

    // The partition: two walls, one per room, naming each other; the twin face writes nothing.
    const NXMLNode* own = Find(root, "Wall", "Name", "Wall_P1_0");
    const NXMLNode* partner = Find(root, "Wall", "Name", "Wall_P1_1");
    ASSERT_TRUE(own && partner);
    EXPECT_EQ(RoomOf(own), kitchen);
    EXPECT_EQ(RoomOf(partner), living);
    // Adjacent_Wall holds the number of the other wall, the same number that ends its name:
    // Wall_P1_0 points to 1 and Wall_P1_1 points back to 0.
    EXPECT_EQ(Value(own, "Adjacent_Wall"), "1");
    EXPECT_EQ(Value(partner, "Adjacent_Wall"), "0");
    EXPECT_EQ(Value(own, "Front"), "1");
    EXPECT_EQ(Value(partner, "Front"), "0");
    EXPECT_EQ(Value(own, "Category"), "2");
    EXPECT_EQ(Value(own, "Wall_Type"), "5");
    EXPECT_EQ(Value(own, "Hb"), "3.19");
    EXPECT_EQ(Value(own, "Orientation"), "-90");
    // Had the twin face been written, it would have been wall 2. That number goes to the ceiling
    // C1 below, so a skipped twin uses up no wall number.
    EXPECT_EQ(Find(root, "Wall", "Name", "Wall_P2_2"), nullptr);

    // The partition's window stands on both walls, under two IDs.
    const std::vector<const NXMLNode*> windows = All(root, "Window");
    // One window in the input gives two elements, because a partition is written once for each
    // room and carries its openings both times.
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(RoomOf(windows[0]), kitchen);
    EXPECT_EQ(RoomOf(windows[1]), living);
    EXPECT_EQ(Value(windows[0], "ID"), "1");
    EXPECT_EQ(Value(windows[1], "ID"), "2");
    EXPECT_EQ(Value(windows[0], "Name"), "Window_1");
    EXPECT_EQ(Text(windows[0]->GetParent()->GetName()), "Windows");
    EXPECT_EQ(Value(windows[0], "Left"), "1");
    EXPECT_EQ(Value(windows[0], "Width"), "1");
    EXPECT_EQ(All(*windows[0], "Vertex").size(), 4u);

    // The ceiling between zones goes to the room above first.
    const NXMLNode* above = Find(root, "Wall", "Name", "Wall_C1_2");
    const NXMLNode* below = Find(root, "Wall", "Name", "Wall_C1_3");
    ASSERT_TRUE(above && below);
    EXPECT_EQ(RoomOf(above), bedroom);
    EXPECT_EQ(RoomOf(below), kitchen);
    EXPECT_EQ(Value(above, "Category"), "3");
    EXPECT_EQ(Value(above, "Wall_Type"), "2");
    EXPECT_EQ(Value(above, "Slope"), "180");
    EXPECT_EQ(Value(above, "Hf"), "5.5");
    // A wall of category 3 is written without Orientation, so the element must be absent and not
    // merely empty.
    EXPECT_EQ(above->FindChild(NString("Orientation")), nullptr);
    EXPECT_EQ(Find(root, "Wall", "Name", "Wall_C2_4"), nullptr);

    // The outer wall of the U-value type carries the door; doors are counted as external.
    const NXMLNode* outer = Find(root, "Wall", "Name", "Wall_W1_4");
    ASSERT_NE(outer, nullptr);
    // 9 is the first ID after the built-in wall types, so the face took the type made from its
    // U-value definition and not the default 4.
    EXPECT_EQ(Value(outer, "Wall_Type"), "9");
    EXPECT_EQ(Value(outer, "Orientation"), "0");
    const std::vector<const NXMLNode*> doors = All(root, "Door");
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_EQ(RoomOf(doors[0]), kitchen);
    EXPECT_EQ(Value(doors[0], "Name"), "Door_1");
    EXPECT_EQ(Value(doors[0], "Door_Type"), "1");
    EXPECT_EQ(Value(doors[0], "Height"), "2.1");
    // One Geometry belongs to the wall and the other to the door inside it, since All searches the
    // whole subtree.
    EXPECT_EQ(All(*outer, "Geometry").size(), 2u);

    // With doors on, the door types carry the door names alone.
    const NXMLNode* doorTypes = NLinkXML::FindNodeByName(&root, NString("Door_Types"));
    ASSERT_NE(doorTypes, nullptr);
    // The door types leave the wall type list when doors are on.
    // PlainOptionsWriteNoGeometryNoDoors checks the opposite case, where IDs 7 and 8 remain wall
    // types.
    EXPECT_EQ(All(*doorTypes, "Door_Type").size(), 2u);
    EXPECT_EQ(Find(root, "Wall_Type", "Name", "Internal Door"), nullptr);
    EXPECT_EQ(m_link.GetErrorCount(), 0);
}

TEST_F(ZoltConversion, PlainOptionsWriteNoGeometryNoDoors) {
    // The same input as in the test above, so each difference in the output comes from the two
    // options.
    ASSERT_EQ(ConvertFixture("partition_ceiling_door.xml", false), 0);
    const NXMLNode& root = Written();
    EXPECT_TRUE(All(root, "Geometry").empty());
    EXPECT_TRUE(All(root, "Vertex").empty());
    EXPECT_TRUE(All(root, "Door").empty());
    EXPECT_TRUE(All(root, "Door_Types").empty());
    EXPECT_TRUE(All(root, "Doors").empty());
    // Windows do not depend on either option: the partition's window is still written on both of
    // its walls.
    EXPECT_EQ(All(root, "Window").size(), 2u);
    EXPECT_TRUE(HasMessage(m_link.GetWarnings(), 0, "Doors are not taken into account in this version"));
    // Without door types the door wall types stay.
    EXPECT_NE(Find(root, "Wall_Type", "ID", "7"), nullptr);
    EXPECT_EQ(Value(Find(root, "Wall_Type", "ID", "8"), "Name"), "Internal Door");
}

TEST_F(ZoltConversion, DocumentFrameAndDefaultTypes) {
    ASSERT_EQ(ConvertFixture("partition_ceiling_door.xml", false), 0);
    const NXMLNode& root = Written();
    const NXMLNode* project = root.FindChild(NString("Building_Project"));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(Value(project, "Name"), "Zolt-NBDM Conversion");
    EXPECT_EQ(Value(project, "Written_By"), "Converter 1.01 Zolt : NBDM V1.10");
    const NXMLNode* building = NLinkXML::FindNodeByName(project, NString("Building"));
    ASSERT_NE(building, nullptr);
    // Types first, then the zones.
    std::vector<std::string> order;
    // Compares the complete list of children, so an element that is added, missing or moved fails
    // the test. With doors off there is no Door_Types between the others.
    for (int i = 0; i < building->GetChildCount(); ++i)
        order.push_back(Text(building->GetChild(i)->GetName()));
    EXPECT_EQ(order,
              (std::vector<std::string>{"ID", "Name", "Layers", "Wall_Types", "Window_Types", "Zones"}));

    const NXMLNode* external = Find(root, "Wall_Type", "ID", "4");
    ASSERT_NE(external, nullptr);
    EXPECT_EQ(Value(external, "Name"), "External Wall");
    // Layers and Thicknesses are parallel lists in one text each. The second entries belong
    // together: layer 3, with conductivity 0.04, is 0.08 thick.
    EXPECT_EQ(Value(external, "Layers"), "1 3 2");
    EXPECT_EQ(Value(external, "Thicknesses"), "0.013 0.08 0.2");
    EXPECT_EQ(Value(Find(root, "Layer", "ID", "3"), "Conductivity"), "0.04");
    const NXMLNode* window = Find(root, "Window_Type", "ID", "1");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Value(window, "Name"), "Default_Window_Type");
    EXPECT_EQ(Value(window, "Glazing_fraction"), "1");

    const NXMLNode* zone = Find(root, "Zone", "Name", "Upper");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(Value(zone, "ID"), "1");
    EXPECT_EQ(Value(zone, "Area"), "9999");
    const NXMLNode* room = Find(root, "Room", "ID", "2");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(Value(room, "Area"), "20");
    EXPECT_EQ(Value(room, "Volume"), "50");
    // Two steps up, because the Room elements sit in a container of their own inside the Zone.
    EXPECT_EQ(Value(room->GetParent()->GetParent(), "Name"), "Upper");
}

TEST_F(ZoltConversion, UValueDefinitionsBecomeLayersAndWallTypes) {
    ASSERT_EQ(ConvertFixture("uvalue_definitions.xml", false), 0);
    const NXMLNode& root = Written();
    // Types from the input are numbered after the eight built-in ones, so the first definition is
    // 9 and the second is 10.
    const NXMLNode* first = Find(root, "Wall_Type", "ID", "9");
    const NXMLNode* second = Find(root, "Wall_Type", "ID", "10");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Value(first, "Name"), "Brick wall");
    EXPECT_EQ(Value(first, "Layers"), "5 6");
    EXPECT_EQ(Value(first, "Thicknesses"), "0.013 0.2");
    EXPECT_EQ(Value(first, "ABSFront"), "0.6");
    // A layer UID seen before answers with its first Layer; missing values are marked.
    EXPECT_EQ(Value(second, "Name"), "xUndefined");
    // Layer 5 is shared by both types, yet it is 0.013 thick in the first and 0.02 here: thickness
    // belongs to the wall type, not to the layer. The new layer beside it has ID 8, so the layer
    // IDs in use need not be consecutive.
    EXPECT_EQ(Value(second, "Layers"), "5 8");
    EXPECT_EQ(Value(second, "Thicknesses"), "0.02 xUndefined");
    const NXMLNode* layer = Find(root, "Layer", "ID", "8");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(Value(layer, "Name"), "xUndefined");
    EXPECT_EQ(Value(layer, "Conductivity"), "0.04");
    EXPECT_EQ(Value(layer, "Capacity"), "1000");
    // Only the name and the density are missing from this layer. The values that were given are
    // kept, and the marker stands in the place of each absent one.
    EXPECT_EQ(Value(layer, "Density"), "xUndefined");
    EXPECT_EQ(Value(Find(root, "Layer", "ID", "6"), "Density"), "1700");

    // A known RefUvalue selects its type; an unknown one keeps the face's.
    EXPECT_EQ(Value(Find(root, "Wall", "Name", "Wall_F1_0"), "Wall_Type"), "10");
    EXPECT_EQ(Value(Find(root, "Wall", "Name", "Wall_F2_1"), "Wall_Type"), "4");
}

TEST_F(ZoltConversion, NamesAreCleanedAndNullAreasReplaced) {
    ASSERT_EQ(ConvertFixture("names_and_areas.xml", false), 0);
    const NXMLNode& root = Written();
    EXPECT_NE(Find(root, "Zone", "Name", "Rez [sud]_est"), nullptr);
    const NXMLNode* room = Find(root, "Room", "ID", "0");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(Value(room, "Name"), "ROOMROOM_Caf-@bar_0");
    // This is the L-shaped room that PolygonAreaAndItsAbsence measures directly, here followed
    // through to the written document.
    EXPECT_EQ(Value(room, "Area"), "8");
    EXPECT_EQ(Value(room, "Volume"), "20");
    // The area of F1 is 0.0001, which is reported as too small and written as 9999; F2 gets the
    // same replacement. Both reports are warnings, so the error count stays at 0.
    EXPECT_EQ(Value(Find(root, "Wall", "Name", "Wall_F1_0"), "Area"), "9999");
    EXPECT_EQ(Value(Find(root, "Wall", "Name", "Wall_F2_1"), "Area"), "9999");
    EXPECT_TRUE(HasMessage(m_link.GetWarnings(), 18134, "Too small area for Element FaceID=F1 AREA= 0.0001"));
    EXPECT_TRUE(HasMessage(m_link.GetWarnings(), 0, "Null AREA values are replaced by non zero values"));
    EXPECT_EQ(m_link.GetErrorCount(), 0);
}

TEST_F(ZoltConversion, ReferencesThatNameNothingAreReportedAndSkipped) {
    // The result is 0 in spite of the errors listed below: a reference that names nothing costs
    // the element that holds it, and the rest of the file is still converted.
    ASSERT_EQ(ConvertFixture("unknown_references.xml", false), 0);
    const NMessageList& errors = m_link.GetErrors();
    EXPECT_TRUE(HasMessage(errors, 9999, "unknown RefZone=Z9 for Room UID=R2"));
    EXPECT_TRUE(HasMessage(errors, 9999, "Room without UID skipped (Description=No UID)"));
    EXPECT_TRUE(HasMessage(errors, 9999, "PolygonNode==NULL (Room UID=R3)"));
    EXPECT_TRUE(HasMessage(errors, 9999, "unknown RefRoom=R7 for Face UID=F1"));
    EXPECT_TRUE(HasMessage(errors, 9999, "unknown RefOppositeRoom=R8 for Face UID=F2"));
    EXPECT_TRUE(HasMessage(errors, 9999, "Type==NULL (Face UID=xUndefined)"));
    EXPECT_TRUE(HasMessage(m_link.GetWarnings(), 9999, "Zone without UID skipped (Description=Nameless)"));
    // A face without a UID is a warning, not an error. It is written under the marker name if its
    // other data can be used, as the wall list below shows.
    EXPECT_TRUE(HasMessage(m_link.GetWarnings(), 9999, "Face without UID at position 2"));

    const NXMLNode& root = Written();
    EXPECT_EQ(All(root, "Zone").size(), 1u);
    // The room without a polygon is still written; the skipped ones are not.
    EXPECT_EQ(All(root, "Room").size(), 2u);
    EXPECT_NE(Find(root, "Room", "ID", "3"), nullptr);
    // Written: the face without UID, and the outer ceiling in its own room.
    const std::vector<const NXMLNode*> walls = All(root, "Wall");
    ASSERT_EQ(walls.size(), 2u);
    // The two walls written are numbered 0 and 1, so the faces that were skipped used up no
    // number.
    EXPECT_EQ(Value(walls[0], "Name"), "Wall_xUndefined_0");
    EXPECT_EQ(Value(walls[1], "Name"), "Wall_F4_1");
    // F4 has no room on its other side, so it gets type 1, the outer ceiling of the classification
    // table, and no second wall.
    EXPECT_EQ(Value(walls[1], "Wall_Type"), "1");
    EXPECT_EQ(RoomOf(walls[1]), "ROOMROOM_Kept_0");
}

TEST_F(ZoltConversion, UnterminatedQuoteNamesTheFace) {
    ASSERT_EQ(ConvertFixture("unterminated_quote.xml", false), 0);
    EXPECT_TRUE(HasMessage(m_link.GetErrors(), 9999, "for Face UID=F1 Type=, face skipped"));
    const std::vector<const NXMLNode*> walls = All(Written(), "Wall");
    // The failure stays with F1. F2 is still converted and takes number 0, the first wall number.
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(Value(walls[0], "Name"), "Wall_F2_0");
}

TEST_F(ZoltConversion, RefusalsWriteNothing) {
    const struct {
        const char* fixture;
        const char* message;
    } cases[] = {
        {"without_uvalue_groups.xml", "Ce n'est pas un ZOLT file"},
        {"face_without_geometry.xml", "NLinkXML::GetZoltPolygonData : Polygon==NULL (Face UID=F1)"},
    };
    for (const auto& c : cases) {
        // A new converter for each case keeps the messages of one refusal from satisfying the
        // check of the next.
        NLinkXML link;
        EXPECT_EQ(link.ConvertZoltFileToNBDM(Directory(), NString((kFixtures / c.fixture).c_str()),
                                             NString(Output().c_str()), 0),
                  9999)
            << c.fixture;
        EXPECT_TRUE(HasMessage(link.GetErrors(), 9999, c.message)) << c.fixture;
        // The cases share one output path, so a file left by any earlier case would show up here
        // as well.
        EXPECT_FALSE(fs::exists(Output())) << c.fixture;
    }
    NLinkXML link;
    // An input that cannot be read returns 12101, while an input that is read but refused returns
    // 9999. WriteFailureIsReportedAndReturned finds 12101 again for an output that cannot be
    // written.
    EXPECT_EQ(link.ConvertZoltFileToNBDM(Directory(), NString((m_dir / "missing.xml").c_str()),
                                         NString(Output().c_str()), 0),
              12101);
    EXPECT_FALSE(fs::exists(Output()));
}

TEST_F(ZoltConversion, WriteFailureIsReportedAndReturned) {
    // The parent folder does not exist, and the converter is expected to fail rather than create
    // it. The input is a good file, so the failure can only come from writing.
    const fs::path output = m_dir / "no such folder" / "out.xml";
    EXPECT_NE(Convert(kFixtures / "partition_ceiling_door.xml", false, output), 0);
    EXPECT_TRUE(HasMessage(m_link.GetErrors(), 12101, "out.xml"));
    EXPECT_GT(m_link.GetErrorCount(), 0);
}

TEST_F(ZoltConversion, WithoutNBDMOutputOnlyTheCollectorIsFilled) {
    // The steps are called one by one here, because ConvertZoltFileToNBDM has no parameter for a
    // collector. The data are reset before the file is read, and the conversion comes last because
    // it works on the document just read.
    m_link.WithNBDMOutput = 0;
    m_link.ResetData();
    ASSERT_EQ(m_link.ReadXMLFile(NString((kFixtures / "partition_ceiling_door.xml").c_str())), 0);
    NPolyMesh3D mesh;
    NZoltPolygonCollector collector{nullptr, &mesh};
    // An output path is still passed, but with WithNBDMOutput at 0 no file may appear there.
    EXPECT_EQ(m_link.RealizeConversionZOLTToNBDM(NString(Output().c_str()), &collector), 0);
    EXPECT_FALSE(fs::exists(Output()));
    // Three rooms, the three faces written, the window and the door.
    EXPECT_EQ(mesh.GetFaceCount(), 8);
}

// Codes 4 to 7 on the shipped example: the Zolt step, then for codes 4 and 5
// the NBDM import of the converted file.
TEST_F(ZoltConversion, ShippedExampleConvertsForEveryCode) {
    const fs::path input = m_dir / "house.xml";
    // The example is copied into the test's own folder, so the run works on the copy and the
    // repository stays as it was.
    fs::copy_file(kRepository / "examples" / "zolt_two_rooms" / "house.xml", input);
    const struct {
        int code;
        bool full;
        bool toDorvex;
    } cases[] = {{4, false, true}, {5, true, true}, {6, false, false}, {7, true, false}};
    for (const auto& c : cases) {
        // Codes 4 and 5 use the same intermediate name, so the second run replaces the file of the
        // first. This does no harm, because each pass reads its file before the next one starts.
        const fs::path nbdm = m_dir / (c.toDorvex ? "converted_house.xml" : "out.xml");
        const fs::path dorvex = m_dir / (std::to_string(c.code) + (c.full ? ".mrv" : ".dvx"));
        NLinkXML link;
        link.WithGeometry = c.full ? 1 : 0;
        link.WithDoors = c.full ? 1 : 0;
        ASSERT_EQ(link.ConvertZoltFileToNBDM(Directory(), NString(input.c_str()), NString(nbdm.c_str()), 0),
                  0)
            << c.code;
        EXPECT_EQ(link.GetErrorCount(), 0) << c.code;
        NXMLArchive written;
        ASSERT_EQ(written.Read(NString(nbdm.c_str())), 0) << c.code;
        // The number of walls does not depend on the options. Only the doors change, with 3 in the
        // full form and 0 in the plain one.
        EXPECT_EQ(All(written.GetRoot(), "Wall").size(), 19u) << c.code;
        EXPECT_EQ(All(written.GetRoot(), "Door").size(), c.full ? 3u : 0u) << c.code;
        // Codes 6 and 7 end with the converted file; only 4 and 5 go on to the import.
        if (!c.toDorvex) continue;
        // The converter that wrote the file also imports it, with its options unchanged. The
        // second step must therefore not be disturbed by what the first left behind.
        EXPECT_EQ(link.ConvertNBDMToDorvex(Directory(), NString(nbdm.c_str()), NString(dorvex.c_str())), 0)
            << c.code;
        EXPECT_EQ(link.GetErrorCount(), 0) << c.code;
        EXPECT_TRUE(fs::exists(dorvex)) << c.code;
    }
}

}  // namespace
