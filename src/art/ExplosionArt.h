// The nine frames played over a square the player has hit.
#pragma once

#include <QImage>

namespace seawrangler::art {

// 216 x 48: frame i (1..9) at x = 24 (i - 1) with its mask below. A fire
// ball grows for six frames, then smoke rolls over it. Each frame is drawn
// over the last without clearing, so the smoke covers all the fire reached.
QImage DrawExplosionSheet();

}  // namespace seawrangler::art
