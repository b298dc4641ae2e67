// Solar geometry: incidence on surfaces against the textbook sun-position
// formulas, integer rectangles, the time functions and the sunlit share of a
// window under overhangs, fins and boxes.
#include <gtest/gtest.h>

#include <cmath>

#include "modeller/thermal/NEngineSettings.h"
#include "modeller/thermal/NSolarGeometry.h"

namespace {

std::string Text(const NString& text) {
    return text.GetText();
}

NSunPosition Surface(float tilt, float azimuth) {
    NSunPosition position;
    position.tilt = tilt;
    position.azimuth = azimuth;
    position.Compute();
    return position;
}

// Keeps the building's orientation of a test from leaking into the next.
class SolarGeometry : public ::testing::Test {
protected:
    void TearDown() override { BuildingAzimuth = 0.0f; }
};

TEST_F(SolarGeometry, IncidenceOfASunThirtyDegreesHigh) {
    EXPECT_NEAR(SolarIncidenceCosine(Surface(90, 0), 0, 30), 0.866025, 1e-6);
    EXPECT_NEAR(SolarIncidenceCosine(Surface(0, 0), 0, 30), 0.5, 1e-6);
    EXPECT_NEAR(SolarIncidenceCosine(Surface(90, 180), 0, 30), -0.866025, 1e-6);
    EXPECT_NEAR(SolarIncidenceCosine(Surface(90, 90), 0, 30), 0.0, 1e-6);
}

// Duffie and Beckman, Solar Engineering of Thermal Processes, example 1.6.1:
// Madison (latitude 43 N), 13 February, 10:30 solar time (hour angle -22.5),
// declination -14 degrees; a surface tilted 45 degrees, facing 15 degrees west of
// south. The book gives cos(theta) = 0.817, theta = 35 degrees. The sun's height
// and azimuth (from south, west positive) come from the same book's formulas:
// sin(h) = cos(phi) cos(delta) cos(omega) + sin(phi) sin(delta), and
// cos(azimuth) = (sin(h) sin(phi) - sin(delta)) / (cos(h) cos(phi)) with the sign
// of omega.
TEST_F(SolarGeometry, IncidenceAgreesWithTheTextbookExample) {
    const double rad = std::acos(-1.0) / 180.0;
    const double phi = 43 * rad, delta = -14 * rad, omega = -22.5 * rad;
    const double beta = 45 * rad, gamma = 15 * rad;
    const double height = std::asin(std::cos(phi) * std::cos(delta) * std::cos(omega) + std::sin(phi) * std::sin(delta));
    const double azimuth = std::copysign(
        std::acos((std::sin(height) * std::sin(phi) - std::sin(delta)) / (std::cos(height) * std::cos(phi))), omega);
    EXPECT_NEAR(height / rad, 29.38, 0.01);
    EXPECT_NEAR(azimuth / rad, -25.22, 0.01);
    // The book's direct formula of the incidence angle (its equation 1.6.2).
    const double direct =
        std::sin(delta) * std::sin(phi) * std::cos(beta) -
        std::sin(delta) * std::cos(phi) * std::sin(beta) * std::cos(gamma) +
        std::cos(delta) * std::cos(phi) * std::cos(beta) * std::cos(omega) +
        std::cos(delta) * std::sin(phi) * std::sin(beta) * std::cos(gamma) * std::cos(omega) +
        std::cos(delta) * std::sin(beta) * std::sin(gamma) * std::sin(omega);

    const float cosine = SolarIncidenceCosine(Surface(45, 15), static_cast<float>(azimuth / rad),
                                              static_cast<float>(height / rad));
    EXPECT_NEAR(cosine, 0.817, 5e-4);
    EXPECT_NEAR(cosine, direct, 1e-5);
    EXPECT_NEAR(std::acos(cosine) / rad, 35.0, 0.5);

    // The same surface on a building turned by 15 degrees, itself facing south.
    BuildingAzimuth = 15.0f;
    EXPECT_NEAR(SolarIncidenceCosine(Surface(45, 0), static_cast<float>(azimuth / rad),
                                     static_cast<float>(height / rad)),
                direct, 1e-5);
    // A profile is not turned with the building.
    NSolarProfile profile;
    profile.SetOrientation(45, 15);
    EXPECT_NEAR(profile.IncidenceCosine(static_cast<float>(azimuth / rad), static_cast<float>(height / rad)), direct,
                1e-5);
}

TEST_F(SolarGeometry, OrientationTerms) {
    BuildingAzimuth = 30.0f;
    NSunPosition position = Surface(60, 60);
    EXPECT_NEAR(position.cosTilt, 0.5, 1e-6);
    EXPECT_NEAR(position.sinAzimuth, 1.0, 1e-6);
    EXPECT_NEAR(position.cosAzimuth, 0.0, 1e-6);
    EXPECT_NEAR(position.skyViewFactor, 0.75, 1e-6);
    NSunPosition copy;
    copy.SetAndCompute(Surface(90, 0));
    EXPECT_NEAR(copy.skyViewFactor, 0.5, 1e-6);
    EXPECT_NEAR(copy.cosAzimuth, std::cos(30 * std::acos(-1.0) / 180), 1e-6);
}

TEST_F(SolarGeometry, Rectangles) {
    const NRectangle expected(2, 3, 3, 4);
    EXPECT_EQ(NRectangle(NPoint{5, 7}, NPoint{2, 3}), expected);
    EXPECT_EQ(NRectangle(NPoint{2, 3}, NPoint{5, 7}), expected);
    EXPECT_EQ(NRectangle(NPoint{4, 4}, NPoint{4, 4}), NRectangle(4, 4, 0, 0));
    // Corners as far apart as integers go keep a size that is not negative.
    EXPECT_EQ(NRectangle(NPoint{INT32_MIN, 0}, NPoint{INT32_MAX, 1}).width, INT32_MAX);

    struct ContainsCase {
        NPoint point;
        bool inside;
    };
    const ContainsCase points[] = {{{2, 3}, true}, {{5, 7}, true}, {{5, 5}, true}, {{3, 7}, true},
                                   {{6, 5}, false}, {{3, 8}, false}, {{1, 3}, false}};
    for (const ContainsCase& c : points) EXPECT_EQ(expected.Contains(c.point), c.inside) << c.point.x << c.point.y;

    struct IntersectCase {
        NRectangle a, b, result;
        bool overlaps;
    };
    const IntersectCase cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}, true},
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {0, 0, 0, 0}, false},  // touching along an edge
        {{0, 0, 10, 10}, {0, 10, 5, 5}, {0, 0, 0, 0}, false},
        {{0, 0, 10, 10}, {20, 20, 1, 1}, {0, 0, 0, 0}, false},
        {{0, 0, 10, 10}, {2, 2, 3, 3}, {2, 2, 3, 3}, true},
    };
    for (const IntersectCase& c : cases) {
        NRectangle r = c.a;
        EXPECT_EQ(r.Intersect(c.b), c.overlaps);
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps);
    }
    NRectangle u(0, 0, 2, 2);
    u.Union(NRectangle(5, -3, 1, 1));
    EXPECT_EQ(u, NRectangle(0, -3, 6, 5));
}

