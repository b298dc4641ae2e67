// NMessageTable: the texts of one country code and one application code, read from
// the message file "FullMsg.txt" and the index file "FullMsg_index.txt": texts by
// message id (label, comment, help), shortcut letters by id, and labels by key for
// the keys that have no id.
#pragma once

#include "base/NArrays.h"
#include "base/NSortedList.h"
#include "base/NString.h"

struct NMessageTexts {
    NString label;
    NString comment;
    NString help;
};

struct NIdTextsPair {
    int key = 0;
    NMessageTexts value;
};

class NIdTextsMap : public NSortedKeyedList<NIdTextsPair, NUnsignedLess> {};
// Message id to a text: the shortcut letters, and the index (id, key).
class NIdTextMap : public NSortedKeyedList<NIntTextPair, NUnsignedLess> {};

class NMessageTable {
public:
    // Reading errors.
    static constexpr int kErrorIndexCounting = 1;
    static constexpr int kErrorOpening = 14402;
    static constexpr int kErrorDecoding = 14403;
    static constexpr int kErrorFieldCount = 14404;
    static constexpr int kErrorCountry = 14405;
    static constexpr int kErrorApplication = 14406;
    static constexpr int kErrorIndexFields = 14408;
    static constexpr int kErrorShortcutLength = 14409;
    static constexpr int kErrorShortcutLetter = 14410;
    static constexpr int kErrorEmptyLine = 14411;

    // Lines are read up to this many characters; a longer line is a decoding error.
    static constexpr int kMaxLineLength = 1249;

    NMessageTable();
    NMessageTable(const NMessageTable&) = delete;
    NMessageTable& operator=(const NMessageTable&) = delete;

    // The index file, then (when that succeeded) the message file's lines of the
    // country and application codes; an empty code takes every line. Returns the
    // error, 0 on success.
    int ReadFiles(const NString& messagePath, const NString& indexPath, const NString& country,
                  const NString& application, int& error, NString& errorText);
    // Empties the index and fills it from the index file.
    int ReadIndexFile(const NString& indexPath, int& error, NString& errorText);
    // Checks every line of the message file, then renews the three text maps.
    int ReadMessageLines(const NString& messagePath, const NString& country, const NString& application,
                         int& error, NString& errorText);

    // The label of a key that has no id, or the default label with found false.
    NString GetLabelByKey(const NString& key, bool& found) const;
    // The texts and the shortcut letter of an id; null when the id has none.
    const NMessageTexts* FindTexts(int id) const;
    const NString* FindShortcut(int id) const;

    const NString& GetDefaultLabel() const { return m_defaultLabel; }
    const NString& GetDefaultComment() const { return m_defaultComment; }
    const NString& GetDefaultHelp() const { return m_defaultHelp; }
    const NString& GetCountryCode() const { return m_country; }
    const NString& GetApplicationCode() const { return m_application; }
    const NIdTextMap& GetIndex() const { return m_index; }

private:
    const NString m_defaultLabel;
    const NString m_defaultComment;
    const NString m_defaultHelp;
    // The look-ups do not change the maps; the map template finds through non-const calls.
    mutable NIdTextsMap m_texts;
    mutable NIdTextMap m_shortcuts;
    NIdTextMap m_index;
    mutable NSortedTextPairMap m_keyTexts;
    NString m_country;
    NString m_application;
};

// The distinct country codes of the message file in the order they first appear;
// 0, 14402 when the file cannot be opened, or the error of a field check.
int ReadCountryCodes(const NString& messagePath, NStringArray& codes);

// Turns the escapes "\n" and "\t" of every field into their characters, then checks
// a split message line: 14411 for a single empty field; when full, 14404 for fewer
// than four or more than seven fields, 14406 for an application code that is not
// three characters, 14405 for a country code that is not two. 0 otherwise.
int CheckMessageFields(NStringArray& fields, bool full);
