// ShipFits and the neighbour test behind it.
#include "core/PlacementRule.h"

namespace seawrangler {

bool ShipFits(Coord start, Direction direction, int length, const Board& board) {
    // Every ship has a square; the player's placing length is 0 before the
    // first game.
    if (length < 1) return false;
    if (!OnBoard(start)) return false;
    if (board.Kind(start) != kindWater) return false;
    if (!IsValidDirection(direction)) return false;

    // The list of the ship's squares, each stepped to from the one before:
    // each on the board, and water or unknown. A step off the board lands on
    // the frame, which holds neither, so one test covers both.
    SquareList squares{start};
    Coord square = start;
    for (int i = 2; i <= length; ++i) {
        square = StepCoord(square, direction);
        const CellKind kind = board.KindOrFrame(square);
        if (kind != kindWater && kind != kindUnknown) return false;
        squares.push_back(square);
    }
    return SurroundingsFree(squares, IsHorizontal(direction), board);
}

bool SurroundingsFree(const SquareList& squares, bool horizontal, const Board& board) {
    if (squares.empty()) return true;
    const int length = static_cast<int>(squares.size());

    // s(1)..s(length): the squares from the left or top end, whichever way
    // the list runs.
    const bool runsBack = horizontal ? squares.back().x < squares.front().x
                                     : squares.back().y < squares.front().y;
    const auto s = [&](int k) { return runsBack ? squares[length - k] : squares[k - 1]; };
    const Coord low = s(1);
    const Coord high = s(length);

    if (horizontal) {
        if (!IsFreeSquare(low.x - 1, low.y, board)) return false;
        if (!IsFreeSquare(high.x + 1, high.y, board)) return false;
        for (int i = 1; i <= length; ++i) {
            if (!IsFreeSquare(s(i).x, low.y + 1, board)) return false;
            if (!IsFreeSquare(s(i).x, low.y - 1, board)) return false;
        }
    } else {
        if (!IsFreeSquare(low.x, low.y - 1, board)) return false;
        if (!IsFreeSquare(high.x, high.y + 1, board)) return false;
        for (int i = 1; i <= length; ++i) {
            if (!IsFreeSquare(low.x - 1, s(i).y, board)) return false;
            if (!IsFreeSquare(low.x + 1, s(i).y, board)) return false;
        }
    }
    return true;
}

}  // namespace seawrangler
