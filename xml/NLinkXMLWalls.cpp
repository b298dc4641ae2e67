// Import of the NBDM walls and of their windows and doors: a walk down
// Building_Project / Buildings / Building / Zones / Zone / Rooms / Room / Walls
// that writes one coating pair, composition, polygon and wall command per wall.
#include <string>
#include <unordered_map>

#include "converter/NNFmtData.h"
#include "xml/NLinkXML.h"

namespace {

// Given to the unhandled-keyword warnings and some errors, to tell which import raised them.
const char kWallContext[] = "NLinkXML::AddNBDMWall";
const char kWindowContext[] = "NLinkXML::AddNBDMWindow";
const char kDoorContext[] = "NLinkXML::AddNBDMDoor";

// One value of an element, with whether the element gave it.
struct NGivenText {
    NString text;
    // Keeps an absent element apart from one present but empty; CheckKeyword receives both the
    // flag and the text.
    bool given = false;
};

// Index into both kWallSlotKeys and the values array of ImportWall. The count must stay last, as
// it sizes both.
enum NWallSlot {
    kWallID,
    kWallName,
    kWallCategory,
    kWallBoundary,
    kWallOrientation,
    kWallArea,
    kWallSlope,
    kWallType,
    kWallAdjacent,
    kWallHb,
    kWallHf,
    kWallFront,
    kWallSlotCount
};

// The order must follow NWallSlot, since SlotOf returns the position found here as the slot: "Hb"
// stands at index 9, which is kWallHb. A key inserted in one list only would shift all values
// behind it.
const char* const kWallSlotKeys[kWallSlotCount] = {
    "ID",   "Name",  "Category",  "Boundary_Temperature", "Orientation",
    "Area", "Slope", "Wall_Type", "Adjacent_Wall",        "Hb",
    "Hf",   "Front"};

// Children the wall reads later (openings) or not at all.
const char* const kWallSkippedKeys[] = {"Geosurf", "Fictive", "Windows", "Window", "Door"};

// Shared by windows and doors, so that ImportOpenings can read either with the same code and only
// swap the key table.
enum NOpeningSlot {
    kOpeningID,
    kOpeningName,
    kOpeningHeight,
    kOpeningWidth,
    kOpeningType,
    kOpeningUnusedKey,
    // A key with a slot is taken without a warning. Doors have a null key here, so a
    // Solar_Protection under a door is reported as unhandled.
    kOpeningSolarProtection,
    kOpeningLeft,
    kOpeningBottom,
    kOpeningSlotCount
};

// Both key tables must keep the order of NOpeningSlot; index 4 is the type reference,
// "Window_Type" here and "Door_Type" for doors.
const char* const kWindowSlotKeys[kOpeningSlotCount] = {
    "ID", "Name", "Height", "Width", "Window_Type", "XXXXX", "Solar_Protection", "Left", "Bottom"};
// Doors have no unused key nor solar protection: those slots never match.
const char* const kDoorSlotKeys[kOpeningSlotCount] = {"ID",    "Name",  "Height", "Width", "Door_Type",
                                                      nullptr, nullptr, "Left",   "Bottom"};

bool IsOneOf(const NString& name, const char* const* keys, int count) {
    for (int i = 0; i < count; ++i)
        if (keys[i] && name.IsEqualText(keys[i])) return true;
    return false;
}

// Returns the position of the first matching key, which callers use directly as an enum slot, or
// -1 when none matches. Null entries are stepped over.
int SlotOf(const NString& name, const char* const* keys, int count) {
    for (int i = 0; i < count; ++i)
        if (keys[i] && name.IsEqualText(keys[i])) return i;
    return -1;
}

// What the walls and openings look up in the document, gathered once per walk
// so that no wall or opening searches the document itself.
struct NWalkIndex {
    // The node pointers are borrowed from the document tree and stay null when the section is
    // absent. The tree must not change while a walk is running.
    const NXMLNode* zones = nullptr;
    const NXMLNode* windowTypes = nullptr;
    const NXMLNode* doorTypes = nullptr;
    // Wall ID -> name of the room that holds the wall; the first wall of an ID
    // wins, as a depth-first search would find it.
    std::unordered_map<std::string, NString> wallRooms;
    // Window_Type ID -> its element, first one first.
    std::unordered_map<std::string, const NXMLNode*> windowTypesById;
};

// Carries the name of the enclosing room down the tree and records it for each wall met: wall 12
// below the room "Hall" gives "12" -> "Hall". A wall without an ID isn't recorded, and one outside
// any room gets an empty name, which ImportWall treats like no adjacent volume.
void CollectWallRooms(const NXMLNode* node, const NString& roomName, NWalkIndex& index) {
    if (!node) return;
    for (int i = 0; i < node->GetChildCount(); ++i) {
        const NXMLNode* child = node->GetChild(i);
        if (!child || !child->IsElement()) continue;
        const NString& name = child->GetName();
        if (name.IsEqualText("Room")) {
            const NXMLNode* roomNameNode = child->FindChild(NString("Name"));
            // A room without a Name passes on an empty text rather than the name of a room around
            // it.
            CollectWallRooms(child, roomNameNode ? roomNameNode->GetValue() : NString(), index);
        } else if (name.IsEqualText("Wall")) {
            if (const NXMLNode* id = child->FindChild(NString("ID")))
                index.wallRooms.emplace(std::string(id->GetValue().GetText()), roomName);
        } else {
            CollectWallRooms(child, roomName, index);
        }
    }
}

// The index of the walk in progress; the outermost call owns it.
thread_local const NWalkIndex* t_walkIndex = nullptr;

// Shares one index among nested calls. The first scope on a thread builds it and publishes its
// address; scopes opened further down find the pointer set and only borrow it. Scopes have to be
// local variables, so that the owner is destroyed last.
class NWalkScope {
public:
    // A nested scope ignores its root and uses the index already there, so all scopes of one walk
    // must concern the same document.
    explicit NWalkScope(const NXMLNode& root) : m_owner(t_walkIndex == nullptr) {
        if (!m_owner) return;
        m_index.zones = NLinkXML::FindNodeByName(&root, NString("Zones"));
        m_index.windowTypes = NLinkXML::FindNodeByName(&root, NString("Window_Types"));
        m_index.doorTypes = NLinkXML::FindNodeByName(&root, NString("Door_Types"));
        CollectWallRooms(m_index.zones, NString(), m_index);
        const NXMLNode* types = m_index.windowTypes;
        for (int i = 0; types && i < types->GetChildCount(); ++i) {
            const NXMLNode* type = types->GetChild(i);
            if (!type || !type->IsElement() || !type->GetName().IsEqualText("Window_Type")) continue;
            if (const NXMLNode* id = type->FindChild(NString("ID")))
                m_index.windowTypesById.emplace(std::string(id->GetValue().GetText()), type);
        }
        // Published only once the index is complete. The pointer leads into this object, which
        // therefore must stay where it is until the destructor clears it.
        t_walkIndex = &m_index;
    }
    ~NWalkScope() {
        if (m_owner) t_walkIndex = nullptr;
    }
    // A copy of the owner would clear the pointer while the original walk still needs it.
    NWalkScope(const NWalkScope&) = delete;
    NWalkScope& operator=(const NWalkScope&) = delete;

