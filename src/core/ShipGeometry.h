// Squares of a ship, one step in a direction, and whether a square leaves room
// for a ship beside it. Nothing here clamps to the board.
#pragma once

#include "core/Board.h"
#include "core/Coord.h"
#include "core/SquareList.h"

namespace seawrangler {

// One square further in direction; any direction outside 1..4 stays put.
constexpr Coord StepCoord(Coord square, Direction direction) {
    switch (direction) {
        case Direction::Left: return {square.x - 1, square.y};
        case Direction::Up: return {square.x, square.y - 1};
        case Direction::Right: return {square.x + 1, square.y};
        case Direction::Down: return {square.x, square.y + 1};
        default: return square;
    }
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
