// Materials (family M): building materials BMT, glass GLS, GAS, liquids LIQ, paintings PAN
// and phase-change materials PCM, each with nine value texts.
#pragma once

#include "model/NEntityData.h"

class NMessageList;

extern int g_NMateDataCount;

// Value texts: 1 and 2 fractions (transmission, absorption), 3 conductivity (W/m.K),
// 4 specific heat (J/kg.K), 5 density (kg/m3), 6 "0", 7 emissivity, 8 "1" or "0",
// 9 a further value (a painting's exchange coefficient).
class NMateData : public NEntityData {
public:
    static constexpr int kTextCount = 9;

    // With a code: typed, given its defaults and named "<type name>_<number>"; then, for
    // every code, number := the given one and the texts the construction set
    // "0" "1" "1.75" "1000" "1000" "0" "0" "0" "-1".
    NMateData(const NString& code, int number);
    // From a description: texts 3, 4, 5, 1 (bounded), 2 (bounded, no percent), 7 and 9;
    // texts 6 and 8 stay empty.
    NMateData(const NString& code, int number, const NString& name, const NString& text3,
              const NString& text4, const NString& text5, const NString& text1, const NString& text2,
              const NString& text7, const NString& text9);
    ~NMateData() override;

    // Sub-sub-class of the six material types (true for any other code, which keeps it),
    // default name when empty, flag 2 set, flag 6 cleared, key "M" + "BM" + code.
    bool SetSubSubClass(const NString& code) override;
    // The value texts of the type; in the modeller's edition a phase-change material also
    // gets its phase-change fields (reference temperature, peak widths, conductivities,
    // capacities), the ninth staying as it was.
    void SetDefaultProperties();

    // Value text i, 1 to 9; outside that range the empty text is read and nothing set.
    const NString& GetText(int i) const;
    void SetText(int i, const NString& text);

    // "0" when the text is empty, no number or below 0.001.
    void SetText1Checked(const NString& text);
    // With percent the text is a percentage stored as a two-decimal fraction; otherwise
    // it is kept and becomes "1" above 0.999.
    void SetText2Checked(const NString& text, bool percent);
    void SetText7Converted(const NString& text, bool percent);
    // With percent: the fraction times 100 as an integer text.
    NString GetText2(bool percent) const;
    NString GetText7(bool percent) const;
    // "1" for a building material when the flag is set, else "0".
    void SetText8Default(bool flag);
    bool HasText8() const;
    // Each text that is not empty replaces its value text.
    void SetProperties(const NString& text3, const NString& text4, const NString& text5, const NString& text1,
                       const NString& text2, const NString& text7, const NString& text9);

    // Property index 0 to 8 stands for value texts 4, 5, 6, 1, 2, 3, 7, 8, 9; another
    // index sets nothing and reads value text 9.
    void SetPropertyText(int index, const NString& text);
    const NString& GetPropertyText(int index) const;

    // Texts 1 to 9 (a painting's name too); the owner handle becomes -1.
    void CopyValues(const NMateData& source);
    void Assign(const NMateData& source);
    // Same type and equal texts where the type uses them.
    bool IsSameProperties(const NMateData& other) const;
    bool IsEqualTo(const NMateData& other) const;

    // Phase-change fields 1 to 9: reference temperature, Delta0, Delta1, Conductivity0,
    // Conductivity1, Capacity0, CapacityM, Capacity1 and a ninth. Only the modeller's
    // edition shows and writes them. Outside 1..9 the empty text is read and nothing set.
    static constexpr int kPcmFieldCount = 9;
    const NString& GetPcmText(int i) const;
    void SetPcmText(int i, const NString& text);
    void SetPcm1Text(const NString& text) { SetPcmText(1, text); }
    void SetPcm2Text(const NString& text) { SetPcmText(2, text); }
    void SetPcm3Text(const NString& text) { SetPcmText(3, text); }
    void SetPcm4Text(const NString& text) { SetPcmText(4, text); }
    void SetPcm5Text(const NString& text) { SetPcmText(5, text); }
    void SetPcm6Text(const NString& text) { SetPcmText(6, text); }
    void SetPcm7Text(const NString& text) { SetPcmText(7, text); }
    void SetPcm8Text(const NString& text) { SetPcmText(8, text); }
    void SetPcm9Text(const NString& text) { SetPcmText(9, text); }

    // --- Modeller members (defined in modeller/model/) --------------------
    // Texts of the explorer's material columns; "---" where a value does not apply.
    NString GetText1IfGlass() const;
    NString GetText2IfGlassOrPaint() const;
    NString GetText7IfSolid() const;
    float GetText8Value() const;
    NString GetListText() const;
    NString GetListDetailText() const;
    bool CheckMaterial(NMessageList* list) const;
    bool CheckPropertyTexts(NMessageList* list) const;
    void Print() const;

private:
    NString m_texts[kTextCount];
    NString m_pcmTexts[kPcmFieldCount];
};

// The real of the text, or 0 when it is empty, no number or below the minimum.
float GetNumberAtLeast(const NString& text, float minimum);
