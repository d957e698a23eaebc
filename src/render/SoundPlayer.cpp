// Loading, checking and handing a wave image to the playback thread. Every
// call into the output waits until the playback thread has done it, so the
// old sound has stopped before its bytes are replaced.
#include "render/SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QFile>
#include <QMediaDevices>
#include <optional>
#include <span>

#include "render/SoundOutput.h"
#include "render/WaveImage.h"

namespace seawrangler {
namespace {

std::optional<QByteArray> LoadResource(int id, const QString& type) {
    QFile file(QStringLiteral(":/%1/%2").arg(type).arg(id));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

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

std::span<const std::uint8_t> BytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

}  // namespace

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() {
    if (!playbackThread_.isRunning()) return;
    StopSound();
    // The sink belongs to the playback thread and is destroyed there.
    QMetaObject::invokeMethod(playbackContext_.get(), [this] { output_.reset(); },
                              Qt::BlockingQueuedConnection);
    playbackThread_.quit();
    playbackThread_.wait();
}

void SoundPlayer::PlayResourceSound(int id, const QString& type) {
    auto image = LoadResource(id, type);
    if (!image) return;
    StopSound();
    soundData = std::move(*image);
    StartSound();
}

bool SoundPlayer::IsPlaying() const { return output_ && output_->IsPlaying(); }

void SoundPlayer::StartThread() {
    if (playbackThread_.isRunning()) return;
    playbackThread_.setObjectName(QStringLiteral("sound"));
    playbackThread_.start();
    playbackContext_ = std::make_unique<QObject>();
    playbackContext_->moveToThread(&playbackThread_);
    output_ = std::make_unique<SoundOutput>();
}

void SoundPlayer::StopSound() {
    if (!playbackThread_.isRunning()) return;
    QMetaObject::invokeMethod(playbackContext_.get(), [this] { output_->Stop(); },
                              Qt::BlockingQueuedConnection);
}

void SoundPlayer::StartSound() {
    const auto wave = WaveImage::Parse(BytesOf(soundData));
    if (!wave || wave->dataLength == 0) return;
    const auto format = AudioFormatOf(*wave);
    if (!format) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(*format)) return;

    // Only the sample bytes go to the sink, read in place from soundData.
    const QByteArray samples = QByteArray::fromRawData(
        soundData.constData() + wave->dataOffset, static_cast<qsizetype>(wave->dataLength));
    StartThread();
    QMetaObject::invokeMethod(playbackContext_.get(),
                              [this, &device, &format, &samples] { output_->Start(device, *format, samples); },
                              Qt::BlockingQueuedConnection);
}

}  // namespace seawrangler
