// The open-water tile: the texture under every miss, ship piece, arrow and
// fire ball.
#pragma once

#include <QImage>
#include <QSize>

namespace seawrangler::art {

// Light and middle blue waves filling a tile of the given size. The texture
// repeats every design square, so tiles laid side by side continue each
// other at their edges, whatever their size.
QImage DrawWater(QSize tile);

}  // namespace seawrangler::art
