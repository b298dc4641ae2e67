// Toolbar over a Qt tool bar used as a plain child control.

#include "platform/ui/NToolBar.h"

#include "platform/ui/NImageList.h"
#include "platform/ui/NUiText.h"
#include "platform/ui/NWindow.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

namespace platform::ui {

// Answers a tooltip request on one button with the text of the toolbar's source.
class NToolTipFilter : public QObject {
public:
    NToolTipFilter(NToolBar& bar, int command, QObject* parent)
        : QObject(parent), bar_(bar), command_(command) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        auto* help = static_cast<QHelpEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        const std::string text = bar_.toolTipSource_ ? bar_.toolTipSource_(command_) : std::string();
        if (text.empty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), ToQString(text), widget);
        }
        return true;
    }

private:
    NToolBar& bar_;
    int command_;
};

NToolBar::NToolBar(NWindow& owner, int id, const NImageList& icons)
    : owner_(owner), icons_(icons), bar_(new QToolBar) {
    bar_->setIconSize(QSize(icons.Size(), icons.Size()));
    bar_->setMovable(false);
    bar_->setFloatable(false);
    bar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    owner.AttachControl(id, bar_);
}

NToolBar::~NToolBar() = default;

void NToolBar::AddButton(int command, int icon, NButtonKind kind) {
    if (kind != NButtonKind::Radio || !lastWasRadio_) ++run_;
    lastWasRadio_ = kind == NButtonKind::Radio;
    QAction* action = bar_->addAction(icons_.Icon(icon), QString());
    action->setData(command);
    action->setCheckable(kind != NButtonKind::Push);
    QObject::connect(action, &QAction::triggered, &owner_, [this, command] { Clicked(command); });
    if (QWidget* widget = bar_->widgetForAction(action)) {
        widget->installEventFilter(new NToolTipFilter(*this, command, widget));
    }
    buttons_.push_back({action, kind, run_});
    byCommand_.emplace(command, buttons_.size() - 1);
}

void NToolBar::AddSeparator() {
    bar_->addSeparator();
    lastWasRadio_ = false;
}

void NToolBar::Clicked(int command) {
    const Button* button = Find(command);
    if (button && button->kind == NButtonKind::Radio) CheckButton(command, true);
    owner_.SendCommand(command);
}

const NToolBar::Button* NToolBar::Find(int command) const {
    const auto it = byCommand_.find(command);
    return it == byCommand_.end() ? nullptr : &buttons_[it->second];
}

QAction* NToolBar::ButtonAction(int command) const {
    const Button* button = Find(command);
    return button ? button->action : nullptr;
}

bool NToolBar::HasButton(int command) const {
    return Find(command) != nullptr;
}

void NToolBar::EnableButton(int command, bool enable) {
    if (const Button* button = Find(command)) button->action->setEnabled(enable);
}

bool NToolBar::IsButtonEnabled(int command) const {
    const Button* button = Find(command);
    return button && button->action->isEnabled();
}

void NToolBar::CheckButton(int command, bool check) {
    const Button* chosen = Find(command);
    if (!chosen || chosen->kind == NButtonKind::Push) return;
    if (chosen->kind == NButtonKind::Radio && check) {
        for (const Button& b : buttons_) {
            if (b.kind != NButtonKind::Radio || b.run != chosen->run) continue;
            const QSignalBlocker block(b.action);
            b.action->setChecked(false);
        }
    }
    const QSignalBlocker block(chosen->action);
    chosen->action->setChecked(check);
}

bool NToolBar::IsButtonChecked(int command) const {
    const Button* button = Find(command);
    return button && button->action->isChecked();
}

void NToolBar::ShowButton(int command, bool show) {
    if (const Button* button = Find(command)) button->action->setVisible(show);
}

bool NToolBar::IsButtonShown(int command) const {
    const Button* button = Find(command);
    return button && button->action->isVisible();
}

void NToolBar::AutoSize() {
    bar_->setGeometry(0, 0, owner_.ClientSize().width, bar_->sizeHint().height());
}

int NToolBar::Height() const {
    return bar_->height();
}

void NToolBar::SetToolTipSource(std::function<std::string(int command)> source) {
    toolTipSource_ = std::move(source);
}

}  // namespace platform::ui
