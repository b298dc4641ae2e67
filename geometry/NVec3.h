// NVec3: the point and direction type of the plane geometry, with the fuzzy
// tests on points whose tolerances every polygon and region operation relies on.
#pragma once

#include "base/NString.h"

class NVec3 {
public:
    // Zero vector.
    NVec3();
    NVec3(float x, float y, float z);
    NVec3(const NVec3& other);
    ~NVec3();
    // Copies the components; the live count does not change.
    NVec3& operator=(const NVec3& other);

    NVec3 operator-(const NVec3& b) const;
    NVec3 operator+(const NVec3& b) const;
    NVec3 operator*(float s) const;
    NVec3 Cross(const NVec3& b) const;
    float Dot(const NVec3& b) const;
    float Length() const;

    // Per component |a - b| <= (|a| + 1) * 1e-6, the scale taken from this
    // vector: the equality of points throughout the geometry.
    bool IsEqual(const NVec3& b) const;
    // Radians in [0, pi]; cosines beyond +-0.99995 snap to 0 or pi, and a
    // vector of length 5e-5 or less gives 0.
    float AngleWith(const NVec3& b) const;
    // True when this point lies on segment AB; t (when given) receives the
    // distance from A over |AB|. A itself is on any segment, even a null one.
    bool IsOnSegment(const NVec3& a, const NVec3& b, float* t = nullptr) const;

    // Debug line "X =%8.4f Y =%8.4f Z =%8.4f" after n blanks.
    void Print(int blanks) const;
    void SetFromTexts(const NString& x, const NString& y, const NString& z);

    // Vectors alive in the process (diagnostics only); the converter's entry
    // point resets it.
    static int GetLiveCount();
    static void ResetLiveCount();

    float x;
    float y;
    float z;
};

// (0, 0, 0), the neutral start value of normal sums and the "null" of tests.
extern const NVec3 ZeroVector;

// out = unit vector along (p1 - p0) x (p2 - p0); the zero vector for collinear
// points. Returns out.
NVec3& PlaneUnitNormal(NVec3& out, const NVec3& p0, const NVec3& p1, const NVec3& p2);
// True when |(p2 - p1) x (p3 - p1)| < 5e-5 (an absolute bound on the area).
bool AreCollinear(const NVec3& p1, const NVec3& p2, const NVec3& p3);
