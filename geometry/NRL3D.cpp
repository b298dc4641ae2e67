// NRL3D, the point-list operations of the line splitting and the face mesh.
// Points live in contiguous storage: the region builder reaches them by position
// in every inner loop. Pairwise tests first compare bounding boxes, widened so
// that no pair the full test would accept is ever skipped.
#include "geometry/NRL3D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "base/NConsole.h"
#include "base/NConstants.h"

namespace {

// Keeps a polygon as an ordered list of points, in which a closed loop repeats its first point at
// the end and segment k runs from point k to k + 1. The list functions split lines where they
// meet, so that later steps can match regions by equal end points. Appending or inserting through
// the polygon clears Defined, and DefineSimple then renews the open flag, area, inclusion and
// number of segment records. Linking and neighbour functions write into those records, so they
// need DefineSimple first. The face mesh at the end stores indexes into one shared point list
// instead of points of its own.
int s_liveCount = 0;

// Compared with the length of an unnormalised cross product, which is |u| |v| sin(angle). The
// angle it stands for therefore shrinks as the segments grow: about 5e-5 rad for two unit
// segments, 5e-7 for two of length 10.
constexpr float kParallelBound = 5e-5f;
constexpr float kOnLineBound = 0.001f;
constexpr float kPerpendicularBound = 0.001f;
constexpr double kCrossingDenominatorPad = 1e-7;
// Both ends of a segment are left out of the range, so a point that already is a vertex is not
// inserted a second time. The range is not symmetric: t = 0.0005 is accepted, t = 0.9995 is not.
constexpr float kParameterLow = 5e-5f;
constexpr float kParameterHigh = 0.999f;
constexpr float kHorizontalNormal = 0.99f;
constexpr float kSmallArea = 1e-9f;
constexpr float kWindingBound = 0.005f;
constexpr float kCoplanarBound = 5e-5f;
constexpr float kCommonScale = 1e-6f;
// A squared distance: its root, 1000, is what NearestPoints returns when no pair is closer.
constexpr double kNearestStart = 1000000.0;
// Crossings are searched in the plane frame, where rounding stays far below this.
constexpr float kCrossingMargin = 1e-3f;

// Indexed by face kind, so kind 2 gives 13. The length of the table also decides which kinds
// SetFaceKind translates, so an added entry widens that range by itself.
constexpr int kFaceTypeCodes[] = {18, 10, 13, 6, 16, 17, 12};

const NVec3 kUpAxis(0.0f, 0.0f, 1.0f);

bool SamePoint(const NVec3& listPoint, const NVec3& point) {
    return listPoint.IsEqual(point);
}

// The tolerance grows with the component of a, so the order of the arguments matters slightly. At
// a.x = 100 the allowance in x is 100 * 1e-6 + 1e-6 = 0.000101.
bool CommonPoint(const NVec3& a, const NVec3& b) {
    return NearlyEqual(a.x, b.x, kCommonScale, kCommonScale) &&
           NearlyEqual(a.y, b.y, kCommonScale, kCommonScale) &&
           NearlyEqual(a.z, b.z, kCommonScale, kCommonScale);
}

// Each factor is widened before the multiplication. The product of two floats fits a double
// exactly, which keeps the differences of products in the crossing search meaningful.
double SquaredLength(const NVec3& v) {
    return static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y + static_cast<double>(v.z) * v.z;
}

double DotOf(const NVec3& a, const NVec3& b) {
    return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
}

// Widening that covers the fuzzy point equality at the magnitude of the boxes.
float EqualityMargin(const NVec3& low, const NVec3& high) {
    // The largest absolute coordinate sets the scale: a box that reaches 99 gets a margin of (99 +
    // 1) * 1e-5 = 0.001. The added 1 keeps a margin for boxes around the origin.
    float largest = 0.0f;
    for (float c : {low.x, low.y, low.z, high.x, high.y, high.z}) largest = std::max(largest, std::fabs(c));
    return (largest + 1.0f) * 1e-5f;
}

// In the plane (x, y) only: the crossing and on-segment tests do not look at the
// offset along the plane's normal in a way a box in z could bound.
bool OverlapInPlane(const NVec3& lowA, const NVec3& highA, const NVec3& lowB, const NVec3& highB) {
    return lowA.x <= highB.x && lowB.x <= highA.x && lowA.y <= highB.y && lowB.y <= highA.y;
}

// A false result settles the question, a true one only means that the points must be compared.
// Padding one box by the larger of the two margins is enough, since only the gap between the boxes
// counts.
bool ListsMayShareEqualPoints(const NPointList& a, const NPointList& b) {
    NVec3 lowA, highA, lowB, highB;
    if (!a.GetBounds(lowA, highA) || !b.GetBounds(lowB, highB)) return false;
    const float margin = std::max(EqualityMargin(lowA, highA), EqualityMargin(lowB, highB));
    const NVec3 pad(margin, margin, margin);
    return BoundsOverlap(lowA - pad, highA + pad, lowB, highB);
}

void PrintLine(const std::string& line) {
    PrintConsoleText(NString(line.c_str()));
}

// The text ends with its own line break, so callers add none. Very large coordinates are cut off
// at the buffer's size.
std::string PointText(const NVec3& p) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "X =%8.4f Y =%8.4f Z =%8.4f\n", p.x, p.y, p.z);
    return buffer;
}

