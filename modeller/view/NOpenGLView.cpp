// The 3D view's frames: outlines in the colours of the type codes (or black and white),
// filled and lit faces through the GLU tessellator, the camera's matrix and planes.
#include "modeller/view/NOpenGLView.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

namespace {

// Raised by every view created; a view's timer id is the value it raised it to.
int g_timerIdCounter = 0;

// Black-and-white lines are black over a background lighter than this.
constexpr float kDarkBackground = 0.1f;
constexpr float kBlackAndWhiteFace = 0.85f;
// The last component 1 makes this a point rather than a direction; at this distance its rays are
// almost parallel.
constexpr GLfloat kFillLightPosition[] = {0.0f, 0.0f, -1000000.0f, 1.0f};
constexpr GLfloat kFillAmbient[] = {0.6f, 0.6f, 0.6f, 1.0f};

#ifndef CALLBACK
#define CALLBACK
#endif
using NTessCallback = void(CALLBACK*)();

void CALLBACK TessVertex(void* data) {
    // The data is the address given to gluTessVertex or the one returned by TessCombine; both
    // point at three GLdouble.
    glVertex3dv(static_cast<const GLdouble*>(data));
}

// A vertex the tessellator makes where edges cross; kept until the face is done.
void CALLBACK TessCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* polygonData) {
    // The vector that TessellateFace hands to gluTessBeginPolygon.
    auto* extra = static_cast<std::vector<std::vector<GLdouble>>*>(polygonData);
    // Each vertex has its own heap block, so addresses already given out stay valid if the outer
    // vector grows.
    extra->push_back({coords[0], coords[1], coords[2]});
    *out = extra->back().data();
}

// Newell's normal: right for concave faces too.
NVec3 FaceNormal(const NPolyMesh3D& set, const NIndexedListItem& face) {
    // The result is not of unit length: a counter-clockwise unit square in the xy plane gives (0,
    // 0, 2), twice its area. The points are read unchecked, so HasAllPoints must have passed.
    float nx = 0.0f, ny = 0.0f, nz = 0.0f;
    const size_t n = face.Indexes.size();
    for (size_t k = 0; k < n; ++k) {
        const NVec3& a = set.Points[face.Indexes[k]];
        const NVec3& b = set.Points[face.Indexes[(k + 1) % n]];
        nx += (a.y - b.y) * (a.z + b.z);
        ny += (a.z - b.z) * (a.x + b.x);
        nz += (a.x - b.x) * (a.y + b.y);
    }
    return NVec3(nx, ny, nz);
}

// Every point of the face exists (the set's invariant, checked before drawing).
bool HasAllPoints(const NPolyMesh3D& set, const NIndexedListItem& face) {
    for (int32_t index : face.Indexes)
        if (!set.Points.GetAt(index)) return false;
    return !face.Indexes.empty();
}

}  // namespace

