// A new game and the player's placement up to the battle: the order of the
// drawing and of the draws, and what each step sets or leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BattleState.h"
#include "BoardPicture.h"
#include "FleetChecks.h"
#include "RecordingDisplay.h"
#include "ScriptedFleets.h"
#include "ScriptedRandom.h"
#include "TestPrinting.h"
#include "game/Game.h"

namespace seawrangler {
namespace {

using Calls = std::vector<std::string>;

// The display records each call as text, and tests compare the whole list, so an extra, missing or
// reordered call fails. In ShowMessages the three message lines are joined by bars, newest first:
// the new text with its two trailing spaces, then two empty lines.
const Calls kNewGameCalls = {
    "DrawEmptyBoard(User,1)", "DrawEmptyBoard(Computer,3)", "DrawBoard(Computer,1)",
    "ClearMessagePanel()",    "ShowMessages(Game Started  ||)",
};
// Two calls, the computer's board first. When the computer opens the battle its shot is recorded
// straight after them, from index 2 on.
const Calls kBattleStartCalls = {"DrawBoard(Computer,3)", "DrawBoard(User,3)"};

// The computer begins on a draw up to and including 0.5, the player above it. These two values lie
// well clear of that border, which has a test of its own.
constexpr float kComputerFirst = 0.25f;
constexpr float kPlayerFirst = 0.75f;

class GameTest : public testing::Test {
protected:
    // The draws must be queued before NewGame, which takes them in this order: the computer's
    // fleet, then the first player. The calls NewGame makes stay in the display, so a test
    // interested only in later ones calls Forget afterwards.
    void StartGame(const ScriptedFleet& fleet, float firstPlayerDraw) {
        fleet.PushDraws(random);
        random.Push(firstPlayerDraw);
        game.NewGame();
    }

    void PlacePlayerFleet() { lastPlacement = LayFleet(game, BoardFromPicture(kPlayerFleet)); }

    // What was drawn after the player's ships, each square of which is drawn
    // as it is laid.
    Calls CallsAfterTheFleet() const {
        // The squares are counted off from the front of the record, so this holds only if
        // display.Forget() ran between StartGame and PlacePlayerFleet. With ships of 5, 4, 3, 3
        // and 2 squares, the first 17 calls are skipped.
        const Calls& calls = display.Calls();
        EXPECT_GE(calls.size(), std::size_t{kFleetSquares});
        // EXPECT_GE reports a short record but lets the function go on, so the minimum keeps the
        // iterator from passing the end; the result is then an empty list.
        return {calls.begin() + std::min(calls.size(), std::size_t{kFleetSquares}), calls.end()};
    }

