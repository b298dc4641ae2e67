// Layout of Dorvex's building data file: special rows, version number and the
// cell-text rule, plus the model's location of the special rows.
#include "model/NDvxFile.h"

#include "model/NBRepData.h"

namespace {

// Ties the seven special rows of the building file to their keys and names, reads the version
// number out of its text, and keeps tabs and line ends out of cell texts. LocateSpecialRows scans
// the model's table by key and records where each special row stands; GetVersionNumber then reads
// the version cell through that record. GetFamilyOfKeyLetter stands apart from the rows and serves
// the entity keys.
struct SpecialRowInfo {
    const char* key;
    const char* name;
};

// Indexed by NDvxSpecialRow.
constexpr SpecialRowInfo kSpecialRows[kDvxSpecialRowCount] = {
    {"ITXVRS", "Version"}, {"ITXST1", "Study1"}, {"ITXST2", "Study2"}, {"ITXDAT", "Site"},
    {"ITXDAY", "Days"},    {"ITXSTP", "Steps"},  {"ITXNUM", "NumP"},
};

}  // namespace

const char* GetSpecialRowKey(int which) {
    return which >= 0 && which < kDvxSpecialRowCount ? kSpecialRows[which].key : nullptr;
}

const char* GetSpecialRowName(int which) {
    return which >= 0 && which < kDvxSpecialRowCount ? kSpecialRows[which].name : nullptr;
}

int GetSpecialRowOfKey(const NString& key) {
    for (int i = 0; i < kDvxSpecialRowCount; ++i)
        if (key.IsEqualText(kSpecialRows[i].key)) return i;
    return -1;
}

int VersionNumberFromText(const NString& text, bool* malformed) {
    if (malformed) *malformed = false;
    if (text.GetLength() < 3) {
        if (malformed) *malformed = true;
        return 0;
    }
    const char* t = text.GetText();
    // The second character is dropped whatever it is, and nothing after the third counts: "6.50g"
    // and "6.59" both become "605".
    const char digits[4] = {t[0], '0', t[2], '\0'};
    bool ok = false;
    const int version = NString(digits).GetInt(&ok);
    if (!ok) {
        if (malformed) *malformed = true;
        return 0;
    }
    return version;
}

bool HasCellBreak(const NString& text) {
    const char* p = text.GetText();
    const int n = text.GetLength();
    for (int i = 0; i < n; ++i)
        if (p[i] == '\t' || p[i] == '\r' || p[i] == '\n') return true;
    return false;
}

// Replacement is one blank per character, so a CR LF pair leaves two blanks. The test up front
// returns the usual text without any replacing.
NString MakeCellText(const NString& text) {
    if (!HasCellBreak(text)) return text;
    NString clean(text);
    clean.ReplaceChar('\t', ' ');
    clean.ReplaceChar('\r', ' ');
    clean.ReplaceChar('\n', ' ');
    return clean;
}

// Entries are written just for keys that are met; a special row absent from the table leaves its
// entry in m_specialRows as it was. The scan ends at the seventh hit, so it normally stops near
// the top of the table.
int NBRepData::LocateSpecialRows() {
    int found = 0;
    const int rows = m_table.GetRowCount();
    for (int row = 0; row < rows && found < kDvxSpecialRowCount; ++row) {
        const int which = GetSpecialRowOfKey(m_table.GetCell(row, kDvxCellKey));
        if (which < 0) continue;
        // Places are kept 1-based, like GetSpecialRowDefaultPlace, while the table counts rows
        // from 0.
        m_specialRows[which] = row + 1;
        ++found;
    }
    return found;
}

// A missing version cell reads as the empty text, which is too short, so it gives the warning and
// version 0, a value below kDvxUpgradeVersion.
int NBRepData::GetVersionNumber() {
    const NString& text = m_table.GetCell(GetSpecialRowIndex(kDvxVersionRow), kDvxVersionCell);
    bool malformed = false;
    const int version = VersionNumberFromText(text, &malformed);
    if (malformed) AddWarning(16051, NString("Unreadable version text in the building file : ") + text);
    return version;
}

// Case matters: 'm' gives -1. NEntityData::NoteKey stores the result as the entity's list index.
int GetFamilyOfKeyLetter(char letter) {
    switch (letter) {
        case 'M':
            return 0;
        case 'O':
            return 1;
        case 'E':
            return 2;
        case 'G':
            return 3;
        case 'P':
            return 4;
        case 'V':
            return 5;
        default:
            return -1;
    }
}
