// The Qt painter and the recording painter.

#include "platform/ui/NUiPainter.h"

#include "platform/ui/NUiColour.h"
#include "platform/ui/NUiFont.h"
#include "platform/ui/NUiText.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdio>

namespace platform::ui {

namespace {

// Implements the two painters: one turns calls into QPainter operations, the other writes drawing
// and state calls down as text. The Qt one starts from the defaults set in Begin and keeps pen,
// text colour and position itself, because QPainter has a single pen for lines and text alike and
// no current position. Its text methods therefore switch to the text pen and put the line pen back
// before they return. The free functions at the top convert styles, rectangles and alignment for
// Qt, and colours, rectangles and alignment for the recorded text.
Qt::PenStyle ToQtStyle(NPenStyle style) {
    switch (style) {
        case NPenStyle::Dash:
            return Qt::DashLine;
        case NPenStyle::Dot:
            return Qt::DotLine;
        case NPenStyle::DashDot:
            return Qt::DashDotLine;
        case NPenStyle::DashDotDot:
            return Qt::DashDotDotLine;
        case NPenStyle::Null:
            return Qt::NoPen;
        case NPenStyle::Solid:
            break;
    }
    // Solid shares this exit with a number outside the enumeration that was cast to NPenStyle.
    return Qt::SolidLine;
}

// QRect takes a width and a height, so the excluded edges stay excluded: left 10 and right 20
// cover columns 10 to 19.
QRect ToQRect(const NRect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// An outline drawn through pixel centres so that it covers left..right-1 and top..bottom-1.
QRect OutlineRect(const NRect& r) {
    // Qt's one-pixel outline reaches one pixel beyond the width it is given: for left 10 and right
    // 20 the width passed is 9, and the columns drawn are 10 to 19.
    return QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1);
}

int AlignmentFlags(NHorizontalAlign horizontal, NVerticalAlign vertical) {
    int flags = Qt::TextSingleLine;
    flags |= horizontal == NHorizontalAlign::Left    ? Qt::AlignLeft
             : horizontal == NHorizontalAlign::Right ? Qt::AlignRight
                                                     : Qt::AlignHCenter;
    flags |= vertical == NVerticalAlign::Top      ? Qt::AlignTop
             : vertical == NVerticalAlign::Bottom ? Qt::AlignBottom
                                                  : Qt::AlignVCenter;
    return flags;
}

std::string Hex(NColourRef colour) {
    char buffer[16];
    // The digits keep the stored BBGGRR order, so pure red reads 0000FF. The mask drops the top
    // byte and holds the text to six digits.
    std::snprintf(buffer, sizeof buffer, "%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return buffer;
}

const char* AlignName(NHorizontalAlign h) {
    return h == NHorizontalAlign::Left ? "left" : h == NHorizontalAlign::Right ? "right" : "centre";
}

const char* AlignName(NVerticalAlign v) {
    return v == NVerticalAlign::Top ? "top" : v == NVerticalAlign::Bottom ? "bottom" : "centre";
}

std::string RectText(const NRect& r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom);
}

}  // namespace

// --- NQtPainter

NQtPainter::NQtPainter(QPainter& painter) : painter_(&painter) {
    // The caller keeps ownership of the QPainter, which must outlive this object; its settings are
    // changed here and not put back.
    Begin();
}

// own_ is declared before painter_ and so is initialised first, which lets painter_ take its
// pointer. The bitmap must outlive this painter.
NQtPainter::NQtPainter(NMemoryBitmap& bitmap)
    : own_(std::make_unique<QPainter>(&bitmap.Image())), painter_(own_.get()) {
    Begin();
}

// A fresh device context: black pen, white brush, opaque white text background, the dialog face.
void NQtPainter::Begin() {
    painter_->setBackgroundMode(Qt::OpaqueMode);
    painter_->setBackground(Qt::white);
    painter_->setBrush(Qt::white);
    painter_->setFont(MakeFont(NFont().face, NFont().height));
    ApplyLinePen();
}

// Defined here because the header only declares QPainter, and unique_ptr needs the complete type
// to delete it.
NQtPainter::~NQtPainter() = default;

void NQtPainter::ApplyLinePen() {
    // Applies the rule that wide patterned pens draw solid: Dash with width 3 becomes Solid, Dash
    // with width 1 stays dashed, and Null stays invisible at any width.
    const NPenStyle style = pen_.width > 1 && pen_.style != NPenStyle::Null ? NPenStyle::Solid : pen_.style;
    QPen pen(ToQColor(pen_.colour));
    pen.setStyle(ToQtStyle(style));
    // Width 0 is Qt's cosmetic pen, one pixel wide under any transformation.
    pen.setWidth(pen_.width > 1 ? pen_.width : 0);
    // Qt's default square cap would lengthen a wide line by half its width at each end, and its
    // default bevel join would cut the corners of wide rectangles.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_->setPen(pen);
}

void NQtPainter::ApplyTextPen() {
    painter_->setPen(QPen(ToQColor(textColour_)));
}

void NQtPainter::SetPen(const NPen& pen) {
    // Kept because ApplyLinePen rebuilds the Qt pen from it after text has been drawn.
    pen_ = pen;
    ApplyLinePen();
}

void NQtPainter::SetBrush(const NBrush& brush) {
    if (brush.null) {
        painter_->setBrush(Qt::NoBrush);
    } else {
        painter_->setBrush(ToQColor(brush.colour));
    }
}

void NQtPainter::SetFont(const NFont& font) {
    painter_->setFont(MakeFont(font.face, font.height));
}

void NQtPainter::SetTextColour(NColourRef colour) {
    // Only stored; ApplyTextPen hands it to Qt when text is drawn, so the line pen is untouched.
    textColour_ = colour;
}

void NQtPainter::SetTextBackground(bool transparent, NColourRef colour) {
    painter_->setBackgroundMode(transparent ? Qt::TransparentMode : Qt::OpaqueMode);
    painter_->setBackground(ToQColor(colour));
}

void NQtPainter::MoveTo(int x, int y) {
    position_ = {x, y};
}

void NQtPainter::LineTo(int x, int y) {
    painter_->drawLine(position_.x, position_.y, x, y);
    // The end becomes the next start, so repeated calls draw a connected path.
    position_ = {x, y};
}

void NQtPainter::Rectangle(const NRect& rect) {
    if (pen_.style == NPenStyle::Null) {
        // Without a pen, Qt fills just the rectangle given, and OutlineRect would leave the last
        // row and column bare. The full rectangle is filled instead, or nothing when the brush is
        // null as well.
        if (painter_->brush().style() != Qt::NoBrush) painter_->fillRect(ToQRect(rect), painter_->brush());
        return;
    }
    painter_->drawRect(OutlineRect(rect));
}

void NQtPainter::Ellipse(const NRect& rect) {
    painter_->drawEllipse(OutlineRect(rect));
}

void NQtPainter::DrawTextAt(int x, int y, std::string_view text) {
    const QString s = ToQString(text);
    const QFontMetrics metrics(painter_->font());
    ApplyTextPen();
    // The box is measured with the current font, giving the same size as MeasureText, and its
    // top-left corner is (x, y), not the baseline.
    const QRect box(x, y, metrics.horizontalAdvance(s), metrics.height());
    painter_->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
    ApplyLinePen();
}

void NQtPainter::DrawAlignedText(const NRect& rect, std::string_view text, NHorizontalAlign horizontal,
                                 NVerticalAlign vertical) {
    ApplyTextPen();
    painter_->drawText(ToQRect(rect), AlignmentFlags(horizontal, vertical), ToQString(text));
    ApplyLinePen();
}

NSize NQtPainter::MeasureText(std::string_view text) {
    const QFontMetrics metrics(painter_->font());
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void NQtPainter::DrawBitmap(int x, int y, const NMemoryBitmap& bitmap) {
    painter_->drawImage(x, y, bitmap.Image());
}

// --- NMemoryBitmap

NMemoryBitmap::NMemoryBitmap(int width, int height)
    : image_(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32) {
    // A new QImage has undefined pixels until it is filled. Sizes below 1 were raised to 1 above,
    // since an empty image cannot be painted on.
    image_.fill(Qt::white);
}

NColourRef NMemoryBitmap::Pixel(int x, int y) const {
    return FromQColor(image_.pixelColor(x, y));
}

// --- NRecordingPainter

void NRecordingPainter::SetPen(const NPen& pen) {
    // The style is written as its number: a default NPen gives "pen 0 1 000000".
    calls_.push_back("pen " + std::to_string(static_cast<int>(pen.style)) + " " + std::to_string(pen.width) +
                     " " + Hex(pen.colour));
}

void NRecordingPainter::SetBrush(const NBrush& brush) {
    calls_.push_back(brush.null ? std::string("brush null") : "brush " + Hex(brush.colour));
}

void NRecordingPainter::SetFont(const NFont& font) {
    // Remembered for MeasureText, which reports it as the text height.
    fontHeight_ = font.height;
    calls_.push_back("font " + font.face + " " + std::to_string(font.height));
}

void NRecordingPainter::SetTextColour(NColourRef colour) {
    calls_.push_back("text colour " + Hex(colour));
}

void NRecordingPainter::SetTextBackground(bool transparent, NColourRef colour) {
    // The colour is left out when transparent, so two such calls with different colours record the
    // same line.
    calls_.push_back(transparent ? std::string("background transparent") : "background " + Hex(colour));
}

void NRecordingPainter::MoveTo(int x, int y) {
    calls_.push_back("move " + std::to_string(x) + " " + std::to_string(y));
}

void NRecordingPainter::LineTo(int x, int y) {
    calls_.push_back("line " + std::to_string(x) + " " + std::to_string(y));
}

void NRecordingPainter::Rectangle(const NRect& rect) {
    calls_.push_back("rectangle " + RectText(rect));
}

void NRecordingPainter::Ellipse(const NRect& rect) {
    calls_.push_back("ellipse " + RectText(rect));
}

void NRecordingPainter::DrawTextAt(int x, int y, std::string_view text) {
    calls_.push_back("text " + std::to_string(x) + " " + std::to_string(y) + " " + std::string(text));
}

void NRecordingPainter::DrawAlignedText(const NRect& rect, std::string_view text, NHorizontalAlign horizontal,
                                        NVerticalAlign vertical) {
    // The text comes last, so spaces in it cannot be confused with the fields before it, as in
    // "text in 0 0 50 20 left centre Name".
    calls_.push_back("text in " + RectText(rect) + " " + AlignName(horizontal) + " " + AlignName(vertical) +
                     " " + std::string(text));
}

NSize NRecordingPainter::MeasureText(std::string_view text) {
    // Independent of installed fonts: "abcd" at height 8 measures 24 by 8. Measuring adds no entry
    // to calls_.
    return {6 * static_cast<int>(text.size()), fontHeight_};
}

void NRecordingPainter::DrawBitmap(int x, int y, const NMemoryBitmap& bitmap) {
    // Records the position and size of the bitmap, not its contents.
    calls_.push_back("bitmap " + std::to_string(x) + " " + std::to_string(y) + " " +
                     std::to_string(bitmap.Width()) + " " + std::to_string(bitmap.Height()));
}

}  // namespace platform::ui
