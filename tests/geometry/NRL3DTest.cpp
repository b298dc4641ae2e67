// The 3D polygon: area and inclusion classes, stepping, the winding and
// containment tests (including containment that adjacency cannot fake), the
// neighbour links, the point-list operations of the line splitting at their
// tolerance edges, and the face mesh's kinds and areas.
#include "geometry/NRL3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

namespace {

// Points are appended in the order written, and nothing here closes the list, so a caller that
// wants a loop repeats its first point at the end.
NPointList MakeList(std::initializer_list<NVec3> points) {
    NPointList list;
    for (const NVec3& p : points) list.Append(p);
    return list;
}

// Same points in the same order.
bool SamePoints(const NPointList& a, const NPointList& b) {
    // The counts must match before the loop runs, because the loop takes its bound from a alone
    // and indexes b with it.
    if (a.GetCount() != b.GetCount()) return false;
    for (int k = 0; k < a.GetCount(); ++k)
        if (!a[k].IsEqual(b[k])) return false;
    return true;
}

// AddPoint leaves a polygon undefined, so DefineSimple has to come last: it fills in the Area,
// Inclusion and Open values that the tests read. Closing is up to the caller. A list whose last
// point does not repeat the first gives a polygon with Open set to 1.
NRL3D MakePolygon(std::initializer_list<NVec3> points) {
    NRL3D polygon;
    for (const NVec3& p : points) polygon.AddPoint(p);
    polygon.DefineSimple();
    return polygon;
}

NRL3D UnitSquare() {
    return MakePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}});
}

// Counter-clockwise L of area 3 whose notch is the square (1,1)-(2,2); it starts
// at a convex corner followed by the reflex one, so the first normal points down.
NRL3D LShape() {
    return MakePolygon({{2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}});
}

// The square (0,0)-(10,10) with the hole (4,4)-(6,6) joined by a bridge along y = 4,
// as the region building traces it.
NRL3D BridgedAnnulus() {
    // The bridge is segment 4, (0,4) to (4,4), and segment 9, the same two points backwards. The
    // outer square runs counter-clockwise and the hole clockwise, so the enclosed area is 100 - 4
    // = 96. Tests below rely on the indexes 4 and 9, so adding or reordering points here breaks
    // them.
    return MakePolygon({{0, 0, 0},
                        {10, 0, 0},
                        {10, 10, 0},
                        {0, 10, 0},
                        {0, 4, 0},
                        {4, 4, 0},
                        {4, 6, 0},
                        {6, 6, 0},
                        {6, 4, 0},
                        {4, 4, 0},
                        {0, 4, 0},
                        {0, 0, 0}});
}

// One row of the classification table. The polygon is held by value and was already defined by
// MakePolygon when the row was built, so the loop only reads its results.
struct AreaCase {
    const char* what;
    NRL3D polygon;
    float area;
    int inclusion;
    int open;
};

TEST(NRL3DTest, AreaAndInclusionClassifyOnlyHorizontalLoops) {
    // Normal z of 0.995: the square rises by 0.1005 along y.
    const float rise = 0.1005f;
    // The tilted square is expected to give 1.0, its area seen in plan. Measured along the slope
    // it would be sqrt(1 + 0.1005 * 0.1005), about 1.00504, which the tolerance of 1e-5 tells
    // apart. The open polyline has the corners of a unit square, yet its area must stay 0 because
    // the last point does not return to the first. The two equal points count as closed but
    // enclose nothing.
    const AreaCase cases[] = {
        {"counter-clockwise square", UnitSquare(), 1.0f, kInclusionInternal, 0},
        {"clockwise square", MakePolygon({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}), 1.0f,
         kInclusionExternal, 0},
        {"square in the plane x = 0", MakePolygon({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {0, 0, 0}}),
         1.0f, kInclusionUndefined, 0},
        {"normal z of 0.995 counts as horizontal",
         MakePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, rise}, {0, 1, rise}, {0, 0, 0}}), 1.0f, kInclusionInternal,
         0},
        {"concave L starting on a reflex turn", LShape(), 3.0f, kInclusionInternal, 0},
        {"collinear points", MakePolygon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}}), 0.0f,
         kInclusionUndefined, 0},
        {"open polyline", MakePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), 0.0f,
         kInclusionUndefined, 1},
        {"two points", MakePolygon({{0, 0, 0}, {0, 0, 0}}), 0.0f, kInclusionUndefined, 0},
    };
    for (const AreaCase& c : cases) {
        // The row name is streamed into each check, since a failure inside the loop would
        // otherwise not say which polygon caused it.
        EXPECT_NEAR(c.polygon.Area, c.area, 1e-5f) << c.what;
        EXPECT_EQ(c.polygon.Inclusion, c.inclusion) << c.what;
        EXPECT_EQ(c.polygon.Open, c.open) << c.what;
        EXPECT_EQ(c.polygon.Defined, 1) << c.what;
    }
}

