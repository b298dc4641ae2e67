// Dorvex -> NBDM (code 2) -> Dorvex (code 1) on the shipped examples: what the
// two formats both carry comes back; what the export drops by design does not.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "converter/NNFmtData.h"
#include "model/NBRepData.h"
#include "model/NRing.h"
#include "model/NEntityCast.h"
#include "xml/NLinkXML.h"
#include "tests/NDataFolderTest.h"

namespace {

namespace fs = std::filesystem;

// Reduces a Dorvex file to maps of plain values keyed by name, so two files can be compared
// without regard to entity order or handles. ReadSurvivors fills an NSurvivors from a model; the
// fixture's Export and Import run the converter, and CheckRoundTrip reads the original and the
// returned file and compares them. One test looks inside the exported document instead, walking
// its nodes against the same maps. Working files go to the fixture's folder, and the original must
// be written there before it is exported.
const fs::path kRepository = RepositoryFolder();

std::string Text(const NString& text) {
    return text.GetText();
}

// What a Dorvex building holds that both formats carry, by name.
struct NSurvivors {
    struct Material {
        std::string conductivity, capacity, density;
    };
    struct Wall {
        // Built as "name:thickness " per layer, so one string comparison covers the materials,
        // their thicknesses and their order.
        std::string layers;  // materials and thicknesses, back face first
        std::string absorptions, coefficients;
        std::string area, orientation, slope, neighbour;
    };
    struct Window {
        std::string width, height;
        // Counted from the window's children; the comparisons ask only whether it equals 1.
        int glassLayers = 0;
    };
    std::map<std::string, Material> materials;
    std::map<std::string, Wall> walls;
    std::map<std::string, std::string> roomZones;
    std::map<std::string, float> roomVolumes;
    std::map<std::string, Window> windows;
};

// Areas are compared as text rounded to two decimals, so 12.5 and 12.501 both give "12.50" and
// small conversion noise does not count as a difference.
std::string TwoDecimals(float value) {
    char text[32];
    snprintf(text, sizeof(text), "%.2f", value);
    return text;
}

// The kind of space beyond a wall seen from a room: exterior, a room, a mirror, a boundary.
std::string NeighbourKind(const NBRepData& model, NOTypData* room, NOTypData* other) {
    // The null test comes first because the later ones call methods on the pointer. The "room "
    // prefix of the last result matters too: the tests search for it to recognise a partition.
    if (!other) return "none";
    if (other->IsVEX()) return "exterior";
    if (other == room) return "same";
    if (other->IsMirror()) return "mirror";
    // Needed as an out argument; only the return value, whether the volume has an owner, decides
    // for "boundary".
    NOTypData* owner = nullptr;
    if (model.GetVolumeOwnerSR(other, owner)) return "boundary";
    return "room " + Text(other->GetName());
}

// Returns false, with the output untouched, when the model cannot be read. True says only that the
// file was read, so callers check for empty maps themselves. Names serve as keys: two walls of one
// name would share an entry, their layer texts appended and their area taken from the later one.
bool ReadSurvivors(const fs::path& path, NSurvivors& out) {
    NBRepData model;
    NString text;
    if (model.ReadDataFromFile(NString(path.c_str()), text) != 0) return false;
    // Filled in a pass of its own, before the rooms are read, so a room finds its zone wherever
    // the two stand in the ring.
    std::map<int, std::string> zoneByOwner;
    WalkRing(model.GetRing(kListObjects), [&](NEntityData* entity) {
        if (entity->IsZON()) zoneByOwner[entity->GetOwnerHandle()] = Text(entity->GetName());
    });
    WalkRing(model.GetRing(kListMaterials), [&](NEntityData* entity) {
        NMateData* material = AsMate(entity);
        // The return leaves this callback for one entity, not the whole walk. Unused materials are
        // skipped.
        if (!material || !material->IsBMT() || material->GetHandle() != 64 || !model.IsEntityUsed(material) ||
            material->GetName().IsEqualText("Soil material"))
            return;
        // Accents are removed here and in the wall layers alike, so both sides of a comparison use
        // the same spelling.
        out.materials[Text(material->GetName().GetWithoutAccents())] = {
            Text(material->GetText(3)), Text(material->GetText(4)), Text(material->GetText(5))};
    });
    WalkRing(model.GetRing(kListObjects), [&](NEntityData* entity) {
        NOTypData* object = AsObject(entity);
        if (!object) return;
        // Mirrors and solid layers are volumes too, but not rooms, and the owner test below drops
        // boundary volumes the same way NeighbourKind recognises them.
        if (object->IsVIN() && !object->IsMirror() && !model.IsSolidLayer(object)) {
            NOTypData* owner = nullptr;
            if (model.GetVolumeOwnerSR(object, owner)) return;
            // A zone's owner handle is the handle of its room, which is why the room's own handle
            // is the key. A room without a zone gets an empty text, so losing a zone shows up as a
            // difference.
            const auto zone = zoneByOwner.find(object->GetHandle());
            out.roomZones[Text(object->GetName())] = zone == zoneByOwner.end() ? "" : zone->second;
            out.roomVolumes[Text(object->GetName())] = object->CheckSurface();
        }
        if (!object->IsWAL() && !object->IsWND()) return;
        std::vector<NEntityData*> children;
        // Copied to a vector so that the first and last children can be left out by index.
        WalkRing(object->GetChildren(), [&](NEntityData* child) { children.push_back(child); });
        if (object->IsWND()) {
            NSurvivors::Window& window = out.windows[Text(object->GetName())];
            window.width = Text(object->GetText(4));
            window.height = Text(object->GetText(5));
            // The first and last children are skipped: of five, indices 1 to 3 are read. Writing i
            // + 1 < size() keeps an empty list harmless, where size() - 1 would wrap round to a
            // huge unsigned value.
            for (size_t i = 1; i + 1 < children.size(); ++i) {
                const NEntityData* material = children[i]->GetFirstEnd();
                if (children[i]->IsClassND() && material && material->IsGLS()) ++window.glassLayers;
            }
            return;
        }
        NSurvivors::Wall& wall = out.walls[Text(object->GetName())];
        for (size_t i = 1; i + 1 < children.size(); ++i) {
            const NMateData* material = AsMate(children[i]->GetFirstEnd());
            if (!material) continue;
            // PAN materials supply the surface values; the other materials are the layers proper.
            // Both are appended in child order, so a wall that came back reversed would differ
            // unless it is symmetrical.
            if (material->IsPAN()) {
                wall.absorptions += Text(material->GetText(2)) + " ";
                wall.coefficients += Text(material->GetText(9)) + " ";
            } else {
                wall.layers += Text(material->GetName().GetWithoutAccents()) + ":" +
                               Text(AsEnet(children[i])->GetText(3)) + " ";
            }
        }
        wall.area = TwoDecimals(object->CheckSurface());
        wall.orientation = Text(object->GetText(7));
        wall.slope = Text(object->GetText(8));
        // The neighbour is judged from the first volume towards the second, so the order in which
        // the model gives them is part of what is compared.
        NOTypData* first = nullptr;
        NOTypData* second = nullptr;
        model.GetHandleEntities(object, first, second);
        wall.neighbour = NeighbourKind(model, first, second);
    });
    return true;
}

// Each conversion uses a new NLinkXML, so nothing held by one converter can help the next to pass.
class NBDMRoundTrip : public NDataFolderTest {
protected:
    // Zero means both a zero return code and no recorded error; with a zero code the error count
    // is returned instead.
    int Import(const fs::path& input, const fs::path& output) {
        NLinkXML link;
        // GoogleTest allows one stdout capture at a time, so it must be closed before the next
        // conversion. The captured text is discarded.
        testing::internal::CaptureStdout();
        const int code =
            link.ConvertNBDMToDorvex(Directory(), NString(input.c_str()), NString(output.c_str()));
        testing::internal::GetCapturedStdout();
        return code != 0 ? code : link.GetErrorCount();
    }
    int Export(const fs::path& input, const fs::path& output) {
        NLinkXML link;
        testing::internal::CaptureStdout();
        const int code = link.ConvertDorvexToNBDM(NString(input.c_str()), NString(output.c_str()));
        testing::internal::GetCapturedStdout();
        return code != 0 ? code : link.GetErrorCount();
    }