TEST_F(SolarGeometry, ClampAndTimes) {
    struct ClampCase {
        double v;
        int32_t result;
    };
    const ClampCase clamps[] = {{2e9, 1000000000}, {-2e9, -1000000000}, {1e9, 1000000000},
                                {-7.9, -7},        {123.99, 123},       {1e9 + 1, 1000000000}};
    for (const ClampCase& c : clamps) EXPECT_EQ(ClampToInt(c.v), c.result) << c.v;
    EXPECT_EQ(ClampToInt(std::nan("")), 0);

    struct TimeCase {
        double seconds;
        int unit;
        const char* text;
    };
    const TimeCase times[] = {
        {90061, 1000, "001:01:01:01"}, {90061, 1001, "001:01:01"}, {90061, 1002, "001:01"},
        {90061, 1003, "001"},          {-5, 1000, "000:00:00:00"}, {3 * 86400 + 13 * 3600, 1002, "003:13"},
    };
    for (const TimeCase& c : times) EXPECT_EQ(Text(TimeToText(c.seconds, c.unit)), c.text) << c.seconds;

    EXPECT_EQ(DateToSeconds(NString("1"), NString("1"), NString("0")), 0.0);
    EXPECT_EQ(DateToSeconds(NString("2"), NString("3"), NString("6")), 799200.0);
    EXPECT_EQ(DateToSeconds(NString("53"), NString("1"), NString("23")), 364 * 86400.0 + 23 * 3600.0);
}

TEST_F(SolarGeometry, MonthlyMeans) {
    NArray<float> equal(12);
    equal.Fill(4.5f);
    for (double day : {0.0, 40.0, 180.0, 364.0}) EXPECT_FLOAT_EQ(MonthlyMeanValue(day * 86400, equal), 4.5f);

    NArray<float> months(12);
    for (int m = 0; m < 12; ++m) months[m] = static_cast<float>(m + 1);
    // 10 January: 21 to 31 December (11 days) and 1 to 30 January (30 days).
    EXPECT_NEAR(MonthlyMeanValue(9 * 86400 + 3600, months), (11 * 12 + 30 * 1) / 41.0, 1e-5);
    // 15 July: 25 June to 4 August.
    EXPECT_NEAR(MonthlyMeanValue((181 + 14) * 86400, months), (6 * 6 + 31 * 7 + 4 * 8) / 41.0, 1e-5);
}

// A window 100 x 100 in a south wall; the obstacles are given in its space.
class Shading : public SolarGeometry {
protected:
    void SetUp() override {
        profile.SetOrientation(90, 0);
        profile.SetWindow(NRectangle(0, 0, 100, 100));
    }
    NSolarProfile profile;
};

