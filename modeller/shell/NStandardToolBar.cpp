// The standard toolbar: its buttons from the menu items, their states, and the tooltips.

#include "modeller/shell/NStandardToolBar.h"

#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NMenuManager.h"
#include "modeller/shell/NSharedGdi.h"
#include "modeller/shell/NWindowMenu.h"
#include "platform/ui/NToolBar.h"
#include "platform/ui/NUiMessages.h"
#include "platform/ui/NWindow.h"

namespace {

const char kUndefinedToolTip[] = "NStandardToolBar::Undefined";
// The commands whose tooltip requests the toolbar answers.
constexpr int kFirstToolTipCommand = 100;
// Both ends count: commands 100 and 30000 are answered, 99 and 30001 get an empty tooltip.
constexpr int kLastToolTipCommand = 30000;

// Maps an item's kind to what the control can draw. Create keeps the raw kind in its own Button
// record, because CheckButton tests that for 2.
platform::ui::NButtonKind ToButtonKind(int kind) {
    switch (kind) {
        case 0:
            return platform::ui::NButtonKind::Push;
        case 1:
            return platform::ui::NButtonKind::Check;
        case 2:
            return platform::ui::NButtonKind::Radio;
        default:
            // A group start that is no check button pushes like a plain one.
            return platform::ui::NButtonKind::Push;
    }
}

}  // namespace

NStandardToolBar::NStandardToolBar() = default;
// Constructor and destructor are defined here because the unique_ptr needs the complete NToolBar
// type to delete it, and the header only declares that class.
NStandardToolBar::~NStandardToolBar() = default;

// Walks the items once, filling the button records and, with a parent, the control in step.
// Without a parent the records alone carry the states. The manager and the parent are kept as
// plain pointers, so both must outlive their use here.
int NStandardToolBar::Create(NMenuManager& manager, platform::ui::NWindow* parent, int id) {
    // Replaces whatever SetMessages stored before.
    m_messages = manager.GetMessages();
    m_manager = &manager;
    m_parent = parent;
    m_buttons.clear();
    m_itemCount = manager.GetItemCount();
    m_itemHasButton.assign(static_cast<size_t>(m_itemCount), false);
    if (parent) m_control = std::make_unique<platform::ui::NToolBar>(*parent, id, GetSmallIcons());
    int run = 0;
    bool lastWasRadio = false;
    for (int i = 0; i < m_itemCount; ++i) {
        NMenuItem& item = manager.GetItem(i);
        // The comparison is with the previous item, whether or not that one got a button.
        if (i > 0 && item.popup != manager.GetItem(i - 1).popup) {
            Button separator;
            separator.separator = true;
            m_buttons.push_back(separator);
            if (m_control) m_control->AddSeparator();
            lastWasRadio = false;
        }
        // Items without a command or an icon are skipped before the run logic, so such an item
        // between two radio items of one popup does not split their run.
        if (item.command == 0 || item.bitmap < 0) continue;
        // A new run starts at each button except a radio that follows a radio. Kinds 0, 2, 2, 1, 2
        // within one popup get runs 1, 2, 2, 3, 4. A separator resets lastWasRadio, so a run never
        // crosses popups.
        if (item.kind != 2 || !lastWasRadio) ++run;
        lastWasRadio = item.kind == 2;
        Button button;
        button.command = item.command;
        button.bitmap = item.bitmap;
        button.kind = item.kind;
        button.run = run;
        m_buttons.push_back(button);
        if (m_control) m_control->AddButton(item.command, item.bitmap, ToButtonKind(item.kind));
        m_itemHasButton[static_cast<size_t>(i)] = true;
        item.toolbar = this;
        // This is the index of the item, not the position in m_buttons, which also counts
        // separators. GetItemAt takes the same index.
        item.buttonIndex = i;
    }
    manager.SetToolBar(this);
    if (m_control) {
        // The lambda holds this, which stays valid because the class cannot be copied and owns the
        // control. The text is looked up at each request, not stored at creation.
        m_control->SetToolTipSource([this](int command) { return std::string(ToolTipFor(command).GetText()); });
    }
    // The result depends on the items, not the buttons: items that all lack icons still give 1.
    return m_itemCount == 0 ? 0 : 1;
}

