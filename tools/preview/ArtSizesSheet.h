// The built-in art drawn afresh for several sizes of square, side by side,
// for judging by eye how it holds at the sizes a scaled screen asks for.
#pragma once

#include <QImage>
#include <vector>

namespace seawrangler::preview {

// One panel a size, at its device pixels, each square set apart by one
// black pixel as on a board: the tiles and arrows; a ship of four pieces
// across, normal and grayed; the same pieces upright; the crosshair over
// water and over an unknown square; the explosion's frames alone and as
// they build up. Sprites are laid with their masks as the game lays them.
QImage ArtSizesSheet(const std::vector<int>& squareSizes);

}  // namespace seawrangler::preview
