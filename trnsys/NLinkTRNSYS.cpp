// Reading, cleaning and walking of a TRNSYS Type 56 building file; the
// construct handlers live beside it.
#include "trnsys/NLinkTRNSYS.h"

#include "converter/NNFmtData.h"

namespace {

// The converter's own copies of the header mark texts it answers with.
const char kNoWord[] = "?W";
// Returned as ordinary text by GetWord and GetListItem when the requested position does not exist,
// so a caller has to compare against it before using the result as a name or a number.
const char kKeywordNotFound[] = "KNF";
// Differs from KNF: here the keyword is in the line but no '=' follows it. GetBlockKeywordValue
// and the zone walk count such a line as containing the keyword.
const char kKeywordNoValue[] = "KWNV";

const char kBanner[] = "Ardel Converter TRNSYS V14&15 Type 56 -> Dorvex  version 6.50g";
const char kConvertContext[] = "NLinkTRNSYS::ConvertTRNSYSToDorvex";
const char kReadError[] = "Error while reading file ";
const char kTabs[] = "The file contains tabs";
const char kIgnoredKeyword[] = "La passerelle ignore le mot-cl\xE9 ";

// The construct a building cannot do without, by the code of its absence.
struct NMissingConstruct {
    // Search key for MissingConstructText; it has to equal the code that ParseBuilding returns for
    // the absent construct.
    int code;
    const char* french;
    const char* english;
    const char* frenchTail;
    const char* englishTail;
};
const NMissingConstruct kMissingConstructs[] = {
    {NLinkTRNSYS::kNoLayerCode, "Aucune couche (LAYER)", "No LAYER",
     " : ce n'est pas un b\xE2timent TRNSYS Type 56", ": not a TRNSYS Type 56 building"},
    {NLinkTRNSYS::kNoWallTypeCode, "Aucun type de mur ou de fen\xEAtre (WALL, WINDOW)",
     "No wall or window type (WALL, WINDOW)", "", ""},
    {NLinkTRNSYS::kNoZoneCode, "Aucune zone (ZONE)", "No zone (ZONE)", "", ""},
};

bool IsBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

NString Trimmed(const NString& text) {
    NString copy(text);
    copy.TrimSpaces();
    return copy;
}

NString UpperTrimmed(const NString& text) {
    NString copy = Trimmed(text);
    copy.MakeUpper();
    return copy;
}

}  // namespace

// The language flag is held twice, here and in the error list, so both are set to French together.
NLinkTRNSYS::NLinkTRNSYS() {
    SetFrenchFlag(1);
    GetErrors().SetFrenchFlag(1);
}

NLinkTRNSYS::~NLinkTRNSYS() = default;

void NLinkTRNSYS::PrintLine(const NString& french, const NString& english) const {
    PrintText(GetFrenchFlag() != 0 ? french : english);
}

// ---- Line operations ---------------------------------------------------------

NString NLinkTRNSYS::GetLine(int row) const {
    // Any row outside the table, kEndOfTable included, reads as empty text. A caller cannot tell
    // that from a blank line and has to check the row itself when the difference matters.
    if (row < 0 || row >= m_input.GetRowCount() || !m_input.HasCell(row, 0)) return NString("");
    return Trimmed(m_input.GetCellText(row, 0));
}

// Words count from 1 and runs of blanks separate them: in "WALL  EXT1", n = 2 gives "EXT1", while
// n = 0 or n = 3 gives "?W".
NString NLinkTRNSYS::GetWord(const NString& text, int n) {
    const char* s = text.GetText();
    const int length = text.GetLength();
    int word = 0;
    int i = 0;
    while (i < length) {
        while (i < length && IsBlankChar(s[i])) ++i;
        if (i >= length) break;
        const int start = i;
        while (i < length && !IsBlankChar(s[i])) ++i;
        if (++word == n) return text.SubString(start, i - start);
    }
    return NString(kNoWord);
}

