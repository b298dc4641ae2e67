// The base of every window of the modeller: a top-level window with a menu bar above a
// client area, controls found by id, dialog units, modal and modeless runs, timers, private
// messages by handle, and the events the windows answer.
#pragma once

#include "platform/ui/NUiMessages.h"
#include "platform/ui/NUiTypes.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <string_view>

class QEventLoop;
class QMouseEvent;
class QTimer;

namespace platform::ui {

class NImageList;
class NMenuBar;
class NPainter;

enum class NControlKind { Button, CheckBox, RadioButton, Label, SunkenLabel, GroupBox, Edit };

enum class NMouseAction { Down, Up, Move, DoubleClick };
enum NMouseButton { kNoButton = 0, kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

struct NMouseEvent {
    NMouseAction action = NMouseAction::Move;
    int button = kNoButton;   // the button that changed (none for a move)
    int buttons = kNoButton;  // the buttons held after the event
    int x = 0;                // client coordinates
    int y = 0;
};

// A Qt mouse event as the windows see it.
NMouseEvent ToMouseEvent(NMouseAction action, const QMouseEvent& event);

// End codes of a modal run: Enter and Escape give these unless a window ends otherwise.
constexpr int kModalOk = 1;
constexpr int kModalCancel = 2;

// Dialog units: the dialog font's base units are its average character width (the advance
// of the 52 letters A-Z and a-z, divided by 26, plus 1, halved) and its line height; x pixels
// = x units * width / 4 and y pixels = y units * height / 8, rounded half away from zero.
int DialogUnitsToPixels(int units, int baseUnit, int divisor);

class NWindow : public QWidget, public NMessageTarget {
public:
    // The owner is the window that is disabled while this one runs modally; it is not a Qt
    // parent, so the two stay separate top-level windows.
    explicit NWindow(NWindow* owner = nullptr);
    ~NWindow() override;

    NWindowHandle Handle() const { return handle_; }
    NWindow* Owner() const { return owner_.data(); }

    void SetTitle(std::string_view title);
    std::string Title() const;
    // The window's icon: a picture of the list.
    void SetIcon(const NImageList& icons, int index);

    // Shows the window and runs until EndModal, with the owner disabled; returns the code.
    int RunModal();
    void EndModal(int code);
    bool IsRunningModal() const { return modalLoop_ != nullptr; }
    // Shows the window without waiting.
    void ShowModeless();

    // Window position on the screen and client size, in pixels.
    void MoveTo(int x, int y);
    NPoint Position() const;
    NSize ClientSize() const;
    // Sizes the window around a client area of that size, below the menu bar as it is now.
    void SetClientSize(int width, int height);

    // The dialog font (by default "MS Sans Serif" 8 points, taken at 96 dots per inch) and
    // the conversion of dialog units through its base units.
    void SetDialogFont(std::string_view face, int points);
    NSize DialogBaseUnits() const;
    NRect DialogUnitsToPixels(const NRect& units) const;

    // Controls of the client area, by id; ids not present are ignored by the setters.
    QWidget* AddControl(int id, NControlKind kind, const NRect& pixels, std::string_view text);
    // Registers a control built elsewhere (toolbar, GL view); the client area is its parent.
    void AttachControl(int id, QWidget* control);
    QWidget* Control(int id) const;
    void EnableControl(int id, bool enable);
    bool IsControlEnabled(int id) const;
    void ShowControl(int id, bool show);
    bool IsControlShown(int id) const;
    void SetControlText(int id, std::string_view text);
    std::string ControlText(int id) const;
    void SetControlRect(int id, const NRect& pixels);
    NRect ControlRect(int id) const;
    void SetControlChecked(int id, bool checked);
    bool IsControlChecked(int id) const;

    // The menu bar, created above the client area on first use.
    NMenuBar& MenuBar();

    // A timer that calls OnTimer(id) every period; setting an id again restarts it.
    void StartTimer(int id, int milliseconds);
    void StopTimer(int id);

    // Asks for the client area to be painted again.
    void Redraw();
    QWidget* ClientArea() const { return client_; }

    // Runs a command as a menu item, toolbar button or button control does.
    void SendCommand(int command) { OnCommand(command); }

    NMessageResult OnMessage(unsigned message, NWParam wParam, NLParam lParam) override;

protected:
    virtual void OnCommand(int command);
    // Each time the program shows the window (not when it comes back from being minimised).
    virtual void OnShow();
    virtual void OnSize(int width, int height);
    // Returns false to keep the window open.
    virtual bool OnClose();
    virtual void OnPaint(NPainter& painter);
    virtual void OnMouse(const NMouseEvent& event);
    virtual void OnTimer(int id);
    // Enter and Escape: a modal window ends with kModalOk or kModalCancel, another closes.
    virtual void OnOk();
    virtual void OnCancel();
    // F1.
    virtual void OnHelp();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class NClientArea;
    friend class NGuiApplication;

    NWindowHandle handle_;
    QPointer<NWindow> owner_;
    QWidget* client_;
    std::unique_ptr<NMenuBar> menuBar_;
    std::map<int, QPointer<QWidget>> controls_;
    std::map<int, QTimer*> timers_;
    QEventLoop* modalLoop_ = nullptr;
    bool quitsApplication_ = false;
};

}  // namespace platform::ui
