// The placement rule both fleets obey: a ship lies wholly on the board, on
// water, and touches no other ship along an edge; corners may touch.
#pragma once

#include "core/Board.h"
#include "core/Coord.h"
#include "core/ShipGeometry.h"

namespace seawrangler {

// Whether a ship of length may lie from start in direction on board. Any start
// square is allowed, on the board or off it.
bool ShipFits(Coord start, Direction direction, int length, const Board& board);

// Whether every edge neighbour of the ship on squares is free: the two squares
// that continue its line past its ends and the squares beside each of its
// squares. The four diagonal corners are not looked at.
bool SurroundingsFree(const SquareList& squares, bool horizontal, int length, const Board& board);

}  // namespace seawrangler
