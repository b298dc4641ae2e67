// Fuzzes the Zolt XML conversion on the road of Tessiv's codes 4 and 6: the
// input turned into NBDM beside it as "converted_" + its name, then, when that
// succeeded, on to Dorvex data. An input of odd length keeps geometry and doors
// (codes 5 and 7), one of even length leaves them out.
#include <cstddef>
#include <cstdint>

#include "fuzz/NFuzzFolder.h"
#include "xml/NLinkXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const NFuzzFolder& folder = NFuzzFolder::Get();
    const NString input = folder.Write("house.xml", data, size);
    const NString converted = folder.Path("converted_house.xml");
    NLinkXML link;
    link.SetFrenchFlag(0);
    link.GetErrors().SetFrenchFlag(0);
    link.WithGeometry = size % 2 ? 1 : 0;
    link.WithDoors = size % 2 ? 1 : 0;
    if (link.ConvertZoltFileToNBDM(folder.Directory(), input, converted, 0) != 0) return 0;
    link.ConvertNBDMToDorvex(folder.Directory(), converted, folder.Path("house.dvx"));
    return 0;
}
