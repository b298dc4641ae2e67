// Vectors and dense matrices of the engine: shape, fill, Gauss elimination, LU
// factors, symmetry test, dump file and trace print.
#include "modeller/thermal/NMatrix.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "modeller/model/NModelTrace.h"

namespace {

// Stores small systems of equations as rows of floats and solves them, either on a working copy
// (Solve) or by turning the matrix into its factors once (Decompose) and using these for one
// right-hand side after another (SolveDecomposed). Shape comes first: SetSize sets the rows,
// SetColumnCount then gives them elements, and only after that may cells be addressed. The solvers
// take the diagonal as it comes, so a tiny pivot ends them with a code.
int g_liveVectors = 0;
int g_liveMatrices = 0;

constexpr int kCannotOpen = 9999;
constexpr float kSymmetryAbsolute = 5e-7f;
constexpr float kSymmetryRelative = 1e-6f;
const char* const kPrintRule = "------------\n";
const char* const kFallbackFormat = "%g ";

bool SmallPivot(double pivot) {
    // The limit is absolute, not scaled to the matrix: a system whose coefficients all lie near
    // 1e-8 is refused whatever their proportions.
    return std::fabs(pivot) < static_cast<double>(kMatrixPivotLimit);
}

// A print format takes exactly one double: one conversion among e, f, g (either
// case), with flags, width and precision only; "%%" is plain text.
bool IsRealFormat(const char* format) {
    // Accepts "%8.3f " and "%g%%"; refuses "%d", "%lf", "%*f", a text without a conversion and one
    // with two.
    int conversions = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9') ++p;
        }
        // The end of the text needs its own test, because strchr also finds the terminating zero
        // and would accept a lone "%".
        if (!*p || !std::strchr("eEfFgG", *p)) return false;
        ++conversions;
    }
    return conversions == 1;
}

}  // namespace

// ---- Vectors -------------------------------------------------------------------

NFloatVector::NFloatVector() {
    ++g_liveVectors;
}

NFloatVector::NFloatVector(int n) : m_values(n) {
    ++g_liveVectors;
}

NFloatVector::NFloatVector(const NFloatVector& other) : NMathObject(), m_values(other.m_values) {
    // A copy is destroyed like any other vector, so it has to be counted too; assignment creates
    // no object and leaves the count alone.
    ++g_liveVectors;
}

NFloatVector& NFloatVector::operator=(const NFloatVector& other) {
    m_values.Assign(other.m_values);
    return *this;
}

NFloatVector::~NFloatVector() {
    --g_liveVectors;
}

int NFloatVector::GetLiveCount() {
    return g_liveVectors;
}

bool FloatsDiffer(const float* a, const float* b, const float* absolute, const float* relative) {
    const double difference = std::fabs(static_cast<double>(*a) - static_cast<double>(*b));
    // The relative part follows |a| alone, so exchanging a and b can change the answer near the
    // bound. With the symmetry limits, a = 100 allows 5e-7 + 1e-4, about 1.005e-4.
    const double bound = static_cast<double>(*absolute) + static_cast<double>(*relative) * std::fabs(*a);
    return difference > bound;
}

// ---- Interface -----------------------------------------------------------------

bool NMatrixBase::IsSymmetric() const {
    const int columns = GetColumnCount();
    // A matrix without rows has 0 columns as well and so counts as symmetric.
    if (m_rowCount != columns) return false;
    for (int i = 0; i < m_rowCount; ++i) {
        for (int j = i + 1; j < columns; ++j) {
            const float a = GetAt(i, j);
            const float b = GetAt(j, i);
            if (FloatsDiffer(&a, &b, &kSymmetryAbsolute, &kSymmetryRelative)) return false;
        }
    }
    return true;
}

// ---- Dense matrix --------------------------------------------------------------

NMatrix::NMatrix() {
    ++g_liveMatrices;
}

NMatrix::~NMatrix() {
    --g_liveMatrices;
}

int NMatrix::GetLiveCount() {
    return g_liveMatrices;
}

void NMatrix::SetSize(int n) {
    if (n < 0) n = 0;
    m_rowCount = n;
    // Only the number of rows changes. Rows added here have no elements until SetColumnCount runs.
    m_rows.SetCountKeep(n);
}

void NMatrix::SetColumnCount(int m) {
    // Reaches only the rows present now, hence the order SetSize, then SetColumnCount.
    for (int i = 0; i < m_rows.GetCount(); ++i) m_rows.GetAt(i).SetCountKeep(m);
}

