// NNFmtData's lists: construction, the entity and order lists with their
// look-ups, the order builder, and the command table's line cache.
#include "converter/NNFmtData.h"

#include "model/NBRepData.h"

#include <string>

namespace {

// What GetCommandInfo answers for a row outside the table.
const NNFmtLineInfo kNoLine{};

std::string Key(const NString& text) {
    return std::string(text.GetText(), static_cast<size_t>(text.GetLength() > 0 ? text.GetLength() : 0));
}

}  // namespace

int32_t NNFmtData::s_unnamedEntityCount = 0;

void NNFmtData::ResetCounters() {
    s_unnamedEntityCount = 0;
}

NNFmtData::NNFmtData() = default;

// Defined in this file, where NBRepData is complete: the header just declares it, and the
// unique_ptr member needs the full type to delete its model.
NNFmtData::~NNFmtData() {
    RemoveAllEntities();
    RemoveAllOrders();
    RemoveAllRegions();
}

// ---- Entity list --------------------------------------------------------------

NNFmtEntity* NNFmtData::GetEntity(int i) {
    // The list is a deque, so this pointer survives appends at the end; it dies when its own
    // record is removed.
    return IsEntityPosition(i) ? &m_entities[static_cast<size_t>(i)] : nullptr;
}

const NNFmtEntity* NNFmtData::GetEntity(int i) const {
    return IsEntityPosition(i) ? &m_entities[static_cast<size_t>(i)] : nullptr;
}

// The return value is the position of the first new record. New records stay out of the name index
// until a look-up, so the caller can still set their names.
int NNFmtData::AppendEntities(int n) {
    const int before = GetEntityCount();
    for (int i = 0; i < n; ++i) m_entities.emplace_back();
    return before;
}

void NNFmtData::SetEntityCount(int n) {
    if (n < 0) n = 0;
    if (n >= GetEntityCount()) {
        AppendEntities(n - GetEntityCount());
        return;
    }
    // Names of the dropped records leave the index; first-of-name entries below n stay.
    for (int i = n; i < m_indexedEntities; ++i) {
        // With a name at positions 2 and 5, the index holds 2. Cutting the list to 4 drops record
        // 5 but must leave that entry, hence the comparison with i.
        auto found = m_entityIndex.find(Key(m_entities[static_cast<size_t>(i)].Name));
        if (found != m_entityIndex.end() && found->second == i) m_entityIndex.erase(found);
    }
    // Without this, records appended later at the freed positions would count as indexed and could
    // not be found by name.
    if (m_indexedEntities > n) m_indexedEntities = n;
    m_entities.resize(static_cast<size_t>(n));
}

void NNFmtData::RemoveAllEntities() {
    m_entities.clear();
    InvalidateEntityIndex();
}

void NNFmtData::UpdateEntityIndex() {
    // Records are indexed when first looked up behind: by then the parser has given them their final names.
    const int count = GetEntityCount();
    // emplace leaves an existing key as it is, so the first entity of a name wins.
    for (; m_indexedEntities < count; ++m_indexedEntities)
        m_entityIndex.emplace(Key(m_entities[static_cast<size_t>(m_indexedEntities)].Name), m_indexedEntities);
}

void NNFmtData::InvalidateEntityIndex() {
    m_entityIndex.clear();
    m_indexedEntities = 0;
}

int NNFmtData::FindEntityByName(const NString& name) {
    UpdateEntityIndex();
    auto found = m_entityIndex.find(Key(name));
    if (found != m_entityIndex.end() && !m_entities[static_cast<size_t>(found->second)].Name.IsEqual(name)) {
        // A record was renamed after it was indexed: index again from scratch.
        InvalidateEntityIndex();
        UpdateEntityIndex();
        found = m_entityIndex.find(Key(name));
    }
    if (found == m_entityIndex.end()) return -1;
    m_entities[static_cast<size_t>(found->second)].Used = 1;
    return found->second;
}

// ---- Argument paths -----------------------------------------------------------

