// Fire frames are fire balls of rising size; smoke frames are a disc wide
// enough to hide the largest fire ball, heaped with shaded puffs.
#include "art/ExplosionArt.h"

#include <array>
#include <cmath>
#include <optional>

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

std::optional<QRgb> PuffColour(const Puff& puff, const SmokeGreys& greys, DesignPoint p) {
    const double px = (p.x - puff.x) / puff.radius;
    const double py = (p.y - puff.y) / puff.radius;
    if (std::hypot(px, py) >= 1.0) return std::nullopt;
    if (std::hypot(px + kHighlightShift, py + kHighlightShift) < kHighlightRadius) return greys.lit;
    if (std::hypot(px + kShadowShift, py + kShadowShift) >= 1.0) return greys.shadow;
    return greys.body;
}

// The cover disc is the puff at the back; each later puff lies over it, and
// the embers over all.
std::optional<QRgb> SmokeColour(const SmokeFrame& smoke, DesignPoint p) {
    if (smoke.embers) {
        if (const auto ember = smoke.embers->ColourAt(p)) return ember;
    }
    std::optional<QRgb> colour = PuffColour({0.0, 0.0, smoke.cover}, smoke.greys, p);
    for (const Puff& puff : smoke.puffs) {
        if (const auto puffColour = PuffColour(puff, smoke.greys, p)) colour = puffColour;
    }
    return colour;
}

}  // namespace

QImage DrawExplosionSheet(QSize tile) {
    SpriteSheet sheet(kExplosionFrames, tile);
    for (int i = 0; i < kFireFrames; ++i) {
        sheet.Paint(i, [&fire = kFire[i]](DesignPoint p) { return fire.ColourAt(p); });
    }
    for (int i = 0; i < kSmokeFrames; ++i) {
        sheet.Paint(kFireFrames + i,
                    [&smoke = kSmoke[i]](DesignPoint p) { return SmokeColour(smoke, p); });
    }
    return sheet.Image();
}

}  // namespace seawrangler::art