// A loop that runs out and back along itself: its first corner has a normal, but
// its fan sums to nothing.
TEST(NRL3DTest, SliverLoopIsReportedAndEndsInternalWithNoArea) {
    // Capture has to start before the polygon is built, because the message is printed while
    // MakePolygon defines it.
    testing::internal::CaptureStdout();
    // The fan from (0,0) has the triangle (1,0), (1,1) with signed area +0.5 and the triangle
    // (1,1), (1,0) with -0.5, so the sum is exactly 0 although the first corner does turn.
    const NRL3D sliver = MakePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(sliver.Area, 0.0f);
    EXPECT_EQ(sliver.Inclusion, kInclusionInternal);
    // Only fragments of the output are searched for, so other lines may be printed around them.
    // The second fragment shows that the points are listed as well as the heading.
    EXPECT_NE(printed.find("------------- NRL3D Surface petite = 0"), std::string::npos) << printed;
    EXPECT_NE(printed.find("   X =  1.0000 Y =  1.0000 Z =  0.0000\n"), std::string::npos) << printed;
}

// Defining a polygon again after it has grown must keep the links already stored in its segment
// records and give free ones only to the new points.
TEST(NRL3DTest, DefineKeepsSegmentRecordsAndAddsFreeOnes) {
    NRL3D polygon = UnitSquare();
    // There is one record per point, the closing point included, hence 5 for a square.
    ASSERT_EQ(polygon.GetSegmentCount(), 5);
    polygon.Segments[1] = {3, 4};
    // The new point comes after the closing one, so the last point no longer equals the first. The
    // polygon loses its Defined mark at once, and the next Define has to find it open.
    polygon.AddPoint(NVec3(5, 5, 0));
    EXPECT_EQ(polygon.Defined, 0);
    // Starting from -1 proves that Define itself wrote the 0.
    int code = -1;
    NString message;
    polygon.Define(code, message);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(polygon.Open, 1);
    ASSERT_EQ(polygon.GetSegmentCount(), 6);
    EXPECT_EQ(polygon.Segments[1].I, 3);
    EXPECT_EQ(polygon.Segments[1].E, 4);
    EXPECT_EQ(polygon.Segments[5].I, kNoRegion);
    EXPECT_EQ(polygon.Segments[5].E, kNoRegion);
    // With 6 records the valid indexes are 0 to 5, and the index just past them must give a null
    // pointer.
    EXPECT_EQ(polygon.GetSegment(6), nullptr);
}

TEST(NRL3DTest, NewAndAssignedPolygonsCarryTheirMarks) {
    // The count is shared by all polygons alive in the process, so the test compares with a
    // starting value instead of expecting a fixed number.
    const int before = NRL3D::GetLiveCount();
    NRL3D fresh;
    EXPECT_EQ(NRL3D::GetLiveCount(), before + 1);
    EXPECT_EQ(fresh.Info, -99);
    EXPECT_EQ(fresh.VolumeExt, kNoVolume);
    EXPECT_EQ(fresh.VolumeInt, kNoVolume);
    EXPECT_EQ(fresh.Inclusion, kInclusionUndefined);

    NRL3D source = UnitSquare();
    source.Info = 12;
    source.VolumeExt = 3;
    source.VolumeInt = 4;
    source.Segments[0].E = 8;
    EXPECT_EQ(fresh.Assign(source), 0);
    // Info is the one mark that Assign leaves alone: the source holds 12, but the target keeps its
    // initial -99. The volumes, segment links, area and points do come across.
    EXPECT_EQ(fresh.Info, -99);
    EXPECT_EQ(fresh.VolumeExt, 3);
    EXPECT_EQ(fresh.VolumeInt, 4);
    EXPECT_EQ(fresh.Segments[0].E, 8);
    EXPECT_FLOAT_EQ(fresh.Area, 1.0f);
    EXPECT_TRUE(fresh.IsSameLoop(source.Points));
}

// One step from index from, expected to land on index to. The field closed picks which of the two
// polygons in the test is walked.
struct StepCase {
    const char* what;
    bool closed;
    bool forward;
    int from;
    int to;
    int wrap;
};

// The closed square stores 5 points, with index 4 repeating index 0. A step forward from 3
// therefore goes to 0 and a step back from 0 goes to 3, and neither is reported as a wrap. On the
// open line, passing either end lands on the other end and sets kStepWrapped.
TEST(NRL3DTest, StepWrapsOpenLinesAndSkipsTheClosingPoint) {
    const NRL3D open = MakePolygon({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}});
    const NRL3D closed = UnitSquare();
    const StepCase cases[] = {
        {"open, forward inside", false, true, 0, 1, 0},
        {"open, forward off the end", false, true, 2, 0, kStepWrapped},
        {"open, back off the start", false, false, 0, 2, kStepWrapped},
        {"closed, forward from the last real point", true, true, 3, 0, 0},
        {"closed, back from 0", true, false, 0, 3, 0},
        {"closed, forward inside", true, true, 1, 2, 0},
    };
    for (const StepCase& c : cases) {
        const NRL3D& polygon = c.closed ? closed : open;
        int index = c.from;
        // Both outputs start at values no row expects, so a Step that left the wrap flag or the
        // point unwritten would fail even in rows where no wrap occurs.
        int wrap = -1;
        NVec3 point(9, 9, 9);
        polygon.Step(c.forward, index, point, wrap);
        EXPECT_EQ(index, c.to) << c.what;
        EXPECT_EQ(wrap, c.wrap) << c.what;
        EXPECT_TRUE(point.IsEqual(polygon.Points[c.to])) << c.what;
    }
}

