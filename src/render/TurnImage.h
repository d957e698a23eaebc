// Turning an image by a quarter turn counter-clockwise, for ship pieces that
// the sprite sheets hold pointing up only.
#pragma once

#include <QImage>

#include "render/Picture.h"

namespace seawrangler {

inline constexpr int kQuarterTurns = 4;  // in a full turn

// Copies the width x height image at (0, 0) of source to (0, 0) of target,
// turned 90 degrees counter-clockwise (height x width afterwards): a shape
// pointing up ends up pointing left. Source and target may be the same
// picture; the whole source is read before anything is written. When both
// pictures are just that size, the target's strokes are the source's,
// turned, so it is drawn again turned at any scale.
void TurnImage(const Picture& source, Picture& target, int width, int height);

// image turned counter-clockwise by quarterTurns, pixel for pixel as
// TurnImage turns a picture.
QImage TurnedCounterClockwise(const QImage& image, int quarterTurns);

}  // namespace seawrangler
