// Handlers of the TRNSYS constructs: each turns one construct of the cleaned,
// upper-cased input table into neutral-format command lines.
#include <cmath>
#include <cstdio>
#include <string>

#include "trnsys/NLinkTRNSYS.h"

namespace {

// Names built here and names merely looked up both start with this text: CheckOrientations and the
// wall and window readers put it before an orientation before searching for it. The definitions
// and the lookups must therefore change together.
const char* const kPrefix = "DVX_";
// One kJ/h is 1000 J over 3600 s, so 3600 kJ/h gives 1000 W. The same factor turns conductivities
// and surface coefficients given per hour into their watt forms.
const double kKjPerHourToWatt = 0.2777778;

std::string Std(const NString& s) {
    return std::string(s.GetText());
}

// The table readers report a missing keyword, value or word as ordinary text, so a result has to
// pass through here before it is parsed or built into a name. The marks of the two lookups, "?C"
// from GetCommandFromName and "?-!" from FindValueName, are not covered and are compared where
// they arise.
bool IsMark(const NString& s) {
    const std::string t = Std(s);
    return t == "KNF" || t == "KWNV" || t == "?W";
}

// Locale-free "%f" form without trailing zeros.
NString FormatNumber(double value) {
    char buffer[64];
    // Six decimals are kept, so 0.7777778 becomes 0.777778 and a magnitude below 0.0000005 becomes
    // zero.
    std::snprintf(buffer, sizeof buffer, "%f", value);
    NString text(buffer);
    StripDecimalZeros(text);
    // A tiny negative value such as -0.0000001 prints as "-0.000000" and would leave a signed zero
    // once its zeros are stripped.
    return text.IsEqualText("-0") ? NString("0") : text;
}

// Strict number: the whole text must be a finite decimal number.
bool ParseNumber(const NString& text, double& value) {
    const std::string t = Std(text);
    if (t.empty()) return false;
    char* end = nullptr;
    // strtod stops at the first character it cannot use, so the end check refuses "12abc". It also
    // accepts "INF" and "NAN" and returns infinity on overflow, which the finite check refuses.
    // The output is overwritten even when the result is false, so callers must not use it after a
    // failure.
    value = std::strtod(t.c_str(), &end);
    return end != nullptr && *end == '\0' && std::isfinite(value);
}

// The comparison takes the whole word. A caller that may meet "WALL=EXT" has to pass it through
// CutAtEquals first, or the word does not match.
bool IsLayerSectionWord(const std::string& w) {
    return w == "WALL" || w == "WINDOW" || w == "GAIN" || w == "HEATING" || w == "COOLING" ||
           w == "VENTILATION" || w == "INFILTRATION" || w == "LAYER" || w == "ORIENTATIONS";
}

// "HEATING=HEAT_ZONE2" gives "HEATING", and a word without the sign comes back unchanged, so both
// spellings of a keyword compare alike.
std::string CutAtEquals(const std::string& word) {
    const size_t at = word.find('=');
    return at == std::string::npos ? word : word.substr(0, at);
}

// Adds the error and hands its code back, so that a handler can return it.
int Fail(NErrorList& list, int code, const NString& text) {
    list.AddError(code, text);
    return code;
}

// The slope of a sky view factor, acos(2 FSKY - 1) in degrees, defined once per
// value; 0, or the failure code for a value that is no factor.
int DefineSkySlope(NLinkTRNSYS& link, const NString& fsky, const NString& zone, const NString& line,
                   NString& slope) {
    double f = 0.0;
    // The range check keeps the argument of acos between -1 and 1; outside it the result would be
    // NaN and would end up in a command line.
    if (!ParseNumber(fsky, f) || f < 0.0 || f > 1.0)
        return Fail(link, NLinkTRNSYS::kUnsupportedCode,
                    NString("Value not supported (FSKY) in zone ") + zone + " : " + line);
    // A factor of 1 gives 0 degrees, 0.5 gives 90 and 0 gives 180.
    const NString degrees = FormatNumber(std::acos(2.0 * f - 1.0) * 180.0 / 3.14159265358979323846);
    // The formatted degrees are the key, so two factors that agree after rounding share one SLOPE
    // definition. The name is recorded right after it is defined, which is what lets the next wall
    // or window find it.
    slope = link.FindValueName("SLOPE", degrees);
    if (Std(slope) == "?-!") {
        slope = link.BuildVariableName("SLOPE", degrees, 0);
        link.GetNFmtData().AddCommandLine("LET", slope, "SLOPE", degrees);
        link.AddNamedValue("SLOPE", slope, degrees);
    }
    return 0;
}

// Adds the words that open a zone, an airnode, the outputs or a regime, and END, to the section
// words. ScanConstruct relies on it to keep one construct from taking the keywords of the next.
bool EndsConstructBlock(const std::string& firstWord) {
    const std::string w = CutAtEquals(firstWord);
    return IsLayerSectionWord(w) || w == "ZONE" || w == "AIRNODE" || w == "OUTPUTS" || w == "REGIME" ||
           w == "END";
}

}  // namespace

// The result depends on the arguments alone, so a later handler can refer to a construct by
// rebuilding its name instead of looking it up. ("LAYER", "BRICK", 0) gives DVX_LAYER_BRICK_0 and
// ("TEMPERATURE", "HEAT1", 0) gives DVX_HEAT1_TEMPERATURE_SetPoint. Changing a pattern breaks the
// link between the LET line and its users. The NNeutFrmt method of the same name, called with two
// arguments, takes its numbers from a running counter instead.
NString NLinkTRNSYS::BuildVariableName(const NString& type, const NString& name, int n) {
    const std::string t = Std(type);
    const std::string nm = Std(name);
    std::string out;
    if (t == "MATERIAL")
        out = std::string(kPrefix) + t + "_" + nm;
    else if (t == "LAYER")
        out = std::string(kPrefix) + t + "_" + nm + "_" + std::to_string(n);
    else if (t == "SLOPE")
        out = std::string(kPrefix) + t + "_" + nm + "_DEG";
    else if (t == "POWER" || t == "AIRCHANGE" || t == "REPARTITION")
        out = std::string(kPrefix) + t + "_" + nm;
    else if (t == "TEMPERATURE" || t == "HUMIDITY")
        out = nm.empty() ? std::string(kPrefix) + t + "_" + std::to_string(n)
                         : std::string(kPrefix) + nm + "_" + t + "_SetPoint";
    else if (t == "MIRROR")
        out = nm + "_MIRROR";
    else
        out = std::string(kPrefix) + t + "_" + std::to_string(n);
    return NString(out.c_str());
}

