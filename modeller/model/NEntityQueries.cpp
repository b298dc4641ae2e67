// The modeller's questions to single entities: object sizes, boundary marks,
// power modes and control variables, material column texts, variable
// descriptors, element ends, ring-array positions and group handles.
#include "modeller/model/NModelQueries.h"

#include <cstdlib>

#include "base/NMessageList.h"
#include "base/NUtilities.h"
#include "model/NDvxFData.h"
#include "model/NDvxFile.h"
#include "model/NEnetData.h"
#include "model/NEntityCast.h"
#include "model/NGrafData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NRing.h"

namespace {

// Shown where a column does not apply to the entity, and by GetSizeText for an empty size.
const NString kNotApplicable("---");
const NString kZeroText("0");
const NString kListSeparator(" / ");

// Value "none" of the control-variable outputs.
constexpr int kNoVariable = -123;

bool IsOneOfModes(int mode, std::initializer_list<int> modes) {
    for (int m : modes)
        if (mode == m) return true;
    return false;
}

// One row of the control variables of a power mode; 0 in `modes` means any.
struct NControlCodes {
    const char* type;
    // Up to four modes; the places a row leaves out are zero, the same value as kAny.
    int modes[4];
    int a, b, c, d;
};

constexpr int kAny = 0;
constexpr int kNone = kNoVariable;

// The first row whose type and mode match sets the outputs that are not kNone.
const NControlCodes kControlCodes[] = {
    {"FDR", {kAny}, 700, kNone, 520, kNone},        {"FDF", {kAny}, 700, kNone, 510, kNone},
    {"AZM", {kAny}, 700, kNone, 210, kNone},        {"HEI", {kAny}, 700, kNone, 220, kNone},
    {"TSK", {kAny}, 700, kNone, 320, kNone},        {"VOL", {kAny}, kNone, kNone, 355, 353},
    {"TAI", {3, 4, 5, 7}, 700, kNone, 310, kNone},  {"HRE", {3, 4, 5, 7}, 700, kNone, 330, kNone},
    {"PAI", {3, 4, 5}, 700, kNone, 355, kNone},     {"PAI", {7}, 355, kNone, 355, kNone},
    {"TAI", {6}, 641, kNone, 310, kNone},           {"HRE", {6}, 642, kNone, 330, kNone},
    {"MAI", {6}, 355, 353, 355, 353},               {"PAI", {8}, 631, kNone, 355, kNone},
};

bool RowTakesMode(const NControlCodes& row, int mode) {
    if (row.modes[0] == kAny) return true;
    // Only a leading kAny means any mode. Zeros in later places are filler and are skipped,
    // otherwise mode 0 would match {3, 4, 5}.
    for (int m : row.modes)
        if (m != kAny && m == mode) return true;
    return false;
}

// An output whose code is kNone keeps the value the caller set beforehand.
void SetIfGiven(int& out, int value) {
    if (value != kNone) out = value;
}

}  // namespace

// ---- Free services ----------------------------------------------------------------

bool ReturnTrue() {
    return true;
}

int GetFixedHandle71() {
    return 71;
}

// Gives null both for an element of another type and for an end that is not set.
NEntityData* GetEndOrNull(const NEntityData* element, int k) {
    const NEnetData* enet = AsEnet(element);
    return enet ? enet->GetEnd(k) : nullptr;
}

// For example, 66 gives "M", 72 gives "G" and 15 gives "O". The letter "O" is also the answer for
// unknown handles, so it does not prove that a group exists.
NString FamilyLetterOfGroupHandle(int handle) {
    if (handle >= 61 && handle <= 66) return NString("M");
    if (IsOneOfModes(handle, {71, 72, 73, 75, 76, 77, 81, 103})) return NString("G");
    return NString("O");
}

// Returns the flag unchanged, so a check can be reported and tested in one expression. A null list
// drops the message but not the result.
bool ReportIfFalse(bool flag, int code, const NString& text, NMessageList* list) {
    if (!flag && list) list->AddMessage(NMessageList::kError, code, text);
    return flag;
}

int MapMenuStateCode(int code) {
    if (code == 191) return 30;
    if (code == 192) return 60;
    return 193;
}

