// Fuzzes the WINDOW 4 glazing library reader: the input as "W4-lib.dat" of the
// working directory, looked up by window ID, by position, and read whole for
// the glazing sets of the default values.
#include <cstddef>
#include <cstdint>

#include "fuzz/NFuzzFolder.h"
#include "nfmt/NNeutFrmt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NFuzzFolder::Get().Write("W4-lib.dat", data, size);
    NNeutFrmt converter;
    converter.ReadW4LibWindow(11, -1);
    converter.ReadW4LibWindow(-1, 1);
    converter.ReadW4LibWindow(-1, -1);
    converter.DefineDefaultValues(true);
    return 0;
}
