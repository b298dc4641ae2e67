// NNFmtData: one neutral-format (NFMT) conversion: the command table read from a
// file or built by a converter, the entity list made from it, the order list that
// is executed into a building model, and the region list of the SKELETON step.
// Also the line functions of the language and its bilingual message table.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/NArrays.h"
#include "base/NCodedString.h"
#include "base/NConstants.h"
#include "base/NErrorList.h"
#include "base/NString.h"
#include "base/NTableFile.h"

class NBRepData;

// Plane geometry types; only the SKELETON step and the vertex text create and
// read them.
class NVec3;
class NRS3D;
// One volume of the SKELETON step with its faces; complete only inside that step.
struct NSkeletonVolume;

// Generators of the SKELETON step with a counter of their own.
enum class NSkeletonCounter {
    Length,
    Slope,
    Azimuth,
    Dimension,
    Area,
    Panel,
    Polygon,
    LowerFloor,
    IntermediateFloor,
    UpperFloor,
    Wall,
    Window,
    Door,
};

// Entity and order positions. 32-bit, so that lists beyond 32767 records keep
// their links instead of wrapping.
class NIndexArray : public NArray<int32_t> {
public:
    NIndexArray() = default;
    // n entries, all -1.
    explicit NIndexArray(int n) : NArray<int32_t>(n) { Fill(-1); }
};

// One entity of the command lines.
struct NNFmtEntity {
    NString Name;
    NString Type;     // keyword class of the line
    NString Command;  // the line's value text, multiplier and arguments included
    NString Value;    // plain value of a Basic entity, or a derived product
    NStringArray Arg;
    NCodedString Series;  // time series of a variable entity
    int32_t Count = 0;    // multiplier; set by the parser
    int32_t ArgCount = 0;
    // Per resolved argument the entity-list position, or a negative mode code;
    // -1 ends the list.
    NIndexArray iArg{9};
    int32_t Row = -1;
    int32_t iTarget = -1;  // entity a TRANSLATION of the same name moves
    int32_t iComm = -1;    // order that creates the entity's object
    uint8_t IsBoundary = 0;
    uint8_t Basic = 0;
    uint8_t ToCreate = 0;
    uint8_t IsSetting = 0;
    uint8_t Used = 0;

    // Debug dump on the console.
    void Print() const;
};

// One order for the building model's order executor.
struct NNFmtOrder {
    NString Verb;
    NString TypeCode;     // type code of the entity's object; execution ignores it
    int32_t Result = -1;  // -1 until the order has run
    // For argument k, an earlier order whose Result is written into Args[k].
    NIndexArray Links{9};
    NStringArray Args{9};  // "A0" stands for an argument passed empty
};

// A command line taken apart once; rows are parsed again only when their text changes.
struct NNFmtLineInfo {
    NString text;     // the cell as stored
    NString line;     // without its comment
    NString word;     // command word
    NString name;     // name the line defines
    NString value;    // text after '='
    NString keywordClass;
    NString argumentText;
    bool hasComment = false;
    bool startsWithSlash = false;
};

class NNFmtData : public NErrorList {
public:
    NNFmtData();
    NNFmtData(const NNFmtData&) = delete;
    NNFmtData& operator=(const NNFmtData&) = delete;
    ~NNFmtData();

    // ---- Messages ----------------------------------------------------------
    // The message of a code, French when the flag is non-zero; a code without a
    // text gives "Undefined text in NNFmtData::SetMessage".
    static void SetMessage(uint8_t french, const int& code, const NString& subject, const NString& detail,
                           NString& result);
    // SetMessage in the object's language, added under the code.
    void AddWarningMessage(const int& code, const NString& subject, const NString& detail = NS_EMPTY);
    void AddErrorMessage(const int& code, const NString& subject, const NString& detail = NS_EMPTY);

    // ---- Reader and line functions -----------------------------------------
    // Reads an NFMT file into the table, with its preprocessor. Returns the code,
    // also stored; 0 leaves the message untouched.
    static int ReadNFMTFile(uint8_t french, const NString& fileName, NTableFile& table, int& code,
                            NString& message);
    // What a refusal of the table reader says after the file's name ("" when it has no text
    // of its own): a folder, an unreadable file, a file of too many lines.
    static NString GetReadRefusalTail(uint8_t french, const NString& fileName, int code);
    static NString RemoveComment(const NString& line);
    static NString CleanCommandLine(const NString& line);

