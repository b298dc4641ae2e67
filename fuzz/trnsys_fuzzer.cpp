// Fuzzes the TRNSYS Type 56 import on the road of Tessiv's code 3.
#include <cstddef>
#include <cstdint>

#include "fuzz/NFuzzFolder.h"
#include "trnsys/NLinkTRNSYS.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const NFuzzFolder& folder = NFuzzFolder::Get();
    const NString input = folder.Write("building.bui", data, size);
    NLinkTRNSYS link;
    link.ConvertTRNSYSToDorvex(input, folder.Path("building.dvx"));
    return 0;
}
