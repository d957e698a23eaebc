// Random fleet placement.
#include "core/ComputerFleet.h"

#include "core/Fleet.h"
#include "core/PlacementRule.h"
#include "core/ShipGeometry.h"

namespace seawrangler {
namespace {

struct Placement {
    Coord start;
    Direction direction;
};

// Draws x, y and the direction in that order, all three again after a misfit.
// Terminates: an empty enough board always has room, and every square and
// direction can be drawn.
Placement DrawFittingPlacement(int length, const Board& board, RandomSource& random) {
    for (;;) {
        const int x = RandomCoordinate(random);
        const int y = RandomCoordinate(random);
        const Direction d = RandomDirection(random);
        if (ShipFits({x, y}, d, length, board)) return {{x, y}, d};
    }
}

void WriteShip(Board& board, const SquareList& squares, const ShipClass& ship) {
    for (const Coord square : squares) {
        Cell& cell = board(square);
        cell.kind = KindOfShip(ship.length);
        cell.shipFlag = true;
        cell.shipLength = ship.length;
        cell.shipNumber = ship.number;
    }
}

// A fleet board before its first ship: every field 0, then every square
// water. Made once and copied, which costs less than clearing and filling.
const Board& OpenWater() {
    static const Board water = [] {
        Board board;
        FillBoard(board, kindWater);
        return board;
    }();
    return water;
}

}  // namespace

void PlaceRandomFleet(Board& board, RandomSource& random) {
    board = OpenWater();
    for (const ShipClass& ship : kFleet) {
        const Placement placement = DrawFittingPlacement(ship.length, board, random);
        WriteShip(board, ShipSquares(placement.start, placement.direction, ship.length), ship);
    }
}

Board RandomFleet(RandomSource& random) {
    Board board;
    PlaceRandomFleet(board, random);
    return board;
}

}  // namespace seawrangler
