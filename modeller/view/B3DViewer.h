// B3DViewer: the window that shows a building's polygons in 3D. It hosts one OpenGL
// view over its own polygon set; its menu and toolbar choose the draw style, the kinds
// of polygons shown, black and white and the background. It also carries a picking
// test on a scene of standard solids, reached only by commands without menu entries.
#pragma once

#include <memory>

#include <QPointer>

#include "base/NString.h"
#include "geometry/NRL3D.h"
#include "modeller/view/NPickingScene.h"
#include "modeller/view/NViewerCommands.h"
#include "platform/ui/NWindow.h"

class GLUquadric;
class NAppMessages;
class NBRepData;
class NMessageList;
class NOpenGLView;

namespace platform::ui {
class NGLOffscreenContext;
class NImageList;
class NToolBar;
}  // namespace platform::ui

class B3DViewer : public platform::ui::NWindow {
public:
    static constexpr int kStatusLineId = 1046;
    static constexpr int kToolBarId = 245;
    static constexpr int kViewId = 100;

    // The parent receives 2426 when the viewer closes and 2425 for its help command;
    // without one, the viewer ends as a plain window. The owner is disabled while the
    // viewer runs modally.
    explicit B3DViewer(platform::ui::NWindow* parent, platform::ui::NWindow* owner = nullptr);
    ~B3DViewer() override;

    // The creator's message set; without one the viewer reads language 0 itself.
    void SetMessages(const NAppMessages* messages) { m_messages = messages; }
    const NString& GetName() const { return m_name; }
    void SetName(const NString& name) { m_name = name; }

    NPolyMesh3D& GetPolygonSet() { return m_set; }
    // The model's polygons into the empty set; 9999 with the failures in the report when
    // a polygon could not be built.
    int FillFromModel(const NBRepData& model, NMessageList* report);

    // Shows the viewer modeless.
    bool Create();

    NOpenGLView& GetView() { return *m_view; }
    const NViewerState& GetState() const { return m_state; }
    // The picking test at a point of the client area (y from the top).
    NPickResult PickAt(int x, int y);

    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam wParam,
                                           platform::ui::NLParam lParam) override;

protected:
    void OnCommand(int command) override;
    void OnShow() override;
    void OnSize(int width, int height) override;
    bool OnClose() override;
    void OnOk() override;
    void OnMouse(const platform::ui::NMouseEvent& event) override;
    void OnTimer(int id) override;
    void OnPaint(platform::ui::NPainter& painter) override;

private:
    const NAppMessages& Messages();
    void BuildMenuAndToolBar();
    void TranslateMenu();
    void ShowMenuState();
    void SetFixedPickingState();
    void CloseViewer();

    NString m_name;
    const NAppMessages* m_messages = nullptr;
    std::unique_ptr<NAppMessages> m_ownMessages;
    QPointer<platform::ui::NWindow> m_parent;
    int m_shown = 0;
    NViewerState m_state;
    std::unique_ptr<platform::ui::NImageList> m_icons;
    std::unique_ptr<platform::ui::NToolBar> m_toolBar;
    platform::ui::NRect m_viewArea;
    float m_aspect = 1.0f;
    int m_lastClickX = 0;
    int m_lastClickY = 0;
    GLUquadric* m_quadric = nullptr;
    std::unique_ptr<platform::ui::NGLOffscreenContext> m_pickContext;
    NOpenGLView* m_view = nullptr;
    NPolyMesh3D m_set;
};