NOpenGLView::NOpenGLView(platform::ui::NWindow& owner, int id) : NGLView(owner, id), m_timerId(++g_timerIdCounter) {
    m_tess = gluNewTess();
    // glBegin and glEnd already have the signatures these callbacks need, so the tessellator calls
    // them directly. It is made once and reused for each face.
    gluTessCallback(m_tess, GLU_TESS_BEGIN, reinterpret_cast<NTessCallback>(&glBegin));
    gluTessCallback(m_tess, GLU_TESS_END, reinterpret_cast<NTessCallback>(&glEnd));
    gluTessCallback(m_tess, GLU_TESS_VERTEX, reinterpret_cast<NTessCallback>(&TessVertex));
    // The DATA form also receives the polygon data, which is how TessCombine reaches the storage
    // of the current face.
    gluTessCallback(m_tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<NTessCallback>(&TessCombine));
    // Areas enclosed an even number of times become holes.
    gluTessProperty(m_tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
}

NOpenGLView::~NOpenGLView() {
    if (m_tess) gluDeleteTess(m_tess);
}

// The set is not owned and is read at each frame, so it must live until it is replaced. With null
// the camera is fitted to an empty set and frames show only the background.
void NOpenGLView::SetPolygonSet(NPolyMesh3D* set) {
    m_set = set;
    if (m_set) m_camera.FitToPolygonSet(*m_set);
    else m_camera.FitToPolygonSet(NPolyMesh3D());
    RequestFrame();
}

void NOpenGLView::RequestFrame() {
    // Nothing is drawn here. Several requests before the next timer tick cost a single frame.
    m_pending = true;
}

void NOpenGLView::OnTimer(int id) {
    if (id != m_timerId || !m_pending) return;
    // Without a context yet the frame stays pending for a later tick.
    if (!MakeCurrent()) return;
    DrawFrame();
    Swap();
    DoneCurrent();
    // Cleared only after a frame was drawn, so a failed MakeCurrent does not lose the request.
    m_pending = false;
}

void NOpenGLView::OnCreateContext() {
    glClearColor(m_background, m_background, m_background, 1.0f);
    glClearDepth(1.0);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets a later line pass where it has the same depth as what is already there.
    glDepthFunc(GL_LEQUAL);
    RequestFrame();
}

void NOpenGLView::OnResizeContext(int width, int height) {
    // Keeps the last usable size, so the aspect ratio never divides by zero.
    if (width < 1 || height < 1) return;
    m_width = width;
    m_height = height;
    // The frame buffer is new and empty.
    RequestFrame();
}

void NOpenGLView::OnMouse(const platform::ui::NMouseEvent& event) {
    if (event.action == platform::ui::NMouseAction::Down) {
        // A press only gives the camera its starting point; the picture changes with the moves
        // that follow.
        m_camera.MouseDown(event.x, event.y);
        return;
    }
    if (event.action != platform::ui::NMouseAction::Move) return;
    m_camera.MouseMove(event.buttons, event.x, event.y);
    RequestFrame();
}

void NOpenGLView::DrawFrame() {
    glClearColor(m_background, m_background, m_background, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (m_width < 1 || m_height < 1) return;
    glViewport(0, 0, m_width, m_height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The cast avoids integer division: 800 by 600 must give 1.333, not 1.
    gluPerspective(NOrbitCamera::kFieldOfView, static_cast<double>(m_width) / m_height, m_camera.NearPlane(),
                   m_camera.FarPlane());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The filled styles' light sits in eye space, far along the line of sight.
    glLightfv(GL_LIGHT0, GL_POSITION, kFillLightPosition);
    glLoadMatrixf(m_camera.ModelViewMatrix().m);
    // Checked after the clear, so an empty set still wipes the previous picture.
    if (!m_set || m_set->Faces.empty()) return;

    const bool blackAndWhite = m_blackAndWhite != 0.0f;
    // In black and white, a background of 0.5 gives black lines and one of 0.05 gives white ones.
    const bool black = blackAndWhite && m_background > kDarkBackground;
    const bool white = blackAndWhite && !black;
    switch (m_drawStyle) {
        case kDrawOutlines:
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            DrawOutlines(black, white);
            break;
        case kDrawOutlinesFilledMode:
            // Polygon mode does not affect line loops, so the outlines look the same as in the
            // style above.
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
            DrawOutlines(black, white);
            break;
        case kDrawFilled:
        case kDrawFilledWithOutlines:
            DrawFilledFaces();
            // Edges read best in black over the faces, whatever the background.
            if (m_drawStyle == kDrawFilledWithOutlines) DrawOutlines(true, false);
            break;
        default:
            break;
    }
}

void NOpenGLView::DrawOutlines(bool black, bool white) {
    // With lighting on, the plain glColor values would not reach the lines directly.
    glDisable(GL_LIGHTING);
    // White stands unless black replaces it here or a type colour replaces it for each face.
    glColor3f(1.0f, 1.0f, 1.0f);
    if (black) glColor3f(0.0f, 0.0f, 0.0f);
    for (const NIndexedListItem& face : m_set->Faces) {
        if (!IsFaceShown(face) || !HasAllPoints(*m_set, face)) continue;
        if (!black && !white) {
            const NGLColour colour = GetTypeCodeColour(face.TypeCode);
            glColor3f(colour.r, colour.g, colour.b);
        }
        glBegin(GL_LINE_LOOP);
        for (int32_t index : face.Indexes) {
            const NVec3& p = m_set->Points[index];
            glVertex3f(p.x, p.y, p.z);
        }
        glEnd();
    }
}

void NOpenGLView::DrawFilledFaces() {
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_FLAT);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kFillAmbient);
    // Back sides are lit with the reversed normal, so the winding of a face does not leave it
    // dark.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    // Chosen before the enable below, because enabling copies the current colour into the selected
    // material parameters at once.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    // Face normals arrive with a length that depends on the face's area, and lighting needs unit
    // length.
    glEnable(GL_NORMALIZE);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    // Faces sit a little behind their own outlines.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    const bool blackAndWhite = m_blackAndWhite != 0.0f;
    for (const NIndexedListItem& face : m_set->Faces) {
        // Fewer than three points enclose no area. The point check must come before
        // TessellateFace, which indexes without checking.
        if (!IsFaceShown(face) || face.Indexes.size() < 3 || !HasAllPoints(*m_set, face)) continue;
        if (blackAndWhite) {
            glColor3f(kBlackAndWhiteFace, kBlackAndWhiteFace, kBlackAndWhiteFace);
        } else {
            const NGLColour colour = GetTypeCodeColour(face.TypeCode);
            glColor3f(colour.r, colour.g, colour.b);
        }
        TessellateFace(face);
    }
    // Switched off again so that a following outline pass and the next frame start without them.
    // The light itself stays enabled, which has no effect while lighting is off.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
}

void NOpenGLView::TessellateFace(const NIndexedListItem& face) {
    const NVec3 normal = FaceNormal(*m_set, face);
    // The current normal holds for all vertices the callbacks emit for this face.
    glNormal3f(normal.x, normal.y, normal.z);
    // Filled completely before any address is taken: the tessellator keeps pointers into it until
    // gluTessEndPolygon, so it must not reallocate after that.
    std::vector<GLdouble> coords;
    coords.reserve(face.Indexes.size() * 3);
    for (int32_t index : face.Indexes) {
        const NVec3& p = m_set->Points[index];
        coords.insert(coords.end(), {p.x, p.y, p.z});
    }
    std::vector<std::vector<GLdouble>> extra;
    extra.reserve(face.Indexes.size() * 2);
    // Gives the tessellator the same normal as the lighting, so it need not work out its own and
    // the triangles keep the face's orientation.
    gluTessNormal(m_tess, normal.x, normal.y, normal.z);
    gluTessBeginPolygon(m_tess, &extra);
    gluTessBeginContour(m_tess);
    // The same address serves as the coordinates to read and as the data passed back to
    // TessVertex.
    for (size_t k = 0; k < face.Indexes.size(); ++k) gluTessVertex(m_tess, &coords[k * 3], &coords[k * 3]);
    gluTessEndContour(m_tess);
    // The triangles are emitted by this call at the latest, so coords and extra must still be
    // alive here.
    gluTessEndPolygon(m_tess);
}
