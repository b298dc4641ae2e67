// NDvxFData: Dorvex's row table, its row search by number, its maxima and its
// orphan-row removal.
#include "model/NDvxFData.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/NConsole.h"
#include "model/NDvxFile.h"
#include "model/NEntityData.h"

namespace {

// Offsets around the probe centre, in the order they are tried.
constexpr int kProbeOffsets[] = {0, -1, 1, -2, 2, -3, 3, -4, 4, -5, 5, -6, 6, -7, 7, -8, 8, 9, 10};

// Integer of a cell as the table's readers take it (0 for a refused text).
int CellInt(const NString& text) {
    // Used where a refused text may count as 0, as in the maxima and the handles.
    return text.GetInt();
}

// The number a cell 1 text designates when it is exactly its decimal text.
bool CanonicalNumber(const NString& text, int& number) {
    bool ok = false;
    number = text.GetInt(&ok);
    // "7" passes but "007" does not, since 7 is written back as "7". The number map must hold just
    // the rows that the text comparison in FindRowByNumber would accept.
    return ok && NString(number).IsEqual(text);
}

}  // namespace

NDvxFData::NDvxFData() = default;

NDvxFData::~NDvxFData() = default;

// After 41 comes 42. At the limit it returns -1 and leaves the counter where it is.
int NDvxFData::TakeNextNumber() {
    if (m_lastNumber >= kMaxNumber) return -1;
    return ++m_lastNumber;
}

// True means failure. Rows already read are not removed in that case, so the result has to be
// tested before the table is used.
bool NDvxFData::ReadFile(const NString& fileName) {
    // A table left from before must not pass for the file when it cannot be read.
    DeleteAllRows();
    const int result = ReadDataFromFile(fileName);
    if (!HasCell(0, 2) || !HasCell(0, 3)) return true;
    if (result != 0) return true;
    int highest = -1;
    const int rows = GetRowCount();
    for (int row = 0; row < rows; ++row) {
        // One row without a number cell refuses the whole file.
        if (!HasCell(row, 1)) {
            m_lastNumber = -1;
            return true;
        }
        // A number cell with unreadable text counts as 0 and does not stop the reading.
        highest = std::max(highest, CellInt(GetCellText(row, 1)));
    }
    if (highest == -1) return true;
    // TakeNextNumber goes on from here, so new entities get numbers above those in the file.
    m_lastNumber = highest;
    return false;
}

int NDvxFData::WriteFile(const NString& fileName) {
    const int rows = GetRowCount();
    // A table of exactly kMaxLines rows is already refused, and so is a row that reaches the cell
    // limit. A line of exactly kMaxLineLength characters still passes.
    if (rows >= kMaxLines) return kTooManyLines;
    // The text is checked while it is built, in one walk through the cells,
    // and written only once every line has passed. It is held in blocks, so
    // that no growing buffer is copied while the whole table is in memory.
    constexpr size_t kBlock = 1 << 18;
    std::vector<std::string> blocks(1);
    blocks.back().reserve(kBlock);
    for (int row = 0; row < rows; ++row) {
        const NStringArray* cells = NTableFile::GetRow(row);
        const int count = cells->GetCount();
        if (count >= GetCellLimit()) return kTooManyCells;
        // A new block starts between two lines, never inside one. The margin makes growth rare but
        // does not prevent it: a line longer than the room left makes the string grow, and the
        // text stays correct.
        if (blocks.back().size() >= kBlock - kMaxLineLength / 8) {
            blocks.emplace_back();
            blocks.back().reserve(kBlock);
        }
        std::string& text = blocks.back();
        const size_t start = text.size();
        for (int i = 0; i < count; ++i) {
            if (i > 0) text.push_back('\t');
            const NString& cell = cells->GetAt(i);
            text.append(cell.GetText(), static_cast<size_t>(cell.GetLength()));
        }
        if (text.size() - start > static_cast<size_t>(kMaxLineLength)) return kLineTooLong;
        text.append("\r\n");
    }
    if (fileName.IsEmpty()) return kEmptyName;
    // Opening with "wb" empties an existing file, which is why every check comes before it. Binary
    // mode also keeps "\r\n" as it is, where text mode may translate the line ends.
    std::FILE* file = std::fopen(fileName.GetText(), "wb");
    if (!file) return kFileError;
    bool ok = true;
    // After a short write the remaining blocks are skipped, but the file is still closed.
    for (const std::string& text : blocks)
        if (ok && std::fwrite(text.data(), 1, text.size(), file) != text.size()) ok = false;
    // Closing flushes what is still buffered, so a full disk may show up here for the first time.
    if (std::fclose(file) != 0) ok = false;
    return ok ? 0 : kFileError;
}