const char* InclusionName(int inclusion) {
    switch (inclusion) {
        case kInclusionExternal:
            return "External";
        case kInclusionInternal:
            return "Internal";
        default:
            return "Undefined";
    }
}

// Even-odd test seen from above, in double precision. The winding sum of
// IsPointInside drops every edge that subtends less than its angle snap, so a
// far point and many short edges could drift past its bound; the point tested
// here lies well away from any boundary, where the two rules agree.
bool CrossesOddTimes(const NPointList& points, const NVec3& point) {
    // Counts the edges crossed by a ray from the point towards larger x. For the square (0,0) to
    // (4,4) and the point (1,2), the edge at x = 4 flips the flag and the one at x = 0 does not,
    // so the result is true. Edges join consecutive points only, so the loop must contain its
    // closing point.
    bool inside = false;
    for (int k = 0; k + 1 < points.GetCount(); ++k) {
        const NVec3& a = points[k];
        const NVec3& b = points[k + 1];
        // An edge counts when exactly one end lies above the ray, so a vertex shared by two edges
        // is not counted twice. Horizontal edges drop out here too, which keeps the divisor below
        // from being zero.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        const double x = a.x + (static_cast<double>(point.y) - a.y) * (static_cast<double>(b.x) - a.x) /
                                   (static_cast<double>(b.y) - a.y);
        if (x > point.x) inside = !inside;
    }
    return inside;
}

}  // namespace

// ---------------------------------------------------------------------------
// Point lists

NVec3* NPointList::GetAt(int i) {
    // The pointer refers into the vector's storage, so it must not be kept across an insertion,
    // removal or resize.
    return i >= 0 && i < GetCount() ? &m_points[i] : nullptr;
}

const NVec3* NPointList::GetAt(int i) const {
    return i >= 0 && i < GetCount() ? &m_points[i] : nullptr;
}

const NVec3* NPointList::GetLastPoint() const {
    return m_points.empty() ? nullptr : &m_points.back();
}

bool NPointList::Append(const NVec3& point) {
    if (GetCount() >= kMaxCount) return false;
    m_points.push_back(point);
    return true;
}

// With the list A B C, position 0 gives A X B C, -1 gives X A B C, and 2 or more gives A B C X. An
// empty list takes the point at any position. A full list is left unchanged.
bool NPointList::InsertAfter(int position, const NVec3& point) {
    if (GetCount() >= kMaxCount) return false;
    if (position < 0)
        m_points.insert(m_points.begin(), point);
    else if (position >= GetCount() - 1)
        m_points.push_back(point);
    else
        m_points.insert(m_points.begin() + position + 1, point);
    return true;
}

void NPointList::RemoveAt(int i) {
    if (i >= 0 && i < GetCount()) m_points.erase(m_points.begin() + i);
}

bool NPointList::SetCount(int n) {
    if (n < 0 || n > kMaxCount) return false;
    m_points.resize(static_cast<size_t>(n));
    return true;
}

int NPointList::FindPointIndex(const NVec3& point) const {
    for (int i = 0; i < GetCount(); ++i)
        if (SamePoint(m_points[i], point)) return i;
    return kPointNotFound;
}

void NPointList::SegmentVector(NVec3& out, int a, int b) const {
    const NVec3* pa = GetAt(a);
    const NVec3* pb = GetAt(b);
    out = pa && pb ? *pb - *pa : ZeroVector;
}

