// The 3D viewer's commands without a window: its menu table, the state they change
// (draw style, shown kinds, black and white, background, the picking test's modes) and
// what the window does after each one.
#pragma once

#include <cstdint>

#include "geometry/NRL3D.h"

// Viewer commands.
constexpr int kCmdViewerClose = 22300;
constexpr int kCmdPickMode0 = 22301;
constexpr int kCmdPickOn = 22302;
constexpr int kCmdPickMode3 = 22303;
constexpr int kCmdDrawStyle2 = 22311;
constexpr int kCmdDrawOutlines = 22312;
constexpr int kCmdDrawFilled = 22313;
constexpr int kCmdDrawStyle4 = 22314;
constexpr int kCmdOrientationInside = 22315;
constexpr int kCmdOrientationOutside = 22316;
constexpr int kCmdNormalsFlat = 22317;
constexpr int kCmdNormalsNone = 22318;
constexpr int kCmdFirstKind = 22321;
constexpr int kCmdLastKind = 22327;
constexpr int kCmdUsageOnly = 22328;
constexpr int kCmdViewerHelp = 22330;
constexpr int kCmdLastHelpRange = 22339;
constexpr int kCmdBlackAndWhite = 22350;
constexpr int kCmdBackgroundBlack = 22351;
constexpr int kCmdBackgroundWhite = 22352;
constexpr int kCmdBackgroundGrey = 22353;

// Messages of the viewer to its parent, and the one it ignores.
constexpr unsigned kMsgViewerHelp = 2425;
constexpr unsigned kMsgViewerCloses = 2426;
constexpr unsigned kMsgViewerIgnored = 2427;
constexpr int kViewerHelpCommand = 15502;

// Mouse modes of the picking test.
constexpr int kMouseModePick = 9;

enum class NViewerAction {
    None,
    Close,          // post 2426 to the parent, or end without one
    PostHelp,       // post 2425 (15502, 0) to the parent
    Invalidate,     // the view area is drawn again
    RenderFrame,    // the view renders its next frame
};

// One entry of the viewer's menu and toolbar. kind: 0 push, 1 check, 2 radio.
struct NViewerMenuItem {
    int popup;
    int command;
    int captionId;
    const char* iconKey;
    int kind;
};

// Popups in order, by message key, and the items.
extern const char* const kViewerPopupKeys[6];
extern const NViewerMenuItem kViewerMenuItems[14];

class NViewerState {
public:
    NViewerState();

    // Runs a command on the state and, for the kind commands, on the set's faces.
    NViewerAction Apply(int command, NPolyMesh3D* set);

    bool IsKindShown(int kind) const { return kind >= 0 && kind < 8 && m_shownKinds[kind] != 0; }

    int drawStyle = 1;
    float blackAndWhite = 0.0f;
    float background = 0.0f;
    int usageLevel = 1;
    float lineWidth = 0.05f;
    // Picking test.
    int mouseMode = kMouseModePick;
    bool pick = false;
    int quadricOrientation = 2;
    int quadricNormals = 3;

private:
    uint8_t m_shownKinds[8];
};
