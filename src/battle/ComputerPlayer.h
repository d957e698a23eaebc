// The computer's turn: hunting at random, probing round a first hit, following
// a line of hits, and ruling out the squares round a ship it has sunk.
#pragma once

#include "battle/ShotResult.h"
#include "core/Board.h"
#include "core/GameDisplay.h"
#include "core/GameState.h"
#include "core/RandomSource.h"

namespace seawrangler {

// Fires exactly one shot at the player's board (none only when no unknown
// square is left), draws it, updates the targeting state, reports a sinking
// or the win, and gives the move back to the player.
Shot ComputerTurn(GameState& state, GameDisplay& display, RandomSource& random);

// The hunting filter: square is unknown and its run of unknown squares along
// its row or its column is long enough for the longest ship still afloat.
bool RoomForLongestShip(Coord square, const GameState& state);

// Marks as hits, on computerShots, the squares beside and beyond the sunk ship
// that runs from square in direction towards, so they are never fired at.
void MarkAroundSunkShip(GameState& state, Coord square, Direction towards);

// Clears the afloat flag of the player's ship of that length and updates
// longestAfloat.
void RecordPlayerShipSunk(GameState& state, int length);

// The computer's shot on the player's board picture: the grayed ship piece on
// a hit, the water tile on a miss, presented at once.
void DrawComputerShot(Coord square, const Board& fleet, GameDisplay& display);

}  // namespace seawrangler
