// Variables: kind set-up, controller naming and the descriptor operations.

#include "model/NGrafData.h"

// Turns a numeric kind into a variable's key, sub-sub-class and controller data, and passes
// descriptor edits on to the coded descriptor. Two constant tables drive this: one maps kinds to
// class and type codes, the other names the controllers of handle 9. The kind is held twice, in
// the descriptor and as a cached integer, so a method that edits the descriptor must refresh the
// cache before anything reads the kind. Setting up a kind runs from the descriptor to the key and
// then to the controller step, which setting a handle also triggers.
int g_NGrafDataCount = 0;

namespace {

struct KindEntry {
    int kind;
    const char* classCode;
    const char* typeCode;
    const char* subSubClass;  // null: the sub-sub-class is kept
};

// Sub-sub-classes are not unique (513 and 523 both give d_vtbf), so a kind cannot be found back
// from one.
const KindEntry kKinds[] = {
    {2, "DM", "TOR", "d_vact"},   {3, "EL", "PRC", "d_vprc"},   {4, "EL", "EFF", "d_veff"},
    {6, "EL", "ANG", "d_vang"},   {11, "DM", "LEN", "d_vlen"},  {150, "DM", "VOL", "d_vvol"},
    {210, "DM", "AZM", "d_vazs"}, {220, "DM", "HEI", "d_vhes"}, {270, "DM", "ANH", "d_vanh"},
    {310, "EL", "TAI", nullptr},  {315, "EL", "TMP", "d_vtmp"}, {320, "EL", "TRD", "d_vtrd"},
    {330, "EL", "HRE", "d_vlat"}, {340, "EL", "PAI", "d_vpai"}, {350, "EL", "MAI", "d_vmai"},
    {353, "EL", "ACH", "d_vach"}, {355, "EL", "FRT", "d_vfrt"}, {400, "PW", "VPW", "d_vvpw"},
    {410, "EL", "TSK", "d_vtsk"}, {420, "EL", "WIS", "d_vwis"}, {430, "EL", "WID", "d_vwid"},
    {490, "EL", "TRS", "d_vtrs"}, {510, "EL", "FDF", nullptr},  {512, "FL", "DFR", "d_vadf"},
    {513, "FL", "DFT", "d_vtbf"}, {520, "EL", "FDR", nullptr},  {522, "FL", "DRR", "d_vabf"},
    {523, "FL", "DRT", "d_vtbf"}, {611, "EC", "HEX", "d_vhex"}, {612, "EC", "HIN", "d_vhin"},
    {621, "EC", "TEC", "d_vtec"}, {622, "EC", "TER", "d_vter"}, {631, "EL", "FRP", "d_vfrp"},
    {641, "EC", "THE", "d_vthe"}, {642, "EC", "HSE", "d_vhsp"}, {700, "PW", "POW", "d_vpow"},
    {710, "PW", "TPW", "d_vtpw"}, {720, "PW", "HPW", "d_vhpw"}, {730, "PW", "IPW", "d_vipw"},
    {750, "PW", "EPW", "d_vepw"}, {760, "PW", "SPW", "d_vepw"}, {770, "PW", "LPW", "d_vepw"},
    {780, "PW", "XPW", "d_vspw"}, {790, "PW", "YPW", "d_vlpw"}, {811, "CA", "MTR", "d_vmtr"},
    {812, "CA", "MAB", "d_vfrc"}, {857, "WN", "GBF", "d_vgbf"}, {910, "SP", "VIS", "d_vvis"},
    {931, "SP", "PM0", "d_vpmv"}, {932, "SP", "PM1", "d_vpmv"}, {933, "SP", "PPD", "d_vppd"},
    {961, "SP", "BLN", "d_vbln"}, {971, "SP", "NRJ", nullptr},  {974, "SP", "ECJ", "d_vecj"},
    {975, "SP", "IPC", "d_vipc"}, {977, "SP", "CO2", "d_vco2"}, {978, "SP", "ICP", "d_vicp"},
};

// Null for a kind outside the table; callers then fall back to d_none. The pointer leads into the
// constant table and stays valid.
const KindEntry* FindKind(int kind) {
    for (const KindEntry& entry : kKinds)
        if (entry.kind == kind) return &entry;
    return nullptr;
}

bool IsOneOf(int kind, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (k == kind) return true;
    return false;
}

// The number goes into the descriptor and tells apart controllers that share a name, such as kinds
// 310 (2) and 330 (5).
struct Controller {
    int kind;
    const char* name;  // null: the name is kept
    int number;
    const char* subSubClass;
};

// Controllers of handle 9.
const Controller kControllers[] = {
    {310, "T. Regulator", 2, nullptr},
    {520, "Direct Solar Flux Controller", 3, nullptr},
    {510, "Hor. Diffuse Solar Flux Controller", 4, nullptr},
    {330, "T. Regulator", 5, nullptr},
    {210, "Hor. Solar Azimuth Controller", 6, nullptr},
    {220, "Solar Height Controller", 7, nullptr},
    {320, "Sky Temperature Controller", 8, "d_vtsk"},
    {420, "Wind Speed Controller", 9, nullptr},
    {430, "Wind Direction Controller", 10, nullptr},
};

// Outside the table's numbers 2 to 10; marks a variable with a controller handle whose kind has no
// controller.
constexpr int kNoController = 255;

}  // namespace

