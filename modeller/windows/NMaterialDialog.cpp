// The material form: its controls, the read-only fields of tabulated laws, the derived
// values and the copy it edits.

#include "modeller/windows/NMaterialDialog.h"

#include "modeller/shell/NDialogFields.h"
#include "modeller/windows/NMaterialValues.h"

#include <QLineEdit>

#include <cstring>

using platform::ui::NControlKind;
using platform::ui::NRect;

namespace {

// Builds the form from a table of eight rows, loads it on the first show and writes it back on OK.
// The constructor creates the controls without positions; OnShow then runs OnInitDialog, which
// makes the working copy and fills the fields, and Layout, which places them. While the user
// types, the edit handlers check the text and refresh the derived values. OnCommand leads to OnOk,
// which writes four texts into the copy, or to OnCancel, which drops it.
struct NRowIds {
    // A button id of 0 marks a row without a button: the constructor creates none and Layout skips
    // the id.
    int label, button, edit, unit;
    const char* caption;
};

// Captions of the rows the dialog shows; rows 0, 4 and 5 stay hidden.
const NRowIds kRowIds[NMaterialDialog::kRowCount] = {
    {1029, 1774, 133, 1028, ""},
    {1014, 1771, 125, 1015, "Conductivit\xE9"},
    {1016, 0, 126, 1017, "Densit\xE9"},
    {1018, 1769, 129, 1019, "Capacit\xE9"},
    {1025, 0, 131, 1024, ""},
    {1027, 0, 132, 1026, ""},
    {1022, 0, 130, 1023, "Effusivit\xE9"},
    {1020, 0, 127, 1021, "Diffusivit\xE9"},
};
// Positions in kRowIds and m_rows, not control ids. The controls of these rows exist all the same,
// since the law edit 133 and the link from 131 to 132 need them.
const int kHiddenRows[] = {0, 4, 5};
// These buttons belong to shown rows, so the row loop of Layout shows them; they have to be hidden
// after that loop.
const int kHiddenButtons[] = {1771, 1769};

constexpr int kLeft = 10;
constexpr int kLabelWidth = 90;
constexpr int kEditWidth = 120;
constexpr int kUnitWidth = 50;
constexpr int kRowHeight = 26;
constexpr int kFieldHeight = 21;
constexpr int kTop = 12;

// Typing limits of the property fields (data kind 4).
struct NEditLimit {
    int id;
    int maxLength;
};
const NEditLimit kEditLimits[] = {{125, 5}, {126, 4}, {129, 4}};

bool IsLawName(const NString& law) {
    for (const char* name : {kLawTable, kLaw1, kLaw2, kLaw3, kLaw4}) {
        if (std::strcmp(law.GetText(), name) == 0) return true;
    }
    return false;
}

}  // namespace

NMaterialDialog::NMaterialDialog(platform::ui::NWindow* parent) : NWindow(parent) {
    SetTitle("Mat\xE9riau");
    AddControl(kNameLabel, NControlKind::Label, {}, "Nom");
    AddControl(kNameEdit, NControlKind::Edit, {}, "");
    for (int i = 0; i < kRowCount; ++i) {
        const NRowIds& ids = kRowIds[i];
        // Every row starts as shown; Layout clears the flag of the hidden ones, so IsRowShown
        // gives true for them until the dialog is first shown.
        m_rows[i] = {ids.label, ids.button, ids.edit, ids.unit, true};
        AddControl(ids.label, NControlKind::Label, {}, "");
        if (ids.button) AddControl(ids.button, NControlKind::Button, {}, "...");
        AddControl(ids.edit, NControlKind::Edit, {}, "");
        AddControl(ids.unit, NControlKind::Label, {}, "");
    }
    AddControl(platform::ui::kModalOk, NControlKind::Button, {}, "Valider");
    AddControl(platform::ui::kModalCancel, NControlKind::Button, {}, "Annuler");
    for (int id : {kConductivityEdit, kDensityEdit, kCapacityEdit}) {
        auto* edit = qobject_cast<QLineEdit*>(Control(id));
        int maxLength = 0;
        for (const NEditLimit& limit : kEditLimits) {
            if (limit.id == id) maxLength = limit.maxLength;
        }
        // Qt emits textEdited for the user's edits but not for text set by code, so loading the
        // fields does not run this check. The edit and its limit are captured by value because
        // they are locals of the loop.
        QObject::connect(edit, &QLineEdit::textEdited, this, [this, edit, maxLength] {
            ValidateEditInput(*edit, 4, maxLength);
            // m_readOnly starts at 1 and is cleared as the last step of OnInitDialog; typing
            // recomputes the derived values only from then on.
            if (!m_readOnly) UpdateDerivedValues();
        });
    }
    auto* source = qobject_cast<QLineEdit*>(Control(131));
    // Unlike textEdited, textChanged also fires when code sets the text, so 132 follows 131 in
    // both cases.
    QObject::connect(source, &QLineEdit::textChanged, this,
                     [this](const QString&) { SetControlText(132, ControlText(131)); });
}

void NMaterialDialog::OnShow() {
    NWindow::OnShow();
    // Only the first show builds the copy and fills the fields; a repeated show would otherwise
    // replace what the user has typed.
    if (m_initialised) return;
    m_initialised = true;
    OnInitDialog();
    Layout();
}

