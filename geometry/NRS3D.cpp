// NRS3D: the plane region set, its plane frame, the intersection of two
// polygons and the passes over lists of planes. The region building itself is
// in NRegionBuilder.cpp.
#include "geometry/NRS3D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

#include "base/NConsole.h"

namespace {

// Keeps the polygons of a plane as owned lines with their names at the same indexes, and reduces
// work on a tilted plane to work on a horizontal one. BuildRegionsInPlane and IntersectPolygons
// follow the same path: define a copy, save its origin and normal, move it into the plane's frame,
// build the regions there, drop the External ones and move the rest back with the same origin,
// normal and axis. DefineData refreshes the normal, tilt and azimuth, and runs again after a move,
// which is why the normal must be saved first. IntersectCoplanarPlanes repeats the two-polygon
// step over a list until a whole pass replaces nothing.
int s_liveCount = 0;
// GetLineName returns a reference to this text for an index outside the list, so it has to outlive
// the sets.
const NString s_noName;

constexpr float kDegreesPerRadian = 180.0f / 3.1415927f;
// Compared with the length of a cross product. For two unit vectors that is the sine of their
// angle, so 5e-5 is about 0.003 degrees.
constexpr float kParallelBound = 5e-5f;
constexpr float kPlaneBound = 5e-5f;
// Smallest |z| of a normal for the set to count as horizontal, facing up or down; for a unit
// normal 0.999 is a tilt of about 2.6 degrees.
constexpr float kHorizontalSet = 0.999f;
constexpr float kSmallestPlanePolygon = 0.0001f;
// Passes over a plane list; each one replaces what interacts, so a list that
// still changes after this many never settles.
constexpr int kMaxPlanePasses = 100;

const NVec3 kUpAxis(0.0f, 0.0f, 1.0f);
const NVec3 kNorthAxis(0.0f, 1.0f, 0.0f);

void PrintRaw(const std::string& text) {
    PrintConsoleRaw(text.c_str());
}

// The orthonormal frame (u, v, w) of a plane with normal n seen against axis;
// false when the transform leaves the points where they are.
bool PlaneFrame(const NVec3& normal, const NVec3& axis, NVec3& u, NVec3& v, NVec3& w) {
    const float length = normal.Length();
    // Written as a negation so that a NaN length is refused along with zero, before the division
    // below.
    if (!(length > 0.0f)) return false;
    w = normal * (1.0f / length);
    if (normal.Cross(axis).Length() >= kParallelBound) {
        // The frame is right-handed, u x v = w. A wall with normal (0, -1, 0) seen against (0, 0,
        // 1) gets u = (1, 0, 0) and v = (0, 0, 1), so its width runs along x and its height along
        // y of the frame.
        u = axis.Cross(w);
        u = u * (1.0f / u.Length());
        v = w.Cross(u);
        v = v * (1.0f / v.Length());
        return true;
    }
    // Here the normal is parallel to the axis and the cross product gives no usable u. If both
    // point the same way the points are already in a horizontal plane and stay in place. The fixed
    // frame below is written for a vertical axis, so an axis other than z would not fit it.
    if (w.Dot(axis) > 0.0f) return false;
    // A face looking down: (x, -y, -z) keeps it counter-clockwise in its frame,
    // so that it comes back with its own orientation.
    u = NVec3(1.0f, 0.0f, 0.0f);
    v = NVec3(0.0f, -1.0f, 0.0f);
    w = NVec3(0.0f, 0.0f, -1.0f);
    return true;
}

// Projects the offset from origin on the three unit axes. The differences are taken in double so
// that points far from zero lose little before the result is rounded to float.
NVec3 ToFrame(const NVec3& p, const NVec3& origin, const NVec3& u, const NVec3& v, const NVec3& w) {
    const double dx = static_cast<double>(p.x) - origin.x;
    const double dy = static_cast<double>(p.y) - origin.y;
    const double dz = static_cast<double>(p.z) - origin.z;
    return NVec3(static_cast<float>(dx * u.x + dy * u.y + dz * u.z),
                 static_cast<float>(dx * v.x + dy * v.y + dz * v.z),
                 static_cast<float>(dx * w.x + dy * w.y + dz * w.z));
}

// Inverse of ToFrame: because the axes are orthonormal, weighting them by the coordinates and
// adding the origin undoes the projection, up to float rounding. It needs the same origin and axes
// that were used on the way in.
NVec3 FromFrame(const NVec3& p, const NVec3& origin, const NVec3& u, const NVec3& v, const NVec3& w) {
    const double a = p.x, b = p.y, c = p.z;
    return NVec3(static_cast<float>(origin.x + a * u.x + b * v.x + c * w.x),
                 static_cast<float>(origin.y + a * u.y + b * v.y + c * w.y),
                 static_cast<float>(origin.z + a * u.z + b * v.z + c * w.z));
}

}  // namespace

