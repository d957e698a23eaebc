// Synthesises the explosion heard on every hit: a sharp crack, a blast whose
// colour darkens as it spreads, a long low rumble and falling debris.
#pragma once

#include <cstdint>
#include <vector>

namespace seawrangler {

class ExplosionSynth {
public:
    static constexpr int kSampleRate = 11025;
    static constexpr int kSampleCount = 23540;  // 2135 ms
    static constexpr std::uint32_t kSeed = 0x5EA1B0A7u;

    explicit ExplosionSynth(std::uint32_t seed = kSeed) : seed_(seed) {}

    // The sound as samples in [-1, 1], peak-normalised, starting and ending
    // at silence.
    std::vector<double> Render() const;

    // The same as 8-bit unsigned PCM, silence at 128.
    std::vector<std::uint8_t> RenderPcm8() const;

private:
    using Samples = std::vector<double>;

    Samples Crack() const;
    Samples Blast() const;
    Samples Rumble() const;
    Samples Debris() const;

    std::uint32_t seed_;
};

}  // namespace seawrangler
