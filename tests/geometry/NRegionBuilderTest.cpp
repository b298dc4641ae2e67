// Region building on a plane: arrangements of lines and the regions, neighbour
// links, bridges, limits and classes they give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/NRS3D.h"

namespace {

// Draws small arrangements of lines in the plane, runs the region builder on them and checks the
// regions that come out. The helpers turn points into lines and lines into a set, and Build passes
// that set through DefineRegionsWithSplitOperations into a separate result set. Regions are then
// looked up by a point inside them and walls by their midpoint, so the neighbour checks do not
// depend on the order of the regions. The later tests call single stages directly: BuildRegions,
// FindBridge, RealizeSplitOperations and the topology classification.
struct NXY {
    float x;
    float y;
};

// A line is closed only when its first point is repeated at the end. DefineSimple runs after the
// last point, so that what it derives covers the whole line.
NRL3D Line(const std::vector<NXY>& points) {
    NRL3D line;
    for (const NXY& p : points) line.AddPoint(NVec3(p.x, p.y, 0.0f));
    line.DefineSimple();
    return line;
}

// Counter-clockwise seen from above.
NRL3D Rect(float x0, float y0, float x1, float y1) {
    // Five points make the four sides: Rect(0, 0, 1, 1) gives (0,0), (1,0), (1,1), (0,1) and (0,0)
    // again.
    return Line({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

// Turns a counter-clockwise outline clockwise. DefineSimple has to run again because the point
// order it worked from has changed; the classification test relies on the turned outline counting
// as External.
NRL3D Reversed(NRL3D line) {
    line.Points.ReversePoints();
    line.DefineSimple();
    return line;
}

// Lines enter the set in the order of the vector, and the split test compares its point counts in
// that order.
NRS3D SetOf(const std::vector<NRL3D>& lines) {
    NRS3D set;
    for (const NRL3D& line : lines) set.AddLineCopy(line);
    return set;
}

// count x count cells drawn by full-length grid lines.
NRS3D Grid(int columns, int rows) {
    std::vector<NRL3D> lines;
    // The <= also draws the closing line, so there are rows + 1 horizontals. With the columns + 1
    // verticals below, Grid(3, 3) has 8 open lines and no closed one: its 9 cells appear only once
    // the lines are split at their crossings.
    for (int r = 0; r <= rows; ++r)
        lines.push_back(
            Line({{0.0f, static_cast<float>(r)}, {static_cast<float>(columns), static_cast<float>(r)}}));
    for (int c = 0; c <= columns; ++c)
        lines.push_back(
            Line({{static_cast<float>(c), 0.0f}, {static_cast<float>(c), static_cast<float>(rows)}}));
    return SetOf(lines);
}

// The code starts at -1 while success is 0, so a build that never sets it cannot pass for a
// success.
struct NBuilt {
    NRS3D regions;
    int code = -1;
    NString message;
};

NBuilt Build(const NRS3D& set) {
    NBuilt built;
    set.DefineRegionsWithSplitOperations(built.regions, built.code, built.message);
    return built;
}

// Counts the regions of one inclusion value, so that Internal, External and Undefined ones can be
// checked apart.
int Count(const NRS3D& set, int inclusion) {
    int n = 0;
    for (int i = 0; i < set.GetLineCount(); ++i) n += set.GetLine(i)->Inclusion == inclusion ? 1 : 0;
    return n;
}

// Leaves out the External outlines, which would count the same ground a second time. Two 2 by 2
// squares overlapping by a unit square give 3 + 3 + 1 = 7.
float InternalArea(const NRS3D& set) {
    float area = 0.0f;
    for (int i = 0; i < set.GetLineCount(); ++i)
        if (set.GetLine(i)->Inclusion == kInclusionInternal) area += set.GetLine(i)->Area;
    return area;
}

// Even-odd test, independent of the code under test.
bool Holds(const NRL3D& polygon, NXY p) {
    bool inside = false;
    // Walks point pairs without wrapping round, so the polygon must repeat its first point at the
    // end. A bridge walked both ways is crossed twice by the ray and cancels out.
    for (int k = 0; k + 1 < polygon.GetPointCount(); ++k) {
        const NVec3& a = polygon.Points[k];
        const NVec3& b = polygon.Points[k + 1];
        // An edge counts only when exactly one of its ends lies above p.y. A corner at the height
        // of p is thus not counted twice, and horizontal edges are skipped, which keeps the
        // division below away from zero.
        if ((a.y > p.y) == (b.y > p.y)) continue;
        // Casts a ray to the right and flips on each crossing beyond p. For the unit square and
        // (0.5, 0.5), the right side crosses at x = 1 and flips; the left side crosses at x = 0
        // and does not, so the point is inside.
        if (a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y) > p.x) inside = !inside;
    }
    return inside;
}

// The smallest Internal region holding the point, -1 when none.
int RegionAt(const NRS3D& set, NXY p) {
    int found = -1;
    for (int i = 0; i < set.GetLineCount(); ++i) {
        const NRL3D& region = *set.GetLine(i);
        if (region.Inclusion != kInclusionInternal || !Holds(region, p)) continue;
        // An island without a bridge lies within the outline of its hall as well, so a point in it
        // is held by both; the smaller area picks the island. On equal areas the first one found
        // stays.
        if (found < 0 || region.Area < set.GetLine(found)->Area) found = i;
    }
    return found;
}

// The neighbour recorded on the region's segment through the midpoint m.
int NeighbourAcross(const NRL3D& region, NXY m) {
    // Segment k runs from point k to point k + 1, so there is one segment fewer than there are
    // points.
    for (int k = 0; k + 1 < region.GetPointCount(); ++k) {
        const NVec3& a = region.Points[k];
        const NVec3& b = region.Points[k + 1];
        const NVec3 middle((a.x + b.x) / 2, (a.y + b.y) / 2, 0.0f);
        // E is compared by the tests with an index into the same region set. The midpoint must
        // match on the wall as the builder cut it, not as it was drawn.
        if (std::abs(middle.x - m.x) < 1e-4f && std::abs(middle.y - m.y) < 1e-4f) return region.Segments[k].E;
    }
    // Reached when no segment has that midpoint. It cannot be mistaken for a region index, as
    // those start at 0.
    return -100;
}

}  // namespace

// The expected counts of Internal and External regions, the summed area of the Internal ones, and
// the class code.
struct NArrangementCase {
    const char* name;
    std::vector<NRL3D> lines;
    int internal;
    int external;
    float internalArea;
    int classCode;
};

TEST(NRegionBuilder, ArrangementsGiveTheirRegionsAndClass) {
    // Areas are those of the ground covered once: the plus has five unit cells, and the square
    // inside a square gives 15 + 1 = 16. Outlines are counted per connected group, so squares
    // apart have two while the inner square, joined to its hall, adds none.
    const std::vector<NArrangementCase> cases = {
        {"single square", {Rect(0, 0, 1, 1)}, 1, 1, 1.0f, kClassSameRegion},
        {"square of four lines",
         {Line({{0, 0}, {1, 0}}), Line({{1, 0}, {1, 1}}), Line({{1, 1}, {0, 1}}), Line({{0, 1}, {0, 0}})},
         1,
         1,
         1.0f,
         kClassSameRegion},
        {"squares sharing an edge", {Rect(0, 0, 1, 1), Rect(1, 0, 2, 1)}, 2, 1, 2.0f, kClassSideBySide},
        {"squares overlapping by a quarter",
         {Rect(0, 0, 2, 2), Rect(1, 1, 3, 3)},
         3,
         1,
         7.0f,
         kClassOverlapping},
        {"square inside a square", {Rect(0, 0, 4, 4), Rect(1, 1, 2, 2)}, 2, 1, 16.0f, kClassContained},
        {"squares apart", {Rect(0, 0, 1, 1), Rect(3, 0, 4, 1)}, 2, 2, 2.0f, kClassApart},
        // Each outline crosses the other four times, twice in one segment pair order.
        {"plus of two bars", {Rect(0, 1, 3, 2), Rect(1, 0, 2, 3)}, 5, 1, 5.0f, kClassOverlapping},
        {"dangling line is dropped",
         {Rect(0, 0, 2, 2), Line({{1, 1}, {1, 2}})},
         1,
         1,
         4.0f,
         kClassSameRegion},
        {"clockwise input", {Reversed(Rect(0, 0, 2, 1))}, 1, 1, 2.0f, kClassSameRegion},
    };
    for (const NArrangementCase& c : cases) {
        SCOPED_TRACE(c.name);
        NBuilt built = Build(SetOf(c.lines));
        // Stops the test on a failed build, since the region set says nothing useful then.
        ASSERT_EQ(built.code, 0) << built.message.GetText();
        EXPECT_EQ(Count(built.regions, kInclusionInternal), c.internal);
        EXPECT_EQ(Count(built.regions, kInclusionExternal), c.external);
        EXPECT_EQ(Count(built.regions, kInclusionUndefined), 0);
        EXPECT_NEAR(InternalArea(built.regions), c.internalArea, 1e-4f);
        // Internal regions come first.
        for (int i = 0; i < c.internal; ++i)
            EXPECT_EQ(built.regions.GetLine(i)->Inclusion, kInclusionInternal);
        const float a1 = c.lines[0].Area;
        // The classification takes the areas of the first two input lines, not of the regions
        // built; a lone line is paired with an area of 0.
        const float a2 = c.lines.size() > 1 ? c.lines[1].Area : 0.0f;
        EXPECT_EQ(built.regions.GetRegionsTopologyClassification(a1, a2), c.classCode);
    }
}

TEST(NRegionBuilder, GridLinesGiveOneRegionPerCell) {
    NBuilt built = Build(Grid(3, 3));
    ASSERT_EQ(built.code, 0) << built.message.GetText();
    EXPECT_EQ(Count(built.regions, kInclusionInternal), 9);
    // Reading indices 0 to 8 as the cells relies on the Internal regions coming before the
    // External outline.
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(built.regions.GetLine(i)->Area, 1.0f, 1e-5f);
}

// Region at a point, segment through a midpoint, and the region expected across
// it (given by a point inside it, or none).
struct NNeighbourCheck {
    NXY region;
    NXY segment;
    // When set, the segment must have kNoRegion behind it and the point in across is not read.
    bool none;
    NXY across;
};

struct NNeighbourCase {
    const char* name;
    std::vector<NRL3D> lines;
    std::vector<NNeighbourCheck> checks;
};

TEST(NRegionBuilder, NeighbourLinksFollowSharedSegmentsAndContainment) {
    // Segments are named by their midpoints: the wall between the two rooms runs from (5, 3) to
    // (5, 6), so it is found at (5, 4.5). In the unbridged case the hall is only a strip 0.01 wide
    // round the rooms, so x = 0.005 is the middle of it.
    const std::vector<NNeighbourCase> cases = {
        {"adjacent squares",
         {Rect(0, 0, 1, 1), Rect(1, 0, 2, 1)},
         {{{0.5f, 0.5f}, {1, 0.5f}, false, {1.5f, 0.5f}},
          {{1.5f, 0.5f}, {1, 0.5f}, false, {0.5f, 0.5f}},
          {{0.5f, 0.5f}, {0.5f, 0}, true, {}},
          {{0.5f, 0.5f}, {0, 0.5f}, true, {}},
          {{1.5f, 0.5f}, {2, 0.5f}, true, {}}}},
        {"island bridged to its hall",
         {Rect(0, 0, 4, 4), Rect(1, 1, 2, 2)},
         {{{1.5f, 1.5f}, {1.5f, 1}, false, {0.5f, 0.5f}},
          {{1.5f, 1.5f}, {2, 1.5f}, false, {0.5f, 0.5f}},
          {{1.5f, 1.5f}, {1.5f, 2}, false, {0.5f, 0.5f}},
          {{1.5f, 1.5f}, {1, 1.5f}, false, {0.5f, 0.5f}},
          {{0.5f, 0.5f}, {2, 0}, true, {}}}},
        // Containment must not overwrite the wall between the two rooms.
        {"island of two rooms keeps its inner wall",
         {Rect(0, 0, 10, 10), Rect(3, 3, 5, 6), Rect(5, 3, 7, 6)},
         {{{4, 4}, {5, 4.5f}, false, {6, 4}},
          {{6, 4}, {5, 4.5f}, false, {4, 4}},
          {{4, 4}, {4, 3}, false, {1, 1}},
          {{4, 4}, {3, 4.5f}, false, {1, 1}},
          {{6, 4}, {7, 4.5f}, false, {1, 1}},
          {{6, 4}, {6, 6}, false, {1, 1}}}},
        // Each room has a corner too close to one of the hall's for a bridge, so
        // both stay inside the hall.
        {"unbridged island of two rooms keeps its inner wall",
         {Rect(0, 0, 4, 3), Rect(0.01f, 0.01f, 2, 2.99f), Rect(2, 0.01f, 3.99f, 2.99f)},
         {{{1, 1}, {2, 1.5f}, false, {3, 1}},
          {{3, 1}, {2, 1.5f}, false, {1, 1}},
          {{1, 1}, {1.005f, 0.01f}, false, {0.005f, 1.5f}},
          {{3, 1}, {3.99f, 1.5f}, false, {0.005f, 1.5f}}}},
        // All corners of the triangle lie on the other region: it is still not inside it.
        {"triangle in a notch keeps its outside wall",
         {Line({{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}, {0, 0}}), Line({{0, 4}, {2, 2}, {4, 4}, {0, 4}})},
         {{{2, 3.5f}, {2, 4}, true, {}},
          {{2, 3.5f}, {1, 3}, false, {2, 1}},
          {{2, 3.5f}, {3, 3}, false, {2, 1}},
          {{2, 1}, {2, 0}, true, {}}}},
    };
    for (const NNeighbourCase& c : cases) {
        SCOPED_TRACE(c.name);
        NBuilt built = Build(SetOf(c.lines));
        ASSERT_EQ(built.code, 0) << built.message.GetText();
        for (const NNeighbourCheck& check : c.checks) {
            SCOPED_TRACE(testing::Message() << "region at " << check.region.x << "," << check.region.y
                                            << " segment at " << check.segment.x << "," << check.segment.y);
            const int region = RegionAt(built.regions, check.region);
            // Guards the GetLine call below, as RegionAt gives -1 when no region holds the point.
            ASSERT_GE(region, 0);
            const int expected = check.none ? kNoRegion : RegionAt(built.regions, check.across);
            // A -1 here means the across point of the table lies in no region, which must not be
            // compared as if it were a neighbour.
            ASSERT_NE(expected, -1);
            EXPECT_EQ(NeighbourAcross(*built.regions.GetLine(region), check.segment), expected);
        }
    }
}

// The hall's outline has 5 points and the island's 5, each with its closing point, and one more
// returns along the bridge to where it left the outline: 11 in all.
TEST(NRegionBuilder, IslandIsJoinedByOneBridge) {
    NBuilt built = Build(SetOf({Rect(0, 0, 4, 4), Rect(1, 1, 2, 2)}));
    ASSERT_EQ(built.code, 0);
    const int hall = RegionAt(built.regions, {0.5f, 0.5f});
    const int island = RegionAt(built.regions, {1.5f, 1.5f});
    ASSERT_GE(hall, 0);
    ASSERT_GE(island, 0);
    // The hall runs round its outline and the island's, and along the bridge both ways.
    EXPECT_EQ(built.regions.GetLine(hall)->GetPointCount(), 5 + 5 + 1);
    // The island is cut out of the hall: 16 - 1 = 15.
    EXPECT_NEAR(built.regions.GetLine(hall)->Area, 15.0f, 1e-4f);
    // Once bridged, the island is part of the hall's boundary and no longer counts as contained in
    // it.
    EXPECT_EQ(built.regions.GetContainer(island), -1);
    NVec3 p, q;
    // A second search finds nothing left to join, which is how repeated bridging comes to an end.
    EXPECT_FALSE(built.regions.FindBridge(p, q));
}

TEST(NRegionBuilder, FindBridgeJoinsTheNearestPoints) {
    NRS3D regions;
    NString message;
    int code = -1;
    NRS3D lines = SetOf({Rect(0, 0, 10, 10), Rect(6, 6, 8, 8)});
    // Regions without their bridge, as the first build leaves them.
    lines.BuildRegions(regions, code, message);
    ASSERT_EQ(code, 0);
    const int island = RegionAt(regions, {7, 7});
    // Before bridging, the island still names the hall as its container; FindBridge needs such a
    // pair to work on.
    ASSERT_EQ(regions.GetContainer(island), RegionAt(regions, {1, 1}));
    const int before = regions.GetLineCount();
    NVec3 p, q;
    ASSERT_TRUE(regions.FindBridge(p, q));
    // Corners are joined, p on the island and q on the hall. From (8, 8) to (10, 10) the squared
    // distance is 4 + 4 = 8; the next best, (8, 6) to (10, 10), gives 4 + 16 = 20.
    EXPECT_TRUE(p.IsEqual(NVec3(8, 8, 0)));
    EXPECT_TRUE(q.IsEqual(NVec3(10, 10, 0)));
    // FindBridge does more than search: it adds the bridge to the set as one new line.
    EXPECT_EQ(regions.GetLineCount(), before + 1);
}

TEST(NRegionBuilder, SplitBreaksLinesAtCommonPointsAndStretches) {
    struct NSplitCase {
        const char* name;
        std::vector<NRL3D> lines;
        // One entry for each line left after the split, in set order, so its length is also the
        // expected line count.
        std::vector<int> pointCounts;
    };
    // The diagonals both gain the point (1, 1). The stretches 0 to 2 and 1 to 3 become three
    // lines, 0 to 1, 1 to 2 and 2 to 3, with the common middle present once.
    const std::vector<NSplitCase> cases = {
        {"crossing lines meet at their crossing", {Line({{0, 0}, {2, 2}}), Line({{0, 2}, {2, 0}})}, {3, 3}},
        {"an end on a segment becomes a point of it",
         {Line({{0, 0}, {2, 0}}), Line({{1, 0}, {1, 1}})},
         {3, 2}},
        {"overlapping stretch is kept once", {Line({{0, 0}, {2, 0}}), Line({{1, 0}, {3, 0}})}, {2, 2, 2}},
        {"lines apart stay", {Line({{0, 0}, {1, 0}}), Line({{0, 1}, {1, 1}})}, {2, 2}},
    };
    for (const NSplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        NRS3D set = SetOf(c.lines);
        int code = -1;
        NString message;
        // Works on the set in place, so each case builds its own.
        set.RealizeSplitOperations(code, message);
        ASSERT_EQ(code, 0) << message.GetText();
        // Must hold before the loop, which indexes pointCounts by line.
        ASSERT_EQ(set.GetLineCount(), static_cast<int>(c.pointCounts.size()));
        for (int i = 0; i < set.GetLineCount(); ++i)
            EXPECT_EQ(set.GetLine(i)->GetPointCount(), c.pointCounts[i]);
    }
}

TEST(NRegionBuilder, FailuresGiveTheirCodes) {
    struct NFailureCase {
        const char* name;
        NRS3D set;
        int code;
        std::string message;
    };
    // The limit counts the outline too: 9 x 11 = 99 cells and one outline make 100 and pass, while
    // 10 x 10 = 100 cells and one outline make 101. The line without area has all its points on
    // the x axis.
    const std::vector<NFailureCase> cases = {
        {"99 cells and the outline fit", Grid(9, 11), 0, ""},
        {"100 cells and the outline are one region too many", Grid(10, 10), kRegionError,
         "Internal Error in NRS3D::BuildRegions -> more than 100 regions"},
        // The line comes back to its own point (2, 0), which only a triangle below shares.
        {"line meeting itself",
         SetOf({Line({{0, 0}, {2, 0}, {4, 0}, {4, 4}, {2, 4}, {2, 0}}),
                Line({{2, 0}, {3, -2}, {1, -2}, {2, 0}}), Rect(-2, -2, 0, 0)}),
         kMissingIntersection, "An intersection point is missing in a line near point (2:0:0)"},
        {"closed line without area", SetOf({Rect(5, 5, 6, 6), Line({{0, 0}, {1, 0}, {2, 0}, {0, 0}})}),
         kRegionError, "Abnormal Error in NRS3D::DefineData -> ContainAbnormalUndefinedLines"},
    };
    for (const NFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No check that the build succeeded here, since the code itself is what is tested.
        NBuilt built = Build(c.set);
        EXPECT_EQ(built.code, c.code);
        // Wrapped in a string so that the texts are compared, not the pointers.
        EXPECT_EQ(std::string(built.message.GetText()), c.message);
    }
}

TEST(NRegionBuilder, ClassificationOfRegionSets) {
    // Internal unit squares at these x, and one External outline of the given area.
    struct NClassCase {
        const char* name;
        std::vector<NRL3D> regions;
        int classCode;
    };
    // Area 1.5 by 1 = 1.5, below the sum of the two areas passed to the classification. The
    // outlines sit at x = 10, away from the squares, because only their area matters in these
    // cases.
    const NRL3D outline15 = Reversed(Rect(10, 0, 11.5f, 1));
    // Area 2 by 1 = 2, exactly the sum of the two areas passed.
    const NRL3D outline2 = Reversed(Rect(10, 0, 12, 1));
    const std::vector<NClassCase> cases = {
        {"outline alone", {outline2}, kClassNoRegion},
        {"one region", {Rect(0, 0, 1, 1), outline2}, kClassSameRegion},
        {"two regions, outline below the sum",
         {Rect(0, 0, 1, 1), Rect(2, 0, 3, 1), outline15},
         kClassContained},
        {"two regions, outline of the sum", {Rect(0, 0, 1, 1), Rect(2, 0, 3, 1), outline2}, kClassSideBySide},
        {"three regions, outline below the sum",
         {Rect(0, 0, 1, 1), Rect(2, 0, 3, 1), Rect(4, 0, 5, 1), outline15},
         kClassOverlapping},
        {"three regions, outline of the sum",
         {Rect(0, 0, 1, 1), Rect(2, 0, 3, 1), Rect(4, 0, 5, 1), outline2},
         kClassApart},
        {"two outlines, one region inside the other",
         {Rect(0, 0, 4, 4), Rect(1, 1, 2, 2), Reversed(Rect(0, 0, 4, 4)), Reversed(Rect(1, 1, 2, 2))},
         kClassNested},
        {"two outlines, regions apart",
         {Rect(0, 0, 1, 1), Rect(2, 0, 3, 1), Reversed(Rect(0, 0, 1, 1)), Reversed(Rect(2, 0, 3, 1))},
         kClassApart},
        {"no outline", {Rect(0, 0, 1, 1), Rect(2, 0, 3, 1)}, kClassApart},
    };
    for (const NClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The sum that the case names speak of is 1 + 1 = 2, from these arguments. It is not the
        // total of the regions: with three unit squares that would be 3, yet the outline of 2
        // still counts as equal to the sum.
        EXPECT_EQ(SetOf(c.regions).GetRegionsTopologyClassification(1.0f, 1.0f), c.classCode);
    }
}