// The value runs from the first '=' after the keyword to the next ':' or the end of the line. In
// "A= 4 : B= 7", keyword A finds '=' at 1 and ':' at 5, takes the three characters " 4 " and
// returns "4"; keyword B has no ':' after it and returns "7". The keyword is matched as plain text
// anywhere in the line, with case as given.
NString NLinkTRNSYS::GetKeywordValue(const NString& line, const NString& keyword) {
    const int at = keyword.IsEmpty() ? -1 : line.FindString(keyword);
    if (at < 0) return NString(kKeywordNotFound);
    const int equals = line.FindChar('=', at + keyword.GetLength());
    if (equals < 0) return NString(kKeywordNoValue);
    const int colon = line.FindChar(':', equals + 1);
    const int end = colon < 0 ? line.GetLength() : colon;
    return Trimmed(line.SubString(equals + 1, end - equals - 1));
}

NString NLinkTRNSYS::GetBlockKeywordValue(const NString& keyword, const NString& blockWord, int row) const {
    const int count = m_input.GetRowCount();
    // A negative row starts the loop at count, so a walk that has already run off the table gets
    // KNF instead of reading from the top.
    for (int r = row < 0 ? count : row; r < count; ++r) {
        const NString line = GetLine(r);
        if (line.IsEmpty()) continue;
        // The stop test comes before the search and applies to the starting row too. To search
        // inside a block, pass the row after its opening line, otherwise the result is KNF at
        // once.
        if (GetWord(line, 1).IsEqual(blockWord)) break;
        const NString value = GetKeywordValue(line, keyword);
        if (!value.IsEqualText(kKeywordNotFound)) return value;
    }
    return NString(kKeywordNotFound);
}

// Item numbers start at 1 after the first '=': "LAYERS = 3 5 8" with i = 2 gives "5". Unlike
// GetKeywordValue, a ':' does not end the list; it is read as part of a word.
NString NLinkTRNSYS::GetListItem(const NString& line, int i) {
    const int equals = line.FindChar('=');
    if (equals < 0 || i < 1) return NString(kNoWord);
    const NString item = GetWord(line.SubString(equals + 1, line.GetLength() - equals - 1), i);
    return item;
}

// Hands the code back so that a handler can record the error and return it in one statement.
int NLinkTRNSYS::AddKeywordNotFound(int code, const NString& keyword, const NString& name) {
    AddError(code, NString("Keyword") + " " + keyword + " not found for " + name);
    return code;
}

void NLinkTRNSYS::NextLine(int& row) const {
    // Makes the end of the table sticky. Without this test, kEndOfTable (-2) would resume the scan
    // at row -1 and a finished walk would start again at the top.
    if (row < 0) {
        row = kEndOfTable;
        return;
    }
    const int count = m_input.GetRowCount();
    for (int r = row + 1; r < count; ++r) {
        if (m_input.HasCell(r, 0) && !m_input.GetCellText(r, 0).IsBlank()) {
            row = r;
            return;
        }
    }
    row = kEndOfTable;
}

// ---- Cleaning ----------------------------------------------------------------

int NLinkTRNSYS::ReadInputFile(const NString& input) {
    // A failed read leaves before the rows are touched, and the reader's own code becomes the
    // result of the conversion.
    const int read = m_input.ReadDataFromFile(input, -1, false);
    if (read != 0) {
        AddError(read, NString(kReadError) + input +
                           NNFmtData::GetReadRefusalTail(GetFrenchFlag(), input, read));
        return read;
    }
    int result = 0;
    const int count = m_input.GetRowCount();
    for (int r = 0; r < count; ++r) {
        // A second cell in a row is taken as the sign of a tab. The loop goes on after the error,
        // so every such row is reported before 9999 is returned.
        if (m_input.GetCellCount(r) > 1) {
            AddError(kTabsCode, NString(kTabs));
            result = kTabsCode;
        }
        NStringArray* cells = m_input.GetRow(r);
        if (cells && m_input.HasCell(r, 0) && !m_input.GetCellText(r, 0).IsEmpty()) {
            NString cell = m_input.GetCellText(r, 0);
            cell.TrimLeadingChar(' ');
            cells->GetAt(0) = cell;
        }
    }
    return result;
}

