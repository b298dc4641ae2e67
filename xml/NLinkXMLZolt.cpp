// The Zolt conversion: a Zolt XML building (zones, rooms, faces with their
// openings, U-value definitions with layers) becomes an NBDM document, built in
// a second NLinkXML and written to the output file.
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "base/NSortedList.h"
#include "base/NUtilities.h"
#include "xml/NLinkXML.h"

namespace {

const char kBanner[] = "Ardel Converter ZOLT to NBDM  version 1.01";
const char kProjectName[] = "Zolt-NBDM Conversion";
const char kWrittenBy[] = "Converter 1.01 Zolt";
const char kFormatVersion[] = "NBDM V1.10";
// Written in place of a text that the input leaves out, so that the value keeps its position in
// the output.
const char kUndefined[] = "xUndefined";
const char kNotZolt[] = "Ce n'est pas un ZOLT file";
const char kRealize[] = "NLinkXML::RealizeConversionZOLTToNBDM";
const char kRoomPolygonMissing[] = "NLinkXML::RealizeConversionZOLTToNBDM : PolygonNode==NULL";
const char kPolygonMissing[] = "NLinkXML::GetZoltPolygonData : Polygon==NULL";
const char kTooManyPoints[] = "NLinkXML::GetZoltPolygonData : too many points";
const char kTypeMissing[] = "NLinkXML::RealizeConversionZOLTToNBDM : Type==NULL";
const char kWallFailed[] = "NLinkXML::RealizeConversionZOLTToNBDM erreur AddXMLWall";
const char kWindowFailed[] = "NLinkXML::RealizeConversionZOLTToNBDM erreur AddXMLWindow";
const char kDoorFailed[] = "NLinkXML::RealizeConversionZOLTToNBDM erreur AddXMLWall(Door)";
const char kNullAreaEn[] = "Null AREA values are replaced by non zero values\n";
// The literal is split after \xE9 because a hex escape takes in the hex digits that follow it, and
// the next letter, e, is one.
const char kNullAreaFr[] =
    "Les valeurs AREA nulles sont remplac\xE9"
    "es par des valeurs non nulles\n";

constexpr int kFailure = 9999;
constexpr int kWriterFailed = 18140;
constexpr int kSmallArea = 18134;
constexpr int kDoorsIgnored = 18141;
// Layer and Wall_Type IDs of the U-value definitions follow the default types;
// the wall types skip 7 and 8, which the default door wall types hold.
constexpr int kFirstDefinitionLayerID = 5;
constexpr int kFirstDefinitionWallTypeID = 9;
// Kind of an opening's face in the collector.
constexpr int kOpeningKind = 6;

// Both members are texts: the code is compared with the Orientation of a face, and the azimuth is
// written as it stands, so NW gives 135 and NE gives -135.
struct NCompassPoint {
    const char* code;
    const char* azimuth;
};

// The 22.5-degree grid: south 0, west positive, east negative.
const NCompassPoint kCompass[] = {
    {"N", "180"},     {"NE", "-135"},   {"SSE", "-22.5"},  {"NNE", "-157.5"}, {"W", "90"},
    {"NW", "135"},    {"SEE", "-67.5"}, {"NEE", "-112.5"}, {"S", "0"},        {"SE", "-45"},
    {"SSW", "22.5"},  {"NNW", "157.5"}, {"E", "-90"},      {"SW", "45"},      {"SWW", "67.5"},
    {"NWW", "112.5"}, {"H", "0"},
};

// The members follow the order in which WriteZoltDefaults passes them to AddXMLMaterial, whose
// names are matched to values by position.
struct NDefaultLayer {
    const char* id;
    const char* name;
    const char* conductivity;
    const char* capacity;
    const char* density;
};

// The default types below refer to these layers by ID, so renumbering one means changing their
// lists too. A fifth layer would collide with kFirstDefinitionLayerID.
const NDefaultLayer kDefaultLayers[] = {
    {"1", "Concrete", "2", "1000", "2450"},
    {"2", "Plaster", "0.25", "1000", "825"},
    {"3", "Insulation", "0.04", "900", "400"},
    {"4", "Wood", "0.11", "350", "350"},
};

// The layers and thicknesses members are blank-separated lists matched by position: "1 3 2" with
// "0.013 0.08 0.2" gives layer 3 the thickness 0.08.
struct NDefaultType {
    const char* id;
    const char* name;
    const char* layers;
    const char* thicknesses;
};

// ClassifyZoltFace picks from these by literal ID, for example 5 for a wall between two rooms, so
// the numbering must stay the same in both places.
const NDefaultType kDefaultWallTypes[] = {
    {"1", "External Ceiling", "1 3 2", "0.013 0.08 0.2"}, {"2", "Internal Floor", "2 1", "0.2 0.08"},
    {"3", "External Floor", "3 1", "0.2 0.08"},           {"4", "External Wall", "1 3 2", "0.013 0.08 0.2"},
    {"5", "Internal Wall", "2 3 2", "0.013 0.054 0.013"}, {"6", "Roof", "2 3 2", "0.013 0.054 0.013"},
};
// Door types are numbered separately from wall types, so 1 and 2 occur in both lists. Layer 4 of
// the default layers is their single layer.
const NDefaultType kDefaultDoorTypes[] = {
    {"1", "External Door", "4", "0.04"},
    {"2", "Internal Door", "4", "0.04"},
};
const NDefaultType kDoorWallTypes[] = {
    {"7", "External Door", "4", "0.04"},
    {"8", "Internal Door", "4", "0.04"},
};

// This list has no U_frame, unlike the one of the same name beside the element writers. Both are
// local to their source file, so they do not clash. The seven values below pair with these names
// by position.
const char* const kWindowTypeNames[] = {
    "ID", "Name", "Neutral_ID", "N_glazings", "U_glazings", "Solar_absorptance_glazing", "Glazing_fraction"};
const char* const kWindowTypeValues[] = {"1", "Default_Window_Type", "1", "1", "1", "1", "1"};

// The room loop builds its values in this order, so a change here needs the same change there.
const char* const kRoomAttributeNames[] = {"Name", "ID", "Area", "Volume"};

// What the conversion knows of a written room.
struct NZoltRoom {
    NString zone;  // RefZone
    // Points into the output document's tree and owns nothing, so it may be used just as long as
    // that document lives.
    NXMLNode* walls = nullptr;
};

// UIDs in CompareStrings order; a new entry goes after its equals, so a look-up
// gives the first one entered.
template <class T>
using NUidMap = std::multimap<NString, T, NTextLess>;

// Gives a pointer to the value held in the map, or null for an unknown UID. Entries added later
// leave the pointer valid, since a multimap does not move its elements.
template <class T>
const T* FindUid(const NUidMap<T>& map, const NString& uid) {
    // find may answer any of several equal UIDs; the first one entered is the
    // lowest of them.
    const auto it = map.lower_bound(uid);
    // lower_bound may stop at a greater key: looking up B in a map of A and C lands on C. The
    // second comparison tells that case from a real match.
    return it == map.end() || map.key_comp()(uid, it->first) ? nullptr : &it->second;
}

// The wanted elements of the subtree in document order; a match is not searched further.
void CollectElements(const NXMLNode& top, const char* name, std::vector<const NXMLNode*>& found) {
    // One level of the walk: the node and the index of its next child. The explicit stack keeps
    // the depth of the input off the call stack.
    struct Frame {
        const NXMLNode* node;
        int next;
    };
    std::vector<Frame> stack{{&top, 0}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next >= frame.node->GetChildCount()) {
            stack.pop_back();
            continue;
        }
        // The index moves on before a child is pushed, so the parent resumes at the next sibling.
        // It also has to happen now because push_back may move the frames and leave this reference
        // dangling.
        const NXMLNode* child = frame.node->GetChild(frame.next++);
        if (!child || !child->IsElement()) continue;
        if (child->GetName().IsEqualText(name))
            found.push_back(child);
        else
            stack.push_back({child, 0});
    }
}

