// The five ships each side places, in the order they are placed: longest
// first, so the first of them still afloat is the longest afloat.
#pragma once

#include <algorithm>
#include <array>
#include <numeric>

namespace seawrangler {

struct ShipClass {
    int number;  // 1..5, also the index of playerAfloat
    int length;
};

inline constexpr std::array<ShipClass, 5> kFleet{{{1, 5}, {2, 4}, {3, 3}, {4, 3}, {5, 2}}};
static_assert(std::is_sorted(kFleet.begin(), kFleet.end(),
                             [](ShipClass a, ShipClass b) { return a.length > b.length; }));

inline constexpr int kFleetSize = static_cast<int>(kFleet.size());
inline constexpr int kFleetSquares = std::accumulate(
    kFleet.begin(), kFleet.end(), 0, [](int sum, ShipClass ship) { return sum + ship.length; });
inline constexpr int kLongestShip = kFleet.front().length;

}  // namespace seawrangler
