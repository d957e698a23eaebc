// Boards written as ten rows of ten characters, so a test shows the board it
// plays on: '.' water (or a miss), '?' not fired at, 'x' a hit, and a digit
// 2..5 a square of a ship of that length.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Board.h"

namespace seawrangler {

using BoardRows = std::array<std::string_view, kBoardSize>;

// Sets only each cell's kind; the other fields stay zero.
Board BoardFromPicture(const BoardRows& rows);

// The board back in the same characters, one row per line, for comparisons
// whose failure shows the whole board.
std::string PictureOf(const Board& board);
std::string PictureOf(const BoardRows& rows);

// A board of one kind everywhere.
Board FilledBoard(CellKind kind);

}  // namespace seawrangler
