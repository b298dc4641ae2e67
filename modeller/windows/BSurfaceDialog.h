// BSurfaceDialog: the modal data dialog of one envelope object (a surface, an air volume
// or a zone): identity, states, initial values, orientation, adjacent volumes, boundary,
// dimensions and position. The save command (and OK) stores the edited texts.
#pragma once

#include "base/NString.h"
#include "modeller/windows/NSurfaceRules.h"
#include "modeller/windows/NDataDialogMenu.h"
#include "platform/ui/NWindow.h"

#include <memory>
#include <vector>

class NAppMessages;
class NBRepData;
class NEnetData;
class NOTypData;
class NVLibData;

class BSurfaceDialog : public platform::ui::NWindow {
public:
    static constexpr int kSaveCommand = 23102;
    static constexpr int kCloseCommand = 23103;
    static constexpr int kWindowsCommand = 23330;
    // Posted to the building window by kWindowsCommand, with kWindowsCommandParameter.
    static constexpr unsigned kBuildingWindowMessage = 2045;
    static constexpr int kWindowsCommandParameter = 15502;
    static constexpr int kStatusLineId = 1052;

    // The building window receives the posted commands; the parent is disabled while the
    // dialog runs.
    BSurfaceDialog(NWindow* buildingWindow, NWindow* parent);
    ~BSurfaceDialog() override;

    // The model, the variable library for captions (may be null) and the object edited.
    void SetDataSet(NBRepData* model, const NVLibData* library, NOTypData* object);
    void SetMessages(const NAppMessages* messages) { m_messages = messages; }

    const NSurfaceLayout& GetLayout() const { return m_layout; }
    // The adjacent volumes as the dialog holds them (its boundary choice included).
    const NString& GetFirstVolumeName() const { return m_firstName; }
    const NString& GetSecondVolumeName() const { return m_secondName; }

protected:
    void OnShow() override;
    void OnCommand(int command) override;
    void OnSize(int width, int height) override;
    void OnOk() override;

private:
    void CreateControls();
    void SetCaptions();
    void PlaceControls();
    void LoadFields();
    void ApplyEditState(bool enabled);
    void ApplySlopePreset(int radio);
    void ApplyBoundaryChoice(int radio);
    void UpdateAngleEnabling();
    void UpdateDerivedSize();
    void SetVolume(bool first, NOTypData* volume);
    // Stores the texts; a refused value is reported and the dialog stays open.
    bool Save();
    NString Key(const char* key) const;
    NString VariableLabel(int code) const;
    NString VariableUnit(int code) const;

    platform::ui::NWindowHandle m_buildingWindow;
    NBRepData* m_model = nullptr;
    const NVLibData* m_library = nullptr;
    NOTypData* m_object = nullptr;
    const NAppMessages* m_messages = nullptr;
    NOTypData* m_firstVolume = nullptr;
    NOTypData* m_secondVolume = nullptr;
    NString m_firstName;
    NString m_secondName;
    // Copies of the object's network elements: the boundary choice changes only these.
    std::vector<std::unique_ptr<NEnetData>> m_working;
    bool m_azimuthFree = false;
    bool m_editState = true;
    NDataDialogMenu m_menu;
    bool m_created = false;
    bool m_initialised = false;
    NSurfaceLayout m_layout;
};
