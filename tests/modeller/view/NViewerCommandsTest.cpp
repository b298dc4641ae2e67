// The viewer's commands on its state and on the faces of its set, without a window.
#include "modeller/view/NPolygonSetDisplay.h"
#include "modeller/view/NViewerCommands.h"

#include <gtest/gtest.h>

namespace {

NPolyMesh3D SetOfKinds(const std::vector<int>& kinds) {
    NPolyMesh3D set;
    set.Points.Append(NVec3(0, 0, 0));
    for (int kind : kinds) {
        set.Faces.push_back(NIndexedListItem{{0}});
        set.SetLastFaceKind(kind);
    }
    return set;
}

TEST(ViewerCommands, ANewViewerShowsEveryKindInOutlinesOnBlack) {
    const NViewerState state;
    for (int kind = 0; kind < 8; ++kind) EXPECT_TRUE(state.IsKindShown(kind)) << kind;
    EXPECT_EQ(state.drawStyle, 1);
    EXPECT_EQ(state.blackAndWhite, 0.0f);
    EXPECT_EQ(state.background, 0.0f);
    EXPECT_EQ(state.mouseMode, 9);
    EXPECT_FALSE(state.pick);
    EXPECT_EQ(state.quadricOrientation, 2);
    EXPECT_EQ(state.quadricNormals, 3);
    EXPECT_FLOAT_EQ(state.lineWidth, 0.05f);
}

TEST(ViewerCommands, AKindCommandHidesThatKindAndShowsItAgain) {
    NPolyMesh3D set = SetOfKinds({2, 3, 2, 7});
    NViewerState state;
    EXPECT_EQ(state.Apply(22323, &set), NViewerAction::Invalidate);
    EXPECT_FALSE(state.IsKindShown(2));
    EXPECT_EQ(state.usageLevel, 4);
    const int hidden[] = {0, 1, 0, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(set.Faces[i].Value, hidden[i]) << i;
    state.Apply(22323, &set);
    EXPECT_TRUE(state.IsKindShown(2));
    for (const NIndexedListItem& face : set.Faces) EXPECT_EQ(face.Value, 1);
}

TEST(ViewerCommands, EachCommandChangesItsPartOfTheState) {
    struct Case {
        int command;
        NViewerAction action;
        int drawStyle;
        float background;
        int mouseMode;
        bool pick;
        int orientation;
        int normals;
    };
    const Case cases[] = {
        {22300, NViewerAction::Close, 1, 0.0f, 9, false, 2, 3},
        {22311, NViewerAction::Invalidate, 2, 0.0f, 9, false, 2, 3},
        {22313, NViewerAction::Invalidate, 3, 0.0f, 9, false, 2, 3},
        {22314, NViewerAction::Invalidate, 4, 0.0f, 9, false, 2, 3},
        {22312, NViewerAction::Invalidate, 1, 0.0f, 9, false, 2, 3},
        {22352, NViewerAction::RenderFrame, 1, 1.0f, 9, false, 2, 3},
        {22353, NViewerAction::RenderFrame, 1, 0.9f, 9, false, 2, 3},
        {22351, NViewerAction::RenderFrame, 1, 0.0f, 9, false, 2, 3},
        {22302, NViewerAction::None, 1, 0.0f, 9, true, 2, 3},
        {22301, NViewerAction::None, 1, 0.0f, 0, false, 2, 3},
        {22303, NViewerAction::None, 1, 0.0f, 3, false, 2, 3},
        {22315, NViewerAction::None, 1, 0.0f, 9, false, 1, 3},
        {22316, NViewerAction::None, 1, 0.0f, 9, false, 2, 3},
        {22317, NViewerAction::None, 1, 0.0f, 9, false, 2, 2},
        {22318, NViewerAction::None, 1, 0.0f, 9, false, 2, 1},
        {22304, NViewerAction::Invalidate, 1, 0.0f, 9, false, 2, 3},
        {22310, NViewerAction::Invalidate, 1, 0.0f, 9, false, 2, 3},
        {22330, NViewerAction::PostHelp, 1, 0.0f, 9, false, 2, 3},
        {22331, NViewerAction::None, 1, 0.0f, 9, false, 2, 3},
        {22339, NViewerAction::None, 1, 0.0f, 9, false, 2, 3},
        {12345, NViewerAction::None, 1, 0.0f, 9, false, 2, 3},
    };
    for (const Case& c : cases) {
        NViewerState state;
        EXPECT_EQ(state.Apply(c.command, nullptr), c.action) << c.command;
        EXPECT_EQ(state.drawStyle, c.drawStyle) << c.command;
        EXPECT_FLOAT_EQ(state.background, c.background) << c.command;
        EXPECT_EQ(state.mouseMode, c.mouseMode) << c.command;
        EXPECT_EQ(state.pick, c.pick) << c.command;
        EXPECT_EQ(state.quadricOrientation, c.orientation) << c.command;
        EXPECT_EQ(state.quadricNormals, c.normals) << c.command;
    }
}

TEST(ViewerCommands, BlackAndWhiteTogglesBetweenZeroAndOne) {
    NViewerState state;
    for (float expected : {1.0f, 0.0f, 1.0f}) {
        EXPECT_EQ(state.Apply(22350, nullptr), NViewerAction::RenderFrame);
        EXPECT_EQ(state.blackAndWhite, expected);
    }
    state.blackAndWhite = 0.5f;
    state.Apply(22350, nullptr);
    EXPECT_EQ(state.blackAndWhite, 0.0f);
}

TEST(ViewerCommands, TheUsageCommandTouchesNoKind) {
    NPolyMesh3D set = SetOfKinds({0, 6});
    NViewerState state;
    EXPECT_EQ(state.Apply(22328, &set), NViewerAction::Invalidate);
    EXPECT_EQ(state.usageLevel, 4);
    for (const NIndexedListItem& face : set.Faces) EXPECT_EQ(face.Value, 1);
}

}  // namespace
