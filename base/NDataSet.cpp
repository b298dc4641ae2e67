// NDataSet: the construction defaults that a data set keeps until an owner
// describes what it shows, and its value columns.
#include "base/NDataSet.h"

#include "base/NVLibData.h"

namespace {

// Goes to the descriptor as its mode text in the constructor, while kUndefinedType only fills the
// data set's own type text.
const char* const kUnknownMode = "Unknown";
const char* const kUndefinedType = "UND";
// The first title keeps the system's own spelling.
const char* const kDefaultWindowTitle = "WindowbTitle not defined before call";
const char* const kDefaultDataTitle = "Data Title not defined before call";

}  // namespace

// The two titles are readable placeholders, so a set shown before SetWindowTitle or SetDataTitle
// was called says so on the display instead of staying blank.
NDataSet::NDataSet()
    : m_typeText(kUndefinedType), m_windowTitle(kDefaultWindowTitle), m_dataTitle(kDefaultDataTitle) {
    // Preset 0 is taken as preset 1: 24 values, all "0".
    m_descriptor.DefineFromCode(NString(kUnknownMode), 0);
    m_columns.SetCount(0);
}

int NDataSet::AddColumn(int variableCode, const NString& name, const NString& label, const NString& unit,
                        uint8_t flag, int first, int second) {
    const int index = m_columns.GetCount();
    // The old count is the new column's index, and a refused growth returns before any record is
    // touched.
    if (!m_columns.SetCountKeep(index + 1)) return -1;
    NDataColumn& column = m_columns.GetAt(index);
    // Resets the whole record first, since number, leftOut and readOnly have no parameter here and
    // must start from their defaults.
    column = NDataColumn();
    column.variableCode = variableCode;
    // Without a library, even a code of 1 or more falls back to the caller's label and unit, while
    // the column still keeps that code.
    if (variableCode >= 1 && m_variables) {
        column.label = m_variables->GetVariableLabel(variableCode);
        column.unit = m_variables->GetVariableUnit(variableCode);
    } else {
        column.label = label;
        column.unit = unit;
    }
    column.name = name;
    // Only names that come in here are stripped; SetColumnName stores its text as given.
    column.name.StripTrailingZeros();
    column.flag = flag;
    column.first = first;
    column.second = second;
    column.rangeStart = -1;
    column.rangeEnd = 0;
    return index;
}

int NDataSet::AddColumnWithRange(int variableCode, const NString& name, const NString& label, int& lower, int upper,
                                 int flag) {
    // The flag is cut to eight bits, so 256 arrives as 0.
    const int index = AddColumn(variableCode, name, label, NString(), static_cast<uint8_t>(flag), 0, 0);
    // A refused column must stop here, because -1 is no index for GetAt.
    if (index < 0) return index;
    m_columns.GetAt(index).rangeStart = lower;
    m_columns.GetAt(index).rangeEnd = upper;
    return index;
}

void NDataSet::SetColumnName(const int& index, const NString& name) {
    if (index < 0 || index >= m_columns.GetCount()) return;
    m_columns.GetAt(index).name = name;
}
