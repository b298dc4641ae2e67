// The glazing layer sandwich: the beam solve of single and double glazing, the
// working copy that keeps the element's layers as given, the split of the
// absorbed radiation, blending, layer searches, the recomputation key and the
// diffuse integration over the sky and the ground.
#include <gtest/gtest.h>

#include "modeller/thermal/NSWchData.h"

namespace {

using T = NExchangeData::Term;

NExchangeData Pane(float transmittance, float absorptance, float resistance = 0.0f) {
    NExchangeData layer(0);
    layer.SetSide(0, transmittance, absorptance);
    layer.SetSide(1, transmittance, absorptance);
    layer.SetResistance(resistance);
    return layer;
}

NExchangeData Clear() {
    NExchangeData layer(0);
    layer.Reset();
    return layer;
}

double SideBalance(const NSWchData& s, const NSystemRecord& r, int side) {
    double sum = r.data.GetTerm(side, T::T0) + r.data.GetTerm(side, T::T1);
    for (int i = 0; i < s.GetLayerCount(); ++i) sum += s.GetLayer(i).GetTerm(side, T::T8);
    return sum;
}

TEST(GlazingSandwich, BeamSolveOfSingleAndDoubleGlazing) {
    // A single pane at normal incidence: its front absorptance is its share.
    NSWchData single;
    single.AddLayer(Pane(0.8f, 0.1f));
    NSystemRecord r;
    ASSERT_EQ(single.SolveAtIncidence(1.0f, 1.0f, r), 0);
    EXPECT_NEAR(r.data.GetTerm(0, T::T0), 0.8, 1e-6);
    EXPECT_NEAR(r.data.GetTerm(0, T::T1), 0.1, 1e-6);
    EXPECT_NEAR(single.GetLayer(0).GetTerm(0, T::T8), 0.1, 1e-6);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(r.data.GetTerm(side, T::T3), 0.0f);
        EXPECT_EQ(r.data.GetTerm(side, T::T4), 0.0f);
    }

    // Two clear panes with their inter-reflections: T = t^2 / (1 - r^2), and the
    // absorbed shares, reflection and transmission add up to 1 on each side.
    NSWchData twin;
    twin.AddLayer(Pane(0.88f, 0.05f, 0.01f));
    twin.AddLayer(Pane(0.88f, 0.05f, 0.01f));
    ASSERT_EQ(twin.SolveAtIncidence(1.0f, 1.0f, r), 0);
    EXPECT_NEAR(r.data.GetTerm(0, T::T0), 0.88 * 0.88 / (1.0 - 0.07 * 0.07), 1e-5);
    for (int side = 0; side < 2; ++side) EXPECT_NEAR(SideBalance(twin, r, side), 1.0, 1e-5);
    // The front pane absorbs more than the back one, which only sees what passed.
    EXPECT_GT(twin.GetLayer(0).GetTerm(0, T::T8), twin.GetLayer(1).GetTerm(0, T::T8));
    EXPECT_NEAR(twin.GetLayer(0).GetTerm(0, T::T8), twin.GetLayer(1).GetTerm(1, T::T8), 1e-6);
    EXPECT_NEAR(r.data.GetResistance(), 0.02, 1e-7);
    // A clear layer between the panes changes nothing and absorbs nothing.
    NSWchData spaced;
    spaced.AddLayer(Pane(0.88f, 0.05f));
    spaced.AddLayer(Clear());
    spaced.AddLayer(Pane(0.88f, 0.05f));
    NSystemRecord rs;
    ASSERT_EQ(spaced.SolveAtIncidence(1.0f, 1.0f, rs), 0);
    EXPECT_NEAR(rs.data.GetTerm(0, T::T0), r.data.GetTerm(0, T::T0), 1e-6);
    EXPECT_EQ(spaced.GetLayer(1).GetTerm(0, T::T8), 0.0f);
    EXPECT_NEAR(spaced.GetLayer(2).GetTerm(0, T::T8), twin.GetLayer(1).GetTerm(0, T::T8), 1e-6);
}