// The default values are defined only once the file has been read; a read failure is passed on
// unchanged.
int NLinkTRNSYS::ReadTrnsysDefaultData() {
    const int code = ReadDefaultDataFile(GetDefaultDataDirectory());
    if (code != 0) return code;
    return DefineDefaultValues();
}

// Takes row on the LAYER line and leaves it on the last line used. The line below the name decides
// the form: a RESISTANCE there makes a massless layer, otherwise the block is scanned for the
// material's properties. Both forms end in the same three definitions.
int NLinkTRNSYS::ReadLayer(int& row) {
    const NString name = GetWord(GetLine(row), 2);
    if (IsMark(name)) return Fail(*this, 9999, NString("Internal error : layer's name is blank"));
    NextLine(row);
    if (row == kEndOfTable) return Fail(*this, kTruncatedCode, NString("File ends inside LAYER ") + name);
    NNFmtData& nfmt = GetNFmtData();
    NString value;
    NString thickness;
    const NString first = GetLine(row);
    const NString resistance = GetKeywordValue(first, "RESISTANCE");
    if (!IsMark(resistance)) {
        double r = 0.0;
        if (!ParseNumber(resistance, r))
            return Fail(*this, kUnsupportedCode,
                        NString("Value not supported (RESISTANCE) for LAYER ") + name + " : " + first);
        // The layer is given a thickness of 1 mm and the conductivity that yields the wanted
        // resistance. The factor 3.6 turns h.m2.K/kJ into m2.K/W: 0.05 becomes 0.18, and 0.001 /
        // 0.18 is written as 0.005556. The small term keeps a zero resistance from dividing by
        // zero and gives 10000 instead.
        const double conductivity = 0.001 / (std::fabs(r) * 3.6 + 1e-7);
        value = FormatNumber(conductivity) + ";1000;1.2";
        thickness = "0.001";
    } else {
        // A slot that still holds the mark is open, so the first value met for a keyword is kept
        // and later ones are ignored.
        NString found[4] = {"KNF", "KNF", "KNF", "KNF"};
        const char* const keys[4] = {"CONDUCTIVITY", "CAPACITY", "DENSITY", "THICKNESS"};
        const int rows = GetInputTable().GetRowCount();
        int last = row;
        // The scan includes the current line, as it may already hold properties, and that line
        // cannot end the block. Blank lines are passed over and do not move the end of the layer.
        for (int r = row; r < rows; ++r) {
            const NString line = GetLine(r);
            if (line.IsBlank()) continue;
            if (r > row && IsLayerSectionWord(Std(GetWord(line, 1)))) break;
            last = r;
            for (int k = 0; k < 4; ++k)
                if (IsMark(found[k])) {
                    const NString v = GetKeywordValue(line, keys[k]);
                    if (!IsMark(v)) found[k] = v;
                }
        }
        row = last;
        const int codes[3] = {18432, 18433, 18434};
        int result = 0;
        // The loop runs on after a miss so that one pass reports all the missing properties; the
        // code returned is that of the last one. Thickness is left out because it may be absent.
        for (int k = 0; k < 3; ++k)
            if (IsMark(found[k])) result = AddKeywordNotFound(codes[k], keys[k], name);
        if (result != 0) return result;
        double numbers[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4; ++k) {
            // An absent thickness stays 0 and is raised to the 1 mm minimum below.
            if (k == 3 && IsMark(found[3])) continue;
            if (!ParseNumber(found[k], numbers[k]))
                return Fail(
                    *this, kUnsupportedCode,
                    NString("Value not supported (") + keys[k] + ") for LAYER " + name + " : " + found[k]);
        }
        // The order is conductivity, capacity, density, as in the resistance form. A conductivity
        // of 3.6 kJ/h.m.K becomes 1 W/m.K, and a capacity of 1 kJ/kg.K becomes 1000 J/kg.K.
        value = FormatNumber(numbers[0] * kKjPerHourToWatt) + ";" + FormatNumber(numbers[1] * 1000.0) + ";" +
                FormatNumber(numbers[2]);
        thickness = FormatNumber(numbers[3] < 0.001 ? 0.001 : numbers[3]);
    }
    const NString material = BuildVariableName("MATERIAL", name, 0);
    // By now row is the layer's last line, which no other layer shares, so the length name is
    // unique among the layers.
    const NString length = NString(kPrefix) + "LENGTH_" + NString(row);
    const NString layer = BuildVariableName("LAYER", name, 0);
    // The layer line names the material and the length, so these two are defined before it.
    nfmt.AddCommandLine("LET", material, "MATERIAL", value);
    nfmt.AddCommandLine("LET", length, "LENGTH", thickness);
    nfmt.AddCommandLine("LET", layer, "LAYER", material + ";" + length);
    return 0;
}

// The names start at the second word, after the keyword, and end at the "?W" mark. The first one
// without a command under its prefixed name stops the check. The default data must be loaded
// beforehand, and row is not moved.
int NLinkTRNSYS::CheckOrientations(int& row) {
    const NString line = GetLine(row);
    for (int i = 2;; ++i) {
        const NString word = GetWord(line, i);
        if (Std(word) == "?W") break;
        if (Std(GetNFmtData().GetCommandFromName(NString(kPrefix) + word)) == "?C")
            return Fail(*this, 18447, NString("Orientation not defined in the default data file : ") + word);
    }
    return 0;
}

