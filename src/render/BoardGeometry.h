// Where things lie on a board picture: the squares, the grid lines between
// them and the label bands along the top and the left.
#pragma once

#include <QChar>
#include <QPoint>
#include <QString>

#include "core/Coord.h"
#include "render/ImageHolders.h"

namespace seawrangler {

// A square of column x, row y starts at pixel (25x, 25y) and is kTile wide;
// the one pixel left over carries the grid line before the next square.
inline constexpr int kSquarePitch = 25;
inline constexpr int kGridLineOffset = kSquarePitch - 1;  // a square's grid line, from its start
// The label bands and the ten columns or rows of squares, frame included.
inline constexpr int kBoardPixels = kSquarePitch * (kBoardSize + 1);
inline constexpr int kBoardLastPixel = kBoardPixels - 1;

static_assert(kTile + 1 == kSquarePitch, "squares are separated by one grid line");

// The letter a column is named by: "A" for column 1 to "J" for column 10.
constexpr QChar ColumnLetter(int column) { return QChar(u'A' + (column - 1)); }
// A square as the player reads it: "C4".
inline QString SquareName(Coord square) {
    return ColumnLetter(square.x) + QString::number(square.y);
}

constexpr QPoint SquareTopLeft(Coord square) {
    return {kSquarePitch * square.x, kSquarePitch * square.y};
}

}  // namespace seawrangler
