// The Dorvex data to NBDM export (conversion code 2): reads a Dorvex data file
// into a building model, builds the NBDM document from its materials, walls,
// zones, rooms and windows with the element writers, and writes it.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/NBRepData.h"
#include "model/NEntityCast.h"
#include "model/NKeywords.h"
#include "model/NRing.h"
#include "xml/NLinkXML.h"

namespace {

const char kBanner[] = "Ardel Converter Dorvex -> NBDM  version 6.50g";
const char kProjectName[] = "Dorvex-NBDM Conversion";
const char kWrittenBy[] = "Ardel Converter  6.50g : NBDM V1.10";
const char kBuildingZone[] = "BuildingZone";
const char kSoilMaterial[] = "Soil material";
const char kUnusedMaterial[] = "XML_UNUSED_MATERIAL";
const char kFictiveWallPrefix[] = "WINDOW_WALL_";

// Shared by the failures reported through Error() and by a model that cannot be created.
const int kMessageCode = 18140;
const int kUnhandledVolume = 18137;
const int kInnerWindow = 18101;
const int kUnreadable = 16051;
const int kMaterialHandle = 64;

const char kNoModel[] = "Unable to create NBRepData";
const char kUnreadableModel[] = "Error in reading the building file";
const char kNoNewZone[] = "NLinkXML::ConvertDorvexToNBDM : unable to create NewZone";
const char kMaterialFailure[] = "NLinkXML::ConvertDorvexToNBDM erreur AddXMLMaterial";
const char kWallTypeFailure[] = "NLinkXML::ConvertDorvexToNBDM erreur AddXMLWallType";
const char kWindowTypeFailure[] = "NLinkXML::ConvertDorvexToNBDM erreur AddXMLWindType";
const char kWallFailure[] = "NLinkXML::ConvertDorvexToNBDM erreur AddXMLWall";
const char kLayerIdMissing[] = "NLinkXML::ConvertNFMTToNBDM : internal error -> ";
const char kNoBoundary[] = "xBC=4 and no boundary volume for ";
const char kVolumeNotHandled[] = "NLinkXML::ConvertDorvexToNBDM cas de volume non traite";
const char kWindowInside[] = "NLinkXML::ConvertDorvexToNBDM fenetre interne";
const char kAdiabatic[] = "Le convertisseur DVX->XML utilise une category ADIABATIC non NDBM";
const char kNoPartner[] = "NLinkXML::ConvertDorvexToNBDM 3 : NULL Pointer";

// Positions of the Wall and Window values, as the document orders them (and
// the key lists of the converter with it).
enum WallValue {
    // The enumerators are indexes into a value array whose names come from kWallKeys: kWallId is 0
    // for "ID" and kWallDoors is 15 for "Doors". Inserting a value here without the same change in
    // that list would put texts under the wrong names.
    kWallId,
    kWallName,
    kWallTypeId,
    kWallCategory,
    kWallHb,
    kWallHf,
    kWallFront,
    kWallOrientation,
    kWallArea,
    kWallGeosurf,
    kWallBoundary,
    kWallSlope,
    kWallAdjacent,
    kWallFictive,
    kWallWindows,
    kWallDoors,
    kWallValueCount
};
enum WindowValue {
    kWindowId,
    kWindowName,
    kWindowTypeId,
    kWindowProtection,
    kWindowLeft,
    kWindowBottom,
    kWindowHeight,
    kWindowWidth,
    kWindowValueCount
};

const char* const kZoneNames[] = {"ID", "Name", "Area"};
// Name stands before ID here, the other way round from kZoneNames; AddRoom adds its values in this
// order.
const char* const kRoomNames[] = {"Name", "ID", "Area", "Volume"};

// The two fixed window types: ID, name, Neutral_ID, N_glazings.
const struct {
    const char* id;
    const char* name;
    const char* neutralId;
    const char* panes;
} kWindowTypes[] = {{"2002", "DOUBLE", "1", "2"}, {"2001", "SINGLE", "2", "1"}};

NString RealText(float value) {
    NString text;
    text.SetFromReal(value);
    return text;
}

// Sets the size up front so that callers can assign by enumerator in any order and leave the rest
// unfilled.
NStringArray Texts(int count) {
    NStringArray texts;
    texts.SetCount(count);
    return texts;
}

// An element of fixed value names followed by its (empty) container.
template <size_t N>
NXMLNode* AddGroupWithContainer(NXMLNode* parent, const char* name, const char* const (&names)[N],
                                const NStringArray& values, const char* container) {
    // A null parent gives a null result. A failure higher up in the tree thus travels down to the
    // place where an element is written, which reports it.
    if (!parent || parent->AddNamedGroup(NString(name), NStringArray::FromTexts(names), values) < 0)
        return nullptr;
    // AddNamedGroup does not hand back the element, so it is fetched as the parent's last child;
    // nothing may be added to the parent in between.
    NXMLNode* group = parent->GetLastChild();
    if (!group) return nullptr;
    group->SetClosed();
    return AddClosedChild(group, container);
}

std::vector<NEntityData*> ChildrenOf(const NOTypData* object) {
    return RingMembers(object ? object->GetChildren() : nullptr);
}

template <class Visit>
void WalkObjects(const NBRepData& model, Visit visit) {
    WalkRing(model.GetRing(kListObjects), [&](NEntityData* entity) {
        if (NOTypData* object = AsObject(entity)) visit(object);
    });
}

// The material of a layer element; null for anything else.
const NMateData* LayerMaterial(const NEntityData* element) {
    return element ? dynamic_cast<const NMateData*>(element->GetFirstEnd()) : nullptr;
}

// The surface coefficients of a wall or window: the painting of the first
// inner layer gives Hb, any later one Hf.
void SetCoefficients(const std::vector<NEntityData*>& children, NStringArray& values) {
    // The first and last child are not layers to look at. Writing the bound as i + 1 < size()
    // keeps an empty list from wrapping the unsigned count. With five children, a painting at 1
    // sets Hb and one at 3 sets Hf; of several later ones the last wins.
    for (size_t i = 1; i + 1 < children.size(); ++i) {
        const NMateData* material = LayerMaterial(children[i]);
        if (material && material->IsPAN() && !material->IsBMT())
            values[i == 1 ? kWallHb : kWallHf] = material->GetText(9);
    }
}

// Where one layer sequence goes in the Wall_Type list. Walls match as the
// model's HaveSameChildren says, with the thicknesses equal as well (two walls
// of the same materials in other thicknesses are not one type). A wall whose
// inner children all name a material is found by its key; the others (nodes
// HaveSameChildren passes over, or without a material) are compared in full,
// so the first match in wall order stays the answer.
class NWallTypeIndex {
public:
    explicit NWallTypeIndex(const NBRepData& model) : m_model(model) {}

