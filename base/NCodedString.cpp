// The coded time-series descriptor: letters at fixed positions after the '*',
// run-length groups of integers (or ';'-ended texts) behind them, and the
// multiplier in front that scales the integers back to their real values.
#include "base/NCodedString.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/NConsole.h"
#include "base/NUtilities.h"

namespace {

// The '*' is followed by 19 positions, counted from 1. Reset copies this text and then overwrites
// single letters and numbers in place, so its length stays as it is here.
constexpr char kTemplate[] = "*000000xxxnn0X00Y000";

// Absorbs the single-precision error of a decimal text before truncation, so that
// 2.675 stays 2675 at three decimals.
constexpr double kTruncationFudge = 1.0000001;
// Beyond this the scale 10^-n no longer comes back through the decimals the
// decoder derives from the multiplier.
constexpr int kMaxDecimals = 12;
constexpr double kPowersOfTen[kMaxDecimals + 1] = {1e0, 1e1, 1e2, 1e3,  1e4,  1e5, 1e6,
                                                   1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
// Compared with absolute values before a double is cast to int32_t, because a cast of a value
// outside the 32-bit range is undefined.
constexpr double kMaxStored = 2147483647.0;
// Three run-length letters reach 25 x 676 + 25 x 26 + 25; longer runs take
// several groups.
constexpr int kMaxRunPerGroup = 25 * 676 + 25 * 26 + 25;

// The view borrows the text's buffer and must not be used once the text changes. Methods that
// rewrite m_code therefore build the new code in a std::string first.
std::string_view View(const NString& text) {
    return std::string_view(text.GetText(), static_cast<size_t>(std::max(text.GetLength(), 0)));
}

// A view need not end in a zero byte, so the bytes pass through a std::string that supplies one.
NString MakeText(std::string_view bytes) {
    return NString(std::string(bytes).c_str());
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One row of letters and numbers that SetPeriodPreset writes into a code. Preset 2, for example,
// writes step 'H', period 'D', "24" and "007".
struct PeriodPreset {
    char step;
    char period;
    int perDay;
    int days;
};

// Presets 1 to 13.
constexpr PeriodPreset kPresets[] = {
    {'H', 'D', 12, 1},   {'H', 'D', 24, 7},   {'H', 'W', 99, 999}, {'D', 'Y', 99, 999}, {'H', 'Y', 99, 999},
    {'M', 'Y', 12, 1},   {'j', 'C', 99, 999}, {'o', 'Q', 99, 999}, {'j', 'Q', 99, 999}, {'e', 'Q', 99, 999},
    {'a', 'Q', 99, 999}, {'a', 'L', 99, 999}, {'H', 'D', 99, 999},
};

// A row with '\0' as sub letter catches what the rows above it leave over, so rows with a definite
// letter must stand first. 'H' and 'D' with 'C' give 25 values, with 'P' they fall through to 66.
struct PeriodLength {
    char step;
    char period;
    char subLetter;  // '\0': any
    int values;      // kPerDayField: the number at positions 14-15
};
constexpr int kPerDayField = -1;

// First match wins; any other pair has 66 values.
constexpr PeriodLength kPeriodLengths[] = {
    {'H', 'D', 'L', kPerDayField}, {'H', 'D', 'C', 25},    {'H', 'D', '\0', 66},  {'H', 'W', 'C', 169},
    {'H', 'W', '\0', 66},          {'H', 'Y', '\0', 8760}, {'D', 'Y', '\0', 365}, {'M', 'Y', '\0', 12},
    {'a', 'Q', '\0', 91},          {'a', 'L', '\0', 150},  {'e', 'Q', '\0', 19},  {'j', 'Q', '\0', 10},
    {'j', 'C', '\0', 18},          {'o', 'Q', '\0', 7},
};
constexpr int kOtherPeriodLength = 66;

// One run of the value part: its length and the digits of its absolute value.
struct Group {
    bool negative = false;
    int run = 0;
    // Points into the text being parsed, so a group is valid only as long as that text is
    // unchanged.
    std::string_view digits;
};

// Reads the group that starts at pos and moves pos behind it; false when no
// group starts there (the value part is then unreadable from pos on).
bool ReadGroup(std::string_view part, size_t& pos, Group& group) {
    // The caller guarantees that pos lies inside the part. The case of this first letter is the
    // sign of the value: 'C5' is three times 5, 'c5' three times -5.
    const char first = part[pos];
    int run = 0;
    if (first >= 'A' && first <= 'Z') {
        group.negative = false;
        run = first - 'A' + 1;
    } else if (first >= 'a' && first <= 'z') {
        group.negative = true;
        run = first - 'a' + 1;
    } else {
        return false;
    }
    size_t i = pos + 1;
    // At most two more run letters follow, and only capitals or '#' count. A small letter ends the
    // run, since it can only be the start of a negative group.
    for (int more = 0; more < 2 && i < part.size(); ++more, ++i) {
        const char c = part[i];
        int digit = 0;
        if (c == '#')
            digit = 0;
        else if (c >= 'A' && c <= 'Z')
            digit = c - 'A' + 1;
        else
            break;
        // Base 26 with A as 1: "B" is 2, "A#" is 26 and "ABC" is 1 x 676 + 2 x 26 + 3 = 731.
        run = run * 26 + digit;
    }
    const size_t digitsStart = i;
    while (i < part.size() && IsDigit(part[i])) ++i;
    // Letters without digits are no group. pos has not moved yet, so the caller still sees where
    // the readable part ended.
    if (i == digitsStart) return false;
    group.run = run;
    group.digits = part.substr(digitsStart, i - digitsStart);
    pos = i;
    return true;
}

// Run length in base 26, '#' for the digit 0; the first letter carries the sign.
void AppendRunLetters(std::string& out, int run, bool negative) {
    // Needs a run of 1 to kMaxRunPerGroup (17575). Each digit then lies in 0 to 25 and the first
    // is never 0, so a group never begins with '#' and the sign letter is always a real letter.
    // 676 becomes "A##".
    int digits[3];
    int n = 0;
    if (run >= 676) digits[n++] = run / 676;
    if (run >= 26) digits[n++] = (run / 26) % 26;
    digits[n++] = run % 26;
    for (int k = 0; k < n; ++k) {
        const int d = digits[k];
        if (k == 0 && negative)
            out.push_back(static_cast<char>('a' + d - 1));
        else
            out.push_back(d == 0 ? '#' : static_cast<char>('A' + d - 1));
    }
}

void AppendGroups(std::string& out, int run, int32_t value) {
    char digits[16];
    // The value is widened before the absolute value is taken, because -2147483648 has no positive
    // counterpart in 32 bits. The sign is left to the first run letter.
    const auto end =
        std::to_chars(digits, digits + sizeof digits, std::llabs(static_cast<long long>(value))).ptr;
    // A run above 17575 repeats the digits in several groups: 20000 times 5 becomes "YYY5COG5",
    // which is 17575 + 2425 values. ReadGroup returns these as separate groups with equal digits.
    while (run > 0) {
        const int chunk = std::min(run, kMaxRunPerGroup);
        AppendRunLetters(out, chunk, value < 0);
        out.append(digits, end);
        run -= chunk;
    }
}

// Characters after the decimal separator ('.', else ','); one that ends the text
// does not count.
int DecimalsOf(std::string_view text) {
    size_t sep = text.find('.');
    if (sep == std::string_view::npos) sep = text.find(',');
    // Trailing zeros count, so "2.50" has 2 decimals, while "2." has none.
    if (sep == std::string_view::npos || sep + 1 >= text.size()) return 0;
    return static_cast<int>(std::min<size_t>(text.size() - sep - 1, kMaxDecimals));
}

// Decimals that show a value scaled by the multiplier m; |m| keeps the logarithm
// defined for negative multipliers.
int DecimalsForMultiplier(double m, double epsilon) {
    // Adding 1 puts an exact power of ten just above its whole logarithm, so truncation cannot
    // lose a decimal: 0.001 gives log10 of about 1001, hence 3, and 1 gives log10 of 2, hence 0.
    // The epsilon keeps a zero multiplier from dividing by zero.
    const double x = std::log10(1.0 / (std::fabs(m) + epsilon) + 1.0);
    if (!std::isfinite(x)) return 0;
    return static_cast<int>(std::clamp(std::trunc(x), 0.0, static_cast<double>(kMaxDecimals)));
}

// The integers a series stores for its value texts, and the decimals of the scale
// they carry. False when a value does not fit 32 bits even without decimals.
bool ScaleToIntegers(const NString* const* values, int count, std::vector<int32_t>& ints, int& decimals) {
    ints.assign(static_cast<size_t>(count), 0);
    decimals = 0;
    // All values share one scale, so the text with the most decimals decides for the whole list.
    for (int i = 0; i < count; ++i) decimals = std::max(decimals, DecimalsOf(View(*values[i])));

    if (decimals == 0) {
        for (int i = 0; i < count; ++i) {
            const NString& text = *values[i];
            bool ok = false;
            const int value = text.GetInt(&ok);
            if (ok) {
                ints[i] = value;
                continue;
            }
            // An exponent ("1e3") or an integer too long for GetInt still has a value.
            const float real = text.GetReal(&ok);
            const std::string_view view = View(text);
            const bool exponent = view.find_first_of("eE") != std::string_view::npos;
            // A text that cannot be used as a number keeps the 0 assigned at the start; it does
            // not make the write fail.
            if (!ok || !(exponent || std::fabs(static_cast<double>(real)) > kMaxStored)) continue;
            const double scaled = std::trunc(static_cast<double>(real) * kTruncationFudge);
            // A value such as "3e9" does not fit, and without decimals there is no scale left to
            // reduce, so the whole list is refused.
            if (std::fabs(scaled) > kMaxStored) return false;
            ints[i] = static_cast<int32_t>(scaled);
        }
        return true;
    }

    std::vector<double> reals(static_cast<size_t>(count));
    double largest = 0.0;
    for (int i = 0; i < count; ++i) {
        reals[i] = static_cast<double>(values[i]->GetReal());
        // The largest magnitude limits the scale for all values: 3000000.125 would need about
        // 3000000125 at three decimals, which is above 2147483647, so the list goes down to two.
        largest = std::max(largest, std::fabs(reals[i]));
    }
    // Fewer decimals rather than integers that wrap.
    while (decimals > 0 && std::trunc(largest * kTruncationFudge * kPowersOfTen[decimals]) > kMaxStored)
        --decimals;
    if (std::trunc(largest * kTruncationFudge * kPowersOfTen[decimals]) > kMaxStored) return false;
    // Every value takes the common scale, whatever its own decimals: "2" beside "1.25" is stored
    // as 200 beside 125.
    for (int i = 0; i < count; ++i)
        ints[i] = static_cast<int32_t>(std::trunc(reals[i] * kTruncationFudge * kPowersOfTen[decimals]));
    return true;
}

// "%d" of the product of two integers when it fits 32 bits, else "%.4e" of the
// real product; false when either text is no number.
bool MultiplyTexts(const NString& a, const NString& b, NString& product) {
    bool intA = false;
    bool intB = false;
    const long long ia = a.GetInt(&intA);
    const long long ib = b.GetInt(&intB);
    if (intA && intB) {
        // Two 32-bit factors cannot overflow the 64-bit product. A product outside 32 bits, such
        // as 100000 x 100000, goes on to the real branch below.
        const long long p = ia * ib;
        if (p >= INT32_MIN && p <= INT32_MAX) {
            product.SetFromInt(static_cast<int>(p));
            return true;
        }
    }
    bool realA = false;
    bool realB = false;
    const double ra = a.GetReal(&realA);
    const double rb = b.GetReal(&realB);
    if (!realA || !realB) return false;
    const double p = ra * rb;
    // The real form keeps five significant digits: 0.5 times 0.001 is written as "5.0000e-04".
    product.FormatWithDouble("%.4e", &p);
    return true;
}

// The new node is added at the tail and then filled there. The list's index is not brought up to
// date here; SplitFields calls RebuildIndex once after its last field.
void AppendField(NList<NString>& list, std::string_view text) {
    list.AppendNew(1);
    *list.GetTail()->GetItem() = MakeText(text);
}

// Calls f for each ';'-ended field of the text from start until f returns false.
template <class F>
void ForEachField(std::string_view text, int start, F&& f) {
    // A ';' at the very end opens no further field, but two in a row enclose an empty one: "a;;b;"
    // gives "a", "" and "b". A start at or behind the end of the text gives no field.
    size_t pos = start < 0 ? 0 : static_cast<size_t>(start);
    while (pos < text.size()) {
        const size_t semi = text.find(';', pos);
        const size_t end = semi == std::string_view::npos ? text.size() : semi;
        if (!f(text.substr(pos, end - pos))) return;
        if (semi == std::string_view::npos) return;
        pos = semi + 1;
    }
}

}  // namespace

// ---- construction -------------------------------------------------------------

NCodedString::NCodedString() {
    Reset(1);
}

NCodedString::NCodedString(int preset) {
    Reset(preset);
}

// Ranges and the error code are not taken over. Methods that build a changed code in a copy rely
// on getting the code text and its letter length, and later take back only the text when all steps
// succeeded.
NCodedString::NCodedString(const NCodedString& other)
    : m_letterLength(other.m_letterLength),
      m_code(other.m_code),
      m_interpolated(other.m_interpolated),
      m_factor(other.m_factor) {}

NCodedString& NCodedString::Assign(const NCodedString& other) {
    if (this != &other) {
        m_code = other.m_code;
        m_letterLength = other.m_letterLength;
        m_interpolated = other.m_interpolated;
        m_factor = other.m_factor;
    }
    // This part runs for self-assignment too. The ranges were built from the former code and the
    // index points into them, so both go together.
    m_error = 0;
    m_ranges.RemoveAll();
    m_rangeIndex = 0;
    return *this;
}

// Looks up the range that holds the time, reads its text as a number and applies interpolation,
// factor and percentage in that order. The ranges must be sorted by time. Without ranges the
// result is 0, and a time outside them is folded back as if they repeated.
float NCodedString::GetValueAt(double time) {
    const int count = m_ranges.GetCount();
    if (count == 0) return 0.0f;
    const double firstStart = m_ranges.GetAt(0).start;
    const double lastEnd = m_ranges.GetAt(count - 1).end;
    if (time < firstStart || time > lastEnd) {
        const double period = lastEnd - firstStart;
        double t = time;
        if (period > 0.0) {
            // Whole periods at once, then the single steps of the definition.
            if (t < 0.0) t += std::ceil(-t / period) * period;
            // With one day of 86400 s, a time of 90000 gives a ceiling of 2, so one period is
            // taken off and 3600 remains. A time equal to the period stays at its end instead of
            // becoming 0.
            if (t > period) t -= std::max(std::ceil(t / period) - 1.0, 0.0) * period;
            while (t < 0.0) t += period;
            while (t > period) t -= period;
        } else {
            // Ranges without any length cannot repeat, so every outside time reads the first
            // start.
            t = 0.0;
        }
        time = firstStart + t;
    }
    // The search resumes at the range found last, which keeps rising times cheap. It starts again
    // from 0 when that index no longer fits the list or its range begins after the time.
    int index = m_rangeIndex >= 0 && m_rangeIndex < count && m_ranges.GetAt(m_rangeIndex).start <= time ? m_rangeIndex : 0;
    while (index < count - 1 && m_ranges.GetAt(index).end < time) ++index;
    m_rangeIndex = index;
    const NCodedRange& range = m_ranges.GetAt(index);
    double value = range.text.GetReal();
    if (m_interpolated && range.end != range.start)
        value += (range.secondText.GetReal() - value) * (time - range.start) / (range.end - range.start);
    value *= m_factor;
    // In mode 'P' the values are percentages, so a stored 100 counts as 1.
    if (GetLetter(kPosMode) == 'P') value *= 0.01;
    return static_cast<float>(value);
}

void NCodedString::Reset(int preset) {
    // The template has to be in place first, because the setters below do nothing on an empty code
    // and never lengthen it.
    m_code.SetFromText(kTemplate);
    SetPeriodPreset(preset);
    SetLetter(kPosMode, 'U');
    SetLetter(kPosSubLetter, 'L');
}

// ---- letters and numbers ------------------------------------------------------

int NCodedString::StarIndex() const {
    // A code without '*' gives -1, so StarIndex() + position still finds the letter: position 1 is
    // then character 0.
    return m_code.FindChar('*');
}

bool NCodedString::IsShort() const {
    return m_code.GetLength() - StarIndex() - 1 < m_letterLength;
}

// Positions before the first letter or behind the end give '\0', so callers can compare the letter
// without checking the length first.
char NCodedString::GetLetter(int position) const {
    if (position < 1) return '\0';
    const int index = StarIndex() + position;
    return index < m_code.GetLength() ? m_code.GetText()[index] : '\0';
}

void NCodedString::SetLetter(int position, char letter) {
    // A '\0' is refused because it would end the text at that position.
    if (position < 1 || letter == '\0') return;
    const int index = StarIndex() + position;
    if (index >= m_code.GetLength()) return;
    std::string code(View(m_code));
    code[static_cast<size_t>(index)] = letter;
    m_code.SetFromText(code.c_str());
}

NString NCodedString::GetTextAt(int position, int length) const {
    if (m_code.IsEmpty()) return NString();
    return m_code.SubString(std::max(StarIndex() + position, 0), length);
}

int NCodedString::GetIntAt(const int& position, const int& length) const {
    // -1 marks a code that is too short to hold the number; callers treat counts that are not
    // above 0 as unknown.
    if (m_code.IsEmpty() || IsShort()) return -1;
    return GetTextAt(position, length).GetInt();
}

// Overwrites width characters with the value, filled up with zeros on the left: 7 in width 3 gives
// "007". When there are more digits than places the leading ones are kept, so 1234 gives "123".
// Characters past the end of the code are left out.
void NCodedString::SetIntAt(const int& value, const int& position, const int& width) {
    if (m_code.IsEmpty() || width <= 0 || position < 1) return;
    const std::string digits = std::to_string(value);
    const long long padding =
        std::max(0LL, static_cast<long long>(width) - static_cast<long long>(digits.size()));
    std::string code(View(m_code));
    const size_t first = static_cast<size_t>(StarIndex() + position);
    // The padded text is never built: only the characters that land in the code.
    for (size_t k = 0; k < static_cast<size_t>(width) && first + k < code.size(); ++k)
        code[first + k] =
            static_cast<long long>(k) < padding ? '0' : digits[k - static_cast<size_t>(padding)];
    m_code.SetFromText(code.c_str());
}

int NCodedString::SetKindI(const int& n) {
    if (m_code.IsEmpty()) return 0;
    // The change is made on a copy, so a failing write leaves this code as it was. With n at 0 or
    // below only the kind letter changes and the values stay.
    NCodedString work(*this);
    work.SetLetter(kPosKind, 'I');
    if (n > 0) {
        if (n > kMaxValues) return Fail(kErrorOutOfRange);
        const NString minusOne("-1");
        // All n entries point to the same text, which has to live until WriteValues returns.
        const std::vector<const NString*> values(static_cast<size_t>(n), &minusOne);
        if (const int result = work.WriteValues(values.data(), n, false)) return Fail(result);
    }
    m_code = work.m_code;
    return 0;
}

int NCodedString::SetFunction(const NString& text, const int& n) {
    if (m_code.IsEmpty() || IsShort()) return Fail(kErrorShortCode);
    // Everything in front of the value part is kept, multiplier and letters included; the text
    // replaces the old values completely.
    std::string code(View(m_code).substr(0, static_cast<size_t>(ValuePartIndex())));
    code.append(View(text));
    m_code.SetFromText(code.c_str());
    SetLetter(kPosKind, 'F');
    if (n >= 1) SetNumberC(n);
    return 0;
}

// ---- value counts and presets -------------------------------------------------

int NCodedString::GetValuesPerPeriod() const {
    if (m_code.IsEmpty() || IsShort()) return 0;
    const char step = GetLetter(kPosStep);
    const char period = GetLetter(kPosPeriod);
    const char subLetter = GetLetter(kPosSubLetter);
    for (const PeriodLength& length : kPeriodLengths) {
        if (length.step != step || length.period != period) continue;
        if (length.subLetter != '\0' && length.subLetter != subLetter) continue;
        // With step 'H', period 'D' and sub letter 'L' the length is not fixed but read from the
        // code, so preset 2 gives 24.
        return length.values == kPerDayField ? GetIntAt(kPosPerDay, 2) : length.values;
    }
    return kOtherPeriodLength;
}

int NCodedString::GetPeriodCount() const {
    // A blank number of days means that no period count is set, which makes NominalCount 0.
    if (m_code.IsEmpty() || IsShort() || GetTextAt(kPosDays, 3).IsBlank()) return 0;
    const char step = GetLetter(kPosStep);
    const char period = GetLetter(kPosPeriod);
    if (step == 'H' && period == 'D' && GetLetter(kPosSubLetter) == 'L') {
        const int days = GetIntAt(kPosDays, 3);
        // Twelve hourly values cover only half a day, so each day counts as two periods: preset 1
        // with 'L' has 1 day, 2 periods and 2 x 12 = 24 values.
        return GetValuesPerPeriod() == 12 ? days * 2 : days;
    }
    return step == 'j' && period == 'C' ? 2 : 1;
}

// Gives the seconds between two values. 'M' falls under -1, since months have no common length;
// BuildRanges takes month lengths for lists of texts instead.
int NCodedString::GetStepSize() const {
    switch (GetLetter(kPosStep)) {
        case 'D':
            return 86400;
        case 'H':
            return 3600;
        case 'a':
            return 1;
        case 'e':
            return 5;
        case 'j':
            return 10;
        case 'o':
            return 15;
        default:
            return -1;
    }
}

// Periods times values per period, or 0 when either is not above 0. The wide type lets FillNominal
// compare the product with its limit before narrowing it to int.
long long NCodedString::NominalCount() const {
    const long long periods = GetPeriodCount();
    const long long perPeriod = GetValuesPerPeriod();
    return periods > 0 && perPeriod > 0 ? periods * perPeriod : 0;
}

void NCodedString::SetPeriodPreset(int n) {
    if (m_code.IsEmpty()) return;
    if (n >= 1 && n <= static_cast<int>(sizeof kPresets / sizeof kPresets[0])) {
        const PeriodPreset& preset = kPresets[n - 1];
        SetLetter(kPosStep, preset.step);
        SetLetter(kPosPeriod, preset.period);
        SetIntAt(preset.perDay, kPosPerDay, 2);
        SetIntAt(preset.days, kPosDays, 3);
        return;
    }
    // A number outside the table keeps the step and period letters and sets only the two counts to
    // their largest values.
    SetIntAt(99, kPosPerDay, 2);
    SetIntAt(999, kPosDays, 3);
}

int NCodedString::SetPreset(int n, int type) {
    if (m_code.IsEmpty()) return 0;
    NCodedString work(*this);
    // Read before the preset is applied, because GetDescription depends on the step and period
    // letters. A constant series keeps its value under the new preset; one that varies or has a
    // multiplier is filled with "0".
    const NString description = work.GetDescription();
    work.SetPeriodPreset(n);
    static const char kSubLetters[] = {'P', 'L', 'C'};
    if (type >= 0 && type <= 2) work.SetLetter(kPosSubLetter, kSubLetters[type]);
    if (const int result = work.SetDefaultValues(description)) return Fail(result);
    m_code = work.m_code;
    return 0;
}

// ---- multiplier ---------------------------------------------------------------

NString NCodedString::GetMultiplierText() const {
    const int star = StarIndex();
    // The neutral "1" lets MultiplyMultiplier work the same way on a code that has no multiplier
    // yet.
    return star > 0 ? m_code.SubString(0, star) : NString("1");
}

int NCodedString::SetMultiplierText(const NString& multiplier) {
    if (m_code.IsEmpty()) return 0;
    // A '*' inside would move every letter of the code.
    if (multiplier.FindChar('*') >= 0) return Fail(kErrorOutOfRange);
    const int star = StarIndex();
    if (star < 0) {
        // A code without '*' gets one, since the star is what separates the multiplier from letter
        // position 1. An empty multiplier needs no separator, so the code then stays as it is.
        if (!multiplier.IsEmpty()) m_code = multiplier + "*" + m_code;
        return 0;
    }
    m_code = multiplier + m_code.SubString(star, NString::kToEnd);
    return 0;
}

void NCodedString::RemoveMultiplier() {
    const int star = StarIndex();
    // The '*' itself stays in the code; only the text in front of it goes.
    if (star > 0) m_code = m_code.SubString(star, NString::kToEnd);
}

int NCodedString::MultiplyMultiplier(const NString& factor) {
    if (m_code.IsEmpty()) return 0;
    NString product;
    if (!MultiplyTexts(GetMultiplierText(), factor, product)) return Fail(kErrorOutOfRange);
    return SetMultiplierText(product);
}

int NCodedString::SetZeroMultiplier(const bool& on) {
    if (m_code.IsEmpty()) return 0;
    if (!on) {
        // Switching off removes the whole multiplier, including what stood behind the leading "0".
        RemoveMultiplier();
        return 0;
    }
    NCodedString work(*this);
    const int star = StarIndex();
    // The mark goes in front of the old multiplier text: "0.5" becomes "00.5", and a code without
    // a multiplier gets a plain "0".
    work.SetMultiplierText(NString("0") + (star > 0 ? m_code.SubString(0, star) : NString()));
    // A code already in mode 'P' keeps its values. Any other is switched to 'P' first and then
    // filled with 100, as WriteValues reads the mode from the code.
    if (work.GetLetter(kPosMode) != 'P') {
        work.SetLetter(kPosMode, 'P');
        // Not dropped: the leading "0" is the mark this sets.
        if (const int result = work.FillNominal(NString("100"), false, true)) return Fail(result);
    }
    m_code = work.m_code;
    return 0;
}

NCodedString NCodedString::GetUnscaledCopy() const {
    NCodedString copy(*this);
    copy.RemoveMultiplier();
    return copy;
}

int NCodedString::CopyValuePart(const NCodedString& other) {
    if (m_code.IsEmpty() || other.m_code.IsEmpty()) return 0;
    const int star = StarIndex();
    std::string code(star > 0 ? View(m_code).substr(0, static_cast<size_t>(star)) : std::string_view());
    const int otherStar = other.StarIndex();
    // Only this code's multiplier is kept; letters and values both come from the other code. If
    // that one has no '*', one is put in so that multiplier and letters do not run together.
    if (otherStar < 0) code.push_back('*');
    code.append(View(other.m_code).substr(static_cast<size_t>(std::max(otherStar, 0))));
    m_code.SetFromText(code.c_str());
    return 0;
}

// ---- values -------------------------------------------------------------------

int NCodedString::WriteValues(const NString* const* values, int count, bool drop) {
    // Rebuilds the code from three parts: the old multiplier unless dropped, the old letters, and
    // a new value part made from the texts. m_code is assigned only at the end, so each failure
    // before that leaves it unchanged. An empty list writes nothing and the old values stay.
    if (count <= 0) return 0;
    // The length is checked before anything is dropped, so a refused write
    // leaves the code as it was.
    if (m_code.IsEmpty() || IsShort()) return Fail(kErrorShortCode);

    const std::string_view code = View(m_code);
    const int star = StarIndex();
    std::string letters(code.substr(static_cast<size_t>(star + 1), static_cast<size_t>(m_letterLength)));
    std::string multiplier(!drop && star > 0 ? code.substr(0, static_cast<size_t>(star))
                                             : std::string_view());
    const char mode = letters[kPosMode - 1];
    // Outside the modes 'R', 'L' and 'P' the kind is forced to 'S', so values are then stored as
    // groups even if the code held ';'-ended texts before.
    if (mode != 'R' && mode != 'L' && mode != 'P') letters[kPosKind - 1] = 'S';
    const char kind = letters[kPosKind - 1];

    std::string part;
    // These kinds store the texts as they are, without scaling, each followed by ';'. The
    // multiplier is not touched in this branch.
    if (kind == 'L' || kind == 'I') {
        size_t size = 0;
        for (int i = 0; i < count; ++i) size += static_cast<size_t>(values[i]->GetLength()) + 1;
        part.reserve(size);
        for (int i = 0; i < count; ++i) {
            part.append(View(*values[i]));
            part.push_back(';');
        }
    } else {
        std::vector<int32_t> ints;
        int decimals = 0;
        if (!ScaleToIntegers(values, count, ints, decimals)) return Fail(kErrorOutOfRange);
        part.reserve(64);
        // Equal neighbours share one group: 5, 5, 5, -2 is written as "C5a2". The comparison is
        // made on the scaled integers, not on the texts.
        for (int i = 0; i < count;) {
            int j = i + 1;
            while (j < count && ints[j] == ints[i]) ++j;
            AppendGroups(part, j - i, ints[i]);
            i = j;
        }
        if (decimals > 0) {
            // Three decimals give "0.001", the factor that brings the stored integers back to
            // their values. A multiplier that was kept is multiplied by it, so the old scaling
            // still applies.
            const std::string scale = "0." + std::string(static_cast<size_t>(decimals - 1), '0') + "1";
            if (multiplier.empty()) {
                multiplier = scale;
            } else {
                NString product;
                if (!MultiplyTexts(MakeText(multiplier), MakeText(scale), product))
                    return Fail(kErrorOutOfRange);
                multiplier.assign(View(product));
            }
        }
    }

    std::string written;
    written.reserve(multiplier.size() + 1 + letters.size() + part.size());
    // The '*' is written when there is a multiplier to separate or when the code had one before; a
    // bare code stays bare.
    if (!multiplier.empty() || star >= 0) {
        written.append(multiplier);
        written.push_back('*');
    }
    written.append(letters);
    written.append(part);
    m_code.SetFromText(written.c_str());
    return 0;
}

int NCodedString::SetValues(const NList<NString>& values, bool drop) {
    std::vector<const NString*> texts;
    texts.reserve(static_cast<size_t>(values.GetCount()));
    // The loop ends at the tail node itself and does not depend on what the tail's next pointer
    // holds. Only pointers are collected, so the list must stay unchanged until the write is done.
    for (auto* node = values.GetHead(); node; node = node == values.GetTail() ? nullptr : node->GetNext())
        texts.push_back(node->GetItem());
    return WriteValues(texts.data(), static_cast<int>(texts.size()), drop);
}

int NCodedString::FillNominal(const NString& v, bool drop, bool atLeastOne) {
    long long count = NominalCount();
    if (count == 0) {
        // Callers that change the mode or preset ask for at least one value, so the code does not
        // keep values that belong to the old mode; the others leave it alone when no count is
        // known.
        if (!atLeastOne) return 0;
        count = 1;
    }
    // Checked before the vector is allocated and the count is narrowed to int.
    if (count > kMaxValues) return Fail(kErrorOutOfRange);
    const std::vector<const NString*> values(static_cast<size_t>(count), &v);
    return WriteValues(values.data(), static_cast<int>(count), drop);
}

// Decodes the value part into a list, one text per value. With scaled equal to 1 each value is
// multiplied by the multiplier, otherwise the stored integers are given. A short code or another
// kind, such as 'F', gives an empty list and 0. On an unreadable group the values before it stay
// in the list and an error is returned.
int NCodedString::GetValues(NList<NString>& values, int scaled) {
    values.RemoveAll();
    if (m_code.IsEmpty() || IsShort()) return 0;
    const char kind = GetLetter(kPosKind);
    if (kind == 'L' || kind == 'I') {
        const int result = SplitFields(m_code, ValuePartIndex(), values);
        return result ? Fail(result) : 0;
    }
    if (kind != 'S' && kind != 'C') return 0;

    int result = 0;
    bool scale = scaled == 1 && HasMultiplier();
    double multiplier = 1.0;
    int decimals = 0;
    if (scale) {
        bool ok = false;
        multiplier = GetMultiplierText().GetReal(&ok);
        decimals = DecimalsForMultiplier(multiplier, 1e-12);
        if (!ok) {
            // With an unreadable multiplier the values are still delivered, but unscaled and
            // together with the error.
            scale = false;
            result = kErrorOutOfRange;
        }
    }

    const std::string_view part = View(m_code).substr(static_cast<size_t>(ValuePartIndex()));
    std::string digits;
    int total = 0;
    for (size_t pos = 0; pos < part.size();) {
        Group group;
        if (!ReadGroup(part, pos, group)) {
            result = kErrorOutOfRange;
            break;
        }
        digits.assign(group.negative ? "-" : "");
        digits.append(group.digits);
        NString value(digits.c_str());
        if (scale) {
            // A stored 125 under the multiplier 0.01 becomes 1.25, for which DecimalsForMultiplier
            // gives 2 decimals.
            const float real = static_cast<float>(static_cast<double>(value.GetReal()) * multiplier);
            value = RealToString(&real, decimals, true);
        }
        int run = group.run;
        // Compared by subtraction, so a long run cannot push the total past the limit. The run is
        // shortened to what still fits, and the error is set after those values are stored.
        const bool cut = run > kMaxValues - total;
        if (cut) run = kMaxValues - total;
        // All nodes of the run are added at once at the tail and then filled from the back; the
        // order does not matter because they all get the same text.
        values.AppendNew(run);
        auto* node = values.GetTail();
        for (int k = 0; k < run; ++k, node = node->GetPrev()) *node->GetItem() = value;
        total += run;
        if (cut) {
            result = kErrorOutOfRange;
            break;
        }
    }
    // Also reached after an early break, as the partial list is handed to the caller too.
    values.RebuildIndex();
    return result ? Fail(result) : 0;
}

int NCodedString::SetAllValues(const NString& v) {
    // Writes nothing when the code gives no nominal count. The old multiplier is dropped.
    return FillNominal(v, true, false);
}

int NCodedString::FillValues(const NString& v) {
    NList<NString> current;
    if (const int result = GetValues(current, 0)) return result;
    // The number of values comes from what the code holds now, not from its period letters, so a
    // list of unusual length keeps that length. An unreadable value part returns before anything
    // is written.
    const int count = current.GetCount();
    if (count == 0) return 0;
    const std::vector<const NString*> values(static_cast<size_t>(count), &v);
    return WriteValues(values.data(), count, true);
}

int NCodedString::SetDefaultValues(const NString& v) {
    // Each path asks for at least one value, so a code without a nominal count still ends up with
    // a single one. Without a given value the mode decides the default.
    if (!v.IsEmpty()) return FillNominal(v, true, true);
    switch (GetLetter(kPosMode)) {
        case 'R':
            return FillNominal(NString("0"), true, true);
        case 'L':
            return FillNominal(NString("1"), true, true);
        case 'P':
            return FillNominal(NString("100"), true, true);
        default:
            return FillNominal(NString("-"), true, true);
    }
}

int NCodedString::SetModeR() {
    if (m_code.IsEmpty() || GetLetter(kPosMode) == 'R') return 0;
    NCodedString work(*this);
    // Set before filling, because WriteValues looks at the mode to choose the kind. The old values
    // and multiplier are not converted but replaced by zeros.
    work.SetLetter(kPosMode, 'R');
    if (const int result = work.FillNominal(NString("0"), true, true)) return Fail(result);
    m_code = work.m_code;
    return 0;
}

int NCodedString::SetModeL() {
    if (m_code.IsEmpty() || GetLetter(kPosMode) == 'L') return 0;
    NCodedString work(*this);
    // As in SetModeR, the mode comes first and the old values are given up, here for ones.
    work.SetLetter(kPosMode, 'L');
    if (const int result = work.FillNominal(NString("1"), true, true)) return Fail(result);
    m_code = work.m_code;
    return 0;
}

int NCodedString::SetModeFromText(const NString& v) {
    if (m_code.IsEmpty()) return 0;
    NString value(v);
    if (value.IsEmpty()) {
        const char mode = GetLetter(kPosMode);
        value = mode == 'L' ? "1" : mode == 'R' ? "0" : "9";
    }
    NCodedString work(*this);
    if (const int result = work.FillNominal(value, true, true)) return Fail(result);
    // Set after the fill, since WriteValues can replace the kind letter by 'S'.
    work.SetLetter(kPosKind, 'C');
    m_code = work.m_code;
    return 0;
}

int NCodedString::DefineFromCode(const NString& mode, int preset) {
    NCodedString work(preset == 0 ? 1 : preset);
    const char letter = mode.IsEmpty() ? 'U' : mode.GetText()[0];
    // Any other letter leaves the 'U' that Reset put there. The work object starts from the
    // template, so nothing of the old code, its multiplier included, survives.
    if (letter == 'L' || letter == 'P' || letter == 'R') work.SetLetter(kPosMode, letter);
    if (const int result = work.FillNominal(NString("0"), true, true)) return Fail(result);
    m_code = work.m_code;
    m_letterLength = work.m_letterLength;
    return 0;
}

int NCodedString::ConvertToReal(const NString& target) {
    if (m_code.IsEmpty() || !HasMultiplier() || target.GetText()[0] != 'R') return 0;
    bool ok = false;
    const double multiplier = GetMultiplierText().GetReal(&ok);
    if (!ok) return Fail(kErrorOutOfRange);
    NCodedString work(*this);
    NList<NString> values;
    // Read unscaled, because the loop below applies the multiplier itself.
    if (const int result = work.GetValues(values, 0)) return Fail(result);
    const int decimals = DecimalsForMultiplier(multiplier, 1e-7);
    for (auto* node = values.GetHead(); node; node = node == values.GetTail() ? nullptr : node->GetNext()) {
        NString& value = *node->GetItem();
        // The factor 0.01 turns percentages into fractions: 5000 under the multiplier 0.01 stands
        // for 50 percent and becomes 0.5.
        const float real =
            static_cast<float>(multiplier * (static_cast<double>(value.GetReal()) + 0.00001) * 0.01);
        value = RealToString(&real, decimals, false);
    }
    // The old multiplier goes first, so the scale written with the new values stays.
    work.RemoveMultiplier();
    if (const int result = work.SetValues(values, false)) return Fail(result);
    work.SetLetter(kPosMode, 'R');
    m_code = work.m_code;
    return 0;
}

// ---- queries ------------------------------------------------------------------

int NCodedString::CountValueChanges() const {
    if (m_code.IsEmpty() || IsShort()) return 0;
    const std::string_view part = View(m_code).substr(static_cast<size_t>(ValuePartIndex()));
    int changes = 0;
    Group previous;
    for (size_t pos = 0; pos < part.size();) {
        Group group;
        if (!ReadGroup(part, pos, group)) break;
        // Groups with the same sign and digits count once, so a long run split into "YYY5COG5" is
        // still a single value. The digits are compared as text. A result of 1 means the series is
        // constant, which is what GetDescription looks for.
        if (changes == 0 || group.negative != previous.negative || group.digits != previous.digits) ++changes;
        previous = group;
    }
    return changes;
}

// Turns a list of values into ranges that touch each other, joining equal neighbours. Hourly
// values 5, 5, 7 give 5 from 0 to 7200 s and 7 from 7200 to 10800 s.
void NCodedString::BuildRanges(const NList<NString>& values, bool texts) {
    m_ranges.RemoveAll();
    const int count = values.GetCount();
    if (count == 0) return;
    if (count == 1) {
        NCodedRange range;
        // A single value holds at any time, so it gets one wide range; GetValueAt folds times
        // beyond it back into the same value.
        range.start = -1e7f;
        range.end = 1e7f;
        range.text = *values.GetHead()->GetItem();
        m_ranges.Add(range);
        return;
    }
    const double step = GetStepSize();
    double time = 0.0;
    double first = 0.0;
    NCodedRange range;
    int i = 0;
    for (auto* node = values.GetHead(); node;
         node = node == values.GetTail() ? nullptr : node->GetNext(), ++i) {
        const NString& value = *node->GetItem();
        bool same = false;
        if (i > 0) {
            if (texts) {
                same = value.IsEqual(range.text);
            } else {
                const double b = value.GetReal();
                // The comparison is with the first value of the range, not with the neighbour, so
                // a slow drift opens a new range once it has moved far enough. The fixed part of
                // the tolerance is needed around 0, where the relative part vanishes.
                same = std::fabs(first - b) <= std::fabs(first) * 1e-6 + 5e-7;
            }
        }
        if (!same) {
            if (i > 0) {
                range.end = static_cast<float>(time);
                m_ranges.Add(range);
            }
            range.start = static_cast<float>(time);
            range.text = value;
            first = value.GetReal();
        }
        // Text lists hold one value per month; the table covers two years.
        time += texts ? DaysInMonth(i % 24 + 1) * 86400.0 : step;
    }
    // The loop closes a range only when a different value follows, so the last one is closed here,
    // at the end of the series.
    range.end = static_cast<float>(time);
    m_ranges.Add(range);
}

NString NCodedString::GetFirstRangeText() {
    const char kind = GetLetter(kPosKind);
    NList<NString> values;
    GetValues(values, 0);
    if (values.GetCount() == 0) {
        // Only kind 'L' records an error for an empty list; for the others the empty text is the
        // only sign.
        if (kind == 'L') m_error = kErrorNoValues;
        return NString();
    }
    BuildRanges(values, kind == 'L');
    const NString first = m_ranges.GetAt(0).text;
    // The ranges serve here only to find the first text. Ranges built earlier are lost as well, so
    // GetValueAt gives 0 after this call until new ones are built.
    m_ranges.RemoveAll();
    return first;
}

NString NCodedString::GetItemName() const {
    // The decoder keeps its error code: a copy leaves this descriptor untouched.
    NCodedString copy(*this);
    NList<NString> values;
    copy.GetValues(values, 1);
    // The first value with the multiplier applied, or an empty text when nothing could be decoded.
    const NString* first = values.GetCount() > 0 ? values.GetAt(0) : nullptr;
    return first ? *first : NString();
}

// Gives the value of a constant series without a multiplier, and "0" in every other case, so "0"
// can mean a constant zero as well as a varying series. An hourly year gets "0" without being
// examined.
NString NCodedString::GetDescription() {
    if (GetLetter(kPosStep) == 'H' && GetLetter(kPosPeriod) == 'Y') return NString("0");
    const char kind = GetLetter(kPosKind);
    if ((kind == 'C' || kind == 'S') && CountValueChanges() == 1 && !HasMultiplier())
        return GetFirstRangeText();
    return NString("0");
}

bool NCodedString::CheckCode() const {
    const char mode = GetLetter(kPosMode);
    const char kind = GetLetter(kPosKind);
    // A code fresh from Reset does not pass yet, because its mode is still 'U'.
    if ((mode != 'R' && mode != 'L' && mode != 'P') || GetLetter(kPosZero) != '0') return false;
    if (kind != 'F' && kind != 'S' && kind != 'C' && kind != 'L' && kind != 'I') return false;
    if (HasMultiplier()) {
        bool ok = false;
        GetMultiplierText().GetReal(&ok);
        if (!ok) {
            PrintConsoleText(NString("  NCodedString::Error : bad multiplier for ") + m_code + "\n\n");
            return false;
        }
    }
    // The length can be 0 only where it is read from the code, for instance when the two digits
    // for the values per day are "00".
    if (GetValuesPerPeriod() > 0) return true;
    PrintConsoleText(NString("  NCodedString::Error : bad X or Y length for ") + m_code + "\n\n");
    return false;
}

// ---- ';'-separated fields -----------------------------------------------------

int SplitFields(const NString& text, const int& start, NList<NString>& fields) {
    fields.RemoveAll();
    int result = 0;
    ForEachField(View(text), start, [&](std::string_view field) {
        // The first kMaxValues fields stay in the list when there are more, and the error tells
        // the caller that the rest is missing.
        if (fields.GetCount() >= NCodedString::kMaxValues) {
            result = NCodedString::kErrorOutOfRange;
            return false;
        }
        AppendField(fields, field);
        return true;
    });
    fields.RebuildIndex();
    return result;
}

// Counts fields from 0 at the start position: field 1 of "12;7;9" is 7. A field that does not
// exist gives -1, which cannot be told apart from a stored -1.
int GetIntField(const NString& text, const int& start, const int& n) {
    if (n < 0) return -1;
    int value = -1;
    int index = 0;
    ForEachField(View(text), start, [&](std::string_view field) {
        if (index == n) {
            value = MakeText(field).GetInt();
            return false;
        }
        ++index;
        return true;
    });
    return value;
}

NString SetIntField(const NString& text, const int& start, const int& n, const int& value) {
    // An index out of range returns the text unchanged; the upper limit also bounds the number of
    // empty fields that may be added below.
    if (n < 0 || n >= NCodedString::kMaxValues) return text;
    const std::string_view view = View(text);
    // The text in front of the start is copied over as it is, and fields are counted only from
    // there.
    const size_t split = std::min(static_cast<size_t>(std::max(start, 0)), view.size());
    const std::string_view rest = view.substr(split);
    std::vector<std::string_view> fields;
    ForEachField(view, static_cast<int>(split), [&](std::string_view field) {
        fields.push_back(field);
        return true;
    });
    // Missing fields are added as empty ones: setting field 3 of "4;5" to 9 gives "4;5;;9".
    if (fields.size() <= static_cast<size_t>(n)) fields.resize(static_cast<size_t>(n) + 1);
    // The field list holds only views, so this string has to live until the result has been put
    // together.
    const std::string number = std::to_string(value);
    fields[static_cast<size_t>(n)] = number;

    std::string result(view.substr(0, split));
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) result.push_back(';');
        result.append(fields[i]);
    }
    // ForEachField reports no field after a final ';', so the ending is restored here: field 0 of
    // "1;2;" set to 8 gives "8;2;".
    if (!rest.empty() && rest.back() == ';') result.push_back(';');
    return MakeText(result);
}
