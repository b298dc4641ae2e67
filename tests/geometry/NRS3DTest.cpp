// The plane region set: its plane, its frame, its line operations, the
// intersection of two polygons and the pass over a list of planes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/NRS3D.h"

namespace {

// Points go in exactly as given, and DefineSimple runs once after the last one, so the derived
// data covers the whole line. The line stays open unless the caller repeats the first point at the
// end.
NRL3D Polygon(const std::vector<NVec3>& points) {
    NRL3D line;
    for (const NVec3& p : points) line.AddPoint(p);
    line.DefineSimple();
    return line;
}

// The vector is taken by value so that the closing point can be appended without changing the
// caller's list. Four corners become five points, the fifth equal to the first. The list must not
// be empty, because front() needs an element.
NRL3D Closed(std::vector<NVec3> points) {
    points.push_back(points.front());
    return Polygon(points);
}

// In the plane y = 0, facing -y.
NRL3D Wall(float x0, float x1, float z0, float z1, int volumeInt = kNoVolume, int volumeExt = kNoVolume) {
    // The corner order sets the facing: the first edge runs along +x, the next along +z, and their
    // cross product is (0, -1, 0). This holds while x0 < x1 and z0 < z1; swapping one pair would
    // turn the wall round.
    NRL3D wall = Closed({{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}});
    wall.VolumeInt = volumeInt;
    wall.VolumeExt = volumeExt;
    return wall;
}

// Works on its own copy, so the argument keeps its order. Reversing the points turns the normal
// round, and DefineSimple must run again so the derived data follows the new order. The volume
// numbers are not swapped here: a flipped wall with VolumeInt 2 still has 2 behind it, now on the
// +y side's back.
NRL3D Flipped(NRL3D line) {
    line.Points.ReversePoints();
    line.DefineSimple();
    return line;
}

NRS3D SetOf(const std::vector<NRL3D>& lines) {
    NRS3D set;
    // Insertion order becomes the line index, which later tests rely on, as in JoinLines(0, 1) or
    // the expected index of a failing line.
    for (const NRL3D& line : lines) set.AddLineCopy(line);
    return set;
}

// Compares each component separately and counts a difference equal to the bound as near. A NaN in
// any component makes the result false.
bool Near(const NVec3& a, const NVec3& b, float bound) {
    return std::fabs(a.x - b.x) <= bound && std::fabs(a.y - b.y) <= bound && std::fabs(a.z - b.z) <= bound;
}

NVec3 NormalOf(const NRL3D& line) {
    NVec3 n;
    return line.GetNormal(n);
}

}  // namespace

TEST(NRS3D, NewSetIsEmptyWithUndefinedAngles) {
    NRS3D set;
    EXPECT_TRUE(set.Normal.IsEqual(ZeroVector));
    EXPECT_TRUE(set.Name.IsEmpty());
    EXPECT_EQ(set.GetLineCount(), 0);
    // 9999 lies far outside the angles a defined plane gets in these tests, so it can't be
    // mistaken for a real tilt or azimuth.
    EXPECT_EQ(set.Tilt, 9999.0f);
    EXPECT_EQ(set.Azimuth, 9999.0f);
    EXPECT_EQ(set.GetLine(0), nullptr);
    EXPECT_TRUE(set.GetLineName(3).IsEmpty());
}

