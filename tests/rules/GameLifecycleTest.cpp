// A new game and the placement counter up to the battle: the order of the
// drawing and of the draws, and what each step sets or leaves alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BattleState.h"
#include "BoardPicture.h"
#include "RecordingDisplay.h"
#include "ScriptedFleets.h"
#include "ScriptedRandom.h"
#include "TestPrinting.h"
#include "game/Game.h"

namespace seawrangler {
namespace {

using Calls = std::vector<std::string>;

const Calls kNewGameCalls = {
    "DrawEmptyBoard(User,1)", "DrawEmptyBoard(Computer,3)", "DrawBoard(Computer,1)",
    "ClearMessagePanel()",    "ShowMessages(Game Started  ||)",
};
const Calls kBattleStartCalls = {"DrawBoard(Computer,3)", "DrawBoard(User,3)"};

constexpr float kComputerFirst = 0.25f;
constexpr float kPlayerFirst = 0.75f;

class GameTest : public testing::Test {
protected:
    void StartGame(const ScriptedFleet& fleet, float firstPlayerDraw) {
        fleet.PushDraws(random);
        random.Push(firstPlayerDraw);
        game.NewGame();
    }

    // The player's placement writes the ships and calls AdvancePlacement
    // once after each.
    void PlacePlayerFleet() {
        const Board fleet = BoardFromPicture(kPlayerFleet);
        for (int y = 1; y <= kBoardSize; ++y) {
            for (int x = 1; x <= kBoardSize; ++x) game.State().playerFleet(x, y).kind = fleet(x, y).kind;
        }
        for (int ship = 0; ship < kFleetSize; ++ship) game.AdvancePlacement();
    }

