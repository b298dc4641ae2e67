// NRL3D: the 3D polygon of the plane geometry (an open polyline or a closed loop
// with one neighbour record per segment), the point-list operations that split
// lines at their meeting points, and NPolyMesh3D, the face mesh of the imports.
#pragma once

#include <cstdint>
#include <vector>

#include "base/NString.h"
#include "geometry/NVec3.h"

// Returned by the point-list searches when nothing matches.
constexpr int kPointNotFound = -12341;
// Wrap code of NRL3D::Step when an open polyline was run off its end.
constexpr int kStepWrapped = 1234;
// Neighbour index of a segment with no region on that side.
constexpr int kNoRegion = -9;
// Volume number of a side with no volume.
constexpr int kNoVolume = -7;

// Inclusion classes of a polygon.
constexpr int kInclusionUndefined = 0;
constexpr int kInclusionExternal = 1;
constexpr int kInclusionInternal = 2;

// An ordered list of points in contiguous storage. Every position is reached in
// constant time; the count stays within the 16-bit limit of the data model and
// an insertion beyond it is refused.
class NPointList {
public:
    static constexpr int kMaxCount = 32767;

    int GetCount() const { return static_cast<int>(m_points.size()); }
    bool IsEmpty() const { return m_points.empty(); }
    // Null outside 0..count - 1.
    NVec3* GetAt(int i);
    const NVec3* GetAt(int i) const;
    // Unchecked access for loops already bounded by the count.
    NVec3& operator[](int i) { return m_points[i]; }
    const NVec3& operator[](int i) const { return m_points[i]; }
    // Null on an empty list.
    const NVec3* GetLastPoint() const;

    bool Append(const NVec3& point);
    // Inserts a copy after position (at the front for a negative position, at the
    // end from the last position on).
    bool InsertAfter(int position, const NVec3& point);
    void RemoveAt(int i);
    // New points are (0, 0, 0).
    bool SetCount(int n);
    void RemoveAll() { m_points.clear(); }
    // Room for n points in all (at most the limit), so that appends up to it do not move the list.
    void Reserve(int n) { m_points.reserve(static_cast<size_t>(n < 0 ? 0 : (n < kMaxCount ? n : kMaxCount))); }

    // Index of the first point p with p.IsEqual(point), else kPointNotFound.
    int FindPointIndex(const NVec3& point) const;
    // out = point b - point a.
    void SegmentVector(NVec3& out, int a, int b) const;
    // The first segment i whose line passes within |(P(i+1) - P(i)) x (point - P(i))|
    // < 0.001 with parameter 5e-5 < t < 0.999 (the projection ahead of P(i));
    // returns i and t, or kPointNotFound.
    int FindPointOnSegment(const NVec3& point, float& t) const;
    // The first pair of segments (i here, j there, i outermost) that cross inside
    // both, with the parameters t on i and s on j.
    bool FindSegmentIntersection(const NPointList& other, int& i, int& j, float& t, float& s) const;
    // Inserts P(i) + t (P(i+1) - P(i)) after point i.
    bool InsertAtParameter(int i, float t);
    // Inserts every point of other that lies inside a segment of this list, then
    // the first crossing of the two lists into both of them.
    void SplitAtMutualPoints(NPointList& other);
    void ReversePoints();
    // 1 first points equal, 2 this first = other last, 3 this last = other first,
    // 4 last points equal, 0 otherwise (tested in that order).
    int CommonEnd(const NPointList& other) const;
    // True when two consecutive points here equal two consecutive points there,
    // in either direction.
    bool SharesSegmentWith(const NPointList& other) const;
    // True when every triple of consecutive points lies in one plane (absolute
    // bound 5e-5 on the unnormalised cross products).
    bool IsPlanar() const;
    // Appends to out every point of other that equals a point of this list
    // (|a - b| <= |a| 1e-6 + 1e-6 per component), unless out already holds it.
    void CollectCommonPoints(const NPointList& other, NPointList& out) const;

    // Smallest box around the points, widened by margin on every side; false
    // (and nothing written) for an empty list.
    bool GetBounds(NVec3& low, NVec3& high, float margin = 0.0f) const;

private:
    std::vector<NVec3> m_points;
};

// True when the two boxes overlap (touching counts).
bool BoundsOverlap(const NVec3& lowA, const NVec3& highA, const NVec3& lowB, const NVec3& highB);

// The regions on the two sides of a segment: I the inner, E the other.
struct NSegment {
    int32_t I = kNoRegion;
    int32_t E = kNoRegion;
};

class NRL3D {
public:
    NRL3D();
    NRL3D(const NRL3D& other);
    NRL3D& operator=(const NRL3D& other);
    ~NRL3D();

