// Engine items: variable tables, the block base with its convergence step,
// exchange components, links and the optical records of surface layers.
#include "modeller/thermal/NEngineItem.h"

#include <algorithm>
#include <cmath>

#include "modeller/thermal/NEngineSettings.h"
#include "modeller/thermal/NSolarGeometry.h"

// Runs the items of a nodal thermal engine: each keeps a table of variables, found by position, by
// code or through a map of its own numbers. Blocks hold an equation record at the same position as
// each variable, and ConvergenceStep uses the pair to move values towards balance with the flows
// the concrete block reports. The class stored in a record selects which step treats it; it comes
// from the item's kind code when the record is added, so SetKindCode has to come before
// AddVariable. Links reuse the table for the variable they carry. The optical records stand apart
// and mark themselves changed when their terms are set.
const NLinkDescriptor DefaultLinkDescriptor{};

namespace {

int g_liveBlocks = 0;
int g_liveLinks = 0;
int g_liveExchangeRecords = 0;

constexpr int kUnconvertedCodeA = 730;
constexpr int kUnconvertedCodeB = 750;
constexpr int kDampedCode = 350;
constexpr float kCapacityLimit = 1e-7f;
constexpr double kSlopeStep = 0.01;
constexpr float kClear = 5e-7f;

struct KindBit {
    int code;
    uint8_t bit;
};
constexpr KindBit kBlockKinds[] = {
    {kWallBlockCode, kKindWall}, {kCavityBlockCode, kKindCavity}, {kFaceBlockCode, kKindFace},
    {kBlock45Code, kKind45},     {kSystemBlockCode, kKindSystem}, {kBlock110Code, kKind110},
};
// Link codes by bit, bit 7 first.
constexpr int kLinkCodesA[8] = {30, 29, 25, 28, 26, 24, 23, 21};
// Index 0 stands for bit 4, so code 99 gives 0x10 and code 31 gives 0x01. The three bits above are
// outside the table and survive a change of code.
constexpr int kLinkCodesB[5] = {99, -1, 33, 32, 31};  // bits 4 to 0
constexpr uint8_t kLinkKeptBitsB = 0xE0;

constexpr float kClearGlassTransmittance = 0.88f;
constexpr float kClearGlassAbsorptance = 0.05f;
constexpr float kDiffuseTransmittanceFactor = 0.894f;

float Clamp(float v, float low, float high) {
    return std::min(std::max(v, low), high);
}

// The tolerance is 1e-5 plus a millionth of a, so it still works when a is 0. Against 0.88, a
// value of 0.88001 is the same and 0.8801 is not.
bool SameWithin(float a, float b) {
    return std::fabs(static_cast<double>(a) - b) <= std::fabs(static_cast<double>(a)) * 1e-6 + 1e-5;
}

}  // namespace

uint8_t KindBitOfBlockCode(int code) {
    for (const KindBit& k : kBlockKinds)
        if (k.code == code) return k.bit;
    return 0;
}

// ---- Items -------------------------------------------------------------------------

NEngineItem::NEngineItem() = default;

// Defined here because the header only forward declares NSolarProfile, and unique_ptr needs the
// complete type where it deletes the profile.
NEngineItem::~NEngineItem() = default;

void NEngineItem::SetProfile(std::unique_ptr<NSolarProfile> profile) {
    m_profile = std::move(profile);
}

void NEngineItem::StoreKindCode(int code) {
    m_kindCode = code;
    // -1 means that no code was stored yet; later codes replace m_kindCode but leave the first one
    // as it is.
    if (m_firstKindCode == -1) m_firstKindCode = code;
}

int NEngineItem::AddRecord(int code) {
    NVariableRecord record;
    record.code = code;
    record.conversion1 = EngineVariables().GetConversion1(code);
    record.conversion2 = EngineVariables().GetConversion2(code);
    record.kind = record.conversion1 ? 1 : 0;
    if (!m_variables.Add(record)) return -1;
    const int position = m_variables.GetCount() - 1;
    NVariableRecord& added = m_variables.GetAt(position);
    // The class is worked out after the record is in the table, because a block's VariableClass
    // looks up the code by position. In a wall block a code with a conversion has kind 1 and gets
    // class 3, but code 730 stays at class 1.
    added.variableClass = static_cast<uint8_t>(VariableClass(position, added.kind));
    return position;
}