// The first element so named below the node, depth first; null when none.
const NXMLNode* FindDescendant(const NXMLNode& top, const char* name) {
    // The search starts at the children, so the node itself is never the answer, even if it has
    // the wanted name.
    for (int i = 0; i < top.GetChildCount(); ++i)
        if (const NXMLNode* found = NLinkXML::FindNodeByName(top.GetChild(i), NString(name))) return found;
    return nullptr;
}

// The direct element children so named, in order.
void CollectChildren(const NXMLNode* parent, const char* name, std::vector<const NXMLNode*>& found) {
    // A null parent simply adds nothing. Matches are appended to what the list already holds, so a
    // caller reusing a list must clear it first.
    if (!parent) return;
    for (int i = 0, n = parent->GetChildCount(); i < n; ++i) {
        const NXMLNode* child = parent->GetChild(i);
        if (child && child->IsElement() && child->GetName().IsEqualText(name)) found.push_back(child);
    }
}

// A value of the node: the first child with exactly that name.
struct NZoltValue {
    NString text;
    // Tells a missing child from one with an empty value; text is empty in both cases.
    bool given = false;
};

// The node must not be null, as it is used without a test.
NZoltValue GetValue(const NXMLNode* node, const char* name) {
    NZoltValue value;
    const NXMLNode* child = node->FindChild(NString(name));
    if (child) {
        value.text = child->GetValue();
        value.given = true;
    }
    return value;
}

// The fallback replaces a missing value only. A child that is present but empty stays empty.
NString ValueOr(const NZoltValue& value, const char* fallback) {
    return value.given ? value.text : NString(fallback);
}

// Names of zones and rooms: no high-bit characters and none of the characters
// that the neutral format reads as separators.
NString CleanDescription(const NString& description) {
    // "Hall (1/2)" becomes "Hall [1_2]".
    NString text = description;
    text.DashAfterHighChars();
    text.ReplaceChar('/', '_');
    text.ReplaceChar('(', '[');
    text.ReplaceChar(')', ']');
    return text;
}

// The NBDM room-name encoding that the import undoes.
NString EncodeRoomName(const NString& name) {
    // The blanks are replaced before the conversion, so "ROOM_Salon nord_3" reaches
    // ConvertRoomName as "ROOM_Salon@nord_3".
    NString text = name;
    text.RemoveAccents();
    text.ReplaceChar(' ', '@');
    return NLinkXML::ConvertRoomName(text, 1);
}

