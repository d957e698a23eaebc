// The two draws of the rules at their rounding boundaries and over every draw
// the generator can make, and the program's generator: std::mt19937's
// sequence, values in [0, 1), the same seed giving the same game.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "ScriptedRandom.h"
#include "core/MersenneTwister.h"
#include "core/RandomSource.h"

namespace seawrangler {
namespace {

float Below(float value) { return std::nextafter(value, 0.0f); }

// Near the top of the range a draw's neighbours can give the same product;
// the boundary is where the single-precision product itself passes the half.
float FirstDrawAbove(float half, float scale) {
    float draw = half / scale;
    while (draw * scale <= half) draw = std::nextafter(draw, 1.0f);
    return draw;
}
float LastDrawBelow(float half, float scale) {
    float draw = half / scale;
    while (draw * scale >= half) draw = Below(draw);
    return draw;
}

const float kOneEighteenth = 1.0f / 18.0f;
const float kFiveEighteenths = 5.0f / 18.0f;
const float kSeventeenEighteenths = 17.0f / 18.0f;
const float kOneSixth = 1.0f / 6.0f;
const float kFiveSixths = 5.0f / 6.0f;

struct DrawCase {
    const char* name;
    float draw;
    int expected;
};

// In single precision 9 * (1/18) is exactly 0.5 and goes to the even 0; in
// double precision the product lies above 0.5 and would give 2.
const DrawCase kCoordinateCases[] = {
    {"zero", 0.0f, 1},
    {"just under 1/18", LastDrawBelow(0.5f, 9.0f), 1},
    {"1/18 is a half and goes to even 0", kOneEighteenth, 1},
    {"just over 1/18", FirstDrawAbove(0.5f, 9.0f), 2},
    {"just under 3/18", LastDrawBelow(1.5f, 9.0f), 2},
    {"3/18 is 1.5 and goes to even 2", 1.5f / 9.0f, 3},
    {"5/18 is 2.5 and goes to even 2", kFiveEighteenths, 3},
    {"just over 5/18", FirstDrawAbove(2.5f, 9.0f), 4},
    {"one half is 4.5 and goes to even 4", 0.5f, 5},
    {"17/18 is 8.5 and goes to even 8", kSeventeenEighteenths, 9},
    {"just over 17/18", FirstDrawAbove(8.5f, 9.0f), 10},
    {"just under 1", Below(1.0f), 10},
};

TEST(RandomCoordinate, RoundsTheSinglePrecisionProductHalfToEven) {
    for (const DrawCase& c : kCoordinateCases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random{c.draw};
        EXPECT_EQ(RandomCoordinate(random), c.expected);
        EXPECT_EQ(random.Consumed(), 1u);
    }
}

// The halves of the table must be halves in single precision, or the cases
// above test nothing.
TEST(RandomCoordinate, TheHalfwayCasesAreExactHalvesInSinglePrecision) {
    EXPECT_EQ(kOneEighteenth * 9.0f, 0.5f);
    EXPECT_EQ(1.5f / 9.0f * 9.0f, 1.5f);
    EXPECT_EQ(kFiveEighteenths * 9.0f, 2.5f);
    EXPECT_EQ(kSeventeenEighteenths * 9.0f, 8.5f);
    EXPECT_GT(static_cast<double>(kOneEighteenth) * 9.0, 0.5);
    EXPECT_EQ(kOneSixth * 3.0f, 0.5f);
    EXPECT_EQ(kFiveSixths * 3.0f, 2.5f);
    EXPECT_GT(static_cast<double>(kOneSixth) * 3.0, 0.5);
}

const DrawCase kDirectionCases[] = {
    {"zero is left", 0.0f, 1},
    {"just under 1/6", LastDrawBelow(0.5f, 3.0f), 1},
    {"1/6 is a half and goes to even 0: left", kOneSixth, 1},
    {"just over 1/6 is up", FirstDrawAbove(0.5f, 3.0f), 2},
    {"just under one half is up", LastDrawBelow(1.5f, 3.0f), 2},
    {"one half is 1.5 and goes to even 2: right", 0.5f, 3},
    {"5/6 is 2.5 and goes to even 2: right", kFiveSixths, 3},
    {"just over 5/6 is down", FirstDrawAbove(2.5f, 3.0f), 4},
    {"just under 1", Below(1.0f), 4},
};

TEST(RandomDirection, RoundsTheSinglePrecisionProductHalfToEven) {
    for (const DrawCase& c : kDirectionCases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random{c.draw};
        EXPECT_EQ(static_cast<int>(RandomDirection(random)), c.expected);
        EXPECT_EQ(random.Consumed(), 1u);
    }
}

// The generator's draws are the multiples of 2^-24 below 1: on each of them the
// fast rounding must agree with the library's rounding in the default mode.
TEST(RoundHalfEven, AgreesWithTheLibraryOnEveryDrawTheGeneratorMakes) {
    constexpr std::uint32_t kDraws = 1u << 24;
    constexpr float kScale = 1.0f / 16777216.0f;
    std::uint32_t coordinateMismatches = 0;
    std::uint32_t directionMismatches = 0;
    for (std::uint32_t bits = 0; bits < kDraws; ++bits) {
        const float draw = static_cast<float>(bits) * kScale;
        coordinateMismatches += CoordinateOfDraw(draw) != static_cast<int>(std::nearbyint(draw * 9.0f)) + 1;
        directionMismatches +=
            static_cast<int>(DirectionOfDraw(draw)) != static_cast<int>(std::nearbyint(draw * 3.0f)) + 1;
    }
    EXPECT_EQ(coordinateMismatches, 0u);
    EXPECT_EQ(directionMismatches, 0u);
}

// The scripted helpers the other tests lean on land where they say.
TEST(ScriptedDraws, LandOnTheCoordinateAndDirectionAsked) {
    for (int c = 1; c <= kBoardSize; ++c) {
        ScriptedRandom random;
        random.PushCoordinate(c);
        EXPECT_EQ(RandomCoordinate(random), c);
    }
    for (const Direction d : kAllDirections) {
        ScriptedRandom random;
        random.PushDirection(d);
        EXPECT_EQ(RandomDirection(random), d);
    }
}

TEST(ScriptedDraws, ThrowInsteadOfRunningOut) {
    ScriptedRandom random{0.25f};
    EXPECT_EQ(random.Next(), 0.25f);
    EXPECT_THROW(random.Next(), ScriptExhausted);
    EXPECT_EQ(random.Consumed(), 1u);
}

constexpr int kGeneratorDraws = 100000;

const std::uint64_t kSeeds[] = {0, 1, 5489, 12345, 4294967295ull, (1ull << 40) + 5};

std::uint32_t FoldedSeed(std::uint64_t seed) { return static_cast<std::uint32_t>(seed ^ (seed >> 32)); }

TEST(MersenneTwister, GivesStdMt19937sSequence) {
    constexpr int kBlocks = 20;
    for (const std::uint64_t seed : kSeeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 reference(FoldedSeed(seed));
        MersenneTwister twister(FoldedSeed(seed));
        MersenneTwister::Block block;
        int mismatches = 0;
        for (int b = 0; b < kBlocks; ++b) {
            twister.NextBlock(block);
            for (const std::uint32_t word : block) mismatches += word != reference();
        }
        EXPECT_EQ(mismatches, 0);
    }
}

// Across the ends of its blocks too: the draws are std::mt19937's top 24 bits.
TEST(GameRandom, DrawsStdMt19937sTop24BitsScaledIntoZeroToOne) {
    constexpr int kDraws = 5 * RandomSource::kBlockSize + 7;
    for (const std::uint64_t seed : kSeeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 reference(FoldedSeed(seed));
        GameRandom random(seed);
        int mismatches = 0;
        for (int i = 0; i < kDraws; ++i) {
            mismatches += random.Next() != std::ldexp(static_cast<float>(reference() >> 8), -24);
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(GameRandom, DrawsSpreadOverZeroToOneAndNeverReachOne) {
    GameRandom random(7);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < kGeneratorDraws; ++i) {
        const float r = random.Next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

std::vector<float> FirstDraws(GameRandom random, int count) {
    std::vector<float> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.Next());
    return draws;
}

TEST(GameRandom, TheSameSeedGivesTheSameSequence) {
    constexpr int kDraws = 64;
    EXPECT_EQ(FirstDraws(GameRandom(12345), kDraws), FirstDraws(GameRandom(12345), kDraws));
    EXPECT_NE(FirstDraws(GameRandom(12345), kDraws), FirstDraws(GameRandom(12346), kDraws));
    // Seeds that differ only in their upper half must still give other games.
    EXPECT_NE(FirstDraws(GameRandom(5), kDraws), FirstDraws(GameRandom(5 + (1ull << 40)), kDraws));
}

// Drawing until a square is taken uses the draws exactly as drawing square
// after square would, across the ends of the blocks too, and a single draw
// now and then shifts the squares against those ends.
TEST(GameRandom, NextSquareUntilTakesTheDrawsSquareBySquare) {
    const auto onDiagonalBand = [](Coord s) { return (s.x + s.y) % 7 == 0; };
    GameRandom until(99);
    GameRandom oneByOne(99);
    for (int round = 0; round < 3 * RandomSource::kBlockSize; ++round) {
        if (round % 5 == 0) {
            ASSERT_EQ(until.NextCoordinate(), oneByOne.NextCoordinate());
        }
        Coord expected = oneByOne.NextSquare();
        while (!onDiagonalBand(expected)) expected = oneByOne.NextSquare();
        ASSERT_EQ(until.NextSquareUntil(onDiagonalBand), expected) << "round " << round;
    }
    EXPECT_EQ(until.Next(), oneByOne.Next());
}

}  // namespace
}  // namespace seawrangler
