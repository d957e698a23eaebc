// Fire frames are fire balls of rising size; smoke frames are a disc wide
// enough to hide the largest fire ball, heaped with shaded puffs.
#include "art/ExplosionArt.h"

#include <array>
#include <cmath>
#include <optional>

#include "art/ArtGeometry.h"
#include "art/FireBall.h"
#include "art/SpriteSheet.h"

namespace seawrangler::art {

namespace {

constexpr int kFireFrames = 6;
constexpr int kSmokeFrames = kExplosionFrames - kFireFrames;

constexpr std::array<FireBall, kFireFrames> kFire{{
    {2.6, 0.10, 5, 0.0, 1.0},
    {4.6, 0.12, 6, 0.7, 1.0},
    {6.6, 0.13, 7, 1.4, 1.0},
    {8.4, 0.12, 7, 2.1, 1.0},
    {9.6, 0.10, 8, 2.8, 1.0},
    {10.2, 0.08, 9, 3.5, 0.9},
}};

struct Puff {
    double x;  // from the tile's middle
    double y;
    double radius;
};

struct SmokeGreys {
    QRgb shadow;
    QRgb body;
    QRgb lit;
};

struct SmokeFrame {
    double cover;  // radius of the disc that hides the fire beneath
    std::array<Puff, 6> puffs;
    SmokeGreys greys;
    std::optional<FireBall> embers;  // fire still glowing through the smoke
};

// The light comes from the top left, as on the arrows: each puff has a lit
// patch towards it and a shadowed crescent away from it.
constexpr double kHighlightShift = 0.35;   // shares of the puff's radius
constexpr double kHighlightRadius = 0.45;
constexpr double kShadowShift = 0.28;

const std::array<SmokeFrame, kSmokeFrames> kSmoke{{
    {11.6,
     {{{-4.5, -4.0, 5.5}, {4.0, -4.5, 5.0}, {-5.0, 4.0, 5.0}, {4.5, 4.0, 5.5}, {0.0, 0.0, 5.0},
       {0.5, -7.0, 4.0}}},
     {qRgb(56, 52, 52), qRgb(88, 84, 84), qRgb(120, 116, 116)},
     FireBall{5.0, 0.15, 5, 0.9, 0.55}},
    {11.8,
     {{{-5.0, -4.5, 5.5}, {4.5, -5.0, 5.5}, {-5.5, 4.5, 5.0}, {4.0, 4.5, 5.5}, {-0.5, -0.5, 5.5},
       {0.0, -8.0, 4.0}}},
     {qRgb(80, 80, 84), qRgb(118, 118, 122), qRgb(156, 156, 160)},
     std::nullopt},
    {12.0,
     {{{-5.5, -5.5, 5.5}, {5.0, -5.5, 5.0}, {-5.5, 4.5, 5.5}, {5.0, 4.5, 5.0}, {0.0, -1.0, 5.5},
       {-1.0, -8.5, 4.0}}},
     {qRgb(120, 120, 124), qRgb(160, 160, 164), qRgb(200, 200, 204)},
     std::nullopt},
}};

void PaintFire(SpriteSheet& sheet, int column, const FireBall& fire) {
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            if (const auto colour = fire.ColourAt(x, y)) sheet.Cover(column, x, y, *colour);
        }
    }
}

std::optional<QRgb> PuffColour(const Puff& puff, const SmokeGreys& greys, double dx, double dy) {
    const double px = (dx - puff.x) / puff.radius;
    const double py = (dy - puff.y) / puff.radius;
    if (std::hypot(px, py) >= 1.0) return std::nullopt;
    if (std::hypot(px + kHighlightShift, py + kHighlightShift) < kHighlightRadius) return greys.lit;
    if (std::hypot(px + kShadowShift, py + kShadowShift) >= 1.0) return greys.shadow;
    return greys.body;
}

// The cover disc is the puff at the back; each later puff lies over it.
std::optional<QRgb> SmokeColour(const SmokeFrame& smoke, double dx, double dy) {
    std::optional<QRgb> colour = PuffColour({0.0, 0.0, smoke.cover}, smoke.greys, dx, dy);
    for (const Puff& puff : smoke.puffs) {
        if (const auto puffColour = PuffColour(puff, smoke.greys, dx, dy)) colour = puffColour;
    }
    return colour;
}

void PaintSmoke(SpriteSheet& sheet, int column, const SmokeFrame& smoke) {
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            if (const auto colour = SmokeColour(smoke, FromMiddle(x), FromMiddle(y))) {
                sheet.Cover(column, x, y, *colour);
            }
        }
    }
    if (smoke.embers) PaintFire(sheet, column, *smoke.embers);
}

}  // namespace

QImage DrawExplosionSheet() {
    SpriteSheet sheet(kExplosionFrames);
    for (int i = 0; i < kFireFrames; ++i) PaintFire(sheet, i, kFire[i]);
    for (int i = 0; i < kSmokeFrames; ++i) PaintSmoke(sheet, kFireFrames + i, kSmoke[i]);
    return sheet.Image();
}

}  // namespace seawrangler::art