bool EnclosesInteriorOf(const NRL3D& container, const NRL3D& region) {
    return container.ContainsInteriorOf(region);
}

NRS3D::NRS3D() {
    ++s_liveCount;
}

NRS3D::NRS3D(const NRS3D& other) : Normal(other.Normal), Flag(other.Flag), Defined(other.Defined) {
    // A copy runs its own constructor and later its own destructor, so it must be counted here
    // too.
    ++s_liveCount;
    Assign(other);
    // Assign leaves out Normal, Flag, Defined and the containers; a full copy sets these itself,
    // here and in operator=.
    m_containers = other.m_containers;
}

NRS3D& NRS3D::operator=(const NRS3D& other) {
    if (this == &other) return *this;
    Normal = other.Normal;
    Flag = other.Flag;
    Defined = other.Defined;
    Assign(other);
    m_containers = other.m_containers;
    return *this;
}

NRS3D::~NRS3D() {
    --s_liveCount;
}

int NRS3D::GetLiveCount() {
    return s_liveCount;
}

// ---------------------------------------------------------------------------
// Lines

NRL3D* NRS3D::GetLine(int i) {
    return i >= 0 && i < GetLineCount() ? m_lines[i].get() : nullptr;
}

const NRL3D* NRS3D::GetLine(int i) const {
    return i >= 0 && i < GetLineCount() ? m_lines[i].get() : nullptr;
}

const NString& NRS3D::GetLineName(int i) const {
    return i >= 0 && i < GetLineCount() ? m_lineNames[i] : s_noName;
}

void NRS3D::SetLineName(int i, const NString& name) {
    if (i >= 0 && i < GetLineCount()) m_lineNames[i] = name;
}

NRL3D& NRS3D::AppendLine(const NString& name) {
    // Each line is a separate heap object, so growing the vector moves only the pointers and
    // references to existing lines stay usable.
    m_lines.push_back(std::make_unique<NRL3D>());
    m_lineNames.push_back(name);
    return *m_lines.back();
}

int NRS3D::AddLine(const NVec3& p, const NVec3& q) {
    NRL3D& line = AppendLine(s_noName);
    line.AddPoint(p);
    line.AddPoint(q);
    line.DefineSimple();
    return GetLineCount() - 1;
}

int NRS3D::AddLineCopy(const NRL3D& polygon) {
    m_lines.push_back(std::make_unique<NRL3D>(polygon));
    // The copy takes the polygon's other attributes but not its Info, which is set to -99 whatever
    // the source held.
    m_lines.back()->Info = -99;
    m_lineNames.push_back(s_noName);
    return GetLineCount() - 1;
}

bool NRS3D::JoinLines(int a, int b) {
    const NRL3D* first = GetLine(a);
    const NRL3D* second = GetLine(b);
    if (!first || !second || first->IsSameLoop(second->Points)) return false;
    // As the cases below use it, the result tells which ends meet: 1 both starts, 2 the first's
    // start with the second's end, 3 the first's end with the second's start, 4 both ends.
    const int end = first->Points.CommonEnd(second->Points);
    if (end == 0) return false;

    // Lay both out so that the first ends where the second starts.
    NPointList head = first->Points, tail = second->Points;
    // Case 3 needs no change. For A-B and C-B the ends meet (4), the tail is reversed to B-C, and
    // the joined line is A-B-C.
    if (end == 1) head.ReversePoints();
    if (end == 2) std::swap(head, tail);
    if (end == 4) tail.ReversePoints();
    NRL3D& joined = AppendLine(s_noName);
    for (int k = 0; k < head.GetCount(); ++k) joined.AddPoint(head[k]);
    // Starts at 1 because tail[0] is the common point, already added as the last point of head.
    // Lines a and b themselves stay in the set.
    for (int k = 1; k < tail.GetCount(); ++k) joined.AddPoint(tail[k]);
    joined.DefineSimple();
    return true;
}