int NEngineItem::FindRecord(int code) const {
    for (int i = 0; i < m_variables.GetCount(); ++i)
        if (m_variables.GetAt(i).code == code) return i;
    return -1;
}

// Grows the map on demand and fills the gap with -1, so numbers skipped on the way read as
// unmapped. With 2 entries, mapping number 5 adds entries 2 to 5 and then sets the last. A number
// out of range, or a map that cannot grow, leaves everything unchanged.
void NEngineItem::SetMapEntry(int number, int position) {
    if (number < 0 || number >= NShortArray::kMaxCount) return;
    if (number >= m_map.GetCount()) {
        const int first = m_map.Extend(number + 1 - m_map.GetCount());
        if (first < 0) return;
        for (int i = first; i < m_map.GetCount(); ++i) m_map.GetAt(i) = -1;
    }
    m_map.GetAt(number) = static_cast<int16_t>(position);
}

int NEngineItem::GetMapEntry(int number) const {
    return number >= 0 && number < m_map.GetCount() ? m_map.GetAt(number) : -1;
}

void NEngineItem::SetValueByCode(int code, float value) {
    SetVariableValue(FindRecord(code), value);
}

void NEngineItem::SetValueAt(int number, float value) {
    const int position = GetMapEntry(number);
    // The map wins over the code: a number that is both mapped and the code of another record
    // reaches the mapped one.
    SetVariableValue(position >= 0 ? position : FindRecord(number), value);
}

void NEngineItem::SetVariableValue(int position, float value) {
    if (IsValidPosition(position)) m_variables.GetAt(position).value = value;
}

void NEngineItem::SetRecordEnabled(int position, bool on) {
    if (!IsValidPosition(position)) return;
    NVariableRecord& record = m_variables.GetAt(position);
    // A request to enable code 990 falls into the other branch and clears its flag.
    if (on && record.code != kAlwaysDisabledCode)
        record.flags |= NVariableRecord::kEnabled;
    else
        record.flags &= static_cast<uint8_t>(~NVariableRecord::kEnabled);
}

void NEngineItem::SetEnabledByCode(int code, bool on) {
    SetRecordEnabled(FindRecord(code), on);
}

// The item flag records the last call for the whole table, not the state of the records: code 990
// stays disabled under it, and later calls for a single record do not update it.
void NEngineItem::SetAllEnabled(bool on) {
    for (int i = 0; i < m_variables.GetCount(); ++i) SetRecordEnabled(i, on);
    if (on)
        m_itemFlags |= kAllEnabled;
    else
        m_itemFlags &= static_cast<uint8_t>(~kAllEnabled);
}

// Afterwards previous minus value is 0, so the capacity term of a block's balance vanishes until
// the value moves again.
void NEngineItem::ShiftValues() {
    for (int i = 0; i < m_variables.GetCount(); ++i) {
        NVariableRecord& record = m_variables.GetAt(i);
        record.previous = record.value;
        record.older = record.value;
    }
}

void NEngineItem::SetVariableKind(int position, int kind) {
    if (!IsValidPosition(position)) return;
    NVariableRecord& record = m_variables.GetAt(position);
    record.kind = static_cast<uint8_t>(kind);
    // The class depends on the kind, so both change together; otherwise ConvergenceStep would go
    // on selecting the record by its old class.
    record.variableClass = static_cast<uint8_t>(VariableClass(position, kind));
}

int NEngineItem::CheckVariableCodes() const {
    // Walks the map, not the table: entries of -1 are passed over, and a record that no number
    // maps to is not checked.
    for (int n = 0; n < m_map.GetCount(); ++n) {
        const int position = m_map.GetAt(n);
        if (IsValidPosition(position) && m_variables.GetAt(position).code < 0) return kBadVariableCode;
    }
    return 0;
}

