// Seeded games play exactly as they were recorded: the same fleets, the same
// shots in the same order with the same results, the same number of draws.
// The fingerprints below were taken from the rules as first written, so any
// change that alters a draw or a rule result fails here, however fast it is.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "ComputerGame.h"
#include "CountingRandom.h"
#include "FleetChecks.h"
#include "battle/ComputerPlayer.h"
#include "core/ComputerFleet.h"
#include "core/GameDisplay.h"
#include "game/Game.h"

namespace seawrangler {
namespace {

// FNV-1a over a stream of small integers.
class Fingerprint {
public:
    void Add(std::int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xffu;
            hash_ *= 0x100000001b3ull;
        }
    }
    void Add(Coord square) {
        Add(square.x);
        Add(square.y);
    }
    void Add(const Board& board) {
        for (int y = 1; y <= kBoardSize; ++y) {
            for (int x = 1; x <= kBoardSize; ++x) {
                const Cell& cell = board(x, y);
                Add(cell.kind);
                Add(cell.shipFlag);
                Add(cell.shipLength);
                Add(cell.shipNumber);
            }
        }
    }
    void Add(std::string_view text) {
        for (const char c : text) Add(c);
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

struct RecordedRun {
    std::uint64_t seed;
    int games;
    std::uint64_t fingerprint;
};

// The computer alone, as the simulation tool plays it: every fleet, every
// shot and its result, and the draws each game took.
std::uint64_t ComputerAloneFingerprint(std::uint64_t seed, int games) {
    GameRandom generator(seed);
    CountingRandom random(generator);
    NoDisplay display;
    Fingerprint print;
    for (int game = 0; game < games; ++game) {
        GameState state = ComputerBattle(random);
        print.Add(state.playerFleet);
        while (state.gameRunning) {
            const Shot shot = ComputerTurn(state, display, random);
            print.Add(shot.square);
            print.Add(static_cast<int>(shot.result));
            if (shot.result == ShotResult::NotFired) break;
        }
        print.Add(random.Draws());
    }
    return print.Value();
}

TEST(RecordedGames, TheComputerAloneFiresTheRecordedShots) {
    const RecordedRun kRuns[] = {
        {1, 3000, 0xad3949e0af8ab848ull},
        {2, 3000, 0x53c641ad70ef32d1ull},
        {12345, 3000, 0x4fe2aa8f8863ca00ull},
    };
    for (const RecordedRun& run : kRuns) {
        SCOPED_TRACE(testing::Message() << "seed " << run.seed);
        EXPECT_EQ(ComputerAloneFingerprint(run.seed, run.games), run.fingerprint);
    }
}

// Everything the rules ask the window to show, in order, but for the
// player's ships as they are laid: the recordings hold the game from the
// computer's fleet on.
class FingerprintDisplay final : public GameDisplay {
public:
    Fingerprint print;

    void DrawEmptyBoard(BoardSide side, int tileCode) override {
        Note(1, side);
        print.Add(tileCode);
    }
    void DrawBoard(const Board& board, BoardSide side) override {
        Note(2, side);
        print.Add(board);
    }
    void DrawWaterTile(Coord square, BoardSide side) override {
        Note(3, side);
        print.Add(square);
    }
    void ShowExplosion(Coord square, BoardSide side) override {
        Note(4, side);
        print.Add(square);
    }
    void DrawShipSquare(Coord square, BoardSide side, const Board& fleet, bool grayed) override {
        if (side == BoardSide::User && !grayed) return;  // a ship being laid
        Note(5, side);
        print.Add(square);
        print.Add(fleet(square).kind);
        print.Add(grayed);
    }
    void Refresh(BoardSide side) override { Note(6, side); }
    void ShowMessages(const MessageLines& lines) override {
        print.Add(7);
        for (const std::string& line : lines) print.Add(line);
    }
    void ClearMessagePanel() override { print.Add(8); }

private:
    void Note(int call, BoardSide side) {
        print.Add(call);
        print.Add(static_cast<int>(side));
    }
};

// Whole games through Game: the player lays a random fleet and fires at
// random unknown squares, the computer answers.
std::uint64_t WholeGamesFingerprint(std::uint64_t seed, int games) {
    GameRandom random(seed);
    std::mt19937 aim(static_cast<std::mt19937::result_type>(seed));
    FingerprintDisplay display;
    Game game(random, display);
    for (int played = 0; played < games; ++played) {
        game.NewGame();
        LayFleet(game, RandomFleet(random));
        while (game.State().gameRunning) {
            std::vector<Coord> unknown;
            for (int y = 1; y <= kBoardSize; ++y) {
                for (int x = 1; x <= kBoardSize; ++x) {
                    if (game.State().playerShots(x, y).kind == kindUnknown) unknown.push_back({x, y});
                }
            }
            const Coord target =
                unknown[std::uniform_int_distribution<std::size_t>(0, unknown.size() - 1)(aim)];
            display.print.Add(static_cast<int>(game.FireAtComputer(target).player.result));
        }
    }
    return display.print.Value();
}

TEST(RecordedGames, WholeGamesShowTheRecordedPlay) {
    const RecordedRun kRuns[] = {
        {1, 300, 0x3523340e88edc430ull},
        {777, 300, 0x2fab63564f4e7635ull},
    };
    for (const RecordedRun& run : kRuns) {
        SCOPED_TRACE(testing::Message() << "seed " << run.seed);
        EXPECT_EQ(WholeGamesFingerprint(run.seed, run.games), run.fingerprint);
    }
}

}  // namespace
}  // namespace seawrangler
