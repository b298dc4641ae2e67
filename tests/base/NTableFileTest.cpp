// Table file: what a read makes of lines, cells, commas, line ends and limits;
// markup read line-wise and by elements; writing; and the cell operations.
#include "base/NTableFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/NTempFolder.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

// The tests only read through these paths. Files a test has to write go into the temporary folder
// of NTableFileTemp instead.
NString Fixture(const char* name) {
    return NString((std::string(TEST_DATA_DIR) + "/tablefile/" + name).c_str());
}

// Turns the table into plain strings so that one comparison covers row count, cell counts and
// texts together. A row without cells becomes {}, which differs from {""}, a row holding one empty
// cell; several tests below rest on that difference.
Rows Content(const NTableFile& table) {
    Rows rows;
    for (int r = 0; r < table.GetRowCount(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < table.GetCellCount(r); ++c)
            rows.back().emplace_back(table.GetCellText(r, c).GetText());
    }
    return rows;
}

// Binary mode keeps CR LF as two bytes on every platform, which the checks on written files need.
// A file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Files made at run time, for sizes no fixture should carry.
class NTableFileTemp : public ::testing::Test {
protected:
    // Runs before each test of the fixture, and TearDown removes the folder after it, so no test
    // can count on files from another one.
    void SetUp() override {
        m_dir = MakeTempFolder("tablefile");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before the caller gets the path. Binary mode keeps "\n" as the single byte a test asked for,
    // and an existing file of the same name is replaced.
    NString Write(const char* name, const std::string& bytes) {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return NString(path.string().c_str());
    }
    // Builds the path without creating anything, so it serves for missing files, for output files,
    // and for files that Write made earlier in the same test.
    NString PathOf(const char* name) const { return NString((m_dir / name).string().c_str()); }

    fs::path m_dir;
};

// Puts tabs between cells only and adds no line end: Cells(3) gives "0,5", "1,5" and "2,5" with
// two tabs. The decimal commas let a test see whether the comma rule ran.
std::string Cells(int count) {
    std::string line;
    for (int i = 0; i < count; ++i) line += (i ? "\t" : "") + std::to_string(i) + ",5";
    return line;
}

TEST(NTableFileRead, FixtureFilesGiveTheirRows) {
    struct Case {
        const char* file;
        Rows rows;
    };
    // The comma rule turns only the first comma of a cell into a point: "1,5,6" becomes "1.5,6"
    // and a lone "," becomes ".". An empty line is a row with one empty cell, while an empty file
    // has no rows. LF and CR LF files must give equal rows.
    const Case cases[] = {
        {"table_empty.txt", {}},
        {"table_last_line_without_break.txt", {{"x"}, {"y"}}},
        {"table_cells_and_commas.txt", {{"a", "b", "", "c"}, {"12.5", "1.5,6", ".", "no comma"}}},
        {"table_lf_line_ends.txt", {{"a", "b"}, {""}, {"12.5", "c"}}},
        {"table_crlf_line_ends.txt", {{"a", "b"}, {""}, {"12.5", "c"}}},
    };
    for (const Case& c : cases) {
        NTableFile table;
        EXPECT_EQ(table.ReadDataFromFile(Fixture(c.file)), 0) << c.file;
        EXPECT_EQ(Content(table), c.rows) << c.file;
        EXPECT_EQ(table.GetStatus(), 0) << c.file;
    }
}

TEST(NTableFileRead, WithoutCommaRuleEveryCharacterStays) {
    NTableFile table;
    // Reads the same fixture as above with the comma rule off, so the second row shows the cells
    // as they stand in the file. The -1 in the place of the column limit still lets a row of four
    // cells through.
    ASSERT_EQ(table.ReadDataFromFile(Fixture("table_cells_and_commas.txt"), -1, false), 0);
    EXPECT_EQ(Content(table)[1], (std::vector<std::string>{"12,5", "1,5,6", ",", "no comma"}));
}

TEST(NTableFileRead, ReadReplacesEarlierRows) {
    NTableFile table;
    // Setting row 5 makes six rows, more than the file has lines, so a read that only overwrote
    // rows would leave some behind.
    table.SetCell(5, 0, "old");
    ASSERT_EQ(table.ReadDataFromFile(Fixture("table_last_line_without_break.txt")), 0);
    EXPECT_EQ(Content(table), (Rows{{"x"}, {"y"}}));
}

TEST(NTableFileRead, MissingFileLeavesRowsAndSaysSo) {
    NTableFile table;
    table.SetCell(0, 0, "kept");
    EXPECT_EQ(table.ReadDataFromFile(Fixture("no_such_file.txt")), NTableFile::kCannotOpen);
    // An empty name gives the same result as a file that does not exist, and neither touches the
    // rows.
    EXPECT_EQ(table.ReadDataFromFile(NString()), NTableFile::kCannotOpen);
    EXPECT_EQ(Content(table), (Rows{{"kept"}}));
}

TEST_F(NTableFileTemp, CellLimitStopsWithTheLineNumber) {
    NTableFile ok;
    EXPECT_EQ(ok.ReadDataFromFile(Write("99.txt", Cells(99) + "\n")), 0);
    ASSERT_EQ(ok.GetCellCount(0), 99);
    // Cell 98 is the last of the 99 and was written as "98,5", so the comma rule reaches the end
    // of the longest row accepted here.
    EXPECT_STREQ(ok.GetCellText(0, 98).GetText(), "98.5");

    NTableFile table;
    // The line with 100 cells stands second of three, so the test can see what becomes of the
    // lines before and after it.
    const NString path = Write("100.txt", "1,5\n" + Cells(100) + "\nlast\n");
    EXPECT_EQ(table.ReadDataFromFile(path), NTableFile::kTooManyCells);
    EXPECT_EQ(table.GetStatus(), NTableFile::kTooManyCells);
    // Lines count from 1. The table still has a row for each of the three lines, but the refused
    // line and the one after it have no cells.
    EXPECT_EQ(table.GetErrorLine(), 2);
    // Rows before the line keep their cells, untouched by the comma rule.
    EXPECT_EQ(Content(table), (Rows{{"1,5"}, {}, {}}));

    // The status stays after a later good read.
    EXPECT_EQ(table.ReadDataFromFile(Write("ok.txt", "a\n")), 0);
    // The return value describes the latest read, while GetStatus still holds the earlier failure.
    // A caller judging a single read must use the return value.
    EXPECT_EQ(table.GetStatus(), NTableFile::kTooManyCells);
}

TEST_F(NTableFileTemp, ColumnLimitReplacesTheTablesOwn) {
    const NString path = Write("three.txt", "a\tb\tc\n");
    NTableFile table;
    // The limit is inclusive: three cells pass with a limit of 3 and fail with a limit of 2.
    EXPECT_EQ(table.ReadDataFromFile(path, 3, true), 0);
    EXPECT_EQ(table.ReadDataFromFile(path, 2, true), NTableFile::kTooManyCells);
    EXPECT_EQ(table.GetErrorLine(), 1);
}

TEST_F(NTableFileTemp, LongLinesAreOneRowUpToTheTextLimit) {
    NTableFile table;
    const std::string long1300(1300, 'x');
    ASSERT_EQ(table.ReadDataFromFile(Write("1300.txt", long1300 + "\r\nnext\n")), 0);
    EXPECT_EQ(Content(table), (Rows{{long1300}, {"next"}}));

    const std::string longest(NTableFile::kMaxLineLength, 'y');
    // The limit counts the text without its line end, so exactly kMaxLineLength characters
    // followed by CR LF still fit.
    ASSERT_EQ(table.ReadDataFromFile(Write("max.txt", longest + "\r\n")), 0);
    EXPECT_EQ(table.GetCellText(0, 0).GetLength(), NTableFile::kMaxLineLength);

    // One character more is refused. The short first line makes the reported line number 2.
    EXPECT_EQ(table.ReadDataFromFile(Write("over.txt", "a\n" + longest + "y\n")), NTableFile::kLineTooLong);
    EXPECT_EQ(table.GetErrorLine(), 2);
}

TEST_F(NTableFileTemp, LineCountLimit) {
    struct Case {
        const char* name;
        std::string bytes;
        int count;
        int result;
    };
    // The largest accepted count is kMaxLines - 1. A last line without a break counts too: "a\nb"
    // is two lines, and kMaxLines - 1 breaks followed by "x" reach kMaxLines and are refused.
    const Case cases[] = {
        {"empty", "", 0, 0},
        {"one_lf", "\n", 1, 0},
        {"unterminated", "a\nb", 2, 0},
        {"crlf", "a\r\nb\r\n", 2, 0},
        {"below_limit", std::string(NTableFile::kMaxLines - 1, '\n'), NTableFile::kMaxLines - 1, 0},
        {"at_limit", std::string(NTableFile::kMaxLines, '\n'), -1, NTableFile::kTooManyLines},
        {"unterminated_at_limit", std::string(NTableFile::kMaxLines - 1, '\n') + "x", -1,
         NTableFile::kTooManyLines},
    };
    for (const Case& c : cases) {
        // No case expects 7, so a count left unwritten would show. On failure the count must
        // become -1.
        int count = 7;
        EXPECT_EQ(CountFileLines(Write(c.name, c.bytes), count), c.result) << c.name;
        EXPECT_EQ(count, c.count) << c.name;
    }
    int count = 7;
    EXPECT_EQ(CountFileLines(PathOf("missing"), count), NTableFile::kCannotOpen);
    EXPECT_EQ(count, -1);
    // A folder reads as no file, not as an empty one.
    count = 7;
    EXPECT_EQ(CountFileLines(NString(m_dir.string().c_str()), count), NTableFile::kCannotOpen);
    EXPECT_EQ(count, -1);

    // Uses the files "at_limit" and "below_limit" that the loop above wrote, so those case names
    // must stay as they are. The refused read keeps the one earlier row, and the accepted one
    // replaces it.
    NTableFile table;
    table.SetCell(0, 0, "kept");
    EXPECT_EQ(table.ReadDataFromFile(PathOf("at_limit")), NTableFile::kTooManyLines);
    EXPECT_EQ(table.GetRowCount(), 1);
    EXPECT_EQ(table.ReadDataFromFile(PathOf("below_limit")), 0);
    EXPECT_EQ(table.GetRowCount(), NTableFile::kMaxLines - 1);
}

TEST(NTableFileMarkup, ByTagsGivesOneRowPerElement) {
    struct Case {
        const char* file;
        Rows rows;
    };
    // A row ends where an element closes, by an end tag or by "/>", and takes in the opening tags
    // before it. So "<a><b>x</b></a>" gives "<a><b>x</b>" and then "</a>". The XML declaration
    // closes nothing and stays in front of the first row.
    const Case cases[] = {
        {"markup_nested_on_one_line.xml", {{"<a><b>x</b>"}, {"</a>"}}},
        // A '/' inside an attribute value closes nothing.
        {"markup_slash_inside_tag.xml", {{"<a href=\"x/y\">t</a>"}, {"<img src=\"p/q.png\"/>"}}},
        // CR LF reads as a line feed; commas stay.
        {"markup_crlf_several_per_line.xml",
         {{"<?xml version=\"1.0\"?>\n<root><a>1,5</a>"}, {"<b/>"}, {"</root>"}}},
    };
    for (const Case& c : cases) {
        NTableFile table;
        EXPECT_EQ(table.ReadXmlFileByTags(Fixture(c.file)), 0) << c.file;
        EXPECT_EQ(Content(table), c.rows) << c.file;
    }
    NTableFile table;
    // A missing file gives kFileError here, whereas ReadDataFromFile gives kCannotOpen.
    EXPECT_EQ(table.ReadXmlFileByTags(Fixture("no_such_file.xml")), NTableFile::kFileError);
}

TEST_F(NTableFileTemp, ByTagsDropsAnElementNeverClosed) {
    NTableFile table;
    // The read still succeeds. Neither the text between the elements nor the unclosed "<b>y" makes
    // a row.
    ASSERT_EQ(table.ReadXmlFileByTags(Write("open.xml", "<a>x</a> between <b>y")), 0);
    EXPECT_EQ(Content(table), (Rows{{"<a>x</a>"}}));
}

// The elements refused for their count are handed over, so that the caller
// need not read the file again; a file that fits hands none over.
TEST_F(NTableFileTemp, ReadXmlFileHandsOverTheElementsItRefuses) {
    // One element more than the list of rows can hold, the smallest number that must be refused.
    const int count = NList<NStringArray>::kMaxCount + 1;
    std::string text;
    for (int i = 0; i < count; ++i) text += "<v>" + std::to_string(i) + "</v>\n";
    NTableFile table;
    ASSERT_EQ(table.SetCell(0, 0, NString("kept")), true);
    // The old entry shows that the list is replaced and not added to: the first element handed
    // over must be "<v>0</v>".
    std::vector<std::string> refused{"stale"};
    EXPECT_EQ(table.ReadXmlFile(Write("many.xml", text), refused), NTableFile::kTooManyLines);
    // Must stop the test on failure, since front and back below need a list that is not empty.
    ASSERT_EQ(refused.size(), static_cast<size_t>(count));
    EXPECT_EQ(refused.front(), "<v>0</v>");
    EXPECT_EQ(refused.back(), "<v>" + std::to_string(count - 1) + "</v>");
    EXPECT_EQ(Content(table), (Rows{{"kept"}}));

    // Two elements share this line, so the rows come from reading by elements. The list, still
    // full from the refused read, must be emptied.
    EXPECT_EQ(table.ReadXmlFile(Write("few.xml", "<a>1</a><b>2</b>\n"), refused), 0);
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(Content(table), (Rows{{"<a>1</a>"}, {"<b>2</b>"}}));
}

TEST(NTableFileMarkup, ReadXmlFileFallsBackOnlyForSeveralElementsOnALine) {
    NTableFile lines;
    // The rows show which way was taken: by elements, "<site>" closes nothing and would share a
    // row with the city element, while line-wise it has a row of its own.
    ASSERT_EQ(lines.ReadXmlFile(Fixture("markup_one_element_per_line.xml")), 0);
    // Line-wise, markup keeps its commas.
    EXPECT_EQ(Content(lines), (Rows{{"<site>"}, {"<city name=\"Paris, France\"/>"}, {"</site>"}}));

    NTableFile tags;
    ASSERT_EQ(tags.ReadXmlFile(Fixture("markup_nested_on_one_line.xml")), 0);
    EXPECT_EQ(Content(tags), (Rows{{"<a><b>x</b>"}, {"</a>"}}));

    EXPECT_EQ(tags.ReadXmlFile(Fixture("no_such_file.xml")), NTableFile::kFileError);
}

TEST_F(NTableFileTemp, ReadXmlFileTakesALineBeyondTheTextLimitByTags) {
    const std::string body(NTableFile::kMaxLineLength, 'v');
    NTableFile table;
    ASSERT_EQ(table.ReadXmlFile(Write("long.xml", "<a>" + body + "</a>")), 0);
    ASSERT_EQ(table.GetRowCount(), 1);
    // The 7 extra characters are "<a>" and "</a>". The line limit of ReadDataFromFile does not
    // bind a cell that was read by elements.
    EXPECT_EQ(table.GetCellText(0, 0).GetLength(), NTableFile::kMaxLineLength + 7);
}

TEST_F(NTableFileTemp, WriteEndsLinesWithCrLfAndReadsBack) {
    NTableFile table;
    table.SetCell(0, 0, "a");
    table.SetCell(0, 1, "1.5.6");
    // Setting cell 1 of row 2 also creates row 1 without cells and an empty cell 0 in row 2. These
    // become the blank line and the leading tab in the bytes below.
    table.SetCell(2, 1, "x");
    ASSERT_EQ(table.WriteDataToFile(PathOf("out.txt")), 0);
    EXPECT_EQ(ReadBytes(m_dir / "out.txt"), "a\t1.5.6\r\n\r\n\tx\r\n");

    // A row without cells comes back as one empty cell.
    const Rows expected{{"a", "1.5.6"}, {""}, {"", "x"}};
    NTableFile back;
    ASSERT_EQ(back.ReadDataFromFile(PathOf("out.txt")), 0);
    EXPECT_EQ(Content(back), expected);

    // With true, the first point of a cell is written as a comma: "1.5.6" becomes "1,5.6". Reading
    // turns the first comma back into a point, so both files give the same rows.
    ASSERT_EQ(table.WriteDataToFile(PathOf("comma.txt"), true), 0);
    EXPECT_EQ(ReadBytes(m_dir / "comma.txt"), "a\t1,5.6\r\n\r\n\tx\r\n");
    ASSERT_EQ(back.ReadDataFromFile(PathOf("comma.txt")), 0);
    EXPECT_EQ(Content(back), expected);
}

TEST_F(NTableFileTemp, WriteFailuresAreReported) {
    NTableFile table;
    table.SetCell(0, 0, "a");
    EXPECT_EQ(table.WriteDataToFile(NString()), NTableFile::kEmptyName);
    // The missing folder is not created; the write fails instead.
    EXPECT_EQ(table.WriteDataToFile(PathOf("no_dir/out.txt")), NTableFile::kFileError);
    EXPECT_EQ(table.WriteDataToFile(NString(m_dir.string().c_str())), NTableFile::kFileError);
    // On Linux this device opens normally but refuses the data for lack of space, so the failure
    // shows only once bytes are really written out. Systems without it skip the check.
    if (fs::exists("/dev/full")) {
        EXPECT_EQ(table.WriteDataToFile("/dev/full"), NTableFile::kFileError);
    }
    // The folder is still empty, so the failed writes left nothing behind in it, not even a
    // partial file.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 0);
}

TEST(NTableFileCells, QueriesOnMissingRowsAndCells) {
    NTableFile table;
    // Creates row 0 without cells and row 1 with cells 0 and 1, of which only cell 1 has text.
    table.SetCell(1, 1, "v");
    struct Case {
        int row, column;
        int cellCount;
        bool has, empty;
    };
    // A missing row has a cell count of -1, an existing row without cells has 0. IsCellEmpty is
    // true for missing cells as well, so only HasCell tells the empty cell 1,0 from the absent
    // cell 1,2.
    const Case cases[] = {
        {0, 0, 0, false, true},   {1, 0, 2, true, true},   {1, 1, 2, true, false},  {1, 2, 2, false, true},
        {-1, 0, -1, false, true}, {1, -1, 2, false, true}, {2, 0, -1, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.GetCellCount(c.row), c.cellCount) << c.row << "," << c.column;
        EXPECT_EQ(table.HasCell(c.row, c.column), c.has) << c.row << "," << c.column;
        EXPECT_EQ(table.IsCellEmpty(c.row, c.column), c.empty) << c.row << "," << c.column;
    }
}

TEST(NTableFileCells, ChangingCells) {
    NTableFile table;
    // AppendToCell creates the cell it needs, and cell 0 before it. SetCellText below changes
    // existing cells only and refuses the rest.
    EXPECT_TRUE(table.AppendToCell(0, 1, "a"));
    EXPECT_TRUE(table.AppendToCell(0, 1, "b"));
    EXPECT_FALSE(table.SetCellText(0, 2, "no cell"));
    EXPECT_FALSE(table.SetCellText(3, 0, "no row"));
    EXPECT_TRUE(table.SetCellText(0, 0, "first"));
    // A cell of the row itself, copied into a cell the row must grow for.
    EXPECT_TRUE(table.SetCell(0, 40, table.GetCellText(0, 1)));
    // A negative index and an index equal to kMaxCount are refused for being out of range, and the
    // counts below show that none of these calls made the table grow.
    EXPECT_FALSE(table.SetCell(-1, 0, "x"));
    EXPECT_FALSE(table.SetCell(0, NStringArray::kMaxCount, "x"));
    EXPECT_FALSE(table.SetCell(NList<NStringArray>::kMaxCount, 0, "x"));
    EXPECT_EQ(table.GetRowCount(), 1);
    EXPECT_EQ(table.GetCellCount(0), 41);
    EXPECT_STREQ(table.GetCellText(0, 0).GetText(), "first");
    EXPECT_STREQ(table.GetCellText(0, 1).GetText(), "ab");
    EXPECT_STREQ(table.GetCellText(0, 40).GetText(), "ab");

    EXPECT_EQ(table.AppendRow(), 1);
    // Cuts row 0 from 41 cells to two and leaves row 1 alone; the second argument picks the row.
    // Row 5 does not exist and is refused.
    EXPECT_TRUE(table.SetColumnCount(2, 0));
    EXPECT_FALSE(table.SetColumnCount(2, 5));
    EXPECT_EQ(Content(table), (Rows{{"first", "ab"}, {}}));
    // A row of -1 means every row: each gets three cells, and the added ones are empty.
    EXPECT_TRUE(table.SetColumnCount(3, -1));
    EXPECT_EQ(Content(table), (Rows{{"first", "ab", ""}, {"", "", ""}}));
}

TEST(NTableFileCells, RemovingAndSwappingRows) {
    // Each case gets a fresh table whose rows hold "0", "1" and "2", so a changed order or a lost
    // row can be read off the texts.
    auto three = [] {
        NTableFile table;
        for (int r = 0; r < 3; ++r) table.SetCell(r, 0, NString(r));
        return table;
    };
    struct Case {
        const char* what;
        void (*change)(NTableFile&);
        Rows rows;
    };
    // RemoveRow with an index past the end removes the last row, while a negative index removes
    // nothing. SwapRows does nothing if either index is out of range.
    const Case cases[] = {
        {"remove 0", [](NTableFile& t) { t.RemoveRow(0); }, {{"1"}, {"2"}}},
        {"remove past the end", [](NTableFile& t) { t.RemoveRow(5); }, {{"0"}, {"1"}}},
        {"remove negative", [](NTableFile& t) { t.RemoveRow(-1); }, {{"0"}, {"1"}, {"2"}}},
        {"swap", [](NTableFile& t) { t.SwapRows(2, 0); }, {{"2"}, {"1"}, {"0"}}},
        {"swap past the end", [](NTableFile& t) { t.SwapRows(0, 3); }, {{"0"}, {"1"}, {"2"}}},
        {"swap negative", [](NTableFile& t) { t.SwapRows(-1, 1); }, {{"0"}, {"1"}, {"2"}}},
    };
    for (const Case& c : cases) {
        NTableFile table = three();
        c.change(table);
        EXPECT_EQ(Content(table), c.rows) << c.what;
    }
    NTableFile empty;
    empty.RemoveRow(0);
    EXPECT_EQ(empty.GetRowCount(), 0);
}

}  // namespace
