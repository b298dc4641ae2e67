// The NFMT reader: comments, EXIT, the preprocessor, the stored form of a line,
// its failures with their messages, and the word functions of a line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "converter/NNFmtData.h"
#include "tests/NTempFolder.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// These inputs are stored files, for cases where the exact bytes matter, such as tabs and carriage
// returns.
NString Fixture(const char* name) {
    return NString((std::string(TEST_DATA_DIR) + "/reader/" + name).c_str());
}

// First cells of the table; a row of several cells shows as its cells joined by '|'.
Lines Content(const NTableFile& table) {
    // A row without cells and a row with one empty cell both show as an empty text, so this form
    // cannot tell them apart.
    Lines lines;
    for (int r = 0; r < table.GetRowCount(); ++r) {
        std::string line;
        for (int c = 0; c < table.GetCellCount(r); ++c) {
            if (c > 0) line += '|';
            line += table.GetCellText(r, c).GetText();
        }
        lines.push_back(line);
    }
    return lines;
}

class NNFmtReaderFiles : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeTempFolder("nfmt_reader");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The counter gives each file of a test its own path, so a second Write does not overwrite the
    // first. The stream is closed at the end of its statement, before the reader opens the file.
    NString Write(const std::string& content) {
        const fs::path path = m_dir / ("case" + std::to_string(m_next++) + ".txt");
        std::ofstream(path, std::ios::binary) << content;
        return NString(path.string().c_str());
    }

    fs::path m_dir;
    int m_next = 0;
};

// The content is a whole input file, and expected is the table left after a successful read.
struct ReadCase {
    const char* what;
    const char* content;
    Lines expected;
};

// In the case with nested lines, #IF B is false and the skipped part is not parsed, so #IF C opens
// nothing. The #ELSE after it therefore belongs to #IF B, and LET Y is kept. EXIT is compared
// before the line is trimmed: "EXIT " does not end the file, yet it is stored as "EXIT". An #ENDIF
// is compared without its comment when it closes a skipped block, so "#ENDIF // x" counts there
// and "#ENDIF A" does not.
const ReadCase kReadCases[] = {
    {"comments and blank lines only", "// a\n\n   \n   // b\n", {}},
    {"a line is stored without comment, trimmed, without blanks after its first '('",
     "  LET W1 = WALL( Z1 ; P1 ) // wall\n  LET W 1 = X  \n", {"LET W1 = WALL(Z1;P1)", "LET W 1 = X"}},
    {"EXIT alone ends the file", "LET A = LENGTH(1)\nEXIT\nLET B = LENGTH(2)\n", {"LET A = LENGTH(1)"}},
    {"EXIT with a blank or a comment is an ordinary line", "EXIT \nEXIT //x\nLET A = LENGTH(1)\n",
     {"EXIT", "EXIT", "LET A = LENGTH(1)"}},
    {"commas are kept", "LET A = LENGTH(1,5)\n", {"LET A = LENGTH(1,5)"}},
    {"#IF DEFINED(A)", "#DEFINE A\n#IF DEFINED(A)\nLET X = LENGTH(1)\n#ENDIF\n", {"LET X = LENGTH(1)"}},
    {"#IF A", "#DEFINE A\n#IF A\nLET X = LENGTH(1)\n#ENDIF\n", {"LET X = LENGTH(1)"}},
    {"#IFDEFINED (A)", "#DEFINE A\n#IFDEFINED (A)\nLET X = LENGTH(1)\n#ENDIF\n", {"LET X = LENGTH(1)"}},
    {"conditions are case-sensitive", "#DEFINE a\n#IF A\nLET X = LENGTH(1)\n#ENDIF\n", {}},
    {"#DEFINE A 5 defines 'A 5', not A",
     "#DEFINE A 5\n#IF A\nLET X = LENGTH(1)\n#ENDIF\n#IF A 5\nLET Y = LENGTH(2)\n#ENDIF\n", {"LET Y = LENGTH(2)"}},
    {"a definition after the #IF does not count", "#IF A\nLET X = LENGTH(1)\n#ENDIF\n#DEFINE A\n", {}},
    {"#ENDIF with a comment ends a skipped block", "#IF B\nLET X = LENGTH(1)\n#ENDIF // x\nLET Y = LENGTH(2)\n",
     {"LET Y = LENGTH(2)"}},
    {"#ENDIF A does not end it; the open block runs to the end", "#IF B\nLET X = LENGTH(1)\n#ENDIF A\nLET Y = LENGTH(2)\n",
     {}},
    {"a skipped block is not examined for tabs, EXIT or nested #IF",
     "#IF B\nbad\tline\nEXIT\n#IF C\n#ELSE\nLET Y = LENGTH(2)\n#ENDIF\n", {"LET Y = LENGTH(2)"}},
    {"a true #IF keeps its lines and drops the #ELSE branch",
     "#DEFINE A\n#IF A\nLET X = LENGTH(1)\n#ELSE\nLET X = LENGTH(2)\n#ENDIF\nLET Z = LENGTH(3)\n",
     {"LET X = LENGTH(1)", "LET Z = LENGTH(3)"}},
    {"a false #IF keeps only the #ELSE branch",
     "#IF A\nLET X = LENGTH(1)\n#ELSE\nLET X = LENGTH(2)\n#ENDIF\nLET Z = LENGTH(3)\n",
     {"LET X = LENGTH(2)", "LET Z = LENGTH(3)"}},
    {"the #ELSE branch of a true #IF ends only at an exact #ENDIF",
     "#DEFINE A\n#IF A\nLET X = LENGTH(1)\n#ELSE\nLET X = LENGTH(2)\n#ENDIF A\n#ENDIF\nLET Z = LENGTH(3)\n",
     {"LET X = LENGTH(1)", "LET Z = LENGTH(3)"}},
    {"a false #IF inside a true one closes before the outer #ELSE",
     "#DEFINE A\n#IF A\n#IF B\nLET X = LENGTH(1)\n#ELSE\nLET X = LENGTH(2)\n#ENDIF\n#ELSE\nLET X = LENGTH(3)\n#ENDIF\n",
     {"LET X = LENGTH(2)"}},
};

