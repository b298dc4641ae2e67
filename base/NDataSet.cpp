// NDataSet: the construction defaults that a data set keeps until an owner
// describes what it shows.
#include "base/NDataSet.h"

namespace {

const char* const kUnknownMode = "Unknown";
const char* const kUndefinedType = "UND";
// The first title keeps the system's own spelling.
const char* const kDefaultWindowTitle = "WindowbTitle not defined before call";
const char* const kDefaultDataTitle = "Data Title not defined before call";

}  // namespace

NDataSet::NDataSet()
    : m_typeText(kUndefinedType), m_windowTitle(kDefaultWindowTitle), m_dataTitle(kDefaultDataTitle) {
    // Preset 0 is taken as preset 1: 24 values, all "0".
    m_descriptor.DefineFromCode(NString(kUnknownMode), 0);
    m_columns.SetCount(0);
}
