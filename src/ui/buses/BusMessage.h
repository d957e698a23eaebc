// The few D-Bus messages the game exchanges with a bus itself, without the
// bus library: method calls with string arguments, which it writes, and of
// each message that comes back its type, the call it answers and its first
// argument, which it reads. What comes back is outside input: every length
// in it is checked against the bytes received.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace seawrangler {

struct BusMethodCall {
    std::string destination, path, interface, member;
    std::vector<std::string> arguments;  // each a string
};

// The bytes of call as message number serial (never 0), which asks the bus
// not to start a service for it.
std::string MarshalMethodCall(const BusMethodCall& call, std::uint32_t serial);

// As a message's header gives it; a type this does not know is read and
// passed over like a signal.
enum class BusMessageType : std::uint8_t { kMethodCall = 1, kMethodReturn = 2, kError = 3, kSignal = 4 };

struct BusMessage {
    BusMessageType type{};
    std::uint32_t replySerial = 0;  // the call it answers; 0 when none
    // Nothing when it has no argument, or the first is neither a boolean
    // nor a string.
    std::variant<std::monostate, bool, std::string> firstArgument;
};

struct BusMessageRead {
    enum class Status { kIncomplete, kMalformed, kComplete };
    Status status = Status::kIncomplete;
    std::size_t length = 0;  // the bytes the message takes, once complete
    BusMessage message;
};

// The message that bytes begin with: incomplete until all of it has arrived,
// malformed where it breaks D-Bus's rules or is larger than the game would
// ever be sent.
BusMessageRead ReadBusMessage(std::string_view bytes);

}  // namespace seawrangler