    ScriptedRandom random;
    RecordingDisplay display;
    Game game{random, display};
    PlacementOutcome lastPlacement;  // what laying the last ship did
    // A reference to the game's live state, so each check sees the latest step. A test that
    // compares with an earlier moment has to copy the state first.
    const GameState& s = game.State();
};

TEST_F(GameTest, NewGameDrawsBothBoardsThenTheWaterThenTheMessage) {
    StartGame(kFleetA, kPlayerFirst);
    EXPECT_EQ(display.Calls(), kNewGameCalls);
}

// The first-player draw follows the fleet's fifteen: drawn any earlier, the
// fleet would come out different.
TEST_F(GameTest, TheFirstShooterIsDrawnRightAfterTheFleet) {
    struct Case {
        const char* name;
        float draw;
        bool playerTurn;
    };
    // The nextafter values are the floats directly beside 0.5. As 0.5 itself gives the computer
    // the turn and the very next float gives it to the player, the comparison has to be strictly
    // greater than a half.
    const Case cases[] = {
        {"zero: the computer", 0.0f, false},
        {"just under a half: the computer", std::nextafter(0.5f, 0.0f), false},
        {"exactly a half: the computer", 0.5f, false},
        {"just over a half: the player", std::nextafter(0.5f, 1.0f), true},
        {"near one: the player", 0.99f, true},
    };
    // Each case has its own script, display and game, so a draw left over from one case cannot
    // shift the draws of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom scripted;
        RecordingDisplay recorded;
        Game fresh(scripted, recorded);
        kFleetA.PushDraws(scripted);
        scripted.Push(c.draw);
        fresh.NewGame();
        EXPECT_EQ(fresh.State().playerTurn, c.playerTurn);
        EXPECT_EQ(PictureOf(fresh.State().computerFleet), PictureOf(kFleetA.picture));
        // Nothing left over means that exactly one draw after the fleet's decides who begins.
        EXPECT_EQ(scripted.Remaining(), 0u);
    }
}

// Every variable given a value that NewGame does not leave, to see which it
// sets and which it keeps.
GameState MidBattleState() {
    GameState d;
    d.messageLines = {"c  ", "b  ", "a  "};
    d.shipsPlaced = 5;
    d.placingLength = 2;
    d.placingFleet = false;
    d.placingKind = kindShip2;
    d.aiHit = {8, 8};
    d.aiTargeting = true;
    d.aiDirection = Direction::Right;
    d.gameRunning = true;
    // This works together with the kComputerFirst draw in the test below, which leaves the turn
    // false. With a player-first draw the turn would stay true and would not be listed as changed.
    d.playerTurn = true;
    d.playerShipsSunk = 3;
    d.computerShipsSunk = 4;
    d.longestAfloat = 2;
    d.playerAfloat = {false, false, true, false, true};
    d.computerFleet = BoardFromPicture(kFleetB.picture);
    d.computerFleet(10, 1) = Cell{kindShip5, true, 5, 1};  // water in kFleetA
    d.playerFleet = BoardFromPicture(kPlayerFleet);
    // A new game leaves water on the player's shots and unknown on the computer's, so each board
    // is filled here with a different kind.
    d.playerShots = FilledBoard(kindHit);
    d.computerShots = FilledBoard(kindWater);
    return d;
}

TEST_F(GameTest, NewGameSetsItsVariablesAndKeepsAiHit) {
    const GameState before = MidBattleState();
    // This constructor starts the game from a given state instead of a blank one. The separate
    // copy, before, stays as it was and serves for the comparison after NewGame.
    Game resumed(random, display, before);
    kFleetA.PushDraws(random);
    random.Push(kComputerFirst);
    resumed.NewGame();
    const GameState& after = resumed.State();

    // In declaration order; aiHit is missing: it is kept.
    const std::vector<std::string> set = {
        "messageLines", "shipsPlaced",     "placingLength",     "placingFleet",
        "placingKind",  "aiTargeting",     "aiDirection",       "gameRunning",
        "playerTurn",   "playerShipsSunk", "computerShipsSunk", "longestAfloat",
        "playerAfloat", "computerFleet",   "playerFleet",       "playerShots",
        "computerShots",
    };
    EXPECT_EQ(ChangedFields(before, after), set);

    EXPECT_EQ(after.messageLines, (MessageLines{"Game Started  ", "", ""}));
    EXPECT_EQ(after.shipsPlaced, 0);
    EXPECT_EQ(after.placingLength, 5);
    EXPECT_TRUE(after.placingFleet);
    EXPECT_EQ(after.placingKind, kindShip5);
    EXPECT_FALSE(after.aiTargeting);
    EXPECT_EQ(after.aiDirection, Direction::None);
    EXPECT_FALSE(after.gameRunning);
    EXPECT_FALSE(after.playerTurn);
    EXPECT_EQ(after.playerShipsSunk, 0);
    EXPECT_EQ(after.computerShipsSunk, 0);
    EXPECT_EQ(after.longestAfloat, 5);
    EXPECT_EQ(after.playerAfloat, (std::array<bool, kFleetSize>{true, true, true, true, true}));
    EXPECT_EQ(PictureOf(after.computerFleet), PictureOf(kFleetA.picture));
    // The old fleet's ship fields do not show through on the new fleet's water.
    EXPECT_EQ(after.computerFleet(10, 1), (Cell{kindWater, false, 0, 0}));
    EXPECT_EQ(PictureOf(after.playerFleet), PictureOf(FilledBoard(kindWater)));
    EXPECT_EQ(PictureOf(after.playerShots), PictureOf(FilledBoard(kindWater)));
    EXPECT_EQ(PictureOf(after.computerShots), PictureOf(FilledBoard(kindUnknown)));
}

// The last two fields of each cell hold its own x and y, so a field that was reset or moved to
// another square would show. It follows that FillBoard alone does not remove an old fleet's ship
// fields from a board.
TEST(FillBoard, ChangesTheKindAndNothingElse) {
    Board board;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) board(x, y) = Cell{kindShip3, true, x, y};
    }
    FillBoard(board, kindUnknown);
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) EXPECT_EQ(board(x, y), (Cell{kindUnknown, true, x, y}));
    }
}

