// Building objects: type set-up, defaults, measures, mirrors and copies, and the model
// operation that rebuilds an object's child ring from the chain numbers of its rows.

#include "model/NOTypData.h"

#include <unordered_map>
#include <unordered_set>

#include "base/NConsole.h"
#include "model/NBRepData.h"
#include "model/NEnetData.h"

// Types a building object from a table row, derives its measures from its value texts and keeps
// its links to mirrors, related objects and child elements. SetSubSubClass sets the flags, main
// value and kind that go with the type, while SetDefaults writes over the last two, so the order
// of these calls decides which values remain. Copies take over values but not links: CopyValues
// parks the old child ring and takes the source's first child number. NBRepData::LinkChildren
// rebuilds a ring by starting from such a number and following the link numbers of the object's
// own elements.
int g_NOTypDataCount = 0;

const NString NS_POWER_MODE_FORBIDDEN1("Forbidden1");
const NString NS_POWER_MODE_FORBIDDEN2("Forbidden2");
const NString NS_POWER_MODE_NONE("Aucune");
const NString NS_POWER_MODE_ADDITION("Addition");
const NString NS_POWER_MODE_EXTRACTION("Extraction");
const NString NS_POWER_MODE_FIXATION("Fixation");
const NString NS_POWER_MODE_LINEAR("Flux = k*(Delta Valeurs)");
const NString NS_POWER_MODE_CONSTANT("Flux Constant");
const NString NS_POWER_MODE_POWER_LAW("Flux = k*(Delta Valeurs)^n");

namespace {

constexpr unsigned char kNoBreakSpace = 160;

// What a type code makes of an object.
enum class TypeGroup {
    Folder,          // study, site, library, building, tables, zone
    MaterialFolder,  // the six material groups
    Outside,         // weather and far shadows
    Exterior,
    Interior,
    Wall,
    Window,
    Gain,
    Regulator,
};

// The class code becomes part of the key: "WAL" with class "SF" gives "OSFWAL". The group selects
// the branch in SetSubSubClass, so a new row needs a group whose flags and main value suit it.
struct ObjectType {
    const char* code;
    const char* classCode;
    const char* subSubClass;
    TypeGroup group;
};

const ObjectType kObjectTypes[] = {
    {"STD", "LF", "d_stud", TypeGroup::Folder},         {"SIT", "LF", "d_site", TypeGroup::Folder},
    {"LBM", "LF", "d_bibm", TypeGroup::Folder},         {"BUI", "LF", "d_buil", TypeGroup::Folder},
    {"GRF", "LF", "d_graf", TypeGroup::Folder},         {"ZON", "LF", "d_zone", TypeGroup::Folder},
    {"BMT", "LF", "d_mbmt", TypeGroup::MaterialFolder}, {"GLS", "LF", "d_mgls", TypeGroup::MaterialFolder},
    {"GAS", "LF", "d_mgas", TypeGroup::MaterialFolder}, {"LIQ", "LF", "d_mliq", TypeGroup::MaterialFolder},
    {"PAN", "LF", "d_mpai", TypeGroup::MaterialFolder}, {"PCM", "LF", "d_mpcm", TypeGroup::MaterialFolder},
    {"WEA", "FL", "d_weat", TypeGroup::Outside},        {"FRS", "FL", "d_fars", TypeGroup::Outside},
    {"VEX", "VL", "d_vext", TypeGroup::Exterior},       {"VIN", "VL", "d_volu", TypeGroup::Interior},
    {"WAL", "SF", "d_wall", TypeGroup::Wall},           {"WND", "SF", "d_wind", TypeGroup::Window},
    {"BOD", "CR", "d_obod", TypeGroup::Gain},           {"LMP", "CR", "d_olam", TypeGroup::Gain},
    {"EQP", "CR", "d_oequ", TypeGroup::Gain},           {"TAI", "SR", "d_othm", TypeGroup::Regulator},
    {"HRE", "SR", "d_olat", TypeGroup::Regulator},      {"MAI", "SR", "d_ovnt", TypeGroup::Regulator},
    {"VOL", "SR", "d_ovol", TypeGroup::Regulator},      {"PAI", "SR", "d_opai", TypeGroup::Regulator},
    {"FDR", "SR", "d_ofdr", TypeGroup::Regulator},      {"FDF", "SR", "d_ofdf", TypeGroup::Regulator},
    {"AZM", "SR", "d_oazs", TypeGroup::Regulator},      {"HEI", "SR", "d_ohes", TypeGroup::Regulator},
    {"TSK", "SR", "d_otsk", TypeGroup::Regulator},      {"WIS", "SR", "d_owis", TypeGroup::Regulator},
    {"WID", "SR", "d_owid", TypeGroup::Regulator},
};

// Entry i is object text i + 1. The fifth, "---", is the main value that SetSubSubClass replaces
// for most groups, and the last, "100", is the glazed percentage read by GetArea.
const char* const kObjectTextDefaults[NOTypData::kObjectTextCount] = {
    "O", "V1", "1", "0", "---", "001000000000", "-1;-1;", "2.3", "100"};
const char* const kExtraTextDefaults[NOTypData::kExtraTextCount] = {"0", "0", "10", "40"};

const NString& NoText() {
    static const NString kNone;
    return kNone;
}

// Answers null both for a null entity and for one of another class, so callers need a single test.
const NEnetData* AsEnet(const NEntityData* entity) {
    return dynamic_cast<const NEnetData*>(entity);
}

}  // namespace

