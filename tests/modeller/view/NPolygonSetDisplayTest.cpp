// Colours by type code, show and hide by kind, the camera's matrix type and the orbit
// camera's mouse steps, fit and planes.
#include "modeller/view/NOrbitCamera.h"
#include "modeller/view/NPolygonSetDisplay.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds one triangle per kind, all on the same three points, so a face's index equals its
// position in the list. SetLastFaceKind acts on the face just appended and therefore has to follow
// its push_back.
NPolyMesh3D SetOfKinds(const std::vector<int>& kinds) {
    NPolyMesh3D set;
    set.Points.Append(NVec3(0, 0, 0));
    set.Points.Append(NVec3(1, 0, 0));
    set.Points.Append(NVec3(0, 1, 0));
    for (int kind : kinds) {
        set.Faces.push_back(NIndexedListItem{{0, 1, 2}});
        set.SetLastFaceKind(kind);
    }
    return set;
}

TEST(TypeCodeColour, FollowsTheTableAndDefaultsToPink) {
    // Codes -1 and 24 lie on either side of the listed ones and 11 lies among them, yet all three
    // give the same pink. Code 18 gives that colour too, so pink alone does not tell that a code
    // is unknown.
    const struct {
        int code;
        NGLColour colour;
    } cases[] = {{0, {1, 1, 1}},       {1, {0, 0, 0}},        {6, {0.75f, 0.75f, 0}}, {10, {1, 0, 1}},
                 {12, {0, 1, 1}},      {13, {1, 0, 0}},       {16, {0, 1, 0}},        {17, {0.8f, 0.6f, 0.4f}},
                 {18, {1, 0.65f, 0.65f}}, {23, {0.25f, 0.25f, 0.5f}}, {11, {1, 0.65f, 0.65f}},
                 {-1, {1, 0.65f, 0.65f}}, {24, {1, 0.65f, 0.65f}}};
    for (const auto& c : cases) {
        const NGLColour got = GetTypeCodeColour(c.code);
        EXPECT_FLOAT_EQ(got.r, c.colour.r) << c.code;
        EXPECT_FLOAT_EQ(got.g, c.colour.g) << c.code;
        EXPECT_FLOAT_EQ(got.b, c.colour.b) << c.code;
    }
}

TEST(ShowPolygonsOfKind, HidesAndShowsExactlyThatKind) {
    NPolyMesh3D set = SetOfKinds({3, 2, 3, 7, 6});
    ShowPolygonsOfKind(set, 3, false);
    // Kind 3 stands at indexes 0 and 2. Hiding sets Value to 0 and leaves the faces and points in
    // place, so indexes stay valid and showing the kind again needs no rebuild.
    const int expected[] = {0, 1, 0, 1, 1};
    for (int i = 0; i < set.GetFaceCount(); ++i) EXPECT_EQ(set.Faces[i].Value, expected[i]) << i;
    EXPECT_EQ(set.Points.GetCount(), 3);
    ShowPolygonsOfKind(set, 3, true);
    for (const NIndexedListItem& face : set.Faces) EXPECT_TRUE(IsFaceShown(face));
}

TEST(Matrix4, StartsAsIdentityAndComposesTransforms) {
    NMatrix4 m;
    // The ones at 0, 5, 10 and 15 are the diagonal of a 4 x 4 matrix.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i], (i == 0 || i == 5 || i == 10 || i == 15) ? 1.0f : 0.0f);
    m.Translate(1, 2, 3);
    m.Rotate(90, 0, 0, 1);
    // The transform added last acts on the point first: the rotation takes (1, 0, 0) to (0, 1, 0),
    // then the translation gives (1, 3, 3). In the other order the result would be (-2, 2, 3).
    const NVec3 p = m.Apply(NVec3(1, 0, 0));
    EXPECT_NEAR(p.x, 1.0f, 1e-6f);
    EXPECT_NEAR(p.y, 3.0f, 1e-6f);
    EXPECT_NEAR(p.z, 3.0f, 1e-6f);
}

