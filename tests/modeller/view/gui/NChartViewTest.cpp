// The chart view: a wall drawing and a chart painted through the back buffer, the layer
// colours at the mapped rectangles, and the marker drag.
#include "NUiTestSupport.h"

#include "modeller/thermal/NMatrix.h"
#include "modeller/view/CChart.h"
#include "modeller/view/CWallDrawing.h"
#include "modeller/view/NChartView.h"
#include "modeller/view/NShapes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

using platform::ui::NPoint;

QColor PixelAt(NChartView& view, const NPoint& device) {
    const QImage image = view.ClientArea()->grab().toImage();
    return image.pixelColor(device.x, device.y);
}

TEST(ChartView, WallDrawingShowsTheLayerColours) {
    auto wall = std::make_unique<CWallDrawing>();
    wall->Rebuild();
    NChartView view(std::move(wall));
    view.SetTitle("Paroi");
    view.SetClientSize(600, 600);
    ASSERT_TRUE(uitest::ShowAndWait(view));
    const NViewMapping mapping = view.Chart().GetViewMapping();
    const struct {
        int worldX;
        int red, green, blue;
    } cases[] = {{130, 0x6E, 0x35, 0x35}, {678, 0x6E, 0x35, 0x35}, {690, 200, 200, 200},
                 {817, 200, 200, 200},  {828, 255, 255, 255},   {868, 255, 255, 255}};
    for (const auto& c : cases) {
        const NPoint device = mapping.ToDevicePoint({c.worldX, 850});
        const QColor colour = PixelAt(view, device);
        EXPECT_EQ(colour.red(), c.red) << c.worldX;
        EXPECT_EQ(colour.green(), c.green) << c.worldX;
        EXPECT_EQ(colour.blue(), c.blue) << c.worldX;
    }
    const NPoint leftEdge = mapping.ToDevicePoint({125, 850});
    EXPECT_GT(leftEdge.x, 60);
    EXPECT_NE(PixelAt(view, {leftEdge.x - 3, leftEdge.y}), QColor(0x6E, 0x35, 0x35)) << "nothing left of the wall";
    uitest::SaveScreenshot(view, "wall_drawing");
}

TEST(ChartView, ChartWithCurvesAndMarkerDrag) {
    SetChartLayoutDefaults();
    auto chart = std::make_unique<CChart>(1002, 1000, 1000, true, true);
    const NPoint topLeft = chart->GetFrameTopLeft();
    const NPoint bottomRight = chart->GetFrameBottomRight();
    for (int c = 1; c < 4; ++c) {
        NShpPolyLine* curve = chart->Curve(c);
        NFloatVector values(169);
        for (int i = 0; i < 169; ++i) values[i] = 20.0f + 10.0f / c * std::sin(6.2831853f * i / 24.0f + c);
        curve->SetWindow(0, 0, 168, 40);
        curve->SetViewport(topLeft, bottomRight);
        curve->SetValues(values);
        curve->ComputeDeviceAbscissas();
        curve->SetVisible(true);
    }
    NChartView view(std::move(chart));
    view.SetTitle("Flux");
    view.SetClientSize(700, 700);
    ASSERT_TRUE(uitest::ShowAndWait(view));
    uitest::SaveScreenshot(view, "chart");

    const int shapesBefore = view.Chart().GetShapeCount();
    QTest::mousePress(view.ClientArea(), Qt::LeftButton, Qt::NoModifier, QPoint(350, 350));
    ASSERT_NE(view.GetMarker(), nullptr) << "a press on empty space still adds a marker";
    EXPECT_EQ(view.Chart().GetShapeCount(), shapesBefore + 1);
    const NViewMapping mapping = view.Chart().GetViewMapping();
    const NPoint world = {static_cast<int>(mapping.ToWorldCoord(0, 350) + 5e-7f),
                          static_cast<int>(mapping.ToWorldCoord(1, 350) + 5e-7f)};
    EXPECT_EQ(view.GetMarker()->rect.left, world.x - 20);
    EXPECT_EQ(view.GetMarker()->rect.bottom, world.y + 20);
    QTest::mouseMove(view.ClientArea(), QPoint(420, 300));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.GetMarker()->rect.left, static_cast<int>(mapping.ToWorldCoord(0, 420) + 5e-7f) - 20);
    uitest::SaveScreenshot(view, "chart_marker");
    const QColor marker = PixelAt(view, {420, 300});
    EXPECT_EQ(marker, QColor(255, 0, 0)) << "the marker is painted on top";
    QTest::mouseRelease(view.ClientArea(), Qt::LeftButton, Qt::NoModifier, QPoint(420, 300));
    EXPECT_FALSE(view.IsDragging());
}

}  // namespace
