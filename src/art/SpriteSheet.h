// A row of sprites on black with each mask in the tile below it. Pixels are
// only ever laid through Paint, which blackens the mask wherever it paints,
// so a sprite and its mask cannot disagree and the mask stays pure black and
// white at every size.
#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <functional>
#include <optional>

#include "art/ArtGeometry.h"

namespace seawrangler::art {

// The colour a sprite shows at a point of the design square, or nothing
// where the destination shows through. Pure black is black detail the
// sprite keeps.
using SpriteShape = std::function<std::optional<QRgb>(DesignPoint)>;

class SpriteSheet {
public:
    // columns sprites of tile's size side by side, their masks one tile below.
    SpriteSheet(int columns, QSize tile);

    // Draws shape into the sprite of `column` and its mask, sampled at the
    // centre of each pixel.
    void Paint(int column, const SpriteShape& shape);

    const QImage& Image() const { return image_; }

private:
    QSize tile_;
    QImage image_;
};

}  // namespace seawrangler::art
