// The engine's small numerical library: single-precision vectors and dense
// matrices, solved by Gauss elimination without row exchanges or by an LU
// decomposition kept in the matrix itself. Sums and products run in double.
#pragma once

#include "base/NArrays.h"
#include "base/NString.h"

// Result codes of the solvers.
constexpr int kMatrixNoRows = 1;
constexpr int kMatrixSmallPivot = 19991;
// A pivot whose magnitude is below this stops the solvers.
constexpr float kMatrixPivotLimit = 1e-7f;

class NMathObject {
public:
    virtual ~NMathObject() = default;
};

// Counted array of floats: a matrix row or the values of a vector.
class NFloatArray : public NArray<float> {
public:
    NFloatArray() = default;
    explicit NFloatArray(int n) : NArray<float>(n) {}
};

class NFloatVector : public NMathObject {
public:
    NFloatVector();
    explicit NFloatVector(int n);
    NFloatVector(const NFloatVector& other);
    NFloatVector& operator=(const NFloatVector& other);
    ~NFloatVector() override;

    // Vectors alive in the program.
    static int GetLiveCount();

    int GetCount() const { return m_values.GetCount(); }
    // Element i; i must be below the count.
    float& GetAt(int i) { return m_values.GetAt(i); }
    const float& GetAt(int i) const { return m_values.GetAt(i); }
    float& operator[](int i) { return GetAt(i); }
    const float& operator[](int i) const { return GetAt(i); }

    NFloatArray& GetValues() { return m_values; }
    const NFloatArray& GetValues() const { return m_values; }

private:
    NFloatArray m_values;
};

// |a - b| > absolute + relative x |a|; equal exactly at the bound.
bool FloatsDiffer(const float* a, const float* b, const float* absolute, const float* relative);

// The matrix interface the engine and the wall tool work through, so that
// another storage scheme fits behind it. Indices count from 0 and are not checked.
class NMatrixBase : public NMathObject {
public:
    NMatrixBase() = default;
    NMatrixBase(const NMatrixBase&) = delete;
    NMatrixBase& operator=(const NMatrixBase&) = delete;

    virtual void SetSize(int n) = 0;
    virtual void SetColumnCount(int m) = 0;
    virtual int GetColumnCount() const = 0;
    virtual int SetAt(int i, int j, float v) = 0;
    virtual float GetDiagonal(int i) const = 0;
    virtual float GetAt(int i, int j) const = 0;
    // The flag is not read by the dense storage.
    virtual void AddAt(int i, int j, float v, int flag) = 0;
    virtual void SubtractAt(int i, int j, float v) { AddAt(i, j, -v, -1); }
    virtual void AddOffDiagonal(int i, int j, float v, int flag) = 0;
    virtual void SetDiagonal(int i, float v) { SetAt(i, i, v); }
    virtual void AddDiagonal(int i, float v) { AddAt(i, i, v, -1); }
    virtual void SetUpper(int i, float v) { SetAt(i, i + 1, v); }
    virtual void AddUpper(int i, float v) { AddOffDiagonal(i, i + 1, v, -1); }
    virtual void SetLower(int i, float v) { SetAt(i, i - 1, v); }
    virtual void AddLower(int i, float v) { AddOffDiagonal(i, i - 1, v, -1); }
    // False when the row count differs from the column count or some pair
    // (i, j), (j, i) differs by more than 5e-7 + 1e-6 x |M(i, j)|.
    virtual bool IsSymmetric() const;
    // 0, or 9999 when the file cannot be opened.
    virtual int WriteToFile(const NString& path) const = 0;
    // The elements, a row per line, each as a double through the format; into
    // the modeller's trace log.
    virtual void Print(NString format) const = 0;
    // out = matrix x in; returns 0.
    virtual int Multiply(const NFloatVector& in, NFloatVector& out) const = 0;
    // 0; 1 for a matrix without rows; 19991 for a pivot below 1e-7. The option
    // is not read by the dense storage.
    virtual int Solve(const NFloatVector& b, NFloatVector& x, int option) const = 0;
    virtual void SetAll(float v) = 0;
    virtual void Scale(float f) = 0;

    int GetRowCount() const { return m_rowCount; }

protected:
    int m_rowCount = 0;
};

// Dense storage, one float array per row.
class NMatrix : public NMatrixBase {
public:
    NMatrix();
    ~NMatrix() override;

    // Matrices alive in the program.
    static int GetLiveCount();

    // Rows beyond a smaller count stay allocated with their values and come back
    // when the count grows again; new rows have no elements.
    void SetSize(int n) override;
    // Cells that were not there before are not cleared.
    void SetColumnCount(int m) override;
    int GetColumnCount() const override;
    int SetAt(int i, int j, float v) override;
    float GetDiagonal(int i) const override { return GetAt(i, i); }
    float GetAt(int i, int j) const override;
    void AddAt(int i, int j, float v, int flag) override;
    void SubtractAt(int i, int j, float v) override;
    void AddOffDiagonal(int i, int j, float v, int flag) override;
    int WriteToFile(const NString& path) const override;
    void Print(NString format) const override;
    int Multiply(const NFloatVector& in, NFloatVector& out) const override;
    int Solve(const NFloatVector& b, NFloatVector& x, int option) const override;
    void SetAll(float v) override;
    void Scale(float f) override;

    void CopyFrom(const NMatrix& other);
    // Doolittle factors in place: unit lower triangle below the diagonal, upper
    // triangle on and above it; no row exchanges. False, with the code (1 without
    // rows, 19991 for a pivot below 1e-7) when asked, and the matrix then partly
    // overwritten; true on success.
    bool Decompose(int* code = nullptr);
    // Solves with the factors of Decompose, b becoming x. False, b untouched,
    // without rows or when b holds fewer values than the matrix has rows.
    bool SolveDecomposed(NFloatVector& b) const;

    // Row i's elements, for callers that write coefficients where they stand.
    NFloatArray& GetRow(int i) { return m_rows.GetAt(i); }

private:
    float& At(int i, int j) { return m_rows.GetAt(i).GetAt(j); }
    const float& At(int i, int j) const { return m_rows.GetAt(i).GetAt(j); }

    NArray<NFloatArray> m_rows;
};
