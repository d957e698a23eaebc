// Each way is tried with a non-blocking socket, whose connect is polled up
// to the deadline; a way whose server is not there refuses at once, and the
// next is tried, as the bus library tries them.
#include "ui/buses/BusSocket.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "ui/buses/BusAddress.h"
#include "ui/PollTimeout.h"

namespace seawrangler {
namespace {

using Clock = BusSocket::Clock;
using Reach = BusSocket::Reach;

// What one way gave: a connected socket, or why there is none.
struct Attempt {
    int fd;
    Reach reach;
};

constexpr Attempt Failed(Reach reach) { return {-1, reach}; }

// Whether the socket is ready for events before the deadline.
bool ReadyBefore(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd ready{fd, events, 0};
        const int result = poll(&ready, 1, PollTimeoutUntil(deadline));
        if (result >= 0) return result > 0;
        if (errno != EINTR) return false;
    }
}

Reach Connected(int fd, const sockaddr* server, socklen_t length, Clock::time_point deadline) {
    if (connect(fd, server, length) == 0) return Reach::kConnected;
    // A local server whose queue of connections is full, as a stopped one's
    // fills, holds the bus library's connect for as long.
    if (errno == EAGAIN) return Reach::kSilent;
    if (errno != EINPROGRESS) return Reach::kRefused;
    if (!ReadyBefore(fd, POLLOUT, deadline)) return Reach::kSilent;
    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
    return error == 0 ? Reach::kConnected : Reach::kRefused;
}

Attempt ConnectTo(const sockaddr* server, socklen_t length, Clock::time_point deadline) {
    const int fd = socket(server->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Failed(Reach::kCannotTell);
    const Reach reach = Connected(fd, server, length, deadline);
    if (reach == Reach::kConnected) return {fd, reach};
    close(fd);
    return Failed(reach);
}

// A local socket by its path, or by its name in the abstract namespace,
// which begins with a nul byte.
Attempt ConnectLocally(const BusAddress& way, Clock::time_point deadline) {
    const auto path = way.keys.find("path");
    const auto abstract = way.keys.find("abstract");
    const bool inAbstract = path == way.keys.end();
    if (inAbstract && abstract == way.keys.end()) return Failed(Reach::kRefused);
    const std::string& name = inAbstract ? abstract->second : path->second;
    sockaddr_un server{};
    server.sun_family = AF_UNIX;
    const std::size_t offset = inAbstract ? 1 : 0;
    if (name.size() + offset >= sizeof server.sun_path) return Failed(Reach::kRefused);
    std::memcpy(server.sun_path + offset, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size() +
                                               (inAbstract ? 0 : 1));
    return ConnectTo(reinterpret_cast<const sockaddr*>(&server), length, deadline);
}

// Only a numeric host: looking a name up may wait on a name server.
Attempt ConnectByTcp(const BusAddress& way, Clock::time_point deadline) {
    const auto host = way.keys.find("host");
    const auto port = way.keys.find("port");
    if (host == way.keys.end() || port == way.keys.end()) return Failed(Reach::kCannotTell);
    addrinfo wanted{};
    wanted.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host->second.c_str(), port->second.c_str(), &wanted, &found) != 0) {
        return Failed(Reach::kCannotTell);
    }
    const Attempt attempt = ConnectTo(found->ai_addr, found->ai_addrlen, deadline);
    freeaddrinfo(found);
    return attempt;
}

Attempt ConnectWay(const BusAddress& way, Clock::time_point deadline) {
    if (way.transport == "unix") return ConnectLocally(way, deadline);
    if (way.transport == "tcp") return ConnectByTcp(way, deadline);
    // nonce-tcp wants a nonce read from a file before the greeting; the
    // others start programs or ask a service manager.
    return Failed(Reach::kCannotTell);
}

}  // namespace

BusSocket BusSocket::Connect(std::string_view address, Clock::time_point deadline) {
    const std::optional<std::vector<BusAddress>> ways = ParseBusAddresses(address);
    if (!ways) return BusSocket(-1, Reach::kRefused);
    for (const BusAddress& way : *ways) {
        const Attempt attempt = ConnectWay(way, deadline);
        if (attempt.reach != Reach::kRefused) return BusSocket(attempt.fd, attempt.reach);
    }
    return BusSocket(-1, Reach::kRefused);
}

BusSocket::~BusSocket() {
    if (fd_ >= 0) close(fd_);
}

BusSocket::BusSocket(BusSocket&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), reach_(other.reach_) {}

bool BusSocket::ReadableBefore(Clock::time_point deadline) const {
    return ReadyBefore(fd_, POLLIN, deadline);
}

bool BusSocket::Send(std::string_view bytes, Clock::time_point deadline) const {
    while (!bytes.empty()) {
        const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN || !ReadyBefore(fd_, POLLOUT, deadline)) return false;
    }
    return true;
}

bool BusSocket::Receive(std::string& into) const {
    char arrived[4096];
    for (;;) {
        const ssize_t count = recv(fd_, arrived, sizeof arrived, 0);
        if (count > 0) {
            into.append(arrived, static_cast<std::size_t>(count));
            return true;
        }
        if (count == 0) return false;
        if (errno == EAGAIN) return true;  // woken for nothing
        if (errno != EINTR) return false;
    }
}

}  // namespace seawrangler