// The cross product's length is the segment's length L times the distance from its line, so the
// allowed distance is 0.001 / L: 0.0001 for a segment of length 10, 0.01 for one of length 0.1.
int NPointList::FindPointOnSegment(const NVec3& point, float& t) const {
    for (int i = 0; i + 1 < GetCount(); ++i) {
        const NVec3 segment = m_points[i + 1] - m_points[i];
        const NVec3 offset = point - m_points[i];
        if (segment.Cross(offset).Length() >= kOnLineBound) continue;
        const float dot = segment.Dot(offset);
        // A null segment has a null dot product, so the division below is safe.
        if (!(dot > 0.0f)) continue;
        // The projection as a fraction of the segment: for a segment of length 4 and a point 1
        // along it, 4 / 16 = 0.25.
        const float parameter = static_cast<float>(dot / SquaredLength(segment));
        if (parameter > kParameterLow && parameter < kParameterHigh) {
            t = parameter;
            return i;
        }
    }
    return kPointNotFound;
}

// Finds for each pair of segments the parameters at which their two lines come closest, and
// accepts the pair when both fall inside. The remaining distance between the lines is not tested,
// so both lists must lie in a common plane for the result to be a crossing.
bool NPointList::FindSegmentIntersection(const NPointList& other, int& i, int& j, float& t, float& s) const {
    for (int a = 0; a + 1 < GetCount(); ++a) {
        const NVec3 u = m_points[a + 1] - m_points[a];
        for (int b = 0; b + 1 < other.GetCount(); ++b) {
            const NVec3 v = other.m_points[b + 1] - other.m_points[b];
            // Also skips null segments, whose cross product is null.
            if (v.Cross(u).Length() < kParallelBound) continue;
            const NVec3 w = other.m_points[b] - m_points[a];
            const double uu = SquaredLength(u), vv = SquaredLength(v);
            const double uv = DotOf(u, v), wu = DotOf(w, u), vw = DotOf(v, w);
            double tt, ss;
            // Minimising |t u - s v - w| gives t uu - s uv = wu and t uv - s vv = vw, solved here
            // by determinants. The determinant equals the squared length of u x v, and the pad
            // keeps it away from zero.
            if (std::fabs(uv) >= kPerpendicularBound) {
                const double d = uu * vv - uv * uv + kCrossingDenominatorPad;
                tt = (vv * wu - uv * vw) / d;
                ss = (uv * wu - uu * vw) / d;
            } else {
                // With uv near zero the two equations separate. For u = (4,0,0) from the origin
                // and v = (0,2,0) from (1,-1,0): t = 4 / 16 = 0.25 and s = 2 / 4 = 0.5, which meet
                // at (1,0,0). The parallel test has already excluded null segments, so neither
                // divisor is zero.
                tt = wu / uu;
                ss = -vw / vv;
            }
            const float ft = static_cast<float>(tt), fs = static_cast<float>(ss);
            if (ft > kParameterLow && ft < kParameterHigh && fs > kParameterLow && fs < kParameterHigh) {
                i = a;
                j = b;
                t = ft;
                s = fs;
                return true;
            }
        }
    }
    return false;
}

bool NPointList::InsertAtParameter(int i, float t) {
    // Point i must start a segment, so the last point is refused. The parameter itself is not
    // checked: a t outside 0..1 places the point beyond the segment.
    if (i < 0 || i + 1 >= GetCount()) return false;
    const NVec3 point = m_points[i] + (m_points[i + 1] - m_points[i]) * t;
    return InsertAfter(i, point);
}

void NPointList::SplitAtMutualPoints(NPointList& other) {
    // A list is not split against itself, because both lists grow below. A single point in the
    // other list is enough, since it can still fall on a segment here.
    if (&other == this || GetCount() < 2 || other.IsEmpty()) return;
    NVec3 low, high, otherLow, otherHigh;
    GetBounds(low, high);
    other.GetBounds(otherLow, otherHigh);
    // A point is taken by a segment of length L up to 0.001 / L off its line.
    float margin = kCrossingMargin;
    // The shortest segment decides the widening: one of length 0.1 takes points up to 0.01 off its
    // line, so the box must reach that far. Segments of length 1 or more leave the starting margin
    // as it is.
    for (int i = 0; i + 1 < GetCount(); ++i) {
        const double length = std::sqrt(SquaredLength(m_points[i + 1] - m_points[i]));
        if (length > 0.0) margin = static_cast<float>(std::max<double>(margin, kOnLineBound / length));
    }
    const NVec3 pad(margin, margin, margin);
    if (!OverlapInPlane(low - pad, high + pad, otherLow, otherHigh)) return;

    // Each search runs over the list as already split, so a second point on the same original
    // segment falls on one of its pieces and lands in the right order. When the list is full, the
    // rest of the split is given up.
    for (int k = 0; k < other.GetCount(); ++k) {
        float t = 0.0f;
        const int segment = FindPointOnSegment(other.m_points[k], t);
        if (segment != kPointNotFound && !InsertAfter(segment, other.m_points[k])) return;
    }
    int i = 0, j = 0;
    float t = 0.0f, s = 0.0f;
    // The search comes after the insertions, so i and j are positions in the lists as they now
    // stand. One call adds at most one crossing.
    if (FindSegmentIntersection(other, i, j, t, s)) {
        // One point value for both lists, so that they meet exactly there.
        const NVec3 crossing = m_points[i] + (m_points[i + 1] - m_points[i]) * t;
        if (InsertAfter(i, crossing)) other.InsertAfter(j, crossing);
    }
}

