// seawrangler-sim: plays many games of the computer against a random fleet and
// prints how many shots it needed.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include "ComputerGame.h"
#include "core/RandomSource.h"

namespace {

using seawrangler::GameRandom;

struct Options {
    long games = 0;
    std::uint64_t seed = 0;
};

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    bool haveGames = false;
    bool haveSeed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const std::string_view value = argv[++i];
        if (name == "--games") {
            const auto games = ParseNumber<long>(value);
            if (!games || *games < 1) return std::nullopt;
            options.games = *games;
            haveGames = true;
        } else if (name == "--seed") {
            const auto seed = ParseNumber<std::uint64_t>(value);
            if (!seed) return std::nullopt;
            options.seed = *seed;
            haveSeed = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveGames || !haveSeed) return std::nullopt;
    return options;
}

// The value at rank ceil(fraction * n) of the sorted shots (nearest rank).
int NearestRank(const std::vector<int>& sorted, double fraction) {
    const auto n = static_cast<double>(sorted.size());
    const auto rank = static_cast<std::size_t>(std::max(1.0, std::ceil(fraction * n)));
    return sorted[rank - 1];
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: seawrangler-sim --games N --seed S\n");
        return 2;
    }

    GameRandom random(options->seed);
    std::vector<int> shots(static_cast<std::size_t>(options->games));
    const auto start = std::chrono::steady_clock::now();
    seawrangler::ComputerGame game;
    for (int& played : shots) played = game.Play(random);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    std::sort(shots.begin(), shots.end());
    const double mean = std::accumulate(shots.begin(), shots.end(), 0.0) / static_cast<double>(shots.size());
    const double gamesPerSecond = static_cast<double>(shots.size()) / std::max(elapsed.count(), 1e-9);
    std::printf("games=%ld min=%d median=%d mean=%.3f p90=%d max=%d games_per_second=%.0f\n", options->games,
                shots.front(), NearestRank(shots, 0.5), mean, NearestRank(shots, 0.9), shots.back(), gamesPerSecond);
    return 0;
}
