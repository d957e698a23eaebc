// The player's shot at the computer's board, and the hand-over of the turn.
#pragma once

#include "battle/FiringOutcome.h"
#include "core/GameDisplay.h"
#include "core/GameState.h"
#include "core/RandomSource.h"

namespace seawrangler {

// Fires at target, which may be off the board. Counts only in the battle, on
// the player's turn, on a square not fired at yet; otherwise nothing changes
// and the outcome says why. A miss shows water, a hit explodes, a sunk ship
// is drawn whole and announced. While the game still runs the computer
// answers at once, and the outcome carries its answer.
FiringOutcome FirePlayerShot(GameState& state, Coord target, GameDisplay& display,
                             RandomSource& random);

}  // namespace seawrangler
