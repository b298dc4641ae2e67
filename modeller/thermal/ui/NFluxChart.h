// The heat-flux charts of the wall tool: the chart dialog with four panels and the one-panel
// chart inside the tool. Both draw the outdoor and indoor surface flux densities of the
// tool's series and a zero line off screen, under a legend band, and coalesce the tool's
// redraw requests into one pending redraw.
#pragma once

#include "modeller/shell/NMenuManager.h"
#include "modeller/shell/NStandardToolBar.h"
#include "modeller/shell/NWindowMenu.h"
#include "modeller/view/CChart.h"
#include "platform/ui/NWindow.h"

#include <array>
#include <memory>

class NAppMessages;
struct NWallSeries;

constexpr int kFluxLegendHeight = 50;
constexpr platform::ui::NColourRef kFluxPanelColour = 0xC8C8C8;
constexpr platform::ui::NColourRef kIndoorFluxColour = 0x0000C0;
constexpr platform::ui::NColourRef kOutdoorFluxColour = 0xC00000;

// The value range of the two flux series over the point count, widened outward to whole
// units; 0 to 0 without points.
struct NFluxRange {
    float low = 0;
    float high = 0;
};
NFluxRange GetFluxRange(const NWallSeries& series);

// Four panels of (width / 2 - 2) x ((okTop - 50) / 2 - 2) in a two-by-two grid below the
// legend band; the client's top is 0.
std::array<platform::ui::NRect, 4> GetFluxDialogPanels(int clientWidth, int okTop);
// One panel from the bottom of the legend band to okTop - 2, width - 2 wide.
platform::ui::NRect GetFluxWindowPanel(int clientWidth, int okTop);

// A chart of the flux series and what draws it.
class NFluxPanel {
public:
    NFluxPanel();
    // Fills the panel's bitmap and copies it to the painter at the panel's place; a panel
    // with no width or height is skipped.
    void Draw(platform::ui::NPainter& painter, const platform::ui::NRect& panel, const NWallSeries& series);
    CChart& Chart() { return m_chart; }
    int GetDrawCount() const { return m_drawCount; }

private:
    CChart m_chart;
    std::unique_ptr<platform::ui::NMemoryBitmap> m_bitmap;
    int m_drawCount = 0;
};

// The legend: a 3-pixel line sample in each curve's colour, then its text.
void DrawFluxLegend(platform::ui::NPainter& painter, int top, int width);

class NFluxChartDialog : public platform::ui::NWindow {
public:
    static constexpr unsigned kRedrawMessage = 1946;
    static constexpr unsigned kClosedMessage = 1945;
    static constexpr int kToolBarId = 179;
    static constexpr int kCloseCommand = 11205;

    // The owner (the tool) and its series, which outlive the dialog and are only read.
    NFluxChartDialog(platform::ui::NWindow* owner, const NWallSeries* series, const NAppMessages* messages);
    ~NFluxChartDialog() override;

    bool IsActive() const { return m_active; }
    bool IsRedrawPending() const { return m_redrawPending; }
    // Times the four panels were drawn, and times the tool's requests made a redraw pending.
    int GetRedrawCount() const { return m_redrawCount; }
    int GetRedrawRequestCount() const { return m_redrawRequests; }
    NFluxPanel& Panel(int i) { return m_panels[static_cast<size_t>(i)]; }
    const std::array<platform::ui::NRect, 4>& GetPanelRects() const { return m_panelRects; }

    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam wParam,
                                           platform::ui::NLParam lParam) override;

protected:
    void OnShow() override;
    void OnCommand(int command) override;
    bool OnClose() override;
    void OnPaint(platform::ui::NPainter& painter) override;

private:
    const NWallSeries* m_series;
    NMenuManager m_menuManager;
    NWindowMenu m_menu;
    NStandardToolBar m_toolBar;
    std::array<NFluxPanel, 4> m_panels;
    std::array<platform::ui::NRect, 4> m_panelRects{};
    bool m_active = false;
    bool m_redrawPending = false;
    int m_redrawCount = 0;
    int m_redrawRequests = 0;
};

class NFluxChartWnd : public platform::ui::NWindow {
public:
    static constexpr unsigned kRedrawMessage = 1046;

    explicit NFluxChartWnd(const NWallSeries* series);

    bool IsActive() const { return m_active; }
    int GetRedrawCount() const { return m_redrawCount; }
    int GetRedrawRequestCount() const { return m_redrawRequests; }
    void SetActive(bool active) { m_active = active; }

    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam wParam,
                                           platform::ui::NLParam lParam) override;

protected:
    void OnPaint(platform::ui::NPainter& painter) override;

private:
    const NWallSeries* m_series;
    NFluxPanel m_panel;
    bool m_active = true;
    bool m_redrawPending = false;
    int m_redrawCount = 0;
    int m_redrawRequests = 0;
};
