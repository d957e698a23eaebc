// What both boards do with the pointer: whether it is over the grid, which
// square it is on, the position label's caption, and the thin black frame
// (the mark) drawn on the square under it and taken away again.
#pragma once

#include <QLabel>
#include <QString>
#include <optional>

#include "core/Board.h"
#include "core/Coord.h"
#include "render/ImageHolders.h"
#include "render/Picture.h"

namespace seawrangler {

// The position labels' caption while the pointer is not over a board's grid.
inline const QString kBarePositionCaption = QStringLiteral("Huidige Positie:");

// Over the ten columns and rows of squares, not the label bands.
bool OverGrid(int x, int y);
// The square under a position that is over the grid; a grid line's pixel
// belongs to the square before it.
Coord PixelToSquare(int x, int y);
// No square (x = -1) is never the same as a square of the grid.
bool SameSquare(Coord a, Coord b);
// "Huidige Positie: " followed by the column letter and the row number.
QString PositionCaption(Coord square);

// The first steps of a press on either board: the label names the square
// under (x, y), or shows the bare caption; returns the square, if any.
std::optional<Coord> ShowPressedSquare(QLabel& positionLabel, int x, int y);

// Frames square when it holds water or is unknown on board, and makes it the
// pointer square with its mark shown; on any other square it draws nothing and
// only clears markShown.
void MarkSquare(Coord square, const Board& board, Picture& picture, Coord& pointerSquare,
                bool& markShown);

// When markShown, redraws square from board (taking away whatever was drawn
// over it) and clears markShown; otherwise does nothing at all.
void RestoreSquare(bool& markShown, Coord square, const Board& board, Picture& picture,
                   ImageHolders& holders);

}  // namespace seawrangler
