// The 3D viewer's window: menu and toolbar from the viewer's table, layout of the view
// and the status line, commands to the view, closing through the parent, and the
// picking test in the viewer's own context.
#include "modeller/view/B3DViewer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

#include "base/NFileName.h"
#include "base/NMessageList.h"
#include "model/NBRepData.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NAppMessages.h"
#include "modeller/view/NOpenGLView.h"
#include "platform/ui/NGLOffscreenContext.h"
#include "platform/ui/NImageList.h"
#include "platform/ui/NMenuBar.h"
#include "platform/ui/NToolBar.h"
#include "platform/ui/NUiDialogs.h"
#include "platform/ui/NUiPainter.h"

using namespace platform::ui;

namespace {

// Runs the viewer window around one OpenGL view and the polygon set it shows. Layout waits for the
// first show: OnSize returns at once until OnShow has set m_shown. Commands go through m_state,
// and OnCommand then copies the draw settings to the view and the marks to the menu and toolbar.
// Picking has a context of its own, made current and released around its use. With a parent,
// closing posts a message and leaves the rest to the parent.
constexpr const char* kViewerCaption = "3D Viewer";
constexpr const char* kMouseHelp = "Mouse : Left-> rotate   right->zoom in/out";
constexpr const char* kViewNamePrefix = "Ctrl_";
constexpr int kFirstShowWidth = 450;
constexpr int kFirstShowHeight = 350;
constexpr int kViewGapBelowToolBar = 4;
constexpr int kViewGapAboveStatus = 3;
constexpr int kStatusLineHeight = 20;
// The view's place before the first layout: (150, 150)-(350, 350) of the screen.
constexpr NRect kCreationRect = {150, 150, 350, 350};
constexpr NColourRef kIconMask = MakeColourRef(192, 192, 192);

// Line widths below one pixel draw one pixel wide.
constexpr float kThinnestLine = 1.0f;
constexpr GLfloat kLightAmbient[] = {0.3f, 0.3f, 0.3f, 1.0f};
constexpr GLfloat kLightDiffuse[] = {0.7f, 0.7f, 0.7f, 1.0f};
constexpr GLfloat kLightPosition[] = {-50.0f, 50.0f, 100.0f, 1.0f};

NItemKind MenuKind(int kind) {
    return kind == 1 ? NItemKind::Check : kind == 2 ? NItemKind::Radio : NItemKind::Push;
}
NButtonKind ButtonKind(int kind) {
    return kind == 1 ? NButtonKind::Check : kind == 2 ? NButtonKind::Radio : NButtonKind::Push;
}

}  // namespace

// The base window hangs on the parent or, failing that, the owner, while m_parent keeps the parent
// alone; a viewer with just an owner therefore closes by itself. The view receives the address of
// m_set, and the timer needs the view's id, so both calls follow the view's creation.
B3DViewer::B3DViewer(NWindow* parent, NWindow* owner) : NWindow(parent ? parent : owner), m_parent(parent) {
    m_quadric = gluNewQuadric();
    SetTitle(kViewerCaption);
    AddControl(kStatusLineId, NControlKind::SunkenLabel, {0, 0, 10, kStatusLineHeight}, "");
    BuildMenuAndToolBar();
    m_view = new NOpenGLView(*this, kViewId);
    SetControlRect(kViewId, kCreationRect);
    m_view->SetPolygonSet(&m_set);
    StartTimer(m_view->GetTimerId(), NOpenGLView::kTimerPeriod);
}

B3DViewer::~B3DViewer() {
    StopTimer(m_view->GetTimerId());
    m_pickContext.reset();
    if (m_quadric) gluDeleteQuadric(m_quadric);
}

int B3DViewer::FillFromModel(const NBRepData& model, NMessageList* report) {
    // Starts from an empty set, so a second fill replaces the first. Kinds hidden in m_state are
    // then hidden again in the new polygons, and the view gets the set whatever the result code.
    m_set = NPolyMesh3D();
    const int result = model.BuildPolygonSet(m_set, report);
    for (int kind = kFirstShownKind; kind <= kLastShownKind; ++kind)
        if (!m_state.IsKindShown(kind)) ShowPolygonsOfKind(m_set, kind, false);
    m_view->SetPolygonSet(&m_set);
    return result;
}

bool B3DViewer::Create() {
    // Clearing the flag makes OnShow repeat its first-show work: captions, size, layout and menu
    // marks.
    m_shown = 0;
    ShowModeless();
    return true;
}

