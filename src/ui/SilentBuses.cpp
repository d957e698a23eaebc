// Qt connects to the accessibility bus at AT_SPI_BUS_ADDRESS without asking
// the session bus, and otherwise asks the session bus where it is; so a
// silent accessibility bus is turned away by naming an address in its place
// that connects nowhere, rather than by clearing the variable.
#include "ui/SilentBuses.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "open/ChildEnvironment.h"
#include "ui/BusProbe.h"

namespace seawrangler {
namespace {

// An address of a transport that no bus library knows: it refuses it at
// once, without looking for a bus elsewhere.
constexpr const char* kNowhere = "disabled:";

struct DesktopBus {
    const char* variable;
    const char* name;
    const char* without;  // what the game goes without
};

constexpr DesktopBus kSessionBus = {"DBUS_SESSION_BUS_ADDRESS", "the session bus (DBUS_SESSION_BUS_ADDRESS)",
                                    "and a screen reader may not find it"};
constexpr DesktopBus kAccessibilityBus = {"AT_SPI_BUS_ADDRESS", "the accessibility bus (AT_SPI_BUS_ADDRESS)",
                                          "out of a screen reader's reach"};
constexpr DesktopBus kBuses[] = {kSessionBus, kAccessibilityBus};
constexpr DesktopBus kSessionsAccessibilityBus = {kAccessibilityBus.variable,
                                                  "the accessibility bus that the session bus names",
                                                  kAccessibilityBus.without};
constexpr DesktopBus kAccessibilityService = {kAccessibilityBus.variable,
                                              "the session bus's accessibility service (org.a11y.Bus)",
                                              kAccessibilityBus.without};

// Where the session bus names the accessibility bus: the service that starts
// that bus, and asked for it, tells where it listens.
const QString kAccessibilityServiceName = QStringLiteral("org.a11y.Bus");
const QString kAccessibilityPath = QStringLiteral("/org/a11y/bus");

void SayTurnedAway(const DesktopBus& bus) {
    const std::string line = std::string("seawrangler: ") + bus.name + " did not answer within " +
                             std::to_string(kBusAnswerLimit.count()) + " ms; the game starts without it, " +
                             bus.without + "\n";
    std::fputs(line.c_str(), stderr);
}

void TurnAway(const DesktopBus& bus) {
    SetForThisProcessOnly(bus.variable, kNowhere);
    SayTurnedAway(bus);
}

// The session bus's answer, or the error it gave in its place: NoReply
// when nothing answered within the limit.
QDBusMessage AskSessionBus(const QString& service, const QString& path, const QString& interface,
                           const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage question = QDBusMessage::createMethodCall(service, path, interface, method);
    question.setArguments(arguments);
    return QDBusConnection::sessionBus().call(question, QDBus::Block, static_cast<int>(kBusAnswerLimit.count()));
}

bool Answered(const QDBusMessage& answer) {
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty();
}

}  // namespace

void TurnAwayFromSilentBuses() {
    std::vector<std::pair<const DesktopBus*, std::future<bool>>> probes;
    for (const DesktopBus& bus : kBuses) {
        const char* address = std::getenv(bus.variable);
        if (!address || !*address) continue;
        probes.emplace_back(&bus, std::async(std::launch::async, BusStaysSilent, std::string(address),
                                             kBusAnswerLimit));
    }
    for (auto& [bus, silent] : probes) {
        if (silent.get()) TurnAway(*bus);
    }
}

// Only where the service already runs: asked for the address, the session
// bus would start it, which Qt leaves to a screen reader. A service that
// does not answer would hold Qt as long as the bus it starts.
void TurnAwayFromASilentAccessibilityBusOfTheSession() {
    if (qEnvironmentVariableIsSet(kAccessibilityBus.variable) || !QDBusConnection::sessionBus().isConnected()) {
        return;
    }
    const QString bus = QStringLiteral("org.freedesktop.DBus");
    const QDBusMessage running = AskSessionBus(bus, QStringLiteral("/org/freedesktop/DBus"), bus,
                                               QStringLiteral("NameHasOwner"), {kAccessibilityServiceName});
    if (!Answered(running) || !running.arguments().front().toBool()) return;
    const QDBusMessage address = AskSessionBus(kAccessibilityServiceName, kAccessibilityPath,
                                               kAccessibilityServiceName, QStringLiteral("GetAddress"));
    if (!Answered(address)) {
        if (address.errorName() == QStringLiteral("org.freedesktop.DBus.Error.NoReply")) {
            TurnAway(kAccessibilityService);
        }
    } else if (BusStaysSilent(address.arguments().front().toString().toStdString(), kBusAnswerLimit)) {
        TurnAway(kSessionsAccessibilityBus);
    }
}

}  // namespace seawrangler
