// Sandwich walls: phase-change layers, gas layers with their cavity law and
// radiative conductance, merging and simplification of layers, the 1R2C
// reduction, and a wall block relaxed to its steady state.
#include <gtest/gtest.h>

#include <cmath>

#include "base/NLaw.h"
#include "model/NEntityData.h"
#include "modeller/thermal/BricData.h"
#include "modeller/thermal/NEngineSettings.h"

namespace {

NSandwichLayer Solid(float e, float k, float rho, float c) {
    NSandwichLayer layer;
    layer.thickness = e;
    layer.conductivity = k;
    layer.density = rho;
    layer.specificHeat = c;
    layer.conductance = layer.totalConductance = k / e;
    return layer;
}

NPhaseChangeLaw Law(int type, float tm, float w1, float w2) {
    NPhaseChangeLaw law;
    law.type = type;
    law.tm = tm;
    law.w1 = w1;
    law.w2 = w2;
    law.kb = 0.2f;
    law.ka = 0.6f;
    law.cb = 1000.0f;
    law.cp = 50000.0f;
    law.ca = 2000.0f;
    return law;
}

TEST(SandwichPhaseChange, LawValuesAtTheBounds) {
    const NPhaseChangeLaw step = Law(1, 22.0f, 1.0f, 2.0f);
    const NPhaseChangeLaw peak = Law(0, 22.0f, 1.0f, 2.0f);
    const NPhaseChangeLaw sharp = Law(0, 22.0f, 0.0f, 0.0f);
    const struct {
        const NPhaseChangeLaw* law;
        double T, capacity, conductivity;
    } cases[] = {
        {&step, 24.0, 50000.0, 0.6},  {&step, 21.0, 50000.0, 0.2},  {&step, 24.01, 2000.0, 0.6},
        {&step, 20.99, 1000.0, 0.2},  {&step, 22.5, 50000.0, 0.2 + 1.5 * 0.4 / 3.0},
        {&peak, 22.0, 50000.0, 0.2 + 0.4 / 3.0},
        {&peak, 24.0, (50000.0 - 2000.0) * std::exp(-1.0) + 2000.0, 0.6},
        // Without widths the peak is a step at the melting temperature.
        {&sharp, 22.0, 50000.0, 0.4}, {&sharp, 22.1, 2000.0, 0.6}, {&sharp, 21.9, 1000.0, 0.2},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.law->Capacity(c.T), c.capacity, c.capacity * 1e-6) << c.law->type << " " << c.T;
        EXPECT_NEAR(c.law->Conductivity(c.T), c.conductivity, 1e-6) << c.law->type << " " << c.T;
    }
}

TEST(SandwichPhaseChange, IntegrationPointsAndCapacities) {
    NBRICDATA_SANDWICH_DATA s;
    NSandwichLayer layer = Solid(0.02f, 0.2f, 800.0f, 1.0f);
    layer.law = std::make_unique<NPhaseChangeLaw>(Law(0, 22.6f, 1.0f, 1.0f));
    const struct {
        double T1, T2;
        int points;
    } cases[] = {{20.0, 20.02, 1}, {20.0, 25.0, 21}, {25.0, 20.0, 21}, {23.0, 25.0, 6}};
    for (const auto& c : cases) EXPECT_EQ(s.IntegratePhaseChange(layer, c.T1, c.T2), c.points) << c.T1 << " " << c.T2;

    // A flat law far from its peak: half the capacity to each node.
    layer.law = std::make_unique<NPhaseChangeLaw>(Law(1, 100.0f, 1.0f, 1.0f));
    s.IntegratePhaseChange(layer, 20.0, 30.0);
    EXPECT_NEAR(layer.capacity1, 0.5 * 0.02 * 1000.0, 1e-3);
    EXPECT_NEAR(layer.capacity2, 0.5 * 0.02 * 1000.0, 1e-3);
    EXPECT_NEAR(layer.conductance, 0.2 / 0.02, 1e-3);
    // Warmer at the second node across the peak: more capacity on that side.
    layer.law = std::make_unique<NPhaseChangeLaw>(Law(1, 28.0f, 1.0f, 1.0f));
    s.IntegratePhaseChange(layer, 20.0, 30.0);
    EXPECT_GT(layer.capacity2, layer.capacity1);
}

