// The material table: its rows, their edits and the materials handed back.

#include "modeller/windows/NMaterialListDialog.h"

#include "modeller/windows/NMaterialDialog.h"
#include "modeller/windows/NMaterialValues.h"

namespace {

// Shows one grid row per material and gathers the edits made through the material form. Grid row 0
// holds the titles, so the material of grid row n is entry n - 1 of m_rows. EditRow keeps an
// accepted edit as a copy beside the material, and GetMaterialList later writes these copies into
// the caller's materials.
const char* const kColumnTitles[NMaterialListDialog::kColumnCount] = {
    "", "Nom", "Conductivit\xE9", "Densit\xE9", "Capacit\xE9", "Diffusivit\xE9", "Effusivit\xE9"};

}  // namespace

NMaterialListDialog::NMaterialListDialog(platform::ui::NWindow* parent) : NTableDialog(parent) {
    SetMode(0);
    SetTableTitle("Mat\xE9riaux");
    NGridCtrl& grid = GetGrid();
    grid.SetColumnCount(kColumnCount);
    grid.SetRowCount(1);
    for (int c = 0; c < kColumnCount; ++c) grid.Cell(0, c).SetText(kColumnTitles[c]);
    grid.Column(0).size = 30;
}

NMaterialListDialog::~NMaterialListDialog() = default;

void NMaterialListDialog::AddMaterial(CMaterial* material) {
    NGridCtrl& grid = GetGrid();
    // The count before growing is the new row's index: 1 for the first material, after the titles.
    // Grid and m_rows must grow together, or the offset of one between them is lost.
    const int row = grid.GetRowCount();
    grid.SetRowCount(row + 1);
    m_rows.push_back({material, nullptr});
    FillRow(row, *material);
}

void NMaterialListDialog::FillRow(int row, const CMaterial& material) {
    NGridCtrl& grid = GetGrid();
    if (row < 1 || row >= grid.GetRowCount()) return;
    grid.Row(row).value = static_cast<int>(material.GetColour());
    grid.Cell(row, 0).kind = NGridCell::kColour;
    grid.Cell(row, 0).colour = material.GetColour();
    grid.Cell(row, 1).SetText(material.GetName());
    grid.Cell(row, 2).SetText(material.GetConductivityText());
    grid.Cell(row, 3).SetText(material.GetDensityText());
    grid.Cell(row, 4).SetText(material.GetCapacityText());
    const NMaterialDerivedTexts derived = ComputeMaterialDerivedTexts(
        material.GetConductivityText(), material.GetDensityText(), material.GetCapacityText());
    grid.Cell(row, 5).SetText(derived.diffusivity);
    grid.Cell(row, 6).SetText(derived.effusivity);
}

const CMaterial* NMaterialListDialog::GetEditedCopy(int row) const {
    // Rows count from 1, so a row equal to the size is still valid: with three materials, 1 to 3.
    if (row < 1 || row > static_cast<int>(m_rows.size())) return nullptr;
    return m_rows[row - 1].edited.get();
}

void NMaterialListDialog::GetMaterialList(std::vector<CMaterial*>& list, int& count) {
    list.clear();
    count = 0;
    if (IsReadOnly()) return;
    for (NMaterialRow& row : m_rows) {
        if (row.edited) {
            row.material->Copy(*row.edited);
            // Dropped once written, so that a second call does not put the old edit over later
            // changes to the material.
            row.edited.reset();
        }
        list.insert(list.begin(), row.material);
    }
}

void NMaterialListDialog::EditRow(int row, int) {
    if (IsReadOnly() || row < 1 || row > static_cast<int>(m_rows.size())) return;
    SelectRow(row);
    NMaterialRow& entry = m_rows[row - 1];
    NMaterialDialog dialog(this);
    // Opening an edited row again goes on from the earlier edit, not from the untouched material.
    dialog.SetMaterial(entry.edited ? entry.edited.get() : entry.material);
    if (dialog.RunModal() != platform::ui::kModalOk) return;
    std::unique_ptr<CMaterial> copy = dialog.TakeWorkingCopy();
    if (!copy) return;
    // Frees the earlier copy, which the dialog may have started from; this has to wait until the
    // modal run is over.
    entry.edited = std::move(copy);
    FillRow(row, *entry.edited);
    Redraw();
}
