// Squares of a ship, one step in a direction, and whether a square leaves room
// for a ship beside it. Nothing here clamps to the board.
#pragma once

#include <vector>

#include "core/Board.h"
#include "core/Coord.h"

namespace seawrangler {

// The squares of one ship in order, starting from the square it was laid from.
using SquareList = std::vector<Coord>;

// One square further in direction; any direction outside 1..4 stays put.
Coord StepCoord(Coord square, Direction direction);

// length squares from start running away from it in direction; entries may lie
// off the board.
SquareList ShipSquares(Coord start, Direction direction, int length);

// Free means nothing there forbids a ship next to it: off the board, unknown
// or water.
bool IsFreeSquare(int x, int y, const Board& board);

}  // namespace seawrangler
