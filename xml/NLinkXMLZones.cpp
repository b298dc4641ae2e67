// The NBDM zone import of NLinkXML: zones, the rooms of each zone, and the
// imposed-temperature spaces that category-4 walls face.
#include "base/NConstants.h"
#include "xml/NLinkXML.h"

namespace {

// ImportBoundaryWall builds its spaces from these two names: a wall with temperature "12" gives
// the volume "BOUNDARY-ROOM12" in this zone.
const char kBoundaryZone[] = "ZoneOfBoundaryTemperatures";
const char kBoundaryRoom[] = "BOUNDARY-ROOM";
// The wall category that makes a space; ImportBoundaryWall leaves other integer categories alone.
constexpr int kImposedTemperature = 4;
// The one non-zero result of AddVolumeDimension that ImportRoom lets pass without recording an
// error.
constexpr int kEmptyVolumeName = 18300;

// The type sections hold no zone, room or wall to walk.
bool IsTypeSection(const NString& name) {
    static const char* const kSections[] = {"Layers", "Wall_Types", "Window_Types", "Door_Types"};
    for (const char* section : kSections)
        if (name.IsEqualText(section)) return true;
    return false;
}

// The value of the node's last child so named; found tells whether there is one.
NString GetChildValue(const NXMLNode& node, const char* name, bool& found) {
    // There is no early exit, so among duplicates the last one wins. An element that is present
    // but empty still sets found, which keeps it apart from a missing one.
    NString value;
    found = false;
    for (int i = 0; i < node.GetChildCount(); ++i) {
        const NXMLNode* child = node.GetChild(i);
        if (!child->IsElement() || !child->GetName().IsEqualText(name)) continue;
        value = child->GetValue();
        found = true;
    }
    return value;
}

// Collects the room's direct children in one pass, then checks them, then adds the volume. A
// repeated keyword overwrites the earlier value.
void ImportRoom(NLinkXML& link, const NXMLNode& room, const NString& zoneName) {
    NString id, name, volume;
    bool idFound = false, nameFound = false, volumeFound = false;
    for (int i = 0; i < room.GetChildCount(); ++i) {
        const NXMLNode* child = room.GetChild(i);
        if (!child->IsElement()) continue;
        const NString& key = child->GetName();
        if (key.IsEqualText("ID")) {
            id = child->GetValue();
            idFound = true;
        } else if (key.IsEqualText("Name")) {
            name = child->GetValue();
            nameFound = true;
        } else if (key.IsEqualText("Volume")) {
            volume = child->GetValue();
            volumeFound = true;
        } else if (!key.IsEqualText("Area") && !key.IsEqualText("Walls")) {
            // Area and Walls are accepted but not read here, so they pass without this warning.
            link.WarnUnhandledKeyword(key, NString("NLinkXML::AddNBDMRoom"));
        }
    }
    // The checks wait for the end of the loop because keywords may come in any order, and two of
    // them take the room name as an argument.
    link.CheckKeyword(NString("ID"), name, idFound, id, 18110);
    link.CheckKeyword(NString("Name"), NString("xundefined room"), nameFound, name, 18111);
    link.CheckKeyword(NString("Volume"), name, volumeFound, volume, 18129);
    // The count belongs to the link, not to this room, so an error left by an earlier zone or room
    // also keeps this room from being added.
    if (link.GetErrorCount() != 0) return;
    int code = 0;
    NString message;
    const int result = link.AddVolumeDimension(name, zoneName, volume, &code, &message);
    if (result != 0 && result != kEmptyVolumeName) link.AddError(result, message);
}

// Makes one space per imposed temperature, however many walls face it.
void ImportBoundaryWall(NLinkXML& link, const NXMLNode& wall) {
    bool categoryFound = false, temperatureFound = false, nameFound = false;
    const NString category = GetChildValue(wall, "Category", categoryFound);
    const NString temperature = GetChildValue(wall, "Boundary_Temperature", temperatureFound);
    const NString wallName = GetChildValue(wall, "Name", nameFound);
    link.CheckKeyword(NString("Category"), NString("a fictive wall"), categoryFound, category, 18121);
    if (link.GetErrorCount() != 0) return;
    bool isInteger = false;
    // ToInt must run before isInteger is tested: with the operands swapped, the initial false
    // would turn away every wall.
    if (category.ToInt(&isInteger) != kImposedTemperature || !isInteger) return;
    // A missing temperature is only a warning, but there is no space to make for it.
    if (link.CheckKeyword(NString("Boundary_Temperature"), wallName, temperatureFound, temperature, 18132) !=
            0 ||
        !temperatureFound)
        return;
    // The key is the temperature as text, and a known key means its space was already handled.
    if (link.NameMap.Find(&temperature)) return;
    const NString volume = NString(kBoundaryRoom) + temperature;
    int code = 0;
    NString message;
    const int result = link.AddVolume(volume, NString(kBoundaryZone), temperature, &code, &message);
    if (result != 0) link.AddError(result, message);
    link.NameMap.Insert(&temperature, &volume);
}

}  // namespace

// Searches for zones at any depth but does not look for zones inside a zone. The depth is only
// passed on and limits nothing; problems are recorded on the link, since the result is 0 in all
// cases.
int NLinkXML::AddNBDMZone(const NXMLNode* node, int depth) {
    if (!node) return 0;
    for (int i = 0; i < node->GetChildCount(); ++i) {
        const NXMLNode* child = node->GetChild(i);
        if (!child->IsElement() || IsTypeSection(child->GetName())) continue;
        if (!child->GetName().IsEqualText("Zone")) {
            AddNBDMZone(child, depth + 1);
            continue;
        }
        bool found = false;
        const NString zoneName = GetChildValue(*child, "Name", found);
        CheckKeyword(NString("Name"), NString("undefined room"), found, zoneName, 18111);
        if (GetErrorCount() == 0) {
            int code = 0;
            NString message;
            const int result = AddZone(zoneName, &code, &message);
            if (result != 0) AddError(result, message);
        }
        // Runs even when the zone was not added: ImportRoom still makes its keyword checks for the
        // rooms, and its own error test then stops it from adding them.
        AddNBDMRoom(child, depth + 1, zoneName);
    }
    return 0;
}

// Finds rooms at any depth below the zone, so a grouping element between the two is allowed. A
// room is not searched for further rooms.
int NLinkXML::AddNBDMRoom(const NXMLNode* zoneNode, int depth, const NString& zoneName) {
    if (!zoneNode) return 0;
    for (int i = 0; i < zoneNode->GetChildCount(); ++i) {
        const NXMLNode* child = zoneNode->GetChild(i);
        if (!child->IsElement()) continue;
        if (child->GetName().IsEqualText("Room"))
            ImportRoom(*this, *child, zoneName);
        else
            AddNBDMRoom(child, depth + 1, zoneName);
    }
    return 0;
}

// A separate walk over the whole tree that also enters zones and rooms, since walls lie below
// them. Type sections are skipped because their entries are not walls to import.
int NLinkXML::AddNBDMBoundary(const NXMLNode* node, int depth) {
    if (!node) return 0;
    for (int i = 0; i < node->GetChildCount(); ++i) {
        const NXMLNode* child = node->GetChild(i);
        if (!child->IsElement() || IsTypeSection(child->GetName())) continue;
        if (child->GetName().IsEqualText("Wall"))
            ImportBoundaryWall(*this, *child);
        else
            AddNBDMBoundary(child, depth + 1);
    }
    return 0;
}
