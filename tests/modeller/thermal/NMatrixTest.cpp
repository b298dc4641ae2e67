// Dense matrices: shape changes, Gauss elimination without row exchanges, the
// LU factors, the symmetry bound, the dump file and the trace print.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "modeller/model/NModelTrace.h"
#include "modeller/thermal/NMatrix.h"
#include "tests/NTempFolder.h"

namespace {

using Rows = std::vector<std::vector<float>>;

// Rows are sized before columns because rows newly made by SetSize have no elements until
// SetColumnCount gives them some. The width comes from the first row, so the others must not be
// longer; an empty list gives a 0 by 0 matrix.
void Fill(NMatrix& m, const Rows& rows) {
    m.SetSize(static_cast<int>(rows.size()));
    m.SetColumnCount(rows.empty() ? 0 : static_cast<int>(rows[0].size()));
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j) m.SetAt(static_cast<int>(i), static_cast<int>(j), rows[i][j]);
}

NFloatVector Vector(std::initializer_list<float> values) {
    NFloatVector v(static_cast<int>(values.size()));
    int i = 0;
    for (float value : values) v[i++] = value;
    return v;
}

// The tolerance is relative plus a small fixed part: about 2.5 for an expected -2.5e6, about
// 1.9e-7 for 1/11. The fixed part keeps an expected 0 from demanding an exact match.
void ExpectNear(float actual, double expected) {
    EXPECT_NEAR(actual, expected, 1e-6 * std::fabs(expected) + 1e-7);
}

TEST(Matrix, SolvesTheWorkedSystemAndOneByOne) {
    struct Case {
        Rows a;
        std::vector<float> b;
        std::vector<double> x;
    };
    // For the first system the determinant is 4 * 3 - 1 * 1 = 11, so x = (3 * 1 - 1 * 2) / 11 and
    // (4 * 2 - 1 * 1) / 11. The pivot -4e-7 must be accepted: the limit applies to its magnitude,
    // and a signed comparison would refuse it.
    const Case cases[] = {
        {{{4, 1}, {1, 3}}, {1, 2}, {1.0 / 11.0, 7.0 / 11.0}},
        {{{2.5f}}, {5}, {2.0}},
        {{{-4e-7f}}, {1}, {-2.5e6}},
        {{{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}}, {1, 0, 1}, {1.0, 1.0, 1.0}},
    };
    for (const Case& c : cases) {
        NMatrix m;
        Fill(m, c.a);
        NFloatVector b(static_cast<int>(c.b.size()));
        for (size_t i = 0; i < c.b.size(); ++i) b[static_cast<int>(i)] = c.b[i];
        NFloatVector x;
        ASSERT_EQ(m.Solve(b, x, 0), 0);
        ASSERT_EQ(x.GetCount(), static_cast<int>(c.x.size()));
        for (size_t i = 0; i < c.x.size(); ++i) ExpectNear(x[static_cast<int>(i)], c.x[i]);
    }
    NMatrix worked;
    Fill(worked, {{4, 1}, {1, 3}});
    NFloatVector x;
    ASSERT_EQ(worked.Solve(Vector({1, 2}), x, 1), 0);
    EXPECT_NEAR(x[0], 0.0909091, 1e-7);
    EXPECT_NEAR(x[1], 0.6363636, 1e-7);
}

TEST(Matrix, SolveRefusesNoRowsAndSmallPivots) {
    NMatrix empty;
    // The 7 is a marker: a solve refused for lack of rows must not resize or overwrite the
    // caller's output vector.
    NFloatVector untouched = Vector({7});
    EXPECT_EQ(empty.Solve(Vector({1}), untouched, 0), kMatrixNoRows);
    EXPECT_EQ(untouched[0], 7.0f);

    const Rows failing[] = {
        {{0, 1}, {1, 0}},          // needs a row exchange, which is not made
        {{9e-8f, 1}, {1, 1}},      // first pivot just below the limit
        {{1, 2}, {2, 4}},          // singular: the last pivot is 0
        {{1, 1}, {1, 1 + 5e-8f}},  // last pivot tiny
    };
    for (const Rows& rows : failing) {
        NMatrix m;
        Fill(m, rows);
        NFloatVector x;
        EXPECT_EQ(m.Solve(Vector({1, 1}), x, 0), kMatrixSmallPivot) << rows[0][0];
    }
    // A pivot equal to the limit still passes, while 9e-8 above is refused, so the refusal is a
    // strict "less than 1e-7".
    NMatrix atLimit;
    Fill(atLimit, {{1e-7f}});
    NFloatVector x;
    EXPECT_EQ(atLimit.Solve(Vector({1}), x, 0), 0);
}