NOTypData::NOTypData(NBRepData* model, const NString& code, int index) {
    ++g_NOTypDataCount;
    SetModel(model);
    // Covers an object built without a code. The second call below runs with the type known and
    // can therefore give a window or an interior volume its own text 6.
    SetDefaults();
    if (!code.IsEmpty()) {
        SetSubSubClass(code);
        // Undoes the class settings of the main value and the kind; callers that want
        // them type the object once more.
        SetDefaults();
        // The index goes into the name alone; the constructor does not set the object's number
        // from it.
        SetName(GetTypeName() + "_" + NString(index));
    }
    if (IsWND() || IsClassSRorCR()) SetFlag(6, false);
}

NOTypData::~NOTypData() {
    --g_NOTypDataCount;
}

// Links are dropped on this side without visiting the other: child elements and mirror partners
// are not changed or deleted here. The descriptor records are owned and do get destroyed.
void NOTypData::SetDefaults() {
    for (int i = 0; i < kObjectTextCount; ++i) m_objectTexts[i] = kObjectTextDefaults[i];
    static const char* const kValueTexts[kTextCount] = {"0", "0", "0", "1", "1", "1", "0", "90", "0"};
    for (int i = 0; i < kTextCount; ++i) SetText(i + 1, NString(kValueTexts[i]));
    if (IsWND())
        SetText(6, NString("0"));
    else if (IsVIN())
        SetText(6, NString("1000"));
    for (int i = 0; i < kExtraTextCount; ++i) m_extraTexts[i] = kExtraTextDefaults[i];
    m_firstChildNumber = -1;
    m_related = nullptr;
    m_relatedNumber = -1;
    m_kindNumber = 3;
    m_mirror = nullptr;
    m_mirrored = nullptr;
    m_spare = -1;
    m_children = nullptr;
    m_listText = "-1";
    m_records.clear();
}

