// Reading and writing of table files: one line reader serves the line count, the
// tab-separated reader and both markup readers, so they agree on what a line is.
#include "base/NTableFile.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

int g_NTableFileCount = 0;

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr OpenFile(const NString& path, const char* mode) {
    if (path.IsEmpty()) return nullptr;
    return FilePtr(std::fopen(path.GetText(), mode));
}

// Lines of a file opened in binary mode. A line ends at LF; one CR before the
// LF (or at the end of the file) is not part of it, so CR LF and LF files read
// alike. A last line without LF is a line; an empty file has none.
class LineReader {
public:
    static constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();

    explicit LineReader(std::FILE* file) : m_file(file) {}

    // Reads the next line into `line`, keeping at most `limit` characters of it;
    // `length` is the line's full length and `terminated` tells whether a LF
    // ended it. False at the end of the file.
    bool Next(std::string& line, size_t limit, size_t& length, bool& terminated) {
        line.clear();
        length = 0;
        terminated = false;
        bool any = false;
        char last = '\0';
        for (;;) {
            if (m_pos == m_end && !Fill()) break;
            any = true;
            const char* start = m_buffer + m_pos;
            const size_t available = m_end - m_pos;
            const void* found = std::memchr(start, '\n', available);
            const size_t take = found ? static_cast<const char*>(found) - start : available;
            if (take > 0) {
                // One more character than the limit is kept so that a CR that
                // the end of the line removes does not hide an overlong line.
                const size_t room =
                    limit == kNoLimit ? take : (line.size() <= limit ? limit + 1 - line.size() : 0);
                line.append(start, take < room ? take : room);
                length += take;
                last = start[take - 1];
            }
            m_pos += take;
            if (found) {
                ++m_pos;
                terminated = true;
                break;
            }
        }
        if (!any) return false;
        if (last == '\r') {
            --length;
            if (line.size() > length) line.pop_back();
        }
        if (line.size() > limit) line.resize(limit);
        return true;
    }

    bool Failed() const { return std::ferror(m_file) != 0; }

private:
    bool Fill() {
        m_pos = 0;
        m_end = std::fread(m_buffer, 1, sizeof m_buffer, m_file);
        return m_end > 0;
    }

    std::FILE* m_file;
    char m_buffer[65536];
    size_t m_pos = 0;
    size_t m_end = 0;
};

// Splits a line in place at its tabs; the pieces end with NUL where the tabs were.
void SplitAtTabs(std::string& line, std::vector<const char*>& cells) {
    cells.clear();
    char* text = line.data();
    const size_t size = line.size();
    size_t start = 0;
    for (size_t i = 0; i < size; ++i) {
        if (text[i] == '\t') {
            text[i] = '\0';
            cells.push_back(text + start);
            start = i + 1;
        }
    }
    cells.push_back(text + start);
}

// The first `from` of the text becomes `to`.
void ReplaceFirst(NString& text, char from, char to) {
    const int pos = text.FindChar(from);
    if (pos < 0) return;
    std::string copy(text.GetText());
    copy[pos] = to;
    text.SetFromText(copy.c_str());
}

}  // namespace

NTableFile::NTableFile() {
    ++g_NTableFileCount;
}

bool NTableRows::SetCount(int n) {
    if (n < 0 || n > kMaxCount) return false;
    if (n < GetCount()) return RemoveLast(GetCount() - n);
    m_rows.resize(static_cast<size_t>(n));
    return true;
}

int NTableRows::ResizeBy(int delta) {
    const int before = GetCount();
    return SetCount(before + delta) ? before : -1;
}

void NTableRows::RemoveAt(int i) {
    if (i < 0 || i >= GetCount()) return;
    m_rows.erase(m_rows.begin() + i);
}

bool NTableRows::RemoveLast(int n) {
    if (n <= 0) return true;
    if (n > GetCount()) return false;
    for (int i = 0; i < n; ++i) m_rows.pop_back();
    return true;
}

NTableFile::NTableFile(const NTableFile& other)
    : m_status(other.m_status),
      m_errorLine(other.m_errorLine),
      m_cellLimit(other.m_cellLimit),
      m_rows(other.m_rows) {
    ++g_NTableFileCount;
}

NTableFile& NTableFile::operator=(const NTableFile& other) {
    if (this != &other) {
        // The rows are built afresh as copies of the other's, not assigned over ours.
        NTableFile copy(other);
        m_status = copy.m_status;
        m_errorLine = copy.m_errorLine;
        m_cellLimit = copy.m_cellLimit;
        std::swap(m_rows, copy.m_rows);
    }
    return *this;
}

NTableFile::~NTableFile() {
    // The rows go from the last to the first.
    m_rows.RemoveLast(m_rows.GetCount());
    --g_NTableFileCount;
}