TEST_F(NNFmtReaderFiles, PreprocessedTables) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.what);
        NTableFile table;
        // The start values show what a successful read writes: the code must change from -1 to 0,
        // while the message must keep its text.
        int code = -1;
        NString message("untouched");
        EXPECT_EQ(NNFmtData::ReadNFMTFile(1, Write(c.content), table, code, message), 0);
        EXPECT_EQ(code, 0);
        EXPECT_STREQ(message.GetText(), "untouched");
        EXPECT_EQ(Content(table), c.expected);
    }
}

// The first read defines A and the second tests it. If definitions outlived a read, LET X would
// appear in the table.
TEST_F(NNFmtReaderFiles, DefinitionsLastForOneRead) {
    NTableFile table;
    int code = 0;
    NString message;
    NNFmtData::ReadNFMTFile(1, Write("#DEFINE A\n"), table, code, message);
    NNFmtData::ReadNFMTFile(1, Write("#IF A\nLET X = LENGTH(1)\n#ENDIF\n"), table, code, message);
    EXPECT_EQ(Content(table), Lines{});
}

// The two files exercise both sides of one condition: with the define the length is given as 2,
// without it as 6.56.
TEST(NNFmtReader, MetricExampleWithAndWithoutItsDefine) {
    struct {
        const char* file;
        Lines expected;
    } const cases[] = {
        {"metric_branch_chosen_by_define.txt", {"LET L1 = LENGTH(2)"}},
        {"imperial_branch_without_define.txt", {"LET L1 = LENGTH(6.56)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        NTableFile table;
        int code = -1;
        NString message;
        EXPECT_EQ(NNFmtData::ReadNFMTFile(1, Fixture(c.file), table, code, message), 0);
        EXPECT_EQ(Content(table), c.expected);
    }
}

// With "\r" left on the line, EXIT would no longer match exactly and the read would run on past
// it. The expected texts would also carry the extra character.
TEST(NNFmtReader, CarriageReturnsAreNotPartOfALine) {
    NTableFile table;
    int code = -1;
    NString message;
    EXPECT_EQ(NNFmtData::ReadNFMTFile(1, Fixture("crlf_lines_with_exit.txt"), table, code, message), 0);
    EXPECT_EQ(Content(table), (Lines{"LET A = LENGTH(1)", "LET B = LENGTH(2)"}));
}

TEST(NNFmtReader, FailuresWithTheirMessages) {
    struct {
        const char* file;
        uint8_t french;
        int code;
        const char* message;
        Lines left;  // what the table keeps: the lines processed, then the rows from the failing one on
    } const cases[] = {
        {"tab_inside_comment.txt", 1, 9999,
         "Le fichier contient des caract\xE8res de tabulation dans la ligne 2",
         {"LET A = LENGTH(1)", "LET B = LENGTH(2)", "LET C = LENGTH(3) // a|b", "LET D = LENGTH(4)"}},
        {"tab_inside_comment.txt", 0, 9999, "The file contains tabs in line 2",
         {"LET A = LENGTH(1)", "LET B = LENGTH(2)", "LET C = LENGTH(3) // a|b", "LET D = LENGTH(4)"}},
        // The table reader refuses the line; the read must not end there as if the file did.
        {"line_of_hundred_cells_in_skipped_block.txt", 0, 9999, "The file contains tabs in line 1",
         {"LET A = LENGTH(1)", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        NTableFile table;
        // The code starts at 0 here, unlike in the tests of successful reads, so a reader that
        // forgot to set it would be noticed.
        int code = 0;
        NString message;
        EXPECT_EQ(NNFmtData::ReadNFMTFile(c.french, Fixture(c.file), table, code, message), c.code);
        EXPECT_EQ(code, c.code);
        EXPECT_STREQ(message.GetText(), c.message);
        EXPECT_EQ(Content(table), c.left);
    }
}

TEST_F(NNFmtReaderFiles, RefusedLineAtTopLevelGivesItsKeptPosition) {
    // 99 tabs separate 100 cells, which the table reader refuses as one line.
    const std::string hundredCells = std::string(99, '\t');
    NTableFile table;
    int code = 0;
    NString message;
    const NString path = Write("// head\nLET A = LENGTH(1)\n" + hundredCells + "\nLET B = LENGTH(2)\n");
    EXPECT_EQ(NNFmtData::ReadNFMTFile(0, path, table, code, message), 9999);
    // The line is the third of the file, but the comment line has been dropped by then. LET A is
    // at 0, so the refused line is reported as 1.
    EXPECT_STREQ(message.GetText(), "The file contains tabs in line 1");
}

TEST(NNFmtReader, MissingFile) {
    NTableFile table;
    int code = 0;
    NString message;
    const NString path("/nonexistent/house.txt");
    // The message of this failure is the same text for both values of the language flag.
    for (uint8_t french : {0, 1}) {
        EXPECT_EQ(NNFmtData::ReadNFMTFile(french, path, table, code, message), 18254);
        EXPECT_EQ(code, 18254);
        EXPECT_STREQ(message.GetText(), "/nonexistent/house.txt: file doesn't exist");
    }
}

// Files the table reader refuses say why: a folder is no file, and a file of
// the line limit or more is too long, not empty.
TEST_F(NNFmtReaderFiles, RefusedFilesSayWhy) {
    const NString folder(m_dir.string().c_str());
    // The file holds exactly kMaxLines line ends and nothing else. It is the smallest file that is
    // refused, which matches the "32600 lines or more" of the message.
    const NString longFile = Write(std::string(NTableFile::kMaxLines, '\n'));
    const struct {
        NString path;
        uint8_t french;
        int code;
        std::string message;
    } cases[] = {
        {folder, 0, NTableFile::kCannotOpen, m_dir.string() + ": is a folder, not a file"},
        {folder, 1, NTableFile::kCannotOpen, m_dir.string() + " : est un dossier, pas un fichier"},
        {longFile, 0, NTableFile::kTooManyLines,
         std::string(longFile.GetText()) + ": file is too long (32600 lines or more)"},
        {longFile, 1, NTableFile::kTooManyLines,
         std::string(longFile.GetText()) + " : fichier trop long (32600 lignes ou plus)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        NTableFile table;
        int code = 0;
        NString message;
        // The return value and the code parameter must agree, and both pass on the table reader's
        // own code instead of a general one.
        EXPECT_EQ(NNFmtData::ReadNFMTFile(c.french, c.path, table, code, message), c.code);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(std::string(message.GetText()), c.message);
    }
}

// RemoveComment cuts at the first "//" and also drops the blanks before it, but it leaves leading
// blanks, and a line without a comment keeps its trailing ones. CleanCommandLine trims both ends
// as well.
TEST(NNFmtReader, CommentRemoval) {
    struct {
        const char* line;
        const char* withoutComment;
        const char* clean;
    } const cases[] = {
        {"  LET A = B   // c // d", "  LET A = B", "LET A = B"},
        {"LET A = B  ", "LET A = B  ", "LET A = B"},
        {"// all comment", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_STREQ(NNFmtData::RemoveComment(NString(c.line)).GetText(), c.withoutComment);
        EXPECT_STREQ(NNFmtData::CleanCommandLine(NString(c.line)).GetText(), c.clean);
    }
}

// Words are counted from 1 and a run of blanks separates just once. In "LET W1 = WALL(Z1)" the "="
// is word 3, so the call is word 4. Asking beyond the last word gives "?W", except that word 1 of
// a blank text is empty; callers testing for a missing word have to know both.
TEST(NNFmtReader, WordsOfALine) {
    struct {
        const char* text;
        int n;
        const char* word;
    } const cases[] = {
        {"LET W1 = WALL(Z1)", 1, "LET"},
        {"  LET   W1 = WALL(Z1)", 2, "W1"},
        {"LET W1 = WALL(Z1)", 4, "WALL(Z1)"},
        {"A", 2, "?W"},  // beyond the last word
        {"", 1, ""},     // the command word of a comment line
        {"   ", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(GetNthWord(NString(c.text), c.n).GetText(), c.word);
    }
    EXPECT_STREQ(GetFirstWord(NString(" SET X = 1")).GetText(), "SET");
}

// With " = " the name is the word before it. In the lines without it, the name is the text before
// the first '.', provided that a '(' is present: "ZONE1.AREA(12)" gives ZONE1 and "W1.AREA" gives
// nothing. The point of a decimal number counts as well, so "ADD VERTEX(1.5;2;3)" gives "ADD
// VERTEX(1".
TEST(NNFmtReader, NameThatALineDefines) {
    struct {
        const char* line;
        const char* name;
    } const cases[] = {
        {"LET W1 = WALL(Z1)", "W1"},
        {"ZONE1.AREA(12)", "ZONE1"},
        {"ADD VERTEX(1.5;2;3)", "ADD VERTEX(1"},
        {"LET A", ""},
        {"X=1", ""},
        {"W1.AREA", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_STREQ(GetNameFromLine(NString(c.line)).GetText(), c.name);
    }
}

}  // namespace
