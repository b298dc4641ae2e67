// The Dorvex to NBDM export: the document written for Dorvex files made by the
// import and by the neutral-format road, its messages, and its failures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "converter/NNFmtData.h"
#include "xml/NLinkXML.h"
#include "tests/NDataFolderTest.h"

namespace {

namespace fs = std::filesystem;

// Runs ConvertDorvexToNBDM from file to file and checks the written document, the console output
// and the messages. Most Dorvex inputs are made on the spot, by Import from an NBDM document or by
// FromNeutral from a neutral-format text, and put in the test's own folder. ExportAndRead then
// converts one and leaves the result in m_document, with m_root pointing into it. The free
// functions look elements up in that tree by name, and the node pointers they return belong to the
// archive that was read.
const fs::path kFixtures = fs::path(TEST_DATA_DIR) / "export";
// The shipped examples are read in place, so a change to an example can change the values expected
// below.
const fs::path kRepository = RepositoryFolder();

std::string Text(const NString& text) {
    return text.GetText();
}

std::string ReadBytes(const fs::path& path) {
    // Binary mode keeps line ends as they are, so two files can be compared byte for byte. A file
    // that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> ChildNames(const NXMLNode* node) {
    std::vector<std::string> names;
    // A null node gives an empty list, so a missing element shows up as a failed comparison and
    // not as a crash.
    for (int i = 0; node && i < node->GetChildCount(); ++i)
        names.push_back(Text(node->GetChild(i)->GetName()));
    return names;
}

// Every element so named below the node, in document order.
std::vector<const NXMLNode*> FindAll(const NXMLNode* node, const std::string& name) {
    std::vector<const NXMLNode*> found;
    // The start node is on the stack from the outset, so it is tested like its descendants. It
    // must not be null.
    std::vector<const NXMLNode*> stack{node};
    while (!stack.empty()) {
        const NXMLNode* current = stack.back();
        stack.pop_back();
        if (Text(current->GetName()) == name) found.push_back(current);
        // Children are pushed last to first because the stack hands back the latest one first.
        // With children A and B, B is pushed before A, and A and all below it are visited before
        // B; this gives document order.
        for (int i = current->GetChildCount() - 1; i >= 0; --i) stack.push_back(current->GetChild(i));
    }
    return found;
}

std::string Value(const NXMLNode* node, const char* key) {
    return Text(node->GetChildValue(NString(key)));
}

// The elements of a container of the building.
std::vector<const NXMLNode*> Section(const NXMLNode* root, const char* container) {
    std::vector<const NXMLNode*> elements;
    // The first match counts. For "Layers" that is the container of the building, which is written
    // before the wall types with their own Layers values. A missing container gives an empty list.
    const std::vector<const NXMLNode*> found = FindAll(root, container);
    for (int i = 0; !found.empty() && i < found[0]->GetChildCount(); ++i)
        elements.push_back(found[0]->GetChild(i));
    return elements;
}

// Names need not be unique in a document: the first match in document order wins, and null means
// that there is none. Callers check the result before they use it, or reach it through a name
// already known to be there.
const NXMLNode* FindByName(const NXMLNode* root, const std::string& element, const std::string& name) {
    for (const NXMLNode* node : FindAll(root, element))
        if (Value(node, "Name") == name) return node;
    return nullptr;
}

class NLinkXMLExport : public NDataFolderTest {
protected:
    // Works with a converter of its own, so messages raised by the import never mix with those
    // that a test looks for in m_link. The output name is fixed, and a second call in the same
    // test writes to the same file.
    fs::path Import(const fs::path& input) {
        const fs::path output = m_dir / "imported.dvx";
        NLinkXML link;
        // Keeps the converter's progress lines out of the test log. A capture has to be ended
        // before the next one starts, which is why each run is bracketed on its own.
        testing::internal::CaptureStdout();
        const int code =
            link.ConvertNBDMToDorvex(Directory(), NString(input.c_str()), NString(output.c_str()));
        testing::internal::GetCapturedStdout();
        // EXPECT and not ASSERT, since the ASSERT macros return without a value and so need a void
        // function.
        EXPECT_EQ(code, 0);
        return output;
    }
    // The second way to a Dorvex file, through NNFmtData. It writes under another name than
    // Import, so both results can exist side by side in one test.
    fs::path FromNeutral(const fs::path& input) {
        const fs::path output = m_dir / "neutral.dvx";
        NNFmtData data;
        testing::internal::CaptureStdout();
        const int code = data.ConvertNeutralToDORVEXFormat(NString(input.c_str()), NString(output.c_str()));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0);
        return output;
    }
    int Export(const fs::path& input, const fs::path& output) {
        testing::internal::CaptureStdout();
        const int code = m_link.ConvertDorvexToNBDM(NString(input.c_str()), NString(output.c_str()));
        // The console text is kept because part of what the export reports, such as steps and
        // counts, is checked there and not in the message lists.
        m_console = testing::internal::GetCapturedStdout();
        return code;
    }
    // Exports and reads the document back into m_document.
    void ExportAndRead(const fs::path& input) {
        const fs::path output = m_dir / "exported.xml";
        ASSERT_EQ(Export(input, output), 0);
        ASSERT_EQ(m_document.Read(NString(output.c_str())), 0);
        m_root = m_document.GetRoot().FindChild(NString("Building_Project"));
        ASSERT_NE(m_root, nullptr);
    }

