// Delivering one sound: a stream of its own, the samples written a step at a
// time, and a wait until the server has played them. Between any two steps the
// sound may have been cut off by the next one, or have fallen so far behind
// its hit, while the server stalled, that it is better not heard at all.
#include "render/Playback.h"

#include <algorithm>
#include <cstdint>
#include <thread>

namespace seawrangler {
namespace {

using std::chrono::microseconds;

// PipeWire's PulseAudio server pads the end of a stream with zero bytes,
// which in unsigned 8-bit PCM (silence at 128) are the loudest sample there
// is: a click after every sound. So 8-bit samples go to the server widened to
// 16 bits, where zero is silence.
constexpr int kUnsignedBits = 8;
constexpr int kUnsignedSilence = 128;
constexpr int kWidenedBits = 16;
constexpr int kWidening = 256;  // from an 8-bit step to a 16-bit one
constexpr int kSentBits[] = {16, 24, 32};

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

PlaybackClock PlaybackClock::Real() {
    return {std::chrono::steady_clock::now,
            [](std::chrono::milliseconds span) { std::this_thread::sleep_for(span); }};
}

std::optional<StreamFormat> Playback::StreamFormatOf(const WaveImage& wave) {
    const int bits = wave.bitsPerSample == kUnsignedBits ? kWidenedBits : wave.bitsPerSample;
    if (std::find(std::begin(kSentBits), std::end(kSentBits), bits) == std::end(kSentBits)) {
        return std::nullopt;
    }
    return StreamFormat{wave.sampleRate, wave.channels, bits};
}

std::vector<char> Playback::StreamSamples(const WaveImage& wave, const char* samples) {
    if (wave.bitsPerSample == kUnsignedBits) return WidenedUnsigned(samples, wave.dataLength);
    return {samples, samples + wave.dataLength};
}

Playback::Playback(StreamFormat format, std::vector<char> samples, PlaybackClock clock)
    : format_(format), samples_(std::move(samples)), clock_(std::move(clock)),
      startedAt_(clock_.now()) {}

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
        if (cutOff_) return PlaybackEnd::CutOff;
        if (FellBehind(sent)) return PlaybackEnd::FellBehind;
        if (!stream.Write(samples_.data() + sent, std::min(step, samples_.size() - sent))) {
            whyNot = "the server stopped taking the sound";
            return PlaybackEnd::StreamFailed;
        }
    }
    return WaitUntilHeard(stream, whyNot);
}

// The stream is closed only once the server has played it all, since closing
// drops what it still holds.
PlaybackEnd Playback::WaitUntilHeard(ServerStream& stream, std::string& whyNot) {
    for (;;) {
        if (cutOff_) return PlaybackEnd::CutOff;
        if (FellBehind(samples_.size())) return PlaybackEnd::FellBehind;
        const auto latency = stream.Latency();
        if (!latency) {
            whyNot = "the server lost the stream";
            return PlaybackEnd::StreamFailed;
        }
        if (latency->count() == 0) return PlaybackEnd::Heard;
        clock_.pause(std::min(kStep, std::chrono::ceil<std::chrono::milliseconds>(*latency)));
    }
}

bool Playback::FellBehind(std::size_t bytesSent) const {
    const microseconds sentSound(static_cast<std::int64_t>(bytesSent) * 1'000'000 /
                                 format_.BytesPerSecond());
    return clock_.now() - startedAt_ > sentSound + kMostBehind;
}

}  // namespace seawrangler
