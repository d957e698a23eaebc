// Boards that break the placement rule, and targeting states no rule-abiding
// game reaches: the computer's turn must still end, stay on the board, and
// fire at a square it has not fired at, or fire nothing when none is left.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "BattleState.h"
#include "BoardPicture.h"
#include "RecordingDisplay.h"
#include "ScriptedRandom.h"
#include "TestPrinting.h"
#include "battle/ComputerPlayer.h"

namespace seawrangler {
namespace {

constexpr int kSquares = kBoardSize * kBoardSize;

int UnknownSquares(const Board& shots) {
    int unknown = 0;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) unknown += shots(x, y).kind == kindUnknown;
    }
    return unknown;
}

int ShotsDrawn(const RecordingDisplay& display) {
    int drawn = 0;
    for (const std::string& call : display.Calls()) {
        drawn += call.rfind("DrawWaterTile(User,", 0) == 0 || call.rfind("DrawShipSquare(User,", 0) == 0;
    }
    return drawn;
}

// One turn, checked: one shot at a square not fired at before, drawn once
// and recorded, or no shot at all when every square is known.
Shot ExpectOneFairShot(GameState& s, RandomSource& random) {
    const Board before = s.computerShots;
    RecordingDisplay display;
    const Shot shot = ComputerTurn(s, display, random);
    EXPECT_TRUE(s.playerTurn);
    if (UnknownSquares(before) == 0) {
        EXPECT_EQ(shot.result, ShotResult::NotFired);
        EXPECT_EQ(display.Calls(), std::vector<std::string>{});
        EXPECT_EQ(PictureOf(s.computerShots), PictureOf(before));
        return shot;
    }
    EXPECT_NE(shot.result, ShotResult::NotFired);
    if (!OnBoard(shot.square)) {
        ADD_FAILURE() << "fired off the board at " << testing::PrintToString(shot.square);
        return shot;
    }
    EXPECT_EQ(before(shot.square).kind, kindUnknown) << "fired again at " << testing::PrintToString(shot.square);
    EXPECT_NE(s.computerShots(shot.square).kind, kindUnknown);
    EXPECT_EQ(ShotsDrawn(display), 1);
    return shot;
}

// Each turn gets the four directions and then every square, so whatever the
// turn may legitimately take is in its script; a turn that draws past that
// would draw for ever, and the script throws.
void ScriptOneTurn(ScriptedRandom& random) {
    random.DropRest();
    for (const Direction d : kAllDirections) random.PushDirection(d);
    random.PushEverySquare();
}

// Plays until the game ends or nothing is left to fire at; every square can
// be fired at once, so that takes at most one turn a square and one more.
void PlayToTheEnd(GameState& s) {
    ScriptedRandom random;
    for (int turn = 0; turn <= kSquares; ++turn) {
        if (!s.gameRunning) return;
        ScriptOneTurn(random);
        const Shot shot = ExpectOneFairShot(s, random);
        if (testing::Test::HasFailure() || shot.result == ShotResult::NotFired) return;
    }
    ADD_FAILURE() << "more turns than squares";
}

struct BrokenCase {
    const char* name;
    BoardRows fleet;
    BoardRows shots;
    bool targeting;
    Coord aiHit;
    Direction direction;
    int longestAfloat;
};

const BoardRows kAllUnknown = {
    "??????????", "??????????", "??????????", "??????????", "??????????",
    "??????????", "??????????", "??????????", "??????????", "??????????",
};

