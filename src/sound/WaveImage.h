// Reads the header of a RIFF/WAVE file image held in memory: its PCM format
// and where its sample bytes lie. Nothing is copied; nothing is trusted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace seawrangler {

struct WaveImage {
    static constexpr int kFormatPcm = 1;

    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;      // frames per second
    int bitsPerSample = 0;
    int blockAlign = 0;      // bytes per frame, all channels
    std::size_t dataOffset = 0;  // of the first sample byte, from the start of the image
    std::size_t dataLength = 0;  // a whole number of frames

    // The image's format and sample bytes, or nothing if the image is
    // truncated, malformed, not plain PCM, or claims an absurd format. The
    // sample bytes always lie wholly inside the image.
    static std::optional<WaveImage> Parse(std::span<const std::uint8_t> image);
};

}  // namespace seawrangler
