// The modeller's creators of materials, variables and building objects of the
// class the user chose, and the upkeep of the new-entity list that the
// explorer fills its tree from.
#include "model/NBRepData.h"

#include "base/NVLibData.h"
#include "model/NEntityCast.h"
#include "model/NGrafData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"

namespace {

constexpr int kNoClassCode = 50;
const NString kNoClassText("Aucune classe n'est s\xE9lectionn\xE9"
                           "e ...");
const NString kTypeVIN("VIN");
// Value of a variable kind that no row names.
const NString kUnknownKindValue("9999");

// Variable kind and default value by class text.
struct NVariableClass {
    const char* classText;
    int kind;
    const char* value;
};
const NVariableClass kVariableClasses[] = {
    {"TOR", 2, "1"},     {"POW", 700, "0"}, {"TAI", 310, "18"}, {"HRE", 330, "50"}, {"ACH", 353, "1"},
    {"FRT", 355, "0"},   {"FRP", 631, "0"}, {"ANG", 6, "0"},    {"PRC", 3, "100"},  {"FLT", 641, "0"},
    {"FLH", 642, "0"},   {"EFF", 4, "100"}, {"ECJ", 974, "0.1"},
};

const NVariableClass* FindVariableClass(const NString& classText) {
    for (const NVariableClass& row : kVariableClasses)
        if (classText.IsEqualText(row.classText)) return &row;
    return nullptr;
}

const NVariableClass* FindVariableKind(int kind) {
    for (const NVariableClass& row : kVariableClasses)
        if (row.kind == kind) return &row;
    return nullptr;
}

void EmptyNewEntities(NEntityPtrList& list) {
    list.RemoveLast(list.GetCount());
    list.RebuildIndex();
}

}  // namespace

NEntityRef NBRepData::AddNewMateOfClass(NMateData* source) {
    EmptyNewEntities(m_markedList);
    const NEntityRef created = AddNewMate(m_currentClassText, nullptr, source);
    // The adder links a new material right after the ring's head: the current
    // material is the one made here, not the head.
    if (!created.IsEmpty()) m_currentMaterial = created;
    return created;
}

NEntityRef NBRepData::AddNewGrafOfClass(NGrafData* source, int& messageCode, NString& messageText) {
    EmptyNewEntities(m_markedList);
    messageCode = 0;
    int kind = -1;
    NString value;
    if (source) {
        kind = source->GetCodedKind();
        const NVariableClass* row = FindVariableKind(kind);
        value = row ? NString(row->value) : kUnknownKindValue;
    } else if (const NVariableClass* row = FindVariableClass(m_currentClassText)) {
        kind = row->kind;
        value = row->value;
    }
    if (kind < 0) {
        messageCode = kNoClassCode;
        messageText = kNoClassText;
        return NEntityRef();
    }
    const NVLibData* library = GetVLibData();
    const NString name = library ? library->GetVariableLabel(kind) : NString();
    const NString flags = MakeFlagText(true, true, true, true, true, true, false, false);
    const NEntityRef created =
        AddNewGraf(kind, GetPowerVariableHandle(), flags, -1, name, value, source);
    if (!created.IsEmpty()) m_currentVariable = created;
    return created;
}

NEntityRef NBRepData::AddNewOtypOfClass(const NString& typeCode, int ownerHandle, int handle,
                                        const NString& name, const NString& /*text*/, NOTypData* source,
                                        int extra, int& messageCode, NString& messageText) {
    messageCode = 0;
    NString type = typeCode.IsEmpty() ? m_currentClassText : typeCode;
    if (source) type = source->GetTypeCode();
    if (!source && type.IsEmpty()) {
        messageCode = kNoClassCode;
        messageText = kNoClassText;
        return NEntityRef();
    }
    EmptyNewEntities(m_markedList);
    if (ownerHandle < 0) ownerHandle = m_defaultOwnerHandle;

    // The group the object is filed under, then the seed of the one it opens.
    NEntityRef created;
    CreateNewOtyp(created, type, ownerHandle, handle, name, source, extra);
    if (!created.IsEmpty() && type.IsEqual(kTypeVIN)) AddMirrorVolume(created.GetNumber());
    m_currentOtyp = created;
    return created;
}

void NBRepData::AddEntityToLists(NEntityData* entity) {
    if (!entity) return;
    AppendToFamilyList(entity);
    if (IsRecordingNewEntities()) AddToMarkedList(entity);
}

void NBRepData::RemoveFromNewEntities(int position) {
    if (NEntityData** entity = m_markedList.GetAt(position)) RemoveFromMarkedList(*entity);
}