TEST(OrbitCamera, MouseStepsTurnZoomAndPanByTheFirstButton) {
    struct Case {
        int buttons;
        int dx, dy;
        float rotX, rotY, distance, panX, panY;
    };
    // A new camera has distance 50 and panX -15. Rotation changes by 0.5 a pixel, with dy turning
    // x and dx turning y; distance by 0.1, so dy = 4 gives 49.6 and dy = -10 gives 51; pan by
    // 0.05, with panY against dy. When two buttons are held, left goes before right and right
    // before middle.
    const Case cases[] = {
        {kCameraLeftButton, 10, 4, 2.0f, 5.0f, 50.0f, -15.0f, 0.0f},
        {kCameraRightButton, 10, 4, 0.0f, 0.0f, 49.6f, -15.0f, 0.0f},
        {kCameraMiddleButton, 10, 4, 0.0f, 0.0f, 50.0f, -14.5f, -0.2f},
        {kCameraLeftButton | kCameraRightButton, 10, 4, 2.0f, 5.0f, 50.0f, -15.0f, 0.0f},
        {kCameraRightButton | kCameraMiddleButton, 0, -10, 0.0f, 0.0f, 51.0f, -15.0f, 0.0f},
        {0, 10, 4, 0.0f, 0.0f, 50.0f, -15.0f, 0.0f},
    };
    for (const Case& c : cases) {
        NOrbitCamera camera;
        // MouseDown sets the position from which the first move is measured.
        camera.MouseDown(100, 100);
        camera.MouseMove(c.buttons, 100 + c.dx, 100 + c.dy);
        EXPECT_FLOAT_EQ(camera.rotationX, c.rotX) << c.buttons;
        EXPECT_FLOAT_EQ(camera.rotationY, c.rotY) << c.buttons;
        EXPECT_NEAR(camera.distance, c.distance, 1e-4f) << c.buttons;
        EXPECT_FLOAT_EQ(camera.panX, c.panX) << c.buttons;
        EXPECT_FLOAT_EQ(camera.panY, c.panY) << c.buttons;
    }
}

TEST(OrbitCamera, ARotationLeavingPlusOrMinus360BecomesZero) {
    NOrbitCamera camera;
    camera.rotationX = 359.5f;
    camera.rotationY = -359.5f;
    camera.MouseDown(0, 0);
    camera.MouseMove(kCameraLeftButton, -1, 1);  // +0.5 on x, -0.5 on y: exactly 360 and -360
    EXPECT_FLOAT_EQ(camera.rotationX, 360.0f);
    EXPECT_FLOAT_EQ(camera.rotationY, -360.0f);
    // This move takes both angles beyond the limit, where they drop to 0 and do not wrap to a
    // remainder such as 0.5. Exactly 360 or -360 is still kept, as the step before shows.
    camera.MouseMove(kCameraLeftButton, -2, 2);
    EXPECT_FLOAT_EQ(camera.rotationX, 0.0f);
    EXPECT_FLOAT_EQ(camera.rotationY, 0.0f);
}

TEST(OrbitCamera, ZoomingNeverBringsTheDistanceToZero) {
    NOrbitCamera camera;
    camera.MouseDown(0, 0);
    // At 0.1 a pixel this move would take the distance from 50 to -9950. It has to stay positive,
    // because a perspective view needs a near plane above zero and in front of the target.
    camera.MouseMove(kCameraRightButton, 0, 100000);
    EXPECT_GT(camera.distance, 0.0f);
    EXPECT_GT(camera.NearPlane(), 0.0f);
    EXPECT_LT(camera.NearPlane(), camera.distance);
}

