// NNeutFrmt: named values, generated variable names and the last stage of a
// conversion (sorting, processing and executing the command table).
#include "nfmt/NNeutFrmt.h"

#include "base/NConstants.h"
#include "model/NKeywords.h"

namespace {

// Gives each distinct pair of type and value one variable and runs the finished command table.
// DefineValue looks the pair up, and on a miss builds a name, writes the LET line into m_nfmt and
// records the pair for the next call. The numbers in generated names come from a static counter
// that all objects share and ResetData leaves running. ConvertNFMTToDorvex comes last, once the
// lines are in the table, and passes the table's messages on to this object.
const char kConvertContext[] = "NNeutFrmt::ConvertNFMTToDorvex";

// How a type's variables are named. Only NamedNumbered always takes a number; the other forms rely
// on the given name to tell two variables apart.
struct NNameRule {
    const char* type;
    enum Form { Named, NamedNumbered, Degrees, SetPoint, Mirror } form;
};

// Types whose name is not the plain numbered form, first match wins.
const NNameRule kNameRules[] = {
    {"MATERIAL", NNameRule::Named},       {"LAYER", NNameRule::NamedNumbered},
    {"SLOPE", NNameRule::Degrees},        {"POWER", NNameRule::Named},
    {"AIRCHANGE", NNameRule::Named},      {"REPARTITION", NNameRule::Named},
    {"TEMPERATURE", NNameRule::SetPoint}, {"HUMIDITY", NNameRule::SetPoint},
    {"MIRROR", NNameRule::Mirror},
};

}  // namespace

int64_t NNeutFrmt::s_nameCounter = 0;

NNeutFrmt::NNeutFrmt() = default;

NNeutFrmt::~NNeutFrmt() = default;

// Names handed out before the reset can come up again, so a table that still holds them must not
// be filled further.
void NNeutFrmt::ResetNameCounter() {
    s_nameCounter = 0;
}

// The zero byte keeps the two parts apart: without it "AB" with "C" and "A" with "BC" would give
// the same key.
std::string NNeutFrmt::MakeKey(const NString& type, const NString& value) {
    std::string key(type.GetText());
    key.push_back('\0');
    key.append(value.GetText());
    return key;
}

// Named values and commands must go together: a value left behind would make DefineValue return a
// name whose LET line is gone.
void NNeutFrmt::ResetData() {
    RemoveAllNamedValues();
    m_nfmt.RemoveAllCommands();
    m_nfmt.RemoveAllEntities();
    m_nfmt.RemoveAllOrders();
    m_nfmt.RemoveAllRegions();
    m_nfmt.SetFrenchFlag(GetFrenchFlag());
    m_nfmt.GetErrors().SetFrenchFlag(GetFrenchFlag());
}

// SLOPE with "90" gives DVX_SLOPE_90_DEG. A type without a rule ignores the name: LENGTH gives
// DVX_LENGTH_0, then DVX_LENGTH_1.
NString NNeutFrmt::BuildVariableName(const NString& type, const NString& name) {
    const NString prefix = GetDvxPrefix();
    NNameRule::Form form = NNameRule::NamedNumbered;
    bool numberedOnly = true;
    for (const NNameRule& rule : kNameRules) {
        if (type.IsEqualText(rule.type)) {
            form = rule.form;
            numberedOnly = false;
            break;
        }
    }
    // A set point without a name would be the same for every caller, so it falls back to a number.
    if (numberedOnly || (form == NNameRule::SetPoint && name.IsEmpty()))
        return prefix + type + NS_UNDERSCORE + NString(std::to_string(s_nameCounter++).c_str());
    switch (form) {
        case NNameRule::Named:
            return prefix + type + NS_UNDERSCORE + name;
        case NNameRule::NamedNumbered:
            return prefix + type + NS_UNDERSCORE + name + NS_UNDERSCORE +
                   NString(std::to_string(s_nameCounter++).c_str());
        case NNameRule::Degrees:
            return prefix + type + NS_UNDERSCORE + name + "_DEG";
        // Here the name comes before the type, as in DVX_Hall_TEMPERATURE_SetPoint.
        case NNameRule::SetPoint:
            return prefix + name + NS_UNDERSCORE + type + "_SetPoint";
        // The one form without the prefix.
        case NNameRule::Mirror:
            return name + "_MIRROR";
    }
    return NString();
}

