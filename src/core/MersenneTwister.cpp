// The twist and the tempering, written as plain loops over the state so the
// compiler can run them several words at a time.
#include "core/MersenneTwister.h"

namespace seawrangler {
namespace {

constexpr int kShift = 397;  // the word each new word mixes in, counted ahead
constexpr std::uint32_t kUpperBit = 0x80000000u;
constexpr std::uint32_t kLowerBits = 0x7fffffffu;
constexpr std::uint32_t kTwistMatrix = 0x9908b0dfu;
constexpr std::uint32_t kSeedMultiplier = 1812433253u;

// The matrix is added when the word's low bit is set: a mask instead of a
// branch that a random bit would mispredict half the time.
constexpr std::uint32_t Twisted(std::uint32_t word, std::uint32_t next, std::uint32_t ahead) {
    const std::uint32_t joined = (word & kUpperBit) | (next & kLowerBits);
    return ahead ^ (joined >> 1) ^ ((0u - (joined & 1u)) & kTwistMatrix);
}

constexpr std::uint32_t Tempered(std::uint32_t word) {
    word ^= word >> 11;
    word ^= (word << 7) & 0x9d2c5680u;
    word ^= (word << 15) & 0xefc60000u;
    word ^= word >> 18;
    return word;
}

}  // namespace

MersenneTwister::MersenneTwister(std::uint32_t seed) {
    state_[0] = seed;
    for (int i = 1; i < kBlockSize; ++i) {
        const std::uint32_t previous = state_[i - 1];
        state_[i] = kSeedMultiplier * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(i);
    }
}

void MersenneTwister::NextBlock(Block& out) {
    constexpr int n = kBlockSize;
    // Each word is twisted and tempered in one go. The loops split where the
    // word ahead wraps round to the words already twisted.
    for (int i = 0; i < n - kShift; ++i) {
        state_[i] = Twisted(state_[i], state_[i + 1], state_[i + kShift]);
        out[i] = Tempered(state_[i]);
    }
    for (int i = n - kShift; i < n - 1; ++i) {
        state_[i] = Twisted(state_[i], state_[i + 1], state_[i + kShift - n]);
        out[i] = Tempered(state_[i]);
    }
    state_[n - 1] = Twisted(state_[n - 1], state_[0], state_[kShift - 1]);
    out[n - 1] = Tempered(state_[n - 1]);
}

}  // namespace seawrangler
