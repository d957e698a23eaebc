// The ship sheets: four pieces of one warship pointing up, with their masks.
#pragma once

#include <QImage>

namespace seawrangler::art {

// 96 x 48. The hull in the given grey with black detail on black; masks
// below. Every grey gives the same masks, because they follow the hull alone.
QImage DrawShipSheet(int hullGrey);

}  // namespace seawrangler::art
