// The heading tiles shown while the player lays a ship.
#pragma once

#include <QImage>

namespace seawrangler::art {

enum class ArrowHeading { Left = 1, Up = 2, Right = 3, Down = 4 };

// 24 x 24: a bevelled silver triangle pointing the given way over the water
// tile, lit from the top left whichever way it points.
QImage DrawArrow(ArrowHeading heading, const QImage& water);

}  // namespace seawrangler::art
