// The NBDM type import of NLinkXML: every Wall_Type and Door_Type becomes a
// sandwich of two coatings around its layers, every Window_Type an empty
// glazing sandwich named after it.
#include <cstdio>

#include "base/NArrays.h"
#include "base/NConstants.h"
#include "model/NKeywords.h"
#include "xml/NLinkXML.h"

namespace {

// Both coatings of a type's sandwich get this and the next value as text; only the absorption
// comes from the document. For walls, ImportWall later reads the sandwich back and builds new
// coatings with the wall's own Hb and Hf in place of the second value.
const char kEmission[] = "0.9";
const char kExchangeCoefficient[] = "1.11";
const char kUndefinedSandwich[] = "undefined sandwich name";

bool IsOneOf(const NString& name, const char* const* names, int count) {
    for (int i = 0; i < count; ++i)
        if (name.IsEqualText(names[i])) return true;
    return false;
}

// What tells the wall type import from the door type import.
struct NSandwichSection {
    const char* section;
    const char* element;
    const char* context;
    // Subtrees the walk doesn't enter. Each kind lists the other kind's section here, so a walk
    // for wall types can't wander into door types.
    const char* skipped[4];
};

const NSandwichSection kWallTypes = {"Wall_Types",
                                     "Wall_Type",
                                     "NLinkXML::AddNBDMWallType",
                                     {"Layers", "Window_Types", "Door_Types", "Zones"}};
const NSandwichSection kDoorTypes = {"Door_Types",
                                     "Door_Type",
                                     "NLinkXML::AddNBDMDoorType",
                                     {"Layers", "Wall_Types", "Window_Types", "Zones"}};

// The texts of one call: they are shared by every type of the section walked,
// so that a type lacking a child keeps the value of the type before it.
struct NSandwichState {
    // Start empty: a type without Layers must not get blank materials.
    NStringArray materials;
    // Parallel to materials: entry m belongs to material m.
    NStringArray thicknesses;
    NString id;
    NString name;
    NString back;
    NString front;
    // The flags are carried over together with the texts, so a key given by one type also counts
    // as found for the types after it in the same section.
    bool idFound = false;
    bool nameFound = false;
    bool backFound = false;
    bool frontFound = false;
};

// Works in two steps: the children, in whatever order they stand, are first gathered into s, and
// only then checked and written as one LET command. Nothing is written while a check could still
// fail.
void ImportSandwichType(NLinkXML& link, const NSandwichSection& kind, const NXMLNode& type,
                        NSandwichState& s) {
    for (int i = 0; i < type.GetChildCount(); ++i) {
        const NXMLNode* child = type.GetChild(i);
        const NString& key = child->GetName();
        if (key.IsEqualText("ID")) {
            s.id = child->GetValue();
            s.idFound = true;
        } else if (key.IsEqualText("Name")) {
            s.name = child->GetValue();
            // The stored name is the one the LET command defines, so "Outer wall" is written as
            // "Outer@wall".
            s.name.ReplaceChar(' ', '@');
            s.nameFound = true;
        } else if (key.IsEqualText("Layers")) {
            link.GetDataArray(child->GetValue(), s.materials);
        } else if (key.IsEqualText("Thicknesses")) {
            link.GetDataArray(child->GetValue(), s.thicknesses);
        } else if (key.IsEqualText("ABSBack")) {
            s.back = child->GetValue();
            s.backFound = true;
        } else if (key.IsEqualText("ABSFront")) {
            s.front = child->GetValue();
            s.frontFound = true;
        } else {
            link.WarnUnhandledKeyword(key, NString(kind.context));
        }
    }
    const int materialCount = s.materials.GetCount();
    const int thicknessCount = s.thicknesses.GetCount();
    // Unequal lengths are only printed and don't stop the import. The material count rules the
    // loop below, so surplus thicknesses are ignored.
    if (materialCount != thicknessCount) {
        char line[96];
        std::snprintf(line, sizeof line, "tab mat (%d) et thick (%d) pas meme longueur\n", materialCount,
                      thicknessCount);
        link.PrintText(NString(line));
    }
    link.CheckKeyword(NString("ID"), s.name, s.idFound, s.id, 18110);
    link.CheckKeyword(NString("Name"), NString(kUndefinedSandwich), s.nameFound, s.name, 18111);
    link.CheckKeyword(NString("AbsBack"), s.name, s.backFound, s.back, 18116);
    link.CheckKeyword(NString("AbsFront"), s.name, s.frontFound, s.front, 18117);
    // Tested after all four checks, so that a type lacking several children has each of them
    // checked before the import gives up.
    if (link.GetErrorCount() != 0) return;

    NString layers;
    for (int m = 0; m < materialCount; ++m) {
        // A material without a thickness of its own gets an empty one rather
        // than a read past the shorter list.
        const NString thickness = m < thicknessCount ? s.thicknesses.GetAt(m) : NString();
        // Every layer ends with its own semicolon. Two layers A and B therefore give
        // "back;A;B;front" in the command below, and no layers give "back;front". ImportWall
        // relies on the coatings being first and last.
        layers = layers + link.AddLayer(s.materials.GetAt(m), thickness) + NS_SEMICOLON;
    }
    const NString backCoating = link.AddCoating(s.back, NString(kEmission), NString(kExchangeCoefficient));
    const NString frontCoating = link.AddCoating(s.front, NString(kEmission), NString(kExchangeCoefficient));
    link.GetNFmtData().AddCommandLine(NS_LET, s.name, NS_SANDWICH,
                                      backCoating + NS_SEMICOLON + layers + frontCoating);
}

// Descends until it meets the section, then imports the matching elements directly under it. The
// state is created per call, so texts carry over between types of one section node but not from
// one section to another.
void WalkSandwichTypes(NLinkXML& link, const NSandwichSection& kind, const NXMLNode* node, int depth) {
    if (!node) return;
    NSandwichState state;
    const bool inSection = node->GetName().IsEqualText(kind.section);
    for (int i = 0; i < node->GetChildCount(); ++i) {
        // Every level tests the count, so one error ends the whole recursion without a return
        // code.
        if (link.GetErrorCount() != 0) break;
        const NXMLNode* child = node->GetChild(i);
        if (!child->IsElement() || IsOneOf(child->GetName(), kind.skipped, 4)) continue;
        if (inSection && child->GetName().IsEqualText(kind.element))
            ImportSandwichType(link, kind, *child, state);
        else
            WalkSandwichTypes(link, kind, child, depth + 1);
    }
}

}  // namespace

