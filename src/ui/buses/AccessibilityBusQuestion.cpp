// The two questions Qt's bridge asks, in its order: NameHasOwner of the
// bus itself, then GetAddress of the service that starts the accessibility
// bus, on a connection of the game's own that ends with the answer.
#include "ui/buses/AccessibilityBusQuestion.h"

#include <optional>
#include <variant>

#include "ui/buses/BusConversation.h"

namespace seawrangler {
namespace {

using Kind = AccessibilityBusAnswer::Kind;

const std::string kAccessibilityService = "org.a11y.Bus";

BusMethodCall IsTheServiceRunning() {
    return {"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
            {kAccessibilityService}};
}

BusMethodCall WhereIsTheBus() {
    return {kAccessibilityService, "/org/a11y/bus", kAccessibilityService, "GetAddress", {}};
}

// The reply's first argument when the call returned one of type T.
template <typename T>
const T* Returned(const BusConversation::Reply& reply) {
    if (reply.outcome != BusConversation::Outcome::kAnswered ||
        reply.message.type != BusMessageType::kMethodReturn) {
        return nullptr;
    }
    return std::get_if<T>(&reply.message.firstArgument);
}

}  // namespace

AccessibilityBusAnswer AskWhereTheAccessibilityBusIs(std::string_view sessionBusAddress,
                                                    std::chrono::milliseconds limit) {
    std::optional<BusConversation> sessionBus =
        BusConversation::Open(sessionBusAddress, BusSocket::Clock::now() + limit);
    if (!sessionBus) return {Kind::kUnclear, {}};
    const BusConversation::Reply running = sessionBus->Ask(IsTheServiceRunning());
    const bool* owned = Returned<bool>(running);
    if (!owned) return {Kind::kUnclear, {}};
    if (!*owned) return {Kind::kServiceNotRunning, {}};
    const BusConversation::Reply where = sessionBus->Ask(WhereIsTheBus());
    if (where.outcome == BusConversation::Outcome::kNotAnsweredInTime) return {Kind::kNotAnswered, {}};
    const std::string* address = Returned<std::string>(where);
    if (!address) return {Kind::kUnclear, {}};
    return {Kind::kAddress, *address};
}

}  // namespace seawrangler
