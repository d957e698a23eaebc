// A signal handler may do next to nothing, so it only writes the signal's
// number into a pipe. A thread of its own reads it, asks the event loop to
// quit, and waits for the loop's end: the GUI thread may be stuck, and then
// the signal is given its default action after all. Reading the pipe in the
// event loop instead would leave a stuck loop deaf to the session's end.
#include "ui/SessionEnd.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <optional>

#include "ui/PollTimeout.h"

namespace seawrangler {
namespace {

// Written into the pipe once the loop has returned; no signal has number 0.
constexpr char kLoopEnded = 0;

int signalPipe[2] = {-1, -1};  // read end, write end

void WriteToPipe(char byte) { [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1); }

void OnSessionSignal(int signalNumber) { WriteToPipe(static_cast<char>(signalNumber)); }

struct sigaction Action(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return action;
}

// The next byte in the pipe, or none if the deadline, when there is one,
// passes first.
std::optional<char> NextByte(std::optional<std::chrono::steady_clock::time_point> deadline) {
    for (;;) {
        pollfd readable{signalPipe[0], POLLIN, 0};
        const int ready = poll(&readable, 1, deadline ? PollTimeoutUntil(*deadline) : -1);
        if (ready == 0) return std::nullopt;
        char byte = kLoopEnded;
        if (ready > 0 && read(signalPipe[0], &byte, 1) == 1) return byte;
    }
}

[[noreturn]] void EndAsByDefault(int signalNumber) {
    const struct sigaction byDefault = Action(SIG_DFL);
    sigaction(signalNumber, &byDefault, nullptr);
    raise(signalNumber);
    _exit(128 + signalNumber);  // should the signal be blocked in this thread after all
}

void Watch() {
    const std::optional<char> first = NextByte(std::nullopt);
    if (!first || *first == kLoopEnded) return;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    const auto deadline = std::chrono::steady_clock::now() + kLoopQuitBound;
    for (;;) {
        const std::optional<char> next = NextByte(deadline);
        if (!next) EndAsByDefault(*first);
        if (*next == kLoopEnded) return;
    }
}

}  // namespace

SessionEnd::SessionEnd() {
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;  // then the default end stands
    watcher_ = std::thread(Watch);
    const struct sigaction onSignal = Action(OnSessionSignal);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], nullptr, &before_[i]);
        // A signal ignored from the start, as nohup ignores SIGHUP, stays ignored.
        if (before_[i].sa_handler == SIG_IGN) continue;
        handled_[i] = sigaction(kSignals[i], &onSignal, nullptr) == 0;
    }
}

SessionEnd::~SessionEnd() {
    if (!watcher_.joinable()) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (handled_[i]) sigaction(kSignals[i], &before_[i], nullptr);
    }
    WriteToPipe(kLoopEnded);
    watcher_.join();
    close(signalPipe[0]);
    close(signalPipe[1]);
}

}  // namespace seawrangler
