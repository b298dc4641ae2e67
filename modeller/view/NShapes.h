// The shapes a drawing holds: lines, polylines (the curves of the charts, with their own
// mapping from sample index and value to plot coordinates), rectangles with an optional
// text, disks and texts.
#pragma once

#include "base/NString.h"
#include "modeller/view/NShape.h"

#include <vector>

class NFloatVector;

class NShpLine : public NShape {
public:
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override;

    platform::ui::NPoint from;
    platform::ui::NPoint to;

    void Draw(platform::ui::NPainter& painter, const NViewMapping& mapping) const override;
    bool HitTest(const platform::ui::NPoint&) const override { return true; }
};

struct NCurvePoint {
    float x = 0;
    float y = 0;
};

class NShpPolyLine : public NShape {
public:
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override;

    static constexpr int kDefaultCountLimit = 32000;

    NShpPolyLine();

    std::vector<NCurvePoint>& Points() { return m_points; }
    const std::vector<NCurvePoint>& Points() const { return m_points; }
    int GetFirstIndex() const { return m_firstIndex; }
    void SetFirstIndex(int first) { m_firstIndex = first; }
    int GetCountLimit() const { return m_countLimit; }
    void SetCountLimit(int limit) { m_countLimit = limit; }
    NViewMapping& CurveMapping() { return m_curveMapping; }
    const NViewMapping& CurveMapping() const { return m_curveMapping; }

    // Hidden, or fewer than two points, draws nothing.
    void Draw(platform::ui::NPainter& painter, const NViewMapping& mapping) const override;
    bool HitTest(const platform::ui::NPoint&) const override { return true; }

    // One point per value, its y the plot ordinate of the value; the x stay as they were.
    void SetValues(const NFloatVector& values);
    void SetPoint(int i, float value);
    // Point i's x becomes the plot abscissa of index i.
    void ComputeDeviceAbscissas();
    void SetViewport(const platform::ui::NPoint& topLeft, const platform::ui::NPoint& bottomRight);
    void SetWindow(float x0, float y0, float x1, float y1);

private:
    std::vector<NCurvePoint> m_points;
    int m_firstIndex = 0;
    int m_countLimit = kDefaultCountLimit;
    NViewMapping m_curveMapping;
};

class NRectWithTextShape : public NShape {
public:
    platform::ui::NRect rect;
    NString text;
    bool frame = false;

    // Inside the normalised rectangle, right and bottom edges excluded.
    bool HitTest(const platform::ui::NPoint& point) const override;
};

class NShpRectangle : public NRectWithTextShape {
public:
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override;

    bool verticalText = false;

    // With a text and the frame flag the rectangle itself gives way to a frame around the text.
    void Draw(platform::ui::NPainter& painter, const NViewMapping& mapping) const override;
};

class NShpDisk : public NShape {
public:
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override;

    platform::ui::NPoint centre;
    int radius = 0;

    void Draw(platform::ui::NPainter& painter, const NViewMapping& mapping) const override;
    bool HitTest(const platform::ui::NPoint&) const override { return true; }
};

class NShpText : public NRectWithTextShape {
public:
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override;

    // 0 left (top), 2 right (bottom), 6 centred.
    int horizontalAlign = 0;
    int verticalAlign = 0;

    void Draw(platform::ui::NPainter& painter, const NViewMapping& mapping) const override;
};