// Returns true for a code missing from the table; by then flag 2 is set, but type, name and key
// are as before. For a known code the group's branch adjusts what its types need. Wall, window,
// gain and regulator types leave flags 1, 4 and 5 as they were.
bool NOTypData::SetSubSubClass(const NString& code) {
    SetFlag(2, true);
    const ObjectType* type = nullptr;
    for (const ObjectType& entry : kObjectTypes) {
        if (code.IsEqualText(entry.code)) {
            type = &entry;
            break;
        }
    }
    if (!type) {
        NString line;
        line.FormatWithString("Erreur anormale dans NOTypData::SetSubSubClass : SubSubClass = %s\n", code);
        PrintConsoleText(line);
        return true;
    }
    SetSubSubClassText(NString(type->subSubClass));
    switch (type->group) {
        case TypeGroup::Folder:
            m_objectTexts[4] = "1";
            SetFlag(1, code.IsEqualText("ZON"));
            SetFlag(4, false);
            SetFlag(5, false);
            if (code.IsEqualText("GRF")) SetFlag(3, false);
            break;
        case TypeGroup::MaterialFolder:
            SetFlag(4, false);
            SetFlag(1, false);
            SetFlag(5, false);
            // Takes back the flag set at the top of the method, so the liquids group is the one
            // type that ends with flag 2 cleared.
            if (code.IsEqualText("LIQ")) SetFlag(2, false);
            break;
        case TypeGroup::Outside:
            m_objectTexts[4] = "No file";
            SetFlag(4, false);
            SetFlag(1, false);
            SetFlag(5, false);
            break;
        case TypeGroup::Exterior:
            m_objectTexts[4] = "1.E+12";
            SetFlag(4, false);
            SetFlag(5, false);
            break;
        case TypeGroup::Interior:
            m_objectTexts[4] = "1";
            SetFlag(4, false);
            SetFlag(5, false);
            break;
        case TypeGroup::Wall:
            m_objectTexts[4] = "1";
            break;
        case TypeGroup::Window:
            SetText(8, NString("90"));
            m_objectTexts[4] = "1";
            break;
        case TypeGroup::Gain:
            m_kindNumber = 3;
            break;
        case TypeGroup::Regulator:
            if (code.IsEqualText("MAI") || code.IsEqualText("VOL")) m_kindNumber = 6;
            break;
    }
    if (GetName().IsEmpty()) SetName(GetTypeName() + "_" + NString(GetNumber() + 1));
    SetKey(NString("O") + type->classCode + code);
    return false;
}

// The measure depends on the class. A volume gives the product of texts 4, 5 and 6, so a new VIN
// object with "1", "1" and "1000" yields 1000. A zone gives 1 and other objects that are not
// surfaces give 0. A surface gives text 4 times text 5 times its multiplicity.
float NOTypData::GetArea(int mode, int* error, NString* message) const {
    if (error) *error = 0;
    if (IsClassVL()) return GetText(4).GetReal() * GetText(5).GetReal() * GetText(6).GetReal();
    if (!IsClassSF()) return IsZON() ? 1.0f : 0.0f;
    const float area = GetText(4).GetReal() * GetText(5).GetReal();
    // A surface that is too small is reported, yet its area is still computed and returned, so
    // callers have to look at the error. The message is written in this case alone and otherwise
    // keeps what it held.
    if (area < 0.00001f) {
        if (error) *error = kErrorSmallSurface;
        if (message) *message = NString("Too small surface for") + " " + GetName();
    }
    float result = area * static_cast<float>(GetMultiplicityText().GetInt());
    if (IsWND()) {
        // With texts 4 and 5 at 4 and 2, multiplicity 2 and 30 percent glazing, the whole is 16:
        // mode 1 gives 4.8, mode 2 gives 11.2 and other modes leave 16.
        const float glazed = m_objectTexts[8].GetReal() * 0.01f;
        if (mode == 1)
            result = result * glazed;
        else if (mode == 2)
            result = result * (1.0f - glazed);
    }
    return result;
}

float NOTypData::CheckSurface(int mode, int* error, NString* message) const {
    return GetArea(mode, error, message);
}

// Both results are written just when a matching element exists. With a wrong class or no children
// they keep the caller's values, so callers must initialise them.
void NOTypData::GetHandleIndexes(int& first, int& last) const {
    if (!IsClassSF() && !IsClassSRorCR()) {
        // An internal fault: the line is printed and the caller goes on.
        PrintConsoleRaw("* Erreur NOTypData::GetHandleIndexes *\n");
        return;
    }
    if (!m_children) return;
    const NEnetData* head = AsEnet(m_children);
    // The children form a ring, so the element before the head is the last one. With a single
    // child it is the head itself and both results are equal.
    const NEnetData* tail = AsEnet(m_children->GetPrev());
    if (head) first = head->GetRowValue14();
    if (tail) last = tail->GetRowValue14();
}