// A set given by SetMessages comes first. Otherwise the viewer's own is loaded on first use and
// kept even when reading fails, so it is not tried again.
const NAppMessages& B3DViewer::Messages() {
    if (m_messages) return *m_messages;
    if (!m_ownMessages) {
        m_ownMessages = std::make_unique<NAppMessages>();
        int error = 0;
        NString text;
        if (m_ownMessages->Load(error, text) == 0)
            m_ownMessages->ReadMessageFile(0, GetMessageFilePath(), GetIndexFilePath(), error, text);
    }
    return *m_ownMessages;
}

void B3DViewer::BuildMenuAndToolBar() {
    m_icons = std::make_unique<NImageList>(16);
    m_toolBar = std::make_unique<NToolBar>(*this, kToolBarId, *m_icons);
    NMenuBar& menu = MenuBar();
    for (const char* key : kViewerPopupKeys) menu.AddPopup(key);
    int lastPopup = -1;
    for (const NViewerMenuItem& item : kViewerMenuItems) {
        const NString path = JoinPath(GetAppDirectory(), NString("Bitmaps/") + item.iconKey + "_s.bmp");
        const int icon = m_icons->AddFromFile(path.GetText(), kIconMask);
        menu.AddItem(item.popup, item.command, "", MenuKind(item.kind), item.popup, m_icons.get(), icon);
        // A separator goes between neighbouring items of different popups: popups 0, 0, 1 give
        // one, before the third button. Items of one popup must therefore stand together in the
        // table.
        if (lastPopup >= 0 && item.popup != lastPopup) m_toolBar->AddSeparator();
        m_toolBar->AddButton(item.command, icon, ButtonKind(item.kind));
        lastPopup = item.popup;
    }
    // Texts are looked up when asked for, so messages set after the constructor still reach the
    // tooltips.
    m_toolBar->SetToolTipSource([this](int command) { return std::string(Messages().GetLabelById(command).GetText()); });
}

void B3DViewer::TranslateMenu() {
    const NAppMessages& messages = Messages();
    NMenuBar& menu = MenuBar();
    for (int popup = 0; popup < static_cast<int>(std::size(kViewerPopupKeys)); ++popup)
        menu.SetPopupCaption(popup, messages.GetMessageText(NString(kViewerPopupKeys[popup])).GetText());
    for (const NViewerMenuItem& item : kViewerMenuItems)
        menu.SetItemCaption(item.command, messages.GetLabelById(item.captionId).GetText());
}

// The background marks compare exact values: 0 is black, 1 is white, and any other value, such as
// 0.5, is grey, so one of the three is on.
void B3DViewer::ShowMenuState() {
    NMenuBar& menu = MenuBar();
    const struct {
        int command;
        bool on;
    } marks[] = {
        {kCmdDrawOutlines, m_state.drawStyle == kDrawOutlines},
        {kCmdDrawFilled, m_state.drawStyle == kDrawFilledWithOutlines},
        {kCmdBlackAndWhite, m_state.blackAndWhite != 0.0f},
        {kCmdBackgroundBlack, m_state.background == 0.0f},
        {kCmdBackgroundWhite, m_state.background == 1.0f},
        {kCmdBackgroundGrey, m_state.background != 0.0f && m_state.background != 1.0f},
    };
    for (const auto& mark : marks) {
        menu.CheckItem(mark.command, mark.on);
        m_toolBar->CheckButton(mark.command, mark.on);
    }
    for (int kind = kFirstShownKind; kind <= kLastShownKind; ++kind) {
        menu.CheckItem(kCmdFirstKind + kind, m_state.IsKindShown(kind));
        m_toolBar->CheckButton(kCmdFirstKind + kind, m_state.IsKindShown(kind));
    }
}

void B3DViewer::OnShow() {
    if (m_shown) return;
    TranslateMenu();
    SetControlText(kStatusLineId, "");
    MoveTo(0, 0);
    SetClientSize(kFirstShowWidth, kFirstShowHeight);
    m_shown = 1;
    m_view->SetName(NString(kViewNamePrefix) + m_name);
    const NSize size = ClientSize();
    OnSize(size.width, size.height);
    ShowMenuState();
    SetControlText(kStatusLineId, kMouseHelp);
}