struct InsideCase {
    const char* what;
    NVec3 point;
    bool inside;
};

// Each point is tested against the same square in both directions, because the sign of the winding
// must not affect the answer.
TEST(NRL3DTest, WindingTestCountsVerticesAsInside) {
    const NRL3D square = UnitSquare();
    const NRL3D clockwise = MakePolygon({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
    const InsideCase cases[] = {
        {"vertex", {1, 1, 0}, true},
        {"centre", {0.5f, 0.5f, 0}, true},
        {"outside", {2, 2, 0}, false},
        {"just outside an edge", {0.5f, -0.01f, 0}, false},
    };
    for (const InsideCase& c : cases) {
        EXPECT_EQ(square.IsPointInside(c.point), c.inside) << c.what;
        EXPECT_EQ(clockwise.IsPointInside(c.point), c.inside) << c.what << " (clockwise)";
    }
}

// A circle of radius 10 in steps of half a degree: seen from its centre, each
// edge is below the angle snap of the winding test.
NRL3D FineCircle() {
    NRL3D circle;
    // The bound is inclusive: 720 steps of half a degree need 721 points, the last one closing the
    // loop.
    for (int k = 0; k <= 720; ++k) {
        const double a = k * 3.14159265358979 / 360.0;
        // The closing point copies the first instead of being computed, since the sine of a
        // rounded full turn is not exactly 0. The conditional yields a temporary NVec3, so
        // AddPoint is not handed a reference into the list it is extending.
        circle.AddPoint(
            k == 720 ? circle.Points[0]
                     : NVec3(static_cast<float>(10 * std::cos(a)), static_cast<float>(10 * std::sin(a)), 0));
    }
    circle.DefineSimple();
    return circle;
}

struct ContainsCase {
    const char* what;
    NRL3D container;
    NRL3D other;
    bool byVertices;  // ContainsPolygon
    bool byInterior;  // ContainsInteriorOf
};

TEST(NRL3DTest, ContainmentByInteriorIsNotFooledByTouchingRegions) {
    // The rows where the two columns differ are the reason for having two tests. Corners of the
    // triangle and of the bridged island coincide with corners of the container and count as
    // inside, so the vertex test says yes for regions that lie outside. In the fine circle it is
    // the other way round: the vertex test misses an island that really is inside.
    const ContainsCase cases[] = {
        {"island", MakePolygon({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}),
         MakePolygon({{4, 4, 0}, {6, 4, 0}, {6, 6, 0}, {4, 6, 0}, {4, 4, 0}}), true, true},
        {"same loop reversed", UnitSquare(),
         MakePolygon({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}), true, true},
        {"neighbour sharing an edge", UnitSquare(),
         MakePolygon({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 0, 0}}), false, false},
        // Every corner of the triangle is a corner of the L, yet it fills the notch outside it.
        {"triangle in the notch", LShape(), MakePolygon({{1, 1, 0}, {2, 1, 0}, {1, 2, 0}, {1, 1, 0}}), true,
         false},
        {"island in a loop of many short edges", FineCircle(),
         MakePolygon({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}}), false, true},
        {"island behind its bridge", BridgedAnnulus(),
         MakePolygon({{4, 4, 0}, {6, 4, 0}, {6, 6, 0}, {4, 6, 0}, {4, 4, 0}}), true, false},
    };
    for (const ContainsCase& c : cases) {
        EXPECT_EQ(c.container.ContainsPolygon(c.other), c.byVertices) << c.what;
        EXPECT_EQ(c.container.ContainsInteriorOf(c.other), c.byInterior) << c.what;
    }
}

