// The entity base, the nine-text entity, and the array view of entity rings.

#include "model/NEntityData.h"

#include <algorithm>
#include <cstring>

#include "model/NBRepData.h"
#include "model/NEntityCast.h"
#include "model/NDvxFile.h"
#include "model/NEnetData.h"
#include "model/NEntityPool.h"

// Implements the entity base: a six-character key and a flag text, each with a small cache derived
// from it, plus handles whose changes are passed on to the index that files the entity. Entities
// link to each other in rings, and a new entity is a ring of one. NEntityArray edits such a ring
// through its head and marks its list of items stale, so that the next indexed access walks the
// ring again. The end accessors of the base forward to NEnetData and answer null or -1 for other
// families.
int g_NEntityDataCount = 0;
int g_NEntityTextDataCount = 0;

namespace {

// The code is compared with characters 3 to 5 of the key; several codes may share one name.
struct TypeName {
    const char* code;
    const char* name;
};

// In the order the codes are tested.
const TypeName kTypeNames[] = {
    {"TAI", "T. Regulator"},
    {"HRE", "T. Regulator"},
    {"MAI", "Ventilator"},
    {"VOL", "Ventilator"},
    {"PAI", "P. Regulator"},
    {"FDR", "Direct Solar Flux Controller"},
    {"FDF", "Hor. Diffuse Solar Flux Controller"},
    {"AZM", "Hor. Solar Azimuth Controller"},
    {"HEI", "Solar Height Controller"},
    {"TSK", "Sky Temperature Controller"},
    {"WIS", "Wind Speed Controller"},
    {"WID", "Wind Direction Controller"},
    {"BOD", "Person"},
    {"LMP", "Lighting"},
    {"EQP", "Equipment"},
    {"WAL", "Wall"},
    {"WND", "Window"},
    {"VEX", "Exterior"},
    {"VIN", "Interior"},
    {"WEA", "Weather"},
    {"FRS", "Far Shadows"},
    {"STD", "Study"},
    {"SIT", "Site"},
    {"LBM", "Materials Library"},
    {"BUI", "Building"},
    {"GRF", "Graf"},
    {"ZON", "Zone"},
    {"BMT", "Building Materials"},
    {"GLS", "Glass"},
    {"GAS", "Gas"},
    {"LIQ", "Liquid"},
    {"PAN", "Painting Material"},
    {"PCM", "Building Phase Change Material"},
};

}  // namespace

// ---- NEntityData ------------------------------------------------------------------

NEntityData::NEntityData()
    : m_prev(this), m_next(this), m_key("UUNUND"), m_subSubClass("zzzz"), m_flags("XXXXXXXxX") {
    // The caches are not set by the initialisers, so both must be derived here. The letter 'U'
    // names no family, which makes the list index of a new entity -1.
    NoteKey();
    NoteFlags();
    ++g_NEntityDataCount;
}

void* NEntityData::operator new(size_t bytes) { return NEntityPool::Allocate(bytes); }

// The destructor is virtual, so bytes is the size of the complete derived object, the same size
// that Allocate was given.
void NEntityData::operator delete(void* place, size_t bytes) noexcept { NEntityPool::Free(place, bytes); }

// Leaves the indexes so that they keep no pointer to a dead entity. The derived parts are already
// gone here, so the index owners can rely on base fields only. The ring is not touched: neighbours
// still point here unless the entity was unlinked first, as NEntityArray::DeleteEntity does.
NEntityData::~NEntityData() {
    --g_NEntityDataCount;
    if (m_indexOwner) m_indexOwner->UnindexEntity(this);
    if (m_objectIndexOwner) m_objectIndexOwner->RemoveFromObjectIndex(this);
}

// Must follow each change of a handle or owner handle, so that the object index files the entity
// under its present values.
void NEntityData::NoteFilingChange() {
    if (m_objectIndexOwner) m_objectIndexOwner->RefileObject(this);
}

bool NEntityData::SetSubSubClass(const NString&) {
    return false;
}

void NEntityData::SetHandle(int handle) {
    m_handle = handle;
    // Flag 1 can only be lost here, never gained: handle 59 turns it off, and a later handle 70
    // leaves it off.
    if (GetFlag(1)) SetFlag(1, handle >= 60);
    NoteFilingChange();
}

