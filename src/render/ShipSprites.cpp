// Ship squares drawn from the sprite sheets. Pieces are composed in the scratch
// picture so they can be turned there before going onto the board in one copy.
#include "render/ShipSprites.h"

#include "core/ShipGeometry.h"
#include "render/BoardGeometry.h"
#include "render/MaskedSprite.h"
#include "render/TurnImage.h"

namespace seawrangler {
namespace {

// A horizontal ship turns its pieces once; the water under them turns the
// other three quarters first so that it ends in its own orientation.
inline constexpr int kTurnsBeforeHorizontalPiece = 3;
inline constexpr int kTurnsAfterHorizontalPiece = 1;

const Picture& Sheet(const ImageHolders& holders, bool grayed) {
    return grayed ? holders.picGrayed : holders.picShips;
}

void TurnTemp(ImageHolders& holders, int quarterTurns) {
    for (int i = 0; i < quarterTurns; ++i) {
        TurnImage(holders.picTemp, holders.picTemp, kTile, kTile);
    }
}

void PutWaterInTemp(ImageHolders& holders) {
    holders.picTemp.BitBlt(0, 0, kTile, kTile, holders.picWater, 0, 0, SRCCOPY);
}

void PaintPieceOnTemp(ImageHolders& holders, ShipPiece piece, bool grayed) {
    DrawMaskedSprite(holders.picTemp, QPoint(0, 0), Sheet(holders, grayed),
                     QPoint(kTile * (piece - 1), 0));
}

void PresentTemp(Picture& picture, Coord square, const ImageHolders& holders) {
    const QPoint topLeft = SquareTopLeft(square);
    picture.BitBlt(topLeft.x(), topLeft.y(), kTile, kTile, holders.picTemp, 0, 0, SRCCOPY);
    picture.Refresh();
}

// The signed number of steps from square to the first square beyond the ship
// in direction heading; the board's edge ends the walk as water does.
int StepsToShipEnd(Coord square, Direction heading, const Board& fleet) {
    Coord c = StepCoord(square, heading);
    while (OnBoard(c) && fleet.Kind(c) != kindWater) c = StepCoord(c, heading);
    return (c.x - square.x) + (c.y - square.y);
}

// position counts from the bow, 1..length; any other value is a middle piece.
ShipPiece PieceAt(int position, int length) {
    if (position == 1) return pieceBow;
    if (position == length) return pieceStern;
    if (position == 2) return pieceMidFore;
    if (position == length - 1) return pieceMidAft;
    return pieceMidFore;
}

}  // namespace

int ShipHeading(Coord square, const Board& fleet) {
    const CellKind kind = fleet.Kind(square);
    if (kind == kindWater) return 0;
    for (Direction d : kAllDirections) {
        const Coord neighbour = StepCoord(square, d);
        if (!OnBoard(neighbour) || fleet.Kind(neighbour) != kind) continue;
        const Direction heading = IsHorizontal(d) ? Direction::Right : Direction::Down;
        return static_cast<int>(heading);
    }
    return static_cast<int>(OppositeDirection(Direction::None));
}

void DrawShipSquare(Coord square, Picture& picture, const Board& fleet, bool grayed,
                    ImageHolders& holders) {
    const CellKind kind = fleet.Kind(square);
    if (kind == kindWater) return;
    const int length = LengthOfShip(kind);
    PutWaterInTemp(holders);
    const auto heading = static_cast<Direction>(ShipHeading(square, fleet));
    const int steps = StepsToShipEnd(square, heading, fleet);
    const ShipPiece piece = PieceAt(length - steps + 1, length);
    const bool horizontal = heading == Direction::Right;
    if (horizontal) TurnTemp(holders, kTurnsBeforeHorizontalPiece);
    PaintPieceOnTemp(holders, piece, grayed);
    if (horizontal) TurnTemp(holders, kTurnsAfterHorizontalPiece);
    PresentTemp(picture, square, holders);
}

void DrawShipPiece(Picture& picture, Coord square, Direction heading, ShipPiece piece, bool grayed,
                   ImageHolders& holders) {
    if (!IsValidDirection(heading)) return;
    const int code = static_cast<int>(heading);
    PutWaterInTemp(holders);
    // Left 3, up 0, right 1, down 2 quarter turns for the piece; the water
    // gets the rest of a full turn first and so keeps its own orientation.
    const int turnsAfter = (code + 2) % kQuarterTurns;
    const int turnsBefore = (kQuarterTurns - turnsAfter) % kQuarterTurns;
    TurnTemp(holders, turnsBefore);
    PaintPieceOnTemp(holders, piece, grayed);
    TurnTemp(holders, turnsAfter);
    PresentTemp(picture, square, holders);
}

}  // namespace seawrangler
