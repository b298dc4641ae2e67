// NFormDialog: the modal form that edits the values of a data set, one row a column
// (label, edit field, unit), checks what is typed, stores the values on OK and tells its
// owner when help is asked for on a field.
#pragma once

#include "modeller/shell/NFormLayout.h"
#include "platform/ui/NWindow.h"

#include <vector>

class NAppMessages;
class NDataSet;
class QLineEdit;

class NFormDialog : public platform::ui::NWindow {
public:
    static constexpr int kGroupBoxId = 1034;
    static constexpr int kOkId = 105;
    static constexpr int kCancelId = 106;
    static constexpr int kHelpId = 107;
    // Posted to the owner: wParam the field's control id (F1 in a field) or the data
    // set's help id (the Help button), lParam 0.
    static constexpr unsigned kHelpMessage = 2242;
    // Button captions.
    static constexpr int kOkLabelId = 19500;
    static constexpr int kCancelLabelId = 19502;
    static constexpr int kHelpLabelId = 19503;

    // The owner receives the help messages; the parent is disabled while the form runs.
    NFormDialog(NWindow* owner, NWindow* parent);

    void SetDataSet(NDataSet* set) { m_set = set; }
    void SetMessages(const NAppMessages* messages) { m_messages = messages; }
    void SetShowOk(bool show) { m_showOk = show; }
    void SetShowCancel(bool show) { m_showCancel = show; }
    void SetShowHelp(bool show) { m_showHelp = show; }

    const NFormLayout& GetLayout() const { return m_layout; }

protected:
    void OnShow() override;
    void OnCommand(int command) override;
    void OnOk() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Field {
        int column = 0;
        QLineEdit* edit = nullptr;
    };

    void CreateFields();
    // Stores the acceptable values; reports the refused ones and keeps the form open.
    void StoreAndClose();
    void PostHelp(int wParam);

    platform::ui::NWindowHandle m_owner;
    NDataSet* m_set = nullptr;
    const NAppMessages* m_messages = nullptr;
    std::vector<Field> m_fields;
    bool m_hasUnits = false;
    bool m_created = false;
    bool m_showOk = true;
    bool m_showCancel = true;
    bool m_showHelp = true;
    NFormLayout m_layout;
};
