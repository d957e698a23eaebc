// A middle blue sea with darker swells, and on it a handful of small breaking
// wavelets set by hand so the tile does not look like a grid. Swells run a
// whole number of cycles across the tile and wavelet distances wrap round
// its edges, so neighbouring tiles continue each other.
#include "art/WaterArt.h"

#include <array>
#include <cmath>

#include "art/ArtGeometry.h"

namespace seawrangler::art {

namespace {

constexpr QRgb kTrough = qRgb(26, 80, 180);
constexpr QRgb kMiddleBlue = qRgb(40, 104, 204);
constexpr QRgb kLightBlue = qRgb(100, 164, 236);
constexpr QRgb kCrestFoam = qRgb(188, 222, 250);

constexpr double kSwellSpacing = 6.0;  // four swells per tile
constexpr double kSwellBend = 1.5;     // pixels, one cycle across the tile
constexpr double kTroughFrom = 0.5;    // share of a swell that lies in its trough
constexpr double kTroughTo = 0.8;

struct Wavelet {
    double x;           // middle of the crest, in tile pixels
    double y;
    double halfLength;
    double arch;        // how far the middle of the crest rises above its ends
};

constexpr std::array<Wavelet, 6> kWavelets{{
    {5.0, 4.0, 4.5, 1.6},
    {17.5, 2.5, 3.5, 1.2},
    {12.0, 10.5, 5.0, 1.8},
    {1.0, 15.0, 3.5, 1.2},
    {19.5, 17.0, 4.5, 1.6},
    {9.0, 21.5, 3.5, 1.2},
}};

constexpr double kFoamDepth = 1.0;  // the crest line, then the lit face
constexpr double kFaceDepth = 2.0;

// d reduced to [-period / 2, period / 2).
double Wrapped(double d, double period) { return d - period * std::floor(d / period + 0.5); }

bool InTrough(int x, int y) {
    const double across = (x + kHalfPixel) / kTile * kFullTurn;
    const double along = (y + kHalfPixel + kSwellBend * std::sin(across)) / kSwellSpacing;
    const double share = along - std::floor(along);
    return share >= kTroughFrom && share < kTroughTo;
}

// How far below a wavelet's crest line a pixel lies, or a negative number
// when the pixel is beside or above it.
double DepthBelowCrest(const Wavelet& w, int x, int y) {
    const double dx = Wrapped(x + kHalfPixel - w.x, kTile);
    if (std::abs(dx) >= w.halfLength) return -1.0;
    const double along = dx / w.halfLength;
    return Wrapped(y + kHalfPixel - w.y, kTile) + w.arch * (1.0 - along * along);
}

QRgb WaterColour(int x, int y) {
    for (const Wavelet& w : kWavelets) {
        const double depth = DepthBelowCrest(w, x, y);
        if (depth >= 0.0 && depth < kFoamDepth) return kCrestFoam;
        if (depth >= kFoamDepth && depth < kFaceDepth) return kLightBlue;
    }
    return InTrough(x, y) ? kTrough : kMiddleBlue;
}

}  // namespace

QImage DrawWater() {
    QImage tile = FilledImage(kTile, kTile, kMiddleBlue);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) tile.setPixel(x, y, WaterColour(x, y));
    }
    return tile;
}

}  // namespace seawrangler::art