const BrokenCase kBrokenCases[] = {
    {"ships touching end to end and side by side",
     {"5555544443", "333.......", "22.2......", "..........", "...55555..",
      "...4444...", "..........", "....33....", "....33....", ".........."},
     kAllUnknown, false, {0, 0}, Direction::None, 5},
    {"a line of hits from edge to edge",
     {"..........", "..........", "..........", "..........", "5555544444",
      "..........", "..........", "..........", "..........", ".........."},
     {"??????????", "??????????", "??????????", "??????????", "xxxxxxxxxx",
      "??????????", "??????????", "??????????", "??????????", "??????????"},
     true, {10, 5}, Direction::Right, 5},
    {"the same line followed the other way",
     {"..........", "..........", "..........", "..........", "5555544444",
      "..........", "..........", "..........", "..........", ".........."},
     {"??????????", "??????????", "??????????", "??????????", "xxxxxxxxxx",
      "??????????", "??????????", "??????????", "??????????", "??????????"},
     true, {1, 5}, Direction::Left, 5},
    {"a far-end miss with the line running to the edge behind it",
     {"..........", "..........", "..........", "..........", "555.......",
      "..........", "..........", "..........", "..........", ".........."},
     {"??????????", "??????????", "??????????", "??????????", "xxx???????",
      "??????????", "??????????", "??????????", "??????????", "??????????"},
     true, {3, 5}, Direction::Right, 5},
    {"a probe with every neighbour known",
     {"..........", "..........", "..........", "..........", "....3.....",
      "....3.....", "....3.....", "..........", "..........", ".........."},
     {"??????????", "??????????", "??????????", "????.?????", "???.x.????",
      "????.?????", "??????????", "??????????", "??????????", "??????????"},
     true, {5, 5}, Direction::None, 5},
    {"a line of hits on open water",
     {"..........", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", "..........", ".........."},
     {"??????????", "??????????", "??????????", "??????????", "???xx.????",
      "??????????", "??????????", "??????????", "??????????", "??????????"},
     true, {5, 5}, Direction::Right, 5},
    {"every unknown square walled off from the 5-long",
     {"..........", "..33......", "..........", "..........", "..........",
      "..........", "..........", "..........", "..........", ".........."},
     {"??.??.??.?", "xxxxxxxxxx", "??.??.??.?", "xxxxxxxxxx", "??.??.??.?",
      "xxxxxxxxxx", "??.??.??.?", "xxxxxxxxxx", "??.??.??.?", "xxxxxxxxxx"},
     false, {0, 0}, Direction::None, 5},
    {"targeting from the square the window opens with",
     {"5.........", "5.........", "5.........", "5.........", "5.........",
      "..........", "..........", "..........", "..........", ".........."},
     kAllUnknown, true, {0, 0}, Direction::None, 5},
    {"following from off the board",
     {"5.........", "5.........", "5.........", "5.........", "5.........",
      "..........", "..........", "..........", "..........", ".........."},
     kAllUnknown, true, {0, 0}, Direction::Right, 5},
    {"the whole board one ship",
     {"5555555555", "5555555555", "5555555555", "5555555555", "5555555555",
      "5555555555", "5555555555", "5555555555", "5555555555", "5555555555"},
     kAllUnknown, false, {0, 0}, Direction::None, 5},
};

TEST(BrokenBoards, TheComputerAlwaysFiresFairlyAndEnds) {
    for (const BrokenCase& c : kBrokenCases) {
        SCOPED_TRACE(c.name);
        GameState s = RunningBattle();
        s.playerFleet = BoardFromPicture(c.fleet);
        s.computerShots = BoardFromPicture(c.shots);
        s.aiTargeting = c.targeting;
        s.aiHit = c.aiHit;
        s.aiDirection = c.direction;
        s.longestAfloat = c.longestAfloat;
        PlayToTheEnd(s);
    }
}

// The square behind the line's other end is taken to be the ship's without a
// look; on a board where the line lies on water it is drawn as water all the
// same, and nothing sinks.
TEST(BrokenBoards, TheTurnRoundShotIsRecordedAsAHitWhateverLiesThere) {
    GameState s = RunningBattle();
    s.computerShots.Set({4, 5}, kindHit);
    s.computerShots.Set({5, 5}, kindHit);
    s.computerShots.Set({6, 5}, kindWater);
    s.aiTargeting = true;
    s.aiHit = {5, 5};
    s.aiDirection = Direction::Right;
    RecordingDisplay display;
    ScriptedRandom noDraws;
    EXPECT_EQ(ComputerTurn(s, display, noDraws), (Shot{{3, 5}, ShotResult::Hit}));
    EXPECT_EQ(display.Calls(), (std::vector<std::string>{"DrawWaterTile(User,3,5)", "Refresh(User)"}));
    EXPECT_EQ(s.computerShots.Kind({3, 5}), kindHit);
    EXPECT_EQ(s.playerShipsSunk, 0);
}

TEST(BrokenBoards, NothingLeftToFireAtFiresNothingInEveryState) {
    struct StateCase {
        const char* name;
        bool targeting;
        Direction direction;
    };
    const StateCase states[] = {{"hunting", false, Direction::None},
                                {"probing", true, Direction::None},
                                {"following", true, Direction::Down},
                                {"following to the edge", true, Direction::Left}};
    for (const StateCase& c : states) {
        SCOPED_TRACE(c.name);
        GameState s = RunningBattle();
        FillBoard(s.computerShots, kindWater);
        s.computerShots.Set({1, 5}, kindHit);
        s.aiTargeting = c.targeting;
        s.aiHit = {1, 5};
        s.aiDirection = c.direction;
        s.playerTurn = false;
        ScriptedRandom noDraws;
        const Shot shot = ExpectOneFairShot(s, noDraws);
        EXPECT_EQ(shot.result, ShotResult::NotFired);
    }
}

// Fleets and targeting states drawn at random, far outside the rule: ships
// anywhere, shots of every kind, aiHit on or just off the board.
class BrokenGame {
public:
    explicit BrokenGame(unsigned seed) : dice_(seed) {}

    GameState Deal() {
        GameState s = RunningBattle();
        for (int y = 1; y <= kBoardSize; ++y) {
            for (int x = 1; x <= kBoardSize; ++x) {
                s.playerFleet(x, y).kind = Chance(kShipChance) ? KindOfShip(Between(2, 5)) : kindWater;
                const int shot = Between(0, 4);
                s.computerShots.Set({x, y}, shot == 0 ? kindWater : shot == 1 ? kindHit : kindUnknown);
            }
        }
        s.aiTargeting = Chance(kTargetingChance);
        s.aiDirection = static_cast<Direction>(Between(0, 4));
        s.aiHit = {Between(0, kBoardSize + 1), Between(0, kBoardSize + 1)};
        s.longestAfloat = Between(2, 5);
        for (bool& afloat : s.playerAfloat) afloat = Chance(kAfloatChance);
        s.playerShipsSunk = Between(0, 4);
        return s;
    }

private:
    static constexpr double kShipChance = 0.35;
    static constexpr double kTargetingChance = 0.7;
    static constexpr double kAfloatChance = 0.6;

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(dice_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(dice_); }

    std::mt19937 dice_;
};

constexpr unsigned kBrokenGames = 500;

TEST(BrokenBoards, RandomBrokenGamesPlayFairlyToTheEnd) {
    for (unsigned seed = 1; seed <= kBrokenGames; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        GameState s = BrokenGame(seed).Deal();
        PlayToTheEnd(s);
        if (testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace seawrangler
