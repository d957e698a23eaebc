// Bow with a breakwater, a twin-gun turret aimed forward with a
// hatch behind it, the same turned aft, and a stern under the deckhouse and
// funnel. Detail is drawn only inside the hull, so the masks stay the hull's.
#include "art/ShipArt.h"

#include <cmath>
#include <cstdlib>

#include "art/ArtGeometry.h"
#include "art/HullShape.h"
#include "art/SpriteSheet.h"

namespace seawrangler::art {

namespace {

constexpr double kRaisedLift = 1.3;  // decks above the main deck catch more light

struct HullColours {
    QRgb hull;
    QRgb raised;
};

// Paints a pixel of a piece, but only where the hull is.
class PieceBrush {
public:
    PieceBrush(SpriteSheet& sheet, Piece piece) : sheet_(sheet), piece_(piece) {}

    void Dot(int x, int y, QRgb colour) {
        if (InHull(piece_, x, y)) sheet_.Cover(static_cast<int>(piece_), x, y, colour);
    }
    void Column(int x, int top, int bottom, QRgb colour) {
        for (int y = top; y <= bottom; ++y) Dot(x, y, colour);
    }
    void Row(int y, int left, int right, QRgb colour) {
        for (int x = left; x <= right; ++x) Dot(x, y, colour);
    }
    // A filled box with a black frame, corners included.
    void Box(int left, int top, int right, int bottom, QRgb fill) {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const bool frame = x == left || x == right || y == top || y == bottom;
                Dot(x, y, frame ? kBlack : fill);
            }
        }
    }
    // A disc round (cx, cy), in tile pixels, with a black rim of the given width.
    void Disc(double cx, double cy, double radius, double rimWidth, QRgb fill) {
        for (int y = 0; y < kTile; ++y) {
            for (int x = 0; x < kTile; ++x) {
                const double d = std::hypot(x + kHalfPixel - cx, y + kHalfPixel - cy);
                if (d < radius) Dot(x, y, d < radius - rimWidth ? fill : kBlack);
            }
        }
    }

private:
    SpriteSheet& sheet_;
    Piece piece_;
};

void PaintHull(SpriteSheet& sheet, Piece piece, const HullColours& colours) {
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            if (!InHull(piece, x, y)) continue;
            sheet.Cover(static_cast<int>(piece), x, y,
                        OnHullEdge(piece, x, y) ? kBlack : colours.hull);
        }
    }
}

// Mirror partner of column x: the tile's middle is between 11 and 12.
constexpr int Mirrored(int x) { return kTile - 1 - x; }

void PaintBowDetail(SpriteSheet& sheet) {
    PieceBrush brush(sheet, Piece::Bow);
    // The breakwater: a V opening aft, from the centre out to the sides.
    constexpr int kBreakwaterApexY = 12;
    constexpr int kBreakwaterArm = 5;
    const int middleLeft = kTile / 2 - 1;
    for (int step = 0; step <= kBreakwaterArm; ++step) {
        brush.Dot(middleLeft - step, kBreakwaterApexY + step, kBlack);
        brush.Dot(Mirrored(middleLeft - step), kBreakwaterApexY + step, kBlack);
    }
}

void PaintMidForeDetail(SpriteSheet& sheet, const HullColours& colours) {
    PieceBrush brush(sheet, Piece::MidFore);
    constexpr double kTurretY = 13.0;
    constexpr double kTurretRadius = 4.2;
    constexpr double kTurretRim = 1.0;
    constexpr int kBarrelX = 10;
    constexpr int kMuzzleY = 2;
    constexpr int kBarrelEndY = 10;
    brush.Column(kBarrelX, kMuzzleY, kBarrelEndY, kBlack);
    brush.Column(Mirrored(kBarrelX), kMuzzleY, kBarrelEndY, kBlack);
    brush.Disc(kTileMiddle, kTurretY, kTurretRadius, kTurretRim, colours.raised);
    // The hatch behind the turret.
    constexpr int kHatchLeft = 9;
    constexpr int kHatchTop = 19;
    constexpr int kHatchBottom = 22;
    brush.Box(kHatchLeft, kHatchTop, Mirrored(kHatchLeft), kHatchBottom, colours.hull);
}

// The aft turret is the fore one turned end for end, sprite and mask alike.
void MirrorMidForeIntoMidAft(SpriteSheet& sheet) {
    const int from = static_cast<int>(Piece::MidFore);
    const int to = static_cast<int>(Piece::MidAft);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const int mirroredY = kTile - 1 - y;
            if (sheet.IsCovered(from, x, mirroredY)) {
                sheet.Cover(to, x, y, sheet.SpritePixel(from, x, mirroredY));
            }
        }
    }
}

void PaintSternDetail(SpriteSheet& sheet, const HullColours& colours) {
    PieceBrush brush(sheet, Piece::Stern);
    constexpr int kHouseLeft = 8;
    constexpr int kHouseTop = 1;
    constexpr int kHouseBottom = 11;
    brush.Box(kHouseLeft, kHouseTop, Mirrored(kHouseLeft), kHouseBottom, colours.raised);
    constexpr double kFunnelY = 6.5;
    constexpr double kFunnelRadius = 2.4;
    brush.Disc(kTileMiddle, kFunnelY, kFunnelRadius, kFunnelRadius, kBlack);
}

}  // namespace

QImage DrawShipSheet(int hullGrey) {
    const QRgb hull = qRgb(hullGrey, hullGrey, hullGrey);
    const HullColours colours{hull, Shaded(hull, kRaisedLift)};
    SpriteSheet sheet(kShipPieces);
    PaintHull(sheet, Piece::Bow, colours);
    PaintHull(sheet, Piece::MidFore, colours);
    PaintHull(sheet, Piece::Stern, colours);
    PaintBowDetail(sheet);
    PaintMidForeDetail(sheet, colours);
    PaintSternDetail(sheet, colours);
    MirrorMidForeIntoMidAft(sheet);
    return sheet.Image();
}

}  // namespace seawrangler::art
