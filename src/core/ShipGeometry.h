// Squares of a ship, one step in a direction, and whether a square leaves room
// for a ship beside it. Nothing here clamps to the board.
#pragma once

#include "core/Board.h"
#include "core/Coord.h"
#include "core/SquareList.h"

namespace seawrangler {

// The step of each direction, by its value: none, left, up, right, down.
inline constexpr int kColumnStep[] = {0, -1, 0, 1, 0};
inline constexpr int kRowStep[] = {0, 0, -1, 0, 1};

// One square further in direction; any direction outside 1..4 stays put.
constexpr Coord StepCoord(Coord square, Direction direction) {
    const auto d = static_cast<unsigned>(direction);
    if (d > static_cast<unsigned>(Direction::Down)) return square;
    return {square.x + kColumnStep[d], square.y + kRowStep[d]};
}

// length squares from start running away from it in direction; entries may lie
// off the board. A length below 1 lists nothing, and no more squares are
// listed than the longest line the board holds.
SquareList ShipSquares(Coord start, Direction direction, int length);

// Free means nothing there forbids a ship next to it: off the board, unknown
// or water.
inline bool IsFreeSquare(int x, int y, const Board& board) {
    if (!OnBoard(x, y)) return true;
    const CellKind kind = board(x, y).kind;
    return kind == kindUnknown || kind == kindWater;
}

}  // namespace seawrangler