void NOTypData::SetHandleIndexText(const NString& text) {
    // A text under six characters, the empty one included, is replaced by the default pair, which
    // is itself six characters long.
    m_objectTexts[6] = text.GetLength() < 6 ? NString("-1;-1;") : text;
}

const NString& NOTypData::GetObjectText(int i) const {
    return i >= 1 && i <= kObjectTextCount ? m_objectTexts[i - 1] : NoText();
}

void NOTypData::SetObjectText(int i, const NString& text) {
    if (i >= 1 && i <= kObjectTextCount) m_objectTexts[i - 1] = text;
}

bool NOTypData::IsObjectText2N() const {
    return m_objectTexts[1].GetLength() > 0 && m_objectTexts[1].GetText()[0] == 'N';
}

// Drops the first no-break space, which can stand between digit groups, so that 1 000 written with
// one reads as "1000". The stored text is not changed.
NString NOTypData::GetMultiplicityText() const {
    const NString& text = m_objectTexts[2];
    const char* chars = text.GetText();
    for (int i = 0; i < text.GetLength(); ++i) {
        // Where plain char is signed, byte 160 reads as -96 and would never match without the
        // cast.
        if (static_cast<unsigned char>(chars[i]) == kNoBreakSpace) {
            NString result = text.SubString(0, i);
            result.AppendText(chars + i + 1);
            return result;
        }
    }
    return text;
}

// This test and the next two split the slope in text 8 without gap or overlap: up to 45 is upward,
// between 45 and 135 vertical, from 135 downward. The default "90" is vertical. Moving one limit
// means moving its neighbour too.
bool NOTypData::IsDownwardSurface() const {
    return IsClassSF() && GetText(8).GetReal() >= 135.0f;
}

bool NOTypData::IsVerticalSurface() const {
    if (!IsClassSF()) return false;
    const float slope = GetText(8).GetReal();
    return slope > 45.0f && slope < 135.0f;
}

bool NOTypData::IsUpwardSurface() const {
    return IsClassSF() && GetText(8).GetReal() <= 45.0f;
}

const NString& NOTypData::GetExtraText(int i) const {
    return i >= 1 && i <= kExtraTextCount ? m_extraTexts[i - 1] : NoText();
}

void NOTypData::SetExtraText(int i, const NString& text) {
    if (i >= 1 && i <= kExtraTextCount) m_extraTexts[i - 1] = text;
}

// The number is a snapshot taken here; renumbering the entity afterwards does not update it.
void NOTypData::SetRelatedObject(NEntityData* entity) {
    m_related = entity;
    m_relatedNumber = entity ? entity->GetNumber() : -1;
}

void NOTypData::MakeMirrorOf(NOTypData* object) {
    // An object mirroring itself would make every walk over mirrors endless.
    if (!object || object == this) return;
    m_mirrored = object;
    // Clearing the opposite links matters when the roles are swapped: if the object was so far the
    // mirror of this one, the old links would remain beside the new ones and the two would refer
    // to each other in a circle.
    m_mirror = nullptr;
    object->m_mirror = this;
    object->m_mirrored = nullptr;
    m_mirroredNumber = object->GetNumber();
    SetFlag(4, false);
    SetFlag(1, false);
    SetFlag(5, false);
}

// "-1" marks the empty list. Adding "4" and then "7" gives "4" and then "4;7". A first item of
// "-1" would be taken for the marker and replaced by the next.
void NOTypData::AddListText(const NString& text) {
    if (m_listText.IsEqualText("-1")) {
        m_listText = text;
    } else {
        m_listText.AppendChar(';');
        m_listText.AppendText(text.GetText());
    }
}

void NOTypData::SetDescriptorCount(int n) {
    // Tested before the cast, since a negative count would turn into a huge unsigned one.
    if (n <= 0) {
        m_records.clear();
        return;
    }
    const size_t count = static_cast<size_t>(n);
    // Shrinking destroys the records at the end, and pointers to them become invalid. Growing
    // keeps the existing records at their addresses, because the vector holds owning pointers and
    // not the records themselves.
    if (count < m_records.size()) m_records.resize(count);
    while (m_records.size() < count) m_records.push_back(std::make_unique<NOTypDescriptorRecord>());
}

