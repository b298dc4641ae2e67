// Counted arrays: the operations that are not shared by every item type.
#include "base/NArrays.h"

NStringArray& NStringArray::Fill(const NString& value) {
    NArray<NString>::Fill(value);
    return *this;
}

int NShortArray::Extend(int n) {
    const int before = GetCount();
    // SetCountKeep changes nothing when before + n passes 32767, so -1 leaves the array as it was.
    // A negative n shortens the array, and a sum below zero leaves it with 0 items.
    if (!SetCountKeep(before + n)) return -1;
    return before;
}

NPtrArray::NPtrArray(int n, void* value) : NArray<void*>(n) {
    Fill(value);
}

int NStringArray::FindText(const NString& text, int first, int last) const {
    const int end = last < GetCount() ? last : GetCount();
    for (int i = first < 0 ? 0 : first; i < end; ++i)
        if (GetAt(i).IsEqual(text)) return i;
    return -1;
}
