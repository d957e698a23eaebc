// The computer's side of a game, without a window.
#include "ComputerGame.h"

#include "battle/ComputerPlayer.h"
#include "core/ComputerFleet.h"
#include "core/GameDisplay.h"

namespace seawrangler {

GameState ComputerBattle(RandomSource& random) {
    GameState state;
    state.playerFleet = RandomFleet(random);
    FillBoard(state.computerShots, kindUnknown);
    state.gameRunning = true;
    state.longestAfloat = kLongestShip;
    state.playerAfloat.fill(true);
    return state;
}

int PlayComputerGame(RandomSource& random) {
    GameState state = ComputerBattle(random);
    NoDisplay display;
    int shots = 0;
    while (state.gameRunning) {
        if (ComputerTurn(state, display, random).result == ShotResult::NotFired) break;
        ++shots;
    }
    return shots;
}

}  // namespace seawrangler