    // Exports the Dorvex file, imports the document and compares what survives;
    // a ".mrv" output takes the geometry too, so the export must import there as well.
    void CheckRoundTrip(const fs::path& original, const char* backName = "back.dvx") {
        const fs::path xml = m_dir / "exported.xml";
        const fs::path back = m_dir / backName;
        // A failed ASSERT leaves this helper at once, so the later steps never read a file that
        // was not produced.
        ASSERT_EQ(Export(original, xml), 0);
        ASSERT_EQ(Import(xml, back), 0);
        NSurvivors before;
        NSurvivors after;
        ASSERT_TRUE(ReadSurvivors(original, before));
        ASSERT_TRUE(ReadSurvivors(back, after));

        // Without this check an empty map would let the loop below pass without comparing
        // anything.
        EXPECT_FALSE(before.materials.empty());
        // The loops run over the original's entries, so something lost is reported, while an extra
        // entry in the returned file is not.
        for (const auto& [name, material] : before.materials) {
            SCOPED_TRACE("material " + name);
            const auto found = after.materials.find(name);
            ASSERT_NE(found, after.materials.end());
            EXPECT_EQ(found->second.conductivity, material.conductivity);
            EXPECT_EQ(found->second.capacity, material.capacity);
            EXPECT_EQ(found->second.density, material.density);
        }
        EXPECT_FALSE(before.walls.empty());
        for (const auto& [name, wall] : before.walls) {
            SCOPED_TRACE("wall " + name);
            const auto found = after.walls.find(name);
            ASSERT_NE(found, after.walls.end());
            EXPECT_EQ(found->second.layers, wall.layers);
            EXPECT_EQ(found->second.absorptions, wall.absorptions);
            EXPECT_EQ(found->second.coefficients, wall.coefficients);
            EXPECT_EQ(found->second.area, wall.area);
            // A partition travels without its orientation.
            if (wall.neighbour.rfind("room ", 0) != 0) {
                EXPECT_EQ(found->second.orientation, wall.orientation);
            }
            EXPECT_EQ(found->second.slope, wall.slope);
            EXPECT_EQ(found->second.neighbour, wall.neighbour);
        }
        for (const auto& [name, zone] : before.roomZones) {
            SCOPED_TRACE("room " + name);
            const auto found = after.roomZones.find(name);
            ASSERT_NE(found, after.roomZones.end());
            EXPECT_EQ(found->second, zone);
            // The lookup above has already proved the name present, so operator[] does not insert
            // a zero volume here.
            EXPECT_FLOAT_EQ(after.roomVolumes[name], before.roomVolumes[name]);
        }
        EXPECT_FALSE(before.windows.empty());
        for (const auto& [name, window] : before.windows) {
            SCOPED_TRACE("window " + name);
            const auto found = after.windows.find(name);
            ASSERT_NE(found, after.windows.end());
            EXPECT_EQ(found->second.width, window.width);
            EXPECT_EQ(found->second.height, window.height);
            // Only single glazing against the rest is compared: two panes coming back as three
            // would pass, two coming back as one would not.
            EXPECT_EQ(found->second.glassLayers == 1, window.glassLayers == 1);
        }
    }
};

// The neutral-format road files windows beside their walls, under the zone:
// they travel on fictive walls (Area 0) and the partitions name each other.
TEST_F(NBDMRoundTrip, NeutralFormatExampleInTheDocument) {
    const fs::path dorvex = m_dir / "two_zones.dvx";
    NNFmtData data;
    testing::internal::CaptureStdout();
    const int code = data.ConvertNeutralToDORVEXFormat(
        NString((kRepository / "examples" / "two_zones" / "house.txt").c_str()), NString(dorvex.c_str()));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0);
    const fs::path xml = m_dir / "exported.xml";
    ASSERT_EQ(Export(dorvex, xml), 0);
    NSurvivors before;
    ASSERT_TRUE(ReadSurvivors(dorvex, before));

