// Materials: law table evaluation, its mean over an interval, law names and copies.
#include "modeller/view/CMaterial.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a material from a list of points. The count is set first because SetPoint writes to an
// existing index, and the slopes are computed last because they depend on the finished points.
CMaterial WithConductivity(std::initializer_list<NLawPoint> points) {
    CMaterial m;
    m.ConductivityTable().SetCount(static_cast<int>(points.size()));
    int i = 0;
    for (const NLawPoint& p : points) m.ConductivityTable().SetPoint(i++, p.x, p.y);
    m.UpdateLawSlopes();
    return m;
}

TEST(CMaterial, NewMaterialHoldsItsDefaults) {
    std::unique_ptr<NDrawRoot> object(CMaterial::kRuntimeClass.CreateObject());
    // The cast proves that the record creates a real CMaterial. The pointer is borrowed; object
    // keeps ownership.
    auto* m = dynamic_cast<CMaterial*>(object.get());
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->GetName().GetText(), "Defaut");
    EXPECT_EQ(m->GetColour(), 0xA8A8A8u);
    ASSERT_NE(m->GetBrush(), nullptr);
    EXPECT_EQ(m->GetBrush()->colour, 0xA8A8A8u);
    EXPECT_EQ(m->GetCode(), 3001);
    EXPECT_EQ(m->GetKind(), 3);
    EXPECT_STREQ(m->GetLawName().GetText(), "4");
    EXPECT_STREQ(m->GetConductivityText().GetText(), "1.75");
    EXPECT_STREQ(m->GetDensityText().GetText(), "2000");
    EXPECT_STREQ(m->GetCapacityText().GetText(), "1000");
    EXPECT_STREQ(m->GetExtraText(0).GetText(), "0.9");
    EXPECT_STREQ(m->GetExtraText(1).GetText(), "0.9");
    EXPECT_EQ(m->ConductivityTable().GetCount(), 0);
    EXPECT_EQ(m->GetConductivityFromLaw(5), 0.0f) << "an empty table has no value";
    std::unique_ptr<NDrawRoot> list(CMaterialList::kRuntimeClass.CreateObject());
    ASSERT_NE(dynamic_cast<CMaterialList*>(list.get()), nullptr);
    EXPECT_EQ(static_cast<CMaterialList*>(list.get())->GetCount(), 0);
}

TEST(CMaterial, TableIsHeldAtItsEndsAndLinearBetween) {
    // The slope is (2 - 1) / (10 - 0) = 0.1, so x = 5 gives 1 + 5 * 0.1 = 1.5. At -5 and 20 the
    // end values 1 and 2 are held, with no extrapolation.
    const CMaterial m = WithConductivity({{0, 1}, {10, 2}});
    const struct {
        float x;
        float expected;
    } cases[] = {{-5, 1}, {0, 1}, {5, 1.5f}, {10, 2}, {20, 2}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(m.GetConductivityFromLaw(c.x), c.expected) << c.x;
    }
    // There are as many slopes as points, although two points enclose a single interval; slope 0
    // belongs to the interval that starts at point 0.
    EXPECT_EQ(m.ConductivityTable().GetSlopeCount(), 2);
    EXPECT_FLOAT_EQ(m.ConductivityTable().GetSlope(0), 0.1f);

    CMaterial capacity;
    capacity.CapacityTable().SetCount(3);
    capacity.CapacityTable().SetPoint(0, 0, 1000);
    capacity.CapacityTable().SetPoint(1, 10, 2000);
    capacity.CapacityTable().SetPoint(2, 20, 1000);
    capacity.UpdateLawSlopes();
    // On the falling part the slope is -100, so 15 gives 2000 - 5 * 100 = 1500.
    EXPECT_FLOAT_EQ(capacity.GetCapacityFromLaw(15), 1500);
    EXPECT_FLOAT_EQ(capacity.GetCapacityFromLaw(20), 1000);
}

