// Turning an image by a quarter turn counter-clockwise, for ship pieces that
// the sprite sheets hold pointing up only.
#pragma once

#include "render/Picture.h"

namespace seawrangler {

// Copies the width x height image at (0, 0) of source to (0, 0) of target,
// turned 90 degrees counter-clockwise (height x width afterwards): a shape
// pointing up ends up pointing left. Source and target may be the same
// picture; the whole source is read before anything is written.
void TurnImage(const Picture& source, Picture& target, int width, int height);

}  // namespace seawrangler