void NEntityData::SetOwnerHandle(int handle) {
    m_ownerHandle = handle;
    NoteFilingChange();
}

// The number, the ring links and the index owners stay those of this entity.
void NEntityData::CopyFrom(const NEntityData& source) {
    if (&source == this) return;
    // The number is that of the receiving entity: with number 12, a source named "Wall" gives
    // "Copy_12 of Wall".
    if (m_number > 0) {
        NString name;
        name.FormatWithInt("Copy_%d of ", m_number);
        m_name = name + source.m_name;
    } else {
        m_name = source.m_name;
    }
    m_subSubClass = source.m_subSubClass;
    m_key = source.m_key;
    m_flags = source.m_flags;
    // List index and flag bits are derived from the key and flags just copied, so they must be
    // copied along with them.
    m_listIndex = source.m_listIndex;
    m_flagBits = source.m_flagBits;
    m_handle = source.m_handle;
    m_ownerHandle = source.m_ownerHandle;
    SetMarked(false);
    NoteFilingChange();
}

NString NEntityData::GetTypeName() const {
    for (const TypeName& entry : kTypeNames)
        if (HasTypeCode(entry.code)) return NString(entry.name);
    return NString("Undefined");
}

// Accepts digits as well as letters: "10" is padded to "10XXXXXXX" and ends as "XxXXXXXXX".
// Characters other than '0' and '1' stay as they are.
void NEntityData::SetFlagText(const NString& text) {
    m_flags = text;
    while (m_flags.GetLength() < kFlagCount) m_flags.AppendChar('X');
    // SetFlag rewrites m_flags during the loop but keeps its length, so the positions still to
    // come remain valid.
    for (int i = 1; i <= kFlagCount; ++i) {
        const char c = m_flags.GetText()[i - 1];
        if (c == '0')
            SetFlag(i, false);
        else if (c == '1')
            SetFlag(i, true);
    }
    // Needed for a text without digits, where SetFlag never ran and the bits would still describe
    // the old flags.
    NoteFlags();
}

// Positions count from 1. One outside the text is ignored, so the text never grows here.
void NEntityData::SetFlag(int position, bool on) {
    if (position < 1 || position > m_flags.GetLength()) return;
    // Rebuilt through the text's own interface: the flag text is short and rarely set.
    NString flags = m_flags.SubString(0, position - 1);
    // With "XXXx", position 2 and off, the parts are "X", "x" and "Xx", giving "XxXx".
    flags.AppendChar(on ? 'X' : 'x');
    flags.AppendText(m_flags.GetText() + position);
    m_flags = flags;
    NoteFlags();
}

// Reads the text itself and so also reaches positions beyond those kept in m_flagBits.
bool NEntityData::GetLaterFlag(int position) const {
    if (position < 1 || position > m_flags.GetLength()) return false;
    return m_flags.GetText()[position - 1] == 'X';
}

// Must run after every change of m_key, or the entity would report the family of its former key.
void NEntityData::NoteKey() {
    m_listIndex = static_cast<signed char>(m_key.GetLength() < 1 ? -1 : GetFamilyOfKeyLetter(m_key.GetText()[0]));
}

// Position 1 goes to bit 0, so "XxX" gives 1 + 4 = 5. kKeptFlags must not exceed the 16 bits of
// the field.
void NEntityData::NoteFlags() {
    const int kept = std::min(m_flags.GetLength(), kKeptFlags);
    uint16_t bits = 0;
    for (int i = 0; i < kept; ++i)
        if (m_flags.GetText()[i] == 'X') bits = static_cast<uint16_t>(bits | (1u << i));
    m_flagBits = bits;
}

// The key is laid out as family letter, two class characters, three type characters: "ECNMSK"
// gives "CN" here and "MSK" as type code.
NString NEntityData::GetClassCode() const {
    return m_key.SubString(1, 2);
}

NString NEntityData::GetTypeCode() const {
    return m_key.SubString(3, 3);
}

bool NEntityData::HasFamily(char letter) const {
    return m_key.GetLength() >= 1 && m_key.GetText()[0] == letter;
}

