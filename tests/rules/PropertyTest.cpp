// Many seeded games played to the end through Game, the player firing at
// random: the fleets obey the placement rule, the computer never fires twice
// at a square nor at one it ruled out, every game ends within 100 shots, and
// the counters, flags, messages and the computer's masks of unknown squares
// agree with the boards throughout.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "ComputerGame.h"
#include "core/ComputerFleet.h"
#include "core/Fleet.h"
#include "game/Game.h"
#include "core/GameDisplay.h"

namespace seawrangler {
namespace {

constexpr int kGames = 2000;
constexpr int kSquares = kBoardSize * kBoardSize;

// Notes where the computer fired (its shots are the only drawing on the
// player's board once the battle runs) and counts the sinking messages.
class ShotLog final : public GameDisplay {
public:
    std::vector<Coord> computerShots;
    int playerSinkings = 0;
    int computerSinkings = 0;
    int wins = 0;

    void DrawEmptyBoard(BoardSide, int) override {}
    void DrawBoard(const Board&, BoardSide) override {}
    void DrawWaterTile(Coord square, BoardSide side) override { Note(square, side); }
    void ShowExplosion(Coord, BoardSide) override {}
    void DrawShipSquare(Coord square, BoardSide side, const Board&, bool grayed) override {
        if (grayed) Note(square, side);
    }
    void Refresh(BoardSide) override {}
    void ShowMessages(const MessageLines& lines) override {
        const std::string_view top = std::string_view(lines[0]).substr(0, lines[0].size() - 2);
        playerSinkings += top == kPlayerSankShip;
        computerSinkings += top == kComputerSankShip;
        wins += top == kPlayerWins || top == kComputerWins;
    }
    void ClearMessagePanel() override {}

private:
    void Note(Coord square, BoardSide side) {
        if (side == BoardSide::User) computerShots.push_back(square);
    }
};

struct Run {
    int length;
    bool horizontal;
    std::vector<Coord> squares;
};

// The ships of a fleet board found independently of the rules: groups of ship
// squares joined along an edge.
std::vector<Run> ShipRuns(const Board& fleet) {
    std::vector<Run> runs;
    Board seen;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            if (!IsShip(fleet(x, y).kind) || seen(x, y).kind != CellKind{}) continue;
            Run run{0, true, {}};
            std::vector<Coord> open{{x, y}};
            seen(x, y).kind = kindHit;
            while (!open.empty()) {
                const Coord c = open.back();
                open.pop_back();
                run.squares.push_back(c);
                for (const Coord n : {Coord{c.x - 1, c.y}, Coord{c.x + 1, c.y}, Coord{c.x, c.y - 1}, Coord{c.x, c.y + 1}}) {
                    if (OnBoard(n) && IsShip(fleet(n).kind) && seen(n).kind == CellKind{}) {
                        seen(n).kind = kindHit;
                        open.push_back(n);
                    }
                }
            }
            run.length = static_cast<int>(run.squares.size());
            run.horizontal = std::all_of(run.squares.begin(), run.squares.end(),
                                         [&](Coord c) { return c.y == run.squares[0].y; });
            runs.push_back(run);
        }
    }
    return runs;
}

bool IsStraight(const Run& run) {
    std::vector<int> along;
    for (const Coord c : run.squares) {
        if ((run.horizontal ? c.y : c.x) != (run.horizontal ? run.squares[0].y : run.squares[0].x)) return false;
        along.push_back(run.horizontal ? c.x : c.y);
    }
    std::sort(along.begin(), along.end());
    return along.back() - along.front() == run.length - 1;
}

void ExpectFleetObeysRule(const Board& fleet, bool numbered) {
    std::vector<Run> runs = ShipRuns(fleet);
    std::vector<int> lengths;
    int shipSquares = 0;
    for (const Run& run : runs) {
        lengths.push_back(run.length);
        shipSquares += run.length;
        EXPECT_TRUE(IsStraight(run)) << "a ship that is not one straight run";
        for (const Coord c : run.squares) {
            EXPECT_EQ(fleet(c).kind, KindOfShip(run.length));
            if (numbered) {
                EXPECT_TRUE(fleet(c).shipFlag);
                EXPECT_EQ(fleet(c).shipLength, run.length);
                EXPECT_EQ(fleet(c).shipNumber, fleet(run.squares[0]).shipNumber);
            }
        }
    }
    std::sort(lengths.rbegin(), lengths.rend());
    // Runs joined along an edge would show up here as one longer run.
    EXPECT_EQ(lengths, (std::vector<int>{5, 4, 3, 3, 2}));
    EXPECT_EQ(shipSquares, kFleetSquares);
}

int SunkShips(const Board& fleet, const Board& shots) {
    int sunk = 0;
    for (const Run& run : ShipRuns(fleet)) {
        sunk += std::all_of(run.squares.begin(), run.squares.end(),
                            [&](Coord c) { return shots(c).kind == kindHit; });
    }
    return sunk;
}