// Answers the control's request. The owner window is told first and the text read afterwards, so
// what the owner does on the message can still affect the text.
NString NStandardToolBar::ToolTipFor(int command) const {
    if (command < kFirstToolTipCommand || command > kLastToolTipCommand) return NString();
    if (m_parent) {
        platform::ui::SendWindowMessage(m_parent->Handle(), kToolTipAskedMessage,
                                        static_cast<platform::ui::NWParam>(command), 0);
    }
    return GetToolTipText(command);
}

// Matches the command against the items that got a button; the first match gives the caption id.
// The loop uses the count taken by Create, so the manager must still hold at least that many
// items.
NString NStandardToolBar::GetToolTipText(int command) const {
    NString text(kUndefinedToolTip);
    if (m_manager && m_messages && Find(command)) {
        for (int i = 0; i < m_itemCount; ++i) {
            if (!m_itemHasButton[static_cast<size_t>(i)]) continue;
            const NMenuItem& item = m_manager->GetItem(i);
            if (item.command != command) continue;
            text = m_messages->GetComment(item.captionId);
            break;
        }
    }
    text.Truncate(kMaxToolTipLength);
    return text;
}

const NMenuItem* NStandardToolBar::GetItemAt(int itemIndex) const {
    if (!m_manager || itemIndex < 0 || itemIndex >= m_itemCount) return nullptr;
    return m_itemHasButton[static_cast<size_t>(itemIndex)] ? &m_manager->GetItem(itemIndex) : nullptr;
}

NStandardToolBar::Button* NStandardToolBar::Find(int command) {
    for (Button& button : m_buttons) {
        // A separator keeps the default command 0, so without this test a search for 0 would find
        // one.
        if (!button.separator && button.command == command) return &button;
    }
    return nullptr;
}

const NStandardToolBar::Button* NStandardToolBar::Find(int command) const {
    // The cast is sound because the other overload changes nothing itself, and its result is
    // handed out as const again.
    return const_cast<NStandardToolBar*>(this)->Find(command);
}

void NStandardToolBar::EnableButton(int command, bool enable) {
    Button* button = Find(command);
    if (!button) return;
    button->enabled = enable;
    if (m_control) m_control->EnableButton(command, enable);
}

void NStandardToolBar::CheckButton(int command, bool check) {
    Button* chosen = Find(command);
    if (!chosen) return;
    // Clearing the run applies to the records; the control is told of the chosen button alone.
    // Unchecking a radio leaves the rest of its run as it was.
    if (check && chosen->kind == 2) {
        for (Button& button : m_buttons) {
            if (!button.separator && button.kind == 2 && button.run == chosen->run) button.checked = false;
        }
    }
    chosen->checked = check;
    if (m_control) m_control->CheckButton(command, check);
}

void NStandardToolBar::HideButton(int command, bool hide) {
    Button* button = Find(command);
    if (!button) return;
    button->hidden = hide;
    // The control is asked to show, the record says hidden, hence the negation.
    if (m_control) m_control->ShowButton(command, !hide);
}

bool NStandardToolBar::IsButtonEnabled(int command) const {
    const Button* button = Find(command);
    return button && button->enabled;
}

bool NStandardToolBar::IsButtonChecked(int command) const {
    const Button* button = Find(command);
    if (!button) return false;
    // A click on a check button toggles the control itself.
    return m_control ? m_control->IsButtonChecked(command) : button->checked;
}

bool NStandardToolBar::IsButtonHidden(int command) const {
    const Button* button = Find(command);
    // An unknown command counts as not hidden, although IsButtonEnabled gives false for it too.
    return button && button->hidden;
}

void NStandardToolBar::AutoSize() {
    if (m_control) m_control->AutoSize();
}

int NStandardToolBar::GetHeight() const {
    return m_control ? m_control->Height() : 0;
}

void InstallMenuAndToolBar(NMenuManager& manager, NWindowMenu& menu, NStandardToolBar& toolbar,
                           platform::ui::NWindow& window, int toolBarId) {
    // The menu must be set before BuildMenu fills it, and filled before it is shown. AutoSize
    // comes last because it needs the control that Create makes.
    manager.SetMenu(&menu);
    manager.BuildMenu();
    menu.ShowOn(window.MenuBar(), &GetSmallIcons());
    toolbar.SetMessages(manager.GetMessages());
    toolbar.Create(manager, &window, toolBarId);
    toolbar.AutoSize();
}
