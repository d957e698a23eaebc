// One sound at a time on the desktop's audio output. Used only on the
// playback thread that SoundPlayer runs, which owns everything here.
#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <atomic>
#include <memory>

namespace seawrangler {

class SoundOutput {
public:
    ~SoundOutput();

    // Plays samples, which must stay alive and unchanged until Stop; false if
    // the device would not start.
    bool Start(const QAudioDevice& device, const QAudioFormat& format, const QByteArray& samples);
    // Ends the sound at once and lets go of its samples.
    void Stop();

    // May be asked from any thread.
    bool IsPlaying() const { return playing_.load(); }

private:
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QAudioSink> sink_;
    std::atomic<bool> playing_ = false;
};

}  // namespace seawrangler
