// The sound thread's loop, and why a hit was silent, for
// QT_LOGGING_RULES="seawrangler.sound.info=true".
#include "sound/SoundThread.h"

#include <pulse/timeval.h>

#include <chrono>

#include "sound/PulseLink.h"
#include "sound/SoundLog.h"

namespace seawrangler {
namespace {

void LogWhyNotHeard(PlaybackEnd end, const std::string& whyNot) {
    switch (end) {
        case PlaybackEnd::Heard:
        case PlaybackEnd::CutOff: return;
        case PlaybackEnd::NoStream:
            qCInfo(SoundLog, "silent: no stream on the sound server: %s", whyNot.c_str());
            return;
        case PlaybackEnd::FellBehind:
            qCInfo(SoundLog, "given up: the sound server fell more than %lld ms behind",
                   static_cast<long long>(
                       std::chrono::milliseconds(Playback::kMostBehind).count()));
            return;
        case PlaybackEnd::StreamFailed:
            qCInfo(SoundLog, "cut short: %s", whyNot.c_str());
            return;
    }
}

}  // namespace

// The thread is declared after its loop, so that the connection is dropped
// while the loop it was made on still exists.
void SoundThread::Run(const std::shared_ptr<SoundHandover>& handover) {
    const std::unique_ptr<pa_mainloop, decltype(&pa_mainloop_free)> loop(pa_mainloop_new(),
                                                                          &pa_mainloop_free);
    if (!loop) {
        qCInfo(SoundLog, "silent: no main loop for the sound thread");
        return;
    }
    SoundThread thread(handover, pa_mainloop_get_api(loop.get()));
    // The 1 lets the iteration block until an event comes. AskToQuit sets its flag before it
    // writes the wake, so the loop wakes and finds the flag set; a negative result ends the loop
    // too.
    while (!handover->QuitAsked() && pa_mainloop_iterate(loop.get(), 1, nullptr) >= 0) {
        thread.AfterEvent();
    }
}

SoundThread::SoundThread(std::shared_ptr<SoundHandover> handover, pa_mainloop_api* api)
    : handover_(std::move(handover)),
      api_(api),
      playback_([this](LinkEvents& events,
                       std::string& whyNot) { return PulseLink::Connect(api_, events, whyNot); },
                LogWhyNotHeard) {
    // The descriptor stays readable while its counter is above zero, so OnWake must empty it
    // through Take, or the loop would spin.
    wake_ = api_->io_new(api_, handover_->WakeFd(), PA_IO_EVENT_INPUT, OnWake, this);
    // Made without a time, the timer stays off until AfterEvent sets it.
    check_ = api_->time_new(api_, nullptr, OnCheckDue, this);
}

SoundThread::~SoundThread() {
    // Both events are freed before the members go, so neither callback can reach a thread whose
    // playback_ is already destroyed.
    api_->time_free(check_);
    api_->io_free(wake_);
}

void SoundThread::OnWake(pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* self) {
    static_cast<SoundThread*>(self)->TakeRequest();
}

void SoundThread::OnCheckDue(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
    auto& thread = *static_cast<SoundThread*>(self);
    // A time event fires once per setting; with the flag cleared, AfterEvent sets it again if
    // there is still a sound.
    thread.checkDue_ = false;
    thread.playback_.Check();
}

void SoundThread::TakeRequest() {
    std::unique_ptr<SoundRequest> request = handover_->Take();
    // Wakes and requests do not pair up: two posts before the thread runs leave only the second
    // request, and AskToQuit wakes it with none.
    if (!request) return;
    if (request->sound) {
        playback_.Start(std::move(*request->sound));
    } else {
        playback_.Stop();
    }
}

void SoundThread::AfterEvent() {
    handover_->SetPlaying(playback_.PlayingSound());
    // The timer is set only when no check is due yet; restarting it after each event would let a
    // run of events put the check off again and again.
    if (playback_.HasSound() && !checkDue_) {
        timeval due{};
        pa_timeval_add(pa_gettimeofday(&due),
                       std::chrono::microseconds(Playback::kCheckEvery).count());
        api_->time_restart(check_, &due);
        checkDue_ = true;
    } else if (!playback_.HasSound() && checkDue_) {
        // A null time turns the timer off, so with no sound left it no longer wakes the loop.
        api_->time_restart(check_, nullptr);
        checkDue_ = false;
    }
}

}  // namespace seawrangler
