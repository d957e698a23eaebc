// How every battle begins on the rules' side: the computer knows nothing of
// the player's board, nothing is sunk on either side and the computer hunts
// at random for a whole fleet.
#pragma once

#include "core/GameState.h"

namespace seawrangler {

// Sets the computer's shots, both sink counts and the computer's targeting
// for a battle not yet fought. The fleets, the player's shots, the phase, the
// turn and the messages are the caller's; aiHit is left alone, since the
// computer's next hit sets it before it is read.
void ResetBattle(GameState& state);

}  // namespace seawrangler
