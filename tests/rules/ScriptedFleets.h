// Two computer fleets with the draws that place them, for the tests that
// start whole games: each is five triples (x, y, direction), none a misfit.
#pragma once

#include "BoardPicture.h"
#include "ScriptedRandom.h"

namespace seawrangler {

struct ScriptedFleet {
    struct Placement {
        Coord start;
        Direction direction;
    };
    Placement ships[5];  // in fleet order
    BoardRows picture;

    void PushDraws(ScriptedRandom& random) const;
};

extern const ScriptedFleet kFleetA;
extern const ScriptedFleet kFleetB;

// A fleet for the player's board, laid by the rule.
extern const BoardRows kPlayerFleet;

}  // namespace seawrangler
