// The probe does what the bus library does first, without its blocking
// calls: it connects to the first way that takes the connection, sends the
// nul byte and AUTH that open the handshake, and polls for the server's
// answer (a REJECTED line listing its mechanisms) until the deadline. Any
// answer, even a closed connection, shows a server that is running; only
// silence counts.
#include "ui/buses/BusProbe.h"

#include "ui/buses/BusSocket.h"

namespace seawrangler {
namespace {

// The greeting: the credentials byte, then a request for the mechanisms.
constexpr char kGreeting[] = "\0AUTH\r\n";

}  // namespace

bool BusStaysSilent(std::string_view address, std::chrono::milliseconds limit) {
    const BusSocket::Clock::time_point deadline = BusSocket::Clock::now() + limit;
    const BusSocket bus = BusSocket::Connect(address, deadline);
    if (bus.reach() != BusSocket::Reach::kConnected) return bus.reach() == BusSocket::Reach::kSilent;
    // A greeting the bus does not take is a connection closed: an answer.
    if (!bus.Send({kGreeting, sizeof kGreeting - 1}, deadline)) return false;
    return !bus.ReadableBefore(deadline);
}

}  // namespace seawrangler
