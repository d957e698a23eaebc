// Each kind of stroke on the device pixels. Fills and lines cover the device
// pixels of the picture pixels they cover, so lines keep the thickness the
// axes give them; text and art are drawn afresh at the device's size.
#include "render/DeviceCanvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "render/DeviceImage.h"

namespace seawrangler {
namespace {

QImage PixelsOnDevice(const QImage& pixels, QSize size) {
    return DeviceImage(pixels, DevicePixelAxis::Spread(pixels.width(), size.width()),
                       DevicePixelAxis::Spread(pixels.height(), size.height()))
        .convertToFormat(QImage::Format_RGB888);
}

}  // namespace

DeviceCanvas::DeviceCanvas(QImage& image, const DevicePixelAxis& across,
                           const DevicePixelAxis& down)
    : image_(image), across_(across), down_(down) {}

QImage DeviceCanvas::Drawn(const Drawing& drawing, const QColor& background,
                           const DevicePixelAxis& across, const DevicePixelAxis& down) {
    QImage image(across.FirstDevicePixel(across.Pixels()) - across.FirstDevicePixel(0),
                 down.FirstDevicePixel(down.Pixels()) - down.FirstDevicePixel(0),
                 QImage::Format_RGB888);
    DeviceCanvas canvas(image, across, down);
    canvas.Fill(image.rect(), background);
    canvas.Draw(drawing);
    return image;
}

void DeviceCanvas::Draw(const Drawing& drawing) {
    for (const Stroke& stroke : drawing.Strokes()) Draw(stroke);
}

void DeviceCanvas::Draw(const Stroke& stroke) {
    std::visit([this](const auto& s) { DrawStroke(s); }, stroke);
}

QRect DeviceCanvas::DeviceRect(const QRect& pixels) const {
    return seawrangler::DeviceRect(pixels, across_, down_);
}

QImage DeviceCanvas::ContentOnDevice(const CopiedContent& content, QSize size) {
    if (content.art) {
        return content.art(content.tile, size, content.quarterTurns)
            .convertToFormat(QImage::Format_RGB888);
    }
    if (content.strokes) {
        return Drawn(*content.strokes, Qt::black,
                     DevicePixelAxis::Spread(content.extent.width(), size.width()),
                     DevicePixelAxis::Spread(content.extent.height(), size.height()));
    }
    return PixelsOnDevice(content.pixels, size);
}

// Pixel by pixel along the first row, which the others then copy whole: a
// board's fills at scale 2 are a million bytes, and QImage's own fill goes
// through a painter for this format.
void DeviceCanvas::Fill(const QRect& deviceRect, const QColor& color) {
    const QRect rect = deviceRect & image_.rect();
    if (rect.isEmpty()) return;
    const std::uint8_t rgb[kRgbBytesPerPixel] = {static_cast<std::uint8_t>(color.red()),
                                              static_cast<std::uint8_t>(color.green()),
                                              static_cast<std::uint8_t>(color.blue())};
    const int rowBytes = rect.width() * kRgbBytesPerPixel;
    std::uint8_t* first = image_.scanLine(rect.top()) + rect.left() * kRgbBytesPerPixel;
    for (int x = 0; x < rowBytes; x += kRgbBytesPerPixel) {
        std::copy_n(rgb, kRgbBytesPerPixel, first + x);
    }
    for (int y = rect.top() + 1; y <= rect.bottom(); ++y) {
        std::memcpy(image_.scanLine(y) + rect.left() * kRgbBytesPerPixel, first, rowBytes);
    }
}

void DeviceCanvas::DrawStroke(const FillStroke& stroke) {
    Fill(DeviceRect(stroke.rect), stroke.color);
}

void DeviceCanvas::DrawStroke(const LineStroke& stroke) {
    for (const QPoint& p : stroke.pixels) Fill(DeviceRect(QRect(p, QSize(1, 1))), stroke.color);
}

// The font's pixel size times the scale, at the text's place on the axes:
// at scale 1, just where the picture prints it.
void DeviceCanvas::DrawStroke(const TextStroke& stroke) {
    QFont font = stroke.font;
    font.setPointSizeF(stroke.pixelSize * down_.Scale() * kPointsPerInch / image_.logicalDpiY());
    const QPointF topLeft(across_.DevicePosition(stroke.topLeft.x()) - across_.FirstDevicePixel(0),
                          down_.DevicePosition(stroke.topLeft.y()) - down_.FirstDevicePixel(0));
    QPainter painter(&image_);
    painter.setFont(font);
    painter.setPen(stroke.color);
    painter.drawText(topLeft + QPointF(0, QFontMetricsF(font, &image_).ascent()), stroke.text);
}

void DeviceCanvas::DrawStroke(const CopyStroke& stroke) {
    const QRect rect = DeviceRect(stroke.rect) & image_.rect();
    if (rect.isEmpty()) return;
    const QImage content = ContentOnDevice(stroke.content, DeviceRect(stroke.rect).size());
    const QPoint from = rect.topLeft() - DeviceRect(stroke.rect).topLeft();
    const int rowBytes = rect.width() * kRgbBytesPerPixel;
    for (int row = 0; row < rect.height(); ++row) {
        std::uint8_t* to = image_.scanLine(rect.top() + row) + rect.left() * kRgbBytesPerPixel;
        const std::uint8_t* source =
            content.constScanLine(from.y() + row) + from.x() * kRgbBytesPerPixel;
        CombineRow(to, source, rowBytes, stroke.op);
    }
}

}  // namespace seawrangler
