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

// PipeWire's PulseAudio server pads the end of a stream with zero bytes,
// which in unsigned 8-bit PCM (silence at 128) are the loudest sample there
// is: a click after every sound. So 8-bit samples go to the server widened to
// 16 bits, where zero is silence.
constexpr int kUnsignedBits = 8;
constexpr int kUnsignedSilence = 128;
constexpr int kWidenedBits = 16;
constexpr int kWidening = 256;  // from an 8-bit step to a 16-bit one

int SentBits(int bitsPerSample) { return bitsPerSample == kUnsignedBits ? kWidenedBits : bitsPerSample; }

QByteArray WidenedUnsigned(const char* samples, std::size_t length) {
    QByteArray widened(static_cast<qsizetype>(length * sizeof(qint16)), Qt::Uninitialized);
    auto* to = reinterpret_cast<qint16*>(widened.data());
    for (std::size_t i = 0; i < length; ++i) {
        to[i] = static_cast<qint16>((static_cast<unsigned char>(samples[i]) - kUnsignedSilence) * kWidening);
    }
    return widened;
}

std::optional<QAudioFormat::SampleFormat> SampleFormatFor(int bitsPerSample) {
    switch (bitsPerSample) {
        case 16: return QAudioFormat::Int16;
        case 32: return QAudioFormat::Int32;
        default: return std::nullopt;        // 24-bit has no sink format
    }
}

std::optional<QAudioFormat> AudioFormatOf(const WaveImage& wave) {
    const auto sampleFormat = SampleFormatFor(SentBits(wave.bitsPerSample));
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

    const bool widen = wave.bitsPerSample == kUnsignedBits;
    const QByteArray widened = widen ? WidenedUnsigned(samples, wave.dataLength) : QByteArray();
    const char* sent = widen ? widened.constData() : samples;
    const qint64 sentLength = widen ? widened.size() : static_cast<qint64>(wave.dataLength);

    sink_ = std::make_unique<QAudioSink>(device, *format);
    QIODevice* server = sink_->start();
    // The server queues more than its playback buffer when given more, so the
    // buffer stays short and the sound starts without delay. Stopping the sink
    // drops any part the server took: the whole sound or none.
    if (!server || !WriteWholeSound(*server, sent, sentLength)) {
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