    NXMLArchive archive;
    ASSERT_EQ(archive.Read(NString(xml.c_str())), 0);
    std::map<std::string, const NXMLNode*> byName;
    std::map<std::string, std::string> zoneOfRoom;
    std::map<std::string, std::string> layerNames;
    // Depth-first walk with an explicit stack. Each entry carries the name of the zone around it,
    // which children inherit, so a Room knows its Zone at whatever depth it lies.
    std::vector<std::pair<const NXMLNode*, std::string>> stack{{&archive.GetRoot(), ""}};
    while (!stack.empty()) {
        // The pair is copied, not referenced, because pop_back destroys the stack's own element.
        const auto [node, zone] = stack.back();
        stack.pop_back();
        const std::string name = Text(node->GetChildValue(NString("Name")));
        std::string inner = zone;
        if (Text(node->GetName()) == "Zone") inner = name;
        if (Text(node->GetName()) == "Room") zoneOfRoom[name] = zone;
        if (Text(node->GetName()) == "Layer") layerNames[Text(node->GetChildValue(NString("ID")))] = name;
        // The element name is part of the key, giving for example "Wall South", so a wall and a
        // window of the same name do not collide. The pointers belong to the archive, which must
        // outlive the map.
        if (!name.empty()) byName[Text(node->GetName()) + " " + name] = node;
        for (int i = 0; i < node->GetChildCount(); ++i) stack.push_back({node->GetChild(i), inner});
    }
    const auto value = [](const NXMLNode* node, const char* key) {
        return Text(node->GetChildValue(NString(key)));
    };

