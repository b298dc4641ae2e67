// Building objects (family O): study, site, library, building, zones, material folders,
// weather, volumes, walls, windows, gains, regulators and controllers. An object owns the
// ring of its network elements, may mirror another object, and measures its surface or
// volume.
#pragma once

#include <memory>
#include <vector>

#include "base/NCodedString.h"
#include "model/NEntityData.h"

class NGrafData;
class NMessageList;

extern int g_NOTypDataCount;

// Texts of the power modes, shared with the modeller.
extern const NString NS_POWER_MODE_FORBIDDEN1;
extern const NString NS_POWER_MODE_FORBIDDEN2;
extern const NString NS_POWER_MODE_NONE;
extern const NString NS_POWER_MODE_ADDITION;
extern const NString NS_POWER_MODE_EXTRACTION;
extern const NString NS_POWER_MODE_FIXATION;
extern const NString NS_POWER_MODE_LINEAR;
extern const NString NS_POWER_MODE_CONSTANT;
extern const NString NS_POWER_MODE_POWER_LAW;

// One record of an object's descriptor list.
struct NOTypDescriptorRecord {
    NCodedString descriptor;
    NString text;
    int values[3] = {0, 0, 0};
};

// Object texts: 1 state "O" or "X", 2 boundary mark, 3 multiplicity (a surface's count),
// 4, 5 the main value, 6 calculation options, 7 the handle-index text "a;b;", 8, 9 the
// glazed percentage of a window. Value texts: 1-3 position, 4-6 dimensions, 7 azimuth,
// 8 slope in degrees, 9.
class NOTypData : public NEntityTextData {
public:
    static constexpr int kObjectTextCount = 9;
    static constexpr int kExtraTextCount = 4;
    static constexpr int kErrorSmallSurface = 16462;

    // Defaults; with a type code, typed, defaults again and named "<type name>_<index>".
    // Windows and objects of class SR or CR start with flag 6 clear.
    NOTypData(NBRepData* model, const NString& code, int index);
    ~NOTypData() override;

    void SetDefaults();
    // Class, sub-sub-class, settings and key "O" + class + code from the type code.
    // An unknown code is reported on the console and answers true (flag 2 is set all
    // the same); a known one answers false.
    bool SetSubSubClass(const NString& code) override;

    // Area of a surface (times its multiplicity; for a window mode 1 the glazed part,
    // mode 2 the frame), volume of a layer, 1 for a zone, 0 otherwise. A surface below
    // 0.00001 reports 16462 and a message through the optional outputs.
    float GetArea(int mode, int* error = nullptr, NString* message = nullptr) const;
    // The object's measure as the converters report it: a wall's area (times its
    // multiplicity, window frames included), a volume's volume; GetArea in mode 0.
    float CheckSurface(int mode = 0, int* error = nullptr, NString* message = nullptr) const;

    // Row value 14 of the first and of the last child; outputs unchanged without children.
    // Only surfaces, regulators and gains have them: other classes print a fault line.
    void GetHandleIndexes(int& first, int& last) const;
    // Object text 7; a text shorter than "-1;-1;" stores "-1;-1;".
    void SetHandleIndexText(const NString& text);

    const NString& GetObjectText(int i) const;
    void SetObjectText(int i, const NString& text);
    void SetObjectText2(const NString& text) { SetObjectText(2, text); }
    void SetObjectText3(const NString& text) { SetObjectText(3, text); }
    void SetObjectText4(const NString& text) { SetObjectText(4, text); }
    void SetObjectText5(const NString& text) { SetObjectText(5, text); }
    void SetObjectText9(const NString& text) { SetObjectText(9, text); }
    void SetObjectText1Flag(bool on) { SetObjectText(1, NString(on ? "O" : "X")); }
    bool IsObjectText2N() const;
    // Object text 3 without its first no-break space (character 160).
    NString GetMultiplicityText() const;
    // The number-of-items text as the modeller reads it: the multiplicity text.
    NString ParseDimensionText() const { return GetMultiplicityText(); }

    // Orientation of a surface from its slope; false for other classes.
    bool IsDownwardSurface() const;
    bool IsVerticalSurface() const;
    bool IsUpwardSurface() const;

    // The four further texts of the row, i from 1 to 4.
    const NString& GetExtraText(int i) const;
    void SetExtraText(int i, const NString& text);

    int GetKindNumber() const { return m_kindNumber; }
    void SetKindNumber(int kind) { m_kindNumber = kind; }
    NString GetKindText() const { return NString(m_kindNumber); }