// Twice the area vector of a closed outline (Newell's sums), so that any
// planar outline, concave ones included, gives its area and normal.
NVec3 AreaVector(const NPointList& points, int first, int end) {
    // For the unit square (0,0,0), (1,0,0), (1,1,0), (0,1,0) the sums are 0, 0 and 2, so half the
    // length is the area 1 and the direction is the normal. Reversing the order of the points
    // flips the normal.
    double x = 0.0, y = 0.0, z = 0.0;
    for (int i = first; i < end; ++i) {
        const NVec3& a = points[i];
        // The last point is joined to the first, so the outline need not repeat it. If it does,
        // the extra edge has no length and adds nothing.
        const NVec3& b = points[i + 1 < end ? i + 1 : first];
        x += (static_cast<double>(a.y) - b.y) * (static_cast<double>(a.z) + b.z);
        y += (static_cast<double>(a.z) - b.z) * (static_cast<double>(a.x) + b.x);
        z += (static_cast<double>(a.x) - b.x) * (static_cast<double>(a.y) + b.y);
    }
    return NVec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

NString LengthText(float value) {
    // Adding zero turns a negative zero into zero, so no "-0" is written.
    return RealToString(value + 0.0f, 3, true);
}

NStringArray MakeTexts(std::initializer_list<NString> texts) {
    NStringArray array;
    for (const NString& text : texts) array.Add(text);
    return array;
}

// The Windows or Doors container of a written wall: its value child, added when
// the writer left it out.
NXMLNode* OpeningContainer(NXMLNode* wall, const char* name) {
    // The second window of a wall finds the container that the first one used, so all of them end
    // up in one list.
    NXMLNode* container = wall->FindChild(NString(name));
    return container ? container : AddClosedChild(wall, name);
}

}  // namespace

// Reads the input, checks that it is a Zolt file, converts it and prints the report. The result is
// 0 or the code of the step that failed.
int NLinkXML::ConvertZoltFileToNBDM(const NString& directory, const NString& input, const NString& output,
                                    int mode) {
    // The data files of the directory serve only the NBDM import; no mode is defined.
    (void)directory;
    (void)mode;
    PrintTitle(NString(kBanner));
    const bool french = GetFrenchFlag() != 0;
    // Split after the escape for the same reason as kNullAreaFr.
    PrintText(NString(french ? "Fichier entr\xE9"
                               "e"
                             : "Input  file") +
              " = " + input + "\n");
    PrintText(NString(french ? "Fichier sortie" : "Output file") + " = " + output + "\n\n");
    // Messages and data of an earlier run are dropped before reading, so the report covers this
    // conversion alone.
    ClearMessages();
    ResetData();

    PrintText(NString("\nStep 1/2\n"));
    int code = ReadXMLFile(input);
    if (code == 0) {
        PrintText(NString("Step 2/2\n"));
        // A file that reads as XML is accepted as Zolt when it has a UValueGroups element.
        if (!FindNodeByName(&Archive.GetRoot(), NString("UValueGroups"))) {
            AddError(kFailure, NString(kNotZolt));
            code = kFailure;
        } else {
            code = RealizeConversionZOLTToNBDM(output, nullptr);
        }
    }
    // This part runs after a failure too, since the report is where the collected errors are
    // shown.
    RemoveDuplicates();
    PrintReport();
    return code;
}

