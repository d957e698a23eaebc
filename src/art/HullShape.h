// The outline of the ship seen from above, bow up: which pixels of each of
// the four pieces the hull covers. Every piece is as wide at its top and
// bottom rows as the piece it joins there, so stacked pieces make one hull.
#pragma once

namespace seawrangler::art {

// In the order of the sheet's columns.
enum class Piece { Bow = 0, MidAft = 1, MidFore = 2, Stern = 3 };

// Half the hull's width at a row of a piece. Rows just above and below the
// tile (-1, 24) answer for the piece that joins there.
double HullHalfWidth(Piece piece, int y);
bool InHull(Piece piece, int x, int y);
// A hull pixel with water beside it, above or below, counting the joining
// pieces as hull.
bool OnHullEdge(Piece piece, int x, int y);

}  // namespace seawrangler::art
