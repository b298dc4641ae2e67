// NNeutFrmt: the base of the converters that write a building as neutral-format
// command lines. It collects their messages, writes each value once under a
// generated name, holds the entity writers, the default data and the WINDOW 4
// glazing library, and runs the command table into Dorvex's data file.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/NErrorList.h"
#include "base/NString.h"
#include "converter/NNFmtData.h"

class NPolyMesh3D;

// One named value: the keyword class, the variable name and the value text.
struct NTextTriple {
    NString type;
    NString name;
    NString value;
};

// One glazing record of the WINDOW 4 library, its values kept as texts.
// A percentage text: the value cut toward zero, stopped at the int limits, 0 when not finite.
NString TruncatedPercentText(double percent);

struct NW4Window {
    static constexpr int kMaxLayers = 5;

    int32_t WindowId = -9999;
    int32_t RecordIndex = -1;  // from 0, in file order
    uint8_t Found = 0;
    NString Tilt;
    NString Glazings;
    NString TotalHeight;
    NString TotalWidth;
    NString GlassHeight;
    NString GlassWidth;
    NString Thickness[kMaxLayers];  // metres
    NString Overall;
    NString GlazedPercent;
};

class NNeutFrmt : public NErrorList {
public:
    NNeutFrmt();
    NNeutFrmt(const NNeutFrmt&) = delete;
    NNeutFrmt& operator=(const NNeutFrmt&) = delete;
    ~NNeutFrmt();

    // ---- Named values and generated names ----------------------------------
    // Empties the named values and the command table's lists, and hands the
    // object's language on to the command table.
    void ResetData();
    // Numbered forms take the next value of one process-wide counter.
    NString BuildVariableName(const NString& type, const NString& name);
    // "?-!" when no record has exactly this type and value.
    NString FindValueName(const NString& type, const NString& value) const;
    // The variable holding the value (trimmed); its LET line is written on first use.
    NString DefineValue(const NString& type, const NString& value);
    NString DefineAbsorption(const NString& value);
    NString DefineEmission(const NString& value);
    NString DefineThermalExcCoeff(const NString& value);
    NString DefinePourcentage(const NString& value);
    NString DefineUFactor(const NString& value);
    NString DefineSlope(const NString& value);
    NString DefineAzimuth(const NString& value);
    NString DefineLength(const NString& value);
    NString GetCommandFromName(const NString& name) const;

    // For converters that write a value's LET line themselves: records it so
    // that FindValueName and DefineValue find it. A pair already recorded keeps
    // its first name.
    void AddNamedValue(const NString& type, const NString& name, const NString& value);
    int GetNamedValueCount() const { return static_cast<int>(m_namedValues.size()); }
    // Null outside 0..count - 1.
    const NTextTriple* GetNamedValue(int i) const;
    void RemoveAllNamedValues();

    NNFmtData& GetNFmtData() { return m_nfmt; }
    const NNFmtData& GetNFmtData() const { return m_nfmt; }

    // Sorts, processes and executes the command table into the output file;
    // the command table's messages always end up in this object's lists.
    int ConvertNFMTToDorvex(const NString& outputPath);

    // The counter starts at 0 with the process; tests start it again.
    static void ResetNameCounter();

