// Dorvex's row table: reading and writing files, the row search by number and
// its caches, the common cells of a row, the maxima and the orphan rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "model/NDvxFData.h"
#include "model/NDvxFile.h"
#include "model/NEntityData.h"
#include "tests/NTempFolder.h"

namespace {

// TEST_DATA_DIR is supplied by the build; the input files are read from this folder, while output
// goes to temporary ones.
const std::string kDir = std::string(TEST_DATA_DIR) + "/rowtable/";

// The bytes are read unchanged, so the comparisons cover the line ends too. The refusal tests use
// the fact that a file which was not created reads as empty.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One entity row with its common cells, appended.
void AddRow(NDvxFData& table, const char* key, int number, int handle, int ownerHandle) {
    // kAppendRow adds a row even if the number already stands in the table, so tests can build
    // duplicates.
    table.DefineRow(number, NDvxFData::kAppendRow, "n", key, handle, ownerHandle, "XXXXXXXxX");
}

// A table whose row i holds the number first + i.
NDvxFData NumberedTable(int rows, int first) {
    NDvxFData table;
    for (int i = 0; i < rows; ++i) AddRow(table, "OLFZON", first + i, 120, 121);
    return table;
}

// The numbers come in row order, so comparing two of these lists also reveals rows that changed
// places.
std::vector<int> Numbers(const NDvxFData& table) {
    std::vector<int> numbers;
    for (int row = 0; row < table.GetRowCount(); ++row) numbers.push_back(table.GetCell(row, 1).GetInt());
    return numbers;
}

}  // namespace

TEST(NDvxFDataRead, RefusesFilesItCannotHold) {
    const struct {
        const char* file;
        bool fails;
    } cases[] = {
        {"valid_small_table.txt", false},        {"first_row_without_owner_handle.txt", true},
        {"row_without_number.txt", true},        {"trailing_empty_line.txt", true},
        {"no_number_above_minus_one.txt", true}, {"no_such_file.txt", true},
    };
    for (const auto& c : cases) {
        NDvxFData table;
        // ReadFile returns true on failure, whereas WriteFile returns 0 on success and a non-zero
        // code otherwise.
        EXPECT_EQ(table.ReadFile((kDir + c.file).c_str()), c.fails) << c.file;
    }
}

// The old rows are dropped even when the new file cannot be opened, so a caller cannot go on with
// the previous table after a failure.
TEST(NDvxFDataRead, FailedReadLeavesNothingOfThePreviousTable) {
    NDvxFData table = NumberedTable(5, 1);
    EXPECT_TRUE(table.ReadFile((kDir + "no_such_file.txt").c_str()));
    EXPECT_EQ(table.GetRowCount(), 0);
}

TEST(NDvxFDataRead, HighestNumberBecomesLastNumberAndTheFileWritesBackUnchanged) {
    NDvxFData table;
    ASSERT_FALSE(table.ReadFile((kDir + "valid_small_table.txt").c_str()));
    // New numbers continue from the last number, so after this read the next one taken would be
    // 13.
    EXPECT_EQ(table.GetLastNumber(), 12);
    EXPECT_EQ(table.GetMaxNumber(), 12);
    // The highest handle is looked up in cells 2 and 3 together, the row's own handle and that of
    // its owner.
    EXPECT_EQ(table.GetMaxHandle(), 121);

    const NTempFolder folder("rows_round_trip");
    const std::string out = folder.File("rows_round_trip.txt");
    ASSERT_EQ(table.WriteFile(out.c_str()), 0);
    EXPECT_EQ(ReadBytes(out), ReadBytes(kDir + "valid_small_table.txt"));
}

