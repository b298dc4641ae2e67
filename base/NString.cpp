// NString: storage, conversions, searches and the two character tables.
#include "base/NString.h"

#include <algorithm>
#include <cfloat>
#include <cstddef>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <system_error>

// Implements a byte string whose characters lie in an inline array, in a heap block or, when
// m_allocated is 0, in memory it merely borrows. m_length counts the closing NUL, so n characters
// give n + 1. Assignments end in SetBytes and appends in AppendBytes; both get their room from
// Reserve, and edits in place first turn borrowed bytes into owned ones. Number parsing cleans up
// a copy of the text and passes it to locale-independent scanners, while printf-style output is
// built by FormatOne before it is stored.
int g_NStringCount = 0;

namespace {

constexpr int64_t kMaxLength = std::numeric_limits<int32_t>::max();

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// vsnprintf twice: once to size, once to write, so any length fits.
std::string FormatOne(const char* format, ...) {
    if (!format) return std::string();
    va_list args;
    va_start(args, format);
    // The sizing pass uses up its va_list, so it runs on a copy and args is still fresh for the
    // writing pass.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    // A negative size reports a format error; like a size of 0 it yields an empty text. Otherwise
    // one byte more is taken for the NUL that vsnprintf writes, and the second resize drops it.
    if (needed > 0) {
        out.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(&out[0], out.size(), format, args);
        out.resize(static_cast<size_t>(needed));
    }
    va_end(args);
    return out;
}

// The decimal digits of an int, as "%d" writes them, without the formatting machinery.
struct IntText {
    explicit IntText(int value) : end(std::to_chars(digits, digits + sizeof digits, value).ptr) {}
    int64_t Size() const { return end - digits; }
    char digits[16];
    char* end;
};

// Both tables start from "high bit cleared"; 0x80 would clear to NUL and cut the text
// short, so the euro sign reads as 'E' instead.
struct CharTable {
    unsigned char map[256];
    CharTable() {
        for (int i = 0; i < 256; ++i) map[i] = static_cast<unsigned char>(i < 0x80 ? i : i - 0x80);
        map[0x80] = 'E';
    }
    // Overrides single entries after the constructor has filled all 256, so a byte that is not
    // listed keeps its default. A pair that mapped to 0 would make MapBytes stop at that byte.
    void Set(const unsigned char (*pairs)[2], size_t count) {
        for (size_t i = 0; i < count; ++i) map[pairs[i][0]] = pairs[i][1];
    }
};

const CharTable& FoldingTable() {
    // Built on the first call and shared from then on, unlike the OEM table, which is made anew
    // for each conversion.
    static const CharTable table = [] {
        static const unsigned char pairs[][2] = {
            {0xE0, 'a'}, {0xE2, 'a'}, {0xE4, 'a'}, {0xE8, 'e'}, {0xE9, 'e'}, {0xEA, 'e'}, {0xEB, 'e'},
            {0xEE, 'i'}, {0xEF, 'i'}, {0xF4, 'o'}, {0xF6, 'o'}, {0xF9, 'u'}, {0xFB, 'u'}, {0xFC, 'u'},
        };
        CharTable t;
        t.Set(pairs, sizeof pairs / sizeof pairs[0]);
        return t;
    }();
    return table;
}

// Positions of these letters in the OEM code pages 437 and 850.
CharTable MakeOemTable() {
    static const unsigned char pairs[][2] = {
        {0xE0, 0x85}, {0xE2, 0x83}, {0xE7, 0x87}, {0xE8, 0x8A}, {0xE9, 0x82}, {0xEA, 0x88},
        {0xEE, 0x8C}, {0xF4, 0x93}, {0xF9, 0x97}, {0xFB, 0x96}, {0xB0, 0xA7},
    };
    CharTable t;
    t.Set(pairs, sizeof pairs / sizeof pairs[0]);
    return t;
}

// The mapped bytes up to the first NUL.
std::string MapBytes(std::string_view text, const CharTable& table) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const unsigned char m = table.map[static_cast<unsigned char>(c)];
        if (m == 0) break;
        out.push_back(static_cast<char>(m));
    }
    return out;
}

