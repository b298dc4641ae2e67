// The table editing dialog: its buttons, commands, mouse and layout around the grid.

#include "modeller/shell/NTableDialog.h"

#include "platform/ui/NUiDialogs.h"
#include "platform/ui/NUiPainter.h"

#include <QScreen>
#include <QScrollBar>

#include <algorithm>

using platform::ui::NMouseAction;
using platform::ui::NRect;

namespace {

// The dialog's font, "MS Sans Serif" 8 points, in pixels.
const platform::ui::NFont kDialogFont{"MS Sans Serif", 11};
// The template's size and buttons, in dialog units.
constexpr NRect kTemplateSize{0, 0, 186, 95};
// The buttons span 129 to 179 across, 7 units short of the template's width of 186. OK ends at 21
// and Cancel starts at 24, leaving 3 units between them.
constexpr NRect kOkUnits{129, 7, 129 + 50, 7 + 14};
constexpr NRect kCancelUnits{129, 24, 129 + 50, 24 + 14};

// In these modes the dialog fits itself to the grid at its first showing and hides both buttons;
// in the others the template's layout stands until FitToGrid is called.
bool IsModeWithoutButtons(int mode) {
    return mode == 1 || mode == 2 || mode == 3 || mode == 13;
}

}  // namespace

// The grid's area: it draws the grid scrolled by its bars and passes the clicks on.
class NTableGridView : public platform::ui::NOwnerDrawnView {
public:
    // Keeps a reference to the dialog, whose client area is the parent and deletes the view.
    // Painting and clicks go to the dialog, while scroll positions go straight into its grid.
    NTableGridView(NTableDialog& dialog, QWidget* parent) : NOwnerDrawnView(parent), m_dialog(dialog) {}

protected:
    // The margins round the table show the window's colour, as the client does.
    void OnPaint(platform::ui::NPainter& painter) override {
        const QColor face = palette().window().color();
        // Red goes into the lowest byte: red 240, green 230, blue 220 give 0x00DCE6F0.
        const platform::ui::NColourRef colour =
            static_cast<platform::ui::NColourRef>(face.red() | face.green() << 8 | face.blue() << 16);
        // The null pen keeps the fill from getting an outline. The fill must come before the grid,
        // which it would otherwise cover.
        painter.SetPen({platform::ui::NPenStyle::Null, 1, colour});
        painter.SetBrush(platform::ui::NBrush::Solid(colour));
        painter.Rectangle({0, 0, width(), height()});
        m_dialog.OnGridPaint(painter);
    }
    void OnMouse(const platform::ui::NMouseEvent& event) override { m_dialog.OnGridMouse(event); }
    void OnSize(int, int) override { FollowBars(); }
    void OnFocusGained(bool) override { FollowBars(); }
    void OnScroll() override { FollowBars(); }
    // The dialog answers what is sent to its grid.
    platform::ui::NMessageResult OnMessage(unsigned message, platform::ui::NWParam wParam,
                                           platform::ui::NLParam lParam) override {
        return m_dialog.OnMessage(message, wParam, lParam);
    }

    // The header row stays; the data rows scroll under it, the columns sideways.
    platform::ui::NScrollExtent ScrollExtent(int, int) const override {
        // The extent describes the table without buttons. The header is taken off the height
        // because it does not scroll: a natural height of 200 with a header end of 20 gives
        // fixedTop 21 and 179 pixels of scrolling rows.
        const NGridCtrl& grid = m_dialog.m_grid;
        const NTableLayout natural = LayOutTable(grid, false);
        platform::ui::NScrollExtent extent;
        extent.fixedTop = grid.GetHeaderEnd() + 1;
        extent.width = natural.client.width;
        extent.height = std::max(natural.client.height - extent.fixedTop, 0);
        extent.lineWidth = kColumnStep;
        extent.lineHeight = grid.GetDefaultRowHeight() + 1;
        return extent;
    }

private:
    static constexpr int kColumnStep = 16;

    // The grid keeps its own copy of the scroll position, so it must be renewed whenever the bars
    // may have moved; otherwise the grid would be out of step with the bars.
    void FollowBars() { m_dialog.m_grid.SetScroll({ScrollX(), ScrollY()}); }

    NTableDialog& m_dialog;
};

NTableDialog::NTableDialog(platform::ui::NWindow* parent) : NWindow(parent) {
    SetTitle("Dialog");
    const NRect size = DialogUnitsToPixels(kTemplateSize);
    SetClientSize(size.Width(), size.Height());
    AddControl(kTableOkButton, platform::ui::NControlKind::Button, DialogUnitsToPixels(kOkUnits), "OK");
    AddControl(kTableCancelButton, platform::ui::NControlKind::Button, DialogUnitsToPixels(kCancelUnits), "Cancel");
    m_view = new NTableGridView(*this, ClientArea());
    m_view->setGeometry(0, 0, size.Width(), size.Height());
    // A newer sibling lies on top in Qt, so the view is lowered to keep it from covering the
    // buttons.
    m_view->lower();
}

platform::ui::NOwnerDrawnView& NTableDialog::GetGridView() {
    return *m_view;
}

// Takes from the screen's free area what surrounds the client: the window frame, plus the part of
// the window outside its client. With 1920 by 1040 free, a frame of 16 by 39 and a menu bar of 21,
// 1904 by 980 remain. Without a screen there is no limit.
platform::ui::NSize NTableDialog::AvailableClientSize() const {
    const QScreen* shown = screen();
    if (!shown) return kUnlimitedTableSize;
    const QSize room = shown->availableGeometry().size();
    const QSize frame = frameGeometry().size() - geometry().size();
    const platform::ui::NSize client = ClientSize();
    const QSize around = size() - QSize(client.width, client.height) + frame;
    return {room.width() - around.width(), room.height() - around.height()};
}

