// Enlarging a picture's image onto the device pixels of a scaled display.
#include "render/DeviceImage.h"

#include <QPoint>
#include <vector>

namespace seawrangler {

// Picks one source pixel for each device pixel, with no blending; each axis must have at least as
// many pixels as the image.
QImage DeviceImage(const QImage& image, const DevicePixelAxis& across, const DevicePixelAxis& down) {
    const QPoint first(across.FirstDevicePixel(0), down.FirstDevicePixel(0));
    QImage shown(across.FirstDevicePixel(image.width()) - first.x(),
                 down.FirstDevicePixel(image.height()) - first.y(), QImage::Format_RGB32);
    std::vector<int> columns(shown.width());
    // Looked up once, as every row shares it: 2 pixels spread over 3 give 0, 0, 1.
    for (int x = 0; x < shown.width(); ++x) columns[x] = across.PixelAt(first.x() + x);
    // The rows are read as QRgb below, which needs 32-bit pixels whatever format came in.
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y) {
        const int row = down.PixelAt(first.y() + y);
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        auto* to = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) to[x] = from[columns[x]];
    }
    return shown;
}

}  // namespace seawrangler