TEST(NRS3D, DefineDataGivesTiltAndAzimuthOfTheFirstClosedLine) {
    struct NAngleCase {
        const char* name;
        std::vector<NRL3D> lines;
        float tilt;
        float azimuth;
    };
    // With only an open line the angles stay at 9999, yet the call still succeeds with code 0 and
    // Defined 1. In the last case the open line at index 0 has to be skipped: the angles come from
    // the loop after it, whose edges +y and +z give the normal +x, hence tilt 90 and azimuth -90.
    const std::vector<NAngleCase> cases = {
        {"no closed line", {Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})}, 9999.0f, 9999.0f},
        {"square facing up", {Closed({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}})}, 0.0f, 0.0f},
        {"square facing down", {Closed({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}})}, 180.0f, 0.0f},
        {"wall facing +x", {Closed({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}})}, 90.0f, -90.0f},
        {"wall facing -x", {Closed({{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}})}, 90.0f, 90.0f},
        {"wall facing +y", {Flipped(Wall(0, 1, 0, 1))}, 90.0f, 0.0f},
        {"wall facing -y", {Wall(0, 1, 0, 1)}, 90.0f, -180.0f},
        {"open line first, then a closed one",
         {Polygon({{0, 0, 0}, {0, 0, 1}}), Closed({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}})},
         90.0f,
         -90.0f},
    };
    for (const NAngleCase& c : cases) {
        SCOPED_TRACE(c.name);
        NRS3D set = SetOf(c.lines);
        // Starts at a value that is not success, so the check for 0 passes only if DefineData
        // writes the code itself.
        int code = -1;
        NString message;
        set.DefineData(code, message);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(set.Defined, 1);
        EXPECT_NEAR(set.Tilt, c.tilt, 1e-3f);
        // The sign counts here: the wall facing -y must give -180, and +180 would fail, although
        // both name the same direction.
        EXPECT_NEAR(set.Azimuth, c.azimuth, 1e-3f);
        // A north-facing plane prints as 0, not -0.
        EXPECT_FALSE(std::signbit(set.Azimuth) && set.Azimuth == 0.0f);
    }
}

TEST(NRS3D, TransformToPlaneLaysTheSetFlatAndBack) {
    struct NFrameCase {
        const char* name;
        NRL3D polygon;
    };
    const std::vector<NFrameCase> cases = {
        {"wall", Wall(2, 5, 1, 3)},
        {"tilted roof", Closed({{0, 0, 3}, {4, 0, 3}, {4, 3, 5}, {0, 3, 5}})},
        // A downward face must come out counter-clockwise in its frame.
        {"floor facing down", Closed({{1, 1, 2}, {1, 3, 2}, {4, 3, 2}, {4, 1, 2}})},
    };
    const NVec3 up(0, 0, 1);
    for (const NFrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        NRS3D set = SetOf({c.polygon});
        int code = 0;
        NString message;
        set.DefineData(code, message);
        // Origin and normal are copied before the set is moved. The way back needs exactly the
        // frame used on the way in, whatever the first call does to the set's own Normal.
        const NVec3 origin = c.polygon.Points[0];
        const NVec3 normal = set.Normal;
        set.TransformToPlane(1, origin, normal, up);
        // This refers to the line inside the set, not to a copy, so after the second
        // TransformToPlane call the same name reads the points moved back.
        const NRL3D& flat = *set.GetLine(0);
        for (int k = 0; k < flat.GetPointCount(); ++k) EXPECT_NEAR(flat.Points[k].z, 0.0f, 1e-5f);
        EXPECT_EQ(flat.Inclusion, kInclusionInternal);
        // Moving into the frame is a rigid motion, so the area must survive: the wall from x 2 to
        // 5 and z 1 to 3 keeps its 3 * 2 = 6.
        EXPECT_NEAR(flat.Area, c.polygon.Area, 1e-4f);
        set.TransformToPlane(0, origin, normal, up);
        for (int k = 0; k < flat.GetPointCount(); ++k)
            EXPECT_TRUE(Near(flat.Points[k], c.polygon.Points[k], 1e-5f));
    }
}

TEST(NRS3D, BuildRegionsInPlaneKeepsTheFaceOrientation) {
    // The first two faces are the same 3 by 2 square with opposite point order, so a build that
    // forced one orientation would fail on one of them. The wall carries volume 4 to show that the
    // volume number reaches the region.
    const std::vector<NRL3D> faces = {
        Closed({{1, 1, 2}, {1, 3, 2}, {4, 3, 2}, {4, 1, 2}}),  // facing down
        Closed({{1, 1, 2}, {4, 1, 2}, {4, 3, 2}, {1, 3, 2}}),  // facing up
        Wall(0, 3, 0, 2, 4),
    };
    for (const NRL3D& face : faces) {
        NRS3D set = SetOf({face});
        NRS3D regions;
        int code = -1;
        NString message;
        // Unlike the frame test, this one makes no DefineData call on the set first.
        set.BuildRegionsInPlane(regions, code, message);
        ASSERT_EQ(code, 0) << message.GetText();
        ASSERT_EQ(regions.GetLineCount(), 1);
        const NRL3D& region = *regions.GetLine(0);
        EXPECT_TRUE(Near(NormalOf(region), NormalOf(face), 1e-5f));
        EXPECT_NEAR(region.Area, face.Area, 1e-4f);
        EXPECT_EQ(region.VolumeInt, face.VolumeInt);
    }
}

