// What one press of the computer's board did, as the window reads it: the
// player's shot or why none was fired, and the computer's answer.
#pragma once

#include "battle/ShotResult.h"

namespace seawrangler {

enum class NoShotReason {
    None,  // the shot was fired
    NoSquare,  // the aim is off the grid
    FleetBeingLaid,
    GameOver,
    ComputersTurn,
    AlreadyFiredAt,
};

struct FiringOutcome {
    Shot player;
    NoShotReason notFiredBecause = NoShotReason::None;  // why player.result is NotFired
    // NotFired when no answer came: the player's shot did not count or won.
    Shot computer;

    bool PlayerWon() const { return player.result == ShotResult::Won; }
    bool ComputerWon() const { return computer.result == ShotResult::Won; }
};

}  // namespace seawrangler
