// The sound output on the desktop's sound server, through libpulse's simple
// API, which PipeWire's PulseAudio server answers too. Each sound is played
// by a worker thread of its own on a connection of its own, so a server that
// was restarted is simply found again, and one that hangs holds only that
// worker. Built into the sound sink module.
#pragma once

#include <memory>

#include "sound/Playback.h"
#include "sound/SoundOutput.h"

namespace seawrangler {

class SoundSink : public SoundOutput {
public:
    SoundSink() = default;
    // Cuts off the sound still playing; its worker closes its stream and
    // ends on its own.
    ~SoundSink() override;
    SoundSink(const SoundSink&) = delete;
    SoundSink& operator=(const SoundSink&) = delete;

    bool Play(const WaveImage& wave, const char* samples) override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    std::shared_ptr<Playback> last_;  // shared with its worker
};

}  // namespace seawrangler