TEST(SandwichGasLayer, RadiativeConductanceAndCavityLaw) {
    // sigma (Ta^2 + Tb^2)(Ta + Tb) / (1/e1 + 1/e2 - 1), finite at equal temperatures.
    EXPECT_NEAR(NBRICDATA_SANDWICH_DATA::RadiativeConductance(20.0, 20.0, 0.9, 0.9), 4.675, 0.005);
    EXPECT_NEAR(NBRICDATA_SANDWICH_DATA::RadiativeConductance(0.0, 0.0, 0.84, 0.1), 0.4536, 0.0005);
    EXPECT_GT(NBRICDATA_SANDWICH_DATA::RadiativeConductance(30.0, 10.0, 0.9, 0.9),
              NBRICDATA_SANDWICH_DATA::RadiativeConductance(10.0, 10.0, 0.9, 0.9));

    // A vertical 20 mm air gap, 1 m high, 10 K across it: the layer's total is
    // the code's Nusselt number times k/e plus the radiative conductance.
    for (int code = 0; code <= 12; ++code) {
        NBRICDATA_SANDWICH_DATA s;
        NSandwichLayer gas = Solid(0.02f, 0.025f, 1.2f, 1000.0f);
        gas.type = 1;
        gas.ratio = 1.0f;
        gas.tilt = 90.0f;
        s.AddLayer(gas, 10.0f);
        s.GetNode(1).temperature = 20.0f;
        s.SetCavityArguments(code, 0.0f, 1.0f);
        s.DefineLayerWorkData(false, true, false, 3600.0f);
        const float tilt = 90.0f, cosTilt = 0.0f, sinTilt = 1.0f, dT = 10.0f;
        const float X = 0.02f * 0.02f * 0.02f, A = 1.0f / 0.02f, R = 0.02f;
        const double nu = NLaw::GetCavityNusselt(code, &tilt, &cosTilt, &sinTilt, &dT, &X, &A, &R);
        const double hr = NBRICDATA_SANDWICH_DATA::RadiativeConductance(10.0, 20.0, 0.9, 0.9);
        EXPECT_GE(nu, 1.0) << code;
        EXPECT_NEAR(s.GetLayer(0).totalConductance, nu * 0.025 / 0.02 + hr, 1e-4) << code;
        EXPECT_NEAR(s.GetLayer(0).extraConductance, hr, 1e-5) << code;
    }
}

