// The field helpers over the window layer's controls.

#include "modeller/shell/NDialogFields.h"

#include "platform/ui/NUiColour.h"
#include "platform/ui/NUiDialogs.h"
#include "platform/ui/NUiText.h"
#include "platform/ui/NWindow.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <string>

using platform::ui::FromQString;
using platform::ui::ToQColor;
using platform::ui::ToQString;

namespace {

// Gives dialogs common ways to move text in and out of controls, place them, colour them and check
// typing. Checking depends on state kept on each edit control: SetAcceptedEditText records the
// text the program puts in, and ValidateEditInput updates that record or restores the field from
// it.
const char* const kNoneItem = "Aucune";
// The text a refused change goes back to, kept on the edit control itself.
const char* const kAcceptedTextProperty = "acceptedText";
constexpr int kBelowMargin = 23;

NString ToNString(const std::string& text) {
    return NString(text.c_str());
}

QString AcceptedText(const QLineEdit& edit) {
    // An edit with nothing recorded yet gives an empty text, so refusing its very first change
    // clears the field.
    const QVariant kept = edit.property(kAcceptedTextProperty);
    return kept.isValid() ? kept.toString() : QString();
}

}  // namespace

void SetControlText(NWindow& dialog, int id, const NString& text) {
    if (dialog.Control(id)) dialog.SetControlText(id, text.GetText());
}

void SetControlNString(NWindow& dialog, int id, NString text) {
    SetControlText(dialog, id, text);
}

NString GetControlText(const NWindow& dialog, int id) {
    return ToNString(dialog.ControlText(id));
}

void SetWindowTextFromControl(NWindow& window, int id, const NString& prefix) {
    window.SetTitle((prefix + GetControlText(window, id)).GetText());
}

void FillComboBox(const NStringArray& texts, QComboBox& box, int selection) {
    box.clear();
    // A negative selection puts "Aucune" in row 0 and selects it, which moves each text down by
    // one: text 0 is then in row 1. Code that reads the row back must allow for this.
    if (selection < 0) box.addItem(ToQString(kNoneItem));
    for (int i = 0; i < texts.GetCount(); ++i) box.addItem(ToQString(texts.GetAt(i).GetText()));
    box.setCurrentIndex(selection < 0 ? 0 : selection);
}

void CheckRadioButtons(NWindow& dialog, int checked, int unchecked, int third, int fourth, int fifth, int sixth) {
    dialog.SetControlChecked(checked, true);
    dialog.SetControlChecked(unchecked, false);
    for (int id : {third, fourth, fifth, sixth}) {
        // An id of 0 marks an unused place; the first two ids have no such test and must name real
        // controls.
        if (id != 0) dialog.SetControlChecked(id, false);
    }
}

int ValidateEditInput(QLineEdit& edit, int kind, int maxLength) {
    // The field already holds the changed text at this point, so a refusal means putting the
    // recorded text back.
    const NString text = ToNString(FromQString(edit.text()));
    const NEditCheck check = CheckEditChange(text, edit.cursorPosition(), kind, maxLength);
    if (check.accepted) {
        edit.setProperty(kAcceptedTextProperty, edit.text());
    } else {
        // Setting the text also empties the field's undo history.
        const QString previous = AcceptedText(edit);
        edit.setText(previous);
        // Comes after setText, which moves the cursor to the end. The caret is held within the
        // restored text: caret 5 with "123" becomes 3.
        edit.setCursorPosition(check.caret < previous.size() ? check.caret : previous.size());
    }
    return 1;
}

void SetAcceptedEditText(QLineEdit& edit, const NString& text) {
    edit.setText(ToQString(text.GetText()));
    // Records what the field holds rather than the argument, since QLineEdit cuts a text longer
    // than its maximum length.
    edit.setProperty(kAcceptedTextProperty, edit.text());
}

void PlaceStatusLine(NWindow& dialog, int id, int bottom, int width) {
    dialog.SetControlRect(id, GetStatusLineRect(bottom, width));
    dialog.ShowControl(id, true);
}

