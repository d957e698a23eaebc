// Where the session bus says the accessibility bus is. Qt's bridge asks the
// session bus that when no AT_SPI_BUS_ADDRESS is set, on the GUI thread and
// without a time limit once the service that starts the bus runs; asked
// first, with a limit, the answer shows whether Qt's question would hold the
// window.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace seawrangler {

struct AccessibilityBusAnswer {
    enum class Kind {
        // No one owns the service's name. Asked for the address, the bus
        // would start the service, which Qt leaves to a screen reader.
        kServiceNotRunning,
        // The service runs and did not answer within the limit.
        kNotAnswered,
        kAddress,
        // The session bus could not be asked, or refused, failed or said
        // something unexpected; the bus library is left to it.
        kUnclear,
    };
    Kind kind;
    std::string address;  // where the accessibility bus listens, if answered
};

// Asks the session bus at sessionBusAddress whether the accessibility
// service runs, and only if it does, where its bus is: the whole
// conversation within limit.
AccessibilityBusAnswer AskWhereTheAccessibilityBusIs(std::string_view sessionBusAddress,
                                                    std::chrono::milliseconds limit);

}  // namespace seawrangler
