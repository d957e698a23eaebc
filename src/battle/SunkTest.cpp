// The sunk test: count matching hits both ways along the ship's axis.
#include "battle/SunkTest.h"

#include <optional>

namespace seawrangler {
namespace {

struct ShipProbe {
    const Board& fleet;
    const Board& shots;
    CellKind kind;

    // From a square of the board the walks below stop at the frame at the
    // latest: it holds neither hits nor ships.
    bool Matches(Coord square) const {
        return shots.KindOrFrame(square) == kindHit && fleet.KindOrFrame(square) == kind;
    }

    // Matching squares in a row from from, stepping in direction.
    int CountFrom(Coord from, Direction direction) const {
        int count = 0;
        for (Coord c = from; Matches(c); c = StepCoord(c, direction)) ++count;
        return count;
    }
};

Coord StepTimes(Coord square, Direction direction, int times) {
    for (int i = 0; i < times; ++i) square = StepCoord(square, direction);
    return square;
}

// Where a sunk ship lies: its left or top end, and the way it runs from there.
struct SunkShip {
    Coord first;
    Direction run;
    int length;
};

std::optional<SunkShip> FindSunkShip(Coord square, const Board& fleet, const Board& shots) {
    const CellKind kind = fleet.Kind(square);
    const int length = LengthOfShip(kind);
    const ShipProbe probe{fleet, shots, kind};

    // The axis is that of the first neighbour, left, up, right, down, that matches.
    Direction axis = Direction::None;
    for (const Direction d : kAllDirections) {
        if (probe.Matches(StepCoord(square, d))) {
            axis = d;
            break;
        }
    }
    if (axis == Direction::None) return std::nullopt;

    const Direction back = OppositeDirection(axis);
    const int forward = probe.CountFrom(StepCoord(square, axis), axis);
    const int backward = probe.CountFrom(StepCoord(square, back), back);
    if (forward + 1 + backward != length) return std::nullopt;

    // The ship from its left or top end.
    const bool axisRunsForward = axis == Direction::Right || axis == Direction::Down;
    const Direction run = axisRunsForward ? axis : back;
    const Coord first = axisRunsForward ? StepTimes(square, back, backward) : StepTimes(square, axis, forward);
    return SunkShip{first, run, length};
}

}  // namespace

bool IsShipSunk(Coord square, const Board& fleet, const Board& shots, SquareList& squares) {
    const std::optional<SunkShip> ship = FindSunkShip(square, fleet, shots);
    if (!ship) return false;
    squares = ShipSquares(ship->first, ship->run, ship->length);
    return true;
}

bool IsShipSunk(Coord square, const Board& fleet, const Board& shots) {
    return FindSunkShip(square, fleet, shots).has_value();
}

}  // namespace seawrangler
