// Starting each sound on its worker, and the stream that worker plays into.
// The window's thread never calls the server: it only hands a copy of the
// samples to a new thread, which owns them from then on.
#include "sound/SoundSink.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <QLoggingCategory>
#include <cstdint>
#include <string>
#include <system_error>
#include <thread>

namespace seawrangler {
namespace {

Q_LOGGING_CATEGORY(lcSound, "seawrangler.sound", QtWarningMsg)

constexpr const char* kClientName = "Seawrangler";
constexpr const char* kStreamName = "Explosion";
// The server's buffer for the stream: short, so that the sound is heard at
// once and a cut-off one stops soon after.
constexpr std::chrono::milliseconds kServerBuffer{100};
constexpr std::uint32_t kServerChooses = static_cast<std::uint32_t>(-1);

// The wave image's reader lets only these widths through.
pa_sample_format_t PulseFormatOf(int bitsPerSample) {
    switch (bitsPerSample) {
        case 16: return PA_SAMPLE_S16LE;
        case 24: return PA_SAMPLE_S24LE;
        case 32: return PA_SAMPLE_S32LE;
        default: return PA_SAMPLE_INVALID;  // which the server is never asked for
    }
}

class PulseStream : public ServerStream {
public:
    explicit PulseStream(pa_simple* stream) : stream_(stream) {}
    ~PulseStream() override { pa_simple_free(stream_); }
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    bool Write(const char* bytes, std::size_t length) override {
        return pa_simple_write(stream_, bytes, length, nullptr) == 0;
    }

    bool Drain() override { return pa_simple_drain(stream_, nullptr) == 0; }

private:
    pa_simple* stream_;
};

// A playback stream on the server that the environment names, or the
// session's own; nothing when there is no server or it refuses the stream.
std::unique_ptr<ServerStream> OpenPulseStream(const StreamFormat& format, std::string& whyNot) {
    pa_sample_spec sampleFormat{};
    sampleFormat.format = PulseFormatOf(format.bitsPerSample);
    sampleFormat.rate = static_cast<std::uint32_t>(format.sampleRate);
    sampleFormat.channels = static_cast<std::uint8_t>(format.channels);
    pa_buffer_attr buffer{};
    buffer.maxlength = kServerChooses;
    buffer.tlength =
        static_cast<std::uint32_t>(format.BytesPerSecond() * kServerBuffer.count() / 1000);
    buffer.prebuf = kServerChooses;
    buffer.minreq = kServerChooses;
    buffer.fragsize = kServerChooses;
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, kClientName, PA_STREAM_PLAYBACK, nullptr, kStreamName,
                                      &sampleFormat, nullptr, &buffer, &error);
    if (!stream) {
        whyNot = pa_strerror(error);
        return nullptr;
    }
    return std::make_unique<PulseStream>(stream);
}

// Why a hit was silent, for QT_LOGGING_RULES="seawrangler.sound.info=true".
void LogWhyNotHeard(PlaybackEnd end, const std::string& whyNot) {
    switch (end) {
        case PlaybackEnd::Heard:
        case PlaybackEnd::CutOff: return;
        case PlaybackEnd::NoStream:
            qCInfo(lcSound, "silent: no stream on the sound server: %s", whyNot.c_str());
            return;
        case PlaybackEnd::FellBehind:
            qCInfo(lcSound, "given up: the sound server fell more than %lld ms behind",
                   static_cast<long long>(
                       std::chrono::milliseconds(Playback::kMostBehind).count()));
            return;
        case PlaybackEnd::StreamFailed:
            qCInfo(lcSound, "cut short: %s", whyNot.c_str());
            return;
    }
}

void DeliverOnWorker(const std::shared_ptr<Playback>& playback) {
    std::string whyNot;
    const PlaybackEnd end = playback->Deliver(OpenPulseStream, whyNot);
    LogWhyNotHeard(end, whyNot);
}

}  // namespace

SoundSink::~SoundSink() { Stop(); }

// A sound still waiting for the server to let it in means the server is not
// answering: the next one waits neither, and is not heard. So no more than one
// worker at a time is held by a hung server.
bool SoundSink::Play(const WaveImage& wave, const char* samples) {
    const bool serverAnswering = !last_ || !last_->IsConnecting();
    Stop();
    if (wave.dataLength == 0) return false;
    if (!serverAnswering) {
        qCInfo(lcSound, "silent: the sound server has not let the last sound in yet");
        return false;
    }
    last_ = std::make_shared<Playback>(Playback::StreamFormatOf(wave),
                                       Playback::StreamSamples(wave, samples));
    try {
        std::thread(DeliverOnWorker, last_).detach();
    } catch (const std::system_error& error) {
        qCInfo(lcSound, "silent: no thread to play on: %s", error.what());
        last_.reset();
        return false;
    }
    return true;
}

// The sound cut off is kept, to know whether its worker still waits.
void SoundSink::Stop() {
    if (last_) last_->CutOff();
}

bool SoundSink::IsPlaying() const { return last_ && last_->IsPlaying(); }

}  // namespace seawrangler

extern "C" Q_DECL_EXPORT seawrangler::SoundOutput* SeawranglerNewSoundOutput() {
    return new seawrangler::SoundSink;
}
