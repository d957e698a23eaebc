// The placement clicks and the arrows, step by step.
#include "ui/FleetPlacement.h"

#include "core/PlacementRule.h"
#include "core/ShipGeometry.h"
#include "render/BoardDrawing.h"
#include "render/ShipSprites.h"

namespace seawrangler {
namespace {

// The arrows are drawn, and taken away, in this order.
constexpr Direction kArrowOrder[] = {Direction::Left, Direction::Right, Direction::Up,
                                     Direction::Down};
// The anchor piece first points towards the first of these that fits.
constexpr Direction kDefaultPieceOrder[] = {Direction::Right, Direction::Down, Direction::Up,
                                            Direction::Left};

// The arrow squares are the anchor's four neighbours; the test looks at the
// column first.
Direction ArrowDirection(Coord square, Coord anchor) {
    if (square.x == anchor.x) {
        if (square.y == anchor.y - 1) return Direction::Up;
        if (square.y == anchor.y + 1) return Direction::Down;
        return Direction::None;
    }
    if (square.y == anchor.y) {
        if (square.x == anchor.x - 1) return Direction::Left;
        if (square.x == anchor.x + 1) return Direction::Right;
    }
    return Direction::None;
}

struct AnchorPiece {
    Direction heading;
    ShipPiece piece;
};

// By the direction the ship would run from the anchor: its piece shows the
// ship's far end as seen from there.
AnchorPiece AnchorPieceFor(Direction direction) {
    switch (direction) {
    case Direction::Left: return {Direction::Left, pieceBow};
    case Direction::Up: return {Direction::Up, pieceStern};
    case Direction::Right: return {Direction::Right, pieceBow};
    case Direction::Down: return {Direction::Up, pieceBow};
    case Direction::None: break;
    }
    return {Direction::None, pieceBow};
}

}  // namespace

FleetPlacement::FleetPlacement(Game& game, PictureDisplay& display, BoardView& view,
                               Label& lblPositionU)
    : game_(game),
      display_(display),
      view_(view),
      pointer_(game.State().playerFleet, display.picUser(), view, display.Holders(),
               lblPositionU) {}

void FleetPlacement::MouseDown(int x, int y) {
    const std::optional<Coord> square = pointer_.ShowPressedSquare(x, y);
    if (!square) return;
    if (State().placingFleet && anchorChosen_ && LiveArrow(*square) != Direction::None) {
        pointer_.MarkSquare(*square);
    }
}

void FleetPlacement::MouseMove(int x, int y) {
    const std::optional<Coord> moved = pointer_.MoveToNewSquare(x, y);
    if (!moved) return;
    const Coord square = *moved;
    if (!State().placingFleet) {
        pointer_.SettleOn(square);
        return;
    }

    const Coord previous = pointer_.Square();
    if (anchorChosen_) {
        // The arrow tile takes its frame away; the mark stays noted.
        const Direction leftBehind = LiveArrow(previous);
        if (pointer_.MarkShown() && leftBehind != Direction::None) DrawArrow(previous, leftBehind);
        const Direction entered = LiveArrow(square);
        if (entered != Direction::None) DrawAnchorPiece(anchorSquare_, entered);
    } else {
        pointer_.RestoreSquare(previous);
    }
    if (pointer_.ButtonDown()) {
        // Ship squares are never framed: MarkSquare frames water only.
        if (!anchorChosen_ || LiveArrow(square) != Direction::None) pointer_.MarkSquare(square);
    }
    pointer_.SettleOn(square);
    picUser().Refresh();
}

// A framed live arrow is redrawn as the water it lies on; the click that
// follows lays the ship there or takes every arrow away.
void FleetPlacement::MouseUp() { pointer_.Release(); }

void FleetPlacement::Click() {
    const Coord square = pointer_.Square();
    if (square.x == kNoSquare.x || !State().placingFleet) return;
    if (!anchorChosen_) {
        FirstClick(square);
        return;
    }
    // A second click that lays no ship counts once more, as the first click
    // it now is: the anchor moves there if the ship fits from there.
    if (!SecondClick(square)) FirstClick(square);
    picUser().Refresh();
}

void FleetPlacement::FirstClick(Coord square) {
    bool fitsSomewhere = false;
    for (const Direction d : kAllDirections) {
        const bool fits = ShipFits(square, d, State().placingLength, State().playerFleet);
        headingFits_[static_cast<int>(d) - 1] = fits;
        fitsSomewhere = fitsSomewhere || fits;
    }
    if (!fitsSomewhere) return;

    for (const Direction d : kArrowOrder) {
        if (Fits(d)) DrawArrow(StepCoord(square, d), d);
    }
    for (const Direction d : kDefaultPieceOrder) {
        if (!Fits(d)) continue;
        DrawAnchorPiece(square, d);
        break;
    }
    anchorChosen_ = true;
    anchorSquare_ = square;
    picUser().Refresh();
}

bool FleetPlacement::SecondClick(Coord square) {
    const Coord anchor = anchorSquare_;
    for (const Direction d : kArrowOrder) {
        if (Fits(d)) DrawWater(StepCoord(anchor, d));
    }
    DrawWater(anchor);
    anchorChosen_ = false;

    const Direction heading = LiveArrow(square);
    const bool laid = heading != Direction::None && game_.PlaceShip(anchor, heading);
    picUser().Refresh();
    return laid;
}

Direction FleetPlacement::LiveArrow(Coord square) const {
    const Direction d = ArrowDirection(square, anchorSquare_);
    return d != Direction::None && Fits(d) ? d : Direction::None;
}

void FleetPlacement::DrawAnchorPiece(Coord anchor, Direction direction) {
    const AnchorPiece piece = AnchorPieceFor(direction);
    view_.Note(anchor, SquareShows::Anchor);
    DrawShipPiece(picUser(), anchor, piece.heading, piece.piece, /*grayed=*/false,
                  display_.Holders());
}

void FleetPlacement::DrawArrow(Coord square, Direction direction) {
    view_.Note(square, ArrowShowing(direction));
    CopyTile(square, picUser(), display_.Holders().Arrow(direction));
}

void FleetPlacement::DrawWater(Coord square) {
    view_.Note(square, SquareShows::Water);
    CopyTile(square, picUser(), display_.Holders().picWater);
}

}  // namespace seawrangler
