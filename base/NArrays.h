// Counted arrays: contiguous items with a count and a capacity of at most
// 32767, the text array of table rows and split results, and the arrays of
// 16-bit values, object pointers and byte flags.
#pragma once

#include <cassert>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/NString.h"

// The reported capacity is always the size of the last (re)allocation; the
// storage behind it may be larger so that growing one item at a time stays cheap.
template <class T>
class NArray {
public:
    static constexpr int kMaxCount = 32767;

    NArray() = default;
    explicit NArray(int n) { SetCount(n); }
    NArray(const NArray& other)
        : m_items(other.m_items.begin(), other.m_items.begin() + other.m_count),
          m_count(other.m_count),
          m_capacity(other.m_count) {}
    NArray(NArray&& other) noexcept
        : m_items(std::move(other.m_items)), m_count(other.m_count), m_capacity(other.m_capacity) {
        other.m_items.clear();
        other.m_count = other.m_capacity = 0;
    }
    NArray& operator=(const NArray& other) {
        Assign(other);
        return *this;
    }
    NArray& operator=(NArray&& other) noexcept {
        if (this != &other) {
            m_items = std::move(other.m_items);
            m_count = other.m_count;
            m_capacity = other.m_capacity;
            other.m_items.clear();
            other.m_count = other.m_capacity = 0;
        }
        return *this;
    }
    virtual ~NArray() = default;

    const int& GetCount() const { return m_count; }
    const int& GetCapacity() const { return m_capacity; }

    // Item i; i must lie in 0..count - 1.
    T& GetAt(int i) {
        assert(i >= 0 && i < m_count);
        return m_items[i];
    }
    const T& GetAt(int i) const {
        assert(i >= 0 && i < m_count);
        return m_items[i];
    }
    T& operator[](int i) { return GetAt(i); }
    const T& operator[](int i) const { return GetAt(i); }
    // The item buffer, null when none is owned.
    T* GetItems() { return m_capacity > 0 ? m_items.data() : nullptr; }
    const T* GetItems() const { return m_capacity > 0 ? m_items.data() : nullptr; }

    // Size changes fail, changing nothing, beyond 32767 items; a negative size
    // is taken as 0.
    //
    // Prepares n fresh items, content not kept; count = capacity = n. When n
    // equals the capacity nothing is reallocated and only the count changes.
    bool SetCount(int n);
    // Count = capacity = n, keeping the first min(count, n) items.
    bool Resize(int n);
    // Within the capacity only the count changes; beyond it as Resize.
    bool SetCountKeep(int n);

    void Fill(const T& value) {
        for (int i = 0; i < m_count; ++i) m_items[i] = value;
    }

    // Copies other's items; the buffer is reallocated only when the capacity
    // is below other's count.
    void Assign(const NArray& other);

protected:
    // Appends one item, reallocating the reported capacity to exactly count + 1
    // when the buffer is full.
    bool AddItem(const T& value);
    void ReleaseItems() {
        std::vector<T>().swap(m_items);
        m_count = m_capacity = 0;
    }

private:
    std::vector<T> m_items;  // size() == m_capacity
    int m_count = 0;
    int m_capacity = 0;
};

// Text array: the cells of a table row, the fields of a split text.
class NStringArray : public NArray<NString> {
public:
    NStringArray() = default;
    explicit NStringArray(int n) : NArray<NString>(n) {}

    NStringArray& Fill(const NString& value);
    void FillTexts(const NString& value) { Fill(value); }
    // Frees every text and the buffer; the array is then empty.
    void FreeItems() { ReleaseItems(); }
    // Appends a copy; false when the array already holds 32767 texts.
    bool Add(const NString& text) { return AddItem(text); }
    // First index from `first` on, below `last` and below the count, whose text
    // equals `text`; -1 when none.
    int FindText(const NString& text, int first, int last) const;
    // The count becomes n, keeping the texts; reallocates only beyond the capacity.
    bool SetSize(int n) { return SetCountKeep(n); }

    // The texts, in order.
    template <size_t N>
    static NStringArray FromTexts(const char* const (&texts)[N]) {
        NStringArray array;
        for (const char* text : texts) array.Add(NString(text));
        return array;
    }
};

class NShortArray : public NArray<int16_t> {
public:
    NShortArray() = default;
    explicit NShortArray(int n) : NArray<int16_t>(n) {}

    // Appends a value; false when the array already holds 32767 values.
    bool Add(int16_t value) { return AddItem(value); }

    // Adds n items as SetCountKeep(count + n); returns the count before, or -1
    // when the array would exceed 32767 items.
    int Extend(int n);
};

// Pointers to objects the array does not own.
class NPtrArray : public NArray<void*> {
public:
    NPtrArray() = default;
    explicit NPtrArray(int n) : NArray<void*>(n) {}
    NPtrArray(int n, void* value);

    bool Add(void* p) { return AddItem(p); }
};

class NByteArray : public NArray<uint8_t> {
public:
    NByteArray() = default;
    explicit NByteArray(int n) : NArray<uint8_t>(n) {}
};

// ---------------------------------------------------------------------------

template <class T>
bool NArray<T>::SetCount(int n) {
    if (n > kMaxCount) return false;
    if (n < 0) n = 0;
    if (n != m_capacity) std::vector<T>(n).swap(m_items);
    m_count = m_capacity = n;
    return true;
}

template <class T>
bool NArray<T>::Resize(int n) {
    if (n > kMaxCount) return false;
    if (n < 0) n = 0;
    if (n == 0) {
        ReleaseItems();
        return true;
    }
    // Items hidden behind the count are not carried over.
    const int kept = m_count < n ? m_count : n;
    const int reused = m_capacity < n ? m_capacity : n;
    for (int i = kept; i < reused; ++i) m_items[i] = T();
    m_items.resize(n);
    m_count = m_capacity = n;
    return true;
}

template <class T>
bool NArray<T>::SetCountKeep(int n) {
    if (n > kMaxCount) return false;
    if (n < 0) n = 0;
    if (n <= m_capacity) {
        m_count = n;
        return true;
    }
    return Resize(n);
}

template <class T>
void NArray<T>::Assign(const NArray& other) {
    if (this == &other) return;
    if (m_capacity < other.m_count) {
        std::vector<T>(other.m_count).swap(m_items);
        m_capacity = other.m_count;
    }
    for (int i = 0; i < other.m_count; ++i) m_items[i] = other.m_items[i];
    m_count = other.m_count;
}

template <class T>
bool NArray<T>::AddItem(const T& value) {
    if (m_count >= kMaxCount) return false;
    if (m_count == m_capacity) {
        m_items.resize(m_capacity + 1);
        ++m_capacity;
    }
    m_items[m_count++] = value;
    return true;
}
