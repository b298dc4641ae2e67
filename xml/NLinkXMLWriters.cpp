// The NBDM element writers shared by the Dorvex export and the Zolt conversion:
// each adds one element with its values, in the document's fixed order, to a
// parent node.
#include "xml/NLinkXML.h"

namespace {

const char* const kMaterialNames[] = {"ID", "Name", "Conductivity", "Capacity", "Density"};
// Wall types and door types share this list, so the callers of both pass their values in one
// order: ID, name, the two ABS values, the layer IDs, the thicknesses.
const char* const kLayeredTypeNames[] = {"ID", "Name", "ABSFront", "ABSBack", "Layers", "Thicknesses"};
const char* const kWindowTypeNames[] = {"ID",
                                        "Name",
                                        "Neutral_ID",
                                        "N_glazings",
                                        "U_glazings",
                                        "U_frame",
                                        "Solar_absorptance_glazing",
                                        "Glazing_fraction"};

// The element with a closed value child per name (empty past the end of the
// values); the element and its parent are closed too.
NXMLNode* AddElement(NXMLNode* parent, const char* name, const NStringArray& names,
                     const NStringArray& values) {
    // A negative result means that nothing was added. Otherwise the new element is the parent's
    // last child, and that position is how it is found again, so the group must go in at the end.
    NXMLNode* element =
        parent->AddNamedGroup(NString(name), names, values) < 0 ? nullptr : parent->GetLastChild();
    if (element) element->SetClosed();
    parent->SetClosed();
    return element;
}

}  // namespace

// The result is 0 even when AddElement returned null. A caller that has to know compares the
// parent's child count before and after, as the Zolt conversion does for walls and openings.
int NLinkXML::AddXMLMaterial(NXMLNode* parent, const NStringArray& values) {
    AddElement(parent, "Layer", NStringArray::FromTexts(kMaterialNames), values);
    return 0;
}

int NLinkXML::AddXMLWallType(NXMLNode* parent, const NStringArray& values) {
    AddElement(parent, "Wall_Type", NStringArray::FromTexts(kLayeredTypeNames), values);
    return 0;
}

int NLinkXML::AddXMLDoorType(NXMLNode* parent, const NStringArray& values) {
    AddElement(parent, "Door_Type", NStringArray::FromTexts(kLayeredTypeNames), values);
    return 0;
}

int NLinkXML::AddXMLWindType(NXMLNode* parent, const NStringArray& values) {
    AddElement(parent, "Window_Type", NStringArray::FromTexts(kWindowTypeNames), values);
    return 0;
}

// The wall goes in with its value children first, then gets its geometry, and last loses the
// children that do not apply. A wall that could not be added also gives 0.
int NLinkXML::AddXMLWall(NXMLNode* parent, const NStringArray& values, const NPointList& vertices,
                         const NShortArray& starts) {
    NXMLNode* wall = AddElement(parent, "Wall", WallKeys, values);
    if (!wall) return 0;
    // Polygon 0 of the set: its vertices run up to the next start. A wall
    // without corners gets no Geometry rather than an empty Polygon.
    const int first = starts.GetCount() > 0 ? starts.GetAt(0) : 0;
    // With starts {0, 4} the polygon takes vertices 0 to 3. With fewer than two starts it runs to
    // the end of the vertices.
    const int end = starts.GetCount() > 1 ? starts.GetAt(1) : vertices.GetCount();
    if (WithGeometry && end > first && first < vertices.GetCount()) {
        if (NXMLNode* geometry = AddClosedChild(wall, "Geometry"))
            AddXMLPolygon(geometry, vertices, first, end - first);
    }
    // Value 3 is the category. The Zolt conversion puts 3 there for a partition between two zones,
    // and such a wall carries no Orientation. The child exists already, so it has to be taken out
    // again.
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
    // With doors off nothing is added and the result is still 0, so an unchanged child count does
    // not prove a failure here.
    if (WithDoors) AddXMLOpening(parent, "Door", DoorKeys, values, vertices);
    return 0;
}

// An opening's geometry is one polygon of all the vertices given.
void NLinkXML::AddXMLOpening(NXMLNode* parent, const char* name, const NStringArray& keys,
                             const NStringArray& values, const NPointList& vertices) {
    NXMLNode* opening = AddElement(parent, name, keys, values);
    // The opening itself stays in the document when geometry is off or there are no vertices; just
    // its Geometry is left out.
    if (!opening || !WithGeometry || vertices.GetCount() == 0) return;
    NXMLNode* geometry = AddClosedChild(opening, "Geometry");
    if (geometry) AddXMLPolygon(geometry, vertices, 0, vertices.GetCount());
}

int NLinkXML::AddXMLPolygon(NXMLNode* parent, const NPointList& vertices, int first, int count) {
    if (!WithGeometry) return 0;
    NXMLNode* polygon = AddClosedChild(parent, "Polygon");
    if (!polygon) return 0;
    NStringArray texts;
    // The range is clipped to the vertices present: first 2 and count 4 on a list of 5 writes
    // vertices 2, 3 and 4.
    for (int i = first; i < first + count && i < vertices.GetCount(); ++i) {
        if (i < 0) continue;
        const NVec3& point = vertices[i];
        // The array is reused for each point. Unless it is emptied, the coordinates of earlier
        // points would stay in front of this point's.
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

// Builds the nesting Building_Project, Buildings, Building and returns the innermost node, to
// which the caller adds types and zones. The ID and Name of the building are fixed, since the
// frame holds a single one.
NXMLNode* NLinkXML::AddBuildingFrame(NXMLNode& root, const NString& projectName, const NString& writtenBy) {
    NXMLNode* project = AddClosedChild(&root, "Building_Project");
    AddClosedChild(project, "Name", projectName);
    AddClosedChild(project, "Written_By", writtenBy);
    NXMLNode* building = AddClosedChild(AddClosedChild(project, "Buildings"), "Building");
    AddClosedChild(building, "ID", NString("1"));
    AddClosedChild(building, "Name", NString("XML Building"));
    return building;
}
