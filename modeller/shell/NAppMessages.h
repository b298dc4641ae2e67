// NAppMessages: a window's message set: the interface languages the message file
// names, the country code in use, and the two message tables of the application
// texts ("APP") and of the second group ("CST"). Look-ups never fail: a missing
// text gives the table's default.
#pragma once

#include "base/NSortedList.h"
#include "base/NString.h"
#include "modeller/shell/NMessageTable.h"

class NVLibData;

// The message and index files of the application directory.
NString GetMessageFilePath();
NString GetIndexFilePath();

class NAppMessages {
public:
    // The framework's idle-message id, whose comment is fixed.
    static constexpr int kIdleMessageId = 57345;

    NAppMessages() = default;
    NAppMessages(const NAppMessages&) = delete;
    NAppMessages& operator=(const NAppMessages&) = delete;

    // Rebuilds the language list from the message file of the application
    // directory: each of "FR", "UK", "DE", "IT", "SP" gets the next index in the
    // order the file first names it. 0, or 9999 with the list unchanged.
    int Load(int& error, NString& errorText);
    // Reads both tables for the country code of the language index; the current
    // country code follows the index even when reading fails. 0 or the error.
    int ReadMessageFile(int language, const NString& messagePath, const NString& indexPath, int& error,
                        NString& errorText);

    // By key: the keys without an id, first table then second.
    NString GetMessageText(const NString& key) const;
    // By id, first table then second.
    NString GetMessageTextById(int id) const;
    // By id in the first table alone (menu items and toolbar buttons).
    NString GetLabelById(int id) const;
    NString GetComment(int id) const;
    NString GetHelpText(int id) const;

    // Variables 816, 817 and 818 take the labels of the ids 3502, 3503 and 3504.
    int SetVariableLabels(NVLibData& library) const;

    // Empty until a language has been read.
    const NString& GetCountryCode() const { return m_country; }
    // The country code of a language index, or null when it has none.
    const NString* FindLanguageCode(int language) const;
    int GetLanguageCount() const { return m_languages.GetCount(); }

    const NMessageTable& GetApplicationTable() const { return m_application; }

private:
    class LanguageMap : public NSortedKeyedList<NIntTextPair, NUnsignedLess> {};

    // The texts of an id, first table then second; null when neither has it.
    const NMessageTexts* FindTexts(int id) const;

    NString m_country;
    mutable LanguageMap m_languages;
    NMessageTable m_application;
    NMessageTable m_second;
};