void NTableFile::ReplaceRows(int count) {
    m_rows.RemoveAll();
    m_rows.SetCount(count);
}

int NTableFile::ReadDataFromFile(const NString& path, int columnLimit, bool decimalComma) {
    int count = 0;
    const int counted = CountFileLines(path, count);
    if (counted != 0) return counted;

    ReplaceRows(count);
    FilePtr file = OpenFile(path, "rb");
    if (!file) return kFileError;

    const int maxCells = columnLimit >= 1 ? columnLimit : m_cellLimit - 1;
    LineReader reader(file.get());
    std::string line;
    std::vector<const char*> cells;
    size_t length = 0;
    bool terminated = false;
    int result = 0;
    for (int i = 0; i < count && reader.Next(line, kMaxLineLength, length, terminated); ++i) {
        if (length > static_cast<size_t>(kMaxLineLength))
            result = kLineTooLong;
        else {
            SplitAtTabs(line, cells);
            if (cells.size() > static_cast<size_t>(maxCells) ||
                cells.size() > static_cast<size_t>(NStringArray::kMaxCount))
                result = kTooManyCells;
        }
        if (result != 0) {
            m_status = result;
            m_errorLine = i + 1;
            return result;
        }
        NStringArray& row = *m_rows.GetAt(i);
        row.SetCount(static_cast<int>(cells.size()));
        for (size_t c = 0; c < cells.size(); ++c) row.GetAt(static_cast<int>(c)).SetFromText(cells[c]);
    }
    if (reader.Failed()) return kFileError;

    if (decimalComma) {
        for (int r = 0; r < m_rows.GetCount(); ++r) {
            NStringArray& row = *m_rows.GetAt(r);
            for (int c = 0; c < row.GetCount(); ++c) ReplaceFirst(row.GetAt(c), ',', '.');
        }
    }
    return 0;
}

int NTableFile::ReadXmlFile(const NString& path) {
    std::vector<std::string> refused;
    return ReadXmlFile(path, refused);
}

int NTableFile::ReadXmlFile(const NString& path, std::vector<std::string>& refused) {
    refused.clear();
    // Markup text keeps its commas: numbers in it are read with either separator.
    if (ReadDataFromFile(path, -1, false) != 0) return ReadByTags(path, refused);
    for (int r = 0; r < m_rows.GetCount(); ++r) {
        const NStringArray& row = *m_rows.GetAt(r);
        if (row.GetCount() != 1) continue;
        const NString& cell = row.GetAt(0);
        if (cell.CountChar('<') > 1 || cell.CountChar('>') > 1) return ReadByTags(path, refused);
    }
    return 0;
}

int ReadXmlElements(const NString& path, std::vector<std::string>& elements) {
    elements.clear();
    FilePtr file = OpenFile(path, "rb");
    if (!file) return NTableFile::kFileError;

    // Only a '/' right after '<' or right before '>' closes, so that a '/' in an
    // attribute value or in text does not end an element early.
    std::string current;
    bool open = false;
    bool closing = false;
    char previous = '\0';
    auto take = [&](char c) {
        if (c == '<' && !open) {
            current.clear();
            open = true;
        }
        current.push_back(c);
        if (c == '/' && previous == '<') closing = true;
        if (c == '>' && previous == '/') closing = true;
        if (c == '>' && closing && open) {
            elements.push_back(current);
            open = false;
            closing = false;
        }
        previous = c;
    };

    LineReader reader(file.get());
    std::string line;
    size_t length = 0;
    bool terminated = false;
    while (reader.Next(line, LineReader::kNoLimit, length, terminated)) {
        for (char c : line) take(c);
        if (terminated) take('\n');
    }
    return reader.Failed() ? NTableFile::kFileError : 0;
}

int NTableFile::ReadXmlFileByTags(const NString& path) {
    std::vector<std::string> refused;
    return ReadByTags(path, refused);
}

int NTableFile::ReadByTags(const NString& path, std::vector<std::string>& refused) {
    std::vector<std::string> elements;
    if (ReadXmlElements(path, elements) != 0) return kFileError;
    if (elements.size() > static_cast<size_t>(NList<NStringArray>::kMaxCount)) {
        refused = std::move(elements);
        return kTooManyLines;
    }
    ReplaceRows(static_cast<int>(elements.size()));
    for (int r = 0; r < m_rows.GetCount(); ++r) {
        NStringArray& row = *m_rows.GetAt(r);
        row.SetCount(1);
        row.GetAt(0).SetFromText(elements[r].c_str());
    }
    return 0;
}

