// Qt connects to the accessibility bus at AT_SPI_BUS_ADDRESS without asking
// the session bus, and otherwise asks the session bus where it is; so a
// silent accessibility bus is turned away by naming an address in its place
// that connects nowhere, rather than by clearing the variable.
#include "ui/SilentBuses.h"

#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "render/ChildEnvironment.h"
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

constexpr DesktopBus kBuses[] = {
    {"DBUS_SESSION_BUS_ADDRESS", "the session bus", "and a screen reader may not find it"},
    {"AT_SPI_BUS_ADDRESS", "the accessibility bus", "out of a screen reader's reach"},
};

void SayTurnedAway(const DesktopBus& bus) {
    const std::string line = std::string("seawrangler: ") + bus.name + " (" + bus.variable +
                             ") did not answer within " + std::to_string(kBusAnswerLimit.count()) +
                             " ms; the game starts without it, " + bus.without + "\n";
    std::fputs(line.c_str(), stderr);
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
        if (!silent.get()) continue;
        SetForThisProcessOnly(bus->variable, kNowhere);
        SayTurnedAway(*bus);
    }
}

}  // namespace seawrangler
