// The one thread that talks to the sound server, for as long as the sound
// sink lives: a libpulse main loop of its own, woken by the handover's event
// counter, on which Playback takes each sound to the server. It never waits
// for the server, so it ends as soon as it is asked to, whatever the server
// does. Built into the sound sink module.
#pragma once

#include <pulse/mainloop.h>

#include <memory>

#include "sound/Playback.h"
#include "sound/SoundHandover.h"

namespace seawrangler {

class SoundThread {
public:
    // The thread's body: until the handover asks it to quit.
    static void Run(const std::shared_ptr<SoundHandover>& handover);

    ~SoundThread();
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

private:
    SoundThread(std::shared_ptr<SoundHandover> handover, pa_mainloop_api* api);

    static void OnWake(pa_mainloop_api* api, pa_io_event* event, int fd, pa_io_event_flags_t,
                       void* self);
    static void OnCheckDue(pa_mainloop_api* api, pa_time_event* event, const struct timeval*,
                           void* self);
    void TakeRequest();
    // After every event of the loop: the sound playing is told to the window's
    // thread, and the next check is due while a sound is on its way.
    void AfterEvent();

    std::shared_ptr<SoundHandover> handover_;
    pa_mainloop_api* api_;
    Playback playback_;
    pa_io_event* wake_ = nullptr;
    pa_time_event* check_ = nullptr;
    bool checkDue_ = false;
};

}  // namespace seawrangler
