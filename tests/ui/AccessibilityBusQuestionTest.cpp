// The session bus's word on where the accessibility bus is, asked of a real
// dbus-daemon private to each case: with no accessibility service on it,
// and with a stand-in for the service that answers, refuses, or is stopped
// as a frozen desktop's is.
#include <signal.h>

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <optional>
#include <string>

#include "TestTime.h"
#include "ui/buses/AccessibilityBusQuestion.h"

namespace seawrangler::test {
namespace {

using Kind = AccessibilityBusAnswer::Kind;

// Long enough for a loaded machine's bus and stand-in to answer; a stopped
// stand-in costs the test as much.
constexpr std::chrono::milliseconds kLimit{ScaledMilliseconds(1000)};
// A bound on the whole question: its limit and a loaded machine's delays.
constexpr std::chrono::milliseconds kQuestionBound = kLimit + std::chrono::milliseconds{ScaledMilliseconds(2000)};
// For a process to start and say it is ready.
constexpr int kStartBound = ScaledMilliseconds(10000);
constexpr char kAccessibilityBusAddress[] = "unix:path=/run/user/1000/at-spi/bus_0,guid=0123abcd";

enum class Service { kNone, kAnswers, kRefuses, kStopped };

// The first line a process prints, without its end; empty if none comes
// in time.
std::string FirstLine(QProcess& process) {
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(kStartBound)) return {};
    }
    return process.readLine().trimmed().toStdString();
}

void Start(QProcess& process, const QString& program, const QStringList& arguments) {
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForStarted(kStartBound)) << program.toStdString() << ": "
                                                     << process.errorString().toStdString();
}

void End(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();  // even when stopped
    process.waitForFinished(kStartBound);
}

// A session bus of its own, with the service on it as the case has it.
class PrivateSession {
public:
    PrivateSession() = default;
    void Open(Service service) {
        Start(bus_, "dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        address_ = FirstLine(bus_);
        ASSERT_FALSE(address_.empty()) << "dbus-daemon gave no address: "
                                       << bus_.readAllStandardError().toStdString();
        if (service == Service::kNone) return;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromStdString(address_));
        service_.setProcessEnvironment(environment);
        QStringList arguments = {"-B", SEAWRANGLER_STAND_IN_ACCESSIBILITY_SERVICE};
        if (service != Service::kRefuses) arguments << kAccessibilityBusAddress;
        Start(service_, "/usr/bin/python3", arguments);
        ASSERT_EQ(FirstLine(service_), "ready") << service_.readAllStandardError().toStdString();
        if (service == Service::kStopped) kill(static_cast<pid_t>(service_.processId()), SIGSTOP);
    }
    ~PrivateSession() {
        End(service_);
        End(bus_);
    }
    PrivateSession(const PrivateSession&) = delete;
    PrivateSession& operator=(const PrivateSession&) = delete;

    const std::string& address() const { return address_; }

private:
    QProcess bus_, service_;
    std::string address_;
};

const char* Named(Kind kind) {
    switch (kind) {
        case Kind::kServiceNotRunning: return "the service does not run";
        case Kind::kNotAnswered: return "not answered";
        case Kind::kAddress: return "an address";
        case Kind::kUnclear: return "unclear";
    }
    return "?";
}

AccessibilityBusAnswer Ask(const std::string& sessionBus) {
    const auto started = std::chrono::steady_clock::now();
    AccessibilityBusAnswer answer = AskWhereTheAccessibilityBusIs(sessionBus, kLimit);
    EXPECT_LT(std::chrono::steady_clock::now() - started, kQuestionBound) << "the question outwaited its limit";
    return answer;
}

TEST(AccessibilityBusQuestionTest, TheAddressComesOnlyFromAServiceThatRunsAndAnswers) {
    struct Case {
        const char* name;
        Service service;
        Kind kind;
        std::string address;
    } cases[] = {
        {"no service", Service::kNone, Kind::kServiceNotRunning, ""},
        {"a service that answers", Service::kAnswers, Kind::kAddress, kAccessibilityBusAddress},
        {"a service that refuses", Service::kRefuses, Kind::kUnclear, ""},
        {"a stopped service", Service::kStopped, Kind::kNotAnswered, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrivateSession session;
        ASSERT_NO_FATAL_FAILURE(session.Open(c.service));
        const AccessibilityBusAnswer answer = Ask(session.address());
        EXPECT_STREQ(Named(answer.kind), Named(c.kind));
        EXPECT_EQ(answer.address, c.address);
    }
}

TEST(AccessibilityBusQuestionTest, ASessionBusThatCannotBeReachedLeavesItUnclear) {
    const QTemporaryDir folder;
    for (const std::string& address : {"unix:path=" + folder.filePath("none").toStdString(), std::string("autolaunch:"),
                                      std::string("unix:path")}) {
        SCOPED_TRACE(address);
        EXPECT_STREQ(Named(Ask(address).kind), Named(Kind::kUnclear));
    }
}

}  // namespace
}  // namespace seawrangler::test
