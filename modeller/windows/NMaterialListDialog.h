// NMaterialListDialog: the table of a wall tool's materials, one per row with colour, name,
// conductivity, density, heat capacity, diffusivity and effusivity. Activating a row edits a
// copy of its material; the edits go into the materials when the caller takes the list back.
#pragma once

#include "modeller/shell/NTableDialog.h"
#include "modeller/view/CMaterial.h"

#include <functional>
#include <memory>
#include <vector>

class NMaterialDialog;

class NMaterialListDialog : public NTableDialog {
public:
    static constexpr int kColumnCount = 7;

    explicit NMaterialListDialog(platform::ui::NWindow* parent = nullptr);
    ~NMaterialListDialog() override;

    // Appends a row for the material, which stays the caller's.
    void AddMaterial(CMaterial* material);
    void FillRow(int row, const CMaterial& material);
    // Empties the list, then (unless read-only) writes each row's edit into its material and
    // puts the materials at the head of the list one by one: the list ends in reverse row
    // order. The count is set to 0.
    void GetMaterialList(std::vector<CMaterial*>& list, int& count);
    bool IsReadOnly() const { return GetMode() == kReadOnlyMode; }
    const CMaterial* GetEditedCopy(int row) const;

    void EditRow(int row, int column) override;

private:
    struct NMaterialRow {
        CMaterial* material = nullptr;
        std::unique_ptr<CMaterial> edited;
    };

    std::vector<NMaterialRow> m_rows;
};