TEST(Matrix, SolveLeavesTheMatrixAndRightHandSideAlone) {
    NMatrix m;
    Fill(m, {{3, 1, 0}, {1, 4, 1}, {0, 1, 5}});
    const NFloatVector b = Vector({1, 2, 3});
    NFloatVector first;
    NFloatVector second;
    ASSERT_EQ(m.Solve(b, first, 0), 0);
    ASSERT_EQ(m.Solve(b, second, 0), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(first[i], second[i]);
    // These two elements lie below the diagonal, where elimination in place would change them.
    // Likewise b[2] would fall from 3 to 28/11, so Solve has to work on copies.
    EXPECT_EQ(m.GetAt(1, 0), 1.0f);
    EXPECT_EQ(m.GetAt(2, 1), 1.0f);
    EXPECT_EQ(b[2], 3.0f);
    // The check the solution must pass: A x = b.
    NFloatVector back;
    m.Multiply(first, back);
    for (int i = 0; i < 3; ++i) ExpectNear(back[i], b[i]);
}

TEST(Matrix, DecomposedSolutionEqualsGaussElimination) {
    // In each row the diagonal outweighs the sum of the other magnitudes, so the pivots stay far
    // from the limit without row exchanges. The last system also has a negative pivot.
    const Rows dominant[] = {
        {{4, 1}, {1, 3}},
        {{5}},
        {{10, 2, 1, 0}, {1, 8, 2, 1}, {2, 1, 9, 3}, {0, 3, 1, 7}},
        {{6, -2, 1}, {-2, 7, 2}, {1, 2, -5}},
    };
    for (const Rows& rows : dominant) {
        NMatrix m;
        Fill(m, rows);
        NFloatVector b(static_cast<int>(rows.size()));
        for (int i = 0; i < b.GetCount(); ++i) b[i] = static_cast<float>(i + 1);
        NFloatVector x;
        ASSERT_EQ(m.Solve(b, x, 0), 0);
        // Starting at -1 shows that Decompose writes 0 on success and does not merely leave the
        // code as it was.
        int code = -1;
        ASSERT_TRUE(m.Decompose(&code));
        EXPECT_EQ(code, 0);
        // The factors serve more than one right-hand side.
        for (int round = 0; round < 2; ++round) {
            // SolveDecomposed replaces the right-hand side with the solution, so each round needs
            // a new copy of b. The second round would fail if the first had altered the factors.
            NFloatVector lu = b;
            ASSERT_TRUE(m.SolveDecomposed(lu));
            for (int i = 0; i < b.GetCount(); ++i) ExpectNear(lu[i], x[i]);
        }
    }
}

TEST(Matrix, DecomposeRefusesWhatGaussRefuses) {
    NMatrix empty;
    int code = 0;
    EXPECT_FALSE(empty.Decompose(&code));
    EXPECT_EQ(code, kMatrixNoRows);
    NFloatVector b = Vector({1});
    // Without factors the call returns false and b keeps its value, so a caller must check the
    // result before reading b as a solution.
    EXPECT_FALSE(empty.SolveDecomposed(b));
    EXPECT_EQ(b[0], 1.0f);

    // The third matrix has determinant -5 and is solvable, yet 4 - 2 * 2 leaves 0 as its second
    // pivot. It is refused for want of a row exchange, not for being singular.
    const Rows failing[] = {
        {{0, 1}, {1, 0}},
        {{1, 2}, {2, 4}},
        {{1, 2, 3}, {2, 4, 1}, {1, 1, 1}},  // middle pivot 0
        {{0}},
    };
    for (const Rows& rows : failing) {
        NMatrix m;
        Fill(m, rows);
        code = 0;
        EXPECT_FALSE(m.Decompose(&code)) << rows.size();
        EXPECT_EQ(code, kMatrixSmallPivot);
    }

    NMatrix m;
    Fill(m, {{4, 1}, {1, 3}});
    ASSERT_TRUE(m.Decompose());
    // One value for two rows: the length is checked before anything is written to the vector.
    NFloatVector shortB = Vector({1});
    EXPECT_FALSE(m.SolveDecomposed(shortB));
    EXPECT_EQ(shortB[0], 1.0f);
}

TEST(Matrix, SymmetryBound) {
    NMatrix rectangular;
    // The mirrored elements inside the square part agree, so the shape alone makes the answer
    // false.
    Fill(rectangular, {{1, 0}, {0, 1}, {0, 0}});
    EXPECT_FALSE(rectangular.IsSymmetric());

    const float atBound = 5e-7f;
    // The next float above the bound must already fail, which fixes the comparison as "at most
    // 5e-7". With 0 as the other element the difference is exact, so no rounding blurs the edge.
    const float beyond = std::nextafter(atBound, 1.0f);
    struct Case {
        float upper;
        float lower;
        bool symmetric;
    };
    const Case cases[] = {
        {0.0f, atBound, true},
        {0.0f, beyond, false},
        {0.0f, -atBound, true},
        {2.0f, 2.0f, true},
        {1.0f, 1.00001f, false},
    };
    for (const Case& c : cases) {
        NMatrix m;
        // The remaining mirrored pairs are equal, so the result depends on the tested pair alone.
        Fill(m, {{1, c.upper, 0}, {c.lower, 1, 3}, {0, 3, 1}});
        EXPECT_EQ(m.IsSymmetric(), c.symmetric) << c.upper << " " << c.lower;
    }
}

TEST(Matrix, ShapeChangesKeepWhatStaysInside) {
    NMatrix m;
    Fill(m, {{1, 2, 3}, {4, 5, 6}});
    m.SetColumnCount(1);
    EXPECT_EQ(m.GetColumnCount(), 1);
    m.SetColumnCount(3);
    EXPECT_EQ(m.GetAt(0, 0), 1.0f);
    EXPECT_EQ(m.GetAt(1, 0), 4.0f);
    // Rows beyond a smaller count come back with their values.
    m.SetSize(1);
    EXPECT_EQ(m.GetRowCount(), 1);
    m.SetSize(2);
    EXPECT_EQ(m.GetAt(1, 0), 4.0f);
    // Growing past the capacity gives new rows without elements.
    m.SetSize(4);
    EXPECT_EQ(m.GetRow(3).GetCount(), 0);
    EXPECT_EQ(m.GetAt(1, 0), 4.0f);
    // The new rows are still empty, so the columns must be set before SetAll and the element
    // operations below.
    m.SetColumnCount(2);
    m.SetAll(0.0f);
    m.AddDiagonal(1, 2.5f);
    m.SubtractAt(1, 1, 0.5f);
    m.AddUpper(0, 1.0f);
    m.AddLower(1, 3.0f);
    m.Scale(2.0f);
    // The diagonal element is (0 + 2.5 - 0.5) * 2 = 4. AddUpper changes the element right of the
    // diagonal, 1 * 2 = 2, and AddLower the one left of it, 3 * 2 = 6.
    EXPECT_EQ(m.GetDiagonal(1), 4.0f);
    EXPECT_EQ(m.GetAt(0, 1), 2.0f);
    EXPECT_EQ(m.GetAt(1, 0), 6.0f);
    EXPECT_EQ(m.GetAt(3, 1), 0.0f);
}

TEST(Matrix, MultiplyGrowsTheOutput) {
    NMatrix m;
    Fill(m, {{1, 2}, {3, 4}, {5, 6}});
    // The output starts with one element and must end with three, one per matrix row; its old 9 is
    // replaced by 1 + 2 = 3.
    NFloatVector out = Vector({9});
    EXPECT_EQ(m.Multiply(Vector({1, 1}), out), 0);
    ASSERT_EQ(out.GetCount(), 3);
    EXPECT_EQ(out[0], 3.0f);
    EXPECT_EQ(out[2], 11.0f);
}

TEST(Matrix, DumpFile) {
    NMatrix m;
    Fill(m, {{1, 2}, {3, -0.5f}});
    const NTempFolder folder("matrix_dump");
    const std::string path = folder.File("matrix_dump.txt");
    ASSERT_EQ(m.WriteToFile(NString(path.c_str())), 0);
    // Binary mode keeps the carriage returns, and getline strips just the newline, so the expected
    // lines end in \r.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // One header line with rows, columns and their product, then one line per element, row by row
    // with indices from 0: 1 + 4 = 5.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "     2     2     4\r");
    EXPECT_EQ(lines[1], "     0     0   1.000000000000e+00\r");
    EXPECT_EQ(lines[4], "     1     1  -5.000000000000e-01\r");
    std::remove(path.c_str());
    EXPECT_EQ(m.WriteToFile(NString("/nonexistent-folder/dump.txt")), 9999);
}

TEST(Matrix, PrintGoesToTheTraceLog) {
    std::FILE* trace = std::tmpfile();
    ASSERT_NE(trace, nullptr);
    SetModelTraceFile(trace);
    NMatrix m;
    Fill(m, {{1, 2}, {3, 4}});
    m.Print(NString("%5.1f"));
    m.Print(NString("%s"));  // not a real format: the plain one is used
    // The trace file is a shared setting, so it is detached before fclose; otherwise later trace
    // output would go to a closed stream. The rewind is also required between writing and reading
    // the same stream.
    SetModelTraceFile(nullptr);
    std::rewind(trace);
    std::string text;
    for (int c = std::fgetc(trace); c != EOF; c = std::fgetc(trace)) text.push_back(static_cast<char>(c));
    std::fclose(trace);
    EXPECT_EQ(text, "------------\n  1.0  2.0\n  3.0  4.0\n------------\n1 2 \n3 4 \n");
}

TEST(Matrix, LiveCounters) {
    // Counts are compared with their values at the start, so objects alive elsewhere do not
    // matter.
    const int matrices = NMatrix::GetLiveCount();
    const int vectors = NFloatVector::GetLiveCount();
    {
        NMatrix m;
        Fill(m, {{2}});
        NFloatVector x;
        m.Solve(Vector({1}), x, 0);
        EXPECT_EQ(NMatrix::GetLiveCount(), matrices + 1);
        // The one extra vector is x: the temporary right-hand side is gone at the end of its
        // statement, the matrix's own row does not count here, and Solve must leave no working
        // copies behind.
        EXPECT_EQ(NFloatVector::GetLiveCount(), vectors + 1);
    }
    EXPECT_EQ(NMatrix::GetLiveCount(), matrices);
    EXPECT_EQ(NFloatVector::GetLiveCount(), vectors);
}

}  // namespace
