// The player's shot: which clicks count, what a miss, a hit and a sinking
// draw and record, the win, and the computer's answer that follows at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleState.h"
#include "BoardPicture.h"
#include "RecordingDisplay.h"
#include "ScriptedFleets.h"
#include "ScriptedRandom.h"
#include "TestPrinting.h"
#include "battle/PlayerShot.h"
#include "core/ShipGeometry.h"

namespace seawrangler {
namespace {

using Calls = std::vector<std::string>;

// Open water on the player's board: where the computer answers each shot.
constexpr Coord kComputerReply{10, 10};
// Holds when the computer's shot lands on kComputerReply and misses. A test gets this by pushing
// that square before the player fires.
const Calls kComputerReplyCalls = {"DrawWaterTile(User,10,10)", "Refresh(User)"};

// Both strings expect the other two lines to be empty, so they fit a test whose state had no
// earlier message.
const std::string kSankMessage = "ShowMessages(U hebt net een vijandig schip tot zinken gebracht.  ||)";
const std::string kWinMessage = "ShowMessages(Proficiat, u hebt gewonnen.  ||)";

// Takes the first list by value and appends to that copy, so a shared constant passed in stays as
// it was and calls can be nested.
Calls Then(Calls first, const Calls& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A running battle with known fleets on both sides. The player's fleet matters too, because the
// computer's answer inside the same call is judged against it.
class PlayerShotTest : public testing::Test {
protected:
    PlayerShotTest() {
        s.computerFleet = BoardFromPicture(kFleetA.picture);
        s.playerFleet = BoardFromPicture(kPlayerFleet);
    }

    // Fires on the fixture's own state, so shots, turns and sinkings carry over from one call to
    // the next within a test.
    FiringOutcome FireAt(Coord target) { return FirePlayerShot(s, target, display, random); }

    // Member initialisers run before the constructor's body, so the body replaces the fleets of a
    // state that is already set up.
    GameState s = RunningBattle();
    ScriptedRandom random;
    RecordingDisplay display;
};

// One row changes a running battle through arrange, then fires at target. arrange is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct IgnoredClick {
    const char* name;
    void (*arrange)(GameState&);
    Coord target;
    NoShotReason reason;
};

// In the first two rows gameRunning is false; placingFleet is what separates a fleet still being
// laid from a finished game.
const IgnoredClick kIgnoredClicks[] = {
    {"while the fleet is placed",
     [](GameState& s) {
         s.gameRunning = false;
         s.placingFleet = true;
         // NewGame leaves this board as water too. Square (4,2) therefore also looks already fired
         // at, and the row shows that the placement reason takes precedence.
         FillBoard(s.playerShots, kindWater);
     },
     {4, 2}, NoShotReason::FleetBeingLaid},
    {"after the game is over", [](GameState& s) { s.gameRunning = false; }, {4, 2},
     NoShotReason::GameOver},
    {"on the computer's turn", [](GameState& s) { s.playerTurn = false; }, {4, 2},
     NoShotReason::ComputersTurn},
    {"with no square under the crosshair", [](GameState&) {}, kNoSquare, NoShotReason::NoSquare},
    {"on a square already missed", [](GameState& s) { s.playerShots(8, 8).kind = kindWater; }, {8, 8},
     NoShotReason::AlreadyFiredAt},
    {"on a square already hit", [](GameState& s) { s.playerShots(4, 2).kind = kindHit; }, {4, 2},
     NoShotReason::AlreadyFiredAt},
    {"on a sunk ship",
     [](GameState& s) {
         // Squares (1,10) to (3,10) hold a whole three-long ship. Its squares stay marked as hits
         // once it is sunk, so a click on it is refused like one on any other hit.
         for (int x = 1; x <= 3; ++x) s.playerShots(x, 10).kind = kindHit;
         s.computerShipsSunk = 1;
     },
     {2, 10}, NoShotReason::AlreadyFiredAt},
};

TEST_F(PlayerShotTest, AClickThatDoesNotCountChangesNothingAndGivesNoComputerShot) {
    for (const IgnoredClick& c : kIgnoredClicks) {
        SCOPED_TRACE(c.name);
        GameState state = RunningBattle();
        state.computerFleet = s.computerFleet;
        c.arrange(state);
        // Copied after arrange, so that the row's own changes are not counted as effects of the
        // click.
        const GameState before = state;
        RecordingDisplay recorded;
        // Nothing is scripted: if the computer did try to draw a square, Next would throw
        // ScriptExhausted.
        ScriptedRandom noDraws;
        const FiringOutcome outcome = FirePlayerShot(state, c.target, recorded, noDraws);
        EXPECT_EQ(outcome.player.result, ShotResult::NotFired);
        EXPECT_EQ(outcome.notFiredBecause, c.reason);
        EXPECT_EQ(outcome.computer.result, ShotResult::NotFired);
        EXPECT_EQ(ChangedFields(before, state), std::vector<std::string>{});
        EXPECT_EQ(recorded.Calls(), Calls{});
    }
}

TEST_F(PlayerShotTest, AMissShowsWaterAndTheComputerAnswersAtOnce) {
    // The computer fires inside the player's call, so its square must be queued beforehand.
    random.PushSquare(kComputerReply);
    const FiringOutcome outcome = FireAt({8, 8});
    EXPECT_EQ(outcome.player, (Shot{{8, 8}, ShotResult::Miss}));
    EXPECT_EQ(outcome.notFiredBecause, NoShotReason::None);
    EXPECT_EQ(outcome.computer, (Shot{kComputerReply, ShotResult::Miss}));
    EXPECT_EQ(display.Calls(), Then({"DrawWaterTile(Computer,8,8)", "Refresh(Computer)"}, kComputerReplyCalls));
    EXPECT_EQ(s.playerShots.Kind({8, 8}), kindWater);
    EXPECT_EQ(s.computerShots.Kind(kComputerReply), kindWater);
    // The turn has already gone to the computer and come back by the time the call returns.
    EXPECT_TRUE(s.playerTurn);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(PlayerShotTest, AHitExplodesAndIsRecorded) {
    random.PushSquare(kComputerReply);
    // Square (4,2) belongs to the five-long ship, so a single hit sinks nothing and no message is
    // due.
    EXPECT_EQ(FireAt({4, 2}).player, (Shot{{4, 2}, ShotResult::Hit}));
    EXPECT_EQ(display.Calls(), Then({"ShowExplosion(Computer,4,2)", "Refresh(Computer)"}, kComputerReplyCalls));
    EXPECT_EQ(s.playerShots.Kind({4, 2}), kindHit);
    EXPECT_EQ(s.computerShipsSunk, 0);
    EXPECT_EQ(s.messageLines, (MessageLines{"", "", ""}));
    EXPECT_TRUE(s.playerTurn);
}

// earlierHits are marked on the board beforehand and target is the shot that sinks the ship.
// shipDrawn does not depend on the order of the hits.
struct SinkingCase {
    const char* name;
    SquareList earlierHits;
    Coord target;
    Calls shipDrawn;  // left to right, top to bottom
};

// The number after the coordinates is the kind of the ship's cell, 6 for a three-long ship here
// and 5 for the two-long one in the win test.
const Calls kBottomRowShip = {"DrawShipSquare(Computer,1,10,6,normal)", "DrawShipSquare(Computer,2,10,6,normal)",
                              "DrawShipSquare(Computer,3,10,6,normal)"};
const Calls kColumnShip = {"DrawShipSquare(Computer,5,6,6,normal)", "DrawShipSquare(Computer,5,7,6,normal)",
                           "DrawShipSquare(Computer,5,8,6,normal)"};

// With the middle square last, the ship extends to both sides of the shot, so its low end has to
// be found from the target and not taken to be the target or the first hit.
const SinkingCase kSinkings[] = {
    {"hit from left to right", {{1, 10}, {2, 10}}, {3, 10}, kBottomRowShip},
    {"hit from right to left", {{3, 10}, {2, 10}}, {1, 10}, kBottomRowShip},
    {"both ends, then the middle", {{1, 10}, {3, 10}}, {2, 10}, kBottomRowShip},
    {"hit from the bottom up", {{5, 8}, {5, 7}}, {5, 6}, kColumnShip},
    {"both ends of a column, then the middle", {{5, 6}, {5, 8}}, {5, 7}, kColumnShip},
};

TEST_F(PlayerShotTest, ASinkingDrawsTheWholeShipFromItsLowEndAndIsAnnounced) {
    for (const SinkingCase& c : kSinkings) {
        SCOPED_TRACE(c.name);
        // Each case works on its own copy; otherwise the sinkings and hits of one case would carry
        // into the next.
        GameState state = s;
        // Written straight onto the board, these hits cost no turn and no computer shot, and the
        // sunk counter stays at 0 until the shot under test.
        for (const Coord hit : c.earlierHits) state.playerShots(hit).kind = kindHit;
        RecordingDisplay recorded;
        ScriptedRandom reply;
        reply.PushSquare(kComputerReply);

        const FiringOutcome outcome = FirePlayerShot(state, c.target, recorded, reply);
        // The 3 is the length of the sunk ship.
        EXPECT_EQ(outcome.player, (Shot{c.target, ShotResult::Sunk, 3}));
        EXPECT_EQ(outcome.player.message, kPlayerSankShip);
        EXPECT_EQ(outcome.computer, (Shot{kComputerReply, ShotResult::Miss}));
        const std::string explosion = "ShowExplosion(Computer," + std::to_string(c.target.x) + "," +
                                      std::to_string(c.target.y) + ")";
        // The board is refreshed once after the ship is drawn and again after the message; the
        // computer's drawing starts after both.
        const Calls expected = Then(Then(Then({explosion}, c.shipDrawn),
                                         {"Refresh(Computer)", kSankMessage, "Refresh(Computer)"}),
                                    kComputerReplyCalls);
        EXPECT_EQ(recorded.Calls(), expected);
        EXPECT_EQ(state.computerShipsSunk, 1);
        EXPECT_TRUE(state.gameRunning);
        EXPECT_TRUE(state.playerTurn);
    }
}

// One shot from the win: four ships are counted as sunk and half of the fifth is hit. The four
// have no hits marked on the board, so the win depends on the counter going from 4 to 5.
class PlayerWinTest : public PlayerShotTest {
protected:
    PlayerWinTest() {
        s.computerShipsSunk = 4;
        s.playerShots(10, 9).kind = kindHit;  // the two-long ship, the last afloat
    }
};

TEST_F(PlayerWinTest, TheFifthSinkingOnlyAnnouncesTheWinAndTheComputerTakesNoTurn) {
    // No square is scripted for the computer, so an answer from it would throw as well as fail the
    // checks below.
    const FiringOutcome outcome = FireAt({10, 10});
    // The last sinking is reported as Won in place of Sunk, still with the ship's length, 2.
    EXPECT_EQ(outcome.player, (Shot{{10, 10}, ShotResult::Won, 2}));
    EXPECT_EQ(outcome.player.message, kPlayerWins);
    EXPECT_TRUE(outcome.PlayerWon());
    EXPECT_EQ(outcome.computer.result, ShotResult::NotFired);
    EXPECT_EQ(display.Calls(),
              (Calls{"ShowExplosion(Computer,10,10)", "DrawShipSquare(Computer,10,9,5,normal)",
                     "DrawShipSquare(Computer,10,10,5,normal)", "Refresh(Computer)", kWinMessage,
                     "Refresh(Computer)"}));
    EXPECT_EQ(s.messageLines, (MessageLines{"Proficiat, u hebt gewonnen.  ", "", ""}));
    EXPECT_EQ(s.computerShipsSunk, 5);
    EXPECT_FALSE(s.gameRunning);
    EXPECT_FALSE(s.playerTurn);
    // The computer's board is still wholly unknown, which confirms that it did not fire.
    EXPECT_EQ(PictureOf(s.computerShots), PictureOf(FilledBoard(kindUnknown)));
}

TEST_F(PlayerWinTest, AfterTheWinClicksFireNothing) {
    ASSERT_TRUE(FireAt({10, 10}).PlayerWon());
    // The win leaves playerTurn false. Setting it to true rules out the turn as the cause of the
    // refusal.
    s.playerTurn = true;  // even were it the player's turn again
    const GameState before = s;
    display.Forget();
    // One square is water and the other a ship, and neither has been fired at, so the end of the
    // game is the reason left for refusing them.
    for (const Coord target : {Coord{8, 8}, Coord{4, 2}}) {
        SCOPED_TRACE(testing::PrintToString(target));
        EXPECT_EQ(FireAt(target).notFiredBecause, NoShotReason::GameOver);
    }
    EXPECT_EQ(ChangedFields(before, s), std::vector<std::string>{});
    EXPECT_EQ(display.Calls(), Calls{});
}

}  // namespace
}  // namespace seawrangler
