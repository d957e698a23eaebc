// What the rules cost: a whole game of the computer, fresh and as the
// simulation tool plays it, one computer turn in each of its three states,
// the hunting filter, one random fleet, and the bare random draws one game
// consumes, so the engine can be set against its random numbers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "AllocationCount.h"
#include "ComputerGame.h"
#include "CountingRandom.h"
#include "battle/ComputerPlayer.h"
#include "core/ComputerFleet.h"
#include "core/GameDisplay.h"

namespace seawrangler {
namespace {

enum class TurnState { Hunting, Probing, Following };

TurnState StateOf(const GameState& s) {
    if (!s.aiTargeting) return TurnState::Hunting;
    return s.aiDirection == Direction::None ? TurnState::Probing : TurnState::Following;
}

// Positions taken from real games just before a turn in the wanted state,
// spread over the game so that early and late turns both count.
std::vector<GameState> PositionsBefore(TurnState wanted) {
    constexpr std::size_t kPositions = 256;
    GameRandom random(7);
    NoDisplay display;
    std::vector<GameState> positions;
    while (positions.size() < kPositions) {
        GameState s = ComputerBattle(random);
        while (s.gameRunning) {
            if (StateOf(s) == wanted) positions.push_back(s);
            ComputerTurn(s, display, random);
        }
    }
    positions.resize(kPositions);
    return positions;
}

void BM_FullComputerGame(benchmark::State& state) {
    GameRandom random(1);
    for (auto _ : state) benchmark::DoNotOptimize(PlayComputerGame(random));
}
BENCHMARK(BM_FullComputerGame);

// The simulation tool's way: one state for every game. Counts what a game
// allocates once the message lines have grown to their longest.
void BM_SimulatedGame(benchmark::State& state) {
    GameRandom random(1);
    ComputerGame game;
    game.Play(random);
    const long before = AllocationsSoFar();
    long games = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.Play(random));
        ++games;
    }
    state.counters["allocations_per_game"] =
        static_cast<double>(AllocationsSoFar() - before) / static_cast<double>(std::max(games, 1L));
}
BENCHMARK(BM_SimulatedGame);

// The positions are copied afresh, with the clock stopped, each time every one
// has had its turn: a copy costs several times what a turn does.
void BM_ComputerTurn(benchmark::State& state, TurnState wanted) {
    const std::vector<GameState> positions = PositionsBefore(wanted);
    std::vector<GameState> played = positions;
    GameRandom random(3);
    NoDisplay display;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputerTurn(played[next], display, random));
        if (++next == played.size()) {
            state.PauseTiming();
            played = positions;
            next = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK_CAPTURE(BM_ComputerTurn, Hunting, TurnState::Hunting);
BENCHMARK_CAPTURE(BM_ComputerTurn, Probing, TurnState::Probing);
BENCHMARK_CAPTURE(BM_ComputerTurn, Following, TurnState::Following);

// The filter on every square of positions before a hunting turn: most of a
// hunting turn is spent here and in the draws.
void BM_HuntingFilterOnEverySquare(benchmark::State& state) {
    const std::vector<GameState> positions = PositionsBefore(TurnState::Hunting);
    std::size_t next = 0;
    for (auto _ : state) {
        const GameState& s = positions[next];
        next = (next + 1) % positions.size();
        int passing = 0;
        for (int y = 1; y <= kBoardSize; ++y) {
            for (int x = 1; x <= kBoardSize; ++x) passing += RoomForLongestShip({x, y}, s);
        }
        benchmark::DoNotOptimize(passing);
    }
}
BENCHMARK(BM_HuntingFilterOnEverySquare);

// The copy of a position, which the turns above leave out.
void BM_CopyPosition(benchmark::State& state) {
    const std::vector<GameState> positions = PositionsBefore(TurnState::Hunting);
    std::size_t next = 0;
    for (auto _ : state) {
        GameState s = positions[next];
        next = (next + 1) % positions.size();
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_CopyPosition);

void BM_PlaceComputerFleet(benchmark::State& state) {
    GameRandom random(5);
    for (auto _ : state) benchmark::DoNotOptimize(RandomFleet(random));
}
BENCHMARK(BM_PlaceComputerFleet);

// As many draws as one game consumes on average, and nothing else.
void BM_RandomDrawsOfOneGame(benchmark::State& state) {
    constexpr int kSampleGames = 1000;
    GameRandom sample(11);
    CountingRandom counting(sample);
    for (int i = 0; i < kSampleGames; ++i) PlayComputerGame(counting);
    const long drawsPerGame = counting.Draws() / kSampleGames;

    GameRandom random(13);
    for (auto _ : state) {
        for (long i = 0; i < drawsPerGame; ++i) benchmark::DoNotOptimize(RandomCoordinate(random));
    }
    state.counters["draws_per_game"] = static_cast<double>(drawsPerGame);
}
BENCHMARK(BM_RandomDrawsOfOneGame);

}  // namespace
}  // namespace seawrangler

BENCHMARK_MAIN();
