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
#include "FleetChecks.h"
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
    ExpectCountersAgreeWithBoards(s);
    const int playerSunk = SunkShips(s.playerFleet, s.computerShots);
    const int computerSunk = SunkShips(s.computerFleet, s.playerShots);
    EXPECT_EQ(log.playerSinkings, std::min(computerSunk, kFleetSize - 1));
    EXPECT_EQ(log.computerSinkings, std::min(playerSunk, kFleetSize - 1));
    EXPECT_EQ(log.wins, s.gameRunning ? 0 : 1);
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
        LayFleet(game, RandomFleet(random));  // laid where the computer would lay it
        ExpectFleetObeysRule(s.playerFleet, /*numbered=*/false);

        int playerShots = 0;
        while (s.gameRunning && !testing::Test::HasFailure()) {
            ASSERT_TRUE(s.playerTurn);
            const Board knownBefore = s.computerShots;
            const std::size_t computerShotsBefore = log.computerShots.size();
            ASSERT_NE(game.FireAtComputer(RandomUnknownSquare(s.playerShots, aim)).player.result,
                      ShotResult::NotFired);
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
