// A game of the computer alone: it fires at a fleet hidden the way its own is,
// until every ship is sunk. The simulation tool, the benchmarks and the tests
// play the computer's side of the game this way.
#pragma once

#include "core/GameDisplay.h"
#include "core/GameState.h"
#include "core/RandomSource.h"

namespace seawrangler {

// Sets state up as the battle stands after the player's fifth ship: a random
// fleet on the player's board, nothing known of it, the computer hunting.
// Whatever an earlier game left in state is set afresh, as a new game sets
// it; the message lines keep their buffers.
void StartComputerBattle(GameState& state, RandomSource& random);

// The same in a fresh state.
GameState ComputerBattle(RandomSource& random);

// Plays games one after another in one state, so that once the message lines
// have grown to their longest a game allocates nothing.
class ComputerGame {
public:
    // Plays a new game out and returns how many shots the computer fired.
    int Play(RandomSource& random);

private:
    GameState state_;
    NoDisplay display_;
};

// One game in a fresh state.
int PlayComputerGame(RandomSource& random);

}  // namespace seawrangler
