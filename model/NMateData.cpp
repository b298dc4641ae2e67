// Materials: type set-up, defaults, bounded fraction setters and property comparison.

#include "model/NMateData.h"

#include "base/NVLibData.h"

// Gives a material its type, fills its value texts and compares two materials. Values are kept as
// texts and turned into numbers where a bound or a percentage calls for it, so what was typed
// survives unless it is out of range. SetSubSubClass picks the type and SetDefaultProperties then
// branches on it, so the code has to be set first. The constructors and the destructor raise and
// lower one shared object count.
int g_NMateDataCount = 0;

namespace {

// The modeller's phase-change defaults: a paraffin-like wax melting near 22.6 C.
// The peak widths are not among the given defaults; 1 K each is the half-width of a
// typical paraffin melting peak and passes the model's peak-width check (0.1 K), which
// an empty width fails.
struct PcmDefault {
    int field;
    const char* text;
};

const PcmDefault kPcmDefaults[] = {
    {1, "22.6"}, {2, "1"}, {3, "1"}, {4, "0.18"}, {5, "0.18"}, {6, "4250"}, {7, "15000"}, {8, "4250"},
};

struct MaterialType {
    const char* code;
    const char* subSubClass;
};

const MaterialType kMaterialTypes[] = {
    {"BMT", "d_mbmt"}, {"GLS", "d_mgls"}, {"GAS", "d_mgas"},
    {"LIQ", "d_mliq"}, {"PAN", "d_mpai"}, {"PCM", "d_mpcm"},
};

const NString& NoText() {
    static const NString kNone;
    return kNone;
}

// A percentage as a fraction with two decimals.
NString PercentToFraction(const NString& text) {
    // Digits beyond the second decimal are lost in the format: "85" becomes "0.85" and "12.34"
    // becomes "0.12".
    const double fraction = static_cast<double>(text.GetReal()) / 100.0;
    NString result;
    result.FormatWithDouble("%.2f", &fraction);
    return result;
}

// The cast cuts off instead of rounding, so "0.856" gives 85.6 and then "85". The small addend is
// for products that land just under a whole number, which would otherwise lose a full percent.
NString FractionToPercent(const NString& text) {
    return NString(static_cast<int>(text.GetReal() * 100.0f + 0.00001f));
}

}  // namespace

float GetNumberAtLeast(const NString& text, float minimum) {
    bool ok = false;
    const float value = text.GetReal(&ok);
    return ok && value >= minimum ? value : 0.0f;
}

NMateData::NMateData(const NString& code, int number) {
    ++g_NMateDataCount;
    if (!code.IsEmpty()) {
        SetSubSubClass(code);
        SetDefaultProperties();
        // Replaces the default name that SetSubSubClass has just built from GetNumber() + 1, the
        // number itself being set further down.
        SetName(GetTypeName() + "_" + NString(number));
    }
    SetNumber(number);
    // Runs after the defaults and for every code, so these nine texts replace the type's own; of
    // the defaults, the phase-change fields remain. An object that needs its type's value texts
    // has to get SetDefaultProperties once more.
    static const char* const kInitial[kTextCount] = {"0", "1", "1.75", "1000", "1000", "0", "0", "0", "-1"};
    for (int i = 0; i < kTextCount; ++i) m_texts[i] = kInitial[i];
}

NMateData::NMateData(const NString& code, int number, const NString& name, const NString& text3,
                     const NString& text4, const NString& text5, const NString& text1, const NString& text2,
                     const NString& text7, const NString& text9) {
    ++g_NMateDataCount;
    // SetSubSubClass fills in a name when there is none, so SetName has to come later for the
    // given name to win. No defaults are applied here, which leaves the phase-change fields empty.
    SetSubSubClass(code);
    SetNumber(number);
    SetName(name);
    m_texts[2] = text3;
    m_texts[3] = text4;
    m_texts[4] = text5;
    SetText1Checked(text1);
    SetText2Checked(text2, false);
    m_texts[6] = text7;
    m_texts[8] = text9;
}

NMateData::~NMateData() {
    --g_NMateDataCount;
}

// The result is inverted: false means the code was found. An unknown code still goes into the key,
// and the flags and a missing name are set as well, so a caller that cares must test the result.
// An existing name survives a change of type.
bool NMateData::SetSubSubClass(const NString& code) {
    bool unknown = true;
    for (const MaterialType& type : kMaterialTypes) {
        if (code.IsEqualText(type.code)) {
            SetSubSubClassText(NString(type.subSubClass));
            unknown = false;
            break;
        }
    }
    if (GetName().IsEmpty()) SetName(GetTypeName() + "_" + NString(GetNumber() + 1));
    SetFlag(2, true);
    SetFlag(6, false);
    SetKey(NString("MBM") + code);
    return unknown;
}

// Types differ in how much they overwrite. A building material keeps its texts 3, 4 and 5, and a
// phase-change material outside the modeller's edition gets just texts 6 and 8. Text 9 is left
// alone for every type.
void NMateData::SetDefaultProperties() {
    m_texts[5] = "0";
    if (IsBMT()) {
        SetText1Checked(NString("0"));
        SetText2Checked(NString("0.6"), false);
        m_texts[6] = "0.9";
    } else if (IsGLS()) {
        m_texts[2] = "1.15";
        m_texts[4] = "2700";
        m_texts[3] = "840";
        SetText1Checked(NString("0.85"));
        SetText2Checked(NString("0.08"), false);
        m_texts[6] = "0.9";
    } else if (IsGAS()) {
        m_texts[2] = "0.026";
        m_texts[4] = "1.2";
        m_texts[3] = "1007";
        SetText1Checked(NString("1"));
        SetText2Checked(NString("0"), false);
        m_texts[6] = "0";
    } else if (IsLIQ()) {
        m_texts[2] = "1";
        m_texts[4] = "1";
        m_texts[3] = "1";
        SetText1Checked(NString("1"));
        SetText2Checked(NString("0"), false);
        m_texts[6] = "1";
    } else if (IsPAN()) {
        m_texts[2] = "0";
        m_texts[4] = "0";
        m_texts[3] = "0";
        SetText1Checked(NString("0"));
        SetText2Checked(NString("0.6"), false);
        m_texts[6] = "0.9";
    } else if (IsPCM() && NVLibData::GetEdition() == NVLibEdition::Modeller) {
        for (const PcmDefault& value : kPcmDefaults) SetPcmText(value.field, NString(value.text));
    }
    SetText8Default(false);
}