double NEngineItem::ConvertedValue(int position, float value, const float* second, const float* third,
                                   bool slope) const {
    if (!IsValidPosition(position)) return value;
    const NVLibConversion convert = m_variables.GetAt(position).conversion1;
    // Without a conversion the function is the identity, hence a slope of 1.
    if (!convert) return slope ? 1.0 : value;
    const float zero = 0.0f;
    const float* b = second ? second : &zero;
    const float* c = third ? third : &zero;
    const double at = convert(&value, b, c);
    if (!slope) return at;
    // The slope is a forward difference over 0.01, and the factor 100 below is the division by
    // that step. The moved value is rounded to float because the conversion takes float operands.
    const float moved = static_cast<float>(value + kSlopeStep);
    return (convert(&moved, b, c) - at) * 100.0;
}

// ---- Blocks ------------------------------------------------------------------------

NBlocData::NBlocData() {
    ++g_liveBlocks;
}

NBlocData::~NBlocData() {
    --g_liveBlocks;
}

int NBlocData::GetLiveCount() {
    return g_liveBlocks;
}

void NBlocData::SetKindCode(int code) {
    StoreKindCode(code);
    // Replaces the six kind bits and keeps the two top ones, so the active bit set by
    // UpdateActiveFlag survives. A code without a bit leaves the kind bits 0. Records already in
    // the table keep the class they were given.
    m_kindByte = static_cast<uint8_t>((m_kindByte & kKindKeptBits) | KindBitOfBlockCode(code));
}

int NBlocData::AddVariable(int code, bool given, float capacity, float initialValue) {
    const int p = AddRecord(code);
    if (p < 0) return -1;
    // The equation table grows in step with the variables, since both are indexed by the same
    // position. The reference below is taken only after this call, as resizing may move the
    // records.
    if (!m_equations.SetCountKeep(GetVariableCount())) return -1;
    NEquationRecord& equation = m_equations.GetAt(p);
    equation = NEquationRecord();
    equation.flags = NEquationRecord::kBalance | NEquationRecord::kActive | NEquationRecord::kCapacity;
    // By position: a second variable of a code must not change the first one's.
    SetCapacityAt(p, capacity);
    SetGiven(p, given);
    SetValueAndNodes(code, initialValue);
    // Counts the new record even when it is given; UpdateEquationCount drops given records at the
    // end.
    m_equationCount = p + 1;
    equation.link = DefaultLinkDescriptor;
    equation.peakA = equation.peakB = 0.0f;
    return p;
}

int NBlocData::VariableClass(int position, int kind) const {
    const int code = IsValidPosition(position) ? GetRecord(position).code : -1;
    if ((m_kindByte & (kKindWall | kKindCavity)) && code != kUnconvertedCodeA && code != kUnconvertedCodeB)
        return kind + 2;
    return kind;
}

void NBlocData::SetCapacity(int code, float c) {
    SetCapacityAt(FindRecord(code), c);
}

void NBlocData::SetCapacityAt(int p, float c) {
    if (p < 0 || p >= m_equations.GetCount()) return;
    NEquationRecord& equation = m_equations.GetAt(p);
    equation.capacity = c;
    // The raw capacity is kept in any case, and GetCapacityFlux uses it. Only above the limit is
    // it inverted and let into the balance; at or below it the inverse is 0, which avoids dividing
    // by zero.
    if (c > kCapacityLimit) {
        equation.inverseCapacity = 1.0f / c;
        equation.flags |= NEquationRecord::kCapacity;
    } else {
        equation.inverseCapacity = 0.0f;
        equation.flags &= static_cast<uint8_t>(~NEquationRecord::kCapacity);
    }
}

// Heat released since the previous value: positive when the value has fallen. It is not divided by
// a time step.
double NBlocData::GetCapacityFlux(int position) const {
    const NVariableRecord& record = GetRecord(position);
    return (static_cast<double>(record.previous) - record.value) * GetEquation(position).capacity;
}