// The order of the phases matters. Types come first because faces look up uValueMap; zones come
// before rooms and rooms before faces, because each phase finds its parent by UID among what the
// phase before has entered. A zone, room or face with a broken reference is reported and skipped,
// and the rest continues. The collector may be null; it receives the outlines as they are read.
int NLinkXML::RealizeConversionZOLTToNBDM(const NString& output, NZoltPolygonCollector* collector) {
    const bool french = GetFrenchFlag() != 0;
    const NXMLNode& input = Archive.GetRoot();

    // The output document lives in its own converter; its messages come back here.
    NLinkXML document;
    document.SetFrenchFlag(GetFrenchFlag());
    document.Archive.SetFrenchFlag(GetFrenchFlag());
    document.WithGeometry = WithGeometry;
    document.WithDoors = WithDoors;
    document.WithNBDMOutput = WithNBDMOutput;
    NXMLNode& root = document.Archive.GetRoot();
    root.RemoveAllChildren();
    NXMLNode* building =
        AddBuildingFrame(root, NString(kProjectName), NString(kWrittenBy) + " : " + kFormatVersion);

    // The types stand before the zones in the document.
    NTextPairMap uValueMap;
    // Fills the map from the UID of a U-value definition to its Wall_Type ID, which the face loop
    // reads.
    WriteZoltDefaults(building, uValueMap);

    // Zones.
    NXMLNode* zones = AddClosedChild(building, "Zones");
    // From zone UID to the Rooms node in the output. If two zones share a UID, both are written
    // but the rooms go to the first.
    NUidMap<NXMLNode*> zoneRooms;
    std::vector<const NXMLNode*> collected;
    CollectElements(input, "Zone", collected);
    int zoneCounter = 0;
    for (const NXMLNode* zone : collected) {
        const NZoltValue uid = GetValue(zone, "UID");
        const NString name = CleanDescription(GetValue(zone, "Description").text);
        if (!uid.given || uid.text.IsEmpty()) {
            // No room can name it.
            AddWarning(kFailure,
                       NString(kRealize) + " : Zone without UID skipped (Description=" + name + ")");
            continue;
        }
        NXMLNode* element = AddClosedChild(zones, "Zone");
        AddClosedChild(element, "Name", name);
        // The counter moves for written zones only, so the IDs have no gaps: of three zones whose
        // second has no UID, the others get 0 and 1.
        AddClosedChild(element, "ID", NString(zoneCounter));
        AddClosedChild(element, "Area", NString("9999"));
        zoneRooms.emplace(uid.text, AddClosedChild(element, "Rooms"));
        ++zoneCounter;
    }

    // Rooms.
    NUidMap<NZoltRoom> rooms;
    // CollectElements appends, so without clearing, the zones would be handled again as rooms.
    collected.clear();
    CollectElements(input, "Room", collected);
    int roomTotal = 0;
    const NStringArray roomNames = MakeTexts(
        {kRoomAttributeNames[0], kRoomAttributeNames[1], kRoomAttributeNames[2], kRoomAttributeNames[3]});
    for (int position = 0; position < static_cast<int>(collected.size()); ++position) {
        const NXMLNode* room = collected[position];
        const NZoltValue uid = GetValue(room, "UID");
        const NString description = CleanDescription(GetValue(room, "Description").text);
        const NZoltValue refZone = GetValue(room, "RefZone");
        if (!uid.given || uid.text.IsEmpty()) {
            AddError(kFailure,
                     NString(kRealize) + " : Room without UID skipped (Description=" + description + ")");
            continue;
        }
        // A missing RefZone is looked up as an empty text. Zones with an empty UID were never
        // entered, so this ends in the error below.
        NXMLNode* const* zoneRoomList = FindUid(zoneRooms, refZone.text);
        if (!zoneRoomList) {
            AddError(kFailure, NString(kRealize) + " : unknown RefZone=" + refZone.text +
                                   " for Room UID=" + uid.text + ", room skipped");
            continue;
        }
        NString area;
        NPointList vertices;
        // A missing or unreadable outline is reported, but the room is still written, with an
        // empty Area. Skipping it would lose its faces as well, since they need it as their
        // RefRoom.
        const NXMLNode* polygon = room->FindChild(NString("Polygon"));
        if (polygon)
            GetZoltPolygonData(polygon, NString("Room UID=") + uid.text, vertices, area, collector);
        else
            AddError(kFailure, NString(kRoomPolygonMissing) + " (Room UID=" + uid.text + ")");
        // The position keeps rooms of equal description apart: "Office" at position 4 becomes
        // ROOM_Office_4. The position is also the room's ID, so a skipped room leaves a gap in the
        // numbers.
        NString name = NString("ROOM_") + description + "_" + NString(position);
        if (WithNBDMOutput) name = EncodeRoomName(name);
        // The volume is the area times 2.5, so 20 gives 50; no height is read from the input.
        const NStringArray values =
            MakeTexts({name, NString(position), area, RealToString(area.ToReal() * 2.5f, 2, true)});
        const int index = (*zoneRoomList)->AddChildWithAttributes(NString("Room"), roomNames, values);
        NXMLNode* element = (*zoneRoomList)->GetChild(index);
        // A refused room comes back as null. It is not entered in the map, so its faces are then
        // reported with an unknown RefRoom.
        if (!element) {
            AddError(kWriterFailed,
                     NString(kRealize) + " : too many rooms in a zone (Room UID=" + uid.text + ")");
            continue;
        }
        element->SetClosed();
        // The zone's UID is kept so that a face between two rooms can be classed as inside one
        // zone or between two.
        rooms.emplace(uid.text, NZoltRoom{refZone.text, AddClosedChild(element, "Walls")});
        ++roomTotal;
    }

    // Faces.
    collected.clear();
    CollectElements(input, "Face", collected);
    // These number the written elements, while the totals below count for the summary. The two
    // differ, because an opening in a partition is written twice but counted once.
    int wallCounter = 0, windowCounter = 0, doorCounter = 0;
    int wallTotal = 0, windowTotal = 0, internalDoors = 0, externalDoors = 0;
    for (int position = 0; position < static_cast<int>(collected.size()); ++position) {
        const NXMLNode* face = collected[position];
        const NZoltValue uid = GetValue(face, "UID");
        const NString type = GetValue(face, "Type").text;
        const NZoltValue refRoom = GetValue(face, "RefRoom");
        const NZoltValue refOpposite = GetValue(face, "RefOppositeRoom");
        const NZoltValue areaValue = GetValue(face, "Area");
        const NString orientation = GetValue(face, "Orientation").text;
        const NZoltValue refUvalue = GetValue(face, "RefUvalue");
        const NString faceName = NString("Face UID=") + ValueOr(uid, kUndefined);
        if (!uid.given)
            AddWarning(kFailure, NString(kRealize) + " : Face without UID at position " + NString(position) +
                                     ", written as " + kUndefined);
        // The wall's ID is added at the end, so the two walls of one face have different names:
        // face F7 with IDs 12 and 13 gives Wall_F7_12 and Wall_F7_13.
        const NString baseName = NString("Wall_") + ValueOr(uid, kUndefined) + "_";

        // The area written is the face's own value, not the one computed from its outline. A
        // missing value becomes 9999 silently; one below 0.001, such as 0, becomes 9999 with
        // warnings.
        NString area = areaValue.given ? areaValue.text : NString("9999");
        if (areaValue.given && areaValue.text.ToReal() < 0.001f) {
            NString text;
            GetMessageText(GetFrenchFlag(), kSmallArea,
                           NString("Element FaceID=") + uid.text + " AREA= " + area, NString(), text);
            AddWarning(kSmallArea, text);
            AddWarning(0, NString(french ? kNullAreaFr : kNullAreaEn));
            area = "9999";
        }

        const NZoltRoom* room = FindUid(rooms, refRoom.text);
        if (!room) {
            AddError(kFailure, NString(kRealize) + " : unknown RefRoom=" + refRoom.text + " for " + faceName +
                                   ", face skipped");
            continue;
        }
        // An empty RefOppositeRoom counts as none, which makes the face an outer one. For a
        // partition between rooms A and B, the face whose RefRoom is A writes both walls, and the
        // one whose RefRoom is B is passed over.
        const bool hasOpposite = refOpposite.given && !refOpposite.text.IsEmpty();
        const NZoltRoom* opposite = hasOpposite ? FindUid(rooms, refOpposite.text) : nullptr;
        if (hasOpposite && !opposite) {
            AddError(kFailure, NString(kRealize) + " : unknown RefOppositeRoom=" + refOpposite.text +
                                   " for " + faceName + ", face skipped");
            continue;
        }
        // The twin face, seen from the other room, writes the partition.
        if (opposite && CompareStrings(refRoom.text, refOpposite.text) > 0) continue;
        // A ceiling between two rooms belongs first to the room above; an
        // outer ceiling has no room to swap with.
        if (opposite && type.IsEqualText("Ceiling")) std::swap(room, opposite);

        NString wallType, category, slope, hb, hf;
        // After a ceiling's swap, refOpposite no longer names the room in opposite. That does not
        // matter here, because the classification just asks whether the text is empty.
        ClassifyZoltFace(type, opposite ? refOpposite.text : NString(), room->zone,
                         opposite ? opposite->zone : NString(), wallType, category, slope, hb, hf);
        // The face's own U-value definition overrides the type chosen by class; slope, hb and hf
        // stay as classified. A reference to an unknown definition keeps the chosen type.
        if (refUvalue.given)
            if (const NString* definitionType = uValueMap.Find(&refUvalue.text)) wallType = *definitionType;

        NPointList vertices;
        NString polygonArea;
        // The number of rooms and the kind, 1 for a wall and 3 for other faces, serve only to mark
        // the outline in the collector.
        const int code =
            GetZoltFaceGeometry(face->FindChild(NString("Geometry")), faceName, opposite ? 2 : 1,
                                type.IsEqualText("Wall") ? 1 : 3, vertices, polygonArea, collector);
        // An unreadable outline ends the whole conversion before the output is written, whereas an
        // unknown room costs just that face.
        if (code != 0) return code;

        // The walls written for the face: its own room's, then the partner.
        NXMLNode* written[2] = {nullptr, nullptr};
        int wallCount = 0;
        if (WithNBDMOutput) {
            // One outline of n points is described as {0, n}, which AddXMLWall reads as polygon 0.
            // The entries are 16-bit, so the number of points has to fit.
            const NShortArray starts = [&] {
                NShortArray s;
                s.Add(0);
                s.Add(static_cast<int16_t>(vertices.GetCount()));
                return s;
            }();
            const NZoltRoom* sides[2] = {room, opposite};
            for (int side = 0; side < (opposite ? 2 : 1); ++side) {
                // With wallCounter at 6, a partition gets walls 6 and 7, each naming the other as
                // adjacent, and the next face starts at 8.
                const int id = wallCounter + side;
                NString adjacent;
                if (opposite) adjacent = NString(side == 0 ? wallCounter + 1 : wallCounter);
                // The values are matched to WallKeys by position, so the empty ones must stay.
                // AddXMLWall relies on the category being at index 3. Both sides get the same
                // outline, azimuth and film values.
                const NStringArray values =
                    MakeTexts({NString(id), baseName + NString(id), wallType, category, hb, hf,
                               NString(side == 0 ? "1" : "0"), GetZoltAzimuth(orientation), area, NString(),
                               NString(), slope, adjacent, NString(), NString(), NString()});
                NXMLNode* walls = sides[side]->walls;
                // AddXMLWall gives 0 even when it added nothing, so the child count shows whether
                // the wall is there.
                const int before = walls->GetChildCount();
                if (AddXMLWall(walls, values, vertices, starts) != 0 || walls->GetChildCount() == before) {
                    AddError(kWriterFailed, NString(kWallFailed) + " (" + faceName + ")");
                    continue;
                }
                // Filled without gaps: if the first side fails, the second goes to index 0, and
                // the loop over wallCount still sees a valid node.
                written[wallCount++] = walls->GetLastChild();
            }
        }
        wallTotal += wallCount;
        // Moves on by the planned number of walls even if one failed, so an ID already given as
        // adjacent is not used again for another face.
        wallCounter += opposite ? 2 : 1;

        std::vector<const NXMLNode*> elements;
        if (const NXMLNode* container = FindDescendant(*face, "Elements"))
            CollectChildren(container, "Element", elements);
        for (const NXMLNode* element : elements) {
            const NZoltValue elementType = GetValue(element, "Type");
            if (!elementType.given) {
                AddError(kFailure, NString(kTypeMissing) + " (" + faceName + ")");
                continue;
            }
            const NString& kind = elementType.text;
            const bool window = kind.IsEqualText("Window");
            const bool door = kind.IsEqualText("Door");
            NPointList openingVertices;
            NString openingArea, left, bottom, width, height;
            // Without output, and for elements that are neither window nor door, the geometry is
            // read just for its side effect of filling the collector.
            if (!WithNBDMOutput || (!window && !door)) {
                if (collector)
                    GetZoltElementGeometry(element, faceName, vertices, openingVertices, openingArea, left,
                                           bottom, width, height, collector);
                continue;
            }
            if (door && !WithDoors) {
                // Here -1 means doors were switched off rather than absent, and it goes to the
                // summary as it is.
                internalDoors = -1;
                externalDoors = -1;
                IssueMessage(kDoorsIgnored, NString(), NString());
                continue;
            }
            // Counted once per element, whatever the number of walls that receive it. A door is
            // internal when both walls of a partition were written.
            if (window)
                ++windowTotal;
            else if (wallCount == 2 && internalDoors >= 0)
                ++internalDoors;
            else if (wallCount != 2 && externalDoors >= 0)
                ++externalDoors;
            // The opening is skipped when its outline cannot be read (reported there).
            if (GetZoltElementGeometry(element, faceName, vertices, openingVertices, openingArea, left,
                                       bottom, width, height, collector) != 0)
                continue;
            // Each wall gets its own copy of the opening with its own number, so one window in a
            // partition uses two IDs.
            for (int w = 0; w < wallCount; ++w) {
                NXMLNode* container = OpeningContainer(written[w], window ? "Windows" : "Doors");
                if (!container) {
                    AddError(kWriterFailed,
                             NString(window ? kWindowFailed : kDoorFailed) + " (" + faceName + ")");
                    continue;
                }
                const int before = container->GetChildCount();
                int result = 0;
                if (window) {
                    // Raised before use, so openings are numbered from 1, while walls start at 0.
                    ++windowCounter;
                    result =
                        AddXMLWindow(container,
                                     MakeTexts({NString(windowCounter), kind + "_" + NString(windowCounter),
                                                NString("1"), NString(), left, bottom, height, width}),
                                     openingVertices);
                } else {
                    ++doorCounter;
                    // The door's values lack the empty fourth entry that the window's have, so the
                    // two lists are not interchangeable. In both, height comes before width.
                    result = AddXMLDoor(container,
                                        MakeTexts({NString(doorCounter), kind + "_" + NString(doorCounter),
                                                   NString("1"), left, bottom, height, width}),
                                        openingVertices);
                }
                // The same test as for walls, since the opening writers also give 0 when nothing
                // was added.
                if (result != 0 || container->GetChildCount() == before)
                    AddError(kWriterFailed,
                             NString(window ? kWindowFailed : kDoorFailed) + " (" + faceName + ")");
            }
        }
    }

    int code = 0;
    if (WithNBDMOutput) code = document.WriteXMLFormat(output);
    // Both the document and its archive collect messages, and both go away when this method
    // returns, so they are carried over here for the caller's report.
    GetErrors().AppendList(document.Archive.GetErrors());
    GetWarnings().AppendList(document.Archive.GetWarnings());
    GetErrors().AppendList(document.GetErrors());
    GetWarnings().AppendList(document.GetWarnings());
    AddErrorCount(document.GetErrorCount());

    PrintConversionSummary(french, -1, -1, roomTotal, wallTotal, windowTotal, internalDoors, externalDoors);
    // This is the code of the writing step. Errors about single rooms or faces are in the message
    // list and do not change it.
    return code;
}

