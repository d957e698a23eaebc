// The open-water tile: the texture under every miss, ship piece, arrow and
// fire ball.
#pragma once

#include <QImage>

namespace seawrangler::art {

// 24 x 24 light and middle blue waves; repeats seamlessly edge to edge.
QImage DrawWater();

}  // namespace seawrangler::art