// Only the points are turned round. The segment records of a polygon that owns the list keep their
// order.
void NPointList::ReversePoints() {
    std::reverse(m_points.begin(), m_points.end());
}

// The order of the tests decides when several hold: two closed loops that start at the same point
// match in all four ways and give 1.
int NPointList::CommonEnd(const NPointList& other) const {
    if (IsEmpty() || other.IsEmpty()) return 0;
    const NVec3& first = m_points.front();
    const NVec3& last = m_points.back();
    if (SamePoint(first, other.m_points.front())) return 1;
    if (SamePoint(first, other.m_points.back())) return 2;
    if (SamePoint(last, other.m_points.front())) return 3;
    if (SamePoint(last, other.m_points.back())) return 4;
    return 0;
}

bool NPointList::SharesSegmentWith(const NPointList& other) const {
    if (GetCount() < 2 || other.GetCount() < 2 || !ListsMayShareEqualPoints(*this, other)) return false;
    for (int k = 0; k + 1 < GetCount(); ++k) {
        const NVec3& a = m_points[k];
        const NVec3& b = m_points[k + 1];
        for (int m = 0; m + 1 < other.GetCount(); ++m) {
            const NVec3& c = other.m_points[m];
            const NVec3& d = other.m_points[m + 1];
            if ((SamePoint(a, c) && SamePoint(b, d)) || (SamePoint(a, d) && SamePoint(b, c))) return true;
        }
    }
    return false;
}

// Compares the normal of each triple of consecutive points with the first one that is not null.
// Collinear triples have no plane and are skipped, so fewer than four points always pass. A
// concave corner only reverses the normal, and opposite normals still have a null cross product.
bool NPointList::IsPlanar() const {
    NVec3 reference;
    bool haveReference = false;
    for (int i = 2; i < GetCount(); ++i) {
        const NVec3 n = (m_points[i] - m_points[i - 2]).Cross(m_points[i - 1] - m_points[i - 2]);
        if (n.IsEqual(ZeroVector) || (haveReference && n.IsEqual(reference))) continue;
        if (!haveReference) {
            reference = n;
            haveReference = true;
        } else if (n.Cross(reference).Length() >= kParallelBound) {
            return false;
        }
    }
    return true;
}

// Copies the value held by the other list, not the nearly equal one held here. The check against
// out uses IsEqual, a different comparison from the one that finds the match.
void NPointList::CollectCommonPoints(const NPointList& other, NPointList& out) const {
    if (!ListsMayShareEqualPoints(*this, other)) return;
    for (const NVec3& candidate : other.m_points) {
        for (const NVec3& own : m_points) {
            if (!CommonPoint(own, candidate)) continue;
            if (out.FindPointIndex(candidate) == kPointNotFound) out.Append(candidate);
            break;
        }
    }
}

bool NPointList::GetBounds(NVec3& low, NVec3& high, float margin) const {
    if (IsEmpty()) return false;
    float lx = m_points[0].x, ly = m_points[0].y, lz = m_points[0].z;
    float hx = lx, hy = ly, hz = lz;
    for (const NVec3& p : m_points) {
        lx = std::min(lx, p.x);
        ly = std::min(ly, p.y);
        lz = std::min(lz, p.z);
        hx = std::max(hx, p.x);
        hy = std::max(hy, p.y);
        hz = std::max(hz, p.z);
    }
    low = NVec3(lx - margin, ly - margin, lz - margin);
    high = NVec3(hx + margin, hy + margin, hz + margin);
    return true;
}

bool BoundsOverlap(const NVec3& lowA, const NVec3& highA, const NVec3& lowB, const NVec3& highB) {
    return OverlapInPlane(lowA, highA, lowB, highB) && lowA.z <= highB.z && lowB.z <= highA.z;
}

// ---------------------------------------------------------------------------
// NRL3D