// Writes the fixed layers and types and then those of the input's U-value definitions. Since the
// input is read from this object's Archive and the output goes below building, it needs the input
// file loaded beforehand.
int NLinkXML::WriteZoltDefaults(NXMLNode* building, NTextPairMap& uValueMap) {
    // The containers are created before they are filled, because the order of creation is their
    // order in the document. Below, layers and wall types are added alternately.
    NXMLNode* layers = AddClosedChild(building, "Layers");
    NXMLNode* wallTypes = AddClosedChild(building, "Wall_Types");
    NXMLNode* doorTypes = WithDoors ? AddClosedChild(building, "Door_Types") : nullptr;
    NXMLNode* windowTypes = AddClosedChild(building, "Window_Types");
    if (!layers || !wallTypes || !windowTypes || (WithDoors && !doorTypes)) return kWriterFailed;

    const NString absorption("0.6");
    for (const NDefaultLayer& layer : kDefaultLayers)
        AddXMLMaterial(layers,
                       MakeTexts({layer.id, layer.name, layer.conductivity, layer.capacity, layer.density}));
    for (const NDefaultType& type : kDefaultWallTypes)
        AddXMLWallType(wallTypes, MakeTexts({type.id, type.name, absorption, absorption, type.layers,
                                             type.thicknesses}));
    if (doorTypes)
        for (const NDefaultType& type : kDefaultDoorTypes)
            AddXMLDoorType(doorTypes, MakeTexts({type.id, type.name, absorption, absorption, type.layers,
                                                 type.thicknesses}));
    // The door wall types share their names with the door types, and the import
    // refuses two types of one name: with doors on, the door types stand alone.
    if (!doorTypes)
        for (const NDefaultType& type : kDoorWallTypes)
            AddXMLWallType(wallTypes, MakeTexts({type.id, type.name, absorption, absorption, type.layers,
                                                 type.thicknesses}));
    if (NXMLNode* window = windowTypes->GetChild(windowTypes->AddChildWithAttributes(
            NString("Window_Type"), NStringArray::FromTexts(kWindowTypeNames),
            NStringArray::FromTexts(kWindowTypeValues))))
        window->SetClosed();

    std::vector<const NXMLNode*> definitions;
    CollectElements(Archive.GetRoot(), "UValueDefinition", definitions);
    // From the UID of a layer to its output ID, shared by all definitions so that a layer used in
    // several of them is found again.
    NUidMap<int> layerIDs;
    int nextLayerID = kFirstDefinitionLayerID;
    int nextTypeID = kFirstDefinitionWallTypeID;
    for (const NXMLNode* definition : definitions) {
        const NZoltValue uid = GetValue(definition, "UID");
        std::vector<const NXMLNode*> definitionLayers;
        if (const NXMLNode* container = FindDescendant(*definition, "Layers"))
            CollectChildren(container, "Layer", definitionLayers);
        NString layerList, thicknessList;
        for (const NXMLNode* layer : definitionLayers) {
            // Each Layer element takes an ID and is written as a material, even if its UID has
            // occurred before.
            const int id = nextLayerID++;
            const NZoltValue layerUid = GetValue(layer, "UID");
            AddXMLMaterial(layers,
                           MakeTexts({NString(id), ValueOr(GetValue(layer, "Description"), kUndefined),
                                      ValueOr(GetValue(layer, "Lambda"), kUndefined), NString("1000"),
                                      ValueOr(GetValue(layer, "Density"), kUndefined)}));
            int layerID = id;
            if (layerUid.given && !layerUid.text.IsEmpty()) {
                layerIDs.emplace(layerUid.text, id);
                // Answers the first ID entered for the UID. If it occurs in layers 5 and 7, the
                // second one's definition refers to 5. The result cannot be null, since the UID
                // was entered on the line before.
                layerID = *FindUid(layerIDs, layerUid.text);
            } else {
                AddWarning(
                    kFailure,
                    NString("NLinkXML::WriteZoltDefaults : Layer without UID in UValueDefinition UID=") +
                        uid.text);
            }
            // The two lists grow together, so entry n of one belongs to entry n of the other:
            // layers 5 and 6 with widths 0.1 and 0.2 give "5 6" and "0.1 0.2". A missing width is
            // filled with kUndefined to keep them in step.
            layerList = layerList + NString(layerID) + " ";
            thicknessList = thicknessList + ValueOr(GetValue(layer, "Width"), kUndefined) + " ";
        }
        layerList.TrimTrailingChar(' ');
        thicknessList.TrimTrailingChar(' ');
        const NString typeID(nextTypeID++);
        AddXMLWallType(wallTypes, MakeTexts({typeID, ValueOr(GetValue(definition, "Description"), kUndefined),
                                             absorption, absorption, layerList, thicknessList}));
        // A definition without UID is still written as a type and uses up an ID, but no face can
        // refer to it.
        if (uid.given && !uid.text.IsEmpty())
            uValueMap.Insert(&uid.text, &typeID);
        else
            AddWarning(kFailure,
                       NString("NLinkXML::WriteZoltDefaults : UValueDefinition without UID, Wall_Type ID=") +
                           typeID + " is not referenced");
    }
    return 0;
}

