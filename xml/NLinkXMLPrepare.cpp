// The preparation of an NBDM document before its import: names made usable as
// neutral-format names, layer references of the types rewritten, node finders
// and the polygon reader.
#include <string>
#include <unordered_map>
#include <vector>

#include "xml/NLinkXML.h"

namespace {

constexpr int kFailure = 9999;
constexpr int kUnreferenced = 18140;
constexpr char kBlankMark = '@';

const char kRoomPrefix[] = "ROOM";

bool IsNamed(const NXMLNode* node, const char* name) {
    return node->IsElement() && node->GetName().IsEqualText(name);
}

// Sections that hold no named layers, zones or walls of their own.
bool IsTypeSection(const NXMLNode* node) {
    return IsNamed(node, "Wall_Types") || IsNamed(node, "Window_Types") || IsNamed(node, "Door_Types");
}

// Depth-first, document order, without recursion; `skip` cuts a subtree off
// (the start node is never skipped), `visit` returns false to stop the walk.
template <class Skip, class Visit>
void WalkTree(NXMLNode* start, Skip skip, Visit visit) {
    std::vector<std::pair<NXMLNode*, int>> stack;
    if (!visit(start)) return;
    stack.emplace_back(start, 0);
    while (!stack.empty()) {
        auto& top = stack.back();
        if (top.second >= top.first->GetChildCount()) {
            stack.pop_back();
            continue;
        }
        NXMLNode* child = top.first->GetChild(top.second++);
        if (skip(child)) continue;
        if (!visit(child)) return;
        stack.emplace_back(child, 0);
    }
}

bool SkipNothing(const NXMLNode*) {
    return false;
}

// Trims the names and values of the elements as NXMLNode::TrimTexts does (an
// element below a node that is no element keeps its blanks), then marks the
// blanks of every Name value: one walk through the document instead of two, a
// node trimmed just before its own mark.
void TrimAndMarkNames(NXMLNode* root) {
    auto trim = [](NXMLNode* node) {
        node->GetName().TrimSpaces();
        node->GetValue().TrimSpaces();
    };
    auto mark = [](NXMLNode* node) {
        if (!IsNamed(node, "Name")) return;
        NString name = node->GetValue();
        name.RemoveAccents();
        name.ReplaceChar(' ', kBlankMark);
        node->SetValue(name);
    };
    struct Frame {
        NXMLNode* node;
        int next;
        bool trimmed;
    };
    const bool rootTrimmed = root->IsElement();
    if (rootTrimmed) trim(root);
    mark(root);
    std::vector<Frame> stack{{root, 0, rootTrimmed}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next >= top.node->GetChildCount()) {
            stack.pop_back();
            continue;
        }
        NXMLNode* child = top.node->GetChild(top.next++);
        const bool trimmed = top.trimmed && child->IsElement();
        if (trimmed) trim(child);
        mark(child);
        stack.push_back({child, 0, trimmed});
    }
}

void PrepareRoomName(NXMLNode* room) {
    // The ID prefix is cut from every name of the written file first, then the
    // room's "ROOM" mark.
    NXMLNode* nameNode = room->FindChild(NString("Name"));
    if (nameNode)
        nameNode->SetValue(NLinkXML::ConvertIDName(NLinkXML::ConvertRoomName(nameNode->GetValue(), 1),
                                                   room->GetChildValue(NString("ID")), 1));
}

// The container of the named layers: type sections and zones are not looked into.
NXMLNode* FindLayersContainer(NXMLNode* root) {
    NXMLNode* found = nullptr;
    WalkTree(
        root, [](const NXMLNode* node) { return IsTypeSection(node) || IsNamed(node, "Zones"); },
        [&](NXMLNode* node) {
            if (IsNamed(node, "Layers")) found = node;
            return found == nullptr;
        });
    return found;
}

void PrefixNameWithID(NXMLNode* element) {
    NXMLNode* nameNode = element->FindChild(NString("Name"));
    if (nameNode)
        nameNode->SetValue(
            NLinkXML::ConvertIDName(nameNode->GetValue(), element->GetChildValue(NString("ID")), 1));
}

// The openings of a wall, in its containers or directly under it.
void PrepareOpeningNames(NXMLNode* wall) {
    for (int i = 0, n = wall->GetChildCount(); i < n; ++i) {
        NXMLNode* child = wall->GetChild(i);
        if (IsNamed(child, "Window") || IsNamed(child, "Door")) {
            PrefixNameWithID(child);
        } else if (IsNamed(child, "Windows") || IsNamed(child, "Doors")) {
            const char* element = IsNamed(child, "Windows") ? "Window" : "Door";
            for (int k = 0, m = child->GetChildCount(); k < m; ++k)
                if (IsNamed(child->GetChild(k), element)) PrefixNameWithID(child->GetChild(k));
        }
    }
}

}  // namespace

