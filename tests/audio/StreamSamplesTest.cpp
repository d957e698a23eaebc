// What the sound server is sent of a wave's samples: 8-bit ones widened to
// 16 bits, where zero is silence, and wider ones as they are.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sound/Playback.h"

namespace seawrangler {
namespace {

// Describes mono samples only, which is why the block align is simply the bytes of one sample. The
// data offset stays unset, because the tests hand the samples over separately.
WaveImage Wave(int bitsPerSample, std::size_t dataLength) {
    WaveImage wave;
    wave.formatTag = WaveImage::kFormatPcm;
    wave.channels = 1;
    wave.sampleRate = 22050;
    wave.bitsPerSample = bitsPerSample;
    wave.blockAlign = bitsPerSample / 8;
    wave.dataLength = dataLength;
    return wave;
}

TEST(StreamSamplesTest, EightBitSamplesAreWidenedToSixteenWhereZeroIsSilence) {
    // In order: rest, the highest value, the lowest and one step above rest. Each should become
    // (value - 128) * 256.
    const char samples[] = {static_cast<char>(128), static_cast<char>(255), 0, static_cast<char>(129)};
    const WaveImage wave = Wave(8, sizeof samples);
    ASSERT_EQ(Playback::StreamFormatOf(wave).bitsPerSample, 16);
    const std::vector<char> sent = Playback::StreamSamples(wave, samples);
    ASSERT_EQ(sent.size(), 2 * sizeof samples);
    // Joins two bytes, low one first. Going through uint8_t keeps a negative char from spreading
    // its sign over the high byte: 0x00, 0x80 gives 0x8000, which is -32768 as int16_t.
    const auto at = [&sent](std::size_t i) {
        return static_cast<std::int16_t>(static_cast<std::uint8_t>(sent[2 * i]) |
                                         static_cast<std::uint8_t>(sent[2 * i + 1]) << 8);
    };
    EXPECT_EQ(at(0), 0);
    // 255 becomes 32512 and not 32767, as the low byte is left at zero.
    EXPECT_EQ(at(1), 127 * 256);
    EXPECT_EQ(at(2), -128 * 256);
    EXPECT_EQ(at(3), 256);
}

// The format and the bytes have to agree: 24-bit samples stay three bytes each and are announced
// as 24 bits.
TEST(StreamSamplesTest, WiderSamplesGoAsTheyAre) {
    const char samples[] = {1, 2, 3, 4, 5, 6};
    for (const int bits : {16, 24, 32}) {
        const WaveImage wave = Wave(bits, sizeof samples);
        EXPECT_EQ(Playback::StreamFormatOf(wave).bitsPerSample, bits);
        EXPECT_EQ(Playback::StreamSamples(wave, samples), std::vector<char>(samples, samples + 6));
    }
}

}  // namespace
}  // namespace seawrangler
