// NOpenGLView: the child view of a 3D viewer that draws the viewer's polygon set with
// OpenGL under an orbit camera. A frame is requested and drawn at the next tick of the
// view's 20 ms timer; each view has its own pending frame and makes its own context
// current before it draws, so no view can keep another from drawing.
#pragma once

#include "base/NString.h"
#include "modeller/view/NOrbitCamera.h"
#include "platform/ui/NGLView.h"

class GLUtesselator;

// Draw styles: outlines, filled faces, filled faces with their outlines, outlines.
constexpr int kDrawOutlines = 1;
constexpr int kDrawFilled = 2;
constexpr int kDrawFilledWithOutlines = 3;
constexpr int kDrawOutlinesFilledMode = 4;

class NOpenGLView : public platform::ui::NGLView {
public:
    static constexpr int kTimerPeriod = 20;

    // A control of the owner's client area with that id; it takes the next timer id of
    // the program (the first view has 1).
    NOpenGLView(platform::ui::NWindow& owner, int id);
    ~NOpenGLView() override;

    int GetTimerId() const { return m_timerId; }
    const NString& GetName() const { return m_name; }
    void SetName(const NString& name) { m_name = name; }

    // Keeps the set (not owned), fits the camera to its shown faces and asks for a frame.
    void SetPolygonSet(NPolyMesh3D* set);
    NPolyMesh3D* GetPolygonSet() const { return m_set; }

    // Asks for a frame at the next tick; nothing when one is already pending.
    void RequestFrame();
    bool IsFramePending() const { return m_pending; }
    // A tick of the timer with that id: the pending frame of this view is drawn and shown.
    void OnTimer(int id);

    NOrbitCamera& Camera() { return m_camera; }
    float GetBlackAndWhite() const { return m_blackAndWhite; }
    void SetBlackAndWhite(float value) { m_blackAndWhite = value; }
    float GetBackground() const { return m_background; }
    void SetBackground(float grey) { m_background = grey; }
    int GetDrawStyle() const { return m_drawStyle; }
    void SetDrawStyle(int style) { m_drawStyle = style; }

protected:
    void OnCreateContext() override;
    void OnResizeContext(int width, int height) override;
    void OnMouse(const platform::ui::NMouseEvent& event) override;

private:
    void DrawFrame();
    void DrawOutlines(bool black, bool white);
    void DrawFilledFaces();
    void TessellateFace(const NIndexedListItem& face);

    NString m_name;
    int m_timerId;
    bool m_pending = false;
    NOrbitCamera m_camera;
    float m_blackAndWhite = 0.0f;
    float m_background = 0.0f;
    int m_drawStyle = kDrawOutlines;
    int m_width = 0;
    int m_height = 0;
    NPolyMesh3D* m_set = nullptr;
    GLUtesselator* m_tess = nullptr;
};
