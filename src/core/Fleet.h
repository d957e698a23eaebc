// The five ships each side places, in the order they are placed.
#pragma once

#include <array>

namespace seawrangler {

struct ShipClass {
    int number;  // 1..5, also the index of playerAfloat
    int length;
};

inline constexpr std::array<ShipClass, 5> kFleet{{{1, 5}, {2, 4}, {3, 3}, {4, 3}, {5, 2}}};
inline constexpr int kFleetSize = static_cast<int>(kFleet.size());
inline constexpr int kFleetSquares = 17;
inline constexpr int kLongestShip = 5;

}  // namespace seawrangler
