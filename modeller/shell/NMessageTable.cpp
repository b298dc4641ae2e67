// Reading the message and index files into one message table, with the error codes
// and texts of every failure.
#include "modeller/shell/NMessageTable.h"

#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/NUtilities.h"

namespace {

// Loads the index file, which ties keys to ids, and the message file, which ties keys to texts,
// and joins them by key so that texts can be looked up by id. The index therefore has to be read
// before the message lines. The message file is gone through twice: a checking pass that changes
// no map, then a filling pass that stores the lines of the wanted country and application.
// Failures come back as a code together with the error and text arguments.
const char* const kDefaultLabel = "Undefined Label";
const char* const kDefaultComment = "Undefined Comment";
const char* const kDefaultHelp = "Undefined Help";

const char* const kIndexCountingText = "Error while index lines counting";
const char* const kIndexDecodingText = "Error while index lines decoding";
const char* const kIndexFieldsText = "Bad data count in index files (no tab ?) in line ";
const char* const kLineSuffix = ", line ";

struct ErrorText {
    int code;
    const char* text;
};

// The message file's errors.
constexpr ErrorText kErrorTexts[] = {
    {NMessageTable::kErrorIndexCounting, kIndexCountingText},
    {NMessageTable::kErrorOpening, "Error in opening messages file"},
    {NMessageTable::kErrorDecoding, "Line decoding error in message file"},
    {NMessageTable::kErrorFieldCount, "Bad message structure (no 4 parts in a line)"},
    {NMessageTable::kErrorCountry, "Bad country data in message file"},
    {NMessageTable::kErrorApplication, "Bad application data in message file"},
    {NMessageTable::kErrorShortcutLength, "CTRL data must be a uppercase letter only"},
    {NMessageTable::kErrorShortcutLetter, "CTRL data must be a uppercase letter only"},
    {NMessageTable::kErrorEmptyLine, "Empty line in message file (final line ?)"},
};
const char* const kUncommentedText = "Uncommented error in message file reading";

// A code that is not in the table gets the general text instead of an empty one.
NString MessageErrorText(int code) {
    for (const ErrorText& entry : kErrorTexts)
        if (entry.code == code) return NString(entry.text);
    return NString(kUncommentedText);
}

NString WithLineNumber(const NString& text, int line) {
    NString result(text);
    result.AppendText(kLineSuffix);
    result.AppendText(NString(line).GetText());
    return result;
}

// The lines of a file as the reader meets them: what follows the last newline is a
// line too, so a file ending with a newline ends with an empty line. A CR before
// the newline is dropped. False when the file cannot be opened.
bool ReadLines(const NString& path, std::vector<std::string>& lines) {
    lines.clear();
    // Binary mode keeps the bytes as they are on every platform, so the CR is dropped below and
    // not by the stream.
    std::ifstream file(path.GetText(), std::ios::binary);
    if (!file) return false;
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    size_t start = 0;
    for (;;) {
        const size_t end = content.find('\n', start);
        // The content "a\r\nb\n" gives three lines: "a", "b" and an empty one.
        std::string line = content.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The test for an empty line comes first because back() on an empty string is undefined.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

bool IsComment(const std::string& line) {
    return line.size() >= 2 && line[0] == '/' && line[1] == '/';
}

// 0, or 9999 for an empty line, a line beyond the readable length, or one that
// has more fields than an array holds.
int SplitLine(const std::string& line, char separator, NStringArray& fields) {
    // The length is counted in bytes: 1249 are accepted, 1250 are not.
    if (line.size() > static_cast<size_t>(NMessageTable::kMaxLineLength)) return 9999;
    return SplitString(NString(line.c_str()), separator, fields);
}

// Whether the line's code is the one asked for; an empty code asked for takes all.
bool Matches(const NString& asked, const NString& code) {
    return asked.IsEmpty() || asked.IsEqual(code);
}

// Serves the optional fields at the end of a message line; a line of four fields has no shortcut,
// comment or help, and each reads as empty.
NString FieldOrEmpty(const NStringArray& fields, int index) {
    return index < fields.GetCount() ? fields.GetAt(index) : NString();
}

}  // namespace

NMessageTable::NMessageTable()
    : m_defaultLabel(kDefaultLabel), m_defaultComment(kDefaultComment), m_defaultHelp(kDefaultHelp) {}

int NMessageTable::ReadFiles(const NString& messagePath, const NString& indexPath, const NString& country,
                             const NString& application, int& error, NString& errorText) {
    // The codes are stored before anything is read, so the getters report the requested ones even
    // after a failed read.
    m_country = country;
    m_application = application;
    // When the index fails, the message file is not opened and the text maps keep what they held.
    if (ReadIndexFile(indexPath, error, errorText) != 0) return error;
    return ReadMessageLines(messagePath, country, application, error, errorText);
}

int NMessageTable::ReadIndexFile(const NString& indexPath, int& error, NString& errorText) {
    error = 0;
    errorText.Clear();
    std::vector<std::string> lines;
    if (!ReadLines(indexPath, lines)) {
        error = kErrorIndexCounting;
        errorText = kIndexCountingText;
        return error;
    }
    // The index is emptied only after the file could be opened once, so a missing file leaves the
    // former entries in place.
    m_index.RemoveAll();
    // The first opening tells whether the file can be read at all; the entries come
    // from a second one, which has its own error.
    if (!ReadLines(indexPath, lines)) {
        error = kErrorOpening;
        return error;
    }
    NStringArray fields;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Comment lines are counted too, so the number matches the line in the file.
        const int lineNumber = static_cast<int>(i) + 1;
        if (IsComment(lines[i])) continue;
        if (SplitLine(lines[i], '\t', fields) != 0) {
            error = kErrorDecoding;
            errorText = kIndexDecodingText;
            return error;
        }
        // The id is the first non-empty field after the key, so several tabs may stand between
        // them: "KEY\t\t\t42" splits into KEY, two empty fields and 42, and idField becomes 3.
        int idField = -1;
        for (int f = 1; f < fields.GetCount() && idField < 0; ++f)
            if (!fields.GetAt(f).IsEmpty()) idField = f;
        if (idField < 0) {
            error = kErrorIndexFields;
            errorText = kIndexFieldsText;
            errorText.AppendText(NString(lineNumber).GetText());
            return error;
        }
        const int id = fields.GetAt(idField).GetInt();
        m_index.Insert(&id, &fields.GetAt(0));
    }
    return error;
}

int NMessageTable::ReadMessageLines(const NString& messagePath, const NString& country, const NString& application,
                                    int& error, NString& errorText) {
    error = 0;
    errorText.Clear();
    const auto fail = [&](int code, int lineNumber) {
        error = code;
        errorText = MessageErrorText(code);
        if (lineNumber > 0) errorText = WithLineNumber(errorText, lineNumber);
        return error;
    };

    std::vector<std::string> lines;
    if (!ReadLines(messagePath, lines)) return fail(kErrorOpening, 0);
    NStringArray fields;
    // This pass only checks. An empty line, or one that cannot be split, ends the read here while
    // the texts of an earlier read are still whole.
    for (const std::string& line : lines) {
        if (IsComment(line)) continue;
        // A file that ends with a newline stops here as well, since ReadLines gives it an empty
        // last line.
        if (line.empty()) return fail(kErrorEmptyLine, 0);
        if (SplitLine(line, ';', fields) != 0) return fail(kErrorDecoding, 0);
        const int check = CheckMessageFields(fields, false);
        if (check != 0) return fail(check, 0);
    }

    // From here on the former texts are gone; an error in the second pass leaves the maps with the
    // lines stored before it. The index is not touched.
    m_texts.RemoveAll();
    m_shortcuts.RemoveAll();
    m_keyTexts.RemoveAll();
    if (!ReadLines(messagePath, lines)) return fail(kErrorOpening, 0);

    // The first index entry of a key, in index order, gives its id.
    std::unordered_map<std::string, int> ids;
    ids.reserve(static_cast<size_t>(m_index.GetCount()));
    for (int i = 0; i < m_index.GetCount(); ++i) {
        const NIntTextPair* entry = m_index.GetAt(i);
        // emplace leaves an existing key alone, where an assignment would overwrite it: entries
        // (5, OPEN) and (9, OPEN), met in that order, leave OPEN at 5.
        ids.emplace(entry->value.GetText(), entry->key);
    }

    for (size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        if (IsComment(lines[i])) continue;
        if (SplitLine(lines[i], ';', fields) != 0) continue;
        const int check = CheckMessageFields(fields, true);
        // The full check runs before the country and application filter, so a malformed line of
        // another language also ends the read.
        if (check != 0) return fail(check, lineNumber);
        if (!Matches(country, fields.GetAt(0)) || !Matches(application, fields.GetAt(1))) continue;

        const NString& key = fields.GetAt(2);
        const auto id = ids.find(key.GetText());
        // A key outside the index keeps only its label, for GetLabelByKey. Its shortcut is neither
        // checked nor stored, and its comment and help are dropped.
        if (id == ids.end()) {
            m_keyTexts.Insert(&key, &fields.GetAt(3));
            continue;
        }
        NMessageTexts texts;
        texts.label = fields.GetAt(3);
        const NString shortcut = FieldOrEmpty(fields, 4);
        if (!shortcut.IsEmpty()) {
            if (shortcut.GetLength() > 1) return fail(kErrorShortcutLength, lineNumber);
            if (!shortcut.IsAllUpper()) return fail(kErrorShortcutLetter, lineNumber);
            // The letter is stored on its own for FindShortcut and also becomes part of the label:
            // "Open" with the letter O turns into "Open", a tab and "Ctrl+O".
            m_shortcuts.Insert(&id->second, &shortcut);
            texts.label.AppendText("\tCtrl+");
            texts.label.AppendText(shortcut.GetText());
        }
        texts.comment = FieldOrEmpty(fields, 5);
        texts.help = FieldOrEmpty(fields, 6);
        m_texts.Insert(&id->second, &texts);
    }
    return error;
}

NString NMessageTable::GetLabelByKey(const NString& key, bool& found) const {
    const NString* text = m_keyTexts.Find(&key);
    found = text != nullptr;
    return text ? *text : m_defaultLabel;
}

// The pointer refers to the map's own entry, so it must not be kept across ReadMessageLines, which
// empties the map.
const NMessageTexts* NMessageTable::FindTexts(int id) const {
    return m_texts.Find(&id);
}

const NString* NMessageTable::FindShortcut(int id) const {
    return m_shortcuts.Find(&id);
}

int ReadCountryCodes(const NString& messagePath, NStringArray& codes) {
    std::vector<std::string> lines;
    // Emptied before the file is opened, so a failed opening leaves no codes from an earlier call.
    // A failed field check further down leaves the codes gathered so far.
    codes.SetCount(0);
    if (!ReadLines(messagePath, lines)) return NMessageTable::kErrorOpening;
    std::unordered_set<std::string> known;
    NStringArray fields;
    for (const std::string& line : lines) {
        if (IsComment(line)) continue;
        if (SplitLine(line, ';', fields) != 0) continue;
        const int check = CheckMessageFields(fields, false);
        if (check != 0) return check;
        const NString& code = fields.GetAt(0);
        // insert reports true only for a code not seen before, so lines with FR, GB, FR add FR and
        // GB, in that order.
        if (known.size() < static_cast<size_t>(NString::kToEnd) && known.insert(code.GetText()).second)
            codes.Add(code);
    }
    return 0;
}

int CheckMessageFields(NStringArray& fields, bool full) {
    static const NString newline("\\n");
    static const NString tab("\\t");
    // The fields are changed in place, whether or not the full check is asked for. Replacing comes
    // before the length checks, so an escape counts there as one character.
    for (int i = 0; i < fields.GetCount(); ++i) {
        fields.GetAt(i).SubstituteAll(newline, '\n');
        fields.GetAt(i).SubstituteAll(tab, '\t');
    }
    if (fields.GetCount() == 1 && fields.GetAt(0).IsEmpty()) return NMessageTable::kErrorEmptyLine;
    if (!full) return 0;
    if (fields.GetCount() < 4 || fields.GetCount() > 7) return NMessageTable::kErrorFieldCount;
    // The application code is tested before the country code; a line with both lengths wrong
    // reports kErrorApplication.
    if (fields.GetAt(1).GetLength() != 3) return NMessageTable::kErrorApplication;
    if (fields.GetAt(0).GetLength() != 2) return NMessageTable::kErrorCountry;
    return 0;
}
