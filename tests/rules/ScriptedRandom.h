// A random source that hands out a scripted list of draws, so a test decides
// every square and direction the rules pick, and sees how many they took.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "core/Coord.h"
#include "core/RandomSource.h"

namespace seawrangler {

// Thrown when the rules draw more than the script holds: a loop that would
// draw for ever fails the test instead of hanging it.
class ScriptExhausted : public std::runtime_error {
public:
    ScriptExhausted() : std::runtime_error("the rules drew more values than the script holds") {}
};

// Hands the script over one draw at a time, so that Consumed() counts exactly
// the draws the rules took.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> draws) : draws_(draws) {}

    ScriptedRandom& Push(float draw);
    // The draw that RandomCoordinate turns into column or row c.
    ScriptedRandom& PushCoordinate(int c);
    // x, then y.
    ScriptedRandom& PushSquare(Coord square);
    // The draw that RandomDirection turns into d.
    ScriptedRandom& PushDirection(Direction d);
    // Every square once, row by row: a hunt that may take any square finds one.
    ScriptedRandom& PushEverySquare();

    // Forgets the draws not yet taken; the count of draws taken stays.
    void DropRest();

    std::size_t Consumed() const { return next_; }
    std::size_t Remaining() const { return draws_.size() - next_; }

protected:
    int Fill(Block& block) override;

private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
};

}  // namespace seawrangler
