// The placement rule: wholly on the board, on water, no contact along an edge
// with another ship; corners may touch.
#include <gtest/gtest.h>

#include "BoardPicture.h"
#include "TestPrinting.h"
#include "core/PlacementRule.h"

namespace seawrangler {
namespace {

// One string is a row, from the top down, and one character a column; a dot is water. Squares
// count from 1, so the first character of the first string is (1, 1).
const BoardRows kEmpty = {
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", "..........",
};

// A five-long ship on (1, 1)..(5, 1) and a three-long one on (5, 5)..(5, 7).
const BoardRows kTwoShips = {
    "55555.....",
    "..........",
    "..........",
    "..........",
    "....3.....",
    "....3.....",
    "....3.....",
    "..........",
    "..........",
    "..........",
};

// Not a fleet board: unknown squares and hits, as a shots board holds them.
const BoardRows kShotsLike = {
    "?.........",
    "..........",
    "...x......",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
};

// The board is a pointer so that many cases can share one picture; each points at a constant of
// this file.
struct FitCase {
    const char* name;
    const BoardRows* board;
    Coord start;
    Direction direction;
    int length;
    bool fits;
};

// A ship's last square is its start plus length minus one: from column 6, length 5 ends on 10 and
// fits, from column 7 it needs 11 and does not. The groups try the empty board, then the ship
// lying in row 1, then the one standing in column 5, and last the board with unknown squares and a
// hit. There the start must be water, while (1, 1), unknown, is accepted as the second square of a
// ship laid upwards from (1, 2).
const FitCase kFitCases[] = {
    {"corner to the right", &kEmpty, {1, 1}, Direction::Right, 5, true},
    {"corner downwards", &kEmpty, {1, 1}, Direction::Down, 5, true},
    {"corner to the left runs off", &kEmpty, {1, 1}, Direction::Left, 5, false},
    {"corner upwards runs off", &kEmpty, {1, 1}, Direction::Up, 5, false},
    {"ends on column 10", &kEmpty, {6, 3}, Direction::Right, 5, true},
    {"one past column 10", &kEmpty, {7, 3}, Direction::Right, 5, false},
    {"ends on row 10", &kEmpty, {4, 6}, Direction::Down, 5, true},
    {"one past row 10", &kEmpty, {4, 7}, Direction::Down, 5, false},
    {"from the far corner to the left", &kEmpty, {10, 10}, Direction::Left, 5, true},
    {"from the far corner upwards", &kEmpty, {10, 10}, Direction::Up, 5, true},
    {"length 1 on open water", &kEmpty, {5, 5}, Direction::Up, 1, true},

    {"end to end with a ship", &kTwoShips, {6, 1}, Direction::Right, 2, false},
    {"end to end, laid towards it", &kTwoShips, {7, 1}, Direction::Left, 2, false},
    {"one square of water between", &kTwoShips, {7, 1}, Direction::Right, 2, true},
    {"side by side", &kTwoShips, {1, 2}, Direction::Right, 2, false},
    {"side by side, laid leftwards", &kTwoShips, {5, 2}, Direction::Left, 3, false},
    {"corner to corner", &kTwoShips, {6, 2}, Direction::Down, 2, true},
    {"across the ship", &kTwoShips, {3, 3}, Direction::Up, 3, false},
    {"along the bottom edge", &kTwoShips, {1, 10}, Direction::Right, 5, true},
    {"along the right edge", &kTwoShips, {10, 1}, Direction::Down, 5, true},

    {"below a vertical ship's end", &kTwoShips, {5, 8}, Direction::Down, 2, false},
    {"above its end, laid upwards", &kTwoShips, {5, 4}, Direction::Up, 2, false},
    {"below it with water between", &kTwoShips, {5, 9}, Direction::Down, 2, true},
    {"below it, laid upwards onto its end", &kTwoShips, {5, 9}, Direction::Up, 2, false},
    {"beside a vertical ship", &kTwoShips, {4, 6}, Direction::Down, 3, false},
    {"beside it on the right", &kTwoShips, {6, 4}, Direction::Down, 2, false},
    {"corner to its lower end", &kTwoShips, {4, 8}, Direction::Down, 2, true},
    {"corner to its upper end", &kTwoShips, {6, 4}, Direction::Up, 3, true},

    {"unknown squares after the start are allowed", &kShotsLike, {1, 2}, Direction::Up, 2, true},
    {"an unknown start square is not water", &kShotsLike, {1, 1}, Direction::Down, 2, false},
    {"a hit beside the ship is taken", &kShotsLike, {3, 4}, Direction::Right, 3, false},
    {"a hit on the ship's way", &kShotsLike, {1, 3}, Direction::Right, 4, false},
};

TEST(ShipFits, FollowsThePlacementRule) {
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(c.name);
        const Board board = BoardFromPicture(*c.board);
        EXPECT_EQ(ShipFits(c.start, c.direction, c.length, board), c.fits);
    }
}

TEST(ShipFits, NeverFromAShipOrOffTheBoard) {
    const Board board = BoardFromPicture(kTwoShips);
    // The first three squares lie on ships, the others just outside the board, whose coordinates
    // run from 1 to 10. Length 1 is tried too, as there the start square alone must cause the
    // refusal.
    const Coord starts[] = {{3, 1}, {1, 1}, {5, 6}, {0, 5}, {11, 5}, {5, 0}, {5, 11}, {0, 0}, {11, 11}};
    for (const Coord start : starts) {
        for (const Direction d : kAllDirections) {
            for (int length = 1; length <= 5; ++length) {
                SCOPED_TRACE(testing::Message() << testing::PrintToString(start) << " "
                                                << testing::PrintToString(d) << " length " << length);
                EXPECT_FALSE(ShipFits(start, d, length, board));
            }
        }
    }
}

// Before the first game the player's placing length is 0; no call may reach
// outside the board or the list, and nothing of no length fits anywhere.
TEST(ShipFits, LengthsOutsideAShipsFitNowhere) {
    const Board board = BoardFromPicture(kEmpty);
    const Coord starts[] = {{1, 1}, {5, 5}, {10, 10}, {1, 10}};
    for (const Coord start : starts) {
        for (const Direction d : kAllDirections) {
            // 11 is one more than the board can hold in any direction. The two extremes are the
            // limits of a 16-bit number, where a check that multiplies or adds before it tests the
            // range would go furthest astray.
            for (const int length : {0, -1, -32768, 11, 32767}) {
                SCOPED_TRACE(testing::Message() << testing::PrintToString(start) << " "
                                                << testing::PrintToString(d) << " length " << length);
                EXPECT_FALSE(ShipFits(start, d, length, board));
            }
        }
    }
}

// Length 10 from column 1 covers columns 1 to 10, and from row 10 upwards it covers rows 10 to 1.
// Starting at column 2 it would need column 11.
TEST(ShipFits, ALineAsLongAsTheBoardFitsExactly) {
    const Board board = BoardFromPicture(kEmpty);
    EXPECT_TRUE(ShipFits({1, 4}, Direction::Right, kBoardSize, board));
    EXPECT_TRUE(ShipFits({7, 10}, Direction::Up, kBoardSize, board));
    EXPECT_FALSE(ShipFits({2, 4}, Direction::Right, kBoardSize, board));
}

TEST(ShipFits, NoShipOfTwoOrMoreWithoutADirection) {
    const Board board = BoardFromPicture(kEmpty);
    // The casts give values that name no direction, to show that such a value is refused just as
    // None is. Length 2 is the shortest ship with a second square to find.
    for (const Direction d : {Direction::None, static_cast<Direction>(5), static_cast<Direction>(-1)}) {
        SCOPED_TRACE(testing::PrintToString(d));
        EXPECT_FALSE(ShipFits({5, 5}, d, 2, board));
    }
}

// Called with the list in either order, the neighbour test looks at the same
// squares: the two beyond the ends and the ones beside.
TEST(SurroundingsFree, LooksBeyondBothEndsWhicheverWayTheListRuns) {
    struct Case {
        const char* name;
        Coord taken;
        bool free;
    };
    // The ship lies on (4, 5) to (6, 5). A square that shares an edge with it blocks it; the
    // diagonal ones, and (2, 5) with a square of water between, do not.
    const Case cases[] = {
        {"left of the left end", {3, 5}, false},  {"right of the right end", {7, 5}, false},
        {"above the middle", {5, 4}, false},      {"below the right end", {6, 6}, false},
        {"diagonal at a corner", {3, 4}, true},   {"diagonal at the far corner", {7, 6}, true},
        {"two beyond an end", {2, 5}, true},
    };
    const SquareList rightwards = {{4, 5}, {5, 5}, {6, 5}};
    const SquareList leftwards = {{6, 5}, {5, 5}, {4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board = BoardFromPicture(kEmpty);
        // This is the only square that is not water, so it alone decides the result. The ship's
        // own squares are left as water, since only those around it are being tested.
        board(c.taken).kind = kindShip2;
        EXPECT_EQ(SurroundingsFree(rightwards, true, board), c.free);
        EXPECT_EQ(SurroundingsFree(leftwards, true, board), c.free);
        // The same squares turned to a column.
        Board turned = BoardFromPicture(kEmpty);
        // Swapping x and y mirrors the whole case: the taken square (3, 5) becomes (5, 3),
        // directly above the top of the column (5, 4) to (5, 6). The expected answer therefore
        // stays the same.
        turned(c.taken.y, c.taken.x).kind = kindShip2;
        const SquareList downwards = {{5, 4}, {5, 5}, {5, 6}};
        const SquareList upwards = {{5, 6}, {5, 5}, {5, 4}};
        EXPECT_EQ(SurroundingsFree(downwards, false, turned), c.free);
        EXPECT_EQ(SurroundingsFree(upwards, false, turned), c.free);
    }
}

// The ship's length is the list's: one square has four edge neighbours, and
// an empty list looks at nothing.
TEST(SurroundingsFree, TakesTheLengthFromTheList) {
    struct Case {
        const char* name;
        SquareList squares;
        bool horizontal;
        Coord taken;
        bool free;
    };
    // For a single square the flag makes no difference to which neighbours count, so it is tried
    // both ways. The list ending at (5, 5) looks as far as column 6 and misses the taken (7, 5);
    // with (6, 5) added it reaches it. An empty list is free even though a square is taken.
    const Case cases[] = {
        {"one square, taken above", {{5, 5}}, true, {5, 4}, false},
        {"one square, taken to its right", {{5, 5}}, false, {6, 5}, false},
        {"one square, taken at a corner", {{5, 5}}, true, {6, 6}, true},
        {"two squares reach no further", {{4, 5}, {5, 5}}, true, {7, 5}, true},
        {"three squares reach one further", {{4, 5}, {5, 5}, {6, 5}}, true, {7, 5}, false},
        {"nothing around nothing", {}, true, {5, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board = BoardFromPicture(kEmpty);
        board(c.taken).kind = kindShip4;
        EXPECT_EQ(SurroundingsFree(c.squares, c.horizontal, board), c.free);
    }
}

}  // namespace
}  // namespace seawrangler
