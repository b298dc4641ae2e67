// The wall dynamic calculation on a three-layer wall: the elements and the transmittance,
// one hour against a fine fourth-order integration of the same nodal equations, the energy
// that crossed the surfaces against the heat the wall stored, the week's series and day
// snapshots, and the walls it refuses or abandons.
#include "modeller/thermal/ui/NWallCalculation.h"

#include "modeller/view/CMaterial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<CMaterial> Material(const char* lambda, const char* rho, const char* c) {
    auto m = std::make_unique<CMaterial>();
    m->SetConductivityText(NString(lambda));
    m->SetDensityText(NString(rho));
    m->SetCapacityText(NString(c));
    return m;
}

class WallCalculation : public ::testing::Test {
protected:
    // Indoor side first: 200 mm concrete, 50 mm insulation, 10 mm plaster.
    std::unique_ptr<CMaterial> concrete = Material("1.75", "2300", "900");
    std::unique_ptr<CMaterial> insulation = Material("0.04", "30", "1000");
    std::unique_ptr<CMaterial> plaster = Material("0.35", "1000", "1000");
    std::array<NWallLayer, 3> Wall() const {
        return {NWallLayer{200, concrete.get()}, NWallLayer{50, insulation.get()},
                NWallLayer{10, plaster.get()}};
    }
};

