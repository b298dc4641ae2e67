// NLinkXML: the converter of NBDM and Zolt XML documents. It is an NNeutFrmt
// with the XML document, the key names of the NBDM elements, the lists and maps
// that tie walls to rooms and type IDs to type names, and the shared messages.
#pragma once

#include <cstdint>
#include <memory>

#include "base/NArrays.h"
#include "base/NList.h"
#include "base/NSortedList.h"
#include "base/NString.h"
#include "nfmt/NNeutFrmt.h"
#include "geometry/NRL3D.h"
#include "xml/NXMLArchive.h"

class NBRepData;

// The optional collector of the Zolt geometry readers: points and polygons for
// a caller that shows the building.
struct NZoltPolygonCollector {
    NPointList* Points = nullptr;
    NPolyMesh3D* Polygons = nullptr;
};

// The type maps (ID -> type name) and the name map, which every import empties
// before it fills them again.
class NXMLIntNameMap : public NIntTextMap {
public:
    void RemoveAll() {
        m_index.clear();
        m_records.RemoveAll();
    }
};

class NXMLNameMap : public NSortedTextPairMap {
public:
    void RemoveAll() {
        m_index.clear();
        m_records.RemoveAll();
    }
};

class NLinkXML : public NNeutFrmt {
public:
    NLinkXML();
    NLinkXML(const NLinkXML&) = delete;
    NLinkXML& operator=(const NLinkXML&) = delete;
    ~NLinkXML();

    // ---- Core -----------------------------------------------------------------
    void DefineKeyLists();
    void GetMessageText(uint8_t french, int code, const NString& text1, const NString& text2,
                        NString& output) const;
    void IssueMessage(int code, const NString& text1, const NString& text2);
    void PrintText(const NString& text) const;
    void WarnUnhandledKeyword(const NString& keyword, const NString& context);
    // Missing: warning 18102 and 0; empty value: error `code` and `code`; else 0.
    int CheckKeyword(const NString& keyword, const NString& owner, bool found, const NString& value,
                     int code);
    int CheckKeywordNode(const NString& keyword, const NString& owner, const NXMLNode* valueNode, int code);
    // Splits a value list at runs of blanks (tabs and line breaks count as
    // blanks); trailing decimal zeros are stripped.
    void GetDataArray(const NString& text, NStringArray& values);
    int ReadXMLFile(const NString& fileName);
    int WriteXMLFormat(const NString& fileName);
    // Fills WallNameList / WallRoomList from the walls below the node.
    void CollectWallRooms(const NXMLNode* node, const NString& roomName);
    void ClearWallRoomLists();
    uint8_t GetWithDoors() const { return WithDoors; }

    // ---- NBDM import driver -------------------------------------------------------
    // directory ends with the separator; the default data and the glazing
    // library are looked up there.
    int ConvertNBDMToDorvex(const NString& directory, const NString& input, const NString& output);
    // geometry: the polygon store for a ".mrv" output, null otherwise.
    int ReadAndCheckNBDM(const NString& directory, const NString& input, NPolyMesh3D* geometry);
    int ImportNBDMCore(const NString& directory, NPolyMesh3D* geometry);
    // The import's corrections of the built model, run just before it is written; the
    // model may be replaced by the one read back from a first write of the output.
    int FixWrittenFile(std::unique_ptr<NBRepData>& model, const NString& output);
    void CorrectWrittenModel(NBRepData& model);

    // ---- Type lists -----------------------------------------------------------------
    int DefineWallTypeList();
    int DefineWindowTypeList();
    int DefineDoorTypeList();

    // ---- Materials and types ----------------------------------------------------------
    int AddNBDMMaterial(const NXMLNode* node, int depth);
    NString& BuildDoorSandwich(NString& out, const NString& typeName, const NString& firstCoefficient,
                               const NString& lastCoefficient);
    int AddNBDMWallType(const NXMLNode* node, int depth);
    int AddNBDMDoorType(const NXMLNode* node, int depth);
    int AddNBDMWindowType(const NXMLNode* node, int depth);

    // ---- Zones, rooms, walls, openings --------------------------------------------------
    int AddNBDMZone(const NXMLNode* node, int depth);
    int AddNBDMRoom(const NXMLNode* zoneNode, int depth, const NString& zoneName);
    int AddNBDMBoundary(const NXMLNode* node, int depth);
    int AddNBDMWall(const NXMLNode* node, int depth, const NString& zoneName, const NString& roomName,
                    int polygonIndex, int secondPolygonIndex, NPolyMesh3D* geometry);
    // openingArea accumulates Height x Width of every opening read.
    int AddNBDMWindow(const NXMLNode* node, int depth, const NString& wallName, const NString& roomName,
                      const NString& orientation, const NString& slope, float& openingArea,
                      NPolyMesh3D* geometry);
    int AddNBDMDoor(const NXMLNode* node, int depth, const NString& wallName, const NString& roomName,
                    const NString& orientation, const NString& slope, float& openingArea,
                    NPolyMesh3D* geometry);

