// NTableFile: a text file held as a table of rows of text cells. Reads
// tab-separated files and markup files, writes tab-separated files, and counts
// the lines of a file the way its reader sees them.
#pragma once

#include <string>
#include <vector>

#include "base/NArrays.h"
#include "base/NList.h"
#include "base/NString.h"

// Raised by every table constructed, lowered by every table destroyed.
extern int g_NTableFileCount;

// The rows of a table side by side in one block: a row is reached without
// following links, and rows come and go without an allocation each. A table
// holds at most 32767 rows.
class NTableRows {
public:
    static constexpr int kMaxCount = NList<NStringArray>::kMaxCount;

    int GetCount() const { return static_cast<int>(m_rows.size()); }
    // Row i; null outside 0..count - 1.
    NStringArray* GetAt(int i) { return i >= 0 && i < GetCount() ? &m_rows[static_cast<size_t>(i)] : nullptr; }
    const NStringArray* GetAt(int i) const {
        return i >= 0 && i < GetCount() ? &m_rows[static_cast<size_t>(i)] : nullptr;
    }
    // Empty rows added at the end, or the last rows dropped; false, changing
    // nothing, for a count below 0 or beyond the limit.
    bool SetCount(int n);
    // The count before adding delta rows; -1, changing nothing, when refused.
    int ResizeBy(int delta);
    // The row goes; the rows after it close up in their order.
    void RemoveAt(int i);
    // The last n rows, from the last to the first; false when there are fewer.
    bool RemoveLast(int n);
    void RemoveAll() { RemoveLast(GetCount()); }

private:
    std::vector<NStringArray> m_rows;
};

class NTableFile {
public:
    // Result codes of the readers and the writer.
    static constexpr int kCannotOpen = 2;      // CountFileLines: file cannot be opened
    static constexpr int kTooManyLines = 3;    // CountFileLines: kMaxLines lines or more
    static constexpr int kTooManyCells = 922;  // a line holds more cells than allowed
    static constexpr int kLineTooLong = 923;   // a line holds more than kMaxLineLength characters
    static constexpr int kFileError = 12101;   // open (after counting) or write failed
    static constexpr int kEmptyName = 1;       // WriteDataToFile without a name

    static constexpr int kMaxLines = 32600;
    // The longest text a cell may hold, and so the longest line a read accepts.
    static constexpr int kMaxLineLength = 32766;
    static constexpr int kDefaultCellLimit = 100;

    NTableFile();
    NTableFile(const NTableFile& other);
    NTableFile& operator=(const NTableFile& other);
    virtual ~NTableFile();

    // Reads a tab-separated file: each line becomes a row, each tab-separated
    // piece a cell. Returns 0, kCannotOpen or kTooManyLines (rows untouched),
    // kFileError, or kTooManyCells / kLineTooLong; on the last two the status
    // takes the code, GetErrorLine() gives the 1-based line, the rows before that
    // line keep their cells, that row and the later ones have none, and no comma
    // is changed.
    //
    // columnLimit: the largest number of cells a line may hold; -1 (or any value
    // below 1) takes the table's own, fewer than the cell limit.
    // decimalComma: the file may write decimals with ','; the first ',' of every
    // cell is then read as '.'. Without it every character is kept as read.
    int ReadDataFromFile(const NString& path, int columnLimit, bool decimalComma);
    // The data-file form: the table's own cell limit and the comma rule.
    int ReadDataFromFile(const NString& path) { return ReadDataFromFile(path, -1, true); }

    // Line-wise read of a markup file (every character kept); falls back on
    // ReadXmlFileByTags when the read fails or a one-cell row holds several
    // elements.
    int ReadXmlFile(const NString& path);
    // The same; when the by-tags read refuses the file for its element count,
    // the elements it read are handed over in `refused` (emptied otherwise),
    // so that a reader without the row limit need not read the file again.
    int ReadXmlFile(const NString& path, std::vector<std::string>& refused);
    // One row of one cell per element: from a '<' that opens when no element is
    // open up to the first '>' that closes ("</x>" or "<x/>"); text between rows
    // is dropped. 0, kFileError, or kTooManyLines (rows untouched) for more
    // elements than a table holds rows.
    int ReadXmlFileByTags(const NString& path);

    // One line per row, cells joined by a tab, each line ending with CR LF.
    // decimalComma: the first '.' of every cell is written as ',' (the reverse of
    // the reader's comma rule). Returns 0, kEmptyName (nothing written) or
    // kFileError when the file cannot be opened or written.
    int WriteDataToFile(const NString& path, bool decimalComma);
    int WriteDataToFile(const NString& path) { return WriteDataToFile(path, false); }

    int GetRowCount() const { return m_rows.GetCount(); }
    // The row, or null when it does not exist.
    NStringArray* GetRow(int row) { return m_rows.GetAt(row); }
    const NStringArray* GetRow(int row) const { return m_rows.GetAt(row); }
    // -1 when the row does not exist.
    int GetCellCount(int row) const;
    // The cell's text; the empty text when the cell does not exist.
    const NString& GetCellText(int row, int column) const;
    bool HasCell(int row, int column) const;
    // True also when the cell does not exist.
    bool IsCellEmpty(int row, int column) const;

    // Appends one row without cells; its index, or -1 when the table is full.
    int AppendRow();
    // Gives the row exactly count cells, the first ones keeping their texts; a
    // negative row means every row. False when the row does not exist or count
    // is beyond an array's capacity.
    bool SetColumnCount(int count, int row);
    // Stores the text, adding rows (without cells) and cells as needed. False,
    // with nothing changed, for a negative index or one beyond the list or array
    // limit.
    bool SetCell(int row, int column, const NString& text);
    // Whether every cell is ASCII.
    bool IsAscii() const;
    // The cell's text followed by text, or text alone when the cell is missing.
    bool AppendToCell(int row, int column, const NString& text);
    // Stores the text into an existing cell only.
    bool SetCellText(int row, int column, const NString& text);
    // Removes the row; an index at or beyond the row count removes the last row.
    // Nothing for a negative index or a table without rows.
    void RemoveRow(int row);
    // Nothing when a == b, either is negative or the larger is not below the row count.
    void SwapRows(int a, int b);
    void RemoveAllRows();

    // kTooManyCells or kLineTooLong once a read met such a line; 0 before. It
    // is never reset.
    int GetStatus() const { return m_status; }
    // The 1-based line of the last such read error, 0 when none.
    int GetErrorLine() const { return m_errorLine; }
    int GetCellLimit() const { return m_cellLimit; }

protected:
    NTableRows& GetRows() { return m_rows; }
    const NTableRows& GetRows() const { return m_rows; }

private:
    void ReplaceRows(int count);
    int ReadByTags(const NString& path, std::vector<std::string>& refused);

    int m_status = 0;
    int m_errorLine = 0;
    int m_cellLimit = kDefaultCellLimit;
    NTableRows m_rows;
};

// Counts the lines of a file as the table reader reads them: 0 and the count,
// NTableFile::kCannotOpen (a missing file or a folder) or NTableFile::kTooManyLines
// (count -1). A last line without a line feed counts.
int CountFileLines(const NString& path, int& count);

// The elements of a markup file, each from its '<' to the '>' that closes it (a
// '/' right after '<' or right before '>'), every character kept, line breaks
// included; text between elements is dropped. 0, or 12101 when the file cannot
// be read.
int ReadXmlElements(const NString& path, std::vector<std::string>& elements);
