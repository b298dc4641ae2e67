// NXMLArchive: reading, parsing and writing of the XML dialect of the NBDM
// and Zolt conversions, and the walks over its node tree. Every walk keeps its
// own stack, so a tree of any depth is safe to destroy, write or check.
#include "xml/NXMLArchive.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/NConsole.h"

namespace {

// The accented letters are single ISO-8859-1 bytes, the encoding that kProlog declares; saving
// them as UTF-8 literals would change the message bytes.
const char kCommentNotClosed[] = "Commentaire non ferm\xE9 pour ";
const char kEndTagMismatch[] = "Cl\xE9 de fermeture diff\xE9rente de la cl\xE9 d'ouverture : <";
const char kInvalidTokenText[] = "< without > : invalid token";
const char kTooDeep[] = "Imbrication trop profonde (plus de 256 niveaux) : <";
const char kTooManyChildren[] = "Trop d'\xE9l\xE9ments sous <";
const char kNonAsciiText[] = "Characteres non ASCII dans ";
const char kReadPrefix[] = "NXMLArchive::Read : ";
const char kReadErrorFrench[] = "Erreur en lecture du fichier";
const char kReadErrorEnglish[] = "Error while reading file";
const char kWritePrefix[] = "NXMLArchive::Write : ";
// The literal is split because a hex escape takes in as many hex digits as follow: joined, the "c"
// of "criture" would become part of the escape.
const char kWriteErrorFrench[] =
    "Erreur en \xE9"
    "criture du fichier";
const char kWriteErrorEnglish[] = "Error while writing file";
// Texts are written byte for byte with no conversion, so they must already be in the encoding
// named here.
const char kProlog[] = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n";
const char kLineEnd[] = "\r\n";

// Rows read element-wise keep their line breaks and indentation, so every
// layout character counts as a blank around token texts.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The result points into the argument's characters, so the source must outlive it. An all-blank
// text gives an empty view.
std::string_view Trim(std::string_view text) {
    size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) ++first;
    size_t last = text.size();
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// Goes through a C string, so the text ends at its first NUL.
NString ToNString(std::string_view text) {
    return NString(std::string(text).c_str());
}

// Borrows the characters of the NString: the view must not outlive it or a change to it. A length
// below zero counts as empty.
std::string_view View(const NString& text) {
    return std::string_view(text.GetText(), static_cast<size_t>(text.GetLength() > 0 ? text.GetLength() : 0));
}

struct Entity {
    std::string_view Name;
    char Character;
};
const Entity kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};

// Only the five predefined entities are expanded; any other '&' stays as read.
std::string DecodeEntities(std::string_view text) {
    // A single pass that does not look again at what it has produced: "&amp;lt;" becomes "&lt;"
    // and not "<".
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        bool decoded = false;
        if (text[i] == '&') {
            for (const Entity& entity : kEntities) {
                if (text.compare(i, entity.Name.size(), entity.Name) == 0) {
                    out.push_back(entity.Character);
                    // Stops on the entity's last character, as the loop's own increment steps past
                    // it: "&lt;" at 0 sets i to 3, and the scan resumes at 4.
                    i += entity.Name.size() - 1;
                    decoded = true;
                    break;
                }
            }
        }
        if (!decoded) out.push_back(text[i]);
    }
    return out;
}

// Escapes each '&', even one that starts an unknown entity: "&copy;" is written as "&amp;copy;",
// which DecodeEntities turns back into "&copy;". Quotes pass unchanged, since
// AppendEscapedAttributes deals with them.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&':
                out.append("&amp;");
                break;
            case '<':
                out.append("&lt;");
                break;
            case '>':
                out.append("&gt;");
                break;
            default:
                out.push_back(c);
        }
    }
}

// Attribute texts are written by the document writers as name="value" pairs:
// the markup characters are escaped, and a '"' inside a value (one not
// followed by the end or by the next name and its '=') becomes &quot;.
bool ClosesValue(std::string_view text, size_t quote) {
    size_t i = quote + 1;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i == text.size()) return true;
    // With no blank after the quote, the text goes on inside the value, as in 5"x.
    if (i == quote + 1) return false;
    const size_t nameStart = i;
    while (i < text.size() && !IsBlank(text[i]) && text[i] != '=' && text[i] != '"') ++i;
    if (i == nameStart) return false;
    while (i < text.size() && IsBlank(text[i])) ++i;
    // In a="5" b="6" the quote after 5 is followed by b and '=', so it closes. In a="5" wide" the
    // word wide meets a '"' instead, so the quote after 5 belongs to the value.
    return i < text.size() && text[i] == '=';
}

