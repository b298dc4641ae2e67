// The NFMT file reader with its preprocessor (#DEFINE, #IF, #ELSE, #ENDIF,
// EXIT, "//" comments), and the word functions that take a command line apart.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "converter/NNFmtData.h"
#include "platform/NPlatform.h"

namespace {

constexpr int kFileMissing = 18254;
constexpr int kGenericFailure = 9999;
// Only the first definitions count for a condition.
constexpr size_t kMaxDefinitions = 32000;

// What a refusal of the table reader tells the user; any other stays "File is empty" in the reader.
struct NReadRefusal {
    int code;
    bool folder;
    const char* english;
    const char* french;
};
const NReadRefusal kReadRefusals[] = {
    {NTableFile::kCannotOpen, true, ": is a folder, not a file", " : est un dossier, pas un fichier"},
    {NTableFile::kCannotOpen, false, ": file can't be read", " : fichier illisible"},
    {NTableFile::kTooManyLines, false, ": file is too long (32600 lines or more)",
     " : fichier trop long (32600 lignes ou plus)"},
};

std::string_view View(const NString& text) {
    return std::string_view(text.GetText(), static_cast<size_t>(text.GetLength() > 0 ? text.GetLength() : 0));
}

bool Contains(const NString& text, const char* part) {
    return text.FindText(part) >= 0;
}

void RemoveEvery(NString& text, const char* part) {
    text.ReplaceString(NString(part), NS_EMPTY);
}

NString FromView(std::string_view text) {
    return NString(std::string(text).c_str());
}

// Blanks go from the first '(' to the end, so that arguments compare as written by the generators.
NString SqueezeArguments(const NString& line) {
    const int open = line.FindChar('(');
    if (open < 0) return line;
    std::string result(View(line).substr(0, static_cast<size_t>(open)));
    for (char c : View(line).substr(static_cast<size_t>(open)))
        if (c != ' ') result.push_back(c);
    return NString(result.c_str());
}

NString PositionMessage(uint8_t french, const char* english, const char* frenchText, int position) {
    NString message(french ? frenchText : english);
    message.AppendText(NString(position).GetText());
    return message;
}

const char kTabsEnglish[] = "The file contains tabs in line ";
const char kTabsFrench[] = "Le fichier contient des caract\xE8res de tabulation dans la ligne ";
const char kLongEnglish[] = "Line too long in line ";
const char kLongFrench[] = "Ligne trop longue dans la ligne ";

// Walks the rows read from the file once, writing the kept lines over the front
// of the table, so that removals cost nothing per row.
class NFmtPreprocessor {
public:
    NFmtPreprocessor(uint8_t french, NTableFile& table, int refusedRow, int refusedCode)
        : m_french(french), m_table(table), m_refusedRow(refusedRow), m_refusedCode(refusedCode) {}

    // 0, or the failure code with its message.
    int Run(NString& message) {
        const int rows = m_table.GetRowCount();
        for (m_row = 0; m_row < rows; ++m_row) {
            if (m_row == m_refusedRow) return FailAtRefused(message);
            const int cells = m_table.GetCellCount(m_row);
            if (cells > 1) {
                message = PositionMessage(m_french, kTabsEnglish, kTabsFrench, m_kept);
                return Fail(kGenericFailure);
            }
            if (cells == 1 && m_table.GetCellText(m_row, 0).IsEqualText("EXIT")) break;
            if (cells == 0) continue;

            NString line = NNFmtData::CleanCommandLine(m_table.GetCellText(m_row, 0));
            if (Contains(line, "#DEFINE")) {
                RemoveEvery(line, "#DEFINE");
                line.TrimSpaces();
                if (m_definitions.size() < kMaxDefinitions) m_definitions.insert(std::string(View(line)));
            } else if (Contains(line, "#IF")) {
                RemoveEvery(line, "#IF");
                RemoveEvery(line, "DEFINED");
                line.ReplaceChar('(', ' ');
                line.ReplaceChar(')', ' ');
                line.TrimSpaces();
                if (m_definitions.count(std::string(View(line))) > 0) {
                    m_blocks.push_back(Block::True);
                } else {
                    const Stop stop = SkipBlock(false);
                    if (stop == Stop::Refused) return FailAtRefused(message);
                    // The #ELSE branch of a false condition is read; its #ENDIF closes it.
                    if (stop == Stop::Else) m_blocks.push_back(Block::Else);
                }
            } else if (Contains(line, "#ELSE")) {
                if (!m_blocks.empty() && m_blocks.back() == Block::True) {
                    m_blocks.pop_back();
                    if (SkipBlock(true) == Stop::Refused) return FailAtRefused(message);
                }
            } else if (Contains(line, "#ENDIF")) {
                if (!m_blocks.empty()) m_blocks.pop_back();
            } else if (!line.IsEmpty()) {
                Keep(SqueezeArguments(line));
            }
        }
        Truncate(m_kept);
        return 0;
    }

private:
    enum class Block { True, Else };
    enum class Stop { Else, Endif, End, Refused };

