// NCodedString: the coded descriptor of a time series. One text, the code, says
// what kind of series it is, its default value, step and period (and from them how
// many values it has) and holds the values, run-length compressed, behind an
// optional multiplier: "[multiplier]*" + 19 letters + value part.
#pragma once

#include "base/NArrays.h"
#include "base/NList.h"
#include "base/NString.h"

// A run of equal consecutive values of a series, from start to end (seconds, or
// angle steps), with the text of its first value.
struct NCodedRange {
    float start = 0.0f;
    float end = 0.0f;
    NString text;
    NString secondText;
};

class NCodedRangeArray : public NArray<NCodedRange> {
public:
    bool Add(const NCodedRange& range) { return AddItem(range); }
    void RemoveAll() { ReleaseItems(); }
};

class NCodedString {
public:
    static constexpr int kLetterPartLength = 19;
    // A series never holds more values than a list of texts can.
    static constexpr int kMaxValues = NList<NString>::kMaxCount;

    // Error codes. Values written into a code shorter than its letter part:
    static constexpr int kErrorShortCode = 14094;
    // Ranges asked of a text-list series without values:
    static constexpr int kErrorNoValues = 80;
    // A series beyond kMaxValues, a value or a scale beyond 32 bits, an unreadable
    // multiplier or value part; the code is left as it was.
    static constexpr int kErrorOutOfRange = 9999;

    NCodedString();
    explicit NCodedString(int preset);
    NCodedString(const NCodedString& other);
    NCodedString& operator=(const NCodedString& other) { return Assign(other); }
    ~NCodedString() = default;

    // Copies the code, the letter-part length, the factor and the interpolation
    // flag; error 0, no ranges.
    NCodedString& Assign(const NCodedString& other);
    // The template with the period preset, mode U and sub-letter L; no values.
    void Reset(int preset);

    const NString& GetCodeText() const { return m_code; }
    void SetCodeText(const NString& code) { m_code = code; }
    int GetErrorCode() const { return m_error; }
    int GetLetterPartLength() const { return m_letterLength; }

    // Positions count from 1 after the '*'. Nothing happens on an empty code;
    // reading past the code gives '\0' or a shorter text.
    char GetLetter(int position) const;
    void SetLetter(int position, char letter);
    NString GetTextAt(int position, int length) const;
    // -1 when the code is empty or shorter than its letter part.
    int GetIntAt(const int& position, const int& length) const;
    // The decimal text padded on the left with '0' to the width, or cut to its
    // first width characters.
    void SetIntAt(const int& value, const int& position, const int& width);
    void SetNumberA(const int& n) { SetIntAt(n, 1, 3); }
    void SetNumberB(const int& n) { SetIntAt(n, 4, 3); }
    void SetNumberC(int n) { SetIntAt(n, 10, 2); }

    bool IsKindF() const { return GetLetter(kPosKind) == 'F'; }
    bool IsKindI() const { return GetLetter(kPosKind) == 'I'; }
    void SetKindS() { SetLetter(kPosKind, 'S'); }
    // Kind I, then n values "-1"; a mode other than R, L or P turns the kind into S.
    int SetKindI(const int& n);
    int SetFunction(const NString& text, const int& n);

    int GetValuesPerPeriod() const;
    int GetPeriodCount() const;
    int GetStepSize() const;
    void SetPeriodPreset(int n);
    // type 0, 1, 2: sub-letter P, L, C; the values keep the series' description.
    int SetPreset(int n, int type);
    int SetPreset1() { return SetPreset(1, 1); }
    int SetPreset2() { return SetPreset(2, 1); }
    int SetPreset5() { return SetPreset(5, 1); }

    // "1" when the code has no text before its '*'.
    NString GetMultiplierText() const;
    int SetMultiplierText(const NString& multiplier);
    // "%d" of the product of two integers (when it fits 32 bits), else "%.4e".
    int MultiplyMultiplier(const NString& factor);
    // On: a leading "0" for the multiplier and, unless the mode is P already, mode
    // P with every value "100". Off: no multiplier.
    int SetZeroMultiplier(const bool& on);
    NCodedString GetUnscaledCopy() const;
    // This code's multiplier in front of the other's code from its '*' on.
    int CopyValuePart(const NCodedString& other);