// Tracks whether the scan is inside a value: the first quote opens one, and a later quote either
// closes it or is escaped as part of it. This relies on the name="value" layout that
// AddChildWithAttributes builds.
void AppendEscapedAttributes(std::string& out, std::string_view text) {
    bool inValue = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '"') {
            AppendEscaped(out, text.substr(i, 1));
        } else if (!inValue) {
            inValue = true;
            out.push_back(c);
        } else if (ClosesValue(text, i)) {
            inValue = false;
            out.push_back(c);
        } else {
            out.append("&quot;");
        }
    }
}

// Visits the subtree under (and excluding) top depth-first: enter(node, depth)
// before the children, returning whether to descend; leave(node, depth) after them.
template <class Node, class Enter, class Leave>
void WalkChildren(Node& top, int depth, Enter enter, Leave leave) {
    struct Frame {
        Node* NodeAt;
        int Next;
    };
    // Each frame holds a node and the index of its next child. Top sits at the bottom of the
    // stack, so its direct children get the depth passed in: with size 1 the sum is depth + 1 - 1.
    std::vector<Frame> stack;
    stack.push_back({&top, 0});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        Node* parent = frame.NodeAt;
        if (frame.Next >= parent->GetChildCount()) {
            stack.pop_back();
            // The size is taken after the pop, so a node leaves with the depth it entered with. An
            // empty stack means the popped node was top, which gets no call.
            if (!stack.empty()) leave(*parent, depth + static_cast<int>(stack.size()) - 1);
            continue;
        }
        // The index must advance before the push below, because push_back may move the frames and
        // leave the reference dangling.
        Node* child = parent->GetChild(frame.Next++);
        const int childDepth = depth + static_cast<int>(stack.size()) - 1;
        if (enter(*child, childDepth))
            stack.push_back({child, 0});
        else
            leave(*child, childDepth);
    }
}

// Post-order over the subtree including top.
template <class Visit>
void VisitChildrenFirst(NXMLNode& top, Visit visit) {
    // The work sits in the leave callback, which runs once a node's children are done; top gets
    // its visit separately because WalkChildren leaves it out.
    WalkChildren(
        top, 0, [](NXMLNode&, int) { return true; }, [&](NXMLNode& node, int) { visit(node); });
    visit(top);
}

}  // namespace

// ---- NXMLNode -----------------------------------------------------------------

NXMLNode::NXMLNode() = default;

NXMLNode::~NXMLNode() {
    RemoveAllChildren();
}

// Returns the new child's index and pointer, or -1 and null when the list refuses another item.
// The child belongs to this node, and its parent link is what the parser climbs at an end tag.
std::pair<int, NXMLNode*> NXMLNode::AddChild(const NString& name, const NString& value) {
    if (!m_children.AppendNew(1)) return {-1, nullptr};
    const int index = m_children.GetCount() - 1;
    NXMLNode* child = m_children.GetAt(index);
    child->m_parent = this;
    child->m_name = name;
    child->m_value = value;
    return {index, child};
}

// Accepts a null parent and returns null when nothing was added, so a caller can pass on the
// result of an earlier call unchecked.
NXMLNode* AddClosedChild(NXMLNode* parent, const char* name, const NString& value) {
    NXMLNode* child = parent ? parent->AddChild(NString(name), value).second : nullptr;
    if (child) child->SetClosed();
    return child;
}

// Returns the index of the group, or -1 if the group itself could not be added. Names beyond the
// end of values get an empty value; when a child cannot be added, the group keeps those added so
// far.
int NXMLNode::AddNamedGroup(const NString& name, const NStringArray& names, const NStringArray& values) {
    const auto added = AddChild(name, NString());
    if (!added.second) return -1;
    for (int i = 0; i < names.GetCount(); ++i) {
        NXMLNode* child =
            added.second->AddChild(names.GetAt(i), i < values.GetCount() ? values.GetAt(i) : NString())
                .second;
        if (!child) break;
        child->SetClosed();
    }
    return added.first;
}

