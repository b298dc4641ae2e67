// NMessagePopup: the modal window that shows the help text of one message id in the
// language of a message set, sized to the text, with one button that closes it.
#pragma once

#include "modeller/shell/NMessagePopupLayout.h"
#include "platform/ui/NWindow.h"

#include <QPointer>

class NAppMessages;

class NMessagePopup : public platform::ui::NWindow {
public:
    static constexpr int kTextId = 1043;
    static constexpr int kCloseId = 1045;
    // The label of the close button.
    static constexpr int kCloseLabelId = 19500;

    // Centred on the window given, or on the one in the foreground when it opens; the
    // parent is disabled while it runs.
    NMessagePopup(QWidget* centreOn, NWindow* parent);

    void SetMessages(const NAppMessages* messages) { m_messages = messages; }
    void SetMessageId(int id) { m_id = id; }
    const NMessagePopupLayout& GetLayout() const { return m_layout; }

protected:
    void OnShow() override;
    void OnCommand(int command) override;

private:
    QPointer<QWidget> m_centreOn;
    const NAppMessages* m_messages = nullptr;
    int m_id = 0;
    NMessagePopupLayout m_layout;
};