const NString& NMateData::GetText(int i) const {
    return i >= 1 && i <= kTextCount ? m_texts[i - 1] : NoText();
}

void NMateData::SetText(int i, const NString& text) {
    if (i >= 1 && i <= kTextCount) m_texts[i - 1] = text;
}

const NString& NMateData::GetPcmText(int i) const {
    return i >= 1 && i <= kPcmFieldCount ? m_pcmTexts[i - 1] : NoText();
}

void NMateData::SetPcmText(int i, const NString& text) {
    if (i >= 1 && i <= kPcmFieldCount) m_pcmTexts[i - 1] = text;
}

void NMateData::SetText1Checked(const NString& text) {
    m_texts[0] = text;
    // The input is stored in its own spelling first and replaced if it fails the bound: "0.85"
    // stays "0.85", while "0.0005" becomes "0".
    if (GetNumberAtLeast(text, 0.001f) == 0.0f) m_texts[0] = "0";
}

void NMateData::SetText2Checked(const NString& text, bool percent) {
    if (percent) {
        m_texts[1] = PercentToFraction(text);
        return;
    }
    m_texts[1] = text;
    // Both "0.9995" and "1.2" end up as "1". The percentage branch above has already returned and
    // does not pass here.
    if (text.GetReal() > 0.999f) m_texts[1] = "1";
}

void NMateData::SetText7Converted(const NString& text, bool percent) {
    m_texts[6] = percent ? PercentToFraction(text) : text;
}

NString NMateData::GetText2(bool percent) const {
    return percent ? FractionToPercent(m_texts[1]) : m_texts[1];
}

NString NMateData::GetText7(bool percent) const {
    return percent ? FractionToPercent(m_texts[6]) : m_texts[6];
}

void NMateData::SetText8Default(bool flag) {
    m_texts[7] = flag && IsBMT() ? "1" : "0";
}

bool NMateData::HasText8() const {
    return IsBMT() && m_texts[7].GetReal() > 0.001f;
}

void NMateData::SetProperties(const NString& text3, const NString& text4, const NString& text5,
                              const NString& text1, const NString& text2, const NString& text7,
                              const NString& text9) {
    // Slot i belongs to value text i + 1, although the parameters arrive in another order. The
    // null slots leave texts 6 and 8 untouched. The texts go in as given, without the bounds of
    // the checked setters.
    const NString* texts[] = {&text1, &text2, &text3, &text4, &text5, nullptr, &text7, nullptr, &text9};
    for (int i = 0; i < kTextCount; ++i)
        if (texts[i] && !texts[i]->IsEmpty()) m_texts[i] = *texts[i];
}

void NMateData::SetPropertyText(int index, const NString& text) {
    // The range test is needed because other indexes map to value text 9: without it, index 12
    // would overwrite that text.
    if (index >= 0 && index < 9) SetText(GetPropertyTextNumber(index), text);
}

const NString& NMateData::GetPropertyText(int index) const {
    return GetText(GetPropertyTextNumber(index));
}

void NMateData::CopyValues(const NMateData& source) {
    for (int i = 0; i < kTextCount; ++i) m_texts[i] = source.m_texts[i];
    SetOwnerHandle(-1);
    if (source.IsPAN()) SetName(source.GetName());
}

void NMateData::Assign(const NMateData& source) {
    // CopyValues would reset the owner handle to -1 even when copying an object onto itself. It
    // also has to follow CopyFrom, so that the handle ends as -1 whatever the base copy did.
    if (&source == this) return;
    CopyFrom(source);
    CopyValues(source);
}

// Texts are compared as written, so "0.6" and "0.60" count as different. Each list holds text
// numbers and ends at 0; the list for liquids is empty, so two liquids are the same whatever their
// values. A phase-change material has no list and gets false, even against itself, and IsEqualTo
// inherits that answer.
bool NMateData::IsSameProperties(const NMateData& other) const {
    if (!GetTypeCode().IsEqual(other.GetTypeCode())) return false;
    // Value texts each type uses, compared as texts.
    static const int kGlass[] = {1, 2, 7, 3, 4, 5, 0};
    static const int kBulk[] = {3, 4, 5, 0};
    static const int kPainting[] = {2, 7, 9, 0};
    static const int kNothing[] = {0};
    const int* texts = nullptr;
    if (IsGLS())
        texts = kGlass;
    else if (IsBMT() || IsGAS())
        texts = kBulk;
    else if (IsLIQ())
        texts = kNothing;
    else if (IsPAN())
        texts = kPainting;
    else
        return false;
    for (; *texts; ++texts)
        if (!GetText(*texts).IsEqual(other.GetText(*texts))) return false;
    return true;
}

bool NMateData::IsEqualTo(const NMateData& other) const {
    return IsSameProperties(other) && GetName().IsEqual(other.GetName());
}
