// Sprites above, masks below: white lets the destination show, black clears it
// for the sprite's colours to be or-ed in.
#include "art/SpriteSheet.h"

#include "art/DesignGrid.h"

namespace seawrangler::art {

SpriteSheet::SpriteSheet(int columns, QSize tile)
    : tile_(tile), image_(FilledImage(columns * tile.width(), 2 * tile.height(), kBlack)) {
    for (int y = tile.height(); y < 2 * tile.height(); ++y) {
        for (int x = 0; x < image_.width(); ++x) image_.setPixel(x, y, kWhite);
    }
}

void SpriteSheet::Paint(int column, const SpriteShape& shape) {
    const int left = column * tile_.width();
    DesignGrid(tile_).ForEachPixel([&](int x, int y, DesignPoint p) {
        const std::optional<QRgb> colour = shape(p);
        if (!colour) return;
        image_.setPixel(left + x, y, *colour);
        image_.setPixel(left + x, y + tile_.height(), kBlack);
    });
}

}  // namespace seawrangler::art