    // The type number of the first recorded wall that matches, or 0.
    int FindEarlier(NOTypData* wall) const {
        Signature signature;
        MakeSignature(wall, signature);
        size_t best = m_walls.size();
        if (signature.keyed) {
            const auto found = m_byKey.find(signature.key);
            if (found != m_byKey.end()) best = found->second;
            // An open wall recorded before the key's hit may match too and would then be the right
            // answer. The list is in ascending order, so the loop can stop at the first index past
            // the hit: with a hit at 7 and open walls 2 and 9, wall 2 is compared and 9 ends the
            // search.
            for (size_t index : m_openWalls) {
                if (index >= best) break;
                if (Matches(m_walls[index], wall, signature)) {
                    best = index;
                    break;
                }
            }
        } else {
            for (size_t index = 0; index < m_walls.size(); ++index)
                if (Matches(m_walls[index], wall, signature)) {
                    best = index;
                    break;
                }
        }
        return best < m_walls.size() ? m_walls[best].type : 0;
    }

    // To be called after FindEarlier for the same wall, or the wall would find itself. Walls that
    // reuse a type are recorded as well, with that type's number.
    void Record(NOTypData* wall, int type) {
        Entry entry;
        entry.wall = wall;
        entry.type = type;
        MakeSignature(wall, entry.signature);
        const size_t index = m_walls.size();
        if (entry.signature.keyed)
            m_byKey.emplace(entry.signature.key, index);  // the first one stays
        else
            m_openWalls.push_back(index);
        m_walls.push_back(std::move(entry));
    }

private:
    // The child count, then per inner child its material and its thickness
    // (empty for a node that is not compared).
    struct Signature {
        // Entry 0 is the child count; inner child i, counted from 0, has its material number at
        // 2i+1 and its thickness at 2i+2. Materials 12 and 15 with thicknesses 0.2 and 0.05 give
        // "4", "12", "0.2", "15", "0.05". Thicknesses are compared as text, so "0.2" and "0.20"
        // are different.
        std::vector<std::string> key;
        std::vector<bool> compared;
        // False as soon as one inner child is passed over or has no material. Equal keys then no
        // longer decide a match, and the wall goes through the full comparison.
        bool keyed = true;
    };
    struct Entry {
        NOTypData* wall = nullptr;
        int type = 0;
        Signature signature;
    };
    struct KeyHash {
        // Multiplying before mixing in the next part makes the order of the layers count. A
        // collision costs time but no wrong match, as the map still compares the whole key.
        size_t operator()(const std::vector<std::string>& key) const {
            size_t hash = key.size();
            for (const std::string& part : key) hash = hash * 1000003u ^ std::hash<std::string>()(part);
            return hash;
        }
    };

    // The nodes HaveSameChildren passes over without comparing.
    static bool IsFreeNode(const NEntityData* entity) {
        const NEnetData* element = dynamic_cast<const NEnetData*>(entity);
        return !entity->IsClassND() || !element || element->GetKind() == NEnetData::kKindSurface;
    }

