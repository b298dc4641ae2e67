// The window base: client area, controls, modal runs, timers and event routing.

#include "platform/ui/NWindow.h"

#include "platform/ui/NImageList.h"
#include "platform/ui/NMenuBar.h"
#include "platform/ui/NUiFont.h"
#include "platform/ui/NUiPainter.h"
#include "platform/ui/NUiText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace platform::ui {

namespace {

// Builds a top-level window from a vertical layout that holds a client widget and, once asked for,
// a menu bar. Qt events enter through the client area or the window's own handlers and go on to
// the virtual On... methods, which a window overrides as needed. Controls are children of the
// client area, looked up by id in controls_; a click on a button, check box or radio button made
// by AddControl arrives as OnCommand with that id. While RunModal runs, modalLoop_ points to its
// event loop, which decides whether OnOk and OnCancel end that loop or close the window. Dialog
// units are converted with the current font, so the font has to be set first.
constexpr int kScreenDpi = 96;
constexpr int kDefaultWidth = 200;
constexpr int kDefaultHeight = 100;

int MouseButtonBit(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return kLeftButton;
        case Qt::RightButton:
            return kRightButton;
        case Qt::MiddleButton:
            return kMiddleButton;
        // Other buttons, such as side buttons, have no bit; their events are still forwarded, with
        // kNoButton.
        default:
            return kNoButton;
    }
}

int MouseButtonBits(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? kLeftButton : 0) | (buttons & Qt::RightButton ? kRightButton : 0) |
           (buttons & Qt::MiddleButton ? kMiddleButton : 0);
}

