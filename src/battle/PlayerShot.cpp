// The player's shot: miss, hit, sinking, the win, and the computer's answer.
#include "battle/PlayerShot.h"

#include "battle/ComputerPlayer.h"
#include "battle/SunkTest.h"
#include "core/MessageLog.h"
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

Shot SinkShip(GameState& state, GameDisplay& display, Coord target, const SquareList& ship) {
    for (const Coord square : ship) {
        display.DrawShipSquare(square, BoardSide::Computer, state.computerFleet, /*grayed=*/false);
    }
    display.Refresh(BoardSide::Computer);
    ++state.computerShipsSunk;
    const int length = static_cast<int>(ship.size());
    if (state.computerShipsSunk == kFleetSize) {
        AddMessage(state.messageLines, display, kPlayerWins);
        state.gameRunning = false;
        return {target, ShotResult::Won, length, kPlayerWins};
    }
    AddMessage(state.messageLines, display, kPlayerSankShip);
    return {target, ShotResult::Sunk, length, kPlayerSankShip};
}

Shot Hit(GameState& state, GameDisplay& display, Coord target) {
    display.ShowExplosion(target, BoardSide::Computer);
    state.playerShots(target).kind = kindHit;
    if (!HasHitNeighbour(state.playerShots, target)) return {target, ShotResult::Hit};
    SquareList ship;
    if (!IsShipSunk(target, state.computerFleet, state.playerShots, ship)) {
        return {target, ShotResult::Hit};
    }
    return SinkShip(state, display, target, ship);
}

// Why a shot at target would not count, checked in the order a player meets
// the reasons.
NoShotReason ReasonNotToFire(const GameState& state, Coord target) {
    if (!state.gameRunning) {
        return state.placingFleet ? NoShotReason::FleetBeingLaid : NoShotReason::GameOver;
    }
    if (!state.playerTurn) return NoShotReason::ComputersTurn;
    // The aim comes from the pointer: anything off the grid is no aim.
    if (!OnBoard(target)) return NoShotReason::NoSquare;
    if (state.playerShots.Kind(target) != kindUnknown) return NoShotReason::AlreadyFiredAt;
    return NoShotReason::None;
}

}  // namespace

FiringOutcome FirePlayerShot(GameState& state, Coord target, GameDisplay& display,
                             RandomSource& random) {
    FiringOutcome outcome;
    outcome.notFiredBecause = ReasonNotToFire(state, target);
    if (outcome.notFiredBecause != NoShotReason::None) {
        outcome.player.square = target;
        return outcome;
    }

    if (state.computerFleet.Kind(target) == kindWater) {
        display.DrawWaterTile(target, BoardSide::Computer);
        state.playerShots(target).kind = kindWater;
        outcome.player = {target, ShotResult::Miss};
    } else {
        outcome.player = Hit(state, display, target);
    }

    display.Refresh(BoardSide::Computer);
    state.playerTurn = false;
    if (state.gameRunning) outcome.computer = ComputerTurn(state, display, random);
    return outcome;
}

}  // namespace seawrangler
