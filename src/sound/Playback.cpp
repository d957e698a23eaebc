// Starting, feeding and ending each sound. A sound ends with its stream
// closed, whichever way it ends; a stream the server has not yet answered for
// cannot be closed, so when the sound ends before, the connection goes with it
// and the next sound makes a new one.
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

Playback::Playback(NewLinkFunction newLink, PlaybackEndFunction soundEnded, PlaybackClock clock)
    : newLink_(std::move(newLink)), soundEnded_(std::move(soundEnded)), clock_(std::move(clock)) {}

void Playback::Start(Sound sound) {
    EndSound(PlaybackEnd::CutOff, {});
    sound_ = std::move(sound);
    sent_ = 0;
    if (linkState_ == LinkState::None || linkState_ == LinkState::Lost) Connect();
    else if (linkState_ == LinkState::Connected) OpenStream();
}

void Playback::Stop() { EndSound(PlaybackEnd::CutOff, {}); }

// What the server has played is known only while the stream is open; before,
// nothing of the sound has been played, however long the server takes.
void Playback::Check() {
    if (!sound_) return;
    std::chrono::microseconds played{0};
    if (streamState_ == StreamState::Open || streamState_ == StreamState::Draining) {
        played = link_->Played();
        link_->AskPlayed();
    }
    if (clock_() - sound_->hitAt > played + kMostBehind) EndSound(PlaybackEnd::FellBehind, {});
}

std::optional<std::uint64_t> Playback::PlayingSound() const {
    if (streamState_ == StreamState::Open || streamState_ == StreamState::Draining) {
        return sound_->number;
    }
    return std::nullopt;
}

void Playback::OnConnected() {
    linkState_ = LinkState::Connected;
    if (sound_) OpenStream();
}

// The lost connection is let go with the next sound, not here, inside its own
// report.
void Playback::OnConnectionLost(const std::string& why) {
    linkState_ = LinkState::Lost;
    const bool hadStream = streamState_ != StreamState::None;
    streamState_ = StreamState::None;
    EndSound(hadStream ? PlaybackEnd::StreamFailed : PlaybackEnd::NoStream, why);
}

void Playback::OnStreamReady() {
    if (streamState_ == StreamState::Opening) streamState_ = StreamState::Open;
}

void Playback::OnStreamFailed(const std::string& why) {
    streamState_ = StreamState::None;
    EndSound(PlaybackEnd::StreamFailed, why);
}

void Playback::OnWritable(std::size_t bytes) {
    if (streamState_ != StreamState::Open) return;
    const std::size_t length = std::min(bytes, sound_->samples.size() - sent_);
    if (length > 0) link_->Write(sound_->samples.data() + sent_, length);
    sent_ += length;
    if (sent_ == sound_->samples.size()) {
        link_->Drain();
        streamState_ = StreamState::Draining;
    }
}

void Playback::OnDrained() {
    if (streamState_ == StreamState::Draining) EndSound(PlaybackEnd::Heard, {});
}

void Playback::Connect() {
    link_.reset();
    std::string whyNot;
    link_ = newLink_(*this, whyNot);
    linkState_ = link_ ? LinkState::Connecting : LinkState::None;
    if (!link_) EndSound(PlaybackEnd::NoStream, whyNot);
}

void Playback::OpenStream() {
    std::string whyNot;
    if (link_->OpenStream(sound_->format, whyNot)) {
        streamState_ = StreamState::Opening;
    } else {
        EndSound(PlaybackEnd::NoStream, whyNot);
    }
}

void Playback::EndSound(PlaybackEnd end, const std::string& whyNot) {
    if (!sound_) return;
    switch (streamState_) {
        case StreamState::None: break;
        case StreamState::Opening:
            link_.reset();
            linkState_ = LinkState::None;
            break;
        case StreamState::Open:
        case StreamState::Draining: link_->CloseStream(); break;
    }
    streamState_ = StreamState::None;
    sound_.reset();
    soundEnded_(end, whyNot);
}

}  // namespace seawrangler