void NMaterialDialog::OnInitDialog() {
    // Without a material the form edits a default CMaterial. The given material is only read, here
    // and nowhere else.
    m_workingCopy = std::make_unique<CMaterial>();
    if (m_material) m_workingCopy->Copy(*m_material);
    for (int i = 0; i < kRowCount; ++i) SetControlText(kRowIds[i].label, kRowIds[i].caption);
    const CMaterial& m = *m_workingCopy;
    SetControlNString(*this, kNameEdit, m.GetName());
    SetControlNString(*this, kConductivityEdit, m.GetConductivityText());
    SetControlNString(*this, kDensityEdit, m.GetDensityText());
    SetControlNString(*this, kCapacityEdit, m.GetCapacityText());
    for (int id : {kConductivityEdit, kDensityEdit, kCapacityEdit}) {
        // Takes the text from the control, so it has to come after the fields are filled.
        SetAcceptedEditText(*qobject_cast<QLineEdit*>(Control(id)), GetControlText(*this, id));
    }
    auto readOnly = [this](int id, bool on) { qobject_cast<QLineEdit*>(Control(id))->setReadOnly(on); };
    // Only the exact kLawTable text locks the conductivity or the capacity, while the law field is
    // locked by any of the five names that IsLawName compares.
    readOnly(kConductivityEdit, std::strcmp(m.GetConductivityText().GetText(), kLawTable) == 0);
    readOnly(kCapacityEdit, std::strcmp(m.GetCapacityText().GetText(), kLawTable) == 0);
    readOnly(kLawEdit, IsLawName(m.GetLawName()));
    readOnly(kDiffusivityEdit, true);
    readOnly(kEffusivityEdit, true);
    UpdateDerivedValues();
    m_readOnly = 0;
}

// Reads the controls and not the working copy, which keeps the loaded texts until OK. It must
// therefore run after the fields are filled.
void NMaterialDialog::UpdateDerivedValues() {
    const NMaterialDerivedTexts t = ComputeMaterialDerivedTexts(
        GetControlText(*this, kConductivityEdit), GetControlText(*this, kDensityEdit),
        GetControlText(*this, kCapacityEdit));
    SetControlNString(*this, kDiffusivityEdit, t.diffusivity);
    SetControlNString(*this, kEffusivityEdit, t.effusivity);
}

void NMaterialDialog::Layout() {
    for (int row : kHiddenRows) m_rows[row].shown = false;
    int y = kTop;
    SetControlRect(kNameLabel, {kLeft, y + 3, kLeft + kLabelWidth, y + kFieldHeight});
    SetControlRect(kNameEdit, {kLeft + kLabelWidth, y, kLeft + kLabelWidth + kEditWidth, y + kFieldHeight});
    const int editLeft = ControlRect(kNameEdit).left;
    // Shown rows close up over the hidden ones above them.
    for (const NPropertyRow& row : m_rows) {
        for (int id : {row.label, row.button, row.edit, row.unit}) {
            if (id) ShowControl(id, row.shown);
        }
        if (!row.shown) continue;
        // Advances before placing, since the name line already occupies kTop: the name is at 12
        // and the shown rows 1, 2, 3, 6 and 7 follow at 38, 64, 90, 116 and 142.
        y += kRowHeight;
        SetControlRect(row.label, {kLeft, y + 3, kLeft + kLabelWidth, y + kFieldHeight});
        SetControlRect(row.edit, {editLeft, y, editLeft + kEditWidth, y + kFieldHeight});
        SetControlRect(row.unit, {editLeft + kEditWidth + 6, y + 3, editLeft + kEditWidth + 6 + kUnitWidth,
                                  y + kFieldHeight});
    }
    for (int id : kHiddenButtons) ShowControl(id, false);
    // From the last row at 142 this gives 178 for the two buttons, and a client height of 214.
    y += kRowHeight + 10;
    SetControlRect(platform::ui::kModalOk, {kLeft, y, kLeft + 90, y + 24});
    SetControlRect(platform::ui::kModalCancel, {kLeft + 100, y, kLeft + 190, y + 24});
    SetClientSize(editLeft + kEditWidth + kUnitWidth + 20, y + 36);
}

void NMaterialDialog::OnOk() {
    // The copy is null when the dialog was never shown. Only the name and the three property texts
    // are written; the law name stays as it was copied.
    if (m_workingCopy) {
        m_workingCopy->SetName(GetControlText(*this, kNameEdit));
        m_workingCopy->SetConductivityText(GetControlText(*this, kConductivityEdit));
        m_workingCopy->SetDensityText(GetControlText(*this, kDensityEdit));
        m_workingCopy->SetCapacityText(GetControlText(*this, kCapacityEdit));
    }
    EndModal(platform::ui::kModalOk);
}

void NMaterialDialog::OnCancel() {
    m_workingCopy.reset();
    EndModal(platform::ui::kModalCancel);
}

void NMaterialDialog::OnCommand(int command) {
    if (command == platform::ui::kModalOk) {
        OnOk();
    } else if (command == platform::ui::kModalCancel) {
        OnCancel();
    }
}
