// Language list, reading of the two message tables for one language, and the
// look-ups with their defaults.
#include "modeller/shell/NAppMessages.h"

#include "base/NArrays.h"
#include "base/NFileName.h"
#include "base/NVLibData.h"
#include "modeller/shell/NAppDirectory.h"

namespace {

// Serves the interface texts from two tables read out of one pair of files. Load comes first and
// maps language indexes to country codes; ReadMessageFile looks its index up in that map and fills
// the tables for the code found. Most look-ups then try the first table before the second and fall
// back on the first table's default.
const char* const kMessageFileName = "FullMsg.txt";
const char* const kIndexFileName = "FullMsg_index.txt";
const char* const kApplicationCode = "APP";
const char* const kSecondCode = "CST";
const char* const kReadingPrefix = "Error while reading application message file : ";
const char* const kUnexpectedText = "Unexpected error while reading application message file";
const char* const kIdleMessage = "IdleMessage";

// The interface languages, as the message file names them.
const char* const kKnownCountries[] = {"FR", "UK", "DE", "IT", "SP"};

bool IsKnownCountry(const NString& code) {
    for (const char* known : kKnownCountries)
        if (code.IsEqualText(known)) return true;
    return false;
}

struct VariableLabel {
    int variable;
    int messageId;
};

constexpr VariableLabel kVariableLabels[] = {{816, 3502}, {817, 3503}, {818, 3504}};

}  // namespace

NString GetMessageFilePath() {
    return JoinPath(GetAppDirectory(), NString(kMessageFileName));
}

NString GetIndexFilePath() {
    return JoinPath(GetAppDirectory(), NString(kIndexFileName));
}

int NAppMessages::Load(int& error, NString& errorText) {
    error = 0;
    errorText.Clear();
    NStringArray codes;
    // The codes go into a local array, so a failed read returns before the present language list
    // is touched.
    if (ReadCountryCodes(GetMessageFilePath(), codes) != 0) {
        error = 9999;
        errorText = kReadingPrefix;
        return error;
    }
    m_languages.RemoveAll();
    int next = 0;
    for (int i = 0; i < codes.GetCount(); ++i) {
        // A code outside the known five uses up no index: FR, XX, UK gives FR index 0 and UK index
        // 1.
        if (!IsKnownCountry(codes.GetAt(i))) continue;
        m_languages.Insert(&next, &codes.GetAt(i));
        ++next;
    }
    return error;
}

int NAppMessages::ReadMessageFile(int language, const NString& messagePath, const NString& indexPath, int& error,
                                  NString& errorText) {
    const NString* found = FindLanguageCode(language);
    // An index without a language, as before any Load, stops here with the tables and the current
    // country code unchanged.
    if (!found) {
        error = 9999;
        errorText = kUnexpectedText;
        return error;
    }
    const NString code(*found);
    // The second table is read only after the first succeeds; otherwise it keeps the texts it had,
    // although the country code below still changes.
    if (m_application.ReadFiles(messagePath, indexPath, code, NString(kApplicationCode), error, errorText) == 0)
        m_second.ReadFiles(messagePath, indexPath, code, NString(kSecondCode), error, errorText);
    m_country = code;
    if (error != 0) errorText = NString(kReadingPrefix) + errorText;
    return error;
}

const NString* NAppMessages::FindLanguageCode(int language) const {
    return m_languages.Find(&language);
}

const NMessageTexts* NAppMessages::FindTexts(int id) const {
    const NMessageTexts* texts = m_application.FindTexts(id);
    return texts ? texts : m_second.FindTexts(id);
}

NString NAppMessages::GetMessageText(const NString& key) const {
    bool found = false;
    const NString first = m_application.GetLabelByKey(key, found);
    // The flag, not the returned text, decides whether the second table is asked.
    if (found) return first;
    const NString second = m_second.GetLabelByKey(key, found);
    return found ? second : m_application.GetDefaultLabel();
}

NString NAppMessages::GetMessageTextById(int id) const {
    const NMessageTexts* texts = FindTexts(id);
    return texts ? texts->label : m_application.GetDefaultLabel();
}

NString NAppMessages::GetLabelById(int id) const {
    const NMessageTexts* texts = m_application.FindTexts(id);
    return texts ? texts->label : m_application.GetDefaultLabel();
}

NString NAppMessages::GetComment(int id) const {
    // Tested before the tables, so an entry with this id in the files cannot change the comment.
    // The label and help look-ups make no such exception.
    if (id == kIdleMessageId) return NString(kIdleMessage);
    const NMessageTexts* texts = FindTexts(id);
    return texts ? texts->comment : m_application.GetDefaultComment();
}

NString NAppMessages::GetHelpText(int id) const {
    const NMessageTexts* texts = FindTexts(id);
    return texts ? texts->help : m_application.GetDefaultHelp();
}

int NAppMessages::SetVariableLabels(NVLibData& library) const {
    // Takes the texts of the tables as they stand now, so it has to run again after another
    // language is read. An id missing from both tables gives its variable the default label.
    for (const VariableLabel& entry : kVariableLabels)
        library.SetVariableLabel(entry.variable, GetMessageTextById(entry.messageId));
    return 0;
}