int LongestAfloat(const Board& fleet, const Board& shots) {
    int longest = 0;
    for (const Run& run : ShipRuns(fleet)) {
        const bool afloat = std::any_of(run.squares.begin(), run.squares.end(),
                                        [&](Coord c) { return shots(c).kind != kindHit; });
        if (afloat) longest = std::max(longest, run.length);
    }
    return longest;
}

// The computer's masks of unknown squares against masks built from its cells:
// bit x of row y and bit y of column x for each unknown square, and nothing
// in the frame.
void ExpectMasksAgreeWithCells(const ShotsBoard& shots) {
    std::array<unsigned, kBoardSize + 2> rows{};
    std::array<unsigned, kBoardSize + 2> columns{};
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            if (shots(x, y).kind != kindUnknown) continue;
            rows[y] |= 1u << x;
            columns[x] |= 1u << y;
        }
    }
    for (int line = 0; line <= kBoardSize + 1; ++line) {
        EXPECT_EQ(shots.UnknownInRow(line), rows[line]) << "row " << line;
        EXPECT_EQ(shots.UnknownInColumn(line), columns[line]) << "column " << line;
    }
}

void ExpectStateAgreesWithBoards(const GameState& s, const ShotLog& log) {
    ExpectMasksAgreeWithCells(s.computerShots);
    const int playerSunk = SunkShips(s.playerFleet, s.computerShots);
    const int computerSunk = SunkShips(s.computerFleet, s.playerShots);
    EXPECT_EQ(s.playerShipsSunk, playerSunk);
    EXPECT_EQ(s.computerShipsSunk, computerSunk);
    EXPECT_EQ(std::count(s.playerAfloat.begin(), s.playerAfloat.end(), true), kFleetSize - playerSunk);
    if (playerSunk < kFleetSize) {
        EXPECT_EQ(s.longestAfloat, LongestAfloat(s.playerFleet, s.computerShots));
    }
    EXPECT_EQ(s.gameRunning, playerSunk < kFleetSize && computerSunk < kFleetSize);
    EXPECT_EQ(log.playerSinkings, std::min(computerSunk, kFleetSize - 1));
    EXPECT_EQ(log.computerSinkings, std::min(playerSunk, kFleetSize - 1));
    EXPECT_EQ(log.wins, s.gameRunning ? 0 : 1);
}

// The player lays a fleet the way the computer does, ship by ship.
void PlacePlayerFleet(Game& game, RandomSource& random) {
    const Board fleet = RandomFleet(random);
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) game.State().playerFleet(x, y).kind = fleet(x, y).kind;
    }
    for (int ship = 0; ship < kFleetSize; ++ship) game.AdvancePlacement();
}

Coord RandomUnknownSquare(const Board& shots, std::mt19937& aim) {
    std::vector<Coord> unknown;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            if (shots(x, y).kind == kindUnknown) unknown.push_back({x, y});
        }
    }
    return unknown[std::uniform_int_distribution<std::size_t>(0, unknown.size() - 1)(aim)];
}

TEST(SeededGames, KeepEveryRuleToTheEnd) {
    for (int seed = 1; seed <= kGames; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        GameRandom random(static_cast<std::uint64_t>(seed));
        std::mt19937 aim(static_cast<std::mt19937::result_type>(seed));
        ShotLog log;
        Game game(random, log);
        game.NewGame();
        const GameState& s = game.State();
        ExpectFleetObeysRule(s.computerFleet, /*numbered=*/true);
        PlacePlayerFleet(game, random);
        ExpectFleetObeysRule(s.playerFleet, /*numbered=*/false);

        int playerShots = 0;
        while (s.gameRunning && !testing::Test::HasFailure()) {
            ASSERT_TRUE(s.playerTurn);
            const Board knownBefore = s.computerShots;
            const std::size_t computerShotsBefore = log.computerShots.size();
            game.State().computerPointerSquare = RandomUnknownSquare(s.playerShots, aim);
            ASSERT_NE(game.FireAtComputer(), ShotResult::NotFired);
            ++playerShots;

            const std::size_t fired = log.computerShots.size() - computerShotsBefore;
            ASSERT_EQ(fired, s.gameRunning || s.playerShipsSunk == kFleetSize ? 1u : 0u);
            if (fired == 1) {
                // Never twice at a square, never at one it had ruled out.
                EXPECT_EQ(knownBefore(log.computerShots.back()).kind, kindUnknown);
            }
            ExpectStateAgreesWithBoards(s, log);
        }
        EXPECT_LE(playerShots, kSquares);
        EXPECT_LE(log.computerShots.size(), static_cast<std::size_t>(kSquares));
        EXPECT_TRUE(s.playerShipsSunk == kFleetSize || s.computerShipsSunk == kFleetSize);
        if (testing::Test::HasFailure()) return;
    }
}

TEST(SeededGames, TheComputerAloneSinksEveryShipWithin100Shots) {
    GameRandom random(2024);
    for (int game = 0; game < kGames; ++game) {
        const int shots = PlayComputerGame(random);
        EXPECT_GE(shots, kFleetSquares);
        EXPECT_LE(shots, kSquares);
    }
}

}  // namespace
}  // namespace seawrangler