    // The related variable and its number (-1 for none).
    void SetRelatedObject(NEntityData* entity);
    NEntityData* GetRelatedObject() const { return m_related; }
    int GetRelatedNumber() const { return m_relatedNumber; }
    void SetRelatedNumber(int number) { m_relatedNumber = number; }
    bool HasRelatedObject() const { return m_related != nullptr; }

    // Mirrors. This object becomes the mirror of the given one; an object cannot mirror
    // itself.
    void MakeMirrorOf(NOTypData* object);
    bool IsMirror() const { return m_mirrored != nullptr; }
    bool HasMirror() const { return m_mirror != nullptr; }
    NOTypData* GetMirror() const { return m_mirror; }
    NOTypData* GetMirrored() const { return m_mirrored; }
    void SetMirror(NOTypData* mirror) { m_mirror = mirror; }
    void SetMirrored(NOTypData* mirrored) { m_mirrored = mirrored; }
    int GetMirroredNumber() const { return m_mirroredNumber; }
    void SetMirroredNumber(int number) { m_mirroredNumber = number; }
    NString GetMirroredNumberText() const { return NString(m_mirroredNumber); }
    void SetMirroredNumberText(const NString& text) { m_mirroredNumber = text.GetInt(); }

    // Head of the child ring; the previous head is kept by rebuilds and copies.
    NEntityData* GetChildren() const { return m_children; }
    void SetChildren(NEntityData* head) { m_children = head; }
    NEntityData* GetPreviousChildren() const { return m_previousChildren; }
    void SetPreviousChildren(NEntityData* head) { m_previousChildren = head; }
    int GetFirstChildNumber() const { return m_firstChildNumber; }
    void SetFirstChildNumber(int number) { m_firstChildNumber = number; }

    // ';'-separated numbers; "-1" when empty.
    const NString& GetListText() const { return m_listText; }
    void SetListText(const NString& text) { m_listText = text; }
    // "-1" becomes the text; any other list gains ";" and the text.
    void AddListText(const NString& text);

    NGrafData* GetVariable() const { return m_variable; }
    void SetVariable(NGrafData* variable) { m_variable = variable; }
    int GetSpareInteger() const { return m_spare; }
    void SetSpareInteger(int value) { m_spare = value; }

    // Descriptor records; resizing keeps the first min(old, n).
    int GetDescriptorCount() const { return static_cast<int>(m_records.size()); }
    void SetDescriptorCount(int n);
    NOTypDescriptorRecord* GetDescriptorRecord(int i);

    // Typed like the source, then its value texts, object texts, kind, first child number
    // and further texts; no related object, and the child ring starts empty (the old
    // head is kept as the previous one).
    void CopyValues(const NOTypData& source);
    void Assign(const NOTypData& source);

    // --- Modeller members (defined in modeller/model/) --------------------
    bool HasLinkedObject() const { return IsMirror(); }
    // Mirror := entity; mirror source := none.
    void SetLinkedEntity(NOTypData* entity);
    // Value text 4 x 5, x 6 for a volume, in single precision.
    float GetScaledText6Value() const;
    // Object text 9 x 0.01.
    float GetPercentValue() const;
    NString GetSizeText() const;
    bool IsObjectText2W() const;
    bool ChildrenEndsMatch() const;
    bool IsWallWithMatchingEnds() const;
    // Variable kinds offered for a power mode (class SR only; -123 for none).
    void GetControlVariableCodes(int mode, int& a, int& b, int& c, int& d) const;
    bool IsPowerModeAllowed(bool flag, int mode) const;
    bool CheckValidity(NMessageList* list);
    void Print(const NString& title) const;
    void PrintDimension(const NString* title) const;

private:
    int m_firstChildNumber = -1;
    NString m_extraTexts[kExtraTextCount];
    std::vector<std::unique_ptr<NOTypDescriptorRecord>> m_records;
    int m_relatedNumber = -1;
    NEntityData* m_related = nullptr;
    NString m_objectTexts[kObjectTextCount];
    int m_kindNumber = 3;
    NOTypData* m_mirror = nullptr;
    NOTypData* m_mirrored = nullptr;
    int m_spare = -1;
    int m_mirroredNumber = -1;
    NEntityData* m_children = nullptr;
    NEntityData* m_previousChildren = nullptr;
    NString m_listText;
    NGrafData* m_variable = nullptr;
};
