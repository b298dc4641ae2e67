// BEquipmentDialog: the modal dialog that shows one equipment or regulator object: its
// identity and states, the volumes it links, its power mode, the split of its power and
// its energy and efficiency variables. Nothing typed is written back, so its fields are
// read-only.
#pragma once

#include "base/NString.h"
#include "modeller/windows/NEquipmentRules.h"
#include "modeller/windows/NDataDialogMenu.h"
#include "platform/ui/NWindow.h"

#include <vector>

class NAppMessages;
class NBRepData;
class NOTypData;
class NVLibData;

class BEquipmentDialog : public platform::ui::NWindow {
public:
    static constexpr int kOkCommand = 24102;
    static constexpr int kCloseCommand = 24103;
    static constexpr int kStatusLineId = 1051;

    BEquipmentDialog(NWindow* buildingWindow, NWindow* parent);

    // editMode 4 always offers the power-mode choice.
    void SetDataSet(NBRepData* model, const NVLibData* library, NOTypData* object, int editMode);
    void SetMessages(const NAppMessages* messages) { m_messages = messages; }

    const NEquipmentLayout& GetLayout() const { return m_layout; }
    // The power-mode codes listed in combo 1844, in list order.
    const std::vector<int>& GetPowerModes() const { return m_powerModes; }

protected:
    void OnShow() override;
    void OnCommand(int command) override;
    void OnSize(int width, int height) override;

private:
    void CreateControls();
    void PlaceControls();
    void LoadFields();
    void ApplyPowerModeRule(int mode);
    void BalancePercentages(int edited);
    void EnableFields(bool enable);
    NString Key(const char* key) const;

    platform::ui::NWindowHandle m_buildingWindow;
    NBRepData* m_model = nullptr;
    const NVLibData* m_library = nullptr;
    NOTypData* m_object = nullptr;
    const NAppMessages* m_messages = nullptr;
    NOTypData* m_firstVolume = nullptr;
    NOTypData* m_secondVolume = nullptr;
    NEquipmentShape m_shape;
    NEquipmentLayout m_layout;
    NPercentSplit m_split;
    std::vector<int> m_powerModes;
    NDataDialogMenu m_menu;
    bool m_created = false;
    bool m_initialised = false;
};
