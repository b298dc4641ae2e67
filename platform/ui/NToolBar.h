// A window's toolbar: icon buttons of push, check and radio kinds with separators, placed
// along the top of the client area. Its tooltips are asked for when the pointer rests on a
// button, so they follow the window's language.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QToolBar;

namespace platform::ui {

class NImageList;
class NWindow;

// A click on a check button toggles it; a click on a radio button checks it and unchecks the
// other radio buttons of its run (radio buttons next to each other, up to a separator or a
// button of another kind).
enum class NButtonKind { Push, Check, Radio };

class NToolBar {
public:
    // A control of the owner's client area with that id, showing icons of the list.
    NToolBar(NWindow& owner, int id, const NImageList& icons);
    ~NToolBar();

    void AddButton(int command, int icon, NButtonKind kind);
    void AddSeparator();

    // The operations by command act on the first button of that command and ignore others.
    bool HasButton(int command) const;
    void EnableButton(int command, bool enable);
    bool IsButtonEnabled(int command) const;
    // Checking a radio button unchecks the others of its run.
    void CheckButton(int command, bool check);
    bool IsButtonChecked(int command) const;
    void ShowButton(int command, bool show);
    bool IsButtonShown(int command) const;

    // Lays the toolbar along the top of the client area, the full width, at its own height.
    void AutoSize();
    int Height() const;

    // Called with the button's command when a tooltip is wanted; its result is shown.
    void SetToolTipSource(std::function<std::string(int command)> source);

    QToolBar* Bar() const { return bar_; }
    QAction* ButtonAction(int command) const;

private:
    struct Button {
        QAction* action;
        NButtonKind kind;
        int run;
    };
    const Button* Find(int command) const;
    void Clicked(int command);

    NWindow& owner_;
    const NImageList& icons_;
    QToolBar* bar_;
    std::vector<Button> buttons_;
    std::map<int, size_t> byCommand_;
    int run_ = 0;
    bool lastWasRadio_ = false;
    std::function<std::string(int)> toolTipSource_;
    friend class NToolTipFilter;
};

}  // namespace platform::ui
