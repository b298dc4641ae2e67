// NMessageList: the numbered information, warning and error messages that a
// conversion collects, each held as the whole line the report will print.
#pragma once

#include <cstdint>

#include "base/NList.h"
#include "base/NString.h"

// One collected message; type 0 information, 1 warning, 2 error.
struct NMessageItem {
    int32_t type = 0;
    NString line;
    int32_t code = 0;
};

class NMessageList {
public:
    static constexpr int kInfo = 0;
    static constexpr int kWarning = 1;
    static constexpr int kError = 2;

    NMessageList() = default;
    NMessageList(const NMessageList&) = delete;
    NMessageList& operator=(const NMessageList&) = delete;
    ~NMessageList() = default;

    // The line is built once, with the error word of the French flag at this moment.
    // Refused (false) when the list already holds its maximum count of messages.
    bool AddMessage(int type, int code, const NString& text);

    void RemoveAll();
    // Keeps the first of the messages with the same code and line, in order.
    void RemoveDuplicates();
    void RemoveCode(int code);
    bool HasCode(int code) const;
    // Copies every message of other after this list's own; false when the list
    // filled up before all of them were copied.
    bool AppendList(const NMessageList& other);
    // Grows with empty messages or drops messages from the end; false, changing
    // nothing, outside 0..kMaxCount.
    bool SetCount(int n);

    int GetCount() const { return m_items.GetCount(); }
    // Message i, or null outside 0..count - 1.
    const NMessageItem* GetAt(int i) const { return m_items.GetAt(i); }
    const NList<NMessageItem>& GetItems() const { return m_items; }

    uint8_t GetFrenchFlag() const { return m_french; }
    void SetFrenchFlag(uint8_t french) { m_french = french; }

    static constexpr int kMaxCount = NList<NMessageItem>::kMaxCount;

private:
    bool Append(const NMessageItem& item);

    NList<NMessageItem> m_items;
    uint8_t m_french = 1;
    // The overflow is reported once per list, not once per refused message.
    bool m_overflowReported = false;
};
