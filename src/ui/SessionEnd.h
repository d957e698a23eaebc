// The end of the desktop session, or of the terminal the game was started
// from, ends the game the way Quit does while the event loop runs: SIGTERM,
// SIGINT and SIGHUP quit the loop, so the window and the sound are taken
// down in order and the program ends with status 0. Before the loop and
// after it the signals keep their default action, which ends the process at
// once: nothing is on the screen yet, or nothing is left to save.
#pragma once

#include <chrono>
#include <csignal>
#include <iterator>
#include <thread>

namespace seawrangler {

// How long a quitting loop may take to return: it answers within
// milliseconds, though an explosion holds it for half a second, and longer
// in the slower builds. A loop that is stuck past this is ended as the
// signal ends a process by default.
inline constexpr std::chrono::seconds kLoopQuitBound{2};

class SessionEnd {
public:
    // Create just before the event loop runs, and destroy when it has
    // returned; one at a time.
    SessionEnd();
    ~SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

    struct sigaction before_[std::size(kSignals)] {};
    bool handled_[std::size(kSignals)] = {};
    std::thread watcher_;
};

}  // namespace seawrangler