// scanf "%d": white space, an optional sign, at least one digit; values beyond
// the int range are refused instead of wrapping.
bool ScanInt(std::string_view s, int* value) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i >= s.size() || !IsDigit(s[i])) return false;
    int64_t magnitude = 0;
    // The negative range reaches one further: "-2147483648" is read, "2147483648" is refused.
    // Testing after each digit keeps magnitude small enough that the 64-bit product cannot
    // overflow, however many digits follow.
    const int64_t limit = negative ? int64_t(1) << 31 : (int64_t(1) << 31) - 1;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        magnitude = magnitude * 10 + (s[i] - '0');
        if (magnitude > limit) return false;
    }
    *value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

// scanf "%f" on the longest valid beginning, independent of the locale. Values
// outside the single-precision range are refused rather than turned into infinity.
bool ScanReal(std::string_view s, float* value) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // from_chars takes a minus of its own; one sign only.
    if (i >= s.size() || s[i] == '+' || s[i] == '-') return false;
    double parsed = 0;
    const auto result =
        std::from_chars(s.data() + i, s.data() + s.size(), parsed, std::chars_format::general);
    // Up to this magnitude a double still rounds to the largest float.
    constexpr double kFloatLimit = 3.4028235677973366e38;
    // Written as a negated "less than" so that a NaN, for which every comparison is false, is
    // refused together with infinity.
    if (result.ec != std::errc() || !(std::fabs(parsed) < kFloatLimit)) return false;
    // Values between FLT_MAX and the limit are pulled back to FLT_MAX, so the conversion below
    // stays within the range of float.
    if (parsed > FLT_MAX) parsed = FLT_MAX;
    *value = static_cast<float>(negative ? -parsed : parsed);
    return true;
}

// Where the trailing zeros of a decimal text end: the new character count.
int64_t StrippedCount(std::string_view t) {
    if (t.find('.') == std::string_view::npos && t.find(',') == std::string_view::npos)
        return static_cast<int64_t>(t.size());
    int64_t pos = static_cast<int64_t>(t.size()) - 1;
    while (pos > 1 && t[pos] == '0') --pos;
    if (pos >= 0 && (t[pos] == '.' || t[pos] == ',')) --pos;
    return pos + 1;
}

}  // namespace

// ---- construction -------------------------------------------------------------

NString::NString() {
    SetBytes("", 0);
    ++g_NStringCount;
}

// The constructors go through the assignment methods, and Reserve reads m_data, m_allocated and
// m_capacity, so these members must hold their null and zero values before the body runs.
NString::NString(const char* text) {
    SetFromText(text);
}

NString::NString(const NString& other) {
    SetFromString(other);
}

NString::NString(int value) {
    SetFromInt(value);
}

NString::NString(int value, int width) {
    SetFromIntWidth(value, width);
}

NString::NString(const float* value) {
    SetFromReal(value);
}

NString::~NString() {
    Release();
}

// ---- storage ------------------------------------------------------------------

void NString::Reserve(int64_t length, bool keep) {
    // length includes the closing NUL, and the limit keeps it within the 32-bit members.
    if (length > kMaxLength) throw std::bad_alloc();
    if (m_capacity < length) m_capacity = static_cast<int32_t>(length);
    // Storage that is large enough is kept, also when the text gets shorter. Borrowed bytes have
    // m_allocated 0 and therefore always move on to storage of the string's own.
    if (m_data && m_allocated >= length) return;
    if (length <= kInlineSize) {
        // Only a text without storage of its own (none or borrowed) gets here.
        if (keep && m_data && m_length > 0)
            std::memcpy(m_inline, m_data, static_cast<size_t>(std::min<int64_t>(m_length, length)));
        m_data = m_inline;
        m_allocated = kInlineSize;
        return;
    }
    // With keep set, a block of 1000 bytes asked for 1001 becomes 1500; without it the size is
    // exactly what was asked for.
    int64_t size = length;
    // Appends grow geometrically so that a text built piece by piece stays linear.
    if (keep) size = std::max<int64_t>(length, std::min<int64_t>(kMaxLength, m_allocated + m_allocated / 2));
    // The new block is obtained and filled before the old one is released, because the bytes to
    // keep still lie there; if the allocation throws, m_data and its contents are untouched.
    char* buffer = new char[static_cast<size_t>(size)];
    if (keep && m_data && m_length > 0)
        std::memcpy(buffer, m_data, static_cast<size_t>(std::min<int64_t>(m_length, size)));
    if (m_allocated > 0 && m_data != m_inline) delete[] m_data;
    m_data = buffer;
    m_allocated = static_cast<int32_t>(size);
}

