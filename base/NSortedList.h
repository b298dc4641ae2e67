// Keyed lists: look-up tables from integer keys and from names to texts,
// pointers and integers, held as an NList of key-value records. The sorted
// ones keep their records in key order, the others in insertion order; Find
// gives the value of the first record with the key.
#pragma once

#include <functional>
#include <map>

#include "base/NList.h"
#include "base/NString.h"

struct NIntPair {
    int key = 0;
    int value = 0;

    void Assign(const NIntPair& other) { *this = other; }
};

// Integer key with a pointer value (not owned).
struct NIntPtrPair {
    int key = 0;
    void* value = nullptr;
};

struct NIntTextPair {
    int key = 0;
    NString value;
};

struct NStringPair {
    NStringPair() = default;
    NStringPair(const NString& keyText, const NString& valueText) : key(keyText), value(valueText) {}

    NString key;
    NString value;
};

struct NTextIntPair {
    NString key;
    int value = 0;
};

// Text key with a pointer value (not owned).
struct NTextPtrPair {
    NTextPtrPair() = default;
    NTextPtrPair(const NString& keyText, void* pointer) : key(keyText), value(pointer) {}

    NString key;
    void* value = nullptr;
};

// Text order of the sorted lists; two texts are equivalent only when their
// bytes are identical.
struct NTextLess {
    bool operator()(const NString& a, const NString& b) const { return CompareStrings(a, b) < 0; }
};

// Integer keys of the sorted integer map order as unsigned 32-bit values, so
// negative keys come after every positive one.
struct NUnsignedLess {
    bool operator()(int a, int b) const { return static_cast<unsigned>(a) < static_cast<unsigned>(b); }
};

template <class TRecord>
class NKeyedList {
public:
    using Key = decltype(TRecord::key);
    using Value = decltype(TRecord::value);
    using Node = typename NList<TRecord>::Node;

    NKeyedList() = default;
    NKeyedList(const NKeyedList&) = delete;
    NKeyedList& operator=(const NKeyedList&) = delete;
    virtual ~NKeyedList() = default;

    // Adds a record with copies of key and value; keys may repeat. Fails only
    // when the key or value is missing or the list is full (32767 records).
    virtual bool Insert(const Key* key, const Value* value) = 0;
    // The value of the first record whose key equals key, or null.
    virtual Value* Find(const Key* key) = 0;

    const int& GetCount() const { return m_records.GetCount(); }
    const TRecord* GetAt(int i) const { return m_records.GetAt(i); }
    const NList<TRecord>& GetList() const { return m_records; }

protected:
    static TRecord MakeRecord(const Key& key, const Value& value) {
        TRecord record;
        record.key = key;
        record.value = value;
        return record;
    }

    NList<TRecord> m_records;
};

// Records in ascending key order; a new key follows the records with an equal key.
template <class TRecord, class TLess>
class NSortedKeyedList : public NKeyedList<TRecord> {
public:
    using typename NKeyedList<TRecord>::Key;
    using typename NKeyedList<TRecord>::Value;
    using typename NKeyedList<TRecord>::Node;

    bool Insert(const Key* key, const Value* value) override {
        if (!key || !value) return false;
        auto next = m_index.upper_bound(*key);
        Node* node = this->m_records.InsertBeforeNode(next == m_index.end() ? nullptr : next->second,
                                                      this->MakeRecord(*key, *value));
        if (!node) return false;
        m_index.emplace_hint(next, *key, node);
        this->m_records.RebuildIndex();
        return true;
    }

    Value* Find(const Key* key) override {
        auto it = FindFirst(key);
        return it == m_index.end() ? nullptr : &it->second->GetItem()->value;
    }

    // Destroys every record.
    void RemoveAll() {
        m_index.clear();
        this->m_records.RemoveAll();
    }

protected:
    using Index = std::multimap<Key, Node*, TLess>;

    typename Index::iterator FindFirst(const Key* key) {
        if (!key) return m_index.end();
        auto it = m_index.lower_bound(*key);
        return it != m_index.end() && !TLess()(*key, it->first) ? it : m_index.end();
    }

    // Key -> node, equal keys in list order.
    Index m_index;
};

// Records in insertion order.
template <class TRecord, class TLess>
class NAppendKeyedList : public NKeyedList<TRecord> {
public:
    using typename NKeyedList<TRecord>::Key;
    using typename NKeyedList<TRecord>::Value;
    using typename NKeyedList<TRecord>::Node;

    bool Insert(const Key* key, const Value* value) override {
        if (!key || !value) return false;
        Node* node = this->m_records.InsertBeforeNode(nullptr, this->MakeRecord(*key, *value));
        if (!node) return false;
        // The first record with a key keeps answering for it.
        m_index.emplace(*key, node->GetItem());
        this->m_records.RebuildIndex();
        return true;
    }

    Value* Find(const Key* key) override {
        if (!key) return nullptr;
        auto it = m_index.find(*key);
        return it == m_index.end() ? nullptr : &it->second->value;
    }

protected:
    std::map<Key, TRecord*, TLess> m_index;
};

class NIntMap : public NSortedKeyedList<NIntPair, NUnsignedLess> {
public:
    // Removes the first record with the key; the order of the others stays.
    void RemoveKey(const int& key);
};

class NIntPtrMap : public NAppendKeyedList<NIntPtrPair, std::less<int>> {};
class NIntMapA : public NAppendKeyedList<NIntPair, std::less<int>> {};
class NIntMapB : public NAppendKeyedList<NIntPair, std::less<int>> {};
class NIntTextMap : public NAppendKeyedList<NIntTextPair, std::less<int>> {};

class NTextPairMap : public NAppendKeyedList<NStringPair, NTextLess> {
public:
    bool Insert(const NString* key, const NString* value) override;
    // The first pair whose value equals text, or null.
    NStringPair* FindItem(const NString& text);

private:
    std::map<NString, NStringPair*, NTextLess> m_valueIndex;
};

class NTextIntMap : public NAppendKeyedList<NTextIntPair, NTextLess> {};
class NTextSet : public NAppendKeyedList<NTextIntPair, NTextLess> {};

class NSortedTextPairMap : public NSortedKeyedList<NStringPair, NTextLess> {};
class NSortedTextPtrMap : public NSortedKeyedList<NTextPtrPair, NTextLess> {};
