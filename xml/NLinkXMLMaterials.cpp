// The NBDM material import of NLinkXML: every Layer element becomes a MATERIAL
// command, and the door import gets a door's own sandwich with new coatings on
// both faces of its type.
#include "base/NArrays.h"
#include "base/NConstants.h"
#include "converter/NNFmtData.h"
#include "xml/NLinkXML.h"

namespace {

const char kMaterialContext[] = "NLinkXML::AddNBDMMaterial";
const char kUndefinedMaterial[] = "undefined material";
const char kEmission[] = "0.9";

// Sections that hold no material of their own.
bool IsSkippedSection(const NString& name) {
    static const char* const kSections[] = {"Wall_Types", "Window_Types", "Door_Types", "Zones"};
    for (const char* section : kSections)
        if (name.IsEqualText(section)) return true;
    return false;
}

struct NMaterialField {
    const char* keyword;
    int code;
    bool ownerIsName;  // else "undefined material"
};

// The Layer children in the order of their checks.
const NMaterialField kMaterialFields[] = {
    {"ID", 18110, true},       {"Name", 18111, false},   {"Conductivity", 18113, true},
    {"Capacity", 18114, true}, {"Density", 18115, true},
};
constexpr int kFieldCount = sizeof(kMaterialFields) / sizeof(kMaterialFields[0]);
enum { kId, kName, kConductivity, kCapacity, kDensity };

void ImportLayer(NLinkXML& link, const NXMLNode& layer) {
    NString texts[kFieldCount];
    bool found[kFieldCount] = {};
    for (int i = 0; i < layer.GetChildCount(); ++i) {
        const NXMLNode* child = layer.GetChild(i);
        int field = 0;
        while (field < kFieldCount && !child->GetName().IsEqualText(kMaterialFields[field].keyword)) ++field;
        if (field == kFieldCount) {
            link.WarnUnhandledKeyword(child->GetName(), NString(kMaterialContext));
            continue;
        }
        texts[field] = child->GetValue();
        found[field] = true;
    }
    for (int field = 0; field < kFieldCount; ++field) {
        const NString owner = kMaterialFields[field].ownerIsName ? texts[kName] : NString(kUndefinedMaterial);
        link.CheckKeyword(NString(kMaterialFields[field].keyword), owner, found[field], texts[field],
                          kMaterialFields[field].code);
    }
    if (link.GetErrorCount() == 0)
        link.AddMaterial(texts[kName], texts[kConductivity], texts[kCapacity], texts[kDensity]);
}

// The absorption value of a coating: the first argument of the coating's first
// argument's own command; empty when the chain breaks, so that AddCoating
// takes its default rather than a not-found mark.
NString GetCoatingAbsorption(const NLinkXML& link, const NString& coating) {
    NStringArray arguments;
    GetArgumentList(link.GetCommandFromName(coating), arguments);
    if (arguments.GetCount() == 0) return NString();
    NString variable = arguments.GetAt(0);
    variable.TrimSpaces();
    const NString value = link.GetNFmtData().GetFirstArgumentFromName(variable);
    return value.IsEqual(NS_MARK_A) ? NString() : value;
}

}  // namespace

int NLinkXML::AddNBDMMaterial(const NXMLNode* node, int depth) {
    if (!node) return 0;
    for (int i = 0; i < node->GetChildCount(); ++i) {
        if (GetErrorCount() != 0) break;
        const NXMLNode* child = node->GetChild(i);
        if (!child->IsElement() || IsSkippedSection(child->GetName())) continue;
        if (child->GetName().IsEqualText("Layer"))
            ImportLayer(*this, *child);
        else
            AddNBDMMaterial(child, depth + 1);
    }
    return 0;
}

NString& NLinkXML::BuildDoorSandwich(NString& out, const NString& typeName, const NString& firstCoefficient,
                                     const NString& lastCoefficient) {
    out.Clear();
    NStringArray items;
    GetArgumentList(GetCommandFromName(typeName), items);
    const int n = items.GetCount();
    // A type without a command or without arguments has no faces to coat.
    if (n == 0) return out;
    NString first = items.GetAt(0);
    NString last = items.GetAt(n - 1);
    first.TrimSpaces();
    last.TrimSpaces();
    const NString emission(kEmission);
    const NString firstAbsorption = GetCoatingAbsorption(*this, first);
    const NString lastAbsorption = GetCoatingAbsorption(*this, last);
    out = AddCoating(firstAbsorption, emission, firstCoefficient);
    for (int k = 1; k + 1 < n; ++k) out = out + NS_SEMICOLON + items.GetAt(k);
    out = out + NS_SEMICOLON + AddCoating(lastAbsorption, emission, lastCoefficient);
    return out;
}
