// The block of draws and the clock-seeded generator.
#include "core/RandomSource.h"

#include <chrono>

namespace seawrangler {

void RandomSource::Refill() {
    // One pass over the whole block, which the compiler runs several draws at
    // a time.
    const int filled = Fill(block_);
    for (int i = 0; i < filled; ++i) coordinates_[i] = static_cast<std::int16_t>(CoordinateOfDraw(block_[i]));
    filled_ = filled;
    next_ = 0;
}

GameRandom::GameRandom(std::uint64_t seed) : twister_(static_cast<std::uint32_t>(seed ^ (seed >> 32))) {}

GameRandom GameRandom::SeededFromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return GameRandom(static_cast<std::uint64_t>(ticks));
}

int GameRandom::Fill(Block& block) {
    // The top 24 bits fill a float's mantissa exactly, so a draw is never 1.
    constexpr int kDropped = 32 - 24;
    constexpr float kScale = 1.0f / 16777216.0f;
    twister_.NextBlock(words_);
    for (int i = 0; i < kBlockSize; ++i) block[i] = static_cast<float>(words_[i] >> kDropped) * kScale;
    return kBlockSize;
}

}  // namespace seawrangler
