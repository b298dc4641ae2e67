// Network elements, and the model operations that write an element row from values and
// bind a layer to its material.

#include "model/NEnetData.h"

#include <cstddef>

#include "model/NBRepData.h"

// Sets up network elements with default texts and a key made from their code, and keeps each of
// their two ends as a pointer together with a number. SetFirstEnd and SetSecondEnd keep the two
// halves in step, while AddEnetRow sets them separately so that a number survives even when no
// entity is found for it. AddEnetRow fills a temporary element, optionally from a template, takes
// a fresh number from the table and hands the element to WriteEnetRow. SetLayerMaterial binds an
// element to a material through the same first end.
int g_NEnetDataCount = 0;

namespace {

// Default value texts 1 to 9: the mask code has its own.
const char* const kMaskTexts[9] = {"0.1", "0.1", "0", "0.2", "0", "0", "0", "180", "0"};
const char* const kOtherTexts[9] = {"0", "0", "0", "1", "1", "1", "0", "90", "0"};

// Codes listed here get class CN and those in kNodeCodes class ND; a code must stand in one of the
// lists for SetSubSubClass to give it a class.
const char* const kConnectionCodes[] = {"MSK", "HSP", "SWR", "LWR", "MAS", "THM", "TRD",
                                        "FDF", "FDR", "AZM", "HEI", "WIS", "WID"};
const char* const kNodeCodes[] = {"REA", "FIC"};

// The array length is deduced, so a code can be added to a list without a count to adjust.
template <size_t N>
bool IsOneOf(const NString& code, const char* const (&codes)[N]) {
    for (const char* c : codes)
        if (code.IsEqualText(c)) return true;
    return false;
}

}  // namespace

NEnetData::NEnetData(const NString& code) {
    ++g_NEnetDataCount;
    // The code selects the texts and nothing else here; it is not stored, so SetSubSubClass must
    // follow to give the element its key.
    const char* const* texts = code.IsEqualText("MSK") ? kMaskTexts : kOtherTexts;
    for (int i = 0; i < kTextCount; ++i) SetText(i + 1, NString(texts[i]));
    SetSubSubClassText(NString("d_none"));
    SetOwnerHandle(-1);
}

NEnetData::~NEnetData() {
    --g_NEnetDataCount;
}

// "MSK" gives the key "ECNMSK" and "REA" gives "ENDREA". An unknown code such as "ABC" gives
// "EABC", from which GetClassCode then reads "AB". The answer is false in every case, so it tells
// nothing about whether the code was known.
bool NEnetData::SetSubSubClass(const NString& code) {
    NString key("E");
    if (IsOneOf(code, kConnectionCodes)) {
        key.AppendText("CN");
        SetSubSubClassText(NString("mrv_enet_conx"));
    } else if (IsOneOf(code, kNodeCodes)) {
        key.AppendText("ND");
        SetSubSubClassText(NString("mrv_enet_node_s"));
    }
    SetKey(key + code);
    return false;
}

// The number is taken at the time of the call; if the entity is renumbered later, the end must be
// set again.
void NEnetData::SetFirstEnd(NEntityData* entity) {
    m_firstEnd = entity;
    m_firstEndNumber = entity ? entity->GetNumber() : -1;
}

void NEnetData::SetSecondEnd(NEntityData* entity) {
    m_secondEnd = entity;
    m_secondEndNumber = entity ? entity->GetNumber() : -1;
}

void NEnetData::SetEnd(const NString& code, NEntityData* entity) {
    if (code.IsEqualText("FT1"))
        SetFirstEnd(entity);
    else
        SetSecondEnd(entity);
}

NEntityData* NEnetData::GetEnd(int index) const {
    return index == 1 ? m_secondEnd : m_firstEnd;
}

// Just the first character counts, in upper case; an empty text gives kKindUnset.
void NEnetData::SetKindFromText(const NString& text) {
    const char c = text.GetLength() > 0 ? text.GetText()[0] : '\0';
    m_kind = c == 'F' ? kKindSurface : (c == 'R' ? kKindInner : kKindUnset);
}

NString NEnetData::GetKindLetter() const {
    if (m_kind == kKindSurface) return NString("F");
    if (m_kind == kKindInner) return NString("R");
    return NString("x");
}

// The ends are shared with the source, not duplicated. The element's own number is not touched.
void NEnetData::CopyValues(const NEnetData& source) {
    m_kind = source.m_kind;
    for (int i = 1; i <= kTextCount; ++i) SetText(i, source.GetText(i));
    m_nextNumber = source.m_nextNumber;
    m_spareNumber = source.m_spareNumber;
    m_rowValue14 = source.m_rowValue14;
    m_rowValue15 = source.m_rowValue15;
    m_linkNumber = source.m_linkNumber;
    m_firstEnd = source.m_firstEnd;
    m_firstEndNumber = source.m_firstEndNumber;
    m_secondEnd = source.m_secondEnd;
    m_secondEndNumber = source.m_secondEndNumber;
    SetOwnerHandle(-1);
}

// CopyFrom has to come first: it brings over the source's owner handle, which CopyValues then
// resets to -1. The test for the element itself keeps that reset from wiping its owner handle.
void NEnetData::Assign(const NEnetData& source) {
    if (&source == this) return;
    CopyFrom(source);
    CopyValues(source);
}

// ---- NBRepData --------------------------------------------------------------------

int NBRepData::AddEnetRow(int handle, int nextNumber, NEnetData* templateElement, const NString& classText,
                          const NString& code, int firstEndNumber, int secondEndNumber) {
    NEnetData element(code);
    if (templateElement) element.Assign(*templateElement);
    // Everything from here on must follow Assign, which would overwrite the ends, kind and key
    // with those of the template.
    element.SetFirstEndNumber(firstEndNumber);
    element.SetSecondEndNumber(secondEndNumber);
    // Kind surface needs both code "FIC" and a class other than "CN"; "ND" with "REA" gives kind
    // inner.
    element.SetKind(classText.IsEqualText("CN") || !code.IsEqualText("FIC") ? NEnetData::kKindInner
                                                                            : NEnetData::kKindSurface);
    // Sets the class part of the key, which IsClassND tests below when it chooses the list of the
    // first end.
    element.SetSubSubClass(code);
    // Drops the pointers a template may have brought, since they belong to its ends and not to the
    // numbers given here.
    element.SetFirstEndPointer(nullptr);
    element.SetSecondEndPointer(nullptr);
    if (firstEndNumber > 0)
        element.SetFirstEndPointer(
            GetEntityByNumber(element.IsClassND() ? kListMaterials : kListVariables, firstEndNumber)
                .GetEntity());
    if (secondEndNumber > 0)
        element.SetSecondEndPointer(GetEntityByNumber(kListVariables, secondEndNumber).GetEntity());
    element.SetHandle(handle);

    // Taken after the lookups, as late as possible, because it raises the table's last number.
    const int number = m_table.TakeNextNumber();
    // Without a number the row would carry -1 and could never be found again.
    if (number < 0) return -1;
    element.SetNumber(number);
    element.SetNextNumber(nextNumber);
    element.SetOwnerHandle(-1);
    element.SetSpareNumber(-1);
    element.SetRow(NEntityData::kNoRow);
    // WriteEnetRow answers true on failure.
    return WriteEnetRow(&element) ? -1 : number;
}

// When the lookup gives null, the layer is unbound: its pointer becomes null and its number -1.
void NBRepData::SetLayerMaterial(NEnetData* element, int number) {
    if (element) element->SetFirstEnd(GetEntityByNumber(kListMaterials, number).GetEntity());
}
