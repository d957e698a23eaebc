// The computer hunting: x drawn before y, rejected squares drawn again, and
// the filter that asks for room for the longest ship still afloat.
#include "ComputerTurnTest.h"

namespace seawrangler {
namespace {

// The square is lopsided on purpose: a turn that took the row first would fire at (8, 3), and the
// comparison with (3, 8) would fail.
TEST_F(ComputerTurnTest, HuntingDrawsTheColumnThenTheRow) {
    random.PushSquare({3, 8});
    EXPECT_EQ(Turn(), (Shot{{3, 8}, ShotResult::Miss}));
    EXPECT_EQ(display.Calls(), ShotCalls({3, 8}));
    EXPECT_EQ(s.computerShots.Kind({3, 8}), kindWater);
    EXPECT_FALSE(s.aiTargeting);
    EXPECT_TRUE(s.playerTurn);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(ComputerTurnTest, HuntingDrawsBothAgainForASquareAlreadyKnown) {
    // One square is known as a miss and the other as kindHit, so both kinds of known square must
    // be turned down. Three pairs are scripted and none may remain, which shows that a rejected
    // square costs its x and its y together.
    Known({{3, 8}});
    s.computerShots.Set({6, 6}, kindHit);  // ruled out beside a sunk ship
    random.PushSquare({3, 8}).PushSquare({6, 6}).PushSquare({10, 10});
    EXPECT_EQ(Turn(), (Shot{{10, 10}, ShotResult::Miss}));
    EXPECT_EQ(display.Calls(), ShotCalls({10, 10}));
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(ComputerTurnTest, AHuntingHitStartsProbingFromThatSquare) {
    // Both fields start out stale, so the checks below fail unless the hit overwrites them. A
    // direction left at Down would make the next turn follow a line from (1, 3) instead of probing
    // round it.
    s.aiHit = {7, 7};
    s.aiDirection = Direction::Down;  // left over from the last ship
    random.PushSquare({1, 3});
    EXPECT_EQ(Turn(), (Shot{{1, 3}, ShotResult::Hit}));
    EXPECT_EQ(display.Calls(), ShotCalls({1, 3}));
    EXPECT_EQ(s.computerShots.Kind({1, 3}), kindHit);
    EXPECT_TRUE(s.aiTargeting);
    EXPECT_EQ(s.aiDirection, Direction::None);
    EXPECT_EQ(s.aiHit, (Coord{1, 3}));
    EXPECT_EQ(s.playerShipsSunk, 0);
    EXPECT_TRUE(s.playerTurn);
}

// '.' a miss, 'x' a hit or a ruled-out square. Around (5, 6) the unknown
// squares run 4 along the row and 4 down the column.
const BoardRows kPockets = {
    "????.?????",
    "....??????",
    "????.?????",
    "??????????",
    "??????????",
    "??.????.??",
    "??????????",
    "????.?????",
    "x?????x???",
    "?.????.???",
};

struct RoomCase {
    const char* name;
    Coord square;
    int longestAfloat;
    bool room;
};

// The rows are worked out from kPockets. At (8, 9) the row gives only 8..10, because the hit at
// (7, 9) stops it, and the column gives rows 7..10. The better run is 4, so a 4-long fits and a
// 5-long doesn't. One long enough run is sufficient: (10, 6) has 2 along its row but all 10 down
// its column.
const RoomCase kRoomCases[] = {
    {"a pocket of 4 by 4 with the 5-long afloat", {5, 6}, 5, false},
    {"the same pocket once the 5-long is sunk", {5, 6}, 4, true},
    {"the same pocket with only the 2-long left", {5, 6}, 2, true},
    {"a run of 4 ending at the board's edge", {1, 1}, 4, true},
    {"the same run is short of 5", {1, 1}, 5, false},
    {"a whole open row", {5, 4}, 5, true},
    {"a short row but a whole open column", {10, 6}, 5, true},
    {"a hit ends a run as a miss does", {8, 9}, 5, false},
    {"the same runs hold a 4-long", {8, 9}, 4, true},
    {"a missed square itself", {5, 3}, 2, false},
    {"a hit square itself", {7, 9}, 2, false},
    {"left of the board", {0, 4}, 2, false},
    {"right of the board", {11, 4}, 2, false},
    {"above the board", {4, 0}, 2, false},
    {"below the board", {4, 11}, 2, false},
};

TEST(RoomForLongestShip, AsksForARowOrColumnRunAsLongAsTheLongestShipAfloat) {
    GameState s = RunningBattle();
    s.computerShots = BoardFromPicture(kPockets);
    for (const RoomCase& c : kRoomCases) {
        SCOPED_TRACE(c.name);
        // The board stays the same for all cases; only this length and the square asked about
        // change.
        s.longestAfloat = c.longestAfloat;
        EXPECT_EQ(RoomForLongestShip(c.square, s), c.room);
    }
}

TEST_F(ComputerTurnTest, HuntingPassesOverAPocketTooSmallForTheLongestShip) {
    s.computerShots = BoardFromPicture(kPockets);
    // (5, 6) is unknown but its runs are 4 both ways, so it is drawn and passed over. (5, 4) lies
    // in a fully open row and is taken.
    random.PushSquare({5, 6}).PushSquare({5, 4});
    EXPECT_EQ(Turn().square, (Coord{5, 4}));
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(ComputerTurnTest, HuntingTakesThePocketOnceTheLongestShipFits) {
    s.computerShots = BoardFromPicture(kPockets);
    // With 4 as the longest length, the pocket's runs of 4 are just enough, so the first pair
    // drawn is fired at.
    s.longestAfloat = 4;
    random.PushSquare({5, 6});
    EXPECT_EQ(Turn().square, (Coord{5, 6}));
    EXPECT_EQ(random.Remaining(), 0u);
}

}  // namespace
}  // namespace seawrangler
