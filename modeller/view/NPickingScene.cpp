// The picking test's solids: sphere, cone, cylinder and disk from GLU quadrics; cube,
// torus and teapot from freeglut, initialised once before its first shape.
#include "modeller/view/NPickingScene.h"

#include "modeller/view/NPolygonSetDisplay.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>

namespace {

// Draws a fixed set of solids and finds which one lies under a click. PickInScene sets up a narrow
// view round the click, runs DrawPickingScene in selection mode and reads the name in the first
// hit record, which GetPickResultText turns into a message. The kPick names link the three: each
// solid is drawn under its own name, and the same number indexes this table, so the texts must
// stay in the order of the names, with the failure text at 0.
constexpr const char* kPickTexts[] = {
    "Error - Nothing was clicked on!", "Success: Selected Sphere.", "Success: Selected Cone.",
    "Success: Selected Cube.",         "Success: Selected Cylinder.", "Success: Selected Torus.",
    "Success: Selected Teapot.",       "Success: Selected Disk.",
};

// One name is on the stack at a time, so a hit record takes 4 entries and the 7 solids need at
// most 28 of these 64.
constexpr int kSelectBufferSize = 64;
constexpr double kPickFieldOfView = 45.0;
constexpr double kPickNear = 1.0;
constexpr double kPickFar = 425.0;
// The scene stands this far in front of the eye, inside the pick's near and far planes.
constexpr float kSceneDistance = 12.0f;
constexpr float kAxisLength = 2.0f;

// freeglut draws only once initialised, and initialising needs the X display Qt uses.
bool FreeglutReady() {
    // The static is set once and its answer is kept, even when false. The display is checked first
    // because glutInit ends the process when it cannot open one.
    static const bool ready = [] {
        if (!std::getenv("DISPLAY")) return false;
        int argc = 1;
        char name[] = "mervan";
        char* argv[] = {name, nullptr};
        glutInit(&argc, argv);
        return true;
    }();
    return ready;
}

GLenum QuadricStyle(int drawStyle) {
    switch (drawStyle) {
        case 2: return GLU_FILL;
        case 3: return GLU_POINT;
        case 4: return GLU_SILHOUETTE;
        default: return GLU_LINE;
    }
}

}  // namespace

const char* GetPickResultText(int name) {
    return name >= kPickSphere && name <= kPickDisk ? kPickTexts[name] : kPickTexts[0];
}

void DrawPickingScene(GLUquadric* quadric, const NViewerState& state) {
    gluQuadricDrawStyle(quadric, QuadricStyle(state.drawStyle));
    gluQuadricOrientation(quadric, state.quadricOrientation == 1 ? GLU_INSIDE : GLU_OUTSIDE);
    gluQuadricNormals(quadric, state.quadricNormals == 1 ? GLU_NONE : state.quadricNormals == 2 ? GLU_FLAT : GLU_SMOOTH);
    glInitNames();
    // glLoadName replaces the top of the name stack and is an error on an empty stack, so a
    // placeholder goes in first.
    glPushName(0);

    glColor3f(1.0f, 1.0f, 1.0f);
    glLoadName(kPickSphere);
    gluSphere(quadric, 0.25, 50, 50);

    glPushMatrix();
    glTranslatef(0.0f, 2.0f, 0.0f);
    // The axes are drawn before the name changes, so a click on an axis picks its solid too.
    const auto place = [](float x, float y, float z, int name, auto&& draw) {
        glPushMatrix();
        glTranslatef(x, y, z);
        glLoadName(name);
        draw();
        DrawAxes(kAxisLength, kAxisLength, kAxisLength);
        glPopMatrix();
    };
    place(-3.0f, 0.0f, 0.0f, kPickCone, [&] { gluCylinder(quadric, 1.0, 0.0, 2.0, 20, 10); });
    place(0.0f, 2.0f, 0.0f, kPickCylinder, [&] { gluCylinder(quadric, 0.5, 0.5, 2.0, 20, 10); });
    place(-2.0f, -2.0f, 0.0f, kPickDisk, [&] { gluDisk(quadric, 0.5, 1.0, 20, 4); });
    // These three have only a wire and a solid form here, so in the other styles they are not
    // drawn and cannot be picked.
    if ((state.drawStyle == 1 || state.drawStyle == 2) && FreeglutReady()) {
        const bool wire = state.drawStyle == 1;
        place(2.0f, 2.0f, 0.0f, kPickTeapot, [&] { wire ? glutWireTeapot(0.5) : glutSolidTeapot(0.5); });
        // The torus reaches 0.3 + 0.09 = 0.39 from its centre, so it fits in the disk's hole of
        // radius 0.5 at the same place.
        place(-2.0f, -2.0f, 0.0f, kPickTorus, [&] { wire ? glutWireTorus(0.09, 0.3, 10, 20) : glutSolidTorus(0.09, 0.3, 10, 20); });
        place(2.5f, 0.0f, 0.0f, kPickCube, [&] { wire ? glutWireCube(1.0) : glutSolidCube(1.0); });
    }
    glPopMatrix();
    glPopName();
}

// On return the viewport and both matrices still hold the pick's values, so a normal frame has to
// load its own.
NPickResult PickInScene(GLUquadric* quadric, const NViewerState& state, int x, int y, int width, int height,
                        float aspect) {
    NPickResult result;
    if (!quadric || width < 1 || height < 1) return result;
    GLuint buffer[kSelectBufferSize] = {};
    glViewport(0, 0, width, height);
    GLint viewport[4] = {0, 0, width, height};
    // The buffer must be given before selection mode is entered.
    glSelectBuffer(kSelectBufferSize, buffer);
    glRenderMode(GL_SELECT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The pick matrix has to precede the perspective, so that it narrows the finished projection
    // to the pixels at the click.
    gluPickMatrix(x, y, 2.0, 2.0, viewport);
    gluPerspective(kPickFieldOfView, aspect, kPickNear, kPickFar);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -kSceneDistance);
    DrawPickingScene(quadric, state);
    // Leaving selection mode returns the number of records, or -1 when the buffer overflowed; then
    // the name stays 0.
    result.hits = glRenderMode(GL_RENDER);
    // A hit record: name count, depth min, depth max, names.
    if (result.hits > 0 && buffer[0] > 0) result.name = static_cast<int>(buffer[3]);
    return result;
}
