// The heat-flux chart dialog and the one-panel flux chart: ranges, panel layout, panel
// drawing, the legend and the coalesced redraws.
#include "modeller/thermal/ui/NFluxChart.h"

#include "modeller/shell/NAppMessages.h"
#include "modeller/thermal/ui/NChartTexts.h"
#include "modeller/thermal/ui/NWallCalculation.h"
#include "platform/ui/NUiPainter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using platform::ui::NBrush;
using platform::ui::NMemoryBitmap;
using platform::ui::NPainter;
using platform::ui::NQtPainter;
using platform::ui::NRect;

namespace {

// Draws the indoor and outdoor heat-flux curves of a wall series, either four times in a dialog or
// once in a plain window. A redraw message goes through AskRedraw, which marks a redraw as
// pending; the next paint clears the mark, lays out the panels and has each one drawn, then adds
// the legend. A panel sets up its chart from the series at each drawing and renders it into a
// bitmap before copying it to the window. The series is read through a pointer at paint time, so
// it must outlive the window, and a null one paints nothing.
constexpr const char* kIndoorLegend = "Densit\xE9 de flux int\xE9rieur (W/m\xB2)";
constexpr const char* kOutdoorLegend = "Densit\xE9 de flux ext\xE9rieur (W/m\xB2)";

constexpr const char* kValueAxisTitle = "Dens. flux";

constexpr int kWidthUnits = 390;
constexpr int kHeightUnits = 222;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

const char* const kPopupKeys[NMenuManager::kPopupKeyCount] = {
    "MEN_SFT_BEXPLORER_MOVE", "xAffichage", "xEdition", "xFen\xEAtre", "", "", "", "", "",
};
constexpr NMenuManager::TableRow kMenuRows[] = {
    {3, NFluxChartDialog::kCloseCommand, NFluxChartDialog::kCloseCommand, 4, 0},
};

}  // namespace

// Both fluxes share one range, so their curves can be compared on the same axis. It is widened to
// whole numbers: values from -3.2 to 17.4 give -4 to 18.
NFluxRange GetFluxRange(const NWallSeries& series) {
    float high = -1e7f;
    float low = 1e7f;
    const NFloatVector* both[] = {&series.outdoorFlux, &series.indoorFlux};
    bool any = false;
    for (const NFloatVector* v : both) {
        const int n = std::min(series.pointCount, v->GetCount());
        for (int i = 0; i < n; ++i) {
            high = std::max(high, (*v)[i]);
            low = std::min(low, (*v)[i]);
            any = true;
        }
    }
    // Without a value the starting limits would come out as an inverted range.
    if (!any) return {};
    return {std::floor(low), std::ceil(high)};
}

// The panels come in the order upper left, upper right, lower left, lower right, which OnPaint
// matches by index. With a client width of 600 each is 298 wide and the right column ends at 596;
// the lower row ends 4 or 5 pixels above okTop, depending on rounding.
std::array<NRect, 4> GetFluxDialogPanels(int clientWidth, int okTop) {
    const int pw = clientWidth / 2 - 2;
    const int ph = (okTop - kFluxLegendHeight) / 2 - 2;
    const int top = kFluxLegendHeight;
    return {NRect{0, top, pw, top + ph}, NRect{pw, top, 2 * pw, top + ph},
            NRect{0, top + ph, pw, top + 2 * ph}, NRect{pw, top + ph, 2 * pw, top + 2 * ph}};
}

NRect GetFluxWindowPanel(int clientWidth, int okTop) {
    return NRect{0, kFluxLegendHeight, clientWidth - 2, okTop - 2};
}

NFluxPanel::NFluxPanel() : m_chart(NViewMapping::kCurveFrame, 1000, 1000, true, true) {
    // All the mappings start at 0, 0 because the chart is drawn into a bitmap of its own; the
    // panel's place in the window matters only when that bitmap is copied.
    m_chart.ViewMapping().SetViewportOrigin(0, 0);
    m_chart.Inner().ViewMapping().SetViewportOrigin(0, 0);
    for (int axis = 0; axis < CChart::kAxisCount; ++axis)
        m_chart.Axis(axis).ViewMapping().SetViewportOrigin(0, 0);
}

