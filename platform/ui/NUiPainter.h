// The painter the drawing code paints with: pens, brushes, lines, rectangles, ellipses,
// aligned text and memory bitmaps, in pixels and 0x00BBGGRR colours. No raster operations:
// a marker that moves is drawn by painting the picture again.
#pragma once

#include "platform/ui/NUiTypes.h"

#include <QImage>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace platform::ui {

// The values are the pen style numbers the drawing code stores.
enum class NPenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

// A width of 0 draws one pixel wide; a dashed or dotted style wider than one pixel draws solid.
struct NPen {
    NPenStyle style = NPenStyle::Solid;
    int width = 1;
    NColourRef colour = 0;
};

// The null brush leaves shapes unfilled.
struct NBrush {
    bool null = false;
    NColourRef colour = 0xFFFFFF;
    static NBrush Solid(NColourRef colour) { return NBrush{false, colour}; }
    static NBrush Null() { return NBrush{true, 0}; }
};

// A face of the system's windows and a character height in pixels.
struct NFont {
    std::string face = "MS Sans Serif";
    int height = 8;
};

enum class NHorizontalAlign { Left, Centre, Right };
enum class NVerticalAlign { Top, Centre, Bottom };

class NMemoryBitmap;

class NPainter {
public:
    virtual ~NPainter() = default;
    virtual void SetPen(const NPen& pen) = 0;
    virtual void SetBrush(const NBrush& brush) = 0;
    virtual void SetFont(const NFont& font) = 0;
    virtual void SetTextColour(NColourRef colour) = 0;
    // Opaque text is drawn on the background colour; transparent text on what is there.
    virtual void SetTextBackground(bool transparent, NColourRef colour) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A line from the current position, which then moves to (x, y).
    virtual void LineTo(int x, int y) = 0;
    // Outlined with the pen and filled with the brush, right and bottom edges excluded.
    virtual void Rectangle(const NRect& rect) = 0;
    virtual void Ellipse(const NRect& rect) = 0;
    // Text with its top-left corner at (x, y).
    virtual void DrawTextAt(int x, int y, std::string_view text) = 0;
    virtual void DrawAlignedText(const NRect& rect, std::string_view text, NHorizontalAlign horizontal,
                                 NVerticalAlign vertical) = 0;
    virtual NSize MeasureText(std::string_view text) = 0;
    virtual void DrawBitmap(int x, int y, const NMemoryBitmap& bitmap) = 0;
};

// The painter over a Qt painter: a window's paint, or a memory bitmap.
class NQtPainter : public NPainter {
public:
    explicit NQtPainter(QPainter& painter);
    explicit NQtPainter(NMemoryBitmap& bitmap);
    ~NQtPainter() override;
    void SetPen(const NPen& pen) override;
    void SetBrush(const NBrush& brush) override;
    void SetFont(const NFont& font) override;
    void SetTextColour(NColourRef colour) override;
    void SetTextBackground(bool transparent, NColourRef colour) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(const NRect& rect) override;
    void Ellipse(const NRect& rect) override;
    void DrawTextAt(int x, int y, std::string_view text) override;
    void DrawAlignedText(const NRect& rect, std::string_view text, NHorizontalAlign horizontal,
                         NVerticalAlign vertical) override;
    NSize MeasureText(std::string_view text) override;
    void DrawBitmap(int x, int y, const NMemoryBitmap& bitmap) override;

private:
    void Begin();
    void ApplyLinePen();
    void ApplyTextPen();
    std::unique_ptr<QPainter> own_;
    QPainter* painter_;
    NPen pen_;
    NColourRef textColour_ = 0;
    NPoint position_;
};

// An off-screen picture of a window's size, painted first and then drawn in one piece.
class NMemoryBitmap {
public:
    NMemoryBitmap(int width, int height);
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    NColourRef Pixel(int x, int y) const;
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }

private:
    QImage image_;
};

// Records every call as one line of text, for tests of drawing code. Text measures 6 pixels
// per character and the font's height.
class NRecordingPainter : public NPainter {
public:
    void SetPen(const NPen& pen) override;
    void SetBrush(const NBrush& brush) override;
    void SetFont(const NFont& font) override;
    void SetTextColour(NColourRef colour) override;
    void SetTextBackground(bool transparent, NColourRef colour) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(const NRect& rect) override;
    void Ellipse(const NRect& rect) override;
    void DrawTextAt(int x, int y, std::string_view text) override;
    void DrawAlignedText(const NRect& rect, std::string_view text, NHorizontalAlign horizontal,
                         NVerticalAlign vertical) override;
    NSize MeasureText(std::string_view text) override;
    void DrawBitmap(int x, int y, const NMemoryBitmap& bitmap) override;

    const std::vector<std::string>& Calls() const { return calls_; }

private:
    std::vector<std::string> calls_;
    int fontHeight_ = 8;
};

}  // namespace platform::ui