TEST(CMaterial, MeanConductivityIsTheTrapezoidIntegralOverTheLength) {
    // The divisor is the length argument, not b - a, and the integral keeps its sign: from 10 to 0
    // it is -15, and -15 / 10 = -1.5. For the tiny interval at 3 the exact mean is 1.3 * 0.00005 /
    // 10 = 6.5e-6, which is 0 within the tolerance. The last row is (2.5 * (2 + 3) / 2 + 2.5 * (3
    // + 2.5) / 2) / 5 = 2.625.
    const CMaterial m = WithConductivity({{0, 1}, {5, 3}, {10, 2}});
    const CMaterial line = WithConductivity({{0, 1}, {10, 2}});
    const struct {
        const CMaterial* material;
        float a, b, length, expected;
    } cases[] = {
        {&line, 0, 10, 10, 1.5f},
        {&line, 10, 0, 10, -1.5f},
        {&line, 3, 3.00005f, 10, 0},
        {&line, -10, 0, 10, 1},       // held at the first value
        {&m, 0, 10, 10, 2.25f},       // (5*(1+3)/2 + 5*(3+2)/2) / 10, through the inner point
        {&m, 2.5f, 7.5f, 5, 2.625f},   // values 2, 3, 2.5 at 2.5, 5, 7.5
    };
    for (const auto& c : cases) {
        // No row expects -99, so a call that left the result unwritten would fail.
        float result = -99;
        c.material->GetMeanConductivity(c.a, c.b, c.length, result);
        EXPECT_NEAR(result, c.expected, 1e-5f) << c.a << ".." << c.b;
    }
}

TEST(CMaterial, CorrelationTitlesBecomeLawNames) {
    // The whole title must match: "Correlation Yin" lacks the ending of the listed title and is
    // stored unchanged, as is "TABLE".
    const struct {
        const char* given;
        const char* stored;
    } cases[] = {
        {"Air immobile (Nu=1)", "Law1"},     {"Correlation de McGregor", "Law2"},
        {"Correlation Yin & al.", "Law3"},   {"Correlation Zhao & al.", "Law4"},
        {"TABLE", "TABLE"},                   {"Correlation Yin", "Correlation Yin"},
    };
    for (const auto& c : cases) {
        CMaterial m;
        m.SetLawName(c.given);
        EXPECT_STREQ(m.GetLawName().GetText(), c.stored);
    }
}

TEST(CMaterial, CopyTakesKindTextsTablesAndColour) {
    CMaterial source = WithConductivity({{0, 1}, {1, 2}, {2, 4}, {3, 8}});
    source.SetName("Brique");
    source.SetKind(1);
    source.SetConductivityText("0.5");
    source.SetDensityText("1800");
    source.SetCapacityText("840");
    source.SetExtraText(1, "0.7");
    source.SetLawName("Correlation de McGregor");
    source.SetColour(0x123456);
    source.CapacityTable().SetCount(2);
    source.CapacityTable().SetPoint(1, 5, 6);
    source.UpdateLawSlopes();

    // The target starts with a one-point table of its own, so points left over from before the
    // copy would show in the count or in the values.
    CMaterial copy = WithConductivity({{0, 9}});
    copy.Copy(source);
    EXPECT_STREQ(copy.GetName().GetText(), "Brique");
    EXPECT_EQ(copy.GetKind(), 1);
    EXPECT_STREQ(copy.GetConductivityText().GetText(), "0.5");
    EXPECT_STREQ(copy.GetDensityText().GetText(), "1800");
    EXPECT_STREQ(copy.GetCapacityText().GetText(), "840");
    EXPECT_STREQ(copy.GetExtraText(1).GetText(), "0.7");
    // The source had already turned the title into its short name, and that stored name is what
    // arrives.
    EXPECT_STREQ(copy.GetLawName().GetText(), "Law2");
    ASSERT_EQ(copy.ConductivityTable().GetCount(), 4);
    EXPECT_FLOAT_EQ(copy.ConductivityTable().GetPoint(3).y, 8);
    // Between (2, 4) and (3, 8) the slope is 4, so 2.5 gives 4 + 0.5 * 4 = 6. UpdateLawSlopes is
    // not called on the copy: it must be ready for evaluation straight after Copy.
    EXPECT_FLOAT_EQ(copy.GetConductivityFromLaw(2.5f), 6);
    EXPECT_EQ(copy.CapacityTable().GetCount(), 2);
    EXPECT_EQ(copy.GetColour(), 0x123456u);
    ASSERT_NE(copy.GetPen(), nullptr);
    // Colours are compared through the pointers, so the test does not depend on whether the two
    // materials share a pen.
    EXPECT_EQ(copy.GetPen()->colour, source.GetPen()->colour);
    EXPECT_EQ(copy.GetBrush()->colour, source.GetBrush()->colour);
}

}  // namespace