// After the kind and the ship flag, a cell holds the ship's length and its number in the fleet's
// order. The two three-long ships have the same kind and length, and only the numbers 3 and 4 tell
// them apart.
TEST_F(GameTest, AfterANewGameOnlyTheComputersShipsCarryShipFields) {
    StartGame(kFleetA, kPlayerFirst);
    EXPECT_EQ(s.computerFleet(2, 2), (Cell{kindShip5, true, 5, 1}));
    EXPECT_EQ(s.computerFleet(9, 6), (Cell{kindShip4, true, 4, 2}));
    EXPECT_EQ(s.computerFleet(3, 10), (Cell{kindShip3, true, 3, 3}));
    EXPECT_EQ(s.computerFleet(5, 6), (Cell{kindShip3, true, 3, 4}));
    EXPECT_EQ(s.computerFleet(10, 9), (Cell{kindShip2, true, 2, 5}));
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            SCOPED_TRACE(testing::PrintToString(Coord{x, y}));
            EXPECT_EQ(s.playerFleet(x, y), (Cell{kindWater, false, 0, 0}));
            EXPECT_EQ(s.playerShots(x, y), (Cell{kindWater, false, 0, 0}));
            EXPECT_EQ(s.computerShots(x, y), (Cell{kindUnknown, false, 0, 0}));
        }
    }
}

// The drawing of a ship laid from anchor: a call a square, from the anchor
// on, each finding the ship's kind on its square.
Calls ShipDrawing(Coord anchor, Direction heading, int length, CellKind kind) {
    // Any heading but Right is taken as Down, which is enough for a fleet laid from top or left
    // ends. From (5, 2) to the right with length 4 the squares are (5, 2), (6, 2), (7, 2) and (8,
    // 2).
    const bool across = heading == Direction::Right;
    Calls calls;
    for (int i = 0; i < length; ++i) {
        const Coord square{anchor.x + (across ? i : 0), anchor.y + (across ? 0 : i)};
        calls.push_back("DrawShipSquare(User," + std::to_string(square.x) + "," +
                        std::to_string(square.y) + "," + std::to_string(kind) + ",normal)");
    }
    return calls;
}

