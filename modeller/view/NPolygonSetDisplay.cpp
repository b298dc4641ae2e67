// Colours by type code, show and hide by kind, axes and lines, and the matrix of the
// 3D views' camera.
#include "modeller/view/NPolygonSetDisplay.h"

#include <GL/gl.h>

#include <cmath>

namespace {

// Provides the 3D views with colours looked up by type code, the shown flag of faces, a matrix for
// the camera and line drawing in the current context. The matrix steps multiply on the right, so
// the step called last acts first on a point given to Apply. DrawAxes builds on DrawLine and
// changes the current colour.
struct NTypeCodeColour {
    int typeCode;
    NGLColour colour;
};

constexpr NTypeCodeColour kTypeCodeColours[] = {
    {0, {1.0f, 1.0f, 1.0f}},   {1, {0.0f, 0.0f, 0.0f}},    {6, {0.75f, 0.75f, 0.0f}},  {7, {1.0f, 1.0f, 0.0f}},
    {8, {0.5f, 0.5f, 0.0f}},   {9, {0.5f, 0.0f, 0.5f}},    {10, {1.0f, 0.0f, 1.0f}},   {12, {0.0f, 1.0f, 1.0f}},
    {13, {1.0f, 0.0f, 0.0f}},  {14, {0.5f, 0.0f, 0.0f}},   {15, {0.0f, 0.5f, 0.0f}},   {16, {0.0f, 1.0f, 0.0f}},
    {17, {0.8f, 0.6f, 0.4f}},  {20, {0.0f, 0.0f, 1.0f}},   {21, {0.0f, 0.0f, 0.5f}},   {22, {0.5f, 0.5f, 1.0f}},
    {23, {0.25f, 0.25f, 0.5f}},
};
constexpr NGLColour kOtherTypeCodeColour = {1.0f, 0.65f, 0.65f};

constexpr float kPi = 3.14159265358979f;

}  // namespace

NGLColour GetTypeCodeColour(int typeCode) {
    for (const NTypeCodeColour& entry : kTypeCodeColours)
        if (entry.typeCode == typeCode) return entry.colour;
    return kOtherTypeCodeColour;
}

// Only the flags change here; a frame has to be requested separately for the views to show it.
void ShowPolygonsOfKind(NPolyMesh3D& set, int kind, bool flag) {
    for (NIndexedListItem& face : set.Faces)
        if (face.Kind == kind) face.Value = flag ? 1 : 0;
}

NMatrix4::NMatrix4() {
    // Indexes 0, 5, 10 and 15 form the diagonal.
    for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

void NMatrix4::Multiply(const NMatrix4& other) {
    // The product is gathered apart because each sum needs the old values of m, and other may be
    // this same matrix.
    float out[16];
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * other.m[column * 4 + k];
            out[column * 4 + row] = sum;
        }
    for (int i = 0; i < 16; ++i) m[i] = out[i];
}

void NMatrix4::Translate(float x, float y, float z) {
    NMatrix4 t;
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    Multiply(t);
}

// The axis must have length 1, or the result also distorts. With -90 degrees about x, c is 0 and s
// is -1, so m[6] is -1 and m[9] is 1: the point (0, 0, 1) goes to (0, 1, 0), which turns z upwards
// on the screen.
void NMatrix4::Rotate(float degrees, float x, float y, float z) {
    const float a = degrees * kPi / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float k = 1.0f - c;
    NMatrix4 r;
    r.m[0] = x * x * k + c;
    r.m[1] = y * x * k + z * s;
    r.m[2] = x * z * k - y * s;
    r.m[4] = x * y * k - z * s;
    r.m[5] = y * y * k + c;
    r.m[6] = y * z * k + x * s;
    r.m[8] = x * z * k + y * s;
    r.m[9] = y * z * k - x * s;
    r.m[10] = z * z * k + c;
    Multiply(r);
}

NVec3 NMatrix4::Apply(const NVec3& p) const {
    // The bottom row is left out: translations and rotations keep it at 0, 0, 0, 1, so no division
    // by w is needed.
    return NVec3(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                 m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
}

void DrawAxes(float x, float y, float z) {
    // With lighting on, the lines would take their colour from the material and not from
    // glColor3f. Blue stays the current colour afterwards.
    const bool lighting = glIsEnabled(GL_LIGHTING) == GL_TRUE;
    glDisable(GL_LIGHTING);
    glColor3f(1.0f, 0.0f, 0.0f);
    DrawLine(0.0f, 0.0f, 0.0f, x, 0.0f, 0.0f);
    glColor3f(0.0f, 1.0f, 0.0f);
    DrawLine(0.0f, 0.0f, 0.0f, 0.0f, y, 0.0f);
    glColor3f(0.0f, 0.0f, 1.0f);
    DrawLine(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, z);
    if (lighting) glEnable(GL_LIGHTING);
}

// Opens its own glBegin pair, so it must not be called inside another one.
void DrawLine(float x1, float y1, float z1, float x2, float y2, float z2) {
    glBegin(GL_LINES);
    glVertex3f(x1, y1, z1);
    glVertex3f(x2, y2, z2);
    glEnd();
}