QRect ToQRect(const NRect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

NRect FromQRect(const QRect& r) {
    // QRect::right() is left + width - 1, so the excluded edge is computed from the width: left 10
    // and width 20 give right 30, not 29.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

// The client area: where controls live and where the window paints and gets the mouse.
class NClientArea : public QWidget {
public:
    explicit NClientArea(NWindow& window) : QWidget(&window), window_(window) {
        // Without tracking, Qt reports moves only while a button is held down.
        setMouseTracking(true);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The wrapper sets its default pen, brush and font for every paint, so OnPaint cannot rely
        // on settings from the paint before.
        NQtPainter np(painter);
        window_.OnPaint(np);
    }
    void resizeEvent(QResizeEvent*) override { window_.OnSize(width(), height()); }
    void mousePressEvent(QMouseEvent* e) override { Forward(NMouseAction::Down, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { Forward(NMouseAction::Up, e); }
    void mouseMoveEvent(QMouseEvent* e) override { Forward(NMouseAction::Move, e); }
    // Qt sends this in place of the second press: a double click arrives as Down, Up, DoubleClick,
    // Up.
    void mouseDoubleClickEvent(QMouseEvent* e) override { Forward(NMouseAction::DoubleClick, e); }

private:
    void Forward(NMouseAction action, QMouseEvent* e) { window_.OnMouse(ToMouseEvent(action, *e)); }
    NWindow& window_;
};

NMouseEvent ToMouseEvent(NMouseAction action, const QMouseEvent& e) {
    NMouseEvent event;
    event.action = action;
    // button is the one whose change caused the event, and a move has none; buttons are those
    // still held. Releasing left while right is down gives kLeftButton here and kRightButton in
    // buttons.
    event.button = action == NMouseAction::Move ? kNoButton : MouseButtonBit(e.button());
    event.buttons = MouseButtonBits(e.buttons());
    const QPoint p = e.position().toPoint();
    event.x = p.x();
    event.y = p.y();
    return event;
}

// Computes units * baseUnit / divisor, rounded to the nearest whole number with halves away from
// zero: 7 units with base 6 and divisor 4 are 10.5 and give 11, and -7 gives -11. The negative
// case is mirrored because integer division cuts towards zero. The product is 64-bit so that it
// cannot overflow before the division.
int DialogUnitsToPixels(int units, int baseUnit, int divisor) {
    const long long product = static_cast<long long>(units) * baseUnit;
    const long long half = divisor / 2;
    return static_cast<int>(product >= 0 ? (product + half) / divisor : -((-product + half) / divisor));
}

// The Qt parent is null even when there is an owner, so the owner does not delete this window;
// RunModal uses owner_ to disable it and bring it back.
NWindow::NWindow(NWindow* owner) : QWidget(nullptr), owner_(owner) {
    handle_ = RegisterMessageTarget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    client_ = new NClientArea(*this);
    layout->addWidget(client_, 1);
    SetDialogFont("MS Sans Serif", 8);
    // A window shows at this size until it sets its own; an empty window would not show.
    resize(kDefaultWidth, kDefaultHeight);
}

NWindow::~NWindow() {
    // From here on, messages still queued for this handle find no target and are dropped.
    UnregisterMessageTarget(handle_);
    // Lets a RunModal that is still waiting return kModalCancel when the window is deleted during
    // its run.
    if (modalLoop_) modalLoop_->exit(kModalCancel);
    // The timers have no Qt parent, so nothing else deletes them.
    for (auto& t : timers_) delete t.second;
}

void NWindow::SetTitle(std::string_view title) {
    setWindowTitle(ToQString(title));
}

std::string NWindow::Title() const {
    return FromQString(windowTitle());
}

void NWindow::SetIcon(const NImageList& icons, int index) {
    setWindowIcon(icons.Icon(index));
}

int NWindow::RunModal() {
    // Both the owner and this window may be deleted while the loop runs, so each is watched by a
    // QPointer and tested before it is touched again.
    QPointer<NWindow> owner = owner_;
    if (owner) owner->setEnabled(false);
    QEventLoop loop;
    modalLoop_ = &loop;
    ShowModeless();
    QPointer<NWindow> self(this);
    const int code = loop.exec();
    // If the window was deleted, its members are gone, and only local variables may be used from
    // here to the return.
    if (self) {
        modalLoop_ = nullptr;
        hide();
    }
    if (owner) {
        owner->setEnabled(true);
        owner->activateWindow();
    }
    return code;
}

void NWindow::EndModal(int code) {
    // Does nothing outside a modal run. Otherwise the loop stops, and RunModal hides the window
    // and returns the code.
    if (modalLoop_) modalLoop_->exit(code);
}

void NWindow::ShowModeless() {
    show();
    raise();
    activateWindow();
}

void NWindow::MoveTo(int x, int y) {
    move(x, y);
}

NPoint NWindow::Position() const {
    return {pos().x(), pos().y()};
}

NSize NWindow::ClientSize() const {
    return {client_->width(), client_->height()};
}

void NWindow::SetClientSize(int width, int height) {
    // The menu bar takes its height from the same layout as the client area, so it is added on
    // top. With a client height of 100 and a menu bar of 20, the window becomes 120 high. A menu
    // bar created later takes its room from the client area.
    const int menuHeight = menuBar_ ? menuBar_->Bar()->sizeHint().height() : 0;
    resize(width, height + menuHeight);
}

void NWindow::SetDialogFont(std::string_view face, int points) {
    // A point is 1/72 inch: 8 points at 96 dpi are 10.67 pixels and give 11. The name is qualified
    // because the member function of the same name hides the free one.
    const int pixels = platform::ui::DialogUnitsToPixels(points, kScreenDpi, 72);
    setFont(MakeFont(face, pixels));
}

NSize NWindow::DialogBaseUnits() const {
    const QFontMetrics metrics(font());
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The string has 52 letters, so dividing by 26 gives twice the average width, and adding 1
    // before halving rounds it: a total of 338 gives 13, then 7.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

// Horizontal units are quarters of the base width, vertical units eighths of the base height. Each
// edge is converted by itself, not as a size, so two controls that share an edge in units share it
// in pixels too.
NRect NWindow::DialogUnitsToPixels(const NRect& units) const {
    const NSize base = DialogBaseUnits();
    return {platform::ui::DialogUnitsToPixels(units.left, base.width, 4),
            platform::ui::DialogUnitsToPixels(units.top, base.height, 8),
            platform::ui::DialogUnitsToPixels(units.right, base.width, 4),
            platform::ui::DialogUnitsToPixels(units.bottom, base.height, 8)};
}

QWidget* NWindow::AddControl(int id, NControlKind kind, const NRect& pixels, std::string_view text) {
    const QString caption = ToQString(text);
    QWidget* control = nullptr;
    switch (kind) {
        case NControlKind::Button: {
            auto* button = new QPushButton(caption, client_);
            // An auto-default button takes Return as a click; with this off, the key is left to
            // keyPressEvent and so to OnOk.
            button->setAutoDefault(false);
            QObject::connect(button, &QPushButton::clicked, this, [this, id] { OnCommand(id); });
            control = button;
            break;
        }
        case NControlKind::CheckBox: {
            auto* box = new QCheckBox(caption, client_);
            // clicked comes from the user's action, not from setChecked, so SetControlChecked does
            // not call OnCommand.
            QObject::connect(box, &QCheckBox::clicked, this, [this, id] { OnCommand(id); });
            control = box;
            break;
        }
        case NControlKind::RadioButton: {
            // Radio buttons are checked by the program, one group per dialog, as the dialogs do.
            auto* radio = new QRadioButton(caption, client_);
            // All controls have client_ as parent, so Qt would otherwise treat every radio button
            // in the window as one group. Without that, a click toggles even a checked button, and
            // the state of the others depends on what OnCommand then sets.
            radio->setAutoExclusive(false);
            QObject::connect(radio, &QRadioButton::clicked, this, [this, id] { OnCommand(id); });
            control = radio;
            break;
        }
        case NControlKind::Label:
        case NControlKind::SunkenLabel: {
            auto* label = new QLabel(caption, client_);
            label->setWordWrap(false);
            // By default QLabel guesses the format, and text that looks like HTML would be
            // rendered as such.
            label->setTextFormat(Qt::PlainText);
            if (kind == NControlKind::SunkenLabel) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            control = label;
            break;
        }
        case NControlKind::GroupBox:
            control = new QGroupBox(caption, client_);
            break;
        case NControlKind::Edit:
            control = new QLineEdit(caption, client_);
            break;
    }
    control->setGeometry(ToQRect(pixels));
    // A child added to a window that is already on screen stays hidden until it is shown.
    control->show();
    // When an id is used twice, lookups find the newer control; the older one stays in the client
    // area.
    controls_[id] = control;
    return control;
}

// Takes a widget built elsewhere into the client area. No signal is connected here, so its clicks
// do not reach OnCommand through this method.
void NWindow::AttachControl(int id, QWidget* control) {
    control->setParent(client_);
    // setParent hides the widget, so it has to be shown again.
    control->show();
    controls_[id] = control;
}

QWidget* NWindow::Control(int id) const {
    const auto it = controls_.find(id);
    // Null for an unknown id. The methods below accept that: setters do nothing, and getters
    // return false, an empty text or an empty rectangle.
    return it == controls_.end() ? nullptr : it->second.data();
}

void NWindow::EnableControl(int id, bool enable) {
    if (QWidget* c = Control(id)) c->setEnabled(enable);
}

bool NWindow::IsControlEnabled(int id) const {
    const QWidget* c = Control(id);
    return c && c->isEnabled();
}

void NWindow::ShowControl(int id, bool show) {
    if (QWidget* c = Control(id)) c->setVisible(show);
}

bool NWindow::IsControlShown(int id) const {
    const QWidget* c = Control(id);
    // Asks whether the control itself was hidden. isVisible would also be false for a control
    // whose window has not been shown yet.
    return c && !c->isHidden();
}

void NWindow::SetControlText(int id, std::string_view text) {
    QWidget* c = Control(id);
    const QString s = ToQString(text);
    // qobject_cast gives null for a null control or another type, so a missing control falls
    // through all the branches. QAbstractButton covers push buttons, check boxes and radio
    // buttons.
    if (auto* button = qobject_cast<QAbstractButton*>(c)) {
        button->setText(s);
    } else if (auto* label = qobject_cast<QLabel*>(c)) {
        label->setText(s);
    } else if (auto* edit = qobject_cast<QLineEdit*>(c)) {
        edit->setText(s);
    } else if (auto* box = qobject_cast<QGroupBox*>(c)) {
        box->setTitle(s);
    } else if (c) {
        // Another kind of widget keeps the text as its window title, which a child does not
        // display but ControlText reads back.
        c->setWindowTitle(s);
    }
}

std::string NWindow::ControlText(int id) const {
    QWidget* c = Control(id);
    if (auto* button = qobject_cast<QAbstractButton*>(c)) return FromQString(button->text());
    if (auto* label = qobject_cast<QLabel*>(c)) return FromQString(label->text());
    if (auto* edit = qobject_cast<QLineEdit*>(c)) return FromQString(edit->text());
    if (auto* box = qobject_cast<QGroupBox*>(c)) return FromQString(box->title());
    return c ? FromQString(c->windowTitle()) : std::string();
}

void NWindow::SetControlRect(int id, const NRect& pixels) {
    if (QWidget* c = Control(id)) c->setGeometry(ToQRect(pixels));
}

NRect NWindow::ControlRect(int id) const {
    const QWidget* c = Control(id);
    return c ? FromQRect(c->geometry()) : NRect{};
}

void NWindow::SetControlChecked(int id, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(Control(id))) button->setChecked(checked);
}

bool NWindow::IsControlChecked(int id) const {
    const auto* button = qobject_cast<QAbstractButton*>(Control(id));
    return button && button->isChecked();
}

NMenuBar& NWindow::MenuBar() {
    // Created on first use, so a window that never asks for a menu has no bar and SetClientSize
    // adds nothing.
    if (!menuBar_) {
        auto* bar = new QMenuBar(this);
        // Keeps the bar inside the window on platforms that would move it to a system-wide menu,
        // so its height belongs to the layout.
        bar->setNativeMenuBar(false);
        static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
        menuBar_ = std::make_unique<NMenuBar>(*this, bar);
    }
    return *menuBar_;
}

void NWindow::StartTimer(int id, int milliseconds) {
    // A reference into the map, so the timer made below is stored under its id. A new entry starts
    // as null.
    QTimer*& timer = timers_[id];
    if (!timer) {
        timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, this, [this, id] { OnTimer(id); });
    }
    // A running timer is restarted with the new interval and not connected again, so OnTimer runs
    // once per timeout. It repeats until StopTimer.
    timer->start(milliseconds);
}

void NWindow::StopTimer(int id) {
    const auto it = timers_.find(id);
    if (it == timers_.end()) return;
    delete it->second;
    timers_.erase(it);
}

void NWindow::Redraw() {
    // Only schedules a paint; several calls before the event loop runs are merged into one
    // OnPaint.
    client_->update();
}

// A window that has no use for an event or a message leaves it.
NMessageResult NWindow::OnMessage(unsigned, NWParam, NLParam) {
    // The same result SendWindowMessage gives for a window that does not exist.
    return 0;
}
void NWindow::OnCommand(int) {}
void NWindow::OnShow() {}
void NWindow::OnSize(int, int) {}
void NWindow::OnPaint(NPainter&) {}
void NWindow::OnMouse(const NMouseEvent&) {}
void NWindow::OnTimer(int) {}
void NWindow::OnHelp() {}

bool NWindow::OnClose() {
    // An override that returns false keeps the window open, as closeEvent then ignores the
    // request.
    return true;
}

void NWindow::OnOk() {
    // In a modal run the loop is ended directly and OnClose is not asked; otherwise close() goes
    // through closeEvent, which does ask it.
    if (modalLoop_) {
        EndModal(kModalOk);
    } else {
        close();
    }
}

void NWindow::OnCancel() {
    if (modalLoop_) {
        EndModal(kModalCancel);
    } else {
        close();
    }
}

void NWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window system maps a window again after it was minimised: that is no showing.
    if (!event->spontaneous()) OnShow();
}

void NWindow::closeEvent(QCloseEvent* event) {
    if (!OnClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // Closing a modal window counts as cancelling; for a modeless one this does nothing.
    EndModal(kModalCancel);
    if (quitsApplication_) QCoreApplication::quit();
}

// Receives keys the focused control has not used. Escape, Return and F1 become OnCancel, OnOk and
// OnHelp; Key_Enter is the one on the numeric keypad.
void NWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            OnCancel();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            OnOk();
            return;
        case Qt::Key_F1:
            OnHelp();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace platform::ui
