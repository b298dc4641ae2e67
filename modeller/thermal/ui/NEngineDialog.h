// NEngineDialog: the modal dialog that hosts one thermal-engine container, initialised from
// the building model of the window that opened it, for as long as the dialog lives.
#pragma once

#include "modeller/thermal/NThermalEngine.h"
#include "platform/ui/NWindow.h"

class NBRepData;
class QPlainTextEdit;

class NEngineDialog : public platform::ui::NWindow {
public:
    static constexpr int kButton1Id = 1804;
    static constexpr int kTextId = 1795;
    static constexpr int kStartId = 1819;
    static constexpr int kStopId = 1823;
    static constexpr int kCloseId = 1807;

    // The model stays the caller's and must outlive the dialog.
    explicit NEngineDialog(NBRepData& model, platform::ui::NWindow* parent = nullptr);
    ~NEngineDialog() override;

    const NThermalEngine& GetEngine() const { return m_engine; }
    // What the multi-line edit box holds.
    std::string GetEditText() const;

protected:
    void OnShow() override;
    void OnCommand(int command) override;

private:
    NThermalEngine m_engine;
    NBRepData& m_model;
    QPlainTextEdit* m_text = nullptr;
    bool m_initialised = false;
};