    NLinkXML m_link;
    NXMLArchive m_document;
    // Points into m_document and is valid only as long as that archive keeps the tree it has read.
    const NXMLNode* m_root = nullptr;
    std::string m_console;
};

TEST_F(NLinkXMLExport, DocumentOfTheShippedExample) {
    const fs::path dorvex = Import(kRepository / "examples" / "nbdm_two_zones" / "house.xml");
    // Taken before the export, so that the comparison after it proves the input file was left
    // untouched.
    const std::string before = ReadBytes(dorvex);
    m_link.SetFrenchFlag(0);
    ExportAndRead(dorvex);
    EXPECT_EQ(ReadBytes(dorvex), before);

    EXPECT_EQ(Value(m_root, "Name"), "Dorvex-NBDM Conversion");
    EXPECT_EQ(Value(m_root, "Written_By"), "Ardel Converter  6.50g : NBDM V1.10");
    // at() throws if no Building was written, which fails the test instead of reading past the
    // end.
    const NXMLNode* building = FindAll(m_root, "Building").at(0);
    EXPECT_EQ(ChildNames(building), (std::vector<std::string>{"ID", "Name", "Layers", "Wall_Types",
                                                              "Window_Types", "Door_Types", "Zones"}));
    EXPECT_EQ(building->FindChild(NString("Door_Types"))->GetChildCount(), 0);

    // Layers from the last material of the ring to the first, "Soil material" left out.
    std::vector<std::string> layers;
    for (const NXMLNode* layer : Section(building, "Layers"))
        layers.push_back(Value(layer, "ID") + " " + Value(layer, "Name"));
    // The ids follow the written order, so the layer written first is number 1 although it is the
    // last material of the ring.
    EXPECT_EQ(layers, (std::vector<std::string>{"1 Plaster", "2 Oak", "3 Concrete", "4 Mineral wool"}));

    std::vector<std::string> windowTypes;
    for (const NXMLNode* type : Section(building, "Window_Types"))
        windowTypes.push_back(Value(type, "ID") + " " + Value(type, "Name") + " " +
                              Value(type, "N_glazings"));
    // Each entry joins id, name and number of glazings. Unlike the layers, window types are not
    // numbered from 1; the windows further down refer to 2002 and 2001.
    EXPECT_EQ(windowTypes, (std::vector<std::string>{"2002 DOUBLE 2", "2001 SINGLE 1"}));

    const std::vector<const NXMLNode*> wallTypes = Section(building, "Wall_Types");
    // External walls, partitions, the door, and floors whose coatings differ.
    ASSERT_EQ(wallTypes.size(), 4u);
    const NXMLNode* external = FindByName(building, "Wall_Type", "Wall_Type_0001");
    ASSERT_NE(external, nullptr);
    EXPECT_EQ(Value(wallTypes[3], "Name"), "Wall_Type_0004");

    // The partition, written from each room, names its twin.
    const NXMLNode* living = FindByName(building, "Wall", "Living partition");
    ASSERT_NE(living, nullptr);
    // The lambda is called at once, which lets the filtered list be const. Category 3 is what
    // singles out the two sides of the partition.
    const std::vector<const NXMLNode*> partitions = [&] {
        std::vector<const NXMLNode*> found;
        for (const NXMLNode* wall : FindAll(building, "Wall"))
            if (Value(wall, "Category") == "3") found.push_back(wall);
        return found;
    }();
    ASSERT_EQ(partitions.size(), 2u);
    // The references must cross: if the sides had ids 5 and 9, the first would name 9 and the
    // second 5. Checking one direction alone would miss a side that points to itself.
    EXPECT_EQ(Value(partitions[0], "Adjacent_Wall"), Value(partitions[1], "ID"));
    EXPECT_EQ(Value(partitions[1], "Adjacent_Wall"), Value(partitions[0], "ID"));
    // Each side is written as seen from its own room, so the two cannot share the same front.
    EXPECT_NE(Value(partitions[0], "Front"), Value(partitions[1], "Front"));
    // The whole list is compared, so a key that is added, dropped or moved fails here.
    EXPECT_EQ(ChildNames(partitions[0]),
              (std::vector<std::string>{"ID", "Name", "Wall_Type", "Category", "Hb", "Hf", "Front", "Area",
                                        "Geosurf", "Boundary_Temperature", "Slope", "Adjacent_Wall",
                                        "Fictive", "Windows", "Doors"}));

    const NXMLNode* south = FindByName(building, "Wall", "South wall");
    ASSERT_NE(south, nullptr);
    EXPECT_EQ(Value(south, "Category"), "1");
    // Two external walls of the same make-up must share one type. The next check ties that type to
    // Wall_Type_0001, so they cannot agree by both being empty or wrong.
    EXPECT_EQ(Value(south, "Wall_Type"), Value(FindByName(building, "Wall", "West wall"), "Wall_Type"));
    EXPECT_EQ(Value(south, "Wall_Type"), Value(external, "ID"));
    EXPECT_EQ(Value(south, "Orientation"), "0");
    EXPECT_EQ(Value(south, "Area"), "15");
    EXPECT_EQ(Value(south, "Hb"), "8");
    EXPECT_EQ(Value(south, "Hf"), "25");
    // The export carries no polygons: no Geometry, and no empty Polygon the import would stop on.
    EXPECT_EQ(south->FindChild(NString("Geometry")), nullptr);
    EXPECT_TRUE(FindAll(building, "Polygon").empty());

    const NXMLNode* ground = FindByName(building, "Wall", "Living floor");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(Value(ground, "Category"), "4");
    // The temperature behind the ground floor goes into the wall, and the same 12 has to appear in
    // the console line checked below.
    EXPECT_EQ(Value(ground, "Boundary_Temperature"), "12");
    EXPECT_NE(m_console.find("add stSetPoint = 12 for 12\n"), std::string::npos);

    const NXMLNode* window = FindByName(building, "Window", "South window");
    ASSERT_NE(window, nullptr);
    // 2002 is the id of DOUBLE in the type list above, and 2001, expected for the small window,
    // that of SINGLE.
    EXPECT_EQ(Value(window, "Window_Type"), "2002");
    EXPECT_EQ(Value(window, "Width"), "1.5");
    EXPECT_EQ(Value(window, "Height"), "1.2");
    const NXMLNode* small = FindByName(building, "Window", "Small window");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(Value(small, "Window_Type"), "2001");

    // Rooms stay in their zones; mirrors are no rooms.
    const NXMLNode* room = FindByName(building, "Room", "Living");
    ASSERT_NE(room, nullptr);
    // Two steps up, because the room sits in a container and the container in the zone.
    EXPECT_EQ(Value(room->GetParent()->GetParent(), "Name"), "Day");
    EXPECT_EQ(FindByName(building, "Room", "Living_Mirror"), nullptr);

    for (const char* step : {"Step 1/5\n", "Step 2/5\n", "Step 3/5\n", "Step 4/5\n", "Step 5/5\n"})
        EXPECT_NE(m_console.find(step), std::string::npos) << step;
    EXPECT_NE(m_console.find("Input  file = "), std::string::npos);
    // Agrees with the four layers listed above; the soil material is not counted.
    EXPECT_NE(m_console.find("\t   4 materials\n"), std::string::npos);
    EXPECT_NE(m_console.find("'adjacent' wall (NBDM)\n"), std::string::npos);
    EXPECT_EQ(m_link.GetErrorCount(), 0);
}