    // ---- Name preparation, node finders, polygons ----------------------------------------
    // Empties the working lists, reads the default data of the directory, then
    // makes the document's names usable as neutral-format names.
    int PrepareNBDMNames(const NString& directory);
    // The name steps alone, on the document already read.
    int PrepareNBDMDocument();
    int CorrectObjectType(const NString& containerName, const NString& elementName, const NString& nameKey,
                          const NString& idKey, const NString& layersKey);
    // Depth first below the node, the node itself included; null when absent.
    static const NXMLNode* FindNodeByName(const NXMLNode* node, const NString& name);
    static NXMLNode* FindNodeByName(NXMLNode* node, const NString& name);
    // The "Name" value of the first element so named whose "ID" is id; empty when none.
    static NString FindNameByClassAndID(const NXMLNode* node, const NString& name, const NString& id);
    // forward 1: trimmed, blanks to '@'; 0: back.
    static NString ConvertBlankName(const NString& text, int forward);
    // forward 1: '+' to '@' and the "ROOM" prefix; 0: the text after "ROOM".
    static NString ConvertRoomName(const NString& text, int forward);
    // forward 1: id + "_" + text; 0: the text after the first '_'.
    static NString ConvertIDName(const NString& text, const NString& id, int forward);
    // Appends the polygon's vertices to the target as one face.
    void ReadNBDMPolygon(const NXMLNode* polygon, NPolyMesh3D* target);

    // ---- Export and Zolt (filled in later) --------------------------------------------
    int ConvertDorvexToNBDM(const NString& input, const NString& output);
    int ConvertZoltFileToNBDM(const NString& directory, const NString& input, const NString& output,
                              int mode);
    int RealizeConversionZOLTToNBDM(const NString& output, NZoltPolygonCollector* collector);
    int WriteZoltDefaults(NXMLNode* building, NTextPairMap& uValueMap);
    NString GetZoltAzimuth(const NString& compassCode) const;
    void ClassifyZoltFace(const NString& type, const NString& oppositeRoom, const NString& zone,
                          const NString& oppositeZone, NString& wallType, NString& category, NString& slope,
                          NString& hb, NString& hf);
    // owner names the element in the messages; 9999 (reported) without a polygon.
    int GetZoltPolygonData(const NXMLNode* polygon, const NString& owner, NPointList& vertices, NString& area,
                           NZoltPolygonCollector* collector);
    // rooms (1 or 2) and kind mark the face in the collector.
    int GetZoltFaceGeometry(const NXMLNode* geometry, const NString& owner, int rooms, int kind,
                            NPointList& vertices, NString& area, NZoltPolygonCollector* collector);
    // The position values are measured in the plane of the wall's vertices.
    int GetZoltElementGeometry(const NXMLNode* element, const NString& owner, const NPointList& wallVertices,
                               NPointList& vertices, NString& area, NString& left, NString& bottom,
                               NString& width, NString& height, NZoltPolygonCollector* collector);
    int AddXMLMaterial(NXMLNode* parent, const NStringArray& values);
    int AddXMLWallType(NXMLNode* parent, const NStringArray& values);
    int AddXMLDoorType(NXMLNode* parent, const NStringArray& values);
    int AddXMLWindType(NXMLNode* parent, const NStringArray& values);
    int AddXMLWall(NXMLNode* parent, const NStringArray& values, const NPointList& vertices,
                   const NShortArray& starts);
    int AddXMLWindow(NXMLNode* parent, const NStringArray& values, const NPointList& vertices);
    int AddXMLDoor(NXMLNode* parent, const NStringArray& values, const NPointList& vertices);
    int AddXMLPolygon(NXMLNode* parent, const NPointList& vertices, int first, int count);
    // Building_Project with its Name and Written_By, Buildings and one Building
    // (ID 1, "XML Building") under the root; the Building, or null.
    static NXMLNode* AddBuildingFrame(NXMLNode& root, const NString& projectName, const NString& writtenBy);

    // ---- State ---------------------------------------------------------------------------
    NXMLArchive Archive;
    uint8_t WithGeometry = 1;
    uint8_t WithDoors = 1;
    // WithNBDMOutput: the Zolt conversion writes its NBDM document (else it only
    // reads the geometry into the collector). Option4: nothing reads it.
    uint8_t WithNBDMOutput = 1;
    uint8_t Option4 = 1;
    NStringArray VertexKeys;
    NStringArray WindowKeys;
    NStringArray WallKeys;
    NStringArray DoorKeys;
    NList<NString> WallNameList;
    NList<NString> WallRoomList;
    NXMLIntNameMap WallTypeMap;
    NXMLIntNameMap WindowTypeMap;
    NXMLIntNameMap DoorTypeMap;
    NXMLNameMap NameMap;

private:
    int DefineTypeList(int which);
    void AddXMLOpening(NXMLNode* parent, const char* name, const NStringArray& keys,
                       const NStringArray& values, const NPointList& vertices);
    void CollectWallRoomsAt(const NXMLNode* node, const NString& roomName);
};