    // The reference is valid as long as the outermost scope lives, not merely the scope it was
    // asked from.
    const NWalkIndex& Get() const { return *t_walkIndex; }

private:
    // True only for the scope that built the index; it alone clears the pointer.
    bool m_owner;
    NWalkIndex m_index;
};

// Reads the first Polygon of a Geometry into the store; the index of the new
// face, or -1 when none was added.
int ReadGeometry(NLinkXML& link, const NXMLNode* geometryNode, NPolyMesh3D* geometry) {
    if (!geometry) return -1;
    // ReadNBDMPolygon's outcome is judged by the face count: 4 faces before and 5 after give index
    // 4, an unchanged count gives -1.
    const int before = geometry->GetFaceCount();
    link.ReadNBDMPolygon(geometryNode->FindChild(NString("Polygon")), geometry);
    return geometry->GetFaceCount() > before ? geometry->GetFaceCount() - 1 : -1;
}

// The value text of a coating's absorption: the first argument of the first
// argument of the coating's command.
NString GetCoatingAbsorption(NLinkXML& link, const NString& coating) {
    NStringArray arguments;
    GetArgumentList(link.GetCommandFromName(coating), arguments);
    // Without arguments there is no first one to follow, so the absorption comes back empty.
    if (arguments.GetCount() == 0) return NString();
    return link.GetNFmtData().GetFirstArgumentFromName(arguments.GetAt(0));
}

// The second volume of a category-3 wall: the room holding its adjacent wall.
NString GetAdjacentVolume(NLinkXML& link, const NGivenText* values, const NString& roomName) {
    // Each failure that adds an error here also returns an empty name. ImportWall compares error
    // counts to avoid reporting the same wall twice.
    if (!values[kWallAdjacent].given) {
        link.AddError(18104, NString("Category=3 AND No adjacent wall for ") + roomName);
        return NString();
    }
    // Borrows the index AddNBDMWall already holds, so finding the neighbour costs one hash lookup
    // instead of a search through all zones.
    const NWalkScope scope(link.Archive.GetRoot());
    const NWalkIndex& index = scope.Get();
    if (!index.zones) {
        link.AddError(9999, NString("pNodeOfZones = NULL"));
        return NString();
    }
    // Wall IDs are compared as text, unlike type IDs, which are looked up as integers: "07" and
    // "7" are different walls here.
    const auto found = index.wallRooms.find(std::string(values[kWallAdjacent].text.GetText()));
    // The volume of a room carries the room's prepared name.
    return found == index.wallRooms.end() ? NString() : found->second;
}

// Imports one wall in a fixed order: collect the children, adjust category and orientation, check
// the keys, import the openings, find the volume on the other side, then write coatings, polygon
// and wall. Returns 18140 for an unknown wall type and 0 otherwise, including when errors were
// added or the wall was left out.
int ImportWall(NLinkXML& link, const NXMLNode* wall, int depth, const NString& zoneName,
               const NString& roomName, int polygonIndex, int secondPolygonIndex, NPolyMesh3D* geometry) {
    NGivenText values[kWallSlotCount];
    bool valid = true;
    float openingArea = 0.0f;
    // Set once this wall has added a face itself. Only then is the last face of the mesh this
    // wall's, which SetLastFaceKind below depends on.
    bool ownFace = false;

    for (int i = 0; i < wall->GetChildCount(); ++i) {
        const NXMLNode* child = wall->GetChild(i);
        if (!child || !child->IsElement()) continue;
        const NString& name = child->GetName();
        const int slot = SlotOf(name, kWallSlotKeys, kWallSlotCount);
        if (slot >= 0) {
            // The first Front counts; for the other keys a repeated element replaces the earlier
            // value.
            if (slot == kWallFront && values[slot].given) continue;
            values[slot].text = child->GetValue();
            values[slot].given = true;
        } else if (IsOneOf(name, kWallSkippedKeys, sizeof kWallSkippedKeys / sizeof *kWallSkippedKeys)) {
            continue;
        } else if (name.IsEqualText("Doors")) {
            // The doors themselves are read further down, and only when WithDoors is 1; here their
            // presence is merely reported when doors are switched off.
            if (link.WithDoors == 0) link.IssueMessage(18141, NString(), NString());
        } else if (name.IsEqualText("Geometry")) {
            if (!geometry) continue;
            const int face = ReadGeometry(link, child, geometry);
            if (face >= 0) {
                // The wall's own polygon replaces the index handed in by the caller, which
                // otherwise remains in use for AddPolygon.
                polygonIndex = secondPolygonIndex = face;
                ownFace = true;
            }
        } else {
            link.WarnUnhandledKeyword(name, NString(kWallContext));
        }
    }
    NString& wallName = values[kWallName].text;

    const float area = values[kWallArea].text.ToReal() - openingArea;
    // A smaller area leaves the text as read and only warns. The import goes on because such a
    // wall can still contain openings; the wall itself is dropped at the later 0.001 test.
    if (area >= 1e-5f)
        values[kWallArea].text = RealToString(area, 2, true);
    else
        link.AddWarning(0, NString("Surface petite ou nulle pour ") + wallName);

    int category = values[kWallCategory].text.ToInt();
    // Marked as given so that the orientation check accepts the default. For category 4 the 90
    // stays; for category 3 it is replaced by 0 further down.
    if (!values[kWallOrientation].given && (category == 3 || category == 4)) {
        values[kWallOrientation].text = "90";
        values[kWallOrientation].given = true;
    }
    if (category >= 6 && category <= 8) {
        // The literal is split after \xE9 because a hex escape takes in every hex digit that
        // follows, and the next letter, e, is one.
        link.AddWarning(0, NString("xCategory non trait\xE9"
                                   "e par Dorvex (") +
                               values[kWallCategory].text + ") for " + wallName);
        // Only the number changes: a wall of category 7 is handled as an exterior wall from here
        // on, while its text still reads 7 in messages.
        category = 1;
    }
    if (category == 3) {
        link.CheckKeyword(NString("Adjacent Wall ID"), wallName, values[kWallAdjacent].given,
                          values[kWallAdjacent].text, 18120);
        // A category-3 wall with Front 0 still goes through the checks, but neither the wall nor
        // its openings are written. An absent Front doesn't count as 0 and is left to the check of
        // code 18123.
        if (values[kWallFront].text.IsEqualText("0")) valid = false;
        // The face kind has to be set before the openings are imported, since they append faces of
        // their own and the last face would then be theirs.
        if (ownFace) geometry->SetLastFaceKind(3);
    } else if (category == 1) {
        // Includes categories 6 to 8, which were turned into 1 above.
        if (ownFace) geometry->SetLastFaceKind(2);
    } else if (category >= 10) {
        // Categories below 1 pass this test; they get no volume in the switch below and end with
        // error 18105.
        link.AddError(
            18135, NString("xInvalid category found (") + values[kWallCategory].text + ") for " + wallName);
    }

    // The checks run without a return in between, so a wall lacking both Area and Slope is checked
    // for both in one import.
    link.CheckKeyword(NString("ID"), wallName, values[kWallID].given, values[kWallID].text, 18110);
    link.CheckKeyword(NString("Name"), NString("undefined wall name"), values[kWallName].given, wallName,
                      18111);
    link.CheckKeyword(NString("Category"), wallName, values[kWallCategory].given, values[kWallCategory].text,
                      18121);
    if (category == 3) {
        // Overrides whatever orientation the document gave: a wall between two rooms is written
        // with 0.
        values[kWallOrientation].text = "0";
        link.CheckKeyword(NString("Front"), wallName, values[kWallFront].given, values[kWallFront].text,
                          18123);
    } else {
        link.CheckKeyword(NString("Orientation"), wallName, values[kWallOrientation].given,
                          values[kWallOrientation].text, 18122);
        if (!values[kWallOrientation].given) values[kWallOrientation].text = "0";
    }
    link.CheckKeyword(NString("Area"), wallName, values[kWallArea].given, values[kWallArea].text, 18124);
    link.CheckKeyword(NString("Slope"), wallName, values[kWallSlope].given, values[kWallSlope].text, 18125);
    link.CheckKeyword(NString("HF"), wallName, values[kWallHf].given, values[kWallHf].text, 18126);
    link.CheckKeyword(NString("HB"), wallName, values[kWallHb].given, values[kWallHb].text, 18127);
    link.CheckKeyword(NString("Wall Type ID"), wallName, values[kWallType].given, values[kWallType].text,
                      18128);

    const NString& orientation = values[kWallOrientation].text;
    const NString& slope = values[kWallSlope].text;
    // A wall too small to be written (the fictive wall of an exported window
    // has area 0) leaves its openings without a holder rather than naming a
    // wall that never exists.
    const NString holder = values[kWallArea].text.ToReal() < 0.001f ? NString() : wallName;
    // Openings are imported before the wall command, so an error in one of them also keeps the
    // wall from being written.
    if (link.GetErrorCount() == 0 && valid) {
        // Openings stand in their containers or straight under the wall.
        link.AddNBDMWindow(wall->FindChild(NString("Windows")), depth + 1, holder, roomName, orientation,
                           slope, openingArea, geometry);
        // The same walk over the wall itself finds openings standing directly under it. Those
        // inside Windows aren't met twice, because the walk looks at direct children only.
        link.AddNBDMWindow(wall, depth + 1, holder, roomName, orientation, slope, openingArea, geometry);
        if (link.WithDoors == 1) {
            link.AddNBDMDoor(wall->FindChild(NString("Doors")), depth + 1, holder, roomName, orientation,
                             slope, openingArea, geometry);
            link.AddNBDMDoor(wall, depth + 1, holder, roomName, orientation, slope, openingArea, geometry);
        }
    }
    if (link.GetErrorCount() != 0 || !valid) return 0;

    // Lets the test after the switch tell whether GetAdjacentVolume has added an error of its own.
    const int errorsBefore = link.GetErrorCount();
    NString secondVolume;
    // Chooses the volume on the far side: the exterior for 1, the same room for 2, the
    // neighbouring room for 3, a named boundary for 4, a mirror name built from the room for 5 and
    // the no-flux exterior for 9. A name left empty means that the wall can't be placed.
    switch (category) {
        case 1:
            secondVolume = "EXTERIOR";
            break;
        case 2:
            secondVolume = roomName;
            break;
        case 3:
            secondVolume = GetAdjacentVolume(link, values, roomName);
            break;
        case 4:
            // A boundary text unknown to NameMap leaves the volume empty and leads to error 18105.
            if (const NString* volume = link.NameMap.Find(&values[kWallBoundary].text))
                secondVolume = *volume;
            break;
        case 5:
            secondVolume = link.BuildVariableName(NString("MIRROR"), roomName);
            break;
        case 9:
            secondVolume = "EXTERIOR_WITH_NO_FLUX";
            break;
        default:
            break;
    }
    if (secondVolume.IsEmpty()) {
        // The adjacent-volume search has already said why.
        if (link.GetErrorCount() == errorsBefore) {
            if (category == 3)
                link.AddError(18103, NString("No adjacent volume for ") + wallName);
            else
                link.AddError(18105, NString("No Dorvex volume for ") + wallName);
        }
        return 0;
    }
    // Must use the same limit as the holder above. Openings were given an empty holder exactly
    // when this test drops the wall, so a different limit would let them name a wall that isn't
    // written.
    if (values[kWallArea].text.ToReal() < 0.001f) {
        link.AddWarning(0, NString("Small area for wall ") + wallName);
        return 0;
    }

    // A wall with the same room on both sides gets the room name where the others get the zone
    // name.
    const NString& zoneArgument = category == 2 ? roomName : zoneName;
    const int typeId = values[kWallType].text.ToInt();
    // DefineWallTypeList must have filled the map before, otherwise every wall ends here with
    // 18140.
    const NString* wallType = link.WallTypeMap.Find(&typeId);
    if (!wallType) {
        link.AddError(18140,
                      NString("Unable to find WallTypeID=") + values[kWallType].text + " in " + kWallContext);
        return 18140;
    }

    // Takes the type's sandwich apart to give it coatings of this wall. With "B;L1;L2;F" the count
    // is 4: B and F supply their absorption, L1 and L2 are copied, and the result is the new back
    // coating, L1, L2 and the new front coating.
    NStringArray elements;
    GetArgumentList(link.GetCommandFromName(*wallType), elements);
    const int count = elements.GetCount();
    const NString firstCoating = count > 0 ? elements.GetAt(0) : NString();
    const NString lastCoating = count > 1 ? elements.GetAt(count - 1) : NString();
    // The layers run from the back face to the front face.
    const NString backCoating =
        link.AddCoating(GetCoatingAbsorption(link, firstCoating), NString("0.9"), values[kWallHb].text);
    const NString frontCoating =
        link.AddCoating(GetCoatingAbsorption(link, lastCoating), NString("0.9"), values[kWallHf].text);
    NString composition = backCoating;
    // Starts at 1 and stops before the last element to leave out the type's own coatings. With two
    // elements or fewer nothing is copied and the composition is just the two new coatings.
    for (int i = 1; i + 1 < count; ++i) {
        composition.AppendChar(';');
        composition.AppendText(elements.GetAt(i).GetText());
    }
    composition.AppendChar(';');
    composition.AppendText(frontCoating.GetText());

    // Stays empty unless geometry is switched on and a mesh was passed; the wall is then written
    // without a polygon name.
    NString polygonName;
    if (link.WithGeometry == 1 && geometry)
        link.AddPolygon(wallName + "_POLG", &polygonIndex, *geometry, polygonName);

    int code = 0;
    NString message;
    link.AddWall(wallName, zoneArgument, composition, roomName, secondVolume, polygonName,
                 values[kWallArea].text, slope, orientation, &code, &message);
    // AddWall reports failure through code and message. The error counted here is what stops the
    // walls that follow, as the return value stays 0.
    if (code != 0) link.AddError(code, message);
    return 0;
}

// The shared walk of windows and doors; returns 0, 18138 or 18140.
int ImportOpenings(NLinkXML& link, const NXMLNode* node, bool door, const NString& wallName,
                   const NString& roomName, const NString& orientation, const NString& slope,
                   float& openingArea, NPolyMesh3D* geometry) {
    // Lets callers pass the result of FindChild directly when a wall has no Windows or Doors
    // container.
    if (!node) return 0;
    const char* const element = door ? "Door" : "Window";
    const char* const context = door ? kDoorContext : kWindowContext;
    const char* const* keys = door ? kDoorSlotKeys : kWindowSlotKeys;
    const NWalkScope scope(link.Archive.GetRoot());
    const NWalkIndex& index = scope.Get();
    // Not tested until an opening is actually found, so a document without Door_Types imports
    // normally as long as it has no doors.
    const NXMLNode* types = door ? index.doorTypes : index.windowTypes;

    for (int i = 0; i < node->GetChildCount() && link.GetErrorCount() == 0; ++i) {
        const NXMLNode* opening = node->GetChild(i);
        if (!opening || !opening->IsElement() || !opening->GetName().IsEqualText(element)) continue;
        if (!types) {
            link.AddError(18138, NString("NULL Pointer for GetNodeByClassAndID in ") + context);
            return 18138;
        }

        // Fresh for every opening, so no value carries over from the one before it.
        NGivenText values[kOpeningSlotCount];
        int face = -1;
        for (int c = 0; c < opening->GetChildCount(); ++c) {
            const NXMLNode* child = opening->GetChild(c);
            if (!child || !child->IsElement()) continue;
            const NString& name = child->GetName();
            const int slot = SlotOf(name, keys, kOpeningSlotCount);
            if (slot >= 0) {
                values[slot].text = child->GetValue();
                values[slot].given = true;
            } else if (!door && name.IsEqualText("Category")) {
                continue;
            } else if (name.IsEqualText("Geometry")) {
                if (!geometry) continue;
                face = ReadGeometry(link, child, geometry);
                // Marks the face just added, which is the last one of the mesh at this moment.
                if (face >= 0) geometry->SetLastFaceKind(6);
            } else {
                link.WarnUnhandledKeyword(name, NString(context));
            }
        }
        const NString& name = values[kOpeningName].text;
        const NString& height = values[kOpeningHeight].text;
        const NString& width = values[kOpeningWidth].text;
        const NString& type = values[kOpeningType].text;

        link.CheckKeyword(NString("ID"), name, values[kOpeningID].given, values[kOpeningID].text, 18110);
        link.CheckKeyword(NString("Name"), NString("undefined wall name"), values[kOpeningName].given, name,
                          18111);
        // Orientation and slope come from the wall, not from the opening, hence the constant true.
        link.CheckKeyword(NString("Orientation"), name, true, orientation, 18122);
        link.CheckKeyword(NString("Height"), name, values[kOpeningHeight].given, height, 18130);
        link.CheckKeyword(NString("Width"), name, values[kOpeningWidth].given, width, 18131);
        link.CheckKeyword(NString("Slope"), name, true, slope, 18125);
        link.CheckKeyword(NString(door ? "Door Type" : "Window Type"), name, values[kOpeningType].given, type,
                          18133);
        if (link.GetErrorCount() != 0) break;

        const float area = height.ToReal() * width.ToReal();
        // The reference sums the openings over all the calls made for one wall: 1.2 by 1.5 adds
        // 1.8.
        openingArea += area;
        // AddWindow and AddDoor take width and height but no area; it is handed to the link
        // separately for each opening.
        link.SetArea(RealToString(area, 2, true));

        const NString firstVolume = roomName;
        // Openings lead from the room to the exterior whatever the category of their wall.
        const NString secondVolume("EXTERIOR");
        const int typeId = type.ToInt();
        // For a door the name found selects the sandwich to build; for a window the lookup only
        // confirms that the type ID is known.
        const NString* typeName = (door ? link.DoorTypeMap : link.WindowTypeMap).Find(&typeId);
        if (!typeName) {
            link.AddError(
                18140, NString(door ? "Unable to find DoorTypeID=" : "Unable to find WindowTypeID=") + type +
                           " in " + context);
            return 18140;
        }

        NString glazingFraction;
        if (!door) {
            // Searched by the ID's text, whereas the map above goes by its integer value, so the
            // reference must be spelled exactly as in the Window_Type.
            const auto found = index.windowTypesById.find(std::string(type.GetText()));
            const NXMLNode* windowType = found == index.windowTypesById.end() ? nullptr : found->second;
            if (!windowType) {
                link.AddError(18138, NString("Noeud non trouv\xE9 pour Window_Type"));
                return 18138;
            }
            const NXMLNode* fraction = windowType->FindChild(NString("Glazing_fraction"));
            if (!fraction) {
                link.AddError(18139, NString("xValeur non trouv\xE9"
                                             "e pour Glazing_fraction"));
                // Leaves the loop and returns 0; the failure is visible only through the error
                // count.
                break;
            }
            glazingFraction = fraction->GetValue();
        }

        NString polygonName;
        if (link.WithGeometry == 1 && geometry)
            link.AddPolygon(name + "_POLG", &face, *geometry, polygonName);

        int code = 0;
        NString message;
        if (door) {
            NString sandwich;
            link.BuildDoorSandwich(sandwich, *typeName, NString("1.1"), NString("2.2"));
            link.AddDoor(name, wallName, sandwich, firstVolume, secondVolume, polygonName, width, height,
                         slope, orientation, NString("3"), NString(), &code, &message);
        } else {
            // Type ID 2002 takes the double-pane default and every other ID the single-pane one.
            // The comparison is on text, so only exactly that spelling matches.
            const NString sandwich = type.IsEqualText("2002")
                                         ? NNeutFrmt::GetDefaultGlassSandwichDoublePaneName()
                                         : NNeutFrmt::GetDefaultGlassSandwichSinglePaneName();
            link.AddWindow(name, wallName, sandwich, firstVolume, secondVolume, polygonName, width, height,
                           slope, orientation, NString("9"), glazingFraction, &code, &message);
        }
        if (code != 0) link.AddError(code, message);
    }
    return 0;
}

}  // namespace