// Windows whose holder is no written wall travel on fictive walls; a wall
// number is taken for every window.
TEST_F(NLinkXMLExport, WindowsOfTheNeutralRoadOnFictiveWalls) {
    const fs::path dorvex = FromNeutral(kRepository / "examples" / "two_zones" / "house.txt");
    ExportAndRead(dorvex);
    const std::vector<const NXMLNode*> windows = FindAll(m_root, "Window");
    // Must hold before the loop, which would otherwise pass without checking anything on an empty
    // list.
    ASSERT_EQ(windows.size(), 2u);
    for (const NXMLNode* window : windows) {
        // Here the parent is the wall itself, with no container in between.
        const NXMLNode* wall = window->GetParent();
        EXPECT_EQ(Text(wall->GetName()), "Wall");
        EXPECT_EQ(Value(wall, "Fictive"), "1");
        EXPECT_EQ(Value(wall, "Area"), "0");
        EXPECT_EQ(Value(wall, "Wall_Type"), "1");
        // rfind with position 0 can only match at the very start, so this tests for a prefix; any
        // other name gives npos.
        EXPECT_EQ(Value(wall, "Name").rfind("WINDOW_WALL_", 0), 0u);
    }
    // One fictive wall for each of the two windows.
    EXPECT_NE(m_console.find("   2 murs 'fictifs' (NBDM)\n"), std::string::npos);
}

