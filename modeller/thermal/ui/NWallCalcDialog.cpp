// The wall dynamic-calculation tool: controls and layout, the states of the calculation and
// their buttons, the step thread, the hourly refresh, the wall and profile drawing, and the
// commands of the building window's shell.
#include "modeller/thermal/ui/NWallCalcDialog.h"

#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NSharedGdi.h"
#include "modeller/thermal/NSolarGeometry.h"
#include "modeller/thermal/ui/NChartTexts.h"
#include "modeller/thermal/ui/NFluxChart.h"
#include "modeller/view/NShapes.h"
#include "model/NBRepData.h"
#include "platform/ui/NMenuBar.h"
#include "platform/ui/NUiColour.h"
#include "platform/ui/NUiDialogs.h"
#include "platform/ui/NUiText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

using platform::ui::NBrush;
using platform::ui::NControlKind;
using platform::ui::NMemoryBitmap;
using platform::ui::NMessageIcon;
using platform::ui::NPainter;
using platform::ui::NPen;
using platform::ui::NQtPainter;
using platform::ui::NRect;
using platform::ui::NSize;

namespace {

// The client size in dialog units; the constructor converts it with DialogUnitsToPixels after
// setting the font. The row, button and margin sizes below are plain pixels, so they do not scale
// with the font.
constexpr int kWidthUnits = 441;
constexpr int kHeightUnits = 238;
constexpr int kRowHeight = 20;
// Rows start 22 pixels apart and are 20 high, which leaves a 2-pixel gap between fields.
constexpr int kRowPitch = 22;
constexpr int kLabelWidth = 113;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 24;
constexpr int kMargin = 5;

// Control ids of the groups and of the fields that are used only in this file. A row's label takes
// the negated id of its field, so ids must be non-zero and unique.
constexpr int kLayersGroup = 1848;
constexpr int kSurfaceGroup = 1849;
constexpr int kResultsGroup = 1845;
constexpr int kAzimuthField = 1809;
constexpr int kTiltChoice = 1875;
constexpr int kAbsorptanceField = 1810;
constexpr int kFluxWindowId = 1811;

constexpr const char* kModeCaption = "Mode Calcul";
// Used in two places: on the mode button while calculation mode is on, and on the run button once
// a run has finished.
constexpr const char* kReinitialiseCaption = "ReInitialise";
constexpr const char* kRunCaption = "Lance Calcul";
constexpr const char* kPauseCaption = "Pause";
constexpr const char* kResumeCaption = "Reprise";
constexpr const char* kAbnormalStopKey = "MSG_WLT_ABNORMAL_STOP";
constexpr const char* kNoElementKey = "MSG_WLT_WALL_WITHOUT_ELEMENTS";
constexpr const char* kInvalidLayerKey = "MSG_WLT_INVALID_LAYER";

// A row of a group box: its label and the control beside it (0 for a label alone).
struct NFieldRow {
    int group;
    const char* label;
    int id;
    bool combo;
    bool result;  // hidden out of calculation mode
};

// The order matters twice. Rows are stacked in their group from top to bottom, and BuildControls
// numbers the material boxes in the order it meets them, so the three material rows must stay in
// layer order. The split literals stop the hexadecimal escape before a letter that would otherwise
// be read as one of its digits.
constexpr NFieldRow kRows[] = {
    {kLayersGroup, "Mat\xE9riau 1", NWallCalcDialog::kLayerMaterials[0], true, false},
    {kLayersGroup, "Epaisseur 1 (mm)", NWallCalcDialog::kLayerThicknesses[0], false, false},
    {kLayersGroup, "Mat\xE9riau 2", NWallCalcDialog::kLayerMaterials[1], true, false},
    {kLayersGroup, "Epaisseur 2 (mm)", NWallCalcDialog::kLayerThicknesses[1], false, false},
    {kLayersGroup, "Mat\xE9riau 3", NWallCalcDialog::kLayerMaterials[2], true, false},
    {kLayersGroup, "Epaisseur 3 (mm)", NWallCalcDialog::kLayerThicknesses[2], false, false},
    {kSurfaceGroup, "Azimut", kAzimuthField, false, false},
    {kSurfaceGroup, "Inclinaison", kTiltChoice, true, false},
    {kSurfaceGroup, "Coeff. d'absorption", kAbsorptanceField, false, false},
    {kSurfaceGroup, "Profil initial", NWallCalcDialog::kProfileChoice, true, false},
    {kResultsGroup,
     "T ext. (\xB0"
     "C)",
     NWallCalcDialog::kOutdoorAirField, false, true},
    {kResultsGroup,
     "T int. (\xB0"
     "C)",
     NWallCalcDialog::kIndoorAirField, false, true},
    {kResultsGroup, "Rayt ext. (W/m\xB2)", NWallCalcDialog::kOutdoorIrradianceField, false, true},
    {kResultsGroup, "Rayt int. (W/m\xB2)", NWallCalcDialog::kIndoorIrradianceField, false, true},
    {kResultsGroup, "Flux ext. (W/m\xB2)", NWallCalcDialog::kOutdoorFluxField, false, true},
    {kResultsGroup, "Flux int. (W/m\xB2)", NWallCalcDialog::kIndoorFluxField, false, true},
    {kResultsGroup, "Energie ext. (MJ/m\xB2)", NWallCalcDialog::kOutdoorEnergyField, false, true},
};

struct NGroup {
    int id;
    const char* title;
};
// Table order is column order: Layout places the first group at the left and the last at the
// right.
constexpr NGroup kGroups[] = {
    {kLayersGroup, "Paroi"}, {kSurfaceGroup, "Surface ext\xE9rieure"}, {kResultsGroup, "R\xE9sultats"}};

struct NButton {
    int id;
    const char* caption;
};
// Listed from left to right, as Layout places them. The captions of the mode and run buttons are
// only their first ones; ToggleMode and SetState replace them.
constexpr NButton kButtons[] = {
    {NWallCalcDialog::kModeButton, kModeCaption},   {NWallCalcDialog::kRunButton, kRunCaption},
    {NWallCalcDialog::kStepButton, "Pas \xE0 pas"}, {NWallCalcDialog::kStopButton, "Arr\xEAt"},
    {NWallCalcDialog::kChartButton, "Graphique"},
};

// What each state does to the buttons: the caption of the run button (null: unchanged), and
// for each of run, single step, stop and chart 1 enabled, 0 disabled, -1 unchanged; the chart
// button's 2 is "enabled unless the chart flag is set".
struct NStateRow {
    // Null keeps the caption already shown. Code that goes back to ready from a state with another
    // caption therefore has to set the text itself, as Run does when the thread does not start.
    const char* runCaption;
    int run;
    int step;
    int stop;
    int chart;
};
// SetState indexes this table directly with the state, so the rows must keep the order and number
// of the state constants.
constexpr NStateRow kStates[] = {
    {kRunCaption, 0, 0, 0, 0},            // idle
    {nullptr, 1, -1, -1, 2},              // ready
    {kPauseCaption, 1, 0, 1, -1},         // running
    {kResumeCaption, 1, 1, 1, 2},         // paused
    {kReinitialiseCaption, 1, 0, 0, -1},  // finished
};

// The menu of the tool: file, usage level, language, tools.
const char* const kPopupKeys[NMenuManager::kPopupKeyCount] = {
    "MEN_CNV_FILE", "MEN_WLT_LEVEL", "MEN_APP_LANG", "MEN_MRV_TOOLS", "", "", "", "", "",
};
// Only the first four popup keys are in use; the remaining entries fill the array to the fixed
// size that DefineTable is given.
constexpr int kPopupCount = 4;
constexpr int kPushKind = 0;
constexpr int kRadioKind = 2;
constexpr NMenuManager::TableRow kMenuRows[] = {
    {0, 12101, 12101, -1, kPushKind},  {0, 0, 0, -1, kPushKind},          {0, 12134, 12134, -1, kPushKind},
    {1, 12105, 12105, -1, kRadioKind}, {1, 12106, 12106, -1, kRadioKind}, {1, 12107, 12107, -1, kRadioKind},
    {1, 12108, 12108, -1, kRadioKind}, {2, 12113, 12113, -1, kRadioKind}, {2, 12114, 12114, -1, kRadioKind},
    {2, 12115, 12115, -1, kRadioKind}, {3, 12301, 12301, -1, kPushKind},
};
constexpr int kUsageLevels[] = {1, 2, 1, 4};  // commands 12105 to 12108
constexpr int kFirstLevelCommand = 12105;
// The language index is the command's distance from this one, so 12114 selects language 1. The
// commands have to stay consecutive and in the order of the message files' indices.
constexpr int kFirstLanguageCommand = 12113;
constexpr int kLanguageCount = 3;
// Both ends of this range are included. OnCommand does not act on these commands itself but posts
// them to the owner.
constexpr int kFirstForwardedCommand = 21500;
constexpr int kLastForwardedCommand = 21509;

// The properties are texts because CMaterial takes them as texts. A conductivity text can also
// name a law instead of a number, which is what IsTableLaw tests.
struct NMaterialRow {
    const char* name;
    const char* lambda;
    const char* rho;
    const char* c;
    platform::ui::NColourRef colour;
};
constexpr NMaterialRow kDefaultMaterials[] = {
    {"B\xE9ton", "1.75", "2300", "900", 0x35356E},
    {"Isolant", "0.04", "30", "1000", 0xC8C8C8},
    {"Pl\xE2tre", "0.35", "1000", "1000", 0xFFFFFF},
};
// Millimetres, one per layer. Together they make a wall of 200 + 50 + 10 = 260 mm.
constexpr const char* kDefaultThicknesses[] = {"200", "50", "10"};

// The tool's brushes in order: the fields' yellow, grey and the lists' light yellow.
constexpr platform::ui::NColourRef kBrushColours[3] = {platform::ui::MakeColourRef(255, 255, 0),
                                                       platform::ui::MakeColourRef(168, 168, 168),
                                                       platform::ui::MakeColourRef(240, 240, 100)};
// Indices into m_brushes, which the constructor fills in the order of kBrushColours.
constexpr int kFieldBrush = 0;
constexpr int kListBrush = 2;
constexpr int kColouredCombos[] = {NWallCalcDialog::kLayerMaterials[0], NWallCalcDialog::kLayerMaterials[1],
                                   NWallCalcDialog::kLayerMaterials[2], NWallCalcDialog::kProfileChoice,
                                   kTiltChoice};

// Curve colours of the profile chart: the current profile, then the two day snapshots.
constexpr platform::ui::NColourRef kProfileColour = 0x0000C0;
constexpr platform::ui::NColourRef kSnapshotColours[2] = {0x808080, 0xC0C0C0};

// Rounds to one decimal, so 21.46 becomes "21.5". The buffer limit makes snprintf cut an extremely
// large value short instead of writing past the end.
std::string OneDecimal(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

bool IsTableLaw(const NString& text) {
    return std::strcmp(text.GetText(), kLawTable) == 0;
}

// "Loi 1" to "Loi 4" for the correlation laws; empty for any other law name.
const char* LawCaption(const NString& law) {
    // Names are compared exactly, including case. The result is never null, so ClickWall can test
    // the first character to see whether there is a caption.
    static constexpr const char* kLaws[][2] = {
        {"Law1", "Loi 1"}, {"Law2", "Loi 2"}, {"Law3", "Loi 3"}, {"Law4", "Loi 4"}};
    for (const auto& l : kLaws)
        if (std::strcmp(law.GetText(), l[0]) == 0) return l[1];
    return "";
}

}  // namespace

// The order of the steps matters. The materials come first because BuildControls fills the boxes
// from them, the brushes are set before ApplyColours reads them, and the controls must exist
// before RebuildWall reads the chosen materials and thicknesses and before SetState enables
// buttons.
NWallCalcDialog::NWallCalcDialog(platform::ui::NWindow* owner)
    : NWindow(owner), m_menu(kPopupCount), m_profileChart(NViewMapping::kCurveFrame, 1000, 1000, true, true) {
    for (const NMaterialRow& m : kDefaultMaterials) AddMaterial(m.name, m.lambda, m.rho, m.c, m.colour);
    SetDialogFont("MS Sans Serif", 8);
    int error = 0;
    NString errorText;
    // Message file 0 is read only when Load returned 0. It matches the first language item, which
    // BuildMenu checks. An error here is not shown, and construction carries on.
    if (m_messages.Load(error, errorText) == 0)
        m_messages.ReadMessageFile(0, GetMessageFilePath(), GetIndexFilePath(), error, errorText);
    for (size_t i = 0; i < m_brushes.size(); ++i) m_brushes[i] = NBrush::Solid(kBrushColours[i]);
    BuildControls();
    ApplyColours();
    // The chart keeps the address of the series inside m_calculation. It reads the current values
    // at each drawing, so only a redraw request has to be sent after a step.
    m_fluxWindow = new NFluxChartWnd(&m_calculation.GetSeries());
    AttachControl(kFluxWindowId, m_fluxWindow);
    BuildMenu();
    NewDocument();
    RebuildWall();
    SetState(kIdle);
    SetValueFieldsShown(false);
    const NRect size = DialogUnitsToPixels(NRect{0, 0, kWidthUnits, kHeightUnits});
    SetClientSize(size.Width(), size.Height());
    Layout();
}

NWallCalcDialog::~NWallCalcDialog() {
    // Set before the wait, so that a step or end message handled meanwhile changes neither the
    // calculation nor the controls. The thread has to be joined before the members go, because it
    // holds a pointer to m_events.
    m_closing = true;
    StopThread();
}

// The list takes over the new material. Its position in the list is also its index in the material
// boxes, and LayerMaterial relies on that match.
void NWallCalcDialog::AddMaterial(const char* name, const char* lambda, const char* rho, const char* c,
                                  platform::ui::NColourRef colour) {
    auto m = std::make_unique<CMaterial>();
    m->SetName(NString(name));
    m->SetConductivityText(NString(lambda));
    m->SetDensityText(NString(rho));
    m->SetCapacityText(NString(c));
    m->SetColour(colour);
    m_materials.Add(std::move(m));
}

// Creates every control with an empty rectangle; Layout gives them their places later. Rows marked
// as combos become boxes, and all other rows, the results included, become edit fields.
void NWallCalcDialog::BuildControls() {
    for (const NGroup& g : kGroups) AddControl(g.id, NControlKind::GroupBox, NRect{}, g.title);
    int layer = 0;
    for (const NFieldRow& row : kRows) {
        // The label gets the negated id of its field, so that Layout and SetValueFieldsShown can
        // reach both from one table row.
        AddControl(-row.id, NControlKind::Label, NRect{}, row.label);
        if (!row.combo) {
            AddControl(row.id, NControlKind::Edit, NRect{}, "");
            continue;
        }
        auto* box = new QComboBox;
        AttachControl(row.id, box);
        if (row.id == kProfileChoice) {
            box->addItem(
                platform::ui::ToQString("Lin\xE9"
                                        "aire"));
            box->addItem(platform::ui::ToQString("Profil courant"));
            m_profileChoice = box;
        } else if (row.id == kTiltChoice) {
            box->addItem(platform::ui::ToQString("Vertical"));
            box->addItem(platform::ui::ToQString("Horizontal"));
        } else {
            for (int i = 0; i < m_materials.GetCount(); ++i)
                box->addItem(platform::ui::ToQString(m_materials.GetAt(i)->GetName().GetText()));
            // Each layer starts on the next material: with three materials the layers get 0, 1 and
            // 2, while with two the third layer would go back to 0. The list must not be empty
            // here, as the remainder would divide by zero.
            box->setCurrentIndex(layer % m_materials.GetCount());
            m_materialBoxes[static_cast<size_t>(layer)] = box;
            ++layer;
        }
    }
    // Done after the loop because the edit fields must exist before they can take a text.
    for (int i = 0; i < 3; ++i) SetControlText(kLayerThicknesses[i], kDefaultThicknesses[i]);
    SetControlText(kAzimuthField, "0");
    SetControlText(kAbsorptanceField, "0.6");
    for (const NButton& b : kButtons) AddControl(b.id, NControlKind::Button, NRect{}, b.caption);
}

void NWallCalcDialog::ApplyColours() {
    using platform::ui::ToQColor;
    QPalette body = palette();
    body.setColor(QPalette::Window, ToQColor(GetSharedBrush(NSharedBrush::Dialog).colour));
    setPalette(body);
    setAutoFillBackground(true);
    const QColor field = ToQColor(m_brushes[kFieldBrush].colour);
    const QColor list = ToQColor(m_brushes[kListBrush].colour);
    // Control gives a general widget, so the cast picks out the real combo boxes and an id without
    // one is passed over.
    for (int id : kColouredCombos) {
        auto* box = qobject_cast<QComboBox*>(Control(id));
        if (!box) continue;
        // A closed box shows its field on the button face, an editable one on the base.
        QPalette p = box->palette();
        p.setColor(QPalette::Button, field);
        p.setColor(QPalette::Base, field);
        p.setColor(QPalette::ButtonText, Qt::black);
        p.setColor(QPalette::Text, Qt::black);
        box->setPalette(p);
        // The drop-down list is a separate view with a palette of its own, so colouring the box
        // alone would leave the list unchanged.
        QPalette drop = box->view()->palette();
        drop.setColor(QPalette::Base, list);
        drop.setColor(QPalette::Text, Qt::black);
        box->view()->setPalette(drop);
    }
}

// Hands over the messages and the table before the menu is built and translated, then puts it on
// the window's menu bar. The checked items are the starting choices: the first usage level and the
// first language.
void NWallCalcDialog::BuildMenu() {
    m_menuManager.SetMessages(&m_messages);
    m_menuManager.DefineTable(kPopupKeys, NMenuManager::kPopupKeyCount, kMenuRows,
                              static_cast<int>(std::size(kMenuRows)));
    m_menuManager.SetMenu(&m_menu);
    m_menuManager.BuildMenu();
    m_menuManager.TranslateMenu();
    m_menu.ShowOn(MenuBar(), nullptr);
    m_menuManager.CheckRadioItem(&m_menu, kFirstLevelCommand, true);
    m_menuManager.CheckRadioItem(&m_menu, kFirstLanguageCommand, true);
}

// Places all controls and the three drawing areas from the client size. It runs at every paint as
// well as on resizing, so an unchanged size returns at once.
void NWallCalcDialog::Layout() {
    const NSize client = ClientSize();
    if (client.width == m_laidOut.width && client.height == m_laidOut.height) return;
    m_laidOut = client;
    // Each group: the labels, then fields of (client width - 20) / 3 - 113.
    const int fieldWidth = std::max(40, (client.width - 20) / 3 - kLabelWidth);
    // For a client 700 wide, a column takes (700 - 20) / 3 = 226 pixels: 113 for the label and 113
    // for the field. The groups then start at 5, 236 and 467, and the last ends at 693. The
    // field's minimum of 40 lets the columns run past the right edge of a very narrow window.
    const int groupWidth = kLabelWidth + fieldWidth;
    int groupHeight = 0;
    // First pass: stacks the rows of each group and keeps the largest height. A group's bottom
    // stays at 0 for now, because the tallest group is not known until the pass ends.
    for (size_t g = 0; g < std::size(kGroups); ++g) {
        const int left = kMargin + static_cast<int>(g) * (groupWidth + kMargin);
        int y = 18;
        for (const NFieldRow& row : kRows) {
            if (row.group != kGroups[g].id) continue;
            SetControlRect(-row.id,
                           NRect{left + kMargin, y + 2, left + kMargin + kLabelWidth - 4, y + kRowHeight});
            SetControlRect(
                row.id, NRect{left + kMargin + kLabelWidth, y, left + groupWidth - kMargin, y + kRowHeight});
            y += kRowPitch;
        }
        groupHeight = std::max(groupHeight, y);
        SetControlRect(kGroups[g].id, NRect{left, 2, left + groupWidth, 0});
    }
    // Second pass: gives all boxes the same bottom. The seven result rows are the most, so the
    // height is 18 + 7 * 22 = 172 and the boxes end at 176.
    for (const NGroup& g : kGroups) {
        NRect r = ControlRect(g.id);
        r.bottom = groupHeight + 4;
        SetControlRect(g.id, r);
    }
    // With a height of 172 the buttons run from 182 to 206, and the drawings begin at 211.
    const int buttonTop = groupHeight + 10;
    int x = kMargin;
    for (const NButton& b : kButtons) {
        SetControlRect(b.id, NRect{x, buttonTop, x + kButtonWidth, buttonTop + kButtonHeight});
        x += kButtonWidth + kMargin;
    }
    const int top = buttonTop + kButtonHeight + kMargin;
    // Keeps the drawing areas at least one pixel high when the window is shorter than the
    // controls.
    const int bottom = std::max(top + 1, client.height - kMargin);
    // The drawings share the width apart from the groups. At 700 wide a third is 230, which gives
    // 5 to 230 for the wall, 235 to 460 for the profile and 465 to 695 for the flux chart.
    const int third = (client.width - 2 * kMargin) / 3;
    m_wallArea = NRect{kMargin, top, kMargin + third - kMargin, bottom};
    m_profileArea = NRect{kMargin + third, top, kMargin + 2 * third - kMargin, bottom};
    m_fluxArea = NRect{kMargin + 2 * third, top, client.width - kMargin, bottom};
    SetControlRect(kFluxWindowId, m_fluxArea);
}

void NWallCalcDialog::OnSize(int width, int height) {
    NWindow::OnSize(width, height);
    Layout();
    Redraw();
}

// Records the state and applies its row of kStates. The state is used as an index without a check,
// so only the five state constants may be passed.
void NWallCalcDialog::SetState(int state) {
    m_state = state;
    const NStateRow& row = kStates[state];
    if (row.runCaption) SetControlText(kRunButton, row.runCaption);
    auto apply = [this](int id, int how) {
        // The 2 is resolved to 0 or 1 first, so that the test below sees just three cases: enable,
        // disable, or leave the button as it was for -1.
        if (how == 2) how = m_chartFlag ? 0 : 1;
        if (how >= 0) EnableControl(id, how == 1);
    };
    apply(kRunButton, row.run);
    apply(kStepButton, row.step);
    apply(kStopButton, row.stop);
    apply(kChartButton, row.chart);
}

// Shows or hides each result field together with its label. Their places stay reserved, so the
// group keeps its height.
void NWallCalcDialog::SetValueFieldsShown(bool shown) {
    for (const NFieldRow& row : kRows) {
        if (!row.result) continue;
        ShowControl(row.id, shown);
        ShowControl(-row.id, shown);
    }
}

// Handles the command ranges first, since those commands are turned into an index or passed on
// whole; the single commands follow in the switch. Commands that match neither are ignored.
void NWallCalcDialog::OnCommand(int command) {
    if (command >= kFirstForwardedCommand && command <= kLastForwardedCommand) {
        // Posted, so the owner handles the command later and this call does not wait for it.
        // Without an owner the command is dropped.
        if (NWindow* owner = Owner())
            platform::ui::PostWindowMessage(owner->Handle(), kForwardedCommandMessage,
                                            static_cast<platform::ui::NWParam>(command), 0);
        return;
    }
    if (command >= kFirstLevelCommand && command < kFirstLevelCommand + 4) {
        const int level = kUsageLevels[command - kFirstLevelCommand];
        m_document->SetUsageLevel(level);
        m_menuManager.SetUsageLevel(&m_menu, level);
        m_menuManager.CheckRadioItem(&m_menu, command, true);
        return;
    }
    if (command >= kFirstLanguageCommand && command < kFirstLanguageCommand + kLanguageCount) {
        SetLanguage(command - kFirstLanguageCommand);
        return;
    }
    switch (command) {
        case kModeButton:
            ToggleMode();
            break;
        case kRunButton:
            Run();
            break;
        case kStepButton:
            // Step and Stop only signal the step thread. The results come back as messages:
            // HandleStep refreshes the values, and the end message moves the state to finished.
            m_events.Signal(NStepEvent::Step);
            break;
        case kStopButton:
            m_events.Signal(NStepEvent::Stop);
            break;
        case kChartButton:
            OpenChart();
            break;
        case 12101:
            NewDocument();
            break;
        case 12134:
            // The tool does not close itself here; it posts the request to its owner.
            if (NWindow* owner = Owner())
                platform::ui::PostWindowMessage(owner->Handle(), kClosingMessage, 0, 0);
            break;
        case 12301:
            OpenMaterialsTable();
            break;
        default:
            break;
    }
}

// Switches calculation mode on or off. When the inputs are refused, the early return leaves m_mode
// at 0, the state idle and the result fields as they were.
void NWallCalcDialog::ToggleMode() {
    if (!m_mode) {
        SetState(kIdle);
        if (!InitialiseCalculation()) return;
        m_mode = 1;
        // Opening the chart changes the chart button too, so SetState comes after it and has the
        // last word on the button.
        OpenChart();
        SetState(kReady);
        SetControlText(kModeButton, kReinitialiseCaption);
    } else {
        m_mode = 0;
        // Leaving a run stops and joins the step thread before the state goes back.
        StopThread();
        // An end message handled during the wait can still set the state to finished, so idle is
        // set only after the thread has been joined.
        SetState(kIdle);
        SetControlText(kModeButton, kModeCaption);
    }
    SetValueFieldsShown(m_mode != 0);
    Redraw();
}

// The run button's action depends on the state: start, pause, resume, or, after a finished run,
// prepare a new one. In the idle state it does nothing.
void NWallCalcDialog::Run() {
    switch (m_state) {
        case kReady: {
            // StopThread signals Stop even when no thread is running. Clearing the events keeps
            // such an old request from ending the new run.
            m_events.ResetAll();
            m_stepsReceived = 0;
            SetControlText(kRunButton, kPauseCaption);
            // The state changes before the thread starts because HandleStep drops steps that
            // arrive in any state but running or paused.
            SetState(kRunning);
            const platform::ui::NWindowHandle window = Handle();
            NStepEvents* events = &m_events;
            // The thread is given only the window handle and the events. It does not touch the
            // calculation or the controls; each step is sent as a message and computed by
            // HandleStep in the window's own handler. The end message follows whether the loop ran
            // to its limit or was stopped.
            const bool started = m_thread.Start([window, events] {
                NStepLoop::Run(
                    *events,
                    [window] { platform::ui::SendWindowMessage(window, kStepMessage, kStepMessage, 0); },
                    kWeekHours);
                platform::ui::SendWindowMessage(window, kThreadEndMessage, kThreadEndMessage, 0);
            });
            if (!started) {
                SetState(kReady);
                // The ready row has no caption of its own, so the run caption has to be put back
                // by hand.
                SetControlText(kRunButton, kRunCaption);
                return;
            }
            m_events.Signal(NStepEvent::Start);
            break;
        }
        case kRunning:
            m_events.Signal(NStepEvent::Pause);
            SetState(kPaused);
            break;
        case kPaused:
            m_events.Signal(NStepEvent::Resume);
            SetState(kRunning);
            break;
        // One click only prepares the calculation again and clears the way to ready; a second one
        // starts it. If the inputs are refused, the tool stays idle with its run button disabled.
        case kFinished:
            StopThread();
            SetState(kIdle);
            if (!InitialiseCalculation()) return;
            // The initialised series replaces the last run's curves, so the charts must be drawn
            // again even though no step was made.
            NotifyCharts();
            SetState(kReady);
            break;
        default:
            break;
    }
}

// A set chart flag is used up by this call: it is cleared and no dialog is opened. Otherwise the
// dialog is created on first use and kept, so later calls show the same one again.
void NWallCalcDialog::OpenChart() {
    if (m_chartFlag) {
        m_chartFlag = 0;
        return;
    }
    EnableControl(kChartButton, false);
    if (!m_chartDialog)
        m_chartDialog = std::make_unique<NFluxChartDialog>(this, &m_calculation.GetSeries(), &m_messages);
    m_chartDialog->ShowModeless();
    m_chartDialog->MoveTo(0, 0);
    m_chartOpened = 1;
}

// Posts the requests, so a step does not wait for the charts to draw. The dialog is absent until
// it is first opened, hence the test.
void NWallCalcDialog::NotifyCharts() {
    if (m_fluxWindow)
        platform::ui::PostWindowMessage(m_fluxWindow->Handle(), NFluxChartWnd::kRedrawMessage, 2, 0);
    if (m_chartDialog)
        platform::ui::PostWindowMessage(m_chartDialog->Handle(), NFluxChartDialog::kRedrawMessage, 2, 0);
}

// Signals before waiting; the other way round, a paused or long run could keep the wait from
// ending. It is also called when no run was started, as on closing an idle tool.
void NWallCalcDialog::StopThread() {
    m_events.Signal(NStepEvent::Stop);
    m_thread.Wait();
}

// Reads the inputs, initialises the calculation and refreshes the drawings. It returns false only
// for a wall without elements or an invalid layer. An aborted step also brings up a warning but
// returns true, so the caller carries on.
bool NWallCalcDialog::InitialiseCalculation() {
    std::array<NWallLayer, 3> layers;
    for (int i = 0; i < 3; ++i) {
        layers[static_cast<size_t>(i)].material = LayerMaterial(i);
        layers[static_cast<size_t>(i)].thickness = static_cast<float>(LayerThickness(i));
    }
    // Index 0 is the linear profile. No selection, which Qt reports as -1, counts as linear as
    // well.
    const bool linear = m_profileChoice->currentIndex() <= 0;
    const int result = m_calculation.Initialise(layers, linear);
    // Refused inputs return before anything is redrawn, so the wall and the values on screen stay
    // as they were.
    if (result == kWallWithoutElements || result == kWallLayerInvalid) {
        const char* key = result == kWallWithoutElements ? kNoElementKey : kInvalidLayerKey;
        platform::ui::ShowMessageBox(this, m_messages.GetMessageText(NString(key)).GetText(),
                                     NMessageIcon::Warning);
        return false;
    }
    RebuildWall();
    char total[32];
    // GetThickness is in metres and the label in millimetres: 0.26 gives "260".
    std::snprintf(total, sizeof total, "%.0f", m_calculation.GetThickness() * 1000);
    m_wall.SetLabel(0, NString(total));
    float thicknesses[3];
    for (int i = 0; i < 3; ++i) thicknesses[i] = layers[static_cast<size_t>(i)].thickness;
    m_profileChart.Clear(thicknesses);
    RefreshValues();
    if (result == kWallStepAborted)
        platform::ui::ShowMessageBox(this, m_messages.GetMessageText(NString(kAbnormalStopKey)).GetText(),
                                     NMessageIcon::Warning);
    return true;
}

// Computes one hour for each step message from the thread. A paused tool is accepted too, which
// lets single steps work and a step already on its way at the pause still count.
void NWallCalcDialog::HandleStep() {
    if (m_closing || (m_state != kRunning && m_state != kPaused)) return;
    ++m_stepsReceived;
    const int result = m_calculation.AdvanceHour(true, true);
    RefreshValues();
    NotifyCharts();
    if (result == kWallStepAborted) {
        // Stop is signalled before the box opens, so the request is already in place however long
        // the user takes to answer.
        m_events.Signal(NStepEvent::Stop);
        platform::ui::ShowMessageBox(this, m_messages.GetMessageText(NString(kAbnormalStopKey)).GetText(),
                                     NMessageIcon::Warning);
    }
}

// Copies the current hour's values into the fields. The factor 1e-6 turns joules into megajoules,
// so 2500000 is shown as "2.5".
void NWallCalcDialog::RefreshValues() {
    const NWallBoundary& b = m_calculation.GetBoundary();
    const struct {
        int id;
        double value;
    } fields[] = {
        {kOutdoorAirField, b.outdoorAir},
        {kIndoorAirField, b.indoorAir},
        {kOutdoorIrradianceField, b.outdoorIrradiance},
        {kIndoorIrradianceField, b.indoorIrradiance},
        {kOutdoorFluxField, m_calculation.GetOutdoorFlux()},
        {kIndoorFluxField, m_calculation.GetIndoorFlux()},
        {kOutdoorEnergyField, m_calculation.GetOutdoorEnergy() * 1e-6},
    };
    for (const auto& f : fields) SetControlText(f.id, OneDecimal(f.value));
    // The indoor energy has no field of its own and is shown as the window title, in place of the
    // document name set by NewDocument.
    SetTitle(OneDecimal(m_calculation.GetIndoorEnergy() * 1e-6));
    Redraw();
}

platform::ui::NMessageResult NWallCalcDialog::OnMessage(unsigned message, platform::ui::NWParam wParam,
                                                        platform::ui::NLParam lParam) {
    switch (message) {
        case kStepMessage:
            HandleStep();
            return 0;
        case kThreadIdleMessage:
            return 0;
        case kThreadEndMessage:
            // A closing tool is left alone, and an idle or ready one has no run to finish.
            if (!m_closing && m_state != kIdle && m_state != kReady) {
                SetState(kFinished);
                // The thread returns once this message is handled; it is joined right after.
                QPointer<NWallCalcDialog> self(this);
                // Joining inside this handler would block for good: the thread waits for the
                // handler to return, and the handler would wait for the thread. The delayed call
                // runs after both are free.
                QTimer::singleShot(0, this, [self] {
                    // By the time this runs the tool may be gone, or the user may have begun
                    // another run. Waiting then would hold up the window until that run ended, so
                    // only a tool still in the finished state joins.
                    if (self && self->m_state == kFinished) self->m_thread.Wait();
                });
            }
            return 0;
        case kNewDocumentMessage:
            NewDocument();
            return 0;
        default:
            return NWindow::OnMessage(message, wParam, lParam);
    }
}

// The flag is set first, so steps handled during the wait are ignored, and the base class closes
// the window only after the thread has ended.
bool NWallCalcDialog::OnClose() {
    m_closing = true;
    StopThread();
    return NWindow::OnClose();
}

// Replaces the document, which frees the old one. The wall inputs and a calculation in progress
// are not affected.
void NWallCalcDialog::NewDocument() {
    m_document = std::make_unique<NBRepData>();
    m_documentName = NString("Sans_Nom.dvx");
    SetTitle(m_documentName.GetText());
}

void NWallCalcDialog::SetLanguage(int index) {
    int error = 0;
    NString errorText;
    // A result other than 0 means the file was not read. The box then shows the reader's own error
    // text, and the menu is not translated again.
    if (m_messages.ReadMessageFile(index, GetMessageFilePath(), GetIndexFilePath(), error, errorText) != 0) {
        platform::ui::ShowMessageBox(this, errorText.GetText(), NMessageIcon::Error);
    } else {
        m_menuManager.TranslateMenu();
    }
    m_menuManager.CheckRadioItem(&m_menu, kFirstLanguageCommand + index, true);
}

// Renames the box items in place, which keeps each layer's selected index. The loop stops at the
// shorter of the two lists, so neither is read past its end. Nothing is refreshed when
// EditMaterials returns false.
void NWallCalcDialog::OpenMaterialsTable() {
    if (!EditMaterials()) return;
    for (int layer = 0; layer < 3; ++layer) {
        QComboBox* box = m_materialBoxes[static_cast<size_t>(layer)];
        for (int i = 0; i < m_materials.GetCount() && i < box->count(); ++i)
            box->setItemText(i, platform::ui::ToQString(m_materials.GetAt(i)->GetName().GetText()));
    }
    RebuildWall();
    Redraw();
}

// Redraws the wall from the inputs, with thicknesses in millimetres. A layer without a material
// gets an empty name and white.
void NWallCalcDialog::RebuildWall() {
    std::array<NDrawnLayer, 3> layers;
    for (int i = 0; i < 3; ++i) {
        const CMaterial* material = LayerMaterial(i);
        NDrawnLayer& layer = layers[static_cast<size_t>(i)];
        layer.thickness = static_cast<float>(LayerThickness(i));
        layer.name = material ? material->GetName() : NString();
        layer.colour = material ? material->GetColour() : 0xFFFFFF;
    }
    m_wall.SetLayers(layers);
    m_wall.Rebuild();
    // Both pointers refer to shapes of the previous drawing, so they are dropped with it.
    // ClickWall adds new ones at the next click, and until then there is no layer description.
    m_wallMark = nullptr;
    m_wallText = nullptr;
}

// Null when nothing is selected or the index lies past the list. The material still belongs to
// m_materials, so callers must not delete it.
const CMaterial* NWallCalcDialog::LayerMaterial(int layer) const {
    const int index = m_materialBoxes[static_cast<size_t>(layer)]->currentIndex();
    return index >= 0 && index < m_materials.GetCount() ? m_materials.GetAt(index) : nullptr;
}

// The thickness as typed, in millimetres; ClickWall divides by 1000 when it needs metres.
double NWallCalcDialog::LayerThickness(int layer) const {
    return NString(ControlText(kLayerThicknesses[layer]).c_str()).ToReal();
}

NString NWallCalcDialog::GetLayerDescription() const {
    return m_wallText ? m_wallText->text : NString();
}

void NWallCalcDialog::OnMouse(const platform::ui::NMouseEvent& event) {
    if (event.action == platform::ui::NMouseAction::Down && event.button == platform::ui::kLeftButton)
        ClickWall(event.x, event.y);
}

// Finds the layer under the click, marks it and writes its thickness and thermal resistance. A
// click that hits no layer keeps the last mark and text.
void NWallCalcDialog::ClickWall(int x, int y) {
    const NRect& area = m_wallArea;
    if (x < area.left || x >= area.right || y < area.top || y >= area.bottom) return;
    // The wall is drawn into a bitmap with its origin at 0, so the area's corner is subtracted
    // before the drawing's mapping is used.
    const NViewMapping mapping = m_wall.GetViewMapping();
    const platform::ui::NPoint world = {
        static_cast<int>(mapping.ToWorldCoord(0, static_cast<float>(x - area.left)) + 5e-7f),
        static_cast<int>(mapping.ToWorldCoord(1, static_cast<float>(y - area.top)) + 5e-7f)};
    // The layers are the drawing's oldest three shapes, the first layer the oldest.
    const int count = m_wall.GetShapeCount();
    // Index 0 is the newest shape, so layers are counted from the end. With 10 shapes they are 9,
    // 8 and 7; after the mark and the text are added there are 12, and the same formula gives 11,
    // 10 and 9.
    for (int layer = 0; layer < 3 && layer < count; ++layer) {
        auto* shape = dynamic_cast<NShpRectangle*>(m_wall.GetShape(count - 1 - layer));
        if (!shape || shape == m_wallMark || !shape->HitTest(world)) continue;
        const CMaterial* material = LayerMaterial(layer);
        if (!material) return;
        // Resistance is thickness in metres over conductivity. For 50 mm of "Isolant" with a
        // conductivity of 0.04, e is 0.05 and the text reads "Isolant 0.050 m, R=1.250".
        const double e = LayerThickness(layer) / 1000;
        const bool table = IsTableLaw(material->GetConductivityText());
        const float lambda = NWallCalculation::LayerConductivity(*material);
        std::string text = material->GetName().GetText();
        char part[96];
        std::snprintf(part, sizeof part, " %.3f m, R=", e);
        text += part;
        // A conductivity of zero or less gives no usable resistance, so dashes are written and the
        // division is avoided.
        if (lambda > 0) {
            std::snprintf(part, sizeof part, "%.3f", e / lambda);
            text += part;
        } else {
            text += "---";
        }
        // The asterisk tells the user that the conductivity comes from a table and not from a
        // single number.
        if (table) text += " (*)";
        if (*LawCaption(material->GetLawName()))
            text += std::string(" ") + LawCaption(material->GetLawName());

        const NRect& r = shape->rect;
        // One mark and one text serve all clicks: the first click adds them, and later ones only
        // move the mark and replace the text.
        if (!m_wallMark)
            m_wallMark = m_wall.AddRectangle(NRect{r.left, 120, r.right, 150}, 0x0000FF, 0x0000FF, 0);
        m_wallMark->rect = NRect{r.left, 120, r.right, 150};
        if (!m_wallText) {
            m_wallText = m_wall.AddText(NRect{20, 920, 980, 990}, 0, -1, nullptr, 0, false);
            m_wallText->horizontalAlign = 6;
            m_wallText->verticalAlign = 6;
        }
        m_wallText->text = NString(text.c_str());
        Redraw();
        return;
    }
}

// Layout runs first so that the areas fit the current size even if no resize came before. The wall
// is always drawn, the profile only in calculation mode.
void NWallCalcDialog::OnPaint(NPainter& painter) {
    Layout();
    const NRect& wa = m_wallArea;
    if (wa.Width() > 0 && wa.Height() > 0) {
        m_wall.ViewMapping().SetViewportOrigin(0, 0);
        m_wall.SetViewportExtent(wa.Width(), -wa.Height());
        // Drawing goes to a bitmap that is then copied in one piece, so the cleared background is
        // not seen. The inner block ends the memory painter before the bitmap is used.
        NMemoryBitmap bitmap(wa.Width(), wa.Height());
        {
            NQtPainter memory(bitmap);
            memory.SetPen({platform::ui::NPenStyle::Null, 0, 0});
            memory.SetBrush(NBrush::Solid(0xFFFFFF));
            // One pixel larger each way, so the white fill reaches the last column and row
            // although there is no outline.
            memory.Rectangle({0, 0, wa.Width() + 1, wa.Height() + 1});
            m_wall.FitLayerTexts(memory);
            m_wall.Draw(memory);
        }
        painter.DrawBitmap(wa.left, wa.top, bitmap);
    }
    if (m_mode) DrawProfile(painter);
}

void NWallCalcDialog::DrawProfile(NPainter& painter) {
    const NRect& pa = m_profileArea;
    if (pa.Width() <= 0 || pa.Height() <= 0) return;
    const int n = m_calculation.GetNodeCount();
    // The small margin keeps the value window from having no height: a wall at an even 20 degrees
    // is drawn from 19.99 to 20.01.
    const float low = m_calculation.GetMinimum() - 0.01f;
    const float high = m_calculation.GetMaximum() + 0.01f;
    const float length = m_calculation.GetThickness();
    // Listed in the same order as the colours below; curve c takes entry c of both arrays.
    const NFloatVector* profiles[3] = {&m_calculation.GetTemperatures(), &m_calculation.GetDaySnapshot(0),
                                       &m_calculation.GetDaySnapshot(1)};
    const platform::ui::NColourRef colours[3] = {kProfileColour, kSnapshotColours[0], kSnapshotColours[1]};
    for (int c = 0; c < 3; ++c) {
        NShpPolyLine* curve = m_profileChart.Curve(c);
        if (!curve) continue;
        const NFloatVector& values = *profiles[c];
        // A curve needs at least two nodes, a value for each node and a wall with some thickness.
        // A day snapshot whose count differs from the node count is therefore hidden, not drawn
        // with wrong positions.
        curve->SetVisible(n > 1 && values.GetCount() == n && length > 0);
        if (!curve->IsVisible()) continue;
        // Window and viewport are set before the abscissas, which are converted through the
        // curve's mapping. The window is in metres across and degrees upward.
        curve->SetWindow(0, low, length, high);
        curve->SetViewport(m_profileChart.GetFrameTopLeft(), m_profileChart.GetFrameBottomRight());
        // SetValues comes first and the loop then replaces each point's x, so nodes that are not
        // evenly spaced still stand at their true positions.
        curve->SetValues(values);
        // Abscissas: the node positions across the wall.
        for (int i = 0; i < n; ++i)
            curve->Points()[static_cast<size_t>(i)].x =
                curve->CurveMapping().ToDeviceCoord(0, m_calculation.GetAbscissas()[static_cast<size_t>(i)]);
        curve->SetPenColour(colours[c]);
    }
    SetAxisTexts(m_profileChart.Axis(2), ChartNumber(low).GetText(), ChartNumber((low + high) / 2).GetText(),
                 ChartNumber(high).GetText(),
                 "T (\xB0"
                 "C)");
    // Metres to millimetres: the factor 500 gives the middle of the wall and 1000 its full
    // thickness, so 0.26 m is labelled at 0, 130 and 260.
    SetAxisTexts(m_profileChart.Axis(0), "0", ChartNumber(length * 500).GetText(),
                 ChartNumber(length * 1000).GetText(), "x (mm)");
    m_profileChart.ViewMapping().SetViewportOrigin(0, 0);
    m_profileChart.SetViewportExtent(pa.Width(), -pa.Height());
    NMemoryBitmap bitmap(pa.Width(), pa.Height());
    {
        NQtPainter memory(bitmap);
        memory.SetPen({platform::ui::NPenStyle::Null, 0, 0});
        memory.SetBrush(NBrush::Solid(0xFFFFFF));
        memory.Rectangle({0, 0, pa.Width() + 1, pa.Height() + 1});
        m_profileChart.Draw(memory);
        // The elapsed time is drawn after the chart with a filled background, so curves beneath it
        // do not make it unreadable.
        memory.SetTextBackground(true, 0xFFFFFF);
        memory.SetTextColour(0);
        const std::string elapsed = TimeToText(m_calculation.GetTime(), 1002).GetText();
        // The measured width keeps the text 4 pixels from the right edge: in a panel 225 wide, a
        // text of 60 starts at 161.
        memory.DrawTextAt(pa.Width() - memory.MeasureText(elapsed).width - 4, 4, elapsed);
    }
    painter.DrawBitmap(pa.left, pa.top, bitmap);
}
