// The WINDOW 4 glazing library reader of NNeutFrmt: one scan of "W4-lib.dat"
// in the working directory gives a record by its window ID or its position.
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "nfmt/NNeutFrmt.h"

namespace {

const char kLibraryFile[] = "W4-lib.dat";
const char kOpenFailure[] = "Error while opening the Windows file ";
constexpr int kOpenFailureCode = 9999;
// The library's lines are read in chunks of this length.
constexpr size_t kLineChunk = 1249;
// The tokens of the "Overall" block's fourth line that are averaged.
constexpr int kOverallTokens[] = {5, 7, 9, 11};

const char kHeader[] = "Multi Band Calculation";
const char kWindowId[] = "Window ID";
const char kGlazings[] = "Glazings";
const char kThickness[] = "Thickness(mm)";
const char kOverall[] = "Overall";

// The library read once into its lines, CR LF or LF ended.
class NW4Lines {
public:
    bool Open() {
        std::ifstream file(kLibraryFile, std::ios::binary);
        if (!file) return false;
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            const size_t next = end == std::string::npos ? text.size() : end + 1;
            if (end == std::string::npos) end = text.size();
            if (end > start && text[end - 1] == '\r') --end;
            std::string line = text.substr(start, end - start);
            // A long line counts as several lines of at most one chunk each.
            size_t chunk = 0;
            do {
                m_lines.push_back(line.substr(chunk, kLineChunk));
                chunk += kLineChunk;
            } while (chunk < line.size());
            start = next;
        }
        return true;
    }
    bool AtEnd() const { return m_next >= m_lines.size(); }
    // The next line, empty once the file has ended.
    NString Next() { return AtEnd() ? NString() : NString(m_lines[m_next++].c_str()); }

private:
    std::vector<std::string> m_lines;
    size_t m_next = 0;
};

// trunc(100 * glass area / (total area + 1e-7)), stopping at the int limits
// where an empty total area meets a glass area.
NString GlazedPercent(const NW4Window& w) {
    const double glass =
        static_cast<double>(w.GlassWidth.ToReal()) * static_cast<double>(w.GlassHeight.ToReal());
    const double total =
        static_cast<double>(w.TotalWidth.ToReal()) * static_cast<double>(w.TotalHeight.ToReal());
    return TruncatedPercentText(100.0 * glass / (total + 0.0000001));
}

}  // namespace

NString NNeutFrmt::GetW4LabelValue(const NString& line, const NString& label) {
    const int colon = line.FindChar(':');
    if (line.FindString(label) < 0 || colon < 0) return NString();
    const int mm = line.FindText("mm");
    if (mm < 0) return line.SubString(colon + 1, NString::kToEnd);
    if (mm <= colon + 1) return NString();
    return line.SubString(colon + 1, mm - colon - 1);
}

NString NNeutFrmt::GetW4NumberToken(const NString& line, int n) {
    NString result;
    const int length = line.GetLength();
    const char* text = line.GetText();
    int position = line.FindChar(' ');
    if (position < 0) return result;
    int numeric = -1;
    while (position < length) {
        while (position < length && text[position] == ' ') ++position;
        int end = position;
        while (end < length && text[end] != ' ') ++end;
        // A token needs a blank after it as well.
        if (end >= length || end == position) break;
        result = line.SubString(position, end - position);
        bool ok = false;
        result.ToReal(&ok);
        if (ok && ++numeric == n) break;
        position = end;
    }
    return result;
}

namespace {

// The reader's state machine over the lines of the library.
class NW4Scan {
public:
    NW4Scan(NW4Lines& lines, int windowId, int recordIndex)
        : m_lines(lines), m_askedId(windowId), m_askedIndex(recordIndex) {}

    using TokenGetter = NString (*)(const NString&, int);
    using ValueGetter = NString (*)(const NString&, const NString&);