// Returns the row that now holds the entity, or -1. With kAppendRow no search is made; otherwise
// the row with this number is rewritten, or a new one is added if there is none.
int NDvxFData::DefineRow(int number, int rowHint, const NString& name, const NString& key, int handle,
                         int ownerHandle, const NString& flags) {
    int row = -1;
    if (rowHint != kAppendRow) {
        // A number of 0 or less is reported and not searched for, so such a call ends in a new
        // row.
        if (number <= 0)
            PrintConsoleRaw("Pb NDvxFData::DefineRow\n");
        else
            row = FindRowByNumber(number, rowHint);
    }
    // Row 0 holds the Version row, which no entity may take over.
    if (row < 1) row = GetRowCount();

    // Rows whose key starts with 'E' get the unused marker in place of their flags.
    const bool isElement = key.GetLength() > 0 && key.GetText()[0] == 'E';
    static const NString kMinusOne("-1");
    static const NString kLowerX("x");
    static const NString kUnused(kDvxUnusedCell);
    // The chain stops at the first cell refused. Cells set before it stay set, so after -1 the row
    // can be partly filled.
    if (!SetCell(row, kDvxCellName, name) || !SetCell(row, kDvxCellKey, key) ||
        !SetCell(row, kDvxCellHandle, NString(handle)) ||
        !SetCell(row, kDvxCellOwnerHandle, NString(ownerHandle)) ||
        !SetCell(row, kDvxCellFlags, isElement ? kUnused : flags) ||
        !SetCell(row, kDvxCellNumber, NString(number)) || !SetCell(row, kDvxCellSpare1, kMinusOne) ||
        !SetCell(row, kDvxCellSpare2, kMinusOne) || !SetCell(row, kDvxCellSpare3, kLowerX))
        return -1;
    return row;
}

// The row kept in the entity is the search hint, so callers set it first. If the number is not
// found, the entity is left unchanged.
int NDvxFData::ReadEntityFromRow(int number, NEntityData* entity) {
    if (!entity) return -1;
    const int row = FindRowByNumber(number, entity->GetRow());
    if (row < 0 || row >= GetRowCount()) return -1;
    entity->SetKey(GetCellText(row, kDvxCellKey));
    entity->SetHandle(CellInt(GetCellText(row, kDvxCellHandle)));
    entity->SetOwnerHandle(CellInt(GetCellText(row, kDvxCellOwnerHandle)));
    entity->SetFlagText(GetCellText(row, kDvxCellFlags));
    entity->SetName(GetCellText(row, kDvxCellName));
    entity->SetNumber(number);
    entity->SetRow(row);
    return row;
}

// m_lastPosition is the centre of the probe. A hint of 0 or more replaces it; otherwise the search
// starts one row before the last position. After a hit at row 40, a call without a hint tries 39,
// 38, 40, 37, 41 and so on.
int NDvxFData::FindRowByNumber(int number, int rowHint) {
    if (m_lastPosition > INT_MIN) --m_lastPosition;
    if (rowHint >= 0) m_lastPosition = rowHint;

    const NString text(number);
    const int rows = GetRowCount();
    for (int offset : kProbeOffsets) {
        // The wider type keeps a position near the int limits from overflowing when the offset is
        // added.
        const long long row = static_cast<long long>(m_lastPosition) + offset;
        if (row < 0 || row >= rows) continue;
        // A nearby hit wins: if two rows carry the same number, the one tried first is returned,
        // which need not be the first in the table.
        if (GetCellText(static_cast<int>(row), kDvxCellNumber).IsEqual(text)) {
            m_lastPosition = static_cast<int>(row);
            return m_lastPosition;
        }
    }

    // The first row in row order, as a scan from row 0 would find it.
    if (!m_numberMapValid) RebuildNumberMap();
    const auto it = m_rowOfNumber.find(number);
    // A row found through the map does not move m_lastPosition.
    return it == m_rowOfNumber.end() ? -1 : it->second;
}