    // ---- Pipeline ----------------------------------------------------------
    int ConvertNeutralToDORVEXFormat(const NString& input, const NString& output);
    // 0, 18257 (the table grew and must be read again) or the failing step's code.
    int ProcessCommands(int pass, int& code, NString& message);
    void RemoveCommandsOfClass(const NString& keywordClass, bool removeReferences);
    int StripAddOrderPrefix(const NString& prefix);

    // ---- Entity list and line checks ---------------------------------------
    int CreateEntityList();
    int CheckLetLine(int row, const NString& value, const NString& name, const NString& keywordClass);
    int CheckAddLine(int row, const NString& value, const NString& name, const NString& keywordClass);
    int CheckSetLine(int row, const NString& value, const NString& name, const NString& keywordClass);
    // Appends a row of one cell; its index, -1 when the table is full.
    int AddRawCommandLine(const NString& text);
    // The non-empty texts joined by ';'.
    static NString BuildSkeletonCommand(const NString& a, const NString& b = NS_EMPTY, const NString& c = NS_EMPTY,
                                        const NString& d = NS_EMPTY, const NString& e = NS_EMPTY,
                                        const NString& f = NS_EMPTY);

    // ---- Execution ---------------------------------------------------------
    int CreateObjects();
    // 0, 18229 (no building model) or 18233 (an order failed).
    int ExecuteDORVEXCommands(const NString& output);
    // A step run on the built model just before it is written to the output: an
    // importer's corrections. It may hand back another model to be written in its
    // place; a code other than 0 ends the execution with nothing more written.
    using NModelCorrection = std::function<int(std::unique_ptr<NBRepData>& model, const NString& output)>;
    void SetModelCorrection(NModelCorrection correction) { m_correction = std::move(correction); }
    int SortCommandLines();
    int MoveCommandLinesToFront(const NString& word, const NString& keywordClass, int& start);

    // ---- Command lines -----------------------------------------------------
    // Appends the line BuildCommandLine composes; its row index, -1 when the table is full.
    int AddCommandLine(const NString& command, const NString& name, const NString& type, const NString& value);
    static NString BuildCommandLine(const NString& command, const NString& name, const NString& type,
                                    const NString& value);

    // ---- Names, types and commands -----------------------------------------
    // "?T" for a value without a known type word.
    static NString GetKeywordClass(const NString& value);
    static int GetModeCode(const NString& type, const NString& value);
    // The value of the first line defining the name; "?C" when none.
    NString GetCommandFromName(const NString& name) const;
    // The name of the first line of that type class and argument text; "?N" when none.
    NString GetNameFromTypeAndCommand(const NString& type, const NString& arguments) const;
    NString GetFirstArgumentFromName(const NString& name) const;

    // ---- Entity and argument parsing ---------------------------------------
    int AddPredefinedEntities();
    int AddEntityRecord(const int& row, const NString& name, const NString& command, const NString& type,
                        uint8_t predefined);
    int CheckEntityArguments(int index, bool reset);
    // point = origin + n * step (single precision); text = "x;y;z".
    static void MakeVertexText(const NVec3& origin, int n, const NVec3& step, NString& text, NVec3& point);
    // The time-series code of a variable entity, "!CF" when none can be made.
    NString ParseVariableValue(NNFmtEntity& entity);
    // Field 1 (between '[' and ':') or 2 (between ':' and ']') of a period item.
    static int GetPeriodField(const NString& item, int field, bool* ok = nullptr);

    // ---- Entity orders -----------------------------------------------------
    int AddEntityOrder(NNFmtEntity& entity);
    int AddSettingOrder(NNFmtEntity& entity);
    int AddArgumentLinkOrders(NNFmtEntity& entity, int reference, int start, const NString& type,
                              const NString& code);
    int AddArgumentValueOrder(NNFmtEntity& entity, int reference, const NString& type, const NString& code);
    int AddDVXObject(NNFmtEntity& entity);
    float GetRepartitionValue(const NNFmtEntity& repartition, const NString& key, int& code, NString& errorText);
    // The entity of argument position k (from 0) when it is of the type or of the
    // other type (any type when both are empty). Otherwise null, with error 18226
    // (no such argument) or 18227 (a mode word or another type) added and in code.
    NNFmtEntity* RequireArgument(const NNFmtEntity& entity, int k, int& code, const NString& type = NS_EMPTY,
                                 const NString& otherType = NS_EMPTY);