    // ---- Entity writers ------------------------------------------------------
    NString SetArea(const NString& area);
    NString AddMaterial(const NString& name, const NString& conductivity, const NString& capacity,
                        const NString& density);
    NString AddCoating(const NString& absorption, const NString& emission, const NString& coefficient);
    NString AddLayer(const NString& material, const NString& thickness);
    // code and message may be null.
    int AddZone(const NString& name, int* code, NString* message);
    int AddVolume(const NString& name, const NString& zone, const NString& setPoint, int* code,
                  NString* message);
    int AddVolumeDimension(const NString& name, const NString& zone, const NString& volume, int* code,
                           NString* message);
    int AddRegulation(const NString& volume, const NString& kind, const NString& power,
                      const NString& temperature, int* code, NString* message);
    // Writes face *index of the store as vertices and a polygon; a negative
    // index writes nothing and leaves polygonName alone.
    int AddPolygon(const NString& name, const int* index, const NPolyMesh3D& store, NString& polygonName);
    // The checks set code and message (the last failed one wins) and never stop
    // the writing; the result is 0.
    int AddWall(const NString& name, const NString& reference, const NString& sandwich,
                const NString& firstVolume, const NString& secondVolume, const NString& polygonName,
                const NString& area, const NString& slope, const NString& azimuth, int* code,
                NString* message);
    int AddWindow(const NString& name, const NString& reference, const NString& sandwichName,
                  const NString& firstVolume, const NString& secondVolume, const NString& polygonName,
                  const NString& width, const NString& height, const NString& slope, const NString& unused,
                  const NString& uFactor, const NString& glazedRatio, int* code, NString* message);
    int AddDoor(const NString& name, const NString& reference, const NString& sandwich,
                const NString& firstVolume, const NString& secondVolume, const NString& polygonName,
                const NString& width, const NString& height, const NString& slope, const NString& azimuth,
                const NString& unused1, const NString& unused2, int* code, NString* message);
    // Appends ";" and the text when the text is not empty.
    static int AppendListItem(const NString& text, NString& target);

    // ---- Default data ----------------------------------------------------------
    // Reads directory + "default.txt"; 0 or the first error's code.
    int ReadDefaultDataFile(const NString& directory);
    // The default materials and values, then one glazing set per library record.
    // withLibrary false: the default values alone, without the glazings of the library.
    int DefineDefaultValues(bool withLibrary = true);
    // Where the default-data file is looked up: the working directory and '/'.
    static NString GetDefaultDataDirectory();

    static NString GetDvxPrefix();
    static NString GetDefaultAzimuthName();
    static NString GetDefaultSlopeName();
    static NString GetUnitLengthName();
    static NString GetDefaultBigPowerName();
    static NString GetDefaultGlassName();
    static NString GetDefaultGlassAbsorptionName();
    static NString GetDefaultGlassEmissionName();
    static NString GetDefaultGlassThermalExcCoeffName();
    static NString GetDefaultGlassWidthName();
    static NString GetDefaultGlassPaintingName();
    static NString GetDefaultGlassLayerName();
    static NString GetDefaultGlazingGasName();
    static NString GetDefaultGlazingGasWidthName();
    static NString GetDefaultGlazingGasLayerName();
    static NString GetDefaultGlassSandwichSinglePaneName();
    static NString GetDefaultGlassSandwichDoublePaneName();
    // Library glazing sets, keyed by the window ID: width and layer names end
    // with "_" for the layer number; the sandwich is the whole glazing.
    static NString GetLibGlsLayerWidthName(const NString& key);
    static NString GetLibGlsLayerName(const NString& key);
    static NString GetLibGlsSandwichName(const NString& key);

    static NString GetDefaultAzimuthValue();
    static NString GetDefaultSlopeValue();
    static NString GetUnitLengthValue();
    static NString GetDefaultBigPowerValue();
    static NString GetDefaultGlassMaterialValue();
    static NString GetDefaultGlassAbsorptionValue();
    static NString GetDefaultGlassEmissionValue();
    static NString GetDefaultGlassThermalExcCoeffValue();
    static NString GetDefaultGlassWidthValue();
    static NString GetDefaultGlazingGasValue();
    static NString GetDefaultGlazingGasWidthValue();

    // ---- WINDOW 4 glazing library ------------------------------------------------
    // Scans "W4-lib.dat" of the working directory for the record with that
    // window ID or at that position (-1: criterion not used).
    NW4Window ReadW4LibWindow(const int& windowId, const int& recordIndex);

private:
    // The text between the line's first ':' and its first "mm".
    static NString GetW4LabelValue(const NString& line, const NString& label);
    // Numeric token n (from 0) among the blank-delimited tokens of the line.
    static NString GetW4NumberToken(const NString& line, int n);
    // Every record of the library in one scan; false when it cannot be opened.
    bool ReadW4LibRecords(std::vector<NW4Window>& records);

    static std::string MakeKey(const NString& type, const NString& value);

    static int64_t s_nameCounter;

    std::vector<NTextTriple> m_namedValues;
    // (type, value) -> first record; the list keeps the definition order.
    std::unordered_map<std::string, int32_t> m_namedValueIndex;
    NNFmtData m_nfmt;
};
