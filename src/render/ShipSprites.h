// Ship squares drawn from the sprite sheets: which piece belongs at a square of
// a fleet board, turned to the ship's heading, composed over water.
#pragma once

#include "core/Board.h"
#include "core/Coord.h"
#include "render/ImageHolders.h"
#include "render/Picture.h"

namespace seawrangler {

// The columns of a sprite sheet, left to right; every piece points up.
enum ShipPiece { pieceBow = 1, pieceMidAft, pieceMidFore, pieceStern };

// 0 for water; otherwise the direction from the bow towards the stern: 3 when a
// neighbour of the same code lies left or right, 4 when one lies above or
// below, 2 when the square has no such neighbour.
int ShipHeading(Coord square, const Board& fleet);

// The piece that belongs at square of the ship on fleet, presented at once.
// A water square draws nothing and does not refresh the picture.
void DrawShipSquare(Coord square, Picture& picture, const Board& fleet, bool grayed,
                    ImageHolders& holders);

// A named piece over water, its top turned towards the opposite of heading
// (heading 3 puts the top on the left); a heading outside 1..4 draws nothing.
void DrawShipPiece(Picture& picture, Coord square, Direction heading, ShipPiece piece, bool grayed,
                   ImageHolders& holders);

}  // namespace seawrangler