// The same nodal equations M dT/dt = F(T) in double precision, integrated with fixed
// fourth-order steps over the hour from t0, the boundary as the tool takes it.
std::vector<double> ReferenceHour(const NWallCalculation& wall, std::vector<double> t, double t0,
                                  bool firstFlag) {
    const int n = wall.GetNodeCount();
    const double hi = wall.GetIndoorCoefficient();
    const double ho = wall.GetOutdoorCoefficient();
    const double toStart = 20 + 10 * std::sin(6.28 / 86400 * t0);
    const double toEnd = firstFlag ? 20 + 10 * std::sin(6.28 / 86400 * (t0 + 3600)) : toStart;
    const double ti = 20 + 5 * std::sin(6.28 / 86400 * t0 + 3.14);
    auto rate = [&](double tc, const std::vector<double>& T) {
        const double to = ((t0 + 3600 - tc) * toStart + (tc - t0) * toEnd) / 3600;
        std::vector<double> f(n, 0.0), lo(n, 0.0), di(n, 0.0), up(n, 0.0);
        f[0] = hi * (ti - T[0]) + 0.6 * 100;
        f[n - 1] += ho * (to - T[n - 1]) + 0.6 * 100;
        for (int i = 0; i + 1 < n; ++i) {
            const NWallElement& e = wall.GetElement(i);
            const double q = (T[i + 1] - T[i]) * e.lambda / e.dx;
            f[i] += q;
            f[i + 1] -= q;
            di[i] += e.ce / 3;
            di[i + 1] += e.ce / 3;
            up[i] = e.ce / 6;
            lo[i + 1] = e.ce / 6;
        }
        // Tridiagonal elimination.
        for (int i = 1; i < n; ++i) {
            const double k = lo[i] / di[i - 1];
            di[i] -= k * up[i - 1];
            f[i] -= k * f[i - 1];
        }
        std::vector<double> x(n);
        x[n - 1] = f[n - 1] / di[n - 1];
        for (int i = n - 2; i >= 0; --i) x[i] = (f[i] - up[i] * x[i + 1]) / di[i];
        return x;
    };
    const double h = 0.5;
    for (int s = 0; s < 7200; ++s) {
        const double tc = t0 + s * h;
        auto add = [&](const std::vector<double>& k, double f) {
            std::vector<double> r(t);
            for (int i = 0; i < n; ++i) r[i] += f * k[i];
            return r;
        };
        const auto k1 = rate(tc, t);
        const auto k2 = rate(tc + h / 2, add(k1, h / 2));
        const auto k3 = rate(tc + h / 2, add(k2, h / 2));
        const auto k4 = rate(tc + h, add(k3, h));
        for (int i = 0; i < n; ++i) t[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
    }
    return t;
}

// The wall's heat: each element holds Ce times the mean of its two nodes.
double StoredHeat(const NWallCalculation& wall) {
    double heat = 0;
    const NFloatVector& t = wall.GetTemperatures();
    for (int i = 0; i < wall.GetElementCount(); ++i) heat += wall.GetElement(i).ce * (t[i] + t[i + 1]) / 2;
    return heat;
}

TEST(WallElements, CountPerLayer) {
    struct Case {
        float e, rho, c, lambda;
        int count;
    };
    const Case cases[] = {
        {200, 2300, 900, 1.75f, 13},  // trunc(12.56) + 1
        {10, 1000, 1000, 0.35f, 2},   // below 1: at least one, plus one
        {0.009f, 2300, 900, 1.75f, 0},
        {0.01f, 2300, 900, 1.75f, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NWallCalculation::ElementCount(c.e, c.rho, c.c, c.lambda), c.count)
            << c.e << " " << c.lambda;
}

TEST_F(WallCalculation, ElementsTransmittanceAndLinearStart) {
    NWallCalculation wall;
    ASSERT_EQ(wall.Initialise(Wall(), true), 0);
    EXPECT_EQ(wall.GetElementCount(), 13 + 3 + 2);
    EXPECT_EQ(wall.GetNodeCount(), 19);
    EXPECT_NEAR(wall.GetTransmittance(), 0.66100f, 5e-6f);
    EXPECT_NEAR(wall.GetAbscissas().back(), 0.26f, 1e-6f);
    EXPECT_NEAR(wall.GetElement(0).dx, 0.2f / 13, 1e-7f);
    EXPECT_NEAR(wall.GetElement(0).a, 0.2f / 13 * 2300 * 900 / 3, 0.01f);

    // A layer below 0.01 mm adds no element, only its resistance.
    auto wall2 = Wall();
    wall2[2].thickness = 0.005f;
    NWallCalculation thin;
    ASSERT_EQ(thin.Initialise(wall2, true), 0);
    EXPECT_EQ(thin.GetElementCount(), 16);
    EXPECT_NEAR(thin.GetTransmittance(), 1 / (0.12 + 0.2 / 1.75 + 0.05 / 0.04 + 0.005e-3 / 0.35), 1e-5);
}

TEST_F(WallCalculation, AnHourFollowsTheNodalEquations) {
    NWallCalculation wall;
    ASSERT_EQ(wall.Initialise(Wall(), true), 0);
    EXPECT_EQ(wall.GetHour(), 1);
    EXPECT_EQ(wall.GetTime(), 3600);
    // The initial hour from the linear profile, the outdoor air held at its start value.
    std::vector<double> start(wall.GetNodeCount());
    for (int i = 0; i < wall.GetNodeCount(); ++i) start[i] = 20 - 10 * wall.GetAbscissas()[i] / (0.26 + 1e-7);
    const std::vector<double> first = ReferenceHour(wall, start, 0, false);
    for (int i = 0; i < wall.GetNodeCount(); ++i) EXPECT_NEAR(wall.GetTemperatures()[i], first[i], 0.02) << i;

    std::vector<double> before(wall.GetNodeCount());
    for (int i = 0; i < wall.GetNodeCount(); ++i) before[i] = wall.GetTemperatures()[i];
    ASSERT_EQ(wall.AdvanceHour(true, true), 0);
    const std::vector<double> second = ReferenceHour(wall, before, 3600, true);
    for (int i = 0; i < wall.GetNodeCount(); ++i)
        EXPECT_NEAR(wall.GetTemperatures()[i], second[i], 0.02) << i;

    // The hour's record: the end-of-hour boundary and the surface flux densities.
    const NWallSeries& s = wall.GetSeries();
    ASSERT_EQ(s.pointCount, 2);
    const int last = wall.GetNodeCount() - 1;
    EXPECT_FLOAT_EQ(s.outdoorAir[1], static_cast<float>(20 + 10 * std::sin(6.28 / 86400 * 7200)));
    EXPECT_FLOAT_EQ(s.indoorAir[1], static_cast<float>(20 + 5 * std::sin(6.28 / 86400 * 3600 + 3.14)));
    EXPECT_FLOAT_EQ(s.indoorSurface[1], wall.GetTemperatures()[0]);
    EXPECT_FLOAT_EQ(s.outdoorSurface[1], wall.GetTemperatures()[last]);
    EXPECT_NEAR(s.indoorFlux[1], 12.5 * (wall.GetTemperatures()[0] - s.indoorAir[1]) - 60, 1e-3);
    EXPECT_NEAR(s.outdoorFlux[1], 60 - 25 * (wall.GetTemperatures()[last] - s.outdoorAir[1]), 1e-3);
    EXPECT_EQ(wall.GetTime(), 7200);
}

TEST_F(WallCalculation, EnergiesThatCrossedBalanceTheStoredHeat) {
    NWallCalculation wall;
    ASSERT_EQ(wall.Initialise(Wall(), true), 0);
    EXPECT_EQ(wall.GetOutdoorEnergy(), 0);
    EXPECT_EQ(wall.GetIndoorEnergy(), 0);
    const double heatBefore = StoredHeat(wall);
    for (int h = 0; h < 72; ++h) ASSERT_EQ(wall.AdvanceHour(true, true), 0) << h;
    const double stored = StoredHeat(wall) - heatBefore;
    const double crossed = wall.GetOutdoorEnergy() - wall.GetIndoorEnergy();
    EXPECT_GT(std::fabs(wall.GetOutdoorEnergy()), 1e4);
    EXPECT_NEAR(crossed, stored, 1e-3 * std::fabs(wall.GetOutdoorEnergy()) + 2e3);
    // After three days the wall is in its daily regime: over the last day the two surfaces
    // pass nearly the same energy.
    const double eo = wall.GetOutdoorEnergy();
    const double ei = wall.GetIndoorEnergy();
    const double heatDay = StoredHeat(wall);
    for (int h = 0; h < 24; ++h) ASSERT_EQ(wall.AdvanceHour(true, true), 0);
    EXPECT_NEAR((wall.GetOutdoorEnergy() - eo) - (wall.GetIndoorEnergy() - ei), StoredHeat(wall) - heatDay,
                1e-3 * std::fabs(wall.GetOutdoorEnergy() - eo) + 2e3);
    EXPECT_NEAR(StoredHeat(wall) - heatDay, 0, 0.05 * std::fabs(wall.GetOutdoorEnergy() - eo) + 1e5);
}

TEST_F(WallCalculation, WeekSeriesAndDaySnapshots) {
    NWallCalculation wall;
    ASSERT_EQ(wall.Initialise(Wall(), true), 0);
    const float* storage = wall.GetSeries().outdoorFlux.GetValues().GetItems();
    std::vector<int> snapshots;
    for (int h = 0; h < kWeekHours; ++h) {
        const int before = wall.GetSnapshotHour();
        ASSERT_EQ(wall.AdvanceHour(true, true), 0);
        if (wall.GetSnapshotHour() != before) snapshots.push_back(wall.GetSnapshotHour());
    }
    EXPECT_EQ(wall.GetHour(), kSeriesCapacity);
    EXPECT_EQ(wall.GetSeries().pointCount, kSeriesCapacity);
    EXPECT_EQ(wall.GetSeries().indoorFlux.GetCount(), kSeriesCapacity);
    EXPECT_EQ(wall.GetSeries().outdoorFlux.GetValues().GetItems(), storage) << "appending reallocated";
    EXPECT_EQ(snapshots, (std::vector<int>{24, 48, 72, 96, 120, 144}));
    for (int i = 0; i < wall.GetNodeCount(); ++i) {
        EXPECT_GE(wall.GetTemperatures()[i], wall.GetMinimum());
        EXPECT_LE(wall.GetTemperatures()[i], wall.GetMaximum());
    }
    // Initialising again keeps the week's profile when asked and the node count is the same.
    NWallCalculation linear;
    ASSERT_EQ(linear.Initialise(Wall(), true), 0);
    EXPECT_EQ(linear.GetSnapshotHour(), 0);
    ASSERT_EQ(wall.Initialise(Wall(), false), 0);
    EXPECT_EQ(wall.GetHour(), 1);
    float largest = 0;
    for (int i = 0; i < wall.GetNodeCount(); ++i)
        largest = std::max(largest, std::fabs(wall.GetTemperatures()[i] - linear.GetTemperatures()[i]));
    EXPECT_GT(largest, 0.5f);
}

TEST_F(WallCalculation, RefusedAndAbandonedWalls) {
    // No element at all.
    NWallCalculation empty;
    auto none = Wall();
    for (NWallLayer& l : none) l.thickness = 0.001f;
    EXPECT_EQ(empty.Initialise(none, true), kWallWithoutElements);
    EXPECT_EQ(empty.GetNodeCount(), 0);
    EXPECT_EQ(empty.AdvanceHour(true, true), kWallStepAborted);

    auto zero = Material("0", "2300", "900");
    auto invalid = Wall();
    invalid[1].material = zero.get();
    EXPECT_EQ(empty.Initialise(invalid, true), kWallLayerInvalid);

    // Capacities given by a table law are left out of the matrix: a wall of such layers, or
    // one such layer inside the wall, leaves nodes without capacity and cannot be solved.
    // The hour is abandoned with the profile unchanged.
    auto tabled = Material("1.75", "2300", "TABLE");
    tabled->CapacityTable().SetCount(2);
    tabled->CapacityTable().SetPoint(0, 0, 900);
    tabled->CapacityTable().SetPoint(1, 30, 900);
    tabled->UpdateLawSlopes();
    EXPECT_FLOAT_EQ(NWallCalculation::LayerCapacity(*tabled), 900);
    for (int layer : {0, 1, -1}) {
        auto walls = Wall();
        for (int i = 0; i < 3; ++i)
            if (layer < 0 || i == layer) walls[i].material = tabled.get();
        NWallCalculation wall;
        EXPECT_EQ(wall.Initialise(walls, true), kWallStepAborted) << layer;
        EXPECT_EQ(wall.GetHour(), 0);
        EXPECT_EQ(wall.GetSeries().pointCount, 0);
        const NFloatVector before = wall.GetTemperatures();
        EXPECT_FLOAT_EQ(before[0], 20);
        EXPECT_EQ(wall.AdvanceHour(true, true), kWallStepAborted);
        for (int i = 0; i < wall.GetNodeCount(); ++i) EXPECT_EQ(wall.GetTemperatures()[i], before[i]);
        EXPECT_EQ(wall.GetTime(), 0);
    }
}

}  // namespace
