// Addresses are written as D-Bus defines them: entries split by ';', the
// transport before the first ':', keys and values split by ',' and '=', and
// any byte of a value escaped as %XX.
#include "ui/buses/BusAddress.h"

namespace seawrangler {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::optional<int> HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return std::nullopt;
}

std::optional<std::string> Unescaped(std::string_view value) {
    std::string plain;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            plain += value[i];
            continue;
        }
        if (i + 2 >= value.size()) return std::nullopt;
        const std::optional<int> high = HexDigit(value[i + 1]), low = HexDigit(value[i + 2]);
        if (!high || !low) return std::nullopt;
        plain += static_cast<char>(*high * 16 + *low);
        i += 2;
    }
    return plain;
}

std::optional<BusAddress> ParseEntry(std::string_view entry) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    BusAddress address{std::string(entry.substr(0, colon)), {}};
    const std::string_view keys = entry.substr(colon + 1);
    if (keys.empty()) return address;
    for (const std::string_view pair : Split(keys, ',')) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) return std::nullopt;
        std::optional<std::string> value = Unescaped(pair.substr(equals + 1));
        if (!value) return std::nullopt;
        address.keys.emplace(pair.substr(0, equals), std::move(*value));
    }
    return address;
}

}  // namespace

std::optional<std::vector<BusAddress>> ParseBusAddresses(std::string_view list) {
    std::vector<BusAddress> addresses;
    for (const std::string_view entry : Split(list, ';')) {
        if (entry.empty()) continue;  // as after a trailing ';'
        std::optional<BusAddress> address = ParseEntry(entry);
        if (!address) return std::nullopt;
        addresses.push_back(std::move(*address));
    }
    if (addresses.empty()) return std::nullopt;
    return addresses;
}

}  // namespace seawrangler
