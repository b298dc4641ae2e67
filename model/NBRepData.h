// NBRepData: one building held in memory, as Dorvex's table of rows and, beside
// it, as linked entities sorted into six family rings. Every conversion to or
// from Dorvex data works on one model; it reads, builds, changes and writes it.
//
// Handles and owner handles
// -------------------------
// Handles file entities under groups. An entity's handle (cell 2 of its row)
// names the group it is filed under; an object's owner handle (cell 3) is the
// group it opens: every entity filed under the object carries that value as
// its handle, the object's own network elements included. So a new file's
// "Building Materials" group has owner handle 64 and every building material
// handle 64; the "Building" object has owner handle 120 and every object made
// in it (zones, volumes, walls ...) handle 120.
//
// CreateNewOtyp(ref, type, handle, ownerHandle, ...) takes, in this order, the
// group to file the new object under (its handle) and a seed for the group it
// opens: AddNewOtyp raises the seed by one and gives the result to the object
// as its owner handle and to its network elements as their handle. A negative
// seed starts from the table's highest handle. "Exterior" is thus created with
// handle 120 and seed 150 and opens group 151; the weather controllers that
// AddObjectToCurrent files under it get handle 151. Orders that add an object
// "under the current owner handle" pass that value as the handle.
//
// Entity numbers are unique over the whole table and never reused; every
// entity added takes the table's last number + 1 (NDvxFData::TakeNextNumber).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/NErrorList.h"
#include "base/NList.h"
#include "base/NArrays.h"
#include "base/NString.h"
#include "model/NDvxFData.h"
#include "model/NDvxFile.h"
#include "model/NEntityData.h"

class NCodedString;
class NDataSet;
class NEnetData;
class NGrafData;
class NMessageList;
class NMateData;
class NOTypData;
class NPolyData;
class NPolyMesh3D;
class NVxData;

// Entities listed without being owned (marked list, collections by handle).
using NEntityPtrList = NList<NEntityData*>;

// Family ring indexes, chosen by the first letter of an entity's key.
enum NFamilyList {
    kListMaterials = 0,  // M
    kListObjects = 1,    // O
    kListElements = 2,   // E: they live in their object's child ring; this ring stays empty
    kListVariables = 3,  // G
    kListPolygons = 4,   // P
    kListVx = 5,         // V
    kFamilyCount = 6
};

// Default-entity references filled by AddDefaultSetPoints; the others stay empty.
enum NDefaultRef {
    kDefaultActivity = 0,
    kSteadyActivity = 1,
    kDefaultPower = 2,
    kDefaultBlindAngle = 3,
    kDefaultHeatingSetPoint = 4,
    kDefaultCoolingSetPoint = 5,
    kDefaultHumiditySetPoint = 6,
    kDefaultAirChange = 8,
    // The modeller's two efficiencies; 9 to 12 are read by the regulators and
    // the gain sources.
    kDefaultFullEfficiency = 13,
    kDefaultPerfectEfficiency = 14,
    kDefaultRefCount = 15
};

// One default set point of a program's edition: the reference it fills, the
// variable's kind, name and value. An existing variable of that kind named
// boundName (name when null) fills it instead. The default activity is renamed
// "Weather Default Activity" once created; clearedFlags lists the flag
// positions (bits) switched off on a new variable.
struct NSetPointDefault {
    int ref;
    int kind;
    const char* name;
    const char* boundName;
    const char* value;
    unsigned clearedFlags;
};

// The points of a new building and of a read at which the defaults of the
// program's edition come in.
enum class NDefaultsStep {
    SetPoints,           // both: the default activity and set points
    NewBuildingWeather,  // a new building, once it has its exterior and its paintings
    NewBuildingEnd,      // a new building, after its solar-height variable
    ReadCompletion,      // a read, after its clean-up
};

class NBRepData;
// Adds a model's defaults at one step. A model takes AddModelDefaults, the
// converter's, until its owner installs another (the modeller does).
using NDefaultsHook = void (*)(NBRepData& model, NDefaultsStep step);
void AddModelDefaults(NBRepData& model, NDefaultsStep step);