void NRS3D::RemoveLineAt(int i) {
    if (i < 0 || i >= GetLineCount()) return;
    m_lines.erase(m_lines.begin() + i);
    // Both vectors are erased at the same index; otherwise the later lines would answer to their
    // neighbours' names.
    m_lineNames.erase(m_lineNames.begin() + i);
}

void NRS3D::RemoveAllLines() {
    m_lines.clear();
    m_lineNames.clear();
}

void NRS3D::RemoveExternalLines() {
    size_t kept = 0;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i]->Inclusion == kInclusionExternal) continue;
        if (kept != i) {
            m_lines[kept] = std::move(m_lines[i]);
            m_lineNames[kept] = m_lineNames[i];
        }
        ++kept;
    }
    m_lines.resize(kept);
    m_lineNames.resize(kept);
}

void NRS3D::ClearSegments() {
    for (auto& line : m_lines) line->Segments.clear();
}

bool NRS3D::HasOpenLines() const {
    for (const auto& line : m_lines)
        if (line->Open) return true;
    return false;
}

bool NRS3D::HasExternalLines() const {
    for (const auto& line : m_lines)
        if (line->Inclusion == kInclusionExternal) return true;
    return false;
}

// ---------------------------------------------------------------------------
// Plane

void GetTiltAndAzimuth(const NVec3& normal, float& tilt, float& azimuth) {
    tilt = normal.AngleWith(kUpAxis) * kDegreesPerRadian + 0.0f;
    // The azimuth uses only the horizontal part of the normal. For (-1, -1, 0) the angle with +y
    // is 135 degrees and x is negative, so the azimuth is 135; for (1, -1, 0) it is -135.
    NVec3 flat(normal.x, normal.y, 0.0f);
    if (flat.IsEqual(ZeroVector)) {
        azimuth = 0.0f;
        return;
    }
    // Rounding must not carry a face looking along -y across the -180/180 seam.
    if (std::fabs(flat.x) < 1e-6f) flat.x = 0.0f;
    const float angle = flat.AngleWith(kNorthAxis) * kDegreesPerRadian;
    // Turning from +y towards +x counts negative, towards -x positive; + 0 turns -0 into 0.
    azimuth = (flat.x >= 0.0f ? -angle : angle) + 0.0f;
}

// Open lines and lines without a normal are passed over. If no line qualifies, Normal, Tilt and
// Azimuth keep their earlier values.
void NRS3D::DefineData(int& code, NString& message) {
    code = 0;
    for (auto& line : m_lines) {
        // The code of a single line stays local; the code handed back reports only the check at
        // the end.
        int lineCode = 0;
        line->Define(lineCode, message);
    }
    for (const auto& line : m_lines) {
        if (line->Open) continue;
        NVec3 normal;
        line->GetNormal(normal);
        if (normal.IsEqual(ZeroVector)) continue;
        Normal = normal;
        GetTiltAndAzimuth(normal, Tilt, Azimuth);
        break;
    }
    Defined = 1;
    // Must follow the loop above, since the check reads Normal to decide whether the set is
    // horizontal.
    if (ContainAbnormalUndefinedLines()) {
        code = kRegionError;
        message = "Abnormal Error in NRS3D::DefineData -> ContainAbnormalUndefinedLines";
    }
}

void NRS3D::Assign(const NRS3D& other) {
    if (this == &other) return;
    Name = other.Name;
    m_lines.clear();
    m_lines.reserve(other.m_lines.size());
    for (const auto& line : other.m_lines) m_lines.push_back(std::make_unique<NRL3D>(*line));
    m_lineNames = other.m_lineNames;
    Tilt = other.Tilt;
    Azimuth = other.Azimuth;
    LastFlag = other.LastFlag;
    Points = other.Points;
    Records = other.Records;
}

bool NRS3D::ContainAbnormalUndefinedLines() const {
    // A set that is not horizontal, including one with a zero normal, passes without its lines
    // being looked at.
    if (std::fabs(Normal.z) < kHorizontalSet) return false;
    for (const auto& line : m_lines) {
        if (line->Open || line->Inclusion != kInclusionUndefined) continue;
        // Writes the whole set to the console before the caller turns the result into an error.
        Print(NString("dfdf"));
        return true;
    }
    return false;
}

