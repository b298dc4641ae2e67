// The window exchange: the fluxes it writes into its linked items and result
// block for the sun on, off, behind and partly shaded, the opening reset of its
// option, and the failure of the glazing's properties.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "base/NMessageList.h"
#include "base/NVLibData.h"
#include "model/NEntityData.h"
#include "modeller/thermal/NEngineSettings.h"
#include "modeller/thermal/NSolarGeometry.h"
#include "modeller/thermal/NWindData.h"

namespace {

using T = NExchangeData::Term;

// An item holding variables of the given codes.
class Holder : public NExchangeBase {
public:
    explicit Holder(std::initializer_list<int> codes) {
        for (int code : codes) AddVariable(code, false, 0.0f, 0.0f);
    }
    float Value(int code) const { return GetRecord(FindRecord(code)).value; }
};

NExchangeData Pane(float transmittance, float absorptance) {
    NExchangeData layer(0);
    layer.SetSide(0, transmittance, absorptance);
    layer.SetSide(1, transmittance, absorptance);
    layer.SetResistance(0.01f);
    return layer;
}

NExchangeData Clear() {
    NExchangeData layer(0);
    layer.Reset();
    return layer;
}

class WindowExchange : public ::testing::Test {
protected:
    static constexpr float kArea = 2.0f;
    static constexpr float kE1 = 100.0f;
    static constexpr float kE2 = 50.0f;
    static constexpr float kE3 = 600.0f;
    static constexpr float kScale = 0.5f;

    void SetUp() override {
        NVLibData::SetEdition(NVLibEdition::Modeller);
        ReadModelOptions(nullptr);
        BuildingAzimuth = 0.0f;
        EngineTime = 3600.0;
        for (int i = 0; i < NWindData::kLinkCount; ++i) {
            items[i] = std::make_unique<Holder>(std::initializer_list<int>{780});
            window.GetLink(i).item = items[i].get();
        }
        window.GetLink(NWindData::kDiffuseNear).block = &results;
        window.GetLink(NWindData::kDiffuseNear).scale = kScale;
        window.SetArea(kArea);
        window.GetSandwich().GetOrientation().tilt = 90.0f;
        window.GetSandwich().GetOrientation().Compute();
    }
    void TearDown() override {
        EngineWeather = NWeatherRecord();
        ReadModelOptions(nullptr);
        CurrentEngine = nullptr;
    }
    void Weather(bool sunUp, float azimuth, float height) {
        EngineWeather = {true, azimuth, height, kE1, kE2, kE3, sunUp};
    }
    float Item(int i) const { return items[i]->GetRecord(0).value; }

