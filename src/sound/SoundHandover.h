// Where the window's thread hands sounds to the sound thread, and neither ever
// waits for the other: a slot that holds the newest request, taken by an
// atomic exchange, and an event counter (eventfd) whose descriptor the sound
// thread's loop watches. The sound thread says here which sound is playing.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "sound/Playback.h"

namespace seawrangler {

// A sound to start, or, without one, the last to be cut off.
struct SoundRequest {
    std::optional<Sound> sound;
};

class SoundHandover {
public:
    // Without an event counter (the process is out of descriptors) nothing
    // can be handed over: Valid() says so.
    SoundHandover();
    ~SoundHandover();
    SoundHandover(const SoundHandover&) = delete;
    SoundHandover& operator=(const SoundHandover&) = delete;

    bool Valid() const { return wakeFd_ >= 0; }

    // On the window's thread. A request not yet taken is replaced: only the
    // newest counts. Requests are numbered here, from 1.
    void PostSound(Sound sound);
    void PostStop();
    void AskToQuit();
    // Whether the newest sound posted is the one playing.
    bool NewestIsPlaying() const;

    // On the sound thread.
    int WakeFd() const { return wakeFd_; }
    // The newest request, if one came since the last call; clears the wake.
    std::unique_ptr<SoundRequest> Take();
    bool QuitAsked() const { return quitAsked_; }
    void SetPlaying(std::optional<std::uint64_t> number);

private:
    void Post(SoundRequest request);
    void Wake();

    int wakeFd_ = -1;
    std::atomic<SoundRequest*> newest_ = nullptr;
    std::atomic<bool> quitAsked_ = false;
    std::uint64_t lastNumber_ = 0;  // the window's thread's own
    std::atomic<std::uint64_t> newestNumber_ = 0;
    std::atomic<std::uint64_t> playing_ = 0;  // 0: none
};

}  // namespace seawrangler
