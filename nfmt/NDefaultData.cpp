// The default-data file of the converters and the default values and
// materials they refer to by name.
#include <string>
#include <vector>

#include "base/NConstants.h"
#include "model/NKeywords.h"
#include "nfmt/NNeutFrmt.h"
#include "platform/NPlatform.h"

namespace {

// Fills the command table m_nfmt with LET lines that the rest of a conversion can refer to by
// name. ReadDefaultDataFile takes them from a text file and closes with the default slope and
// azimuth; DefineDefaultValues writes built-in glass, gas and glazing values and, if asked, one
// glazing set per library record. Composite values hold the names of their parts rather than
// numbers, so the static name getters tie a definition to its users. These lines go straight into
// the table and are not recorded as named values.
const char kDefaultDataFile[] = "default.txt";
const char kForbiddenType[] = "Forbidden type in default data file ";
constexpr int kUndefinedTypeCode = 18206;
constexpr int kForbiddenTypeCode = 9999;

}  // namespace

// The directory is joined to the file name as it stands, so it must be empty or end with a
// separator. A file that cannot be read returns at once, before the default slope and azimuth are
// written; a bad line does not stop the reading.
int NNeutFrmt::ReadDefaultDataFile(const NString& directory) {
    const NString path = directory + kDefaultDataFile;
    NTableFile table;
    int code = 0;
    NString message;
    if (NNFmtData::ReadNFMTFile(GetFrenchFlag(), path, table, code, message) != 0) {
        // The reader's own text: its codes have none in the message table.
        if (message.IsEmpty()) NNFmtData::SetMessage(GetFrenchFlag(), code, path, NS_EMPTY, message);
        AddError(code, message);
        return code;
    }
    int result = 0;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        const NString line = NNFmtData::RemoveComment(table.GetCellText(row, 0));
        // Lines without an equal sign as third word are skipped without an error. The first word
        // is not looked at, so it need not be LET.
        if (line.IsBlank() || !GetNthWord(line, 3).IsEqual(NS_EQUAL)) continue;
        // The prefix is added here, so a name NORTH in the file becomes DVX_NORTH in the table and
        // has to be referred to in that form.
        const NString name = GetDvxPrefix() + GetNthWord(line, 2);
        const NString value = GetValueAfterEqualSign(line);
        const NString keywordClass = NNFmtData::GetKeywordClass(value);
        int failure = 0;
        if (keywordClass.IsEqual(NS_AZIMUTH)) {
            NStringArray arguments;
            GetArgumentList(value, arguments);
            // Only the first argument is kept; an azimuth without arguments is still written, with
            // an empty value.
            m_nfmt.AddCommandLine(NS_LET, name, NS_AZIMUTH,
                                  arguments.GetCount() > 0 ? arguments[0] : NS_EMPTY);
        } else if (keywordClass.IsEqual(NS_MARK_T)) {
            failure = kUndefinedTypeCode;
            NNFmtData::SetMessage(GetFrenchFlag(), failure, value, NS_EMPTY, message);
            AddError(failure, message);
        } else {
            failure = kForbiddenTypeCode;
            AddError(failure, NString(kForbiddenType) + name + NS_COLON_SPACED + keywordClass);
        }
        // Every bad line is reported; the first one gives the result.
        if (result == 0) result = failure;
    }
    // Written after the file's own lines and even when some of those were refused, so both names
    // exist whenever the file could be read.
    m_nfmt.AddCommandLine(NS_LET, GetDefaultSlopeName(), NS_SLOPE, GetDefaultSlopeValue());
    m_nfmt.AddCommandLine(NS_LET, GetDefaultAzimuthName(), NS_AZIMUTH, GetDefaultAzimuthValue());
    return result;
}

