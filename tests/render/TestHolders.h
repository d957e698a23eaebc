// Image holders built from small synthetic images, and pixel helpers, so the
// drawing tests neither depend on the art files nor repeat the same loops.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include "core/Coord.h"
#include "render/ImageHolders.h"
#include "render/Picture.h"

namespace seawrangler::test {

// Colours of the synthetic sprite sheets.
inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kHull = 0xFF757575;        // (117, 117, 117)
inline constexpr QRgb kGrayedHull = 0xFFB1B1B1;  // (177, 177, 177)

// Seeds of the patterned tiles; every pixel of every tile has its own colour.
inline constexpr int kWaterSeed = 1;
inline constexpr int kExplosieSeed = 2;
inline constexpr int kArrowSeed = 3;  // arrow d has seed kArrowSeed + d - 1

// A width x height image in which no two pixels share a colour (up to 25 x 25)
// and different seeds give different colours.
QImage PatternImage(int width, int height, int seed);

// Water, fire and arrows patterned; ship sheets with a plain hull rectangle
// per piece over black, a black detail pixel in the hull and masks below;
// a crosshair of a cross; nine growing explosion squares; picTemp black.
ImageHolders MakeTestHolders();

// Whether the w x h block at (ax, ay) of a equals the one at (bx, by) of b.
bool BlocksEqual(const Picture& a, int ax, int ay, const Picture& b, int bx, int by, int w, int h);
// Whether square of picture holds the kTile x kTile block at (0, 0) of tile.
bool SquareShows(const Picture& picture, Coord square, const Picture& tile);
// The smallest rectangle inside area holding every pixel that differs from
// background; null when there is none.
QRect InkBounds(const Picture& picture, const QRect& area, QRgb background);

}  // namespace seawrangler::test
