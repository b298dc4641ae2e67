// The viewer's menu table and what each command does to its state.
#include "modeller/view/NViewerCommands.h"

#include "modeller/view/NPolygonSetDisplay.h"

// The position in this array is the popup number used by kViewerMenuItems, so reordering the keys
// moves the items to other menus. Popup 5 has no item in that table.
const char* const kViewerPopupKeys[6] = {"MEN_APP_WIND",      "MEN_3DV_ACTI_MODE", "MEN_3DV_BLACK_AND_WHITE",
                                         "MEN_3DV_BACK_COLOR", "MEN_3DV_DRAW_MODE", "MEN_APP_HELP"};

const NViewerMenuItem kViewerMenuItems[14] = {
    {0, kCmdViewerClose, 10101, "mrv_file_quit", 0},
    {1, kCmdDrawOutlines, 22312, "mrv_vw3D_dmwr", 2},
    {1, kCmdDrawFilled, 22313, "mrv_vw3D_dmpt", 2},
    {2, kCmdBlackAndWhite, 22350, "mrv_colo_banw", 1},
    {3, kCmdBackgroundBlack, 22351, "mrv_colo_bkbl", 2},
    {3, kCmdBackgroundWhite, 22352, "mrv_colo_bkwh", 2},
    {3, kCmdBackgroundGrey, 22353, "mrv_colo_bkgr", 2},
    {4, 22321, 22321, "mrv_otyp_slae", 1},
    {4, 22322, 22322, "mrv_otyp_slai", 1},
    {4, 22323, 22323, "mrv_otyp_wale", 1},
    {4, 22324, 22324, "mrv_otyp_wali", 1},
    {4, 22325, 22325, "mrv_otyp_dooe", 1},
    {4, 22326, 22326, "mrv_otyp_dooi", 1},
    {4, 22327, 22327, "mrv_otyp_wind", 1},
};

namespace {

// The styles do not follow the order of the command numbers (22311 gives 2, 22312 gives 1), so a
// table pairs them instead of a subtraction.
struct NStyleCommand {
    int command;
    int style;
};
constexpr NStyleCommand kStyleCommands[] = {
    {kCmdDrawStyle2, 2}, {kCmdDrawOutlines, 1}, {kCmdDrawFilled, 3}, {kCmdDrawStyle4, 4}};

struct NBackgroundCommand {
    int command;
    float grey;
};
constexpr NBackgroundCommand kBackgroundCommands[] = {
    {kCmdBackgroundBlack, 0.0f}, {kCmdBackgroundWhite, 1.0f}, {kCmdBackgroundGrey, 0.9f}};

constexpr int kUsageAfterKindCommand = 4;

}  // namespace

NViewerState::NViewerState() {
    // There are eight slots but only seven kind commands, so slot 7 keeps this initial value and
    // stays shown.
    for (uint8_t& shown : m_shownKinds) shown = 1;
}

NViewerAction NViewerState::Apply(int command, NPolyMesh3D* set) {
    // The range test also keeps the index within m_shownKinds: 22321 gives kind 0 and 22327 gives
    // kind 6.
    if (command >= kCmdFirstKind && command <= kCmdLastKind) {
        const int kind = command - kCmdFirstKind;
        m_shownKinds[kind] = m_shownKinds[kind] ? 0 : 1;
        // The flag is flipped first and then passed on, so state and faces agree. Without a set
        // only the flag changes, and IsKindShown reports it.
        if (set) ShowPolygonsOfKind(*set, kind, m_shownKinds[kind] != 0);
        usageLevel = kUsageAfterKindCommand;
        return NViewerAction::Invalidate;
    }
    for (const NStyleCommand& entry : kStyleCommands)
        if (entry.command == command) {
            drawStyle = entry.style;
            return NViewerAction::Invalidate;
        }
    for (const NBackgroundCommand& entry : kBackgroundCommands)
        if (entry.command == command) {
            background = entry.grey;
            return NViewerAction::RenderFrame;
        }
    switch (command) {
        case kCmdViewerClose: return NViewerAction::Close;
        case kCmdBlackAndWhite:
            // Any value other than 0 goes back to 0, so the field holds just 0 or 1 after this
            // command.
            blackAndWhite = blackAndWhite == 0.0f ? 1.0f : 0.0f;
            return NViewerAction::RenderFrame;
        case kCmdPickOn:
            mouseMode = kMouseModePick;
            pick = true;
            return NViewerAction::None;
        case kCmdPickMode0:
        case kCmdPickMode3:
            // Both modes switch picking off. The mouse mode alone does not tell whether picking is
            // on, since a new state starts with kMouseModePick and pick false.
            mouseMode = command == kCmdPickMode0 ? 0 : 3;
            pick = false;
            return NViewerAction::None;
        case kCmdOrientationInside: quadricOrientation = 1; return NViewerAction::None;
        case kCmdOrientationOutside: quadricOrientation = 2; return NViewerAction::None;
        case kCmdNormalsFlat: quadricNormals = 2; return NViewerAction::None;
        case kCmdNormalsNone: quadricNormals = 1; return NViewerAction::None;
        // Raises the usage level as a kind command does, but leaves the shown kinds alone.
        case kCmdUsageOnly: usageLevel = kUsageAfterKindCommand; return NViewerAction::Invalidate;
        case kCmdViewerHelp: return NViewerAction::PostHelp;
        default: break;
    }
    // These commands change nothing in the state and only ask for a redraw. The neighbours 22303
    // and 22311 have already returned above.
    if (command >= 22304 && command <= 22310) return NViewerAction::Invalidate;
    return NViewerAction::None;
}