void PlaceRow(NWindow& dialog, int labelId, int fieldId, int unitId, const NRowRects& rects) {
    const struct {
        int id;
        const NRect& rect;
    } parts[] = {{labelId, rects.label}, {fieldId, rects.field}, {unitId, rects.unit}};
    for (const auto& part : parts) {
        // An id of 0 means the row lacks that part; its rectangle is ignored.
        if (part.id == 0) continue;
        dialog.SetControlRect(part.id, part.rect);
        dialog.ShowControl(part.id, true);
    }
}

void SetAndPlaceLabelPair(NWindow& dialog, int labelId, int fieldId, int unitId, const NRect& rect, int labelWidth,
                          const NString& label, const NString& unit) {
    if (labelId != 0) SetControlText(dialog, labelId, label);
    if (unitId != 0) SetControlText(dialog, unitId, unit);
    // The two flags tell the layout whether there is a label and a unit, matching the parts
    // PlaceRow will skip.
    PlaceRow(dialog, labelId, fieldId, unitId, GetLabelPairRects(rect, labelWidth, labelId != 0, unitId != 0));
}

void SetControlWidth(NWindow& dialog, int id, int width) {
    NRect r = dialog.ControlRect(id);
    r.right = r.left + width;
    dialog.SetControlRect(id, r);
}

void PlaceButtonRight(NWindow& dialog, int id, int right, int y) {
    if (QWidget* button = dialog.Control(id)) button->setFont(dialog.font());
    dialog.SetControlRect(id, GetButtonRightRect(right, y));
}

void GrowWindow(NWindow& window, int width, int height) {
    // The corner is read before the resize and set again afterwards, so the window keeps its place
    // whatever the resize does.
    const NPoint corner = window.Position();
    window.SetClientSize(width, height);
    window.MoveTo(corner.x, corner.y);
}

void PlaceBelow(NWindow& dialog, int id) {
    const NRect r = dialog.ControlRect(id);
    // The control's right edge becomes the client width, so it should be the rightmost one. A
    // bottom edge at 200 gives a height of 223; a window that was larger shrinks.
    GrowWindow(dialog, r.right, r.bottom + kBelowMargin);
}

void CentreOnWindow(NWindow& window, const QWidget* on) {
    QRect area;
    if (on) {
        area = on->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    const QRect frame = window.frameGeometry();
    // QRect::right() is left + width - 1, so the edges are worked out from the sizes: left 0 and
    // width 800 give 800, not 799. With neither a window nor a screen the area is empty at 0, 0.
    const NRect onRect{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    const NPoint p = GetCentredPosition(onRect, {frame.width(), frame.height()});
    window.MoveTo(p.x, p.y);
}

void ApplyControlColours(QWidget& control, const NControlColours& colours) {
    // Leaves the palette as it is; colours applied by an earlier call are not taken back.
    if (!colours.changesColours) return;
    QPalette palette = control.palette();
    if (!colours.brush.null) {
        const QColor brush = ToQColor(colours.brush.colour);
        // Different kinds of control paint their background from different roles, such as Base for
        // edit fields and Button for buttons, so all three get the brush.
        palette.setColor(QPalette::Window, brush);
        palette.setColor(QPalette::Base, brush);
        palette.setColor(QPalette::Button, brush);
    }
    // The text background colour shows only under text drawn opaquely on the brush; the
    // controls draw their text on their own background, which the brush paints.
    if (colours.setsText) {
        const QColor text = ToQColor(colours.text);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::ButtonText, text);
    }
    control.setPalette(palette);
    // Without this, a plain control such as a label would not paint its Window colour.
    control.setAutoFillBackground(true);
}

bool ChooseFileName(NWindow* owner, bool open, const NString& filter, NFileName& file) {
    const NString used = filter.IsEmpty() ? GetDefaultFileFilter() : filter;
    const std::optional<std::string> chosen = platform::ui::ChooseFileName(
        owner, open, used.GetText(), file.GetFullPath().GetText(), file.GetExtension().GetText());
    // When nothing is chosen, the file keeps its previous path.
    if (!chosen) return false;
    file.SetPath(ToNString(*chosen));
    return true;
}