// Comment rows are emptied rather than removed, which keeps row numbers equal to file positions
// for the messages that print row + 1. GetLine trims first, so an indented '*' counts as a comment
// as well.
void NLinkTRNSYS::BlankCommentLines() {
    const int count = m_input.GetRowCount();
    for (int r = 0; r < count; ++r) {
        if (!m_input.HasCell(r, 0)) continue;
        const NString line = GetLine(r);
        if (line.IsEmpty() || line.GetText()[0] != '*') continue;
        // The header marks are compared in upper case on a copy, because this step runs before
        // UpperCaseLines and must leave the kept line as it is.
        NString upper(line);
        upper.MakeUpper();
        const bool header = upper.IsEqualText("* PROPERTIES") || upper.IsEqualText("* OTHER GAINS") ||
                            upper.IsEqualText("* BUILDINGS") || upper.SubString(0, 5).IsEqualText("* END");
        if (!header) m_input.GetRow(r)->GetAt(0) = NString("");
    }
}

// The END row itself stays, since the zone walk stops on it; the rows after it are emptied. The
// whole trimmed line has to be END, so a longer line that merely begins with that word does not
// cut the file.
void NLinkTRNSYS::CutAtEnd() {
    const int count = m_input.GetRowCount();
    int r = 0;
    while (r < count && !GetLine(r).IsEqualText("END")) ++r;
    // Kept for MissingConstructText, which names this line when a construct is absent.
    m_endRow = r < count ? r : -1;
    for (++r; r < count; ++r)
        if (m_input.HasCell(r, 0)) m_input.GetRow(r)->GetAt(0) = NString("");
}

void NLinkTRNSYS::UpperCaseLines() {
    const int count = m_input.GetRowCount();
    for (int r = 0; r < count; ++r)
        if (m_input.HasCell(r, 0)) m_input.GetRow(r)->GetAt(0) = UpperTrimmed(m_input.GetCellText(r, 0));
}

// ---- Walk ----------------------------------------------------------------------

