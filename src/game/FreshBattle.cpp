// The battle's record, set up afresh.
#include "game/FreshBattle.h"

namespace seawrangler {

void ResetBattle(GameState& state) {
    FillBoard(state.computerShots, kindUnknown);
    state.playerShipsSunk = 0;
    state.computerShipsSunk = 0;
    state.longestAfloat = kLongestShip;
    state.playerAfloat.fill(true);
    state.aiTargeting = false;
    state.aiDirection = Direction::None;
}

}  // namespace seawrangler
