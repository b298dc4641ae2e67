// NWallCalcDialog: the wall dynamic-calculation tool: three layers chosen from the tool's
// materials, a week of hourly steps paced by a step thread under the user's control (start,
// pause, resume, single step, stop), the wall, its temperature profile and the boundary and
// surface values shown each hour; with the building window's menu shell.
#pragma once

#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NMenuManager.h"
#include "modeller/shell/NWindowMenu.h"
#include "modeller/thermal/ui/NWallCalculation.h"
#include "modeller/thermal/ui/NWallStepper.h"
#include "modeller/view/CChart.h"
#include "modeller/view/CMaterial.h"
#include "modeller/view/CWallDrawing.h"
#include "platform/ui/NUiPainter.h"
#include "platform/ui/NUiThreads.h"
#include "platform/ui/NWindow.h"

#include <array>
#include <memory>

class NBRepData;
class NFluxChartDialog;
class NFluxChartWnd;
class NShpRectangle;
class NShpText;
class QComboBox;

class NWallCalcDialog : public platform::ui::NWindow {
public:
    // Controls.
    static constexpr int kModeButton = 1818;
    static constexpr int kRunButton = 1026;
    static constexpr int kStopButton = 1885;
    static constexpr int kStepButton = 1886;
    static constexpr int kChartButton = 1887;
    static constexpr int kProfileChoice = 1872;
    static constexpr int kLayerMaterials[3] = {1001, 1003, 1005};
    static constexpr int kLayerThicknesses[3] = {1794, 1799, 1802};
    static constexpr int kOutdoorAirField = 1028;
    static constexpr int kIndoorAirField = 1090;
    static constexpr int kOutdoorIrradianceField = 1027;
    static constexpr int kIndoorIrradianceField = 1892;
    static constexpr int kOutdoorFluxField = 1030;
    static constexpr int kIndoorFluxField = 1698;
    static constexpr int kOutdoorEnergyField = 1029;
    // Messages of the step thread, and to the owner.
    static constexpr unsigned kStepMessage = 1625;
    static constexpr unsigned kThreadIdleMessage = 1631;
    static constexpr unsigned kThreadEndMessage = 1640;
    static constexpr unsigned kNewDocumentMessage = 1651;
    static constexpr unsigned kClosingMessage = 1648;
    static constexpr unsigned kForwardedCommandMessage = 1652;

    enum State { kIdle = 0, kReady = 1, kRunning = 2, kPaused = 3, kFinished = 4 };

    // The owner receives the closing notice and the forwarded commands.
    explicit NWallCalcDialog(platform::ui::NWindow* owner = nullptr);
    ~NWallCalcDialog() override;

    int GetState() const { return m_state; }
    bool IsCalculationMode() const { return m_mode != 0; }
    const NWallCalculation& GetCalculation() const { return m_calculation; }
    CMaterialList& GetMaterials() { return m_materials; }
    const NBRepData& GetDocument() const { return *m_document; }
    const NString& GetDocumentName() const { return m_documentName; }
    const NAppMessages& GetMessages() const { return m_messages; }
    NWindowMenu& GetMenu() { return m_menu; }
    // Hours the step thread asked for since the run started.
    int GetStepsReceived() const { return m_stepsReceived; }
    bool IsStepThreadRunning() const { return m_thread.IsRunning(); }
    // The description of the layer last clicked in the wall drawing.
    NString GetLayerDescription() const;
    // The chart dialog once opened, and the chart inside the tool.
    NFluxChartDialog* GetChartDialog() const { return m_chartDialog.get(); }
    NFluxChartWnd* GetFluxWindow() const { return m_fluxWindow; }
    const CWallDrawing& GetWallDrawing() const { return m_wall; }
    // Client rectangle of the wall drawing.
    platform::ui::NRect GetWallArea() const { return m_wallArea; }

    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam wParam,
                                           platform::ui::NLParam lParam) override;

protected:
    void OnCommand(int command) override;
    void OnSize(int width, int height) override;
    bool OnClose() override;
    void OnPaint(platform::ui::NPainter& painter) override;
    void OnMouse(const platform::ui::NMouseEvent& event) override;

private:
    void AddMaterial(const char* name, const char* lambda, const char* rho, const char* c,
                     platform::ui::NColourRef colour);
    void BuildControls();
    void BuildMenu();
    // The dialog body on the shared dialog brush, the combo boxes' fields and their lists on
    // the tool's brushes; every other control keeps its own colours.
    void ApplyColours();
    void Layout();
    void SetState(int state);
    void SetValueFieldsShown(bool shown);
    void ToggleMode();
    void Run();
    // Initialises the calculation from the controls; false, with a message, when refused.
    bool InitialiseCalculation();
    void HandleStep();
    void RefreshValues();
    void StopThread();
    void NewDocument();
    void SetLanguage(int index);
    void OpenMaterialsTable();
    // The material list dialog over the tool's materials; true when closed with OK, the
    // edits then written into the materials.
    bool EditMaterials();
    // The wall drawing made again from the chosen materials and thicknesses.
    void RebuildWall();
    // The material chosen for the layer (0 to 2), null when none is.
    const CMaterial* LayerMaterial(int layer) const;
    // The thickness typed for the layer (0 to 2), in millimetres.
    double LayerThickness(int layer) const;
    void ClickWall(int x, int y);
    void DrawProfile(platform::ui::NPainter& painter);
    void OpenChart();
    // Both charts are asked to redraw, each only while its window exists.
    void NotifyCharts();

    NAppMessages m_messages;
    NMenuManager m_menuManager;
    NWindowMenu m_menu;
    std::unique_ptr<NBRepData> m_document;
    NString m_documentName;

    CMaterialList m_materials;
    std::array<QComboBox*, 3> m_materialBoxes{};
    QComboBox* m_profileChoice = nullptr;
    CWallDrawing m_wall;
    NShpRectangle* m_wallMark = nullptr;
    NShpText* m_wallText = nullptr;
    CChart m_profileChart;
    platform::ui::NRect m_wallArea;
    platform::ui::NRect m_profileArea;
    platform::ui::NRect m_fluxArea;
    platform::ui::NSize m_laidOut;

    NWallCalculation m_calculation;
    uint8_t m_mode = 0;
    int m_state = kIdle;
    uint8_t m_chartFlag = 0;
    uint8_t m_chartOpened = 0;
    std::unique_ptr<NFluxChartDialog> m_chartDialog;
    NFluxChartWnd* m_fluxWindow = nullptr;
    int m_stepsReceived = 0;
    bool m_closing = false;

    // The tool's own brushes: field, grey, list.
    std::array<platform::ui::NBrush, 3> m_brushes;

    NStepEvents m_events;
    platform::ui::NWorkerThread m_thread;
};
