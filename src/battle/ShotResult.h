// What one shot found, as the rules report it to their callers.
#pragma once

#include "core/Coord.h"

namespace seawrangler {

enum class ShotResult {
    NotFired,  // the click did not count, or there was nothing left to fire at
    Miss,
    Hit,
    Sunk,  // the hit sank a ship
    Won,   // the hit sank the side's fifth ship
};

struct ComputerShot {
    Coord square = kNoSquare;
    ShotResult result = ShotResult::NotFired;
};

}  // namespace seawrangler