    // Processes one line; true when it was a record header.
    bool ProcessLine(const NString& line, ValueGetter value, TokenGetter token) {
        const bool header = line.FindText(kHeader) >= 0;
        if (header) {
            if (!m_matched) ++m_record.RecordIndex;
            m_closed = m_matched;
        }
        if (line.FindText(kWindowId) >= 0) m_record.WindowId = value(line, NString(kWindowId)).GetInt();
        struct Field {
            const char* label;
            NString NW4Window::*field;
        };
        static const Field kFields[] = {
            {"Tilt", &NW4Window::Tilt},
            {"Total Height", &NW4Window::TotalHeight},
            {"Total Width", &NW4Window::TotalWidth},
            {"Glass Height", &NW4Window::GlassHeight},
            {"Glass Width", &NW4Window::GlassWidth},
            {kGlazings, &NW4Window::Glazings},
        };
        for (const Field& f : kFields)
            if (line.FindText(f.label) >= 0) m_record.*f.field = value(line, NString(f.label));
        if (line.FindText(kThickness) >= 0) {
            const int glazings = m_record.Glazings.GetInt();
            for (int k = 0; k < glazings && k < NW4Window::kMaxLayers; ++k) {
                const float metres =
                    static_cast<float>(static_cast<double>(token(line, k).ToReal()) * 0.001 + 0.000001);
                m_record.Thickness[k] = RealToString(metres, 5, true);
            }
        }
        if (line.FindText(kOverall) >= 0) {
            NString fourth;
            for (int i = 0; i < 4; ++i) fourth = m_lines.Next();
            double sum = 0;
            for (int t : kOverallTokens) sum += static_cast<double>(token(fourth, t).ToReal());
            m_record.Overall.SetFromReal(static_cast<float>(sum * 0.25));
        }
        m_matched = (m_askedId >= 0 && m_askedId == m_record.WindowId) ||
                    (m_askedIndex >= 0 && m_askedIndex == m_record.RecordIndex);
        return header;
    }

    bool IsDone() const { return m_matched && m_closed; }
    bool IsMatched() const { return m_matched; }
    NW4Window& GetRecord() { return m_record; }

private:
    NW4Lines& m_lines;
    int m_askedId;
    int m_askedIndex;
    NW4Window m_record;
    bool m_matched = false;
    bool m_closed = false;
};

}  // namespace

NW4Window NNeutFrmt::ReadW4LibWindow(const int& windowId, const int& recordIndex) {
    NW4Lines lines;
    if (!lines.Open()) {
        AddError(kOpenFailureCode, NString(kOpenFailure) + kLibraryFile);
        return NW4Window();
    }
    NW4Scan scan(lines, windowId, recordIndex);
    while (!scan.IsDone() && !lines.AtEnd())
        scan.ProcessLine(lines.Next(), &GetW4LabelValue, &GetW4NumberToken);

    NW4Window record = scan.GetRecord();
    record.GlazedPercent = GlazedPercent(record);
    if ((windowId > 0 && windowId != record.WindowId) ||
        (recordIndex > 0 && recordIndex != record.RecordIndex)) {
        record.WindowId = -1;
        record.RecordIndex = -1;
    }
    // The end of the file closes the matched record as a following header
    // would, so the library's last record is found too.
    record.Found = scan.IsMatched() ? 1 : 0;
    return record;
}

bool NNeutFrmt::ReadW4LibRecords(std::vector<NW4Window>& records) {
    records.clear();
    NW4Lines lines;
    if (!lines.Open()) {
        AddError(kOpenFailureCode, NString(kOpenFailure) + kLibraryFile);
        return false;
    }
    // Asking for position i stops on the header of record i + 1 with every
    // field as a scan that asks for nothing has it there, so one scan serves
    // every position.
    NW4Scan scan(lines, -1, -1);
    auto emit = [&records](NW4Window record, int index) {
        record.RecordIndex = index;
        record.Found = 1;
        record.GlazedPercent = GlazedPercent(record);
        records.push_back(record);
    };
    while (!lines.AtEnd()) {
        const int open = scan.GetRecord().RecordIndex;
        if (scan.ProcessLine(lines.Next(), &GetW4LabelValue, &GetW4NumberToken) && open >= 0)
            emit(scan.GetRecord(), open);
    }
    if (scan.GetRecord().RecordIndex >= 0) emit(scan.GetRecord(), scan.GetRecord().RecordIndex);
    return true;
}

NString TruncatedPercentText(double percent) {
    int value = 0;
    if (std::isfinite(percent)) {
        if (percent >= static_cast<double>(INT_MAX))
            value = INT_MAX;
        else if (percent <= static_cast<double>(INT_MIN))
            value = INT_MIN;
        else
            value = static_cast<int>(percent);
    }
    return NString(value);
}
