// Fuzzes the default-data file reader: the input as "default.txt" of the
// working folder.
#include <cstddef>
#include <cstdint>

#include "fuzz/NFuzzFolder.h"
#include "nfmt/NNeutFrmt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const NFuzzFolder& folder = NFuzzFolder::Get();
    folder.Write("default.txt", data, size);
    NNeutFrmt converter;
    converter.ReadDefaultDataFile(folder.Directory());
    return 0;
}