// Joins the pairs into one text, such as a="1" b="2", stored on the node rather than as children.
// The values go in unescaped, because WriteChildren escapes them on output.
int NXMLNode::AddChildWithAttributes(const NString& name, const NStringArray& names,
                                     const NStringArray& values) {
    const auto added = AddChild(name, NString());
    if (!added.second) return -1;
    NString text;
    for (int i = 0; i < names.GetCount(); ++i) {
        if (i > 0) text = text + " ";
        text = text + names.GetAt(i) + "=\"" + (i < values.GetCount() ? values.GetAt(i) : NString()) + "\"";
    }
    added.second->SetAttributeText(text);
    return added.first;
}

// The list is circular: the item after the last is the head again, and the step turns that into
// null to end the loop. Only direct children are compared, and the first match wins.
NXMLNode* NXMLNode::FindChild(const NString& name) const {
    for (auto* node = m_children.GetHead(); node;
         node = node->GetNext() == m_children.GetHead() ? nullptr : node->GetNext()) {
        NXMLNode* child = node->GetItem();
        if (child->IsElement() && child->m_name.IsEqualText(name.GetText())) return child;
    }
    return nullptr;
}

// An empty result can mean a missing child as well as an empty one; use FindChild to tell them
// apart.
NString NXMLNode::GetChildValue(const NString& name) const {
    const NXMLNode* child = FindChild(name);
    return child ? child->m_value : NString();
}

// Changes each direct child of that name, not just the first, and adds none when there is no
// match.
void NXMLNode::SetChildValues(const NString& name, const NString& value) {
    for (auto* node = m_children.GetHead(); node;
         node = node->GetNext() == m_children.GetHead() ? nullptr : node->GetNext()) {
        NXMLNode* child = node->GetItem();
        if (child->IsElement() && child->m_name.IsEqualText(name.GetText())) child->m_value = value;
    }
}

int NXMLNode::RemoveChildrenNamed(const NString& name) {
    int removed = 0;
    // Runs from the end so that a removal does not shift the indexes still to be visited.
    for (int i = m_children.GetCount() - 1; i >= 0; --i) {
        NXMLNode* child = m_children.GetAt(i);
        if (!child->IsElement() || !child->m_name.IsEqualText(name.GetText())) continue;
        // Empties the subtree without recursion before the node leaves the list, so depth costs no
        // call stack here.
        child->RemoveAllChildren();
        m_children.RemoveAt(i);
        ++removed;
    }
    return removed;
}

// The last child may be a raw node such as a comment; null means there are no children.
NXMLNode* NXMLNode::GetLastChild() const {
    auto* tail = m_children.GetTail();
    return tail ? tail->GetItem() : nullptr;
}

void NXMLNode::RemoveAllChildren() {
    // Detaches each node's children before deleting it, so no destructor
    // below this one has anything left to recurse into.
    std::vector<NXMLNode*> pending;
    // The pointers are saved before the list lets go of them. RemoveLast must leave the nodes
    // alive here, because the loop below still uses and deletes them.
    auto detach = [&pending](NXMLNode& node) {
        NList<NXMLNode>& children = node.m_children;
        const int count = children.GetCount();
        for (int i = 0; i < count; ++i) pending.push_back(children.GetAt(i));
        children.RemoveLast(count, true);
    };
    // Only the descendants are deleted; this node itself stays and can be filled again.
    detach(*this);
    while (!pending.empty()) {
        NXMLNode* node = pending.back();
        pending.pop_back();
        detach(*node);
        delete node;
    }
}

