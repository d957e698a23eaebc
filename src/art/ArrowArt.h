// The heading tiles shown while the player lays a ship.
#pragma once

#include <QImage>

namespace seawrangler::art {

enum class ArrowHeading { Left = 1, Up = 2, Right = 3, Down = 4 };
inline constexpr ArrowHeading kArrowHeadings[] = {ArrowHeading::Left, ArrowHeading::Up,
                                                  ArrowHeading::Right, ArrowHeading::Down};

// A bevelled silver triangle pointing the given way over the water tile, of
// the water tile's size, lit from the top left whichever way it points.
QImage DrawArrow(ArrowHeading heading, const QImage& water);

}  // namespace seawrangler::art
