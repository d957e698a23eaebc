// The aiming mark laid over a square of the computer's board.
#pragma once

#include <QImage>
#include <QSize>

namespace seawrangler::art {

// One tile wide and two high: an all-black sprite over a mask that is white
// but for a black crosshair, so masking then or-ing leaves a black
// crosshair on the square.
QImage DrawCrosshair(QSize tile);

}  // namespace seawrangler::art