TEST(NRS3D, JoinLinesJoinsAtTheCommonEnd) {
    const NVec3 a(0, 0, 0), b(1, 0, 0), c(2, 0, 0), d(3, 1, 0);
    struct NJoinCase {
        const char* name;
        NRL3D first;
        NRL3D second;
        bool joined;
        std::vector<NVec3> points;
    };
    // Each successful case must give a, b, c with the shared point b present once, whichever way
    // the inputs run. For {b, a} and {b, c} the first line has to be turned round; for {b, c} and
    // {a, b} the result starts with the second line. Lines that share both ends are refused.
    const std::vector<NJoinCase> cases = {
        {"first points equal", Polygon({b, a}), Polygon({b, c}), true, {a, b, c}},
        {"first equals the other's last", Polygon({b, c}), Polygon({a, b}), true, {a, b, c}},
        {"last equals the other's first", Polygon({a, b}), Polygon({b, c}), true, {a, b, c}},
        {"last points equal", Polygon({a, b}), Polygon({c, b}), true, {a, b, c}},
        {"no common end", Polygon({a, b}), Polygon({c, d}), false, {}},
        {"same loop", Polygon({a, b}), Polygon({b, a}), false, {}},
    };
    for (const NJoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        NRS3D set = SetOf({c.first, c.second});
        EXPECT_EQ(set.JoinLines(0, 1), c.joined);
        // A join appends its result as a third line at index 2 and leaves the two inputs in the
        // set; a refused join adds nothing.
        ASSERT_EQ(set.GetLineCount(), c.joined ? 3 : 2);
        if (!c.joined) continue;
        const NRL3D& joined = *set.GetLine(2);
        ASSERT_EQ(joined.GetPointCount(), static_cast<int>(c.points.size()));
        for (size_t k = 0; k < c.points.size(); ++k) EXPECT_TRUE(joined.Points[k].IsEqual(c.points[k]));
    }
}