void NTableDialog::RedrawGrid() {
    m_view->Redraw();
    Redraw();
}

void NTableDialog::ShowRow(int row) {
    // Row 0 is the header, which never scrolls; it and indexes outside the grid, such as -1, are
    // ignored.
    if (row < 1 || row >= m_grid.GetRowCount()) return;
    const int fixedTop = m_grid.GetHeaderEnd() + 1;
    const NRect cell = m_grid.GetCellRect(row, 0);
    // The cell's rectangle includes the current scroll, so adding the scroll back and taking off
    // the header gives the place among the data rows. A cell at 39 with scroll 50 and fixedTop 21
    // lies at 68.
    const int top = cell.top + m_grid.GetScroll().y - fixedTop;
    const int y = platform::ui::ScrollToShow(top, top + cell.Height() + 1, m_view->ScrollY(), m_view->VerticalAxis());
    m_view->ScrollTo(m_view->ScrollX(), y);
}

void NTableDialog::OnShow() {
    if (m_initialised) return;
    // Set before the call, so that a showing caused by OnInitDialog does not run it again. Mode
    // and title must be set before the first showing to appear in the captions.
    m_initialised = true;
    OnInitDialog();
}

void NTableDialog::OnInitDialog() {
    if (m_mode == kReadOnlyMode) {
        // The button that stays is the cancel button under another text, so pressing it runs
        // OnCancel.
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

// Column widths come first, since the layout reads the table's end, which depends on them. The
// layout then sizes the window, the view and the buttons.
void NTableDialog::FitToGrid() {
    {
        // The one-pixel bitmap merely gives the painter something to measure on. The font must be
        // the one OnGridPaint selects, or the widths would not suit the drawn text.
        platform::ui::NMemoryBitmap scratch(1, 1);
        platform::ui::NQtPainter measure(scratch);
        measure.SetFont(kDialogFont);
        m_grid.FitColumnWidths(measure);
    }
    const bool buttons = ShowsButtons();
    const QScrollBar probe(Qt::Vertical);
    const int bar = probe.sizeHint().width();
    const QScrollBar probeAcross(Qt::Horizontal);
    const NTableLayout layout =
        LayOutTable(m_grid, buttons, AvailableClientSize(), {bar, probeAcross.sizeHint().height()});
    if (!buttons) {
        ShowControl(kTableOkButton, false);
        ShowControl(kTableCancelButton, false);
    } else {
        SetControlRect(kTableCancelButton, layout.cancel);
        SetControlRect(kTableOkButton, layout.ok);
    }
    SetClientSize(layout.client.width, layout.client.height);
    m_view->setGeometry(layout.grid.left, layout.grid.top, layout.grid.Width(), layout.grid.Height());
    // The bars are updated after the view has its new geometry, because their ranges depend on it.
    m_view->UpdateScrollBars();
    // SetEditable takes effect here, so a later change of it shows at the next FitToGrid.
    if (!m_editable) {
        SetControlText(kTableCancelButton, "Fermer");
        ShowControl(kTableOkButton, false);
    }
    RedrawGrid();
}

// A message means the command was refused, so nothing else is carried out. Otherwise the layout
// precedes ShowRow, which scrolls within the bars' new range.
void NTableDialog::Apply(const NTableCommandResult& result) {
    if (result.message) {
        platform::ui::ShowMessageBox(this, result.message, platform::ui::NMessageIcon::Information);
        return;
    }
    if (result.layout) FitToGrid();
    if (result.repaintAll) RedrawGrid();
    ShowRow(result.row);
}

void NTableDialog::SelectRow(int row) {
    // SelectRow of the rows gives an empty list when the row was already selected; the redraw is
    // then spared, but the row is still scrolled into view.
    if (!m_rows.SelectRow(row).empty()) RedrawGrid();
    ShowRow(row);
}

int NTableDialog::InsertRow() {
    const NTableCommandResult result = m_rows.InsertRow();
    Apply(result);
    // Gives -1 when the grid is full, after the message box has been shown.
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
    // The row command names no cell, so column 0 is passed; a double click passes the column it
    // hit.
    EditRow(result.row, 0);
}

// The buttons and the menu entries have separate ids that lead to the same actions. Other commands
// are ignored.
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

void NTableDialog::OnGridPaint(platform::ui::NPainter& painter) {
    painter.SetFont(kDialogFont);
    m_grid.Draw(painter);
}

void NTableDialog::OnGridMouse(const platform::ui::NMouseEvent& event) {
    if (event.button != platform::ui::kLeftButton) return;
    const platform::ui::NPoint point{event.x, event.y};
    switch (event.action) {
        case NMouseAction::Down: {
            // The flag describes the last press alone: a press that ticks nothing sets it back to
            // false.
            m_changed = false;
            const NTableClickResult result = m_rows.OnLeftButtonDown(point);
            m_changed = result.changed;
            // The rectangles only tell whether something changed; the whole grid is redrawn in
            // either case of a change.
            if (!result.repaint.empty()) RedrawGrid();
            break;
        }
        case NMouseAction::Up:
            if (!m_rows.OnLeftButtonUp().empty()) RedrawGrid();
            break;
        case NMouseAction::DoubleClick: {
            const NGridHit hit = m_grid.HitTest(point);
            // The header row is left out, since EditRow expects a data row.
            if (!hit.miss && hit.row > 0) EditRow(hit.row, hit.column);
            break;
        }
        case NMouseAction::Move:
            break;
    }
}
