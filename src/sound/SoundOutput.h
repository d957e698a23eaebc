// The sound server as SoundPlayer reaches it, one sound at a time. The sound
// sink module implements it; the player loads that module with the first
// sound, so the sound server's libraries stay out of the program's start.
#pragma once

#include "sound/WaveImage.h"

namespace seawrangler {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Starts a copy of the wave's samples in the background and returns at
    // once, cutting off the sound still playing; false when they cannot be
    // played, and then nothing plays.
    virtual bool Play(const WaveImage& wave, const char* samples) = 0;
    // Cuts off the sound being played, if any.
    virtual void Stop() = 0;
    // Whether the server has let the last sound in and it is playing.
    virtual bool IsPlaying() const = 0;
};

// The module's one entry point: a new output, which the caller owns.
using NewSoundOutputFunction = SoundOutput* (*)();
inline constexpr const char* kNewSoundOutputSymbol = "SeawranglerNewSoundOutput";

}  // namespace seawrangler
