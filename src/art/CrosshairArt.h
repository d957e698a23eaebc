// The aiming mark laid over a square of the computer's board.
#pragma once

#include <QImage>

namespace seawrangler::art {

// 24 x 48: an all-black sprite over a mask that is white but for a black
// crosshair, so masking then or-ing leaves a black crosshair on the square.
QImage DrawCrosshair();

}  // namespace seawrangler::art