int NLinkTRNSYS::ParseBuilding() {
    // Runs before any line is walked; a failure here ends the parse with no construct read.
    int code = ReadTrnsysDefaultData();
    if (code != 0) return code;

    // These flags are weighed only after the walk, so the order of the constructs in the file does
    // not affect the missing-construct check.
    bool layerSeen = false;
    bool typeSeen = false;
    bool zoneSeen = false;
    bool anyLine = false;
    const int count = m_input.GetRowCount();
    int row = 0;
    // Dispatches on the first word of each row. A handler moves row to the last line it consumed
    // and the step at the bottom goes one further; a negative row, such as kEndOfTable, ends the
    // walk. Unknown first words are passed over without error.
    while (row >= 0 && row < count) {
        if (!m_input.HasCell(row, 0)) {
            ++row;
            continue;
        }
        const int lineRow = row;
        const NString line = GetLine(row);
        if (!line.IsEmpty()) anyLine = true;
        const NString word = GetWord(line, 1);
        if (word.IsEqualText("LAYER")) {
            code = ReadLayer(row);
            if (code != 0) return code;
            layerSeen = true;
        } else if (word.IsEqualText("ORIENTATIONS")) {
            code = CheckOrientations(row);
        } else if (word.IsEqualText("WALL")) {
            typeSeen = true;
            code = ReadWallType(row);
        } else if (word.IsEqualText("WINDOW")) {
            typeSeen = true;
            code = ReadWindowType(row);
        } else if (word.IsEqualText("GAIN")) {
            code = ReadGain(row);
        } else if (word.IsEqualText("HEATING") || word.IsEqualText("COOLING")) {
            code = ReadHeatingCooling(row);
        } else if (word.IsEqualText("INFILTRATION") || word.IsEqualText("VENTILATION")) {
            code = ReadAirChange(row);
        } else if (word.IsEqualText("CONSTRUCTION")) {
            // Later TRNSYS versions describe wall types this way; reading it as
            // an unknown line would lose every wall silently.
            code = kUnsupportedCode;
            AddError(code, NString("Construct CONSTRUCTION of a later TRNSYS version not supported (line ") +
                               NString(row + 1) + " : " + line + ")");
        } else if (word.IsEqualText("ZONE")) {
            zoneSeen = true;
            const NString zone = GetWord(line, 2);
            const int zoneRow = row;
            // ReadZone works on a copy of the row. Wherever it stops, the block is walked again
            // from the line after ZONE, so the wall, window and regime lines still reach their own
            // handlers.
            int handlerRow = row;
            code = ReadZone(handlerRow, zone);
            if (code != 0) return code;
            row = zoneRow + 1;
            bool nextZone = false;
            while (row >= 0 && row < count) {
                const int blockRow = row;
                const NString blockLine = GetLine(row);
                if (blockLine.IsEmpty()) {
                    ++row;
                    continue;
                }
                // A keyword counts wherever it stands in the line, with or without a value: only
                // KNF means absent.
                auto has = [&blockLine](const char* keyword) {
                    return !GetKeywordValue(blockLine, NString(keyword)).IsEqualText(kKeywordNotFound);
                };
                // The order of these tests decides lines that hold several keywords: one with both
                // WALL and WINDOW goes to ReadZoneWall. AIRNODE is tested before ZONE so that an
                // air node line mentioning a zone does not end the block.
                if (has("WALL")) {
                    code = ReadZoneWall(row, zone);
                } else if (has("WINDOW")) {
                    code = ReadZoneWindow(row, zone);
                } else if (has("REGIME")) {
                    code = ReadRegime(row, zone);
                } else if (has("AIRNODE")) {
                } else if (has("ZONE")) {
                    nextZone = true;
                    break;
                } else if (blockLine.IsEqualText("OUTPUTS") || blockLine.IsEqualText("END")) {
                    break;
                }
                if (code != 0) return code;
                // A handler never sends the walk back: each row is read once.
                if (row >= 0 && row < blockRow) row = blockRow;
                // A negative row is left alone, so a handler that reached the end of the table
                // stops both this loop and the outer one.
                if (row >= 0) ++row;
            }
            // The ZONE line that ended the block is walked next.
            if (nextZone) continue;
        }
        // Common exit for the handlers above that do not return by themselves: the first non-zero
        // code stops the walk, and the checks and notices below are skipped.
        if (code != 0) return code;
        if (row >= 0 && row < lineRow) row = lineRow;
        if (row >= 0) ++row;
    }

    int result = 0;
    // Only the first absence is reported: a file with neither layers nor zones gives 18428 alone.
    if (!layerSeen)
        result = kNoLayerCode;
    else if (!typeSeen)
        result = kNoWallTypeCode;
    else if (!zoneSeen)
        result = kNoZoneCode;
    if (result != 0) AddError(result, MissingConstructText(result, anyLine));
    // Notices become warnings with code 0. They are issued even when a construct is missing, but
    // not when a handler ended the walk early.
    if (m_notice[kNoticeSchedule]) AddWarning(0, NString(kIgnoredKeyword) + "SCHEDULE");
    if (m_notice[kNoticeInput]) AddWarning(0, NString(kIgnoredKeyword) + "INPUT");
    if (m_notice[kNoticeNoFsky]) AddWarning(0, NString("FSKY") + " absent, valeur donnee par defaut");
    return result;
}

