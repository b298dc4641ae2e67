// Mouse steps of the orbit camera, its fit to a polygon set and its matrix and planes.
#include "modeller/view/NOrbitCamera.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRotationPerPixel = 0.5f;
constexpr float kZoomPerPixel = 0.1f;
constexpr float kPanPerPixel = 0.05f;
constexpr float kRotationLimit = 360.0f;
constexpr float kFitRotation = 30.0f;
constexpr float kFitDistanceFactor = 3.0f;
constexpr float kEmptyDistance = 50.0f;
// A set whose shown faces have no extent (one point) is looked at from this distance.
constexpr float kPointDistance = 1.0f;
constexpr float kNearFactor = 0.01f;
constexpr float kPi = 3.14159265358979f;

float Wrapped(float degrees) {
    return degrees < -kRotationLimit || degrees > kRotationLimit ? 0.0f : degrees;
}

}  // namespace

void NOrbitCamera::MouseDown(int x, int y) {
    m_lastX = static_cast<float>(x);
    m_lastY = static_cast<float>(y);
}

void NOrbitCamera::MouseMove(int buttons, int x, int y) {
    const int dx = x - static_cast<int>(m_lastX);
    const int dy = y - static_cast<int>(m_lastY);
    m_lastX = static_cast<float>(x);
    m_lastY = static_cast<float>(y);
    if (buttons & kCameraLeftButton) {
        rotationX = Wrapped(rotationX + dy * kRotationPerPixel);
        rotationY = Wrapped(rotationY + dx * kRotationPerPixel);
    } else if (buttons & kCameraRightButton) {
        distance = std::max(distance - dy * kZoomPerPixel, kMinDistance);
    } else if (buttons & kCameraMiddleButton) {
        panX += dx * kPanPerPixel;
        panY -= dy * kPanPerPixel;
    }
}

void NOrbitCamera::FitToPolygonSet(const NPolyMesh3D& set) {
    float low[3] = {100000.0f, 100000.0f, 100000.0f};
    float high[3] = {-100000.0f, -100000.0f, -100000.0f};
    bool any = false;
    for (const NIndexedListItem& face : set.Faces) {
        if (!IsFaceShown(face)) continue;
        for (int32_t index : face.Indexes) {
            const NVec3* point = set.Points.GetAt(index);
            if (!point) continue;
            const float p[3] = {point->x, point->y, point->z};
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], p[axis]);
                high[axis] = std::max(high[axis], p[axis]);
            }
            any = true;
        }
    }
    rotationX = kFitRotation;
    rotationY = kFitRotation;
    if (!any) {
        distance = kEmptyDistance;
        panX = panY = panZ = 0.0f;
        m_radius = 0.0f;
    } else {
        float largest = 0.0f;
        float squares = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const float side = high[axis] - low[axis];
            largest = std::max(largest, side);
            squares += side * side;
        }
        m_radius = std::sqrt(squares) / 2.0f;
        // Three times the largest side, or farther when the box's sphere would not fit the
        // field of view: the building is seen whole from any side.
        const float sphereFit = m_radius / std::sin(kFieldOfView / 2.0f * kPi / 180.0f);
        distance = largest > 0.0f ? std::max(kFitDistanceFactor * largest, sphereFit) : kPointDistance;
        panX = -(high[0] + low[0]) / 2.0f;
        panY = -(high[1] + low[1]) / 2.0f;
        panZ = -(high[2] + low[2]) / 2.0f;
    }
    m_fitPan[0] = panX;
    m_fitPan[1] = panY;
    m_fitPan[2] = panZ;
}

NMatrix4 NOrbitCamera::ModelViewMatrix() const {
    NMatrix4 matrix;
    matrix.Translate(0.0f, 0.0f, -distance);
    matrix.Rotate(rotationX, 1.0f, 0.0f, 0.0f);
    matrix.Rotate(rotationY, 0.0f, 1.0f, 0.0f);
    matrix.Rotate(-90.0f, 1.0f, 0.0f, 0.0f);
    matrix.Translate(panX, panY, panZ);
    return matrix;
}

float NOrbitCamera::NearPlane() const {
    return std::max(distance, kMinDistance) * kNearFactor;
}

float NOrbitCamera::FarPlane() const {
    // Panning moves the building off the axis: its farthest point stays within the
    // distance, the box's radius and how far the pan has gone from the fit.
    const float dx = panX - m_fitPan[0];
    const float dy = panY - m_fitPan[1];
    const float dz = panZ - m_fitPan[2];
    const float drift = std::sqrt(dx * dx + dy * dy + dz * dz);
    return 2.0f * (std::max(distance, kMinDistance) + m_radius + drift) + 1.0f;
}
