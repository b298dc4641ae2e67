// A small captionless window with a thin border holding one edit field with centred text,
// which fills it; placed over a control's cell in screen coordinates. Enter asks the owner
// to take the text, once the key has been handled.
#pragma once

#include "platform/ui/NUiTypes.h"

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;

namespace platform::ui {

class NEditPopup : public QWidget {
public:
    // The popup is a window of its own that belongs to the owner.
    explicit NEditPopup(QWidget* owner);

    void SetText(std::string_view text);
    std::string Text() const;
    void MoveToScreenRect(const NRect& rect);
    void ShowPopup();
    void HidePopup();
    bool IsShown() const { return isVisible(); }
    void BringToTop();
    QLineEdit* Edit() const { return edit_; }

    std::function<void()> onEnter;

private:
    QLineEdit* edit_;
};

}  // namespace platform::ui
