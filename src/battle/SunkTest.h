// Whether the hit just made on a ship sank it. Serves both sides.
#pragma once

#include "core/Board.h"
#include "core/ShipGeometry.h"

namespace seawrangler {

// square lies on the board, fleet holds a ship there and shots has just been
// set to a hit there. True when every square of that ship is a hit in shots;
// then squares holds the ship from its left (or top) end. Otherwise squares
// is left as it was.
//
// Squares of one ship are told apart from another ship of the same length
// only because ships never touch along an edge.
bool IsShipSunk(Coord square, const Board& fleet, const Board& shots, SquareList& squares);

// The same test, for a caller that needs no list of the ship's squares.
bool IsShipSunk(Coord square, const Board& fleet, const Board& shots);

}  // namespace seawrangler