NGrafData::NGrafData(int, int) : m_ownerName("-") {
    ++g_NGrafDataCount;
    m_descriptor.DefineFromCode(NString("Logical"), 0);
    DescriptorChanged();
    SetOwnerHandle(-1);
}

NGrafData::~NGrafData() {
    --g_NGrafDataCount;
}

// The handle is stored first because UpdateController decides by it.
void NGrafData::SetHandle(int handle) {
    StoreHandle(handle);
    UpdateController();
}

bool NGrafData::SetUpKind(int kind, const NString& subSubClass) {
    m_descriptor.SetModeR();
    m_descriptor.SetModeFromText(NString());
    m_descriptor.SetNumberA(9);
    m_descriptor.SetNumberB(kind);
    DescriptorChanged();
    // Must precede DefineFromKind, whose table text replaces it. The caller's text lasts only for
    // kinds with a null entry: 310, 510, 520 and 971.
    SetSubSubClassText(subSubClass);
    if (kind == 2) {
        m_descriptor.SetModeL();
        m_descriptor.SetAllValues(NString("1"));
        DescriptorChanged();
    } else if (IsOneOf(kind, {400, 700, 710, 720, 730})) {
        m_descriptor.SetModeFromText(NString("0"));
        DescriptorChanged();
    } else if (IsOneOf(kind, {611, 612, 951, 961, 971})) {
        SetFlag(4, false);
    } else if (!FindKind(kind)) {
        SetSubSubClassText(NString("d_none"));
    }
    DefineFromKind(kind);
    return false;
}

void NGrafData::DefineFromKind(int kind) {
    m_descriptor.SetNumberA(9);
    m_descriptor.SetNumberB(kind);
    DescriptorChanged();
    // Family letter, class code, type code: kind 310 gives "G" + "EL" + "TAI" = "GELTAI".
    NString key("G");
    if (const KindEntry* entry = FindKind(kind)) {
        key.AppendText(entry->classCode);
        key.AppendText(entry->typeCode);
        if (entry->subSubClass) SetSubSubClassText(NString(entry->subSubClass));
    } else {
        SetSubSubClassText(NString("d_none"));
    }
    SetKey(key);
    if (IsOneOf(kind, {611, 612, 961, 971})) SetFlag(4, false);
    // Comes last so that a controller's own sub-sub-class wins: with handle 9, kind 320 first gets
    // d_vtrd, then d_vtsk.
    UpdateController();
}

// Reads the cached kind, so the cache must be current. With handle 9, kind 420 takes the name
// "Wind Speed Controller" and number 9, while a kind not in the table keeps its name and gets 255.
// Handle 11 changes the number alone: 2 for kind 270, otherwise 255. Other handles leave name and
// descriptor as they are.
void NGrafData::UpdateController() {
    const int kind = GetCodedKind();
    if (kind <= 0) return;
    int number = kNoController;
    if (GetHandle() == kControllerHandle) {
        for (const Controller& c : kControllers) {
            if (c.kind == kind) {
                SetName(NString(c.name));
                if (c.subSubClass) SetSubSubClassText(NString(c.subSubClass));
                number = c.number;
                break;
            }
        }
    } else if (GetHandle() == kSecondControllerHandle) {
        number = kind == 270 ? 2 : kNoController;
    } else {
        return;
    }
    m_descriptor.SetNumberC(number);
    DescriptorChanged();
}

