// The NBDM type lists: maps from Wall_Type, Window_Type and Door_Type IDs to
// their names, which the wall, window and door import look types up in.
#include <unordered_set>

#include "xml/NLinkXML.h"

namespace {

constexpr int kBadID = 18136;
constexpr int kMissingSection = 18138;
constexpr int kEmptyID = 18110;
constexpr int kEmptyName = 18111;

enum TypeKind { kWallTypes, kWindowTypes, kDoorTypes };

struct TypeList {
    const char* section;
    const char* element;
    const char* unnamedOwner;
    const char* missingText;
};

const TypeList kTypeLists[] = {
    {"Wall_Types", "Wall_Type", "undefined walltype name",
     "NULL Pointer for GetNodeByClass(WALL_TYPES) in NLinkXML::DefineWallTypeList"},
    {"Window_Types", "Window_Type", "undefined windowtype name",
     "NULL Pointer for GetNodeByClass(WINDOW_TYPES) in NLinkXML::DefineWindowTypeList"},
    {"Door_Types", "Door_Type", "undefined doortype name",
     "NULL Pointer for GetNodeByClass(DOOR_TYPES) in NLinkXML::DefineDoorTypeList"},
};

}  // namespace

int NLinkXML::DefineWallTypeList() {
    return DefineTypeList(kWallTypes);
}

int NLinkXML::DefineWindowTypeList() {
    return DefineTypeList(kWindowTypes);
}

int NLinkXML::DefineDoorTypeList() {
    if (!WithDoors) return 0;
    return DefineTypeList(kDoorTypes);
}

int NLinkXML::DefineTypeList(int which) {
    const TypeList& list = kTypeLists[which];
    NXMLIntNameMap& map = which == kWallTypes     ? WallTypeMap
                          : which == kWindowTypes ? WindowTypeMap
                                                  : DoorTypeMap;

    // The root carries no name of its own, so this is the first top-level
    // element so named or holding a descendant so named.
    const NXMLNode* section = FindNodeByName(&Archive.GetRoot(), NString(list.section));
    if (!section) {
        // Documents written by the export carry no door types; they import
        // with an empty door-type list.
        if (which == kDoorTypes) {
            DoorTypeMap.RemoveAll();
            AddWarning(kMissingSection, NString(list.missingText));
            return 0;
        }
        AddError(kMissingSection, NString(list.missingText));
        return kMissingSection;
    }

    map.RemoveAll();
    std::unordered_set<int> seen;
    for (int t = 0, count = section->GetChildCount(); t < count; ++t) {
        const NXMLNode* type = section->GetChild(t);
        if (!type->IsElement() || !type->GetName().IsEqualText(list.element)) continue;
        const NXMLNode* idNode = nullptr;
        const NXMLNode* nameNode = nullptr;
        for (int i = 0, n = type->GetChildCount(); i < n && !(idNode && nameNode); ++i) {
            const NXMLNode* child = type->GetChild(i);
            if (!child->IsElement()) continue;
            if (!idNode && child->GetName().IsEqualText("ID")) idNode = child;
            if (!nameNode && child->GetName().IsEqualText("Name")) nameNode = child;
        }
        static const NString kNone;
        const NString& name = nameNode ? nameNode->GetValue() : kNone;
        CheckKeywordNode(NString("ID"), name, idNode, kEmptyID);
        CheckKeywordNode(NString("Name"), NString(list.unnamedOwner), nameNode, kEmptyName);

        bool valid = false;
        const int id = idNode ? idNode->GetValue().ToInt(&valid) : 0;
        // An ID only has to be an integer unique within its section.
        if (valid && seen.insert(id).second)
            map.Insert(&id, &name);
        else
            IssueMessage(kBadID, name, NString());
    }
    return 0;
}