    static void MakeSignature(const NOTypData* wall, Signature& signature) {
        const std::vector<NEntityData*> children = ChildrenOf(wall);
        signature.key.assign(1, std::to_string(children.size()));
        signature.compared.clear();
        signature.keyed = true;
        for (size_t i = 1; i + 1 < children.size(); ++i) {
            const bool compared = !IsFreeNode(children[i]);
            const NEntityData* material = children[i]->GetFirstEnd();
            if (!compared || !material) signature.keyed = false;
            signature.compared.push_back(compared);
            // An entry is added even for a node without a material, so that every inner child
            // takes two places and Matches can compute the position of a thickness.
            signature.key.push_back(material ? std::to_string(material->GetNumber()) : std::string());
            const NEnetData* element = AsEnet(children[i]);
            signature.key.push_back(compared && element ? element->GetText(3).GetText() : "");
        }
    }

    bool Matches(const Entry& earlier, NOTypData* wall, const Signature& signature) const {
        if (!m_model.HaveSameChildren(earlier.wall, wall)) return false;
        const Signature& other = earlier.signature;
        // Guards the indexing below, which runs over both walls in parallel.
        if (other.compared.size() != signature.compared.size()) return false;
        for (size_t i = 0; i < other.compared.size(); ++i) {
            // A node that is free in either wall says nothing about the thickness and cannot rule
            // out the match.
            if (!other.compared[i] || !signature.compared[i]) continue;
            if (other.key[2 * i + 2] != signature.key[2 * i + 2]) return false;
        }
        return true;
    }

    const NBRepData& m_model;
    std::vector<Entry> m_walls;
    std::unordered_map<std::vector<std::string>, size_t, KeyHash> m_byKey;
    std::vector<size_t> m_openWalls;
};

// One run of the export on a model read from the input file.
class NDorvexExport {
public:
    NDorvexExport(NLinkXML& link, NBRepData& model) : m_link(link), m_model(model) {}

    // The steps must run in the order declared: PrepareModel fills the indexes, BuildTypes numbers
    // the layers and wall types, BuildZones refers to those numbers, and PairAdjacentWalls links
    // the elements BuildZones wrote. PrintSummary reads the counters left at the end.
    void PrepareModel();
    void BuildTypes();
    void BuildZones();
    void PairAdjacentWalls();
    void PrintSummary() const;

private:
    // The volumes on the two sides of a surface. A side can be null, and both can be the same
    // volume when the surface lies inside one room.
    struct SurfaceSides {
        NOTypData* surface = nullptr;
        NOTypData* first = nullptr;
        NOTypData* second = nullptr;
    };

    bool IsBoundary(const NOTypData* volume) const { return m_boundaryOwner.count(volume) != 0; }
    void IndexObjects();
    NOTypData* FirstObjectWithOwnerHandle(int handle) const;
    void AddLayers(NXMLNode* building);
    void AddWallTypes(NXMLNode* building);
    void AddWindowTypes(NXMLNode* building);
    void MapBoundaryTemperatures();
    void AddRoom(NXMLNode* rooms, NOTypData* room);
    void AddWall(NXMLNode* walls, NOTypData* room, const SurfaceSides& sides, NOTypData* neighbour);
    void AddWindow(NXMLNode* walls, NOTypData* room, const SurfaceSides& sides, NOTypData* neighbour);
    void Error(const NString& text) { m_link.AddError(kMessageCode, text); }

    NLinkXML& m_link;
    NBRepData& m_model;
    // The node pointers point into the archive's tree, which BuildTypes clears before it sets
    // them; they are not owned here.
    NXMLNode* m_building = nullptr;
    NXMLNode* m_zones = nullptr;
    NOTypData* m_newZone = nullptr;

    std::vector<NOTypData*> m_rooms;
    std::unordered_map<const NOTypData*, NOTypData*> m_boundaryOwner;
    std::vector<NOTypData*> m_boundaries;
    std::vector<SurfaceSides> m_surfaces;
    std::vector<NOTypData*> m_walls;
    std::vector<NOTypData*> m_zoneList;
    // Rooms by the handle that files them under their zone.
    std::unordered_map<int, std::vector<NOTypData*>> m_roomsByHandle;
    // Surfaces touching each volume, from the last collected to the first.
    std::unordered_map<const NOTypData*, std::vector<size_t>> m_surfacesByVolume;
    // First object of the ring with a given handle, and with a given owner handle.
    std::unordered_map<int, NOTypData*> m_firstByHandle;
    std::unordered_map<int, NOTypData*> m_firstByOwnerHandle;

    // Boundary volume name -> its imposed temperature.
    std::map<std::string, NString> m_temperatures;
    std::unordered_map<const NOTypData*, int> m_wallType;
    // The element written last for a wall. A wall between two rooms is written twice, and the
    // second element replaces the first here.
    std::unordered_map<const NOTypData*, NXMLNode*> m_wallElement;
    // Elements of walls between two rooms, by the wall's entity number and in the order written.
    std::unordered_map<int, std::vector<NXMLNode*>> m_partitions;

