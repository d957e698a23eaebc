// Delivering one sound: a stream of its own, the samples written a step at a
// time, and a wait until the server has played them. Between any two steps the
// sound may have been cut off by the next one, or have fallen so far behind
// its hit, while the server stalled, that it is better not heard at all. The
// server holds only a short buffer, so once the last step is written the
// sound is nearly over and is played out whole.
#include "sound/Playback.h"

#include <algorithm>
#include <cstdint>

namespace seawrangler {
namespace {

// PipeWire's PulseAudio server pads the end of a stream with zero bytes,
// which in unsigned 8-bit PCM (silence at 128) are the loudest sample there
// is: a click after every sound. So 8-bit samples go to the server widened to
// 16 bits, where zero is silence.
constexpr int kUnsignedBits = 8;
constexpr int kUnsignedSilence = 128;
constexpr int kWidenedBits = 16;
constexpr int kWidening = 256;  // from an 8-bit step to a 16-bit one

std::vector<char> WidenedUnsigned(const char* samples, std::size_t length) {
    std::vector<char> widened(length * sizeof(std::int16_t));
    for (std::size_t i = 0; i < length; ++i) {
        const auto sample = static_cast<std::int16_t>(
            (static_cast<unsigned char>(samples[i]) - kUnsignedSilence) * kWidening);
        const auto bits = static_cast<std::uint16_t>(sample);
        widened[2 * i] = static_cast<char>(bits & 0xFF);  // little-endian
        widened[2 * i + 1] = static_cast<char>(bits >> 8);
    }
    return widened;
}

}  // namespace

StreamFormat Playback::StreamFormatOf(const WaveImage& wave) {
    const int bits = wave.bitsPerSample == kUnsignedBits ? kWidenedBits : wave.bitsPerSample;
    return {wave.sampleRate, wave.channels, bits};
}

std::vector<char> Playback::StreamSamples(const WaveImage& wave, const char* samples) {
    if (wave.bitsPerSample == kUnsignedBits) return WidenedUnsigned(samples, wave.dataLength);
    return {samples, samples + wave.dataLength};
}

Playback::Playback(StreamFormat format, std::vector<char> samples, PlaybackClock clock)
    : format_(format), samples_(std::move(samples)), clock_(std::move(clock)),
      startedAt_(clock_()) {}

PlaybackEnd Playback::Deliver(const OpenStreamFunction& openStream, std::string& whyNot) {
    std::unique_ptr<ServerStream> stream = openStream(format_, whyNot);
    const PlaybackEnd end = stream ? PlayInto(*stream, whyNot) : PlaybackEnd::NoStream;
    stream.reset();  // what the server still holds of a sound given up goes with it
    stage_ = Stage::Over;
    return end;
}

PlaybackEnd Playback::PlayInto(ServerStream& stream, std::string& whyNot) {
    stage_ = Stage::Playing;
    const int frameBytes = format_.channels * format_.bitsPerSample / 8;
    const auto framesPerStep = static_cast<std::size_t>(format_.sampleRate * kStep.count() / 1000);
    const std::size_t step = std::max<std::size_t>(1, framesPerStep) * frameBytes;
    for (std::size_t sent = 0; sent < samples_.size(); sent += step) {
        if (const auto end = Interrupted(sent)) return *end;
        if (!stream.Write(samples_.data() + sent, std::min(step, samples_.size() - sent))) {
            whyNot = "the server stopped taking the sound";
            return PlaybackEnd::StreamFailed;
        }
    }
    if (const auto end = Interrupted(samples_.size())) return *end;
    if (!stream.Drain()) {
        whyNot = "the server lost the stream";
        return PlaybackEnd::StreamFailed;
    }
    return PlaybackEnd::Heard;
}

std::optional<PlaybackEnd> Playback::Interrupted(std::size_t bytesSent) const {
    if (cutOff_) return PlaybackEnd::CutOff;
    const std::chrono::microseconds sentSound(static_cast<std::int64_t>(bytesSent) * 1'000'000 /
                                              format_.BytesPerSecond());
    if (clock_() - startedAt_ > sentSound + kMostBehind) return PlaybackEnd::FellBehind;
    return std::nullopt;
}

}  // namespace seawrangler
