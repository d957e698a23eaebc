// One side's 10 x 10 grid of cells: a fleet, or a record of shots at a fleet.
#pragma once

#include <array>
#include <cassert>

#include "core/Coord.h"

namespace seawrangler {

// What a square holds. A ship square's code is its ship's length + 3: 5 to 8.
enum CellKind : int {
    kindNone = 0,     // a cell nothing has written yet, and the board's frame
    kindWater = 1,    // open water, or a miss on a shots board
    kindFire = 2,     // never stored; drawn with the fire tile
    kindUnknown = 3,  // not fired at yet
    kindHit = 4,      // a hit, or a square the computer has ruled out
    kindShip2 = 5,
    kindShip3 = 6,
    kindShip4 = 7,
    kindShip5 = 8,
};

constexpr CellKind KindOfShip(int length) { return static_cast<CellKind>(length + 3); }
constexpr int LengthOfShip(CellKind kind) { return kind - 3; }
constexpr bool IsShip(CellKind kind) { return kind >= kindShip2 && kind <= kindShip5; }

// Only `kind` is ever read by the game; the other fields are filled in on the
// computer's ships so that a fleet board says which ship is which.
struct Cell {
    CellKind kind{};
    bool shipFlag = false;
    int shipLength = 0;
    int shipNumber = 0;

    friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

// Indexed (x, y) from 1, x varying fastest in storage. A plain value: copying
// a board copies the whole grid.
//
// Round the grid lies a frame one cell wide that nothing writes, so a walk
// along a row or a column from a square of the board stops at the edge on
// its own: the frame holds no kind the rules look for.
class Board {
public:
    Cell& operator()(int x, int y) { return cells_[Index(x, y)]; }
    const Cell& operator()(int x, int y) const { return cells_[Index(x, y)]; }
    Cell& operator()(Coord square) { return (*this)(square.x, square.y); }
    const Cell& operator()(Coord square) const { return (*this)(square.x, square.y); }

    CellKind Kind(Coord square) const { return (*this)(square).kind; }

    // The kind of a square of the board, or kindNone one step beyond an edge.
    CellKind KindOrFrame(Coord square) const {
        assert(InFrame(square.x) && InFrame(square.y));
        return cells_[Offset(square.x, square.y)].kind;
    }

    friend bool operator==(const Board&, const Board&) = default;

private:
    static constexpr int kStride = kBoardSize + 2;

    static constexpr bool InFrame(int i) { return i >= 0 && i <= kBoardSize + 1; }
    static constexpr int Offset(int x, int y) { return y * kStride + x; }
    static int Index(int x, int y) {
        assert(OnBoard(x, y));
        return Offset(x, y);
    }

    std::array<Cell, kStride * kStride> cells_{};
};

// Sets the kind of every cell and leaves the other fields as they are.
inline void FillBoard(Board& board, CellKind code) {
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) board(x, y).kind = code;
    }
}

}  // namespace seawrangler
