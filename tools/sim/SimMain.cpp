// seawrangler-sim: plays many games of the computer against a random fleet and
// prints how many shots it needed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "ComputerGame.h"
#include "ShotReport.h"
#include "SimOptions.h"
#include "core/RandomSource.h"

// Parses the options, plays the requested number of games and prints the optional histogram
// followed by the summary line. The games share one random source, so what a game draws depends on
// those before it.
int main(int argc, char** argv) {
    using namespace seawrangler;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::optional<SimOptions> options = ParseSimOptions(arguments);
    if (!options) {
        // data() works as a C string here because kSimUsage views a whole string literal.
        std::fputs(kSimUsage.data(), stderr);
        return 2;
    }

    GameRandom random(options->seed);
    std::vector<int> shots(static_cast<std::size_t>(options->games));
    ComputerGame game;
    const auto start = std::chrono::steady_clock::now();
    for (int& played : shots) played = game.Play(random);
    // Taken before sorting and printing, so the rate covers play alone.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    // Both reports need ascending order.
    std::sort(shots.begin(), shots.end());
    if (options->histogram) std::fputs(ShotHistogram(shots).c_str(), stdout);
    // The lower bound avoids dividing by zero.
    const double gamesPerSecond = static_cast<double>(shots.size()) / std::max(elapsed.count(), 1e-9);
    std::printf("%s\n", SummaryLine(SummarizeShots(shots), gamesPerSecond).c_str());
    return 0;
}
