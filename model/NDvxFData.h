// NDvxFData: Dorvex's building data file held as a table of rows of text
// cells, exactly as the file stores them, with the search of a row by entity
// number, the highest number and handle in use, and the removal of rows whose
// handle no longer belongs to anything.
#pragma once

#include <unordered_map>

#include "base/NArrays.h"
#include "base/NString.h"
#include "base/NTableFile.h"

class NEntityData;

// The table keeps caches beside its rows (highest number and handle, row of
// each number); every change of a cell or of the rows goes through the
// operations declared here, which hide those of the plain table.
class NDvxFData : public NTableFile {
public:
    // Entity numbers stay below 32767, so that every file written reads back.
    static constexpr int kMaxNumber = 32766;
    // Rows before this index are never removed as orphans.
    static constexpr int kFirstOrphanRow = 80;
    // Row hint that asks DefineRow for a new row at the end.
    static constexpr int kAppendRow = -9;

    NDvxFData();
    ~NDvxFData() override;

    // Highest entity number of the table; every new entity takes the next one.
    int GetLastNumber() const { return m_lastNumber; }
    void SetLastNumber(int number) { m_lastNumber = number; }
    // Raises the last number and gives it; -1, with nothing raised, once
    // kMaxNumber is reached.
    int TakeNextNumber();

    // Reads a data file; true on failure: row 0 without cells 2 and 3, a read
    // error of the table, a row without cell 1, or no number above -1. On
    // success the last number is the highest number of cell 1.
    bool ReadFile(const NString& fileName);
    // 0, or a code of NTableFile when the file cannot be written; a table that
    // could not be read back (kMaxLines rows or more, a row of the cell limit
    // or more, a line beyond kMaxLineLength) is refused with kTooManyLines,
    // kTooManyCells or kLineTooLong and nothing is written.
    int WriteFile(const NString& fileName);

    // Defines or redefines the common cells of an entity's row and gives its
    // index: the row of the number (searched from the hint) or, for the hint
    // kAppendRow, a number below 1 or a number not found beyond row 0, a new row
    // at the end. Negative when the row cannot be stored.
    int DefineRow(int number, int rowHint, const NString& name, const NString& key, int handle,
                  int ownerHandle, const NString& flags);
    // Fills the entity's common fields from the row of the number (hint: its
    // row field); the row index, or -1 when the number has no row.
    int ReadEntityFromRow(int number, NEntityData* entity);
    // Index of the first row whose cell 1 is the decimal text of the number, or
    // -1. Rows near the last position found (or the hint when it is 0 or more)
    // are probed first, so a walk through the rows in order costs one probe.
    int FindRowByNumber(int number, int rowHint);
    // Ring index (M 0, O 1, E 2, G 3, P 4, V 5) of the key of the number's row
    // (searched from rowHint - 1); -1 when not found or for another letter.
    int GetFamilyOfNumber(int number, int rowHint);

    // The cell's text, the empty text for a missing cell. Valid until the table changes.
    const NString& GetCell(int row, int column) const { return GetCellText(row, column); }
    bool SetCellInt(int row, int column, int value);

    // Highest integer of cell 1 over the rows; -1 for an empty table or when a
    // row lacks cell 1.
    int GetMaxNumber() const;
    // Highest integer of cells 2 and 3 over the rows; -1 for an empty table.
    int GetMaxHandle() const;
    int CountRowsWithHandle(int handle) const;
    // The numbers (cell 1) of the rows whose cell 2 is the handle, in row order.
    void CollectNumbersByHandle(int handle, NArray<int>& out) const;

    // From row max(firstRow, kFirstOrphanRow) on, removes the rows whose handle
    // is 100 or more and that no row of the table names as its owner handle.
    void RemoveOrphanRows(int firstRow);
    // Every row, the caches and the last number (0).
    void DeleteAllRows();
    // False when no cell holds a ','; true once a text with one was stored or a file
    // was read, until the table is emptied.
    bool MayHoldComma() const { return m_mayHoldComma; }

    // Table changes. Texts are stored with tab, CR and LF turned into blanks.
    int ReadDataFromFile(const NString& path, int columnLimit, bool decimalComma);
    int ReadDataFromFile(const NString& path) { return ReadDataFromFile(path, -1, true); }
    int ReadXmlFile(const NString& path);
    int ReadXmlFileByTags(const NString& path);
    const NStringArray* GetRow(int row) const { return NTableFile::GetRow(row); }
    int AppendRow();
    bool SetColumnCount(int count, int row);
    bool SetCell(int row, int column, const NString& text);
    bool AppendToCell(int row, int column, const NString& text);
    bool SetCellText(int row, int column, const NString& text);
    void RemoveRow(int row);
    void SwapRows(int a, int b);
    void RemoveAllRows();

    // --- Modeller members (defined in modeller/model/) --------------------
    // First letter M 0, O 1, E 2, G 3, P 4, V 5; otherwise -1.
    static int FamilyIndexOfLetter(const NString& text);
    // The family list of the entities filed under a group handle; -1 when
    // none is known.
    int GetListIndexOfHandle(int handle) const;

private:
    // Updates the caches for a cell about to change from its current text.
    void NoteCellChange(int row, int column, const NString& newText, int rowCountBefore, int cellCountBefore,
                        bool hadCell, const NString& oldText);
    void InvalidateCaches();
    void RecomputeMaxima() const;
    void RebuildNumberMap() const;

    int m_lastNumber = 0;
    bool m_mayHoldComma = false;
    // Probe centre of FindRowByNumber.
    int m_lastPosition = 0;

    // Maxima: the highest integer of the existing cells 1, and of cells 2 and 3,
    // with the count of rows that have no cell 1.
    mutable bool m_maximaValid = true;
    mutable int m_maxNumberValue = -1;
    mutable int m_rowsWithoutNumber = 0;
    mutable int m_maxHandleValue = -1;

    // Number (a cell 1 holding exactly its decimal text) -> first row holding it.
    mutable bool m_numberMapValid = true;
    mutable std::unordered_map<int, int> m_rowOfNumber;
};