int NTableFile::WriteDataToFile(const NString& path, bool decimalComma) {
    if (path.IsEmpty()) return kEmptyName;
    FilePtr file = OpenFile(path, "wb");
    if (!file) return kFileError;

    std::string line;
    bool ok = true;
    for (int r = 0; r < m_rows.GetCount() && ok; ++r) {
        const NStringArray& row = *m_rows.GetAt(r);
        line.clear();
        for (int c = 0; c < row.GetCount(); ++c) {
            if (c > 0) line.push_back('\t');
            const size_t start = line.size();
            line.append(row.GetAt(c).GetText(), static_cast<size_t>(row.GetAt(c).GetLength()));
            if (decimalComma) {
                const size_t dot = line.find('.', start);
                if (dot != std::string::npos) line[dot] = ',';
            }
        }
        line.append("\r\n");
        ok = std::fwrite(line.data(), 1, line.size(), file.get()) == line.size();
    }
    if (std::fclose(file.release()) != 0) ok = false;
    return ok ? 0 : kFileError;
}

int NTableFile::GetCellCount(int row) const {
    const NStringArray* cells = m_rows.GetAt(row);
    return cells ? cells->GetCount() : -1;
}

const NString& NTableFile::GetCellText(int row, int column) const {
    static const NString empty;
    const NStringArray* cells = m_rows.GetAt(row);
    if (!cells || column < 0 || column >= cells->GetCount()) return empty;
    return cells->GetAt(column);
}

bool NTableFile::HasCell(int row, int column) const {
    if (column < 0) return false;
    return column < GetCellCount(row);
}

bool NTableFile::IsCellEmpty(int row, int column) const {
    return !HasCell(row, column) || m_rows.GetAt(row)->GetAt(column).IsEmpty();
}

int NTableFile::AppendRow() {
    return m_rows.ResizeBy(1);
}

bool NTableFile::SetColumnCount(int count, int row) {
    if (count > NStringArray::kMaxCount) return false;
    if (row < 0) {
        for (int r = 0; r < m_rows.GetCount(); ++r) m_rows.GetAt(r)->Resize(count);
        return true;
    }
    NStringArray* cells = m_rows.GetAt(row);
    if (!cells) return false;
    cells->Resize(count);
    return true;
}

bool NTableFile::SetCell(int row, int column, const NString& text) {
    if (row < 0 || column < 0 || row >= NList<NStringArray>::kMaxCount || column >= NStringArray::kMaxCount)
        return false;
    // Cells live in their row's own buffer: adding rows moves no cell.
    if (row >= m_rows.GetCount() && !m_rows.SetCount(row + 1)) return false;
    NStringArray& cells = *m_rows.GetAt(row);
    if (column >= cells.GetCount()) {
        // The text may be a cell of this very row, which growing would move.
        const NString kept(text);
        if (!cells.SetCountKeep(column + 1)) return false;
        cells.GetAt(column) = kept;
        return true;
    }
    cells.GetAt(column) = text;
    return true;
}

bool NTableFile::IsAscii() const {
    for (int r = 0; r < m_rows.GetCount(); ++r) {
        const NStringArray& row = *m_rows.GetAt(r);
        for (int i = 0; i < row.GetCount(); ++i)
            if (!row.GetAt(i).IsAscii()) return false;
    }
    return true;
}

bool NTableFile::AppendToCell(int row, int column, const NString& text) {
    if (HasCell(row, column)) return SetCell(row, column, GetCellText(row, column) + text);
    return SetCell(row, column, text);
}

bool NTableFile::SetCellText(int row, int column, const NString& text) {
    if (!HasCell(row, column)) return false;
    m_rows.GetAt(row)->GetAt(column) = text;
    return true;
}

void NTableFile::RemoveRow(int row) {
    const int count = m_rows.GetCount();
    if (row < 0 || count == 0) return;
    m_rows.RemoveAt(row < count ? row : count - 1);
}

void NTableFile::SwapRows(int a, int b) {
    if (a == b || a < 0 || b < 0 || (a > b ? a : b) >= m_rows.GetCount()) return;
    std::swap(*m_rows.GetAt(a), *m_rows.GetAt(b));
}

void NTableFile::RemoveAllRows() {
    m_rows.RemoveAll();
}

int CountFileLines(const NString& path, int& count) {
    count = -1;
    FilePtr file = OpenFile(path, "rb");
    if (!file) return NTableFile::kCannotOpen;
    LineReader reader(file.get());
    std::string line;
    size_t length = 0;
    bool terminated = false;
    int lines = 0;
    while (lines < NTableFile::kMaxLines && reader.Next(line, 0, length, terminated)) ++lines;
    // A folder opens on some systems but cannot be read: it is no file.
    if (reader.Failed()) return NTableFile::kCannotOpen;
    if (lines >= NTableFile::kMaxLines) return NTableFile::kTooManyLines;
    count = lines;
    return 0;
}
