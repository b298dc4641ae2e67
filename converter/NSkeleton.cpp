// The SKELETON step of the neutral-format language: plan outlines with a level
// vector and a level count become volumes, floors, walls, windows and doors,
// written as ordinary command lines that the pipeline reads in its next pass.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/NConstants.h"
#include "base/NSortedList.h"
#include "converter/NNFmtData.h"
#include "model/NKeywords.h"
#include "geometry/NRL3D.h"
#include "geometry/NRS3D.h"
#include "geometry/NVec3.h"

// A window or a door: its quadrilateral, oriented as the wall that holds it.
struct NSkeletonOpening {
    // AddSkeletonFace stores the corners as a+bottom, b+bottom, b+top, a+top, but MoveOpening
    // reverses them. Code that needs a given corner must therefore find it by position, as
    // CutWallOpenings does, and not by index.
    std::vector<NVec3> points;
    // Decides which fragment receives the opening when matching splits its wall, and which traced
    // region CutOpenings leaves out as the opening itself.
    NVec3 centre;
    int kind = 0;
    int type = -1;  // element-type record
};

// One face polygon of a volume, outward, without its closing point.
struct NSkeletonFace {
    std::vector<NVec3> points;
    NVec3 normal;
    // Both are indexes into the run's volume list. kNoVolume in `other` means the face looks at
    // the exterior, and only such faces take part in matching.
    int own = kNoVolume;
    int other = kNoVolume;
    NString name;
    // A wall still whole: a+bottom, b+bottom, b+top, a+top.
    bool quad = false;
    // Filled together with `quad`. `a` and `b` are plan points, `bottom` and `top` are level
    // offsets added to them.
    NVec3 a, b, bottom, top;
    // For two linked faces, matching gathers the openings on the face of the higher-numbered
    // volume, because WriteFaces writes only that one.
    std::vector<NSkeletonOpening> openings;
};

// One plan region at one level. The levels of a region are consecutive in the volume list, so the
// storey above is at index + 1.
struct NSkeletonVolume {
    NString name;
    float area = 0.0f;  // floor area
    // Length of the level vector, measured along the vector itself.
    float height = 0.0f;
    // Index of the plan it came from. Volumes with the same index are never matched against each
    // other, since the region neighbours already link them.
    int skeleton = -1;
    NVec3 low, high;
    // The face at the level's start and the one at its end come first, then the walls. Matching
    // may later put several fragments in the place of one face.
    std::vector<NSkeletonFace> faces;
};

namespace {

constexpr int kGenericFailure = 9999;
constexpr int kOpenLineRemoved = 3456;
constexpr int kSkeletonsCross = 12498;
constexpr int kUnknownArgument = 18225;
constexpr int kBadArgumentCount = 18226;
constexpr int kMissingEntity = 18258;
constexpr int kOpeningOutside = 18260;
constexpr int kInternalWindow = 18261;
constexpr int kTwoElementTypes = 18262;
constexpr int kNotNumerical = 18264;
constexpr int kMissingVector = 18265;
constexpr int kMissingTypeArgument = 18471;

constexpr int kWindowKind = 4;
constexpr int kDoorKind = 5;

// Lengths below this are nothing, as in the point and segment tests.
constexpr float kLengthBound = 5e-5f;
// Polygons smaller than this take no part in the matching of shared faces.
constexpr float kSmallestSharedArea = 1e-4f;
// Matches of one pair of volumes; each one turns outside area into shared area,
// so a pair that needs more does not settle.
constexpr int kMaxMatchesPerPair = 1000;

// ---- Process-wide name counters ------------------------------------------------

int32_t g_materialCounter = 0;
// Point names join this counter to the material counter, so creating a point advances both.
int32_t g_pointCounter = 0;
// The counters and their prefixes are indexed by the enum value: Door has to stay the last
// enumerator, and the prefixes have to follow the enum's order.
constexpr int kCounterCount = static_cast<int>(NSkeletonCounter::Door) + 1;
int32_t g_counters[kCounterCount] = {};
const char* const kCounterPrefixes[kCounterCount] = {
    "LENGTH_", "SLOPE",   "AZIMUTH",      "DIMENSION",           "AREA",
    "PANEL",   "POLYGON", "LOWER_FLOOR_", "INTERMEDIATE_FLOOR_", "UPPER_FLOOR_",
    "WALL_",   "WIND_",   "DOOR_",
};

// ---- Element types -------------------------------------------------------------

struct NElementType {
    NString name;
    NString type;
    NString sandwich;
    // Set by WriteElementPanels for types read from entities. Windows and doors refer to it,
    // whereas each wall or floor body gets a panel of its own with its own area.
    NString panel;
    NString width;
    NString height;
    // Types read from entities replace this with width times height. Records added for missing
    // kinds keep it, but they join the list after the loop that writes areas, so it does not reach
    // the output for them.
    NString area = "45.56";
    float w = 0.0f;
    float h = 0.0f;
};

// The five wall and floor kinds, each allowed once, in the order missing ones are added.
const NString* const kSurfaceTypes[] = {&NS_EWALL_TYPE, &NS_IWALL_TYPE, &NS_LFLOOR_TYPE, &NS_IFLOOR_TYPE,
                                        &NS_UFLOOR_TYPE};
// These five index both kSurfaceTypes and the run's m_surfaceType, so the three must keep the same
// order.
constexpr int kEWall = 0;
constexpr int kIWall = 1;
constexpr int kLFloor = 2;
constexpr int kIFloor = 3;
constexpr int kUFloor = 4;

// Window and door types give -1 as well; IsOpeningType recognises those.
int SurfaceKind(const NString& type) {
    for (int k = 0; k < 5; ++k)
        if (type.IsEqual(*kSurfaceTypes[k])) return k;
    return -1;
}

bool IsOpeningType(const NString& type) {
    return type.IsEqual(NS_WINDOW_TYPE) || type.IsEqual(NS_DOOR_TYPE);
}

// ---- Small geometry --------------------------------------------------------------

double Dot(const NVec3& a, const NVec3& b) {
    // The products are formed in double, so that summing them loses fewer digits than float would.
    return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
}

NVec3 Unit(const NVec3& v) {
    const double length = std::sqrt(Dot(v, v));
    // The negated test also catches a NaN length. Callers recognise a direction that does not
    // exist by comparing the result with ZeroVector.
    if (!(length > 0.0)) return ZeroVector;
    return NVec3(static_cast<float>(v.x / length), static_cast<float>(v.y / length),
                 static_cast<float>(v.z / length));
}

// Area by a signed fan seen along the normal, so that a hole joined by a
// bridge counts against the area around it.
double SignedRingArea(const std::vector<NVec3>& ring, const NVec3& normal) {
    // `normal` must have unit length. The ring (0,0), (2,0), (2,1), (0,1) seen along +z sums to 4
    // and gives 2; the same ring reversed gives -2. Fewer than three points give 0.
    double sum = 0.0;
    for (size_t k = 1; k + 1 < ring.size(); ++k)
        sum += Dot((ring[k] - ring[0]).Cross(ring[k + 1] - ring[0]), normal);
    return sum * 0.5;
}

// Net area of a ring, bridged holes taken off.
float RingArea(const std::vector<NVec3>& ring, const NVec3& normal) {
    return static_cast<float>(std::fabs(SignedRingArea(ring, normal)));
}

// Points of a polygon without the closing repeat of its first point.
std::vector<NVec3> RingOf(const NRL3D& polygon) {
    std::vector<NVec3> ring;
    const int n = polygon.GetPointCount();
    ring.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) ring.push_back(polygon.Points[k]);
    // The size test keeps a single point from being compared with itself and removed.
    if (ring.size() > 1 && ring.front().IsEqual(ring.back())) ring.pop_back();
    return ring;
}

// The inverse of RingOf: it puts the closing point back and tags the loop with the volumes behind
// and in front of it. MatchFaces reads such tags from the regions of an intersection to tell which
// face each one came from.
NRL3D LoopOf(const std::vector<NVec3>& ring, int behind, int front) {
    NRL3D loop;
    for (const NVec3& p : ring) loop.AddPoint(p);
    if (!ring.empty()) loop.AddPoint(ring.front());
    loop.VolumeInt = behind;
    loop.VolumeExt = front;
    loop.DefineSimple();
    return loop;
}

std::vector<NVec3> Translated(const std::vector<NVec3>& ring, const NVec3& offset) {
    std::vector<NVec3> moved;
    moved.reserve(ring.size());
    for (const NVec3& p : ring) moved.push_back(p + offset);
    return moved;
}

