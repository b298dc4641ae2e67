// The message popup: caption, text and button from the message set, sized by its rules.

#include "modeller/shell/NMessagePopup.h"

#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NDialogFields.h"
#include "platform/ui/NUiText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

using platform::ui::NControlKind;
using platform::ui::ToQString;

namespace {

// Builds an empty label and button in the constructor, then fills, measures and places them when
// the window is shown. The message set and id stored through the setters drive OnShow, so both
// have to be set before that. The resulting layout stays in m_layout for GetLayout.
const char* const kPopupFace = "Courier";
constexpr int kPopupPoints = 10;

void PaintOnWhite(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    widget.setPalette(palette);
    // Qt leaves a child widget's background to its parent unless this is on, so the white Window
    // colour would not be painted.
    widget.setAutoFillBackground(true);
}

}  // namespace

NMessagePopup::NMessagePopup(QWidget* centreOn, NWindow* parent)
    : NWindow(parent), m_centreOn(centreOn ? centreOn : QApplication::activeWindow()) {
    SetDialogFont(kPopupFace, kPopupPoints);
    auto* text = static_cast<QLabel*>(AddControl(kTextId, NControlKind::Label, {0, 5, 10, 10}, ""));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddControl(kCloseId, NControlKind::Button, {0, 0, 60, 20}, "");
    PaintOnWhite(*ClientArea());
    PaintOnWhite(*Control(kCloseId));
}

void NMessagePopup::OnShow() {
    // Without a message set the popup opens with its empty texts and the rectangles given in the
    // constructor.
    if (!m_messages) return;
    SetTitle(m_messages->GetMessageTextById(m_id).GetText());
    ::SetControlText(*this, kCloseId, m_messages->GetLabelById(kCloseLabelId));
    const NString text = m_messages->GetHelpText(m_id);
    ::SetControlText(*this, kTextId, text);

    // The label's own font is measured, so the computed line count matches what the label draws.
    const QFontMetrics metrics(Control(kTextId)->font());
    m_layout = LayoutMessagePopup(
        text, [&metrics](const NString& line) { return metrics.horizontalAdvance(ToQString(line.GetText())); },
        metrics.height() + metrics.leading());
    SetControlRect(kTextId, m_layout.text);
    PlaceButtonRight(*this, kCloseId, m_layout.button.right, m_layout.button.top);
    GrowWindow(*this, m_layout.client.width, m_layout.client.height);
    // Centring comes after growing because it depends on the final size.
    CentreOnWindow(*this, m_centreOn);
}

void NMessagePopup::OnCommand(int command) {
    if (command == kCloseId) OnOk();
}
