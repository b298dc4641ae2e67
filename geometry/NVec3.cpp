// NVec3: components stored in single precision, every product and sum formed in
// double before it is stored, so the tolerances below decide alone.
#include "geometry/NVec3.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "base/NConsole.h"
#include "base/NConstants.h"

namespace {

// Initialised before any global vector is constructed, so vectors such as ZeroVector are counted
// correctly.
int s_liveCount = 0;

constexpr float kLengthFloor = 5e-5f;
// Corresponds to about 0.01 radians, so directions closer than roughly half a degree count as
// parallel.
constexpr float kCosineSnap = 0.99995f;
constexpr float kOnSegmentBound = 5e-5f;
constexpr float kEqualScale = 1e-6f;

// The tolerance follows the first argument alone, so swapping the two can change a borderline
// result. At 99 it is 0.0001, at 0 it is 0.000001.
bool ComponentEqual(float a, float b) {
    return std::fabs(static_cast<double>(a) - b) <= (std::fabs(static_cast<double>(a)) + 1.0) * kEqualScale;
}

double DotOf(const NVec3& a, const NVec3& b) {
    return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
}

double LengthOf(const NVec3& a) {
    return std::sqrt(DotOf(a, a));
}

}  // namespace

const NVec3 ZeroVector;

NVec3::NVec3() : x(0.0f), y(0.0f), z(0.0f) {
    ++s_liveCount;
}

NVec3::NVec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {
    ++s_liveCount;
}

// Counts as a new vector, because the copy's destructor will subtract one again.
NVec3::NVec3(const NVec3& other) : x(other.x), y(other.y), z(other.z) {
    ++s_liveCount;
}

NVec3::~NVec3() {
    --s_liveCount;
}

NVec3& NVec3::operator=(const NVec3& other) {
    x = other.x;
    y = other.y;
    z = other.z;
    return *this;
}

NVec3 NVec3::operator-(const NVec3& b) const {
    return NVec3(static_cast<float>(static_cast<double>(x) - b.x),
                 static_cast<float>(static_cast<double>(y) - b.y),
                 static_cast<float>(static_cast<double>(z) - b.z));
}

NVec3 NVec3::operator+(const NVec3& b) const {
    return NVec3(static_cast<float>(static_cast<double>(x) + b.x),
                 static_cast<float>(static_cast<double>(y) + b.y),
                 static_cast<float>(static_cast<double>(z) + b.z));
}

NVec3 NVec3::operator*(float s) const {
    return NVec3(static_cast<float>(static_cast<double>(s) * x),
                 static_cast<float>(static_cast<double>(s) * y),
                 static_cast<float>(static_cast<double>(s) * z));
}

NVec3 NVec3::Cross(const NVec3& b) const {
    const double ax = x, ay = y, az = z;
    return NVec3(static_cast<float>(ay * b.z - az * b.y), static_cast<float>(az * b.x - ax * b.z),
                 static_cast<float>(ax * b.y - ay * b.x));
}

float NVec3::Dot(const NVec3& b) const {
    return static_cast<float>(DotOf(*this, b));
}

float NVec3::Length() const {
    return static_cast<float>(LengthOf(*this));
}

bool NVec3::IsEqual(const NVec3& b) const {
    return ComponentEqual(x, b.x) && ComponentEqual(y, b.y) && ComponentEqual(z, b.z);
}

float NVec3::AngleWith(const NVec3& b) const {
    const float la = Length();
    const float lb = b.Length();
    // A value above the snap bound, so a vector too short to have a direction falls through to the
    // angle 0.
    float c = 9999.0f;
    if (std::fabs(la) > kLengthFloor && std::fabs(lb) > kLengthFloor)
        c = static_cast<float>(DotOf(*this, b) / (static_cast<double>(la) * lb));
    // The snapping also keeps a cosine that rounding pushed slightly beyond 1 or -1 away from
    // acos, which would return NaN.
    if (c < -kCosineSnap) return PI;
    if (c > kCosineSnap) return 0.0f;
    return static_cast<float>(std::acos(static_cast<double>(c)));
}

bool NVec3::IsOnSegment(const NVec3& a, const NVec3& b, float* t) const {
    const NVec3 ap = *this - a;
    const float d = ap.Length();
    // Comes before the test for a null segment, so a point at A is accepted even when A and B
    // coincide.
    if (d <= kOnSegmentBound) {
        if (t) *t = 0.0f;
        return true;
    }
    const NVec3 ab = b - a;
    const float h = ab.Length();
    if (h <= kOnSegmentBound) return false;
    // The product is the distance from the line times |AB|, so the allowed distance shrinks with
    // length: 0.00005 for a segment of length 1, 0.000005 for one of length 10.
    if (ab.Cross(ap).Length() >= kOnSegmentBound) return false;
    const double s = DotOf(ab, ap) / (static_cast<double>(h) * h);
    // The position along AB is checked separately, as the test above accepts points anywhere on
    // the infinite line.
    if (s >= -kOnSegmentBound && s < 1.0 + kOnSegmentBound) {
        // Taken from the distance and not from s, so it is never negative, even for a point
        // accepted just before A.
        if (t) *t = static_cast<float>(static_cast<double>(d) / h);
        return true;
    }
    return false;
}

void NVec3::Print(int blanks) const {
    std::string line(blanks > 0 ? static_cast<size_t>(blanks) : 0, ' ');
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "X =%8.4f Y =%8.4f Z =%8.4f\n", x, y, z);
    line += buffer;
    PrintConsoleText(NString(line.c_str()));
}

void NVec3::SetFromTexts(const NString& tx, const NString& ty, const NString& tz) {
    x = tx.ToReal();
    y = ty.ToReal();
    z = tz.ToReal();
}

int NVec3::GetLiveCount() {
    return s_liveCount;
}

void NVec3::ResetLiveCount() {
    // Vectors alive at this moment still subtract one when they are destroyed, so the later value
    // is relative to the reset.
    s_liveCount = 0;
}

NVec3& PlaneUnitNormal(NVec3& out, const NVec3& p0, const NVec3& p1, const NVec3& p2) {
    // Computed before out is written, so out may be one of the three points. Points (0,0,0),
    // (1,0,0), (0,1,0) give (0,0,1).
    const NVec3 n = (p1 - p0).Cross(p2 - p0);
    const double length = LengthOf(n);
    // Any finite length above zero is accepted, without the tolerance of AreCollinear, so a very
    // thin triangle still yields a unit normal.
    if (length > 0.0 && std::isfinite(length))
        out = NVec3(static_cast<float>(n.x / length), static_cast<float>(n.y / length),
                    static_cast<float>(n.z / length));
    else
        out = ZeroVector;
    return out;
}

bool AreCollinear(const NVec3& p1, const NVec3& p2, const NVec3& p3) {
    // The length is twice the triangle's area: a base of 1 with a height of 0.00004 passes as
    // collinear, and so do coinciding points.
    return (p2 - p1).Cross(p3 - p1).Length() < kOnSegmentBound;
}