// The result is 0 even when the import failed; callers have to look at GetErrorCount.
int NLinkXML::AddNBDMWallType(const NXMLNode* node, int depth) {
    WalkSandwichTypes(*this, kWallTypes, node, depth);
    return 0;
}

int NLinkXML::AddNBDMDoorType(const NXMLNode* node, int depth) {
    WalkSandwichTypes(*this, kDoorTypes, node, depth);
    return 0;
}

// Recurses through itself instead of WalkSandwichTypes, because a window type has no layers or
// coatings to gather.
int NLinkXML::AddNBDMWindowType(const NXMLNode* node, int depth) {
    if (!node) return 0;
    static const char* const kClosedSections[] = {"Layers", "Zones", "Wall_Types", "Door_Types"};
    static const char* const kIgnored[] = {
        "Neutral_ID", "N_glazings", "U_glazings", "U_frame", "Solar_absorptance_glazing", "Glazing_fraction"};
    // Shared by every Window_Type of the node: a type lacking ID or Name keeps
    // the one before it.
    NString id;
    NString name;
    bool idFound = false;
    bool nameFound = false;
    // The test is on the node itself rather than on its children: a closed section is entered, but
    // none of its children are looked at.
    const bool closed = IsOneOf(node->GetName(), kClosedSections, 4);
    const bool inSection = node->GetName().IsEqualText("Window_Types");
    for (int i = 0; i < node->GetChildCount(); ++i) {
        if (GetErrorCount() != 0) break;
        const NXMLNode* child = node->GetChild(i);
        if (!child->IsElement() || closed) continue;
        if (!inSection || !child->GetName().IsEqualText("Window_Type")) {
            AddNBDMWindowType(child, depth + 1);
            continue;
        }
        for (int k = 0; k < child->GetChildCount(); ++k) {
            const NXMLNode* item = child->GetChild(k);
            const NString& key = item->GetName();
            if (key.IsEqualText("ID")) {
                id = item->GetValue();
                idFound = true;
            } else if (key.IsEqualText("Name")) {
                name = item->GetValue();
                nameFound = true;
            } else if (!IsOneOf(key, kIgnored, 6)) {
                WarnUnhandledKeyword(key, NString("NLinkXML::AddNBDMWindowType"));
            }
        }
        CheckKeyword(NString("ID"), name, idFound, id, 18110);
        CheckKeyword(NString("Name"), NString(kUndefinedSandwich), nameFound, name, 18118);
        // The sandwich stays empty because ImportOpenings gives a window one of two default glass
        // sandwiches, chosen by its type ID, and reads Glazing_fraction from the document.
        if (GetErrorCount() == 0) GetNFmtData().AddCommandLine(NS_LET, name, NS_SANDWICH, NS_EMPTY);
    }
    return 0;
}