void B3DViewer::OnSize(int width, int height) {
    if (!m_shown) return;
    m_toolBar->AutoSize();
    m_viewArea = {0, m_toolBar->Height() + kViewGapBelowToolBar, width, height};
    SetControlRect(kStatusLineId, {0, height - kStatusLineHeight, width, height});
    // The view ends just above the status line, which stays readable.
    m_viewArea.bottom = std::max(m_viewArea.top + 1, height - kStatusLineHeight - kViewGapAboveStatus);
    SetControlRect(kViewId, m_viewArea);
    // With a toolbar 30 high and a client area of 450 by 350, the view runs from 34 to 327, and
    // the aspect is 450 / 293, about 1.54.
    m_aspect = m_viewArea.Height() > 0 ? static_cast<float>(width) / m_viewArea.Height() : static_cast<float>(width);
    SetFixedPickingState();
    m_view->RequestFrame();
}

// The viewer's own context, used by the picking test alone.
void B3DViewer::SetFixedPickingState() {
    if (!m_pickContext) m_pickContext = std::make_unique<NGLOffscreenContext>();
    if (!m_pickContext->MakeCurrent()) return;
    glLineWidth(std::max(m_state.lineWidth, kThinnestLine));
    glEnable(GL_LINE_SMOOTH);
    // Clockwise faces count as front and front faces are culled, so counter-clockwise faces
    // remain.
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);
    glEnable(GL_CULL_FACE);
    glLightfv(GL_LIGHT0, GL_AMBIENT, kLightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, kLightDiffuse);
    glLightfv(GL_LIGHT0, GL_POSITION, kLightPosition);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    // Chosen before colour material is enabled; with OpenGL's default mode the current colour
    // would drive the ambient part too.
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_NORMALIZE);
    m_pickContext->DoneCurrent();
}

// A missing context is set up here, so picking does not depend on an earlier layout; if the
// context cannot be made current, the default result is returned.
NPickResult B3DViewer::PickAt(int x, int y) {
    NPickResult result;
    if (!m_pickContext) SetFixedPickingState();
    if (!m_pickContext->MakeCurrent()) return result;
    const NSize size = ClientSize();
    // OpenGL counts y from the bottom: in a client area 350 high, a click at y 50 is tested at
    // 300.
    result = PickInScene(m_quadric, m_state, x, size.height - y, size.width, size.height, m_aspect);
    m_pickContext->DoneCurrent();
    return result;
}

void B3DViewer::OnMouse(const NMouseEvent& event) {
    if (event.action != NMouseAction::Down) return;
    m_lastClickX = event.x;
    m_lastClickY = event.y;
    if (event.button != kLeftButton || !m_state.pick) return;
    const NPickResult result = PickAt(event.x, event.y);
    // The name is shown for exactly one hit; none or several hits stay silent.
    if (result.hits == 1 && m_state.mouseMode == kMouseModePick && m_state.pick)
        ShowMessageBox(this, GetPickResultText(result.name), NMessageIcon::Information);
}

void B3DViewer::OnTimer(int id) {
    m_view->OnTimer(id);
}

void B3DViewer::OnPaint(NPainter&) {
    m_view->RequestFrame();
}

void B3DViewer::OnCommand(int command) {
    switch (m_state.Apply(command, &m_set)) {
        case NViewerAction::Close: CloseViewer(); return;
        case NViewerAction::PostHelp:
            if (m_parent) PostWindowMessage(m_parent->Handle(), kMsgViewerHelp, kViewerHelpCommand, 0);
            return;
        case NViewerAction::Invalidate:
        case NViewerAction::RenderFrame:
            m_view->SetDrawStyle(m_state.drawStyle);
            m_view->SetBlackAndWhite(m_state.blackAndWhite);
            m_view->SetBackground(m_state.background);
            m_view->RequestFrame();
            if (m_shown) ShowMenuState();
            return;
        case NViewerAction::None: return;
    }
}

// The message is posted, so this call returns before the parent handles it, and code of the viewer
// still on the stack can finish first. The message carries the viewer's address, by which the
// parent can tell which viewer is closing.
void B3DViewer::CloseViewer() {
    if (m_parent) {
        PostWindowMessage(m_parent->Handle(), kMsgViewerCloses, 1, reinterpret_cast<NLParam>(this));
        return;
    }
    close();
}

// Refuses the close while there is a parent: CloseViewer tells it, and the window stays open until
// the parent acts.
bool B3DViewer::OnClose() {
    if (!m_parent) return true;
    CloseViewer();
    return false;
}

void B3DViewer::OnOk() {
    if (m_parent) CloseViewer();
    else NWindow::OnOk();
}

NMessageResult B3DViewer::OnMessage(unsigned message, NWParam wParam, NLParam lParam) {
    if (message == kMsgViewerIgnored) return 0;
    return NWindow::OnMessage(message, wParam, lParam);
}