TEST_F(NLinkXMLExport, WallTypesByLayersAndThicknesses) {
    const fs::path dorvex = FromNeutral(kFixtures / "walls_sharing_layers.txt");
    ExportAndRead(dorvex);

    std::vector<std::string> layers;
    for (const NXMLNode* layer : Section(m_root, "Layers")) layers.push_back(Value(layer, "Name"));
    EXPECT_EQ(layers, (std::vector<std::string>{"CONCRETE", "INSULATION"}));  // UNUSED left out

    // A type is shared only if both the layers and their thicknesses agree. The first three walls
    // fall together on type 1; the last one has the same materials but needs a type of its own.
    const struct {
        const char* wall;
        const char* type;
    } cases[] = {
        {"SOUTH_WALL", "1"},
        {"NORTH_WALL", "1"},  // same layers and thicknesses as SOUTH_WALL
        {"FLOOR", "1"},
        {"EAST_WALL", "2"},  // same materials, thicker concrete
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wall);
        const NXMLNode* wall = FindByName(m_root, "Wall", c.wall);
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(Value(wall, "Wall_Type"), c.type);
    }
    const std::vector<const NXMLNode*> types = Section(m_root, "Wall_Types");
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(Value(types[0], "Name"), "Wall_Type_0001");
    // Layers and Thicknesses are read side by side: the n-th thickness belongs to the n-th layer
    // id. The second type differs only in its second value, 0.2 against 0.1, which is the thicker
    // concrete of EAST_WALL on layer 1.
    EXPECT_EQ(Value(types[0], "Layers"), "2 1");
    EXPECT_EQ(Value(types[0], "Thicknesses"), "0.1 0.1");
    EXPECT_EQ(Value(types[1], "Thicknesses"), "0.1 0.2");
    EXPECT_EQ(Value(types[0], "ABSBack"), "0.6");

    // A room hung under the building lands in "BuildingZone".
    const NXMLNode* store = FindByName(m_root, "Room", "STORE_AIR");
    ASSERT_NE(store, nullptr);
    // A zone has to hold the room even when the input names none. ROOM_AIR, checked next, keeps
    // the zone it came with.
    EXPECT_EQ(Value(store->GetParent()->GetParent(), "Name"), "BuildingZone");
    EXPECT_EQ(Value(FindByName(m_root, "Room", "ROOM_AIR")->GetParent()->GetParent(), "Name"), "ROOMS");

    const NXMLNode* floor = FindByName(m_root, "Wall", "FLOOR");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(Value(floor, "Category"), "9");
    // The category is still written, as 9, and the remark is a mere warning without a code, so the
    // export goes on.
    EXPECT_TRUE(HasMessage(m_link.GetWarnings(), 0, "category ADIABATIC non NDBM"));
}

