// Each square from the boards: while the fleet is laid the player's board
// shows water and the ships laid, the computer's only water; in the battle the
// player's board shows what the computer has fired at, the computer's what
// the player has, a sunk ship in full and any other hit as its explosion.
#include "ExpectedBoards.h"

#include <algorithm>

#include "FleetChecks.h"
#include "render/BoardDrawing.h"
#include "render/ShipSprites.h"

namespace seawrangler::test {
namespace {

template <typename Draw>
void ForEverySquare(Draw draw) {
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) draw(Coord{x, y});
    }
}

}  // namespace

ExpectedBoards::ExpectedBoards()
    : holders_(LoadImageHolders()),
      explosion_(holders_, [](int, const QString&) {}, [](int) {}),
      user_(NewBoardPicture()),
      computer_(NewBoardPicture()) {
    // Only the squares are compared: the grid and its labels are drawn once.
    DrawEmptyBoard(user_, kindWater, holders_);
    DrawEmptyBoard(computer_, kindWater, holders_);
}

const Picture& ExpectedBoards::User(const GameState& state, const Board& computerFired) {
    const UserKey key{state.placingFleet, state.playerFleet, computerFired};
    if (userKey_ != key) DrawUser(key);
    userKey_ = key;
    return user_;
}

const Picture& ExpectedBoards::Computer(const GameState& state) {
    const ComputerKey key{state.placingFleet, state.playerShots, state.computerFleet};
    if (computerKey_ != key) DrawComputer(key);
    computerKey_ = key;
    return computer_;
}

void ExpectedBoards::DrawUser(const UserKey& key) {
    if (key.placing) {
        ForEverySquare([&](Coord s) {
            CopyTile(s, user_, holders_.picWater);
            if (IsShip(key.fleet.Kind(s))) {
                DrawShipSquare(s, user_, key.fleet, /*grayed=*/false, holders_);
            }
        });
        return;
    }
    ForEverySquare([&](Coord s) {
        switch (key.shots.Kind(s)) {
        case kindWater: CopyTile(s, user_, holders_.picWater); break;
        case kindHit: DrawShipSquare(s, user_, key.fleet, /*grayed=*/true, holders_); break;
        default: CopyTile(s, user_, UnknownTile(holders_));
        }
    });
}

void ExpectedBoards::DrawComputer(const ComputerKey& key) {
    if (key.placing) {
        ForEverySquare([&](Coord s) { CopyTile(s, computer_, holders_.picWater); });
        return;
    }
    ForEverySquare([&](Coord s) {
        switch (key.shots.Kind(s)) {
        case kindWater: CopyTile(s, computer_, holders_.picWater); break;
        case kindHit: explosion_.ShowExplosion(s, computer_); break;
        default: CopyTile(s, computer_, UnknownTile(holders_));
        }
    });
    for (const Run& ship : ShipRuns(key.fleet)) {
        const bool sunk = std::all_of(ship.squares.begin(), ship.squares.end(),
                                      [&](Coord s) { return key.shots.Kind(s) == kindHit; });
        if (!sunk) continue;
        for (const Coord s : ship.squares) {
            DrawShipSquare(s, computer_, key.fleet, /*grayed=*/false, holders_);
        }
    }
}

}  // namespace seawrangler::test
