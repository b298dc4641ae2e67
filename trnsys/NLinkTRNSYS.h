// Converter of TRNSYS V14/V15 Type 56 building description files into
// Dorvex building data files, through the neutral-format command table.
#ifndef TRNSYS_NLINKTRNSYS_H
#define TRNSYS_NLINKTRNSYS_H

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/NString.h"
#include "base/NTableFile.h"
#include "nfmt/NNeutFrmt.h"

class NLinkTRNSYS : public NNeutFrmt {
public:
    // End of the input table for NextLine; never an index.
    static constexpr int kEndOfTable = -2;

    static constexpr int kTabsCode = 9999;
    static constexpr int kNoLayerCode = 18428;
    static constexpr int kNoWallTypeCode = 18429;
    static constexpr int kNoZoneCode = 18430;
    // A construct the V14/V15 reader does not know (later version) or a file
    // that ends inside a construct.
    static constexpr int kUnsupportedCode = 18450;
    static constexpr int kTruncatedCode = 18451;

    // Notice bytes read at the end of the pass.
    static constexpr int kNoticeSchedule = 5;
    static constexpr int kNoticeInput = 6;
    static constexpr int kNoticeNoFsky = 7;

    NLinkTRNSYS();
    NLinkTRNSYS(const NLinkTRNSYS&) = delete;
    NLinkTRNSYS& operator=(const NLinkTRNSYS&) = delete;
    ~NLinkTRNSYS();

    // 0 on success, else the first non-zero code of the step that failed.
    int ConvertTRNSYSToDorvex(const NString& input, const NString& output);

    // ---- Line operations on the input table ---------------------------------
    NString GetLine(int row) const;
    static NString GetWord(const NString& text, int n);
    static NString GetKeywordValue(const NString& line, const NString& keyword);
    NString GetBlockKeywordValue(const NString& keyword, const NString& blockWord, int row) const;
    static NString GetListItem(const NString& line, int i);
    int AddKeywordNotFound(int code, const NString& keyword, const NString& name);
    // Leaves row on kEndOfTable when no further non-blank row exists.
    void NextLine(int& row) const;

    // ---- Steps of the conversion (public for the tests) ----------------------
    int ReadInputFile(const NString& input);
    void BlankCommentLines();
    void CutAtEnd();
    void UpperCaseLines();
    int ParseBuilding();

    // ---- Construct handlers: row is left on the last line consumed -----------
    NString BuildVariableName(const NString& type, const NString& name, int n);
    using NNeutFrmt::BuildVariableName;
    int ReadTrnsysDefaultData();
    int ReadLayer(int& row);
    int CheckOrientations(int& row);
    int ReadWallType(int& row);
    int ReadWindowType(int& row);
    int ReadGain(int& row);
    int ReadHeatingCooling(int& row);
    int ReadAirChange(int& row);
    int ReadZone(int& row, const NString& zone);
    int ReadZoneWall(int& row, const NString& zone);
    int ReadZoneWindow(int& row, const NString& zone);
    int ReadRegime(int& row, const NString& zone);

    NTableFile& GetInputTable() { return m_input; }
    const NTableFile& GetInputTable() const { return m_input; }
    uint8_t GetNotice(int i) const { return (i >= 0 && i < 8) ? m_notice[i] : 0; }
    void SetNotice(int i, uint8_t on) {
        if (i >= 0 && i < 8) m_notice[i] = on;
    }

    // Forgets what the constructs recorded for the REGIME lines.
    void ClearConstructRecords();

private:
    void PrintLine(const NString& french, const NString& english) const;
    // One REGIME line (its REGIME word, if any, removed) bound to the zone.
    int BindRegimeLine(const NString& line, const NString& zone);
    // The error text of an end code: what is missing, and before which END line.
    NString MissingConstructText(int code, bool anyLine) const;

    NTableFile m_input;
    // Row of the END line that cut the file; -1 when none did.
    int m_endRow = -1;
    uint8_t m_notice[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // Gain name -> its power in W, for the REGIME SCALE.
    std::unordered_map<std::string, double> m_gainPowers;
    // Variables whose value stands in for a SCHEDULE or INPUT: never bound.
    std::unordered_set<std::string> m_unboundConstructs;
};

#endif
