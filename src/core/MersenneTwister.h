// The 32-bit Mersenne Twister (the generator std::mt19937 names), made a whole
// block at a time without a branch on the random bits, so the game's draws
// cost a few instructions each.
#pragma once

#include <array>
#include <cstdint>

namespace seawrangler {

class MersenneTwister {
public:
    static constexpr int kBlockSize = 624;  // the state's words: one block of output
    using Block = std::array<std::uint32_t, kBlockSize>;

    explicit MersenneTwister(std::uint32_t seed);

    // The next kBlockSize outputs, in the order std::mt19937 gives them.
    void NextBlock(Block& out);

private:
    Block state_;
};

}  // namespace seawrangler
