// Placeholders of the NLinkXML members not built yet; each returns its failure
// value so that a call is noticed.
#include "xml/NLinkXML.h"

// ---- Export and Zolt -----------------------------------------------------------
int NLinkXML::ConvertDorvexToNBDM(const NString&, const NString&) { return 9999; }
int NLinkXML::ConvertZoltFileToNBDM(const NString&, const NString&, const NString&, int) { return 9999; }
int NLinkXML::RealizeConversionZOLTToNBDM(const NString&, NZoltPolygonCollector*) { return 9999; }
int NLinkXML::WriteZoltDefaults(NXMLNode*, NTextPairMap&) { return 9999; }
NString NLinkXML::GetZoltAzimuth(const NString&) const { return NString("0"); }
void NLinkXML::ClassifyZoltFace(const NString&, const NString&, const NString&, const NString&, NString&,
                                NString&, NString&, NString&, NString&) {}
int NLinkXML::GetZoltPolygonData(const NXMLNode*, NPointList&, NString&, NZoltPolygonCollector*) {
    return 9999;
}
int NLinkXML::GetZoltFaceGeometry(const NXMLNode*, NPointList&, NString&, NZoltPolygonCollector*) {
    return 9999;
}
int NLinkXML::GetZoltElementGeometry(const NXMLNode*, NPointList&, NString&, NString&, NString&, NString&,
                                     NString&, NZoltPolygonCollector*) {
    return 9999;
}
int NLinkXML::AddXMLMaterial(NXMLNode*, const NStringArray&) { return 0; }
int NLinkXML::AddXMLWallType(NXMLNode*, const NStringArray&) { return 0; }
int NLinkXML::AddXMLDoorType(NXMLNode*, const NStringArray&) { return 0; }
int NLinkXML::AddXMLWindType(NXMLNode*, const NStringArray&) { return 0; }
int NLinkXML::AddXMLWall(NXMLNode*, const NStringArray&, const NPointList&, const NShortArray&) { return 0; }
int NLinkXML::AddXMLWindow(NXMLNode*, const NStringArray&, const NPointList&) { return 0; }
int NLinkXML::AddXMLDoor(NXMLNode*, const NStringArray&, const NPointList&) { return 0; }
int NLinkXML::AddXMLPolygon(NXMLNode*, const NPointList&, int, int) { return 0; }