int NMatrix::GetColumnCount() const {
    // Row 0 speaks for all rows, which holds once SetColumnCount has followed the last SetSize.
    return m_rows.GetCount() > 0 ? m_rows.GetAt(0).GetCount() : 0;
}

int NMatrix::SetAt(int i, int j, float v) {
    At(i, j) = v;
    return 0;
}

float NMatrix::GetAt(int i, int j) const {
    return At(i, j);
}

void NMatrix::AddAt(int i, int j, float v, int flag) {
    At(i, j) = static_cast<float>(static_cast<double>(At(i, j)) + v);
}

void NMatrix::SubtractAt(int i, int j, float v) {
    At(i, j) = static_cast<float>(static_cast<double>(At(i, j)) - v);
}

// Dense storage holds every cell, so the off-diagonal terms add like any other.
void NMatrix::AddOffDiagonal(int i, int j, float v, int flag) {
    AddAt(i, j, v, flag);
}

void NMatrix::SetAll(float v) {
    for (int i = 0; i < m_rows.GetCount(); ++i) m_rows.GetAt(i).Fill(v);
}

void NMatrix::Scale(float f) {
    for (int i = 0; i < m_rows.GetCount(); ++i) {
        NFloatArray& row = m_rows.GetAt(i);
        for (int j = 0; j < row.GetCount(); ++j)
            row.GetAt(j) = static_cast<float>(static_cast<double>(row.GetAt(j)) * f);
    }
}

void NMatrix::CopyFrom(const NMatrix& other) {
    if (this == &other) return;
    // The rows must exist before they can be given columns, and both before the values are copied.
    SetSize(other.m_rows.GetCount());
    const int columns = other.GetColumnCount();
    SetColumnCount(columns);
    for (int i = 0; i < m_rowCount; ++i)
        for (int j = 0; j < columns; ++j) SetAt(i, j, other.GetAt(i, j));
}

int NMatrix::Multiply(const NFloatVector& in, NFloatVector& out) const {
    const int columns = GetColumnCount();
    // The vectors must be two different objects: out is resized and written while later rows still
    // read in.
    out.GetValues().SetCountKeep(m_rowCount);
    for (int i = 0; i < m_rowCount; ++i) {
        double sum = 0.0;
        for (int j = 0; j < columns; ++j) sum += static_cast<double>(At(i, j)) * in.GetAt(j);
        out.GetAt(i) = static_cast<float>(sum);
    }
    return 0;
}

