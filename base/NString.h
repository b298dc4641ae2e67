// NString: the text type of the whole system. Single-byte Windows-1252 characters,
// value semantics, searches that give -1, the two text-to-number conversions that
// decide what input files may hold, and the accent-folding and console (OEM) tables.
#pragma once

#include <cstddef>
#include <cstdint>

// Raised by every default construction of a text; the converter's entry point resets it.
extern int g_NStringCount;

class NString {
public:
    // A count or an end position of exactly this value reaches to the end of the text,
    // also of a text longer than that.
    static constexpr int kToEnd = 32000;

    // Marks a text over a character string that lives as long as the program (the shared
    // constants): it owns no buffer (capacity 0), is ready before any dynamic
    // initialisation runs, and takes a copy of its own before it is changed.
    struct StaticText {};
    static constexpr StaticText kStatic{};
    template <size_t N>
    constexpr NString(const char (&text)[N], StaticText)
        : m_length(static_cast<int32_t>(N)), m_capacity(0), m_allocated(0), m_inline{}, m_data(const_cast<char*>(text)) {}

    NString();
    NString(const char* text);
    NString(const NString& other);
    explicit NString(int value);
    NString(int value, int width);
    explicit NString(const float* value);
    virtual ~NString();

    NString& operator=(const NString& other) { return Assign(other); }
    NString& operator=(const char* text) { return AssignText(text); }

    // Assignment: reallocates only when the capacity is below the new length.
    void SetFromText(const char* text);
    NString& AssignText(const char* text);
    void SetFromString(const NString& other);
    NString& Assign(const NString& other);
    void SetFromChar(char c);
    void SetFromInt(int value);
    void SetFromIntPtr(const int* value);
    void SetFromIntPtr(const int& value);
    NString& AssignInt(int value);
    void SetFromIntWidth(int value, int width);
    // "%f" with the trailing zeros (and a trailing separator) stripped.
    void SetFromReal(const float* value);
    void SetFromReal(float value);
    NString& AssignReal(const float* value);
    NString& AssignReal(float value);

    // printf-style formatting of one argument; the result may have any length.
    void FormatWithReal(const char* format, const float* value);
    void FormatWithDouble(const char* format, const double* value);
    void FormatWithIntPair(const char* format, const double* value);
    void FormatWithInt(const char* format, int value);
    void FormatWithString(const char* format, const NString& value);

    // The empty text; the buffer stays.
    void Clear();

    void AppendText(const char* text);
    void AppendChar(char c);
    void AppendIntPtr(const int* value);

    NString operator+(const NString& other) const;
    NString operator+(const char* text) const;
    NString PlusInt(int value) const;

    const char* GetText() const;
    // Number of characters (the length field minus the closing NUL).
    int GetLength() const { return m_length - 1; }
    // Size of the buffer the text reports owning: exactly what the last assignment,
    // append or reallocation needed, never shrinking on assignment.
    int GetCapacity() const { return m_capacity; }
    bool IsEmpty() const { return m_length == 1; }
    bool IsBlank() const;
    bool IsAscii() const;
    bool IsEqual(const NString& other) const;
    bool IsEqualText(const char* text) const;
    int IsDifferent(const NString& other) const;

    int CountChar(char c, int start = 0) const;
    int FindChar(char c, int start = 0, int end = kToEnd) const;
    int SkipChar(char c, int start = 0) const;
    int FindText(const char* text, int start = 0) const;
    int FindString(const NString& text, int start = 0) const;
    int FindStringEnd(const NString& text, int start = 0) const;
    NString SubString(int index, int n) const;

    // 0 and *ok false when the text is refused; ok may be null.
    int GetInt(bool* ok = nullptr) const;
    int ToInt(bool* ok = nullptr) const { return GetInt(ok); }
    float GetReal(bool* ok = nullptr) const;
    float ToReal(bool* ok = nullptr) const { return GetReal(ok); }
    bool GetBoolValue(bool* ok = nullptr) const;

    NString GetWithoutAccents() const;
    NString GetOemText() const;

    // The text becomes n characters long, keeping what fits; the characters beyond
    // the old end are unspecified until written.
    void SetCharCount(int n);
    void Truncate(int n);
    void KeepRange(int start, int end);
    void TrimLeadingChar(char c);
    void TrimTrailingChar(char c);
    void TrimSpaces();
    void MakeUpper();
    void ReplaceChar(char from, char to);
    void ReplaceString(const NString& from, const NString& to, int start = 0);
    void RemoveAccents();
    // 'A' to 'Z' become 'a' to 'z'; other bytes stay.
    void ToLower();
    // True for the empty text and when every character is 'A' to 'Z'.
    bool IsAllUpper() const;
    // The empty text passes each test; a lone "+" or "-" passes the signed ones.
    bool IsUnsignedInteger() const;
    bool IsSignedInteger() const;
    bool IsInteger(bool signedAllowed) const;
    bool IsReal() const;
    // Every occurrence of the pattern, scanning on after each one, becomes c.
    void SubstituteAll(const NString& pattern, char c);
    // The first '.', else the first ','; -1 without either.
    int FindDecimalSeparator() const;
    // Cuts the text n characters after its decimal separator (the separator goes
    // too with n = 0); excess digits are dropped, not rounded.
    void KeepDecimals(int n);
    // Trailing '0' after a decimal separator go, then a separator left last.
    void StripTrailingZeros();
    // Every character at or above 0x80 becomes '-'; the length stays.
    void DashHighChars();
    void DashAfterHighChars() { DashHighChars(); }

    // The buffer holds at least max(n, old capacity) bytes; length and capacity become n.
    void Reallocate(int n);
    // Frees the buffer (when one is owned) without touching the fields.
    void FreeBuffer();
    // Frees the buffer and leaves length and capacity 0.
    void Release();

private:
    // Makes room for a text of the given length field (characters plus NUL).
    // keep: the old content must survive (appends); otherwise it is overwritten.
    void Reserve(int64_t length, bool keep);
    void SetBytes(const char* bytes, int64_t count);
    void AppendBytes(const char* bytes, int64_t count);
    // A text over a borrowed string copies it before writing in place.
    void MakeOwned();

    // Short texts (most cells of a table) live in the text itself, without a heap buffer.
    static constexpr int kInlineSize = 20;

    int32_t m_length = 0;     // characters + 1; 0 only after Release
    int32_t m_capacity = 0;   // the data model's capacity: exact size last needed
    int32_t m_allocated = 0;  // bytes really owned (0: borrowed or none); appends grow it geometrically
    char m_inline[kInlineSize];
    char* m_data = nullptr;   // m_inline, a heap buffer, a borrowed string or null
};

// -1, 0 or 1: case-insensitive order first, then length, then case order (lower first).
int CompareStrings(const NString& a, const NString& b);
// The same order over two runs of characters (a shorter run read as padded with NULs).
int CompareStrings(const char* a, size_t na, const char* b, size_t nb);
// The case folding of that order: a to z to upper case, every other byte as it is.
char UpperAscii(char c);

// "###" above 1e15; decimals below 0 ask for -decimals significant digits.
NString RealToString(const float* value, int decimals, bool strip);
NString RealToString(float value, int decimals, bool strip);

// Removes the zeros after a decimal '.' (or ',') at the end, then a separator left last.
void StripDecimalZeros(NString& text);

// The converter's command line carries blanks of a path as '*'.
NString StarsToBlanks(const NString& text);
