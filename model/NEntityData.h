// The base of every entity of a building model (materials, objects, network elements,
// variables, polygons, V-family records), the entity with nine value texts, the entity
// reference that look-ups and adders answer, and the array view of an entity ring.
#pragma once

#include <cstdint>
#include <vector>

#include "base/NString.h"

class NBRepData;

// Live instances, raised by the constructors and lowered by the destructors.
extern int g_NEntityDataCount;
extern int g_NEntityTextDataCount;

// Key: family letter (0), class code (1-2), type code (3-5). Family letters: M material,
// O building object, E network element, G variable, P polygon, V V-family record.
// Flag text: nine characters, 'X' yes and 'x' no, positions counted from 1.
//
// Handles: an object's owner handle names the group it opens; the entities filed under
// that group carry the same value as their handle.
class NEntityData {
public:
    static constexpr int kNoRow = -9;
    static constexpr int kFlagCount = 9;

    NEntityData();
    virtual ~NEntityData();
    // Every entity, of any kind, is allocated through the entity pool (NEntityPool).
    static void* operator new(size_t bytes);
    static void operator delete(void* place, size_t bytes) noexcept;
    // Entities live in rings through their own links: a copy would share them.
    NEntityData(const NEntityData&) = delete;
    NEntityData& operator=(const NEntityData&) = delete;

    // Each subclass sets key, sub-sub-class and defaults from a type code; the base
    // changes nothing and answers false.
    virtual bool SetSubSubClass(const NString& code);
    // Flag 1 is kept only for handles of 60 and more; a clear flag 1 stays clear.
    virtual void SetHandle(int handle);
    virtual void SetOwnerHandle(int handle);

    // Name, sub-sub-class, key, flags, handle and owner handle of the source; a numbered
    // entity is named "Copy_<number> of <source name>". Clears the marked bit.
    void CopyFrom(const NEntityData& source);
    // Display name of the type code, "Undefined" for codes without one.
    NString GetTypeName() const;

    // Short texts are widened to nine characters with 'X'; then '0' reads as 'x' and
    // '1' as 'X' in the first nine characters.
    void SetFlagText(const NString& text);
    const NString& GetFlagText() const { return m_flags; }
    // Positions outside the flag text (at least nine characters) are ignored (set) or read
    // as false (get).
    void SetFlag(int position, bool on);
    bool GetFlag(int position) const {
        if (position >= 1 && position <= kKeptFlags) return ((m_flagBits >> (position - 1)) & 1u) != 0;
        return GetLaterFlag(position);
    }
    void SetFlag4(bool on) { SetFlag(4, on); }
    void SetFlag5(bool on) { SetFlag(5, on); }
    void SetFlag8(bool on) { SetFlag(8, on); }

    NBRepData* GetModel() const { return m_model; }
    void SetModel(NBRepData* model) { m_model = model; }
    const NString& GetName() const { return m_name; }
    void SetName(const NString& name) { m_name = name; }
    const NString& GetSubSubClass() const { return m_subSubClass; }
    void SetSubSubClassText(const NString& text) { m_subSubClass = text; }
    const NString& GetKey() const { return m_key; }
    void SetKey(const NString& key) {
        m_key = key;
        NoteKey();
        NoteFilingChange();
    }
    int GetHandle() const { return m_handle; }
    int GetOwnerHandle() const { return m_ownerHandle; }
    int GetNumber() const { return m_number; }
    void SetNumber(int number) { m_number = number; }
    NString GetNumberText() const { return NString(m_number); }
    bool IsMarked() const { return (m_state & 1) != 0; }
    void SetMarked(bool on) { m_state = on ? (m_state | 1) : (m_state & ~1); }
    int GetRow() const { return m_row; }
    void SetRow(int row) { m_row = row; }

    // Ring links; a lone entity links to itself.
    NEntityData* GetPrev() const { return m_prev; }
    NEntityData* GetNext() const { return m_next; }
    void SetPrev(NEntityData* entity) { m_prev = entity; }
    void SetNext(NEntityData* entity) { m_next = entity; }

    // Model ring of the family letter: M 0, O 1, E 2, G 3, P 4, V 5, otherwise -1.
    int GetListIndex() const { return m_listIndex; }
    NString GetClassCode() const;
    NString GetTypeCode() const;
    // Exact comparisons with the key's parts, without building texts.
    bool HasFamily(char letter) const;
    bool HasClassCode(const char* code) const;
    bool HasTypeCode(const char* code) const;

    bool IsMate() const { return HasFamily('M'); }
    bool IsOtyp() const { return HasFamily('O'); }
    bool IsEnet() const { return HasFamily('E'); }
    bool IsGraf() const { return HasFamily('G'); }
    bool IsPoly() const { return HasFamily('P'); }

