// The slot and the wake. The eventfd is non-blocking on both ends: a write
// only adds to its counter, and a read of a counter at zero returns at once.
#include "sound/SoundHandover.h"

#include <sys/eventfd.h>
#include <unistd.h>

namespace seawrangler {

SoundHandover::SoundHandover() : wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

SoundHandover::~SoundHandover() {
    delete newest_.exchange(nullptr);
    if (wakeFd_ >= 0) close(wakeFd_);
}

void SoundHandover::PostSound(Sound sound) {
    sound.number = lastNumber_ + 1;
    Post({std::move(sound)});
}

void SoundHandover::PostStop() { Post({}); }

void SoundHandover::Post(SoundRequest request) {
    newestNumber_ = ++lastNumber_;
    delete newest_.exchange(new SoundRequest(std::move(request)));
    Wake();
}

void SoundHandover::AskToQuit() {
    quitAsked_ = true;
    Wake();
}

bool SoundHandover::NewestIsPlaying() const {
    const std::uint64_t newest = newestNumber_;
    return newest != 0 && playing_ == newest;
}

std::unique_ptr<SoundRequest> SoundHandover::Take() {
    eventfd_t count = 0;
    eventfd_read(wakeFd_, &count);  // at zero it fails at once, as wanted
    return std::unique_ptr<SoundRequest>(newest_.exchange(nullptr));
}

void SoundHandover::SetPlaying(std::optional<std::uint64_t> number) { playing_ = number.value_or(0); }

void SoundHandover::Wake() { eventfd_write(wakeFd_, 1); }

}  // namespace seawrangler
