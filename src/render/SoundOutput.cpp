// Pulls the samples through a QAudioSink. The sink feeds the sound server
// from timers of the thread it lives on, so that thread must never block.
#include "render/SoundOutput.h"

namespace seawrangler {

SoundOutput::~SoundOutput() { Stop(); }

bool SoundOutput::Start(const QAudioDevice& device, const QAudioFormat& format,
                        const QByteArray& samples) {
    Stop();
    buffer_ = std::make_unique<QBuffer>();
    buffer_->setData(samples);  // shares the bytes; samples is never written, so never copied
    if (!buffer_->open(QIODevice::ReadOnly)) return false;

    sink_ = std::make_unique<QAudioSink>(device, format);
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(),
                     [this](QAudio::State state) { playing_ = state == QAudio::ActiveState; });
    sink_->start(buffer_.get());
    playing_ = sink_->state() == QAudio::ActiveState;
    if (!playing_) Stop();
    return playing_;
}

void SoundOutput::Stop() {
    if (sink_) {
        sink_->disconnect();
        sink_->stop();
    }
    sink_.reset();
    buffer_.reset();
    playing_ = false;
}

}  // namespace seawrangler