void NBlocData::RaisePeakA(int position, float value) {
    NEquationRecord& equation = m_equations.GetAt(position);
    equation.peakA = std::max(equation.peakA, value);
}

void NBlocData::RaisePeakB(int position, float value) {
    NEquationRecord& equation = m_equations.GetAt(position);
    equation.peakB = std::max(equation.peakB, value);
}

void NBlocData::CopyLimit(int position) {
    NEquationRecord& equation = m_equations.GetAt(position);
    equation.link.clamped = equation.link.limit;
}

int NBlocData::GetRecordClass(int position) const {
    return GetRecord(position).variableClass;
}

float NBlocData::GetGain(int position) const {
    return GetEquation(position).gain;
}

void NBlocData::SetGiven(int position, bool given) {
    if (position < 0 || position >= m_equations.GetCount()) return;
    NEquationRecord& equation = m_equations.GetAt(position);
    if (given)
        equation.flags |= NEquationRecord::kGiven;
    else
        equation.flags &= static_cast<uint8_t>(~NEquationRecord::kGiven);
}

// Searches from the end, so given records between solved ones stay inside the count. For solved,
// given, solved, given the count is 3; when all are given it is 0.
void NBlocData::UpdateEquationCount() {
    m_equationCount = 0;
    for (int i = m_equations.GetCount() - 1; i >= 0; --i) {
        if (!(m_equations.GetAt(i).flags & NEquationRecord::kGiven)) {
            m_equationCount = i + 1;
            return;
        }
    }
}

void NBlocData::ResetStepData(int variableClass) {
    for (int i = 0; i < m_equations.GetCount(); ++i) {
        NEquationRecord& equation = m_equations.GetAt(i);
        equation.link = DefaultLinkDescriptor;
        // Records past the count, all given after UpdateEquationCount, keep their peaks.
        if (i < m_equationCount) equation.peakA = equation.peakB = 0.0f;
    }
}

void NBlocData::UpdateActiveFlag() {
    bool active = false;
    for (int i = 0; i < m_equations.GetCount() && !active; ++i)
        active = (m_equations.GetAt(i).flags & NEquationRecord::kActive) != 0;
    m_kindByte = active ? (m_kindByte | kKindActive) : (m_kindByte & static_cast<uint8_t>(~kKindActive));
}

// Records of another class, given ones and excluded ones are left untouched and do not affect the
// result. A balance record moves its value; any other record keeps its value and has the flow it
// needs worked out instead.
double NBlocData::ConvergenceStep(int variableClass) {
    double largest = 0.0;
    for (int p = 0; p < m_equations.GetCount(); ++p) {
        NVariableRecord& record = GetRecord(p);
        NEquationRecord& equation = m_equations.GetAt(p);
        if (record.variableClass != variableClass) continue;
        if (equation.flags & (NEquationRecord::kGiven | NEquationRecord::kExcluded)) continue;
        NLinkDescriptor& link = equation.link;
        double residual = 0.0;
        if (equation.flags & NEquationRecord::kBalance) {
            // What the sources and the limit supply, less what the nodes take. With limit 0,
            // sources 10 and 5 and a node sum of 12 the residual is 3; a fall from 20 to 19 with
            // capacity 2 adds 2, giving 5. A gain of 0.1 then raises the value by 0.5 to 19.5.
            residual = static_cast<double>(link.limit) + link.sourceA + link.sourceB - GetNodeSum(p);
            const double change = static_cast<double>(record.previous) - record.value;
            if (equation.flags & NEquationRecord::kCapacity) residual += change * equation.capacity;
            double step = residual * equation.gain;
            // Code 350 takes a tenth of any step larger than 10 % of the change since the previous
            // value. With a change of 2, a step of 0.5 becomes 0.05 and one of 0.15 stays whole.
            // With no change yet, every step is cut.
            if (record.code == kDampedCode && std::fabs(step) > 0.1 * std::fabs(change)) step *= 0.1;
            record.value = static_cast<float>(record.value + step);
            link.clamped = link.limit;
        } else {
            // The flow that would close the balance at the present value, held within the limit by
            // the mode. In the positive mode with limit 100, 130 gives 100 and -5 gives 0; in the
            // negative mode with limit -80, -100 gives -80.
            const float s = static_cast<float>(GetNodeSum(p) - link.sourceA - link.sourceB - GetStepValue(p));
            if (link.mode == NLinkDescriptor::kModeClampPositive)
                link.clamped = Clamp(s, 0.0f, link.limit);
            else if (link.mode == NLinkDescriptor::kModeClampNegative)
                link.clamped = Clamp(s, link.limit, 0.0f);
            else
                link.clamped = s;
        }
        // Uses the value after the step; the tolerance keeps the divisor above 0 when the value is
        // 0. A record without a balance has residual 0, so it never holds back convergence.
        const double relative = std::fabs(residual) / (std::fabs(record.value) + equation.tolerance);
        equation.peakA = static_cast<float>(relative);
        largest = std::max(largest, relative);
    }
    return largest;
}