int NLinkXML::PrepareNBDMNames(const NString& directory) {
    ResetData();
    ClearWallRoomLists();
    NameMap.RemoveAll();
    const int code = ReadDefaultDataFile(directory);
    if (code != 0) return code;
    // A missing glazing library is reported there and the import goes on.
    DefineDefaultValues();
    return PrepareNBDMDocument();
}

int NLinkXML::PrepareNBDMDocument() {
    NXMLNode* root = &Archive.GetRoot();

    // Names trimmed before their blanks are marked, so that no mark stands at
    // either end.
    TrimAndMarkNames(root);

    if (NXMLNode* layers = FindLayersContainer(root)) {
        for (int i = 0, n = layers->GetChildCount(); i < n; ++i) {
            NXMLNode* layer = layers->GetChild(i);
            if (!IsNamed(layer, "Layer")) continue;
            NXMLNode* nameNode = layer->FindChild(NString("Name"));
            if (nameNode)
                nameNode->SetValue(ConvertIDName(ConvertBlankName(nameNode->GetValue(), 1),
                                                 layer->GetChildValue(NString("ID")), 1));
        }
    }

    // A document without wall types is refused by the caller; one without door
    // types imports with an empty door-type list.
    const NString nameKey("Name"), idKey("ID"), layersKey("Layers");
    if (FindNodeByName(root, NString("Wall_Types"))) {
        const int code =
            CorrectObjectType(NString("Wall_Types"), NString("Wall_Type"), nameKey, idKey, layersKey);
        if (code != 0) return code;
    }
    if (WithDoors && FindNodeByName(root, NString("Door_Types"))) {
        const int code =
            CorrectObjectType(NString("Door_Types"), NString("Door_Type"), nameKey, idKey, layersKey);
        if (code != 0) return code;
    }

    // Zones and rooms, then walls and their openings, in one walk: each step
    // changes the values of its own element's children only. Without a Zones
    // element the walls keep their names and the document is refused.
    const bool hasZones = FindNodeByName(root, NString("Zones")) != nullptr;
    WalkTree(root, IsTypeSection, [hasZones](NXMLNode* node) {
        if (IsNamed(node, "Zone")) {
            PrefixNameWithID(node);
        } else if (IsNamed(node, "Room")) {
            PrepareRoomName(node);
        } else if (hasZones && IsNamed(node, "Wall")) {
            PrefixNameWithID(node);
            PrepareOpeningNames(node);
        }
        return true;
    });
    if (!hasZones) {
        AddError(kFailure, NString("NULL Pointer for GetNodeByClass(Zones) in NLinkXML::CorrectObjectType"));
        return kFailure;
    }
    return 0;
}

int NLinkXML::CorrectObjectType(const NString& containerName, const NString& elementName,
                                const NString& nameKey, const NString& idKey, const NString& layersKey) {
    NXMLNode* root = &Archive.GetRoot();
    NXMLNode* container = FindNodeByName(root, containerName);
    if (!container) {
        AddError(kFailure, NString("NULL Pointer for GetNodeByClass(") + containerName +
                               ") in NLinkXML::CorrectObjectType");
        return kFailure;
    }
    NXMLNode* layers = FindLayersContainer(root);

    // Layer ID -> prepared name, the first Layer of an ID answering for it.
    std::unordered_map<std::string, NString> layerNames;
    bool indexed = false;

    for (int t = 0, count = container->GetChildCount(); t < count; ++t) {
        NXMLNode* type = container->GetChild(t);
        if (!type->IsElement() || !type->GetName().IsEqual(elementName)) continue;
        NXMLNode* nameNode = nullptr;
        NXMLNode* layerList = nullptr;
        for (int i = 0, n = type->GetChildCount(); i < n; ++i) {
            NXMLNode* child = type->GetChild(i);
            if (!child->IsElement()) continue;
            if (!nameNode && child->GetName().IsEqual(nameKey)) nameNode = child;
            if (!layerList && child->GetName().IsEqual(layersKey)) layerList = child;
        }
        if (!layerList) continue;
        const NString typeName = nameNode ? ConvertBlankName(nameNode->GetValue(), 1) : NString();
        if (nameNode) nameNode->SetValue(typeName);

        if (!layers) {
            AddError(kFailure,
                     NString("NULL Pointer for GetNodeByClass(LAYERS) in NLinkXML::CorrectObjetType"));
            return kFailure;
        }
        if (!indexed) {
            for (int i = 0, n = layers->GetChildCount(); i < n; ++i) {
                const NXMLNode* layer = layers->GetChild(i);
                if (!IsNamed(layer, "Layer")) continue;
                NString id;
                NString name;
                for (int k = 0, m = layer->GetChildCount(); k < m; ++k) {
                    const NXMLNode* child = layer->GetChild(k);
                    if (!child->IsElement()) continue;
                    if (child->GetName().IsEqual(idKey) && id.IsEmpty()) id = child->GetValue();
                    if (child->GetName().IsEqual(nameKey) && name.IsEmpty()) name = child->GetValue();
                }
                layerNames.emplace(std::string(id.GetText()), name);
            }
            indexed = true;
        }

        NStringArray ids;
        GetDataArray(layerList->GetValue(), ids);
        NString joined;
        for (int i = 0; i < ids.GetCount(); ++i) {
            auto found = layerNames.find(std::string(ids[i].GetText()));
            if (found == layerNames.end()) {
                AddError(kUnreferenced,
                         elementName + " " + typeName + " has an unreferenced ID (" + ids[i] + ")");
                return kUnreferenced;
            }
            if (i > 0) joined.AppendChar(' ');
            joined.AppendText(found->second.GetText());
        }
        layerList->SetValue(joined);
    }
    return 0;
}