NVec3& NRS3D::GetNormal(NVec3& out) const {
    if (m_lines.empty()) return out = ZeroVector;
    return m_lines.front()->GetNormal(out);
}

bool NRS3D::IsCoplanarWith(const NRS3D& other) const {
    // The stored normals are preferred; a set whose normal is still zero falls back on its first
    // line. Without a normal on both sides the answer is false.
    NVec3 own = Normal, theirs = other.Normal;
    if (own.IsEqual(ZeroVector)) GetNormal(own);
    if (theirs.IsEqual(ZeroVector)) other.GetNormal(theirs);
    if (own.IsEqual(ZeroVector) || theirs.IsEqual(ZeroVector)) return false;
    // The cross product ignores direction, so planes facing opposite ways, such as (0, 0, 1) and
    // (0, 0, -1), can be coplanar. Once the normals are parallel, one point of the other set is
    // enough to settle the offset.
    if (own.Cross(theirs).Length() >= kParallelBound) return false;
    const NRL3D* line = other.GetLine(0);
    return line && !line->Points.IsEmpty() && ContainsPlanePoint(line->Points[0]);
}

bool NRS3D::ContainsPlanePoint(const NVec3& point) const {
    const NRL3D* line = GetLine(0);
    if (!line || line->Points.IsEmpty()) return false;
    NVec3 normal = Normal;
    if (normal.IsEqual(ZeroVector)) GetNormal(normal);
    // With a unit normal this is the distance from the plane through the first point, on either
    // side.
    return std::fabs(normal.Dot(point - line->Points[0])) < kPlaneBound;
}

void NRS3D::TransformToPlane(int mode, const NVec3& originPoint, const NVec3& normal, const NVec3& axis) {
    NVec3 u, v, w;
    // With no frame to use, the method ends here: no point moves and DefineData does not run
    // either.
    if (!PlaneFrame(normal, axis, u, v, w)) return;
    // The origin may be one of the points that move.
    const NVec3 origin = originPoint;
    auto move = [&](NVec3& p) {
        // Any mode other than 1 means the way back.
        p = mode == 1 ? ToFrame(p, origin, u, v, w) : FromFrame(p, origin, u, v, w);
    };
    for (auto& line : m_lines)
        for (int k = 0; k < line->GetPointCount(); ++k) move(line->Points[k]);
    for (int k = 0; k < Points.GetCount(); ++k) move(Points[k]);
    int code = 0;
    NString message;
    // Normal, Tilt and Azimuth now describe the moved points, so a caller that wants to return
    // must have kept the old normal. The code and message of this run are dropped.
    DefineData(code, message);
}

void NRS3D::Print(const NString& title) const {
    if (!title.IsEmpty())
        PrintRaw(std::string("------------- NRS3D ") + title.GetText() + " -----------------\n");
    for (int i = 0; i < GetLineCount(); ++i) {
        const NRL3D& line = *m_lines[i];
        // Closed Internal lines are titled with their bare index, the others with "L " in front of
        // it.
        const bool region = !line.Open && line.Inclusion == kInclusionInternal;
        line.Print(region ? NString(i) : NString("L ").PlusInt(i));
    }
    for (int k = 0; k < Points.GetCount(); ++k) {
        char label[32];
        std::snprintf(label, sizeof label, "Elt[%2d] ", k);
        PrintRaw(label);
        Points[k].Print(0);
    }
}

int NRS3D::CheckPlanarity(int& code) const {
    code = 0;
    for (int i = 0; i < GetLineCount(); ++i) {
        if (m_lines[i]->Points.IsPlanar()) continue;
        code = kPointsNotCoplanar;
        return i;
    }
    return -1;
}

int NRS3D::CheckHorizontalLines(int& code) const {
    code = 0;
    const NRL3D* first = GetLine(0);
    if (!first || first->Points.IsEmpty()) return -1;
    const float height = first->Points[0].z;
    // The points are read from texts: allow for their single-precision rounding.
    const float bound = kPlaneBound * std::max(1.0f, std::fabs(height));
    for (int i = 0; i < GetLineCount(); ++i) {
        const NRL3D& line = *m_lines[i];
        for (int k = 0; k < line.GetPointCount(); ++k) {
            if (std::fabs(line.Points[k].z - height) <= bound) continue;
            code = kLinesNotCoplanar;
            return i;
        }
    }
    return -1;
}

