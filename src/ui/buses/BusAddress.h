// A D-Bus address as the desktop hands it to its programs
// (DBUS_SESSION_BUS_ADDRESS, AT_SPI_BUS_ADDRESS): the ways to reach one bus,
// tried in order, each a transport with its keys, as in
// "unix:path=/run/user/1000/bus,guid=0123;tcp:host=127.0.0.1,port=7000".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seawrangler {

struct BusAddress {
    std::string transport;
    std::map<std::string, std::string, std::less<>> keys;  // the values unescaped
};

// The addresses of the list in order; none when the list is malformed, as
// the bus library, which then connects nowhere, finds it.
std::optional<std::vector<BusAddress>> ParseBusAddresses(std::string_view list);

}  // namespace seawrangler
