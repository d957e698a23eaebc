// Feeds WaveImage::Parse arbitrary bytes. A crash, a read outside the image
// or an answer that breaks the header reader's promises stops the fuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "sound/WaveImage.h"

namespace {

constexpr int kBitsPerByte = 8;

// What Parse promises of every image it accepts: plain PCM, whole frames,
// and sample bytes wholly inside the image.
bool KeepsItsPromises(const seawrangler::WaveImage& wave, std::size_t imageSize) {
    return wave.formatTag == seawrangler::WaveImage::kFormatPcm && wave.channels >= 1 &&
           wave.blockAlign == wave.channels * wave.bitsPerSample / kBitsPerByte &&
           wave.dataOffset <= imageSize && wave.dataLength <= imageSize - wave.dataOffset &&
           wave.dataLength % wave.blockAlign == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A heap block of exactly the input's size: a read one byte past the
    // image is a read past the block, which the address sanitizer stops.
    const std::vector<std::uint8_t> image(data, data + size);
    const auto wave = seawrangler::WaveImage::Parse(image);
    if (!wave) return 0;
    if (!KeepsItsPromises(*wave, image.size())) std::abort();
    return 0;
}