TEST(NRS3D, PlaneChecksNameTheFirstFailingLine) {
    struct NCheckCase {
        const char* name;
        std::vector<NRL3D> lines;
        int planarCode;
        int planarLine;
        int horizontalCode;
        int horizontalLine;
    };
    const NRL3D floor = Closed({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    // Planarity is judged line by line, so a floor and a vertical wall pass it together, while the
    // horizontal check wants all lines on one level. In the warped loop the corner (1, 1, 1)
    // leaves the plane of the other three, which fails both checks with different codes. The floor
    // sits at index 0, so a failing line is reported as 1, and -1 means none.
    const std::vector<NCheckCase> cases = {
        {"plan lines on one level", {floor, Polygon({{0, 0, 0}, {5, 5, 0}})}, 0, -1, 0, -1},
        {"a line on another level", {floor, Polygon({{0, 0, 3}, {5, 5, 3}})}, 0, -1, kLinesNotCoplanar, 1},
        {"a vertical line", {floor, Wall(0, 1, 0, 1)}, 0, -1, kLinesNotCoplanar, 1},
        {"a warped line",
         {floor, Closed({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}})},
         kPointsNotCoplanar,
         1,
         kLinesNotCoplanar,
         1},
        {"no line", {}, 0, -1, 0, -1},
    };
    for (const NCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        NRS3D set = SetOf(c.lines);
        int code = -1;
        EXPECT_EQ(set.CheckPlanarity(code), c.planarLine);
        EXPECT_EQ(code, c.planarCode);
        // The code variable is reused, so this call must overwrite what the planarity check left,
        // including resetting it to 0 on success.
        EXPECT_EQ(set.CheckHorizontalLines(code), c.horizontalLine);
        EXPECT_EQ(code, c.horizontalCode);
    }
}

TEST(NRS3D, CoplanarSets) {
    struct NCoplanarCase {
        const char* name;
        NRL3D first;
        NRL3D second;
        bool coplanar;
    };
    // Coplanar sets need not touch or face the same way: the first pair lies at x 0 to 1 and 3 to
    // 4, and the second has opposite normals. The parallel pair shares its normal and differs only
    // in offset, y = 0 against y = 1.
    const std::vector<NCoplanarCase> cases = {
        {"same wall plane", Wall(0, 1, 0, 1), Wall(3, 4, 0, 2), true},
        {"facing each other", Wall(0, 1, 0, 1), Flipped(Wall(0, 2, 0, 1)), true},
        {"parallel planes", Wall(0, 1, 0, 1), Closed({{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}}), false},
        {"crossing planes", Wall(0, 1, 0, 1), Closed({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}), false},
    };
    for (const NCoplanarCase& c : cases) {
        SCOPED_TRACE(c.name);
        NRS3D first = SetOf({c.first}), second = SetOf({c.second});
        int code = 0;
        NString message;
        first.DefineData(code, message);
        second.DefineData(code, message);
        EXPECT_EQ(first.IsCoplanarWith(second), c.coplanar);
    }
}

TEST(NRS3D, IntersectPolygonsGivesRegionsWithTheVolumesOnTheirSides) {
    // Behind and front are taken relative to the normal of polygon a and are compared with
    // VolumeInt and VolumeExt of each region.
    struct NRegionVolumes {
        float area;
        int behind;
        int front;
    };
    struct NIntersectCase {
        const char* name;
        NRL3D a;
        NRL3D b;
        bool interact;
        int classCode;
        std::vector<NRegionVolumes> regions;  // in any order
    };
    // In the partial overlap, a covers x 0 to 2 with volume 1 behind it, and b covers 1 to 3
    // facing the other way, so its volume 2 lies in front of a. That gives three unit strips:
    // 1/none, 1/2 and none/2. The window splits its wall into 12 - 1 = 11 and 1. Polygons sharing
    // only an edge do not interact, but still get their own class code.
    const std::vector<NIntersectCase> cases = {
        {"twin faces of two volumes",
         Wall(0, 2, 0, 1, 1),
         Flipped(Wall(0, 2, 0, 1, 2)),
         true,
         kClassSameRegion,
         {{2.0f, 1, 2}}},
        {"window inside its wall",
         Wall(0, 4, 0, 3, 1),
         Wall(1, 2, 1, 2, 1),
         true,
         kClassContained,
         {{11.0f, 1, kNoVolume}, {1.0f, 1, kNoVolume}}},
        {"faces of two volumes overlapping in part",
         Wall(0, 2, 0, 1, 1),
         Flipped(Wall(1, 3, 0, 1, 2)),
         true,
         kClassOverlapping,
         {{1.0f, 1, kNoVolume}, {1.0f, 1, 2}, {1.0f, kNoVolume, 2}}},
        {"side by side", Wall(0, 1, 0, 1, 1), Wall(1, 2, 0, 1, 2), false, kClassSideBySide, {}},
        {"apart", Wall(0, 1, 0, 1, 1), Wall(3, 4, 0, 1, 2), false, kClassApart, {}},
    };
    for (const NIntersectCase& c : cases) {
        SCOPED_TRACE(c.name);
        NRS3D out;
        int code = -1, classCode = -1;
        NString message;
        EXPECT_EQ(IntersectPolygons(c.a, c.b, code, message, out, classCode), c.interact);
        ASSERT_EQ(code, 0) << message.GetText();
        EXPECT_EQ(classCode, c.classCode);
        if (!c.interact) continue;
        ASSERT_EQ(out.GetLineCount(), static_cast<int>(c.regions.size()));
        // Each expected region can be claimed once. As the counts are already equal, finding a
        // partner for every region proves a one-to-one match, so a duplicated region can't hide a
        // lost one.
        std::vector<bool> matched(c.regions.size(), false);
        for (int i = 0; i < out.GetLineCount(); ++i) {
            const NRL3D& region = *out.GetLine(i);
            // Back in the plane of a, oriented as a.
            EXPECT_TRUE(Near(NormalOf(region), NormalOf(c.a), 1e-5f));
            EXPECT_NEAR(region.Points[0].y, 0.0f, 1e-5f);
            bool found = false;
            for (size_t r = 0; r < c.regions.size() && !found; ++r) {
                if (matched[r] || std::fabs(region.Area - c.regions[r].area) > 1e-4f ||
                    region.VolumeInt != c.regions[r].behind || region.VolumeExt != c.regions[r].front)
                    continue;
                matched[r] = found = true;
            }
            EXPECT_TRUE(found) << "region " << i << " area " << region.Area << " volumes " << region.VolumeInt
                               << "/" << region.VolumeExt;
        }
    }
}

TEST(NRS3D, IntersectCoplanarPlanesReplacesInteractingPairsUntilSettled) {
    NRS3DList planes;
    AddPlaneForPolygon(planes, Wall(0, 2, 0, 1, 1));
    AddPlaneForPolygon(planes, Closed({{0, 5, 0}, {1, 5, 0}, {1, 6, 0}, {0, 6, 0}}));  // another plane
    AddPlaneForPolygon(planes, Flipped(Wall(1, 3, 0, 1, 2)));
    // This strip lies in the same plane as the first wall and overlaps it, so only its size, an
    // area of 0.00002, keeps it out of the pass.
    AddPlaneForPolygon(planes, Wall(0, 2, 0, 0.00001f, 3));  // too small to take part
    int code = -1;
    NString message;
    EXPECT_TRUE(IntersectCoplanarPlanes(planes, code, message));
    ASSERT_EQ(code, 0) << message.GetText();
    // Two untouched planes and the three regions of the overlapping pair.
    ASSERT_EQ(planes.size(), 5u);
    // Summing the area instead of looking for one polygon also catches a shared region that is
    // missing or present twice. The strip from x 1 to 2 with height 1 gives 1.
    float shared = 0.0f;
    for (const auto& plane : planes) {
        const NRL3D& polygon = *plane->GetLine(0);
        if (polygon.VolumeInt == 1 && polygon.VolumeExt == 2) shared += polygon.Area;
    }
    EXPECT_NEAR(shared, 1.0f, 1e-4f);
    // The return value tells whether anything was replaced. The regions of the first pass meet
    // only along edges, so a second pass finds no pair to work on and must still report code 0.
    EXPECT_FALSE(IntersectCoplanarPlanes(planes, code, message));
    EXPECT_EQ(code, 0);
}

TEST(NRS3DOrientation, AzimuthFollowsTheFaceRoundWithoutJumps) {
    struct Case {
        NVec3 normal;
        float tilt, azimuth;
    };
    // The square root of one half, which keeps the diagonal normals at unit length.
    const float d = 0.70710678f;
    // Azimuth is 0 towards +y and grows towards -x, so the normal (-d, d, 0) gives 45 and (d, d,
    // 0) gives -45. Horizontal faces have no direction in plan and get 0.
    const Case cases[] = {
        {NVec3(0, 1, 0), 90, 0},     {NVec3(1, 0, 0), 90, -90},   {NVec3(-1, 0, 0), 90, 90},
        {NVec3(0, -1, 0), 90, 180},  {NVec3(d, d, 0), 90, -45},   {NVec3(-d, d, 0), 90, 45},
        {NVec3(-d, -d, 0), 90, 135}, {NVec3(d, -d, 0), 90, -135}, {NVec3(0, 0, 1), 0, 0},
        {NVec3(0, 0, -1), 180, 0},
    };
    for (const Case& c : cases) {
        float tilt = -1, azimuth = -1;
        GetTiltAndAzimuth(c.normal, tilt, azimuth);
        EXPECT_NEAR(tilt, c.tilt, 1e-3) << c.normal.x << " " << c.normal.y << " " << c.normal.z;
        // -180 and 180 are the same direction, so both are read as 180 before comparing; other
        // angles keep their sign.
        EXPECT_NEAR(std::fabs(azimuth) == 180.0f ? 180.0f : azimuth, c.azimuth, 1e-3)
            << c.normal.x << " " << c.normal.y;
    }
}
