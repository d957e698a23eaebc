// White noise from a fixed seed, so every build of the sound is the same file
// on every platform (the standard distributions are not portable bit for bit).
#pragma once

#include <cstdint>

namespace seawrangler {

class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed == 0 ? 1u : seed) {}

    // Uniform in [-1, 1).
    double Next() {
        // xorshift32: small, fast and fully specified.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / kHalfRange - 1.0;
    }

    // Uniform in [0, 1).
    double NextUnit() { return (Next() + 1.0) / 2.0; }

private:
    static constexpr double kHalfRange = 2147483648.0;  // 2^31
    std::uint32_t state_;
};

}  // namespace seawrangler
