// What each square of one board picture shows, as a screen reader names it:
// noted as the square is drawn, so the name follows the picture and never the
// rules' hidden state.
#pragma once

#include <QString>
#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "core/Board.h"
#include "core/Coord.h"

namespace seawrangler {

enum class SquareShows {
    Unknown,
    Water,
    Ship,
    Anchor,  // the end piece of the ship being laid
    Hit,
    Sunk,
    ArrowLeft,
    ArrowUp,
    ArrowRight,
    ArrowDown,
};

// The arrow that points in d, one of the four headings.
SquareShows ArrowShowing(Direction d);

// What DrawSquare draws for kind, the fire tile counting as a hit; nothing
// for a hit, which keeps what lies on it.
std::optional<SquareShows> ShowsOfKind(CellKind kind);

// "C4, water": the square's name and what it shows, in the window's language.
QString AccessibleSquareName(Coord square, SquareShows shows);

class BoardView {
public:
    SquareShows At(Coord square) const { return shows_[Index(square)]; }
    void Note(Coord square, SquareShows shows);
    void NoteAll(SquareShows shows);
    // The squares whose showing changed since the last call.
    std::vector<Coord> TakeChanged();

private:
    static int Index(Coord square) { return (square.y - 1) * kBoardSize + (square.x - 1); }

    std::array<SquareShows, kBoardSize * kBoardSize> shows_{};
    std::bitset<kBoardSize * kBoardSize> changed_;
};

}  // namespace seawrangler
