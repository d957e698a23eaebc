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

class ImageWriter {
public:
    void Id(std::string_view fourCc) { bytes_.insert(bytes_.end(), fourCc.begin(), fourCc.end()); }
    void U16(std::uint32_t value) { Little(value, 2); }
    void U32(std::uint32_t value) { Little(value, 4); }
    void Bytes(const std::vector<std::uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    void Little(std::uint32_t value, int byteCount) {
        for (int i = 0; i < byteCount; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (kBitsPerByte * i)));
    }
    std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::vector<std::uint8_t> WaveFileImage(const PcmFormat& format,
                                        const std::vector<std::uint8_t>& sampleBytes) {
    const auto dataSize = static_cast<std::uint32_t>(sampleBytes.size());
    const bool padded = dataSize % 2 != 0;  // chunks are word aligned
    const std::uint32_t blockAlign = format.channels * ((format.bitsPerSample + kBitsPerByte - 1) / kBitsPerByte);
    const std::uint32_t riffSize =
        kRiffFormSize + kChunkHeaderSize + kFmtChunkSize + kChunkHeaderSize + dataSize + (padded ? 1 : 0);

    ImageWriter out;
    out.Id("RIFF");
    out.U32(riffSize);
    out.Id("WAVE");
    out.Id("fmt ");
    out.U32(kFmtChunkSize);
    out.U16(kFormatPcm);
    out.U16(format.channels);
    out.U32(format.sampleRate);
    out.U32(format.sampleRate * blockAlign);
    out.U16(blockAlign);
    out.U16(format.bitsPerSample);
    out.Id("data");
    out.U32(dataSize);
    out.Bytes(sampleBytes);
    if (padded) out.Bytes({0});
    return out.Take();
}

}  // namespace seawrangler