TEST_F(GameTest, EachLaidShipIsDrawnAndSetsUpTheNextUntilTheBattle) {
    StartGame(kFleetA, kPlayerFirst);
    struct Step {  // the ships of kPlayerFleet in the fleet's order
        Coord anchor;
        Direction heading;
        int placingLength;  // after it
        CellKind placingKind;
    };
    const Step steps[] = {
        {{1, 1}, Direction::Down, 4, kindShip4},
        {{5, 2}, Direction::Right, 3, kindShip3},
        {{9, 4}, Direction::Down, 3, kindShip3},
        {{3, 7}, Direction::Right, 2, kindShip2},
    };
    int placed = 0;
    for (const Step& step : steps) {
        const Calls drawing =
            ShipDrawing(step.anchor, step.heading, s.placingLength, s.placingKind);
        display.Forget();
        const PlacementOutcome outcome = game.PlaceShip(step.anchor, step.heading);
        EXPECT_TRUE(outcome.laid);
        EXPECT_EQ(outcome.ship.front(), step.anchor);
        EXPECT_FALSE(outcome.battleBegan);
        ++placed;
        SCOPED_TRACE(testing::Message() << placed << " ships placed");
        EXPECT_EQ(display.Calls(), drawing);
        EXPECT_EQ(s.shipsPlaced, placed);
        EXPECT_EQ(s.placingLength, step.placingLength);
        EXPECT_EQ(s.placingKind, step.placingKind);
        EXPECT_TRUE(s.placingFleet);
        EXPECT_FALSE(s.gameRunning);
    }

    display.Forget();
    const PlacementOutcome last = game.PlaceShip({7, 9}, Direction::Right);
    EXPECT_EQ(last.ship, (SquareList{{7, 9}, {8, 9}}));
    EXPECT_TRUE(last.battleBegan);
    EXPECT_EQ(last.computerOpening.result, ShotResult::NotFired) << "the player fires first";
    Calls lastShipThenBattle = ShipDrawing({7, 9}, Direction::Right, 2, kindShip2);
    lastShipThenBattle.insert(lastShipThenBattle.end(), kBattleStartCalls.begin(),
                              kBattleStartCalls.end());
    EXPECT_EQ(display.Calls(), lastShipThenBattle);
    EXPECT_EQ(PictureOf(s.playerFleet), PictureOf(BoardFromPicture(kPlayerFleet)));
    EXPECT_EQ(s.shipsPlaced, 5);
    EXPECT_EQ(s.placingLength, 2);
    EXPECT_EQ(s.placingKind, kindShip2);
    EXPECT_FALSE(s.placingFleet);
    EXPECT_TRUE(s.gameRunning);
}

