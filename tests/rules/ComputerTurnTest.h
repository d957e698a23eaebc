// The fixture of the computer's turn tests: a running battle against the
// scripted player fleet, the computer's draws scripted, its drawing recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleState.h"
#include "BoardPicture.h"
#include "RecordingDisplay.h"
#include "ScriptedFleets.h"
#include "ScriptedRandom.h"
#include "TestPrinting.h"
#include "battle/ComputerPlayer.h"
#include "core/ShipGeometry.h"

namespace seawrangler {

class ComputerTurnTest : public testing::Test {
protected:
    ComputerTurnTest() {
        s.playerFleet = BoardFromPicture(kPlayerFleet);
        s.playerTurn = false;
    }

    Shot Turn() { return ComputerTurn(s, display, random); }

    // The computer has already hit these squares, and is finishing the ship
    // from aiHit in direction (none while probing).
    void Targeting(const SquareList& hits, Coord aiHit, Direction direction) {
        for (const Coord hit : hits) s.computerShots.Set(hit, kindHit);
        s.aiTargeting = true;
        s.aiHit = aiHit;
        s.aiDirection = direction;
    }

    void Known(const SquareList& misses) {
        for (const Coord miss : misses) s.computerShots.Set(miss, kindWater);
    }

    // The drawing of the computer's shot at square, as ComputerTurn draws it.
    std::vector<std::string> ShotCalls(Coord square) const {
        const std::string at = std::to_string(square.x) + "," + std::to_string(square.y);
        const CellKind kind = s.playerFleet.Kind(square);
        const std::string drawn = IsShip(kind)
                                      ? "DrawShipSquare(User," + at + "," + std::to_string(kind) + ",grayed)"
                                      : "DrawWaterTile(User," + at + ")";
        return {drawn, "Refresh(User)"};
    }

    GameState s = RunningBattle();
    ScriptedRandom random;
    RecordingDisplay display;
};

}  // namespace seawrangler