TEST(SandwichLayers, MergeAndSimplify) {
    NBRICDATA_SANDWICH_DATA same;
    same.AddLayer(Solid(0.1f, 1.5f, 2000.0f, 900.0f));
    same.AddLayer(Solid(0.1f, 1.5f, 2000.0f, 900.0f));
    same.MergeLayers(1, 0);
    ASSERT_EQ(same.GetLayerCount(), 1);
    EXPECT_EQ(same.GetNodeCount(), 2);
    EXPECT_NEAR(same.GetLayer(0).thickness, 0.2, 1e-6);
    EXPECT_NEAR(same.GetLayer(0).conductivity, 1.5, 1e-5);
    EXPECT_NEAR(same.GetLayer(0).density, 2000.0, 1e-2);
    EXPECT_NEAR(same.GetLayer(0).specificHeat, 900.0, 1e-2);

    // Criterion k / (rho c e^2) x dt: 4 x 2.25 = 9 stays, above merges.
    const struct {
        float dt;
        int layers, result;
    } cases[] = {{2.25f, 3, 0}, {2.5f, 2, 0}};
    for (const auto& c : cases) {
        NBRICDATA_SANDWICH_DATA s;
        s.AddLayer(Solid(0.5f, 0.1f, 1.0f, 1.0f));
        s.AddLayer(Solid(0.5f, 1.0f, 1.0f, 1.0f));  // criterion 4
        s.AddLayer(Solid(0.5f, 0.5f, 1.0f, 1.0f));
        EXPECT_EQ(s.SimplifyLayers(c.dt), c.result) << c.dt;
        EXPECT_EQ(s.GetLayerCount(), c.layers) << c.dt;
        EXPECT_EQ(s.GetNodeCount(), c.layers + 1) << c.dt;
    }
    // The larger neighbour takes the thin layer.
    NBRICDATA_SANDWICH_DATA s;
    s.AddLayer(Solid(0.5f, 0.1f, 1.0f, 1.0f));
    s.AddLayer(Solid(0.5f, 1.0f, 1.0f, 1.0f));
    s.AddLayer(Solid(0.5f, 0.5f, 1.0f, 1.0f));
    s.SimplifyLayers(2.5f);
    EXPECT_NEAR(s.GetLayer(1).thickness, 1.0, 1e-6);
    // A solid layer between gas layers is dropped.
    NBRICDATA_SANDWICH_DATA gassy;
    NSandwichLayer gas = Solid(0.5f, 0.02f, 1.0f, 1.0f);
    gas.type = 1;
    gassy.AddLayer(gas);
    gassy.AddLayer(Solid(0.5f, 1.0f, 1.0f, 1.0f));
    gassy.AddLayer(gas);
    EXPECT_EQ(gassy.SimplifyLayers(10.0f), NBRICDATA_SANDWICH_DATA::kLayerDropped);
    EXPECT_EQ(gassy.GetLayerCount(), 2);
    // One layer never simplifies.
    NBRICDATA_SANDWICH_DATA one;
    one.AddLayer(Solid(0.01f, 100.0f, 1.0f, 1.0f));
    EXPECT_EQ(one.SimplifyLayers(3600.0f), 0);
    EXPECT_EQ(one.GetLayerCount(), 1);
}

TEST(SandwichLayers, ThreeLayerWallReducedTo1R2C) {
    NBRICDATA_SANDWICH_DATA uniform;
    uniform.AddLayer(Solid(0.2f, 2.0f, 2400.0f, 1000.0f));
    for (bool lumped : {false, true}) {
        float C1 = 0, C2 = 0, U = 0;
        uniform.Get1R2CCoefficient(lumped, C1, C2, U);
        EXPECT_NEAR(C1, 240000.0, 1.0) << lumped;
        EXPECT_NEAR(C2, 240000.0, 1.0) << lumped;
    }

    NBRICDATA_SANDWICH_DATA wall;
    wall.SetArea(2.0f);
    wall.AddLayer(Solid(0.2f, 2.0f, 2400.0f, 1000.0f));
    wall.AddLayer(Solid(0.1f, 0.04f, 30.0f, 1400.0f));
    wall.AddLayer(Solid(0.013f, 0.5f, 900.0f, 1000.0f));
    float C1 = 0, C2 = 0, U = 0;
    wall.Get1R2CCoefficient(false, C1, C2, U);
    EXPECT_NEAR(U, 0.380807, 1e-5);
    EXPECT_NEAR(C1, 472959.4, 2.0);
    EXPECT_NEAR(C2, 22940.6, 2.0);
    wall.Get1R2CCoefficient(true, C1, C2, U);
    EXPECT_NEAR(C1, 0.5 * (480000.0 + 4200.0 + 11700.0), 2.0);

    wall.ReduceTo1R2C(false, U);
    ASSERT_EQ(wall.GetLayerCount(), 1);
    EXPECT_EQ(wall.GetNodeCount(), 2);
    EXPECT_NEAR(wall.GetLayer(0).thickness, 0.313, 1e-6);
    EXPECT_NEAR(wall.GetLayer(0).totalConductance, 0.380807, 1e-5);
    EXPECT_NEAR(wall.GetLayer(0).capacity1, 2.0 * 472959.4, 4.0);
    EXPECT_NEAR(wall.GetLayer(0).capacity2, 2.0 * 22940.6, 4.0);
    wall.AssembleNodes();
    EXPECT_NEAR(wall.GetNode(0).capacity, 2.0 * 472959.4, 4.0);
    EXPECT_NEAR(wall.GetNode(0).conductance, 0.380807, 1e-5);
    EXPECT_EQ(wall.GetNode(1).conductance, 0.0f);

    // The reduced path of the work data adds the extra resistance.
    NBRICDATA_SANDWICH_DATA added;
    added.AddLayer(Solid(0.2f, 2.0f, 2400.0f, 1000.0f));
    added.SetAddedResistance(0.9f);
    added.DefineLayerWorkData(true, false, false, 3600.0f);
    EXPECT_NEAR(added.GetLayer(0).totalConductance, 1.0, 1e-5);
}