// An unknown or empty code gives "0", the same as south.
NString NLinkXML::GetZoltAzimuth(const NString& compassCode) const {
    for (const NCompassPoint& point : kCompass)
        if (compassCode.IsEqualText(point.code)) return NString(point.azimuth);
    return NString("0");
}

// Sets all five results for each face. Only the emptiness of oppositeRoom counts; the zones are
// compared just when it is not empty.
void NLinkXML::ClassifyZoltFace(const NString& type, const NString& oppositeRoom, const NString& zone,
                                const NString& oppositeZone, NString& wallType, NString& category,
                                NString& slope, NString& hb, NString& hf) {
    const bool isWall = type.IsEqualText("Wall");
    const bool isWindow = type.IsEqualText("Window");
    const bool isFloor = type.IsEqualText("Floor");
    const bool isCeiling = type.IsEqualText("Ceiling");
    const bool isRoof = type.IsEqualText("Roof");
    const bool hasOpposite = !oppositeRoom.IsEmpty();

    // XX stays for a type that is none of the five known ones, unless the caller puts a U-value
    // definition's type in its place. A roof also starts with XX but gets 4 in both branches
    // below.
    wallType = (isWall || isWindow || isFloor || isCeiling) ? "4" : "XX";
    // 1 is an outer face, 2 a partition inside one zone, 3 a partition between zones. AddXMLWall
    // drops the Orientation for 3.
    category = !hasOpposite ? "1" : zone.IsEqual(oppositeZone) ? "2" : "3";
    slope = "90";
    hb = "1";
    hf = "1";
    // Inner film coefficients less the radiative part.
    const auto coefficient = [](float resistance) {
        // A resistance of 0.13 gives 7.692 - 4.5 = 3.192, 0.17 gives about 1.382 and 0.10 about
        // 5.5. The tiny addend keeps a zero resistance from dividing by zero.
        return RealToString(1.0f / (resistance + 1e-7f) - 0.9f * 5.0f, -3, true);
    };
    if (!hasOpposite) {
        if (isWall || isWindow || isRoof)
            wallType = "4";
        else if (isCeiling)
            wallType = "1";
        else if (isFloor)
            wallType = "3";
    } else if (isWall) {
        // An internal wall replaces just hb; hf keeps the default 1.
        wallType = "5";
        hb = coefficient(0.13f);
    } else if (isCeiling || isFloor) {
        wallType = "2";
        slope = "180";
        hb = coefficient(0.17f);
        hf = coefficient(0.10f);
    } else if (isWindow || isRoof) {
        wallType = "4";
    }
}

