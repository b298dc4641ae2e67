// The NBDM element writers shared by the Dorvex export and the Zolt conversion:
// each adds one element with its values, in the document's fixed order, to a
// parent node.
#include "xml/NLinkXML.h"

namespace {

const char* const kMaterialNames[] = {"ID", "Name", "Conductivity", "Capacity", "Density"};
const char* const kLayeredTypeNames[] = {"ID", "Name", "ABSFront", "ABSBack", "Layers", "Thicknesses"};
const char* const kWindowTypeNames[] = {"ID",
                                        "Name",
                                        "Neutral_ID",
                                        "N_glazings",
                                        "U_glazings",
                                        "U_frame",
                                        "Solar_absorptance_glazing",
                                        "Glazing_fraction"};

// Adds a closed value child per name, with the value at the same position
// (empty past the end of the values).
template <class Names>
void AddValues(NXMLNode* element, const Names& names, int count, const NStringArray& values) {
    for (int i = 0; i < count; ++i) {
        NXMLNode* child =
            element->AddChild(NString(names[i]), i < values.GetCount() ? values.GetAt(i) : NString()).second;
        if (child) child->SetClosed();
    }
}

template <size_t N>
NXMLNode* AddElement(NXMLNode* parent, const char* name, const char* const (&names)[N],
                     const NStringArray& values) {
    NXMLNode* element = parent->AddChild(NString(name), NString()).second;
    if (element) {
        element->SetClosed();
        AddValues(element, names, static_cast<int>(N), values);
    }
    parent->SetClosed();
    return element;
}

NXMLNode* AddKeyedElement(NXMLNode* parent, const char* name, const NStringArray& keys,
                          const NStringArray& values) {
    NXMLNode* element = parent->AddChild(NString(name), NString()).second;
    if (element) {
        element->SetClosed();
        for (int i = 0; i < keys.GetCount(); ++i) {
            NXMLNode* child =
                element->AddChild(keys.GetAt(i), i < values.GetCount() ? values.GetAt(i) : NString()).second;
            if (child) child->SetClosed();
        }
    }
    parent->SetClosed();
    return element;
}

}  // namespace

int NLinkXML::AddXMLMaterial(NXMLNode* parent, const NStringArray& values) {
    AddElement(parent, "Layer", kMaterialNames, values);
    return 0;
}

int NLinkXML::AddXMLWallType(NXMLNode* parent, const NStringArray& values) {
    AddElement(parent, "Wall_Type", kLayeredTypeNames, values);
    return 0;
}

int NLinkXML::AddXMLDoorType(NXMLNode* parent, const NStringArray& values) {
    AddElement(parent, "Door_Type", kLayeredTypeNames, values);
    return 0;
}

int NLinkXML::AddXMLWindType(NXMLNode* parent, const NStringArray& values) {
    AddElement(parent, "Window_Type", kWindowTypeNames, values);
    return 0;
}

int NLinkXML::AddXMLWall(NXMLNode* parent, const NStringArray& values, const NPointList& vertices,
                         const NShortArray& starts) {
    NXMLNode* wall = AddKeyedElement(parent, "Wall", WallKeys, values);
    if (!wall) return 0;
    if (WithGeometry) {
        NXMLNode* geometry = wall->AddChild(NString("Geometry"), NString()).second;
        if (geometry) {
            geometry->SetClosed();
            // Polygon 0 of the set: its vertices run up to the next start.
            const int first = starts.GetCount() > 0 ? starts.GetAt(0) : 0;
            const int end = starts.GetCount() > 1 ? starts.GetAt(1) : vertices.GetCount();
            AddXMLPolygon(geometry, vertices, first, end - first);
        }
    }
    if (values.GetCount() > 3 && values.GetAt(3).ToInt() == 3)
        wall->RemoveChildrenNamed(NString("Orientation"));
    if (!WithDoors) wall->RemoveChildrenNamed(NString("Doors"));
    return 0;
}

int NLinkXML::AddXMLWindow(NXMLNode* parent, const NStringArray& values, const NPointList& vertices) {
    AddXMLOpening(parent, "Window", WindowKeys, values, vertices);
    return 0;
}

int NLinkXML::AddXMLDoor(NXMLNode* parent, const NStringArray& values, const NPointList& vertices) {
    if (WithDoors) AddXMLOpening(parent, "Door", DoorKeys, values, vertices);
    return 0;
}

// An opening's geometry is one polygon of all the vertices given.
void NLinkXML::AddXMLOpening(NXMLNode* parent, const char* name, const NStringArray& keys,
                             const NStringArray& values, const NPointList& vertices) {
    NXMLNode* opening = AddKeyedElement(parent, name, keys, values);
    if (!opening || !WithGeometry) return;
    NXMLNode* geometry = opening->AddChild(NString("Geometry"), NString()).second;
    if (!geometry) return;
    geometry->SetClosed();
    AddXMLPolygon(geometry, vertices, 0, vertices.GetCount());
}

int NLinkXML::AddXMLPolygon(NXMLNode* parent, const NPointList& vertices, int first, int count) {
    if (!WithGeometry) return 0;
    NXMLNode* polygon = parent->AddChild(NString("Polygon"), NString()).second;
    if (!polygon) return 0;
    polygon->SetClosed();
    NStringArray texts;
    for (int i = first; i < first + count && i < vertices.GetCount(); ++i) {
        if (i < 0) continue;
        const NVec3& point = vertices[i];
        texts.SetCount(0);
        NString text;
        text.SetFromReal(point.x);
        texts.Add(text);
        text.SetFromReal(point.y);
        texts.Add(text);
        text.SetFromReal(point.z);
        texts.Add(text);
        polygon->AddNamedGroup(NString("Vertex"), VertexKeys, texts);
        if (NXMLNode* vertex = polygon->GetLastChild()) vertex->SetClosed();
    }
    parent->SetClosed();
    return 0;
}
