// The command line of seawrangler-sim: --games N --seed S [--histogram].
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace seawrangler {

struct SimOptions {
    long games = 0;
    std::uint64_t seed = 0;
    bool histogram = false;
};

inline constexpr std::string_view kSimUsage = "usage: seawrangler-sim --games N --seed S [--histogram]\n";

// None when an option is unknown, lacks its value, has a value that is not a
// whole number (games: 1 or more), or --games or --seed is missing.
std::optional<SimOptions> ParseSimOptions(std::span<const std::string_view> arguments);

}  // namespace seawrangler
