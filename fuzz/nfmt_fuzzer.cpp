// Fuzzes the neutral-format reader and its execution on the road of Tessiv's
// codes 8 and 9. An input of odd length is converted to ".mrv", which keeps the
// geometry lines, one of even length to ".dvx", which filters them out.
#include <cstddef>
#include <cstdint>

#include "converter/NNFmtData.h"
#include "fuzz/NFuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const NFuzzFolder& folder = NFuzzFolder::Get();
    const NString input = folder.Write("house.txt", data, size);
    NNFmtData nfmt;
    nfmt.ConvertNeutralToDORVEXFormat(input, folder.Path(size % 2 ? "house.mrv" : "house.dvx"));
    return 0;
}
