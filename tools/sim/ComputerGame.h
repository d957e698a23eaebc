// A game of the computer alone: it fires at a fleet hidden the way its own is,
// until every ship is sunk. The simulation tool, the benchmarks and the tests
// play the computer's side of the game this way.
#pragma once

#include "core/GameState.h"
#include "core/RandomSource.h"

namespace seawrangler {

// The battle as it stands after the player's fifth ship: a random fleet on the
// player's board, nothing known of it, the computer hunting.
GameState ComputerBattle(RandomSource& random);

// Plays ComputerBattle out and returns how many shots the computer fired.
int PlayComputerGame(RandomSource& random);

// Counts the draws of the source it wraps, taking them one at a time.
class CountingRandom final : public RandomSource {
public:
    explicit CountingRandom(RandomSource& inner) : inner_(inner) {}
    long Draws() const { return draws_; }

protected:
    int Fill(Block& block) override {
        ++draws_;
        block[0] = inner_.Next();
        return 1;
    }

private:
    RandomSource& inner_;
    long draws_ = 0;
};

}  // namespace seawrangler