// Writes what lies below this node but not the node itself, so the nameless root leaves no tag in
// the file. Returns false if any write failed.
bool NXMLNode::WriteChildren(int depth, std::ostream& out) const {
    std::string line;
    auto flush = [&]() {
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        line.clear();
        return static_cast<bool>(out);
    };
    bool ok = true;
    WalkChildren(
        *this, depth,
        [&](const NXMLNode& node, int level) {
            if (!node.IsElement()) {
                // Raw texts are stored without their angle brackets, which are put back here. They
                // are not escaped, as that would damage a comment or declaration.
                line.append("<").append(View(node.m_rawText)).append(">").append(kLineEnd);
                // flush comes first so that it also runs after a failure; the other way round the
                // line would not be cleared and would keep growing.
                ok = flush() && ok;
                return false;
            }
            line.append(static_cast<size_t>(level), '\t').append("<");
            AppendEscaped(line, View(node.m_name));
            if (!node.m_attributeText.IsEmpty()) {
                line.push_back(' ');
                AppendEscapedAttributes(line, View(node.m_attributeText));
            }
            line.push_back('>');
            // An element with children gets its end tag from the leave callback. The value is
            // written only for an element without children, all on one line.
            if (node.GetChildCount() > 0) {
                line.append(kLineEnd);
                ok = flush() && ok;
                return true;
            }
            AppendEscaped(line, View(node.m_value));
            line.append("</");
            AppendEscaped(line, View(node.m_name));
            line.append(">").append(kLineEnd);
            ok = flush() && ok;
            return false;
        },
        [&](const NXMLNode& node, int level) {
            // WalkChildren also calls leave for nodes that enter did not descend into; those are
            // already complete, and an end tag here would be a second one.
            if (!node.IsElement() || node.GetChildCount() == 0) return;
            line.append(static_cast<size_t>(level), '\t').append("</");
            AppendEscaped(line, View(node.m_name));
            line.append(">").append(kLineEnd);
            ok = flush() && ok;
        });
    return ok;
}

void NXMLNode::Dump(int indent) const {
    auto print = [](int blanks, const NString& text) {
        NString line(std::string(static_cast<size_t>(blanks > 0 ? blanks : 0), ' ').c_str());
        line = line + text + "\n";
        PrintConsoleText(line);
    };
    WalkChildren(
        *this, 0,
        [&](const NXMLNode& node, int level) {
            // Two blanks per level on top of the caller's indent: a grandchild with indent 0
            // starts at column 4.
            const int blanks = indent + 2 * level;
            print(blanks, node.m_name);
            if (node.m_value.IsEmpty() && !node.m_rawText.IsEmpty())
                print(blanks, NString("Comment = ") + node.m_rawText);
            if (!node.m_value.IsEmpty()) print(blanks, NString("  Value = ") + node.m_value);
            return true;
        },
        [&](const NXMLNode& node, int level) {
            // Only closed nodes get this line, so after a failed parse an element still open shows
            // by its absence.
            if (node.IsClosed()) print(indent + 2 * level, NString("/") + node.m_name);
        });
}

// Trims names and values of this element and those below it. Raw nodes keep their text, and the
// walk does not go under them.
void NXMLNode::TrimTexts() {
    auto trim = [](NXMLNode& node) {
        node.m_name.TrimSpaces();
        node.m_value.TrimSpaces();
    };
    if (!IsElement()) return;
    trim(*this);
    WalkChildren(
        *this, 0,
        [&](NXMLNode& node, int) {
            if (!node.IsElement()) return false;
            trim(node);
            return true;
        },
        [](NXMLNode&, int) {});
}

// ---- NXMLArchive -----------------------------------------------------------------

namespace {

// The parse of one table. Errors go through report so that a first attempt
// that fails can leave nothing behind.
class NXMLParser {
public:
    using Report = void (*)(void* context, int code, const NString& text);

    // Keeps references only: root and context must outlive the parser. The context is handed back
    // to report untouched.
    NXMLParser(NXMLNode& root, void* context, Report report)
        : m_root(root), m_context(context), m_report(report) {}

    // Takes the rows by reference and alters them; returns the first error code, or 0.
    int Run(std::vector<std::string>& rows);

private:
    void Error(int code, const NString& text) {
        // The first code is kept as the result, though each error is reported. A non-zero code
        // also stops Run before its next row.
        if (m_code == 0) m_code = code;
        m_report(m_context, code, text);
    }
    // Returns false when the token loop must end at once.
    bool AddRawNode(const std::string& text);
    bool Token(const std::string& buffer, size_t open, size_t close);
    void StartTag(std::string_view token, bool special, int specialIndex, const std::string& buffer,
                  size_t close);
    void EndTag(std::string_view token);