void NRS3D::BuildRegionsInPlane(NRS3D& destination, int& code, NString& message) const {
    // This method is const, so the moves are made on a copy and the set keeps its own coordinates.
    NRS3D work(*this);
    work.DefineData(code, message);
    if (code != 0) return;
    const NRL3D* first = work.GetLine(0);
    if (!first || first->Points.IsEmpty()) {
        // A set without points is not an error: the destination ends empty with code 0.
        destination.RemoveAllLines();
        return;
    }
    // Taken by value because the move below changes both the first point and work.Normal, and the
    // way back needs the originals.
    const NVec3 origin = first->Points[0];
    const NVec3 normal = work.Normal;
    const int volume = first->VolumeInt;
    work.TransformToPlane(1, origin, normal, kUpAxis);
    work.DefineRegionsWithSplitOperations(destination, code, message);
    if (code != 0) return;
    // Done before the move back, so that the DefineData in it takes the plane from the regions
    // that stay.
    destination.RemoveExternalLines();
    destination.TransformToPlane(0, origin, normal, kUpAxis);
    for (int i = 0; i < destination.GetLineCount(); ++i) destination.GetLine(i)->VolumeInt = volume;
}

int NRS3D::GetContainer(int i) const {
    return i >= 0 && i < static_cast<int>(m_containers.size()) ? m_containers[i] : -1;
}

// ---------------------------------------------------------------------------
// Two polygons, lists of planes

bool IntersectPolygons(const NRL3D& a, const NRL3D& b, int& code, NString& message, NRS3D& out,
                       int& classCode) {
    code = 0;
    classCode = kClassNoRegion;
    // Empties out before a and b are copied, so neither polygon may be a line owned by out.
    out.RemoveAllLines();
    if (a.Points.IsEmpty()) return false;

    NRS3D pair;
    // The order matters: DefineData takes the first closed line that has a normal, so a, when it
    // has one, sets the frame and the orientation of the results.
    pair.AddLineCopy(a);
    pair.AddLineCopy(b);
    pair.DefineData(code, message);
    if (code != 0) return false;
    const NVec3 origin = a.Points[0];
    const NVec3 normal = pair.Normal;
    pair.TransformToPlane(1, origin, normal, kUpAxis);
    // These stay valid through the region building, which works on its own copy and leaves pair as
    // it is.
    const NRL3D& first = *pair.GetLine(0);
    const NRL3D& second = *pair.GetLine(1);

    pair.DefineRegionsWithSplitOperations(out, code, message);
    if (code != 0) return false;
    // Classified on the regions as built, before the External ones are removed below.
    classCode = out.GetRegionsTopologyClassification(first.Area, second.Area);

    // Which side is which for b, in a's orientation.
    NVec3 secondNormal;
    second.GetNormal(secondNormal);
    // In the frame the plane's normal points along +z, so the sign of z tells whether b faces the
    // same way. If b faces the other way with volumes 3 inside and 5 outside, then 5 lies behind
    // and 3 in front.
    const bool sameWay = secondNormal.z >= 0.0f;
    const int secondBehind = sameWay ? second.VolumeInt : second.VolumeExt;
    const int secondFront = sameWay ? second.VolumeExt : second.VolumeInt;
    out.RemoveExternalLines();
    for (int i = 0; i < out.GetLineCount(); ++i) {
        NRL3D& region = *out.GetLine(i);
        int behind = kNoVolume, front = kNoVolume;
        // Tested while everything is still in the frame, because the containment test looks from
        // above.
        if (EnclosesInteriorOf(first, region)) {
            behind = first.VolumeInt;
            front = first.VolumeExt;
        }
        if (EnclosesInteriorOf(second, region)) {
            // b only fills a side that a left without a volume. With 1 behind and none in front
            // from a, and 2 behind and 4 in front from b, the region gets 1 behind and 4 in front.
            if (behind == kNoVolume) behind = secondBehind;
            if (front == kNoVolume) front = secondFront;
        }
        region.VolumeInt = behind;
        region.VolumeExt = front;
    }
    out.TransformToPlane(0, origin, normal, kUpAxis);
    return classCode >= kClassSameRegion && classCode <= kClassContained;
}