int NDvxFData::GetFamilyOfNumber(int number, int rowHint) {
    // The probe is centred one row before the hint: hint 12 tries 11, 10, then 12. Hint 0 becomes
    // -1, which counts as no hint. The INT_MIN test keeps the subtraction from overflowing.
    const int row = FindRowByNumber(number, rowHint > INT_MIN ? rowHint - 1 : -1);
    // Rows from 32767 on are reported as having no family, even when the number was found.
    if (row < 0 || row >= 32767) return -1;
    const NString& key = GetCellText(row, kDvxCellKey);
    return key.GetLength() > 0 ? GetFamilyOfKeyLetter(key.GetText()[0]) : -1;
}

bool NDvxFData::SetCellInt(int row, int column, int value) {
    return SetCell(row, column, NString(value));
}

int NDvxFData::GetMaxNumber() const {
    if (!m_maximaValid) RecomputeMaxima();
    // A single row without cell 1 makes the answer -1, whatever the other rows hold.
    if (GetRowCount() == 0 || m_rowsWithoutNumber > 0) return -1;
    return m_maxNumberValue;
}

int NDvxFData::GetMaxHandle() const {
    if (!m_maximaValid) RecomputeMaxima();
    // The maximum covers handles and owner handles alike, cells 2 and 3.
    return GetRowCount() == 0 ? -1 : m_maxHandleValue;
}

int NDvxFData::CountRowsWithHandle(int handle) const {
    const NString text(handle);
    int count = 0;
    const int rows = GetRowCount();
    for (int row = 0; row < rows; ++row)
        if (HasCell(row, kDvxCellHandle) && GetCellText(row, kDvxCellHandle).IsEqual(text)) ++count;
    return count;
}

// Replaces what `out` held, with the numbers in row order. They are gathered first so that `out`
// is sized once.
void NDvxFData::CollectNumbersByHandle(int handle, NArray<int>& out) const {
    const NString text(handle);
    std::vector<int> numbers;
    const int rows = GetRowCount();
    for (int row = 0; row < rows; ++row)
        if (HasCell(row, kDvxCellHandle) && GetCellText(row, kDvxCellHandle).IsEqual(text))
            numbers.push_back(CellInt(GetCellText(row, kDvxCellNumber)));
    out.SetCount(static_cast<int>(numbers.size()));
    for (int i = 0; i < out.GetCount(); ++i) out.GetAt(i) = numbers[i];
}

void NDvxFData::RemoveOrphanRows(int firstRow) {
    const int start = std::max(firstRow, kFirstOrphanRow);
    const int rows = GetRowCount();
    if (start >= rows) return;

    // Every owner handle named anywhere in the table keeps its group alive.
    // The handles are taken in the same walk, for the compaction below.
    std::unordered_set<int> owned;
    std::vector<int> handles(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const int owner = CellInt(GetCellText(row, kDvxCellOwnerHandle));
        // Owner handles of 0 or less name no group.
        if (owner > 0) owned.insert(owner);
        handles[row] = CellInt(GetCellText(row, kDvxCellHandle));
    }

    // Stable compaction: the kept rows close up in their order, then the tail goes.
    int kept = start;
    for (int row = start; row < rows; ++row) {
        const int handle = handles[row];
        // Handles below 100 are always kept. With owner handle 250 named in some row, a row of
        // handle 250 stays and one of handle 300 goes unless another row names it. Rows dropped in
        // this pass still count as naming their owner.
        if (handle >= 100 && owned.count(handle) == 0) continue;
        // The base class swap leaves the caches alone; one InvalidateCaches at the end serves for
        // all the moves. If no row goes, no swap took place and the caches still hold.
        if (kept != row) NTableFile::SwapRows(kept, row);
        ++kept;
    }
    if (kept == rows) return;
    GetRows().RemoveLast(rows - kept);
    InvalidateCaches();
}