TEST(WallBlock, SteadyStateGivesTheUValue) {
    ReadModelOptions(nullptr);
    EngineTimeStep = 3600.0;
    NEntityData entity;
    entity.SetKey(NString("OSFWAL"));
    BricData wall;
    wall.SetEntity(&entity, nullptr);
    NBRICDATA_SANDWICH_DATA& s = wall.GetSandwich();
    s.AddLayer(Solid(0.2f, 2.0f, 2400.0f, 1000.0f), 10.0f);
    s.AddLayer(Solid(0.1f, 0.04f, 30.0f, 1400.0f), 10.0f);
    s.AddLayer(Solid(0.013f, 0.5f, 900.0f, 1000.0f), 10.0f);
    ASSERT_EQ(wall.DefineVariables(0), 0);
    EXPECT_EQ(wall.DefineVariables(1), BricData::kWrongEntityType);
    ASSERT_EQ(wall.GetRecordClass(0), 2);

    const float hExt = 25.0f, hInt = 7.7f, tExt = 0.0f, tInt = 20.0f;
    wall.AddToAccumulator(0, 0, hExt);
    wall.AddToAccumulator(1, 0, hInt);
    wall.PrepareStep();
    const int last = s.GetNodeCount() - 1;
    // The thin plaster is too fast for an hour's step: merged, its resistance kept.
    ASSERT_EQ(last, 2);
    // Each pass: the links' fluxes leaving the surfaces, one relaxation, and
    // the step taken as the next one's start, so that only the steady state remains.
    for (int pass = 0; pass < 20000; ++pass) {
        wall.ResetTemporaryData(-1);
        wall.AddNodeFlow(0, 0, hExt * (s.GetNode(0).temperature - tExt));
        wall.AddNodeFlow(0, last, hInt * (s.GetNode(last).temperature - tInt));
        wall.MakeOneConvergenceStep(2);
        wall.ShiftTime();
    }
    const double u = 1.0 / (1.0 / hExt + 0.1 + 2.5 + 0.026 + 1.0 / hInt);
    EXPECT_NEAR(hInt * (tInt - s.GetNode(last).temperature), u * (tInt - tExt), 1e-3);
    EXPECT_NEAR(hExt * (s.GetNode(0).temperature - tExt), u * (tInt - tExt), 1e-3);
    EXPECT_FLOAT_EQ(wall.GetSurfaceTemperature(1), s.GetNode(last).temperature);

    // With the capacity per time step, the relaxation of one step from a cold
    // wall ends at the implicit step: (C/dt)(T - T_prev) = the net inflow.
    BricData cold;
    cold.SetEntity(&entity, nullptr);
    cold.GetSandwich().AddLayer(Solid(0.2f, 2.0f, 2400.0f, 1000.0f), 0.0f);
    cold.DefineVariables(0);
    cold.AddToAccumulator(1, 0, hInt);
    cold.PrepareStep();
    for (int pass = 0; pass < 200; ++pass) {
        cold.ResetTemporaryData(-1);
        cold.AddNodeFlow(0, 1, hInt * (cold.GetSandwich().GetNode(1).temperature - tInt));
        cold.MakeOneConvergenceStep(2);
    }
    const double a = 240000.0 / 3600.0, g = 10.0;
    EXPECT_NEAR(cold.GetSandwich().GetNode(1).temperature, hInt * tInt / (a + g + hInt - g * g / (a + g)), 1e-4);
    EXPECT_NEAR(cold.GetSandwich().GetNode(0).temperature, g * cold.GetSandwich().GetNode(1).temperature / (a + g), 1e-4);
}

}  // namespace