// Refresh modes of UpdateDataRows.
enum NUpdateMode {
    kUpdateEntity = 16054,
    kUpdateWithChildren = 16055,
    kUpdateOwnRow = 16056,
    kUpdateRingAndChildren = 16057
};

// List index of the family that holds entities of a type code; -1 for others.
int GetListIndexOfTypeCode(const NString& typeCode);
// First variable of the ring whose descriptor carries the variable code; null
// when code <= 0, kind != 3 or none matches.
NGrafData* FindVariableByCode(int kind, NEntityData* head, int code);

class NBRepData : public NErrorList {
public:
    NBRepData();
    ~NBRepData();
    NBRepData(const NBRepData&) = delete;
    NBRepData& operator=(const NBRepData&) = delete;

    // Deletes every entity of every ring (network elements of child rings
    // included) and every row; empties the marked list. The default-entity
    // references and the current object are reset too, so that none is left
    // pointing at a deleted entity.
    void Clear();

    // --- Constants -------------------------------------------------------
    static int GetDefaultHandle() { return 120; }
    static int GetPowerVariableHandle() { return 73; }
    static int GetUpgradeOwnerHandle() { return 71; }
    // The number that means no entity.
    static int GetNoEntityNumber() { return -1; }

    // --- Plain state -----------------------------------------------------
    NDvxFData& GetTable() { return m_table; }
    const NDvxFData& GetTable() const { return m_table; }
    NDataSet& GetDataSet() { return *m_dataSet; }

    NEntityData* GetRing(int i) const { return i >= 0 && i < kFamilyCount ? m_rings[i] : nullptr; }
    void SetRing(int i, NEntityData* head) {
        if (i >= 0 && i < kFamilyCount) m_rings[i] = head;
        if (i == kListObjects) m_objectIndexValid = false;
    }
    uint8_t GetFamilyFlag(int i) const { return i >= 0 && i < kFamilyCount ? m_familyFlags[i] : 0; }
    void SetFamilyFlag(int i, uint8_t value) {
        if (i >= 0 && i < kFamilyCount) m_familyFlags[i] = value;
    }

    bool IsModified() const { return m_modified != 0; }
    void SetModified(bool modified) { m_modified = modified ? 1 : 0; }
    bool IsRecordingNewEntities() const { return m_recordNewEntities != 0; }
    void SetRecordNewEntities(bool on) { m_recordNewEntities = on ? 1 : 0; }
    NEntityPtrList& GetMarkedList() { return m_markedList; }
    NEntityPtrList& GetSecondList() { return m_secondList; }

    uint8_t GetStateByte1() const { return m_stateByte1; }
    void SetStateByte1(uint8_t value) { m_stateByte1 = value; }
    uint8_t GetStateByte2() const { return m_stateByte2; }
    void SetStateByte2(uint8_t value) { m_stateByte2 = value; }
    uint8_t GetOptionByte() const { return m_optionByte; }

    const NEntityRef& GetCurrentObject() const { return m_currentObject; }
    void SetCurrentObject(const NEntityRef& ref) { m_currentObject = ref; }
    const NEntityRef& GetDefaultRef(int i) const;
    void SetDefaultRef(int i, const NEntityRef& ref);
    void ResetDefaultRefs();

    // Handle under which orders file the objects they add; "SET" "ZON" changes
    // it, InitNewFile leaves the building's 120 in it.
    int GetNewObjectHandle() const { return m_newObjectHandle; }
    void SetNewObjectHandle(int handle) { m_newObjectHandle = handle; }
    // The two copies of the owner handle that AddObjectToCurrent stores and
    // the reader sets to 1.
    int GetCurrentOwnerHandle(int copy = 0) const { return m_currentOwnerHandle[copy == 0 ? 0 : 1]; }
    void SetCurrentOwnerHandles(int handle) { m_currentOwnerHandle[0] = m_currentOwnerHandle[1] = handle; }
    int GetLastOwnerHandle() const { return m_lastOwnerHandle; }
    void SetLastOwnerHandle(int handle) { m_lastOwnerHandle = handle; }

