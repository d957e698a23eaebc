// D-Bus addresses as desktops write them, and the malformed ones the bus
// library refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/buses/BusAddress.h"

namespace seawrangler::test {
namespace {

// One way to a bus, written back as "transport: key=value key=value".
std::string Written(const BusAddress& address) {
    std::string text = address.transport + ":";
    // A way without keys gives just its transport and the colon, so "autolaunch:" comes back
    // unchanged.
    for (const auto& [key, value] : address.keys) text += " " + key + "=" + value;
    return text;
}

TEST(BusAddressTest, EachWayToTheBusInOrderWithItsValuesUnescaped) {
    struct Case {
        const char* name;
        const char* list;
        // Keys are expected in alphabetical order, not the list's:
        // "path=/tmp/dbus-1,guid=0123abcd" is written with guid first.
        std::vector<std::string> ways;
    } cases[] = {
        {"a path", "unix:path=/run/user/1000/bus", {"unix: path=/run/user/1000/bus"}},
        {"a path and the server's id", "unix:path=/tmp/dbus-1,guid=0123abcd",
         {"unix: guid=0123abcd path=/tmp/dbus-1"}},
        {"an abstract name", "unix:abstract=/tmp/dbus-Xy7", {"unix: abstract=/tmp/dbus-Xy7"}},
        {"escaped bytes", "unix:path=/tmp/a%20b%2cc%3Dd", {"unix: path=/tmp/a b,c=d"}},
        {"two ways", "tcp:host=127.0.0.1,port=7000;unix:path=/x",
         {"tcp: host=127.0.0.1 port=7000", "unix: path=/x"}},
        {"no keys", "autolaunch:", {"autolaunch:"}},
        {"a trailing separator", "unix:path=/x;", {"unix: path=/x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = ParseBusAddresses(c.list);
        // A refused list ends the test here, because the loop below dereferences the result.
        ASSERT_TRUE(parsed.has_value());
        std::vector<std::string> ways;
        for (const BusAddress& way : *parsed) ways.push_back(Written(way));
        // Comparing whole vectors also checks count and order: "unix:path=/x;" must give one way,
        // without an empty second.
        EXPECT_EQ(ways, c.ways);
    }
}

TEST(BusAddressTest, AMalformedListHasNoWays) {
    // One bad way spoils the list: "tcp:port=1;unix" starts well but yields nothing. A separator
    // may end a list, as above, but not stand alone. "%2" is an escape cut short, "%zz" one
    // without hexadecimal digits.
    for (const char* list : {"", ";", "unix", ":path=/x", "unix:path", "unix:=/x", "unix:path=/x,",
                             "unix:path=%2", "unix:path=%zz", "tcp:port=1;unix"}) {
        SCOPED_TRACE(list);
        EXPECT_FALSE(ParseBusAddresses(list).has_value());
    }
}

}  // namespace
}  // namespace seawrangler::test
