// Everything the rules know, in one value the game owns: both fleets, both
// records of shots, the phase and turn, the sink counts, the player's
// placement count and the computer's targeting. Where the pointer is, and
// what it has drawn, belongs to the window.
#pragma once

#include <array>

#include "core/Board.h"
#include "core/Coord.h"
#include "core/Fleet.h"
#include "core/MessageLines.h"
#include "core/ShotsBoard.h"

namespace seawrangler {

struct GameState {
    MessageLines messageLines;

    // The player's placement of the fleet.
    int shipsPlaced = 0;
    int placingLength = 0;
    bool placingFleet = false;
    CellKind placingKind{};

    // The computer's targeting.
    Coord aiHit{0, 0};
    bool aiTargeting = false;
    Direction aiDirection = Direction::None;

    bool gameRunning = false;
    bool playerTurn = false;
    int playerShipsSunk = 0;
    int computerShipsSunk = 0;
    int longestAfloat = 0;
    std::array<bool, kFleetSize> playerAfloat{};  // by ship number - 1

    Board computerFleet;
    Board playerFleet;
    Board playerShots;    // what the player knows of the computer's board
    ShotsBoard computerShots;  // what the computer knows of the player's board
};

}  // namespace seawrangler
