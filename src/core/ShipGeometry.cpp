// Ship squares.
#include "core/ShipGeometry.h"

#include <algorithm>

namespace seawrangler {

SquareList ShipSquares(Coord start, Direction direction, int length) {
    SquareList squares;
    if (length < 1) return squares;
    squares.push_back(start);
    const int listed = std::min(length, SquareList::kCapacity);
    for (int i = 2; i <= listed; ++i) squares.push_back(StepCoord(squares.back(), direction));
    return squares;
}

}  // namespace seawrangler
