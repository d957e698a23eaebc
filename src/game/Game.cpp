// New game, placement and the start of the battle, step by step.
#include "game/Game.h"

#include <utility>

#include "battle/ComputerPlayer.h"
#include "battle/PlayerShot.h"
#include "core/ComputerFleet.h"
#include "core/MessageLog.h"
#include "core/PlacementRule.h"
#include "game/FreshBattle.h"

namespace seawrangler {
namespace {

// Ships the player has placed -> the next ship's length.
int NextShipLength(int shipsPlaced) { return kFleet[shipsPlaced].length; }

}  // namespace

Game::Game(RandomSource& random, GameDisplay& display, GameState position)
    : state_(std::move(position)), random_(random), display_(display) {}

void Game::NewGame() {
    display_.DrawEmptyBoard(BoardSide::User, kindWater);
    display_.DrawEmptyBoard(BoardSide::Computer, kindUnknown);
    PlaceComputerFleet();
    // The computer's shots, the sink counts and its targeting.
    ResetBattle(state_);
    ResetPlacement();
    state_.gameRunning = false;
    // Drawn after the fleet; exactly one half gives the first shot to the computer.
    state_.playerTurn = random_.Next() > 0.5f;
    ClearMessages(state_.messageLines, display_);
    AddMessage(state_.messageLines, display_, kGameStarted);
}

void Game::PlaceComputerFleet() {
    FillBoard(state_.playerShots, kindWater);
    state_.computerFleet = RandomFleet(random_);
    // While the player places the fleet the computer's board shows water.
    display_.DrawBoard(state_.playerShots, BoardSide::Computer);
}

void Game::ResetPlacement() {
    state_.shipsPlaced = 0;
    state_.placingLength = NextShipLength(0);
    state_.placingFleet = true;
    state_.placingKind = KindOfShip(state_.placingLength);
    FillBoard(state_.playerFleet, kindWater);
}

std::array<bool, 4> Game::HeadingsThatFit(Coord anchor) const {
    std::array<bool, 4> fits{};
    for (const Direction d : kAllDirections) {
        fits[static_cast<int>(d) - 1] =
            ShipFits(anchor, d, state_.placingLength, state_.playerFleet);
    }
    return fits;
}

// Every ship is laid only where ShipFits allows it, so the player's fleet
// obeys the same rule as the computer's: the sunk test and the computer's
// targeting rely on that.
PlacementOutcome Game::PlaceShip(Coord anchor, Direction heading) {
    PlacementOutcome outcome;
    if (!state_.placingFleet) return outcome;  // the fleet is complete; there is no sixth ship
    if (!ShipFits(anchor, heading, state_.placingLength, state_.playerFleet)) return outcome;
    outcome.laid = true;
    outcome.ship = ShipSquares(anchor, heading, state_.placingLength);
    // The whole ship is on the board before its first piece is drawn: the
    // pieces are worked out from the ship's length and heading there.
    for (const Coord square : outcome.ship) state_.playerFleet(square).kind = state_.placingKind;
    for (const Coord square : outcome.ship) {
        display_.DrawShipSquare(square, BoardSide::User, state_.playerFleet, /*grayed=*/false);
    }
    outcome.computerOpening = AdvancePlacement();
    outcome.battleBegan = !state_.placingFleet;
    return outcome;
}

Shot Game::AdvancePlacement() {
    ++state_.shipsPlaced;
    if (state_.shipsPlaced == kFleetSize) {
        return StartBattle();  // the last ship's length and kind stay as they are
    }
    state_.placingLength = NextShipLength(state_.shipsPlaced);
    state_.placingKind = KindOfShip(state_.placingLength);
    return {};
}

Shot Game::StartBattle() {
    state_.placingFleet = false;
    state_.gameRunning = true;
    FillBoard(state_.playerShots, kindUnknown);
    FillBoard(state_.computerShots, kindUnknown);
    display_.DrawBoard(state_.playerShots, BoardSide::Computer);
    // From now on the player's own ships are shown only where the computer hits.
    display_.DrawBoard(state_.computerShots, BoardSide::User);
    if (state_.playerTurn) return {};
    return ComputerTurn(state_, display_, random_);
}

FiringOutcome Game::FireAtComputer(Coord target) {
    return FirePlayerShot(state_, target, display_, random_);
}

}  // namespace seawrangler
