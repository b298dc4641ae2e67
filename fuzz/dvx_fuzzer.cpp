// Fuzzes the reading of Dorvex's building data file on the road of Tessiv's
// code 2: the input read as a building and exported to NBDM XML.
#include <cstddef>
#include <cstdint>

#include "fuzz/NFuzzFolder.h"
#include "xml/NLinkXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const NFuzzFolder& folder = NFuzzFolder::Get();
    const NString input = folder.Write("building.dvx", data, size);
    NLinkXML link;
    link.SetFrenchFlag(0);
    link.GetErrors().SetFrenchFlag(0);
    link.ConvertDorvexToNBDM(input, folder.Path("building.xml"));
    return 0;
}
