// Bow with a breakwater, a twin-gun turret aimed forward with a hatch behind
// it, the same turned aft, and a stern under the deckhouse and funnel. Detail
// lies only inside the hull, so the masks stay the hull's. Across the hull
// everything is mirrored about its middle line, so the ship is symmetric at
// every size; rows are measured from the top of the piece.
#include "art/ShipArt.h"

#include <cmath>
#include <optional>

#include "art/ArtGeometry.h"
#include "art/HullShape.h"
#include "art/SpriteSheet.h"

namespace seawrangler::art {

namespace {

constexpr int kShipGrey = 117;
constexpr int kGrayedGrey = 177;
constexpr double kRaisedLift = 1.3;  // decks above the main deck catch more light
constexpr double kFrame = 1.0;       // the black frame of hatches and the deckhouse

struct HullColours {
    QRgb hull;
    QRgb raised;
};

// Where a point lies on a piece: how far from the middle line, and how far
// below the piece's top.
struct HullSpot {
    double across;
    double row;
};

HullSpot SpotOf(DesignPoint p) { return {std::abs(p.x), p.y + kDesignMiddle}; }

// A strip each side of the middle line, from `inner` to `outer` units off
// it, and from row `top` down to `bottom`.
struct MirroredBand {
    double inner;
    double outer;
    double top;
    double bottom;

    bool Holds(HullSpot s) const {
        return s.across >= inner && s.across < outer && s.row >= top && s.row < bottom;
    }
};

// A box across the middle line, filled, with a black frame.
std::optional<QRgb> BoxColour(const MirroredBand& box, HullSpot s, QRgb fill) {
    if (!box.Holds(s)) return std::nullopt;
    const MirroredBand inside{box.inner, box.outer - kFrame, box.top + kFrame, box.bottom - kFrame};
    return inside.Holds(s) ? fill : kBlack;
}

// A disc on the middle line at `row`, filled, with a black rim.
struct Disc {
    double row;
    double radius;
    double rim;
};

std::optional<QRgb> DiscColour(const Disc& disc, HullSpot s, QRgb fill) {
    const double d = std::hypot(s.across, s.row - disc.row);
    if (d >= disc.radius) return std::nullopt;
    return d < disc.radius - disc.rim ? fill : kBlack;
}

// The breakwater: a V opening aft from its apex on the middle line, its
// arms one unit thick measured along the hull.
constexpr double kBreakwaterApex = 12.0;
constexpr double kBreakwaterReach = 6.0;
constexpr double kBreakwaterHalfThickness = 0.5;

bool OnBreakwater(HullSpot s) {
    const double below = s.row - kBreakwaterApex;
    if (below < 0.0 || below >= kBreakwaterReach) return false;
    const double offArm = below - s.across;
    return offArm >= -kBreakwaterHalfThickness && offArm < kBreakwaterHalfThickness;
}

constexpr MirroredBand kBarrels{1.0, 2.0, 2.0, 11.0};
constexpr Disc kTurret{13.0, 4.2, 1.0};
constexpr MirroredBand kHatch{0.0, 3.0, 19.0, 23.0};
constexpr MirroredBand kDeckhouse{0.0, 4.0, 1.0, 12.0};
constexpr Disc kFunnel{6.5, 2.4, 2.4};

// What lies on the deck of a piece, topmost first, or nothing: bare deck.
std::optional<QRgb> DetailColour(Piece piece, HullSpot s, const HullColours& colours) {
    switch (piece) {
        case Piece::Bow:
            if (OnBreakwater(s)) return kBlack;
            return std::nullopt;
        case Piece::MidFore:
            if (const auto hatch = BoxColour(kHatch, s, colours.hull)) return hatch;
            if (const auto turret = DiscColour(kTurret, s, colours.raised)) return turret;
            if (kBarrels.Holds(s)) return kBlack;
            return std::nullopt;
        case Piece::Stern:
            if (const auto funnel = DiscColour(kFunnel, s, kBlack)) return funnel;
            return BoxColour(kDeckhouse, s, colours.raised);
        case Piece::MidAft:  // PieceColour draws it from the fore piece
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QRgb> PieceColour(Piece piece, DesignPoint p, const HullColours& colours) {
    // The aft turret is the fore one turned end for end.
    if (piece == Piece::MidAft) return PieceColour(Piece::MidFore, {p.x, -p.y}, colours);
    if (!InHull(piece, p)) return std::nullopt;
    if (const auto detail = DetailColour(piece, SpotOf(p), colours)) return detail;
    return OnHullEdge(piece, p) ? kBlack : colours.hull;
}

HullColours ColoursOf(HullShade shade) {
    const int grey = shade == HullShade::Grayed ? kGrayedGrey : kShipGrey;
    const QRgb hull = qRgb(grey, grey, grey);
    return {hull, Shaded(hull, kRaisedLift)};
}

}  // namespace

QImage DrawShipSheet(HullShade shade, QSize tile, int quarterTurns) {
    const HullColours colours = ColoursOf(shade);
    SpriteSheet sheet(kShipPieces, tile);
    for (Piece piece : {Piece::Bow, Piece::MidAft, Piece::MidFore, Piece::Stern}) {
        sheet.Paint(static_cast<int>(piece), [&](DesignPoint p) {
            return PieceColour(piece, Turned(p, -quarterTurns), colours);
        });
    }
    return sheet.Image();
}

}  // namespace seawrangler::art