    bool IsBMT() const { return HasTypeCode("BMT"); }
    bool IsGLS() const { return HasTypeCode("GLS"); }
    bool IsGAS() const { return HasTypeCode("GAS"); }
    bool IsPAN() const { return HasTypeCode("PAN"); }
    bool IsLIQ() const { return HasTypeCode("LIQ"); }
    bool IsPCM() const { return HasTypeCode("PCM"); }
    bool IsMaterialKind() const;
    bool IsZON() const { return HasTypeCode("ZON"); }
    bool IsWAL() const { return HasTypeCode("WAL"); }
    bool IsWND() const { return HasTypeCode("WND"); }
    bool IsVEX() const { return HasTypeCode("VEX"); }
    bool IsVIN() const { return HasTypeCode("VIN"); }
    bool IsMAI() const { return HasTypeCode("MAI"); }
    bool IsVOL() const { return HasTypeCode("VOL"); }
    bool IsBOD() const { return HasTypeCode("BOD"); }
    bool IsPAI() const { return HasTypeCode("PAI"); }
    bool IsTAI() const { return HasTypeCode("TAI"); }
    bool IsHRE() const { return HasTypeCode("HRE"); }
    bool IsLMP() const { return HasTypeCode("LMP"); }
    bool IsEQP() const { return HasTypeCode("EQP"); }
    bool IsFDR() const { return HasTypeCode("FDR"); }
    bool IsFDF() const { return HasTypeCode("FDF"); }
    bool IsAZM() const { return HasTypeCode("AZM"); }
    bool IsHEI() const { return HasTypeCode("HEI"); }
    bool IsTSK() const { return HasTypeCode("TSK"); }

    bool IsClassND() const { return HasClassCode("ND"); }
    bool IsClassCN() const { return HasClassCode("CN"); }
    bool IsClassCR() const { return HasClassCode("CR"); }
    bool IsClassSR() const { return HasClassCode("SR"); }
    bool IsClassSRorCR() const { return IsClassSR() || IsClassCR(); }
    bool IsClassSF() const { return HasClassCode("SF"); }
    bool IsClassVL() const { return HasClassCode("VL"); }

    // The two linked entities of a network element; other entities have none
    // (null and -1, and setting does nothing).
    NEntityData* GetFirstEnd() const;
    int GetFirstEndNumber() const;
    void SetFirstEnd(NEntityData* entity);
    NEntityData* GetSecondEnd() const;
    int GetSecondEndNumber() const;
    void SetSecondEnd(NEntityData* entity);

protected:
    // The handle alone, for subclasses whose handle has no flag rule.
    void StoreHandle(int handle) {
        m_handle = handle;
        NoteFilingChange();
    }

private:
    // The first flags are kept as bits beside the handles, and the key's ring as a number:
    // walks that test them do not read the texts.
    static constexpr int kKeptFlags = 16;
    void NoteKey();
    void NoteFlags();
    bool GetLaterFlag(int position) const;
    // Handle, owner handle and key file an object in its model's object index.
    void NoteFilingChange();

    // What every walk over a ring reads comes first, so that it shares the
    // entity's first cache lines.
    NEntityData* m_prev;
    NEntityData* m_next;
    int m_number = -1;
    int m_handle = -1;
    int m_ownerHandle = -1;
    int m_row = kNoRow;
    unsigned char m_state = 0;
    // Set while the model gathers its entities to delete them (each once).
    bool m_gathered = false;
    signed char m_listIndex = -1;
    uint16_t m_flagBits = 0;  // bit i: position i + 1 of the flag text is 'X'
    NBRepData* m_model = nullptr;
    NString m_key;
    // The name and the sub-sub-class, which lists and trees show, before the flag text,
    // which walks no longer read.
    NString m_name;
    NString m_subSubClass;
    NString m_flags;

    // The model whose index by number holds the entity: deleting an entity takes
    // it out of that index, so no look-up can reach a deleted entity.
    friend class NBRepData;
    NBRepData* m_indexOwner = nullptr;
    int m_indexedNumber = -1;  // the number it is filed under there
    // The model whose index of the objects ring holds the entity, and where it
    // is filed there: rank along the ring, handle, owner handle, type code.
    NBRepData* m_objectIndexOwner = nullptr;
    int64_t m_objectRank = 0;
    int m_filedHandle = 0;
    int m_filedOwnerHandle = 0;
    uint32_t m_filedTypeCode = 0;
};

// Positions 1 to 8 'X' for true and 'x' for false, position 9 'X'.
NString MakeFlagText(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, bool b7, bool b8);

// The base with nine value texts (network elements and building objects).
class NEntityTextData : public NEntityData {
public:
    static constexpr int kTextCount = 9;