// A file that stops before its building would otherwise end with its code alone.
NString NLinkTRNSYS::MissingConstructText(int code, bool anyLine) const {
    const bool french = GetFrenchFlag() != 0;
    // Blank rows alone do not make a file non-empty. The END row is itself a non-blank line, so a
    // file holding just END gets the message that names its line.
    if (!anyLine && m_endRow < 0)
        return NString(french ? "Fichier vide : ce n'est pas un b\xE2timent TRNSYS Type 56"
                              : "Empty file: not a TRNSYS Type 56 building");
    for (const NMissingConstruct& missing : kMissingConstructs) {
        if (missing.code != code) continue;
        const NString where =
            m_endRow >= 0 ? NString(french ? " avant la ligne END (ligne " : " before the END line (line ") +
                                NString(m_endRow + 1) + ")"
                          : NString(french ? " dans le fichier" : " in the file");
        return NString(french ? missing.french : missing.english) + where +
               (french ? missing.frenchTail : missing.englishTail);
    }
    return NString(kConvertContext);
}

// ---- Conversion ------------------------------------------------------------------

int NLinkTRNSYS::ConvertTRNSYSToDorvex(const NString& input, const NString& output) {
    PrintTitle(NString(kBanner));
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the final "e" would be read as part of \xE9.
    PrintLine(NString("Fichier entr\xE9"
                      "e") +
                  " = " + input + "\n",
              NString("Input  file") + " = " + input + "\n");
    PrintLine(NString("Fichier sortie") + " = " + output + "\n\n",
              NString("Output file") + " = " + output + "\n\n");

    // State from an earlier run is cleared first, so the same object can convert several files; a
    // stale m_endRow would put a wrong line number in the messages.
    ResetData();
    ClearConstructRecords();
    for (int i : {0, 1, 2, kNoticeSchedule, kNoticeInput, kNoticeNoFsky}) m_notice[i] = 0;
    m_endRow = -1;

    PrintText(NString("Step 1/5\n"));
    NNFmtData& nfmt = GetNFmtData();
    // Baseline for this run: the later differences count only the errors added from here on.
    const int errorsBefore = nfmt.GetErrorCount();
    int result = ReadInputFile(input);
    if (result == 0) {
        // Comments go first and upper-casing last; ParseBuilding compares with upper-case words
        // and so depends on UpperCaseLines having run.
        BlankCommentLines();
        CutAtEnd();
        UpperCaseLines();
        result = ParseBuilding();
    }
    // From here on a stage starts only while result is still 0, so the code returned is that of
    // the first stage that failed.
    if (result == 0) result = nfmt.SortCommandLines();
    if (result == 0) {
        NString message;
        int code = 0;
        // Failure can come back in two ways, and the return value wins over the output code: a
        // return of 0 with code 7 gives result 7.
        const int processed = nfmt.ProcessCommands(1, code, message);
        result = processed != 0 ? processed : code;
        if (result == 0) {
            // Any name that begins with DVX_MATERIAL_ also begins with DVX_ and with the empty
            // text, so the calls go from the narrowest prefix to the widest.
            nfmt.StripAddOrderPrefix(NString("DVX_") + "MATERIAL" + "_");
            nfmt.StripAddOrderPrefix(NString("DVX_"));
            result = nfmt.StripAddOrderPrefix(NString(""));
        }
        if (result == 0) {
            PrintText(NString("Step 5/5\n"));
            result = nfmt.ExecuteDORVEXCommands(output);
        }
        // A failing stage without a message of its own would leave the report silent.
        if (result != 0 && nfmt.GetErrorCount() == errorsBefore)
            AddError(result, message.IsEmpty() ? NString(kConvertContext) : message);
    }
    // Reached on success and on failure alike. The lists have to be merged before PrintReport for
    // their messages to appear in the report.
    GetWarnings().AppendList(nfmt.GetWarnings());
    AddErrorCount(nfmt.GetErrorCount() - errorsBefore);
    GetErrors().AppendList(nfmt.GetErrors());
    PrintReport();
    return result;
}