    // Several of these counters are also the source of the IDs in the document, so they are raised
    // before the value is used and the first ID is 1.
    int m_layerCount = 0;
    int m_wallTypeCount = 0;
    int m_zoneCount = 0;
    int m_roomCount = 0;
    int m_wallNumber = 0;
    int m_windowCount = 0;
    // The number runs on with each window and makes the wall name, while m_fictiveWritten counts
    // the walls really added.
    int m_fictiveNumber = 0;
    int m_fictiveWritten = 0;
    int m_externalCount = 0;
    // Counts elements, not walls: a wall written from both of its rooms adds 2.
    int m_adjacentCount = 0;
    int m_boundaryCount = 0;
};

void NDorvexExport::IndexObjects() {
    m_firstByHandle.clear();
    m_firstByOwnerHandle.clear();
    // emplace leaves an existing entry alone, so the first object in ring order is kept, as a
    // search through the ring would find it.
    WalkObjects(m_model, [this](NOTypData* object) {
        m_firstByHandle.emplace(object->GetHandle(), object);
        m_firstByOwnerHandle.emplace(object->GetOwnerHandle(), object);
    });
}

// As the model's FindOtypByHandle in mode 0, from the index.
NOTypData* NDorvexExport::FirstObjectWithOwnerHandle(int handle) const {
    // Handle 1 gets no answer, even if the index has an entry for it.
    if (handle == 1) return nullptr;
    const auto found = m_firstByOwnerHandle.find(handle);
    return found == m_firstByOwnerHandle.end() ? nullptr : found->second;
}

void NDorvexExport::PrepareModel() {
    m_model.RemoveUnusedMaterials();

    m_model.ExecuteLOrder(NS_SET, NS_ZON, NString("BLD"));
    const int zoneNumber = m_model.ExecuteAddOrder(NS_ZON, NString(kBuildingZone));
    m_newZone = AsObject(m_model.GetEntityByNumber(kListObjects, zoneNumber).GetEntity());
    // The run goes on without the zone; volumes under the default handle then stay where they are.
    if (!m_newZone) Error(NString(kNoNewZone));

    std::vector<NOTypData*> volumes;
    WalkObjects(m_model, [&](NOTypData* object) {
        if (object->IsClassVL() && object->IsVIN() && !object->IsMarked() && !m_model.IsSolidLayer(object))
            volumes.push_back(object);
    });
    for (NOTypData* volume : volumes) {
        // Volumes already filed somewhere else keep their place; just those under the default
        // handle move to the new zone.
        if (!m_newZone || volume->GetHandle() != NBRepData::GetDefaultHandle()) continue;
        // A room belongs to a zone when its handle equals the zone's owner handle. The grouping at
        // the end of this method and BuildZones depend on that same equality.
        volume->SetHandle(m_newZone->GetOwnerHandle());
        m_model.UpdateDataRows(volume, kUpdateEntity);
    }

    // The look-ups below ask by handle for every volume and window: indexed once,
    // after the handles above have moved.
    IndexObjects();
    for (NOTypData* volume : volumes) {
        // As the model's GetVolumeOwnerSR: the first object filed in the volume's group.
        NOTypData* owner = nullptr;
        // A mirror volume skips the owner search and so lands among the rooms; BuildZones leaves
        // it out later.
        if (!volume->IsMirror()) {
            const auto found = m_firstByHandle.find(volume->GetOwnerHandle());
            if (found != m_firstByHandle.end()) owner = found->second;
        }
        if (owner && owner->IsClassSR() && owner->GetKindNumber() == 5) {
            // The map and the list are filled together, which lets MapBoundaryTemperatures look up
            // the owner of any listed volume without a test.
            m_boundaryOwner[volume] = owner;
            m_boundaries.push_back(volume);
        } else {
            m_rooms.push_back(volume);
        }
    }

    WalkObjects(m_model, [this](NOTypData* object) {
        // These are separate tests and not alternatives, because a wall is also a surface and has
        // to enter both lists.
        if (object->IsClassSF()) {
            SurfaceSides sides;
            sides.surface = object;
            m_model.GetHandleEntities(object, sides.first, sides.second);
            m_surfaces.push_back(sides);
        }
        if (object->IsWAL()) m_walls.push_back(object);
        if (object->IsZON()) m_zoneList.push_back(object);
    });
    // Counting down with i-- > 0 works for an unsigned index and stops after 0. Surfaces 0, 1 and
    // 2 of one room are listed as 2, 1, 0, and that becomes the order of the walls in the
    // document.
    for (size_t i = m_surfaces.size(); i-- > 0;) {
        const SurfaceSides& sides = m_surfaces[i];
        if (sides.first) m_surfacesByVolume[sides.first].push_back(i);
        // A surface with the same volume on both sides is listed once, otherwise its room would
        // write it twice.
        if (sides.second && sides.second != sides.first) m_surfacesByVolume[sides.second].push_back(i);
    }
    for (NOTypData* room : m_rooms) m_roomsByHandle[room->GetHandle()].push_back(room);
    // A zone without rooms is left out.
    m_zoneList.erase(std::remove_if(m_zoneList.begin(), m_zoneList.end(),
                                    [this](NOTypData* zone) {
                                        // The test looks at any volume, so a zone that holds
                                        // nothing but mirror volumes stays and is written with an
                                        // empty Rooms element.
                                        return m_roomsByHandle.count(zone->GetOwnerHandle()) == 0;
                                    }),
                     m_zoneList.end());
}

void NDorvexExport::BuildTypes() {
    NXMLNode& root = m_link.Archive.GetRoot();
    m_link.Archive.ClearTree();
    m_building = NLinkXML::AddBuildingFrame(root, NString(kProjectName), NString(kWrittenBy));

    // Layers come before wall types, because AddLayers puts the layer ID into the material names
    // from which AddWallTypes reads it.
    AddLayers(m_building);
    AddWallTypes(m_building);
    AddWindowTypes(m_building);
    // Empty: the import refuses a document without this section when doors are on.
    AddClosedChild(m_building, "Door_Types");
    // Has to be done before BuildZones, where AddWall looks the temperatures up.
    MapBoundaryTemperatures();
}

void NDorvexExport::AddLayers(NXMLNode* building) {
    NXMLNode* layers = AddClosedChild(building, "Layers");
    NEntityPtrList materials;
    m_model.CollectByHandle(kListMaterials, kMaterialHandle, materials);
    const std::unordered_set<const NEntityData*> used = m_model.GetUsedMaterials();
    for (int i = materials.GetCount() - 1; i >= 0; --i) {
        NEntityData* entity = *materials.GetAt(i);
        NMateData* material = dynamic_cast<NMateData*>(entity);
        if (!material) continue;
        // The new name is the mark by which AddWallTypes leaves the material out. The jump comes
        // before the counter is raised, so the layer IDs have no gaps.
        if (used.count(material) == 0 || material->GetName().IsEqualText(kSoilMaterial)) {
            material->SetName(NString(kUnusedMaterial));
            continue;
        }
        ++m_layerCount;
        NStringArray values;
        values.Add(NString(m_layerCount));
        // The document gets the name without accents and without the ID; the prefix is added to
        // the model's material afterwards, so the third layer "Brick" becomes "3_Brick" there.
        values.Add(material->GetName().GetWithoutAccents());
        values.Add(material->GetText(3));
        values.Add(material->GetText(4));
        values.Add(material->GetText(5));
        if (!layers || m_link.AddXMLMaterial(layers, values) != 0) Error(NString(kMaterialFailure));
        // The layer ID travels in the name to the wall types.
        material->SetName(NString(m_layerCount) + "_" + material->GetName());
    }
}

// Goes through the walls in ring order and writes a type for the first wall of each layer
// sequence; the walls that match it share its number.
void NDorvexExport::AddWallTypes(NXMLNode* building) {
    NXMLNode* types = AddClosedChild(building, "Wall_Types");
    NWallTypeIndex index(m_model);
    for (NOTypData* wall : m_walls) {
        int type = index.FindEarlier(wall);
        if (type == 0) {
            type = ++m_wallTypeCount;
            // The number is padded with blanks to four places and the blanks become zeros: type 7
            // is named "Wall_Type_0007". The ID itself stays "7".
            NString number(type, 4);
            number.ReplaceChar(' ', '0');
            NString layers;
            NString thicknesses;
            // A painting on the first inner layer gives the back value and a later one the front
            // value, the same split by position that SetCoefficients uses for Hb and Hf.
            NString absFront;
            NString absBack;
            const std::vector<NEntityData*> children = ChildrenOf(wall);
            for (size_t i = 1; i + 1 < children.size(); ++i) {
                const NMateData* material = LayerMaterial(children[i]);
                if (!material) continue;
                // The test for the unused name is needed because that name contains '_' itself:
                // the cut below would take "XML" for a layer ID.
                if (material->IsBMT() && !material->GetName().IsEqualText(kUnusedMaterial)) {
                    // The first '_' ends the ID, so underscores in the material's own name do no
                    // harm: "3_red_brick" gives "3".
                    const int cut = material->GetName().FindChar('_');
                    if (cut < 0) {
                        Error(NString(kLayerIdMissing) + material->GetName());
                        continue;
                    }
                    const NEnetData* element = AsEnet(children[i]);
                    // Layer IDs and thicknesses are added in the same step so that they correspond
                    // by position. Layers 3 and 5 give " 3 5" and " 0.2 0.05", and the leading
                    // blank is trimmed after the loop.
                    layers = layers + " " + material->GetName().SubString(0, cut);
                    thicknesses = thicknesses + " " + (element ? element->GetText(3) : NString());
                } else if (material->IsPAN()) {
                    (i == 1 ? absBack : absFront) = material->GetText(2);
                }
            }
            layers.TrimLeadingChar(' ');
            thicknesses.TrimLeadingChar(' ');
            NStringArray values;
            values.Add(NString(type));
            values.Add(NString("Wall_Type_") + number);
            values.Add(absFront);
            values.Add(absBack);
            values.Add(layers);
            values.Add(thicknesses);
            if (!types || m_link.AddXMLWallType(types, values) != 0) Error(NString(kWallTypeFailure));
        }
        // Runs for walls that reuse a type too, after the search, and the number is kept for
        // AddWall.
        index.Record(wall, type);
        m_wallType[wall] = type;
    }
}

// Both types are written whatever windows the model has, because AddWindow refers to their IDs
// without checking that they exist.
void NDorvexExport::AddWindowTypes(NXMLNode* building) {
    NXMLNode* types = AddClosedChild(building, "Window_Types");
    for (const auto& windowType : kWindowTypes) {
        NStringArray values;
        for (const char* text :
             {windowType.id, windowType.name, windowType.neutralId, windowType.panes, "1", "1", "1", "0.8"})
            values.Add(NString(text));
        if (!types || m_link.AddXMLWindType(types, values) != 0) Error(NString(kWindowTypeFailure));
    }
}

void NDorvexExport::MapBoundaryTemperatures() {
    for (NOTypData* volume : m_boundaries) {
        const NGrafData* node = AsGraf(m_model.GetConnectedNode(m_boundaryOwner[volume]));
        // A boundary volume without a connected node gets no entry; AddWall reports the missing
        // temperature when it meets such a wall.
        if (!node) continue;
        const NString item = node->GetCodedString().GetItemName();
        // The key is the volume's name, so a later boundary volume of the same name replaces the
        // earlier temperature.
        m_temperatures[volume->GetName().GetText()] = item;
        m_link.PrintText(NString("add stSetPoint = ") + item + " for " + volume->GetName() + "\n");
    }
}

void NDorvexExport::BuildZones() {
    m_zones = AddClosedChild(m_building, "Zones");
    for (NOTypData* zone : m_zoneList) {
        ++m_zoneCount;
        NStringArray values;
        values.Add(NString(m_zoneCount));
        values.Add(zone->GetName());
        // The Area of a zone is left empty; the place must still be filled because values and
        // names are matched by position.
        values.Add(NString());
        NXMLNode* rooms = AddGroupWithContainer(m_zones, "Zone", kZoneNames, values, "Rooms");
        // The look-up by [] adds nothing to the map, since PrepareModel dropped the zones that
        // have no entry.
        for (NOTypData* room : m_roomsByHandle[zone->GetOwnerHandle()]) {
            if (room->IsVEX() || room->IsMirror()) continue;
            AddRoom(rooms, room);
        }
    }
}

// A room with no surfaces still gets its element with an empty Walls container.
void NDorvexExport::AddRoom(NXMLNode* rooms, NOTypData* room) {
    ++m_roomCount;
    NStringArray values;
    values.Add(room->GetName());
    values.Add(NString(m_roomCount));
    values.Add(NString());
    values.Add(RealText(room->CheckSurface()));
    NXMLNode* walls = AddGroupWithContainer(rooms, "Room", kRoomNames, values, "Walls");
    const auto touching = m_surfacesByVolume.find(room);
    if (touching == m_surfacesByVolume.end()) return;
    for (size_t index : touching->second) {
        const SurfaceSides& sides = m_surfaces[index];
        // Takes the side that is not this room. With the room on both sides the result is the room
        // itself, which AddWall reads as an inner wall; with nothing on the other side it is null.
        NOTypData* neighbour = sides.first == room ? sides.second : sides.first;
        // Surfaces that are neither walls nor windows are passed over. Order matters here: a
        // window goes into its wall's element if that wall was written before it, otherwise it
        // gets a fictive wall.
        if (sides.surface->IsWAL())
            AddWall(walls, room, sides, neighbour);
        else if (sides.surface->IsWND())
            AddWindow(walls, room, sides, neighbour);
    }
}

// Called once per room that touches the wall, so a wall between two rooms yields two elements with
// different IDs and the same name.
void NDorvexExport::AddWall(NXMLNode* walls, NOTypData* room, const SurfaceSides& sides,
                            NOTypData* neighbour) {
    NOTypData* wall = sides.surface;
    NStringArray values = Texts(kWallValueCount);
    values[kWallId] = NString(++m_wallNumber);
    values[kWallName] = wall->GetName();
    values[kWallTypeId] = NString(m_wallType[wall]);
    values[kWallArea] = RealText(wall->CheckSurface());
    values[kWallOrientation] = wall->GetText(7);
    values[kWallSlope] = wall->GetText(8);

    bool partition = false;
    // The special neighbours are tested before the general case. Mirror and boundary volumes are
    // volumes too and would otherwise end up as category 3, waiting for a partner that is not
    // written.
    if (neighbour && neighbour->IsVEX()) {
        if (wall->IsObjectText2N()) {
            values[kWallCategory] = "9";
            m_link.AddWarning(0, NString(kAdiabatic));
        } else {
            values[kWallCategory] = "1";
        }
        ++m_externalCount;
    } else if (neighbour == room) {
        values[kWallCategory] = "2";
    } else if (neighbour && neighbour->IsClassVL() && neighbour->IsMirror()) {
        values[kWallCategory] = "5";
    } else if (neighbour && IsBoundary(neighbour)) {
        values[kWallCategory] = "4";
        const auto found = m_temperatures.find(neighbour->GetName().GetText());
        if (found == m_temperatures.end())
            Error(NString(kNoBoundary) + wall->GetName());
        else
            values[kWallBoundary] = found->second;
        ++m_boundaryCount;
    } else if (!neighbour || !neighbour->IsClassVL()) {
        // The category stays unset, but the wall is written all the same.
        m_link.AddWarning(kUnhandledVolume, NString(kVolumeNotHandled));
    } else {
        values[kWallCategory] = "3";
        // Holds the wall's entity number for the time being; PairAdjacentWalls replaces it with
        // the ID of the partner element.
        values[kWallAdjacent] = NString(wall->GetNumber());
        // The two elements of one wall get opposite values: "1" from the room on the first side,
        // "0" from the other.
        values[kWallFront] = sides.first == room ? "1" : "0";
        partition = true;
        ++m_adjacentCount;
    }

    const std::vector<NEntityData*> children = ChildrenOf(wall);
    SetCoefficients(children, values);
    NString first, second, third, message;
    int code = 0;
    m_model.CheckLayerPaintings(wall, 1, first, second, third, code, message);
    m_model.CheckLayerPaintings(wall, 2, first, second, third, code, message);

    // A missing container is treated like a failed write. The wall number has been used by then,
    // so the IDs show a gap.
    if (!walls || m_link.AddXMLWall(walls, values, NPointList(), NShortArray()) != 0) {
        Error(NString(kWallFailure));
        return;
    }
    NXMLNode* element = walls->GetLastChild();
    m_wallElement[wall] = element;
    if (partition) m_partitions[wall->GetNumber()].push_back(element);
}

void NDorvexExport::AddWindow(NXMLNode* walls, NOTypData* room, const SurfaceSides& sides,
                              NOTypData* neighbour) {
    NOTypData* window = sides.surface;
    NXMLNode* parent = nullptr;
    // A window's handle equals the owner handle of the object that holds it, here normally a wall.
    if (NOTypData* holder = FirstObjectWithOwnerHandle(window->GetHandle())) {
        const auto written = m_wallElement.find(holder);
        // The holder counts as parent just when it is a wall whose element already exists.
        if (holder->IsWAL() && written != m_wallElement.end()) parent = written->second;
    }

    // Every window takes a wall number and a fictive-wall number, used or not.
    NStringArray wallValues = Texts(kWallValueCount);
    // The numbers move on even when the window goes into a real wall, so wall IDs can have gaps:
    // after wall 4, a window in it uses up 5 and the next wall is 6.
    wallValues[kWallId] = NString(++m_wallNumber);
    wallValues[kWallName] = NString(kFictiveWallPrefix) + NString(++m_fictiveNumber);
    wallValues[kWallTypeId] = "1";
    wallValues[kWallArea] = "0";
    wallValues[kWallOrientation] = window->GetText(7);
    wallValues[kWallSlope] = window->GetText(8);
    wallValues[kWallFictive] = "1";
    // Towards anything but the outside the category is left unset and a warning is given, but the
    // window is still written.
    if (neighbour && neighbour->IsVEX())
        wallValues[kWallCategory] = "1";
    else
        m_link.AddWarning(kInnerWindow, NString(kWindowInside));
    const std::vector<NEntityData*> children = ChildrenOf(window);
    SetCoefficients(children, wallValues);
    int glassLayers = 0;
    for (size_t i = 1; i + 1 < children.size(); ++i) {
        const NMateData* material = LayerMaterial(children[i]);
        if (children[i]->IsClassND() && material && material->IsGLS()) ++glassLayers;
    }

    NStringArray values = Texts(kWindowValueCount);
    values[kWindowId] = NString(++m_windowCount);
    values[kWindowName] = window->GetName();
    // Exactly one glass layer selects the single type; none, two or more all give the double one.
    values[kWindowTypeId] = glassLayers == 1 ? "2001" : "2002";
    values[kWindowHeight] = window->GetText(5);
    values[kWindowWidth] = window->GetText(4);

    // The values prepared above are used here alone. The new wall is then the last child of the
    // container and takes the window in.
    if (!parent) {
        if (!walls || m_link.AddXMLWall(walls, wallValues, NPointList(), NShortArray()) != 0) {
            Error(NString(kWallFailure));
            return;
        }
        parent = walls->GetLastChild();
        ++m_fictiveWritten;
    }
    if (!parent || m_link.AddXMLWindow(parent, values, NPointList()) != 0) Error(NString(kWallFailure));
}

void NDorvexExport::PairAdjacentWalls() {
    for (NOTypData* wall : m_walls) {
        // The wall's entity number ties together the elements its two rooms wrote.
        const auto found = m_partitions.find(wall->GetNumber());
        if (found == m_partitions.end() || found->second.empty()) continue;
        std::vector<NXMLNode*>& elements = found->second;
        NXMLNode* firstElement = elements.front();
        elements.erase(elements.begin());
        if (elements.empty()) {
            // A single element means the room on the other side was not written. The element is
            // left as it is, with the wall's entity number as its Adjacent_Wall.
            Error(NString(kNoPartner));
            continue;
        }
        NXMLNode* secondElement = elements.front();
        // The partners get each other's ID. For wall number 57 written as elements 4 and 11,
        // element 4 changes from 57 to 11 and element 11 from 57 to 4.
        const NString firstId = firstElement->GetChildValue(NString("ID"));
        const NString secondId = secondElement->GetChildValue(NString("ID"));
        firstElement->SetChildValues(NString("Adjacent_Wall"), secondId);
        secondElement->SetChildValues(NString("Adjacent_Wall"), firstId);
    }
    if (m_zones) m_zones->SetMark();
    m_link.Archive.GetRoot().SetMark();
}

// Uses the counters and the converter but not the model, which has already been released when this
// is called.
void NDorvexExport::PrintSummary() const {
    const bool french = m_link.GetFrenchFlag() != 0;
    const struct {
        int count;
        const char* french;
        const char* english;
        const char* tag;
    } lines[] = {
        {m_layerCount, "materiaux", "materials", nullptr},
        {m_zoneCount, "zones", "zones", nullptr},
        {m_roomCount, "volumes", "volumes", nullptr},
        {m_windowCount, "fen\xEAtres", "windows", nullptr},
        {m_externalCount, "murs externes", "external walls", "(NBDM/Dorvex)"},
        {m_adjacentCount, "parois 'adjacentes'", "'adjacent' wall", "(NBDM)"},
        {m_fictiveWritten, "murs 'fictifs'", "'fictive' walls", "(NBDM)"},
        {m_boundaryCount, "'boundary' walls", "'boundary' walls", "(NBDM)"},
    };
    m_link.PrintText(NString("\n") + (french ? "La conversion donne :" : "Conversion gives :") + "\n\n");
    for (const auto& line : lines) {
        // Counts are set in four places so that they line up under each other.
        NString text = NString("\t") + NString(line.count, 4) + " " + (french ? line.french : line.english);
        if (line.tag) text = text + " " + line.tag;
        m_link.PrintText(text + "\n");
    }
    m_link.PrintText(NString("\n"));
}

}  // namespace

