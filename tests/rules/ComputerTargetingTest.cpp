// The computer finishing a ship it has hit: probing round the first hit with
// one direction draw a probe, then following the line of hits, turning round
// at its far end or at the board's edge.
#include "ComputerTurnTest.h"

namespace seawrangler {
namespace {

// The player's fleet (kPlayerFleet): 5-long on (1, 1..5), 4-long on
// (5..8, 2), 3-long on (9, 4..6) and (3..5, 7), 2-long on (7..8, 9).

TEST_F(ComputerTurnTest, AProbeTakesOneDirectionDraw) {
    Targeting({{9, 5}}, {9, 5}, Direction::None);
    random.PushDirection(Direction::Up);
    EXPECT_EQ(Turn(), (Shot{{9, 4}, ShotResult::Hit}));
    EXPECT_EQ(display.Calls(), ShotCalls({9, 4}));
    EXPECT_EQ(random.Remaining(), 0u);
    // The second hit sets the line to follow.
    EXPECT_TRUE(s.aiTargeting);
    EXPECT_EQ(s.aiDirection, Direction::Up);
    EXPECT_EQ(s.aiHit, (Coord{9, 4}));
    EXPECT_TRUE(s.playerTurn);
}

TEST_F(ComputerTurnTest, AProbeDrawsAgainOffTheBoardAndOnKnownSquares) {
    Targeting({{1, 5}}, {1, 5}, Direction::None);
    Known({{1, 6}, {2, 5}});
    random.PushDirection(Direction::Left)
        .PushDirection(Direction::Down)
        .PushDirection(Direction::Right)
        .PushDirection(Direction::Up);
    EXPECT_EQ(Turn(), (Shot{{1, 4}, ShotResult::Hit}));
    EXPECT_EQ(display.Calls(), ShotCalls({1, 4}));
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(ComputerTurnTest, AMissedProbeProbesAgainFromTheSameHit) {
    Targeting({{9, 5}}, {9, 5}, Direction::None);
    random.PushDirection(Direction::Left);
    EXPECT_EQ(Turn(), (Shot{{8, 5}, ShotResult::Miss}));
    EXPECT_TRUE(s.aiTargeting);
    EXPECT_EQ(s.aiDirection, Direction::None);
    EXPECT_EQ(s.aiHit, (Coord{9, 5}));

    random.PushDirection(Direction::Right).PushDirection(Direction::Left).PushDirection(Direction::Down);
    EXPECT_EQ(Turn(), (Shot{{10, 5}, ShotResult::Miss}));
    EXPECT_EQ(Turn(), (Shot{{9, 6}, ShotResult::Hit}));
    EXPECT_EQ(s.aiDirection, Direction::Down);
    EXPECT_EQ(random.Remaining(), 0u);
}

struct FollowCase {
    const char* name;
    SquareList hits;
    SquareList misses;
    Coord aiHit;
    Direction direction;
    Shot expected;
    // The state the turn leaves.
    bool targeting;
    Coord aiHitAfter;
    Direction directionAfter;
    // After a sinking: squares ruled out only if the ship was taken to run
    // the right way from the square that sank it.
    SquareList ruledOut;
};

const FollowCase kFollowCases[] = {
    {"straight on along the line", {{5, 2}, {6, 2}}, {}, {6, 2}, Direction::Right,
     {{7, 2}, ShotResult::Hit}, true, {7, 2}, Direction::Right, {}},
    {"a miss at the far end: turn round, no second shot", {{6, 2}, {7, 2}, {8, 2}}, {}, {8, 2}, Direction::Right,
     {{9, 2}, ShotResult::Miss}, true, {6, 2}, Direction::Left, {}},
    {"the board's edge: turn round and fire behind the other end", {{1, 1}, {1, 2}, {1, 3}}, {}, {1, 1},
     Direction::Up, {{1, 4}, ShotResult::Hit}, true, {1, 4}, Direction::Down, {}},
    {"the edge, and the shot behind the other end sinks", {{1, 1}, {1, 2}, {1, 3}, {1, 4}}, {}, {1, 1},
     Direction::Up, {{1, 5}, ShotResult::Sunk, 5}, false, {1, 5}, Direction::Down, {{1, 6}, {2, 1}}},
    {"a known square ahead: turn round and fire at once", {{9, 5}, {9, 6}}, {{9, 7}}, {9, 6}, Direction::Down,
     {{9, 4}, ShotResult::Sunk, 3}, false, {9, 4}, Direction::Up, {{9, 3}, {9, 7}, {10, 6}}},
    {"the next square ahead sinks", {{4, 7}, {5, 7}}, {{6, 7}}, {4, 7}, Direction::Left,
     {{3, 7}, ShotResult::Sunk, 3}, false, {4, 7}, Direction::Left, {{2, 7}, {6, 7}, {5, 8}}},
};

TEST_F(ComputerTurnTest, FollowingFiresOneShotAndReportsWhatItDrew) {
    for (const FollowCase& c : kFollowCases) {
        SCOPED_TRACE(c.name);
        GameState start = s;
        Targeting(c.hits, c.aiHit, c.direction);
        Known(c.misses);
        display.Forget();

        EXPECT_EQ(Turn(), c.expected);
        const std::vector<std::string> shot = ShotCalls(c.expected.square);
        ASSERT_GE(display.Calls().size(), shot.size());
        EXPECT_EQ(std::vector<std::string>(display.Calls().begin(), display.Calls().begin() + 2), shot);
        const CellKind recorded = c.expected.result == ShotResult::Miss ? kindWater : kindHit;
        EXPECT_EQ(s.computerShots.Kind(c.expected.square), recorded);
        EXPECT_EQ(s.aiTargeting, c.targeting);
        if (c.targeting) {
            EXPECT_EQ(s.aiHit, c.aiHitAfter);
            EXPECT_EQ(s.aiDirection, c.directionAfter);
        }
        for (const Coord square : c.ruledOut) {
            EXPECT_EQ(s.computerShots.Kind(square), kindHit) << "not ruled out: " << testing::PrintToString(square);
        }
        EXPECT_TRUE(s.playerTurn);
        EXPECT_EQ(random.Consumed(), 0u);
        s = start;
    }
}

// The turn after a miss at the far end fires straight behind the line's
// other end, where the ship goes on.
TEST_F(ComputerTurnTest, AfterTheFarEndTheNextTurnFiresBehindTheOtherEnd) {
    Targeting({{6, 2}, {7, 2}, {8, 2}}, {8, 2}, Direction::Right);
    ASSERT_EQ(Turn(), (Shot{{9, 2}, ShotResult::Miss}));
    display.Forget();
    EXPECT_EQ(Turn(), (Shot{{5, 2}, ShotResult::Sunk, 4}));
    EXPECT_EQ(std::vector<std::string>(display.Calls().begin(), display.Calls().begin() + 2), ShotCalls({5, 2}));
    EXPECT_FALSE(s.aiTargeting);
    EXPECT_EQ(random.Consumed(), 0u);
}

// Turning round at the edge fires in that same turn; the ship goes on past
// the square behind the line, and the next turn follows it there.
TEST_F(ComputerTurnTest, AtTheEdgeTheTurnRoundShotIsFollowedOnTheOtherWay) {
    Targeting({{1, 1}, {1, 2}}, {1, 1}, Direction::Up);
    EXPECT_EQ(Turn(), (Shot{{1, 3}, ShotResult::Hit}));
    EXPECT_EQ(display.Calls(), ShotCalls({1, 3}));
    EXPECT_EQ(Turn(), (Shot{{1, 4}, ShotResult::Hit}));
    EXPECT_EQ(Turn(), (Shot{{1, 5}, ShotResult::Sunk, 5}));
    EXPECT_EQ(s.playerShipsSunk, 1);
    EXPECT_EQ(random.Consumed(), 0u);
}

}  // namespace
}  // namespace seawrangler
