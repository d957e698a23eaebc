// The nine frames played over a square the player has hit.
#pragma once

#include <QImage>
#include <QSize>

namespace seawrangler::art {

inline constexpr int kExplosionFrames = 9;

// Nine tiles wide and two high: frame i (1..9) in column i - 1 with its mask
// below. A fire ball grows for six frames, then smoke rolls over it. Each
// frame is drawn over the last without clearing, so the smoke covers all the
// fire reached.
QImage DrawExplosionSheet(QSize tile);

}  // namespace seawrangler::art
