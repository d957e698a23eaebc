// A ring with a cross through it. The cross is two units thick so that it
// sits on the tile's middle; it stops short of the centre to leave the aim
// point visible.
#include "art/CrosshairArt.h"

#include <cmath>

#include "art/SpriteSheet.h"

namespace seawrangler::art {

namespace {

constexpr double kRingRadius = 7.5;
constexpr double kRingHalfThickness = 0.75;
constexpr double kCrossHalfWidth = 1.0;
constexpr double kCrossReach = 11.0;  // from the middle, stopping short of the tile's edge
constexpr double kCentreGap = 3.0;

bool OnRing(double dx, double dy) {
    return std::abs(std::hypot(dx, dy) - kRingRadius) <= kRingHalfThickness;
}

bool OnCross(double dx, double dy) {
    auto onBar = [](double along, double across) {
        const double reach = std::abs(along);
        return std::abs(across) < kCrossHalfWidth && reach > kCentreGap && reach < kCrossReach;
    };
    return onBar(dx, dy) || onBar(dy, dx);
}

}  // namespace

QImage DrawCrosshair(QSize tile) {
    // Painting black adds nothing to the sprite and blackens the mask.
    SpriteSheet sheet(1, tile);
    sheet.Paint(0, [](DesignPoint p) -> std::optional<QRgb> {
        if (OnRing(p.x, p.y) || OnCross(p.x, p.y)) return kBlack;
        return std::nullopt;
    });
    return sheet.Image();
}

}  // namespace seawrangler::art