// Swaps pointers inside the list and leaves the entities alone. Equal names may change their
// relative order: B1, B2, A, where both B names are equal, becomes A, B2, B1.
void SortEntitiesByName(NEntityPtrList& list) {
    const int n = list.GetCount();
    if (n < 2) return;
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            NEntityData** a = list.GetAt(i);
            NEntityData** b = list.GetAt(j);
            if (CompareStrings((*a)->GetName(), (*b)->GetName()) > 0) std::swap(*a, *b);
        }
    }
}

// ---- NOTypData ------------------------------------------------------------------------

void NOTypData::SetLinkedEntity(NOTypData* entity) {
    // The second link is cleared even when the entity is null, so that call leaves neither link
    // set.
    SetMirror(entity);
    SetMirrored(nullptr);
}

// With texts 4 and 5 at 2 and 3 the result is 6; for class VL a text 6 of 2.5 makes it 15.
float NOTypData::GetScaledText6Value() const {
    float value = GetText(4).GetReal() * GetText(5).GetReal();
    if (IsClassVL()) value *= GetText(6).GetReal();
    return value;
}

float NOTypData::GetPercentValue() const {
    return GetObjectText(9).GetReal() * 0.01f;
}

// Surfaces and volumes replace the stored text by a computed one. The unit is appended after the
// number is formatted, because the formatter expects a bare number.
NString NOTypData::GetSizeText() const {
    NString text = GetObjectText(5);
    const bool surface = IsClassSF();
    const bool volume = IsClassVL();
    if (surface || volume) text = RealToString(GetScaledText6Value(), -4, true);
    text = text.IsEmpty() ? kNotApplicable : NumberTextWithDigits(text, -4, true);
    if (volume)
        text.AppendText(" m3");
    else if (surface)
        text.AppendText(" m2");
    else if (IsVOL() || IsMAI() || IsClassSR() || IsClassCR() || HasClassCode("LF"))
        text = kNotApplicable;
    // The count is put in front last, so it also precedes the mark for no size: a count of 3 then
    // gives "3* ---".
    const NString count = ParseDimensionText();
    if (!count.IsEqualText("1")) text = count + "* " + text;
    return text;
}

// The length is tested first, so an empty text is never indexed.
bool NOTypData::IsObjectText2W() const {
    const NString& mark = GetObjectText(2);
    return mark.GetLength() > 0 && mark.GetText()[0] == 'W';
}

// The children form a ring, so the one before the head is the last. A single child is both first
// and last and matches itself; no children gives false.
bool NOTypData::ChildrenEndsMatch() const {
    const NEnetData* first = AsEnet(GetChildren());
    const NEnetData* last = GetChildren() ? AsEnet(GetChildren()->GetPrev()) : nullptr;
    return first && last && first->GetRowValue14() == last->GetRowValue14();
}

bool NOTypData::IsWallWithMatchingEnds() const {
    return IsWAL() && ChildrenEndsMatch();
}

// Outside class SR the four outputs are left as the caller passed them; within it they are reset
// to kNoVariable first. "TAI" in mode 3 gives 700, -123, 310, -123, and in mode 6 the first
// becomes 641. Without a matching row all four stay at -123.
void NOTypData::GetControlVariableCodes(int mode, int& a, int& b, int& c, int& d) const {
    if (!IsClassSR()) return;
    a = b = c = d = kNoVariable;
    for (const NControlCodes& row : kControlCodes) {
        if (!HasTypeCode(row.type) || !RowTakesMode(row, mode)) continue;
        SetIfGiven(a, row.a);
        SetIfGiven(b, row.b);
        SetIfGiven(c, row.c);
        SetIfGiven(d, row.d);
        return;
    }
}

// The flag selects one of two separate sets: 3, 4 and 5 without it; 7 with it, plus 6 for TAI
// only.
bool NOTypData::IsPowerModeAllowed(bool flag, int mode) const {
    if (!flag) return mode == 3 || mode == 4 || mode == 5;
    return mode == 7 || (mode == 6 && IsTAI());
}

// ---- NMateData ------------------------------------------------------------------------

NString NMateData::GetText1IfGlass() const {
    return IsGLS() ? GetText(1) : kNotApplicable;
}

NString NMateData::GetText2IfGlassOrPaint() const {
    return IsPAN() || IsGLS() ? GetText(2) : kNotApplicable;
}