    for (const auto& [name, material] : before.materials) {
        SCOPED_TRACE(name);
        // operator[] yields a null pointer for a missing name, which the next assertion catches
        // before it is used.
        const NXMLNode* layer = byName["Layer " + name];
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(value(layer, "Conductivity"), material.conductivity);
        EXPECT_EQ(value(layer, "Capacity"), material.capacity);
        EXPECT_EQ(value(layer, "Density"), material.density);
    }
    for (const auto& [name, wall] : before.walls) {
        SCOPED_TRACE(name);
        const NXMLNode* element = byName["Wall " + name];
        ASSERT_NE(element, nullptr);
        // The document's text is turned into a number and rounded like the model's area, so "12.5"
        // and "12.500" agree.
        EXPECT_EQ(TwoDecimals(NString(value(element, "Area").c_str()).ToReal()), wall.area);
        EXPECT_EQ(value(element, "Slope"), wall.slope);
        // rfind from position 0 is a prefix test: "room Hall" gives 0, "exterior" does not.
        // Partitions are expected in category 3, and all the other walls of this example in
        // category 1.
        const bool partition = wall.neighbour.rfind("room ", 0) == 0;
        EXPECT_EQ(value(element, "Category"), partition ? "3" : "1");
        if (!partition) {
            EXPECT_EQ(value(element, "Orientation"), wall.orientation);
        }
    }
    for (const auto& [name, zone] : before.roomZones) {
        SCOPED_TRACE(name);
        const NXMLNode* room = byName["Room " + name];
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(zoneOfRoom[name], zone);
        EXPECT_FLOAT_EQ(NString(value(room, "Volume").c_str()).ToReal(), before.roomVolumes[name]);
    }
    for (const auto& [name, window] : before.windows) {
        SCOPED_TRACE(name);
        const NXMLNode* element = byName["Window " + name];
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(value(element, "Width"), window.width);
        EXPECT_EQ(value(element, "Height"), window.height);
        // One glass layer is exported as type 2001, any other count as 2002, which is why the
        // round trip cannot compare exact pane counts.
        EXPECT_EQ(value(element, "Window_Type"), window.glassLayers == 1 ? "2001" : "2002");
        // Read from the direct parent, so the window must sit straight under its fictive wall,
        // with no container between them.
        EXPECT_EQ(value(element->GetParent(), "Fictive"), "1");
    }
}

TEST_F(NBDMRoundTrip, NeutralFormatExample) {
    const fs::path dorvex = m_dir / "two_zones.dvx";
    NNFmtData data;
    testing::internal::CaptureStdout();
    const int code = data.ConvertNeutralToDORVEXFormat(
        NString((kRepository / "examples" / "two_zones" / "house.txt").c_str()), NString(dorvex.c_str()));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0);
    CheckRoundTrip(dorvex);
}

TEST_F(NBDMRoundTrip, NBDMExample) {
    const fs::path dorvex = m_dir / "house.dvx";
    // The shipped document is imported first because the comparison needs a Dorvex original. The
    // baseline is therefore this first import, not the XML itself.
    ASSERT_EQ(Import(kRepository / "examples" / "nbdm_two_zones" / "house.xml", dorvex), 0);
    CheckRoundTrip(dorvex);
}

TEST_F(NBDMRoundTrip, ExportImportsBackIntoAModellerFile) {
    const fs::path dorvex = m_dir / "house.dvx";
    ASSERT_EQ(Import(kRepository / "examples" / "nbdm_two_zones" / "house.xml", dorvex), 0);
    // The same comparisons as for a ".dvx" output; only the extension changes, which makes the
    // import take the exported geometry.
    CheckRoundTrip(dorvex, "back.mrv");
}

}  // namespace
