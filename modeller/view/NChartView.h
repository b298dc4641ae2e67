// NChartView: the window that shows a chart (or any drawing) double-buffered, filling its
// client area, and lets the user drag a marker over it. The marker is one of the chart's
// shapes: moving it paints the picture again with the marker on top.
#pragma once

#include "modeller/view/CDrawObject.h"
#include "platform/ui/NWindow.h"

#include <memory>

class NShpRectangle;

class NChartView : public platform::ui::NWindow {
public:
    // The view owns the drawing.
    explicit NChartView(std::unique_ptr<CDrawObject> chart, platform::ui::NWindow* owner = nullptr);
    ~NChartView() override;

    CDrawObject& Chart() { return *m_chart; }
    NShpRectangle* GetMarker() const { return m_marker; }
    bool IsDragging() const { return m_dragging; }

protected:
    void OnPaint(platform::ui::NPainter& painter) override;
    void OnMouse(const platform::ui::NMouseEvent& event) override;

private:
    platform::ui::NPoint ToWorld(int x, int y) const;
    void PlaceMarker(const platform::ui::NPoint& world);

    std::unique_ptr<CDrawObject> m_chart;
    std::unique_ptr<platform::ui::NMemoryBitmap> m_backBuffer;
    NShpRectangle* m_marker = nullptr;
    bool m_dragging = false;
    platform::ui::NPoint m_dragStart;
    platform::ui::NPoint m_dragEnd;
};
