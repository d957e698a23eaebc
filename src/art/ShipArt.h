// The ship sheets: four pieces of one warship pointing up, with their masks.
#pragma once

#include <QImage>
#include <QSize>

namespace seawrangler::art {

// Normal for ships afloat, grayed for the player's ships the computer hit.
enum class HullShade { Normal, Grayed };

// Four tiles wide and two high: bow, mid-aft, mid-fore and stern side by
// side, the hull in the shade's grey with black detail on black, the masks
// below. Every shade gives the same masks, because they follow the hull
// alone. Each piece is turned counter-clockwise by quarterTurns as a shape
// before it is drawn, so a turned piece fills a tile that is not square.
QImage DrawShipSheet(HullShade shade, QSize tile, int quarterTurns = 0);

}  // namespace seawrangler::art