// bytes may point into this text only when count + 1 fits the present storage, as in KeepRange:
// growing without keep frees the old heap block before the copy. memmove is needed for the overlap
// that such calls produce.
void NString::SetBytes(const char* bytes, int64_t count) {
    Reserve(count + 1, false);
    if (count > 0) std::memmove(m_data, bytes, static_cast<size_t>(count));
    m_data[count] = '\0';
    m_length = static_cast<int32_t>(count + 1);
}

void NString::AppendBytes(const char* bytes, int64_t count) {
    // The new bytes start on the old closing NUL, so "ab" plus "cd" writes at index 2 and ends
    // with m_length 5.
    const int64_t old = m_length > 0 ? m_length - 1 : 0;
    // The appended bytes may be our own; find them again after a reallocation.
    const bool own = m_data && bytes >= m_data && bytes < m_data + m_allocated;
    const ptrdiff_t offset = own ? bytes - m_data : 0;
    Reserve(old + count + 1, true);
    if (own) bytes = m_data + offset;
    if (count > 0) std::memmove(m_data + old, bytes, static_cast<size_t>(count));
    m_data[old + count] = '\0';
    m_length = static_cast<int32_t>(old + count + 1);
}

// Call this before writing through m_data: borrowed memory belongs to somebody else. It does
// nothing for a text that already has its own storage or has no data at all.
void NString::MakeOwned() {
    if (m_data && m_allocated == 0) Reserve(m_length, true);
}

void NString::FreeBuffer() {
    // A text without a buffer must not keep a length that points into it.
    if (m_allocated > 0 && m_data != m_inline) delete[] m_data;
    m_data = nullptr;
    m_allocated = 0;
    m_length = 0;
    m_capacity = 0;
}

void NString::Release() {
    FreeBuffer();
}

// n includes the closing NUL: 10 leaves room for 9 characters, cutting a longer text and padding a
// shorter one with blanks. m_capacity is then set to n even if Reserve had recorded more.
void NString::Reallocate(int n) {
    if (n < 1) n = 1;
    SetCharCount(n - 1);
    m_capacity = n;
}

// ---- assignment ---------------------------------------------------------------

void NString::SetFromText(const char* text) {
    if (!text) text = "";
    SetBytes(text, static_cast<int64_t>(std::strlen(text)));
}

NString& NString::AssignText(const char* text) {
    SetFromText(text);
    return *this;
}

// Copies the characters even when other only borrows its own, so the two texts share no storage
// afterwards.
void NString::SetFromString(const NString& other) {
    SetBytes(other.GetText(), other.m_length > 0 ? other.m_length - 1 : 0);
}

NString& NString::Assign(const NString& other) {
    SetFromString(other);
    return *this;
}

void NString::SetFromChar(char c) {
    SetBytes(&c, 1);
}

void NString::SetFromInt(int value) {
    const IntText text(value);
    SetBytes(text.digits, text.Size());
}

void NString::SetFromIntPtr(const int* value) {
    if (value)
        SetFromInt(*value);
    else
        Clear();
}

void NString::SetFromIntPtr(const int& value) {
    SetFromInt(value);
}

NString& NString::AssignInt(int value) {
    SetFromInt(value);
    return *this;
}

void NString::SetFromIntWidth(int value, int width) {
    // printf would take a negative width as left alignment, so such widths give the plain number.
    // A positive width pads on the left, 42 at width 5 getting three blanks, and does not cut a
    // longer number.
    if (width <= 0) {
        SetFromInt(value);
        return;
    }
    const std::string s = FormatOne("%*d", width, value);
    SetBytes(s.data(), static_cast<int64_t>(s.size()));
}

