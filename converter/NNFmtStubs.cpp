// Placeholders for the parts of NNFmtData built later: the pipeline, the line
// checks, the execution, entity parsing, entity orders, object creation and the
// SKELETON step. Each reports failure (or, for the SKELETON step, that nothing
// was expanded) so that the library links and callers stop cleanly.
#include "converter/NNFmtData.h"

namespace {
constexpr int kNotBuilt = 9999;
}


void NNFmtData::MakeVertexText(const NVec3&, int, const NVec3&, NString&, NVec3&) {}


