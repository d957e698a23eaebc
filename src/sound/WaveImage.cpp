// Walks the chunks of a RIFF/WAVE image. Every size read from the image is
// checked against the bytes actually there before it is used.
#include "sound/WaveImage.h"

#include <string_view>

namespace seawrangler {
namespace {

constexpr std::size_t kIdSize = 4;
constexpr std::size_t kChunkHeaderSize = 8;          // id and 32-bit size
constexpr std::size_t kRiffHeaderSize = 12;          // "RIFF", size, "WAVE"
constexpr std::size_t kPcmFmtSize = 16;              // the fields PCM needs
constexpr int kBitsPerByte = 8;
constexpr int kMaxChannels = 8;
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 384000;
constexpr int kValidBits[] = {8, 16, 24, 32};

std::uint32_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << kBitsPerByte);
}

std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return U16(bytes, at) | (U16(bytes, at + 2) << (2 * kBitsPerByte));
}

bool IdIs(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view id) {
    for (std::size_t i = 0; i < kIdSize; ++i) {
        if (bytes[at + i] != static_cast<std::uint8_t>(id[i])) return false;
    }
    return true;
}

bool ValidBits(int bits) {
    for (int valid : kValidBits) {
        if (bits == valid) return true;
    }
    return false;
}

// Fills the format fields from a 'fmt ' chunk body; false if it is not a
// sensible PCM format.
bool ReadFormat(std::span<const std::uint8_t> body, WaveImage& wave) {
    if (body.size() < kPcmFmtSize) return false;
    wave.formatTag = static_cast<int>(U16(body, 0));
    wave.channels = static_cast<int>(U16(body, 2));
    const std::uint32_t rate = U32(body, 4);
    const std::uint32_t byteRate = U32(body, 8);
    wave.blockAlign = static_cast<int>(U16(body, 12));
    wave.bitsPerSample = static_cast<int>(U16(body, 14));

    if (wave.formatTag != WaveImage::kFormatPcm) return false;
    if (wave.channels < 1 || wave.channels > kMaxChannels) return false;
    if (rate < kMinSampleRate || rate > kMaxSampleRate) return false;
    wave.sampleRate = static_cast<int>(rate);
    if (!ValidBits(wave.bitsPerSample)) return false;
    if (wave.blockAlign != wave.channels * wave.bitsPerSample / kBitsPerByte) return false;
    return byteRate == rate * static_cast<std::uint32_t>(wave.blockAlign);
}

}  // namespace

std::optional<WaveImage> WaveImage::Parse(std::span<const std::uint8_t> image) {
    if (image.size() < kRiffHeaderSize) return std::nullopt;
    if (!IdIs(image, 0, "RIFF") || !IdIs(image, 8, "WAVE")) return std::nullopt;
    // The RIFF size counts from "WAVE" on; bytes after it are not ours to read.
    const std::size_t riffSize = U32(image, 4);
    if (riffSize < kIdSize || riffSize > image.size() - kChunkHeaderSize) return std::nullopt;
    const std::size_t end = kChunkHeaderSize + riffSize;

    WaveImage wave;
    bool haveFormat = false;
    std::size_t at = kRiffHeaderSize;
    while (end - at >= kChunkHeaderSize) {
        const std::size_t bodyAt = at + kChunkHeaderSize;
        const std::size_t bodySize = U32(image, at + kIdSize);
        if (bodySize > end - bodyAt) return std::nullopt;
        const auto body = image.subspan(bodyAt, bodySize);

        if (IdIs(image, at, "fmt ")) {
            if (haveFormat || !ReadFormat(body, wave)) return std::nullopt;
            haveFormat = true;
        } else if (IdIs(image, at, "data")) {
            // The format must be known before the samples mean anything.
            if (!haveFormat || bodySize % wave.blockAlign != 0) return std::nullopt;
            wave.dataOffset = bodyAt;
            wave.dataLength = bodySize;
            return wave;
        }
        // Chunks start on even offsets; a missing pad byte after the last
        // chunk is harmless, as nothing follows.
        const std::size_t padded = bodySize + (bodySize % 2);
        if (padded >= end - bodyAt) break;
        at = bodyAt + padded;
    }
    return std::nullopt;
}

}  // namespace seawrangler
