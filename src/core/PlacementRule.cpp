// ShipFits and the neighbour test behind it.
#include "core/PlacementRule.h"

#include <algorithm>

namespace seawrangler {
namespace {

bool IsValidDirection(Direction d) { return d >= Direction::Left && d <= Direction::Down; }

// The ship's squares from its left or top end.
SquareList FromLowEnd(SquareList squares, bool horizontal) {
    const Coord first = squares.front();
    const Coord last = squares.back();
    if ((horizontal && last.x < first.x) || (!horizontal && last.y < first.y)) {
        std::reverse(squares.begin(), squares.end());
    }
    return squares;
}

}  // namespace

bool ShipFits(Coord start, Direction direction, int length, const Board& board) {
    if (!OnBoard(start)) return false;
    if (board.Kind(start) != kindWater) return false;
    if (!IsValidDirection(direction)) return false;

    SquareList squares{start};
    for (int i = 2; i <= length; ++i) {
        const Coord next = StepCoord(squares.back(), direction);
        if (!OnBoard(next)) return false;
        const CellKind kind = board.Kind(next);
        if (kind != kindWater && kind != kindUnknown) return false;
        squares.push_back(next);
    }
    return SurroundingsFree(squares, IsHorizontal(direction), length, board);
}

bool SurroundingsFree(const SquareList& squares, bool horizontal, int length, const Board& board) {
    const SquareList s = FromLowEnd(squares, horizontal);
    const Coord low = s.front();
    const Coord high = s[length - 1];

    if (horizontal) {
        if (!IsFreeSquare(low.x - 1, low.y, board)) return false;
        if (!IsFreeSquare(high.x + 1, high.y, board)) return false;
        for (const Coord square : s) {
            if (!IsFreeSquare(square.x, low.y + 1, board)) return false;
            if (!IsFreeSquare(square.x, low.y - 1, board)) return false;
        }
    } else {
        if (!IsFreeSquare(low.x, low.y - 1, board)) return false;
        if (!IsFreeSquare(high.x, high.y + 1, board)) return false;
        for (const Coord square : s) {
            if (!IsFreeSquare(low.x - 1, square.y, board)) return false;
            if (!IsFreeSquare(low.x + 1, square.y, board)) return false;
        }
    }
    return true;
}

}  // namespace seawrangler