NOTypDescriptorRecord* NOTypData::GetDescriptorRecord(int i) {
    return i >= 0 && i < GetDescriptorCount() ? m_records[static_cast<size_t>(i)].get() : nullptr;
}

void NOTypData::CopyValues(const NOTypData& source) {
    // Has to come first: it writes the main value, the kind and a window's slope text, all of
    // which the lines below replace with the source's values.
    SetSubSubClass(source.GetTypeCode());
    for (int i = 1; i <= kTextCount; ++i) SetText(i, source.GetText(i));
    // Object text numbers, counted from 1. Number 3, the multiplicity, is left out because it is
    // copied separately without its no-break space.
    static const int kCopied[] = {6, 2, 4, 7, 8, 9, 5, 1};
    for (int i : kCopied) m_objectTexts[i - 1] = source.m_objectTexts[i - 1];
    m_objectTexts[2] = source.GetMultiplicityText();
    m_kindNumber = source.m_kindNumber;
    m_firstChildNumber = source.m_firstChildNumber;
    for (int i = 0; i < kExtraTextCount; ++i) m_extraTexts[i] = source.m_extraTexts[i];
    m_related = nullptr;
    m_relatedNumber = -1;
    // The copy does not share the source's children. Its own former ring stays reachable as the
    // previous children, while the first child number is already the source's.
    m_previousChildren = m_children;
    m_children = nullptr;
}

void NOTypData::Assign(const NOTypData& source) {
    // Copying an object onto itself would detach its children and clear its related object.
    if (&source == this) return;
    CopyFrom(source);
    CopyValues(source);
}

// ---- NBRepData --------------------------------------------------------------------

void NBRepData::LinkChildren(NOTypData* object) {
    if (!object) return;
    const int first = object->GetFirstChildNumber();
    // Covers the default of -1: with no usable start number the ring stays as it is.
    if (first <= 0) return;

    // The chain can only take the object's own elements: one that sits in another
    // object's ring would be torn out of it.
    NEntityArray ring(object->GetChildren());
    // If two elements carry the same number, emplace keeps the first. The other cannot be reached
    // by number and ends up among the elements behind the chain.
    std::unordered_map<int, NEntityData*> byNumber;
    for (int i = 0; i < ring.GetSize(); ++i) byNumber.emplace(ring.GetAt(i)->GetNumber(), ring.GetAt(i));

    auto found = byNumber.find(first);
    if (found == byNumber.end()) return;

    // Numbers read from a file may loop back: the chain ends at the first one seen twice.
    std::vector<NEntityData*> chain;
    std::unordered_set<NEntityData*> inChain;
    NEntityData* element = found->second;
    // Take a ring 3, 5, 8, 9 with first number 5 and links 5 to 8, 8 to 3 and 3 to 5. The walk
    // collects 5, 8 and 3, then stops because 5 is already in the set; 9 is added behind, giving
    // 5, 8, 3, 9.
    while (element && inChain.insert(element).second) {
        chain.push_back(element);
        const NEnetData* enet = AsEnet(element);
        // An element of another class has no link number. It still joins the chain but ends it, as
        // does a link that is zero, negative or not found in this ring.
        const int next = enet ? enet->GetLinkNumber() : -1;
        if (next <= 0) break;
        found = byNumber.find(next);
        element = found == byNumber.end() ? nullptr : found->second;
    }

    // Elements the chain does not reach stay behind it, so none is lost.
    NEntityArray rebuilt;
    for (NEntityData* member : chain) rebuilt.InsertEntity(nullptr, member);
    for (int i = 0; i < ring.GetSize(); ++i)
        if (!inChain.count(ring.GetAt(i))) rebuilt.InsertEntity(nullptr, ring.GetAt(i));

    // The old head has to be saved before SetChildren replaces it. The rebuilt ring cannot be
    // empty here, since the start element was found, so its head can be read without a test.
    object->SetPreviousChildren(object->GetChildren());
    object->SetChildren(rebuilt.GetHead());
    object->SetFirstChildNumber(rebuilt.GetHead()->GetNumber());
}
