// NList: the ring list of the whole system. A doubly linked ring of nodes, each
// owning one item, with a count of at most 32767 items and, from 100 items on,
// a block index of evenly spaced entries.
#pragma once

#include <cassert>
#include <utility>
#include <vector>

template <class T>
class NList {
public:
    static constexpr int kMaxCount = 32767;
    static constexpr int kBlockSize = 100;

    // One link of the ring; the list owns the item unless a removal is told to keep it.
    class Node {
    public:
        T* GetItem() const { return m_item; }
        Node* GetNext() const { return m_next; }
        Node* GetPrev() const { return m_prev; }

    private:
        friend class NList;
        explicit Node(T* item) : m_item(item) {}
        T* m_item;
        Node* m_next = nullptr;
        Node* m_prev = nullptr;
    };

    NList() = default;
    NList(const NList& other);
    NList(NList&& other) noexcept;
    NList& operator=(const NList& other);
    NList& operator=(NList&& other) noexcept;
    ~NList() { RemoveAll(); }

    const int& GetCount() const { return m_count; }
    int GetBlockSize() const { return m_blockSize; }
    Node* GetHead() const { return m_head; }
    Node* GetTail() const { return m_tail; }

    // Item at position i (0-based), or null when i lies outside 0..count - 1.
    T* GetAt(int i) const;
    Node* GetNodeAt(int i) const;

    // Cursor iteration: MoveFirst puts the cursor on the head; MoveNext steps
    // to the next node and gives null after the tail. Both return the item under
    // the cursor.
    T* MoveFirst();
    T* MoveNext();
    T* GetCurrent() const { return m_current ? m_current->m_item : nullptr; }

    // The block index as last rebuilt: entry count (0 when there is none) and
    // the position each entry designates.
    int GetIndexSize() const;
    int GetIndexPosition(int entry) const;
    void RebuildIndex();
    void FreeIndex() { m_indexCount = -1; }

    // Operations that leave the block index alone. They fail, changing nothing,
    // when the count would leave 0..32767.
    bool AppendNew(int n);
    bool RemoveLast(int n, bool keepItems = false);
    bool SetCountNoIndex(int n);
    bool InsertAtKeepIndex(int position, const T& item);

    // Operations that rebuild the block index.
    bool SetCount(int n);
    int ResizeBy(int delta);  // the count before the change, -1 when refused
    bool InsertAt(int position, const T& item);
    void RemoveAt(int position);
    void RemoveNode(Node* node);

    void RemoveAll();
    void RemoveAllObjects() { RemoveAll(); }

    // The item at position goes to the tail, those behind it move one place
    // forward; the items travel along the nodes, which stay where they are.
    void MoveToEnd(int position);
    Node* MoveNodeToEnd(Node* node);

    // Node-level insertion for lists kept in an order of their own: the new
    // node goes before `next`, or at the tail when `next` is null. Returns the
    // new node, or null when the list is full.
    Node* InsertBeforeNode(Node* next, const T& item);

    // For a list of lists: every inner list gets the count and copies of the
    // items of `texts`.
    template <class U>
    void CopyLengths(const NList<U>& texts);

private:
    Node* LinkNewNode(Node* after, T* item);
    void UnlinkNode(Node* node);
    void EnsureNodeTable() const;
    void ResetNodeTable() const;
    void AfterRemoval();

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    Node* m_current = nullptr;
    // The count at the last index rebuild, -1 when no index is held: the
    // entries follow from it alone.
    int m_indexCount = -1;
    int m_count = 0;
    int m_blockSize = kBlockSize;
    // Position -> node, rebuilt on demand once links change out of order.
    mutable std::vector<Node*> m_nodes;
    mutable bool m_nodesValid = true;
};

// ---------------------------------------------------------------------------

template <class T>
NList<T>::NList(const NList& other) : m_indexCount(other.m_indexCount), m_blockSize(other.m_blockSize) {
    for (Node* node = other.m_head; node; node = node->m_next == other.m_head ? nullptr : node->m_next)
        LinkNewNode(m_tail, new T(*node->m_item));
}

template <class T>
NList<T>::NList(NList&& other) noexcept
    : m_head(other.m_head),
      m_tail(other.m_tail),
      m_current(other.m_current),
      m_indexCount(other.m_indexCount),
      m_count(other.m_count),
      m_blockSize(other.m_blockSize),
      m_nodes(std::move(other.m_nodes)),
      m_nodesValid(other.m_nodesValid) {
    other.m_head = other.m_tail = other.m_current = nullptr;
    other.m_indexCount = -1;
    other.m_count = 0;
    other.m_nodes.clear();
    other.m_nodesValid = true;
}

