// NViewMapping: the mapping between a picture's world coordinates (metres, degrees, watts)
// and device pixels, with independent or equal scales on the two axes. Single precision.
#pragma once

#include "platform/ui/NUiTypes.h"

class NViewMapping {
public:
    static constexpr int kIndependentScales = 1000;
    static constexpr int kIsotropic = 1001;
    // The curve frames of the charts; behaves as the independent scales.
    static constexpr int kCurveFrame = 1002;

    int GetMode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }

    // Each value is stored as the float value + 5e-7; the scales are not recomputed.
    void SetWindowOrigin(int x, int y);
    void SetWindowExtent(int x, int y);
    void SetViewportOrigin(int x, int y);
    void SetViewportExtent(int x, int y);

    // Real origins and extents, stored as they are; the scales are not recomputed.
    void SetWindowRange(float originX, float originY, float extentX, float extentY);
    void SetViewportRange(float originX, float originY, float extentX, float extentY);

    void UpdateScales();
    bool NeedsUpdate() const { return m_needsUpdate; }

    // axis 0 is x, 1 is y; unrounded.
    float ToDeviceCoord(int axis, float v) const;
    float ToWorldCoord(int axis, float v) const;
    // Coordinates truncated toward zero after adding 5e-7.
    platform::ui::NPoint ToDevicePoint(const platform::ui::NPoint& p) const;
    platform::ui::NRect ToDeviceRect(const platform::ui::NRect& r) const;
    platform::ui::NPoint ToWorldPoint(const platform::ui::NPoint& p) const;
    platform::ui::NRect ToWorldRect(const platform::ui::NRect& r) const;

    float GetScale(int axis) const { return m_scale[axis]; }
    float GetInverseScale(int axis) const { return m_inverseScale[axis]; }
    float GetWindowOrigin(int axis) const { return m_worldOrigin[axis]; }
    float GetWindowExtent(int axis) const { return m_worldExtent[axis]; }
    float GetViewportOrigin(int axis) const { return m_deviceOrigin[axis]; }
    float GetViewportExtent(int axis) const { return m_deviceExtent[axis]; }

private:
    int m_mode = kIndependentScales;
    float m_worldOrigin[2] = {0, 0};
    float m_worldExtent[2] = {0, 0};
    float m_deviceOrigin[2] = {0, 0};
    float m_deviceExtent[2] = {0, 0};
    bool m_needsUpdate = true;
    float m_scale[2] = {1, 1};
    float m_inverseScale[2] = {1, 1};
};
