// The desktop's buses, asked before Qt connects to them: one that takes a
// connection and then says nothing would hold the window back for as long as
// it stays stopped, and the program deaf to the session's end.
#pragma once

#include <chrono>

namespace seawrangler {

// The bound on each of the start's waits for a bus, the only waits that may
// take longer than a few milliseconds: two side by side before Qt starts,
// and up to three in turn after, all before there is any window. A bus answers
// within a millisecond when it runs, on a loaded machine within a few.
inline constexpr std::chrono::milliseconds kBusAnswerLimit{500};

// Probes the session bus and the accessibility bus the environment names,
// side by side, each for at most kBusAnswerLimit. Qt is pointed away from a
// bus that does not answer, which is said on stderr in a line of its own;
// the programs the game starts are still given its address. Call first in
// main, before any thread or anything of Qt's.
void TurnAwayFromSilentBuses();

// Where the environment names no accessibility bus, Qt asks the session bus
// for its address once the service that starts it runs, and connects to it
// on the GUI thread, the event loop running. That address is asked for and
// probed the same way, and a silent bus turned away. Call once the
// application object exists, before the first control.
void TurnAwayFromASilentAccessibilityBusOfTheSession();

}  // namespace seawrangler