NString NMateData::GetText7IfSolid() const {
    return IsPAN() || IsBMT() || IsGLS() || IsPCM() ? GetText(7) : kNotApplicable;
}

float NMateData::GetText8Value() const {
    // The lower bound keeps the result above zero even for a text of "0".
    return GetNumberAtLeast(GetText(8), 1e-7f);
}

NString NMateData::GetListText() const {
    // PCM is tested first because its values come from its own texts, two here and three in
    // GetListDetailText.
    if (IsPCM()) return GetPcmText(4) + kListSeparator + GetPcmText(5);
    if (IsPAN()) return kNotApplicable;
    return GetText(3);
}

NString NMateData::GetListDetailText() const {
    if (IsPCM()) return GetPcmText(6) + kListSeparator + GetPcmText(7) + kListSeparator + GetPcmText(8);
    if (IsPAN()) return kNotApplicable;
    return GetText(4);
}

// ---- NGrafData and NEnetData ------------------------------------------------------------

void NGrafData::UpdateCodedString(int n) {
    // Every value is set to "1" and assigned back before DefineCodedValues runs, so that call
    // starts from the reset descriptor.
    NCodedString descriptor(GetCodedString());
    descriptor.SetAllValues(NString("1"));
    AssignCodedString(descriptor);
    DefineCodedValues(n);
}

NString NGrafData::GetCodedValueText(const NEntityData* element, int k) {
    // An element of another type, an absent end and an end that is no variable all lead to "0".
    const NGrafData* variable = AsGraf(GetEndOrNull(element, k));
    return variable ? variable->GetCodedString().GetCodeText() : kZeroText;
}

void NEnetData::SetEndByIndex(int k, NEntityData* entity) {
    // Only index 1 means the second end; every other index sets the first.
    if (k == 1)
        SetSecondEnd(entity);
    else
        SetFirstEnd(entity);
}

bool NEnetData::IsLinkedNode() const {
    return IsNodeNotKind1() && GetFirstEnd() && GetFirstEnd()->IsPAN();
}

// ---- NEntityArray -----------------------------------------------------------------------

int NEntityArray::FindIndexOfNumber(int number) const {
    // Searches from the back, so if a number occurs twice the higher index is returned.
    for (int i = GetSize() - 1; i >= 0; --i)
        if (GetAt(i)->GetNumber() == number) return i;
    return -1;
}

void NEntityArray::InsertAtHead(NEntityData* entity) {
    InsertEntity(nullptr, entity);
}

void NEntityArray::SetFirst(NEntityData* entity) {
    if (!entity) return;
    // In an empty array the entity is linked to itself, forming a ring of one. Otherwise only the
    // head moves, so the entity must already belong to this ring.
    if (!m_head) {
        entity->SetPrev(entity);
        entity->SetNext(entity);
    }
    m_head = entity;
    m_stale = true;
}

// ---- NDvxFData ----------------------------------------------------------------------------

int NDvxFData::FamilyIndexOfLetter(const NString& text) {
    // The empty test must come first, as the key letter is read from position 0.
    return text.IsEmpty() ? -1 : GetFamilyOfKeyLetter(text.GetText()[0]);
}

int NDvxFData::GetListIndexOfHandle(int handle) const {
    // The fixed handles are settled before the table is searched, so a row with one of them has no
    // effect here.
    if (handle >= 61 && handle <= 66) return kListMaterials;
    if (IsOneOfModes(handle, {9, 11, 71, 72, 73, 75, 76, 77, 81, 103})) return kListVariables;
    if (handle == 120) return kListObjects;
    const NString text(handle);
    for (int row = 0; row < GetRowCount(); ++row) {
        const NString& key = GetCell(row, kDvxCellKey);
        // Only rows whose key begins with M or O take part; the empty test protects the reading of
        // that letter.
        if (key.IsEmpty() || (key.GetText()[0] != 'M' && key.GetText()[0] != 'O')) continue;
        // The handle is compared as text with two cells, and the first row that matches decides.
        // Its key letter then gives the list.
        if (GetCell(row, 2).IsEqual(text) || GetCell(row, 3).IsEqual(text)) return FamilyIndexOfLetter(key);
    }
    return -1;
}