    NWindData window;
    std::unique_ptr<Holder> items[NWindData::kLinkCount];
    Holder results{NWindData::kAbsorbedDiffuseCode, NWindData::kDiffuseThroughCode, NWindData::kAbsorbedBeamCode,
                   NWindData::kBeamThroughCode};
};

TEST_F(WindowExchange, FluxesOfAClearPane) {
    // A clear pane lets everything through: the diffuse part is
    // (G + e1) F with G = (e1 + e2) area, the beam e3 cos F.
    window.GetSandwich().AddLayer(Clear());
    const float diffuseThrough = ((kE1 + kE2) * kArea + kE1) * kScale;
    const struct {
        const char* name;
        bool sunUp;
        float azimuth;
        float height;
        float beamThrough;
    } cases[] = {
        {"sun normal to the window", true, 0.0f, 0.0f, kE3 * kScale},
        {"sun at 60 degrees", true, 60.0f, 0.0f, kE3 * kScale * 0.5f},
        {"sun behind the window", true, 180.0f, 30.0f, 0.0f},
        {"no sun", false, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < NWindData::kLinkCount; ++i) items[i]->SetVariableValue(0, 99.0f);
        Weather(c.sunUp, c.azimuth, c.height);
        ASSERT_EQ(window.FluxCalculation(), 0);
        EXPECT_NEAR(results.Value(NWindData::kDiffuseThroughCode), diffuseThrough, 1e-3);
        EXPECT_NEAR(Item(NWindData::kDiffuseThrough), diffuseThrough, 1e-3);
        EXPECT_NEAR(results.Value(NWindData::kBeamThroughCode), c.beamThrough, 1e-3);
        EXPECT_NEAR(Item(NWindData::kBeamThrough), c.beamThrough, 1e-3);
        for (int i : {NWindData::kBeamNear, NWindData::kBeamFar, NWindData::kDiffuseNear, NWindData::kDiffuseFar})
            EXPECT_EQ(Item(i), 0.0f) << i;
        EXPECT_EQ(results.Value(NWindData::kAbsorbedBeamCode), 0.0f);
        EXPECT_EQ(results.Value(NWindData::kAbsorbedDiffuseCode), 0.0f);
    }
    // Without valid weather everything is only cleared.
    EngineWeather.valid = false;
    ASSERT_EQ(window.FluxCalculation(), 0);
    EXPECT_EQ(results.Value(NWindData::kDiffuseThroughCode), 0.0f);
    EXPECT_EQ(Item(NWindData::kBeamThrough), 0.0f);
}

TEST_F(WindowExchange, FluxesOfAnAbsorbingPane) {
    // At normal incidence a single pane of 0.8 transmittance and 0.1
    // absorptance keeps its absorbed beam on the side of incidence.
    window.GetSandwich().AddLayer(Pane(0.8f, 0.1f));
    Weather(true, 0.0f, 0.0f);
    ASSERT_EQ(window.FluxCalculation(), 0);
    EXPECT_NEAR(Item(NWindData::kBeamNear), 0.1f * kScale * kE3, 1e-3);
    EXPECT_NEAR(Item(NWindData::kBeamFar), 0.0f, 1e-6);
    EXPECT_NEAR(results.Value(NWindData::kAbsorbedBeamCode), 0.1f * kScale * kE3, 1e-3);
    EXPECT_NEAR(results.Value(NWindData::kBeamThroughCode), 0.8f * kScale * kE3, 1e-3);
    // The diffuse parts come from the front record (G) and the sky record (e1).
    const NSystemRecord& front = window.GetSandwich().GetDiffuseRecord(0, NSWchData::kFront);
    const NSystemRecord& sky = window.GetSandwich().GetDiffuseRecord(0, NSWchData::kSky);
    const float g = (kE1 + kE2) * kArea;
    const float near = (front.derived[0][NSystemRecord::D5] * g + sky.derived[0][NSystemRecord::D5] * kE1) * kScale;
    const float far = (front.derived[0][NSystemRecord::D6] * g + sky.derived[0][NSystemRecord::D6] * kE1) * kScale;
    EXPECT_GT(near, 0.0f);
    EXPECT_NEAR(Item(NWindData::kDiffuseNear), near, 1e-3);
    EXPECT_NEAR(Item(NWindData::kDiffuseFar), far, 1e-3);
    EXPECT_NEAR(results.Value(NWindData::kAbsorbedDiffuseCode), near + far, 1e-3);
    EXPECT_NEAR(results.Value(NWindData::kDiffuseThroughCode),
                (front.data.GetTerm(0, T::T5) * g + sky.data.GetTerm(0, T::T5) * kE1) * kScale, 1e-3);
    EXPECT_NEAR(window.GetDerived()[NSystemRecord::D3], 0.1f, 1e-6);
    // The next step of the same weather gives the same fluxes: no beam is
    // attenuated twice.
    const float first[3] = {Item(NWindData::kBeamNear), Item(NWindData::kBeamThrough), Item(NWindData::kDiffuseNear)};
    ASSERT_EQ(window.FluxCalculation(), 0);
    EXPECT_EQ(Item(NWindData::kBeamNear), first[0]);
    EXPECT_EQ(Item(NWindData::kBeamThrough), first[1]);
    EXPECT_EQ(Item(NWindData::kDiffuseNear), first[2]);
}

TEST_F(WindowExchange, ShadedShareKeepsTheBeamOut) {
    // An overhang shades the upper half for a sun at 45 degrees: the beam
    // through is the sunlit half of e3 cos 45 F.
    window.GetSandwich().AddLayer(Clear());
    auto profile = std::make_unique<NSolarProfile>();
    profile->SetOrientation(90, 0);
    profile->SetWindow(NRectangle(0, 0, 100, 100));
    profile->SetResolution(50);
    profile->AddObstacle(NObstacleBox(0, 0, 100, 100, 50, 0));
    window.SetWindowProfile(std::move(profile));
    NEntityData entity;
    entity.SetKey(NString("OCRWND"));
    window.SetEntity(&entity);
    Weather(true, 0.0f, 45.0f);
    ASSERT_EQ(window.FluxCalculation(), 0);
    EXPECT_NEAR(results.Value(NWindData::kBeamThroughCode), kE3 * std::sqrt(0.5f) * 0.5f * kScale, 3.0);
    // A screen over the whole window leaves no beam at all.
    auto screen = std::make_unique<NSolarProfile>();
    screen->SetOrientation(90, 0);
    screen->SetWindow(NRectangle(0, 0, 100, 100));
    screen->AddObstacle(NObstacleBox(1, -50, -50, 200, 0, 200));
    window.SetWindowProfile(std::move(screen));
    Weather(true, 0.0f, 10.0f);
    ASSERT_EQ(window.FluxCalculation(), 0);
    EXPECT_EQ(results.Value(NWindData::kBeamThroughCode), 0.0f);
    EXPECT_EQ(Item(NWindData::kBeamThrough), 0.0f);
}

TEST_F(WindowExchange, OpeningResetOfAWindowEntity) {
    ModelOptions[ModelOptionWordOfCharacter(1)] = 1;
    window.GetSandwich().AddLayer(Clear());
    NEntityData entity;
    entity.SetKey(NString("OCRWND"));
    window.SetEntity(&entity);
    Holder first{804};
    Holder fifth{804};
    first.SetVariableValue(0, 1.0f);
    fifth.SetVariableValue(0, 1.0f);
    window.GetLink(NWindData::kBeamNear).block = &first;
    window.GetLink(NWindData::kBeamThrough).block = &fifth;
    Weather(false, 0.0f, 0.0f);
    testing::internal::CaptureStdout();
    ASSERT_EQ(window.FluxCalculation(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "pb 1\npb 2\n");
    EXPECT_EQ(first.Value(804), 0.0f);
    EXPECT_EQ(fifth.Value(804), 0.0f);
    // The results on the first entry's block: nothing to report.
    window.GetLink(NWindData::kBeamNear).block = &results;
    testing::internal::CaptureStdout();
    ASSERT_EQ(window.FluxCalculation(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(WindowExchange, FailedPropertiesAreReported) {
    // Two mirrors facing each other reflect for ever: the solve finds a zero pivot.
    window.GetSandwich().AddLayer(Pane(0.0f, 0.0f));
    window.GetSandwich().AddLayer(Pane(0.0f, 0.0f));
    NThermalEngine engine;
    CurrentEngine = &engine;
    Weather(true, 0.0f, 0.0f);
    testing::internal::CaptureStdout();
    EXPECT_EQ(window.FluxCalculation(), NSWchData::kPivotFailure);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Erreur NWindData::FluxCalculation = 19991\n"), std::string::npos) << printed;
    const NMessageList& errors = engine.GetErrors();
    ASSERT_EQ(errors.GetCount(), 1);
    EXPECT_NE(std::string(errors.GetAt(0)->line.GetText()).find("19991 : NWindData::FluxCalculation 1"),
              std::string::npos);
}

}  // namespace
