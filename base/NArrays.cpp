// Counted arrays: the operations that are not shared by every item type.
#include "base/NArrays.h"

NStringArray& NStringArray::Fill(const NString& value) {
    NArray<NString>::Fill(value);
    return *this;
}

int NShortArray::Extend(int n) {
    const int before = GetCount();
    if (!SetCountKeep(before + n)) return -1;
    return before;
}

NPtrArray::NPtrArray(int n, void* value) : NArray<void*>(n) {
    Fill(value);
}
