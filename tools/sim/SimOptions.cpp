// Reading the simulation tool's options.
#include "SimOptions.h"

#include <charconv>

namespace seawrangler {
namespace {

// Reads the arguments from left to right, a name and then its value, and gives up at the first one
// that does not fit. ParseNumber accepts a text only if from_chars consumes all of it, so "12x",
// an empty text and a number out of range are refused.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<SimOptions> ParseSimOptions(std::span<const std::string_view> arguments) {
    SimOptions options;
    bool haveGames = false;
    bool haveSeed = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        // The only option without a value, so it is handled before one is asked for.
        if (name == "--histogram") {
            options.histogram = true;
            continue;
        }
        if (i + 1 >= arguments.size()) return std::nullopt;
        // Steps past the value, whatever it looks like: in "--games --histogram" the second word
        // is read as the number and refused. A repeated option overwrites the earlier value.
        const std::string_view value = arguments[++i];
        if (name == "--games") {
            const auto games = ParseNumber<long>(value);
            if (!games || *games < 1) return std::nullopt;
            options.games = *games;
            haveGames = true;
        } else if (name == "--seed") {
            const auto seed = ParseNumber<std::uint64_t>(value);
            if (!seed) return std::nullopt;
            options.seed = *seed;
            haveSeed = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveGames || !haveSeed) return std::nullopt;
    return options;
}

}  // namespace seawrangler
