// NXMLArchive: one XML document of the NBDM and Zolt conversions held as a
// tree of NXMLNode, read from and written to the small XML dialect those
// conversions use (attributes are read in as child elements).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <utility>

#include "base/NArrays.h"
#include "base/NErrorList.h"
#include "base/NList.h"
#include "base/NString.h"
#include "base/NTableFile.h"

// One element, comment or prolog of a document. A node owns its children.
class NXMLNode {
public:
    static constexpr uint8_t kClosed = 1;

    NXMLNode();
    NXMLNode(const NXMLNode&) = delete;
    NXMLNode& operator=(const NXMLNode&) = delete;
    // Destroys the subtree without recursion, so any depth is safe.
    ~NXMLNode();

    uint8_t GetFlags() const { return m_flags; }
    void SetFlags(uint8_t flags) { m_flags = flags; }
    // The element is complete: end tag read, closed in its start tag, made from
    // an attribute or built complete by a writer.
    bool IsClosed() const { return (m_flags & kClosed) != 0; }
    void SetClosed() { m_flags |= kClosed; }

    NXMLNode* GetParent() const { return m_parent; }
    void SetParent(NXMLNode* parent) { m_parent = parent; }

    const NString& GetName() const { return m_name; }
    NString& GetName() { return m_name; }
    void SetName(const NString& name) { m_name = name; }
    const NString& GetValue() const { return m_value; }
    NString& GetValue() { return m_value; }
    void SetValue(const NString& value) { m_value = value; }
    // Written inside the start tag after the name and one blank; the reader never fills it.
    const NString& GetAttributeText() const { return m_attributeText; }
    void SetAttributeText(const NString& text) { m_attributeText = text; }
    // Whole token text of a comment ("!--...") or prolog ("?xml..."); empty for elements.
    const NString& GetRawText() const { return m_rawText; }
    void SetRawText(const NString& text) { m_rawText = text; }
    bool IsElement() const { return m_rawText.IsEmpty(); }

    NList<NXMLNode>& GetChildren() { return m_children; }
    const NList<NXMLNode>& GetChildren() const { return m_children; }
    int GetChildCount() const { return m_children.GetCount(); }
    // Null when the index is outside the children.
    NXMLNode* GetChild(int index) const { return m_children.GetAt(index); }

    // Appends a child with that name and value whose parent is this node; the
    // index of the new child and the child, or {-1, null} when the list is full.
    std::pair<int, NXMLNode*> AddChild(const NString& name, const NString& value);
    // Appends a child whose own children are (names[i], values[i]) pairs, each
    // closed; missing values are empty. The index of the new child, or -1.
    int AddNamedGroup(const NString& name, const NStringArray& names, const NStringArray& values);
    // Appends a child holding one attribute per name (written inside its start
    // tag); the index of the new child, or -1.
    int AddChildWithAttributes(const NString& name, const NStringArray& names, const NStringArray& values);
    // The first element child with exactly that name, or null.
    NXMLNode* FindChild(const NString& name) const;
    // The value of FindChild(name), empty when there is none.
    NString GetChildValue(const NString& name) const;
    // Sets the value of every child with exactly that name.
    void SetChildValues(const NString& name, const NString& value);
    // Destroys every child with exactly that name; the number removed.
    int RemoveChildrenNamed(const NString& name);
    // The last child, or null.
    NXMLNode* GetLastChild() const;
    void SetMark() { SetClosed(); }
    // Destroys every child and its subtree.
    void RemoveAllChildren();

    // Writes the children at depth tabs, each line ending with CR LF; names,
    // values and attribute texts are escaped as XML entities. False when the
    // stream fails.
    bool WriteChildren(int depth, std::ostream& out) const;
    // Prints the subtree on the console (diagnostic).
    void Dump(int indent) const;
    // Trims the blanks around every Name and Value of the elements of the subtree.
    void TrimTexts();

private:
    uint8_t m_flags = 0;
    NXMLNode* m_parent = nullptr;
    NString m_name;
    NString m_value;
    NString m_attributeText;
    NString m_rawText;
    NList<NXMLNode> m_children;
};

// Appends a closed child with that name and value to the parent; null when
// there is no parent or its child list is full.
NXMLNode* AddClosedChild(NXMLNode* parent, const char* name, const NString& value = NString());

class NXMLArchive : public NErrorList {
public:
    static constexpr int kInvalidToken = 18352;
    static constexpr int kNonAscii = 18353;
    static constexpr int kFailure = 9999;
    static constexpr int kCannotOpen = 12101;
    static constexpr int kEmptyName = 12102;
    // Elements nested deeper than this are refused.
    static constexpr int kMaxDepth = 256;

    NXMLArchive();
    ~NXMLArchive();

    // Rebuilds the tree from the file: line-wise first, then element-wise.
    // 0, kCannotOpen, or the parser's code.
    int Read(const NString& fileName);
    // Builds the tree from the rows of the table, which is emptied afterwards.
    // 0, kInvalidToken or kFailure.
    int Parse();
    // 0, kEmptyName, or kCannotOpen (reported) when the file cannot be opened
    // or written.
    int Write(const NString& fileName);
    // Deletes every node under the root; the root keeps its texts.
    void ClearTree();

    // True when no Name or Value of the subtree has a high-bit character; every
    // offending node adds kNonAscii. The whole subtree is tested.
    bool CheckAsciiTree(NXMLNode* node);
    // Every high-bit character of the subtree's names and values becomes '-'.
    void ReplaceNonAscii(NXMLNode* node);
    // True when the file the last successful Read built the tree from has no high-bit
    // byte: its tree, as read, then passes CheckAsciiTree (the entities it decodes are
    // all ASCII).
    bool WasReadAscii() const { return m_readAscii; }

    NTableFile& GetTable() { return m_table; }
    NXMLNode& GetRoot() { return m_root; }
    const NXMLNode& GetRoot() const { return m_root; }
    uint8_t GetAsciiStrict() const { return m_asciiStrict; }
    void SetAsciiStrict(uint8_t strict) { m_asciiStrict = strict; }

private:
    NTableFile m_table;
    NXMLNode m_root;
    uint8_t m_asciiStrict = 1;
    bool m_readAscii = false;
};