    int GetSoilMaterialNumber() const { return m_soilMaterialNumber; }
    void SetSoilMaterialNumber(int number) { m_soilMaterialNumber = number; }
    int GetSoilObjectNumber() const { return m_soilObjectNumber; }
    void SetSoilObjectNumber(int number) { m_soilObjectNumber = number; }

    NString& GetWorkText() { return m_workText; }
    // The entity array the order executor walks; it keeps its content between
    // orders (an order may read what the previous one left in it).
    NEntityArray& GetWorkArray();

    // --- Data-file layout ------------------------------------------------
    // 1-based row number of a special row (NDvxSpecialRow).
    int GetSpecialRowNumber(int which) const;
    void SetSpecialRowNumber(int which, int rowNumber);
    // 0-based row index of a special row, for the table's cell operations.
    int GetSpecialRowIndex(int which) const { return GetSpecialRowNumber(which) - 1; }
    // True when the row at the special row's number carries its key.
    bool HasSpecialRow(int which) const;
    // Stores the row number of every special row found by key; one not found
    // keeps its previous number. Returns how many were found.
    int LocateSpecialRows();
    // Version number of the located Version row (VersionNumberFromText); a
    // version text too short to read gives 0 and adds a warning.
    int GetVersionNumber();

    // --- Network elements and children -----------------------------------
    int AddEnetRow(int handle, int nextNumber, NEnetData* templateElement, const NString& classText,
                   const NString& code, int firstEndNumber, int secondEndNumber);
    void SetLayerMaterial(NEnetData* element, int number);
    void LinkChildren(NOTypData* object);

    // --- Index by number -------------------------------------------------
    // Every entity of the family rings and of the objects' child rings is also
    // held in an index by number, beside the rings (which keep the order the
    // look-ups answer in). AppendToFamilyList indexes the entity (an object
    // with the elements of its ring); code that links an entity into a ring by
    // other means (a child ring, the reader) calls IndexEntity, code that
    // unlinks one without deleting it UnindexEntity. A deleted entity leaves
    // the index by itself. Both are harmless when repeated. An entity's number
    // must not change while it is indexed (numbers are never reused); a number
    // held twice, or an entity linked without the index, is answered from the
    // rings, in ring order.
    void IndexEntity(NEntityData* entity);
    void UnindexEntity(NEntityData* entity);

    // --- Index of the objects ring ---------------------------------------
    // The members of the objects ring are also held by handle, by owner
    // handle and by type code, each group in ring order, so that "the first
    // of the ring with ..." needs no walk. AppendToFamilyList files an entity,
    // deleting it or UnindexEntity takes it out, and its setters of handle,
    // owner handle and key refile it; after SetRing the index is rebuilt
    // from the ring at the next look-up.
    void RefileObject(NEntityData* entity);
    void RemoveFromObjectIndex(NEntityData* entity);
    // First member of the objects ring, in ring order, of that type code
    // that the test accepts; null when none.
    NEntityData* FindObjectOfType(const char* typeCode, const std::function<bool(NEntityData*)>& test) const;

    // --- Look-ups --------------------------------------------------------
    NEntityRef GetEntityByNumber(int list, int number) const;
    NEntityRef GetEntityByNumberText(int list, const NString& text) const;
    NEntityRef GetEntityByName(int list, const NString& name, int n) const;
    NEntityRef GetEntityByNameInAnyList(const NString& name, int n) const;
    NEntityRef GetEntityByCode(int list, const NString& code, int n) const;
    NEntityRef FindEntity(int list, const NString& designator, const NString& argument) const;
    NOTypData* FindOtypByHandle(int handle, int mode) const;
    NMateData* FindMaterialByTypeCode(const NString& code) const;
    bool GetVolumeOwnerSR(NOTypData* object, NOTypData*& owner) const;
    // Empties the list, then appends every entity of list 0 to 3 whose own
    // handle equals the value, in ring order.
    void CollectByHandle(int list, int handle, NEntityPtrList& out) const;

    // --- Ring maintenance ------------------------------------------------
    void AppendToFamilyList(NEntityData* entity);
    bool RemoveFromFamilyList(int list, NEntityData* entity);
    bool RemoveEntityRow(int number, int rowHint);
    void ResetFlag2UnderHandle72();

