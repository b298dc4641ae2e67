// The view mapping: scales of both modes, the guards of an empty extent, and conversions
// that truncate toward zero.
#include "modeller/view/NViewMapping.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::NPoint;
using platform::ui::NRect;

NViewMapping UnitToDevice(int mode, int worldX, int worldY) {
    NViewMapping m;
    m.SetMode(mode);
    m.SetWindowOrigin(0, 0);
    m.SetWindowExtent(worldX, worldY);
    m.SetViewportOrigin(0, 0);
    m.SetViewportExtent(100, 50);
    m.UpdateScales();
    return m;
}

TEST(ViewMapping, NewMappingHasUnitScalesUntilUpdated) {
    NViewMapping m;
    EXPECT_EQ(m.GetMode(), NViewMapping::kIndependentScales);
    EXPECT_TRUE(m.NeedsUpdate());
    EXPECT_FLOAT_EQ(m.GetScale(0), 1);
    EXPECT_FLOAT_EQ(m.GetInverseScale(1), 1);
    m.SetViewportExtent(100, 50);
    EXPECT_FLOAT_EQ(m.GetScale(0), 1) << "the plain setters leave the scales";
}

TEST(ViewMapping, ScalesByMode) {
    struct Case {
        int mode;
        int worldX, worldY;
        float scaleX, scaleY;
    };
    const Case cases[] = {
        {NViewMapping::kIndependentScales, 1, 1, 99.995f, 49.9975f},
        {NViewMapping::kCurveFrame, 1, 1, 99.995f, 49.9975f},
        {NViewMapping::kIsotropic, 1, 1, 49.9975f, 49.9975f},
        // The guard keeps an empty extent finite: about 20000 device units per world unit.
        {NViewMapping::kIndependentScales, 0, 0, 100 * 19802.0f, 50 * 19802.0f},
    };
    for (const Case& c : cases) {
        const NViewMapping m = UnitToDevice(c.mode, c.worldX, c.worldY);
        EXPECT_NEAR(m.GetScale(0), c.scaleX, c.scaleX * 1e-4) << c.mode << " " << c.worldX;
        EXPECT_NEAR(m.GetScale(1), c.scaleY, c.scaleY * 1e-4) << c.mode << " " << c.worldX;
        EXPECT_NEAR(m.GetInverseScale(0), 1 / c.scaleX, 1e-4 / c.scaleX);
        EXPECT_FALSE(m.NeedsUpdate());
    }
}

TEST(ViewMapping, IsotropicKeepsTheSignOfEachAxis) {
    NViewMapping m;
    m.SetMode(NViewMapping::kIsotropic);
    m.SetWindowExtent(1, -1);
    m.SetViewportExtent(100, 50);
    m.UpdateScales();
    EXPECT_NEAR(m.GetScale(0), 49.9975f, 0.01f);
    EXPECT_NEAR(m.GetScale(1), -50.0025f, 0.01f) << "|-50.0025| is the larger, so y keeps it";
    m.SetWindowExtent(-1, 1);
    m.UpdateScales();
    EXPECT_NEAR(m.GetScale(0), -49.9975f, 0.01f);
    EXPECT_NEAR(m.GetScale(1), 49.9975f, 0.01f);
}

TEST(ViewMapping, PointsAndRectanglesTruncateTowardZero) {
    const NViewMapping m = UnitToDevice(NViewMapping::kIndependentScales, 1, 1);
    EXPECT_EQ(m.ToDevicePoint({1, 1}), (NPoint{99, 49}));
    EXPECT_EQ(m.ToDeviceRect({0, 0, 1, 1}), (NRect{0, 0, 99, 49}));
    EXPECT_NEAR(m.ToDeviceCoord(0, 0.5f), 49.9975f, 1e-3);

    NViewMapping shifted;
    shifted.SetWindowOrigin(-3, 7);
    shifted.SetWindowExtent(10, 10);
    shifted.SetViewportOrigin(20, 40);
    shifted.SetViewportExtent(100, 100);
    shifted.UpdateScales();
    // The device origin goes back to the world origin; -3 truncates toward zero.
    EXPECT_EQ(shifted.ToWorldPoint({20, 40}), (NPoint{-2, 7}));
    EXPECT_EQ(shifted.ToWorldPoint({70, 90}), (NPoint{2, 12}));
    EXPECT_NEAR(shifted.ToWorldCoord(1, 140), 17.0f, 1e-3);
}

}  // namespace
