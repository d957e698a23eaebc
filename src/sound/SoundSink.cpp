// Starting the sound thread, handing it each sound, and ending it.
#include "sound/SoundSink.h"

#include <pthread.h>

#include <QtGlobal>
#include <system_error>

#include "sound/Playback.h"
#include "sound/SoundLog.h"
#include "sound/SoundThread.h"

namespace seawrangler {
namespace {

// Named, for whoever looks at the game's threads.
constexpr const char* kThreadName = "sound";

// The promise is set last, after Run has freed its loop, so a ready future means the join is
// short. The thread's own handover pointer keeps the handover alive if the sink goes first.
void RunSoundThread(const std::shared_ptr<SoundHandover>& handover, std::promise<void> ended) {
    pthread_setname_np(pthread_self(), kThreadName);
    SoundThread::Run(handover);
    ended.set_value();
}

}  // namespace

SoundSink::SoundSink() : handover_(std::make_shared<SoundHandover>()) {
    if (!handover_->Valid()) {
        qCInfo(SoundLog, "silent: no event counter for the sound thread");
        return;
    }
    std::promise<void> ended;
    // The future is taken first, since the promise then moves into the thread.
    threadEnded_ = ended.get_future();
    try {
        thread_ = std::thread(RunSoundThread, handover_, std::move(ended));
    } catch (const std::system_error& error) {
        qCInfo(SoundLog, "silent: no sound thread: %s", error.what());
    }
}

SoundSink::~SoundSink() {
    if (!thread_.joinable()) return;
    handover_->AskToQuit();
    // std::thread has no join with a time limit, so the wait is on the future; destroying a thread
    // still joinable would end the program.
    if (threadEnded_.wait_for(kThreadEndsWithin) == std::future_status::ready) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

bool SoundSink::Play(const WaveImage& wave, const char* samples) {
    if (!thread_.joinable() || wave.dataLength == 0) return false;
    handover_->PostSound({0, Playback::StreamFormatOf(wave), Playback::StreamSamples(wave, samples),
                          std::chrono::steady_clock::now()});
    return true;
}

void SoundSink::Stop() {
    if (thread_.joinable()) handover_->PostStop();
}

// A stop takes a number too: with sound 1 playing, a posted stop makes 2 the newest, so this is
// false at once, before the sound thread has acted.
bool SoundSink::IsPlaying() const { return handover_->NewestIsPlaying(); }

}  // namespace seawrangler

extern "C" Q_DECL_EXPORT seawrangler::SoundOutput* SeawranglerNewSoundOutput() {
    return new seawrangler::SoundSink;
}
