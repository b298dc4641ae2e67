// Fuzzes the NBDM XML import on the road of Tessiv's code 1. An input of odd
// length is converted to ".mrv", which also reads the polygons, one of even
// length to ".dvx".
#include <cstddef>
#include <cstdint>

#include "fuzz/NFuzzFolder.h"
#include "xml/NLinkXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const NFuzzFolder& folder = NFuzzFolder::Get();
    const NString input = folder.Write("house.xml", data, size);
    NLinkXML link;
    link.SetFrenchFlag(0);
    link.GetErrors().SetFrenchFlag(0);
    link.ConvertNBDMToDorvex(folder.Directory(), input, folder.Path(size % 2 ? "house.mrv" : "house.dvx"));
    return 0;
}
