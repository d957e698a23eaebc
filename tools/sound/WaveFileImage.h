// Builds a complete RIFF/WAVE file image around PCM sample bytes, with the
// canonical 44-byte header: RIFF, 'fmt ' of 16 bytes, then 'data'.
#pragma once

#include <cstdint>
#include <vector>

namespace seawrangler {

struct PcmFormat {
    int channels = 1;
    int sampleRate = 0;
    int bitsPerSample = 0;
};

std::vector<std::uint8_t> WaveFileImage(const PcmFormat& format,
                                        const std::vector<std::uint8_t>& sampleBytes);

}  // namespace seawrangler