// Returns the code of the step that stopped the run, or the result of the write. Problems met
// while the document is built are recorded as messages and do not change the result: the document
// is still written, and 0 can come back together with errors in the report.
int NLinkXML::ConvertDorvexToNBDM(const NString& input, const NString& output) {
    const bool french = GetFrenchFlag() != 0;
    PrintTitle(NString(kBanner));
    PrintText(NString(french ? "Fichier entr\xE9"
                               "e"
                             : "Input  file") +
              " = " + input + "\n");
    PrintText(NString(french ? "Fichier sortie" : "Output file") + " = " + output + "\n\n");
    ClearMessages();

    PrintText(NString("\nStep 1/5\n"));
    // The nothrow form turns failed memory for the object into a null pointer, which the test
    // below reports.
    std::unique_ptr<NBRepData> model(new (std::nothrow) NBRepData());
    if (!model) {
        AddError(kMessageCode, NString(kNoModel));
        // Every way out ends with these two calls, so the messages reach the user on failure as
        // well.
        RemoveDuplicates();
        PrintReport();
        return kMessageCode;
    }
    NString readerText;
    const int read = model->ReadDataFromFile(input, readerText);
    if (read != 0) {
        model.reset();
        // This code gets a fixed text and a line with the file name; any other code is passed on
        // with the text the reader supplied.
        if (read == kUnreadable) {
            PrintText(NString("filename = ") + input + "\n");
            AddError(kUnreadable, NString(kUnreadableModel));
        } else {
            AddError(read, readerText);
        }
        RemoveDuplicates();
        PrintReport();
        return read;
    }

    int written = 0;
    {
        // The run keeps a reference to the model. After the reset below, nothing but PrintSummary
        // may be called on it.
        NDorvexExport run(*this, *model);
        PrintText(NString("Step 2/5\n"));
        run.PrepareModel();
        run.BuildTypes();
        PrintText(NString("Step 3/5\n"));
        run.BuildZones();
        PrintText(NString("Step 4/5\n"));
        run.PairAdjacentWalls();
        PrintText(NString("Step 5/5\n"));
        // The model only served the reading: it is never written back.
        model.reset();
        run.PrintSummary();
        written = WriteXMLFormat(output);
        // The archive's message names the file that could not be written.
        if (written != 0) GetErrors().AppendList(Archive.GetErrors());
    }
    RemoveDuplicates();
    PrintReport();
    return written;
}
