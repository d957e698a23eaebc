// New game, placement and the start of the battle, step by step.
#include "game/Game.h"

#include "battle/ComputerPlayer.h"
#include "battle/PlayerShot.h"
#include "core/ComputerFleet.h"
#include "core/MessagePanel.h"

namespace seawrangler {
namespace {

// Ships the player has placed -> the next ship's length.
int NextShipLength(int shipsPlaced) { return kFleet[shipsPlaced].length; }

}  // namespace

Game::Game(RandomSource& random, GameDisplay& display) : random_(random), display_(display) {}

void Game::NewGame() {
    display_.DrawEmptyBoard(BoardSide::User, kindWater);
    display_.DrawEmptyBoard(BoardSide::Computer, kindUnknown);
    PlaceComputerFleet();
    FillBoard(state_.computerShots, kindUnknown);
    ResetPlacement();
    state_.gameRunning = false;
    // Drawn after the fleet; exactly one half gives the first shot to the computer.
    state_.playerTurn = random_.Next() > 0.5f;
    state_.playerShipsSunk = 0;
    state_.computerShipsSunk = 0;
    ClearMessages(state_.messageLines, display_);
    AddMessage(state_.messageLines, display_, kGameStarted);
    // aiHit is left alone: the next hunting hit sets it before it is read.
    state_.longestAfloat = kLongestShip;
    state_.playerAfloat.fill(true);
    state_.aiTargeting = false;
    state_.aiDirection = Direction::None;
}

void Game::PlaceComputerFleet() {
    FillBoard(state_.playerShots, kindWater);
    state_.computerFleet = RandomFleet(random_);
    // While the player places the fleet the computer's board shows water.
    display_.DrawBoard(state_.playerShots, BoardSide::Computer);
}

void Game::ResetPlacement() {
    state_.anchorChosen = false;
    state_.shipsPlaced = 0;
    state_.placingLength = NextShipLength(0);
    state_.placingFleet = true;
    state_.placingKind = KindOfShip(state_.placingLength);
    FillBoard(state_.playerFleet, kindWater);
}

void Game::AdvancePlacement() {
    if (!state_.placingFleet) return;  // the fleet is complete; there is no sixth ship
    ++state_.shipsPlaced;
    if (state_.shipsPlaced == kFleetSize) {
        StartBattle();  // the last ship's length and kind stay as they are
        return;
    }
    state_.placingLength = NextShipLength(state_.shipsPlaced);
    state_.placingKind = KindOfShip(state_.placingLength);
}

void Game::StartBattle() {
    state_.placingFleet = false;
    state_.gameRunning = true;
    FillBoard(state_.playerShots, kindUnknown);
    FillBoard(state_.computerShots, kindUnknown);
    display_.DrawBoard(state_.playerShots, BoardSide::Computer);
    // From now on the player's own ships are shown only where the computer hits.
    display_.DrawBoard(state_.computerShots, BoardSide::User);
    if (!state_.playerTurn) ComputerTurn(state_, display_, random_);
}

ShotResult Game::FireAtComputer() { return FirePlayerShot(state_, display_, random_); }

}  // namespace seawrangler