// Returns 0, or 9999 when the glazing library cannot be read; the built-in values are already in
// the table by then. A second call without ResetData in between adds the same lines again.
int NNeutFrmt::DefineDefaultValues(bool withLibrary) {
    // Name and value are own copies because the getters return temporaries; the type only refers
    // to the keyword text.
    struct NDefault {
        NString name;
        const NString& type;
        NString value;
    };
    // The coating's value is three variable names in the order absorption, emission, exchange
    // coefficient, not their numbers.
    const NString painting = GetDefaultGlassAbsorptionName() + NS_SEMICOLON + GetDefaultGlassEmissionName() +
                             NS_SEMICOLON + GetDefaultGlassThermalExcCoeffName();
    const NString glassLayer = GetDefaultGlassLayerName();
    const NString gasLayer = GetDefaultGlazingGasLayerName();
    const NString coating = GetDefaultGlassPaintingName();
    // Each part stands before the entries that name it: material and width before their layer,
    // layers and coating before the sandwiches. Keep that order when adding an entry.
    const NDefault defaults[] = {
        {GetUnitLengthName(), NS_LENGTH, GetUnitLengthValue()},
        {GetDefaultGlassName(), NS_MATERIAL, GetDefaultGlassMaterialValue()},
        {GetDefaultGlassAbsorptionName(), NS_ABSORPTION, GetDefaultGlassAbsorptionValue()},
        {GetDefaultGlassEmissionName(), NS_EMISSION, GetDefaultGlassEmissionValue()},
        {GetDefaultGlassThermalExcCoeffName(), NS_THERMAL_EXC_COEFF, GetDefaultGlassThermalExcCoeffValue()},
        {coating, NS_COATING, painting},
        {GetDefaultGlassWidthName(), NS_LENGTH, GetDefaultGlassWidthValue()},
        {glassLayer, NS_LAYER, GetDefaultGlassName() + NS_SEMICOLON + GetDefaultGlassWidthName()},
        {GetDefaultGlazingGasName(), NS_MATERIAL, GetDefaultGlazingGasValue()},
        {GetDefaultGlazingGasWidthName(), NS_LENGTH, GetDefaultGlazingGasWidthValue()},
        {gasLayer, NS_LAYER, GetDefaultGlazingGasName() + NS_SEMICOLON + GetDefaultGlazingGasWidthName()},
        {GetDefaultBigPowerName(), NS_POWER, GetDefaultBigPowerValue()},
        // The window importers name these two as the sandwich of a window type.
        {GetDefaultGlassSandwichSinglePaneName(), NS_SANDWICH,
         coating + NS_SEMICOLON + glassLayer + NS_SEMICOLON + coating},
        {GetDefaultGlassSandwichDoublePaneName(), NS_SANDWICH,
         coating + NS_SEMICOLON + glassLayer + NS_SEMICOLON + gasLayer + NS_SEMICOLON + glassLayer +
             NS_SEMICOLON + coating},
    };
    // Since AddNamedValue is not called, DefineValue does not find these: DefineLength("0.003")
    // writes a second line under a numbered name, although the default glass width has the same
    // value.
    for (const NDefault& d : defaults) m_nfmt.AddCommandLine(NS_LET, d.name, d.type, d.value);
    if (!withLibrary) return 0;

    // One glass layer per glazing, gas between them, the glass painting on both sides.
    std::vector<NW4Window> records;
    if (!ReadW4LibRecords(records)) return 9999;
    for (const NW4Window& record : records) {
        // The count is held as text. A record with a count below 1 is left out, as its sandwich
        // would be two coatings with nothing between them.
        const int glazings = record.Glazings.GetInt();
        if (glazings < 1) continue;
        const NString key(record.WindowId);
        NString sandwich = coating;
        // The second bound keeps k inside Thickness, which has 5 entries: a record that states 7
        // glazings would get 5 layers.
        for (int k = 0; k < glazings && k < NW4Window::kMaxLayers; ++k) {
            // Layer numbers start at 1 while k starts at 0: for window 12 the first width is
            // DVX_LIB_GLS_LAYER_WIDTH_12_1, holding Thickness[0].
            const NString width = GetLibGlsLayerWidthName(key).PlusInt(k + 1);
            const NString layer = GetLibGlsLayerName(key).PlusInt(k + 1);
            m_nfmt.AddCommandLine(NS_LET, width, NS_LENGTH, record.Thickness[k]);
            m_nfmt.AddCommandLine(NS_LET, layer, NS_LAYER, GetDefaultGlassName() + NS_SEMICOLON + width);
            // Gas goes in front of each pane but the first, so n panes get n - 1 gas layers. All
            // records share the default gas layer, whatever their window.
            if (k > 0) sandwich = sandwich + NS_SEMICOLON + gasLayer;
            sandwich = sandwich + NS_SEMICOLON + layer;
        }
        // The closing coating is added here. Two glazings give coating;layer 1;gas;layer
        // 2;coating, the same pattern as the default double pane.
        m_nfmt.AddCommandLine(NS_LET, GetLibGlsSandwichName(key), NS_SANDWICH,
                              sandwich + NS_SEMICOLON + coating);
    }
    return 0;
}

