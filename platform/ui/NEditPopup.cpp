// The edit popup over a cell.

#include "platform/ui/NEditPopup.h"

#include "platform/ui/NUiFont.h"
#include "platform/ui/NUiText.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace platform::ui {

namespace {
// "MS Sans Serif" 8 points at 96 dots per inch.
constexpr int kPopupFontPixels = 11;
}  // namespace

NEditPopup::NEditPopup(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    edit_ = new QLineEdit(this);
    edit_->setAlignment(Qt::AlignCenter);
    edit_->setFrame(false);
    edit_->setFont(MakeFont("MS Sans Serif", kPopupFontPixels));
    layout->addWidget(edit_);
    setStyleSheet(QStringLiteral("NEditPopup { border: 1px solid black; }"));
    setAttribute(Qt::WA_StyledBackground);
    // The owner may destroy the popup in its answer, so the answer runs after the edit's
    // signal has returned; it is dropped when the popup has gone by then.
    QObject::connect(edit_, &QLineEdit::returnPressed, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (onEnter) onEnter();
            },
            Qt::QueuedConnection);
    });
}

void NEditPopup::SetText(std::string_view text) {
    edit_->setText(ToQString(text));
}

std::string NEditPopup::Text() const {
    return FromQString(edit_->text());
}

void NEditPopup::MoveToScreenRect(const NRect& rect) {
    setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

void NEditPopup::ShowPopup() {
    show();
    raise();
    activateWindow();
    edit_->setFocus();
}

void NEditPopup::HidePopup() {
    hide();
}

void NEditPopup::BringToTop() {
    raise();
}

}  // namespace platform::ui
