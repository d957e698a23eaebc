// Draws and the clock-seeded generator.
#include "core/RandomSource.h"

#include <chrono>
#include <cmath>

namespace seawrangler {
namespace {

// std::nearbyint rounds in the default mode, to nearest with ties to even.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

int RandomCoordinate(RandomSource& random) {
    const float scaled = random.Next() * 9.0f;
    return RoundHalfEven(scaled) + 1;
}

Direction RandomDirection(RandomSource& random) {
    const float scaled = random.Next() * 3.0f;
    return static_cast<Direction>(RoundHalfEven(scaled) + 1);
}

GameRandom::GameRandom(std::uint64_t seed)
    : engine_(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32))) {}

GameRandom GameRandom::SeededFromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return GameRandom(static_cast<std::uint64_t>(ticks));
}

float GameRandom::Next() {
    // The top 24 bits fill a float's mantissa exactly, so the result is never 1.
    constexpr float kScale = 1.0f / 16777216.0f;
    return static_cast<float>(engine_() >> 8) * kScale;
}

}  // namespace seawrangler