    // Drops the rows after the current one up to the first line that is exactly
    // "#ENDIF" (or "#ELSE" unless onlyEndif), that line included. Lines inside
    // are not examined.
    Stop SkipBlock(bool onlyEndif) {
        const int rows = m_table.GetRowCount();
        while (++m_row < rows) {
            if (m_row == m_refusedRow) return Stop::Refused;
            const NString line = NNFmtData::CleanCommandLine(m_table.GetCellText(m_row, 0));
            if (line.IsEqualText("#ENDIF")) return Stop::Endif;
            if (!onlyEndif && line.IsEqualText("#ELSE")) return Stop::Else;
        }
        return Stop::End;
    }

    void Keep(const NString& line) {
        NStringArray& row = *m_table.GetRow(m_kept);
        row.SetCount(1);
        row[0] = line;
        ++m_kept;
    }

    void Truncate(int count) {
        while (m_table.GetRowCount() > count) m_table.RemoveRow(m_table.GetRowCount() - 1);
    }

    // The table keeps the lines processed so far, then the rows from the failing one on.
    int Fail(int code) {
        const int rows = m_table.GetRowCount();
        int write = m_kept;
        for (int read = m_row; read < rows; ++read, ++write) m_table.SwapRows(write, read);
        Truncate(write);
        return code;
    }

    // A line the table reader could not take ends the read with its position,
    // rather than leaving the file cut there without a word.
    int FailAtRefused(NString& message) {
        if (m_refusedCode == NTableFile::kLineTooLong) {
            message = PositionMessage(m_french, kLongEnglish, kLongFrench, m_kept);
            return Fail(NTableFile::kLineTooLong);
        }
        message = PositionMessage(m_french, kTabsEnglish, kTabsFrench, m_kept);
        return Fail(kGenericFailure);
    }

    uint8_t m_french;
    NTableFile& m_table;
    int m_refusedRow;
    int m_refusedCode;
    int m_row = 0;
    int m_kept = 0;
    std::unordered_set<std::string> m_definitions;
    std::vector<Block> m_blocks;
};

}  // namespace

NString NNFmtData::GetReadRefusalTail(uint8_t french, const NString& fileName, int code) {
    const bool folder =
        platform::FileExists(std::string(fileName.GetText()) + platform::kPathSeparator + ".");
    for (const NReadRefusal& refusal : kReadRefusals)
        if (refusal.code == code && refusal.folder == folder) return NString(french ? refusal.french : refusal.english);
    return NS_EMPTY;
}

int NNFmtData::ReadNFMTFile(uint8_t french, const NString& fileName, NTableFile& table, int& code,
                            NString& message) {
    code = 0;
    if (!platform::FileExists(std::string(View(fileName)))) {
        code = kFileMissing;
        message = fileName + ": file doesn't exist";
        return code;
    }
    const int read = table.ReadDataFromFile(fileName, -1, false);
    int refusedRow = -1;
    if (read == NTableFile::kTooManyCells || read == NTableFile::kLineTooLong) {
        refusedRow = table.GetErrorLine() - 1;
    } else if (read != 0) {
        code = read;
        const NString tail = GetReadRefusalTail(french, fileName, read);
        message = tail.IsEmpty() ? NString(french ? "Fichier vide" : "File is empty") : fileName + tail;
        return code;
    }
    NString failure;
    code = NFmtPreprocessor(french, table, refusedRow, read).Run(failure);
    if (code != 0) message = failure;
    return code;
}

NString NNFmtData::RemoveComment(const NString& line) {
    const int comment = line.FindText("//");
    if (comment < 0) return line;
    NString result = line.SubString(0, comment);
    result.TrimTrailingChar(' ');
    return result;
}

NString NNFmtData::CleanCommandLine(const NString& line) {
    NString result = RemoveComment(line);
    result.TrimSpaces();
    return result;
}

// A text without any word gives the empty text (the command word of a comment
// line); asking beyond the last word gives the no-word mark.
NString GetNthWord(const NString& text, const int& n) {
    const std::string_view view = View(text);
    size_t position = 0;
    std::string_view word;
    int found = 0;
    while (found < n) {
        const size_t start = view.find_first_not_of(' ', position);
        if (start == std::string_view::npos) break;
        const size_t end = view.find(' ', start);
        word = view.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        ++found;
        position = end == std::string_view::npos ? view.size() : end;
    }
    if (n < 1) return view.find_first_not_of(' ') == std::string_view::npos ? NString() : NS_MARK_W;
    if (found == 0) return NString();
    if (found < n) return NS_MARK_W;
    return FromView(word);
}

NString GetFirstWord(const NString& text) {
    return GetNthWord(text, 1);
}

NString GetNameFromLine(const NString& line) {
    if (line.FindChar('=') >= 0) {
        NString name = GetNthWord(line, 2);
        return name.IsEqual(NS_MARK_W) ? NString() : name;
    }
    const int point = line.FindChar('.');
    if (point >= 0 && line.FindChar('(') >= 0) return line.SubString(0, point);
    return NString();
}