void NFluxPanel::Draw(NPainter& painter, const NRect& panel, const NWallSeries& series) {
    const int pw = panel.Width();
    const int ph = panel.Height();
    // A dialog too short for the legend band and its buttons leaves no panel to draw.
    if (pw <= 0 || ph <= 0) return;
    // The extent follows the panel at each drawing, so a resized window needs no other step. The
    // negative height reverses the vertical direction.
    m_chart.SetViewportExtent(pw, -ph);

    const NFluxRange range = GetFluxRange(series);
    const int count = series.pointCount;
    // The zero line has as many points as the series so that it spans the same abscissas; a
    // negative count is raised to 0 before it becomes a size.
    NFloatVector zero(std::max(count, 0));
    PlotSeries(m_chart, 0, series.outdoorFlux, count, range.low, range.high, kOutdoorFluxColour);
    PlotSeries(m_chart, 1, series.indoorFlux, count, range.low, range.high, kIndoorFluxColour);
    PlotSeries(m_chart, 2, zero, count, range.low, range.high, 0x000000);
    // The title is passed empty, not null, so that the chart draws none and DrawVerticalAxisTitle
    // can place it. The middle is rounded before formatting because "%.0f" may take halves to the
    // even number: -4 to 17 gives 6.5, shown as 7.
    SetAxisTexts(m_chart.Axis(2), ChartNumber(range.low, true).GetText(),
                 ChartNumber(std::round((range.low + range.high) / 2), true).GetText(),
                 ChartNumber(range.high, true).GetText(), "");
    // Points are numbered from 0, so 25 points label the axis 0, 12 and 24; an odd last hour such
    // as 23 gets the middle 11.
    const int lastHour = std::max(count - 1, 0);
    SetAxisTexts(m_chart.Axis(0), "0", ChartNumber(lastHour / 2, true).GetText(),
                 ChartNumber(lastHour, true).GetText(), "Temps (h)");

    m_bitmap = std::make_unique<NMemoryBitmap>(pw, ph);
    {
        // The inner block ends this painter before the bitmap is drawn onto the window.
        NQtPainter memory(*m_bitmap);
        memory.SetPen({platform::ui::NPenStyle::Null, 0, 0});
        memory.SetBrush(NBrush::Solid(kFluxPanelColour));
        // Without a pen there is no border, and the extra pixel each way makes the fill reach the
        // last column and row.
        memory.Rectangle({0, 0, pw + 1, ph + 1});
        DrawChartInside(memory, m_chart, pw, ph);
        // Comes after the chart, whose mapping it uses, and may leave a smaller font in this
        // painter, which is discarded right after.
        DrawVerticalAxisTitle(memory, m_chart, kValueAxisTitle);
    }
    painter.DrawBitmap(panel.left, panel.top, *m_bitmap);
    ++m_drawCount;
}

void DrawFluxLegend(NPainter& painter, int top, int width) {
    const struct {
        platform::ui::NColourRef colour;
        const char* text;
    } entries[] = {{kIndoorFluxColour, kIndoorLegend}, {kOutdoorFluxColour, kOutdoorLegend}};
    painter.SetTextBackground(true, 0xFFFFFF);
    painter.SetTextColour(0);
    int y = top + 12;
    int x = 0;
    for (const auto& e : entries) {
        const platform::ui::NSize size = painter.MeasureText(e.text);
        // A narrow window puts the second entry on a row of its own.
        if (x > 0 && x + 25 + size.width > width) {
            x = 0;
            y += 20;
        }
        painter.SetPen({platform::ui::NPenStyle::Solid, 3, e.colour});
        painter.MoveTo(x + 5, y);
        painter.LineTo(x + 20, y);
        painter.DrawTextAt(x + 25, y - size.height / 2, e.text);
        // The next entry starts at half the width, or 20 pixels after this text if that is
        // further. For texts 200 wide, a width of 600 puts the second at 300; at 400 it would
        // start at 245 and end at 470, so it wraps.
        x = std::max(x + 25 + size.width + 20, width / 2);
    }
}

namespace {

// A burst of requests leaves one pending redraw, done by the next paint.
void AskRedraw(platform::ui::NWindow& window, bool active, bool& pending, int& requests) {
    if (!active || pending) return;
    // Set before Redraw: if that painted at once, OnPaint would clear the mark first, and setting
    // it afterwards would block every later request.
    pending = true;
    ++requests;
    window.Redraw();
}

}  // namespace

