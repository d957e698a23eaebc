// The bow narrows along a parabola to a point, the stern closes in a quarter
// ellipse on each side; the middle pieces run straight at full width.
#include "art/HullShape.h"

#include <cmath>

#include "art/ArtGeometry.h"

namespace seawrangler::art {

namespace {

constexpr double kFullHalfWidth = 7.0;  // a hull of 14 pixels in a 24-pixel tile
constexpr double kBowTip = 1.5;         // rows above the tip are open water
constexpr double kBowFullFrom = 17.0;   // the bow reaches full width here
constexpr double kSternRoundFrom = 12.0;
constexpr double kSternEnd = 21.5;      // rows below the stern are open water

double BowHalfWidth(double row) {
    if (row < kBowTip) return 0.0;
    if (row >= kBowFullFrom) return kFullHalfWidth;
    const double share = (kBowFullFrom - row) / (kBowFullFrom - kBowTip);
    return kFullHalfWidth * (1.0 - share * share);
}

double SternHalfWidth(double row) {
    if (row <= kSternRoundFrom) return kFullHalfWidth;
    if (row >= kSternEnd) return 0.0;
    const double share = (row - kSternRoundFrom) / (kSternEnd - kSternRoundFrom);
    return kFullHalfWidth * std::sqrt(1.0 - share * share);
}

}  // namespace

double HullHalfWidth(Piece piece, int y) {
    const double row = y + kHalfPixel;
    switch (piece) {
        case Piece::Bow: return BowHalfWidth(row);
        case Piece::Stern: return SternHalfWidth(row);
        case Piece::MidAft:
        case Piece::MidFore: return kFullHalfWidth;
    }
    return 0.0;
}

bool InHull(Piece piece, int x, int y) {
    if (x < 0 || x >= kTile) return false;
    return std::abs(FromMiddle(x)) < HullHalfWidth(piece, y);
}

bool OnHullEdge(Piece piece, int x, int y) {
    return InHull(piece, x, y) && !(InHull(piece, x - 1, y) && InHull(piece, x + 1, y) &&
                                     InHull(piece, x, y - 1) && InHull(piece, x, y + 1));
}

}  // namespace seawrangler::art