// Builds a SANDWICH out of a front coating, the layers in their listed order and a back coating.
// The LAYERS line has to follow the WALL line directly, while the thicknesses are optional. The
// layers it names must match the names ReadLayer builds. Row ends on the wall's last line.
int NLinkTRNSYS::ReadWallType(int& row) {
    const NString wallLine = GetLine(row);
    const NString name = GetWord(wallLine, 2);
    if (IsMark(name)) return Fail(*this, 9999, NString("Internal error : empty layer's name"));
    NextLine(row);
    if (row == kEndOfTable) return Fail(*this, kTruncatedCode, NString("File ends inside WALL ") + name);
    const NString layersLine = GetLine(row);
    if (IsMark(GetKeywordValue(layersLine, "LAYERS")))
        return Fail(*this, kUnsupportedCode,
                    NString("LAYERS expected for WALL ") + name + " : " + layersLine);
    const NString thicknessList = GetBlockKeywordValue("THICKNESS", "WALL", row);
    const bool hasThickness = !IsMark(thicknessList);
    // The list is put back behind its keyword so that GetListItem can read it in the same shape as
    // the LAYERS line.
    const NString thicknessLine = NString("THICKNESS=") + thicknessList;
    NNFmtData& nfmt = GetNFmtData();
    NString layers;
    int count = 0;
    for (int i = 1;; ++i) {
        const NString layer = GetListItem(layersLine, i);
        if (Std(layer) == "?W") break;
        ++count;
        NString layerName;
        if (hasThickness) {
            const NString t = GetListItem(thicknessLine, i);
            double th = 0.0;
            // A thickness list shorter than the layer list ends here as well, because the item
            // past its end is a mark and no number.
            if (!ParseNumber(t, th))
                return Fail(
                    *this, kUnsupportedCode,
                    NString("Value not supported (THICKNESS) for WALL ") + name + " : " + thicknessList);
            // The position and the row together keep apart two uses of one layer, in this wall or
            // in another. The third layer with its LAYERS line on row 42 gets DVX_LENGTH_3_42 and
            // DVX_LAYER_3_42, while the material from ReadLayer is reused.
            const NString suffix = NString(i) + "_" + NString(row);
            const NString length = NString(kPrefix) + "LENGTH_" + suffix;
            layerName = NString(kPrefix) + "LAYER_" + suffix;
            nfmt.AddCommandLine("LET", length, "LENGTH", FormatNumber(th < 0.001 ? 0.001 : th));
            nfmt.AddCommandLine("LET", layerName, "LAYER",
                                BuildVariableName("MATERIAL", layer, 0) + ";" + length);
        } else {
            // The number 0 has to match the one ReadLayer passes, or the name points to no
            // definition.
            layerName = BuildVariableName("LAYER", layer, 0);
        }
        if (!layers.IsEmpty()) layers.AppendText(";");
        layers = layers + layerName;
    }
    // A LAYERS keyword with an empty list would otherwise give a sandwich made of two coatings
    // alone.
    if (count == 0) return Fail(*this, 9999, NString("Internal error : empty layer's name"));

    const char* const keys[4] = {"HFRONT", "HBACK", "ABS-FRONT", "ABS-BACK"};
    NString found[4] = {"KNF", "KNF", "KNF", "KNF"};
    const int rows = GetInputTable().GetRowCount();
    int last = row;
    // The scan starts below the LAYERS line and stops at the next section or zone word. The last
    // filled line before that becomes the new row.
    for (int r = row + 1; r < rows; ++r) {
        const NString line = GetLine(r);
        if (line.IsBlank()) continue;
        const std::string w = CutAtEquals(Std(GetWord(line, 1)));
        if (IsLayerSectionWord(w) || w == "ZONE" || w == "AIRNODE" || w == "OUTPUTS" || w == "REGIME") break;
        last = r;
        for (int k = 0; k < 4; ++k)
            if (IsMark(found[k])) {
                const NString v = GetKeywordValue(line, keys[k]);
                if (!IsMark(v)) found[k] = v;
            }
    }
    // Codes, keywords and found values go by the same index: surface coefficients at 0 and 1,
    // absorptions at 2 and 3, front before back. The coating loop relies on this order.
    const int codes[4] = {18431, 18431, 18445, 18446};
    int result = 0;
    for (int k = 0; k < 4; ++k)
        if (IsMark(found[k])) result = AddKeywordNotFound(codes[k], keys[k], name);
    if (result != 0) return result;
    double numbers[4];
    for (int k = 0; k < 4; ++k)
        if (!ParseNumber(found[k], numbers[k]))
            return Fail(*this, kUnsupportedCode,
                        NString("Value not supported (") + keys[k] + ") for WALL " + name + " : " + found[k]);
    // Saved before row moves on, because the coatings are numbered from the LAYERS line. Row 42
    // gives 42 for the front and 43 for the back. The next wall cannot reach 43, since its own
    // WALL line comes before its LAYERS line, which is therefore on row 44 or later.
    const int coatingRow = row;
    row = last;
    NString coatings[2];
    for (int side = 0; side < 2; ++side) {
        const NString n(coatingRow + side);
        const NString a = NString(kPrefix) + "ABSORPTION_" + n;
        const NString e = NString(kPrefix) + "EMISSION_" + n;
        const NString h = NString(kPrefix) + "THERMAL_EXC_COEFF_" + n;
        coatings[side] = NString(kPrefix) + "TYPREVT_" + n;
        nfmt.AddCommandLine("LET", a, "ABSORPTION", FormatNumber(numbers[2 + side]));
        nfmt.AddCommandLine("LET", e, "EMISSION", "0.9");
        // Surface coefficients come in kJ/h.m2.K.
        nfmt.AddCommandLine("LET", h, "THERMAL_EXC_COEFF", FormatNumber(numbers[side] * kKjPerHourToWatt));
        nfmt.AddCommandLine("LET", coatings[side], "TYPREVT", a + ";" + e + ";" + h);
    }
    // The sandwich takes the bare wall name, without the prefix, because ReadZoneWall looks a wall
    // type up exactly as the zone spells it.
    nfmt.AddCommandLine("LET", name, "SANDWICH", coatings[0] + ";" + layers + ";" + coatings[1]);
    return 0;
}