TEST(NDvxFDataWrite, RefusesTablesTheReaderCouldNotReadBack) {
    const NTempFolder folder("rows_refused");
    const std::string out = folder.File("rows_refused.txt");

    NDvxFData wide = NumberedTable(2, 1);
    // Cell 99 is the hundredth; the cells between the common ones and it are filled in empty and
    // count as well. Row 0 is in order, yet the whole table is refused.
    wide.SetCell(1, 99, "last");  // 100 cells
    EXPECT_EQ(wide.WriteFile(out.c_str()), NTableFile::kTooManyCells);

    NDvxFData tall;
    // One cell in row kMaxLines - 1 makes a table of kMaxLines rows, which is already one too
    // many.
    tall.SetCell(NTableFile::kMaxLines - 1, 0, "I");
    EXPECT_EQ(tall.WriteFile(out.c_str()), NTableFile::kTooManyLines);
    EXPECT_TRUE(ReadBytes(out).empty());

    // A line counts its tabs; the longest one the reader takes is written, one
    // character more refuses the whole table, its earlier rows included.
    NDvxFData longest = NumberedTable(3, 1);
    const int last = longest.GetCellCount(2);
    // Row 2 has nine cells, so `last` is 9 and the line will hold nine tabs. Its texts OLFZON, 3,
    // 120, 121, XXXXXXXxX, -1, -1, x and n add 28 characters, which makes 37; the new cell gets
    // kMaxLineLength - 37.
    int others = last;  // the tabs, the new last cell's included
    for (int c = 0; c < last; ++c) others += longest.GetCell(2, c).GetLength();
    const int text = NTableFile::kMaxLineLength - others;
    longest.SetCell(2, last, NString(std::string(static_cast<size_t>(text), 'a').c_str()));
    ASSERT_EQ(longest.WriteFile(out.c_str()), 0);
    NDvxFData reread;
    ASSERT_EQ(reread.ReadDataFromFile(out.c_str()), 0);
    EXPECT_EQ(reread.GetCell(2, last).GetLength(), text);
    // The successful write left a file. Without removing it, the check below that nothing was
    // written would find the old bytes.
    std::remove(out.c_str());
    longest.AppendToCell(2, last, "a");
    EXPECT_EQ(longest.WriteFile(out.c_str()), NTableFile::kLineTooLong);
    EXPECT_TRUE(ReadBytes(out).empty());

    EXPECT_NE(NumberedTable(2, 1).WriteFile("/no/such/directory/rows.txt"), 0);
}

TEST(NDvxFDataFind, ProbesAroundTheLastPositionBeforeTakingTheFirstRowOfTheTable) {
    // Number 5 stands twice: which row answers shows whether a probe or the
    // search from the top found it.
    NDvxFData table = NumberedTable(60, 1000);
    // Row 2 is far from the hints used for number 5, so it can answer just through the search from
    // the top; row 30 can answer through a probe.
    table.SetCell(2, 1, "5");
    table.SetCell(30, 1, "5");
    table.SetCell(11, 1, "6");
    table.SetCell(1, 1, "6");

    EXPECT_EQ(table.FindRowByNumber(5, 20), 30);  // hint + 10, the last probe
    // Hint -1 means no hint, and the search starts around row 30, where the previous call found
    // its number. The result thus depends on the order of these calls.
    EXPECT_EQ(table.FindRowByNumber(5, -1), 30);  // the remembered position
    // From 39, row 30 is nine rows back. The probes reach ten rows forward but not that far back,
    // so the search from the top answers with row 2.
    EXPECT_EQ(table.FindRowByNumber(5, 39), 2);   // hint - 9 is never probed
    EXPECT_EQ(table.FindRowByNumber(5, 40), 2);

    // Found at 10, then no hint: rows 9, 8, 10, 7 and 11 are probed.
    EXPECT_EQ(table.FindRowByNumber(1010, 10), 10);
    // Number 6 also stands in row 1. The answer 11 shows that a probe next to the remembered row
    // 10 came before the search from the top.
    EXPECT_EQ(table.FindRowByNumber(6, -1), 11);

    EXPECT_EQ(table.FindRowByNumber(4242, 0), -1);
    // Only the exact decimal text matches.
    table.SetCell(50, 1, "007");
    // The hint points straight at the row, and still "007" does not match, because the texts are
    // compared and not their values.
    EXPECT_EQ(table.FindRowByNumber(7, 50), -1);
}

