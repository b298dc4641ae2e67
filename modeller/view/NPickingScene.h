// The 3D viewer's picking test: a scene of standard solids drawn in the selection mode
// at a click, and the text naming what was hit.
#pragma once

#include "modeller/view/NViewerCommands.h"

class GLUquadric;

// Names of the solids in the selection buffer.
constexpr int kPickSphere = 1;
constexpr int kPickCone = 2;
constexpr int kPickCube = 3;
constexpr int kPickCylinder = 4;
constexpr int kPickTorus = 5;
constexpr int kPickTeapot = 6;
constexpr int kPickDisk = 7;

// "Success: Selected Sphere." ... for the names 1 to 7, else "Error - Nothing was
// clicked on!".
const char* GetPickResultText(int name);

// Draws the test scene in the current context: the quadric's style, orientation and
// normals follow the state. The sphere is white; every other solid is followed by its
// axes.
void DrawPickingScene(GLUquadric* quadric, const NViewerState& state);

struct NPickResult {
    int hits = 0;
    // The first name of the first hit; 0 without a hit.
    int name = 0;
};

// In the current context, over a viewport of that size: the scene in the selection mode
// under a pick matrix of 2 x 2 pixels at (x, y), y measured from the bottom.
NPickResult PickInScene(GLUquadric* quadric, const NViewerState& state, int x, int y, int width, int height,
                        float aspect);