    // Value writers return 0, or the error code (also kept) with the code unchanged.
    int SetValues(const NList<NString>& values, bool drop);
    int SetValuesFromList(const NList<NString>& values, int flag) { return SetValues(values, flag == 1); }
    // Decodes at most kMaxValues values; 0, or kErrorOutOfRange when the series was
    // cut there or the value part or the multiplier cannot be read.
    int GetValues(NList<NString>& values, int scaled);
    // The nominal number of values (periods x values per period) all set to v.
    int SetAllValues(const NString& v);
    // Every value now in the code becomes v.
    int FillValues(const NString& v);
    // Every value becomes v, or the mode's default when v is empty.
    int SetDefaultValues(const NString& v);
    int SetModeR();
    int SetModeL();
    int SetModeFromText(const NString& v);
    int DefineFromCode(const NString& mode, int preset);
    // A multiplied series becomes real values of mode R when the target starts with R.
    int ConvertToReal(const NString& target);

    // The series as intervals of time, each with the value text at its start and
    // at its end (secondText).
    NCodedRangeArray& GetRanges() { return m_ranges; }
    const NCodedRangeArray& GetRanges() const { return m_ranges; }
    bool IsInterpolated() const { return m_interpolated; }
    void SetInterpolated(bool on) { m_interpolated = on; }
    float GetFactor() const { return m_factor; }
    void SetFactor(float factor) { m_factor = factor; }

    // The value at a time: a time outside the intervals is brought into their
    // period; the start value of the interval holding it, interpolated towards the
    // end value when the series interpolates, times the factor (and 0.01 for a
    // percentage series). 0 without intervals. Remembers the interval found.
    float GetValueAt(double time);
    float GetValue(double time) { return GetValueAt(time); }
    bool HasSameCode(const NCodedString& other) const { return m_code.IsEqual(other.m_code); }

    int CountValueChanges() const;
    NString GetFirstRangeText();
    NString GetDescription();
    // The text of the series' first value, its multiplier applied; empty for a
    // function or a series without values.
    NString GetItemName() const;
    // Whether the code is usable; prints why a multiplier or a length is bad.
    bool CheckCode() const;

private:
    static constexpr int kPosKind = 7;
    static constexpr int kPosMode = 8;
    static constexpr int kPosSubLetter = 9;
    static constexpr int kPosZero = 12;
    static constexpr int kPosStep = 13;
    static constexpr int kPosPerDay = 14;
    static constexpr int kPosPeriod = 16;
    static constexpr int kPosDays = 17;

    // Index of the '*'; -1 when absent, the letters then start the code.
    int StarIndex() const;
    bool IsShort() const;
    int ValuePartIndex() const { return StarIndex() + 1 + m_letterLength; }
    bool HasMultiplier() const { return StarIndex() > 0; }
    void RemoveMultiplier();
    // Periods x values per period, 0 when either is not positive.
    long long NominalCount() const;
    int FillNominal(const NString& v, bool drop, bool atLeastOne);
    int WriteValues(const NString* const* values, int count, bool drop);
    void BuildRanges(const NList<NString>& values, bool texts);
    int Fail(int code) {
        m_error = code;
        return code;
    }

    int m_error = 0;
    int m_letterLength = kLetterPartLength;
    NString m_code;
    NCodedRangeArray m_ranges;
    int m_rangeIndex = 0;
    bool m_interpolated = false;
    float m_factor = 1.0f;
};

// Fields of a ';'-separated text from position start. A ';' ends the field before
// it, so "a;b;" holds a and b. SplitFields empties the list first; beyond
// kMaxValues fields it stops and returns kErrorOutOfRange.
int SplitFields(const NString& text, const int& start, NList<NString>& fields);
// The integer of field n (from 0); -1 when there is no such field.
int GetIntField(const NString& text, const int& start, const int& n);
// The text with field n holding the decimal value: the part before start, then the
// fields joined with ';' (missing fields before n added empty; a final ';' kept).
NString SetIntField(const NString& text, const int& start, const int& n, const int& value);
