// What one shot found, as the rules report it to their callers.
#pragma once

#include <string_view>

#include "core/Coord.h"

namespace seawrangler {

enum class ShotResult {
    NotFired,  // the click did not count, or there was nothing left to fire at
    Miss,
    Hit,
    Sunk,  // the hit sank a ship
    Won,   // the hit sank the side's fifth ship
};

// One side's shot: where it went, what it found, and what a sinking added.
struct Shot {
    constexpr Shot() = default;
    constexpr Shot(Coord at, ShotResult found, int lengthSunk = 0, std::string_view added = {})
        : square(at), result(found), sunkLength(lengthSunk), message(added) {}

    Coord square = kNoSquare;
    ShotResult result = ShotResult::NotFired;
    int sunkLength = 0;        // the length of the ship it sank; 0 when it sank none
    std::string_view message;  // the line it added to the message panel, if any
};

}  // namespace seawrangler