    NXMLNode& m_root;
    void* m_context;
    Report m_report;
    // The innermost element still open, or the root; new nodes are added under it.
    NXMLNode* m_current = nullptr;
    // Counts the open elements, so it must change together with m_current.
    int m_depth = 0;
    int m_code = 0;
    // Lets the tags already in the buffer be parsed before Run stops, whereas m_abort ends the
    // token loop at once.
    bool m_stopAtRowEnd = false;
    bool m_abort = false;
    // Text after the latest start tag, still undecoded; it becomes a value at the next end tag.
    std::string m_pending;
};

// Elements that need no end tag when written with attributes. Token looks for the prefix, and
// StartTag then demands the exact name.
const std::string_view kSpecialNames[] = {"Point", "Layer"};

int NXMLParser::Run(std::vector<std::string>& rows) {
    // Tag tails: a row that starts with the end of the previous row's tag
    // gives that part back to it.
    for (size_t j = 1; j < rows.size(); ++j) {
        std::string& row = rows[j];
        const size_t gt = row.find('>');
        // Only a row whose first '>' comes before any '<' is a tail. A start tag split after its
        // first attribute gets the rest back, so each '<' finds its '>' in the same buffer.
        if (gt == std::string::npos) continue;
        const size_t lt = row.find('<');
        if (lt != std::string::npos && lt < gt) continue;
        rows[j - 1].append(row, 0, gt + 1);
        row.erase(0, gt + 1);
    }

    m_current = &m_root;
    m_depth = 0;
    std::string buffer;
    std::string carry;
    size_t scanned = 0;  // the kept buffer never holds a '<', so searches resume past it
    for (size_t e = 0; e < rows.size(); ++e) {
        if (m_code != 0) break;
        // A closed last child of the root means the document element is complete, and the rows
        // after it are not read. AddRawNode does not close its nodes, so a prolog or leading
        // comment does not end the parse.
        if (m_root.GetChildCount() > 0 && m_root.GetChild(m_root.GetChildCount() - 1)->IsClosed()) break;

        scanned = buffer.size();
        buffer.append(carry).append(rows[e]);
        carry.clear();

        // A text line below a start tag: the value, then the end tag from the row after it.
        if (e + 1 < rows.size() && rows[e + 1].find('<') == std::string::npos && !Trim(rows[e + 1]).empty()) {
            // Joins value and end tag to the start tag, because StartTag takes the value only from
            // text with a '<' behind it in the buffer. For a Name start tag, "Hall", and a row
            // with the Name end tag plus an ID start tag, the buffer ends at the first '>' of the
            // third row and the ID tag goes to carry.
            buffer.append(rows[e + 1]);
            if (e + 2 < rows.size()) {
                const std::string& next = rows[e + 2];
                const size_t gt = next.find('>');
                if (gt == std::string::npos) {
                    buffer.append(next);
                } else {
                    buffer.append(next, 0, gt + 1);
                    carry.assign(next, gt + 1, std::string::npos);
                }
            }
            // Both rows are used up; the loop's increment then moves on to the one after them.
            e += 2;
        }

        // Text behind the last complete tag stays in the buffer, in front of the next row.
        size_t keepFrom = 0;
        size_t open = buffer.find('<', scanned);
        while (open != std::string::npos) {
            const size_t close = buffer.find('>', open + 1);
            if (close == std::string::npos) {
                Error(NXMLArchive::kInvalidToken, kInvalidTokenText);
                return m_code;
            }
            keepFrom = close + 1;
            // False comes only after an error was recorded, so the row loop ends too.
            if (!Token(buffer, open, close)) break;
            open = buffer.find('<', close + 1);
        }
        if (keepFrom > 0) buffer.erase(0, keepFrom);
        if (m_stopAtRowEnd) break;
    }
    return m_code;
}

// A raw node has no name and does not become current, so no end tag is expected for it.
bool NXMLParser::AddRawNode(const std::string& text) {
    NXMLNode* node = m_current->AddChild(NString(), NString()).second;
    if (!node) {
        Error(NXMLArchive::kFailure, NString(kTooManyChildren) + m_current->GetName() + ">");
        return false;
    }
    node->SetRawText(ToNString(text));
    return true;
}

bool NXMLParser::Token(const std::string& buffer, size_t open, size_t close) {
    // A copy, because a special token is altered below. The order of the tests that follow
    // matters: comments also start with '!', so they must be taken before declarations.
    std::string text(Trim(std::string_view(buffer).substr(open + 1, close - open - 1)));

    int specialIndex = -1;
    for (int k = 0; k < 2; ++k) {
        const std::string name(kSpecialNames[k]);
        // "Points" and "Layers" are ordinary containers and must not match, nor may a bare
        // "Point", which has a normal end tag.
        if (text.compare(0, name.size(), name) == 0 && text.find(name + "s") == std::string::npos &&
            text != name) {
            specialIndex = k;
            break;
        }
    }
    const bool special = specialIndex >= 0;

    if (buffer.compare(open, 4, "<!--") == 0) {
        // The token text begins with "!--", so this check never fires; kept as the dialect defines it.
        if (text.find("--") == std::string::npos) {
            Error(NXMLArchive::kFailure, NString(kCommentNotClosed) + ToNString(buffer));
            m_stopAtRowEnd = true;
            return true;
        }
        return AddRawNode(text);
    }
    if (text.find("?xml") != std::string::npos) return AddRawNode(text);
    // A declaration such as DOCTYPE is not processed, and must not become an
    // element that would swallow the document.
    if (!text.empty() && text[0] == '!') return true;
    // An empty element without special treatment adds no node to the tree.
    if (!text.empty() && text.back() == '/' && !special) return true;
    if (special) {
        // Blanks out the closing slash so that it cannot stick to the name or the last attribute:
        // Point x="1"/ becomes Point x="1".
        for (char& c : text)
            if (c == '/') c = ' ';
        while (!text.empty() && IsBlank(text.back())) text.pop_back();
    }
    if (!text.empty() && text[0] == '/') {
        EndTag(text);
        return true;
    }
    StartTag(text, special, specialIndex, buffer, close);
    return !m_abort;
}

// Gives the current element its value, closes it and moves up. Names are compared byte for byte.
// One missing end tag is tolerated: if the parent's name matches instead, both levels are left.
void NXMLParser::EndTag(std::string_view token) {
    const std::string_view name = token.substr(1);
    NXMLNode* compared = m_current;
    // The root takes no value and is not closed, even by a stray end tag.
    if (compared != &m_root) {
        m_current->SetValue(ToNString(DecodeEntities(m_pending)));
        m_current->SetClosed();
    }
    // Without this, the enclosing element would take over its last child's text at its own end
    // tag.
    m_pending.clear();

    int up = 1;
    if (compared != &m_root && View(compared->GetName()) != name) {
        compared = compared->GetParent();
        up = 2;
    }
    // The root takes no end tag: a match or a mismatch there is the same stray end tag.
    if (compared == &m_root || View(compared->GetName()) != name) {
        compared->Dump(0);
        Error(NXMLArchive::kFailure,
              NString(kEndTagMismatch) + compared->GetName() + ">..</" + ToNString(token) + ">");
        m_stopAtRowEnd = true;
        // The root has no parent to move to; going on would leave m_current null for the tags
        // still in the row.
        if (compared == &m_root) return;
    }
    m_current = compared->GetParent();
    // One level for a match, two when the match was the parent.
    m_depth -= up;
}

void NXMLParser::StartTag(std::string_view token, bool special, int specialIndex, const std::string& buffer,
                          size_t close) {
    const size_t blank = token.find_first_of(" \t\r\n");
    // Without a blank the position is npos, so the name is the whole token.
    const std::string_view name = token.substr(0, blank);

    struct Attribute {
        std::string_view Name;
        std::string Value;
    };
    std::vector<Attribute> attributes;
    if (blank != std::string_view::npos) {
        size_t nameFrom = blank + 1;
        size_t searchFrom = blank + 1;
        while (searchFrom < token.size()) {
            const size_t eq = token.find('=', searchFrom);
            if (eq == std::string_view::npos) break;
            const size_t quote = token.find_first_of("\"'", eq + 1);
            if (quote == std::string_view::npos) break;
            // The value ends at the same kind of quote that opened it, so the other kind may
            // appear inside. An incomplete pair ends the loop and keeps those before it.
            const size_t end = token.find(token[quote], quote + 1);
            if (end == std::string_view::npos) break;
            attributes.push_back({Trim(token.substr(nameFrom, eq - nameFrom)),
                                  DecodeEntities(Trim(token.substr(quote + 1, end - quote - 1)))});
            nameFrom = end + 1;
            // In Point x="1" y="2" the first value ends at 10: the next name starts from 11, and
            // Trim drops its blank, while the search for '=' resumes at 12. At the end of the
            // token this passes its size and stops the loop.
            searchFrom = end + 2;
        }
    }

    const size_t nextOpen = buffer.find('<', close + 1);
    // The text is stored raw; EndTag decodes it, after the tags have been told apart.
    if (nextOpen != std::string::npos) m_pending.assign(buffer, close + 1, nextOpen - close - 1);

    // Tested before the node is added, so a refused element leaves no trace. kTooDeep spells out
    // the limit and must change with it.
    if (m_depth >= NXMLArchive::kMaxDepth) {
        Error(NXMLArchive::kFailure, NString(kTooDeep) + ToNString(name) + ">");
        m_abort = true;
        return;
    }
    const auto added = m_current->AddChild(ToNString(name), NString());
    NXMLNode* node = added.second;
    if (!node) {
        Error(NXMLArchive::kFailure, NString(kTooManyChildren) + m_current->GetName() + ">");
        m_abort = true;
        return;
    }
    m_current = node;
    ++m_depth;
    for (const Attribute& attribute : attributes) {
        // Attributes become closed children ahead of any nested element, so FindChild treats both
        // alike, and WriteChildren puts them out as elements.
        NXMLNode* child = node->AddChild(ToNString(attribute.Name), ToNString(attribute.Value)).second;
        if (!child) {
            Error(NXMLArchive::kFailure, NString(kTooManyChildren) + node->GetName() + ">");
            m_abort = true;
            return;
        }
        child->SetClosed();
    }
    // Token matched only a prefix: "PointLoad" with attributes counts as special there but fails
    // this test and waits for its end tag.
    if (special && name == kSpecialNames[specialIndex]) {
        node->SetClosed();
        m_current = node->GetParent();
        --m_depth;
    }
}

// The context must be an NXMLArchive, as Read and Parse pass it.
void ReportToArchive(void* context, int code, const NString& text) {
    static_cast<NXMLArchive*>(context)->AddError(code, text);
}

// Drops only the text; the code still reaches the caller as the result of Run.
void DiscardReport(void*, int, const NString&) {}

// Replaces what root held, joining the cells of each table row into one string.
int ParseTable(NTableFile& table, NXMLNode& root, void* context, NXMLParser::Report report) {
    root.RemoveAllChildren();
    std::vector<std::string> rows;
    rows.reserve(static_cast<size_t>(table.GetRowCount()));
    for (int r = 0; r < table.GetRowCount(); ++r) {
        std::string row;
        const int cells = table.GetCellCount(r);
        for (int c = 0; c < cells; ++c) row.append(View(table.GetCellText(r, c)));
        rows.push_back(std::move(row));
    }
    // The texts have been copied into rows, so the table can be emptied before the tree grows.
    table.RemoveAllRows();
    NXMLParser parser(root, context, report);
    return parser.Run(rows);
}

// The element tokens of a file, without a table row per element, so that no row
// limit caps the number of elements. A token ends at its first NUL, as a cell
// text does. Tokens the table read refused for their count are taken as they
// are, without a second read. False when the file cannot be read.
bool ReadElements(const NString& path, std::vector<std::string>& elements) {
    if (elements.empty() && (path.IsEmpty() || ReadXmlElements(path, elements) != 0)) return false;
    // Cuts each element at its first NUL, so both ways of reading see the same text.
    for (std::string& element : elements) element.resize(std::char_traits<char>::length(element.c_str()));
    return true;
}

}  // namespace

