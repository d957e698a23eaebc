// Measures and helpers shared by everything the art draws: the design square
// the shapes are laid out on, points of it, and plain RGB images.
#pragma once

#include <QImage>
#include <QRgb>

namespace seawrangler::art {

// Every shape is measured in units of a square of kDesignSize units. Drawn
// at kDesignSize pixels a unit is a pixel: that is the art at its natural
// size, the committed images. At any other size the same shapes are sampled
// at the centres of that size's pixels.
inline constexpr int kDesignSize = 24;
inline constexpr double kDesignMiddle = kDesignSize / 2.0;
inline constexpr double kHalfPixel = 0.5;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kFullTurn = 2.0 * kPi;

inline constexpr QRgb kBlack = 0xff000000;
inline constexpr QRgb kWhite = 0xffffffff;

// A point of the design square, measured from its middle: x to the right,
// y downwards. Pixels mirrored about a tile's middle, at even sizes and odd,
// show exactly mirrored points, so a shape centred there is drawn exactly
// symmetric and survives quarter turns pixel for pixel.
struct DesignPoint {
    double x;
    double y;
};

// p turned counter-clockwise on the screen by a number of quarter turns
// about the middle; negative numbers turn clockwise. Exact, as only signs
// and axes change.
DesignPoint Turned(DesignPoint p, int quarterTurns);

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