// The camera frames the largest side, whichever axis it lies on: the whole box lies in
// the field of view and between the planes.
TEST(OrbitCamera, FitsTheLargestSideOfTheShownFaces) {
    struct Case {
        NVec3 low, high;
        float largest;
    };
    const Case cases[] = {
        {NVec3(0, 0, 0), NVec3(10, 2, 3), 10.0f},
        {NVec3(0, 0, 0), NVec3(1, 800, 3), 800.0f},
        {NVec3(-5, -5, 0), NVec3(5, 5, 3000), 3000.0f},
        {NVec3(0, 0, 0), NVec3(4, 4, 3), 4.0f},
    };
    // Tangent of half the field of view, in radians: at depth d the view reaches d * halfField to
    // either side of its axis.
    const float halfField = std::tan(NOrbitCamera::kFieldOfView / 2.0f * 3.14159265f / 180.0f);
    for (const Case& c : cases) {
        NPolyMesh3D set;
        set.Points.Append(c.low);
        set.Points.Append(c.high);
        set.Points.Append(NVec3(5000, 5000, 5000));  // used only by a hidden face
        set.Faces.push_back(NIndexedListItem{{0, 1}});
        set.Faces.push_back(NIndexedListItem{{2, 0}});
        // Hiding the second face takes the point at 5000 out of the fit. If it counted, both the
        // pan and the distance would be far off.
        set.Faces[1].Value = 0;
        NOrbitCamera camera;
        camera.FitToPolygonSet(set);
        // The distance is held to a range of 3 to 6 times the largest side, which leaves the exact
        // factor open.
        EXPECT_GE(camera.distance, 3.0f * c.largest);
        EXPECT_LT(camera.distance, 6.0f * c.largest);
        EXPECT_FLOAT_EQ(camera.rotationX, 30.0f);
        EXPECT_FLOAT_EQ(camera.rotationY, 30.0f);
        // The pan is the negated centre of the box, which moves that centre to the origin before
        // the camera turns: the first box gives (-5, -1, -1.5).
        EXPECT_FLOAT_EQ(camera.panX, -(c.low.x + c.high.x) / 2);
        EXPECT_FLOAT_EQ(camera.panY, -(c.low.y + c.high.y) / 2);
        EXPECT_FLOAT_EQ(camera.panZ, -(c.low.z + c.high.z) / 2);
        const NMatrix4 view = camera.ModelViewMatrix();
        // The bits of corner pick low or high for x, y and z: corner 5 is binary 101, so high x,
        // low y, high z.
        for (int corner = 0; corner < 8; ++corner) {
            const NVec3 p((corner & 1) ? c.high.x : c.low.x, (corner & 2) ? c.high.y : c.low.y,
                          (corner & 4) ? c.high.z : c.low.z);
            const NVec3 eye = view.Apply(p);
            // The eye looks along its negative z axis, so depth is the negated z. The factor
            // 1.0001 below allows for rounding.
            const float depth = -eye.z;
            EXPECT_GT(depth, camera.NearPlane());
            EXPECT_LT(depth, camera.FarPlane());
            EXPECT_LE(std::fabs(eye.y), depth * halfField * 1.0001f);
            EXPECT_LE(std::fabs(eye.x), depth * halfField * 1.0001f);
        }
    }
}

TEST(OrbitCamera, ASetWithoutShownFacesGivesAnEmptySceneAtAPositiveDistance) {
    NPolyMesh3D set = SetOfKinds({2});
    set.Faces[0].Value = 0;
    // Covers a set whose one face is hidden and a set with nothing in it. The pan must come out as
    // zero although a new camera starts with panX at -15, so the fit has to reset it even when
    // there is nothing to frame.
    for (const NPolyMesh3D& s : {set, NPolyMesh3D()}) {
        NOrbitCamera camera;
        camera.FitToPolygonSet(s);
        EXPECT_GT(camera.distance, 0.0f);
        EXPECT_FLOAT_EQ(camera.panX, 0.0f);
        EXPECT_FLOAT_EQ(camera.panY, 0.0f);
        EXPECT_FLOAT_EQ(camera.panZ, 0.0f);
    }
}

// World z is up on screen: the model-view matrix turns it onto the eye's y axis.
TEST(OrbitCamera, ItsMatrixLooksAtThePanCentreWithZUp) {
    NOrbitCamera camera;
    camera.rotationX = camera.rotationY = 0.0f;
    camera.panX = -1.0f;
    camera.panY = -2.0f;
    camera.panZ = -3.0f;
    camera.distance = 10.0f;
    const NMatrix4 view = camera.ModelViewMatrix();
    // The pan carries (1, 2, 3) to the origin and the distance pushes it 10 back along the view
    // axis, hence z = -10.
    const NVec3 centre = view.Apply(NVec3(1, 2, 3));
    EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.z, -10.0f, 1e-5f);
    // One unit up in world z must show as one unit up on the eye's y axis.
    const NVec3 up = view.Apply(NVec3(1, 2, 4));
    EXPECT_NEAR(up.y, 1.0f, 1e-5f);
}

}  // namespace