    // ---- SKELETON processing -----------------------------------------------
    // Expands the SKELETON entities into command lines; sets expanded when it appended some.
    void ProcessSkeletons(bool& expanded, int& code, NString& message);
    // When set, ProcessCommands runs this in place of ProcessSkeletons (tests drive
    // further passes with it); null after start-up.
    using NSkeletonStep = void (*)(NNFmtData& data, bool& expanded, int& code, NString& message);
    static NSkeletonStep s_skeletonStep;
    // Adds one LINE entity to a skeleton plane: its vertices as a line, the window
    // and door types between two vertices as openings (point, type entity, kind).
    void ProcessSkeletonLine(const NNFmtEntity& line, NRS3D& plane, int& code, NString& message);
    // Adds the quadrilateral a+bottom, b+bottom, b+top, a+top between volumes own
    // and other (-7: none): as a new face, or as an opening of the volume's last face.
    void AddSkeletonFace(int own, int other, const NVec3& a, const NVec3& b, const NVec3& bottom,
                         const NVec3& top, bool newFace, const NString& name, NSkeletonVolume& volume, int& code,
                         NString& message);
    // Generated names; every counter is process-wide and starts at 0.
    // prefix + the material counter shared by the default materials.
    static NString MakeSkeletonMaterialName(const char* prefix);
    // "POINT" + the material counter (advanced) + its own counter.
    static NString MakeSkeletonPointName();
    static NString MakeSkeletonName(NSkeletonCounter counter);
    static NString MakeSkeletonVolumeName(int base, int level, int region);
    // Back to 0, for tests that run several conversions in one process.
    static void ResetSkeletonCounters();

    // ---- Order list ----------------------------------------------------------
    // Appends an order linked at argument 1 to the reference; its position.
    int AppendOrder(const int& reference, const NString& verb, const NString& word1 = NS_EMPTY,
                    const NString& word2 = NS_EMPTY, const NString& word3 = NS_EMPTY,
                    const NString& word4 = NS_EMPTY, const NString& word5 = NS_EMPTY);

    // ---- Entity-list look-ups ------------------------------------------------
    // Position of the first entity of that name, marked used; -1 when none.
    // Records are indexed by the name they hold at the first look-up after
    // their creation; renaming one later needs InvalidateEntityIndex().
    int FindEntityByName(const NString& name);
    void InvalidateEntityIndex();
    // The position reached from iArg[k] along up to four path positions; -1 when
    // the path leaves the list. Entities passed on the way are marked used.
    int FollowArgumentPath(const NNFmtEntity& entity, int k, int p1 = -1, int p2 = -1, int p3 = -1, int p4 = -1);
    NNFmtEntity* GetEntityByArgumentPath(const NNFmtEntity& entity, int k, int p1 = -1, int p2 = -1, int p3 = -1,
                                         int p4 = -1);
    // "!A" when the path ends outside the list.
    NString GetArgumentPathValue(const NNFmtEntity& entity, int k, int p1 = -1, int p2 = -1, int p3 = -1,
                                 int p4 = -1);
    int FindArgumentPositionOfType(const NNFmtEntity& entity, const int& start, const NString& type) const;
    int FindArgumentOfType(const NNFmtEntity& entity, int start, const NString& type) const;
    // "?T" when no argument entity of that type follows the start.
    NString GetArgumentValueOfType(const NNFmtEntity& entity, const int& start, const NString& type) const;
    NString GetArgumentNameOfType(const NNFmtEntity& entity, const int& start, const NString& type) const;

    // ---- Lists -----------------------------------------------------------------
    int GetEntityCount() const { return static_cast<int>(m_entities.size()); }
    // Null outside the list.
    NNFmtEntity* GetEntity(int i);
    const NNFmtEntity* GetEntity(int i) const;
    // Appends n default records; the count before.
    int AppendEntities(int n);
    // Appends to or deletes from the tail.
    void SetEntityCount(int n);
    void RemoveAllEntities();