TEST(GlazingSandwich, ObliqueBeamAttenuatesOnlyTheWorkingCopy) {
    NSWchData s;
    s.AddLayer(Pane(0.88f, 0.05f));
    s.AddLayer(Pane(0.88f, 0.05f));
    NSystemRecord first;
    NSystemRecord second;
    ASSERT_EQ(s.SolveAtIncidence(0.5f, 1.0f, first), 0);
    ASSERT_EQ(s.SolveAtIncidence(0.5f, 1.0f, second), 0);
    for (int side = 0; side < 2; ++side)
        for (int term = T::T0; term <= T::T4; ++term)
            EXPECT_EQ(first.data.GetTerm(side, term), second.data.GetTerm(side, term));
    EXPECT_EQ(s.GetLayer(0).GetTerm(0, T::T0), 0.88f);
    for (int side = 0; side < 2; ++side) EXPECT_NEAR(SideBalance(s, first, side), 1.0, 1e-5);
    NSystemRecord normal;
    ASSERT_EQ(s.SolveAtIncidence(1.0f, 1.0f, normal), 0);
    EXPECT_LT(first.data.GetTerm(0, T::T0), normal.data.GetTerm(0, T::T0));
}

TEST(GlazingSandwich, StacksWithoutAnythingToSolve) {
    // Only a clear layer: the copy keeps none, the result is transparent and
    // the derived totals D1 to D4 are 0.
    NSWchData clear;
    clear.AddLayer(Clear());
    NSystemRecord r;
    for (float& d : r.derived[0]) d = 9.0f;
    ASSERT_EQ(clear.SolveAtIncidence(1.0f, 1.0f, r), 0);
    EXPECT_EQ(r.data.GetTerm(0, T::T0), 1.0f);
    for (int k = NSystemRecord::D1; k <= NSystemRecord::D4; ++k) EXPECT_EQ(r.derived[0][k], 0.0f);
    // A sun behind the element gives the transparent record without a solve.
    NSWchData pane;
    pane.GetOrientation().tilt = 90.0f;
    pane.GetOrientation().Compute();
    pane.AddLayer(Pane(0.8f, 0.1f));
    ASSERT_EQ(pane.SolveBeam(180.0f, 10.0f, r), 0);
    EXPECT_EQ(r.data.GetTerm(1, T::T0), 1.0f);
    EXPECT_EQ(pane.GetLayer(0).GetTerm(0, T::T8), 0.0f);
}

TEST(GlazingSandwich, AbsorbedSplitBetweenTheSides) {
    // Three layers whose middle one is massive: its own share goes half to each side.
    NSWchData s;
    s.AddLayer(Clear());
    NExchangeData massive = Pane(0.5f, 0.3f, 0.1f);
    massive.SetSecond(1.0f);
    s.AddLayer(massive);
    s.AddLayer(Clear());
    s.GetLayer(1).SetTerm(0, T::T8, 0.3f);
    s.GetLayer(1).SetTerm(1, T::T8, 0.2f);
    NSystemRecord r;
    r.data = Pane(0.5f, 0.3f);
    s.SplitAbsorbed(r);
    EXPECT_NEAR(r.derived[0][NSystemRecord::D3], 0.15, 1e-6);
    EXPECT_NEAR(r.derived[0][NSystemRecord::D4], 0.15, 1e-6);
    EXPECT_NEAR(r.derived[1][NSystemRecord::D3], 0.1, 1e-6);

    // No massive layer: each share divides by the conductances to both faces;
    // a front layer without resistance sends all its share to the front.
    NSWchData twin;
    twin.AddLayer(Pane(0.8f, 0.1f, 0.0f));
    twin.AddLayer(Pane(0.8f, 0.1f, 0.2f));
    twin.GetLayer(0).SetTerm(0, T::T8, 0.1f);
    twin.GetLayer(1).SetTerm(0, T::T8, 0.08f);
    twin.AddLayer(Pane(0.8f, 0.1f, 0.0f));
    r.data = Pane(0.5f, 0.3f);
    twin.SplitAbsorbed(r);
    const double cf = 1.0 / (0.1 + 5e-7);  // layer 1: half its own resistance either way
    EXPECT_NEAR(r.derived[0][NSystemRecord::D3], 0.1 * 1.0 + 0.08 * 0.5, 1e-5);
    EXPECT_NEAR(r.derived[0][NSystemRecord::D4], 0.08 * cf / (2 * cf) + 0.1 * 0.0, 2e-5);
    EXPECT_NEAR(r.derived[0][NSystemRecord::D1], 0.5 + 0.04, 1e-4);

    // A fully reflecting system has no derived totals at all.
    NSystemRecord mirror;
    mirror.data = Pane(0.0f, 0.0f);
    for (float* D : mirror.derived)
        for (int k = 0; k < NSystemRecord::kDerivedCount; ++k) D[k] = 1.0f;
    twin.SplitAbsorbed(mirror);
    for (float* D : mirror.derived)
        for (int k = 0; k < NSystemRecord::kDerivedCount; ++k) EXPECT_EQ(D[k], 0.0f);
}