NRL3D::NRL3D() {
    ++s_liveCount;
}

// Written out because a copy must also be counted, as the destructor subtracts one for every
// polygon. A new member has to be added to this list, or copies will hold its default value.
NRL3D::NRL3D(const NRL3D& other)
    : Points(other.Points),
      Segments(other.Segments),
      Info(other.Info),
      Area(other.Area),
      Defined(other.Defined),
      Open(other.Open),
      Inclusion(other.Inclusion),
      VolumeExt(other.VolumeExt),
      VolumeInt(other.VolumeInt) {
    ++s_liveCount;
}

// Assignment creates no polygon, so the member-wise default is right and the live count stays
// untouched.
NRL3D& NRL3D::operator=(const NRL3D&) = default;

NRL3D::~NRL3D() {
    --s_liveCount;
}

int NRL3D::GetLiveCount() {
    return s_liveCount;
}

// The returned pointer goes stale when the list next grows. A refused point leaves Defined as it
// was.
const NVec3* NRL3D::AddPoint(const NVec3& point) {
    if (!Points.Append(point)) return nullptr;
    Defined = 0;
    return Points.GetLastPoint();
}

bool NRL3D::InsertPoint(int i, const NVec3& point) {
    if (!Points.InsertAfter(i, point)) return false;
    Defined = 0;
    return true;
}

bool NRL3D::AppendPoints(const NRL3D& other) {
    const int n = other.GetPointCount();
    // The room is checked for the whole batch first, so either all points are appended or none.
    if (n > NPointList::kMaxCount - GetPointCount()) return false;
    for (int k = 0; k < n; ++k) Points.Append(other.Points[k]);  // safe when other is *this: n was read first
    if (n > 0) Defined = 0;
    return true;
}

// Neighbours survive because the records are copied before DefineSimple, which keeps existing
// ones. The copied inclusion does not: DefineSimple works it out again from the points. Assigning
// a polygon to itself resets Info and redefines it.
int NRL3D::Assign(const NRL3D& other) {
    if (&other != this) {
        Points = other.Points;
        Segments = other.Segments;
        CopyAttributes(other);
    } else {
        Info = -99;
    }
    return DefineSimple();
}

void NRL3D::CopyAttributes(const NRL3D& other) {
    VolumeExt = other.VolumeExt;
    VolumeInt = other.VolumeInt;
    Inclusion = other.Inclusion;
    Info = -99;
}

void NRL3D::Define(int& code, NString& message) {
    code = DefineSimple();
}

int NRL3D::DefineSimple() {
    const int n = GetPointCount();
    // Must come before ComputeArea, which gives no area to an open polygon. An empty polygon
    // counts as open.
    Open = n == 0 || !Points[0].IsEqual(Points[n - 1]) ? 1 : 0;
    int code = 0;
    ComputeArea(code);
    // One record per point, so the last one belongs to no segment. Resizing adds or drops records
    // at the end only: those already there keep their neighbours and do not move with points
    // inserted in the middle.
    Segments.resize(static_cast<size_t>(n));
    Defined = 1;
    return 0;
}

// Open polygons, those with fewer than three points and those without a normal keep area 0 and an
// undefined inclusion.
void NRL3D::ComputeArea(int& code) {
    code = 0;
    Area = 0.0f;
    Inclusion = kInclusionUndefined;
    const int n = GetPointCount();
    if (n < 3 || Open) return;

    NVec3 normal;
    GetNormal(normal);
    // The normal of a corner points up or down with the direction of the loop. Fixing it upwards
    // makes the sign of the sum tell that direction. The bound 0.99 takes in planes tilted by up
    // to about 8 degrees.
    if (std::fabs(normal.z) > kHorizontalNormal) normal = kUpAxis;
    if (normal.IsEqual(ZeroVector)) return;

    double sum = 0.0;
    const NVec3& origin = Points[0];
    // Signed triangles fanned out from point 0, so notches subtract; the closing point is left out
    // because it equals the origin. The square (0,0), (2,0), (2,2), (0,2), closed by a fifth
    // point, gives 4 + 4 = 8, hence an area of 4.
    for (int k = 1; k <= n - 3; ++k) sum += DotOf((Points[k] - origin).Cross(Points[k + 1] - origin), normal);
    const float area = static_cast<float>(std::fabs(sum) / 2.0);

    if (area >= kSmallArea) {
        Area = area;
        // Seen from above, a counter-clockwise loop is internal and a clockwise one external.
        // Vertical and sloped polygons have no such direction and stay undefined.
        if (normal.IsEqual(kUpAxis)) Inclusion = sum > 0.0 ? kInclusionInternal : kInclusionExternal;
        return;
    }
    // Below the bound the sign of the sum is mostly rounding, so the loop is reported and classed
    // as internal whatever its direction. Area stays 0.
    char title[64];
    std::snprintf(title, sizeof title, "Surface petite = %g", area);
    PrintShort(NString(title));
    Inclusion = kInclusionInternal;
}

