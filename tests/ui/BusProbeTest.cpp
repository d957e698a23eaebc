// The probe against servers on this machine's own sockets: one that answers
// the greeting, one that takes connections and says nothing (as a stopped
// dbus-daemon's socket does), and one that closes each connection at once.
// Nothing else listens on them, so a refused way is one with no server.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <thread>

#include "TestTime.h"
#include "ui/buses/BusProbe.h"

namespace seawrangler::test {
namespace {

using namespace std::chrono_literals;

// Short, so that a silent server costs the test little.
constexpr std::chrono::milliseconds kLimit = 100ms;
// A bound on the whole probe: its limit and a loaded machine's delays.
constexpr std::chrono::milliseconds kProbeBound{ScaledMilliseconds(2000)};

enum class Server { kAnswers, kSilent, kHangsUp };

// A listening socket with a thread that deals with its connections.
class TestServer {
public:
    TestServer(int family, const sockaddr* where, socklen_t length, Server behaviour)
        : fd_(socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (bind(fd_, where, length) != 0 || listen(fd_, 8) != 0) ADD_FAILURE() << "cannot listen";
        if (behaviour == Server::kSilent) return;  // the connections wait in the queue
        serving_ = std::thread([this, behaviour] {
            for (int client; (client = accept(fd_, nullptr, nullptr)) >= 0; close(client)) {
                char greeting[16];
                if (behaviour == Server::kAnswers && read(client, greeting, sizeof greeting) > 0) {
                    static constexpr char kRejected[] = "REJECTED EXTERNAL\r\n";
                    [[maybe_unused]] const ssize_t sent = write(client, kRejected, sizeof kRejected - 1);
                }
            }
        });
    }
    ~TestServer() {
        shutdown(fd_, SHUT_RDWR);  // ends accept
        if (serving_.joinable()) serving_.join();
        close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
    std::thread serving_;
};

class BusProbeTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return folder_.filePath(name).toStdString(); }

    TestServer AtPath(const char* name, Server behaviour) const {
        const sockaddr_un where = Local(Path(name), 0);
        return TestServer(AF_UNIX, reinterpret_cast<const sockaddr*>(&where), sizeof where, behaviour);
    }
    // In the abstract namespace, the name is given after a nul byte and
    // the length counts only its bytes.
    TestServer Abstract(const std::string& name, Server behaviour) const {
        const sockaddr_un where = Local(name, 1);
        return TestServer(AF_UNIX, reinterpret_cast<const sockaddr*>(&where),
                          offsetof(sockaddr_un, sun_path) + 1 + name.size(), behaviour);
    }
    // On the loopback interface at a port the system picks; its number.
    static int OnLoopback(std::optional<TestServer>& server, Server behaviour) {
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        server.emplace(AF_INET, reinterpret_cast<const sockaddr*>(&where), sizeof where, behaviour);
        socklen_t length = sizeof where;
        getsockname(server->fd(), reinterpret_cast<sockaddr*>(&where), &length);
        return ntohs(where.sin_port);
    }

    static bool Probe(const std::string& address) {
        const auto started = std::chrono::steady_clock::now();
        const bool silent = BusStaysSilent(address, kLimit);
        EXPECT_LT(std::chrono::steady_clock::now() - started, kProbeBound) << "the probe outwaited its limit";
        return silent;
    }

    QTemporaryDir folder_;

private:
    static sockaddr_un Local(const std::string& name, std::size_t offset) {
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        name.copy(where.sun_path + offset, sizeof where.sun_path - offset - 1);
        return where;
    }
};

TEST_F(BusProbeTest, OnlyAServerThatTakesTheConnectionAndSaysNothingStaysSilent) {
    const TestServer answers = AtPath("answers", Server::kAnswers);
    const TestServer silent = AtPath("silent", Server::kSilent);
    const TestServer hangsUp = AtPath("hangs-up", Server::kHangsUp);
    const std::string abstractName = "seawrangler-test-" + std::to_string(getpid());
    const TestServer abstractSilent = Abstract(abstractName, Server::kSilent);
    const std::string unix = "unix:path=";
    const std::string none = unix + Path("none");
    struct Case {
        const char* name;
        std::string address;
        bool silent;
    } cases[] = {
        {"answers", unix + Path("answers"), false},
        {"answers, the server's id given", unix + Path("answers") + ",guid=0123abcd", false},
        {"silent", unix + Path("silent"), true},
        {"silent, the server's id given", unix + Path("silent") + ",guid=0123abcd", true},
        {"silent in the abstract namespace", "unix:abstract=" + abstractName, true},
        {"hangs up", unix + Path("hangs-up"), false},
        {"no server", none, false},
        {"no server, then a silent one", none + ";" + unix + Path("silent"), true},
        {"no server, then one that answers", none + ";" + unix + Path("answers"), false},
        // The bus library, too, stays with the first way that connects.
        {"silent, then one that answers", unix + Path("silent") + ";" + unix + Path("answers"), true},
        {"a way started by a program", "autolaunch:;" + unix + Path("silent"), false},
        {"malformed", unix + Path("silent") + ",guid", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Probe(c.address), c.silent);
    }
}

TEST_F(BusProbeTest, OverTcpOnlyANumericHostIsTried) {
    std::optional<TestServer> answers, silent;
    const std::string answersPort = std::to_string(OnLoopback(answers, Server::kAnswers));
    const std::string silentPort = std::to_string(OnLoopback(silent, Server::kSilent));
    EXPECT_FALSE(Probe("tcp:host=127.0.0.1,port=" + answersPort));
    EXPECT_TRUE(Probe("tcp:host=127.0.0.1,port=" + silentPort));
    // A name to look up might wait on a name server without bound.
    EXPECT_FALSE(Probe("tcp:host=localhost,port=" + silentPort));
}

}  // namespace
}  // namespace seawrangler::test
