// The bow narrows along a parabola to a point, the stern closes in a quarter
// ellipse on each side; the middle pieces run straight at full width.
#include "art/HullShape.h"

#include <cmath>

#include "art/ArtGeometry.h"

namespace seawrangler::art {

namespace {

constexpr double kFullHalfWidth = 7.0;  // a hull of 14 units in a 24-unit tile
constexpr double kBowTip = 1.5;         // rows above the tip are open water
constexpr double kBowFullFrom = 17.0;   // the bow reaches full width here
constexpr double kSternRoundFrom = 12.0;
constexpr double kSternEnd = 21.5;      // rows below the stern are open water
constexpr double kOutline = 1.0;        // the black line round the hull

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

// Half the hull's width `row` units below the top of a piece. Rows above
// and below the piece answer for the piece that joins there.
double HullHalfWidth(Piece piece, double row) {
    switch (piece) {
        case Piece::Bow: return BowHalfWidth(row);
        case Piece::Stern: return SternHalfWidth(row);
        case Piece::MidAft:
        case Piece::MidFore: return kFullHalfWidth;
    }
    return 0.0;
}

}  // namespace

bool InHull(Piece piece, DesignPoint p) {
    return std::abs(p.x) < HullHalfWidth(piece, p.y + kDesignMiddle);
}

bool OnHullEdge(Piece piece, DesignPoint p) {
    auto inHull = [piece, p](double dx, double dy) { return InHull(piece, {p.x + dx, p.y + dy}); };
    return inHull(0, 0) && !(inHull(-kOutline, 0) && inHull(kOutline, 0) &&
                             inHull(0, -kOutline) && inHull(0, kOutline));
}

}  // namespace seawrangler::art