void NString::SetFromReal(const float* value) {
    if (!value) {
        Clear();
        return;
    }
    // "%f" gives six decimals, so 0.25 passes through "0.250000" to "0.25", and a value that
    // rounds to zero there ends as "0". A null pointer gives an empty text instead.
    const std::string s = FormatOne("%f", static_cast<double>(*value));
    SetBytes(s.data(), StrippedCount(s));
}

void NString::SetFromReal(float value) {
    SetFromReal(&value);
}

NString& NString::AssignReal(const float* value) {
    SetFromReal(value);
    return *this;
}

NString& NString::AssignReal(float value) {
    return AssignReal(&value);
}

// The value travels as a double through the variable arguments, so format must hold a
// floating-point conversion such as "%.2f". A null value is printed as 0.
void NString::FormatWithReal(const char* format, const float* value) {
    const std::string s = FormatOne(format, value ? static_cast<double>(*value) : 0.0);
    SetBytes(s.data(), static_cast<int64_t>(s.size()));
}

void NString::FormatWithDouble(const char* format, const double* value) {
    const std::string s = FormatOne(format, value ? *value : 0.0);
    SetBytes(s.data(), static_cast<int64_t>(s.size()));
}

void NString::FormatWithIntPair(const char* format, const double* value) {
    FormatWithDouble(format, value);
}

void NString::FormatWithInt(const char* format, int value) {
    const std::string s = FormatOne(format, value);
    SetBytes(s.data(), static_cast<int64_t>(s.size()));
}

void NString::FormatWithString(const char* format, const NString& value) {
    const std::string s = FormatOne(format, value.GetText());
    SetBytes(s.data(), static_cast<int64_t>(s.size()));
}

void NString::Clear() {
    SetBytes("", 0);
}

// ---- appending ----------------------------------------------------------------

void NString::AppendText(const char* text) {
    if (!text) text = "";
    AppendBytes(text, static_cast<int64_t>(std::strlen(text)));
}

void NString::AppendChar(char c) {
    AppendBytes(&c, 1);
}

void NString::AppendIntPtr(const int* value) {
    if (!value) return;
    const IntText text(*value);
    AppendBytes(text.digits, text.Size());
}

NString NString::operator+(const NString& other) const {
    NString result;
    result.SetBytes(GetText(), GetLength() > 0 ? GetLength() : 0);
    result.AppendBytes(other.GetText(), other.GetLength() > 0 ? other.GetLength() : 0);
    return result;
}

NString NString::operator+(const char* text) const {
    NString result;
    result.SetBytes(GetText(), GetLength() > 0 ? GetLength() : 0);
    result.AppendText(text);
    return result;
}

NString NString::PlusInt(int value) const {
    NString result(*this);
    const IntText text(value);
    result.AppendBytes(text.digits, text.Size());
    return result;
}

NString StarsToBlanks(const NString& text) {
    NString result(text);
    result.ReplaceChar('*', ' ');
    return result;
}

// ---- queries ------------------------------------------------------------------

const char* NString::GetText() const {
    return m_data ? m_data : "";
}

// An empty text counts as blank, as the loop then finds nothing to object to; GetInt and GetReal
// rely on this to reject it. Tabs are not blanks here.
bool NString::IsBlank() const {
    for (int i = 0; i < GetLength(); ++i)
        if (m_data[i] != ' ') return false;
    return true;
}

bool NString::IsAscii() const {
    for (int i = 0; i < GetLength(); ++i)
        if (static_cast<unsigned char>(m_data[i]) >= 0x80) return false;
    return true;
}

bool NString::IsEqual(const NString& other) const {
    const int n = std::max(GetLength(), 0);
    return n == std::max(other.GetLength(), 0) &&
           std::memcmp(GetText(), other.GetText(), static_cast<size_t>(n)) == 0;
}

bool NString::IsEqualText(const char* text) const {
    if (!text) text = "";
    const size_t n = std::strlen(text);
    return static_cast<int64_t>(n) == std::max(GetLength(), 0) && std::memcmp(GetText(), text, n) == 0;
}

int NString::IsDifferent(const NString& other) const {
    return IsEqual(other) ? 0 : 1;
}

int NString::CountChar(char c, int start) const {
    int count = 0;
    for (int i = std::max(start, 0); i < GetLength(); ++i)
        if (m_data[i] == c) ++count;
    return count;
}

