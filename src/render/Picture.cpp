// A picture area's persistent image and the drawing operations on it: block
// copies with raster operations, one-pixel lines, and text at a position.
#include "render/Picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "render/DeviceCanvas.h"

namespace seawrangler {

namespace {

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
    drawing_.Add(FillStroke{image_.rect(), backColor_});
    if (builtIn.isNull()) return;
    const QImage rgb = builtIn.convertToFormat(QImage::Format_RGB888);
    const int rows = std::min(height, rgb.height());
    const int rowBytes = std::min(width, rgb.width()) * kRgbBytesPerPixel;
    for (int y = 0; y < rows; ++y) {
        std::copy_n(rgb.constScanLine(y), rowBytes, image_.scanLine(y));
    }
    const QRect shown(0, 0, rowBytes / kRgbBytesPerPixel, rows);
    drawing_.Add(CopyStroke{shown, SRCCOPY, CopiedContent::OfPixels(rgb.copy(shown))});
}

int Picture::Width() const { return image_.width(); }
int Picture::Height() const { return image_.height(); }

void Picture::SetSize(int width, int height) {
    if (width == Width() && height == Height()) return;
    TakeAhead();
    const QRect kept = image_.rect();
    QImage resized(width, height, QImage::Format_RGB888);
    resized.fill(backColor_);
    const int rows = std::min(height, Height());
    const int rowBytes = std::min(width, Width()) * kRgbBytesPerPixel;
    for (int y = 0; y < rows; ++y) {
        std::copy_n(image_.constScanLine(y), rowBytes, resized.scanLine(y));
    }
    image_ = std::move(resized);
    onDevice_.reset();
    drawing_ = StrokesDrawn().Within(image_.rect());
    for (const QRect& added : {QRect(kept.width(), 0, width - kept.width(), height),
                               QRect(0, kept.height(), width, height - kept.height())}) {
        if (!added.isEmpty()) Record(FillStroke{added, backColor_});
    }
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
    const QRect region(columns.from, rows.from, columns.length, rows.length);
    Record(CopyStroke{QRect(columns.to, rows.to, columns.length, rows.length), op,
                      source.ContentOf(region)});

    const int rowBytes = columns.length * kRgbBytesPerPixel;
    for (int row = 0; row < rows.length; ++row) {
        std::uint8_t* to = image_.scanLine(rows.to + row) + columns.to * kRgbBytesPerPixel;
        const std::uint8_t* from =
            source.image_.constScanLine(rows.from + row) + columns.from * kRgbBytesPerPixel;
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
    LineStroke line{{}, pen_.color};
    int px = penX_;
    int py = penY_;
    int error = dx + dy;
    while (px != x || py != y) {
        if (image_.rect().contains(px, py)) line.pixels.emplace_back(px, py);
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
    if (line.pixels.empty()) return;
    const QRgb rgb = line.color.rgb();
    for (const QPoint& p : line.pixels) WritePixel(p.x(), p.y(), rgb);
    Record(std::move(line));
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
        const QRectF bounds(CurrentX, CurrentY, TextWidth(line), TextHeight());
        Record(TextStroke{bounds.topLeft(), line, printFont_, PixelSize(), foreColor_,
                          bounds.toAlignedRect()});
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
    drawing_ = Drawing();
    pixelsSet_ = false;
    Record(FillStroke{image_.rect(), backColor_});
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
    const std::uint8_t* p = image_.constScanLine(y) + x * kRgbBytesPerPixel;
    return qRgb(p[0], p[1], p[2]);
}

void Picture::SetPixel(int x, int y, QRgb rgb) {
    TakeAhead();
    WritePixel(x, y, rgb);
    pixelsSet_ = true;
    onDevice_.reset();
}

void Picture::WritePixel(int x, int y, QRgb rgb) {
    assert(image_.rect().contains(x, y));
    std::uint8_t* p = image_.scanLine(y) + x * kRgbBytesPerPixel;
    p[0] = static_cast<std::uint8_t>(qRed(rgb));
    p[1] = static_cast<std::uint8_t>(qGreen(rgb));
    p[2] = static_cast<std::uint8_t>(qBlue(rgb));
}

void Picture::SetTileArt(TileArt art, QSize tile) {
    tileArt_ = std::move(art);
    artTile_ = tile;
}

const Drawing& Picture::StrokesDrawn() const {
    KeepPixelsSet();
    return drawing_;
}

void Picture::TakeStrokes(Drawing drawing) {
    TakeAhead();
    drawing_ = std::move(drawing);
    pixelsSet_ = false;
    onDevice_.reset();
}

const QImage& Picture::OnDevice(const DevicePixelAxis& across, const DevicePixelAxis& down) const {
    TakeAhead();
    KeepPixelsSet();
    if (HasDeviceImageFor(across, down)) return onDevice_->image;
    onDevice_ = ImageOnDevice{across, down, DeviceCanvas::Drawn(drawing_, backColor_, across, down)};
    return onDevice_->image;
}

// The thread draws from copies of the strokes and the colour, which share
// only what nothing changes: each stroke's content, and the art cache, which
// takes one caller at a time.
void Picture::DrawOnDeviceAhead(const DevicePixelAxis& across, const DevicePixelAxis& down) const {
    TakeAhead();
    KeepPixelsSet();
    if (HasDeviceImageFor(across, down)) return;
    ahead_ = std::async(std::launch::async,
                        [drawing = drawing_, backColor = backColor_, across, down] {
                            return ImageOnDevice{
                                across, down, DeviceCanvas::Drawn(drawing, backColor, across, down)};
                        });
}

bool Picture::HasDeviceImageFor(const DevicePixelAxis& across, const DevicePixelAxis& down) const {
    return onDevice_ && onDevice_->across == across && onDevice_->down == down;
}

// The copy is made while the thread's result still holds the image too, and
// the result is let go at once, so that the image is not copied again when
// it is next drawn on.
void Picture::TakeAhead() const {
    if (!ahead_.valid()) return;
    onDevice_ = ahead_.get();
    ahead_ = {};
}

void Picture::Record(Stroke stroke) {
    TakeAhead();
    KeepPixelsSet();
    if (onDevice_) DeviceCanvas(onDevice_->image, onDevice_->across, onDevice_->down).Draw(stroke);
    drawing_.Add(std::move(stroke));
}

// Pixels set directly become the picture's pixels as they now are, under
// whatever is drawn later.
void Picture::KeepPixelsSet() const {
    if (!pixelsSet_) return;
    drawing_ = Drawing();
    drawing_.Add(CopyStroke{image_.rect(), SRCCOPY, CopiedContent::OfPixels(image_.copy())});
    pixelsSet_ = false;
}

CopiedContent Picture::ContentOf(const QRect& region) const {
    KeepPixelsSet();
    const bool wholeTile = region.size() == artTile_ && region.x() % artTile_.width() == 0 &&
                           region.y() % artTile_.height() == 0;
    if (tileArt_ && wholeTile) {
        return CopiedContent::OfArt(
            tileArt_, QPoint(region.x() / artTile_.width(), region.y() / artTile_.height()),
            artTile_);
    }
    return CopiedContent::OfStrokes(std::make_shared<const Drawing>(drawing_.Within(region)),
                                    region.size());
}

// The font's size in the image's pixels, whichever unit it was given in.
double Picture::PixelSize() const {
    if (printFont_.pixelSize() > 0) return printFont_.pixelSize();
    return printFont_.pointSizeF() * image_.logicalDpiY() / kPointsPerInch;
}

}  // namespace seawrangler
