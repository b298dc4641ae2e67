// NVLibData: the variable library, the dictionary that turns a variable's kind code into
// its label, abbreviation, "d_v" name, unit and conversions, and holds the unit groups.
// One set of built-in tables gives both editions: the converter's (English labels) and
// the modeller's (French labels, more variables), chosen once where a program starts.
#pragma once

#include <memory>

#include "base/NArrays.h"
#include "base/NString.h"

// Conversion of a variable's value: the value and two further operands.
using NVLibConversion = double (*)(const float* value, const float* second, const float* third);

enum class NVLibEdition { Converter, Modeller };

struct NVLibUnitGroup {
    int code = 0;
    NString label;
    NString name;      // "d_g" and three letters, or "d_none"
    NString units[2];  // by unit system: SI, imperial
};

struct NVLibVariable {
    int code = 0;
    // The unit group's code while the library is being built, its index in the
    // unit-group array once it is complete.
    int group = 0;
    int first = 0;
    int second = 0;
    NString label;
    NString description;
    NString abbreviation;  // three characters or empty; unique when not empty
    NString name;          // "d_v" and three letters, "d_time" or "d_none"
    NVLibConversion conversion1 = nullptr;
    NVLibConversion conversion2 = nullptr;
};

class NVLibUnitGroupArray : public NArray<NVLibUnitGroup> {
public:
    bool Add(const NVLibUnitGroup& group) { return AddItem(group); }
};

class NVLibVariableArray : public NArray<NVLibVariable> {
public:
    bool Add(const NVLibVariable& variable) { return AddItem(variable); }
};

class NVLibData {
public:
    // The edition every later default construction builds; the converter's until the
    // modeller's start-up chooses its own.
    static void SetEdition(NVLibEdition edition);
    static NVLibEdition GetEdition();

    NVLibData();
    explicit NVLibData(NVLibEdition edition);
    NVLibData(const NVLibData& other) = default;
    NVLibData& operator=(const NVLibData& other) = default;
    ~NVLibData();

    // 0 = SI, 1 = imperial; always SI.
    int GetUnitSystem() const { return m_unitSystem; }
    int GetUnitGroupCount() const;
    int GetVariableCount() const;

    // Look-ups by kind code use the first variable that has the code.
    NString GetVariableName(int code) const;  // "d_none" for an unknown code
    int GetVariableIndex(int code) const;     // -1 for an unknown code
    // Label, unit and abbreviation of an unknown code are the empty text.
    const NString& GetVariableLabel(int code) const;
    void SetVariableLabel(int code, const NString& label);
    const NString& GetVariableUnit(int code) const;
    const NString& GetVariableLabel3(int code) const;

    // Runs conversion 2 of the variable; *value unchanged when it has none.
    float CallConversion(int code, float* value, float* second, float* third) const;
    NVLibConversion GetConversion1(int code) const;
    NVLibConversion GetConversion2(int code) const;
    // Stores both slots of the variable at that index (not a code); always false.
    bool SetConversions(int index, NVLibConversion conversion1, NVLibConversion conversion2);

    // 0, or 9999 when the array already holds its maximum count.
    int AddUnitGroup(const int& code, const NString& name, const NString& label, const NString& siUnit);
    int AddVariable(int code, const NString& name, const NString& label, int groupCode, int first, int second,
                    const NString& description, const NString& abbreviation);

    // An index outside the array gives an empty record.
    const NVLibUnitGroup& GetUnitGroupAt(const int& index) const;
    const NVLibVariable& GetVariableAt(const int& index) const;

private:
    struct Content;
    struct BuildTag {};

    NVLibData(BuildTag, NVLibEdition edition);
    static std::shared_ptr<Content> GetBuiltContent(NVLibEdition edition);
    void Build(NVLibEdition edition);
    // The content shared with other libraries is copied before the first change.
    Content& Own();
    const NVLibVariable* FindVariable(int code) const;

    int m_unitSystem = 0;
    std::shared_ptr<Content> m_content;
};