int NNFmtData::FollowArgumentPath(const NNFmtEntity& entity, int k, int p1, int p2, int p3, int p4) {
    int position = k >= 0 && k < entity.iArg.GetCount() ? entity.iArg[k] : -1;
    // Mode codes come back as they are; a position past the list is no entity.
    if (position >= GetEntityCount()) position = -1;
    // Without a path the result is iArg[k] itself, possibly a negative mode code, and nothing is
    // marked used.
    if (p1 < 0) return position;
    const int path[4] = {p1, p2, p3, p4};
    // Each step goes from an entity to one of its arguments and marks the one it reaches. With k =
    // 0, p1 = 2, p2 = 1: iArg[0] = 5 leads to entity 5, its argument 2 to entity 8, and that one's
    // argument 1 to entity 3. The result is 3, with 8 and 3 marked but not 5.
    for (int step = 0; step < 4; ++step) {
        if (!IsEntityPosition(position)) return -1;
        const NNFmtEntity& current = m_entities[static_cast<size_t>(position)];
        const int p = path[step];
        position = p >= 0 && p < current.iArg.GetCount() ? current.iArg[p] : -1;
        if (!IsEntityPosition(position)) return -1;
        m_entities[static_cast<size_t>(position)].Used = 1;
        if (step == 3 || path[step + 1] < 0) break;
    }
    return position;
}

// A mode code comes out as null here, like a missing argument; a caller that has to tell them
// apart needs FollowArgumentPath.
NNFmtEntity* NNFmtData::GetEntityByArgumentPath(const NNFmtEntity& entity, int k, int p1, int p2, int p3, int p4) {
    return GetEntity(FollowArgumentPath(entity, k, p1, p2, p3, p4));
}

NString NNFmtData::GetArgumentPathValue(const NNFmtEntity& entity, int k, int p1, int p2, int p3, int p4) {
    const NNFmtEntity* reached = GetEntityByArgumentPath(entity, k, p1, p2, p3, p4);
    return reached ? reached->Value : NS_MARK_NOT_A;
}

// Returns the place in the argument list, whereas FindArgumentOfType returns the entity position
// found there. Mode codes give a null entity and are passed over.
int NNFmtData::FindArgumentPositionOfType(const NNFmtEntity& entity, const int& start, const NString& type) const {
    // Argument scans stop at the ninth entry even where the list has grown.
    const int end = entity.iArg.GetCount() < 9 ? entity.iArg.GetCount() : 9;
    for (int p = start < 0 ? 0 : start; p < end; ++p) {
        const NNFmtEntity* argument = GetEntity(entity.iArg[p]);
        if (argument && argument->Type.IsEqual(type)) return p;
    }
    return -1;
}

int NNFmtData::FindArgumentOfType(const NNFmtEntity& entity, int start, const NString& type) const {
    // Bounded by ArgCount as well as by the array's size, since the array starts with nine entries
    // whatever the number of arguments.
    const int end = entity.ArgCount < entity.iArg.GetCount() ? entity.ArgCount : entity.iArg.GetCount();
    for (int p = start < 0 ? 0 : start; p < end; ++p) {
        const int position = entity.iArg[p];
        const NNFmtEntity* argument = GetEntity(position);
        if (argument && argument->Type.IsEqual(type)) return position;
    }
    return -1;
}

NString NNFmtData::GetArgumentValueOfType(const NNFmtEntity& entity, const int& start, const NString& type) const {
    const NNFmtEntity* argument = GetEntity(FindArgumentOfType(entity, start, type));
    return argument ? argument->Value : NS_MARK_T;
}

NString NNFmtData::GetArgumentNameOfType(const NNFmtEntity& entity, const int& start, const NString& type) const {
    const NNFmtEntity* argument = GetEntity(FindArgumentOfType(entity, start, type));
    return argument ? argument->Name : NS_MARK_T;
}

// ---- Order list -----------------------------------------------------------------

NNFmtOrder* NNFmtData::GetOrder(int i) {
    return i >= 0 && i < GetOrderCount() ? &m_orders[static_cast<size_t>(i)] : nullptr;
}

const NNFmtOrder* NNFmtData::GetOrder(int i) const {
    return i >= 0 && i < GetOrderCount() ? &m_orders[static_cast<size_t>(i)] : nullptr;
}

int NNFmtData::AppendOrders(int n) {
    const int before = GetOrderCount();
    for (int i = 0; i < n; ++i) m_orders.emplace_back();
    return before;
}

void NNFmtData::SetOrderCount(int n) {
    if (n < 0) n = 0;
    if (n >= GetOrderCount())
        AppendOrders(n - GetOrderCount());
    else
        m_orders.resize(static_cast<size_t>(n));
}

void NNFmtData::RemoveAllOrders() {
    m_orders.clear();
}

