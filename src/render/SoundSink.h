// The sound output on Qt Multimedia: the whole sound pushed to the server
// through a QAudioSink. Built into the sound sink module.
#pragma once

#include <QAudioSink>
#include <QIODevice>
#include <memory>

#include "render/SoundOutput.h"

namespace seawrangler {

class SoundSink : public SoundOutput {
public:
    // Create after the application object.
    SoundSink() = default;
    ~SoundSink() override;
    SoundSink(const SoundSink&) = delete;
    SoundSink& operator=(const SoundSink&) = delete;

    bool Play(const WaveImage& wave, const char* samples) override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    std::unique_ptr<QAudioSink> TakeStoppedSink();
    void ReleaseWhenDone(QAudio::State state);

    std::unique_ptr<QAudioSink> sink_;
};

// Hands all the samples to the sound server's device, a write at a time for
// as long as it takes some; false unless it took every byte.
bool WriteWholeSound(QIODevice& server, const char* samples, qint64 length);

}  // namespace seawrangler
