// NMessageList: building the message lines, and the list operations the
// converters use to merge, filter and de-duplicate their reports.
#include "base/NMessageList.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_set>

#include "base/NConsole.h"

namespace {

// Composes the report lines and keeps them in a ring list in order of arrival. AddMessage turns a
// type, a code and a text into one finished line; Append, which AppendList uses too, is the place
// where a full list refuses a message. The filters walk the ring through ForEachNode, which lets
// them delete the node they are given. As the ring has no null end, the walks are bounded by a
// count read before they start.
const char* TypeWord(int type, bool french) {
    switch (type) {
        case NMessageList::kInfo:
            return "Info";
        case NMessageList::kWarning:
            return "Warning";
        case NMessageList::kError:
            return french ? "Erreur" : "Error";
        default:
            return "";
    }
}

// Type 1 and code 12 with the text "abc" give "## Warning 12 : abc"; a code below 1 is left out,
// which gives "## Warning : abc".
NString BuildMessageLine(int type, int code, const NString& text, bool french) {
    NString line("## ");
    line.AppendText(TypeWord(type, french));
    if (code >= 1) {
        line.AppendChar(' ');
        line = line.PlusInt(code);
    }
    line.AppendText(" : ");
    line.AppendText(text.GetText());
    return line;
}

struct MessageKey {
    int32_t code;
    std::string_view line;
    bool operator==(const MessageKey& other) const { return code == other.code && line == other.line; }
};

struct MessageKeyHash {
    // Keys that compare equal must hash alike, so the hash draws on the same two fields as
    // operator== and on nothing else.
    size_t operator()(const MessageKey& key) const {
        return std::hash<std::string_view>()(key.line) ^
               (static_cast<size_t>(key.code) * 0x9E3779B97F4A7C15ull);
    }
};

std::string_view View(const NString& text) {
    return std::string_view(text.GetText(), static_cast<size_t>(text.GetLength() > 0 ? text.GetLength() : 0));
}

// Walks the nodes of a list, letting the visitor remove the node it is given.
template <class Visit>
void ForEachNode(NList<NMessageItem>& items, Visit visit) {
    NList<NMessageItem>::Node* node = items.GetHead();
    for (int left = items.GetCount(); left > 0; --left) {
        // The successor is read first because visit may delete node. After the last node it can
        // name a head that is already deleted, but left then reaches 0 and it is not followed.
        NList<NMessageItem>::Node* next = node->GetNext();
        visit(node);
        node = next;
    }
}

}  // namespace

bool NMessageList::Append(const NMessageItem& item) {
    if (m_items.GetCount() >= kMaxCount) {
        if (!m_overflowReported) PrintConsoleRaw("NMessageList::AddMessage : list full, messages dropped\n");
        m_overflowReported = true;
        return false;
    }
    return m_items.InsertAt(m_items.GetCount() - 1, item);
}

bool NMessageList::AddMessage(int type, int code, const NString& text) {
    NMessageItem item;
    item.type = type;
    item.line = BuildMessageLine(type, code, text, m_french != 0);
    item.code = code;
    return Append(item);
}

void NMessageList::RemoveAll() {
    m_items.RemoveAll();
}

// The type is not compared by itself. The same error added once under the French flag and once
// without it differs in "Erreur" and "Error", so both lines stay.
void NMessageList::RemoveDuplicates() {
    // The views point into the kept first occurrences, which stay in the list.
    std::unordered_set<MessageKey, MessageKeyHash> seen;
    seen.reserve(static_cast<size_t>(m_items.GetCount()));
    ForEachNode(m_items, [&](NList<NMessageItem>::Node* node) {
        const NMessageItem& item = *node->GetItem();
        if (!seen.insert(MessageKey{item.code, View(item.line)}).second) m_items.RemoveNode(node);
    });
}

void NMessageList::RemoveCode(int code) {
    ForEachNode(m_items, [&](NList<NMessageItem>::Node* node) {
        if (node->GetItem()->code == code) m_items.RemoveNode(node);
    });
}

bool NMessageList::HasCode(int code) const {
    const NList<NMessageItem>::Node* node = m_items.GetHead();
    for (int left = m_items.GetCount(); left > 0; --left, node = node->GetNext())
        if (node->GetItem()->code == code) return true;
    return false;
}

bool NMessageList::AppendList(const NMessageList& other) {
    // Counted first, so that appending a list to itself copies it once.
    const NList<NMessageItem>::Node* node = other.m_items.GetHead();
    for (int left = other.m_items.GetCount(); left > 0; --left, node = node->GetNext())
        if (!Append(*node->GetItem())) return false;
    return true;
}

bool NMessageList::SetCount(int n) {
    if (n < 0 || n > kMaxCount) return false;
    if (!m_items.SetCount(n)) return false;
    // The list's own SetCount returns early when it already holds n items, leaving its block index
    // as it was; this call refreshes the index in that case too.
    m_items.RebuildIndex();
    return true;
}