    NEntityTextData();
    ~NEntityTextData() override;

    // Value text i, 1 to 9; outside that range the empty text is read and nothing set.
    const NString& GetText(int i) const;
    void SetText(int i, const NString& text);
    void SetText1(const NString& text) { SetText(1, text); }
    void SetText2(const NString& text) { SetText(2, text); }
    void SetText3(const NString& text) { SetText(3, text); }
    void SetText4(const NString& text) { SetText(4, text); }
    void SetText5(const NString& text) { SetText(5, text); }
    void SetText6(const NString& text) { SetText(6, text); }
    void SetText7(const NString& text) { SetText(7, text); }
    void SetText8(const NString& text) { SetText(8, text); }
    void SetText9(const NString& text) { SetText(9, text); }
    NString GetText8() const { return m_texts[7]; }

    // Property index 0 to 8 stands for value texts 4, 5, 6, 1, 2, 3, 7, 8, 9. Another
    // index sets nothing and reads value text 9.
    void SetPropertyText(int index, const NString& text);
    const NString& GetPropertyText(int index) const;

private:
    NString m_texts[kTextCount];
};

// Value text (1 to 9) that a property index designates; 9 for an index outside 0..8.
int GetPropertyTextNumber(int index);

// {number, entity}; the empty reference is {-1, null}. A reference owns nothing.
class NEntityRef {
public:
    constexpr NEntityRef() = default;
    constexpr NEntityRef(int number, NEntityData* entity) : m_number(number), m_entity(entity) {}

    int GetNumber() const { return m_number; }
    NEntityData* GetEntity() const { return m_entity; }
    // From an entity: its number, -1 for null.
    void Set(NEntityData* entity) {
        m_entity = entity;
        m_number = entity ? entity->GetNumber() : -1;
    }
    void Set(int number, NEntityData* entity) {
        m_number = number;
        m_entity = entity;
    }
    NEntityRef& Assign(const NEntityRef& other) {
        m_number = other.m_number;
        m_entity = other.m_entity;
        return *this;
    }
    bool IsEqual(const NEntityRef& other) const {
        return m_number == other.m_number && m_entity == other.m_entity;
    }
    bool operator==(const NEntityRef& other) const { return IsEqual(other); }
    bool operator!=(const NEntityRef& other) const { return !IsEqual(other); }
    // Equal to the empty reference, number and pointer together.
    bool IsEmpty() const { return m_number == -1 && m_entity == nullptr; }

private:
    int m_number = -1;
    NEntityData* m_entity = nullptr;
};

// Array view of one ring: the members in ring order from the head. Operations that change
// the ring keep the view in step; the head may change, so owners read it back with
// GetHead after an insertion or removal.
class NEntityArray {
public:
    NEntityArray() = default;
    explicit NEntityArray(NEntityData* head);
    virtual ~NEntityArray() = default;
    NEntityArray(const NEntityArray&) = delete;
    NEntityArray& operator=(const NEntityArray&) = delete;

    void RefillItems();
    void SetHead(NEntityData* head);
    NEntityData* GetHead() const { return m_head; }

    // Links the entity just before `before`; with no `before`, at the end of the ring
    // (the head stays). Into an empty ring the entity becomes the head.
    void InsertEntity(NEntityData* before, NEntityData* entity);
    // Links the entity just after `after`; with no `after`, after the last member.
    void InsertAfter(NEntityData* after, NEntityData* entity);
    // Unlinks the entity (the head moves on when it was the head); its own links stay.
    void RemoveEntity(NEntityData* entity);
    void DeleteEntity(NEntityData* entity);

    // First member from the head with that number; null when none.
    NEntityData* FindByNumber(int number) const;
    // Position of the entity, searched from the last item; -1 when absent.
    int IndexOf(const NEntityData* entity) const;
    int GetSize() const;
    NEntityData* GetAt(int i) const;

    // Modeller members (defined in modeller/model/).
    // The highest position whose entity has the number; -1 when none.
    int FindIndexOfNumber(int number) const;
    // InsertEntity(none, e): linked before the head, that is at the end.
    void InsertAtHead(NEntityData* entity);
    // The entity becomes the head; into an empty ring, linked to itself.
    void SetFirst(NEntityData* entity);

private:
    void Unlink(NEntityData* entity);
    void EnsureItems() const;

    NEntityData* m_head = nullptr;
    // Refilled on the next read after a change, so a run of insertions stays linear.
    mutable std::vector<NEntityData*> m_items;
    mutable bool m_stale = false;
};

// First entity of the ring from `start` on whose number is n; null for a null start.
NEntityData* FindEntityInRing(NEntityData* start, int number);
