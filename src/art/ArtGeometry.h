// Measures and helpers shared by everything the art program draws: the tile
// size, pixel centres measured from the tile's middle, and plain RGB images.
#pragma once

#include <QImage>
#include <QRgb>

#include "render/ImageHolders.h"

namespace seawrangler::art {

// The middle of a tile lies between pixels 11 and 12, so a shape centred
// there is exactly symmetric and survives quarter turns pixel for pixel.
inline constexpr double kTileMiddle = kTile / 2.0;
inline constexpr double kHalfPixel = 0.5;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kFullTurn = 2.0 * kPi;

inline constexpr QRgb kBlack = 0xff000000;
inline constexpr QRgb kWhite = 0xffffffff;

// The centre of pixel i, measured from the middle of its tile.
constexpr double FromMiddle(int i) { return i + kHalfPixel - kTileMiddle; }

// A 24-bit RGB image filled with one colour.
inline QImage FilledImage(int width, int height, QRgb fill) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(fill);
    return image;
}

// Scales each channel of a colour, keeping it within 0..255.
inline QRgb Shaded(QRgb colour, double factor) {
    auto channel = [factor](int value) {
        const int scaled = static_cast<int>(value * factor + kHalfPixel);
        return scaled < 0 ? 0 : (scaled > 255 ? 255 : scaled);
    };
    return qRgb(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)));
}

}  // namespace seawrangler::art
