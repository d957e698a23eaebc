// The outline of the ship seen from above, bow up: which points of each of
// the four pieces the hull covers. Every piece is as wide at its top and
// bottom rows as the piece it joins there, so stacked pieces make one hull.
#pragma once

#include "art/ArtGeometry.h"

namespace seawrangler::art {

// In the order of the sheet's columns.
enum class Piece { Bow = 0, MidAft = 1, MidFore = 2, Stern = 3 };
inline constexpr int kShipPieces = 4;

bool InHull(Piece piece, DesignPoint p);
// A hull point with water within the outline's width beside, above or
// below it, counting the joining pieces as hull.
bool OnHullEdge(Piece piece, DesignPoint p);

}  // namespace seawrangler::art
