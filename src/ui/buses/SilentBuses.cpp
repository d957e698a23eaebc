// Qt connects to the accessibility bus at AT_SPI_BUS_ADDRESS without asking
// the session bus, and otherwise asks the session bus where it is; so a
// silent accessibility bus is turned away by naming an address in its place
// that connects nowhere, rather than by clearing the variable.
#include "ui/buses/SilentBuses.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "open/ChildEnvironment.h"
#include "ui/buses/AccessibilityBusQuestion.h"
#include "ui/buses/BusProbe.h"

namespace seawrangler {

struct DesktopBus {
    const char* variable;
    const char* name;
    const char* without;  // what the game goes without
};

namespace {

// An address of a transport that no bus library knows: it refuses it at
// once, without looking for a bus elsewhere.
constexpr const char* kNowhere = "disabled:";

constexpr DesktopBus kSessionBus = {"DBUS_SESSION_BUS_ADDRESS", "the session bus (DBUS_SESSION_BUS_ADDRESS)",
                                    "and a screen reader may not find it"};
constexpr DesktopBus kAccessibilityBus = {"AT_SPI_BUS_ADDRESS", "the accessibility bus (AT_SPI_BUS_ADDRESS)",
                                          "out of a screen reader's reach"};
constexpr DesktopBus kSessionsAccessibilityBus = {kAccessibilityBus.variable,
                                                  "the accessibility bus that the session bus names",
                                                  kAccessibilityBus.without};
constexpr DesktopBus kAccessibilityService = {kAccessibilityBus.variable,
                                              "the session bus's accessibility service (org.a11y.Bus)",
                                              kAccessibilityBus.without};

// The variable's value; empty where it is not set.
std::string Named(const DesktopBus& bus) {
    const char* address = std::getenv(bus.variable);
    return address ? address : "";
}

std::future<bool> ProbedBeside(const std::string& address) {
    if (address.empty()) return {};
    return std::async(std::launch::async, BusStaysSilent, address, kBusAnswerLimit);
}

// Nothing where the service does not run, which Qt asks nothing until it
// starts, or where the session bus's word is unclear.
const DesktopBus* SilentAccessibilityBusOfTheSession(const std::string& sessionBus) {
    const AccessibilityBusAnswer answer = AskWhereTheAccessibilityBusIs(sessionBus, kBusAnswerLimit);
    switch (answer.kind) {
        case AccessibilityBusAnswer::Kind::kNotAnswered:
            return &kAccessibilityService;
        case AccessibilityBusAnswer::Kind::kAddress:
            return BusStaysSilent(answer.address, kBusAnswerLimit) ? &kSessionsAccessibilityBus : nullptr;
        case AccessibilityBusAnswer::Kind::kServiceNotRunning:
        case AccessibilityBusAnswer::Kind::kUnclear:
            break;
    }
    return nullptr;
}

// The buses Qt should not be let near, the session bus first. Where the
// session bus itself is silent, Qt asks it nothing.
std::vector<const DesktopBus*> FindSilentBuses(const std::string& sessionBus, const std::string& accessibilityBus) {
    std::future<bool> accessibilityBusSilent = ProbedBeside(accessibilityBus);
    std::vector<const DesktopBus*> silent;
    if (!sessionBus.empty()) {
        if (BusStaysSilent(sessionBus, kBusAnswerLimit)) {
            silent.push_back(&kSessionBus);
        } else if (accessibilityBus.empty()) {
            if (const DesktopBus* named = SilentAccessibilityBusOfTheSession(sessionBus)) silent.push_back(named);
        }
    }
    if (accessibilityBusSilent.valid() && accessibilityBusSilent.get()) silent.push_back(&kAccessibilityBus);
    return silent;
}

void SayTurnedAway(const DesktopBus& bus) {
    const std::string line = std::string("seawrangler: ") + bus.name + " did not answer within " +
                             std::to_string(kBusAnswerLimit.count()) + " ms; the game starts without it, " +
                             bus.without + "\n";
    std::fputs(line.c_str(), stderr);
}

}  // namespace

// The environment is read here, on the main thread, before Qt starts: the
// thread that asks the buses touches none of it.
SilentBuses::SilentBuses()
    : silent_(std::async(std::launch::async, FindSilentBuses, Named(kSessionBus), Named(kAccessibilityBus))) {}

void SilentBuses::TurnQtAway() {
    for (const DesktopBus* bus : silent_.get()) {
        SetForThisProcessOnly(bus->variable, kNowhere);
        SayTurnedAway(*bus);
    }
}

}  // namespace seawrangler
