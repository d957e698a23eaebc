// The sunk test: the counts run both ways along the ship, the squares come
// back from the left or top end, and nothing but that ship's hits counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "BoardPicture.h"
#include "TestPrinting.h"
#include "battle/SunkTest.h"

namespace seawrangler {
namespace {

// The ships of the tests below, each listed from its left or top end.
const BoardRows kFleet = {
    "......4444",
    "......3...",
    "......3...",
    "......3...",
    "...333...5",
    ".........5",
    "22.......5",
    ".........5",
    ".........5",
    "..........",
};

struct ShipCase {
    const char* name;
    SquareList ship;
};

// These lists repeat the picture above by hand, so a change to one needs the same change in the
// other. Row 5, "...333...5", gives (4, 5), (5, 5) and (6, 5).
const ShipCase kShips[] = {
    {"three-long across", {{4, 5}, {5, 5}, {6, 5}}},
    {"three-long down", {{7, 2}, {7, 3}, {7, 4}}},
    {"four-long along the top edge", {{7, 1}, {8, 1}, {9, 1}, {10, 1}}},
    {"five-long down the right edge", {{10, 5}, {10, 6}, {10, 7}, {10, 8}, {10, 9}}},
    {"two-long against the left edge", {{1, 7}, {2, 7}}},
};

// Only the last hit of every order sinks the ship, and the list it gives back
// runs from the left or top end whatever the order of the hits.
TEST(IsShipSunk, SinksOnTheLastHitInAnyOrderAndListsFromTheLowEnd) {
    const Board fleet = BoardFromPicture(kFleet);
    for (const ShipCase& c : kShips) {
        std::vector<int> order(c.ship.size());
        // next_permutation reaches every order only when it starts from the sorted one: 0, 1, 2
        // and so on. The two-long ship has 2 orders, the five-long one 120.
        std::iota(order.begin(), order.end(), 0);
        do {
            SCOPED_TRACE(testing::Message() << c.name << ", hit order " << testing::PrintToString(order));
            // Each order needs a fresh record, since hits left from the one before would sink the
            // ship at the first shot.
            Board shots = FilledBoard(kindUnknown);
            for (std::size_t i = 0; i < order.size(); ++i) {
                const Coord square = c.ship[order[i]];
                shots(square).kind = kindHit;
                SquareList squares;
                const bool sunk = IsShipSunk(square, fleet, shots, squares);
                const bool last = i + 1 == order.size();
                // An ASSERT leaves the test at the first wrong answer, so one fault is not
                // reported again for each remaining order.
                ASSERT_EQ(sunk, last) << "after hit " << i + 1 << " at " << testing::PrintToString(square);
                if (last) {
                    EXPECT_EQ(squares, c.ship);
                }
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// Two diagonal neighbours, which no straight ship could yield. A list still equal to this shows
// that IsShipSunk left it as it was.
const SquareList kUntouched = {{9, 9}, {8, 8}};

TEST(IsShipSunk, ASecondHitOnAFourLongShipIsNoSinking) {
    const Board fleet = BoardFromPicture(kFleet);
    Board shots = FilledBoard(kindUnknown);
    // With (7, 1) and (10, 1) still unknown, the record holds two of the ship's four squares.
    shots(8, 1).kind = kindHit;
    shots(9, 1).kind = kindHit;
    SquareList squares = kUntouched;
    EXPECT_FALSE(IsShipSunk({9, 1}, fleet, shots, squares));
    EXPECT_EQ(squares, kUntouched);
}

struct NeighbourCase {
    const char* name;
    BoardRows fleet;
    // Already includes the hit on the square asked about, as IsShipSunk is called after the shot
    // is recorded.
    BoardRows shots;
    Coord square;  // the hit just made
    bool sunk;
    // Stays kUntouched when no ship sinks.
    SquareList expected;
};

// kUntouched has to be defined above this table, which uses it. In the first case the hits through
// (5, 5) run three long both across, in columns 3 to 5, and down, in rows 4 to 6. Yet only (4, 5)
// and (5, 5) are on the ship, and (6, 5) is still unknown. In the last case the water at column 4
// ends the count, so the two hits beyond it are left out.
const NeighbourCase kNeighbourCases[] = {
    {"squares ruled out around a ship are hits on water and do not count",
     {"..........", "..........", "..........", "..........", "...333....",
      "..........", "..........", "..........", "..........", ".........."},
     {"??????????", "??????????", "??????????", "???xxx????", "??xxx?x???",
      "???xxx????", "??????????", "??????????", "??????????", "??????????"},
     {5, 5}, false, kUntouched},
    {"two three-long ships corner to corner: the first",
     {"..........", ".333......", "....3.....", "....3.....", "....3.....",
      "..........", "..........", "..........", "..........", ".........."},
     {"??????????", "?xxx??????", "????x?????", "????x?????", "??????????",
      "??????????", "??????????", "??????????", "??????????", "??????????"},
     {4, 2}, true, {{2, 2}, {3, 2}, {4, 2}}},
    {"two three-long ships corner to corner: the second",
     {"..........", ".333......", "....3.....", "....3.....", "....3.....",
      "..........", "..........", "..........", "..........", ".........."},
     {"??????????", "?xx???????", "????x?????", "????x?????", "????x?????",
      "??????????", "??????????", "??????????", "??????????", "??????????"},
     {5, 5}, true, {{5, 3}, {5, 4}, {5, 5}}},
    {"two three-long ships in one row with water between",
     {"..........", "..........", "..........", "..........", "333.333...",
      "..........", "..........", "..........", "..........", ".........."},
     {"??????????", "??????????", "??????????", "??????????", "xxx.xx????",
      "??????????", "??????????", "??????????", "??????????", "??????????"},
     {3, 5}, true, {{1, 5}, {2, 5}, {3, 5}}},
};

TEST(IsShipSunk, CountsOnlyTheHitsOfTheSameShipInItsLine) {
    for (const NeighbourCase& c : kNeighbourCases) {
        SCOPED_TRACE(c.name);
        const Board fleet = BoardFromPicture(c.fleet);
        const Board shots = BoardFromPicture(c.shots);
        SquareList squares = kUntouched;
        EXPECT_EQ(IsShipSunk(c.square, fleet, shots, squares), c.sunk);
        EXPECT_EQ(squares, c.expected);
    }
}

}  // namespace
}  // namespace seawrangler