// Compares in place, without building a text as GetClassCode does. The lengths must agree too: for
// the key "EA" the class part is "A", which matches "A" but not "CN".
bool NEntityData::HasClassCode(const char* code) const {
    // The class part is whatever the key holds at 1-2, even when shorter.
    const int n = m_key.GetLength() - 1;
    const int len = n < 0 ? 0 : (n < 2 ? n : 2);
    return static_cast<int>(std::strlen(code)) == len && std::memcmp(m_key.GetText() + 1, code, len) == 0;
}

// For a key of three characters or fewer the type part is empty and matches the empty code alone;
// the test of len keeps memcmp from being given a place beyond such a short text.
bool NEntityData::HasTypeCode(const char* code) const {
    const int n = m_key.GetLength() - 3;
    const int len = n < 0 ? 0 : (n < 3 ? n : 3);
    return static_cast<int>(std::strlen(code)) == len &&
           (len == 0 || std::memcmp(m_key.GetText() + 3, code, len) == 0);
}

bool NEntityData::IsMaterialKind() const {
    return IsBMT() || IsGLS() || IsPAN() || IsGAS() || IsLIQ() || IsPCM();
}

// The call goes through an NEnetData pointer and therefore reaches the element's own accessor
// instead of coming back here.
NEntityData* NEntityData::GetFirstEnd() const {
    const NEnetData* element = AsEnet(this);
    return element ? element->GetFirstEnd() : nullptr;
}

int NEntityData::GetFirstEndNumber() const {
    const NEnetData* element = AsEnet(this);
    return element ? element->GetFirstEndNumber() : -1;
}

// Does nothing for an entity that is not a network element.
void NEntityData::SetFirstEnd(NEntityData* entity) {
    if (NEnetData* element = AsEnet(this)) element->SetFirstEnd(entity);
}

NEntityData* NEntityData::GetSecondEnd() const {
    const NEnetData* element = AsEnet(this);
    return element ? element->GetSecondEnd() : nullptr;
}

int NEntityData::GetSecondEndNumber() const {
    const NEnetData* element = AsEnet(this);
    return element ? element->GetSecondEndNumber() : -1;
}

void NEntityData::SetSecondEnd(NEntityData* entity) {
    if (NEnetData* element = AsEnet(this)) element->SetSecondEnd(entity);
}

// Gives nine characters: the eight arguments in order, then a ninth flag that is on whatever the
// arguments are.
NString MakeFlagText(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, bool b7, bool b8) {
    const bool flags[8] = {b1, b2, b3, b4, b5, b6, b7, b8};
    char text[NEntityData::kFlagCount + 1];
    for (int i = 0; i < 8; ++i) text[i] = flags[i] ? 'X' : 'x';
    text[8] = 'X';
    text[9] = '\0';
    return NString(text);
}

// ---- NEntityTextData --------------------------------------------------------------

NEntityTextData::NEntityTextData() {
    ++g_NEntityTextDataCount;
}

NEntityTextData::~NEntityTextData() {
    --g_NEntityTextDataCount;
}

const NString& NEntityTextData::GetText(int i) const {
    // Static, so that the reference returned for an index out of range stays valid after the call.
    static const NString kNone;
    return i >= 1 && i <= kTextCount ? m_texts[i - 1] : kNone;
}

void NEntityTextData::SetText(int i, const NString& text) {
    if (i >= 1 && i <= kTextCount) m_texts[i - 1] = text;
}

int GetPropertyTextNumber(int index) {
    // Property order differs from text order in the first six places: property 0 is text 4 and
    // property 3 is text 1.
    static const int kTexts[9] = {4, 5, 6, 1, 2, 3, 7, 8, 9};
    return index >= 0 && index < 9 ? kTexts[index] : 9;
}

void NEntityTextData::SetPropertyText(int index, const NString& text) {
    // The range is tested here because GetPropertyTextNumber answers 9 for a bad index, which
    // would overwrite text 9. GetPropertyText has no such test and gives text 9.
    if (index >= 0 && index < 9) SetText(GetPropertyTextNumber(index), text);
}

const NString& NEntityTextData::GetPropertyText(int index) const {
    return GetText(GetPropertyTextNumber(index));
}

// ---- NEntityArray -----------------------------------------------------------------

NEntityArray::NEntityArray(NEntityData* head) : m_head(head) {
    RefillItems();
}

