// A connection of the game's own to a bus, as far as asking it questions:
// D-Bus's handshake, the Hello that every connection opens with, and method
// calls with the replies that answer them. Every wait ends at one deadline,
// the conversation's, so a bus or a service that stops answering costs no
// more than that.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/buses/BusMessage.h"
#include "ui/buses/BusSocket.h"

namespace seawrangler {

class BusConversation {
public:
    enum class Outcome { kAnswered, kNotAnsweredInTime, kFailed };
    struct Reply {
        Outcome outcome;
        BusMessage message;  // once answered: a method's return or an error
    };

    // Connected to the first way of address that takes the connection,
    // admitted by the bus as this process's user and introduced, all before
    // deadline; nothing when the bus refuses, fails or takes too long.
    static std::optional<BusConversation> Open(std::string_view address, BusSocket::Clock::time_point deadline);

    // Sends call and waits for its reply, passing over every other message
    // that comes meanwhile (the reply to Hello, the bus's signals). Failed
    // when the bus closes the connection or sends what cannot be read.
    Reply Ask(const BusMethodCall& call);

private:
    BusConversation(BusSocket socket, BusSocket::Clock::time_point deadline)
        : socket_(std::move(socket)), deadline_(deadline) {}
    bool Authenticate();
    std::optional<std::uint32_t> Send(const BusMethodCall& call);
    Reply AwaitReply(std::uint32_t serial);

    BusSocket socket_;
    BusSocket::Clock::time_point deadline_;
    std::string received_;  // what has arrived and is not yet read
    std::uint32_t lastSerial_ = 0;
};

}  // namespace seawrangler