template <class T>
NList<T>& NList<T>::operator=(const NList& other) {
    if (this != &other) {
        NList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

template <class T>
NList<T>& NList<T>::operator=(NList&& other) noexcept {
    if (this != &other) {
        RemoveAll();
        std::swap(m_head, other.m_head);
        std::swap(m_tail, other.m_tail);
        std::swap(m_current, other.m_current);
        std::swap(m_indexCount, other.m_indexCount);
        std::swap(m_count, other.m_count);
        std::swap(m_blockSize, other.m_blockSize);
        std::swap(m_nodes, other.m_nodes);
        std::swap(m_nodesValid, other.m_nodesValid);
    }
    return *this;
}

template <class T>
typename NList<T>::Node* NList<T>::LinkNewNode(Node* after, T* item) {
    Node* node = new Node(item);
    if (!m_head) {
        node->m_next = node->m_prev = node;
        m_head = m_tail = node;
    } else {
        node->m_prev = after;
        node->m_next = after->m_next;
        after->m_next->m_prev = node;
        after->m_next = node;
        if (after == m_tail) m_tail = node;
    }
    ++m_count;
    if (m_nodesValid) {
        if (node == m_tail)
            m_nodes.push_back(node);
        else
            ResetNodeTable();
    }
    return node;
}

template <class T>
void NList<T>::UnlinkNode(Node* node) {
    if (m_current == node) m_current = nullptr;
    if (m_count == 1) {
        m_head = m_tail = nullptr;
    } else {
        node->m_prev->m_next = node->m_next;
        node->m_next->m_prev = node->m_prev;
        if (node == m_head) m_head = node->m_next;
        if (node == m_tail) m_tail = node->m_prev;
    }
    --m_count;
    if (m_nodesValid) {
        if (!m_nodes.empty() && m_nodes.back() == node)
            m_nodes.pop_back();
        else
            ResetNodeTable();
    }
    delete node;
}

template <class T>
void NList<T>::ResetNodeTable() const {
    m_nodes.clear();
    m_nodesValid = false;
}

template <class T>
void NList<T>::EnsureNodeTable() const {
    if (m_nodesValid) return;
    m_nodes.clear();
    m_nodes.reserve(m_count);
    Node* node = m_head;
    for (int i = 0; i < m_count; ++i, node = node->m_next) m_nodes.push_back(node);
    m_nodesValid = true;
}

template <class T>
typename NList<T>::Node* NList<T>::GetNodeAt(int i) const {
    if (i < 0 || i >= m_count) return nullptr;
    EnsureNodeTable();
    return m_nodes[i];
}

template <class T>
T* NList<T>::GetAt(int i) const {
    Node* node = GetNodeAt(i);
    return node ? node->m_item : nullptr;
}

template <class T>
T* NList<T>::MoveFirst() {
    m_current = m_head;
    return GetCurrent();
}

template <class T>
T* NList<T>::MoveNext() {
    if (m_current) m_current = m_current == m_tail ? nullptr : m_current->m_next;
    return GetCurrent();
}

template <class T>
int NList<T>::GetIndexSize() const {
    return m_indexCount < 0 ? 0 : m_indexCount / m_blockSize + 1;
}

template <class T>
int NList<T>::GetIndexPosition(int entry) const {
    const int entries = GetIndexSize();
    if (entry < 0 || entry >= entries) return -1;
    const int step = (m_indexCount + entries - 1) / entries;
    // Entries past the last multiple of step below the count repeat it.
    const int last = (m_indexCount - 1) / step;
    return (entry < last ? entry : last) * step;
}

template <class T>
void NList<T>::RebuildIndex() {
    m_indexCount = m_count < m_blockSize ? -1 : m_count;
}

template <class T>
bool NList<T>::AppendNew(int n) {
    if (n <= 0) return true;
    if (n > kMaxCount - m_count) return false;
    for (int i = 0; i < n; ++i) LinkNewNode(m_tail, new T());
    return true;
}

template <class T>
bool NList<T>::RemoveLast(int n, bool keepItems) {
    if (n <= 0) return true;
    if (n > m_count) return false;
    for (int i = 0; i < n; ++i) {
        Node* node = m_tail;
        T* item = node->m_item;
        UnlinkNode(node);
        if (!keepItems) delete item;
    }
    return true;
}

template <class T>
bool NList<T>::SetCountNoIndex(int n) {
    if (n < 0 || n > kMaxCount) return false;
    if (n > m_count) return AppendNew(n - m_count);
    return RemoveLast(m_count - n, false);
}

template <class T>
bool NList<T>::SetCount(int n) {
    if (n == m_count) return true;
    if (!SetCountNoIndex(n)) return false;
    RebuildIndex();
    return true;
}

template <class T>
int NList<T>::ResizeBy(int delta) {
    const int before = m_count;
    if (!SetCountNoIndex(m_count + delta)) return -1;
    RebuildIndex();
    return before;
}

template <class T>
bool NList<T>::InsertAtKeepIndex(int position, const T& item) {
    if (m_count == 0) {
        // An empty list gets one default item, overwritten by the copy.
        if (!SetCount(1)) return false;
        *m_head->m_item = item;
        return true;
    }
    if (m_count >= kMaxCount) return false;
    Node* anchor = position < 0 || position >= m_count - 1 ? m_tail : GetNodeAt(position);
    Node* node = new Node(new T(item));
    node->m_prev = anchor;
    node->m_next = anchor->m_next;
    anchor->m_next->m_prev = node;
    anchor->m_next = node;
    ++m_count;
    if (position < 0) {
        m_head = node;
        if (m_nodesValid) ResetNodeTable();
    } else if (anchor == m_tail) {
        m_tail = node;
        if (m_nodesValid) m_nodes.push_back(node);
    } else if (m_nodesValid) {
        // The anchor came from the table, so keeping it costs one move of pointers.
        m_nodes.insert(m_nodes.begin() + position + 1, node);
    }
    return true;
}

template <class T>
bool NList<T>::InsertAt(int position, const T& item) {
    if (!InsertAtKeepIndex(position, item)) return false;
    RebuildIndex();
    return true;
}

template <class T>
void NList<T>::RemoveAt(int position) {
    if (position < 0 || position >= m_count) return;
    MoveToEnd(position);
    T* item = m_tail->m_item;
    UnlinkNode(m_tail);
    delete item;
    RebuildIndex();
}

template <class T>
void NList<T>::RemoveNode(Node* node) {
    if (!node || m_count == 0) return;
    T* item = node->m_item;
    UnlinkNode(node);
    delete item;
    RebuildIndex();
}

template <class T>
void NList<T>::RemoveAll() {
    while (m_tail) {
        Node* node = m_tail;
        T* item = node->m_item;
        UnlinkNode(node);
        delete item;
    }
    m_nodes.clear();
    m_nodes.shrink_to_fit();
    m_nodesValid = true;
    FreeIndex();
}

template <class T>
typename NList<T>::Node* NList<T>::MoveNodeToEnd(Node* node) {
    if (!node) return m_tail;
    T* moving = node->m_item;
    for (; node != m_tail; node = node->m_next) node->m_item = node->m_next->m_item;
    m_tail->m_item = moving;
    return m_tail;
}

template <class T>
void NList<T>::MoveToEnd(int position) {
    if (position < 0 || position >= m_count) return;
    MoveNodeToEnd(GetNodeAt(position));
}

template <class T>
typename NList<T>::Node* NList<T>::InsertBeforeNode(Node* next, const T& item) {
    if (m_count >= kMaxCount) return nullptr;
    if (!next || !m_head) return LinkNewNode(m_tail, new T(item));
    Node* node = LinkNewNode(next->m_prev, new T(item));
    if (next == m_head) {
        // Linked after the tail, the new node has to become the head instead.
        m_tail = node->m_prev;
        m_head = node;
        if (m_nodesValid) ResetNodeTable();
    }
    return node;
}

template <class T>
template <class U>
void NList<T>::CopyLengths(const NList<U>& texts) {
    const int n = texts.GetCount();
    for (Node* node = m_head; node; node = node == m_tail ? nullptr : node->m_next) {
        T& inner = *node->m_item;
        inner.SetCountNoIndex(n);
        for (int i = 0; i < n; ++i) *inner.GetAt(i) = *texts.GetAt(i);
        inner.RebuildIndex();
    }
    RebuildIndex();
}