TEST(NDvxFDataFind, AnswersStayRightWhenNumbersChangeAndRowsMove) {
    NDvxFData table = NumberedTable(60, 100);
    // Row 50 is out of reach of the probes from hint 0, so this answer comes from the search over
    // the table, whose cache the following changes must keep right.
    EXPECT_EQ(table.FindRowByNumber(150, 0), 50);

    table.SetCell(50, 1, "777");
    // The old number must be forgotten and the new one known after a single SetCell; a stale cache
    // entry would still lead to row 50.
    EXPECT_EQ(table.FindRowByNumber(150, 0), -1);
    EXPECT_EQ(table.FindRowByNumber(777, 0), 50);

    table.RemoveRow(10);
    // Removing row 10 moves the rows behind it up by one, so 777 goes from 50 to 49, and number
    // 110 has gone with its row.
    EXPECT_EQ(table.FindRowByNumber(777, 0), 49);
    EXPECT_EQ(table.FindRowByNumber(110, 0), -1);

    table.SwapRows(0, 40);
    // Number 100 started in row 0 and is now in row 40, which lies too far back from hint 55 to be
    // probed.
    EXPECT_EQ(table.FindRowByNumber(100, 55), 40);

    // A second row of a number before the first one takes over, and gives way again.
    table.SetCell(5, 1, "777");
    // Neither row 5 nor row 49 is near hint 30, so the first row from the top has to win.
    EXPECT_EQ(table.FindRowByNumber(777, 30), 5);
    table.SetCell(5, 1, "106");
    EXPECT_EQ(table.FindRowByNumber(777, 30), 49);

    // The table has 59 rows here, too few for orphan rows to be removed; the call must leave the
    // caches usable before the table is emptied.
    table.RemoveOrphanRows(0);
    table.DeleteAllRows();
    EXPECT_EQ(table.FindRowByNumber(777, 0), -1);
}

// The cases share one table and build on each other. The first one appends a second number 3 in
// row 4, and the later rows 5 to 8 count from there, so the order of the cases matters.
TEST(NDvxFDataDefine, ChoosesTheRowAndWritesTheCommonCells) {
    NDvxFData table = NumberedTable(4, 1);  // numbers 1 to 4 in rows 0 to 3
    const struct {
        const char* what;
        int number;
        int hint;
        int row;
    } cases[] = {
        {"append hint", 3, NDvxFData::kAppendRow, 4},
        {"existing number", 3, 0, 2},
        {"unknown number", 99, 0, 5},
        {"number of the Version row", 1, 0, 6},
        {"number zero", 0, 2, 7},
        {"negative number", -4, 2, 8},
    };
    int rows = table.GetRowCount();
    for (const auto& c : cases) {
        // The output is captured because DefineRow prints a message for numbers of 0 or less, and
        // still appends a row for them.
        testing::internal::CaptureStdout();
        const int row = table.DefineRow(c.number, c.hint, "Wall", "OSFWAL", 120, 125, "XXXXXXXxX");
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(row, c.row) << c.what;
        EXPECT_EQ(printed, c.number <= 0 ? "Pb NDvxFData::DefineRow\n" : "") << c.what;
        // Row 2 is the existing row being rewritten; in the other cases the table grows by one.
        if (row != 2) ++rows;
        EXPECT_EQ(table.GetRowCount(), rows) << c.what;
    }

    // Row 2 was built as OLFZON with owner handle 121, so these texts show that its cells were
    // overwritten. Cells 5 to 7 get -1, -1 and x without being passed in, and the name comes last.
    const char* expected[] = {"OSFWAL", "3", "120", "125", "XXXXXXXxX", "-1", "-1", "x", "Wall"};
    ASSERT_EQ(table.GetCellCount(2), 9);
    for (int cell = 0; cell < 9; ++cell)
        EXPECT_STREQ(table.GetCell(2, cell).GetText(), expected[cell]) << cell;

    const int element = table.DefineRow(50, NDvxFData::kAppendRow, "", "ENDFIC", 125, -1, "XXXXXXXxX");
    // For this element key cell 4 gets "u", although a flag text was passed.
    EXPECT_STREQ(table.GetCell(element, 4).GetText(), "u");
}

TEST(NDvxFDataDefine, TabsAndLineBreaksInTextsBecomeBlanks) {
    NDvxFData table;
    const int row = table.DefineRow(7, NDvxFData::kAppendRow, "a\tb\r\nc", "OLFZON", 120, 121, "XXXXXXXxX");
    table.SetCell(row, 9, "x\ty");
    table.AppendToCell(row, 9, "\n");
    // Tabs separate the cells and line breaks the rows of the file, so they must not stay inside a
    // text. One blank replaces one character: "\r\n" becomes two blanks.
    EXPECT_STREQ(table.GetCell(row, 8).GetText(), "a b  c");
    EXPECT_STREQ(table.GetCell(row, 9).GetText(), "x y ");
    // A cell that holds a break (as a CR inside a line read from a file does)
    // is cleaned when the same text is written again.
    table.NTableFile::SetCell(row, 10, NString("p\rq"));
    // The call before this one names the base class and so stores the text uncleaned. If the equal
    // text were skipped as unchanged, the break would stay in the cell.
    table.SetCell(row, 10, "p\rq");
    EXPECT_STREQ(table.GetCell(row, 10).GetText(), "p q");
    // Cutting the row to ten cells removes cell 10, so the expected line below ends with cell 9
    // and its trailing blank.
    table.SetColumnCount(10, row);

    const NTempFolder folder("rows_blanks");
    const std::string out = folder.File("rows_blanks.txt");
    ASSERT_EQ(table.WriteFile(out.c_str()), 0);
    EXPECT_EQ(ReadBytes(out), "OLFZON\t7\t120\t121\tXXXXXXXxX\t-1\t-1\tx\ta b  c\tx y \r\n");
}

