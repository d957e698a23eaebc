// Synthetic image holders for the sprite and explosion tests, and the
// expectations built from them with QImage alone (never with the drawing code).
#pragma once

#include <QImage>
#include <QRgb>

#include "render/ImageHolders.h"
#include "render/Picture.h"

namespace seawrangler::test {

// Each bow sprite carries one pixel of this colour at the middle of its top
// edge, so a test can tell where the bow points after drawing.
inline constexpr QRgb kBowTipColor = 0xFFFE01;
inline constexpr int kBowTipX = 11;

// Holders whose water is different at every pixel and whose sprites are
// shapes without symmetry, so a wrong turn, a wrong piece or a wrong sheet
// gives different pixels. Every sprite has black detail inside its shape.
ImageHolders MakeSpriteHolders();

// A 275 x 275 board picture with a pattern that no tile shares.
Picture MakePatternedBoard();

// The kTile x kTile block of picture at (x, y), as Format_RGB32.
QImage Block(const Picture& picture, int x, int y);
QImage Block(const QImage& image, int x, int y);

// image turned quarterTurns times counter-clockwise.
QImage TurnedCounterClockwise(const QImage& image, int quarterTurns);

// (destination AND mask) OR sprite, pixel by pixel.
QImage Compose(const QImage& destination, const QImage& mask, const QImage& sprite);

// The square of a ship piece, sheet column piece (1..4), turned quarterTurns
// counter-clockwise and composed over water in its own orientation.
QImage ExpectedPiece(const ImageHolders& holders, int piece, bool grayed, int quarterTurns);

// Which edge of a tile the bow tip touches: 'L', 'U', 'R', 'D', or '?' when
// the tip is not on an edge or absent.
char BowTipEdge(const QImage& tile);

// board (as Format_RGB32) with block painted over it at (x, y).
QImage WithBlock(const QImage& board, int x, int y, const QImage& block);

}  // namespace seawrangler::test
