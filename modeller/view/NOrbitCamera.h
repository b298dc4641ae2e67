// The orbit camera of a 3D view: turned with the left button, moved nearer or farther
// with the right one and panned with the middle one, fitted to the shown faces of a
// polygon set. Near and far planes follow the distance, so any building is seen whole.
#pragma once

#include "modeller/view/NPolygonSetDisplay.h"

// Mouse buttons as the views report them.
constexpr int kCameraLeftButton = 1;
constexpr int kCameraRightButton = 2;
constexpr int kCameraMiddleButton = 4;

class NOrbitCamera {
public:
    static constexpr float kFieldOfView = 20.0f;
    // The distance never gets below this, whatever the zoom.
    static constexpr float kMinDistance = 0.01f;

    // The buttons held and the pointer; the first pressed of left, right and middle acts.
    void MouseMove(int buttons, int x, int y);
    // The pointer where a button went down, so that the next move starts there.
    void MouseDown(int x, int y);

    // Both rotations 30 degrees, the pan on the centre of the shown faces' box and the
    // distance 3 times its largest side, or more when the box would not fit the field. A set without shown faces keeps the starting
    // distance and looks at the origin.
    void FitToPolygonSet(const NPolyMesh3D& set);

    // Translation (0, 0, -distance), rotation about x, about y, -90 degrees about x, pan.
    NMatrix4 ModelViewMatrix() const;
    float NearPlane() const;
    float FarPlane() const;

    float panX = -15.0f;
    float panY = 0.0f;
    float panZ = 0.0f;
    float distance = 50.0f;
    float rotationX = 0.0f;
    float rotationY = 0.0f;

private:
    float m_lastX = 0.0f;
    float m_lastY = 0.0f;
    // Radius of the fitted box and the pan that centred it.
    float m_radius = 0.0f;
    float m_fitPan[3] = {15.0f, 0.0f, 0.0f};
};
