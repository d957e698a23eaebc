// The computer's fleet, hidden at random under the placement rule.
#pragma once

#include "core/Board.h"
#include "core/RandomSource.h"

namespace seawrangler {

// Places the five ships in fleet order, each from a random square in a random
// direction, drawing (x, y, direction) again until the ship fits. Ship squares
// carry their kind, shipFlag, shipLength and shipNumber; water squares carry
// zeros besides their kind.
Board RandomFleet(RandomSource& random);

// The same, built on board in place of whatever it held.
void PlaceRandomFleet(Board& board, RandomSource& random);

}  // namespace seawrangler
