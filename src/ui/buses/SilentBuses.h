// The desktop's buses, asked before Qt connects to them: one that takes a
// connection and then says nothing would hold the window back for as long as
// it stays stopped, and the program deaf to the session's end.
#pragma once

#include <chrono>
#include <future>
#include <vector>

namespace seawrangler {

// The bound on each of the start's waits for a bus, the only waits that may
// take longer than a few milliseconds, all before there is any window: the
// session bus and the accessibility bus the environment names side by side,
// then, where it names none, the session bus's word on where that bus is and
// the bus it names, in turn. A bus answers within a millisecond when it runs,
// on a loaded machine within a few.
inline constexpr std::chrono::milliseconds kBusAnswerLimit{500};

struct DesktopBus;

class SilentBuses {
public:
    // Starts asking the buses that the environment names now, on a thread
    // of its own, while the application starts. Create first in main,
    // before any other thread or anything of Qt's.
    SilentBuses();

    // Waits for the answers, and points Qt away from each bus that did not
    // answer, said on stderr in a line of its own; the programs the game
    // starts are still given its address. Call once, when the application
    // object exists (which connects to no bus) and before the first control
    // (Qt's accessibility connects to the buses with the first that has a
    // text).
    void TurnQtAway();

private:
    std::future<std::vector<const DesktopBus*>> silent_;
};

}  // namespace seawrangler
