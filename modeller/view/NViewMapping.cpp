// The view mapping's scales and conversions.

#include "modeller/view/NViewMapping.h"

#include <cmath>

namespace {

// Keeps an empty world extent or a zero scale from dividing by zero, and a value that is
// an integer in float from truncating to the integer below.
constexpr float kExtentGuard = 5e-5f;
constexpr float kScaleGuard = 5e-6f;
constexpr float kRoundOffset = 5e-7f;

float Stored(int v) {
    return static_cast<float>(v) + kRoundOffset;
}

// A zero scale counts as negative.
float WithSignOf(float magnitude, float signSource) {
    return signSource > 0 ? magnitude : -magnitude;
}

// The cast drops the fraction toward zero, so 12.7 gives 12 and -12.7 gives -12. The value must
// fit an int, as converting a float outside that range is undefined.
int Truncated(float v) {
    return static_cast<int>(v);
}

}  // namespace

void NViewMapping::SetWindowRange(float originX, float originY, float extentX, float extentY) {
    m_worldOrigin[0] = originX;
    m_worldOrigin[1] = originY;
    m_worldExtent[0] = extentX;
    m_worldExtent[1] = extentY;
}

// An extent may be negative: its sign passes into the scale, which turns that axis round.
void NViewMapping::SetViewportRange(float originX, float originY, float extentX, float extentY) {
    m_deviceOrigin[0] = originX;
    m_deviceOrigin[1] = originY;
    m_deviceExtent[0] = extentX;
    m_deviceExtent[1] = extentY;
}

void NViewMapping::SetWindowOrigin(int x, int y) {
    m_worldOrigin[0] = Stored(x);
    m_worldOrigin[1] = Stored(y);
}

void NViewMapping::SetWindowExtent(int x, int y) {
    m_worldExtent[0] = Stored(x);
    m_worldExtent[1] = Stored(y);
}

void NViewMapping::SetViewportOrigin(int x, int y) {
    m_deviceOrigin[0] = Stored(x);
    m_deviceOrigin[1] = Stored(y);
}

void NViewMapping::SetViewportExtent(int x, int y) {
    m_deviceExtent[0] = Stored(x);
    m_deviceExtent[1] = Stored(y);
}

// The setters leave the old scales in place, so this must run after the last change of extent or
// mode and before a conversion. A change of origin alone needs no new scales, because the
// conversions read the origins directly.
void NViewMapping::UpdateScales() {
    for (int a = 0; a < 2; ++a) m_scale[a] = m_deviceExtent[a] / (m_worldExtent[a] + kExtentGuard);
    if (m_mode == kIsotropic) {
        // Both axes take the smaller magnitude and keep their own sign. With world extents of 10
        // and device extents of 200 and -100, the scales are close to 20 and -10 and become about
        // 10 and -10.
        if (std::fabs(m_scale[1]) <= std::fabs(m_scale[0])) {
            m_scale[0] = WithSignOf(std::fabs(m_scale[1]), m_scale[0]);
        } else {
            m_scale[1] = WithSignOf(std::fabs(m_scale[0]), m_scale[1]);
        }
    }
    // This follows the isotropic step so that the inverses belong to the final scales. A scale of
    // zero gives about 200000 instead of a division by zero.
    for (int a = 0; a < 2; ++a) m_inverseScale[a] = 1.0f / (m_scale[a] + kScaleGuard);
    m_needsUpdate = false;
}

float NViewMapping::ToDeviceCoord(int axis, float v) const {
    // With world origin 0 and extent 10, device origin 20 and extent 200, the value 5 lands just
    // under 120.
    return (v - m_worldOrigin[axis]) * m_scale[axis] + m_deviceOrigin[axis];
}

float NViewMapping::ToWorldCoord(int axis, float v) const {
    return (v - m_deviceOrigin[axis]) * m_inverseScale[axis] + m_worldOrigin[axis];
}

platform::ui::NPoint NViewMapping::ToDevicePoint(const platform::ui::NPoint& p) const {
    return {Truncated(ToDeviceCoord(0, static_cast<float>(p.x)) + kRoundOffset),
            Truncated(ToDeviceCoord(1, static_cast<float>(p.y)) + kRoundOffset)};
}

platform::ui::NRect NViewMapping::ToDeviceRect(const platform::ui::NRect& r) const {
    // The two corners are converted independently and not sorted, so a negative scale gives a
    // rectangle whose left exceeds its right or whose top exceeds its bottom.
    const platform::ui::NPoint a = ToDevicePoint({r.left, r.top});
    const platform::ui::NPoint b = ToDevicePoint({r.right, r.bottom});
    return {a.x, a.y, b.x, b.y};
}

platform::ui::NPoint NViewMapping::ToWorldPoint(const platform::ui::NPoint& p) const {
    return {Truncated(ToWorldCoord(0, static_cast<float>(p.x)) + kRoundOffset),
            Truncated(ToWorldCoord(1, static_cast<float>(p.y)) + kRoundOffset)};
}

platform::ui::NRect NViewMapping::ToWorldRect(const platform::ui::NRect& r) const {
    const platform::ui::NPoint a = ToWorldPoint({r.left, r.top});
    const platform::ui::NPoint b = ToWorldPoint({r.right, r.bottom});
    return {a.x, a.y, b.x, b.y};
}
