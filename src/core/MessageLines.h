// The three lines of the message panel and the texts the game sends there.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace seawrangler {

// Newest first; each stored line is the message as passed plus two spaces.
using MessageLines = std::array<std::string, 3>;

inline constexpr std::string_view kGameStarted = "Game Started";
inline constexpr std::string_view kPlayerSankShip = "U hebt net een vijandig schip tot zinken gebracht.";
inline constexpr std::string_view kPlayerWins = "Proficiat, u hebt gewonnen.";
inline constexpr std::string_view kComputerSankShip =
    "De computer heeft net een schip van uw vloot tot zinken gebracht.";
inline constexpr std::string_view kComputerWins = "Computer wins. Try again.";

}  // namespace seawrangler
