// Layout of Dorvex's building data file: the common cells of every entity row,
// the seven special information rows with their keys and default places, and
// the version stamp the writer puts into the Version row.
#pragma once

#include "base/NString.h"

// Cells 0 to 8 that every entity row carries.
enum NDvxCommonCell {
    kDvxCellKey = 0,
    kDvxCellNumber = 1,
    kDvxCellHandle = 2,
    kDvxCellOwnerHandle = 3,
    kDvxCellFlags = 4,
    kDvxCellSpare1 = 5,  // "-1"
    kDvxCellSpare2 = 6,  // "-1"
    kDvxCellSpare3 = 7,  // "x"
    kDvxCellName = 8,
    kDvxFirstFamilyCell = 9
};

// The special rows. The order is that of a new file, whose rows 1 to 7 they are.
enum NDvxSpecialRow {
    kDvxVersionRow = 0,
    kDvxStudy1Row,
    kDvxStudy2Row,
    kDvxSiteRow,
    kDvxDaysRow,
    kDvxStepsRow,
    kDvxNumPRow,
    kDvxSpecialRowCount
};

// Key (cell 0), e.g. "ITXVRS", of a special row; null outside the enum.
const char* GetSpecialRowKey(int which);
// Name (cell 8) of a special row in a new file, e.g. "Version".
const char* GetSpecialRowName(int which);
// 1-based row number of a special row in a new file.
inline int GetSpecialRowDefaultPlace(int which) {
    return which + 1;
}
// The special row a key designates, -1 for any other key.
int GetSpecialRowOfKey(const NString& key);

// Fillers the row writers put into cells that carry no value.
inline constexpr const char* kDvxUnusedCell = "u";
inline constexpr const char* kDvxDash = "-";

// Version text the writer stamps into cell 9 of the Version row, and its number.
inline constexpr const char* kDvxVersionText = "6.50g";
inline constexpr int kDvxCurrentVersion = 605;
// Files below this version go through the old-file upgrade.
inline constexpr int kDvxUpgradeVersion = 604;

// Default option texts of the Study2 row (cells 10 and 11).
inline constexpr const char* kDvxDefaultOptionsA = "XXxxxxxxxxXxxxxxxxxx";
inline constexpr const char* kDvxDefaultOptionsB = "XXXXXXXxxxxx";

// Cell of the Version row that holds the version text.
inline constexpr int kDvxVersionCell = 9;

// The version number of a version text: its first three characters with the
// second replaced by '0', read as an integer ("6.50g" gives 605, "6.4x" 604).
// A text shorter than three characters, or whose three characters do not read
// as an integer, gives 0 and sets *malformed (when given).
int VersionNumberFromText(const NString& text, bool* malformed = nullptr);

// A text stored in a cell never holds a tab, CR or LF: each becomes a blank,
// so that a row neither shifts nor splits when the file is written.
NString MakeCellText(const NString& text);
// Whether MakeCellText would change the text.
bool HasCellBreak(const NString& text);

// Family ring of a key letter (M 0, O 1, E 2, G 3, P 4, V 5); -1 for any other letter.
int GetFamilyOfKeyLetter(char letter);