TEST(GlazingSandwich, BlendSearchesAndKey) {
    NSystemRecord a;
    a.data = Pane(0.8f, 0.1f);
    NSystemRecord b;
    b.data = Pane(0.4f, 0.3f);
    NSystemRecord kept = a;
    NSWchData::Blend(kept, b, 0.995f);
    EXPECT_EQ(kept.data.GetTerm(0, T::T0), 0.8f);
    NSWchData::Blend(a, b, 0.5f);
    EXPECT_NEAR(a.data.GetTerm(0, T::T0), 0.6, 1e-6);
    EXPECT_NEAR(a.data.GetTerm(1, T::T2), 0.2, 1e-6);

    NSWchData s;
    EXPECT_EQ(s.FirstActiveLayer(), NSWchData::kNone);
    s.AddLayer(Clear());
    NExchangeData scattering = Pane(0.5f, 0.1f);
    scattering.SetTerm(1, T::T4, 0.2f);
    s.AddLayer(scattering);
    NExchangeData massive = Pane(0.5f, 0.1f);
    massive.SetSecond(2.0f);
    s.AddLayer(massive);
    s.AddLayer(Clear());
    EXPECT_EQ(s.FirstActiveLayer(), 1);
    EXPECT_EQ(s.LastActiveLayer(), 2);
    EXPECT_EQ(s.FirstMassiveLayer(), 2);
    EXPECT_EQ(s.LastMassiveLayer(), 2);
    EXPECT_EQ(s.FirstScatteringLayer(), 1);
    EXPECT_TRUE(s.HasScatteringLayers());
    s.DropClearLayers();
    EXPECT_EQ(s.GetLayerCount(), 2);

    NSWchData fresh;
    fresh.AddLayer(Pane(0.8f, 0.1f));
    EXPECT_FALSE(fresh.IsUpToDate(4, 4));  // the added layer is changed
    fresh.SetKey(4, 4);
    EXPECT_TRUE(fresh.IsUpToDate(4, 4));
    EXPECT_FALSE(fresh.IsUpToDate(5, 4));
    NSystemRecord r;
    ASSERT_EQ(fresh.SolveAtIncidence(1.0f, 1.0f, r), 0);
    EXPECT_TRUE(fresh.IsUpToDate(4, 4));  // the absorbed shares are results
    fresh.GetLayer(0).SetSide(0, 0.7f, 0.1f);
    EXPECT_FALSE(fresh.IsUpToDate(4, 4));
    NSWchData copy;
    copy.CopyFrom(fresh);
    copy.SetKey(4, 4);
    EXPECT_TRUE(copy.IsUpToDate(4, 4));
}

NSWchData& Stack(NSWchData& s, float tilt, std::initializer_list<NExchangeData> layers) {
    s.GetOrientation().tilt = tilt;
    s.GetOrientation().Compute();
    for (const NExchangeData& layer : layers) s.AddLayer(layer);
    return s;
}

