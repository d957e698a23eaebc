// A random source that counts the draws of the source it wraps: how many
// draws a game takes, for the benchmarks and the recorded games.
#pragma once

#include "core/RandomSource.h"

namespace seawrangler {

// Takes the draws one at a time, so the count is exact at every moment.
class CountingRandom final : public RandomSource {
public:
    explicit CountingRandom(RandomSource& inner) : inner_(inner) {}
    long Draws() const { return draws_; }

protected:
    int Fill(Block& block) override {
        ++draws_;
        block[0] = inner_.Next();
        return 1;
    }

private:
    RandomSource& inner_;
    long draws_ = 0;
};

}  // namespace seawrangler
