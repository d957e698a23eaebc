// A row of 24 x 24 sprites on black with each mask in the tile below it.
// Pixels are only ever laid through Cover, which blackens the mask too, so a
// sprite and its mask cannot disagree.
#pragma once

#include <QImage>
#include <QRgb>

namespace seawrangler::art {

class SpriteSheet {
public:
    explicit SpriteSheet(int columns);

    // Paints pixel (x, y) of the sprite in column `column` and marks it covered
    // in the mask; a pure black colour gives black detail the sprite keeps.
    void Cover(int column, int x, int y, QRgb colour);
    bool IsCovered(int column, int x, int y) const;
    QRgb SpritePixel(int column, int x, int y) const;

    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

}  // namespace seawrangler::art
