// The computer's side of a game, without a window.
#include "ComputerGame.h"

#include "battle/ComputerPlayer.h"
#include "core/ComputerFleet.h"
#include "game/FreshBattle.h"

namespace seawrangler {

// Sets up a battle in which only the computer fires, and plays it out by calling ComputerTurn
// until the game stops running. Play reuses its state, so this setup must run before a game's
// first turn.
void StartComputerBattle(GameState& state, RandomSource& random) {
    PlaceRandomFleet(state.playerFleet, random);
    ResetBattle(state);
    for (std::string& line : state.messageLines) line.clear();
    state.gameRunning = true;
    state.playerTurn = false;
}

GameState ComputerBattle(RandomSource& random) {
    GameState state;
    StartComputerBattle(state, random);
    return state;
}

int ComputerGame::Play(RandomSource& random) {
    StartComputerBattle(state_, random);
    int shots = 0;
    while (state_.gameRunning) {
        // A turn without a shot ends the game uncounted, so the loop cannot spin on it.
        if (ComputerTurn(state_, display_, random).result == ShotResult::NotFired) break;
        ++shots;
    }
    return shots;
}

int PlayComputerGame(RandomSource& random) { return ComputerGame().Play(random); }

}  // namespace seawrangler