NFluxChartDialog::NFluxChartDialog(platform::ui::NWindow* owner, const NWallSeries* series,
                                   const NAppMessages* messages)
    : NWindow(owner), m_series(series), m_menu(4) {
    SetTitle("Dialog");
    // The font comes before the controls because dialog units are measured in it.
    SetDialogFont("MS Sans Serif", 8);
    AddControl(platform::ui::kModalOk, platform::ui::NControlKind::Button,
               DialogUnitsToPixels(NRect{309, 129, 309 + kButtonWidth, 129 + kButtonHeight}), "OK");
    AddControl(platform::ui::kModalCancel, platform::ui::NControlKind::Button,
               DialogUnitsToPixels(NRect{240, 132, 240 + kButtonWidth, 132 + kButtonHeight}), "Cancel");
    const NRect size = DialogUnitsToPixels(NRect{0, 0, kWidthUnits, kHeightUnits});
    SetClientSize(size.Width(), size.Height());

    SetTitle("azerty");
    m_menuManager.SetMessages(messages);
    m_menuManager.DefineTable(kPopupKeys, NMenuManager::kPopupKeyCount, kMenuRows,
                              static_cast<int>(std::size(kMenuRows)));
    InstallMenuAndToolBar(m_menuManager, m_menu, m_toolBar, *this, kToolBarId);
    // Translation comes last, once the messages, the table and the installed menu are in place.
    m_menuManager.TranslateMenu();
}

NFluxChartDialog::~NFluxChartDialog() = default;

void NFluxChartDialog::OnShow() {
    NWindow::OnShow();
    m_active = true;
    // Marked directly instead of through AskRedraw, so the first paint is not counted as a
    // request, and messages arriving before it add no second redraw.
    m_redrawPending = true;
    Redraw();
}

void NFluxChartDialog::OnCommand(int command) {
    if (command == platform::ui::kModalOk || command == platform::ui::kModalCancel ||
        command == kCloseCommand)
        close();
}

bool NFluxChartDialog::OnClose() {
    // Redraw messages still queued after closing are ignored by AskRedraw from here on.
    m_active = false;
    m_redrawPending = false;
    // Posted rather than sent, so the owner handles it later from its queue and not in the middle
    // of the closing; without an owner nobody is told.
    if (NWindow* owner = Owner()) platform::ui::PostWindowMessage(owner->Handle(), kClosedMessage, 1, 0);
    return true;
}

platform::ui::NMessageResult NFluxChartDialog::OnMessage(unsigned message, platform::ui::NWParam wParam,
                                                         platform::ui::NLParam lParam) {
    if (message != kRedrawMessage) return NWindow::OnMessage(message, wParam, lParam);
    AskRedraw(*this, m_active, m_redrawPending, m_redrawRequests);
    return 0;
}

void NFluxChartDialog::OnPaint(NPainter& painter) {
    // Cleared before the drawing and before the null check, so a request made during the paint
    // gets a redraw of its own and a missing series cannot block later ones.
    m_redrawPending = false;
    if (!m_series) return;
    // The panels end above the OK button, the higher of the two buttons (129 against 132 dialog
    // units).
    const int okTop = ControlRect(platform::ui::kModalOk).top;
    m_panelRects = GetFluxDialogPanels(ClientSize().width, okTop);
    // All four panels show the same series.
    for (size_t i = 0; i < m_panels.size(); ++i) m_panels[i].Draw(painter, m_panelRects[i], *m_series);
    DrawFluxLegend(painter, m_toolBar.GetHeight(), ClientSize().width);
    ++m_redrawCount;
}

NFluxChartWnd::NFluxChartWnd(const NWallSeries* series) : m_series(series) {}

platform::ui::NMessageResult NFluxChartWnd::OnMessage(unsigned message, platform::ui::NWParam wParam,
                                                      platform::ui::NLParam lParam) {
    if (message != kRedrawMessage) return NWindow::OnMessage(message, wParam, lParam);
    AskRedraw(*this, m_active, m_redrawPending, m_redrawRequests);
    return 0;
}

void NFluxChartWnd::OnPaint(NPainter& painter) {
    m_redrawPending = false;
    if (!m_series) return;
    // Without buttons of its own, the panel reaches from the legend band to the bottom.
    const platform::ui::NSize client = ClientSize();
    // The client height stands in for the button's top, so the panel ends 2 pixels above the
    // bottom edge.
    m_panel.Draw(painter, GetFluxWindowPanel(client.width, client.height), *m_series);
    DrawFluxLegend(painter, 0, client.width);
    ++m_redrawCount;
}