    ScriptedRandom random;
    RecordingDisplay display;
    Game game{random, display};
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
    const Case cases[] = {
        {"zero: the computer", 0.0f, false},
        {"just under a half: the computer", std::nextafter(0.5f, 0.0f), false},
        {"exactly a half: the computer", 0.5f, false},
        {"just over a half: the player", std::nextafter(0.5f, 1.0f), true},
        {"near one: the player", 0.99f, true},
    };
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
        EXPECT_EQ(scripted.Remaining(), 0u);
    }
}

// Every variable given a value that NewGame does not leave, to see which it
// sets and which it keeps.
GameState MidBattleState() {
    GameState d;
    d.messageLines = {"c  ", "b  ", "a  "};
    d.userButtonDown = true;
    d.userPointerSquare = {3, 4};
    d.userMarkShown = true;
    d.computerButtonDown = true;
    d.computerPointerSquare = {6, 7};
    d.computerMarkShown = true;
    d.anchorSquare = {2, 9};
    d.shipsPlaced = 5;
    d.headingFits = {true, false, true, true};
    d.anchorChosen = true;
    d.placingLength = 2;
    d.placingFleet = false;
    d.placingKind = kindShip2;
    d.aiHit = {8, 8};
    d.aiTargeting = true;
    d.aiDirection = Direction::Right;
    d.gameRunning = true;
    d.playerTurn = true;
    d.playerShipsSunk = 3;
    d.computerShipsSunk = 4;
    d.longestAfloat = 2;
    d.playerAfloat = {false, false, true, false, true};
    d.computerFleet = BoardFromPicture(kFleetB.picture);
    d.computerFleet(10, 1) = Cell{kindShip5, true, 5, 1};  // water in kFleetA
    d.playerFleet = BoardFromPicture(kPlayerFleet);
    d.playerShots = FilledBoard(kindHit);
    d.computerShots = FilledBoard(kindWater);
    return d;
}

TEST_F(GameTest, NewGameSetsItsVariablesAndKeepsThePointerMarksAnchorAndAiHit) {
    game.State() = MidBattleState();
    const GameState before = s;
    StartGame(kFleetA, kComputerFirst);

    // In declaration order; the pointer and mark state, the button flags,
    // anchorSquare, headingFits and aiHit are missing: they are kept.
    const std::vector<std::string> set = {
        "messageLines",  "shipsPlaced",  "anchorChosen", "placingLength",   "placingFleet",
        "placingKind",   "aiTargeting",  "aiDirection",  "gameRunning",     "playerTurn",
        "playerShipsSunk", "computerShipsSunk", "longestAfloat", "playerAfloat",
        "computerFleet", "playerFleet",  "playerShots",  "computerShots",
    };
    EXPECT_EQ(ChangedFields(before, s), set);

    EXPECT_EQ(s.messageLines, (MessageLines{"Game Started  ", "", ""}));
    EXPECT_EQ(s.shipsPlaced, 0);
    EXPECT_FALSE(s.anchorChosen);
    EXPECT_EQ(s.placingLength, 5);
    EXPECT_TRUE(s.placingFleet);
    EXPECT_EQ(s.placingKind, kindShip5);
    EXPECT_FALSE(s.aiTargeting);
    EXPECT_EQ(s.aiDirection, Direction::None);
    EXPECT_FALSE(s.gameRunning);
    EXPECT_FALSE(s.playerTurn);
    EXPECT_EQ(s.playerShipsSunk, 0);
    EXPECT_EQ(s.computerShipsSunk, 0);
    EXPECT_EQ(s.longestAfloat, 5);
    EXPECT_EQ(s.playerAfloat, (std::array<bool, kFleetSize>{true, true, true, true, true}));
    EXPECT_EQ(PictureOf(s.computerFleet), PictureOf(kFleetA.picture));
    // The old fleet's ship fields do not show through on the new fleet's water.
    EXPECT_EQ(s.computerFleet(10, 1), (Cell{kindWater, false, 0, 0}));
    EXPECT_EQ(PictureOf(s.playerFleet), PictureOf(FilledBoard(kindWater)));
    EXPECT_EQ(PictureOf(s.playerShots), PictureOf(FilledBoard(kindWater)));
    EXPECT_EQ(PictureOf(s.computerShots), PictureOf(FilledBoard(kindUnknown)));
}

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

TEST_F(GameTest, EachPlacedShipSetsUpTheNextUntilTheBattle) {
    StartGame(kFleetA, kPlayerFirst);
    display.Forget();
    struct Step {
        int placingLength;
        CellKind placingKind;
    };
    const Step steps[] = {{4, kindShip4}, {3, kindShip3}, {3, kindShip3}, {2, kindShip2}};
    int placed = 0;
    for (const Step& step : steps) {
        game.AdvancePlacement();
        ++placed;
        SCOPED_TRACE(testing::Message() << placed << " ships placed");
        EXPECT_EQ(s.shipsPlaced, placed);
        EXPECT_EQ(s.placingLength, step.placingLength);
        EXPECT_EQ(s.placingKind, step.placingKind);
        EXPECT_TRUE(s.placingFleet);
        EXPECT_FALSE(s.gameRunning);
    }
    EXPECT_TRUE(display.Calls().empty());

    game.AdvancePlacement();
    EXPECT_EQ(s.shipsPlaced, 5);
    EXPECT_EQ(s.placingLength, 2);
    EXPECT_EQ(s.placingKind, kindShip2);
    EXPECT_FALSE(s.placingFleet);
    EXPECT_TRUE(s.gameRunning);
}

TEST_F(GameTest, WhenThePlayerBeginsTheBattleStartsWithBothBoardsUnknownAndNoShot) {
    StartGame(kFleetA, kPlayerFirst);
    display.Forget();
    PlacePlayerFleet();
    EXPECT_EQ(display.Calls(), kBattleStartCalls);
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
    Calls expected = kBattleStartCalls;
    expected.insert(expected.end(), {"DrawWaterTile(User,7,5)", "Refresh(User)"});
    EXPECT_EQ(display.Calls(), expected);
    EXPECT_EQ(s.computerShots.Kind({7, 5}), kindWater);
    EXPECT_TRUE(s.playerTurn);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(GameTest, ANewGameInTheBattleDiscardsEverything) {
    StartGame(kFleetA, kComputerFirst);
    random.PushSquare({1, 3});  // the computer opens with a hit on the five-long ship
    PlacePlayerFleet();
    ASSERT_TRUE(s.aiTargeting);
    game.State().computerPointerSquare = {3, 2};  // the player hits the computer's five-long ship
    random.PushDirection(Direction::Down);        // and the computer probes below its hit
    ASSERT_EQ(game.FireAtComputer(), ShotResult::Hit);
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
    EXPECT_EQ(display.Calls().at(2), "DrawWaterTile(User,7,5)");
    EXPECT_EQ(random.Remaining(), 0u);
}

}  // namespace
}  // namespace seawrangler