// Also restarts the numbering, so the next number handed out is 1; RemoveAllRows keeps it going.
// The caches are marked valid because their contents for an empty table are known.
void NDvxFData::DeleteAllRows() {
    NTableFile::RemoveAllRows();
    m_lastNumber = 0;
    m_mayHoldComma = false;
    m_lastPosition = 0;
    m_maximaValid = true;
    m_maxNumberValue = -1;
    m_rowsWithoutNumber = 0;
    m_maxHandleValue = -1;
    m_numberMapValid = true;
    m_rowOfNumber.clear();
}

int NDvxFData::ReadDataFromFile(const NString& path, int columnLimit, bool decimalComma) {
    const int result = NTableFile::ReadDataFromFile(path, columnLimit, decimalComma);
    // The base class fills the rows without passing through SetCell, so commas have to be assumed
    // and the caches dropped, whatever the result. The XML readers do the same.
    m_mayHoldComma = true;
    InvalidateCaches();
    return result;
}

int NDvxFData::ReadXmlFile(const NString& path) {
    const int result = NTableFile::ReadXmlFile(path);
    m_mayHoldComma = true;
    InvalidateCaches();
    return result;
}

int NDvxFData::ReadXmlFileByTags(const NString& path) {
    const int result = NTableFile::ReadXmlFileByTags(path);
    m_mayHoldComma = true;
    InvalidateCaches();
    return result;
}

int NDvxFData::AppendRow() {
    const int row = NTableFile::AppendRow();
    // The new row has no cells, so this count is the one cached value that changes. If the maxima
    // are out of date, the next recount includes the row.
    if (row >= 0 && m_maximaValid) ++m_rowsWithoutNumber;
    return row;
}

bool NDvxFData::SetColumnCount(int count, int row) {
    const bool done = NTableFile::SetColumnCount(count, row);
    InvalidateCaches();
    return done;
}

bool NDvxFData::SetCell(int row, int column, const NString& text) {
    // The sizes are taken before the write because the base class may add rows and cells, and
    // NoteCellChange needs to know how many.
    const int rowCountBefore = GetRowCount();
    const int cellCountBefore = row >= 0 && row < rowCountBefore ? GetCellCount(row) : 0;
    const bool hadCell = column >= 0 && column < cellCountBefore;
    const NString* held = hadCell ? &GetRows().GetAt(row)->GetAt(column) : nullptr;
    // Most rewrites of a row put back the texts it holds; nothing changes then.
    if (held && held->GetLength() == text.GetLength() && held->IsEqual(text) && !HasCellBreak(text)) return true;
    const NString clean = MakeCellText(text);
    // Only cells 1 to 3 feed the caches; other cells need no copy of the old text.
    const NString oldText = held && column >= 1 && column <= 3 ? *held : NString();
    // A refused write leaves the caches as they were. From here on the cleaned text is used, since
    // that is what the cell holds.
    if (!NTableFile::SetCell(row, column, clean)) return false;
    if (!m_mayHoldComma && clean.FindChar(',') >= 0) m_mayHoldComma = true;
    NoteCellChange(row, column, clean, rowCountBefore, cellCountBefore, hadCell, oldText);
    return true;
}

bool NDvxFData::AppendToCell(int row, int column, const NString& text) {
    // An absent cell is created here, whereas SetCellText refuses it.
    if (!HasCell(row, column)) return SetCell(row, column, text);
    return SetCell(row, column, GetCellText(row, column) + text);
}

bool NDvxFData::SetCellText(int row, int column, const NString& text) {
    if (!HasCell(row, column)) return false;
    return SetCell(row, column, text);
}

void NDvxFData::RemoveRow(int row) {
    NTableFile::RemoveRow(row);
    // The rows behind move up by one, so the row numbers held in the map no longer fit.
    InvalidateCaches();
}

void NDvxFData::SwapRows(int a, int b) {
    NTableFile::SwapRows(a, b);
    // Which row comes first for a number may change; the maxima stay.
    m_numberMapValid = false;
    m_rowOfNumber.clear();
}

void NDvxFData::RemoveAllRows() {
    // DeleteAllRows resets the counter; putting it back keeps numbers already given out from being
    // used again.
    const int lastNumber = m_lastNumber;
    DeleteAllRows();
    m_lastNumber = lastNumber;
}

