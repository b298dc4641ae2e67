// The air cavity: the radiant exchange matrix of its faces and the spread of
// the radiation over them, the radiant and operative temperatures, the
// moisture cap, the air temperature's balance against its faces and the comfort
// of the occupants.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/NCodedString.h"
#include "base/NLaw.h"
#include "model/NEntityData.h"
#include "modeller/thermal/NEngineSettings.h"
#include "modeller/thermal/NSystData.h"
#include "modeller/thermal/RCavData.h"

namespace {

class Cavity : public ::testing::Test {
protected:
    void SetUp() override {
        ReadModelOptions(nullptr);
        EngineTimeStep = 3600.0;
    }

    // A cavity over faces of these areas and factors, weights by area.
    static void Build(RCavData& cavity, const std::vector<float>& areas, const std::vector<float>& factors) {
        double total = 0.0;
        for (float a : areas) total += a;
        for (size_t i = 0; i < areas.size(); ++i) {
            NFaceRecord face;
            face.area = areas[i];
            face.factor = factors[i];
            face.weight = static_cast<float>(areas[i] / total);
            cavity.AddFace(face);
        }
        ASSERT_EQ(cavity.DefineVariables(0), 0);
        cavity.PrepareStep();
    }

    // Radiation S3 and S4 into the cavity, spread over its faces.
    static std::vector<float> Spread(RCavData& cavity, float s3, float s4) {
        cavity.GetEquation(cavity.GetPosition(RCavData::kRadiantSum1)).link.sourceA = s3;
        cavity.GetEquation(cavity.GetPosition(RCavData::kRadiantSum2)).link.sourceA = s4;
        cavity.ComputeDependentValues(0);
        return cavity.GetNodeData(cavity.GetPosition(RCavData::kRadiantSum1))->values;
    }
};

TEST_F(Cavity, RadiantMatrixSpreadsEachFaceOverTheOthersByArea) {
    RCavData cavity;
    Build(cavity, {1.0f, 1.0f, 2.0f}, {-1.0f, -1.0f, -1.0f});
    NMatrix m;
    cavity.FillRadiantMatrix(m);
    EXPECT_FLOAT_EQ(m.GetAt(0, 1), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(m.GetAt(0, 2), 0.5f);
    EXPECT_FLOAT_EQ(m.GetAt(2, 0), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(m.GetAt(1, 2), 0.5f);
    for (int j = 0; j < 3; ++j) {
        double column = 0.0;
        for (int i = 0; i < 3; ++i)
            if (i != j) column += m.GetAt(i, j);
        EXPECT_NEAR(column, 1.0, 1e-6) << j;
        EXPECT_EQ(m.GetAt(j, j), 1.0f);
    }
}

TEST_F(Cavity, RadiationOverTheFaces) {
    // Factors 0: each face keeps its direct share.
    RCavData none;
    Build(none, {1.0f, 1.0f, 2.0f}, {0.0f, 0.0f, 0.0f});
    std::vector<float> x = Spread(none, 100.0f, 40.0f);
    const float direct[3] = {25.0f + 10.0f, 25.0f + 10.0f, 50.0f + 20.0f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(x[i], direct[i], 1e-4) << i;
    EXPECT_EQ(none.GetCavityValue(RCavData::kRadiantSum1), 100.0f);

    // One face: M = [1].
    RCavData one;
    Build(one, {3.0f}, {0.7f});
    x = Spread(one, 10.0f, 4.0f);
    EXPECT_NEAR(x[0], 14.0, 1e-5);

    // Reflecting faces: x_i = b_i + sum over j of factor_j A_i / (A - A_j) x_j,
    // the same at every call with the matrix built once.
    RCavData reflecting;
    const std::vector<float> areas = {1.0f, 1.0f, 2.0f};
    const std::vector<float> factors = {0.5f, 0.2f, 0.3f};
    Build(reflecting, areas, factors);
    x = Spread(reflecting, 100.0f, 40.0f);
    for (int i = 0; i < 3; ++i) {
        double expected = direct[i];
        for (int j = 0; j < 3; ++j)
            if (j != i) expected += factors[j] * areas[i] / (4.0 - areas[j]) * x[j];
        EXPECT_NEAR(x[i], expected, 1e-3) << i;
    }
    EXPECT_EQ(Spread(reflecting, 100.0f, 40.0f), x);
    EXPECT_EQ(reflecting.GetRadiantMatrix().GetRowCount(), 3);
}

TEST_F(Cavity, RadiantAndOperativeTemperatures) {
    RCavData bare;
    ASSERT_EQ(bare.DefineVariables(0), 0);
    bare.SetCavityValue(RCavData::kAir, 21.0f);
    bare.ComputeDependentValues(2);
    EXPECT_EQ(bare.GetCavityValue(RCavData::kRadiant), 21.0f);
    EXPECT_EQ(bare.GetCavityValue(RCavData::kOperative), 21.0f);

    RCavData cavity;
    Build(cavity, {1.0f, 1.0f}, {0.0f, 0.0f});
    cavity.SetCavityValue(RCavData::kAir, 24.0f);
    const int radiant = cavity.GetPosition(RCavData::kRadiant);
    cavity.SetFaceValueByVI(0, radiant, 18.0f);
    cavity.SetFaceValueByVI(1, radiant, 22.0f);
    cavity.ComputeDependentValues(2);
    EXPECT_NEAR(cavity.GetCavityValue(RCavData::kRadiant), 20.0, 1e-5);
    EXPECT_NEAR(cavity.GetCavityValue(RCavData::kOperative), 22.0, 1e-5);
    // Radiation into the air adds Q / (5 A).
    cavity.SetFaceValueByVI(0, radiant, 18.0f);
    cavity.SetFaceValueByVI(1, radiant, 22.0f);
    cavity.GetEquation(radiant).link.sourceA = 20.0f;
    cavity.ComputeDependentValues(2);
    EXPECT_NEAR(cavity.GetCavityValue(RCavData::kRadiant), 22.0, 1e-4);
}

TEST_F(Cavity, MoistureHeldBelowSaturation) {
    RCavData cavity;
    ASSERT_EQ(cavity.DefineVariables(0), 0);
    cavity.SetCavityValue(RCavData::kAir, 20.0f);
    const float share = 98.0f, t = 20.0f, p = 101325.0f;
    const float cap = static_cast<float>(NLaw::GetHumidityRatio(&share, &t, &p));
    const struct {
        float value, kept;
    } cases[] = {{0.005f, 0.005f}, {-0.001f, 0.0f}, {0.5f, cap}, {cap, cap}};
    for (const auto& c : cases) {
        cavity.SetCavityValue(RCavData::kMoisture, c.value);
        EXPECT_FLOAT_EQ(cavity.GetCavityValue(RCavData::kMoisture), c.kept) << c.value;
    }
}

TEST_F(Cavity, AirBalanceOfAZone) {
    // 100 W of gains, two walls at 16 and 18 degrees through h A = 20 and 30 W/K,
    // and the air's capacity per step: the step ends at the implicit balance.
    RCavData zone;
    Build(zone, {4.0f, 6.0f}, {0.0f, 0.0f});
    const int air = zone.GetPosition(RCavData::kAir);
    ASSERT_EQ(zone.GetRecordClass(air), 2);
    const float capacity = 50.0f;
    zone.SetCapacity(730, capacity);
    zone.SetValueAndNodes(730, 15.0f);
    zone.ShiftTime();
    const float hA[2] = {20.0f, 30.0f};
    const float wall[2] = {16.0f, 18.0f};
    zone.GetEquation(air).gain = 1.0f / (capacity + hA[0] + hA[1]);
    for (int pass = 0; pass < 200; ++pass) {
        zone.ResetTemporaryData(2);
        zone.GetEquation(air).link.sourceA = 100.0f;
        const float t = zone.GetCavityValue(RCavData::kAir);
        for (int i = 0; i < 2; ++i) zone.AddNodeFlow(air, i, hA[i] * (t - wall[i]));
        zone.MakeOneConvergenceStep(2);
    }
    const double expected = (capacity * 15.0 + 100.0 + hA[0] * wall[0] + hA[1] * wall[1]) / (capacity + hA[0] + hA[1]);
    EXPECT_NEAR(zone.GetCavityValue(RCavData::kAir), expected, 1e-4);
    // The nodes follow the air.
    EXPECT_NEAR(zone.GetNodeValue(air, 1), expected, 1e-4);
}

TEST_F(Cavity, SumsOfTheLinkedSystems) {
    RCavData zone;
    Build(zone, {1.0f}, {0.0f});
    NEntityData entity;
    entity.SetKey(NString("OCREQP"));
    NSystData system;
    system.SetEntity(&entity, nullptr);
    system.DefineVariables();
    NLinkData link;
    link.SetKindCode(24);
    link.AddVariable(310, false, 0.0f, 0.0f);
    link.SetVariableValue(0, 40.0f);
    system.AddLink(&link);
    system.SetFactors(1.0f, 2.0f);
    system.GatherLinkedValues();
    zone.AddLinkedBlock(0, &system);
    zone.AddLinkedBlock(1, &system);
    zone.AddLinkedBlock(1, &system);
    zone.GatherLinkedValues();
    EXPECT_EQ(zone.GetCavityValue(8), 40.0f);
    EXPECT_EQ(zone.GetCavityValue(10), 80.0f);
    EXPECT_NEAR(zone.GetCavityValue(12), 4.0, 1e-5);
    EXPECT_NEAR(zone.GetCavityValue(14), 80.0, 1e-4);
    EXPECT_NEAR(zone.GetCavityValue(15), 160.0, 1e-4);
}

// A series holding one value at every time.
void Constant(NCodedString& series, const char* value) {
    NCodedRange range;
    range.start = -1e7f;
    range.end = 1e7f;
    range.text = NString(value);
    series.GetRanges().Add(range);
}

// A cavity without faces at 22 degrees and 60 % (air and radiant temperatures
// equal), with the comfort option, occupied, at mid-July.
class Comfort : public Cavity {
protected:
    void SetUp() override {
        Cavity::SetUp();
        ModelOptions[ModelOptionWordOfCharacter(7)] = 1;
        EngineTime = (181 + 15) * 86400.0;
        ResetComfortExtremes();
        entity.SetText(RCavData::kOccupancyText, NString("2;1"));
        for (int table = 0; table < 2; ++table) SetComfortClothingSeries(table, nullptr);
    }
    void TearDown() override {
        for (int table = 0; table < 2; ++table) SetComfortClothingSeries(table, nullptr);
        ReadModelOptions(nullptr);
    }
    void Compute(RCavData& zone) {
        zone.SetEntity(&entity, nullptr);
        if (zone.GetPosition(RCavData::kAir) < 0) {
            ASSERT_EQ(zone.DefineVariables(0), 0);
        }
        const float phi = 60.0f, t = 22.0f, p = 101325.0f;
        zone.SetCavityValue(RCavData::kAir, t);
        zone.SetCavityValue(RCavData::kMoisture, static_cast<float>(NLaw::GetHumidityRatio(&phi, &t, &p)));
        zone.ComputeDependentValues(2);
    }

    NEntityTextData entity;
};

TEST_F(Comfort, PercentageDissatisfiedOfAVote) {
    const struct {
        double pmv, ppd;
    } cases[] = {{0.0, 4.6075}, {1.0, 25.9604}, {-1.0, 26.2265}, {2.0, 65.5055}};
    for (const auto& c : cases) EXPECT_NEAR(RCavData::PercentageDissatisfied(c.pmv), c.ppd, 1e-3) << c.pmv;
}

TEST_F(Comfort, VotesOfTheTwoProfiles) {
    // 1.2 met at 22 degrees, 60 %, 0.15 m/s: -0.94 in 0.5 clo and 0.06 in
    // 1.0 clo (hand-checked against the comfort standard's own procedure).
    NCodedString metabolism;
    Constant(metabolism, "1.2");
    NCodedString light;
    Constant(light, "0.5");
    NCodedString warm;
    Constant(warm, "1.0");
    const struct {
        const char* name;
        NCodedString* clothing[2];
        double pmv;
    } cases[] = {
        {"light clothing", {&light, &light}, -0.94},
        {"light and warm clothing", {&light, &warm}, 0.5 * (-0.94 + 0.06)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int table = 0; table < 2; ++table) SetComfortClothingSeries(table, c.clothing[table]);
        RCavData zone;
        zone.SetOccupantSeries(0, &metabolism);
        // The second profile has the empty series: a vote of 0.
        Compute(zone);
        EXPECT_NEAR(zone.GetCavityValue(RCavData::kSmallestPMV), c.pmv, 0.02);
        EXPECT_EQ(zone.GetCavityValue(RCavData::kLargestPMV), 0.0f);
        EXPECT_NEAR(zone.GetCavityValue(RCavData::kLargestPPD), RCavData::PercentageDissatisfied(c.pmv), 0.5);
        // The operative temperature stays the mean of air and radiant temperatures.
        EXPECT_EQ(zone.GetCavityValue(RCavData::kOperative), 22.0f);
    }
    EXPECT_NEAR(GetComfortExtremes().smallestPMV, -0.94, 0.02);
    EXPECT_EQ(GetComfortExtremes().largestPMV, 0.0f);
    EXPECT_NEAR(GetComfortExtremes().smallestPPD, RCavData::PercentageDissatisfied(0.0), 1e-4);
    EXPECT_NEAR(GetComfortExtremes().largestPPD, RCavData::PercentageDissatisfied(-0.94), 0.5);
}

TEST_F(Comfort, MonthlyClothingMeanAroundTheDate) {
    // 1.0 clo in January, 0.5 clo otherwise: mid-July reads 0.5; 15 January
    // (26 December to 4 February) reads (6 x 0.5 + 31 x 1.0 + 4 x 0.5) / 41 = 0.878,
    // a vote of -0.12.
    NCodedString clothing;
    NCodedRange january;
    january.start = 0.0f;
    january.end = 31 * 86400.0f;
    january.text = NString("1.0");
    clothing.GetRanges().Add(january);
    NCodedRange rest;
    rest.start = january.end;
    rest.end = 365 * 86400.0f;
    rest.text = NString("0.5");
    clothing.GetRanges().Add(rest);
    for (int table = 0; table < 2; ++table) SetComfortClothingSeries(table, &clothing);
    NCodedString metabolism;
    Constant(metabolism, "1.2");
    const struct {
        double time;
        double pmv;
    } cases[] = {{(181 + 15) * 86400.0, -0.94}, {14 * 86400.0, -0.12}};
    for (const auto& c : cases) {
        EngineTime = c.time;
        RCavData zone;
        zone.SetOccupantSeries(0, &metabolism);
        zone.SetOccupantSeries(1, &metabolism);
        Compute(zone);
        EXPECT_NEAR(zone.GetCavityValue(RCavData::kSmallestPMV), c.pmv, 0.02) << c.time;
        EXPECT_EQ(zone.GetCavityValue(RCavData::kLargestPMV), zone.GetCavityValue(RCavData::kSmallestPMV));
    }
}

TEST_F(Comfort, WithoutOccupantsOrOption) {
    // Both series empty: votes of 0 and the smallest PPD.
    RCavData empty;
    Compute(empty);
    EXPECT_EQ(empty.GetCavityValue(RCavData::kSmallestPMV), 0.0f);
    EXPECT_NEAR(empty.GetCavityValue(RCavData::kLargestPPD), 4.6, 0.01);

    // An occupancy whose first number is not positive leaves the results as they are.
    NCodedString metabolism;
    Constant(metabolism, "1.2");
    entity.SetText(RCavData::kOccupancyText, NString("0;2"));
    RCavData vacant;
    vacant.SetEntity(&entity, nullptr);
    ASSERT_EQ(vacant.DefineVariables(0), 0);
    vacant.SetOccupantSeries(0, &metabolism);
    vacant.SetVariableValue(vacant.GetPosition(RCavData::kSmallestPMV), 7.0f);
    Compute(vacant);
    EXPECT_EQ(vacant.GetCavityValue(RCavData::kSmallestPMV), 7.0f);

    // Without the option the cavity has no comfort variables.
    ReadModelOptions(nullptr);
    RCavData plain;
    ASSERT_EQ(plain.DefineVariables(0), 0);
    for (int entry : {RCavData::kSmallestPMV, RCavData::kLargestPMV, RCavData::kLargestPPD})
        EXPECT_EQ(plain.GetPosition(entry), -1);
}

}  // namespace