    // --- Row readers and writers -----------------------------------------
    // Row index of the entity's row after defining it; -9 for a null entity,
    // negative when the row could not be defined.
    int DefineEntityRow(NEntityData* entity);
    // The writers return true when the row could not be defined.
    bool WriteMaterialRow(NMateData* material);
    bool WriteEnetRow(NEnetData* element);
    bool WriteObjectRow(NOTypData* object);
    bool WritePolygonRow(NPolyData* polygon);
    NMateData* ReadMaterialRow(int number, int row);
    NGrafData* ReadVariableRow(int number, int row);
    NEnetData* ReadEnetRow(int number, int row);
    // Null when the number has no row or the key names no object type.
    NOTypData* ReadObjectRow(int number, int row);
    NVxData* ReadVRow(int number, int row);

    // --- Adders (the empty reference reports every refusal) ---------------
    // code: the variable kind (700 power, 310 temperature ...); kind: the
    // handle the variable is filed under (73 for the power variables).
    NEntityRef AddNewGraf(int code, int kind, const NString& flagText, int codedValuesNumber,
                          const NString& name, const NString& valueText, NGrafData* copy = nullptr,
                          bool codeGiven = false, const NCodedString* descriptor = nullptr,
                          NEntityData* owner = nullptr);
    NEntityRef AddNewGrafWithCode(int code, int kind, const NString& flagText, const NString& name,
                                  int codedValuesNumber, const NString& codeText,
                                  NEntityData* owner = nullptr);
    NEntityRef AddNewMate(const NString& typeCode, NMateData* templateMaterial = nullptr,
                          NMateData* copy = nullptr);
    // handle: the group the element is filed under (its object's owner handle);
    // position in the child ring, negative for the default place.
    NEntityRef AddNewEnet(int handle, NOTypData* owner, const NString& typeCode, int position);
    NEntityRef AddNewVx(const NString& name, const NString& text1, const NString& text2,
                        const NString& text3);
    NEntityRef AddNewPolygon(const NString& valueText);
    // handle: the group the object is filed under (the parent's owner handle).
    NEntityRef AddNewOtyp(NOTypData* object, NOTypData* copy, int handle, int listHint);

    // --- Writing ---------------------------------------------------------
    // Non-zero, with an error naming the file, when the file cannot be written
    // or the table could not be read back.
    int WriteDataToFile(const NString& fileName);
    // "6.50g" into cell 9 of the Version row; nothing when the table has none.
    void SetVersionText();
    // A network element (in any mode but kUpdateOwnRow) is taken for the head
    // of its ring: callers pass the object's first child.
    void UpdateDataRows(NEntityData* entity, int mode);
    void CheckLayerPaintings(NOTypData* object, int side, NString& firstText, NString& secondText,
                             NString& thirdText, int& code, NString& message);

    // --- New building ----------------------------------------------------
    // The hook InitNewFile and ReadDataFromFile add the defaults through; null
    // gives back AddModelDefaults. Clear keeps it.
    void SetDefaultsHook(NDefaultsHook hook) { m_defaultsHook = hook ? hook : &AddModelDefaults; }
    NDefaultsHook GetDefaultsHook() const { return m_defaultsHook; }
    void AddDefaults(NDefaultsStep step) { m_defaultsHook(*this, step); }
    bool InitNewFile();
    void EnsureSoilAndMirrors();
    // objects: the head of the ring whose walls are summed.
    void UpdateSoilDimension(NEntityData* objects);
    // Cells 17 to 24 of the Days row; nothing when the located row is not it.
    void SetDaysRowSettings(const NString& t17, const NString& t18, const NString& t19, const NString& t20,
                            const NString& t21, const NString& t22, const NString& t23, const NString& t24);
    bool AddDefaultPaintings();
    bool AddDefaultMaterials();
    int AddObjectToCurrent(const NString& typeCode, const NString& name, const NString& functionText);
    bool UpdateObjectVariables(NOTypData* object);
    // Fills each empty default reference: with the existing variable of handle
    // 73 of its kind and name ("Weather Default Activity" for the default
    // activity) when there is one, else with a new variable. Filled ones stay.
    void AddDefaultSetPoints();
    void AddSetPoints(const NSetPointDefault* setPoints, int count);
    // Adds the seven weather objects when windOnly is false; nothing otherwise.
    // The modeller's edition first adds the wind objects when there are none.
    bool AddDefaultWeatherVariables(bool windOnly);