NXMLArchive::NXMLArchive() = default;

NXMLArchive::~NXMLArchive() = default;

// Tries the table first, in silence, then parses the plain element list with errors reported. The
// earlier tree is gone even if both fail, and a failed parse can leave a partial tree.
int NXMLArchive::Read(const NString& fileName) {
    ClearMessages();
    m_root.RemoveAllChildren();
    m_readAscii = false;
    // A first attempt that fails leaves neither a message nor an error count
    // behind, and one that succeeds has nothing to report.
    std::vector<std::string> elements;
    // The elements may come back filled when the table refused them; ReadElements then uses them
    // without opening the file again.
    int code = m_table.ReadXmlFile(fileName, elements);
    if (code == 0) {
        // Parsing empties the table.
        const bool ascii = m_table.IsAscii();
        code = ParseTable(m_table, m_root, nullptr, DiscardReport);
        if (code == 0) {
            m_readAscii = ascii;
            return 0;
        }
    }
    m_table.RemoveAllRows();

    ClearMessages();
    if (ReadElements(fileName, elements)) {
        // Removes what a failed first parse may have built.
        m_root.RemoveAllChildren();
        const bool ascii = std::all_of(elements.begin(), elements.end(), [](const std::string& element) {
            return std::all_of(element.begin(), element.end(),
                               [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        });
        NXMLParser parser(m_root, this, ReportToArchive);
        code = parser.Run(elements);
        if (code == 0) {
            m_readAscii = ascii;
            return 0;
        }
    } else {
        code = kCannotOpen;
    }
    const NString message(GetFrenchFlag() ? kReadErrorFrench : kReadErrorEnglish);
    // Added after any parse errors, so the message with the file name comes last.
    AddError(code, NString(kReadPrefix) + message + " " + fileName);
    return code;
}

// Parses rows already in the table and reports straight to the archive. The table is empty
// afterwards, and m_readAscii keeps its value.
int NXMLArchive::Parse() {
    return ParseTable(m_table, m_root, this, ReportToArchive);
}

// An empty name returns its own code and records no message; other failures are recorded and
// return kCannotOpen.
int NXMLArchive::Write(const NString& fileName) {
    if (fileName.IsEmpty()) return kEmptyName;
    bool ok = false;
    {
        // Binary mode keeps the written "\r\n" as it is on Windows. Truncation drops the old
        // content before the tree is written, so a failed write does not bring it back.
        std::ofstream out(fileName.GetText(), std::ios::binary | std::ios::trunc);
        if (out) {
            // The size less one leaves out the literal's terminating NUL.
            out.write(kProlog, static_cast<std::streamsize>(sizeof(kProlog) - 1));
            ok = static_cast<bool>(out) && m_root.WriteChildren(0, out);
            out.close();
            // Buffered data may reach the disk only on close, so a full disk may not show until
            // now.
            ok = ok && !out.fail();
        }
    }
    if (ok) return 0;
    const NString message(GetFrenchFlag() ? kWriteErrorFrench : kWriteErrorEnglish);
    AddError(kCannotOpen, NString(kWritePrefix) + message + " " + fileName);
    return kCannotOpen;
}

void NXMLArchive::ClearTree() {
    m_root.RemoveAllChildren();
}

// Goes through the whole subtree, so each offending node is reported. A node gives at most one
// error, as its value is tested only when the name passes. Null counts as ASCII, and raw and
// attribute texts are not looked at.
bool NXMLArchive::CheckAsciiTree(NXMLNode* node) {
    if (!node) return true;
    bool ascii = true;
    VisitChildrenFirst(*node, [&](NXMLNode& visited) {
        if (!visited.GetName().IsAscii()) {
            AddError(kNonAscii, NString(kNonAsciiText) + visited.GetName());
            ascii = false;
        } else if (!visited.GetValue().IsAscii()) {
            AddError(kNonAscii, NString(kNonAsciiText) + visited.GetValue());
            ascii = false;
        }
    });
    return ascii;
}

// Changes names and values in place, so a later search must use the changed name. Raw and
// attribute texts are left as they are.
void NXMLArchive::ReplaceNonAscii(NXMLNode* node) {
    if (!node) return;
    VisitChildrenFirst(*node, [](NXMLNode& visited) {
        visited.GetName().DashHighChars();
        visited.GetValue().DashHighChars();
    });
}
