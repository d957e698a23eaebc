// A picture area's persistent image and the drawing operations on it: block
// copies with raster operations, one-pixel lines, and text at a position.
#include "render/Picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>

namespace seawrangler {

namespace {

constexpr int kBytesPerPixel = 3;  // Format_RGB888 stores red, green, blue

// One row of a block copy. The operation is chosen once a row, not once a
// byte, so each case is a plain loop the compiler can widen.
void CombineRow(std::uint8_t* destination, const std::uint8_t* source, int bytes, RasterOp op) {
    switch (op) {
    case SRCCOPY:
        std::copy_n(source, bytes, destination);
        return;
    case SRCAND:
        for (int i = 0; i < bytes; ++i) destination[i] &= source[i];
        return;
    case SRCPAINT:
        for (int i = 0; i < bytes; ++i) destination[i] |= source[i];
        return;
    }
}

// Shrinks a copy so that it reads only inside the source and writes only
// inside the destination; a negative start moves both ends alike.
struct Span {
    int to;
    int from;
    int length;
};

Span ClipSpan(int to, int from, int length, int toLimit, int fromLimit) {
    if (to < 0) {
        from -= to;
        length += to;
        to = 0;
    }
    if (from < 0) {
        to -= from;
        length += from;
        from = 0;
    }
    length = std::min({length, toLimit - to, fromLimit - from});
    return {to, from, std::max(length, 0)};
}

// The font as it is printed and measured: never antialiased. Labels are
// printed again over themselves without clearing, and a blended edge pixel
// would darken with every print; plain pixels of one colour stay as they are.
QFont SolidFont(QFont font) {
    const auto strategy = font.styleStrategy() & ~QFont::PreferAntialias;
    font.setStyleStrategy(QFont::StyleStrategy(strategy | QFont::NoAntialias));
    return font;
}

}  // namespace

Picture::Picture(int width, int height, QColor backColor, const QImage& builtIn)
    : image_(width, height, QImage::Format_RGB888),
      backColor_(backColor),
      foreColor_(Qt::black),
      printFont_(SolidFont(font_)),
      pen_{foreColor_} {
    image_.fill(backColor_);
    if (builtIn.isNull()) return;
    const QImage rgb = builtIn.convertToFormat(QImage::Format_RGB888);
    const int rows = std::min(height, rgb.height());
    const int rowBytes = std::min(width, rgb.width()) * kBytesPerPixel;
    for (int y = 0; y < rows; ++y) {
        std::copy_n(rgb.constScanLine(y), rowBytes, image_.scanLine(y));
    }
}

int Picture::Width() const { return image_.width(); }
int Picture::Height() const { return image_.height(); }

void Picture::SetSize(int width, int height) {
    if (width == Width() && height == Height()) return;
    QImage resized(width, height, QImage::Format_RGB888);
    resized.fill(backColor_);
    const int rows = std::min(height, Height());
    const int rowBytes = std::min(width, Width()) * kBytesPerPixel;
    for (int y = 0; y < rows; ++y) {
        std::copy_n(image_.constScanLine(y), rowBytes, resized.scanLine(y));
    }
    image_ = std::move(resized);
}

QColor Picture::BackColor() const { return backColor_; }
void Picture::SetBackColor(QColor color) { backColor_ = color; }
QColor Picture::ForeColor() const { return foreColor_; }

// Like a picture area's drawing surface, a new fore colour also replaces the
// selected pen with one of that colour.
void Picture::SetForeColor(QColor color) {
    foreColor_ = color;
    pen_ = Pen{color};
}

const QFont& Picture::Font() const { return font_; }
void Picture::SetFont(const QFont& font) {
    font_ = font;
    printFont_ = SolidFont(font);
}

void Picture::BitBlt(int x, int y, int w, int h, const Picture& source, int sourceX, int sourceY,
                     RasterOp op) {
    if (&source == this) {
        // A copy within one picture must see the pixels as they were: it
        // reads from the image as it stands, which the first write then
        // leaves behind.
        const Picture before = *this;
        BitBlt(x, y, w, h, before, sourceX, sourceY, op);
        return;
    }
    const Span columns = ClipSpan(x, sourceX, w, Width(), source.Width());
    const Span rows = ClipSpan(y, sourceY, h, Height(), source.Height());
    if (columns.length == 0 || rows.length == 0) return;

    const int rowBytes = columns.length * kBytesPerPixel;
    for (int row = 0; row < rows.length; ++row) {
        std::uint8_t* to = image_.scanLine(rows.to + row) + columns.to * kBytesPerPixel;
        const std::uint8_t* from =
            source.image_.constScanLine(rows.from + row) + columns.from * kBytesPerPixel;
        CombineRow(to, from, rowBytes, op);
    }
}

Pen Picture::SelectPen(Pen pen) {
    Pen previous = pen_;
    pen_ = pen;
    return previous;
}

void Picture::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

// Bresenham's line, stepping from the current point until the end point is
// reached, so the end point itself is left for the next line.
void Picture::LineTo(int x, int y) {
    const int dx = std::abs(x - penX_);
    const int dy = -std::abs(y - penY_);
    const int stepX = penX_ < x ? 1 : -1;
    const int stepY = penY_ < y ? 1 : -1;
    const QRgb rgb = pen_.color.rgb();
    int px = penX_;
    int py = penY_;
    int error = dx + dy;
    while (px != x || py != y) {
        if (image_.rect().contains(px, py)) SetPixel(px, py, rgb);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            px += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            py += stepY;
        }
    }
    MoveTo(x, y);
}

float Picture::TextWidth(const QString& text) const {
    return static_cast<float>(QFontMetricsF(printFont_, &image_).horizontalAdvance(text));
}

// One line's height, the distance one Print moves the text position down.
float Picture::TextHeight() const {
    return static_cast<float>(QFontMetricsF(printFont_, &image_).lineSpacing());
}

void Picture::Print(const QString& line) {
    if (!line.isEmpty()) {
        QPainter painter(&image_);
        painter.setFont(printFont_);
        painter.setPen(foreColor_);
        const QFontMetricsF metrics(printFont_, &image_);
        // The text position is the top left of the line; QPainter places text
        // by its baseline.
        painter.drawText(QPointF(CurrentX, CurrentY + metrics.ascent()), line);
    }
    CurrentX = 0;
    CurrentY += TextHeight();
}

void Picture::Cls() {
    image_.fill(backColor_);
    CurrentX = 0;
    CurrentY = 0;
}

void Picture::Refresh() {
    ++refreshCount_;
    if (refreshHook_) refreshHook_();
}

void Picture::SetRefreshHook(std::function<void()> hook) { refreshHook_ = std::move(hook); }
int Picture::RefreshCount() const { return refreshCount_; }

const QImage& Picture::Image() const { return image_; }

QRgb Picture::Pixel(int x, int y) const {
    assert(image_.rect().contains(x, y));
    const std::uint8_t* p = image_.constScanLine(y) + x * kBytesPerPixel;
    return qRgb(p[0], p[1], p[2]);
}

void Picture::SetPixel(int x, int y, QRgb rgb) {
    assert(image_.rect().contains(x, y));
    std::uint8_t* p = image_.scanLine(y) + x * kBytesPerPixel;
    p[0] = static_cast<std::uint8_t>(qRed(rgb));
    p[1] = static_cast<std::uint8_t>(qGreen(rgb));
    p[2] = static_cast<std::uint8_t>(qBlue(rgb));
}

}  // namespace seawrangler
