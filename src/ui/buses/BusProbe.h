// Whether a D-Bus bus would hold up whoever connects to it. Qt connects to
// the session bus and the accessibility bus with no time limit, on the GUI
// thread, so a bus whose server is stopped keeps the window from ever
// appearing. Asked before Qt is, the question costs a bounded wait.
#pragma once

#include <chrono>
#include <string_view>

namespace seawrangler {

// True when the first of address's ways to the bus that can be reached
// takes the connection but does not answer the greeting of D-Bus's
// handshake within limit. False when it answers, when nothing can be
// reached (the bus library gives up as fast), and where the way is one this
// cannot try without waiting unboundedly itself (a host name to look up, a
// program to start); the bus library is then left to it.
bool BusStaysSilent(std::string_view address, std::chrono::milliseconds limit);

}  // namespace seawrangler