void NDvxFData::NoteCellChange(int row, int column, const NString& newText, int rowCountBefore,
                               int cellCountBefore, bool hadCell, const NString& oldText) {
    if (m_maximaValid) {
        // Rows added in front of the target have no cells, so no cell 1.
        const int added = std::max(0, row + 1 - rowCountBefore);
        // With 5 rows before and a write to row 7, rows 5, 6 and 7 are counted as having no
        // number. If row 7 now reaches cell 1, the line below takes one off, leaving 2.
        m_rowsWithoutNumber += added;
        const int cellCountAfter = GetCellCount(row);
        if (cellCountBefore < 2 && cellCountAfter >= 2) --m_rowsWithoutNumber;
        // Cells 1 to 3 that growing created empty read as 0.
        for (int c = std::max(cellCountBefore, 1); c <= 3 && c < cellCountAfter; ++c) {
            if (c == column) continue;
            if (c == 1)
                m_maxNumberValue = std::max(m_maxNumberValue, 0);
            else
                m_maxHandleValue = std::max(m_maxHandleValue, 0);
        }
        if (column >= 1 && column <= 3) {
            int& maximum = column == 1 ? m_maxNumberValue : m_maxHandleValue;
            const int value = CellInt(newText);
            // Lowering the cell that held the maximum leaves the new one unknown, since another
            // row may hold the same value. With maximum 9, changing a 9 to 4 forces a recount at
            // the next question; changing a 6 to 4 does not.
            if (value >= maximum)
                maximum = value;
            else if (hadCell && CellInt(oldText) == maximum)
                m_maximaValid = false;
        }
    }

    if (column == 1 && m_numberMapValid) {
        int number = 0;
        int newNumber = 0;
        // Rewriting a row with the number it holds leaves the map as it is.
        if (hadCell && CanonicalNumber(oldText, number) && CanonicalNumber(newText, newNumber) &&
            number == newNumber)
            return;
        if (hadCell && CanonicalNumber(oldText, number)) {
            const auto it = m_rowOfNumber.find(number);
            // The map knows one row per number, so when that row loses its number the next holder
            // is unknown and the map is dropped. If the map points to another row, its entry stays
            // right.
            if (it != m_rowOfNumber.end() && it->second == row) {
                m_numberMapValid = false;
                m_rowOfNumber.clear();
                return;
            }
        }
        // The lowest row wins, as in a rebuild: if number 12 is mapped to row 8 and row 3 now
        // takes it, the entry moves to 3.
        if (CanonicalNumber(newText, number)) {
            const auto it = m_rowOfNumber.find(number);
            if (it == m_rowOfNumber.end())
                m_rowOfNumber.emplace(number, row);
            else if (it->second > row)
                it->second = row;
        }
    }
}

// The values are rebuilt when next asked for. m_lastPosition may stay, because FindRowByNumber
// checks each row it probes.
void NDvxFData::InvalidateCaches() {
    m_maximaValid = false;
    m_numberMapValid = false;
    m_rowOfNumber.clear();
}

void NDvxFData::RecomputeMaxima() const {
    m_maxNumberValue = -1;
    m_maxHandleValue = -1;
    m_rowsWithoutNumber = 0;
    const int rows = GetRowCount();
    for (int row = 0; row < rows; ++row) {
        const int cells = GetCellCount(row);
        if (cells < 2)
            ++m_rowsWithoutNumber;
        else
            m_maxNumberValue = std::max(m_maxNumberValue, CellInt(GetCellText(row, 1)));
        // The second condition lets a row of three cells count its handle without an owner handle.
        for (int c = 2; c <= 3 && c < cells; ++c)
            m_maxHandleValue = std::max(m_maxHandleValue, CellInt(GetCellText(row, c)));
    }
    m_maximaValid = true;
}

void NDvxFData::RebuildNumberMap() const {
    m_rowOfNumber.clear();
    const int rows = GetRowCount();
    m_rowOfNumber.reserve(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        int number = 0;
        if (HasCell(row, kDvxCellNumber) && CanonicalNumber(GetCellText(row, kDvxCellNumber), number))
            m_rowOfNumber.emplace(number, row);  // keeps the first row of a number
    }
    m_numberMapValid = true;
}