    int GetOrderCount() const { return static_cast<int>(m_orders.size()); }
    NNFmtOrder* GetOrder(int i);
    const NNFmtOrder* GetOrder(int i) const;
    int AppendOrders(int n);
    void SetOrderCount(int n);
    void RemoveAllOrders();

    std::vector<std::shared_ptr<NRS3D>>& GetRegions() { return m_regions; }
    void RemoveAllRegions() { m_regions.clear(); }

    const NString& GetCurrentZone() const { return m_currentZone; }
    void SetCurrentZone(const NString& zone) { m_currentZone = zone; }
    int GetExteriorOrder() const { return m_exteriorOrder; }
    int GetInnerVolumeOrder() const { return m_innerVolumeOrder; }

    // ---- Command table -------------------------------------------------------
    const NTableFile& GetCommandTable() const { return m_commands; }
    int GetCommandCount() const { return m_commands.GetRowCount(); }
    // The row's first cell, the empty text when it has none.
    const NString& GetCommandText(int row) const { return m_commands.GetCellText(row, 0); }
    // The row taken apart (cached), valid until the table changes or is looked up
    // again; an empty record outside the table.
    const NNFmtLineInfo& GetCommandInfo(int row) const;
    // Edits that keep the line cache right.
    bool SetCommandText(int row, const NString& text);
    void RemoveCommandRow(int row);
    void SwapCommandRows(int a, int b);
    void RemoveAllCommands();
    // Direct access for bulk edits (a read replacing the table); the line cache is
    // dropped, so take it again after any look-up.
    NTableFile& EditCommandTable();
    void InvalidateCommandCache() const;

    // Process-wide name counters (unnamed TYPE_n entities), reset between runs in tests.
    static int32_t s_unnamedEntityCount;
    static void ResetCounters();

private:
    // Brings the line cache up to the table's current rows.
    void UpdateCommandCache() const;
    // Indexes entities appended since the last look-up.
    void UpdateEntityIndex();
    bool IsEntityPosition(int position) const { return position >= 0 && position < GetEntityCount(); }

    NTableFile m_commands;
    NModelCorrection m_correction;
    // The last model written: it stays until the next execution or the end of this
    // object, so that a run which leaves its converter to the system ends without
    // deleting it entity by entity.
    std::unique_ptr<NBRepData> m_writtenModel;
    NString m_currentZone;
    std::deque<NNFmtEntity> m_entities;
    std::deque<NNFmtOrder> m_orders;
    int32_t m_exteriorOrder = -1;
    int32_t m_innerVolumeOrder = -1;
    std::vector<std::shared_ptr<NRS3D>> m_regions;

    // Name -> first entity of that name; covers m_entities[0, m_indexedEntities).
    std::unordered_map<std::string, int32_t> m_entityIndex;
    int32_t m_indexedEntities = 0;

    // Line cache: one record per row parsed so far, first row of each name and
    // of each (class, argument text), and comment rows before each row.
    mutable std::vector<NNFmtLineInfo> m_lineCache;
    mutable std::unordered_map<std::string, int32_t> m_nameRows;
    mutable std::unordered_map<std::string, int32_t> m_typeArgumentRows;
    mutable std::vector<int32_t> m_commentRowsBefore;  // size m_lineCache.size() + 1
};

// ---- Line functions of the language ----------------------------------------
// The n-th blank-separated word (from 1), trimmed.
NString GetNthWord(const NString& text, const int& n);
NString GetFirstWord(const NString& text);
// Second word when the line holds '='; else, with both '(' and '.', the text
// before the first '.'; else empty.
NString GetNameFromLine(const NString& line);
// "?C" when the line has neither '=' nor a second word.
NString GetValueAfterEqualSign(const NString& line);
// "?CA" when there are no parentheses.
NString GetArgumentText(const NString& value);
int GetArgumentList(const NString& text, NStringArray& list);
// n counts from 1; "?A" for a missing or empty argument.
NString GetNthArgument(const NString& text, int n);
NString SetNthArgument(const NString& text, int n, const NString& argument);
// "?O" when the text holds no '+'.
NString GetTextBeforePlus(const NString& text);
bool IsVariableKeyword(const NString& type);
bool IsGeometryKeyword(const NString& type);
bool IsMaterialOrVariableKeyword(const NString& type);
bool IsObjectKeyword(const NString& type);