// ---- Links -------------------------------------------------------------------------

NLinkData::NLinkData() {
    ++g_liveLinks;
}

NLinkData::~NLinkData() {
    --g_liveLinks;
}

int NLinkData::GetLiveCount() {
    return g_liveLinks;
}

void NLinkData::SetKindCode(int code) {
    StoreKindCode(code);
    // The first byte is rebuilt whole, while the second keeps its three top bits. Code 30 gives
    // 0x80 in the first byte and code 21 gives 0x01.
    m_kindBitsA = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (kLinkCodesA[bit] == code) m_kindBitsA = static_cast<uint8_t>(0x80 >> bit);
    m_kindBitsB &= kLinkKeptBitsB;
    for (int bit = 0; bit < 5; ++bit)
        if (kLinkCodesB[bit] == code) m_kindBitsB |= static_cast<uint8_t>(0x10 >> bit);
}

int NLinkData::AddVariable(int code, bool given, float capacity, float initialValue) {
    const int p = AddRecord(code);
    if (p < 0) return -1;
    m_linkedCode = code;
    // Number 0 always points to the variable added last, as does the linked code, so SetValueAt(0,
    // v) reaches it.
    SetMapEntry(0, p);
    SetRecordEnabled(p, false);
    return p;
}

// Decided by the link's own kind code, not by the variable's. For code 30 the item flag matters: a
// record of kind 1 has class 1 without it and class 3 with it.
int NLinkData::VariableClass(int position, int kind) const {
    const int code = GetKindCode();
    if (!(GetItemFlags() & kFlagFreeCode30) && code == 30) return kind;
    if (code == 31 || code == 32 || code == 21) return kind;
    return kind + 2;
}

// ---- Optical records -----------------------------------------------------------

NExchangeData::NExchangeData() {
    ++g_liveExchangeRecords;
    for (auto& side : m_sides)
        for (float& term : side) term = -1.0f;
}

NExchangeData::NExchangeData(int type) : NExchangeData() {
    const float t = type == 0 ? kClearGlassTransmittance : 0.0f;
    const float a = type == 0 ? kClearGlassAbsorptance : 0.0f;
    SetSide(0, t, a);
    SetSide(1, t, a);
    m_resistance = 1.0f;
    m_second = 0.0f;
    m_sides[0][T8] = m_sides[1][T8] = 0.0f;
    // Clears only these two bits; the changed mark left by SetSide stays, so a new typed record
    // counts as changed.
    m_flags &= static_cast<uint8_t>(~(kFlag0 | kFlag1));
}

NExchangeData::NExchangeData(const NExchangeData& other)
    : m_flags(other.m_flags), m_resistance(other.m_resistance), m_second(other.m_second) {
    // A copy has to be counted here because its destructor will count it down; assignment creates
    // no record and leaves the count alone.
    ++g_liveExchangeRecords;
    std::copy(&other.m_sides[0][0], &other.m_sides[0][0] + 2 * kTermCount, &m_sides[0][0]);
}