// The layer lengths carry row numbers and the shared counter numbers the other
// lengths: moves the counter past any row-numbered name it would hit next.
static void SkipTakenLengthNames(NLinkTRNSYS& link) {
    for (;;) {
        // Building a name uses up a counter number, and that is how the counter is moved. If this
        // gives 41, the next name would end in 42; when DVX_LENGTH_42 is already defined, the loop
        // goes round and uses up 42 too. It stops once the following number is free, so
        // DefineLength must come straight after, with no other counted name between them.
        const std::string used = Std(link.NNeutFrmt::BuildVariableName("LENGTH", NString()));
        const size_t cut = used.find_last_of('_');
        if (cut == std::string::npos) return;
        const long next = std::strtol(used.c_str() + cut + 1, nullptr, 10) + 1;
        const NString name = NString((std::string(kPrefix) + "LENGTH_" + std::to_string(next)).c_str());
        if (Std(link.GetNFmtData().GetCommandFromName(name)) == "?C") return;
    }
}

// Reads and checks all the zone's values before writing the first command, so a refused zone
// leaves no partial definitions. Row stays on the zone line.
int NLinkTRNSYS::ReadZone(int& row, const NString& zone) {
    const NString volume = GetBlockKeywordValue("VOLUME", "ZONE", row + 1);
    if (IsMark(volume)) return AddKeywordNotFound(18431, "VOLUME", zone);
    double v = 0.0;
    if (!ParseNumber(volume, v))
        return Fail(*this, kUnsupportedCode,
                    NString("Value not supported (VOLUME) for ZONE ") + zone + " : " + volume);
    struct Initial {
        const char* keyword;
        const char* type;
        NString value;
    };
    // The temperature has to stay first: the loop that writes the values takes the first one
    // present as the zone's temperature.
    Initial initials[3] = {{"TINITIAL", "TEMPERATURE", NString()},
                           {"WINITIAL", "HUMIDITY", NString()},
                           {"PHINITIAL", "HUMIDITY", NString()}};
    for (Initial& initial : initials) {
        initial.value = GetBlockKeywordValue(initial.keyword, "ZONE", row + 1);
        double number = 0.0;
        // An absent value passes here, as the presence rules come next: the temperature is
        // required, and either of the two humidities will do.
        if (!IsMark(initial.value) && !ParseNumber(initial.value, number))
            return Fail(*this, kUnsupportedCode,
                        NString("Value not supported (") + initial.keyword + ") for ZONE " + zone + " : " +
                            initial.value);
    }
    if (IsMark(initials[0].value)) return AddKeywordNotFound(18431, "TINITIAL", zone);
    if (IsMark(initials[1].value) && IsMark(initials[2].value))
        return AddKeywordNotFound(18431, "'Initial Humidity'", zone);

    NNFmtData& nfmt = GetNFmtData();
    SkipTakenLengthNames(*this);
    // The volume is written as a box whose length is the volume figure and whose two other sides
    // are the unit length, so 250 becomes 250 by unit by unit.
    const NString length = DefineLength(FormatNumber(v));
    const NString dimension = NNeutFrmt::BuildVariableName("DIMENSION", NString());
    const NString unit = GetUnitLengthName();
    nfmt.AddCommandLine("LET", dimension, "DIMENSION", length + ";" + unit + ";" + unit);
    NString values;
    NString temperature;
    for (const Initial& initial : initials) {
        if (IsMark(initial.value)) continue;
        // Zones that start from the same value share one definition; a new name is recorded at
        // once for the zones that follow.
        NString name = FindValueName(initial.type, initial.value);
        if (Std(name) == "?-!") {
            name = NNeutFrmt::BuildVariableName(initial.type, NString());
            nfmt.AddCommandLine("LET", name, initial.type, initial.value);
            AddNamedValue(initial.type, name, initial.value);
        }
        if (temperature.IsEmpty()) temperature = name;
        // The leading semicolon lets the list be joined directly to the temperature. With one
        // humidity the arguments become dimension;temperature;temperature;humidity.
        values = values + ";" + name;
    }
    // The volume reads its initial values from its third argument on; the
    // second, where other converters name the volume's zone, repeats the
    // temperature, as a TRNSYS zone belongs to no Dorvex zone.
    nfmt.AddCommandLine("ADD", zone, "VOLUME", dimension + ";" + temperature + values);
    // The mirror is defined for the zone whether or not a wall uses it. ReadZoneWall rebuilds this
    // name for its BOUNDARY walls.
    nfmt.AddCommandLine("LET", BuildVariableName("MIRROR", zone, 0), "MIRROR", zone);
    return 0;
}

