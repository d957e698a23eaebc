// A ball of fire seen from above, shared by the burning tile and the
// explosion frames: a pale core through yellow and orange to a dark red rim.
#pragma once

#include <QImage>
#include <QRgb>
#include <optional>

#include "art/ArtGeometry.h"

namespace seawrangler::art {

struct FireBall {
    double radius = 0;       // units from the tile's middle to the rim, on average
    double flicker = 0;      // how far the flame tongues reach out, as a share of the radius
    int tongues = 0;         // flame tongues round the rim
    double twist = 0;        // turns the tongues, so frames do not repeat one shape
    double heat = 1;         // 1: full colours; lower values let the rim eat into the core

    // The colour at a point of the tile, or nothing outside the ball.
    std::optional<QRgb> ColourAt(DesignPoint p) const;
};

// A fire ball over the water tile, of the water tile's size, every pixel
// opaque.
QImage DrawBurningTile(const QImage& water);

}  // namespace seawrangler::art
