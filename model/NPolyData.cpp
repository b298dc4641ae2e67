// Polygons and V-family records.

#include "model/NPolyData.h"

// Each constructor raises its class's live-object counter and sets the family key and an owner
// handle of -1; the destructor lowers the counter again.
int g_NPolyDataCount = 0;
int g_NVxDataCount = 0;

NPolyData::NPolyData(int) {
    ++g_NPolyDataCount;
    SetKey(NString("PPOSTD"));
    SetOwnerHandle(-1);
}

NPolyData::~NPolyData() {
    --g_NPolyDataCount;
}

bool NPolyData::SetSubSubClass(const NString&) {
    SetSubSubClassText(NString("u"));
    return false;
}

// Adding "12" to an empty list and then "7" gives "12;7".
void NPolyData::AddValueText(const NString& text) {
    if (m_values.IsEmpty()) {
        m_values = text;
    } else {
        m_values.AppendChar(';');
        m_values.AppendText(text.GetText());
    }
}

NVxData::NVxData() {
    ++g_NVxDataCount;
    SetKey(NString("VVXSTD"));
    SetOwnerHandle(-1);
}

NVxData::~NVxData() {
    --g_NVxDataCount;
}

bool NVxData::SetSubSubClass(const NString&) {
    SetSubSubClassText(NString("u"));
    return false;
}

void NVxData::SetTexts(const NString& text1, const NString& text2, const NString& text3) {
    m_texts[0] = text1;
    m_texts[1] = text2;
    m_texts[2] = text3;
}

// The empty text is static, so the reference answered for an index outside 1 to 3 stays valid
// after the call.
const NString& NVxData::GetText(int i) const {
    static const NString kNone;
    return i >= 1 && i <= 3 ? m_texts[i - 1] : kNone;
}
