// NMaterialDialog: the modal form for one material: its name, conductivity, density and heat
// capacity, with the diffusivity and effusivity derived from them. It edits a working copy,
// which the caller takes on OK; Cancel frees it, leaving the material untouched.
#pragma once

#include "modeller/view/CMaterial.h"
#include "platform/ui/NWindow.h"

#include <memory>

class NMaterialDialog : public platform::ui::NWindow {
public:
    static constexpr int kNameLabel = 1013;
    static constexpr int kNameEdit = 128;
    static constexpr int kConductivityEdit = 125;
    static constexpr int kDensityEdit = 126;
    static constexpr int kCapacityEdit = 129;
    static constexpr int kLawEdit = 133;
    static constexpr int kDiffusivityEdit = 127;
    static constexpr int kEffusivityEdit = 130;
    static constexpr int kRowCount = 8;

    explicit NMaterialDialog(platform::ui::NWindow* parent = nullptr);

    // Not owned; set before the dialog runs.
    void SetMaterial(const CMaterial* material) { m_material = material; }
    // The edited copy after OK; null after Cancel.
    std::unique_ptr<CMaterial> TakeWorkingCopy() { return std::move(m_workingCopy); }
    CMaterial* GetWorkingCopy() const { return m_workingCopy.get(); }
    bool IsRowShown(int row) const { return m_rows[row].shown; }

protected:
    void OnShow() override;
    void OnOk() override;
    void OnCancel() override;
    void OnCommand(int command) override;

private:
    struct NPropertyRow {
        int label = 0;
        int button = 0;
        int edit = 0;
        int unit = 0;
        bool shown = true;
    };

    void OnInitDialog();
    void UpdateDerivedValues();
    void Layout();

    const CMaterial* m_material = nullptr;
    std::unique_ptr<CMaterial> m_workingCopy;
    NString m_texts[6];
    int m_readOnly = 1;
    bool m_initialised = false;
    NPropertyRow m_rows[kRowCount];
};