    // Polygons alive in the process (diagnostics only).
    static int GetLiveCount();

    // Appends a copy and clears Defined; the last point, or null when the list is full.
    const NVec3* AddPoint(const NVec3& point);
    // Inserts a copy after position i (an empty polygon becomes that point alone).
    bool InsertPoint(int i, const NVec3& point);
    bool AppendPoints(const NRL3D& other);
    // Points, segments and attributes of other, then DefineSimple; its result.
    int Assign(const NRL3D& other);
    // Both volume numbers and the inclusion; Info becomes -99.
    void CopyAttributes(const NRL3D& other);

    // Open flag, area and inclusion, one segment record per point (new ones
    // {-9, -9}); Defined = 1. code is 0.
    void Define(int& code, NString& message);
    int DefineSimple();
    void ComputeArea(int& code);

    // Unit normal of the first three consecutive points that are not collinear,
    // else the zero vector. Returns out.
    NVec3& GetNormal(NVec3& out) const;
    // Winding test in the horizontal plane; a vertex is inside.
    bool IsPointInside(const NVec3& point) const;
    // Same loop, or every point of other passes IsPointInside.
    bool ContainsPolygon(const NRL3D& other) const;
    // A point strictly inside this closed loop, seen from above, away from its
    // boundary; false when the loop encloses no area.
    bool GetInteriorPoint(NVec3& point) const;
    // Containment that adjacency cannot fake: a point strictly inside other lies
    // inside this (even-odd rule seen from above, so it holds for loops of many
    // short edges too). Regions that only touch this one from outside are not
    // contained.
    bool ContainsInteriorOf(const NRL3D& other) const;
    bool IsCoplanarWith(const NRL3D& other) const;
    // Same count and equal points in the same or in exactly reversed order.
    bool IsSameLoop(const NPointList& points) const;
    // First index from first whose point equals point; never the closing point
    // of a closed loop; -1 when none.
    int FindPoint(const NVec3& point, int first) const;
    // Moves index one point forward or back and writes its point. An open polyline
    // wraps to its other end with wrap = kStepWrapped; a closed loop skips its
    // closing point (wrap = 0).
    void Step(bool forward, int& index, NVec3& point, int& wrap) const;
    // Smallest distance between a point here and a point there (at most 1000;
    // both indexes -1 when no pair is closer).
    float NearestPoints(const NRL3D& other, int& here, int& there) const;
    bool IsInternalWithSingleNeighbour(int& neighbour) const;
    // E of every segment = region; returns the segment count.
    int SetAllNeighbours(int region);
    // E = region only on the segments that have no neighbour yet (kNoRegion), so
    // that a container never overwrites adjacency; returns how many were set.
    int SetFreeNeighbours(int region);
    // Every segment here that runs along a segment of other in the opposite
    // direction takes E = otherIndex, and that one E = ownIndex. other may be *this.
    void LinkSharedSegments(int ownIndex, int otherIndex, NRL3D& other);
    // Index of the first segment whose two ends are equal, -1 when none.
    int FindZeroLengthSegment() const;

    void Print(const NString& title) const;
    void PrintShort(const NString& title) const;

    int GetPointCount() const { return Points.GetCount(); }
    int GetSegmentCount() const { return static_cast<int>(Segments.size()); }
    // Null outside the segment list.
    NSegment* GetSegment(int k);
    const NSegment* GetSegment(int k) const;

    NPointList Points;
    std::vector<NSegment> Segments;
    int32_t Info = -99;
    float Area = 0.0f;
    uint8_t Defined = 0;
    uint8_t Open = 0;
    int32_t Inclusion = kInclusionUndefined;
    int32_t VolumeExt = kNoVolume;
    int32_t VolumeInt = kNoVolume;

private:
    void PrintLines(const NString& title, bool full) const;
};

// One face of a mesh: indexes into the mesh's points.
struct NIndexedListItem {
    std::vector<int32_t> Indexes;
    int32_t TypeCode = 16;
    int32_t Value = 1;
    int32_t Kind = 7;
};

// Faces of walls, windows and doors over one shared point list.
class NPolyMesh3D {
public:
    // Kind 0..6 also sets its type code; another kind is stored alone. A face
    // index outside the list does nothing.
    void SetFaceKind(int face, int kind);
    void SetLastFaceKind(int kind);
    // Area of a planar face, concave ones included; 0 for a face that does not
    // exist or names a point that does not.
    float GetFaceArea(int face) const;

    int GetFaceCount() const { return static_cast<int>(Faces.size()); }

    NPointList Points;
    std::vector<NIndexedListItem> Faces;
};
