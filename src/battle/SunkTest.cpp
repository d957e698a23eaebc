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
    // latest: it holds neither hits nor ships. Both boards are read whatever
    // the first says, so that a match is not a branch to guess.
    bool Matches(Coord square) const {
        return (shots.KindOrFrame(square) == kindHit) & (fleet.KindOrFrame(square) == kind);
    }

    // Matching squares in a row from from, stepping in direction.
    int CountFrom(Coord from, Direction direction) const {
        int count = 0;
        for (Coord c = from; Matches(c); c = StepCoord(c, direction)) ++count;
        return count;
    }
};

// The hits of the ship through a square along the axis of its first matching
// neighbour, left, up, right, down: how many lie ahead along the axis and how
// many behind. No axis when no neighbour matches.
struct LineOfHits {
    Direction axis = Direction::None;
    int ahead = 0;
    int behind = 0;
};

LineOfHits FindLineOfHits(Coord square, const ShipProbe& probe) {
    for (const Direction axis : kAllDirections) {
        if (!probe.Matches(StepCoord(square, axis))) continue;
        const Direction back = OppositeDirection(axis);
        return {axis, probe.CountFrom(StepCoord(square, axis), axis),
                probe.CountFrom(StepCoord(square, back), back)};
    }
    return {};
}

Coord StepTimes(Coord square, Direction direction, int times) {
    for (int i = 0; i < times; ++i) square = StepCoord(square, direction);
    return square;
}

// A line of hits that is as long as its ship, or none.
std::optional<LineOfHits> FindSunkLine(Coord square, const Board& fleet, const Board& shots) {
    const CellKind kind = fleet.Kind(square);
    const LineOfHits line = FindLineOfHits(square, ShipProbe{fleet, shots, kind});
    if (line.axis == Direction::None) return std::nullopt;
    if (line.ahead + 1 + line.behind != LengthOfShip(kind)) return std::nullopt;
    return line;
}

}  // namespace

bool IsShipSunk(Coord square, const Board& fleet, const Board& shots, SquareList& squares) {
    const std::optional<LineOfHits> line = FindSunkLine(square, fleet, shots);
    if (!line) return false;
    // The ship from its left or top end.
    const Direction axis = line->axis;
    const Direction back = OppositeDirection(axis);
    const bool axisRunsForward = axis == Direction::Right || axis == Direction::Down;
    const Direction run = axisRunsForward ? axis : back;
    const Coord first = axisRunsForward ? StepTimes(square, back, line->behind)
                                        : StepTimes(square, axis, line->ahead);
    squares = ShipSquares(first, run, line->ahead + 1 + line->behind);
    return true;
}

bool IsShipSunk(Coord square, const Board& fleet, const Board& shots) {
    return FindSunkLine(square, fleet, shots).has_value();
}

}  // namespace seawrangler