// A ship the rule does not allow is not laid: nothing changes and nothing is
// drawn.
TEST_F(GameTest, AShipTheRuleDoesNotAllowIsNotLaid) {
    StartGame(kFleetA, kPlayerFirst);
    ASSERT_TRUE(game.PlaceShip({1, 1}, Direction::Down).laid);  // the five-long ship in column A
    struct Case {
        const char* name;
        Coord anchor;
        Direction heading;
    };
    const Case cases[] = {
        {"running off the board", {8, 4}, Direction::Right},
        {"from off the board", {0, 4}, Direction::Right},
        {"across the first ship", {1, 3}, Direction::Right},
        {"along its side", {2, 2}, Direction::Down},
        {"against its end", {1, 6}, Direction::Down},
        {"in no direction", {5, 5}, Direction::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameState before = s;
        display.Forget();
        EXPECT_FALSE(game.PlaceShip(c.anchor, c.heading).laid);
        EXPECT_EQ(ChangedFields(before, s), std::vector<std::string>{});
        EXPECT_EQ(display.Calls(), Calls{});
    }
}

// The arrows the window draws come from here: the rule asked of each heading
// with the ship now being placed.
TEST_F(GameTest, TheHeadingsThatFitAreTheRulesForTheShipBeingPlaced) {
    StartGame(kFleetA, kPlayerFirst);
    using Fits = std::array<bool, 4>;  // left, up, right, down
    EXPECT_EQ(game.HeadingsThatFit({1, 1}), (Fits{false, false, true, true}));
    EXPECT_EQ(game.HeadingsThatFit({10, 10}), (Fits{true, true, false, false}));
    EXPECT_EQ(game.HeadingsThatFit({5, 5}), (Fits{true, true, true, true}));
    ASSERT_TRUE(game.PlaceShip({1, 1}, Direction::Down).laid);  // the five-long ship in column A
    // The four-long ship now: A6 lies against the first ship's end, B3 beside it.
    EXPECT_EQ(game.HeadingsThatFit({1, 6}), (Fits{false, false, false, false}));
    EXPECT_EQ(game.HeadingsThatFit({2, 3}), (Fits{false, false, false, false}));
    EXPECT_EQ(game.HeadingsThatFit({3, 3}), (Fits{false, false, true, true}));
}

TEST_F(GameTest, OnceTheFleetIsLaidNoShipIsLaid) {
    StartGame(kFleetA, kPlayerFirst);
    PlacePlayerFleet();
    const GameState before = s;
    display.Forget();
    EXPECT_FALSE(game.PlaceShip({1, 10}, Direction::Right).laid);  // open water, and room
    EXPECT_EQ(ChangedFields(before, s), std::vector<std::string>{});
    EXPECT_EQ(display.Calls(), Calls{});
}

TEST_F(GameTest, WhenThePlayerBeginsTheBattleStartsWithBothBoardsUnknownAndNoShot) {
    StartGame(kFleetA, kPlayerFirst);
    display.Forget();
    PlacePlayerFleet();
    EXPECT_EQ(CallsAfterTheFleet(), kBattleStartCalls);
    // While the fleet is being placed this board holds water; the start of the battle turns it to
    // unknown. The computer's shots board is unknown from the new game on.
    EXPECT_EQ(PictureOf(s.playerShots), PictureOf(FilledBoard(kindUnknown)));
    EXPECT_EQ(PictureOf(s.computerShots), PictureOf(FilledBoard(kindUnknown)));
    EXPECT_TRUE(s.playerTurn);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(GameTest, WhenTheComputerBeginsItFiresInsideTheLastPlacement) {
    StartGame(kFleetA, kComputerFirst);
    display.Forget();
    random.PushSquare({7, 5});  // water on the player's board
    PlacePlayerFleet();
    EXPECT_EQ(lastPlacement.computerOpening, (Shot{{7, 5}, ShotResult::Miss}));
    EXPECT_TRUE(lastPlacement.battleBegan);
    Calls expected = kBattleStartCalls;
    expected.insert(expected.end(), {"DrawWaterTile(User,7,5)", "Refresh(User)"});
    EXPECT_EQ(CallsAfterTheFleet(), expected);
    EXPECT_EQ(s.computerShots.Kind({7, 5}), kindWater);
    EXPECT_TRUE(s.playerTurn);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(GameTest, ANewGameInTheBattleDiscardsEverything) {
    StartGame(kFleetA, kComputerFirst);
    random.PushSquare({1, 3});  // the computer opens with a hit on the five-long ship
    PlacePlayerFleet();
    ASSERT_TRUE(s.aiTargeting);
    random.PushDirection(Direction::Down);  // the computer will probe below its hit
    // The player hits the computer's five-long ship.
    ASSERT_EQ(game.FireAtComputer({3, 2}).player.result, ShotResult::Hit);
    ASSERT_EQ(s.computerShots.Kind({1, 4}), kindHit);

    display.Forget();
    StartGame(kFleetB, kPlayerFirst);
    EXPECT_EQ(display.Calls(), kNewGameCalls);
    EXPECT_EQ(s.messageLines, (MessageLines{"Game Started  ", "", ""}));
    EXPECT_EQ(PictureOf(s.computerFleet), PictureOf(kFleetB.picture));
    EXPECT_EQ(PictureOf(s.playerFleet), PictureOf(FilledBoard(kindWater)));
    EXPECT_EQ(PictureOf(s.playerShots), PictureOf(FilledBoard(kindWater)));
    EXPECT_EQ(PictureOf(s.computerShots), PictureOf(FilledBoard(kindUnknown)));
    EXPECT_FALSE(s.gameRunning);
    EXPECT_TRUE(s.placingFleet);
    EXPECT_FALSE(s.aiTargeting);
    EXPECT_EQ(random.Remaining(), 0u);
}

// Had the computer gone on probing, its first shot would take one direction
// draw and land next to the old hit.
TEST_F(GameTest, ANewGameWhileTheComputerIsTargetingBeginsHunting) {
    StartGame(kFleetA, kComputerFirst);
    random.PushSquare({1, 3});
    PlacePlayerFleet();
    ASSERT_TRUE(s.aiTargeting);

    StartGame(kFleetB, kComputerFirst);
    random.PushSquare({7, 5});
    display.Forget();
    PlacePlayerFleet();
    // Index 2 is the first call after the two that start the battle. If the record is too short,
    // at() throws instead of reading past the end.
    EXPECT_EQ(CallsAfterTheFleet().at(2), "DrawWaterTile(User,7,5)");
    EXPECT_EQ(random.Remaining(), 0u);
}

}  // namespace
}  // namespace seawrangler