    // --- Creating and removing -------------------------------------------
    // handle: group the object is filed under; ownerHandle: seed of the group it
    // opens (negative: the table's highest handle). See the header comment.
    NEntityRef& CreateNewOtyp(NEntityRef& out, const NString& typeCode, int handle, int ownerHandle,
                              const NString& name, NOTypData* copySource = nullptr, int listHint = -1);
    void RemoveEntity(NEntityData* entity);
    void RemoveMarkedOfList(int list);
    void AddToMarkedList(NEntityData* entity);
    void RemoveFromMarkedList(NEntityData* entity);
    void MarkUnusedFunctionVariables();
    void RemoveUnusedMaterials();
    bool IsEntityUsed(NEntityData* entity) const;
    // The materials that IsEntityUsed calls used, gathered in one walk (the
    // question for many materials at once).
    std::unordered_set<const NEntityData*> GetUsedMaterials() const;

    // --- Mirrors and layers ----------------------------------------------
    void MakeMirror(int number, int mirrorNumber);
    int AddMirrorVolume(int number);
    NEntityData* GetLayerMaterial(NEntityData* entity) const;
    bool IsSolidLayer(NEntityData* entity) const;

    // --- Orders ----------------------------------------------------------
    NEntityRef ExecuteLOrder(const NString& verb, const NString& a1 = NString(),
                             const NString& a2 = NString(), const NString& a3 = NString(),
                             const NString& a4 = NString(), const NString& a5 = NString(),
                             const NString& a6 = NString(), const NString& a7 = NString(),
                             const NString& a8 = NString(), const NString& a9 = NString());
    // "GET" "IDX" number code rank; the number of the answer, -1 when none.
    int ExecuteSimpleOrder(const NString& number, const NString& code, const NString& rank);
    int ExecuteAddOrder(const NString& a1, const NString& a2 = NString(), const NString& a3 = NString(),
                        const NString& a4 = NString(), const NString& a5 = NString(),
                        const NString& a6 = NString(), const NString& a7 = NString(),
                        const NString& a8 = NString(), const NString& a9 = NString());
    NEntityRef& ExecuteGetOrder(NEntityRef& out, const NString& a1, const NString& a2 = NString(),
                                const NString& a3 = NString(), const NString& a4 = NString(),
                                const NString& a5 = NString());
    int ExecuteSetIndexOrder(int number, const NString& a3, const NString& a4 = NString(),
                             const NString& a5 = NString(), const NString& a6 = NString(),
                             const NString& a7 = NString(), const NString& a8 = NString(),
                             const NString& a9 = NString());
    NString& ExecuteGetIdxOrder(NString& out, int number, const NString& attribute,
                                const NString& a4 = NString(), const NString& a5 = NString());
    NEntityRef& FindIvlEntity(NEntityRef& out);
    NString& GetOrderValue(NString& out, const NString& verb, const NString& code, const NString& name,
                           const NString& attribute, const NString& a4 = NString(),
                           const NString& a5 = NString(), const NString& a6 = NString(),
                           const NString& a7 = NString(), const NString& a8 = NString(),
                           const NString& a9 = NString());

    // --- Keys and flags --------------------------------------------------
    static int GetListIndexOfKey(const NString& key);
    void ClearFlag2ForOutside(NEntityData* object);
    void SetOptionFlag(int which, int position, bool on);

    // --- Structural questions --------------------------------------------
    bool HaveSameChildren(NOTypData* a, NOTypData* b) const;
    bool IsOnSolidLayer(NOTypData* object) const;
    NEntityData* GetConnectedNode(NOTypData* object) const;
    NEnetData* FindChildByType(NOTypData* object, const NString& typeCode) const;
    void GetHandleEntities(NOTypData* object, NOTypData*& first, NOTypData*& second) const;
    void CollectBuildingMaterials(const NEntityArray& array, int mode, NEntityPtrList& out) const;
    int FindEqualMaterial(NMateData* material) const;
    int FindVariableWithSameDescriptor(NGrafData* variable) const;
    bool SetElementRowHandles(int number, int first, int second);

