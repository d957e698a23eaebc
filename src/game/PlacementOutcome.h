// What laying one ship did, as the window reads it: the ship's squares, and
// whether the battle began with it, with the computer's opening shot.
#pragma once

#include "battle/ShotResult.h"
#include "core/SquareList.h"

namespace seawrangler {

struct PlacementOutcome {
    bool laid = false;
    SquareList ship;  // from the anchor on, when laid
    bool battleBegan = false;
    Shot computerOpening;  // NotFired unless the computer fired the battle's first shot
};

}  // namespace seawrangler
