// The computer's fleet: the draws come in triples (x, y, direction), a misfit
// costs its whole triple, and every square carries the right fields.
#include <gtest/gtest.h>

#include "BoardPicture.h"
#include "ScriptedRandom.h"
#include "TestPrinting.h"
#include "core/ComputerFleet.h"
#include "core/Fleet.h"

namespace seawrangler {
namespace {

struct Attempt {
    Coord start;
    Direction direction;
};

// Ship 1 first runs off the board, ship 2 first lies against ship 1's bow.
const Attempt kAttempts[] = {
    {{7, 3}, Direction::Right},  // ship 1: 7..11 is off the board
    {{1, 1}, Direction::Right},  // ship 1 on (1..5, 1)
    {{1, 2}, Direction::Down},   // ship 2: touches (1, 1) from below
    {{10, 1}, Direction::Down},  // ship 2 on (10, 1..4)
    {{3, 5}, Direction::Right},  // ship 3 on (3..5, 5)
    {{8, 10}, Direction::Left},  // ship 4 on (6..8, 10)
    {{1, 9}, Direction::Up},     // ship 5 on (1, 8..9)
};

const BoardRows kExpectedFleet = {
    "55555....4",
    ".........4",
    ".........4",
    ".........4",
    "..333.....",
    "..........",
    "..........",
    "2.........",
    "2.........",
    ".....333..",
};

ScriptedRandom ScriptOfAttempts() {
    ScriptedRandom random;
    for (const Attempt& a : kAttempts) random.PushSquare(a.start).PushDirection(a.direction);
    return random;
}

TEST(RandomFleet, DrawsTriplesAndRetriesAMisfitWithAWholeNewTriple) {
    ScriptedRandom random = ScriptOfAttempts();
    const Board fleet = RandomFleet(random);
    EXPECT_EQ(PictureOf(fleet), PictureOf(kExpectedFleet));
    EXPECT_EQ(random.Consumed(), 3 * std::size(kAttempts));
}

// No draw beyond the fifth ship's: the next draw is someone else's.
TEST(RandomFleet, TakesNoDrawAfterTheFifthShip) {
    ScriptedRandom random = ScriptOfAttempts();
    random.Push(0.75f);
    RandomFleet(random);
    EXPECT_EQ(random.Remaining(), 1u);
}

TEST(RandomFleet, ShipSquaresCarryTheirShipAndWaterCarriesZeros) {
    ScriptedRandom random = ScriptOfAttempts();
    const Board fleet = RandomFleet(random);
    struct ShipCase {
        Coord square;
        int length;
        int number;
    };
    const ShipCase ships[] = {
        {{1, 1}, 5, 1}, {{5, 1}, 5, 1}, {{10, 1}, 4, 2}, {{10, 4}, 4, 2}, {{3, 5}, 3, 3},
        {{5, 5}, 3, 3}, {{6, 10}, 3, 4}, {{8, 10}, 3, 4}, {{1, 8}, 2, 5}, {{1, 9}, 2, 5},
    };
    for (const ShipCase& c : ships) {
        SCOPED_TRACE(testing::PrintToString(c.square));
        const Cell& cell = fleet(c.square);
        EXPECT_EQ(cell.kind, KindOfShip(c.length));
        EXPECT_TRUE(cell.shipFlag);
        EXPECT_EQ(cell.shipLength, c.length);
        EXPECT_EQ(cell.shipNumber, c.number);
    }
    int shipSquares = 0;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            const Cell& cell = fleet(x, y);
            if (IsShip(cell.kind)) {
                ++shipSquares;
                continue;
            }
            SCOPED_TRACE(testing::PrintToString(Coord{x, y}));
            EXPECT_EQ(cell, (Cell{kindWater, false, 0, 0}));
        }
    }
    EXPECT_EQ(shipSquares, kFleetSquares);
}

}  // namespace
}  // namespace seawrangler
