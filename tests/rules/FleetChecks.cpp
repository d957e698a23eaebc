// Ships found as runs of squares, and the checks of the fleets and counters.
#include "FleetChecks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace seawrangler {

// Scans row by row and, at each ship square not yet seen, collects everything joined to it by an
// edge. The first square of a run is thus its top or left end when the ship is straight, which
// LayFleet relies on. Runs come out in scan order, not by length.
std::vector<Run> ShipRuns(const Board& fleet) {
    std::vector<Run> runs;
    // Used only to remember visited squares: a kind other than the default one means the square
    // has been taken.
    Board seen;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            if (!IsShip(fleet(x, y).kind) || seen(x, y).kind != CellKind{}) continue;
            Run run{0, true, {}};
            std::vector<Coord> open{{x, y}};
            // Squares are marked when they are put on the list, not when taken off, so none is
            // listed twice and the length stays right.
            seen(x, y).kind = kindHit;
            while (!open.empty()) {
                const Coord c = open.back();
                open.pop_back();
                run.squares.push_back(c);
                for (const Coord n : {Coord{c.x - 1, c.y}, Coord{c.x + 1, c.y}, Coord{c.x, c.y - 1},
                                      Coord{c.x, c.y + 1}}) {
                    // The board test has to come first, as neighbours of an edge square can have a
                    // coordinate of 0 or 11.
                    if (OnBoard(n) && IsShip(fleet(n).kind) && seen(n).kind == CellKind{}) {
                        seen(n).kind = kindHit;
                        open.push_back(n);
                    }
                }
            }
            run.length = static_cast<int>(run.squares.size());
            // A bent group is not horizontal, so IsStraight then checks it as a column and finds
            // differing x values.
            run.horizontal = std::all_of(run.squares.begin(), run.squares.end(),
                                         [&](Coord c) { return c.y == run.squares[0].y; });
            runs.push_back(run);
        }
    }
    return runs;
}

namespace {

bool IsStraight(const Run& run) {
    std::vector<int> along;
    for (const Coord c : run.squares) {
        const Coord first = run.squares[0];
        if ((run.horizontal ? c.y : c.x) != (run.horizontal ? first.y : first.x)) return false;
        along.push_back(run.horizontal ? c.x : c.y);
    }
    std::sort(along.begin(), along.end());
    // The squares are all different, so a span of length - 1 leaves no gap: (3..5, 7) gives 5 - 3
    // = 2 for a length of 3.
    return along.back() - along.front() == run.length - 1;
}

}  // namespace

void ExpectFleetObeysRule(const Board& fleet, bool numbered, int ships) {
    std::vector<Run> runs = ShipRuns(fleet);
    std::vector<int> lengths;
    int shipSquares = 0;
    for (const Run& run : runs) {
        lengths.push_back(run.length);
        shipSquares += run.length;
        EXPECT_TRUE(IsStraight(run)) << "a ship that is not one straight run";
        for (const Coord c : run.squares) {
            EXPECT_EQ(fleet(c).kind, KindOfShip(run.length));
            // Without numbered, just the kind is checked and the ship fields are left alone.
            if (numbered) {
                EXPECT_TRUE(fleet(c).shipFlag);
                EXPECT_EQ(fleet(c).shipLength, run.length);
                EXPECT_EQ(fleet(c).shipNumber, fleet(run.squares[0]).shipNumber);
            }
        }
    }
    std::vector<int> expected;
    int expectedSquares = 0;
    // The count indexes kFleet, so ships must not exceed kFleetSize.
    for (int ship = 0; ship < ships; ++ship) {
        expected.push_back(kFleet[ship].length);
        expectedSquares += kFleet[ship].length;
    }
    // Reverse iterators sort longest first. Runs found in the order 5, 4, 3, 2, 3 become 5, 4, 3,
    // 3, 2, so where the ships lie doesn't matter.
    std::sort(lengths.rbegin(), lengths.rend());
    std::sort(expected.rbegin(), expected.rend());
    // Runs joined along an edge would show up here as one longer run.
    EXPECT_EQ(lengths, expected);
    EXPECT_EQ(shipSquares, expectedSquares);
}

int SunkShips(const Board& fleet, const Board& shots) {
    int sunk = 0;
    for (const Run& run : ShipRuns(fleet)) {
        // Adds 1 for a ship with all squares hit. Squares ruled out beside a ship are kindHit too,
        // but only the ship's own squares are looked at.
        sunk += std::all_of(run.squares.begin(), run.squares.end(),
                            [&](Coord c) { return shots(c).kind == kindHit; });
    }
    return sunk;
}

int LongestAfloat(const Board& fleet, const Board& shots) {
    int longest = 0;
    for (const Run& run : ShipRuns(fleet)) {
        // One square not yet hit keeps the ship afloat, and it then counts with its full length.
        const bool afloat = std::any_of(run.squares.begin(), run.squares.end(),
                                        [&](Coord c) { return shots(c).kind != kindHit; });
        if (afloat) longest = std::max(longest, run.length);
    }
    return longest;
}

void ExpectCountersAgreeWithBoards(const GameState& s) {
    // Each fleet is paired with the other side's shots.
    const int playerSunk = SunkShips(s.playerFleet, s.computerShots);
    const int computerSunk = SunkShips(s.computerFleet, s.playerShots);
    EXPECT_EQ(s.playerShipsSunk, playerSunk);
    EXPECT_EQ(s.computerShipsSunk, computerSunk);
    // Only the number of flags is compared, because with two 3-long ships the flag cleared need
    // not belong to the one sunk.
    EXPECT_EQ(std::count(s.playerAfloat.begin(), s.playerAfloat.end(), true),
              kFleetSize - playerSunk);
    // Once all ships are sunk, longestAfloat keeps its last value while LongestAfloat gives 0, so
    // the two can't be compared.
    if (playerSunk < kFleetSize) {
        EXPECT_EQ(s.longestAfloat, LongestAfloat(s.playerFleet, s.computerShots));
    }
    EXPECT_EQ(s.gameRunning, playerSunk < kFleetSize && computerSunk < kFleetSize);
}

PlacementOutcome LayFleet(Game& game, const Board& fleet) {
    std::vector<Run> ships = ShipRuns(fleet);
    // Puts the ships in fleet order, longest first; the sort is stable, so the two 3-long ships
    // keep their scan order.
    std::stable_sort(ships.begin(), ships.end(),
                     [](const Run& a, const Run& b) { return a.length > b.length; });
    PlacementOutcome outcome;
    for (const Run& ship : ships) {
        // The scan finds each ship first at its top or left end.
        const Direction heading = ship.horizontal ? Direction::Right : Direction::Down;
        outcome = game.PlaceShip(ship.squares[0], heading);
        // A refused ship ends the laying, since the next one would be placed in its turn. The
        // refused outcome is what the caller gets.
        if (!outcome.laid) {
            ADD_FAILURE() << "not laid at " << testing::PrintToString(ship.squares[0]);
            break;
        }
    }
    return outcome;
}

}  // namespace seawrangler