NXMLNode* NLinkXML::FindNodeByName(NXMLNode* node, const NString& name) {
    if (!node) return nullptr;
    NXMLNode* found = nullptr;
    WalkTree(node, SkipNothing, [&](NXMLNode* candidate) {
        if (candidate->IsElement() && candidate->GetName().IsEqual(name)) found = candidate;
        return found == nullptr;
    });
    return found;
}

const NXMLNode* NLinkXML::FindNodeByName(const NXMLNode* node, const NString& name) {
    return FindNodeByName(const_cast<NXMLNode*>(node), name);
}

NString NLinkXML::FindNameByClassAndID(const NXMLNode* node, const NString& name, const NString& id) {
    if (!node) return NString();
    const NXMLNode* found = nullptr;
    WalkTree(const_cast<NXMLNode*>(node), SkipNothing, [&](NXMLNode* candidate) {
        if (candidate->IsElement() && candidate->GetName().IsEqual(name) &&
            candidate->GetChildValue(NString("ID")).IsEqual(id))
            found = candidate;
        return found == nullptr;
    });
    return found ? found->GetChildValue(NString("Name")) : NString();
}

NString NLinkXML::ConvertBlankName(const NString& text, int forward) {
    NString result = text;
    if (forward) {
        result.TrimSpaces();
        result.ReplaceChar(' ', kBlankMark);
    } else {
        result.ReplaceChar(kBlankMark, ' ');
    }
    return result;
}

NString NLinkXML::ConvertRoomName(const NString& text, int forward) {
    if (forward) {
        NString result = text;
        result.ReplaceChar('+', kBlankMark);
        return NString(kRoomPrefix) + result;
    }
    const int at = text.FindText(kRoomPrefix);
    if (at < 0) return text;
    const int start = at + static_cast<int>(sizeof(kRoomPrefix) - 1);
    return text.SubString(start, text.GetLength() - start);
}

NString NLinkXML::ConvertIDName(const NString& text, const NString& id, int forward) {
    if (forward) return id + "_" + text;
    const int at = text.FindChar('_');
    if (at < 0) return text;
    return text.SubString(at + 1, text.GetLength() - at - 1);
}

void NLinkXML::ReadNBDMPolygon(const NXMLNode* polygon, NPolyMesh3D* target) {
    if (!target) return;
    if (!polygon) {
        AddWarning(kFailure, NString("xPr\xE9sence d'une Geometrie sans Polygone"));
        return;
    }
    // A Polygon without corners, as exports without geometry write it, is no geometry.
    if (!polygon->FindChild(NString("Vertex"))) return;
    NIndexedListItem face;
    for (int i = 0, n = polygon->GetChildCount(); i < n; ++i) {
        const NXMLNode* vertex = polygon->GetChild(i);
        if (!IsNamed(vertex, "Vertex")) continue;
        NVec3 point;
        for (int k = 0, m = vertex->GetChildCount(); k < m; ++k) {
            const NXMLNode* child = vertex->GetChild(k);
            if (!child->IsElement()) continue;
            bool ok = false;
            const float value = child->GetValue().ToReal(&ok);
            if (!ok) continue;
            if (child->GetName().IsEqualText("X"))
                point.x = value;
            else if (child->GetName().IsEqualText("Y"))
                point.y = value;
            else if (child->GetName().IsEqualText("Z"))
                point.z = value;
        }
        const int index = target->Points.GetCount();
        // A full point list refuses further corners rather than wrapping.
        if (!target->Points.Append(point)) break;
        face.Indexes.push_back(index);
    }
    target->Faces.push_back(face);
}
