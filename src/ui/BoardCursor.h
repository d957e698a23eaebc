// The keyboard's cursor on one board: the square it stands on, moved a square
// at a time or to the ends of its row or column, never off the board.
#pragma once

#include "core/Coord.h"

namespace seawrangler {

enum class CursorStep { Left, Right, Up, Down, RowStart, RowEnd, ColumnTop, ColumnBottom };

class BoardCursor {
public:
    Coord Square() const { return square_; }
    // Back to A1, where every board's cursor starts.
    void Reset() { square_ = kFirstSquare; }
    void MoveTo(Coord square) { square_ = square; }
    // Stops at the board's edges.
    void Step(CursorStep step);

private:
    static constexpr Coord kFirstSquare{1, 1};

    Coord square_ = kFirstSquare;
};

}  // namespace seawrangler