// Each point found must be inside the shape, at the height of its first point, not on a corner,
// and out of the hole where there is one.
TEST(NRL3DTest, InteriorPointLiesInsideAwayFromTheBoundary) {
    const NRL3D hole = MakePolygon({{4, 4, 0}, {6, 4, 0}, {6, 6, 0}, {4, 6, 0}, {4, 4, 0}});
    const NRL3D empty;
    struct InteriorCase {
        const char* what;
        NRL3D shape;
        // This is a reference, so the polygon it is bound to must outlive the table. The named
        // locals hole and empty do.
        const NRL3D& outside;  // a polygon the point must avoid
    };
    const InteriorCase cases[] = {
        {"square", UnitSquare(), empty},
        {"concave L", LShape(), empty},
        {"bridged annulus", BridgedAnnulus(), hole},
        {"clockwise square above the plan",
         MakePolygon({{0, 0, 2}, {0, 3, 2}, {3, 3, 2}, {3, 0, 2}, {0, 0, 2}}), empty},
    };
    for (const InteriorCase& c : cases) {
        NVec3 p;
        ASSERT_TRUE(c.shape.GetInteriorPoint(p)) << c.what;
        EXPECT_TRUE(c.shape.IsPointInside(p)) << c.what << ": " << p.x << " " << p.y;
        EXPECT_EQ(p.z, c.shape.Points[0].z) << c.what;
        // IsPointInside also accepts corners, so this separate check is needed to show that the
        // point is not simply one of them.
        EXPECT_EQ(c.shape.FindPoint(p, 0), -1) << c.what;
        // The count is tested first so that rows using the empty polygon skip the hole check.
        EXPECT_FALSE(c.outside.GetPointCount() > 0 && c.outside.IsPointInside(p)) << c.what;
    }
    NVec3 p;
    // Collinear points and a two-point line enclose nothing, so the call must report failure
    // instead of returning some point on the line.
    EXPECT_FALSE(MakePolygon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}}).GetInteriorPoint(p));
    EXPECT_FALSE(MakePolygon({{0, 0, 0}, {1, 1, 0}}).GetInteriorPoint(p));
}

TEST(NRL3DTest, CoplanarityNeedsParallelNormalsAndASharedPlane) {
    const NRL3D square = UnitSquare();
    EXPECT_TRUE(square.IsCoplanarWith(square));
    // This triangle runs clockwise, so its normal points opposite to the square's. Opposite
    // directions still count as parallel.
    EXPECT_TRUE(square.IsCoplanarWith(MakePolygon({{5, 5, 0}, {5, 6, 0}, {6, 6, 0}, {5, 5, 0}})));
    // The normals agree here and only the height differs: an offset of 1e-4 is already enough to
    // make the planes distinct.
    EXPECT_FALSE(
        square.IsCoplanarWith(MakePolygon({{5, 5, 1e-4f}, {6, 5, 1e-4f}, {6, 6, 1e-4f}, {5, 5, 1e-4f}})));
    EXPECT_FALSE(square.IsCoplanarWith(MakePolygon({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 0}})));
}

TEST(NRL3DTest, SameLoopAcceptsOnlyTheSameOrTheReversedOrder) {
    const NRL3D square = UnitSquare();
    EXPECT_TRUE(square.IsSameLoop(MakeList({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}})));
    EXPECT_TRUE(square.IsSameLoop(MakeList({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}})));
    // This is the same cycle started one corner later. The comparison does not try other starting
    // points, so it must be refused.
    EXPECT_FALSE(square.IsSameLoop(MakeList({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}})));
    EXPECT_FALSE(square.IsSameLoop(MakeList({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}})));
}

TEST(NRL3DTest, FindPointNeverReturnsTheClosingPoint) {
    const NRL3D square = UnitSquare();
    EXPECT_EQ(square.FindPoint(NVec3(0, 0, 0), 0), 0);
    // (0,0,0) is stored at index 0 and again at index 4. A search starting at 1 must still fail,
    // so that callers never receive the duplicate index.
    EXPECT_EQ(square.FindPoint(NVec3(0, 0, 0), 1), -1);
    EXPECT_EQ(square.FindPoint(NVec3(0, 1, 0), 0), 3);
    const NRL3D open = MakePolygon({{0, 0, 0}, {1, 0, 0}, {0, 0, 0.5f}});
    // In an open polygon the last point is a real one and can be found.
    EXPECT_EQ(open.FindPoint(NVec3(0, 0, 0.5f), 0), 2);
}

TEST(NRL3DTest, NearestPointsIgnoresPairsFartherThanAThousand) {
    int here = 0, there = 0;
    const NRL3D square = UnitSquare();
    const NRL3D apart = MakePolygon({{4, 5, 0}, {3, 1, 0}, {9, 9, 0}});
    // The closest pair is (1,1) at index 2 and (3,1) at index 1, a distance of 2. The next
    // candidate, (1,0) to (3,1), is about 2.24.
    EXPECT_FLOAT_EQ(square.NearestPoints(apart, here, there), 2.0f);
    EXPECT_EQ(here, 2);
    EXPECT_EQ(there, 1);

    const NRL3D far = MakePolygon({{2000, 0, 0}, {2001, 0, 0}});
    // The nearest pair is 1999 apart, so the result stays at the limit of 1000. The indexes still
    // hold 2 and 1 from the previous call, so the -1 values show that they are reset when no pair
    // qualifies.
    EXPECT_FLOAT_EQ(square.NearestPoints(far, here, there), 1000.0f);
    EXPECT_EQ(here, -1);
    EXPECT_EQ(there, -1);
}

