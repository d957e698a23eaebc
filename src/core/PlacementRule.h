// The placement rule both fleets obey: a ship lies wholly on the board, on
// water, and touches no other ship along an edge; corners may touch.
#pragma once

#include "core/Board.h"
#include "core/Coord.h"
#include "core/ShipGeometry.h"

namespace seawrangler {

// Whether a ship of length may lie from start in direction on board. Any start
// square and any length are allowed: off the board, or below 1, nothing fits.
bool ShipFits(Coord start, Direction direction, int length, const Board& board);

// Whether every edge neighbour of the ship on squares is free: the two squares
// that continue its line past its ends and the squares beside each of its
// squares. The four diagonal corners are not looked at. The ship is as long
// as the list; an empty list has nothing around it.
bool SurroundingsFree(const SquareList& squares, bool horizontal, const Board& board);

}  // namespace seawrangler
