// The game's random draws: a source of uniform values in [0, 1) and the two
// ways the rules turn a draw into a square coordinate or a direction.
#pragma once

#include <cstdint>
#include <random>

#include "core/Coord.h"

namespace seawrangler {

// Injected into every rule that draws, so a test can script each draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float Next() = 0;  // uniform in [0, 1)
};

// round(9u) + 1 with the product in single precision and halves going to the
// even neighbour, so 1 and 10 come up half as often as 2..9.
int RandomCoordinate(RandomSource& random);

// round(3u) + 1 likewise: left and down half as often as up and right.
Direction RandomDirection(RandomSource& random);

// The program's one generator.
class GameRandom final : public RandomSource {
public:
    explicit GameRandom(std::uint64_t seed);
    static GameRandom SeededFromClock();

    float Next() override;

private:
    std::mt19937 engine_;
};

}  // namespace seawrangler
