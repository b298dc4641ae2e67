// NAboutDialog: the modal box that shows the product's name, its version and the legal
// notice in the language of the window that opened it.
#pragma once

#include "base/NString.h"
#include "platform/ui/NWindow.h"

class NAppMessages;

class NAboutDialog : public platform::ui::NWindow {
public:
    static constexpr int kOkId = 1;
    static constexpr int kNoticeId = 1039;

    // The owner is disabled while the box runs; the message set gives the language.
    NAboutDialog(NWindow* owner, const NAppMessages& messages);

    // French when the message set's country code is "FR", English otherwise.
    static NString GetCaption(const NString& country);
    static NString GetNotice(const NString& country);

protected:
    void OnShow() override;
    void OnCommand(int command) override;
    void OnPaint(platform::ui::NPainter& painter) override;

private:
    const NAppMessages& m_messages;
};

// Runs the About box modally over the owner in the language of the message set.
void ShowAboutBox(platform::ui::NWindow* owner, const NAppMessages& messages);