TEST(NRL3DTest, SingleNeighbourNeedsInternalAndOneLinkEverywhere) {
    NRL3D island = UnitSquare();
    int neighbour = -1;
    EXPECT_FALSE(island.IsInternalWithSingleNeighbour(neighbour));  // links still free
    // The returned count is of records written, which includes the closing point's, so it is 5 for
    // four real segments.
    EXPECT_EQ(island.SetAllNeighbours(6), 5);
    EXPECT_TRUE(island.IsInternalWithSingleNeighbour(neighbour));
    EXPECT_EQ(neighbour, 6);
    island.Segments[2].E = 7;
    EXPECT_FALSE(island.IsInternalWithSingleNeighbour(neighbour));
    island.Segments[2].E = 6;
    island.Segments[4].E = 7;  // the closing point's record is not a segment
    EXPECT_TRUE(island.IsInternalWithSingleNeighbour(neighbour));
    // The links still agree at this point, so only the inclusion can make the result false.
    island.Inclusion = kInclusionExternal;
    EXPECT_FALSE(island.IsInternalWithSingleNeighbour(neighbour));
}

TEST(NRL3DTest, FreeNeighboursLeaveExistingLinksAlone) {
    NRL3D room = UnitSquare();
    room.Segments[1].E = 2;
    // One of the five records was already linked to region 2, which leaves four to fill.
    EXPECT_EQ(room.SetFreeNeighbours(5), 4);
    EXPECT_EQ(room.Segments[0].E, 5);
    EXPECT_EQ(room.Segments[1].E, 2);
}

TEST(NRL3DTest, SharedSegmentsLinkBothSidesAndOnlyThem) {
    NRL3D left = UnitSquare();
    NRL3D right = MakePolygon({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // The first two arguments are the region numbers of left and of the other polygon. The shared
    // edge is segment 1 of left, (1,0) to (1,1), and segment 3 of right, run the opposite way.
    // Each side receives the other's number: 1 on the left, 0 on the right.
    left.LinkSharedSegments(0, 1, right);
    const int leftE[] = {kNoRegion, 1, kNoRegion, kNoRegion};
    const int rightE[] = {kNoRegion, kNoRegion, kNoRegion, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(left.Segments[k].E, leftE[k]) << k;
        EXPECT_EQ(right.Segments[k].E, rightE[k]) << k;
    }

    // Far apart: nothing to link.
    NRL3D distant = MakePolygon({{50, 0, 0}, {51, 0, 0}, {51, 1, 0}, {50, 0, 0}});
    left.LinkSharedSegments(0, 2, distant);
    EXPECT_EQ(distant.Segments[0].E, kNoRegion);

    // A bridge is run once each way within one loop.
    NRL3D annulus = BridgedAnnulus();
    // The polygon is compared with itself, so both sides of the bridge carry the region's own
    // number, 3. The edges of the square and of the hole have no partner and must stay free.
    annulus.LinkSharedSegments(3, 3, annulus);
    for (int k = 0; k + 1 < annulus.GetPointCount(); ++k) {
        const bool bridge = k == 4 || k == 9;
        EXPECT_EQ(annulus.Segments[k].E, bridge ? 3 : kNoRegion) << k;
    }
}

TEST(NRL3DTest, ZeroLengthSegmentsAreFound) {
    EXPECT_EQ(UnitSquare().FindZeroLengthSegment(), -1);
    // The result is the index of the point that starts the segment: points 1 and 2 coincide, so it
    // is 1.
    EXPECT_EQ(MakePolygon({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}}).FindZeroLengthSegment(), 1);
}

TEST(NRL3DTest, PrintShowsAttributesRecordsAndPoints) {
    NRL3D polygon = MakePolygon({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 0}});
    // Only the first record is set. The other two show -9 for free links, while the volumes show
    // -7 because none was assigned. The closing point is printed without a record, since no
    // segment starts there.
    polygon.Segments[0] = {1, 2};
    testing::internal::CaptureStdout();
    polygon.Print(NString("T"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "------------- NRL3D T -----------------\n"
              "Normale : X =  0.0000 Y =  0.0000 Z =  1.0000\n"
              "Open:No Incl:Internal info:-99 Surf:2.0000 V3D Int=-7 Ext=-7\n"
              "Seg Count = 4\n"
              "I=  1 E=  2    X =  0.0000 Y =  0.0000 Z =  0.0000\n"
              "I= -9 E= -9    X =  2.0000 Y =  0.0000 Z =  0.0000\n"
              "I= -9 E= -9    X =  0.0000 Y =  2.0000 Z =  0.0000\n"
              "          X =  0.0000 Y =  0.0000 Z =  0.0000\n");
}

// ---------------------------------------------------------------------------
// Point lists

struct OnSegmentCase {
    const char* what;
    NVec3 point;
    int segment;
    float t;
};

// The limits are not symmetric: a point 1e-4 past the start is accepted, while one 5e-4 before the
// end is refused. The point (1,0,0) ends segment 1 and starts segment 2, and neither may claim it.
// Segment 0 has no length and must be passed over, so hits on the unit segment report index 1.
TEST(NPointListTest, PointOnSegmentExcludesEndsAndTheLastThousandth) {
    const NPointList list = MakeList({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 2, 0}});
    const OnSegmentCase cases[] = {
        {"middle, past a null segment", {0.5f, 0, 0}, 1, 0.5f},
        {"start", {0, 0, 0}, kPointNotFound, 0},
        {"end", {1, 0, 0}, kPointNotFound, 0},
        {"just inside the start", {1e-4f, 0, 0}, 1, 1e-4f},
        {"inside the last thousandth", {0.9995f, 0, 0}, kPointNotFound, 0},
        {"within the area bound off the line", {0.5f, 0.0009f, 0}, 1, 0.5f},
        {"beyond the area bound", {0.5f, 0.0011f, 0}, kPointNotFound, 0},
        {"behind the start", {-0.5f, 0, 0}, kPointNotFound, 0},
        {"second segment", {1, 1, 0}, 2, 0.5f},
    };
    for (const OnSegmentCase& c : cases) {
        float t = -1.0f;
        EXPECT_EQ(list.FindPointOnSegment(c.point, t), c.segment) << c.what;
        // The parameter is compared only after a hit, because the table's 0 is just a filler for
        // the other rows.
        if (c.segment != kPointNotFound) {
            EXPECT_NEAR(t, c.t, 1e-5f) << c.what;
        }
    }
}

