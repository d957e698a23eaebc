// The handshake is D-Bus's EXTERNAL mechanism, which a local bus checks
// against the socket's own credentials: the nul byte, AUTH with the user's
// id, the bus's OK, then BEGIN, after which only messages pass.
#include "ui/buses/BusConversation.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace seawrangler {
namespace {

const BusMethodCall kHello = {"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", {}};
constexpr std::string_view kLineEnd = "\r\n";
// The bus's answer to AUTH is OK and its id, or REJECTED and the names of
// a few mechanisms.
constexpr std::size_t kLongestAuthAnswer = 512;

// The user's id as EXTERNAL names it: its decimal digits, each written as
// two hexadecimal ones.
std::string HexOfUserId() {
    std::string hex;
    for (const char digit : std::to_string(geteuid())) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(digit));
        hex += pair;
    }
    return hex;
}

}  // namespace

std::optional<BusConversation> BusConversation::Open(std::string_view address,
                                                     BusSocket::Clock::time_point deadline) {
    BusSocket socket = BusSocket::Connect(address, deadline);
    if (socket.reach() != BusSocket::Reach::kConnected) return std::nullopt;
    BusConversation conversation(std::move(socket), deadline);
    if (!conversation.Authenticate() || !conversation.Send(kHello)) return std::nullopt;
    return conversation;
}

BusConversation::Reply BusConversation::Ask(const BusMethodCall& call) {
    const std::optional<std::uint32_t> serial = Send(call);
    if (!serial) return {Outcome::kFailed, {}};
    return AwaitReply(*serial);
}

bool BusConversation::Authenticate() {
    const std::string request = std::string(1, '\0') + "AUTH EXTERNAL " + HexOfUserId() + std::string(kLineEnd);
    if (!socket_.Send(request, deadline_)) return false;
    std::size_t end;
    while ((end = received_.find(kLineEnd)) == std::string::npos) {
        if (received_.size() > kLongestAuthAnswer || !socket_.ReadableBefore(deadline_) ||
            !socket_.Receive(received_)) {
            return false;
        }
    }
    const bool admitted = received_.compare(0, 3, "OK ") == 0;
    received_.erase(0, end + kLineEnd.size());
    return admitted && socket_.Send("BEGIN\r\n", deadline_);
}

std::optional<std::uint32_t> BusConversation::Send(const BusMethodCall& call) {
    const std::uint32_t serial = ++lastSerial_;
    if (!socket_.Send(MarshalMethodCall(call, serial), deadline_)) return std::nullopt;
    return serial;
}

BusConversation::Reply BusConversation::AwaitReply(std::uint32_t serial) {
    for (;;) {
        const BusMessageRead read = ReadBusMessage(received_);
        if (read.status == BusMessageRead::Status::kMalformed) return {Outcome::kFailed, {}};
        if (read.status == BusMessageRead::Status::kComplete) {
            received_.erase(0, read.length);
            const BusMessageType type = read.message.type;
            const bool answer = type == BusMessageType::kMethodReturn || type == BusMessageType::kError;
            if (answer && read.message.replySerial == serial) return {Outcome::kAnswered, read.message};
            continue;
        }
        if (!socket_.ReadableBefore(deadline_)) return {Outcome::kNotAnsweredInTime, {}};
        if (!socket_.Receive(received_)) return {Outcome::kFailed, {}};
    }
}

}  // namespace seawrangler
