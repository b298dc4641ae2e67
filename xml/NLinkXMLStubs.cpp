// Placeholders of the NLinkXML members not built yet; each returns its failure
// value so that a call is noticed.
#include "xml/NLinkXML.h"

// ---- Export and Zolt -----------------------------------------------------------
