// Ship squares.
#include "core/ShipGeometry.h"

#include <algorithm>

namespace seawrangler {

SquareList ShipSquares(Coord start, Direction direction, int length) {
    SquareList squares;
    // Clamped while still signed: a negative length cast to std::size_t would become a huge count,
    // not the empty list wanted here.
    squares.resize(static_cast<std::size_t>(std::clamp(length, 0, SquareList::kCapacity)));
    Coord square = start;
    for (Coord& entry : squares) {
        entry = square;
        square = StepCoord(square, direction);
    }
    return squares;
}

}  // namespace seawrangler
