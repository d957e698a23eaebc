// A connection to a D-Bus bus, made as the bus library makes it, each way of
// the bus's address in turn until one takes the connection, but without the
// library's blocking calls: every wait ends at a deadline, so a stopped bus
// costs a bounded wait and no more.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace seawrangler {

class BusSocket {
public:
    using Clock = std::chrono::steady_clock;

    enum class Reach {
        kConnected,
        // A way takes the connection but does not complete it before the
        // deadline, as a stopped local server's full queue does.
        kSilent,
        // No way can be reached (the bus library gives up as fast), or the
        // address is malformed.
        kRefused,
        // The first way is one this cannot try without waiting unboundedly
        // itself (a host name to look up, a program to start).
        kCannotTell,
    };

    // The first of address's ways that can be reached, connected before
    // deadline.
    static BusSocket Connect(std::string_view address, Clock::time_point deadline);

    ~BusSocket();
    BusSocket(BusSocket&& other) noexcept;
    BusSocket& operator=(BusSocket&&) = delete;
    BusSocket(const BusSocket&) = delete;
    BusSocket& operator=(const BusSocket&) = delete;

    Reach reach() const { return reach_; }

    // Whether there is something to read, or the bus has closed, before the
    // deadline.
    bool ReadableBefore(Clock::time_point deadline) const;
    // Sends all of bytes before the deadline; false when the bus closed the
    // connection or took too long.
    bool Send(std::string_view bytes, Clock::time_point deadline) const;
    // Appends to into what has arrived, without waiting; false when the bus
    // closed the connection.
    bool Receive(std::string& into) const;

private:
    BusSocket(int fd, Reach reach) : fd_(fd), reach_(reach) {}

    int fd_;
    Reach reach_;
};

}  // namespace seawrangler