int NMatrix::Solve(const NFloatVector& b, NFloatVector& x, int option) const {
    const int n = m_rowCount;
    if (n <= 0) return kMatrixNoRows;
    NMatrix work;
    // Elimination destroys the coefficients, so it runs on a copy and the matrix can serve further
    // right-hand sides.
    work.CopyFrom(*this);
    x.GetValues().Assign(b.GetValues());
    for (int k = 0; k < n; ++k) {
        const double pivot = work.At(k, k);
        // Every pivot is tested, the last one included, so the back substitution divides only by
        // tested values. On failure x holds a half-eliminated right-hand side.
        if (SmallPivot(pivot)) return kMatrixSmallPivot;
        const double r = 1.0 / pivot;
        for (int i = k + 1; i < n; ++i) {
            // For rows (2, 1) and (4, 5) with b = (3, 9), f is 4 / 2 = 2; the second row becomes 5
            // - 2 = 3 and its right side 9 - 6 = 3. Back substitution then gives x = (1, 1).
            // Column k below the pivot is not cleared, as nothing reads it again.
            const double f = work.At(i, k) * r;
            for (int j = k + 1; j < n; ++j)
                work.At(i, j) = static_cast<float>(work.At(i, j) - work.At(k, j) * f);
            x.GetAt(i) = static_cast<float>(x.GetAt(i) - x.GetAt(k) * f);
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        double s = 0.0;
        for (int j = i + 1; j < n; ++j) s += static_cast<double>(work.At(i, j)) * x.GetAt(j);
        x.GetAt(i) = static_cast<float>((x.GetAt(i) - s) / work.At(i, i));
    }
    return 0;
}

bool NMatrix::Decompose(int* code) {
    const int n = m_rowCount;
    auto fail = [code](int value) {
        if (code) *code = value;
        return false;
    };
    if (n <= 0) return fail(kMatrixNoRows);
    if (SmallPivot(At(0, 0))) return fail(kMatrixSmallPivot);
    const double first = 1.0 / At(0, 0);
    // The first row already is the first row of the upper factor; only the column below the pivot
    // needs dividing.
    for (int i = 1; i < n; ++i) At(i, 0) = static_cast<float>(At(i, 0) * first);
    for (int j = 1; j < n - 1; ++j) {
        double diagonal = At(j, j);
        for (int k = 0; k < j; ++k) diagonal -= static_cast<double>(At(j, k)) * At(k, j);
        At(j, j) = static_cast<float>(diagonal);
        // Tests the stored float, the very number that divides the column below and later the
        // solution.
        if (SmallPivot(At(j, j))) return fail(kMatrixSmallPivot);
        for (int i = j + 1; i < n; ++i) {
            double upper = At(j, i);
            double lower = At(i, j);
            // Reads only factors finished in earlier steps (k < j), which is why row j and column
            // j can be overwritten in one pass.
            for (int k = 0; k < j; ++k) {
                upper -= static_cast<double>(At(j, k)) * At(k, i);
                lower -= static_cast<double>(At(i, k)) * At(k, j);
            }
            At(j, i) = static_cast<float>(upper);
            At(i, j) = static_cast<float>(lower / At(j, j));
        }
    }
    // The last diagonal element has nothing to its right or below, so it is finished apart from
    // the loop. With one row the first pivot was all there was to do.
    if (n >= 2) {
        double last = At(n - 1, n - 1);
        for (int k = 0; k < n - 1; ++k) last -= static_cast<double>(At(n - 1, k)) * At(k, n - 1);
        At(n - 1, n - 1) = static_cast<float>(last);
        if (SmallPivot(At(n - 1, n - 1))) return fail(kMatrixSmallPivot);
    }
    if (code) *code = 0;
    return true;
}

bool NMatrix::SolveDecomposed(NFloatVector& b) const {
    const int n = m_rowCount;
    if (n <= 0 || b.GetCount() < n) return false;
    // Needs factors from a successful Decompose; the matrix does not record whether it holds them.
    // With the factors 2, 1, 2, 3 of the example in Solve, b = (3, 9) becomes (3, 3) here and (1,
    // 1) after the back substitution.
    for (int i = 1; i < n; ++i) {
        double s = 0.0;
        for (int j = 0; j < i; ++j) s += static_cast<double>(At(i, j)) * b.GetAt(j);
        b.GetAt(i) = static_cast<float>(b.GetAt(i) - s);
    }
    b.GetAt(n - 1) = static_cast<float>(static_cast<double>(b.GetAt(n - 1)) / At(n - 1, n - 1));
    for (int i = n - 2; i >= 0; --i) {
        double s = 0.0;
        for (int j = i + 1; j < n; ++j) s += static_cast<double>(At(i, j)) * b.GetAt(j);
        b.GetAt(i) = static_cast<float>((b.GetAt(i) - s) / At(i, i));
    }
    return true;
}

int NMatrix::WriteToFile(const NString& path) const {
    std::FILE* file = std::fopen(path.GetText(), "wb");
    if (!file) return kCannotOpen;
    const int columns = GetColumnCount();
    // Binary mode keeps "\r\n" as written on every platform. The header gives rows, columns and
    // cell count.
    std::fprintf(file, "%6d%6d%6d\r\n", m_rowCount, columns, m_rowCount * columns);
    for (int i = 0; i < m_rowCount; ++i)
        for (int j = 0; j < columns; ++j)
            std::fprintf(file, "%6d%6d%21.12e\r\n", i, j, static_cast<double>(At(i, j)));
    std::fclose(file);
    return 0;
}

void NMatrix::Print(NString format) const {
    // The format comes from the caller; one that does not take exactly one real
    // is not handed to printf.
    const char* used = IsRealFormat(format.GetText()) ? format.GetText() : kFallbackFormat;
    const int columns = GetColumnCount();
    ModelTrace("%s", kPrintRule);
    for (int i = 0; i < m_rowCount; ++i) {
        std::string line;
        for (int j = 0; j < columns; ++j) {
            char cell[64];
            // Output longer than 63 characters is cut to fit the cell, whatever width the format
            // asks for.
            std::snprintf(cell, sizeof cell, used, static_cast<double>(At(i, j)));
            line += cell;
        }
        // The text goes in as an argument, so a percent sign in it is not read as a conversion.
        ModelTrace("%s\n", line.c_str());
    }
}