TEST(GlazingSandwich, DiffuseOfClearGlazing) {
    const struct {
        const char* name;
        float tilt;
    } cases[] = {{"vertical", 90.0f}, {"tilted", 45.0f}, {"roof light", 0.0f}, {"facing down", 180.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NSWchData s;
        Stack(s, c.tilt, {Pane(0.88f, 0.05f, 0.01f), Pane(0.88f, 0.05f, 0.01f)});
        ASSERT_EQ(s.ComputeDiffuse(), 0);
        const NSystemRecord& r = s.GetSystem();
        for (int side = 0; side < 2; ++side) {
            const float t = r.data.GetTerm(side, T::T5);
            const float a = r.data.GetTerm(side, T::T6);
            const float rf = r.data.GetTerm(side, T::T7);
            // Oblique rays pass less than the normal one, but not much less.
            EXPECT_LT(t, r.data.GetTerm(side, T::T0));
            EXPECT_GT(t, 0.85f * r.data.GetTerm(side, T::T0));
            EXPECT_GT(rf, r.data.GetTerm(side, T::T1));
            EXPECT_GT(a, 0.0f);
            EXPECT_NEAR(t + a + rf, 1.0, 1e-6);
            EXPECT_NEAR(r.derived[side][NSystemRecord::D2], t + 0.5 * a, 1e-6);
            // The absorbed parts split the absorbed diffuse radiation.
            EXPECT_NEAR(r.derived[side][NSystemRecord::D5] + r.derived[side][NSystemRecord::D6], a, 1e-4);
        }
        // The element's layers are not attenuated by the integration.
        EXPECT_EQ(s.GetLayer(0).GetTerm(0, T::T0), 0.88f);
    }
}

TEST(GlazingSandwich, DiffuseSkyAndGroundByTheElementsView) {
    // A vertical element sees the upper half of its hemisphere as sky and the
    // lower half as ground: the two integrals of the same stack agree.
    NSWchData wall;
    Stack(wall, 90.0f, {Pane(0.8f, 0.1f)});
    ASSERT_EQ(wall.ComputeDiffuse(), 0);
    const NSystemRecord& sky = wall.GetDiffuseRecord(0, NSWchData::kSky);
    const NSystemRecord& ground = wall.GetDiffuseRecord(0, NSWchData::kGround);
    EXPECT_NEAR(sky.data.GetTerm(0, T::T5), ground.data.GetTerm(0, T::T5), 5e-3);
    EXPECT_NEAR(wall.GetSystem().data.GetTerm(0, T::T5),
                0.5 * (sky.data.GetTerm(0, T::T5) + ground.data.GetTerm(0, T::T5)), 1e-6);
    EXPECT_EQ(wall.GetSkyTerms()[0], sky.data.GetTerm(0, T::T5));
    EXPECT_EQ(wall.GetGroundTerms()[0], ground.data.GetTerm(0, T::T5));

    // A roof light sees only sky, an element facing down only ground.
    const struct {
        float tilt;
        int seen;
    } views[] = {{0.0f, NSWchData::kSky}, {180.0f, NSWchData::kGround}};
    for (const auto& v : views) {
        NSWchData s;
        Stack(s, v.tilt, {Pane(0.8f, 0.1f)});
        ASSERT_EQ(s.ComputeDiffuse(), 0);
        EXPECT_EQ(s.GetSystem().data.GetTerm(0, T::T5), s.GetDiffuseRecord(0, v.seen).data.GetTerm(0, T::T5));
    }
}

TEST(GlazingSandwich, DiffuseOfAFullyTransparentPane) {
    NSWchData s;
    Stack(s, 60.0f, {Clear()});
    ASSERT_EQ(s.ComputeDiffuse(), 0);
    for (int side = 0; side < 2; ++side) {
        EXPECT_FLOAT_EQ(s.GetSystem().data.GetTerm(side, T::T5), 1.0f);
        EXPECT_FLOAT_EQ(s.GetSystem().data.GetTerm(side, T::T6), 0.0f);
        EXPECT_FLOAT_EQ(s.GetSystem().derived[side][NSystemRecord::D5], 0.0f);
    }
}

TEST(GlazingSandwich, DiffuseComputedTwiceGivesTheSameTables) {
    NSWchData s;
    NExchangeData device = Pane(0.3f, 0.4f, 0.05f);
    device.SetFlags(device.GetFlags() | NExchangeData::kFlag0);
    Stack(s, 70.0f, {Pane(0.88f, 0.05f, 0.01f), device, Pane(0.88f, 0.05f, 0.01f)});
    ASSERT_EQ(s.ComputeDiffuse(), 0);
    NSystemRecord first[NSWchData::kConfigurationCount][NSWchData::kDiffuseRecordCount];
    for (int c = 0; c < NSWchData::kConfigurationCount; ++c)
        for (int k = 0; k < NSWchData::kDiffuseRecordCount; ++k) first[c][k] = s.GetDiffuseRecord(c, k);
    const NSystemRecord system = s.GetSystem();
    const int count = NSWchData::GetDiffuseCount();
    ASSERT_EQ(s.ComputeDiffuse(), 0);
    EXPECT_EQ(NSWchData::GetDiffuseCount(), count + 1);
    for (int c = 0; c < NSWchData::kConfigurationCount; ++c)
        for (int k = 0; k < NSWchData::kDiffuseRecordCount; ++k)
            for (int side = 0; side < 2; ++side)
                for (int term = T::T0; term <= T::T7; ++term)
                    EXPECT_EQ(s.GetDiffuseRecord(c, k).data.GetTerm(side, term), first[c][k].data.GetTerm(side, term));
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < NSystemRecord::kDerivedCount; ++k)
            EXPECT_EQ(s.GetSystem().derived[side][k], system.derived[side][k]);
    // Taking the shading device out lets more through.
    EXPECT_GT(s.GetDiffuseRecord(NSWchData::kDevicesOut, NSWchData::kFront).data.GetTerm(0, T::T5),
              2.0f * s.GetDiffuseRecord(0, NSWchData::kFront).data.GetTerm(0, T::T5));
}

