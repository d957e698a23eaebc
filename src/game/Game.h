// The game's lifecycle: a new game, the player's placement counting up to the
// battle, and the entry points of the battle. Owns the one GameState, which
// it shows to the window only to read.
#pragma once

#include "battle/ShotResult.h"
#include "core/GameDisplay.h"
#include "core/GameState.h"
#include "core/RandomSource.h"

namespace seawrangler {

class Game {
public:
    // The window seeds random once from the clock before the first game. A
    // test may take the game up from a position of its own.
    Game(RandomSource& random, GameDisplay& display, GameState position = {});

    const GameState& State() const { return state_; }

    // Abandons whatever is going on and starts over: empty boards, a new
    // computer fleet, the first shooter drawn, "Game Started".
    void NewGame();

    // Lays the ship being placed from anchor towards heading, if the
    // placement rule lets it lie there, draws it and advances the placement;
    // whether it was laid.
    bool PlaceShip(Coord anchor, Direction heading);

    // The player fires at target; see FirePlayerShot.
    ShotResult FireAtComputer(Coord target);

private:
    // Called once after each ship the player has laid and drawn: sets up the
    // next ship, and after the fifth starts the battle.
    void AdvancePlacement();
    void PlaceComputerFleet();
    void ResetPlacement();
    void StartBattle();

    GameState state_;
    RandomSource& random_;
    GameDisplay& display_;
};

}  // namespace seawrangler