TEST(NDvxFDataMaxima, EdgeValues) {
    NDvxFData table;
    EXPECT_EQ(table.GetMaxNumber(), -1);
    EXPECT_EQ(table.GetMaxHandle(), -1);

    AddRow(table, "OLFZON", 40, 120, 130);
    AddRow(table, "OLFZON", 41, 120, 121);
    EXPECT_EQ(table.GetMaxNumber(), 41);
    // The 130 is an owner handle in cell 3; no row has it as its own handle.
    EXPECT_EQ(table.GetMaxHandle(), 130);

    // Lowering the maximum itself, or removing its row, brings the next one up.
    table.SetCell(1, 1, "3");
    table.SetCell(0, 3, "125");
    EXPECT_EQ(table.GetMaxNumber(), 40);
    EXPECT_EQ(table.GetMaxHandle(), 125);
    // What remains is the former row 1 with number 3 and handles 120 and 121, now as row 0.
    table.RemoveRow(0);
    EXPECT_EQ(table.GetMaxNumber(), 3);
    EXPECT_EQ(table.GetMaxHandle(), 121);

    // A row without cell 1 makes the highest number unknown.
    table.AppendRow();
    EXPECT_EQ(table.GetMaxNumber(), -1);
    table.SetCell(1, 0, "I");
    EXPECT_EQ(table.GetMaxNumber(), -1);
    table.SetCell(1, 4, "x");  // cells 1 to 3 now exist, empty
    // A cell 1 that exists but is empty no longer makes the number unknown; it simply does not
    // raise the maximum.
    EXPECT_EQ(table.GetMaxNumber(), 3);
}

TEST(NDvxFDataMaxima, CachesAgreeWithTheRowsAfterAnySequenceOfChanges) {
    // The fixed seed gives the same sequence in each run, so the step printed with a failure can
    // be reached again.
    std::mt19937 random(20261231);
    // The texts mix numbers with "", "x" and "007". The last counts as 7 for the maximum but is
    // not found as number 7.
    const char* texts[] = {"", "-1", "0", "5", "64", "120", "121", "007", "x", "300"};
    NDvxFData table = NumberedTable(20, 1);
    for (int step = 0; step < 1500; ++step) {
        const int rows = table.GetRowCount();
        switch (random() % 8) {
            case 0:
                // The range is one wider than the table, so indices just past the end and calls on
                // an empty table occur too.
                table.RemoveRow(static_cast<int>(random() % (rows + 1)));
                break;
            case 1:
                table.SwapRows(static_cast<int>(random() % (rows + 1)),
                               static_cast<int>(random() % (rows + 1)));
                break;
            case 2:
                table.AppendRow();
                break;
            case 3:
                // Cutting a row to 0 or 1 columns takes away its cell 1, which produces the rows
                // without a number checked below.
                table.SetColumnCount(static_cast<int>(random() % 5), static_cast<int>(random() % (rows + 1)));
                break;
            case 4:
                AddRow(table, "OLFZON", static_cast<int>(random() % 400), 120,
                       static_cast<int>(random() % 200));
                break;
            default:
                // Rows up to two past the end are set as well, so SetCell also makes the table
                // grow. Three of the eight draws end up here.
                table.SetCell(static_cast<int>(random() % (rows + 3)), static_cast<int>(random() % 6),
                              texts[random() % std::size(texts)]);
        }

        // The expected values are worked out anew from the cells after each change, without using
        // the caches under test.
        int maxNumber = -1, maxHandle = -1;
        bool lacking = false;
        for (int row = 0; row < table.GetRowCount(); ++row) {
            if (!table.HasCell(row, 1))
                lacking = true;
            else
                maxNumber = std::max(maxNumber, table.GetCell(row, 1).GetInt());
            // Missing handle cells are passed over, whereas a single row without cell 1 turns the
            // highest number into -1.
            for (int c = 2; c <= 3; ++c)
                if (table.HasCell(row, c)) maxHandle = std::max(maxHandle, table.GetCell(row, c).GetInt());
        }
        ASSERT_EQ(table.GetMaxNumber(), table.GetRowCount() == 0 || lacking ? -1 : maxNumber) << step;
        ASSERT_EQ(table.GetMaxHandle(), maxHandle) << step;

        const int number = static_cast<int>(random() % 400);
        const NString text(number);
        int first = -1;
        for (int row = 0; row < table.GetRowCount() && first < 0; ++row)
            if (table.GetCell(row, 1).IsEqual(text)) first = row;
        // The hints run from -5 to 34, so negative hints and hints beyond the last row are covered
        // too.
        const int found = table.FindRowByNumber(number, static_cast<int>(random() % 40) - 5);
        // With duplicates a probe may answer with a later row than `first`, so the test asks for a
        // row with the right text and not for that very row.
        if (first < 0)
            ASSERT_EQ(found, -1) << step;
        else
            ASSERT_TRUE(found >= 0 && table.GetCell(found, 1).IsEqual(text)) << step;
    }
}