NString NNeutFrmt::GetDefaultDataDirectory() {
    // An unreadable working directory leaves the bare name, still looked up there.
    const std::string directory = platform::GetCurrentDirectory();
    // The separator is added here because ReadDefaultDataFile appends the file name directly.
    return directory.empty() ? NString() : NString((directory + platform::kPathSeparator).c_str());
}
// Also used by BuildVariableName, so a change here renames the fixed names and the generated ones
// together.
NString NNeutFrmt::GetDvxPrefix() {
    return NString("DVX_");
}
// The fixed names take no number from the counter and are the same on each call, so a converter
// can refer to them without looking anything up.
NString NNeutFrmt::GetDefaultAzimuthName() {
    return GetDvxPrefix() + "DEFAULT_AZIMUTH";
}
NString NNeutFrmt::GetDefaultSlopeName() {
    return GetDvxPrefix() + "DEFAULT_SLOPE";
}
NString NNeutFrmt::GetUnitLengthName() {
    return GetDvxPrefix() + "UNIT_LENGTH";
}
NString NNeutFrmt::GetDefaultBigPowerName() {
    return GetDvxPrefix() + "DEFAULT_BIG_POWER";
}
NString NNeutFrmt::GetDefaultGlassName() {
    return GetDvxPrefix() + "DEFAULT_GLASS";
}
NString NNeutFrmt::GetDefaultGlassAbsorptionName() {
    return GetDvxPrefix() + "DEFAULT_GLASS_ABSORPTION";
}
NString NNeutFrmt::GetDefaultGlassEmissionName() {
    return GetDvxPrefix() + "DEFAULT_GLASS_EMISSION";
}
NString NNeutFrmt::GetDefaultGlassThermalExcCoeffName() {
    return GetDvxPrefix() + "DEFAULT_GLASS_THERMAL_EXC_COEFF";
}
NString NNeutFrmt::GetDefaultGlassWidthName() {
    return GetDvxPrefix() + "DEFAULT_GLASS_WIDTH";
}
NString NNeutFrmt::GetDefaultGlassPaintingName() {
    return GetDvxPrefix() + "DEFAULT_GLASS_PAINTING";
}
NString NNeutFrmt::GetDefaultGlassLayerName() {
    return GetDvxPrefix() + "DEFAULT_GLASS_LAYER";
}
NString NNeutFrmt::GetDefaultGlazingGasName() {
    return GetDvxPrefix() + "DEFAULT_GLAZING_GAS";
}
NString NNeutFrmt::GetDefaultGlazingGasWidthName() {
    return GetDvxPrefix() + "DEFAULT_GLAZING_GAS_WIDTH";
}
NString NNeutFrmt::GetDefaultGlazingGasLayerName() {
    return GetDvxPrefix() + "DEFAULT_GLAZING_GAS_LAYER";
}
NString NNeutFrmt::GetDefaultGlassSandwichSinglePaneName() {
    return GetDvxPrefix() + "DEFAULT_GLASS_SANDWICH_SINGLE_PANE";
}
NString NNeutFrmt::GetDefaultGlassSandwichDoublePaneName() {
    return GetDvxPrefix() + "DEFAULT_GLASS_SANDWICH_DOUBLE_PANE";
}
// Not a complete name: the caller appends the layer number after the last underscore.
NString NNeutFrmt::GetLibGlsLayerWidthName(const NString& key) {
    return GetDvxPrefix() + "LIB_GLS_LAYER_WIDTH_" + key + "_";
}
NString NNeutFrmt::GetLibGlsLayerName(const NString& key) {
    return GetDvxPrefix() + "LIB_GLS_LAYER_" + key + "_";
}
// Complete as it is, without a closing underscore, because a record has one sandwich.
NString NNeutFrmt::GetLibGlsSandwichName(const NString& key) {
    return GetDvxPrefix() + "LIB_GLS_SANDWICH_" + key;
}
NString NNeutFrmt::GetDefaultAzimuthValue() {
    return NString("0");
}
NString NNeutFrmt::GetDefaultSlopeValue() {
    return NString("90");
}
NString NNeutFrmt::GetUnitLengthValue() {
    return NString("1");
}
NString NNeutFrmt::GetDefaultBigPowerValue() {
    return NString("1000000");
}
NString NNeutFrmt::GetDefaultGlassMaterialValue() {
    return NString("1.06;750;2500;0.85;0.08");
}
NString NNeutFrmt::GetDefaultGlassAbsorptionValue() {
    return NString("0.08");
}
NString NNeutFrmt::GetDefaultGlassEmissionValue() {
    return NString("0.98");
}
NString NNeutFrmt::GetDefaultGlassThermalExcCoeffValue() {
    return NString("15.0");
}
// In metres like the library's thicknesses, which go into LENGTH lines too. The default double
// pane is thus 0.003 + 0.012 + 0.003 = 0.018 thick.
NString NNeutFrmt::GetDefaultGlassWidthValue() {
    return NString("0.003");
}
NString NNeutFrmt::GetDefaultGlazingGasValue() {
    return NString("0.026;1.2;1007;1.00;0.00");
}
NString NNeutFrmt::GetDefaultGlazingGasWidthValue() {
    return NString("0.012");
}