// Sets up the argument slots: word1 in 0, the referenced order's result in 1, word2 to word5 in 2
// to 5, and A0 in the rest. A reference of -1 links nothing.
int NNFmtData::AppendOrder(const int& reference, const NString& verb, const NString& word1, const NString& word2,
                           const NString& word3, const NString& word4, const NString& word5) {
    const int position = AppendOrders(1);
    NNFmtOrder& order = m_orders.back();
    order.Verb = verb;
    order.Result = -1;
    order.Links.Fill(-1);
    order.Args.Fill(NS_MARK_A0);
    order.Links[1] = reference;
    if (!word1.IsEmpty()) order.Args[0] = word1;
    // Placeholder until the order named in Links[1] has run and its result is written here.
    order.Args[1] = "-1";
    // GET CLS takes word2 in slot 1 in place of the placeholder, and slot 2 keeps A0.
    if (verb.IsEqualText("GET") && word1.IsEqualText("CLS"))
        order.Args[1] = word2;
    else
        order.Args[2] = word2;
    order.Args[3] = word3;
    order.Args[4] = word4;
    order.Args[5] = word5;
    return position;
}

// ---- Command table ----------------------------------------------------------------

bool NNFmtData::SetCommandText(int row, const NString& text) {
    if (row < 0 || row >= m_commands.GetRowCount()) return false;
    // The whole cache goes, not just this row: if row 3 gives up a name that row 10 also defines,
    // row 10 becomes the first of that name.
    InvalidateCommandCache();
    return m_commands.SetCell(row, 0, text);
}

void NNFmtData::RemoveCommandRow(int row) {
    InvalidateCommandCache();
    m_commands.RemoveRow(row);
}

void NNFmtData::SwapCommandRows(int a, int b) {
    InvalidateCommandCache();
    m_commands.SwapRows(a, b);
}

void NNFmtData::RemoveAllCommands() {
    InvalidateCommandCache();
    m_commands.RemoveAllRows();
}

NTableFile& NNFmtData::EditCommandTable() {
    InvalidateCommandCache();
    return m_commands;
}

void NNFmtData::InvalidateCommandCache() const {
    m_lineCache.clear();
    m_nameRows.clear();
    m_typeArgumentRows.clear();
    m_commentRowsBefore.clear();
}

void NNFmtData::UpdateCommandCache() const {
    const int rows = m_commands.GetRowCount();
    // Appends leave the parsed rows as they are; anything else the table went
    // through without this object is caught at its last parsed row.
    if (static_cast<int>(m_lineCache.size()) > rows ||
        (!m_lineCache.empty() &&
         !m_lineCache.back().text.IsEqual(GetCommandText(static_cast<int>(m_lineCache.size()) - 1))))
        InvalidateCommandCache();
    // The leading 0 makes entry r the number of comment rows before row r: comment, plain, comment
    // gives 0, 1, 1, 2.
    if (m_commentRowsBefore.empty()) m_commentRowsBefore.push_back(0);
    for (int row = static_cast<int>(m_lineCache.size()); row < rows; ++row) {
        NNFmtLineInfo info;
        info.text = GetCommandText(row);
        info.hasComment = info.text.FindText("//") >= 0;
        // Looks at the very first character, so a slash after blanks does not count; the length
        // test comes first because the text may be empty.
        info.startsWithSlash = info.text.GetLength() > 0 && info.text.GetText()[0] == '/';
        info.line = RemoveComment(info.text);
        info.word = GetFirstWord(info.line);
        info.name = GetNameFromLine(info.line);
        info.value = GetValueAfterEqualSign(info.line);
        info.keywordClass = GetKeywordClass(info.value);
        info.argumentText = GetArgumentText(info.value);
        m_nameRows.emplace(Key(info.name), row);
        if (!info.startsWithSlash) {
            std::string key = Key(info.keywordClass);
            // The zero byte separates the two parts, so that class AB with argument C and class A
            // with argument BC get different keys.
            key.push_back('\0');
            key += Key(info.argumentText);
            m_typeArgumentRows.emplace(std::move(key), row);
        }
        // Has to come before the push of info, which moves the record's contents away.
        m_commentRowsBefore.push_back(m_commentRowsBefore.back() + (info.hasComment ? 1 : 0));
        m_lineCache.push_back(std::move(info));
    }
}

const NNFmtLineInfo& NNFmtData::GetCommandInfo(int row) const {
    UpdateCommandCache();
    // The shared empty record lives for the whole program, so this reference stays valid even
    // after the cache is dropped.
    if (row < 0 || row >= static_cast<int>(m_lineCache.size())) return kNoLine;
    return m_lineCache[static_cast<size_t>(row)];
}