// Does not trim, while the records are stored trimmed, so " 90" is not found here; DefineValue
// trims first.
NString NNeutFrmt::FindValueName(const NString& type, const NString& value) const {
    const auto found = m_namedValueIndex.find(MakeKey(type, value));
    return found == m_namedValueIndex.end() ? NS_MARK_UNDEF : m_namedValues[found->second].name;
}

// The index stores the position the record is about to take, and the list grows only if the key
// was new. A duplicate therefore changes neither.
void NNeutFrmt::AddNamedValue(const NString& type, const NString& name, const NString& value) {
    NTextTriple record{type, name, value};
    record.type.TrimSpaces();
    record.name.TrimSpaces();
    record.value.TrimSpaces();
    if (m_namedValueIndex
            .emplace(MakeKey(record.type, record.value), static_cast<int32_t>(m_namedValues.size()))
            .second)
        m_namedValues.push_back(record);
}

// The pointer leads into the vector, so it must not be kept across a call that adds or removes
// named values.
const NTextTriple* NNeutFrmt::GetNamedValue(int i) const {
    return i >= 0 && i < GetNamedValueCount() ? &m_namedValues[i] : nullptr;
}

void NNeutFrmt::RemoveAllNamedValues() {
    m_namedValues.clear();
    m_namedValueIndex.clear();
}

NString NNeutFrmt::DefineValue(const NString& type, const NString& value) {
    // Looked up, named and stored in the same trimmed form, so that " 90" and
    // "90" are one value and no name carries a blank.
    NString trimmedType = type;
    trimmedType.TrimSpaces();
    NString trimmed = value;
    trimmed.TrimSpaces();
    NString name = FindValueName(trimmedType, trimmed);
    if (!name.IsEqual(NS_MARK_UNDEF)) return name;
    // Built only after the lookup failed, so a repeated value uses up no number.
    name = BuildVariableName(trimmedType, trimmed);
    m_nfmt.AddCommandLine(NS_LET, name, trimmedType, trimmed);
    AddNamedValue(trimmedType, name, trimmed);
    return name;
}

// The type is part of the key: "0.08" as absorption and as emission gives two variables.
NString NNeutFrmt::DefineAbsorption(const NString& value) {
    return DefineValue(NS_ABSORPTION, value);
}

NString NNeutFrmt::DefineEmission(const NString& value) {
    return DefineValue(NS_EMISSION, value);
}

NString NNeutFrmt::DefineThermalExcCoeff(const NString& value) {
    return DefineValue(NS_THERMAL_EXC_COEFF, value);
}

NString NNeutFrmt::DefinePourcentage(const NString& value) {
    return DefineValue(NS_POURCENTAGE, value);
}

NString NNeutFrmt::DefineUFactor(const NString& value) {
    return DefineValue(NS_UFACTOR, value);
}

NString NNeutFrmt::DefineSlope(const NString& value) {
    return DefineValue(NS_SLOPE, value);
}

NString NNeutFrmt::DefineAzimuth(const NString& value) {
    return DefineValue(NS_AZIMUTH, value);
}

NString NNeutFrmt::DefineLength(const NString& value) {
    return DefineValue(NS_LENGTH, value);
}

NString NNeutFrmt::GetCommandFromName(const NString& name) const {
    return m_nfmt.GetCommandFromName(name);
}

// Returns 0 or the code of the stage that failed; a failure in one stage skips those after it.
int NNeutFrmt::ConvertNFMTToDorvex(const NString& outputPath) {
    // Taken before the run, so that errors already in the table are not mistaken for a message of
    // a failing stage.
    const int errorsBefore = m_nfmt.GetErrorCount();
    NString message;
    int code = m_nfmt.SortCommandLines();
    if (code != 0) {
        AddError(code, NString(kConvertContext));
    } else {
        m_nfmt.ProcessCommands(1, code, message);
        if (code == 0) {
            PrintText(NString("Step 7/7\n"));
            code = m_nfmt.ExecuteDORVEXCommands(outputPath);
        }
        // A failing stage that left no message of its own would end the
        // conversion without a word in the report.
        if (code != 0 && m_nfmt.GetErrorCount() == errorsBefore)
            AddError(code, message.IsEmpty() ? NString(kConvertContext) : message);
    }
    // Done on success and on failure alike, so the caller finds the table's messages here either
    // way.
    GetWarnings().AppendList(m_nfmt.GetWarnings());
    AddErrorCount(m_nfmt.GetErrorCount());
    GetErrors().AppendList(m_nfmt.GetErrors());
    return code;
}
