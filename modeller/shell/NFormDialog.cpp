// The form dialog: fields created from the data set's columns, laid out in rows of 20
// pixels, checked while typed and strictly on OK.

#include "modeller/shell/NFormDialog.h"

#include "base/NDataSet.h"
#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NDialogFields.h"
#include "platform/ui/NUiColour.h"
#include "platform/ui/NUiDialogs.h"
#include "platform/ui/NUiText.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

using platform::ui::MakeColourRef;
using platform::ui::NControlKind;
using platform::ui::NMessageIcon;
using platform::ui::ToQColor;

namespace {

// Editable fields are typed on yellow.
constexpr platform::ui::NColourRef kFieldColour = MakeColourRef(255, 255, 0);
const char* const kRefusedKey = "MSG_FORM_VALUE_REFUSED";

}  // namespace

// The owner is kept as a handle and serves only as the target of help messages; the parent goes to
// the base class. The rectangles here are provisional, since OnShow places the group box and the
// buttons that are shown.
NFormDialog::NFormDialog(NWindow* owner, NWindow* parent)
    : NWindow(parent), m_owner(owner ? owner->Handle() : 0) {
    AddControl(kGroupBoxId, NControlKind::GroupBox, {0, 0, 10, 10}, "");
    AddControl(kOkId, NControlKind::Button, {0, 0, 60, 20}, "");
    AddControl(kCancelId, NControlKind::Button, {0, 0, 60, 20}, "");
    AddControl(kHelpId, NControlKind::Button, {0, 0, 60, 20}, "");
}

// OnShow calls this while m_created is unset, so showing the form again lays it out without adding
// the controls twice. Field, label and unit ids are each a base plus the column index, which is
// how the other methods find a column's controls.
void NFormDialog::CreateFields() {
    m_created = true;
    if (!m_set) return;
    m_hasUnits = FormHasUnits(*m_set);
    const NArray<NDataColumn>& columns = m_set->GetColumns();
    for (int i = 0; i < columns.GetCount() && i < kFormMaxColumns; ++i) {
        const NDataColumn& column = columns[i];
        if (column.leftOut) continue;
        auto* edit = static_cast<QLineEdit*>(AddControl(kFormFieldIdBase + i, NControlKind::Edit, {}, ""));
        edit->setReadOnly(column.readOnly);
        // The column's name is what the field shows and what StoreAndClose starts from.
        // Registering it as accepted gives the first refused change a text to go back to.
        SetAcceptedEditText(*edit, column.name);
        if (!column.readOnly) {
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Base, ToQColor(kFieldColour));
            edit->setPalette(palette);
        }
        // Qt emits textEdited for the user's edits but not for setText, so a text put back by the
        // check does not start another check. The column is looked up again at each edit, so m_set
        // must still hold column i then; its rangeStart is passed as the kind and its rangeEnd as
        // the maximum length.
        QObject::connect(edit, &QLineEdit::textEdited, this, [this, i, edit] {
            const NDataColumn& c = m_set->GetColumns()[i];
            ValidateEditInput(*edit, c.rangeStart, c.rangeEnd);
        });
        AddControl(kFormLabelIdBase + i, NControlKind::Label, {}, column.label.GetText());
        // Hidden until PlaceRow places it, which also shows it.
        ShowControl(kFormLabelIdBase + i, false);
        if (m_hasUnits && !column.unit.IsEmpty()) {
            AddControl(kFormUnitIdBase + i, NControlKind::Label, {}, column.unit.GetText());
        }
        // Left-out columns get no entry, so a position in m_fields is not a column index; use the
        // stored one.
        m_fields.push_back({i, edit});
    }
}