// An empty ring leaves `low` and `high` as the caller set them.
void Bounds(const std::vector<NVec3>& ring, NVec3& low, NVec3& high) {
    if (ring.empty()) return;
    low = high = ring.front();
    for (const NVec3& p : ring) {
        low = NVec3(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = NVec3(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
}

// Used before box tests so that faces or volumes that merely touch, or miss each other by
// rounding, still count as overlapping.
void Widen(NVec3& low, NVec3& high, float margin) {
    const NVec3 pad(margin, margin, margin);
    low = low - pad;
    high = high + pad;
}

// In-plane axes of a face, so that containment can be tested on any wall.
struct NFaceFrame {
    NVec3 origin, u, v;

    explicit NFaceFrame(const NVec3& normal, const NVec3& at) : origin(at) {
        // The reference must not be parallel to the normal. The z axis serves until the normal is
        // within about 26 degrees of vertical (0.9 is the cosine of that angle), then the x axis
        // takes over.
        const NVec3 reference =
            std::fabs(normal.z) < 0.9f ? NVec3(0.0f, 0.0f, 1.0f) : NVec3(1.0f, 0.0f, 0.0f);
        // `u` is scaled because the reference is seldom perpendicular to the normal. `v` needs no
        // scaling, being the cross product of two perpendicular unit vectors.
        u = Unit(normal.Cross(reference));
        v = normal.Cross(u);
    }
    double X(const NVec3& p) const { return Dot(p - origin, u); }
    double Y(const NVec3& p) const { return Dot(p - origin, v); }
};

// Even-odd test in the face's plane; meant for points well inside or well outside.
bool RingEncloses(const std::vector<NVec3>& ring, const NVec3& normal, const NVec3& point) {
    if (ring.size() < 3) return false;
    const NFaceFrame frame(normal, ring.front());
    const double px = frame.X(point), py = frame.Y(point);
    bool inside = false;
    for (size_t k = 0; k < ring.size(); ++k) {
        const NVec3& a = ring[k];
        const NVec3& b = ring[(k + 1) % ring.size()];
        const double ax = frame.X(a), ay = frame.Y(a), bx = frame.X(b), by = frame.Y(b);
        // An edge counts only when exactly one of its ends lies above the point. This skips edges
        // level with it, so the division below never has a zero divisor, and counts a corner
        // shared by two edges once.
        if ((ay > py) == (by > py)) continue;
        // Each crossing to the right of the point flips the answer. A bridge to a hole is run in
        // both directions, so its two crossings cancel out.
        if (ax + (py - ay) * (bx - ax) / (by - ay) > px) inside = !inside;
    }
    return inside;
}

bool IsReversedTwin(const std::vector<NVec3>& a, const std::vector<NVec3>& b) {
    const size_t n = a.size();
    // Two faces that lie against each other list the same corners in opposite directions, so this
    // walks `a` forwards and `b` backwards.
    if (n != b.size() || n == 0) return false;
    // The loops may start anywhere: align on a's first point.
    for (size_t start = 0; start < n; ++start) {
        if (!a[0].IsEqual(b[start])) continue;
        bool same = true;
        // With n = 4 and start = 1, a[1], a[2], a[3] are compared with b[0], b[3], b[2]. Adding n
        // before subtracting k keeps the unsigned index from wrapping below zero.
        for (size_t k = 1; k < n && same; ++k) same = a[k].IsEqual(b[(start + n - k) % n]);
        if (same) return true;
    }
    return false;
}

NString RealText(float value) {
    NString text;
    // Adding 0.0f turns a negative zero into a positive one. The test below it catches small
    // negative values that only become "-0" when written.
    text.SetFromReal(value + 0.0f);
    if (text.IsEqualText("-0")) text = NS_ZERO;
    return text;
}

// "x;y;z" of a face point, its level step already applied. A coordinate that
// would be written -0 is taken as 0, so that one place keeps one text.
NString PointText(const NVec3& p) {
    NVec3 placed(p);
    for (float* c : {&placed.x, &placed.y, &placed.z})
        if (std::fabs(*c) < 1e-6f && RealText(*c).IsEqual(NS_ZERO)) *c = 0.0f;
    NString text;
    NVec3 point;
    // Level 0 with a zero vector adds no further offset. The resulting text also serves as a key,
    // in HasFreeEnd and in the point names, so points that are written alike count as one.
    NNFmtData::MakeVertexText(placed, 0, ZeroVector, text, point);
    return text;
}

NString AngleText(float degrees) {
    return RealToString(degrees + 0.0f, 4, false);
}

NString Joined(const std::vector<NString>& parts) {
    NString text;
    for (const NString& part : parts) {
        if (!text.IsEmpty()) text.AppendText(";");
        text.AppendText(part.GetText());
    }
    return text;
}

// True when an open line ends at a point that no other line reaches, after the
// lines were split at their common points.
bool HasFreeEnd(const NRS3D& lines) {
    // Points are counted by their written text, so ends that differ by less than the text shows
    // still meet. RingOf drops the closing repeat, which makes a closed line count each corner
    // only once.
    std::unordered_map<std::string, int> uses;
    for (int i = 0; i < lines.GetLineCount(); ++i)
        for (const NVec3& p : RingOf(*lines.GetLine(i))) ++uses[PointText(p).GetText()];
    for (int i = 0; i < lines.GetLineCount(); ++i) {
        const NRL3D& line = *lines.GetLine(i);
        // Only open lines have ends. A count of 1 at an end means that only the line itself passes
        // there.
        if (!line.Open || line.GetPointCount() == 0) continue;
        if (uses[PointText(line.Points[0]).GetText()] == 1) return true;
        if (uses[PointText(line.Points[line.GetPointCount() - 1]).GetText()] == 1) return true;
    }
    return false;
}

// ---- Walls with openings ---------------------------------------------------------

// An opening in the wall's own coordinates: s along a to b, h along bottom to top.
struct NOpeningBox {
    // Points into the wall's own opening list, so a box must not outlive the call that builds it.
    const NSkeletonOpening* opening;
    double s0, s1, h0, h1;
    int lb, rb, rt, lt;  // corner indexes: left/right, bottom/top
};

// The body of a whole wall with its openings cut out, as one or more rings: a
// window is joined to the bottom edge by a bridge, an opening on the bottom or
// top edge becomes a notch, and one of full height parts the wall. False when an
// opening leaves the wall or overlaps another along it.
bool CutWallOpenings(const NSkeletonFace& wall, std::vector<std::vector<NVec3>>& bodies) {
    bodies.clear();
    const NVec3 origin = wall.a + wall.bottom;
    const NVec3 along = wall.b - wall.a;
    const NVec3 up = wall.top - wall.bottom;
    const double length = std::sqrt(Dot(along, along));
    const double height = std::sqrt(Dot(up, up));
    const NVec3 u = Unit(along);
    const NVec3 w = Unit(up);
    // Cosine of the angle between the wall's two edge directions: 0 for an upright wall, something
    // else when the level vector leans along the wall. `det` is then the squared sine.
    const double uw = Dot(u, w);
    const double det = 1.0 - uw * uw;
    // A wall without length or height, or whose edges are parallel, has no usable coordinates. The
    // negated comparisons refuse NaN as well.
    if (!(length > kLengthBound) || !(height > kLengthBound) || !(det > 1e-9)) return false;
    // The tolerance grows with the wall, since float error grows with the coordinates: a length of
    // 10 allows 5e-4, and anything up to 1 allows 5e-5.
    const double tolS = kLengthBound * std::max(1.0, length);
    const double tolH = kLengthBound * std::max(1.0, height);

    std::vector<NOpeningBox> boxes;
    for (const NSkeletonOpening& opening : wall.openings) {
        if (opening.points.size() != 4) return false;
        // The extremes start reversed, so that the first corner replaces all four.
        NOpeningBox box{&opening, 1e300, -1e300, 1e300, -1e300, 0, 0, 0, 0};
        double s[4], h[4];
        for (int k = 0; k < 4; ++k) {
            const NVec3 d = opening.points[k] - origin;
            const double du = Dot(d, u), dw = Dot(d, w);
            // Solves d = s*u + h*w for axes that need not be perpendicular. With u = (1,0,0), w =
            // (0.6,0,0.8) and d = (2.6,0,0.8): uw = 0.6, det = 0.64, du = 2.6 and dw = 2.2, which
            // gives s = 2 and h = 1.
            s[k] = (du - uw * dw) / det;
            h[k] = (dw - uw * du) / det;
            box.s0 = std::min(box.s0, s[k]);
            box.s1 = std::max(box.s1, s[k]);
            box.h0 = std::min(box.h0, h[k]);
            box.h1 = std::max(box.h1, h[k]);
        }
        for (int k = 0; k < 4; ++k) {
            // Corners are named by the half of the box they fall in, because their stored order
            // depends on the direction of the levels and on whether the opening was moved to a
            // twin face.
            const bool left = s[k] < (box.s0 + box.s1) * 0.5;
            const bool low = h[k] < (box.h0 + box.h1) * 0.5;
            (left ? (low ? box.lb : box.lt) : (low ? box.rb : box.rt)) = k;
        }
        if (box.s0 < -tolS || box.s1 > length + tolS || box.h0 < -tolH || box.h1 > height + tolH)
            return false;
        boxes.push_back(box);
    }
    // Sorted by left edge, so that comparing neighbours is enough to find an overlap.
    std::sort(boxes.begin(), boxes.end(),
              [](const NOpeningBox& x, const NOpeningBox& y) { return x.s0 < y.s0; });
    // Only the extent along the wall is compared: two openings one above the other are refused
    // too, since the ring built below passes them strictly from left to right.
    for (size_t k = 1; k < boxes.size(); ++k)
        if (boxes[k].s0 < boxes[k - 1].s1 - tolS) return false;

    auto at = [&](const NOpeningBox& box, int corner) -> const NVec3& { return box.opening->points[corner]; };
    // The point of the bottom edge from which the bridge to a window starts, reached from the
    // window's lower left corner against the direction of `up`.
    auto foot = [&](const NOpeningBox& box) { return origin + u * static_cast<float>(box.s0); };

    // Left side of the ring being built. It starts at the wall's `a` end and moves to the right
    // side of each full-height opening.
    NVec3 leftBottom = wall.a + wall.bottom;
    NVec3 leftTop = wall.a + wall.top;
    size_t first = 0;
    // Runs one step past the last opening; that step closes the final ring at the wall's `b` end.
    for (size_t k = 0; k <= boxes.size(); ++k) {
        const bool last = k == boxes.size();
        const bool fullHeight = !last && boxes[k].h0 <= tolH && boxes[k].h1 >= height - tolH;
        // Other openings wait here. They are picked up, from `first` to k - 1, once the ring they
        // belong to is closed.
        if (!last && !fullHeight) continue;
        const NVec3 rightBottom = last ? wall.b + wall.bottom : at(boxes[k], boxes[k].lb);
        const NVec3 rightTop = last ? wall.b + wall.top : at(boxes[k], boxes[k].lt);

        // The ring goes along the bottom from left to right, up the right side and back along the
        // top, which keeps the direction of the wall's own points.
        std::vector<NVec3> ring{leftBottom};
        for (size_t i = first; i < k; ++i) {
            const NOpeningBox& box = boxes[i];
            // An opening at the top edge is cut on the way back, in the second loop.
            if (box.h1 >= height - tolH) continue;
            if (box.h0 <= tolH) {
                // The notch climbs the opening's left side, crosses its head and comes down the
                // right side, so the ring goes round the opening.
                for (int corner : {box.lb, box.lt, box.rt, box.rb}) ring.push_back(at(box, corner));
            } else {
                // The bridge is walked out and back, and the window is circled against the
                // direction of the wall. Its area therefore counts negative: a 10 by 3 wall with a
                // 2 by 1 window measures 28.
                ring.push_back(foot(box));
                for (int corner : {box.lb, box.lt, box.rt, box.rb, box.lb}) ring.push_back(at(box, corner));
                ring.push_back(foot(box));
            }
        }
        ring.push_back(rightBottom);
        ring.push_back(rightTop);
        // Counts down from k - 1 to `first`. The decrement inside the test keeps the unsigned
        // index from going below zero within the loop.
        for (size_t i = k; i-- > first;) {
            const NOpeningBox& box = boxes[i];
            if (box.h1 < height - tolH) continue;
            // The mirror of the bottom notch: down the right side, along the lower edge and up the
            // left side, while the ring runs from right to left.
            for (int corner : {box.rt, box.rb, box.lb, box.lt}) ring.push_back(at(box, corner));
        }
        ring.push_back(leftTop);

        // Openings that begin at a wall end or touch each other give the same point twice in a
        // row; those repeats are dropped before the body is measured.
        std::vector<NVec3> clean;
        for (const NVec3& p : ring)
            if (clean.empty() || !clean.back().IsEqual(p)) clean.push_back(p);
        while (clean.size() > 1 && clean.front().IsEqual(clean.back())) clean.pop_back();
        // A full-height opening at the end of a wall leaves a strip without width, which is
        // dropped. When openings cover the whole wall, `bodies` stays empty and the cut still
        // succeeds.
        if (clean.size() >= 3 && RingArea(clean, wall.normal) > kSmallestSharedArea) bodies.push_back(clean);

        if (!last) {
            // The next ring starts at the right side of the opening that parted the wall.
            leftBottom = at(boxes[k], boxes[k].rb);
            leftTop = at(boxes[k], boxes[k].rt);
            first = k + 1;
        }
    }
    return true;
}

// ---- One run of the step ---------------------------------------------------------

// A skeleton's plan: the lines (an entry of the converter's region list) and the
// regions they enclose.
struct NSkeletonPlane {
    // Shared with the converter's region list, which ProcessSkeletons empties after the run is
    // gone.
    std::shared_ptr<NRS3D> lines;
    NRS3D regions;
    NString name;
    NVec3 vector;
    int levels = 1;
    // Index of this plan's first volume. A volume sits at firstVolume + levels * rank + level, and
    // every link between neighbours is computed from that formula.
    int firstVolume = 0;
    std::vector<int> validRank;  // per region, -1 for one that gives no volume
    int validCount = 0;
};

class NSkeletonRun {
public:
    NSkeletonRun(NNFmtData& data, bool& expanded, int& code, NString& message)
        : m_data(data), m_expanded(expanded), m_code(code), m_message(message) {}

    void Run();

private:
    // The step has no exceptions or return codes of its own: the caller's `code` doubles as the
    // run's state, and a nonzero value stops the remaining stages.
    bool Failed() const { return m_code != 0; }
    // Adds the error and ends the step.
    void Fail(int code, const NString& subject, const NString& detail = NS_EMPTY) {
        m_data.AddErrorMessage(code, subject, detail);
        m_code = code;
    }
    // Ends the step with a code whose text the caller reports.
    void FailWithText(int code, const NString& text) {
        m_code = code;
        m_message = text;
    }
    // Overlapping openings keep the code of an opening outside its segment, with their own text.
    NString OverlapText(const NString& first, const NString& second, const NString& skeleton) const {
        if (m_data.GetFrenchFlag() != 0)
            return NString("Les \xE9l\xE9ments ") + first + " et " + second +
                   " se chevauchent sur un segment pour " + skeleton;
        return NString("The element-types ") + first + " and " + second + " overlap on a segment for " +
               skeleton;
    }
    NString MessageText(int code, const NString& subject, const NString& detail = NS_EMPTY) const {
        NString text;
        NNFmtData::SetMessage(m_data.GetFrenchFlag(), code, subject, detail, text);
        return text;
    }
    // A negative result from AddCommandLine means that the line was not taken. The code is set
    // without a text, and the false result tells the caller to stop writing.
    bool Emit(const NString& command, const NString& name, const NString& type, const NString& value) {
        if (m_data.AddCommandLine(command, name, type, value) >= 0) return true;
        m_code = kGenericFailure;
        return false;
    }

    void RemoveInputClasses();
    void WriteDefaultMaterials();
    void BuildElementTypes();
    void WriteElementPanels();
    void ReadSkeletons();
    void ReadSkeleton(const NNFmtEntity& skeleton);
    bool ReadVector(const NNFmtEntity& vector, NVec3& value);
    void BuildPlaneRegions();
    void TestCrossingPlanes();
    void BuildVolumes();
    void BuildRegionVolumes(NSkeletonPlane& plane, int region);
    void MatchSharedFaces();
    void MatchVolumePair(int i, int j);
    bool MatchFaces(int i, int fi, int j, int gi);
    void WriteVolumes();
    void WriteFaces();
    void WriteFace(const NSkeletonVolume& volume, int own, int other, const std::vector<NVec3>& ring,
                   const NVec3& normal, int kind, int type);
    bool CutOpenings(const NSkeletonFace& face, std::vector<std::vector<NVec3>>& bodies);
    const NString& OtherVolumeName(int other) const {
        return other == kNoVolume ? NS_EXTERIOR : m_volumes[static_cast<size_t>(other)].name;
    }

    NNFmtData& m_data;
    bool& m_expanded;
    int& m_code;
    NString& m_message;

    // The name is drawn in WriteDefaultMaterials, its line is written by WriteElementPanels, and
    // the dimension of each volume uses it twice.
    NString m_unitLength;
    NString m_defaultSandwich;
    std::vector<NElementType> m_types;
    std::vector<int> m_typeOfEntity;  // entity position -> element-type record
    // For each kind, the record that supplies its sandwich. After WriteElementPanels no entry is
    // -1, which WriteFace relies on.
    int m_surfaceType[5] = {-1, -1, -1, -1, -1};
    std::vector<NSkeletonPlane> m_planes;
    std::vector<NSkeletonVolume> m_volumes;
    // From a vertex text to its point name, kept over all volumes so that faces meeting in a
    // corner name the same point.
    NTextPairMap m_pointNames;
};

// The stages depend on one another: ReadSkeletons needs the type records to translate its
// openings, the volumes need the numbered regions, and matching has to finish before writing,
// because it changes which faces are shared and which volume writes them.
void NSkeletonRun::Run() {
    RemoveInputClasses();
    WriteDefaultMaterials();
    if (!Failed()) BuildElementTypes();
    if (!Failed()) WriteElementPanels();
    if (!Failed()) ReadSkeletons();
    if (!Failed()) BuildPlaneRegions();
    if (!Failed()) TestCrossingPlanes();
    if (!Failed()) BuildVolumes();
    if (!Failed()) MatchSharedFaces();
    if (!Failed()) WriteVolumes();
    if (!Failed()) WriteFaces();
}

// The input classes leave the table, so that the next pass finds no SKELETON
// line to expand again; their entities stay for this run.
void NSkeletonRun::RemoveInputClasses() {
    // True also takes the names of the removed lines out of the argument lists further down the
    // table: once a LINE named L1 is gone, "(A;L1)" becomes "(A)". With false, such names stay
    // where they are.
    const std::pair<const NString*, bool> classes[] = {
        {&NS_UFLOOR_TYPE, false}, {&NS_IFLOOR_TYPE, false}, {&NS_LFLOOR_TYPE, false},
        {&NS_EWALL_TYPE, false},  {&NS_IWALL_TYPE, false},  {&NS_WINDOW_TYPE, false},
        {&NS_DOOR_TYPE, false},   {&NS_LINE, true},         {&NS_POLYLINE, true},
        {&NS_SKELETON, true},     {&NS_VECTOR, true},       {&NS_TRANSLATION, false},
    };
    for (const auto& entry : classes) m_data.RemoveCommandsOfClass(*entry.first, entry.second);
}

void NSkeletonRun::WriteDefaultMaterials() {
    m_unitLength = NNFmtData::MakeSkeletonName(NSkeletonCounter::Length);
    const NString abso = NNFmtData::MakeSkeletonMaterialName("NFM_ABSO");
    const NString thec = NNFmtData::MakeSkeletonMaterialName("NFM_THEC");
    const NString emis = NNFmtData::MakeSkeletonMaterialName("NFM_EMIS");
    const NString revt = NNFmtData::MakeSkeletonMaterialName("NFM_REVT");
    const NString woodA = NNFmtData::MakeSkeletonMaterialName("NFM_WOOD");
    const NString glas = NNFmtData::MakeSkeletonMaterialName("NFM_GLAS");
    const NString woodB = NNFmtData::MakeSkeletonMaterialName("NFM_WOOD");
    const NString widt = NNFmtData::MakeSkeletonMaterialName("NFM_WIDT");
    const NString layrA = NNFmtData::MakeSkeletonMaterialName("NFM_LAYR");
    const NString layrB = NNFmtData::MakeSkeletonMaterialName("NFM_LAYR");
    const NString layrC = NNFmtData::MakeSkeletonMaterialName("NFM_LAYR");
    // Four names are drawn and the last one is kept. With the counter at zero, the names above
    // take 0 to 10 and the sandwich gets number 14, so changing the loop renumbers every later
    // material and point.
    for (int k = 0; k < 4; ++k) m_defaultSandwich = NNFmtData::MakeSkeletonMaterialName("NFM_SAND");

    const NString wood = NNFmtData::BuildSkeletonCommand("0.12", "1000", "700");
    // Names and types are held by reference and only the value is a copy, so the named strings
    // above must live as long as this table.
    const struct {
        const NString& name;
        const NString& type;
        NString value;
    } lines[] = {
        {abso, NS_ABSORPTION, "0.6"},
        {thec, NS_THERMAL_EXC_COEFF, "4"},
        {emis, NS_EMISSION, "0.9"},
        {revt, NS_TYPREVT, NNFmtData::BuildSkeletonCommand(abso, emis, thec)},
        {woodA, NS_MATERIAL, wood},
        // "0,06" keeps its comma: number texts read either separator.
        {glas, NS_MATERIAL, NNFmtData::BuildSkeletonCommand("0.12", "1000", "700", "0.24", "0,06")},
        {woodB, NS_MATERIAL, wood},
        {widt, NS_LENGTH, "0.1"},
        {layrA, NS_LAYER, NNFmtData::BuildSkeletonCommand(woodB, widt)},
        {layrB, NS_LAYER, NNFmtData::BuildSkeletonCommand(glas, widt)},
        {layrC, NS_LAYER, NNFmtData::BuildSkeletonCommand(woodB, widt)},
        {m_defaultSandwich, NS_SANDWICH, NNFmtData::BuildSkeletonCommand(revt, layrA, revt)},
    };
    // The table is ordered so that a line refers only to names defined above it.
    for (const auto& line : lines)
        if (!Emit(NS_LET, line.name, line.type, line.value)) return;
}

void NSkeletonRun::BuildElementTypes() {
    bool badValue = false;
    // Entities that are no element type keep -1, which later marks an opening without a usable
    // record.
    m_typeOfEntity.assign(static_cast<size_t>(m_data.GetEntityCount()), -1);
    for (int i = 0; i < m_data.GetEntityCount(); ++i) {
        const NNFmtEntity& entity = *m_data.GetEntity(i);
        const int surface = SurfaceKind(entity.Type);
        const bool opening = IsOpeningType(entity.Type);
        if (surface < 0 && !opening) continue;

        NElementType record;
        record.name = entity.Name;
        record.type = entity.Type;
        record.width = m_data.GetArgumentValueOfType(entity, 0, NS_WIDTH);
        record.height = m_data.GetArgumentValueOfType(entity, 0, NS_HEIGHT);
        record.sandwich = m_data.GetArgumentNameOfType(entity, 0, NS_SANDWICH);
        // NS_MARK_T stands for an argument that was not found. For a window the missing one is
        // named here, in addition to the general size error below.
        if (entity.Type.IsEqual(NS_WINDOW_TYPE)) {
            if (record.width.IsEqual(NS_MARK_T))
                m_data.AddErrorMessage(kMissingTypeArgument, entity.Name, NS_WIDTH);
            if (record.height.IsEqual(NS_MARK_T))
                m_data.AddErrorMessage(kMissingTypeArgument, entity.Name, NS_HEIGHT);
        }
        // The error is recorded and the loop goes on, so that one run reports every incomplete
        // type. ProcessSkeletons later turns recorded errors into a failure of the step.
        if (record.sandwich.IsEqual(NS_MARK_T))
            m_data.AddErrorMessage(kMissingTypeArgument, entity.Name, NS_SANDWICH);
        bool widthOk = false, heightOk = false;
        record.w = record.width.ToReal(&widthOk);
        record.h = record.height.ToReal(&heightOk);
        // An opening without a size would make a face of no area.
        if (opening && (!widthOk || !heightOk || !(record.w > 0.0f) || !(record.h > 0.0f))) {
            // Covers missing sizes, texts that are no number, and sizes that are zero, negative or
            // NaN.
            m_data.AddErrorMessage(kNotNumerical, entity.Name);
            badValue = true;
        }
        // A window of 1.2 by 1.5 gets the area 1.8, which WriteElementPanels writes for the panel
        // that all windows of this type share.
        record.area = RealText(record.w * record.h);

        const int index = static_cast<int>(m_types.size());
        if (surface >= 0) {
            // Only a warning: the later type replaces the earlier one as the source of the kind's
            // sandwich, while both records stay in the list.
            if (m_surfaceType[surface] >= 0) m_data.AddWarningMessage(kTwoElementTypes, entity.Type);
            m_surfaceType[surface] = index;
        }
        m_typeOfEntity[static_cast<size_t>(i)] = index;
        m_types.push_back(record);
    }
    // Set after the loop, so that each bad opening is reported before the step ends.
    if (badValue) m_code = kNotNumerical;
}

void NSkeletonRun::WriteElementPanels() {
    for (NElementType& record : m_types) {
        // The panel line names the area, hence the area line is written first.
        const NString area = NNFmtData::MakeSkeletonName(NSkeletonCounter::Area);
        const NString panel = NNFmtData::MakeSkeletonName(NSkeletonCounter::Panel);
        if (!Emit(NS_LET, area, NS_AREA, record.area)) return;
        if (!Emit(NS_LET, panel, NS_PANEL, NNFmtData::BuildSkeletonCommand(record.sandwich, area))) return;
        record.panel = panel;
    }
    // Kinds the file does not define get a record with the default sandwich, so that WriteFace
    // finds one for any wall or floor. These need no panel here.
    for (int kind = 0; kind < 5; ++kind) {
        if (m_surfaceType[kind] >= 0) continue;
        NElementType record;
        record.type = *kSurfaceTypes[kind];
        record.sandwich = m_defaultSandwich;
        m_surfaceType[kind] = static_cast<int>(m_types.size());
        m_types.push_back(record);
    }
    // The result can be ignored: a failure sets the code, and Run checks it before the next stage.
    Emit(NS_LET, m_unitLength, NS_LENGTH, "1");
}

bool NSkeletonRun::ReadVector(const NNFmtEntity& vector, NVec3& value) {
    float c[3] = {0.0f, 0.0f, 0.0f};
    for (int k = 0; k < vector.Arg.GetCount(); ++k) {
        bool ok = false;
        const float number = vector.Arg[k].ToReal(&ok);
        if (!ok) {
            Fail(kNotNumerical, vector.Name);
            return false;
        }
        // Arguments past the third are still checked for being numbers but not stored. The count
        // test below then refuses the vector, so a non-numeric argument is reported ahead of a
        // wrong count.
        if (k < 3) c[k] = number;
    }
    if (vector.Arg.GetCount() != 3) {
        Fail(kBadArgumentCount, vector.Name);
        return false;
    }
    value = NVec3(c[0], c[1], c[2]);
    return true;
}

void NSkeletonRun::ReadSkeletons() {
    for (int i = 0; i < m_data.GetEntityCount() && !Failed(); ++i) {
        const NNFmtEntity& entity = *m_data.GetEntity(i);
        if (entity.Type.IsEqual(NS_TRANSLATION)) {
            entity.Print();
            // A TRANSLATION has to name a VECTOR; without one the whole step ends.
            const NNFmtEntity* vector = m_data.GetEntity(m_data.FindArgumentOfType(entity, 0, NS_VECTOR));
            if (!vector) {
                Fail(kMissingVector, entity.Name);
                return;
            }
            vector->Print();
        } else if (entity.Type.IsEqual(NS_SKELETON)) {
            ReadSkeleton(entity);
        }
    }
}

void NSkeletonRun::ReadSkeleton(const NNFmtEntity& skeleton) {
    const NNFmtEntity* vector = m_data.GetEntity(m_data.FindArgumentOfType(skeleton, 0, NS_VECTOR));
    if (!vector) {
        Fail(kMissingVector, skeleton.Name);
        return;
    }
    NVec3 step;
    if (!ReadVector(*vector, step)) return;
    // No level vector, or no level, gives no volume to build.
    if (!(step.Length() > kLengthBound)) {
        // The error names the vector and not the skeleton, since the vector is the line to
        // correct.
        Fail(kNotNumerical, vector->Name);
        return;
    }
    if (skeleton.Count < 1) {
        Fail(kNotNumerical, skeleton.Name);
        return;
    }
    // Only a SKELETON entity sets this, and it makes the pipeline read the written lines in
    // another pass. A later failure still wins, because the pipeline looks at the code first.
    m_expanded = true;

    NSkeletonPlane plane;
    plane.lines = std::make_shared<NRS3D>();
    plane.lines->Name = skeleton.Name;
    plane.name = skeleton.Name;
    plane.vector = step;
    plane.levels = skeleton.Count;
    // Registered before any line is read, so that the plan is released with the region list even
    // when reading fails half way.
    m_data.GetRegions().push_back(plane.lines);

    // Both the argument count and the length of the index list bound the loop; the smaller one
    // decides.
    for (int p = 0; p < skeleton.ArgCount && p < skeleton.iArg.GetCount(); ++p) {
        const NNFmtEntity* argument = m_data.GetEntity(skeleton.iArg[p]);
        if (!argument) {
            // No text is added here: ProcessSkeletons reports this code once, after the run.
            m_code = kMissingEntity;
            return;
        }
        // A polyline is replaced by its lines, and nothing but a LINE may stand inside it.
        if (argument->Type.IsEqual(NS_POLYLINE)) {
            for (int q = 0; q < argument->ArgCount && q < argument->iArg.GetCount(); ++q) {
                const NNFmtEntity* line = m_data.GetEntity(argument->iArg[q]);
                if (!line) {
                    m_code = kMissingEntity;
                    return;
                }
                if (!line->Type.IsEqual(NS_LINE)) {
                    FailWithText(kUnknownArgument, MessageText(kUnknownArgument, argument->Name, line->Type));
                    return;
                }
                m_data.ProcessSkeletonLine(*line, *plane.lines, m_code, m_message);
                if (Failed()) return;
            }
        } else if (argument->Type.IsEqual(NS_LINE)) {
            m_data.ProcessSkeletonLine(*argument, *plane.lines, m_code, m_message);
            if (Failed()) return;
        } else if (!argument->Type.IsEqual(NS_SANDWICH) && !argument->Type.IsEqual(NS_VECTOR) &&
                   SurfaceKind(argument->Type) < 0) {
            // Anything else would be dropped without a trace.
            FailWithText(kUnknownArgument, MessageText(kUnknownArgument, skeleton.Name, argument->Type));
            return;
        }
    }
    if (plane.lines->GetLineCount() == 0) {
        Fail(kBadArgumentCount, skeleton.Name);
        return;
    }
    // The regions are traced seen from above: plan lines off one horizontal plane
    // would give no region at all.
    int code = 0;
    plane.lines->CheckHorizontalLines(code);
    if (code != 0) {
        FailWithText(code, MessageText(code, skeleton.Name));
        return;
    }
    // A level vector in the plan's plane gives storeys of no height.
    if (std::fabs(step.z) <= kLengthBound) {
        // The earlier length test does not cover this: (3,0,0) has a length but no rise.
        Fail(kNotNumerical, vector->Name);
        return;
    }
    // Opening records name their type entity until the element types are known.
    for (NRS3DRecord& record : plane.lines->Records) {
        // Up to here `a` holds an entity position and from here on an index into m_types, with -1
        // for a position without a type record. Doing this twice for one plan would mix up the two
        // meanings.
        const int entity = record.a;
        record.a = entity >= 0 && entity < static_cast<int>(m_typeOfEntity.size())
                       ? m_typeOfEntity[static_cast<size_t>(entity)]
                       : -1;
    }
    m_planes.push_back(std::move(plane));
}

void NSkeletonRun::BuildPlaneRegions() {
    for (NSkeletonPlane& plane : m_planes) {
        int code = 0;
        NString message;
        // The order matters: lines are split at their common points first, because both the test
        // for free ends and the region building expect lines to meet only at their ends.
        plane.lines->DefineData(code, message);
        if (code == 0) plane.lines->RealizeSplitOperations(code, message);
        // The region building drops such lines without a word.
        if (code == 0 && HasFreeEnd(*plane.lines)) m_data.AddWarningMessage(kOpenLineRemoved, plane.name);
        if (code == 0) plane.lines->DefineRegionsWithSplitOperations(plane.regions, code, message);
        if (code != 0) {
            FailWithText(code, message);
            return;
        }
        plane.validRank.assign(static_cast<size_t>(plane.regions.GetLineCount()), -1);
        for (int r = 0; r < plane.regions.GetLineCount(); ++r) {
            const NRL3D& region = *plane.regions.GetLine(r);
            // Only closed regions marked as internal enclose a space. The others keep rank -1, and
            // a wall towards them counts as exterior.
            if (region.Open || region.Inclusion != kInclusionInternal) continue;
            if (!(region.Area > 0.0f)) {
                // A sliver would become a volume of no size.
                m_data.AddWarning(0, NString(m_data.GetFrenchFlag() ? "R\xE9gion de surface nulle ignor\xE9"
                                                                      "e pour "
                                                                    : "Region of zero area skipped for ") +
                                         plane.name);
                continue;
            }
            // Ranks leave no gaps, so the volumes of a plan stay contiguous. Of three regions with
            // the second one skipped, the ranks are 0, -1, 1 and validCount is 2.
            plane.validRank[static_cast<size_t>(r)] = plane.validCount++;
        }
    }
}

// Two skeletons cross when their storeys overlap in height and their regions
// overlap in plan.
void NSkeletonRun::TestCrossingPlanes() {
    struct NPlanExtent {
        double z0, z1;
        std::vector<NRL3D> regions;  // valid regions flattened to z = 0
        std::vector<std::pair<NVec3, NVec3>> bounds;
    };
    std::vector<NPlanExtent> extents(m_planes.size());
    for (size_t p = 0; p < m_planes.size(); ++p) {
        const NSkeletonPlane& plane = m_planes[p];
        NPlanExtent& extent = extents[p];
        const NRL3D* line = plane.lines->GetLine(0);
        // The plan was checked to be horizontal, so any of its points gives the height.
        const double z = line && line->GetPointCount() > 0 ? line->Points[0].z : 0.0;
        // May be negative. Three levels of -2.5 from a plan at z = 0 give -7.5, and the extent
        // becomes -7.5 to 0.
        const double rise = static_cast<double>(plane.vector.z) * plane.levels;
        extent.z0 = z + std::min(0.0, rise);
        extent.z1 = z + std::max(0.0, rise);
        for (int r = 0; r < plane.regions.GetLineCount(); ++r) {
            if (plane.validRank[static_cast<size_t>(r)] < 0) continue;
            std::vector<NVec3> ring = RingOf(*plane.regions.GetLine(r));
            // Plans at different heights are brought into one plane, where their outlines can be
            // intersected.
            for (NVec3& point : ring) point.z = 0.0f;
            NVec3 low, high;
            Bounds(ring, low, high);
            extent.regions.push_back(LoopOf(ring, kNoVolume, kNoVolume));
            extent.bounds.emplace_back(low, high);
        }
    }
    for (size_t a = 0; a < extents.size(); ++a) {
        for (size_t b = a + 1; b < extents.size(); ++b) {
            const double overlap =
                std::min(extents[a].z1, extents[b].z1) - std::max(extents[a].z0, extents[b].z0);
            // Skeletons stacked on each other are allowed: storeys from 0 to 3 and from 3 to 6
            // overlap by 0.
            if (!(overlap > kLengthBound)) continue;
            for (size_t i = 0; i < extents[a].regions.size(); ++i) {
                for (size_t j = 0; j < extents[b].regions.size(); ++j) {
                    const auto& bi = extents[a].bounds[i];
                    const auto& bj = extents[b].bounds[j];
                    // Regions that only touch along an edge do not cross.
                    if (!(std::min(bi.second.x, bj.second.x) - std::max(bi.first.x, bj.first.x) >
                          kLengthBound) ||
                        !(std::min(bi.second.y, bj.second.y) - std::max(bi.first.y, bj.first.y) >
                          kLengthBound))
                        continue;
                    // Reached only when the height ranges and the bounding boxes overlap, which
                    // keeps the exact intersection to the pairs that need it.
                    int code = 0, classCode = 0;
                    NString message;
                    NRS3D out;
                    const bool interact = IntersectPolygons(extents[a].regions[i], extents[b].regions[j],
                                                            code, message, out, classCode);
                    if (code != 0) {
                        FailWithText(code, message);
                        return;
                    }
                    if (interact) {
                        FailWithText(kSkeletonsCross, NString("Intersection of two SKELETONs"));
                        return;
                    }
                }
            }
        }
    }
}

void NSkeletonRun::BuildVolumes() {
    for (NSkeletonPlane& plane : m_planes) {
        plane.firstVolume = static_cast<int>(m_volumes.size());
        // All volumes of the plan exist before the first one is filled: walls refer to neighbours
        // by index, and the references held while filling would not survive a growth of the
        // vector.
        m_volumes.resize(m_volumes.size() + static_cast<size_t>(plane.validCount) * plane.levels);
        for (int r = 0; r < plane.regions.GetLineCount() && !Failed(); ++r)
            if (plane.validRank[static_cast<size_t>(r)] >= 0) BuildRegionVolumes(plane, r);
        if (Failed()) return;
    }
}

void NSkeletonRun::BuildRegionVolumes(NSkeletonPlane& plane, int r) {
    const NRL3D& region = *plane.regions.GetLine(r);
    const std::vector<NVec3> ring = RingOf(region);
    std::vector<NVec3> reversed(ring.rbegin(), ring.rend());
    const NVec3& step = plane.vector;
    const float storey = step.Length();
    const NVec3 stepUnit = Unit(step);
    // Regions run counter-clockwise seen from above: with the levels going up the
    // faces at a level's start look down and the walls A-B look outward as built.
    const bool upward = step.z > 0.0f;
    // With firstVolume 4, three levels and rank 2, the base is 10, and the region fills volumes
    // 10, 11 and 12.
    const int base = plane.firstVolume + plane.levels * plane.validRank[static_cast<size_t>(r)];
    const int segments = static_cast<int>(ring.size());

    // Openings of each segment, found once for all levels.
    struct NPlacedOpening {
        int type;
        int kind;
        float t;
    };
    std::vector<std::vector<NPlacedOpening>> placed(static_cast<size_t>(segments));
    std::vector<int> neighbours(static_cast<size_t>(segments), kNoRegion);
    for (int k = 0; k < segments; ++k) {
        const NSegment* segment = region.GetSegment(k);
        // `E` is used as the index of the region across the segment, which turns into the volume
        // behind the wall.
        neighbours[static_cast<size_t>(k)] = segment ? segment->E : kNoRegion;
        const NVec3& a = ring[static_cast<size_t>(k)];
        const NVec3& b = ring[static_cast<size_t>((k + 1) % segments)];
        // The lines have been split since the openings were read, so an opening is located by its
        // position and not by its original segment. On a segment between two regions it is found
        // from both sides, and WriteFaces later writes it from one side only.
        for (int o = 0; o < plane.lines->Points.GetCount(); ++o) {
            float t = 0.0f;
            // `t` is the place along a to b, 0 at `a` and 1 at `b`.
            if (!plane.lines->Points[o].IsOnSegment(a, b, &t)) continue;
            const NRS3DRecord& record = plane.lines->Records[static_cast<size_t>(o)];
            placed[static_cast<size_t>(k)].push_back({record.a, record.b, t});
        }
        // Openings of one wall may touch but not overlap.
        const float length = (b - a).Length();
        struct NSpan {
            float from;
            float to;
            int type;
            bool operator<(const NSpan& other) const { return from < other.from; }
        };
        std::vector<NSpan> spans;
        for (const NPlacedOpening& opening : placed[static_cast<size_t>(k)]) {
            // An opening without a type record has no width to compare. It is refused below, when
            // the wall is built.
            if (opening.type < 0) continue;
            const float half = m_types[static_cast<size_t>(opening.type)].w * 0.5f;
            // On a wall of length 10, an opening of width 2 at t = 0.5 covers 4 to 6.
            spans.push_back({opening.t * length - half, opening.t * length + half, opening.type});
        }
        // Stable, so that openings with the same start keep their plan order and the message names
        // them predictably.
        std::stable_sort(spans.begin(), spans.end());
        for (size_t o = 1; o < spans.size(); ++o) {
            // A relative tolerance lets an opening begin where the previous one ends.
            if (spans[o].from >= spans[o - 1].to - kLengthBound * std::max(1.0f, length)) continue;
            FailWithText(kOpeningOutside,
                         OverlapText(m_types[static_cast<size_t>(spans[o - 1].type)].name,
                                     m_types[static_cast<size_t>(spans[o].type)].name, plane.name));
            return;
        }
    }

    for (int level = 0; level < plane.levels; ++level) {
        const int index = base + level;
        NSkeletonVolume& volume = m_volumes[static_cast<size_t>(index)];
        volume.name = NNFmtData::MakeSkeletonVolumeName(base, level, r);
        volume.area = region.Area;
        volume.height = storey;
        // Position of the plan inside m_planes, so `plane` must be an element of that vector and
        // not a copy.
        volume.skeleton = static_cast<int>(&plane - m_planes.data());
        // Each level is multiplied out from the plan and not added to the level before, so
        // rounding does not pile up. For a step of (0,0,3), level 2 runs from 6 to 9.
        const NVec3 bottom = step * static_cast<float>(level);
        const NVec3 top = step * static_cast<float>(level + 1);
        // The lowest index has no volume before it and the last level none after it; those two
        // faces look at the exterior.
        const int below = level > 0 ? index - 1 : kNoVolume;
        const int above = level + 1 < plane.levels ? index + 1 : kNoVolume;

        NSkeletonFace start;
        // Reversing the ring together with the normal keeps the points in outward order. Between
        // two levels the end face of the lower index and the start face of the higher one are
        // twins, and the start face is the one written.
        start.points = Translated(upward ? reversed : ring, bottom);
        start.own = index;
        start.other = below;
        start.name = NString("HORZ_BOT_").PlusInt(index);
        NSkeletonFace end;
        end.points = Translated(upward ? ring : reversed, top);
        end.own = index;
        end.other = above;
        end.name = NString("HORZ_TOP_").PlusInt(index);
        start.normal = NVec3(0.0f, 0.0f, upward ? -1.0f : 1.0f);
        end.normal = NVec3(0.0f, 0.0f, upward ? 1.0f : -1.0f);
        // The horizontal faces go in before the walls, because an opening is attached to the last
        // face of the volume.
        volume.faces.push_back(std::move(start));
        volume.faces.push_back(std::move(end));

        for (int k = 0; k < segments; ++k) {
            const int neighbour = neighbours[static_cast<size_t>(k)];
            // A bridge to an island runs twice along the region itself: no wall.
            if (neighbour == r) continue;
            const int rank = neighbour >= 0 && neighbour < static_cast<int>(plane.validRank.size())
                                 ? plane.validRank[static_cast<size_t>(neighbour)]
                                 : -1;
            // Neighbouring regions share the same levels, so the volume across the wall is on the
            // same level as this one.
            const int other = rank >= 0 ? plane.firstVolume + plane.levels * rank + level : kNoVolume;
            const NVec3& a = ring[static_cast<size_t>(k)];
            const NVec3& b = ring[static_cast<size_t>((k + 1) % segments)];
            const NString wallName = NString("WALL_").PlusInt(k) + "_" + NString(level);
            // AddSkeletonFace takes the normal as (b - a) x (top - bottom). When the levels go
            // down, the second factor turns over, and exchanging `a` and `b` keeps the normal
            // outward.
            if (upward)
                m_data.AddSkeletonFace(index, other, a, b, bottom, top, true, wallName, volume, m_code,
                                       m_message);
            else
                m_data.AddSkeletonFace(index, other, b, a, bottom, top, true, wallName, volume, m_code,
                                       m_message);
            if (Failed()) return;

            const NVec3 along = b - a;
            const NVec3 u = Unit(along);
            for (const NPlacedOpening& opening : placed[static_cast<size_t>(k)]) {
                const NElementType* type =
                    opening.type >= 0 ? &m_types[static_cast<size_t>(opening.type)] : nullptr;
                if (!type) {
                    m_code = kMissingEntity;
                    return;
                }
                // `t` marks the middle of the opening. On a wall of length 10 with t = 0.5 and w =
                // 2, `q` is at 4 and `z` at 6.
                const NVec3 q = a + along * opening.t - u * (type->w * 0.5f);
                const NVec3 z = q + u * type->w;
                // A window starts a fifth of the way up the level and a door at its foot. With a
                // level vector of (0,0,3), a window 1.5 high runs from 0.6 to 2.1.
                const NVec3 sill = opening.kind == kWindowKind ? bottom + step * 0.2f : bottom;
                const NVec3 head = sill + stepUnit * type->h;
                // An opening must stay within its wall, along it and up to the next level.
                const float reach = (opening.kind == kWindowKind ? 0.2f * storey : 0.0f) + type->h;
                // Both ends must lie on the segment, so a wide opening near a corner is refused.
                // With a storey of 3, a window may be at most 2.4 high and a door 3.
                if (!q.IsOnSegment(a, b) || !z.IsOnSegment(a, b) ||
                    reach > storey + kLengthBound * std::max(1.0f, storey)) {
                    FailWithText(kOpeningOutside, MessageText(kOpeningOutside, plane.name));
                    return;
                }
                if (upward)
                    m_data.AddSkeletonFace(index, other, q, z, sill, head, false, wallName, volume, m_code,
                                           m_message);
                else
                    m_data.AddSkeletonFace(index, other, z, q, sill, head, false, wallName, volume, m_code,
                                           m_message);
                if (Failed()) return;
                // The call above attached the opening to the wall just added, so it is the last
                // opening of the last face. Kind, type and centre are not known to AddSkeletonFace
                // and are filled in here.
                NSkeletonOpening& added = volume.faces.back().openings.back();
                added.kind = opening.kind;
                added.type = opening.type;
                added.centre = (q + z) * 0.5f + (sill + head) * 0.5f;
            }
        }
        // Starting from a real corner keeps the zero vector of a new volume out of its box.
        volume.low = volume.high = volume.faces.front().points.front();
        for (const NSkeletonFace& face : volume.faces) {
            NVec3 low, high;
            Bounds(face.points, low, high);
            // The four corners are copied into a temporary vector first, so writing to the
            // volume's box does not disturb the values being compared.
            Bounds({volume.low, volume.high, low, high}, volume.low, volume.high);
        }
    }
}

// Faces of different skeletons that lie against each other become shared: the
// overlapping part links the two volumes, the rest keeps its outside. Shared
// faces within one skeleton are already linked by the region topology.
void NSkeletonRun::MatchSharedFaces() {
    // The volumes are swept in order of their lowest x. Indexes are sorted and not the volumes,
    // since every link between volumes is an index.
    std::vector<int> order(m_volumes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [this](int x, int y) {
        return m_volumes[static_cast<size_t>(x)].low.x < m_volumes[static_cast<size_t>(y)].low.x;
    });
    for (size_t oi = 0; oi < order.size() && !Failed(); ++oi) {
        const NSkeletonVolume& first = m_volumes[static_cast<size_t>(order[oi])];
        NVec3 low = first.low, high = first.high;
        Widen(low, high,
              kLengthBound * std::max(1.0f, std::fabs(high.x) + std::fabs(high.y) + std::fabs(high.z)));
        for (size_t oj = oi + 1; oj < order.size() && !Failed(); ++oj) {
            const NSkeletonVolume& second = m_volumes[static_cast<size_t>(order[oj])];
            // All later volumes start even further along x, so none of them can touch this one.
            if (second.low.x > high.x) break;
            if (second.skeleton == first.skeleton || !BoundsOverlap(low, high, second.low, second.high))
                continue;
            // The lower index always goes first. MatchFaces relies on it: openings are moved to
            // the face of the second volume, which must be the one that gets written.
            MatchVolumePair(std::min(order[oi], order[oj]), std::max(order[oi], order[oj]));
        }
    }
}

void NSkeletonRun::MatchVolumePair(int i, int j) {
    for (int matches = 0;; ++matches) {
        if (matches == kMaxMatchesPerPair) {
            FailWithText(kRegionError, NString("Shared faces do not settle between ") +
                                           m_volumes[static_cast<size_t>(i)].name + " and " +
                                           m_volumes[static_cast<size_t>(j)].name);
            return;
        }
        bool matched = false;
        // A match changes the number and order of the faces, so after each one the counts are
        // taken again and the search restarts.
        const int faceCount = static_cast<int>(m_volumes[static_cast<size_t>(i)].faces.size());
        for (int fi = 0; fi < faceCount && !matched && !Failed(); ++fi) {
            const int otherCount = static_cast<int>(m_volumes[static_cast<size_t>(j)].faces.size());
            for (int gi = 0; gi < otherCount && !matched && !Failed(); ++gi)
                matched = MatchFaces(i, fi, j, gi);
        }
        if (!matched || Failed()) return;
    }
}

// Moves an opening onto the twin of its face, which is written in its stead.
void MoveOpening(NSkeletonOpening opening, NSkeletonFace& twin) {
    // The twin looks the other way, so its openings must list their corners in the opposite
    // direction.
    std::reverse(opening.points.begin(), opening.points.end());
    twin.openings.push_back(std::move(opening));
}

bool NSkeletonRun::MatchFaces(int i, int fi, int j, int gi) {
    // Both references point into the face lists and become invalid once `replace` runs at the end,
    // so everything needed from them is taken before that.
    NSkeletonFace& f = m_volumes[static_cast<size_t>(i)].faces[static_cast<size_t>(fi)];
    NSkeletonFace& g = m_volumes[static_cast<size_t>(j)].faces[static_cast<size_t>(gi)];
    // A face that already has a volume on its other side is settled.
    if (f.other != kNoVolume || g.other != kNoVolume) return false;
    // The normals must point against each other and be parallel; two faces looking the same way
    // are not in contact.
    if (f.normal.Dot(g.normal) >= 0.0f || f.normal.Cross(g.normal).Length() >= kLengthBound) return false;
    NVec3 lowF, highF, lowG, highG;
    Bounds(f.points, lowF, highF);
    Bounds(g.points, lowG, highG);
    const float scale = std::max({1.0f, std::fabs(highF.x), std::fabs(highF.y), std::fabs(highF.z)});
    Widen(lowF, highF, kLengthBound * scale);
    if (!BoundsOverlap(lowF, highF, lowG, highG)) return false;
    // Distance between the two planes: parallel faces with a gap are not shared.
    if (std::fabs(f.normal.Dot(g.points.front() - f.points.front())) >= kLengthBound * scale) return false;
    if (RingArea(f.points, f.normal) < kSmallestSharedArea ||
        RingArea(g.points, g.normal) < kSmallestSharedArea)
        return false;

    // Identical faces are linked without cutting. Their `quad` mark survives, so their openings
    // can still be cut in wall coordinates.
    if (IsReversedTwin(f.points, g.points)) {
        f.other = j;
        g.other = i;
        // `g` belongs to the higher-numbered volume and is written for both, hence it takes the
        // openings of `f`.
        for (NSkeletonOpening& opening : f.openings) MoveOpening(std::move(opening), g);
        f.openings.clear();
        return true;
    }

    int code = 0, classCode = 0;
    NString message;
    NRS3D out;
    IntersectPolygons(LoopOf(f.points, i, kNoVolume), LoopOf(g.points, j, kNoVolume), code, message, out,
                      classCode);
    if (code != 0) {
        FailWithText(code, message);
        return false;
    }
    // Regions come oriented as f, behind them f's volume where they lie in f and
    // in front g's volume where they lie in g.
    struct NFragment {
        std::vector<NVec3> ring;
        bool inF, inG;
    };
    std::vector<NFragment> fragments;
    bool shared = false;
    for (int r = 0; r < out.GetLineCount(); ++r) {
        const NRL3D& region = *out.GetLine(r);
        NFragment fragment{RingOf(region), region.VolumeInt == i, region.VolumeExt == j};
        if (fragment.ring.size() < 3 || RingArea(fragment.ring, f.normal) < kSmallestSharedArea) continue;
        // Brings each fragment to the direction of `f`. Fragments kept for `g` are reversed again
        // below.
        if (SignedRingArea(fragment.ring, f.normal) < 0.0)
            std::reverse(fragment.ring.begin(), fragment.ring.end());
        shared = shared || (fragment.inF && fragment.inG);
        fragments.push_back(std::move(fragment));
    }
    // Faces that overlap only in slivers stay untouched, and the caller does not count them as a
    // match.
    if (!shared) return false;

    // The copies carry normal, volume and name to the fragments. `quad` is cleared because a
    // fragment need no longer span the wall's a, b, bottom and top.
    NSkeletonFace fTemplate = f, gTemplate = g;
    fTemplate.points.clear();
    fTemplate.openings.clear();
    fTemplate.quad = false;
    gTemplate.points.clear();
    gTemplate.openings.clear();
    gTemplate.quad = false;
    std::vector<NSkeletonFace> fFragments, gFragments;
    std::vector<int> twinOfF;  // per f fragment, its g fragment or -1
    // A region in both faces becomes a linked pair, and one in a single face stays exterior. A 10
    // by 3 wall against a 4 by 3 wall lying within it gives a shared area of 12 and leaves 18
    // outside.
    for (const NFragment& fragment : fragments) {
        int twin = -1;
        if (fragment.inG) {
            NSkeletonFace face = gTemplate;
            face.points.assign(fragment.ring.rbegin(), fragment.ring.rend());
            face.other = fragment.inF ? i : kNoVolume;
            twin = static_cast<int>(gFragments.size());
            gFragments.push_back(std::move(face));
        }
        if (fragment.inF) {
            NSkeletonFace face = fTemplate;
            face.points = fragment.ring;
            face.other = fragment.inG ? j : kNoVolume;
            fFragments.push_back(std::move(face));
            twinOfF.push_back(fragment.inG ? twin : -1);
        }
    }
    // Openings follow the fragment that holds their centre; those of a shared fragment
    // go to its twin in the higher volume, which is the one written.
    auto distribute = [](std::vector<NSkeletonOpening>& openings, std::vector<NSkeletonFace>& targets,
                         const NVec3& normal) {
        std::vector<int> host;
        for (const NSkeletonOpening& opening : openings) {
            // When no fragment encloses the centre, the first one takes the opening, so it is not
            // lost. -1 occurs only when there are no fragments.
            int found = targets.empty() ? -1 : 0;
            for (size_t p = 0; p < targets.size(); ++p)
                if (RingEncloses(targets[p].points, normal, opening.centre)) {
                    found = static_cast<int>(p);
                    break;
                }
            host.push_back(found);
        }
        return host;
    };
    const std::vector<int> fHosts = distribute(f.openings, fFragments, f.normal);
    for (size_t o = 0; o < f.openings.size(); ++o) {
        const int host = fHosts[o];
        if (host < 0) continue;
        const int twin = twinOfF[static_cast<size_t>(host)];
        if (twin >= 0)
            MoveOpening(std::move(f.openings[o]), gFragments[static_cast<size_t>(twin)]);
        else
            fFragments[static_cast<size_t>(host)].openings.push_back(std::move(f.openings[o]));
    }
    const std::vector<int> gHosts = distribute(g.openings, gFragments, g.normal);
    for (size_t o = 0; o < g.openings.size(); ++o)
        if (gHosts[o] >= 0)
            gFragments[static_cast<size_t>(gHosts[o])].openings.push_back(std::move(g.openings[o]));

    // The fragments take the place of the face they came from, so the other faces keep their
    // relative order.
    auto replace = [](std::vector<NSkeletonFace>& faces, int at, std::vector<NSkeletonFace>& with) {
        faces.erase(faces.begin() + at);
        faces.insert(faces.begin() + at, std::make_move_iterator(with.begin()),
                     std::make_move_iterator(with.end()));
    };
    replace(m_volumes[static_cast<size_t>(j)].faces, gi, gFragments);
    replace(m_volumes[static_cast<size_t>(i)].faces, fi, fFragments);
    return true;
}

void NSkeletonRun::WriteVolumes() {
    for (const NSkeletonVolume& volume : m_volumes) {
        const NString length = NNFmtData::MakeSkeletonName(NSkeletonCounter::Length);
        const NString dimension = NNFmtData::MakeSkeletonName(NSkeletonCounter::Dimension);
        // The first length holds area times height, and the other two sides are the unit length. A
        // region of 20 with a height of 3 gives 60, 1 and 1.
        if (!Emit(NS_LET, length, NS_LENGTH, RealText(volume.area * volume.height))) return;
        if (!Emit(NS_LET, dimension, NS_DIMENSION,
                  NNFmtData::BuildSkeletonCommand(length, m_unitLength, m_unitLength)))
            return;
        // Every volume is written before the faces, whose lines name the volumes on both sides.
        if (!Emit(NS_ADD, volume.name, NS_VOLUME, dimension)) return;
    }
}

bool NSkeletonRun::CutOpenings(const NSkeletonFace& face, std::vector<std::vector<NVec3>>& bodies) {
    bodies.clear();
    if (face.openings.empty()) {
        bodies.push_back(face.points);
        return true;
    }
    // An uncut wall is handled in its own coordinates; the failure there means that an opening
    // leaves the wall or overlaps another one.
    if (face.quad) {
        if (CutWallOpenings(face, bodies)) return true;
        FailWithText(kOpeningOutside,
                     MessageText(kOpeningOutside, m_volumes[static_cast<size_t>(face.own)].name));
        return false;
    }
    // A wall cut by the matching: the plane geometry traces what is left.
    NRS3D set;
    set.AddLineCopy(LoopOf(face.points, face.own, face.other));
    for (const NSkeletonOpening& opening : face.openings) set.AddLineCopy(LoopOf(opening.points, -1, -1));
    int code = 0;
    NString message;
    NRS3D regions;
    // Traces the face outline and the openings together, which gives the openings back as regions
    // of their own beside what is left of the wall.
    set.BuildRegionsInPlane(regions, code, message);
    if (code != 0) {
        FailWithText(code, message);
        return false;
    }
    for (int r = 0; r < regions.GetLineCount(); ++r) {
        std::vector<NVec3> ring = RingOf(*regions.GetLine(r));
        if (ring.size() < 3 || RingArea(ring, face.normal) < kSmallestSharedArea) continue;
        // A region that holds the centre of an opening is taken as the opening itself. It is
        // dropped here because WriteFaces writes the openings separately.
        bool isOpening = false;
        for (const NSkeletonOpening& opening : face.openings)
            isOpening = isOpening || RingEncloses(ring, face.normal, opening.centre);
        if (isOpening) continue;
        // The traced direction need not be that of the face, while the polygon must be written
        // outward.
        if (SignedRingArea(ring, face.normal) < 0.0) std::reverse(ring.begin(), ring.end());
        bodies.push_back(std::move(ring));
    }
    return true;
}

void NSkeletonRun::WriteFaces() {
    for (size_t v = 0; v < m_volumes.size() && !Failed(); ++v) {
        const NSkeletonVolume& volume = m_volumes[v];
        const int own = static_cast<int>(v);
        for (const NSkeletonFace& face : volume.faces) {
            // A shared face is written once, from the higher-numbered volume.
            if (face.other != kNoVolume && face.other >= own) continue;
            std::vector<std::vector<NVec3>> bodies;
            if (!CutOpenings(face, bodies)) return;
            for (const std::vector<NVec3>& body : bodies) {
                // Kind 0 with type -1 marks a body: its sandwich comes from the wall or floor kind
                // and not from an opening type.
                WriteFace(volume, own, face.other, body, face.normal, 0, -1);
                if (Failed()) return;
            }
            for (const NSkeletonOpening& opening : face.openings) {
                WriteFace(volume, own, face.other, opening.points, face.normal, opening.kind, opening.type);
                if (Failed()) return;
            }
        }
    }
}

void NSkeletonRun::WriteFace(const NSkeletonVolume& volume, int own, int other,
                             const std::vector<NVec3>& ring, const NVec3& normal, int kind, int type) {
    // Windows may only look at the exterior. A door between two volumes is allowed.
    if (kind == kWindowKind && other != kNoVolume) {
        FailWithText(kInternalWindow, MessageText(kInternalWindow, NS_EMPTY));
        return;
    }
    std::vector<NString> points;
    points.reserve(ring.size());
    for (const NVec3& p : ring) {
        const NString text = PointText(p);
        // A corner used before keeps its first name, so adjoining polygons refer to the same
        // vertex line.
        if (const NString* known = m_pointNames.Find(&text)) {
            points.push_back(*known);
            continue;
        }
        const NString name = NNFmtData::MakeSkeletonPointName();
        if (!Emit(NS_LET, name, NS_VERTEX, text)) return;
        // A refused insertion ends the step; going on would give the same place a second name at
        // its next use.
        if (!m_pointNames.Insert(&text, &name)) {
            FailWithText(kGenericFailure, NString("Too many points for ") + volume.name);
            return;
        }
        points.push_back(name);
    }
    float tilt = 0.0f, azimuth = 0.0f;
    GetTiltAndAzimuth(normal, tilt, azimuth);
    const NString area = NNFmtData::MakeSkeletonName(NSkeletonCounter::Area);
    const NString polygon = NNFmtData::MakeSkeletonName(NSkeletonCounter::Polygon);
    const NString slope = NNFmtData::MakeSkeletonName(NSkeletonCounter::Slope);
    const NString orientation = NNFmtData::MakeSkeletonName(NSkeletonCounter::Azimuth);
    if (!Emit(NS_LET, area, NS_AREA, RealText(RingArea(ring, normal)))) return;
    if (!Emit(NS_LET, polygon, NS_POLYGON, Joined(points))) return;
    if (!Emit(NS_LET, slope, NS_SLOPE, AngleText(tilt))) return;
    if (!Emit(NS_LET, orientation, NS_AZIMUTH, AngleText(azimuth))) return;

    const NString& otherName = OtherVolumeName(other);
    if (kind == kWindowKind || kind == kDoorKind) {
        // BuildRegionVolumes refuses openings without a type record, so `type` is a valid index
        // for both kinds.
        const NElementType& record = m_types[static_cast<size_t>(type)];
        const bool window = kind == kWindowKind;
        const NString name =
            NNFmtData::MakeSkeletonName(window ? NSkeletonCounter::Window : NSkeletonCounter::Door);
        Emit(NS_ADD, name, window ? NS_WINDOW : NS_DOOR,
             NNFmtData::BuildSkeletonCommand(record.panel, orientation, slope, volume.name, otherName,
                                             polygon));
        return;
    }
    // A tilt of 90 is an upright wall. Up to 45 the face looks up, and from 135 on it looks down.
    const bool wall = tilt > 45.0f && tilt < 135.0f;
    // Holds for a horizontal face between two volumes; the branches below replace it for walls and
    // for faces towards the exterior.
    int surface = kIFloor;
    NSkeletonCounter counter = NSkeletonCounter::IntermediateFloor;
    if (wall) {
        surface = other == kNoVolume ? kEWall : kIWall;
        counter = NSkeletonCounter::Wall;
    } else if (other == kNoVolume) {
        surface = tilt >= 135.0f ? kLFloor : kUFloor;
        counter = tilt >= 135.0f ? NSkeletonCounter::LowerFloor : NSkeletonCounter::UpperFloor;
    }
    const NString& sandwich = m_types[static_cast<size_t>(m_surfaceType[surface])].sandwich;
    // Each body has its own area, so each needs its own panel even where the sandwich is the same.
    const NString panel = NNFmtData::MakeSkeletonName(NSkeletonCounter::Panel);
    if (!Emit(NS_LET, panel, NS_PANEL, NNFmtData::BuildSkeletonCommand(sandwich, area))) return;
    Emit(NS_ADD, NNFmtData::MakeSkeletonName(counter), NS_WALL,
         NNFmtData::BuildSkeletonCommand(panel, orientation, slope, volume.name, otherName, polygon));
}

}  // namespace

void NNFmtData::ProcessSkeletons(bool& expanded, int& code, NString& message) {
    expanded = false;
    code = 0;
    message.Clear();
    const int errorsBefore = GetErrorCount();
    // The error count and the length of the list are kept apart: the first tells whether something
    // was added, the second where the first new message stands.
    const int listedBefore = GetErrors().GetCount();
    {
        // The inner block ends the run, and with it its hold on the plans, before the region list
        // is emptied.
        NSkeletonRun run(*this, expanded, code, message);
        run.Run();
    }
    RemoveAllRegions();
    if (code == kMissingEntity) AddError(kMissingEntity, NS_EMPTY);
    // Errors that let the step go on still fail it: the lines it wrote are not sound.
    if (code == 0 && GetErrorCount() > errorsBefore) {
        // The step takes the code of the first new error. If that error is not in the list, the
        // generic code still makes the step fail.
        const NMessageItem* first = GetErrors().GetAt(listedBefore);
        code = first ? first->code : kGenericFailure;
    }
}

void NNFmtData::ProcessSkeletonLine(const NNFmtEntity& line, NRS3D& plane, int& code, NString& message) {
    code = 0;
    NRL3D& polygon = plane.AppendLine(line.Name);
    // Openings are held back until the next vertex, because their places depend on both ends of
    // the segment and on how many share it.
    std::vector<std::pair<int, int>> pending;  // type entity and kind, since the last vertex
    bool hasVertex = false;
    NVec3 last;
    for (int p = 0; p < line.ArgCount && p < line.iArg.GetCount(); ++p) {
        const int position = line.iArg[p];
        const NNFmtEntity* argument = GetEntity(position);
        if (!argument) {
            code = kMissingEntity;
            return;
        }
        if (argument->Type.IsEqual(NS_VERTEX)) {
            NVec3 point;
            // Three numbers are required; a vertex with any other count is reported as not
            // numerical.
            bool ok = argument->Arg.GetCount() == 3;
            float c[3] = {0.0f, 0.0f, 0.0f};
            for (int k = 0; k < argument->Arg.GetCount() && k < 3 && ok; ++k)
                c[k] = argument->Arg[k].ToReal(&ok);
            if (!ok) {
                AddErrorMessage(code = kNotNumerical, argument->Name);
                return;
            }
            point = NVec3(c[0], c[1], c[2]);
            // Two equal vertices in a row give a segment with no direction.
            if (hasVertex && point.IsEqual(last)) {
                AddErrorMessage(code = kBadArgumentCount, line.Name);
                return;
            }
            const int k = static_cast<int>(pending.size());
            // Spreads the openings evenly between the two vertices. Two of them between (0,0,0)
            // and (9,0,0) are placed at x = 3 and x = 6.
            for (int j = 1; j <= k; ++j) {
                plane.Points.Append(last +
                                    (point - last) * (static_cast<float>(j) / static_cast<float>(k + 1)));
                // Points and Records grow together: BuildRegionVolumes reads the record at the
                // index of the point, so neither may be appended without the other.
                NRS3DRecord record;
                record.a = pending[static_cast<size_t>(j - 1)].first;
                record.b = pending[static_cast<size_t>(j - 1)].second;
                plane.Records.push_back(record);
            }
            pending.clear();
            polygon.AddPoint(point);
            last = point;
            hasVertex = true;
        } else if (IsOpeningType(argument->Type)) {
            // An opening before the first vertex belongs to no segment.
            if (!hasVertex) {
                AddErrorMessage(code = kBadArgumentCount, line.Name);
                return;
            }
            pending.emplace_back(position, argument->Type.IsEqual(NS_WINDOW_TYPE) ? kWindowKind : kDoorKind);
        } else if (!argument->Type.IsEqual(NS_EWALL_TYPE) && !argument->Type.IsEqual(NS_IWALL_TYPE)) {
            // Exterior and interior wall types are accepted as arguments and add nothing to the
            // line; any other type ends up here. The text goes back to the caller instead of into
            // the error list.
            code = kUnknownArgument;
            SetMessage(GetFrenchFlag(), code, line.Name, argument->Type, message);
            return;
        }
    }
    // Openings after the last vertex, or a line of one vertex, would be lost unseen.
    if (!pending.empty() || polygon.GetPointCount() < 2) {
        AddErrorMessage(code = kBadArgumentCount, line.Name);
        return;
    }
    polygon.Define(code, message);
    // Define does not know which line it works on, so the name is appended here.
    if (code != 0) message = message + " " + line.Name;
}

void NNFmtData::AddSkeletonFace(int own, int other, const NVec3& a, const NVec3& b, const NVec3& bottom,
                                const NVec3& top, bool newFace, const NString& name, NSkeletonVolume& volume,
                                int& code, NString& message) {
    code = 0;
    // Counter-clockwise as seen against the normal computed below. CutWallOpenings and the polygon
    // area both depend on this direction.
    std::vector<NVec3> quad{a + bottom, b + bottom, b + top, a + top};
    const NVec3 normal = Unit((b - a).Cross(top - bottom));
    // Happens when `a` equals `b`, when the level has no height, or when the two directions are
    // parallel.
    if (normal.IsEqual(ZeroVector)) {
        code = kGenericFailure;
        message = NString("Face of no area for ") + name;
        return;
    }
    if (!newFace) {
        if (volume.faces.empty()) {
            code = kGenericFailure;
            message = NString("No wall for the opening ") + name;
            return;
        }
        NSkeletonOpening opening;
        opening.points = std::move(quad);
        // The opening goes to the most recent face, so the caller has to add a wall's openings
        // right after the wall and before the next face.
        volume.faces.back().openings.push_back(std::move(opening));
        return;
    }
    NSkeletonFace face;
    face.points = std::move(quad);
    face.normal = normal;
    face.own = own;
    face.other = other;
    face.name = name;
    // Keeps the wall's own coordinates beside its points, so that openings can be cut without
    // tracing regions.
    face.quad = true;
    face.a = a;
    face.b = b;
    face.bottom = bottom;
    face.top = top;
    volume.faces.push_back(std::move(face));
}

NString NNFmtData::MakeSkeletonMaterialName(const char* prefix) {
    // All material prefixes share one counter, so numbers are not consecutive within a prefix.
    return NString(prefix).PlusInt(g_materialCounter++);
}

NString NNFmtData::MakeSkeletonPointName() {
    // The material counter is read first and the point number follows it in the name. Directly
    // after the default materials of a fresh run this gives 15 and 0.
    const int material = g_materialCounter++;
    return NString("POINT").PlusInt(material).PlusInt(g_pointCounter++);
}

NString NNFmtData::MakeSkeletonName(NSkeletonCounter counter) {
    const int k = static_cast<int>(counter);
    return NString(kCounterPrefixes[k]).PlusInt(g_counters[k]++);
}

NString NNFmtData::MakeSkeletonVolumeName(int base, int level, int region) {
    // `base` is the region's first volume and the same for all its levels, which the level part
    // tells apart: VOLU_Skel_10_Level_2_Line_4 is the third level of region 4.
    return NString("VOLU_Skel_").PlusInt(base) + "_Level_" + NString(level) + "_Line_" + NString(region);
}

void NNFmtData::ResetSkeletonCounters() {
    // From here on the same names are given out again. Lines written by one pass stay in the table
    // for the next, so a reset in the middle of a conversion could produce a name twice.
    g_materialCounter = 0;
    g_pointCounter = 0;
    std::fill(std::begin(g_counters), std::end(g_counters), 0);
}