TEST(NDvxFDataOrphans, RemovesOnlyUnownedGroupRowsFromRow80On) {
    struct TailRow {
        int number;
        int handle;
        int owner;
    };
    // With 85 filler rows the tail starts at row 85. An owner handle counts wherever it stands:
    // named in row 3 it keeps handle 120, and named in row 86 it keeps handle 140 of row 85, while
    // row 86 itself goes because nothing names its 120.
    const struct {
        const char* what;
        int fillerRows;     // rows 0.. with handle and owner handle -1
        int ownerInFiller;  // an owner handle named before row 80, 0 for none
        std::vector<TailRow> tail;
        int firstRow;
        std::vector<int> removed;
    } cases[] = {
        {"fewer than 81 rows", 79, 0, {{500, 130, -1}}, 0, {}},
        {"unowned group rows",
         85,
         0,
         {{500, 130, -1}, {501, 130, -1}, {502, 130, -1}, {503, 130, -1}, {504, 130, -1}},
         0,
         {500, 501, 502, 503, 504}},
        {"group owned before row 80", 85, 120, {{500, 120, -1}, {501, 130, -1}}, 0, {501}},
        {"group owned by a later row", 85, 0, {{500, 140, -1}, {501, 120, 140}}, 0, {501}},
        {"handles below 100 stay",
         85,
         0,
         {{500, 64, -1}, {501, 73, -1}, {502, 50, -1}, {503, 99, -1}},
         0,
         {}},
        {"first row beyond 80", 85, 0, {{500, 130, -1}, {501, 130, -1}}, 86, {501}},
    };
    for (const auto& c : cases) {
        NDvxFData table;
        // The filler rows have handle -1, so they stay even where they stand at row 80 or later.
        // Row 3 is the one that can name an owner handle.
        for (int i = 0; i < c.fillerRows; ++i)
            AddRow(table, "ITXXXX", i + 1, -1, i == 3 && c.ownerInFiller ? c.ownerInFiller : -1);
        for (const TailRow& row : c.tail) AddRow(table, "OLFZON", row.number, row.handle, row.owner);

        // The expected list is taken before the removal, so it also checks that the remaining rows
        // keep their order. With first row 86, number 500 in row 85 stays and 501 is removed.
        std::vector<int> expected = Numbers(table);
        for (int number : c.removed) expected.erase(std::find(expected.begin(), expected.end(), number));
        table.RemoveOrphanRows(c.firstRow);
        EXPECT_EQ(Numbers(table), expected) << c.what;
        // The highest number must follow the removal: when 500 to 504 go, it falls back to 85, the
        // last filler row.
        EXPECT_EQ(table.GetMaxNumber(), *std::max_element(expected.begin(), expected.end())) << c.what;
    }
}

