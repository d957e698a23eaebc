// Synthetic holders: simple shapes whose every pixel a test can predict.
#include "TestHolders.h"

#include "render/BoardGeometry.h"

namespace seawrangler::test {

namespace {

// Draws the images in code from integer arithmetic, so that a test can work out any expected pixel
// by hand. MakeTestHolders assembles the holders from patterned tiles, plain pictures and sprite
// sheets. A sheet starts black with a white mask row below, and the sprites are then painted over
// both rows, an order the painting relies on. The remaining helpers read finished pictures back,
// comparing blocks or finding the extent of what was drawn.
constexpr int kSheetPieces = 4;
constexpr int kExplosionFrames = 9;
constexpr int kPatternStep = 10;  // 25 steps of 10 stay below 256: distinct channels
constexpr int kChannelMask = 0xFF;
// Odd offsets per seed, so that two seeds never give the same tile.
constexpr int kSeedRed = 37;
constexpr int kSeedGreen = 59;
constexpr int kSeedBlue = 91;
constexpr int kBlueStep = 7;

// A hull rectangle per piece; the bow leaves its top rows to the background and
// the stern its bottom rows, as in the real sheets.
constexpr int kHullLeft = 7;
// Inclusive, as is kSternBottom: the hull covers columns 7 to 16, ten pixels wide.
constexpr int kHullRight = 16;
constexpr int kBowTop = 6;
constexpr int kSternBottom = 17;
// Row 12 lies between kBowTop and kSternBottom, so the detail falls inside the hull of the bow and
// stern too.
constexpr int kDetailY = 12;  // detail of piece p at x = kHullLeft + p

void FillRect(QImage& image, const QRect& rect, QRgb rgb) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) image.setPixel(x, y, rgb);
    }
}

// The sprite at row 0 on black, its mask at row kTile: black under the sprite.
void PaintSprite(QImage& sheet, const QRect& shape, QRgb rgb, int column) {
    // Paints only the shape itself; the caller must have whitened the mask row first, or the mask
    // would have no outline.
    FillRect(sheet, shape.translated(column, 0), rgb);
    FillRect(sheet, shape.translated(column, kTile), kBlack);
}

QImage ShipSheet(QRgb hull) {
    QImage sheet(kSheetPieces * kTile, 2 * kTile, QImage::Format_RGB32);
    sheet.fill(kBlack);
    FillRect(sheet, QRect(0, kTile, sheet.width(), kTile), kWhite);
    for (int piece = 1; piece <= kSheetPieces; ++piece) {
        const int top = piece == 1 ? kBowTop : 0;
        const int bottom = piece == kSheetPieces ? kSternBottom : kTile - 1;
        const int column = kTile * (piece - 1);
        PaintSprite(sheet, QRect(QPoint(kHullLeft, top), QPoint(kHullRight, bottom)), hull, column);
        // Set after the sprite, which would cover it. The mask is already black here, so the pixel
        // counts as part of the ship and not as a hole.
        sheet.setPixel(column + kHullLeft + piece, kDetailY, kBlack);
    }
    return sheet;
}

QImage CrosshairSheet() {
    constexpr int kCentre = kTile / 2;
    QImage sheet(kTile, 2 * kTile, QImage::Format_RGB32);
    sheet.fill(kBlack);
    FillRect(sheet, QRect(0, kTile, kTile, kTile), kWhite);
    // The cross exists only in the mask row; the sprite row stays black throughout.
    FillRect(sheet, QRect(0, kTile + kCentre, kTile, 1), kBlack);
    FillRect(sheet, QRect(kCentre, kTile, 1, kTile), kBlack);
    return sheet;
}

QImage ExplosionSheet() {
    constexpr int kCentre = kTile / 2;
    constexpr int kRedStep = 12;
    constexpr int kGreenStep = 25;
    QImage sheet(kExplosionFrames * kTile, 2 * kTile, QImage::Format_RGB32);
    sheet.fill(kBlack);
    FillRect(sheet, QRect(0, kTile, sheet.width(), kTile), kWhite);
    for (int frame = 1; frame <= kExplosionFrames; ++frame) {
        // Grows by one pixel on each side per frame: frame 1 is 2 x 2, frame 9 is 18 x 18.
        const QRect ball(kCentre - frame, kCentre - frame, 2 * frame, 2 * frame);
        // Both channels stay in range up to the last frame, where red is 255 - 108 = 147 and green
        // 225, so each frame has its own colour.
        const QRgb colour = qRgb(kChannelMask - kRedStep * frame, kGreenStep * frame, 0);
        PaintSprite(sheet, ball, colour, kTile * (frame - 1));
    }
    return sheet;
}

Picture Tile(int seed) {
    return Picture(kTile, kTile, Qt::black, PatternImage(kTile, kTile, seed));
}

}  // namespace

QImage PatternImage(int width, int height, int seed) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With seed 1, pixel (2, 3) gets red 20 + 37 = 57, green 30 + 59 = 89 and blue 7 * 1 +
            // 91 = 98. Wrapping at 256 keeps 25 columns apart, because their reds span only 240.
            image.setPixel(x, y,
                           qRgb((kPatternStep * x + kSeedRed * seed) & kChannelMask,
                                (kPatternStep * y + kSeedGreen * seed) & kChannelMask,
                                (kBlueStep * (x ^ y) + kSeedBlue * seed) & kChannelMask));
        }
    }
    return image;
}

ImageHolders MakeTestHolders() {
    // Values go to the members by position, so this order must follow the declaration of
    // ImageHolders.
    return ImageHolders{
        Tile(kWaterSeed),
        Picture(kTile, kTile, Qt::gray),
        Tile(kExplosieSeed),
        {{Tile(kArrowSeed), Tile(kArrowSeed + 1), Tile(kArrowSeed + 2), Tile(kArrowSeed + 3)}},
        Picture(kSheetPieces * kTile, 2 * kTile, Qt::black, ShipSheet(kHull)),
        Picture(kSheetPieces * kTile, 2 * kTile, Qt::black, ShipSheet(kGrayedHull)),
        Picture(kTile, 2 * kTile, Qt::black, CrosshairSheet()),
        Picture(kExplosionFrames * kTile, 2 * kTile, Qt::black, ExplosionSheet()),
        Picture(kTile, kTile, Qt::black),
    };
}

// Stops at the first difference; a block of zero width or height counts as equal.
bool BlocksEqual(const Picture& a, int ax, int ay, const Picture& b, int bx, int by, int w, int h) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (a.Pixel(ax + x, ay + y) != b.Pixel(bx + x, by + y)) return false;
        }
    }
    return true;
}

bool SquareShows(const Picture& picture, Coord square, const Picture& tile) {
    const QPoint topLeft = SquareTopLeft(square);
    return BlocksEqual(picture, topLeft.x(), topLeft.y(), tile, 0, 0, kTile, kTile);
}

QRect InkBounds(const Picture& picture, const QRect& area, QRgb background) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Forces the background opaque, so a colour given without alpha, such as 0x757575,
            // still matches the pixel 0xFF757575.
            if (picture.Pixel(x, y) != (background | kBlack)) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

}  // namespace seawrangler::test