// Turns one wall line of a zone into a panel and a wall, settling type, area, neighbour, azimuth
// and slope in that order. The wall types and the default data must be in place first. It returns
// 0 without writing a wall for a thermal bridge and for the second side of a shared wall.
int NLinkTRNSYS::ReadZoneWall(int& row, const NString& zone) {
    const NString line = GetLine(row);
    if (!IsMark(GetKeywordValue(line, "LENGTH"))) {
        AddWarning(0,
                   NString("Dorvex can't treat thermal bridge (the keyword LENGTH will be ignored in zone ") +
                       zone + ")");
        return 0;
    }
    const NString type = GetKeywordValue(line, "WALL");
    NNFmtData& nfmt = GetNFmtData();
    if (IsMark(type) || Std(nfmt.GetCommandFromName(type)) == "?C")
        return Fail(*this, 18431, NString("Wall type not found for ") + zone);
    const NString area = GetKeywordValue(line, "AREA");
    if (IsMark(area)) return AddKeywordNotFound(18431, "AREA", zone);
    double a = 0.0;
    if (!ParseNumber(area, a))
        return Fail(*this, kUnsupportedCode,
                    NString("Value not supported (AREA) in zone ") + zone + " : " + line);

    // Kept when the line has none of EXTERNAL, ADJACENT and BOUNDARY. EXTERNAL is searched for
    // first and wins over the other two.
    NString neighbour = "---";
    const NString adjacent = GetKeywordValue(line, "ADJACENT");
    const NString boundary = GetKeywordValue(line, "BOUNDARY");
    if (line.FindText("EXTERNAL") >= 0) {
        neighbour = "EXTERIOR";
    } else if (!IsMark(adjacent)) {
        // The same wall declared from both of its zones is imported once.
        const std::string a1 = Std(zone), a2 = Std(adjacent);
        // The two zone names are put in alphabetical order, so either side builds the same key:
        // zones B and A with type INT and area 12.0 give "A|B|INT|12". Formatting the area makes
        // 12 and 12.0 equal.
        const NString key =
            NString((a1 < a2 ? a1 + "|" + a2 : a2 + "|" + a1).c_str()) + "|" + type + "|" + FormatNumber(a);
        if (Std(FindValueName("ADJACENT_WALL", key)) != "?-!") return 0;
        AddNamedValue("ADJACENT_WALL", zone, key);
        neighbour = adjacent;
    } else if (line.FindText("BOUNDARY") >= 0) {
        // Whatever the boundary value is, the neighbour becomes the zone's own mirror; values
        // other than IDENTICAL just add a warning, and an input also sets its notice.
        if (Std(GetWord(boundary, 1)) == "INPUT") SetNotice(kNoticeInput, 1);
        if (Std(boundary) != "IDENTICAL")
            AddWarning(0, NString("Dorvex replace value with IDENTICAL (keyword BOUNDARY in zone ") + zone);
        neighbour = BuildVariableName("MIRROR", zone, 0);
    }

    NString azimuth = GetKeywordValue(line, "ORIENTATION");
    if (IsMark(azimuth)) azimuth = GetKeywordValue(line, "ORI");
    if (!IsMark(azimuth)) {
        // The orientation is checked under its prefixed name, the same text that then goes into
        // the wall's arguments.
        if (Std(nfmt.GetCommandFromName(NString(kPrefix) + azimuth)) == "?C")
            return Fail(*this, 18447,
                        NString("Orientation not defined in the default data file : ") + azimuth);
        azimuth = NString(kPrefix) + azimuth;
    } else {
        azimuth = GetDefaultAzimuthName();
    }
    NString slope;
    const NString fsky = GetKeywordValue(line, "FSKY");
    if (IsMark(fsky)) {
        slope = GetDefaultSlopeName();
        SetNotice(kNoticeNoFsky, 1);
    } else {
        const int code = DefineSkySlope(*this, fsky, zone, line, slope);
        if (code != 0) return code;
    }
    const NString wall = NNeutFrmt::BuildVariableName("WALL_", NString());
    // A tiny area is only reported; the wall is still written. Its name is built before the
    // panel's because the warning quotes it.
    if (a < 0.001) AddWarning(0, NString("Too small surface for ") + wall);
    const NString panel = NNeutFrmt::BuildVariableName("PANEL", NString());
    nfmt.AddCommandLine("LET", panel, "PANEL", type + ";" + SetArea(FormatNumber(a)));
    nfmt.AddCommandLine("ADD", wall, "WALL",
                        panel + ";" + azimuth + ";" + slope + ";" + zone + ";" + neighbour);
    return 0;
}

namespace {

// A value that names a schedule or an input instead of a number.
bool IsExternalValue(const std::string& value) {
    // Searching backwards from position 0 tests the start of the text, so "INPUT 1*Q" counts while
    // a name that merely contains INPUT does not.
    return value.rfind("INPUT", 0) == 0 || value.rfind("SCHEDULE", 0) == 0;
}

}  // namespace

// Collects the first value of each keyword in the lines after the construct line;
// row is left on the last line of the block.
static void ScanConstruct(const NLinkTRNSYS& link, int& row, const char* const* keys, NString* found, int n) {
    // The construct line itself is not searched for keywords. If nothing belongs to the block, row
    // stays where it was, so the caller's next step forward still lands on the following line.
    const int rows = link.GetInputTable().GetRowCount();
    for (int k = 0; k < n; ++k) found[k] = "KNF";
    int last = row;
    for (int r = row + 1; r < rows; ++r) {
        const NString line = link.GetLine(r);
        if (line.IsBlank()) continue;
        if (EndsConstructBlock(Std(NLinkTRNSYS::GetWord(line, 1)))) break;
        last = r;
        for (int k = 0; k < n; ++k)
            if (IsMark(found[k])) {
                const NString v = NLinkTRNSYS::GetKeywordValue(line, keys[k]);
                if (!IsMark(v)) found[k] = v;
            }
    }
    row = last;
}

