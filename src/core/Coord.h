// A square of a board and the four directions one can step from it.
#pragma once

namespace seawrangler {

inline constexpr int kBoardSize = 10;

// Columns and rows run 1..10; anything else is off the board and is never
// clamped: stepping off an edge gives 0 or 11, and callers test for it.
struct Coord {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Coord, Coord) = default;
};

inline constexpr Coord kNoSquare{-1, -1};

constexpr bool OnBoard(int x, int y) {
    return x >= 1 && x <= kBoardSize && y >= 1 && y <= kBoardSize;
}
constexpr bool OnBoard(Coord square) { return OnBoard(square.x, square.y); }

// Odd directions are horizontal, even ones vertical. None marks "no direction
// chosen"; any value outside 1..4 steps nowhere.
enum class Direction : int { None = 0, Left = 1, Up = 2, Right = 3, Down = 4 };

inline constexpr Direction kAllDirections[] = {Direction::Left, Direction::Up, Direction::Right,
                                               Direction::Down};

// Whether d is one of the four headings a ship or an arrow can point in.
constexpr bool IsValidDirection(Direction d) { return d >= Direction::Left && d <= Direction::Down; }

constexpr bool IsHorizontal(Direction d) { return static_cast<int>(d) % 2 == 1; }

// (d + 2) mod 4 with 0 taken as 4, so the opposite of None is Up.
constexpr Direction OppositeDirection(Direction d) {
    const int opposite = (static_cast<int>(d) + 2) % 4;
    return static_cast<Direction>(opposite == 0 ? 4 : opposite);
}

}  // namespace seawrangler