void NFormDialog::OnShow() {
    if (!m_created) CreateFields();
    if (!m_set) return;
    SetTitle(m_set->GetWindowTitle().GetText());

    NFormShape shape;
    shape.labelWidth = m_set->GetLabelWidth();
    shape.fieldWidth = m_set->GetFieldWidth();
    shape.unitWidth = m_set->GetUnitWidth();
    const NArray<NDataColumn>& columns = m_set->GetColumns();
    for (int i = 0; i < columns.GetCount() && i < kFormMaxColumns; ++i) {
        // One entry for each column up to the limit, left-out ones included, so that the indices
        // match those of the columns when the rows are read below.
        shape.unitShown.push_back(m_hasUnits && !columns[i].unit.IsEmpty());
    }
    shape.showOk = m_showOk;
    shape.showCancel = m_showCancel;
    shape.showHelp = m_showHelp;
    m_layout = LayoutForm(shape);

    SetControlRect(kGroupBoxId, m_layout.groupBox);
    for (const Field& field : m_fields) {
        const int i = field.column;
        // Only columns with a unit text got a unit control; id 0 tells PlaceRow there is none.
        const int unitId = Control(kFormUnitIdBase + i) ? kFormUnitIdBase + i : 0;
        PlaceRow(*this, kFormLabelIdBase + i, kFormFieldIdBase + i, unitId, m_layout.rows[i]);
    }
    GrowWindow(*this, m_layout.client.width, m_layout.client.height);
    const struct {
        int id;
        bool shown;
        // Refers into m_layout, which must not be assigned again while the buttons are placed.
        const NRect& rect;
        int label;
    } buttons[] = {{kOkId, m_showOk, m_layout.ok, kOkLabelId},
                   {kCancelId, m_showCancel, m_layout.cancel, kCancelLabelId},
                   {kHelpId, m_showHelp, m_layout.help, kHelpLabelId}};
    for (const auto& button : buttons) {
        ShowControl(button.id, button.shown);
        if (!button.shown) continue;
        PlaceButtonRight(*this, button.id, button.rect.right, button.rect.top);
        if (m_messages) ::SetControlText(*this, button.id, m_messages->GetLabelById(button.label));
    }
}

void NFormDialog::OnCommand(int command) {
    switch (command) {
        case kOkId:
            StoreAndClose();
            break;
        case kCancelId:
            OnCancel();
            break;
        case kHelpId:
            PostHelp(m_set ? m_set->GetHelpId() : 0);
            break;
        default:
            break;
    }
}

void NFormDialog::OnOk() {
    // With the OK button hidden, an OK arriving this way neither stores nor closes.
    if (m_showOk) StoreAndClose();
}

// Closes only when every value is accepted. The base class's OnOk is called by its qualified name
// because a plain call would come back here through the override without end.
void NFormDialog::StoreAndClose() {
    if (!m_set) {
        NWindow::OnOk();
        return;
    }
    const NArray<NDataColumn>& columns = m_set->GetColumns();
    std::vector<NString> texts;
    // One text for each column, so that indices agree with the set. Columns without a field keep
    // their name as the text; the loop after this overwrites those that have one.
    for (int i = 0; i < columns.GetCount(); ++i) texts.push_back(columns[i].name);
    for (const Field& field : m_fields) texts[field.column] = GetControlText(*this, kFormFieldIdBase + field.column);
    const std::vector<int> refused = StoreFormValues(*m_set, texts);
    if (refused.empty()) {
        NWindow::OnOk();
        return;
    }
    // Without a message source the key itself heads the report, followed by a line with label and
    // text for each refused column.
    NString report = m_messages ? m_messages->GetMessageText(NString(kRefusedKey)) : NString(kRefusedKey);
    for (int i : refused) {
        report = report + "\n" + m_set->GetColumns()[i].label + " : " + texts[i];
    }
    platform::ui::ShowMessageBox(this, report.GetText(), NMessageIcon::Warning);
    // Puts the user on the first refused field; a refused column that has no control leaves the
    // focus alone.
    if (QWidget* field = Control(kFormFieldIdBase + refused.front())) field->setFocus();
}

// Posted rather than sent, so the owner handles it later from its message queue and this call does
// not wait. The value is the set's help id from the button, or 0 without a set, and the field's
// control id from F1.
void NFormDialog::PostHelp(int wParam) {
    platform::ui::PostWindowMessage(m_owner, kHelpMessage, static_cast<platform::ui::NWParam>(wParam), 0);
}

void NFormDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        // The field that has the focus in this window, even while another window is active.
        const QWidget* focused = focusWidget();
        // F1 on a field ends here; with the focus elsewhere it goes on to the base class like
        // other keys.
        for (const Field& field : m_fields) {
            if (field.edit == focused) {
                PostHelp(kFormFieldIdBase + field.column);
                return;
            }
        }
    }
    NWindow::keyPressEvent(event);
}