NExchangeData& NExchangeData::operator=(const NExchangeData& other) {
    m_flags = other.m_flags;
    m_resistance = other.m_resistance;
    m_second = other.m_second;
    std::copy(&other.m_sides[0][0], &other.m_sides[0][0] + 2 * kTermCount, &m_sides[0][0]);
    return *this;
}

NExchangeData::~NExchangeData() {
    --g_liveExchangeRecords;
}

int NExchangeData::GetLiveCount() {
    return g_liveExchangeRecords;
}

// The reflectances are what remains of 1, so the scattered terms are zeroed before T1 is formed
// and T5 before T7. For clear glass, 0.88 and 0.05 give T1 = 0.07, T5 = 0.787 and T7 = 0.163. T8
// is not touched.
void NExchangeData::SetSide(int side, float transmittance, float absorptance) {
    float* t = m_sides[side & 1];
    t[T0] = transmittance;
    t[T2] = absorptance;
    t[T3] = t[T4] = 0.0f;
    t[T1] = 1.0f - t[T0] - t[T2] - t[T3];
    t[T5] = t[T0] * kDiffuseTransmittanceFactor;
    t[T6] = t[T2];
    t[T7] = 1.0f - t[T5] - t[T6];
    m_flags |= kChanged;
}

void NExchangeData::SetResistance(float v) {
    m_resistance = v;
    m_flags |= kChanged;
}

void NExchangeData::SetTerm(int side, int term, float v) {
    m_sides[side & 1][term] = v;
    m_flags |= kChanged;
}

void NExchangeData::SetSecond(float v) {
    m_second = v;
    m_flags |= kChanged;
}

void NExchangeData::Reset() {
    if (m_resistance < 0.0f) m_resistance = 0.0f;
    for (float* t : {m_sides[0], m_sides[1]}) {
        std::fill(t, t + kTermCount, 0.0f);
        t[T0] = 1.0f;
        t[T5] = 1.0f;
    }
    m_flags |= kChanged;
}

// Does nothing when both sides are fully transparent, when a side scatters or when flag 1 is set.
// Otherwise the direct terms are scaled and the reflectance takes up the rest: 0.88 and 0.05 with
// factors 0.5 and 2 give 0.44, 0.10 and T1 = 0.46. The diffuse terms keep their values.
void NExchangeData::Attenuate(float ft, float fa) {
    const bool someOpaque =
        std::fabs(m_sides[0][T0] - 1.0f) >= kClear || std::fabs(m_sides[1][T0] - 1.0f) >= kClear;
    bool unscattered = true;
    for (const float* t : {m_sides[0], m_sides[1]}) unscattered = unscattered && t[T3] <= kClear && t[T4] <= kClear;
    if (!someOpaque || !unscattered || (m_flags & kFlag1)) return;
    for (float* t : {m_sides[0], m_sides[1]}) {
        // An opaque side has no transmittance to reduce, so its absorptance and reflectance stay
        // as they are.
        if (t[T0] <= kClear) continue;
        t[T0] *= ft;
        t[T2] *= fa;
        t[T1] = 1.0f - t[T2] - t[T0];
    }
    m_flags |= kChanged;
}

// Compares only the direct and scattered terms; records that differ in resistance, second real,
// diffuse terms or flags still count as the same.
bool NExchangeData::IsSame(const NExchangeData& other) const {
    for (int side = 0; side < 2; ++side)
        for (int term = T0; term <= T4; ++term)
            if (!SameWithin(m_sides[side][term], other.m_sides[side][term])) return false;
    return true;
}

void NExchangeData::CopyFrom(const NExchangeData& other) {
    const uint8_t copied = other.m_flags & (kFlag0 | kFlag1);
    *this = other;
    // Unlike plain assignment, which takes over the other record's changed mark as it stands, this
    // always leaves the mark set.
    m_flags = static_cast<uint8_t>((m_flags & ~(kFlag0 | kFlag1)) | copied | kChanged);
}
