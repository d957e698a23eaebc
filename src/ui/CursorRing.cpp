// The ring's pixels, each chosen by its contrast with what lies under it.
#include "ui/CursorRing.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <utility>

#include "render/BoardGeometry.h"

namespace seawrangler {
namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// The ring reaches one pixel beyond the square, onto the grid lines.
constexpr int kRingOutside = 1;
constexpr int kRingWidth = 2;

// The guidelines' linear light of an sRGB channel, and their weights.
constexpr double kChannelMax = 255.0;
constexpr double kLinearLimit = 0.03928;
constexpr double kLinearSlope = 12.92;
constexpr double kCurveOffset = 0.055;
constexpr double kCurveExponent = 2.4;
constexpr double kRedWeight = 0.2126;
constexpr double kGreenWeight = 0.7152;
constexpr double kBlueWeight = 0.0722;
// The light a screen reflects, added to both sides of the ratio.
constexpr double kFlare = 0.05;

double LinearLight(int channel) {
    const double c = channel / kChannelMax;
    if (c <= kLinearLimit) return c / kLinearSlope;
    return std::pow((c + kCurveOffset) / (1 + kCurveOffset), kCurveExponent);
}

double RelativeLuminance(QRgb colour) {
    return kRedWeight * LinearLight(qRed(colour)) + kGreenWeight * LinearLight(qGreen(colour)) +
           kBlueWeight * LinearLight(qBlue(colour));
}

}  // namespace

double ContrastRatio(QRgb a, QRgb b) {
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    return (std::max(first, second) + kFlare) / (std::min(first, second) + kFlare);
}

QRgb StarkestAgainst(QRgb colour) {
    return ContrastRatio(colour, kBlack) >= ContrastRatio(colour, kWhite) ? kBlack : kWhite;
}

// At scale 1 the axes give each pixel one device pixel.
QImage WithCursorRing(QImage image, Coord square) {
    const DevicePixelAxis across(image.width(), 0, 1);
    const DevicePixelAxis down(image.height(), 0, 1);
    return WithCursorRing(std::move(image), square, across, down);
}

QImage WithCursorRing(QImage image, Coord square, const DevicePixelAxis& across,
                      const DevicePixelAxis& down) {
    const QRect outerPixels =
        QRect(SquareTopLeft(square), QSize(kTile, kTile))
            .adjusted(-kRingOutside, -kRingOutside, kRingOutside, kRingOutside);
    const QRect insidePixels =
        outerPixels.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth);
    const QRect outer = DeviceRect(outerPixels, across, down);
    const QRect inside = DeviceRect(insidePixels, across, down);
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (!inside.contains(x, y)) image.setPixel(x, y, StarkestAgainst(image.pixel(x, y)));
        }
    }
    return image;
}

}  // namespace seawrangler