// Defines the gain's power and its split, and records it for BindRegimeLine. With CONVECTIVE 300
// and RADIATIVE 100 the total is 400 kJ/h, the shares are 0.75 and 0.25, and the power is written
// as 111.11113 W.
int NLinkTRNSYS::ReadGain(int& row) {
    const NString name = GetWord(GetLine(row), 2);
    if (IsMark(name)) return Fail(*this, 9999, NString("Internal error : gain's name is blank"));
    const char* const keys[3] = {"CONVECTIVE", "RADIATIVE", "HUMIDITY"};
    NString found[3];
    ScanConstruct(*this, row, keys, found, 3);
    // A keyword that is absent or names an input or schedule leaves its value at 0.
    double values[3] = {0, 0, 0};
    bool external = false;
    for (int k = 0; k < 3; ++k) {
        if (IsMark(found[k])) continue;
        if (IsExternalValue(Std(found[k]))) {
            SetNotice(Std(found[k]).rfind("INPUT", 0) == 0 ? kNoticeInput : kNoticeSchedule, 1);
            // A power that stands in for a schedule is no power to give a zone.
            if (k < 2) external = true;
            continue;
        }
        if (!ParseNumber(found[k], values[k]))
            return Fail(*this, kUnsupportedCode,
                        NString("Value not supported (") + keys[k] + ") for GAIN " + name + " : " + found[k]);
    }
    const double total = values[0] + values[1];
    // The shares are read back by key; a gain without sensible power is all
    // convective, so that the shares never add up to nothing.
    NString shares = "[LAT]:0;[SWR]:0;[LWR]:0;[CNV]:1";
    if (total > 0.0)
        shares = NString("[LAT]:0;[SWR]:0;[LWR]:") + FormatNumber(values[1] / total) +
                 ";[CNV]:" + FormatNumber(values[0] / total);
    NNFmtData& nfmt = GetNFmtData();
    const double watts = total * kKjPerHourToWatt;
    nfmt.AddCommandLine("LET", BuildVariableName("REPARTITION", name, 0), "REPARTITION", shares);
    // The small addition keeps the written power above zero for an empty gain, which comes out as
    // 0.00001.
    nfmt.AddCommandLine("LET", BuildVariableName("POWER", name, 0), "POWER", FormatNumber(watts + 0.00001));
    // The power is kept without that addition, so that a regime's SCALE multiplies the plain
    // figure. The entry also marks the name as a gain, which the POWER definition alone cannot
    // show.
    m_gainPowers[Std(name)] = watts;
    // The definition stays, but the name is marked so that BindRegimeLine passes over it quietly
    // instead of reporting an unknown gain.
    if (external) m_unboundConstructs.insert(Std(BuildVariableName("POWER", name, 0)));
    return 0;
}

int NLinkTRNSYS::ReadHeatingCooling(int& row) {
    const NString line = GetLine(row);
    const NString name = GetWord(line, 2);
    if (IsMark(name)) return Fail(*this, 9999, NString("Internal error : name is blank") + " : " + line);
    const char* const keys[4] = {"POWER", "HUMIDITY", "ON", "SCHEDULE"};
    NString found[4];
    // ScanConstruct moves row to the end of the block, so the start is saved for the second pass,
    // which looks for SCHEDULE and INPUT in all the text, construct line included.
    const int first = row;
    ScanConstruct(*this, row, keys, found, 4);
    for (int r = first; r <= row; ++r) {
        const std::string text = Std(GetLine(r));
        if (text.find("SCHEDULE") != std::string::npos) SetNotice(kNoticeSchedule, 1);
        if (text.find("INPUT") != std::string::npos) SetNotice(kNoticeInput, 1);
    }
    if (IsMark(found[0])) return AddKeywordNotFound(18431, "POWER", name);
    double power = 0.0;
    // The power has to be a number here; unlike in ReadGain, one that names an input or a schedule
    // is refused.
    if (!ParseNumber(found[0], power))
        return Fail(
            *this, kUnsupportedCode,
            NString("Value not supported (POWER) for ") + GetWord(line, 1) + " " + name + " : " + found[0]);
    NNFmtData& nfmt = GetNFmtData();
    nfmt.AddCommandLine("LET", BuildVariableName("POWER", name, 0), "POWER",
                        FormatNumber(power * kKjPerHourToWatt + 0.00001));
    double setPoint = 0.0;
    // Without a numeric ON value the construct is still accepted, with a warning. The mark is set
    // on the set point's name, not the power's, because that is the name BindRegimeLine tests for
    // heaters and coolers.
    if (!IsMark(found[2]) && ParseNumber(found[2], setPoint)) {
        nfmt.AddCommandLine("LET", BuildVariableName("TEMPERATURE", name, 0), "TEMPERATURE",
                            FormatNumber(setPoint));
    } else {
        AddWarning(0, NString("Set point not supported for ") + GetWord(line, 1) + " " + name + " : " +
                          (IsMark(found[2]) ? NString("ON") : found[2]));
        nfmt.AddCommandLine("LET", BuildVariableName("TEMPERATURE", name, 0), "TEMPERATURE", "4321");
        // The stand-in set point must never regulate a zone.
        m_unboundConstructs.insert(Std(BuildVariableName("TEMPERATURE", name, 0)));
    }
    return 0;
}

int NLinkTRNSYS::ReadAirChange(int& row) {
    const NString line = GetLine(row);
    const NString name = GetWord(line, 2);
    if (IsMark(name)) return Fail(*this, 9999, NString("Internal error : name is blank") + " : " + line);
    const char* const keys[1] = {"AIRCHANGE"};
    NString found[1];
    ScanConstruct(*this, row, keys, found, 1);
    if (IsMark(found[0])) return AddKeywordNotFound(18431, "AIRCHANGE", name);
    NString value = found[0];
    double rate = 0.0;
    // A rate that comes from an input or a schedule is marked under its AIRCHANGE name, so a
    // regime that uses it adds no element. A numeric rate is only reformatted, without a change of
    // unit.
    if (IsExternalValue(Std(value))) {
        SetNotice(Std(value).rfind("INPUT", 0) == 0 ? kNoticeInput : kNoticeSchedule, 1);
        value = "12345";
        // The stand-in rate must never ventilate a zone.
        m_unboundConstructs.insert(Std(BuildVariableName("AIRCHANGE", name, 0)));
    } else if (!ParseNumber(value, rate)) {
        return Fail(
            *this, kUnsupportedCode,
            NString("Value not supported (AIRCHANGE) for ") + GetWord(line, 1) + " " + name + " : " + value);
    } else {
        value = FormatNumber(rate);
    }
    GetNFmtData().AddCommandLine("LET", BuildVariableName("AIRCHANGE", name, 0), "AIRCHANGE", value);
    return 0;
}