// The first corner that bends sets the sign, so the normal can point opposite ways for the same
// loop started at a concave or a convex corner.
NVec3& NRL3D::GetNormal(NVec3& out) const {
    for (int k = 0; k + 2 < GetPointCount(); ++k) {
        if (!AreCollinear(Points[k], Points[k + 1], Points[k + 2]))
            return PlaneUnitNormal(out, Points[k], Points[k + 1], Points[k + 2]);
    }
    out = ZeroVector;
    return out;
}

// Adds up the signed angles under which the edges are seen from the point: four quarter turns, or
// 2 pi, from the centre of a square, and about 0 from outside. The outer absolute value accepts
// loops of either direction.
bool NRL3D::IsPointInside(const NVec3& point) const {
    double winding = 0.0;
    for (int k = 0; k + 1 < GetPointCount(); ++k) {
        const NVec3 a = Points[k] - point;
        const NVec3 b = Points[k + 1] - point;
        if (a.IsEqual(ZeroVector) || b.IsEqual(ZeroVector)) return true;
        const float angle = a.AngleWith(b);
        if (a.Cross(b).z > 0.0f)
            winding += angle;
        else
            winding -= angle;
    }
    return std::fabs(std::fabs(winding) - TWO_PI) < kWindingBound;
}

// The same loop is accepted first, since its vertices lie on the boundary, where the angle test
// depends on rounding. An empty polygon counts as contained.
bool NRL3D::ContainsPolygon(const NRL3D& other) const {
    if (IsSameLoop(other.Points)) return true;
    for (int k = 0; k < other.GetPointCount(); ++k)
        if (!IsPointInside(other.Points[k])) return false;
    return true;
}