// end is inclusive and is cut back to the last character, so a range beyond the text is harmless
// and an empty text gives -1.
int NString::FindChar(char c, int start, int end) const {
    const int last = end == kToEnd ? GetLength() - 1 : std::min(end, GetLength() - 1);
    for (int i = std::max(start, 0); i <= last; ++i)
        if (m_data[i] == c) return i;
    return -1;
}

// When nothing but c follows, the index of the last character comes back: skipping '0' gives 2 for
// "007" and for "000" alike, so the caller has to look at the character found. An empty text gives
// -1 for a start of 0.
int NString::SkipChar(char c, int start) const {
    const int count = GetLength();
    if (start > count) return start;
    for (int i = std::max(start, 0); i < count; ++i)
        if (m_data[i] != c) return i;
    return count - 1;
}

int NString::FindText(const char* text, int start) const {
    if (!text) text = "";
    const int count = std::max(GetLength(), 0);
    if (start < 0) start = 0;
    // A start equal to count is still allowed, where an empty search text is found; beyond it the
    // search would have no position to begin at.
    if (start > count) return -1;
    const size_t found =
        std::string_view(GetText(), static_cast<size_t>(count)).find(text, static_cast<size_t>(start));
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

int NString::FindString(const NString& text, int start) const {
    return FindText(text.GetText(), start);
}

// Gives the index of the last matched character, not the one after it: "bc" in "abcd" is found at
// 1 and yields 2.
int NString::FindStringEnd(const NString& text, int start) const {
    const int found = FindString(text, start);
    return found < 0 ? -1 : found + text.GetLength() - 1;
}

NString NString::SubString(int index, int n) const {
    const int count = std::max(GetLength(), 0);
    index = std::min(std::max(index, 0), count);
    // kToEnd is tested before the clamping, which would otherwise treat it as an ordinary count.
    // With "abcd", index 2 and n 10, n is cut to 2 and the result is "cd".
    n = n == kToEnd ? count - index : std::min(std::max(n, 0), count - index);
    NString result;
    result.SetBytes(GetText() + index, n);
    return result;
}

// Returns 0 for whatever it cannot read, so only ok tells a failure from a real zero. ok is
// cleared first, which lets every early return report failure, and may be null.
int NString::GetInt(bool* ok) const {
    if (ok) *ok = false;
    // Plain integers (the cells of every data row) are read without a working copy.
    {
        const char* p = GetText();
        const int n = GetLength();
        const int first = n > 0 && p[0] == '-' ? 1 : 0;
        // Nine digits give at most 999999999, which fits an int, so this path needs no overflow
        // test. Longer numbers go on to ScanInt, which checks the range.
        if (n - first >= 1 && n - first <= 9) {
            int value = 0;
            int i = first;
            for (; i < n && IsDigit(p[i]); ++i) value = value * 10 + (p[i] - '0');
            if (i == n) {
                if (ok) *ok = true;
                return first ? -value : value;
            }
        }
    }
    if (IsBlank()) return 0;
    NString copy(*this);
    copy.TrimSpaces();
    int sep = copy.FindChar('.');
    if (sep < 0) sep = copy.FindChar(',');
    // Only a separator in the last place is dropped: "12." reads as 12, whereas "12.5" keeps its
    // point and fails the digit test below.
    if (sep >= 0 && sep == copy.GetLength() - 1) copy.Truncate(sep);

    int first = 0;
    const int minus = copy.FindChar('-');
    if (minus >= 0) {
        // A digit ahead of the minus, as in "5-3", means this is no single number.
        for (int i = 0; i < minus; ++i)
            if (IsDigit(copy.m_data[i])) return 0;
        // Blanks between the sign and the digits become zeros, so that "- 5" turns into "-05" and
        // scans as -5.
        for (int i = minus + 1; i < copy.GetLength() && copy.m_data[i] == ' '; ++i) copy.m_data[i] = '0';
        first = minus + 1;
    }
    for (int i = first; i < copy.GetLength(); ++i)
        if (!IsDigit(copy.m_data[i])) return 0;

    int value = 0;
    if (!ScanInt(std::string_view(copy.GetText(), static_cast<size_t>(copy.GetLength())), &value)) return 0;
    if (ok) *ok = true;
    return value;
}

float NString::GetReal(bool* ok) const {
    if (ok) *ok = false;
    if (IsBlank()) return 0;
    NString copy(*this);
    copy.TrimSpaces();
    // A lone sign is accepted as 0, in line with IsReal, which accepts it as well.
    if (copy.IsEqualText("-") || copy.IsEqualText("+")) {
        if (ok) *ok = true;
        return 0;
    }
    // The scanner knows only the point as separator, whatever the locale. After this step "1,5"
    // reads as 1.5, and a text with two separators of either kind is refused.
    copy.ReplaceChar(',', '.');
    if (copy.CountChar('.') > 1) return 0;
    for (int i = 0; i < copy.GetLength(); ++i) {
        const char c = copy.m_data[i];
        if (!IsDigit(c) && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E' && c != ' ') return 0;
    }
    const int minus = copy.FindChar('-');
    if (minus >= 0)
        for (int i = minus + 1; i < copy.GetLength() && copy.m_data[i] == ' '; ++i) copy.m_data[i] = '0';

    float value = 0;
    if (!ScanReal(std::string_view(copy.GetText(), static_cast<size_t>(copy.GetLength())), &value)) return 0;
    if (ok) *ok = true;
    return value;
}

bool NString::GetBoolValue(bool* ok) const {
    return GetInt(ok) != 0;
}

NString NString::GetWithoutAccents() const {
    const std::string s =
        MapBytes(std::string_view(GetText(), static_cast<size_t>(std::max(GetLength(), 0))), FoldingTable());
    NString result;
    result.SetBytes(s.data(), static_cast<int64_t>(s.size()));
    return result;
}

NString NString::GetOemText() const {
    const std::string s =
        MapBytes(std::string_view(GetText(), static_cast<size_t>(std::max(GetLength(), 0))), MakeOemTable());
    NString result;
    result.SetBytes(s.data(), static_cast<int64_t>(s.size()));
    return result;
}

// ---- changes in place ---------------------------------------------------------

void NString::SetCharCount(int n) {
    if (n < 0) n = 0;
    const int old = std::max(GetLength(), 0);
    Reserve(static_cast<int64_t>(n) + 1, true);
    // Characters beyond the old end are blanks rather than leftovers of the buffer.
    if (n > old) std::memset(m_data + old, ' ', static_cast<size_t>(n - old));
    m_data[n] = '\0';
    m_length = n + 1;
}

// Only shortens; a text of n characters or fewer is left alone, and so is its storage. Borrowed
// bytes are copied first, since the NUL would otherwise be written into foreign memory.
void NString::Truncate(int n) {
    if (n < 0) n = 0;
    if (GetLength() > n) {
        MakeOwned();
        m_data[n] = '\0';
        m_length = n + 1;
    }
}

// Both ends are inclusive and an end before the start empties the text. The kept part is never
// longer than the text, so SetBytes can move it within the same storage.
void NString::KeepRange(int start, int end) {
    if (!m_data) return;
    start = std::max(start, 0);
    end = std::min(end, GetLength() - 1);
    SetBytes(m_data + start, end >= start ? end - start + 1 : 0);
}

void NString::TrimLeadingChar(char c) {
    int first = 0;
    while (first < GetLength() && m_data[first] == c) ++first;
    if (first > 0) KeepRange(first, GetLength() - 1);
}

void NString::TrimTrailingChar(char c) {
    int last = GetLength() - 1;
    while (last >= 0 && m_data[last] == c) --last;
    Truncate(last + 1);
}

void NString::TrimSpaces() {
    int first = 0;
    while (first < GetLength() && m_data[first] == ' ') ++first;
    // In a text of blanks first stops at the length and last one below it, so KeepRange receives
    // an empty range and clears the text.
    int last = GetLength() - 1;
    while (last > first && m_data[last] == ' ') --last;
    if (first > 0 || last < GetLength() - 1) KeepRange(first, last);
}

void NString::MakeUpper() {
    MakeOwned();
    for (int i = 0; i < GetLength(); ++i) m_data[i] = UpperAscii(m_data[i]);
}

void NString::ToLower() {
    MakeOwned();
    for (int i = 0; i < GetLength(); ++i)
        if (m_data[i] >= 'A' && m_data[i] <= 'Z') m_data[i] = static_cast<char>(m_data[i] - 'A' + 'a');
}

// True for an empty text; a single digit, blank or accented letter makes it false.
bool NString::IsAllUpper() const {
    const char* p = GetText();
    for (int i = 0; i < GetLength(); ++i)
        if (p[i] < 'A' || p[i] > 'Z') return false;
    return true;
}

bool NString::IsUnsignedInteger() const {
    if (IsEmpty()) return true;
    bool ok = false;
    const int value = ToInt(&ok);
    return ok && value >= 0;
}

// An empty text and a lone sign pass although they hold no number, so a true result does not
// promise that a conversion will succeed.
bool NString::IsSignedInteger() const {
    if (IsEmpty() || IsEqualText("+") || IsEqualText("-")) return true;
    bool ok = false;
    ToInt(&ok);
    return ok;
}

bool NString::IsInteger(bool signedAllowed) const {
    return signedAllowed ? IsSignedInteger() : IsUnsignedInteger();
}

bool NString::IsReal() const {
    if (IsEmpty() || IsEqualText("+") || IsEqualText("-")) return true;
    bool ok = false;
    ToReal(&ok);
    return ok;
}

// Matches are taken from the left without overlap: replacing "aa" by 'x' in "aaa" gives "xa". The
// result grows in a separate buffer because both views may point into this text.
void NString::SubstituteAll(const NString& pattern, char c) {
    const int n = pattern.GetLength();
    if (n <= 0 || GetLength() < n) return;
    const std::string_view view(GetText(), static_cast<size_t>(GetLength()));
    const std::string_view what(pattern.GetText(), static_cast<size_t>(n));
    std::string result;
    result.reserve(view.size());
    size_t from = 0;
    for (size_t at = view.find(what); at != std::string_view::npos; at = view.find(what, from)) {
        result.append(view.substr(from, at - from));
        result.push_back(c);
        from = at + what.size();
    }
    // pattern has at least one character, so from is still 0 only if nothing matched.
    if (from == 0) return;
    result.append(view.substr(from));
    SetBytes(result.data(), static_cast<int64_t>(result.size()));
}

// A point wins over a comma wherever they stand: "1,234.5" gives 5, not 1.
int NString::FindDecimalSeparator() const {
    const int dot = FindChar('.');
    return dot >= 0 ? dot : FindChar(',');
}

// Cuts without rounding: "2.999" with n = 2 becomes "2.99", and n = 0 drops the separator as well.
// Missing decimals are not filled up.
void NString::KeepDecimals(int n) {
    if (n < 0) n = 0;
    const int separator = FindDecimalSeparator();
    if (separator < 0 || GetLength() <= separator + n + 1) return;
    Truncate(n == 0 ? separator : separator + n + 1);
}

void NString::StripTrailingZeros() {
    StripDecimalZeros(*this);
}

void NString::ReplaceChar(char from, char to) {
    MakeOwned();
    for (int i = 0; i < GetLength(); ++i)
        if (m_data[i] == from) m_data[i] = to;
}

// Characters before start are copied unchanged, and text just inserted is not searched again, so
// replacing "a" by "aa" comes to an end. In "a.b.c" with start 2, replacing "." by "--" gives
// "a.b--c".
void NString::ReplaceString(const NString& from, const NString& to, int start) {
    const int count = std::max(GetLength(), 0);
    // An empty search text would be found again and again at the same place.
    if (from.GetLength() <= 0 || start >= count) return;
    if (start < 0) start = 0;
    const std::string_view text(GetText(), static_cast<size_t>(count));
    const std::string_view needle(from.GetText(), static_cast<size_t>(from.GetLength()));
    const std::string_view replacement(to.GetText(), static_cast<size_t>(std::max(to.GetLength(), 0)));
    std::string result(text.substr(0, static_cast<size_t>(start)));
    size_t pos = static_cast<size_t>(start);
    while (pos < text.size()) {
        const size_t found = text.find(needle, pos);
        if (found == std::string_view::npos) break;
        result.append(text.substr(pos, found - pos));
        result.append(replacement);
        pos = found + needle.size();
    }
    if (pos < text.size()) result.append(text.substr(pos));
    // from and to may be this very text, so it is overwritten only now, when the views are no
    // longer needed.
    SetBytes(result.data(), static_cast<int64_t>(result.size()));
}

void NString::RemoveAccents() {
    SetFromString(GetWithoutAccents());
}

void NString::DashHighChars() {
    MakeOwned();
    for (int i = 0; i < GetLength(); ++i)
        if (static_cast<unsigned char>(m_data[i]) >= 0x80) m_data[i] = '-';
}

// ---- free functions -----------------------------------------------------------

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

int CompareStrings(const NString& a, const NString& b) {
    return CompareStrings(a.GetText(), static_cast<size_t>(std::max(a.GetLength(), 0)), b.GetText(),
                          static_cast<size_t>(std::max(b.GetLength(), 0)));
}

// Gives the order behind NTextLess, so a change here reorders the sorted lists and their look-ups.
// Case is ignored at first, putting "a" before "B"; only texts equal in that sense are compared
// again by their raw bytes.
int CompareStrings(const char* a, size_t na, const char* b, size_t nb) {
    // Texts mostly share a start and differ there: that start is passed over byte for byte
    // before any case is folded.
    const size_t shorter = std::min(na, nb);
    const size_t longer = std::max(na, nb);
    size_t same = 0;
    while (same < shorter && a[same] == b[same]) ++same;
    for (size_t i = same; i < longer; ++i) {
        // Bytes from 0x80 up are negative as signed char and sort before ASCII, and even before
        // the 0 that stands in for the end of the shorter text. So "ab" precedes "abc" but follows
        // "ab" with such a byte added.
        const signed char ca = static_cast<signed char>(i < na ? UpperAscii(a[i]) : '\0');
        const signed char cb = static_cast<signed char>(i < nb ? UpperAscii(b[i]) : '\0');
        if (ca != cb) return ca > cb ? 1 : -1;
    }
    for (size_t i = same; i < longer; ++i) {
        const signed char ca = static_cast<signed char>(i < na ? a[i] : '\0');
        const signed char cb = static_cast<signed char>(i < nb ? b[i] : '\0');
        // The sign is reversed against the first pass: among texts differing only in case, the
        // lower-case letter (the larger byte) comes first, so "a" precedes "A".
        if (ca != cb) return ca < cb ? 1 : -1;
    }
    return 0;
}

NString RealToString(const float* value, int decimals, bool strip) {
    const double v = value ? static_cast<double>(*value) : 0.0;
    if (v > 1e15) return NString("###");
    int64_t places = decimals;
    // A negative count asks for significant digits instead of decimals. For 123.456 and -4, t is 2
    // and places becomes 4 - 1 - 2 = 1, giving "123.5".
    if (decimals < 0) {
        // 1e-7 keeps the logarithm finite for zero. The 0.0001 lifts values just under a power of
        // ten into the next decade: 999.99 at -4 gets t = 3 and prints as "1000" rather than
        // "1000.0".
        const double magnitude = std::log10(std::fabs(v) + 1e-7) + 0.0001;
        const int64_t t = std::isfinite(magnitude) ? static_cast<int64_t>(magnitude) : 0;
        places = -static_cast<int64_t>(decimals) - 1 - t;
        // The cast truncates towards zero, so 0.05 has t = -1 where its first digit is in the
        // second decimal. The extra place makes up for it: at -4 it prints as "0.05000".
        if (v < 1.0) ++places;
        if (places < 0) places = 0;
    }
    if (places > std::numeric_limits<int>::max()) places = std::numeric_limits<int>::max();
    const std::string s = FormatOne("%.*f", static_cast<int>(places), v);
    NString result(s.c_str());
    // Values this close to zero are stripped even without strip, so that a zero shows as "0" and
    // not as a row of decimals.
    if (strip || std::fabs(v) < 1e-7) StripDecimalZeros(result);
    return result;
}

NString RealToString(float value, int decimals, bool strip) {
    return RealToString(&value, decimals, strip);
}

void StripDecimalZeros(NString& text) {
    text.Truncate(static_cast<int>(
        StrippedCount(std::string_view(text.GetText(), static_cast<size_t>(std::max(text.GetLength(), 0))))));
}