// i and t locate the crossing on list a, j and s on list b. They carry no meaning when crosses is
// false.
struct CrossingCase {
    const char* what;
    NPointList a;
    NPointList b;
    bool crosses;
    int i, j;
    float t, s;
};

TEST(NPointListTest, SegmentsCrossOnlyInsideBoth) {
    // In the oblique row, segment 1 of b runs from (0,-1) to (3,2) and meets y = 0 at a third of
    // its length, where x = 1. On segment 1 of a, from (0,0) to (4,0), that is a parameter of
    // 0.25.
    const CrossingCase cases[] = {
        {"perpendicular cross", MakeList({{0, 0, 0}, {2, 0, 0}}), MakeList({{1, -1, 0}, {1, 1, 0}}), true, 0,
         0, 0.5f, 0.5f},
        {"oblique cross on the second segments", MakeList({{-1, 0, 0}, {0, 0, 0}, {4, 0, 0}}),
         MakeList({{-5, -1, 0}, {0, -1, 0}, {3, 2, 0}}), true, 1, 1, 0.25f, 1.0f / 3.0f},
        {"parallel", MakeList({{0, 0, 0}, {2, 0, 0}}), MakeList({{0, 1, 0}, {2, 1, 0}}), false, 0, 0, 0, 0},
        {"touching at an end", MakeList({{0, 0, 0}, {2, 0, 0}}), MakeList({{1, 0, 0}, {1, 1, 0}}), false, 0,
         0, 0, 0},
        {"crossing inside the last thousandth", MakeList({{0, 0, 0}, {1, 0, 0}}),
         MakeList({{0.9995f, -1, 0}, {0.9995f, 1, 0}}), false, 0, 0, 0, 0},
        {"passing beside", MakeList({{0, 0, 0}, {1, 0, 0}}), MakeList({{2, -1, 0}, {2, 1, 0}}), false, 0, 0,
         0, 0},
        {"null segment", MakeList({{1, 0, 0}, {1, 0, 0}}), MakeList({{1, -1, 0}, {1, 1, 0}}), false, 0, 0, 0,
         0},
    };
    for (const CrossingCase& c : cases) {
        int i = -1, j = -1;
        float t = -1, s = -1;
        EXPECT_EQ(c.a.FindSegmentIntersection(c.b, i, j, t, s), c.crosses) << c.what;
        // Checked for rows without a crossing too: a null or parallel segment gives a zero
        // divisor, and no NaN may leak out through the parameters.
        EXPECT_FALSE(std::isnan(t) || std::isnan(s)) << c.what;
        if (c.crosses) {
            EXPECT_EQ(i, c.i) << c.what;
            EXPECT_EQ(j, c.j) << c.what;
            EXPECT_NEAR(t, c.t, 1e-5f) << c.what;
            EXPECT_NEAR(s, c.s, 1e-5f) << c.what;
        }
    }
}

struct SplitCase {
    const char* what;
    NPointList a;
    NPointList b;
    NPointList aAfter;
    NPointList bAfter;
};

