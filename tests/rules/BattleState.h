// Game states for the battle tests: a battle in progress to start from, and
// the list of what a step changed, to show that a step changed nothing.
#pragma once

#include <string>
#include <vector>

#include "core/GameState.h"

namespace seawrangler {

// The battle as the fifth AdvancePlacement leaves it, both fleets still water
// for the test to fill in: shots unknown, the game running, the player to
// fire, the computer hunting with the whole fleet afloat.
GameState RunningBattle();

// Names of the fields in which after differs from before.
std::vector<std::string> ChangedFields(const GameState& before, const GameState& after);

}  // namespace seawrangler
