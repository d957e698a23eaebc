// The running battle and the field-by-field comparison of two states.
#include "BattleState.h"

#include "core/Fleet.h"
#include "game/FreshBattle.h"

namespace seawrangler {

// Builds a battle in progress and names the fields in which two states differ. A test can copy the
// state, run one step and compare both with ChangedFields, where an empty list means that no
// listed field changed.
GameState RunningBattle() {
    GameState s;
    FillBoard(s.computerFleet, kindWater);
    FillBoard(s.playerFleet, kindWater);
    FillBoard(s.playerShots, kindUnknown);
    // Comes before the assignments below, so that their values stand whatever the reset writes.
    ResetBattle(s);
    s.shipsPlaced = kFleetSize;
    s.placingLength = 2;
    s.placingKind = kindShip2;
    s.placingFleet = false;
    s.gameRunning = true;
    s.playerTurn = true;
    return s;
}

std::vector<std::string> ChangedFields(const GameState& before, const GameState& after) {
    std::vector<std::string> changed;
    const auto note = [&changed](bool same, const char* name) {
        if (!same) changed.emplace_back(name);
    };
// The reported name is made from the member itself, so the two can't drift apart. Names come out
// in the order of this list, and a field missing from it would change unnoticed.
#define SEAWRANGLER_COMPARE(field) note(before.field == after.field, #field)
    SEAWRANGLER_COMPARE(messageLines);
    SEAWRANGLER_COMPARE(shipsPlaced);
    SEAWRANGLER_COMPARE(placingLength);
    SEAWRANGLER_COMPARE(placingFleet);
    SEAWRANGLER_COMPARE(placingKind);
    SEAWRANGLER_COMPARE(aiHit);
    SEAWRANGLER_COMPARE(aiTargeting);
    SEAWRANGLER_COMPARE(aiDirection);
    SEAWRANGLER_COMPARE(gameRunning);
    SEAWRANGLER_COMPARE(playerTurn);
    SEAWRANGLER_COMPARE(playerShipsSunk);
    SEAWRANGLER_COMPARE(computerShipsSunk);
    SEAWRANGLER_COMPARE(longestAfloat);
    SEAWRANGLER_COMPARE(playerAfloat);
    SEAWRANGLER_COMPARE(computerFleet);
    SEAWRANGLER_COMPARE(playerFleet);
    SEAWRANGLER_COMPARE(playerShots);
    SEAWRANGLER_COMPARE(computerShots);
#undef SEAWRANGLER_COMPARE
    return changed;
}

}  // namespace seawrangler
