// The player's shot: miss, hit, sinking, the win, and the computer's answer.
#include "battle/PlayerShot.h"

#include "battle/ComputerPlayer.h"
#include "battle/SunkTest.h"
#include "core/MessagePanel.h"
#include "core/ShipGeometry.h"

namespace seawrangler {
namespace {

// Every ship is at least two long, so a hit with no hit beside it sinks nothing.
bool HasHitNeighbour(const Board& shots, Coord square) {
    for (const Direction d : kAllDirections) {
        const Coord p = StepCoord(square, d);
        if (OnBoard(p) && shots.Kind(p) == kindHit) return true;
    }
    return false;
}

ShotResult SinkShip(GameState& state, GameDisplay& display, const SquareList& ship) {
    for (const Coord square : ship) {
        display.DrawShipSquare(square, BoardSide::Computer, state.computerFleet, /*grayed=*/false);
    }
    display.Refresh(BoardSide::Computer);
    ++state.computerShipsSunk;
    if (state.computerShipsSunk == kFleetSize) {
        AddMessage(state.messageLines, display, kPlayerWins);
        state.gameRunning = false;
        return ShotResult::Won;
    }
    AddMessage(state.messageLines, display, kPlayerSankShip);
    return ShotResult::Sunk;
}

ShotResult Hit(GameState& state, GameDisplay& display, Coord target) {
    display.ShowExplosion(target, BoardSide::Computer);
    state.playerShots(target).kind = kindHit;
    if (!HasHitNeighbour(state.playerShots, target)) return ShotResult::Hit;
    SquareList ship;
    if (!IsShipSunk(target, state.computerFleet, state.playerShots, ship)) return ShotResult::Hit;
    return SinkShip(state, display, ship);
}

}  // namespace

ShotResult FirePlayerShot(GameState& state, Coord target, GameDisplay& display,
                          RandomSource& random) {
    // The aim comes from the pointer: anything off the grid is no aim.
    if (!state.gameRunning || !state.playerTurn || !OnBoard(target)) return ShotResult::NotFired;
    if (state.playerShots.Kind(target) != kindUnknown) return ShotResult::NotFired;

    ShotResult result = ShotResult::Miss;
    if (state.computerFleet.Kind(target) == kindWater) {
        display.DrawWaterTile(target, BoardSide::Computer);
        state.playerShots(target).kind = kindWater;
    } else {
        result = Hit(state, display, target);
    }

    display.Refresh(BoardSide::Computer);
    state.playerTurn = false;
    if (state.gameRunning) ComputerTurn(state, display, random);
    return result;
}

}  // namespace seawrangler