    // --- Reading ---------------------------------------------------------
    int ReadDataFromFile(const NString& fileName, NString& errorText);
    // What writing this model and reading its file back would change, done in memory:
    // afterwards the model is the one a reader of its file would hold.
    void NormaliseAsRead();

    // --- Options and first objects ---------------------------------------
    // Character `index` (from 0) of option text A (cell 10; selector 0) or B
    // (cell 11; any other selector) of row index 2 is 'X'; false outside it.
    bool GetOptionFlag(int selector, int index) const;
    // The first object, in ring order, whose type code is the text.
    NOTypData* FindFirstOfType(const NString& typeCode) const;

    // --- Modeller members ------------------------------------------------
    // Only the modeller uses these; they are defined in modeller/model/.
    //
    // Selection state that the modeller's creators read and set. The created
    // object is not the current object above, which the adders use for links.
    const NString& GetCurrentClassText() const { return m_currentClassText; }
    void SetCurrentClassText(const NString& text) { m_currentClassText = text; }
    int GetDefaultOwnerHandle() const { return m_defaultOwnerHandle; }
    // The usage level the building window chooses (1, 2 or 4); the explorer's tools follow it.
    int GetUsageLevel() const { return m_usageLevel; }
    void SetUsageLevel(int level) { m_usageLevel = level; }
    void SetDefaultOwnerHandle(int handle) { m_defaultOwnerHandle = handle; }
    // Null once the entity has left the model.
    NMateData* GetCurrentMaterial() const;
    NOTypData* GetCurrentOtyp() const;
    NGrafData* GetCurrentVariable() const;

    // Creation and the new-entity list.
    NEntityRef AddNewMateOfClass(NMateData* source);
    NEntityRef AddNewGrafOfClass(NGrafData* source, int& messageCode, NString& messageText);
    NEntityRef AddNewOtypOfClass(const NString& typeCode, int ownerHandle, int handle, const NString& name,
                                 const NString& text, NOTypData* source, int extra, int& messageCode,
                                 NString& messageText);
    void AddEntityToLists(NEntityData* entity);
    void RemoveFromNewEntities(int position);

    // Queries and list maintenance.
    void CollectEntitiesOfType(int list, const NString& typeCode, NEntityPtrList& out) const;
    NOTypData* FindObjectByKey(const NString& key, int n) const;
    bool CanHaveCavity(NOTypData* object) const;
    bool HasExteriorSide(NOTypData* surface, int side) const;
    bool UpdateMateRow(NMateData* material);
    bool UpdateEnetRow(NEnetData* element);
    bool UpdateGrafRow(NGrafData* variable);
    NMateData* ReadMateFromRow(int row);
    bool HasWindowInTree(NOTypData* object) const;
    void MarkBuildingTree();
    void MarkObjectTree(NOTypData* object);
    NString GetOrderValueByNumber(int number, const NString& attribute, const NString& a4 = NString(),
                                  const NString& a5 = NString());
    bool SetLayerMaterial(NOTypData* object, int materialNumber);
    void GetVersionRowTexts(NString& t17, NString& t18, NString& t19, NString& t20, NString& t21, NString& t22,
                            NString& t23, NString& t24) const;
    void CollectOwnedEntities(const NEntityArray& array, int handle, NEntityPtrList& out) const;

    // For a wall or an object of class SR or CR: whether the first object that opens the
    // group the object stands in is an air volume (class VL). False for any other object
    // and when no object opens that group.
    bool IsOwnerAirVolume(const NOTypData* object) const;

    // Validity check.
    bool CheckData(NMessageList* list);
    bool CheckLayers(NMessageList* list);
    bool CheckMaterials(NMessageList* list);

