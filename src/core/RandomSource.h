// The game's random draws: a source of uniform values in [0, 1) and the two
// ways the rules turn a draw into a square coordinate or a direction.
#pragma once

#include <array>
#include <cstdint>

#include "core/Coord.h"
#include "core/MersenneTwister.h"

namespace seawrangler {

// To the nearest integer, halves to the even one, for 0 <= value < 2^23: from
// 2^23 on a float holds only integers, so adding it rounds in the default
// mode, and taking it away again is exact.
inline int RoundHalfEven(float value) {
    constexpr float kFirstIntegerOnly = 8388608.0f;
    return static_cast<int>((value + kFirstIntegerOnly) - kFirstIntegerOnly);
}

inline constexpr float kCoordinateSpan = kBoardSize - 1;
inline constexpr float kDirectionSpan = 3.0f;

// round(9u) + 1 with the product in single precision and halves going to the
// even neighbour, so 1 and 10 come up half as often as 2..9.
inline int CoordinateOfDraw(float draw) { return RoundHalfEven(draw * kCoordinateSpan) + 1; }

// round(3u) + 1 likewise: left and down half as often as up and right.
inline Direction DirectionOfDraw(float draw) {
    return static_cast<Direction>(RoundHalfEven(draw * kDirectionSpan) + 1);
}

// Injected into every rule that draws, so a test can script each draw. The
// draws are handed out inline from a block the source fills ahead, each
// already turned into a coordinate as well: a game takes a few hundred
// draws, nearly all of them coordinates, and the hunt waits on every one
// before it can look at the square drawn.
class RandomSource {
public:
    static constexpr int kBlockSize = MersenneTwister::kBlockSize;
    using Block = std::array<float, kBlockSize>;

    virtual ~RandomSource() = default;

    // Uniform in [0, 1).
    float Next() { return block_[Take()]; }
    // The next draw as CoordinateOfDraw or DirectionOfDraw turns it.
    int NextCoordinate() { return coordinates_[Take()]; }
    Direction NextDirection() { return DirectionOfDraw(Next()); }
    // Two draws as coordinates: x, then y.
    Coord NextSquare() {
        if (filled_ - next_ < 2) [[unlikely]] {
            const int x = NextCoordinate();
            return {x, NextCoordinate()};
        }
        const auto first = static_cast<std::size_t>(next_);
        next_ += 2;
        return {coordinates_[first], coordinates_[first + 1]};
    }
    // Squares drawn as NextSquare draws them until accept takes one. The
    // place in the block is kept in a register meanwhile: accept reads a
    // board, and the compiler cannot tell that it leaves the place alone.
    template <typename Accept>
    Coord NextSquareUntil(Accept accept) {
        for (;;) {
            int next = next_;
            while (filled_ - next >= 2) {
                const auto first = static_cast<std::size_t>(next);
                const Coord square{coordinates_[first], coordinates_[first + 1]};
                next += 2;
                if (accept(square)) {
                    next_ = next;
                    return square;
                }
            }
            next_ = next;
            // A square split between this block and the next.
            const Coord square = NextSquare();
            if (accept(square)) return square;
        }
    }

protected:
    // Writes the next draws, each in [0, 1), at the front of block and says
    // how many, 1 to kBlockSize. Called only once every draw of the last
    // fill is used.
    virtual int Fill(Block& block) = 0;

private:
    std::size_t Take() {
        if (next_ == filled_) [[unlikely]] Refill();
        return static_cast<std::size_t>(next_++);
    }
    void Refill();

    Block block_{};
    std::array<std::int16_t, kBlockSize> coordinates_{};
    int next_ = 0;
    int filled_ = 0;
};

inline int RandomCoordinate(RandomSource& random) { return random.NextCoordinate(); }
inline Direction RandomDirection(RandomSource& random) { return random.NextDirection(); }

// The program's one generator: std::mt19937's sequence, each output's top 24
// bits scaled into [0, 1).
class GameRandom final : public RandomSource {
public:
    explicit GameRandom(std::uint64_t seed);
    static GameRandom SeededFromClock();

protected:
    int Fill(Block& block) override;

private:
    MersenneTwister twister_;
    MersenneTwister::Block words_{};
};

}  // namespace seawrangler
