// Sprites above, masks below: white lets the destination show, black clears it
// for the sprite's colours to be or-ed in.
#include "art/SpriteSheet.h"

#include "art/ArtGeometry.h"

namespace seawrangler::art {

SpriteSheet::SpriteSheet(int columns) : image_(FilledImage(columns * kTile, 2 * kTile, kBlack)) {
    for (int y = kTile; y < 2 * kTile; ++y) {
        for (int x = 0; x < image_.width(); ++x) image_.setPixel(x, y, kWhite);
    }
}

void SpriteSheet::Cover(int column, int x, int y, QRgb colour) {
    if (x < 0 || x >= kTile || y < 0 || y >= kTile) return;
    const int left = column * kTile;
    image_.setPixel(left + x, y, colour);
    image_.setPixel(left + x, y + kTile, kBlack);
}

bool SpriteSheet::IsCovered(int column, int x, int y) const {
    return image_.pixel(column * kTile + x, y + kTile) == kBlack;
}

QRgb SpriteSheet::SpritePixel(int column, int x, int y) const {
    return image_.pixel(column * kTile + x, y);
}

}  // namespace seawrangler::art
