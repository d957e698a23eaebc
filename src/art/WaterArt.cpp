// A middle blue sea with darker swells, and on it a handful of small breaking
// wavelets set by hand so the tile does not look like a grid. Swells run a
// whole number of cycles across the tile and wavelet distances wrap round
// its edges, so neighbouring tiles continue each other.
#include "art/WaterArt.h"

#include <array>
#include <cmath>

#include "art/ArtGeometry.h"
#include "art/DesignGrid.h"

namespace seawrangler::art {

namespace {

constexpr QRgb kTrough = qRgb(26, 80, 180);
constexpr QRgb kMiddleBlue = qRgb(40, 104, 204);
constexpr QRgb kLightBlue = qRgb(100, 164, 236);
constexpr QRgb kCrestFoam = qRgb(188, 222, 250);

constexpr double kSwellSpacing = 6.0;  // four swells per tile
constexpr double kSwellBend = 1.5;     // units, one cycle across the tile
constexpr double kTroughFrom = 0.5;    // share of a swell that lies in its trough
constexpr double kTroughTo = 0.8;

struct Wavelet {
    double x;           // middle of the crest, in units from the tile's top left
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

// Points here are measured from the tile's top left, where the wavelets are.
bool InTrough(double x, double y) {
    const double across = x / kDesignSize * kFullTurn;
    const double along = (y + kSwellBend * std::sin(across)) / kSwellSpacing;
    const double share = along - std::floor(along);
    return share >= kTroughFrom && share < kTroughTo;
}

// How far below a wavelet's crest line a point lies, or a negative number
// when the point is beside or above it.
double DepthBelowCrest(const Wavelet& w, double x, double y) {
    const double dx = Wrapped(x - w.x, kDesignSize);
    if (std::abs(dx) >= w.halfLength) return -1.0;
    const double along = dx / w.halfLength;
    return Wrapped(y - w.y, kDesignSize) + w.arch * (1.0 - along * along);
}

QRgb WaterColour(double x, double y) {
    for (const Wavelet& w : kWavelets) {
        const double depth = DepthBelowCrest(w, x, y);
        if (depth >= 0.0 && depth < kFoamDepth) return kCrestFoam;
        if (depth >= kFoamDepth && depth < kFaceDepth) return kLightBlue;
    }
    return InTrough(x, y) ? kTrough : kMiddleBlue;
}

}  // namespace

QImage DrawWater(QSize tile) {
    QImage water = FilledImage(tile.width(), tile.height(), kMiddleBlue);
    DesignGrid(tile).ForEachPixel([&water](int x, int y, DesignPoint p) {
        water.setPixel(x, y, WaterColour(p.x + kDesignMiddle, p.y + kDesignMiddle));
    });
    return water;
}

}  // namespace seawrangler::art
