// The table editing dialog: its buttons, commands, mouse and layout around the grid.

#include "modeller/shell/NTableDialog.h"

#include "platform/ui/NUiDialogs.h"
#include "platform/ui/NUiPainter.h"

using platform::ui::NMouseAction;
using platform::ui::NRect;

namespace {

// The dialog's font, "MS Sans Serif" 8 points, in pixels.
const platform::ui::NFont kDialogFont{"MS Sans Serif", 11};
// The template's size and buttons, in dialog units.
constexpr NRect kTemplateSize{0, 0, 186, 95};
constexpr NRect kOkUnits{129, 7, 129 + 50, 7 + 14};
constexpr NRect kCancelUnits{129, 24, 129 + 50, 24 + 14};

bool IsModeWithoutButtons(int mode) {
    return mode == 1 || mode == 2 || mode == 3 || mode == 13;
}

}  // namespace

NTableDialog::NTableDialog(platform::ui::NWindow* parent) : NWindow(parent) {
    SetTitle("Dialog");
    const NRect size = DialogUnitsToPixels(kTemplateSize);
    SetClientSize(size.Width(), size.Height());
    AddControl(kTableOkButton, platform::ui::NControlKind::Button, DialogUnitsToPixels(kOkUnits), "OK");
    AddControl(kTableCancelButton, platform::ui::NControlKind::Button, DialogUnitsToPixels(kCancelUnits), "Cancel");
}

void NTableDialog::OnShow() {
    if (m_initialised) return;
    m_initialised = true;
    OnInitDialog();
}

void NTableDialog::OnInitDialog() {
    if (m_mode == kReadOnlyMode) {
        SetControlText(kTableCancelButton, "OK");
        ShowControl(kTableOkButton, false);
    } else {
        SetControlText(kTableCancelButton, "Annuler");
        SetControlText(kTableOkButton, "Valider");
    }
    SetTitle(m_title.GetText());
    if (IsModeWithoutButtons(m_mode)) FitToGrid();
}

bool NTableDialog::ShowsButtons() const {
    return !IsModeWithoutButtons(m_mode);
}

void NTableDialog::FitToGrid() {
    {
        platform::ui::NMemoryBitmap scratch(1, 1);
        platform::ui::NQtPainter measure(scratch);
        measure.SetFont(kDialogFont);
        m_grid.FitColumnWidths(measure);
    }
    const bool buttons = ShowsButtons();
    const NTableLayout layout = LayOutTable(m_grid, buttons);
    if (!buttons) {
        ShowControl(kTableOkButton, false);
        ShowControl(kTableCancelButton, false);
    } else {
        SetControlRect(kTableCancelButton, layout.cancel);
        SetControlRect(kTableOkButton, layout.ok);
    }
    SetClientSize(layout.client.width, layout.client.height);
    if (!m_editable) {
        SetControlText(kTableCancelButton, "Fermer");
        ShowControl(kTableOkButton, false);
    }
    Redraw();
}

void NTableDialog::Apply(const NTableCommandResult& result) {
    if (result.message) {
        platform::ui::ShowMessageBox(this, result.message, platform::ui::NMessageIcon::Information);
        return;
    }
    if (result.layout) FitToGrid();
    if (result.repaintAll) Redraw();
}

void NTableDialog::SelectRow(int row) {
    if (!m_rows.SelectRow(row).empty()) Redraw();
}

int NTableDialog::InsertRow() {
    const NTableCommandResult result = m_rows.InsertRow();
    Apply(result);
    return result.message ? -1 : result.row;
}

void NTableDialog::DeleteRow() {
    Apply(m_rows.DeleteRow());
}

void NTableDialog::MoveRowDown() {
    Apply(m_rows.MoveRowDown());
}

void NTableDialog::MoveRowUp() {
    Apply(m_rows.MoveRowUp());
}

void NTableDialog::EditSelectedRow() {
    const NTableCommandResult result = m_rows.EditSelectedRow();
    if (result.message) {
        Apply(result);
        return;
    }
    EditRow(result.row, 0);
}

void NTableDialog::OnCommand(int command) {
    switch (command) {
        case kTableOkButton:
        case kTableOkCommand:
            OnOk();
            break;
        case kTableCancelButton:
        case kTableCancelCommand:
            OnCancel();
            break;
        case kTableEditRowCommand:
            EditSelectedRow();
            break;
        case kTableMoveRowDownCommand:
            MoveRowDown();
            break;
        case kTableMoveRowUpCommand:
            MoveRowUp();
            break;
        case kTableInsertRowCommand:
            InsertRow();
            break;
        case kTableDeleteRowCommand:
            DeleteRow();
            break;
        default:
            break;
    }
}

void NTableDialog::OnPaint(platform::ui::NPainter& painter) {
    painter.SetFont(kDialogFont);
    m_grid.Draw(painter);
}

void NTableDialog::OnMouse(const platform::ui::NMouseEvent& event) {
    if (event.button != platform::ui::kLeftButton) return;
    const platform::ui::NPoint point{event.x, event.y};
    switch (event.action) {
        case NMouseAction::Down: {
            m_changed = false;
            const NTableClickResult result = m_rows.OnLeftButtonDown(point);
            m_changed = result.changed;
            if (!result.repaint.empty()) Redraw();
            break;
        }
        case NMouseAction::Up:
            if (!m_rows.OnLeftButtonUp().empty()) Redraw();
            break;
        case NMouseAction::DoubleClick: {
            const NGridHit hit = m_grid.HitTest(point);
            if (!hit.miss && hit.row > 0) EditRow(hit.row, hit.column);
            break;
        }
        case NMouseAction::Move:
            break;
    }
}
