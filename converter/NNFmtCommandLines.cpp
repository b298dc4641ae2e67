// Command lines as the converters generate them: composed from a command word,
// a name, a type and a value, and appended to the command table.
#include "converter/NNFmtData.h"
#include "model/NKeywords.h"

namespace {

// In the order in which a type word is tested.
const NString* const kBuildingSettings[] = {
    &NS_ALBEDO,    &NS_INITIALIZATION_DAYS, &NS_PRECISION, &NS_TIME_STEP,    &NS_SCREEN_STEP, &NS_FILE_STEP,
    &NS_MAX_ITERATIONS, &NS_FIRST_DAY,     &NS_LAST_DAY,  &NS_CURRENT_ZONE, &NS_WEATHER,
};

bool IsBuildingSetting(const NString& type) {
    for (const NString* setting : kBuildingSettings)
        if (type.IsEqual(*setting)) return true;
    return false;
}

constexpr int kTableFull = 9999;

}  // namespace

NString NNFmtData::BuildCommandLine(const NString& command, const NString& name, const NString& type,
                                    const NString& value) {
    NString line(command);
    line.AppendText(" ");
    if (IsBuildingSetting(type)) {
        // The setting form carries the name as the setting's value; the value is not written.
        line.AppendText(NS_BUILDING.GetText());
        line.AppendText(".");
        line.AppendText(type.GetText());
        line.AppendText(" = ");
        line.AppendText(name.GetText());
        return line;
    }
    line.AppendText(name.GetText());
    line.AppendText(" = ");
    line.AppendText(type.GetText());
    line.AppendText("(");
    line.AppendText(value.GetText());
    line.AppendText(")");
    return line;
}

int NNFmtData::AddCommandLine(const NString& command, const NString& name, const NString& type,
                              const NString& value) {
    const NString line = BuildCommandLine(command, name, type, value);
    const int row = m_commands.AppendRow();
    if (row < 0) {
        // A full table would otherwise lose the line without a word.
        AddError(kTableFull, NString("NNFmtData::AddCommandLine : command table full, line lost: ") + line);
        return -1;
    }
    m_commands.SetCell(row, 0, line);
    return row;
}
