// The wall tool's materials table: the material list dialog over the tool's materials.
// Apart from the tool's other code, whose building document headers clash with the table's.
#include "modeller/thermal/ui/NWallCalcDialog.h"

#include "modeller/windows/NMaterialListDialog.h"

#include <vector>

bool NWallCalcDialog::EditMaterials() {
    NMaterialListDialog table(this);
    table.SetTableTitle(NString("Mat\xE9riaux"));
    for (int i = 0; i < m_materials.GetCount(); ++i) table.AddMaterial(m_materials.GetAt(i));
    if (table.RunModal() != platform::ui::kModalOk) return false;
    // The rows' edits go into the tool's own materials, which the rows point to.
    std::vector<CMaterial*> edited;
    int count = 0;
    table.GetMaterialList(edited, count);
    return true;
}
