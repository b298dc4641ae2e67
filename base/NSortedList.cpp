// Keyed lists: removal from the sorted integer map and the value look-up of
// the text-pair map.
#include "base/NSortedList.h"

void NIntMap::RemoveKey(const int& key) {
    auto it = FindFirst(&key);
    if (it == m_index.end()) return;
    Node* node = it->second;
    m_index.erase(it);
    m_records.RemoveNode(node);
}

bool NTextPairMap::Insert(const NString* key, const NString* value) {
    if (!NAppendKeyedList<NStringPair, NTextLess>::Insert(key, value)) return false;
    m_valueIndex.emplace(*value, m_records.GetTail()->GetItem());
    return true;
}

NStringPair* NTextPairMap::FindItem(const NString& text) {
    auto it = m_valueIndex.find(text);
    return it == m_valueIndex.end() ? nullptr : it->second;
}
