// The sound output on the desktop's sound server. Sounds are handed to one
// sound thread, started with the sink, which alone talks to the server; the
// window's thread only hands them over and never waits. Built into the sound
// sink module.
#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "sound/SoundHandover.h"
#include "sound/SoundOutput.h"

namespace seawrangler {

class SoundSink : public SoundOutput {
public:
    // The sound thread does not wait for the server, so it ends at once when
    // asked; this long is only for a machine that has not let it run.
    static constexpr std::chrono::milliseconds kThreadEndsWithin{500};

    SoundSink();
    // Cuts off the sound still playing and ends the sound thread; one that
    // has not ended within kThreadEndsWithin is left to end with the process.
    ~SoundSink() override;
    SoundSink(const SoundSink&) = delete;
    SoundSink& operator=(const SoundSink&) = delete;

    bool Play(const WaveImage& wave, const char* samples) override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    std::shared_ptr<SoundHandover> handover_;  // shared with the sound thread
    std::thread thread_;
    std::future<void> threadEnded_;
};

}  // namespace seawrangler
