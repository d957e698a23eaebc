// The hidden image holders: the built-in tiles and sprite sheets the drawing
// code copies from, and the scratch picture where ship pieces are composed.
#pragma once

#include <array>
#include <iterator>

#include "art/ArrowArt.h"
#include "art/ArtGeometry.h"
#include "core/Coord.h"
#include "render/Picture.h"

namespace seawrangler {

// Every tile, piece and frame is kTile x kTile: the art at its natural size.
inline constexpr int kTile = art::kDesignSize;

struct ImageHolders {
    Picture picWater;      // 24 x 24 open water
    Picture picOnbekend;   // 24 x 24, no image: a flat square of its background colour
    Picture picExplosie;   // 24 x 24 fire ball over water
    // 24 x 24 each, pointing left, up, right, down
    std::array<Picture, std::size(art::kArrowHeadings)> picArrow;
    Picture picShips;      // 96 x 48: four pieces pointing up, their masks below
    Picture picGrayed;     // 96 x 48: the same in light grey
    Picture picDoel;       // 24 x 48: crosshair sprite, its mask below
    Picture picExplosion;  // 216 x 48: nine frames, their masks below
    Picture picTemp;       // 24 x 24 scratch surface

    // Every arrow is drawn over water, so no heading (None, or any code
    // outside 1..4) gives the plain water tile: no arrow at all.
    const Picture& Arrow(Direction d) const {
        return IsValidDirection(d) ? picArrow[static_cast<int>(d) - 1] : picWater;
    }
};

// Builds the holders from the images embedded in the program; on a scaled
// display, copies from them take the art drawn for the squares they go into.
ImageHolders LoadImageHolders();

}  // namespace seawrangler
