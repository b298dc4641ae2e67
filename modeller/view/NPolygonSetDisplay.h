// How the 3D views show a polygon set: the colour of each type code, showing and hiding
// faces by kind, and the small drawing helpers (axes, lines, a 4 x 4 matrix).
#pragma once

#include "geometry/NRL3D.h"

// Face kinds that the viewer shows and hides as groups; 7 (a polygon no object uses)
// is never touched by them.
constexpr int kFirstShownKind = 0;
constexpr int kLastShownKind = 6;

struct NGLColour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

// The drawing colour of a face's type code; a code not in the table draws in
// (1, 0.65, 0.65).
NGLColour GetTypeCodeColour(int typeCode);

// A face is drawn when its shown value is not 0.
inline bool IsFaceShown(const NIndexedListItem& face) {
    return face.Value != 0;
}
// Every face of that kind becomes shown (1) or hidden (0); the points stay.
void ShowPolygonsOfKind(NPolyMesh3D& set, int kind, bool flag);

// A column-major 4 x 4 matrix as OpenGL loads it, constructed as the identity.
struct NMatrix4 {
    NMatrix4();
    float m[16];
    // this = this x other.
    void Multiply(const NMatrix4& other);
    void Translate(float x, float y, float z);
    // About the axis (x, y, z) of unit length, by degrees.
    void Rotate(float degrees, float x, float y, float z);
    // The transformed point (w = 1).
    NVec3 Apply(const NVec3& point) const;
};

// In the current GL context. The axes: red to (x, 0, 0), green to (0, y, 0), blue to
// (0, 0, z), drawn without lighting; lighting comes back when it was on.
void DrawAxes(float x, float y, float z);
void DrawLine(float x1, float y1, float z1, float x2, float y2, float z2);
