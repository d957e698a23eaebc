// The probe does what the bus library does first, without its blocking
// calls: it connects to each way in turn until one takes the connection,
// sends the nul byte and AUTH that open the handshake, and polls for the
// server's answer (a REJECTED line listing its mechanisms) until the
// deadline. Any answer, even a closed connection, shows a server that is
// running; only silence counts.
#include "ui/BusProbe.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "ui/BusAddress.h"
#include "ui/PollTimeout.h"

namespace seawrangler {
namespace {

using Clock = std::chrono::steady_clock;

// The greeting: the credentials byte, then a request for the mechanisms.
constexpr char kGreeting[] = "\0AUTH\r\n";

enum class Reach { kAnswers, kSilent, kRefused, kCannotTell };

class Socket {
public:
    explicit Socket(int family) : fd_(socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (fd_ >= 0) close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Whether the socket is ready for events before the deadline.
bool ReadyBefore(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd ready{fd, events, 0};
        const int result = poll(&ready, 1, PollTimeoutUntil(deadline));
        if (result >= 0) return result > 0;
        if (errno != EINTR) return false;
    }
}

Reach Greet(const sockaddr* server, socklen_t length, Clock::time_point deadline) {
    const Socket connection(server->sa_family);
    if (connection.fd() < 0) return Reach::kCannotTell;
    if (connect(connection.fd(), server, length) != 0) {
        // A local server whose queue of connections is full, as a stopped
        // one's fills, holds the bus library's connect for as long.
        if (errno == EAGAIN) return Reach::kSilent;
        if (errno != EINPROGRESS) return Reach::kRefused;
        if (!ReadyBefore(connection.fd(), POLLOUT, deadline)) return Reach::kSilent;
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(connection.fd(), SOL_SOCKET, SO_ERROR, &error, &size);
        if (error != 0) return Reach::kRefused;
    }
    if (send(connection.fd(), kGreeting, sizeof kGreeting - 1, MSG_NOSIGNAL) < 0) return Reach::kAnswers;
    return ReadyBefore(connection.fd(), POLLIN, deadline) ? Reach::kAnswers : Reach::kSilent;
}

// A local socket by its path, or by its name in the abstract namespace,
// which begins with a nul byte.
Reach TryUnix(const BusAddress& address, Clock::time_point deadline) {
    const auto path = address.keys.find("path");
    const auto abstract = address.keys.find("abstract");
    const bool inAbstract = path == address.keys.end();
    if (inAbstract && abstract == address.keys.end()) return Reach::kRefused;
    const std::string& name = inAbstract ? abstract->second : path->second;
    sockaddr_un server{};
    server.sun_family = AF_UNIX;
    const std::size_t offset = inAbstract ? 1 : 0;
    if (name.size() + offset >= sizeof server.sun_path) return Reach::kRefused;
    std::memcpy(server.sun_path + offset, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size() +
                                               (inAbstract ? 0 : 1));
    return Greet(reinterpret_cast<const sockaddr*>(&server), length, deadline);
}

// Only a numeric host: looking a name up may wait on a name server.
Reach TryTcp(const BusAddress& address, Clock::time_point deadline) {
    const auto host = address.keys.find("host");
    const auto port = address.keys.find("port");
    if (host == address.keys.end() || port == address.keys.end()) return Reach::kCannotTell;
    addrinfo wanted{};
    wanted.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host->second.c_str(), port->second.c_str(), &wanted, &found) != 0) {
        return Reach::kCannotTell;
    }
    const Reach reach = Greet(found->ai_addr, found->ai_addrlen, deadline);
    freeaddrinfo(found);
    return reach;
}

Reach Try(const BusAddress& address, Clock::time_point deadline) {
    if (address.transport == "unix") return TryUnix(address, deadline);
    if (address.transport == "tcp") return TryTcp(address, deadline);
    // nonce-tcp wants a nonce read from a file before the greeting; the
    // others start programs or ask a service manager.
    return Reach::kCannotTell;
}

}  // namespace

bool BusStaysSilent(std::string_view address, std::chrono::milliseconds limit) {
    const std::optional<std::vector<BusAddress>> ways = ParseBusAddresses(address);
    if (!ways) return false;
    const Clock::time_point deadline = Clock::now() + limit;
    for (const BusAddress& way : *ways) {
        const Reach reach = Try(way, deadline);
        if (reach != Reach::kRefused) return reach == Reach::kSilent;
    }
    return false;
}

}  // namespace seawrangler
