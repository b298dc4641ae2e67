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
