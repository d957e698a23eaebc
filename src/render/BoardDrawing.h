// Drawing a board picture: the labelled empty grid, and every square from the
// kind codes of a board.
#pragma once

#include "core/Board.h"
#include "core/Coord.h"
#include "render/ImageHolders.h"
#include "render/Picture.h"

namespace seawrangler {

// A fresh board picture in the user's colour scheme: the window colour behind,
// the window text colour for lines and labels, and the application's font,
// made smaller where a label would not fit its strip.
// A QGuiApplication must exist.
Picture NewBoardPicture();

// Frame, grid lines, column letters and row numbers, then the water tile on
// every square for tileCode 1 or the unknown tile for 3; any other code leaves
// the squares as they were. Nothing is cleared first.
void DrawEmptyBoard(Picture& picture, int tileCode, ImageHolders& holders);

// Every square from its kind, row by row, then one Refresh.
void DrawBoard(const Board& board, Picture& picture, ImageHolders& holders);

// One square from its kind: the tile for water, fire and unknown, the ship
// piece for ship codes (presented at once), nothing for hits or other codes.
// Tiles are not presented: the caller refreshes.
void DrawSquare(Coord square, Picture& picture, const Board& board, ImageHolders& holders);

// Copies a tile from (0, 0) of tile onto square.
void CopyTile(Coord square, Picture& picture, const Picture& tile);

// The unknown tile in the colours the user has now.
const Picture& UnknownTile(ImageHolders& holders);

}  // namespace seawrangler