TEST(NPointListTest, SplitInsertsTouchingPointsAndTheCrossingIntoBoth) {
    // In the T junction only a gains a point, since b already has it as its end. In the
    // short-segment row a receives b's point exactly as it is, 0.0015 off the line, and not its
    // projection, so both lists share an identical point afterwards.
    const SplitCase cases[] = {
        {"cross", MakeList({{0, 0, 0}, {2, 0, 0}}), MakeList({{1, -1, 0}, {1, 1, 0}}),
         MakeList({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), MakeList({{1, -1, 0}, {1, 0, 0}, {1, 1, 0}})},
        {"T junction", MakeList({{0, 0, 0}, {2, 0, 0}}), MakeList({{1, 0, 0}, {1, 1, 0}}),
         MakeList({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), MakeList({{1, 0, 0}, {1, 1, 0}})},
        // 0.0015 off a segment of 0.5 is within its area bound, outside its bare box.
        {"near a short segment", MakeList({{0, 0, 0}, {0.5f, 0, 0}}),
         MakeList({{0.25f, 0.0015f, 0}, {0.25f, 3, 0}}),
         MakeList({{0, 0, 0}, {0.25f, 0.0015f, 0}, {0.5f, 0, 0}}),
         MakeList({{0.25f, 0.0015f, 0}, {0.25f, 3, 0}})},
        {"far apart", MakeList({{0, 0, 0}, {2, 0, 0}}), MakeList({{10, 10, 0}, {11, 10, 0}}),
         MakeList({{0, 0, 0}, {2, 0, 0}}), MakeList({{10, 10, 0}, {11, 10, 0}})},
    };
    for (const SplitCase& c : cases) {
        // The split modifies both lists, so it works on copies and the constant rows stay intact.
        NPointList a = c.a, b = c.b;
        a.SplitAtMutualPoints(b);
        EXPECT_TRUE(SamePoints(a, c.aAfter)) << c.what;
        EXPECT_TRUE(SamePoints(b, c.bAfter)) << c.what;
    }
}

TEST(NPointListTest, EndsSegmentsAndCommonPoints) {
    const NPointList line = MakeList({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    struct EndCase {
        NPointList other;
        int end;
    };
    // The codes pair the ends of line with those of the other list: 1 is start with start, 2 start
    // with end, 3 end with start, 4 end with end, and 0 means no end in common.
    const EndCase ends[] = {
        {MakeList({{0, 0, 0}, {5, 5, 0}}), 1}, {MakeList({{5, 5, 0}, {0, 0, 0}}), 2},
        {MakeList({{2, 0, 0}, {5, 5, 0}}), 3}, {MakeList({{5, 5, 0}, {2, 0, 0}}), 4},
        {MakeList({{5, 5, 0}, {6, 6, 0}}), 0},
    };
    for (const EndCase& c : ends) EXPECT_EQ(line.CommonEnd(c.other), c.end);

    EXPECT_TRUE(line.SharesSegmentWith(MakeList({{9, 9, 0}, {1, 0, 0}, {2, 0, 0}})));
    EXPECT_TRUE(line.SharesSegmentWith(MakeList({{1, 0, 0}, {0, 0, 0}})));
    // The segment from 0 to 2 covers both segments of line but equals neither. Overlap is not
    // enough; both end points must match.
    EXPECT_FALSE(line.SharesSegmentWith(MakeList({{0, 0, 0}, {2, 0, 0}})));

    NPointList common;
    const NPointList other = MakeList({{2, 0, 0}, {1, 5, 0}, {0, 0, 0}, {2.0000005f, 0, 0}});
    line.CollectCommonPoints(other, common);
    // The second call must add nothing, because points already in the result are skipped. The same
    // rule drops 2.0000005, which matches (2,0,0) within the tolerance. The order follows other,
    // not line, so (2,0,0) comes first.
    line.CollectCommonPoints(other, common);
    ASSERT_EQ(common.GetCount(), 2);
    EXPECT_TRUE(common[0].IsEqual(NVec3(2, 0, 0)));
    EXPECT_TRUE(common[1].IsEqual(NVec3(0, 0, 0)));
}

TEST(NPointListTest, PlanarityUsesTheFirstNonNullTripleAsReference) {
    EXPECT_TRUE(UnitSquare().Points.IsPlanar());
    EXPECT_TRUE(LShape().Points.IsPlanar());
    // Collinear points offer no triple with a normal, so nothing can contradict a plane and the
    // list counts as planar.
    EXPECT_TRUE(MakeList({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}).IsPlanar());
    EXPECT_FALSE(MakeList({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}).IsPlanar());
}

TEST(NPointListTest, InsertionsFollowTheListRulesAndStopAtTheLimit) {
    NRL3D polygon;
    // An index beyond the end is accepted on the empty list, -1 inserts in front, and any existing
    // index inserts behind that point. The three calls give x = 0, 0.5, 1.
    EXPECT_TRUE(polygon.InsertPoint(5, NVec3(1, 0, 0)));
    EXPECT_TRUE(polygon.InsertPoint(-1, NVec3(0, 0, 0)));
    EXPECT_TRUE(polygon.InsertPoint(0, NVec3(0.5f, 0, 0)));
    EXPECT_TRUE(polygon.Points.InsertAtParameter(2, 0.5f) == false);  // no segment after the last point
    // Halfway along the segment from 0.5 to 1 lies 0.75, which goes in behind index 1.
    EXPECT_TRUE(polygon.Points.InsertAtParameter(1, 0.5f));
    const float xs[] = {0, 0.5f, 0.75f, 1};
    ASSERT_EQ(polygon.GetPointCount(), 4);
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(polygon.Points[k].x, xs[k]);

    NPointList full;
    ASSERT_TRUE(full.SetCount(NPointList::kMaxCount));
    EXPECT_FALSE(full.Append(NVec3(1, 1, 1)));
    EXPECT_FALSE(full.InsertAfter(0, NVec3(1, 1, 1)));
    EXPECT_FALSE(full.SetCount(NPointList::kMaxCount + 1));
    NRL3D big;
    // The points are assigned directly to bring the polygon to its limit without adding them one
    // at a time.
    big.Points = full;
    EXPECT_EQ(big.AddPoint(NVec3(1, 1, 1)), nullptr);
    // The append is refused as a whole: the count checked next must be unchanged, with no part of
    // the square added.
    EXPECT_FALSE(big.AppendPoints(UnitSquare()));
    EXPECT_EQ(big.GetPointCount(), NPointList::kMaxCount);
}

// ---------------------------------------------------------------------------
// Face mesh

TEST(NPolyMesh3DTest, FaceKindsSetTheirTypeCodes) {
    NPolyMesh3D mesh;
    mesh.Faces.resize(1);
    // A face created by resizing starts with these defaults, before any kind has been set.
    EXPECT_EQ(mesh.Faces[0].TypeCode, 16);
    EXPECT_EQ(mesh.Faces[0].Value, 1);
    EXPECT_EQ(mesh.Faces[0].Kind, 7);
    const int codes[] = {18, 10, 13, 6, 16, 17, 12};
    for (int kind = 0; kind < 7; ++kind) {
        mesh.SetFaceKind(0, kind);
        EXPECT_EQ(mesh.Faces[0].Kind, kind);
        EXPECT_EQ(mesh.Faces[0].TypeCode, codes[kind]);
    }
    // Kind 9 lies outside the table of 0 to 6. The number is kept as given, and the type code is
    // 12, the same as for kind 6.
    mesh.SetLastFaceKind(9);
    EXPECT_EQ(mesh.Faces[0].Kind, 9);
    EXPECT_EQ(mesh.Faces[0].TypeCode, 12);
    // With a single face, -1 and 1 are the indexes just outside the range. Both calls must be
    // ignored, leaving kind 9 in place.
    mesh.SetFaceKind(-1, 0);
    mesh.SetFaceKind(1, 0);
    EXPECT_EQ(mesh.Faces[0].Kind, 9);
    NPolyMesh3D().SetLastFaceKind(2);  // no face: nothing happens
}

TEST(NPolyMesh3DTest, FaceAreaCountsTheNotchesOfConcaveFaces) {
    NPolyMesh3D mesh;
    // Indexes 0 to 5 form the L and 6 to 9 a wall of 3 by 2 in the plane x = 0. The faces below
    // refer to these positions, so new points belong at the end.
    mesh.Points = MakeList({{2, 1, 0},
                            {1, 1, 0},
                            {1, 2, 0},
                            {0, 2, 0},
                            {0, 0, 0},
                            {2, 0, 0},  // L, fan from a
                            {0, 0, 0},
                            {0, 3, 0},
                            {0, 3, 2},
                            {0, 0, 2}});  // corner; a wall
    // This local type hides the AreaCase declared at the top of the file, within this test only.
    struct AreaCase {
        const char* what;
        std::vector<int32_t> indexes;
        float area;
    };
    // From (2,1) the fan of the L has signed areas -0.5, 0.5, 2 and 1, which add up to 3. Taking
    // each as positive would give 4. A face that names a missing point has area 0 as a whole, not
    // the area of its valid part.
    const AreaCase cases[] = {
        {"concave L, whose unsigned fan gives 4", {0, 1, 2, 3, 4, 5}, 3.0f},
        {"the same L closed by its first point", {0, 1, 2, 3, 4, 5, 0}, 3.0f},
        {"clockwise vertical wall", {6, 7, 8, 9}, 6.0f},
        {"two points", {0, 1}, 0.0f},
        {"a point that does not exist", {0, 1, 42}, 0.0f},
    };
    for (const AreaCase& c : cases) {
        mesh.Faces.push_back(NIndexedListItem());
        mesh.Faces.back().Indexes = c.indexes;
        EXPECT_NEAR(mesh.GetFaceArea(mesh.GetFaceCount() - 1), c.area, 1e-5f) << c.what;
    }
    EXPECT_EQ(mesh.GetFaceArea(-1), 0.0f);
    // The face count is one past the last valid index, so it must give 0 just as -1 does.
    EXPECT_EQ(mesh.GetFaceArea(mesh.GetFaceCount()), 0.0f);
}

}  // namespace
