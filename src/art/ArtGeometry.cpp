// Quarter turns of design points.
#include "art/ArtGeometry.h"

namespace seawrangler::art {

namespace {
constexpr int kQuartersInTurn = 4;
}

DesignPoint Turned(DesignPoint p, int quarterTurns) {
    // The second remainder brings negative counts into 0..3: -1 becomes 3, three counter-clockwise
    // turns for one clockwise.
    const int quarters = ((quarterTurns % kQuartersInTurn) + kQuartersInTurn) % kQuartersInTurn;
    for (int i = 0; i < quarters; ++i) p = {p.y, -p.x};
    return p;
}

}  // namespace seawrangler::art
