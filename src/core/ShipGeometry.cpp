// Ship squares and steps.
#include "core/ShipGeometry.h"

namespace seawrangler {

Coord StepCoord(Coord square, Direction direction) {
    switch (direction) {
        case Direction::Left: return {square.x - 1, square.y};
        case Direction::Up: return {square.x, square.y - 1};
        case Direction::Right: return {square.x + 1, square.y};
        case Direction::Down: return {square.x, square.y + 1};
        default: return square;
    }
}

SquareList ShipSquares(Coord start, Direction direction, int length) {
    SquareList squares(length);
    squares[0] = start;
    for (int i = 1; i < length; ++i) squares[i] = StepCoord(squares[i - 1], direction);
    return squares;
}

bool IsFreeSquare(int x, int y, const Board& board) {
    if (!OnBoard(x, y)) return true;
    const CellKind kind = board(x, y).kind;
    return kind == kindUnknown || kind == kindWater;
}

}  // namespace seawrangler
