// The About box: its texts in French and English, its three pictures drawn in code, and
// the layout of its template in dialog units.

#include "modeller/shell/NAboutBox.h"

#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NDialogFields.h"
#include "platform/ui/NUiPainter.h"

#include <QLabel>

using platform::ui::MakeColourRef;
using platform::ui::NControlKind;
using platform::ui::NFont;
using platform::ui::NHorizontalAlign;
using platform::ui::NPainter;
using platform::ui::NPen;
using platform::ui::NVerticalAlign;

namespace {

// Shows a modal box laid out in dialog units, which are turned into pixels at the moment of use.
// The constructor creates an empty label and the OK button; OnShow then fills the title and the
// label from the country code of the message set, and OnPaint draws the three pictures straight
// onto the box, beside and above the label.
const char* const kFrenchCode = "FR";
const char* const kFrenchCaption = "\xC0 propos de Mervan";
const char* const kEnglishCaption = "About Mervan";
const char* const kProductName = "Mervan";

// Legal notice, postal address and contact, each with its own line breaks.
const char* const kFrenchNotice[] = {
    "Mervan version 1.0\n\xA9 2026 Ateliers Thermiques Orvanne\nTous droits r\xE9serv\xE9s.\n",
    "14, rue des Cordiers\n38000 Grenoble - France\n",
    "Courriel : mervan@orvanne.example\nT\xE9l\xE9phone : +33 4 00 00 00 00\n",
};
// Has three parts like the French notice, because GetNotice reads exactly three from whichever
// array it picks.
const char* const kEnglishNotice[] = {
    "Mervan version 1.0\n\xA9 2026 Ateliers Thermiques Orvanne\nAll rights reserved.\n",
    "14, rue des Cordiers\n38000 Grenoble - France\n",
    "Mail: mervan@orvanne.example\nWeb: www.orvanne.example\n",
};

// The template, in dialog units of its font.
const char* const kFace = "MS Sans Serif";
constexpr int kPoints = 10;
constexpr NRect kBoxUnits{0, 0, 186, 106};
// Rectangles give left, top, right, bottom. The logo, mark and button share the column from 7 to
// 47; the banner and notice share the one from 55 to 179.
constexpr NRect kLogoUnits{7, 7, 47, 47};
constexpr NRect kBannerUnits{55, 7, 179, 27};
constexpr NRect kNoticeUnits{55, 32, 179, 102};
constexpr NRect kMarkUnits{7, 52, 47, 60};
constexpr NRect kOkUnits{7, 86, 47, 100};

// The logo: a house of walls under a roof, its window lit.
void PaintLogo(NPainter& painter, const NRect& r) {
    const int w = r.Width();
    const int h = r.Height();
    // Multiplying before dividing keeps the fraction in whole numbers: 2 / 5 alone would be 0. A
    // 60 by 60 logo gets walls 10 in from each side, starting 24 down.
    const NRect walls{r.left + w / 6, r.top + h * 2 / 5, r.right - w / 6, r.bottom};
    painter.SetPen(NPen{platform::ui::NPenStyle::Solid, 2, MakeColourRef(90, 50, 20)});
    painter.SetBrush(NBrush::Solid(MakeColourRef(235, 205, 150)));
    painter.Rectangle(walls);
    painter.SetPen(NPen{platform::ui::NPenStyle::Solid, 3, MakeColourRef(180, 30, 30)});
    // The roof spans the full width, so its eaves stand w / 6 out from the walls on both sides.
    // The apex sits 2 below the top to leave room for the 3-pixel pen.
    painter.MoveTo(r.left, walls.top + 2);
    painter.LineTo(r.left + w / 2, r.top + 2);
    painter.LineTo(r.right - 1, walls.top + 2);
    painter.SetPen(NPen{platform::ui::NPenStyle::Solid, 1, MakeColourRef(40, 40, 40)});
    painter.SetBrush(NBrush::Solid(MakeColourRef(255, 220, 60)));
    painter.Rectangle({r.left + w * 2 / 5, walls.top + h / 8, r.left + w * 3 / 5, walls.top + h / 8 + h / 5});
}

// The banner: the product's name.
void PaintBanner(NPainter& painter, const NRect& r) {
    painter.SetPen(NPen{platform::ui::NPenStyle::Null, 0, 0});
    painter.SetBrush(NBrush::Solid(MakeColourRef(30, 60, 120)));
    painter.Rectangle(r);
    painter.SetFont(NFont{"Arial", r.Height() * 3 / 4});
    painter.SetTextColour(MakeColourRef(255, 255, 255));
    painter.SetTextBackground(true, 0);
    painter.DrawAlignedText(r, kProductName, NHorizontalAlign::Centre, NVerticalAlign::Centre);
}

// The mark: a band from cold to warm.
void PaintMark(NPainter& painter, const NRect& r) {
    constexpr int kSteps = 8;
    painter.SetPen(NPen{platform::ui::NPenStyle::Null, 0, 0});
    for (int i = 0; i < kSteps; ++i) {
        // Dividing by kSteps - 1 lets the last step reach full red: 0, 36, 72 and so on to 255,
        // while blue falls by the same amounts.
        const int red = 255 * i / (kSteps - 1);
        painter.SetBrush(NBrush::Solid(MakeColourRef(red, 80, 255 - red)));
        // Both edges come from the full width, so neighbouring steps meet without gaps and
        // rounding does not add up: a width of 60 gives edges at 0, 7, 15, 22 and finally 60.
        painter.Rectangle({r.left + r.Width() * i / kSteps, r.top, r.left + r.Width() * (i + 1) / kSteps, r.bottom});
    }
}

}  // namespace

