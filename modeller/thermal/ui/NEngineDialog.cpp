// The engine-hosting dialog: its controls in dialog units, the container initialised once
// when the dialog first shows, and the one button that does something.
#include "modeller/thermal/ui/NEngineDialog.h"

#include "base/NString.h"
#include "modeller/thermal/ui/NEngineDialogRunner.h"
#include "modeller/windows/FBuilding.h"
#include "platform/ui/NUiText.h"

#include <QPlainTextEdit>

using platform::ui::NControlKind;
using platform::ui::NRect;

namespace {

constexpr int kWidthUnits = 250;
constexpr int kHeightUnits = 213;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

struct NButtonRow {
    int id;
    const char* caption;
    int x;
    int y;
};

// The buttons as the dialog lays them out (dialog units, 50 x 14 each).
constexpr NButtonRow kButtons[] = {
    {platform::ui::kModalOk, "OK", 9, 189},         {platform::ui::kModalCancel, "Cancel", 69, 192},
    {NEngineDialog::kButton1Id, "Button1", 0, 165}, {NEngineDialog::kStartId, "Start", 63, 171},
    {NEngineDialog::kStopId, "Stop", 120, 170},     {NEngineDialog::kCloseId, "Close", 126, 189},
};

}  // namespace

NEngineDialog::NEngineDialog(NBRepData& model, platform::ui::NWindow* parent)
    : NWindow(parent), m_model(model) {
    SetTitle("Dialog");
    SetDialogFont("MS Sans Serif", 10);
    for (const NButtonRow& b : kButtons)
        AddControl(b.id, NControlKind::Button,
                   DialogUnitsToPixels(NRect{b.x, b.y, b.x + kButtonWidth, b.y + kButtonHeight}), b.caption);
    m_text = new QPlainTextEdit;
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setFrameShape(QFrame::StyledPanel);
    AttachControl(kTextId, m_text);
    SetControlRect(kTextId, DialogUnitsToPixels(NRect{0, 36, 207, 36 + 108}));
    const NRect size = DialogUnitsToPixels(NRect{0, 0, kWidthUnits, kHeightUnits});
    SetClientSize(size.right - size.left, size.bottom - size.top);
}

NEngineDialog::~NEngineDialog() = default;

std::string NEngineDialog::GetEditText() const {
    return platform::ui::FromQString(m_text->toPlainText());
}

void NEngineDialog::OnShow() {
    NWindow::OnShow();
    if (m_initialised) return;
    m_initialised = true;
    // The container's record gives no word and no title of its own: the building window's
    // model is all it is initialised from.
    m_engine.ResetErrorCount();
    m_engine.Init(0, NString(), &m_model);
}

void NEngineDialog::OnCommand(int command) {
    switch (command) {
        case platform::ui::kModalOk:
            OnOk();
            break;
        case platform::ui::kModalCancel:
            OnCancel();
            break;
        case kButton1Id:
            m_text->setPlainText(platform::ui::ToQString("eee"));
            break;
        default:
            // Start, Stop and Close do nothing.
            break;
    }
}

void RunEngineDialog(NBRepData& model) {
    NEngineDialog dialog(model);
    dialog.RunModal();
}

void InstallEngineDialogCommand() { FBuilding::SetEngineDialogRunner(RunEngineDialog); }