    // Building summary and choice lists.
    void CollectObjectsOfCategory(const NEntityPtrList& source, int category, NEntityPtrList& out,
                                  bool sort) const;
    void BuildSummaryText(NOTypData* object, NString& out) const;
    void GetEntityChoiceList(const NEntityArray& array, int code1, int code2, int number, NStringArray& names,
                             NPtrArray& entities, int& position) const;
    void RefreshEntityChoiceList(const NEntityArray& array, int number, int list, const NString& typeCode,
                                 NStringArray& names, NPtrArray& entities, int& position) const;

    // The building's polygon set for a 3D view: vertices become points, polygons faces
    // with a kind from the objects that use them. A polygon that names a vertex the
    // model lacks is left out and reported in the list when there is one; the result is
    // then 9999, else 0.
    int BuildPolygonSet(NPolyMesh3D& set, NMessageList* report = nullptr) const;

private:
    // Empties the index by number and the index of the objects ring.
    void ClearIndex();
    void UnindexNumber(NEntityData* entity);
    // Appends the members from the head, stopping at the first one gathered
    // before (by this or an earlier call), as the ring walks do at the head.
    static void GatherRing(NEntityData* head, std::vector<NEntityData*>& out);

    // Ranks grow along the ring.
    using NRankedEntities = std::map<int64_t, NEntityData*>;
    void FileObject(NEntityData* entity, int64_t rank) const;
    void ClearObjectIndex() const;
    void EnsureObjectIndex() const;
    // Takes an entity about to be deleted out of the index, the marked list,
    // the current object and the default references.
    void ForgetEntity(NEntityData* entity);
    // Row writing of UpdateDataRows: an element ring from its head, with the
    // chain of next numbers and the rows of the elements' ends.
    void WriteElementRing(NEntityData* head);
    void WriteEndRow(NEntityData* end);

    NString m_workText;
    int m_newObjectHandle = 120;
    int m_currentOwnerHandle[2] = {-1, -1};
    NDvxFData m_table;
    // 1-based, indexed by NDvxSpecialRow.
    int m_specialRows[kDvxSpecialRowCount];
    NEntityRef m_currentObject;
    NEntityRef m_defaultRefs[kDefaultRefCount];
    NDefaultsHook m_defaultsHook = &AddModelDefaults;
    uint8_t m_optionByte = 0;
    std::unique_ptr<NDataSet> m_dataSet;
    int m_soilMaterialNumber = -1;
    int m_soilObjectNumber = -1;
    int m_lastOwnerHandle = -1;
    NEntityData* m_rings[kFamilyCount] = {};
    uint8_t m_familyFlags[kFamilyCount] = {};
    uint8_t m_modified = 0;
    uint8_t m_recordNewEntities = 0;
    NEntityPtrList m_markedList;
    NEntityPtrList m_secondList;
    uint8_t m_stateByte1 = 1;
    uint8_t m_stateByte2 = 0;
    std::unique_ptr<NEntityArray> m_workArray;
    // Number -> entity: a slot per number (numbers are dense and small), and
    // beside it the entities a slot cannot take (a second entity of a number,
    // only in a damaged file, or a number beyond the slots). Each entity keeps
    // the number it was filed under.
    std::vector<NEntityData*> m_byNumber;
    std::unordered_multimap<int, NEntityData*> m_byNumberOverflow;
    // The index of the objects ring: the head ranks lowest, entities linked
    // after it rank below all others (m_frontRank counts down).
    mutable bool m_objectIndexValid = true;
    mutable int64_t m_frontRank = 0;
    mutable std::unordered_map<int, NRankedEntities> m_objectsByHandle;
    mutable std::unordered_map<int, NRankedEntities> m_objectsByOwnerHandle;
    // By the type code packed with its length (see PackTypeCode).
    mutable std::unordered_map<uint32_t, NRankedEntities> m_objectsByType;

    // Modeller selection state.
    NString m_currentClassText;
    int m_defaultOwnerHandle = 120;
    int m_usageLevel = 1;
    NEntityRef m_currentMaterial;
    NEntityRef m_currentOtyp;
    NEntityRef m_currentVariable;
};

// Raised by every model constructed, lowered by every model destroyed.
extern int g_NBRepDataCount;
