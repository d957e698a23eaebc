// The ships of a fleet board found independently of the rules, and what is
// built on them: the checks of the placement rule and of the counters that
// follow the boards, and the player's laying of a given fleet.
#pragma once

#include <vector>

#include "core/Board.h"
#include "core/Coord.h"
#include "core/Fleet.h"
#include "core/GameState.h"
#include "game/Game.h"

namespace seawrangler {

struct Run {
    int length;
    bool horizontal;
    std::vector<Coord> squares;
};

// Groups of ship squares joined along an edge.
std::vector<Run> ShipRuns(const Board& fleet);

// The fleet holds the first `ships` ships of the fleet table, each one
// straight run of its own kind, none joined to another along an edge; with
// numbered, each square also names its ship.
void ExpectFleetObeysRule(const Board& fleet, bool numbered, int ships = kFleetSize);

// The ships of fleet whose every square shots records as a hit.
int SunkShips(const Board& fleet, const Board& shots);
// The length of the longest ship of fleet not yet sunk; 0 when all are.
int LongestAfloat(const Board& fleet, const Board& shots);

// The player lays fleet, which obeys the rule, through game as the window
// does: the ships in the fleet's order, each from its top or left end. What
// the last one laid did.
PlacementOutcome LayFleet(Game& game, const Board& fleet);

// During the battle: the sink counts, the ships afloat and whether the game
// runs agree with what the boards show.
void ExpectCountersAgreeWithBoards(const GameState& state);

}  // namespace seawrangler