// Items run from the head along the next links. The walk ends on returning to the head, or at a
// null link if the chain is open.
void NEntityArray::RefillItems() {
    m_items.clear();
    m_stale = false;
    if (!m_head) return;
    NEntityData* entity = m_head;
    do {
        m_items.push_back(entity);
        entity = entity->GetNext();
    } while (entity && entity != m_head);
}

// Lets the const readers refill on demand, so a series of insertions costs one walk at the next
// access.
void NEntityArray::EnsureItems() const {
    if (m_stale) const_cast<NEntityArray*>(this)->RefillItems();
}

void NEntityArray::SetHead(NEntityData* head) {
    m_head = head;
    RefillItems();
}

// Without a usable before, the entity goes in front of the head, which is the end of the ring: A B
// C becomes A B C D. The head never moves, so inserting before A gives that same order. The
// entity's former links are overwritten, so it must have left any other ring beforehand.
void NEntityArray::InsertEntity(NEntityData* before, NEntityData* entity) {
    if (!entity) return;
    if (!m_head) {
        m_head = entity;
        entity->SetPrev(entity);
        entity->SetNext(entity);
    } else {
        NEntityData* next = before && before->GetPrev() ? before : m_head;
        NEntityData* prev = next->GetPrev();
        prev->SetNext(entity);
        entity->SetPrev(prev);
        entity->SetNext(next);
        next->SetPrev(entity);
    }
    m_stale = true;
}

// A null after appends at the end; with after = A, the ring A B C becomes A D B C.
void NEntityArray::InsertAfter(NEntityData* after, NEntityData* entity) {
    if (!entity) return;
    if (!m_head) {
        m_head = entity;
        entity->SetPrev(entity);
        entity->SetNext(entity);
    } else {
        NEntityData* prev = after ? after : m_head->GetPrev();
        // Must be read before prev gets its new next link, or the rest of the ring would be lost.
        NEntityData* next = prev->GetNext();
        prev->SetNext(entity);
        entity->SetPrev(prev);
        entity->SetNext(next);
        next->SetPrev(entity);
    }
    m_stale = true;
}

// The entity keeps its own links to its former neighbours; just the neighbours and the head are
// changed. Removing the head makes the next entity the head, and removing the last one leaves the
// ring empty.
void NEntityArray::Unlink(NEntityData* entity) {
    if (entity->GetNext() == entity) {
        // A lone entity that is not this ring's head belongs to no ring of ours.
        if (entity == m_head) m_head = nullptr;
    } else {
        NEntityData* prev = entity->GetPrev();
        NEntityData* next = entity->GetNext();
        prev->SetNext(next);
        next->SetPrev(prev);
        if (entity == m_head) m_head = next;
    }
    m_stale = true;
}

void NEntityArray::RemoveEntity(NEntityData* entity) {
    if (entity) Unlink(entity);
}

void NEntityArray::DeleteEntity(NEntityData* entity) {
    if (!entity) return;
    // Has to precede the delete, since the neighbours are found through the entity's links and the
    // destructor does not close the gap.
    Unlink(entity);
    delete entity;
}

// Walks the links directly, so it needs no refill of the items.
NEntityData* NEntityArray::FindByNumber(int number) const {
    return FindEntityInRing(m_head, number);
}

int NEntityArray::IndexOf(const NEntityData* entity) const {
    if (!entity) return -1;
    EnsureItems();
    // Searched from the back, which finds recently appended entities soonest.
    for (int i = static_cast<int>(m_items.size()) - 1; i >= 0; --i)
        if (m_items[i] == entity) return i;
    return -1;
}

int NEntityArray::GetSize() const {
    EnsureItems();
    return static_cast<int>(m_items.size());
}

NEntityData* NEntityArray::GetAt(int i) const {
    EnsureItems();
    return i >= 0 && i < static_cast<int>(m_items.size()) ? m_items[i] : nullptr;
}

// Tests the start first and makes at most one full turn; if two entities share a number, the one
// nearest after the start is given.
NEntityData* FindEntityInRing(NEntityData* start, int number) {
    if (!start) return nullptr;
    NEntityData* entity = start;
    do {
        if (entity->GetNumber() == number) return entity;
        entity = entity->GetNext();
    } while (entity && entity != start);
    return nullptr;
}
