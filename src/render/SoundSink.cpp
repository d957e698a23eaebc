// Handing a wave's samples to the sound server.
//
// The whole sound goes to the server the moment it starts. A sink that pulls
// from a QBuffer is fed by timers of this thread, and the explosion holds
// this thread for half a second right after starting the sound, so a pulled
// sound would begin only when the frames are over. (A sink on a thread of its
// own avoids that too, but Qt 6.4 then opens its PulseAudio connection on
// that thread and tears it down unsafely as the program exits.)
#include "render/SoundSink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>
#include <optional>

namespace seawrangler {
namespace {

std::optional<QAudioFormat::SampleFormat> SampleFormatFor(int bitsPerSample) {
    switch (bitsPerSample) {
        case 8: return QAudioFormat::UInt8;  // 8-bit PCM is unsigned, silence at 128
        case 16: return QAudioFormat::Int16;
        case 32: return QAudioFormat::Int32;
        default: return std::nullopt;        // 24-bit has no sink format
    }
}

std::optional<QAudioFormat> AudioFormatOf(const WaveImage& wave) {
    const auto sampleFormat = SampleFormatFor(wave.bitsPerSample);
    if (!sampleFormat) return std::nullopt;
    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    format.setSampleFormat(*sampleFormat);
    return format;
}

}  // namespace

// Qt 6.4's PulseAudio device takes everything it is given, cut only into the
// blocks of its own memory pool, and takes nothing once its stream has failed.
// Feeding the rest later would need this thread, which the explosion holds,
// or a thread of the sink's own (see above), so a shortfall counts as failure.
bool WriteWholeSound(QIODevice& server, const char* samples, qint64 length) {
    qint64 written = 0;
    while (written < length) {
        const qint64 step = server.write(samples + written, length - written);
        if (step <= 0) return false;
        written += step;
    }
    return true;
}

// The event loop has ended: a sink can go at once, before the application.
SoundSink::~SoundSink() { TakeStoppedSink(); }

bool SoundSink::Play(const WaveImage& wave, const char* samples) {
    Stop();
    if (wave.dataLength == 0) return false;
    const auto format = AudioFormatOf(wave);
    if (!format) return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(*format)) return false;

    sink_ = std::make_unique<QAudioSink>(device, *format);
    QIODevice* server = sink_->start();
    // The server queues more than its playback buffer when given more, so the
    // buffer stays short and the sound starts without delay. Stopping the sink
    // drops any part the server took: the whole sound or none.
    if (!server || !WriteWholeSound(*server, samples, static_cast<qint64>(wave.dataLength))) {
        Stop();
        return false;
    }
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(),
                     [this](QAudio::State state) { ReleaseWhenDone(state); });
    return true;
}

// Qt 6.4 runs the event loop while it deletes a PulseAudio sink. A sink
// deleted here, inside the click that starts the next explosion, would let
// the clicks queued behind it in before the explosion is over, so the event
// loop deletes it once the handler is done.
void SoundSink::Stop() {
    if (auto sink = TakeStoppedSink()) sink.release()->deleteLater();
}

bool SoundSink::IsPlaying() const { return sink_ && sink_->state() == QAudio::ActiveState; }

std::unique_ptr<QAudioSink> SoundSink::TakeStoppedSink() {
    if (sink_) {
        sink_->disconnect();  // a sink let go of has nothing more to say
        sink_->stop();        // drops what the server still holds of the sound
    }
    return std::move(sink_);
}

// A sink runs dry only when the server has played every sample. It is let go
// of then, so a finished sound keeps no stream open on the server until the
// program ends.
void SoundSink::ReleaseWhenDone(QAudio::State state) {
    if (state == QAudio::IdleState) Stop();
}

}  // namespace seawrangler

extern "C" Q_DECL_EXPORT seawrangler::SoundOutput* SeawranglerNewSoundOutput() {
    return new seawrangler::SoundSink;
}
