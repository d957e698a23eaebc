// The game's lifecycle: a new game, the player's placement counting up to the
// battle, and the entry points of the battle. Owns the one GameState, which
// it shows to the window only to read.
#pragma once

#include <array>

#include "battle/FiringOutcome.h"
#include "core/GameDisplay.h"
#include "core/GameState.h"
#include "core/RandomSource.h"
#include "game/PlacementOutcome.h"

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

    // By Direction - 1: whether the ship being placed may lie from anchor
    // that way.
    std::array<bool, 4> HeadingsThatFit(Coord anchor) const;

    // Lays the ship being placed from anchor towards heading, if the
    // placement rule lets it lie there, draws it and advances the placement.
    PlacementOutcome PlaceShip(Coord anchor, Direction heading);

    // The player fires at target; see FirePlayerShot.
    FiringOutcome FireAtComputer(Coord target);

private:
    // Called once after each ship the player has laid and drawn: sets up the
    // next ship, and after the fifth starts the battle; the computer's first
    // shot, if it fired one then.
    Shot AdvancePlacement();
    void PlaceComputerFleet();
    void ResetPlacement();
    Shot StartBattle();

    GameState state_;
    RandomSource& random_;
    GameDisplay& display_;
};

}  // namespace seawrangler
