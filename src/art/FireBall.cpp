// The fire ball's rim wobbles with the angle; its colour steps outwards in a
// few flat bands, the way a small palette would draw it.
#include "art/FireBall.h"

#include <array>
#include <cmath>

#include "art/DesignGrid.h"

namespace seawrangler::art {

namespace {

struct Band {
    double upTo;  // share of the local radius
    QRgb colour;
};

constexpr std::array<Band, 5> kFireBands{{
    {0.28, qRgb(255, 252, 196)},  // white-hot core
    {0.52, qRgb(255, 224, 64)},   // yellow
    {0.74, qRgb(255, 148, 16)},   // orange
    {0.90, qRgb(216, 56, 8)},     // red
    {1.00, qRgb(128, 16, 8)},     // dark red rim
}};

// Second wobble, at a different count, so the rim is not a regular star.
constexpr double kSecondWobbleShare = 0.45;
constexpr int kSecondWobbleExtraTongues = 3;

constexpr FireBall kBurningTileFire{9.6, 0.11, 7, 0.4, 1.0};

}  // namespace

std::optional<QRgb> FireBall::ColourAt(DesignPoint p) const {
    const double angle = std::atan2(p.y, p.x);
    const double wobble = std::sin(tongues * angle + twist) +
                          kSecondWobbleShare *
                              std::sin((tongues + kSecondWobbleExtraTongues) * angle - 2.0 * twist);
    const double rim = radius * (1.0 + flicker * wobble);
    const double share = std::hypot(p.x, p.y) / rim;
    if (share > 1.0) return std::nullopt;
    const double cooled = 1.0 - (1.0 - share) * heat;
    for (const Band& band : kFireBands) {
        if (cooled <= band.upTo) return band.colour;
    }
    return kFireBands.back().colour;
}

QImage DrawBurningTile(const QImage& water) {
    QImage tile = water.convertToFormat(QImage::Format_RGB888);
    DesignGrid(tile.size()).ForEachPixel([&tile](int x, int y, DesignPoint p) {
        if (const auto colour = kBurningTileFire.ColourAt(p)) tile.setPixel(x, y, *colour);
    });
    return tile;
}

}  // namespace seawrangler::art