// Goes down the tree by calling itself, picking up the zone name at Zone and the room name at
// Room, until ImportWall receives both. Elements with other names are passed over without a
// warning.
int NLinkXML::AddNBDMWall(const NXMLNode* node, int depth, const NString& zoneName, const NString& roomName,
                          int polygonIndex, int secondPolygonIndex, NPolyMesh3D* geometry) {
    if (!node) return 0;
    // The outermost call builds the index here; the recursive calls and the opening imports below
    // it borrow it.
    const NWalkScope scope(Archive.GetRoot());
    for (int i = 0; i < node->GetChildCount(); ++i) {
        // After an error the remaining children are merely counted through, at this level and at
        // each level above.
        if (GetErrorCount() != 0) continue;
        const NXMLNode* child = node->GetChild(i);
        if (!child || !child->IsElement()) continue;
        const NString& name = child->GetName();
        if (name.IsEqualText("Zone")) {
            const NXMLNode* zoneNameNode = child->FindChild(NString("Name"));
            CheckKeywordNode(NString("Name"), NString("undefined zone"), zoneNameNode, 18111);
            if (GetErrorCount() == 0)
                AddNBDMWall(child, depth + 1, zoneNameNode ? zoneNameNode->GetValue() : NString(), NString(),
                            polygonIndex, secondPolygonIndex, geometry);
        } else if (name.IsEqualText("Room")) {
            const NXMLNode* roomNameNode = child->FindChild(NString("Name"));
            if (!roomNameNode || roomNameNode->GetValue().IsEmpty()) {
                AddError(18111, NString("Nom absent pour une ROOM\n"));
                continue;
            }
            // Goes straight to the Walls container, so other children of the room aren't visited.
            // A room without one passes null, which returns at once.
            AddNBDMWall(child->FindChild(NString("Walls")), 0, zoneName, roomNameNode->GetValue(),
                        polygonIndex, secondPolygonIndex, geometry);
        } else if (name.IsEqualText("Wall")) {
            // Only an unknown wall type ends this loop with a code. The recursive calls above
            // ignore that code and stop through the error count instead.
            if (ImportWall(*this, child, depth, zoneName, roomName, polygonIndex, secondPolygonIndex,
                           geometry) == 18140)
                return 18140;
        } else if (name.IsEqualText("Building_Project") || name.IsEqualText("Buildings") ||
                   name.IsEqualText("Building") || name.IsEqualText("Zones") || name.IsEqualText("Rooms")) {
            // Containers pass the zone name on but clear the room name, since no room encloses
            // what lies below them.
            AddNBDMWall(child, depth + 1, zoneName, NString(), polygonIndex, secondPolygonIndex, geometry);
        }
    }
    return 0;
}

// An empty wallName means that the opening has no written wall to belong to. The area of each
// window is added to openingArea, which the caller must have initialised.
int NLinkXML::AddNBDMWindow(const NXMLNode* node, int depth, const NString& wallName, const NString& roomName,
                            const NString& orientation, const NString& slope, float& openingArea,
                            NPolyMesh3D* geometry) {
    return ImportOpenings(*this, node, false, wallName, roomName, orientation, slope, openingArea, geometry);
}

// Same walk as for windows with the door keys and Door_Types. ImportWall calls it only when
// WithDoors is 1; there is no such test here.
int NLinkXML::AddNBDMDoor(const NXMLNode* node, int depth, const NString& wallName, const NString& roomName,
                          const NString& orientation, const NString& slope, float& openingArea,
                          NPolyMesh3D* geometry) {
    return ImportOpenings(*this, node, true, wallName, roomName, orientation, slope, openingArea, geometry);
}
