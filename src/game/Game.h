// The game's lifecycle: a new game, the player's placement counting up to the
// battle, and the entry points of the battle. Owns the one GameState.
#pragma once

#include "battle/ShotResult.h"
#include "core/GameDisplay.h"
#include "core/GameState.h"
#include "core/RandomSource.h"

namespace seawrangler {

class Game {
public:
    // The window seeds random once from the clock before the first game.
    Game(RandomSource& random, GameDisplay& display);

    GameState& State() { return state_; }
    const GameState& State() const { return state_; }

    // Abandons whatever is going on and starts over: empty boards, a new
    // computer fleet, the first shooter drawn, "Game Started".
    void NewGame();

    // Called once after each ship the player has laid and drawn: sets up the
    // next ship, and after the fifth starts the battle.
    void AdvancePlacement();

    // The player fires at the square under the crosshair; see FirePlayerShot.
    ShotResult FireAtComputer();

private:
    void PlaceComputerFleet();
    void ResetPlacement();
    void StartBattle();

    GameState state_;
    RandomSource& random_;
    GameDisplay& display_;
};

}  // namespace seawrangler