TEST(NDvxFDataRows, HandlesFamiliesAndNumbers) {
    NDvxFData table;
    AddRow(table, "ITXVRS", 1, -1, -1);
    AddRow(table, "MBMBMT", 10, 64, -1);
    AddRow(table, "GELTAI", 11, 73, -1);
    AddRow(table, "MBMGLS", 12, 64, -1);
    AddRow(table, "QXXXXX", 13, 64, -1);
    // Rows are counted by their own handle whatever their key, so the unknown key QXXXXX counts
    // here although it has no family below.
    EXPECT_EQ(table.CountRowsWithHandle(64), 3);
    NArray<int> numbers;
    table.CollectNumbersByHandle(64, numbers);
    ASSERT_EQ(numbers.GetCount(), 3);
    EXPECT_EQ(numbers[0], 10);
    EXPECT_EQ(numbers[1], 12);
    EXPECT_EQ(numbers[2], 13);
    // The array still holds three numbers from the call before; a search without a match has to
    // empty it.
    table.CollectNumbersByHandle(5, numbers);
    EXPECT_EQ(numbers.GetCount(), 0);

    const struct {
        int number;
        int family;
    } families[] = {{10, 0}, {11, 3}, {13, -1}, {1, -1}, {99, -1}};
    // The result -1 covers three cases: a key of no family (13 and 1) and a number without a row
    // (99).
    for (const auto& f : families) EXPECT_EQ(table.GetFamilyOfNumber(f.number, -1), f.family) << f.number;
}

TEST(NDvxFDataRows, NumbersStopBelowTheLimitTheReaderAccepts) {
    NDvxFData table;
    table.SetLastNumber(NDvxFData::kMaxNumber - 1);
    // The limit itself is still given out. After that the answer is -1 and the last number stays
    // where it is, so repeated calls do not run past it.
    EXPECT_EQ(table.TakeNextNumber(), NDvxFData::kMaxNumber);
    EXPECT_EQ(table.TakeNextNumber(), -1);
    EXPECT_EQ(table.GetLastNumber(), NDvxFData::kMaxNumber);
}

TEST(NDvxFDataRows, ReadEntityFromRowTakesTheCommonCells) {
    NDvxFData table;
    AddRow(table, "ITXVRS", 1, -1, -1);
    table.DefineRow(8, NDvxFData::kAppendRow, "Zone_8", "OLFZON", 120, 121, "101");
    AddRow(table, "OSFWAL", 9, 121, 122);
    // The first argument is the number of cells to keep, the second the row. Key and number
    // remain, so the row can still be found by number 9.
    table.SetColumnCount(2, 2);  // a damaged row: cells 2 to 8 missing

    NEntityData entity;
    // The result is the row in which the number was found, not a success flag; -1 means there is
    // none.
    EXPECT_EQ(table.ReadEntityFromRow(8, &entity), 1);
    EXPECT_STREQ(entity.GetKey().GetText(), "OLFZON");
    EXPECT_EQ(entity.GetHandle(), 120);
    EXPECT_EQ(entity.GetOwnerHandle(), 121);
    // The short flag text "101" is translated and filled up: 1 becomes X, 0 becomes x, and the six
    // missing places become X.
    EXPECT_STREQ(entity.GetFlagText().GetText(), "XxXXXXXXX");
    EXPECT_STREQ(entity.GetName().GetText(), "Zone_8");
    EXPECT_EQ(entity.GetNumber(), 8);
    EXPECT_EQ(entity.GetRow(), 1);

    NEntityData damaged;
    EXPECT_EQ(table.ReadEntityFromRow(9, &damaged), 2);
    EXPECT_TRUE(damaged.GetName().IsEmpty());
    // A missing handle cell reads as 0 and not as -1, so a damaged row differs here from a row
    // without a handle.
    EXPECT_EQ(damaged.GetHandle(), 0);

    NEntityData missing;
    EXPECT_EQ(table.ReadEntityFromRow(77, &missing), -1);
    EXPECT_EQ(missing.GetNumber(), -1);
}

// The version is the part before the point times 100 plus the first digit after it: "6.50g" gives
// 6 * 100 + 5 = 605, not 650. Without a digit after the point, as in "6.", the text is malformed
// and gives 0.
TEST(NDvxFile, VersionNumberOfVersionTexts) {
    const struct {
        const char* text;
        int version;
        bool malformed;
    } cases[] = {
        {"6.50g", 605, false}, {"6.4x", 604, false}, {"6.4", 604, false}, {"5.9b", 509, false},
        {"6.", 0, true},       {"", 0, true},        {"abc", 0, true},
    };
    for (const auto& c : cases) {
        // The flag starts with the opposite of the expected value, so the function has to set it
        // for good texts as well as for malformed ones.
        bool malformed = !c.malformed;
        EXPECT_EQ(VersionNumberFromText(c.text, &malformed), c.version) << c.text;
        EXPECT_EQ(malformed, c.malformed) << c.text;
    }
}