void AppendDefaultPlanes(NRS3DList& planes, int n) {
    // Every entry gets its own set; a count of zero or less adds nothing.
    for (int k = 0; k < n; ++k) planes.push_back(std::make_shared<NRS3D>());
}

void SetPlaneCount(NRS3DList& planes, int n) {
    if (n < 0) n = 0;
    // resize is used only to shrink: growing with it would add null pointers, while the passes
    // over the list dereference every entry.
    if (n < static_cast<int>(planes.size()))
        planes.resize(static_cast<size_t>(n));
    else
        AppendDefaultPlanes(planes, n - static_cast<int>(planes.size()));
}

int AddPlaneForPolygon(NRS3DList& planes, const NRL3D& polygon) {
    auto plane = std::make_shared<NRS3D>();
    plane->AddLineCopy(polygon);
    int code = 0;
    NString message;
    plane->DefineData(code, message);
    planes.push_back(std::move(plane));
    return static_cast<int>(planes.size()) - 1;
}

namespace {

// Bounds of a plane's first polygon, for a cheap rejection of pairs. valid stays false for a plane
// without lines, and such a plane is skipped.
struct NPlaneBox {
    NVec3 low;
    NVec3 high;
    bool valid = false;
};

NPlaneBox PolygonBox(const NRS3D& plane) {
    NPlaneBox box;
    const NRL3D* line = plane.GetLine(0);
    if (line) box.valid = line->Points.GetBounds(box.low, box.high, kPlaneBound);
    return box;
}

// Very small polygons, below about a 0.01 by 0.01 square, are left in the list untouched and never
// cause a replacement.
bool TakesPart(const NRS3D& plane) {
    const NRL3D* line = plane.GetLine(0);
    return line && line->Area >= kSmallestPlanePolygon;
}

}  // namespace

bool IntersectCoplanarPlanes(NRS3DList& planes, int& code, NString& message) {
    code = 0;
    bool changed = false;
    // Runs parallel to planes: each erase and each append below is made on both, or a box would
    // describe the wrong plane.
    std::vector<NPlaneBox> boxes;
    for (const auto& plane : planes) boxes.push_back(PolygonBox(*plane));

    for (int pass = 1; pass <= kMaxPlanePasses; ++pass) {
        bool replaced = false;
        for (size_t p = 0; p < planes.size(); ++p) {
            for (size_t q = p + 1; q < planes.size(); ++q) {
                // The tests go from cheap to costly: boxes, then area and coplanarity, and only
                // then the region building.
                if (!boxes[p].valid || !boxes[q].valid ||
                    !BoundsOverlap(boxes[p].low, boxes[p].high, boxes[q].low, boxes[q].high))
                    continue;
                const NRS3D& first = *planes[p];
                const NRS3D& second = *planes[q];
                if (!TakesPart(first) || !TakesPart(second) || !first.IsCoplanarWith(second)) continue;
                NRS3D regions;
                int classCode = 0;
                const bool interact = IntersectPolygons(*first.GetLine(0), *second.GetLine(0), code, message,
                                                        regions, classCode);
                // The pair is still in the list at this point. Replacements made earlier stay, and
                // the result tells whether there were any.
                if (code != 0) return changed;
                if (!interact) continue;

                // q is greater than p, so it is erased first; erasing p first would shift q by
                // one. first and second must not be used from here on, as their planes may be
                // gone, but regions holds its own copies.
                planes.erase(planes.begin() + static_cast<std::ptrdiff_t>(q));
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(q));
                planes.erase(planes.begin() + static_cast<std::ptrdiff_t>(p));
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(p));
                for (int i = 0; i < regions.GetLineCount(); ++i) {
                    AddPlaneForPolygon(planes, *regions.GetLine(i));
                    boxes.push_back(PolygonBox(*planes.back()));
                }
                replaced = changed = true;
                // The plane now at p has not met the ones after it yet.
                q = p;
            }
        }
        // New planes go to the end and have not met the planes before p, so a pass that replaced
        // something must be followed by another full one.
        if (!replaced) return changed;
    }
    code = kRegionError;
    message = "Internal Error in IntersectCoplanarPlanes -> the planes do not settle";
    return changed;
}
