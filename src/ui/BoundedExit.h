// The program's end, bounded. Once the event loop is done the window has
// gone, yet Qt's teardown can still hang: its Wayland connection's event
// thread and the main thread may each wait for the other to read. Nothing is
// left to save by then, so the process leaves within a bound either way.
#pragma once

#include <chrono>

namespace seawrangler {

// How long the teardown may take: far more than it takes, even under
// memcheck, and nothing a player waits for, the window being gone.
inline constexpr std::chrono::seconds kTeardownBound{5};

// From now on the process ends with status within bound, whatever it is
// doing then, saying so on stderr; an end that comes first stands.
void LeaveWithin(std::chrono::milliseconds bound, int status);

}  // namespace seawrangler
