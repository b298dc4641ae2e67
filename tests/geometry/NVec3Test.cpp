// The 3-vector: the tolerances of equality, angle, point-on-segment and
// collinearity at their edges, the unit normal of degenerate triples, the live
// count and the debug line.
#include "geometry/NVec3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/NConstants.h"

namespace {

// Checks the 3-vector one operation at a time, mostly through tables whose rows lie just on either
// side of a tolerance. Each row's text is streamed into the failure message, and the loops use
// EXPECT, so one bad row does not hide the next. The live count test works with differences from a
// starting value, because the counter is shared by all vectors of the process.
struct EqualCase {
    const char* what;
    NVec3 a;
    NVec3 b;
    bool equal;
};

TEST(NVec3Test, EqualityBoundGrowsWithThisVector) {
    // At the origin the bound lies between 5e-7 and 2e-6; at length 1000 it lies between 0.0009
    // and 0.002. Floats near 1000 are about 6e-5 apart, so these offsets survive rounding.
    const EqualCase cases[] = {
        {"half the bound at zero", {0, 0, 0}, {5e-7f, 0, 0}, true},
        {"twice the bound at zero", {0, 0, 0}, {2e-6f, 0, 0}, false},
        {"in z alone", {0, 0, 0}, {0, 0, 2e-6f}, false},
        {"under a thousandth at 1000", {1000, 0, 0}, {1000.0009f, 0, 0}, true},
        {"over the bound at 1000", {1000, 0, 0}, {1000.002f, 0, 0}, false},
        {"negative components", {-3, -4, -5}, {-3.000001f, -4, -5}, true},
    };
    for (const EqualCase& c : cases) EXPECT_EQ(c.a.IsEqual(c.b), c.equal) << c.what;
}

struct AngleCase {
    const char* what;
    NVec3 a;
    NVec3 b;
    float angle;
};

TEST(NVec3Test, AngleSnapsNearlyParallelVectorsAndNullOnes) {
    // The two angles straddle the snapping limit: about 0.0087 and 0.0105 radians.
    const float halfDegree = 0.5f * DEG_TO_RAD;
    const float sixTenths = 0.6f * DEG_TO_RAD;
    // A vector that is too short has no usable direction and gives 0, even where the other one is
    // at right angles to it, as in the row at the floor.
    const AngleCase cases[] = {
        {"opposite", {1, 0, 0}, {-1, 0, 0}, PI},
        {"same", {1, 0, 0}, {1, 0, 0}, 0.0f},
        {"null vector", {0, 0, 0}, {0, 3, 0}, 0.0f},
        {"length at the floor", {5e-5f, 0, 0}, {0, 1, 0}, 0.0f},
        {"right angle", {1, 0, 0}, {0, 1, 0}, HALF_PI},
        {"half a degree snaps to 0", {1, 0, 0}, {std::cos(halfDegree), std::sin(halfDegree), 0}, 0.0f},
        {"half a degree from opposite snaps to pi",
         {1, 0, 0},
         {-std::cos(halfDegree), std::sin(halfDegree), 0},
         PI},
        {"six tenths of a degree stays", {1, 0, 0}, {std::cos(sixTenths), std::sin(sixTenths), 0}, sixTenths},
    };
    // The tolerance is far smaller than half a degree, so a result that failed to snap cannot pass
    // as 0 or pi.
    for (const AngleCase& c : cases) EXPECT_NEAR(c.a.AngleWith(c.b), c.angle, 2e-4f) << c.what;
}

struct OnSegmentCase {
    const char* what;
    NVec3 p;
    NVec3 a;
    NVec3 b;
    bool on;
    float t;  // checked when on
};

TEST(NVec3Test, PointOnSegmentWithinItsAbsoluteBounds) {
    // Past the ends the bound is a distance: 4e-5 beyond B is accepted, with t running past 1, and
    // 1e-4 is not. Sideways it is the parallelogram's area: 1e-5 off a unit segment gives 1e-5 and
    // passes, while 1e-6 off a segment of 100 gives 1e-4 and fails.
    const OnSegmentCase cases[] = {
        {"A itself", {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, true, 0.0f},
        {"A of a null segment", {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, true, 0.0f},
        {"B itself", {1, 0, 0}, {0, 0, 0}, {1, 0, 0}, true, 1.0f},
        {"middle", {0, 0.5f, 0}, {0, 0, 0}, {0, 1, 0}, true, 0.5f},
        {"4e-5 beyond B", {1.00004f, 0, 0}, {0, 0, 0}, {1, 0, 0}, true, 1.00004f},
        {"1e-4 beyond B", {1.0001f, 0, 0}, {0, 0, 0}, {1, 0, 0}, false, 0},
        {"1e-4 before A", {-1e-4f, 0, 0}, {0, 0, 0}, {1, 0, 0}, false, 0},
        {"beside a segment shorter than 5e-5", {1e-4f, 0, 0}, {0, 0, 0}, {4e-5f, 0, 0}, false, 0},
        {"1e-5 off a unit segment", {0.5f, 1e-5f, 0}, {0, 0, 0}, {1, 0, 0}, true, 0.5f},
        // The bound is on the parallelogram, so a long segment is strict.
        {"1e-6 off a segment of 100", {50, 1e-6f, 0}, {0, 0, 0}, {100, 0, 0}, false, 0},
    };
    for (const OnSegmentCase& c : cases) {
        // Set afresh for each row, so that a t left over from the row before cannot pass.
        float t = -1.0f;
        EXPECT_EQ(c.p.IsOnSegment(c.a, c.b, &t), c.on) << c.what;
        if (c.on) {
            EXPECT_NEAR(t, c.t, 1e-5f) << c.what;
        }
        // The pointer to t is optional, and leaving it out must not change the answer.
        EXPECT_EQ(c.p.IsOnSegment(c.a, c.b), c.on) << c.what << " without t";
    }
}

// A segment of no length gives no direction to measure t along, so a miss must leave the caller's
// value as it was.
TEST(NVec3Test, PointOffANullSegmentLeavesTAlone) {
    float t = -1.0f;
    EXPECT_FALSE(NVec3(1, 0, 0).IsOnSegment(NVec3(0, 0, 0), NVec3(0, 0, 0), &t));
    EXPECT_EQ(t, -1.0f);
}

struct CollinearCase {
    const char* what;
    NVec3 p1, p2, p3;
    bool collinear;
};

TEST(NVec3Test, CollinearityIsAnAbsoluteAreaBound) {
    // The parallelogram of the second row has an area of 1 x 4e-5 = 4e-5 and passes; that of the
    // third has 1 x 1e-4 and does not. Coincident points have no area and count as collinear.
    const CollinearCase cases[] = {
        {"on the x axis", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, true},
        {"area below the bound", {0, 0, 0}, {1, 0, 0}, {2, 4e-5f, 0}, true},
        {"area above the bound", {0, 0, 0}, {1, 0, 0}, {0, 1e-4f, 0}, false},
        {"one point three times", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, true},
        {"a right angle", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, false},
    };
    for (const CollinearCase& c : cases) EXPECT_EQ(AreCollinear(c.p1, c.p2, c.p3), c.collinear) << c.what;
}

struct NormalCase {
    const char* what;
    NVec3 p0, p1, p2;
    NVec3 normal;
};

TEST(NVec3Test, UnitNormalIsZeroRatherThanNaNForDegenerateTriples) {
    // The normal follows the order of the points: (2,0,0) x (0,3,0) = (0,0,6), which scales to
    // (0,0,1), and swapping the last two points turns it over.
    const NormalCase cases[] = {
        {"counter-clockwise in the plan", {0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 0, 1}},
        {"clockwise in the plan", {0, 0, 0}, {0, 3, 0}, {2, 0, 0}, {0, 0, -1}},
        {"a wall facing -y", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {"collinear", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}},
        {"one point three times", {4, 5, 6}, {4, 5, 6}, {4, 5, 6}, {0, 0, 0}},
    };
    for (const NormalCase& c : cases) {
        // Starts with values no row expects, so an output left unwritten shows up.
        NVec3 out(9, 9, 9);
        const NVec3& returned = PlaneUnitNormal(out, c.p0, c.p1, c.p2);
        // The function returns the very vector it was given to fill, not another one.
        EXPECT_EQ(&returned, &out) << c.what;
        // Scaling a normal of zero length would divide 0 by 0; this catches a NaN by name before
        // the comparison below.
        EXPECT_FALSE(std::isnan(out.x) || std::isnan(out.y) || std::isnan(out.z)) << c.what;
        EXPECT_TRUE(out.IsEqual(c.normal)) << c.what << ": " << out.x << " " << out.y << " " << out.z;
    }
}

TEST(NVec3Test, CrossProductFollowsTheRightHand) {
    const NVec3 z = NVec3(1, 0, 0).Cross(NVec3(0, 1, 0));
    EXPECT_TRUE(z.IsEqual(NVec3(0, 0, 1)));
    // Step by step: (0,1,2), doubled to (0,2,4), plus (0,0,1) gives (0,2,5).
    const NVec3 v = (NVec3(1, 2, 3) - NVec3(1, 1, 1)) * 2.0f + NVec3(0, 0, 1);
    EXPECT_TRUE(v.IsEqual(NVec3(0, 2, 5)));
    EXPECT_FLOAT_EQ(NVec3(3, 4, 0).Length(), 5.0f);
    // 4 - 10 + 18 = 12.
    EXPECT_FLOAT_EQ(NVec3(1, 2, 3).Dot(NVec3(4, -5, 6)), 12.0f);
}

TEST(NVec3Test, NewVectorIsZero) {
    const NVec3 v;
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_EQ(v.z, 0.0f);
    EXPECT_TRUE(ZeroVector.IsEqual(v));
}

TEST(NVec3Test, LiveCountFollowsEveryConstructionAndDestruction) {
    // Other vectors, such as the global ZeroVector, may be alive already, so only the difference
    // counts.
    const int before = NVec3::GetLiveCount();
    {
        NVec3 a(1, 2, 3);
        NVec3 b(a);
        EXPECT_EQ(NVec3::GetLiveCount(), before + 2);
        // The difference ends up in c and leaves no temporary counted.
        const NVec3 c = a - b;
        EXPECT_EQ(NVec3::GetLiveCount(), before + 3);
        a = c;  // assignment creates nothing
        EXPECT_EQ(NVec3::GetLiveCount(), before + 3);
        EXPECT_EQ(a.Cross(b).Length(), 0.0f);  // the temporary is gone again
        EXPECT_EQ(NVec3::GetLiveCount(), before + 3);
    }
    EXPECT_EQ(NVec3::GetLiveCount(), before);

    // Done once a, b and c are gone; their destruction after a reset would take the count below
    // zero.
    NVec3::ResetLiveCount();
    EXPECT_EQ(NVec3::GetLiveCount(), 0);
    {
        NVec3 d;
        EXPECT_EQ(NVec3::GetLiveCount(), 1);
    }
    EXPECT_EQ(NVec3::GetLiveCount(), 0);
}

TEST(NVec3Test, SetFromTextsReadsEachComponent) {
    NVec3 v(7, 7, 7);
    // Blanks round a number are skipped, and a decimal comma reads like a point.
    v.SetFromTexts(NString("1.5"), NString(" -2 "), NString("3,25"));
    EXPECT_TRUE(v.IsEqual(NVec3(1.5f, -2, 3.25f)));
    // A text that is no number gives 0 and does not keep the component's former value.
    v.SetFromTexts(NString("abc"), NString(""), NString("4"));
    EXPECT_TRUE(v.IsEqual(NVec3(0, 0, 4)));
}

TEST(NVec3Test, PrintWritesTheBlanksAndTheFixedWidthLine) {
    testing::internal::CaptureStdout();
    // The argument is the number of leading blanks. Each value takes at least 8 characters with 4
    // decimals; 1234.5679 needs 9 and pushes the line wider instead of being cut.
    NVec3(1.5f, -2, 1234.56789f).Print(3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "   X =  1.5000 Y = -2.0000 Z =1234.5679\n");
}

}  // namespace