NAboutDialog::NAboutDialog(NWindow* owner, const NAppMessages& messages) : NWindow(owner), m_messages(messages) {
    // Set before the conversions below, since dialog units are measured in the dialog's font.
    SetDialogFont(kFace, kPoints);
    auto* notice = static_cast<QLabel*>(AddControl(kNoticeId, NControlKind::Label, DialogUnitsToPixels(kNoticeUnits), ""));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddControl(kOkId, NControlKind::Button, DialogUnitsToPixels(kOkUnits), "OK");
    const NRect box = DialogUnitsToPixels(kBoxUnits);
    SetClientSize(box.Width(), box.Height());
}

NString NAboutDialog::GetCaption(const NString& country) {
    // Every code other than "FR" gets English, including "DE", "IT", "SP" and the empty code held
    // before a language is read.
    return NString(country.IsEqualText(kFrenchCode) ? kFrenchCaption : kEnglishCaption);
}

NString NAboutDialog::GetNotice(const NString& country) {
    const char* const* parts = country.IsEqualText(kFrenchCode) ? kFrenchNotice : kEnglishNotice;
    NString notice;
    for (int i = 0; i < 3; ++i) notice.AppendText(parts[i]);
    return notice;
}

void NAboutDialog::OnShow() {
    const NString& country = m_messages.GetCountryCode();
    SetTitle(GetCaption(country).GetText());
    ::SetControlText(*this, kNoticeId, GetNotice(country));
}

void NAboutDialog::OnCommand(int command) {
    if (command == kOkId) OnOk();
}

void NAboutDialog::OnPaint(NPainter& painter) {
    PaintLogo(painter, DialogUnitsToPixels(kLogoUnits));
    PaintBanner(painter, DialogUnitsToPixels(kBannerUnits));
    PaintMark(painter, DialogUnitsToPixels(kMarkUnits));
}

void ShowAboutBox(platform::ui::NWindow* owner, const NAppMessages& messages) {
    // The box keeps a reference to the message set, not a copy, so the set must stay alive until
    // RunModal returns.
    NAboutDialog box(owner, messages);
    box.RunModal();
}