TEST_F(NLinkXMLExport, MirrorAndBoundaryCategories) {
    // The document goes through the import and then the export, so the categories below must
    // survive both directions.
    ExportAndRead(Import(kRepository / "tests" / "xml" / "import" / "wall_categories.xml"));
    const struct {
        const char* wall;
        const char* category;
    } cases[] = {{"Mirrored", "5"}, {"Ground", "4"}, {"Adiabatic", "9"}, {"Inner", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wall);
        const NXMLNode* wall = FindByName(m_root, "Wall", c.wall);
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(Value(wall, "Category"), c.category);
    }
    // The adiabatic wall raises no error, even though its category lies outside the format.
    EXPECT_EQ(m_link.GetErrorCount(), 0);
}

TEST_F(NLinkXMLExport, UnreadableInputEndsAtStepOne) {
    // The stream is a temporary, destroyed at the end of this statement, so the text is on disk
    // before the converter opens the file.
    std::ofstream(m_dir / "not_dorvex.dvx", std::ios::binary) << "Hello\r\n";
    for (const char* file : {"missing.dvx", "not_dorvex.dvx"}) {
        SCOPED_TRACE(file);
        // A new converter for each file, so that a message from the first cannot satisfy the check
        // for the second.
        NLinkXML link;
        const fs::path output = m_dir / "out.xml";
        testing::internal::CaptureStdout();
        const int code = link.ConvertDorvexToNBDM(NString((m_dir / file).c_str()), NString(output.c_str()));
        const std::string console = testing::internal::GetCapturedStdout();
        // A missing file and one with foreign content are reported alike, with the same code and
        // text.
        EXPECT_EQ(code, 16051);
        EXPECT_FALSE(fs::exists(output));
        // The console shows how far the run came: the second step must not have been announced.
        EXPECT_EQ(console.find("Step 2/5"), std::string::npos);
        EXPECT_NE(console.find("filename = " + (m_dir / file).string() + "\n"), std::string::npos);
        EXPECT_TRUE(HasMessage(link.GetErrors(), 16051, "Error in reading the building file"));
    }
}

// Inputs that once broke the reader (an object dropped and leaked): the file is
// refused at step one and no document is written.
TEST_F(NLinkXMLExport, MalformedBuildingFilesAreRefused) {
    // The list holds one file but is written as a loop, so another refused file needs only its
    // name added.
    for (const char* file : {"object_number_with_leading_zero.dvx"}) {
        SCOPED_TRACE(file);
        NLinkXML link;
        const fs::path output = m_dir / "out.xml";
        testing::internal::CaptureStdout();
        const int code = link.ConvertDorvexToNBDM(NString((kFixtures / file).c_str()), NString(output.c_str()));
        testing::internal::GetCapturedStdout();
        // Not the 16051 of an unreadable file: the error found inside the building file is passed
        // on with its own code.
        EXPECT_EQ(code, 9999);
        EXPECT_FALSE(fs::exists(output));
        EXPECT_TRUE(HasMessage(link.GetErrors(), 9999, "Number 1 is used twice"));
    }
}

TEST_F(NLinkXMLExport, WriteFailureIsReturnedAndReported) {
    const fs::path dorvex = Import(kRepository / "examples" / "nbdm_two_zones" / "house.xml");
    // The folder is never created, so the output cannot be opened although the conversion itself
    // has valid input.
    const fs::path output = m_dir / "missing_folder" / "out.xml";
    // The archive's own code comes back through the converter unchanged, and the message is looked
    // up under that code together with the output path.
    EXPECT_EQ(Export(dorvex, output), NXMLArchive::kCannotOpen);
    EXPECT_TRUE(HasMessage(m_link.GetErrors(), NXMLArchive::kCannotOpen, output.string()));
}

}  // namespace
