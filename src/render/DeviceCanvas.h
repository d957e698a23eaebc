// Drawing a picture's strokes at the device pixels of a scaled display: each
// stroke laid out on the axes of where the picture is shown, text in the
// font at its size on the device, and copies of art from the art drawn for
// the size of the square they go into.
#pragma once

#include <QImage>
#include <QRect>

#include "render/DevicePixelAxis.h"
#include "render/Drawing.h"
#include "render/Stroke.h"

namespace seawrangler {

class DeviceCanvas {
public:
    // image (Format_RGB888) starts at the first device pixel of each axis.
    DeviceCanvas(QImage& image, const DevicePixelAxis& across, const DevicePixelAxis& down);

    // drawing on a fresh image of the device pixels the axes span, over the
    // background colour.
    static QImage Drawn(const Drawing& drawing, const QColor& background,
                        const DevicePixelAxis& across, const DevicePixelAxis& down);

    void Draw(const Drawing& drawing);
    void Draw(const Stroke& stroke);

    // content drawn size.width() x size.height() device pixels large.
    static QImage ContentOnDevice(const CopiedContent& content, QSize size);

private:
    QRect DeviceRect(const QRect& pixels) const;
    void Fill(const QRect& deviceRect, const QColor& color);
    void DrawStroke(const FillStroke& stroke);
    void DrawStroke(const LineStroke& stroke);
    void DrawStroke(const TextStroke& stroke);
    void DrawStroke(const CopyStroke& stroke);

    QImage& image_;
    const DevicePixelAxis& across_;
    const DevicePixelAxis& down_;
};

}  // namespace seawrangler