TEST_F(Shading, OverhangsFinsAndBoxes) {
    struct Case {
        const char* what;
        std::vector<NObstacleBox> boxes;
        float azimuth;
        float height;
        double fraction;
    };
    const NObstacleBox overhang(0, 0, 100, 100, 50, 0);
    const NObstacleBox fin(0, 100, 0, 0, 50, 100);
    const Case cases[] = {
        {"no obstacle", {}, 0, 45, 1.0},
        {"overhang, sun at 45", {overhang}, 0, 45, 0.5},
        {"overhang, sun at 60", {overhang}, 0, 60, 0.13},  // shadow down to ClampToInt(100 - 50 tan 60) = 13
        {"fin, sun 45 to the east", {fin}, -45, 0, 0.5},
        {"fin, sun on the other side", {fin}, 45, 0, 1.0},
        {"two overlapping overhangs shade once", {overhang, NObstacleBox(0, 0, 100, 100, 30, 0)}, 0, 45, 0.5},
        // Shadow edge from (50, 29) to (100, 100): 71 x 50 + 71 x 50 / 2 shaded.
        {"overhang, sun 45 to the east", {overhang}, -45, 45, 1.0 - 5325 / 1e4},
        {"screen parallel to the window", {NObstacleBox(10, 0, 0, 50, 0, 100)}, 0, 0, 0.5},
        {"box in front of the lower half", {NObstacleBox(5, 0, -10, 100, 5, 60)}, 0, 45, 0.55},
        {"shadow beside the window", {NObstacleBox(0, 200, 0, 50, 50, 100)}, 0, 30, 1.0},
        {"screen covering everything", {NObstacleBox(1, -50, -50, 200, 0, 200)}, 0, 10, 0.0},
        {"sun behind the wall", {}, 180, 30, 0.0},
    };
    for (const Case& c : cases) {
        NSolarProfile p;
        p.SetOrientation(90, 0);
        p.SetWindow(NRectangle(0, 0, 100, 100));
        p.SetResolution(50);
        for (const NObstacleBox& box : c.boxes) ASSERT_TRUE(p.AddObstacle(box));
        EXPECT_NEAR(p.SunlitFraction(c.azimuth, c.height), c.fraction, 0.011) << c.what;
    }
}

TEST_F(Shading, ProjectionState) {
    profile.AddObstacle(NObstacleBox(0, 0, 100, 100, 50, 0));
    profile.SunlitFraction(0, 45);
    EXPECT_TRUE(profile.IsSunUp());
    EXPECT_NEAR(profile.GetIncidence(), std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(profile.GetRatioY(), 1.0, 1e-6);
    EXPECT_NEAR(profile.GetRatioX(), 0.0, 1e-6);
    EXPECT_EQ(profile.GetProjectedWindow(), NRectangle(0, 0, 100, 100));

    // A sun grazing the wall holds the ratios at 1e7 rather than dividing by ~0.
    EXPECT_EQ(profile.SunlitFraction(90, 0), 0.0f);
    EXPECT_FALSE(profile.IsSunUp());
    EXPECT_DOUBLE_EQ(std::fabs(profile.GetRatioX()), 1e7);
}

TEST_F(Shading, KeptCellsAndEdgeCases) {
    profile.SetResolution(10);
    profile.AddObstacle(NObstacleBox(0, 0, 100, 100, 50, 0));
    profile.SunlitFraction(0, 45, true);
    // The group's rectangle is the upper half: 10 x 5 cells, all shaded.
    ASSERT_EQ(profile.GetCells().size(), 50u);
    for (const NSampleCell& cell : profile.GetCells()) {
        EXPECT_TRUE(cell.shaded);
        EXPECT_GT(cell.y, 50.0);
    }
    profile.SunlitFraction(0, 45);
    EXPECT_TRUE(profile.GetCells().empty());

    NSolarProfile noWindow;
    noWindow.SetOrientation(90, 0);
    EXPECT_EQ(noWindow.SunlitFraction(0, 45), 0.0f);
}

TEST(SolarProfileLife, CountersFollowProfilesAndBoxes) {
    const int profiles = NSolarProfile::GetLiveCount();
    const int boxes = NObstacleBox::GetLiveCount();
    {
        NSolarProfile profile;
        for (int i = 0; i < 5; ++i) profile.AddObstacle(NObstacleBox(1, 2, 3, 4, 5, 6));
        EXPECT_EQ(NSolarProfile::GetLiveCount(), profiles + 1);
        EXPECT_EQ(NObstacleBox::GetLiveCount(), boxes + 5);
    }
    EXPECT_EQ(NSolarProfile::GetLiveCount(), profiles);
    EXPECT_EQ(NObstacleBox::GetLiveCount(), boxes);
}

}  // namespace