// Must run before another table is read: a gain left from the previous one would count as known,
// and a leftover mark would silently drop a binding.
void NLinkTRNSYS::ClearConstructRecords() {
    m_gainPowers.clear();
    m_unboundConstructs.clear();
}

int NLinkTRNSYS::ReadRegime(int& row, const NString& zone) {
    // The REGIME line and the lines under it, up to the zone's next wall or
    // window, the next zone or the end of the block: their values name
    // constructs ("HEATING= HEAT_ZONE2") and must not be read as the block's
    // own keywords.
    const int rows = GetInputTable().GetRowCount();
    int last = row;
    for (int r = row; r < rows; ++r) {
        NString line = GetLine(r);
        if (line.IsBlank()) continue;
        const std::string first = CutAtEquals(Std(GetWord(line, 1)));
        // The opening line is exempt, since it is itself a REGIME line. A second REGIME ends this
        // block, so the caller can handle it as a new one.
        if (r > row && (first == "REGIME" || first == "WALL" || first == "WINDOW" || first == "ZONE" ||
                        first == "AIRNODE" || first == "OUTPUTS" || first == "END"))
            break;
        last = r;
        if (first == "REGIME") {
            // Removes the six letters of REGIME, so that a binding on the same line starts with
            // its own keyword: "REGIME GAIN= PEOPLE" becomes "GAIN= PEOPLE".
            line = line.SubString(6, line.GetLength() - 6);
            line.TrimSpaces();
        }
        const int code = BindRegimeLine(line, zone);
        if (code != 0) return code;
    }
    row = last;
    return 0;
}

// Turns one regime line into one ADD command that ties the zone to a construct defined earlier.
// Lines with another first word, without a value or with a marked construct return 0 and add
// nothing. An unknown construct is an error.
int NLinkTRNSYS::BindRegimeLine(const NString& line, const NString& zone) {
    struct Binding {
        const char* keyword;
        const char* valueType;
        const char* element;
    };
    // Ventilation and infiltration both end as INFILTRATION elements, because ReadAirChange
    // defines the same kind of rate for either.
    const Binding bindings[5] = {{"GAIN", "POWER", "GAIN"},
                                 {"VENTILATION", "AIRCHANGE", "INFILTRATION"},
                                 {"INFILTRATION", "AIRCHANGE", "INFILTRATION"},
                                 {"COOLING", "POWER", "COOLER"},
                                 {"HEATING", "POWER", "HEATER"}};
    // The line's first keyword says what it binds; its value may hold any word.
    const std::string first = CutAtEquals(Std(GetWord(line, 1)));
    const Binding* binding = nullptr;
    for (const Binding& b : bindings)
        if (first == b.keyword) binding = &b;
    if (!binding) return 0;
    const NString value = GetKeywordValue(line, binding->keyword);
    // The construct's name is the first word of the value; what follows, such as SCALE, is read
    // separately.
    const NString target = GetWord(value, 1);
    if (IsMark(value) || Std(target) == "?W") return 0;
    NNFmtData& nfmt = GetNFmtData();
    const NString variable = BuildVariableName(binding->valueType, target, 0);
    const std::string element = binding->element;
    const auto gain = m_gainPowers.find(Std(target));
    // A gain and a heater of the same name share one POWER variable name, so finding that command
    // would not prove that a gain exists. Gains are therefore looked up in their own record.
    const bool known =
        element == "GAIN" ? gain != m_gainPowers.end() : Std(nfmt.GetCommandFromName(variable)) != "?C";
    if (!known)
        return Fail(*this, 18431, NString(binding->keyword) + " " + target + " not found for " + zone);
    const bool regulated = element == "HEATER" || element == "COOLER";
    const NString setPoint = BuildVariableName("TEMPERATURE", target, 0);
    // Tested after the check for unknown names, so a misspelt construct is still reported while a
    // marked one is skipped.
    if (m_unboundConstructs.count(Std(regulated ? setPoint : variable)) != 0) return 0;

    // Infiltration uses these two arguments as they are. A gain adds its repartition after the
    // power, and a heater or cooler adds its set point.
    NString arguments = zone + ";" + variable;
    if (element == "GAIN") {
        NString power = variable;
        const NString scale = GetKeywordValue(line, "SCALE");
        // Stays 1 when SCALE is absent or names an input or schedule, and the gain's own POWER is
        // then used directly.
        double factor = 1.0;
        if (IsExternalValue(Std(scale))) {
            SetNotice(Std(scale).rfind("INPUT", 0) == 0 ? kNoticeInput : kNoticeSchedule, 1);
        } else if (!IsMark(scale) && !ParseNumber(scale, factor)) {
            return Fail(*this, kUnsupportedCode,
                        NString("Value not supported (SCALE) in zone ") + zone + " : " + line);
        }
        // A scaled gain gets a power of its own, leaving the shared one unchanged for other zones.
        // A factor of 2 on 111.11112 W is written as 222.22225.
        if (factor != 1.0) {
            power = NNeutFrmt::BuildVariableName(NString("POWER_") + target, NString());
            nfmt.AddCommandLine("LET", power, "POWER", FormatNumber(gain->second * factor + 0.00001));
        }
        arguments = zone + ";" + power + ";" + BuildVariableName("REPARTITION", target, 0);
    } else if (regulated) {
        arguments = arguments + ";" + setPoint;
    }
    // The counted name gives the element its own identity, so several zones can use the same
    // construct.
    nfmt.AddCommandLine("ADD", NNeutFrmt::BuildVariableName(binding->element, NString()), binding->element,
                        arguments);
    return 0;
}

