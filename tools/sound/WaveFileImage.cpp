// The canonical header, written field by field in little-endian order.
#include "WaveFileImage.h"

#include <string_view>

namespace seawrangler {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint32_t kFmtChunkSize = 16;
constexpr std::uint32_t kRiffFormSize = 4;  // the "WAVE" id counts towards RIFF's size
constexpr std::uint32_t kChunkHeaderSize = 8;
constexpr int kBitsPerByte = 8;

using Bytes = std::vector<std::uint8_t>;

// Shifting takes the lowest byte first whatever the host's byte order: 11025 (0x2B11) in two bytes
// becomes 11 2B. byteCount must not exceed 4, the width of value.
void PutLittle(Bytes& out, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) out.push_back(static_cast<std::uint8_t>(value >> (kBitsPerByte * i)));
}

void PutU16(Bytes& out, std::uint32_t value) { PutLittle(out, value, 2); }
void PutU32(Bytes& out, std::uint32_t value) { PutLittle(out, value, 4); }
void PutId(Bytes& out, std::string_view fourCc) { out.insert(out.end(), fourCc.begin(), fourCc.end()); }

}  // namespace

// The samples are copied unchanged, so they must already have the layout that format describes.
// Empty input yields just the 44 header bytes.
std::vector<std::uint8_t> WaveFileImage(const PcmFormat& format,
                                        const std::vector<std::uint8_t>& sampleBytes) {
    const auto dataSize = static_cast<std::uint32_t>(sampleBytes.size());
    const bool padded = dataSize % 2 != 0;  // chunks are word aligned
    // Rounds up to whole bytes: 8 bits take 1, 12 bits take 2.
    const std::uint32_t bytesPerSample = (format.bitsPerSample + kBitsPerByte - 1) / kBitsPerByte;
    const std::uint32_t blockAlign = format.channels * bytesPerSample;
    // Leaves out RIFF's own id and size field, but counts the pad: 3 sample bytes give 40 in a
    // 48-byte file.
    const std::uint32_t riffSize =
        kRiffFormSize + kChunkHeaderSize + kFmtChunkSize + kChunkHeaderSize + dataSize + (padded ? 1 : 0);

    Bytes out;
    PutId(out, "RIFF");
    PutU32(out, riffSize);
    PutId(out, "WAVE");
    PutId(out, "fmt ");
    PutU32(out, kFmtChunkSize);
    PutU16(out, kFormatPcm);
    PutU16(out, format.channels);
    PutU32(out, format.sampleRate);
    PutU32(out, format.sampleRate * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, format.bitsPerSample);
    PutId(out, "data");
    // The unpadded length, so that readers don't take the pad byte for a sample.
    PutU32(out, dataSize);
    out.insert(out.end(), sampleBytes.begin(), sampleBytes.end());
    if (padded) out.push_back(0);
    return out;
}

}  // namespace seawrangler