// Flag 3 is only ever cleared here; a descriptor that stops being a function does not get it back.
void NGrafData::ClearFlag3IfFunction() {
    DescriptorChanged();
    if (m_descriptor.IsKindF()) SetFlag(3, false);
}

void NGrafData::AssignCodedString(const NCodedString& descriptor) {
    m_descriptor.Assign(descriptor);
    ClearFlag3IfFunction();
}

void NGrafData::SetCodeText(const NString& text) {
    m_descriptor.SetCodeText(text);
    ClearFlag3IfFunction();
}

void NGrafData::SetMultiplierText(const NString& text) {
    m_descriptor.SetMultiplierText(text);
    ClearFlag3IfFunction();
}

void NGrafData::AdjustCodedString(const NString& text) {
    NCodedString descriptor(m_descriptor);
    descriptor.SetMultiplierText(text);
    AssignCodedString(descriptor);
}

void NGrafData::DefineCodedValues(int value) {
    m_descriptor.SetKindI(1);
    DescriptorChanged();
    SetFirstValue(value);
}

void NGrafData::SetFirstValue(int value) {
    NList<NString> values;
    m_descriptor.GetValues(values, 0);
    // An empty list gets one element first, so that position 0 exists to be overwritten. Values
    // after the first are written back unchanged.
    if (values.GetCount() == 0) values.AppendNew(1);
    *values.GetAt(0) = NString(value);
    m_descriptor.SetValues(values, false);
    ClearFlag3IfFunction();
}

void NGrafData::SetFunction(const NString& text, int n) {
    SetFlag(3, false);
    m_descriptor.SetFunction(text, n);
    DescriptorChanged();
}

void NGrafData::ConvertToReal(const NString& target) {
    m_descriptor.ConvertToReal(target);
    DescriptorChanged();
}

void NGrafData::GetValueArray(NArray<int>& values, int n) {
    if (!m_descriptor.IsKindI()) {
        values.SetCount(0);
        return;
    }
    NList<NString> texts;
    m_descriptor.GetValues(texts, 0);
    const int count = texts.GetCount();
    // The count is never cut to n: values 3 and 7 give {3, 7, -1, -1} for n = 4 and {3, 7} for n =
    // 1.
    values.SetCount(count > n ? count : n);
    int i = 0;
    for (NString* text = texts.MoveFirst(); text && i < values.GetCount(); text = texts.MoveNext())
        values[i++] = text->GetInt();
    for (; i < values.GetCount(); ++i) values[i] = -1;
}

bool NGrafData::IsSwitchedOn() const {
    if (GetCodedKind() != 2) return false;
    // Counting and reading work on a copy, so the variable's own descriptor is untouched.
    NCodedString copy(m_descriptor);
    if (copy.CountValueChanges() != 1) return false;
    NList<NString> values;
    copy.GetValues(values, 0);
    return values.GetCount() > 0 && values.GetAt(0)->GetReal() > 0.5f;
}

void NGrafData::AssignDefinition(const NGrafData& source) {
    // CopyFrom may rename its target, so copying onto itself would lose the name.
    if (&source == this) return;
    CopyFrom(source);
    m_descriptor.Assign(source.m_descriptor);
    DescriptorChanged();
    m_owner = source.m_owner;
    m_ownerName = source.m_ownerName;
    m_ownerNumber = source.m_ownerNumber;
    // CopyFrom gives a numbered variable a "Copy_..." name; this puts the source's plain name back
    // and so has to follow it.
    SetName(source.GetName());
}

// Name and number are taken at the time of the call; a later renaming of the owner does not reach
// them. The destructor does not delete the owner.
void NGrafData::SetOwner(NEntityData* owner) {
    m_owner = owner;
    m_ownerName = owner ? owner->GetName() : NString("-");
    m_ownerNumber = owner ? owner->GetNumber() : -1;
}