// Checks the window against the library record and defines its glass percentage and U-value, then
// records the type's glazing for ReadZoneWindow. Zone windows can be resolved only after this has
// run for their type.
int NLinkTRNSYS::ReadWindowType(int& row) {
    const NString name = GetWord(GetLine(row), 2);
    if (IsMark(name)) return Fail(*this, 9999, NString("Internal error : window's name is blank"));
    const char* const keys[5] = {"WINID", "U_FACTOR", "UGLASS", "FFRAME", "UFRAME"};
    NString found[5];
    ScanConstruct(*this, row, keys, found, 5);
    double id = 0.0;
    // The ID must be a whole number, and the size limit keeps the conversion to int within range:
    // 2001 passes, 2001.5 does not.
    if (IsMark(found[0]) || !ParseNumber(found[0], id) || id != std::floor(id) || std::fabs(id) > 1e9)
        return Fail(*this, 18431, NString("Bad windows ID for ") + name);
    const NW4Window record = ReadW4LibWindow(static_cast<int>(id), -1);
    if (!record.Found) return Fail(*this, 18431, NString("Bad windows ID for ") + name);
    if (record.Glazings.GetInt() < 1) return Fail(*this, 18431, NString("Invalid record in Windows file"));
    // Without FFRAME the window counts as all glass and gets 100 percent; a frame share of 0.15
    // gives 85.
    double frame = 0.0;
    if (!IsMark(found[3]) && !ParseNumber(found[3], frame))
        return Fail(*this, kUnsupportedCode, NString("Value not supported (FFRAME) for WINDOW ") + name);
    // The library's value applies unless the type gives its own. U_FACTOR is tried before UGLASS,
    // and the first one present ends the search: 10.8 kJ/h.m2.K becomes 3.
    NString uValue = record.Overall;
    for (int k = 1; k <= 2; ++k) {
        double u = 0.0;
        if (IsMark(found[k])) continue;
        if (!ParseNumber(found[k], u))
            return Fail(*this, kUnsupportedCode,
                        NString("Value not supported (") + keys[k] + ") for WINDOW " + name);
        uValue = FormatNumber(u * kKjPerHourToWatt);
        break;
    }
    NNFmtData& nfmt = GetNFmtData();
    // ReadZoneWindow rebuilds these two names from the type, so the endings _GR and _WF must stay
    // the same in both methods.
    nfmt.AddCommandLine("LET", name + "_GR", "POURCENTAGE", FormatNumber((1.0 - frame) * 100.0));
    nfmt.AddCommandLine("LET", name + "_WF", "UFACTOR", uValue);
    // Looked up by the zone windows: the record's name is the glazing of the type.
    AddNamedValue("WINDOW_TYPE", GetLibGlsSandwichName(NString(record.WindowId)), name);
    return 0;
}

// Writes one zone window as a square panel that faces the exterior. The type must already be
// recorded by ReadWindowType, and a window to another zone is dropped with a warning before its
// area is looked at.
int NLinkTRNSYS::ReadZoneWindow(int& row, const NString& zone) {
    const NString line = GetLine(row);
    const NString type = GetKeywordValue(line, "WINDOW");
    const NString sandwich = FindValueName("WINDOW_TYPE", type);
    if (IsMark(type) || Std(sandwich) == "?-!")
        return Fail(*this, 18431, NString("Window type not found for ") + zone);
    if (!IsMark(GetKeywordValue(line, "ADJACENT"))) {
        AddWarning(0, NString("Dorvex won't treat internal window in zone ") + zone);
        return 0;
    }
    const NString area = GetKeywordValue(line, "AREA");
    if (IsMark(area)) return AddKeywordNotFound(18431, "AREA", zone);
    double a = 0.0;
    // A negative area is refused here because its square root is taken below.
    if (!ParseNumber(area, a) || a < 0.0)
        return Fail(*this, kUnsupportedCode,
                    NString("Value not supported (AREA) in zone ") + zone + " : " + line);
    NNFmtData& nfmt = GetNFmtData();
    NString azimuth = GetKeywordValue(line, "ORIENTATION");
    if (IsMark(azimuth)) azimuth = GetKeywordValue(line, "ORI");
    if (IsMark(azimuth)) {
        azimuth = GetDefaultAzimuthName();
    } else {
        if (Std(nfmt.GetCommandFromName(NString(kPrefix) + azimuth)) == "?C")
            return Fail(*this, 18447,
                        NString("Orientation not defined in the default data file : ") + azimuth);
        azimuth = NString(kPrefix) + azimuth;
    }
    // The default holds unless FSKY gives a slope; a missing FSKY also sets the notice, as it does
    // for walls.
    NString slope = GetDefaultSlopeName();
    const NString fsky = GetKeywordValue(line, "FSKY");
    if (!IsMark(fsky)) {
        const int code = DefineSkySlope(*this, fsky, zone, line, slope);
        if (code != 0) return code;
    } else {
        SetNotice(kNoticeNoFsky, 1);
    }
    // A square of the window's area.
    const NString side = FormatNumber(std::sqrt(a) < 0.001 ? 0.001 : std::sqrt(a));
    SkipTakenLengthNames(*this);
    const NString sideName = DefineLength(side);
    const NString panel = NNeutFrmt::BuildVariableName("PANEL", NString());
    // The same length name serves as both width and height.
    nfmt.AddCommandLine("LET", panel, "PANEL", sandwich + ";" + sideName + ";" + sideName);
    const NString window = NNeutFrmt::BuildVariableName("WIND_", NString());
    // The first five arguments follow the order used for walls, with EXTERIOR as the neighbour;
    // the type's U-value and glass percentage come after them.
    nfmt.AddCommandLine(
        "ADD", window, "WINDOW",
        panel + ";" + azimuth + ";" + slope + ";" + zone + ";EXTERIOR;" + type + "_WF;" + type + "_GR");
    return 0;
}