// A controller that always answers the same.
class FixedController : public NShadingController {
public:
    bool changed = false;
    float setting = 1.0f;
    bool HasChanged() override { return changed; }
    float ComputeSetting(double) override { return setting; }
};

TEST(GlazingSandwich, PropertiesFollowTheController) {
    NSWchData s;
    NExchangeData device = Pane(0.3f, 0.4f, 0.05f);
    device.SetFlags(device.GetFlags() | NExchangeData::kFlag0);
    Stack(s, 90.0f, {Pane(0.88f, 0.05f, 0.01f), device});
    FixedController controller;
    s.SetController(&controller);
    NSystemRecord beam, sky, diffuse;
    const int count = NSWchData::GetDiffuseCount();
    const struct {
        float setting;
        int configuration;
    } cases[] = {{1.0f, 0}, {0.0f, NSWchData::kDevicesOut}};
    for (const auto& c : cases) {
        controller.setting = c.setting;
        ASSERT_EQ(s.ComputeProperties(0.0, 0.0f, 0.0f, true, beam, sky, diffuse), 0);
        EXPECT_FLOAT_EQ(diffuse.data.GetTerm(0, T::T5),
                        s.GetDiffuseRecord(c.configuration, NSWchData::kFront).data.GetTerm(0, T::T5));
        EXPECT_FLOAT_EQ(sky.data.GetTerm(0, T::T5),
                        s.GetDiffuseRecord(c.configuration, NSWchData::kSky).data.GetTerm(0, T::T5));
    }
    // The beam with the device out is the single pane's.
    EXPECT_NEAR(beam.data.GetTerm(0, T::T0), 0.88, 1e-5);
    // The tables are computed once, and again when the controller says so.
    EXPECT_EQ(NSWchData::GetDiffuseCount(), count + 1);
    controller.changed = true;
    ASSERT_EQ(s.ComputeProperties(0.0, 0.0f, 0.0f, false, beam, sky, diffuse), 0);
    EXPECT_EQ(NSWchData::GetDiffuseCount(), count + 2);
    EXPECT_EQ(beam.data.GetTerm(0, T::T0), 1.0f);  // no sun: the transparent record
}

}  // namespace
