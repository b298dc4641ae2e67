// NErrorList: the error and warning collector of every processing step and the
// base of the converter classes; it also prints a conversion's title box, its
// step lines and, at the end, the bilingual report of what was collected.
#pragma once

#include <cstdint>
#include <memory>

#include "base/NMessageList.h"
#include "base/NString.h"

class NVLibData;

class NErrorList {
public:
    NErrorList();
    NErrorList(const NErrorList&) = delete;
    NErrorList& operator=(const NErrorList&) = delete;
    ~NErrorList();

    // Returns the error count after this error (1 after the first one).
    int AddError(const int& code, const NString& text);
    void AddWarning(const int& code, const NString& text);
    // Empties both lists; the error count stays.
    void ClearMessages();
    void RemoveDuplicates();

    // Nothing is printed while the print flag is off.
    void PrintTitle(const NString& text) const;
    void PrintText(const NString& text) const;
    // Removes duplicates, then prints the errors and warnings under a heading.
    void PrintReport();

    // Number of AddError calls since construction.
    int GetErrorCount() const { return m_errorCount; }
    // Takes over the errors another list counted (their lines are appended apart).
    void AddErrorCount(int n);
    // Starts the count again, as when the collected work is thrown away.
    void ResetErrorCount() { m_errorCount = 0; }

    uint8_t GetPrintFlag() const { return m_print; }
    void SetPrintFlag(uint8_t on) { m_print = on; }
    uint8_t GetShowErrors() const { return m_showErrors; }
    void SetShowErrors(uint8_t on) { m_showErrors = on; }
    uint8_t GetShowWarnings() const { return m_showWarnings; }
    void SetShowWarnings(uint8_t on) { m_showWarnings = on; }
    // 1 selects French for everything this object and the classes built on it print.
    uint8_t GetFrenchFlag() const { return m_french; }
    void SetFrenchFlag(uint8_t french) { m_french = french; }

    // An owner's setting, 1 after construction; no operation here reads it.
    int GetSetting() const { return m_setting; }
    void SetSetting(int value) { m_setting = value; }

    NVLibData* GetVLibData() const { return m_vlib.get(); }
    NMessageList& GetErrors() { return m_errors; }
    const NMessageList& GetErrors() const { return m_errors; }
    NMessageList& GetWarnings() { return m_warnings; }
    const NMessageList& GetWarnings() const { return m_warnings; }

private:
    int32_t m_errorCount = 0;
    uint8_t m_print = 1;
    uint8_t m_showErrors = 1;
    uint8_t m_showWarnings = 1;
    std::unique_ptr<NVLibData> m_vlib;
    int32_t m_setting = 1;
    NMessageList m_errors;
    NMessageList m_warnings;
    uint8_t m_french = 1;
};