int NLinkXML::GetZoltPolygonData(const NXMLNode* polygon, const NString& owner, NPointList& vertices,
                                 NString& area, NZoltPolygonCollector* collector) {
    // The results are cleared first, so a failure does not leave the data of an earlier outline in
    // them. When there are too many points, vertices holds those read so far and area stays empty.
    vertices.RemoveAll();
    area.Clear();
    if (!polygon) {
        AddError(kFailure, NString(kPolygonMissing) + " (" + owner + ")");
        return kFailure;
    }
    std::vector<const NXMLNode*> points;
    CollectChildren(polygon, "Point", points);
    for (const NXMLNode* point : points) {
        NVec3 vertex(GetValue(point, "X").text.ToReal(), GetValue(point, "Y").text.ToReal(),
                     GetValue(point, "Z").text.ToReal());
        if (!vertices.Append(vertex)) {
            AddError(kFailure, NString(kTooManyPoints) + " (" + owner + ")");
            return kFailure;
        }
    }
    // The vector has twice the area as its length: a 4 by 2.5 rectangle gives 20, and so 10.
    area = RealToString(0.5f * AreaVector(vertices, 0, vertices.GetCount()).Length(), 2, true);
    if (collector) {
        NIndexedListItem face;
        for (int i = 0; i < vertices.GetCount(); ++i) {
            if (collector->Points) collector->Points->Append(vertices[i]);
            if (collector->Polygons) {
                // The index is taken before the point is added and is then the point's place in
                // the list. With 8 points present, a four-cornered outline gets 8, 9, 10 and 11.
                // Outlines do not share points.
                const int index = collector->Polygons->Points.GetCount();
                if (collector->Polygons->Points.Append(vertices[i])) face.Indexes.push_back(index);
            }
        }
        // The entry is added even if it has no indexes, because the callers mark the last face
        // after a success and must meet this outline there.
        if (collector->Polygons) collector->Polygons->Faces.push_back(face);
    }
    return 0;
}