bool NRL3D::GetInteriorPoint(NVec3& point) const {
    // A horizontal scan line halfway up the widest gap between vertex heights
    // meets no vertex; the middle of the widest inside stretch on it lies
    // farthest from the boundary that the line sees.
    int n = GetPointCount();
    // The closing point is dropped and the modulo below closes the loop instead, which treats
    // loops with and without that point alike.
    if (n >= 2 && Points[0].IsEqual(Points[n - 1])) --n;
    if (n < 3) return false;

    std::vector<float> heights;
    heights.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) heights.push_back(Points[k].y);
    std::sort(heights.begin(), heights.end());
    double scan = 0.0, gap = 0.0;
    for (int k = 0; k + 1 < n; ++k) {
        if (heights[k + 1] - static_cast<double>(heights[k]) > gap) {
            gap = heights[k + 1] - static_cast<double>(heights[k]);
            scan = (static_cast<double>(heights[k]) + heights[k + 1]) / 2.0;
        }
    }
    if (!(gap > 0.0)) return false;

    std::vector<double> crossings;
    for (int k = 0; k < n; ++k) {
        const NVec3& a = Points[k];
        const NVec3& b = Points[(k + 1) % n];
        // The scan line lies strictly between two neighbouring vertex heights, so each edge is
        // either crossed or missed, and a crossed edge is never horizontal.
        if ((a.y < scan) == (b.y < scan)) continue;
        crossings.push_back(a.x + (scan - a.y) * (static_cast<double>(b.x) - a.x) /
                                      (static_cast<double>(b.y) - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    double best = 0.0, middle = 0.0;
    // A closed outline is crossed an even number of times, and the sorted crossings pair up into
    // inside stretches. Crossings at 0, 1, 3 and 5 give 0..1 and 3..5; the wider one puts the
    // point at x = 4.
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
        if (crossings[k + 1] - crossings[k] > best) {
            best = crossings[k + 1] - crossings[k];
            middle = (crossings[k] + crossings[k + 1]) / 2.0;
        }
    }
    if (!(best > 0.0)) return false;
    point = NVec3(static_cast<float>(middle), static_cast<float>(scan), Points[0].z);
    return true;
}

bool NRL3D::ContainsInteriorOf(const NRL3D& other) const {
    NVec3 inside;
    return other.GetInteriorPoint(inside) && CrossesOddTimes(Points, inside);
}

bool NRL3D::IsCoplanarWith(const NRL3D& other) const {
    if (&other == this) return true;
    if (Points.IsEmpty() || other.Points.IsEmpty()) return false;
    NVec3 own, theirs;
    GetNormal(own);
    other.GetNormal(theirs);
    // For unit normals this length is the sine of the angle between the planes, so loops of
    // opposite direction can still be coplanar. The next line measures how far one point of the
    // other lies from this plane.
    if (own.Cross(theirs).Length() >= kCoplanarBound) return false;
    return std::fabs((other.Points[0] - Points[0]).Dot(own)) < kCoplanarBound;
}

// Both loops must start at the same point: A B C A matches A C B A, its reverse, but not B C A B.
bool NRL3D::IsSameLoop(const NPointList& points) const {
    const int n = GetPointCount();
    if (points.GetCount() != n) return false;
    bool forward = true;
    for (int k = 0; k < n && forward; ++k) forward = Points[k].IsEqual(points[k]);
    if (forward) return true;
    for (int k = 0; k < n; ++k)
        if (!Points[k].IsEqual(points[n - 1 - k])) return false;
    return true;
}

int NRL3D::FindPoint(const NVec3& point, int first) const {
    int end = GetPointCount();
    if (end >= 2 && Points[0].IsEqual(Points[end - 1])) --end;
    for (int k = std::max(first, 0); k < end; ++k)
        if (SamePoint(Points[k], point)) return k;
    return -1;
}

// In a closed square of five points the index moves over 0..3, from 3 forward to 0 and from 0 back
// to 3. An index out of range enters at the end where the walk begins. An empty polygon leaves
// index and point unwritten.
void NRL3D::Step(bool forward, int& index, NVec3& point, int& wrap) const {
    wrap = 0;
    const int n = GetPointCount();
    if (n == 0) return;
    const bool closed = n >= 2 && Points[0].IsEqual(Points[n - 1]);
    if (closed) {
        // The closing point repeats point 0 and is never stood on.
        const int last = n - 2;
        if (forward)
            index = index >= last || index < 0 ? 0 : index + 1;
        else
            index = index <= 0 || index > last ? last : index - 1;
    } else if (forward) {
        if (index >= n - 1 || index < 0) {
            index = 0;
            wrap = kStepWrapped;
        } else {
            ++index;
        }
    } else if (index <= 0 || index > n - 1) {
        index = n - 1;
        wrap = kStepWrapped;
    } else {
        --index;
    }
    point = Points[index];
}

float NRL3D::NearestPoints(const NRL3D& other, int& here, int& there) const {
    here = there = -1;
    double best = kNearestStart;
    for (int i = 0; i < GetPointCount(); ++i) {
        for (int j = 0; j < other.GetPointCount(); ++j) {
            const double d = SquaredLength(Points[i] - other.Points[j]);
            // The strict comparison keeps the first of several equally near pairs.
            if (d < best) {
                best = d;
                here = i;
                there = j;
            }
        }
    }
    return static_cast<float>(std::sqrt(best));
}

bool NRL3D::IsInternalWithSingleNeighbour(int& neighbour) const {
    if (Inclusion != kInclusionInternal || Segments.empty()) return false;
    neighbour = Segments[0].E;
    if (neighbour == kNoRegion) return false;
    // Stops at the last real segment, because the record of the final point belongs to none. The
    // neighbour is already written when a later segment differs, so it is meaningful only on a
    // true result.
    const int last = std::min(GetPointCount() - 2, GetSegmentCount() - 1);
    for (int k = 1; k <= last; ++k)
        if (Segments[k].E != neighbour) return false;
    return true;
}

int NRL3D::SetAllNeighbours(int region) {
    for (NSegment& segment : Segments) segment.E = region;
    return GetSegmentCount();
}

int NRL3D::SetFreeNeighbours(int region) {
    int set = 0;
    for (NSegment& segment : Segments) {
        if (segment.E != kNoRegion) continue;
        segment.E = region;
        ++set;
    }
    return set;
}

// Two neighbouring loops of the same direction run along their common side in opposite ways: (4,0)
// to (4,4) in one is (4,4) to (4,0) in the other. With itself, a loop links the two passes along a
// cut. A side without a segment record is passed over, so both polygons need DefineSimple
// beforehand.
void NRL3D::LinkSharedSegments(int ownIndex, int otherIndex, NRL3D& other) {
    const bool self = &other == this;
    if (!self && !ListsMayShareEqualPoints(Points, other.Points)) return;
    for (int k = 0; k + 1 < GetPointCount(); ++k) {
        const NVec3& a = Points[k];
        const NVec3& b = Points[k + 1];
        for (int m = 0; m + 1 < other.GetPointCount(); ++m) {
            if (self && m == k) continue;
            if (!a.IsEqual(other.Points[m + 1]) || !b.IsEqual(other.Points[m])) continue;
            if (NSegment* own = GetSegment(k)) own->E = otherIndex;
            if (NSegment* theirs = other.GetSegment(m)) theirs->E = ownIndex;
        }
    }
}

int NRL3D::FindZeroLengthSegment() const {
    for (int k = 0; k + 1 < GetPointCount(); ++k)
        if (Points[k].IsEqual(Points[k + 1])) return k;
    return -1;
}

NSegment* NRL3D::GetSegment(int k) {
    return k >= 0 && k < GetSegmentCount() ? &Segments[k] : nullptr;
}

const NSegment* NRL3D::GetSegment(int k) const {
    return k >= 0 && k < GetSegmentCount() ? &Segments[k] : nullptr;
}

void NRL3D::Print(const NString& title) const {
    PrintLines(title, true);
}

void NRL3D::PrintShort(const NString& title) const {
    PrintLines(title, false);
}

void NRL3D::PrintLines(const NString& title, bool full) const {
    char buffer[160];
    if (!title.IsEmpty()) {
        std::snprintf(buffer, sizeof buffer, "------------- NRL3D %s -----------------\n", title.GetText());
        PrintLine(buffer);
    }
    if (full) {
        NVec3 normal;
        GetNormal(normal);
        PrintLine("Normale : " + PointText(normal));
        std::snprintf(buffer, sizeof buffer, "Open:%s Incl:%s info:%d Surf:%.4f V3D Int=%d Ext=%d\n",
                      Open ? "Yes" : "No", InclusionName(Inclusion), Info, Area, VolumeInt, VolumeExt);
        PrintLine(buffer);
        std::snprintf(buffer, sizeof buffer, "Seg Count = %d\n", GetSegmentCount());
        PrintLine(buffer);
    }
    const int n = GetPointCount();
    for (int k = 0; k < n; ++k) {
        std::string line;
        if (!Segments.empty()) {
            // The last point starts no segment, and points added since the last DefineSimple have
            // no record yet; blanks are printed for both.
            if (k == n - 1 || k >= GetSegmentCount()) {
                line = "       ";
            } else {
                std::snprintf(buffer, sizeof buffer, "I=%3d E=%3d ", Segments[k].I, Segments[k].E);
                line = buffer;
            }
        }
        line += "   " + PointText(Points[k]);
        PrintLine(line);
    }
}

// ---------------------------------------------------------------------------
// NPolyMesh3D

void NPolyMesh3D::SetFaceKind(int face, int kind) {
    if (face < 0 || face >= GetFaceCount()) return;
    NIndexedListItem& item = Faces[face];
    item.Kind = kind;
    // A kind outside the table leaves the type code the face already had.
    if (kind >= 0 && kind < static_cast<int>(std::size(kFaceTypeCodes))) item.TypeCode = kFaceTypeCodes[kind];
}

void NPolyMesh3D::SetLastFaceKind(int kind) {
    // On an empty mesh this passes -1, which SetFaceKind ignores.
    SetFaceKind(GetFaceCount() - 1, kind);
}

float NPolyMesh3D::GetFaceArea(int face) const {
    if (face < 0 || face >= GetFaceCount()) return 0.0f;
    const std::vector<int32_t>& indexes = Faces[face].Indexes;
    // Every index is checked before any point is read, because the access below is unchecked.
    for (int32_t index : indexes)
        if (!Points.GetAt(index)) return 0.0f;
    if (indexes.size() < 3) return 0.0f;
    // The fan's cross products summed as vectors: each one signed along the
    // face normal, so the notches of a concave face subtract.
    const NVec3& origin = Points[indexes[0]];
    // Summing vectors needs no normal beforehand, and the length drops the face's direction. A
    // square of side 2 gives two products of length 4, so 8 / 2 = 4. The index list needs no
    // closing entry; a repeated first index adds a null triangle.
    double sx = 0.0, sy = 0.0, sz = 0.0;
    for (size_t k = 1; k + 1 < indexes.size(); ++k) {
        const NVec3 c = (Points[indexes[k]] - origin).Cross(Points[indexes[k + 1]] - origin);
        sx += c.x;
        sy += c.y;
        sz += c.z;
    }
    return static_cast<float>(std::sqrt(sx * sx + sy * sy + sz * sz) / 2.0);
}