int NLinkXML::GetZoltFaceGeometry(const NXMLNode* geometry, const NString& owner, int rooms, int kind,
                                  NPointList& vertices, NString& area, NZoltPolygonCollector* collector) {
    // A null geometry is allowed. It leads to a null polygon, which GetZoltPolygonData reports
    // with the owner's name.
    const NXMLNode* polygon = geometry ? geometry->FindChild(NString("Polygon")) : nullptr;
    const int code = GetZoltPolygonData(polygon, owner, vertices, area, collector);
    // The outline joins the collector only on success. After a failure the last face would be an
    // earlier one, or there would be none, so nothing may be marked.
    if (code == 0 && collector && collector->Polygons) {
        collector->Polygons->SetLastFaceKind(kind);
        collector->Polygons->Faces.back().Value = rooms;
    }
    return code;
}

// An Element carries its outline as a face does: Element/Geometry/Polygon/Point.
// Left and Bottom are the offsets of the outline's box from the lower left of
// the wall's box, Width and Height its size, all measured along the wall's
// horizontal direction and its in-plane upward direction (x and y for a
// horizontal wall).
int NLinkXML::GetZoltElementGeometry(const NXMLNode* element, const NString& owner,
                                     const NPointList& wallVertices, NPointList& vertices, NString& area,
                                     NString& left, NString& bottom, NString& width, NString& height,
                                     NZoltPolygonCollector* collector) {
    const NXMLNode* geometry = element ? element->FindChild(NString("Geometry")) : nullptr;
    const NXMLNode* polygon = geometry ? geometry->FindChild(NString("Polygon")) : nullptr;
    const int code = GetZoltPolygonData(polygon, NString("Element of ") + owner, vertices, area, collector);
    if (code != 0) return code;
    if (collector && collector->Polygons) collector->Polygons->SetLastFaceKind(kOpeningKind);

    NVec3 normal = AreaVector(wallVertices, 0, wallVertices.GetCount());
    // A wall without a usable outline has no normal, so the opening's own plane is used instead.
    if (normal.Length() < 1e-6f) normal = AreaVector(vertices, 0, vertices.GetCount());
    const float length = normal.Length();
    // These axes remain for a horizontal plane, and when neither outline gives a normal.
    NVec3 across(1.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f);
    if (length > 1e-6f) {
        normal = normal * (1.0f / length);
        // Close to horizontal, the x and y parts of the normal nearly vanish and cannot give a
        // stable direction.
        if (std::fabs(normal.z) < 0.999f) {
            // For the normal (0,-1,0) this gives across (1,0,0) and up (0,0,1). The z part of up
            // is positive for any normal that gets here, so up does point upward. Reversing the
            // outline turns across round, and left is then measured from the wall's other end.
            across = NVec3(-normal.y, normal.x, 0.0f);
            across = across * (1.0f / across.Length());
            up = normal.Cross(across);
        }
    }
    const auto range = [&](const NPointList& points, const NVec3& axis, float& low, float& high) {
        // An empty list gives 0 for both limits; otherwise the first point sets them, so ranges
        // entirely above or below zero come out right.
        low = high = 0.0f;
        for (int i = 0; i < points.GetCount(); ++i) {
            const float value = points[i].Dot(axis);
            if (i == 0 || value < low) low = value;
            if (i == 0 || value > high) high = value;
        }
    };
    float uLow, uHigh, vLow, vHigh, wallU, wallUHigh, wallV, wallVHigh;
    range(vertices, across, uLow, uHigh);
    range(vertices, up, vLow, vHigh);
    range(wallVertices, across, wallU, wallUHigh);
    range(wallVertices, up, wallV, wallVHigh);
    if (wallVertices.IsEmpty()) wallU = wallV = 0.0f;
    // If the wall runs from 2 to 7 along across and the opening from 3 to 4.2, left is 1 and width
    // is 1.2. An opening that reaches beyond the wall's lower limit gives a negative offset.
    left = LengthText(uLow - wallU);
    bottom = LengthText(vLow - wallV);
    width = LengthText(uHigh - uLow);
    height = LengthText(vHigh - vLow);
    return 0;
}
