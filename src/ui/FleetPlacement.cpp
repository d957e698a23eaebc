// The placement clicks and the arrows, step by step.
#include "ui/FleetPlacement.h"

#include "core/ShipGeometry.h"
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

PlacementClick Clicked(PlacementClick::Result result, Coord square) {
    PlacementClick click;
    click.result = result;
    click.square = square;
    return click;
}

}  // namespace

FleetPlacement::FleetPlacement(Game& game, PictureDisplay& display, Label& lblPositionU)
    : game_(game),
      picUser_(display.Shown(BoardSide::User)),
      pointer_(game.State().playerFleet, picUser_, lblPositionU) {}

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
        if (pointer_.MarkShown() && leftBehind != Direction::None) {
            picUser_.DrawArrow(previous, leftBehind);
        }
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
    picUser_.Refresh();
}

// A framed live arrow is redrawn as the water it lies on; the click that
// follows lays the ship there or takes every arrow away.
void FleetPlacement::MouseUp() { pointer_.Release(); }

PlacementClick FleetPlacement::Click() {
    const Coord square = pointer_.Square();
    if (square.x == kNoSquare.x) return {};
    if (!State().placingFleet) return Clicked(PlacementClick::Result::FleetComplete, square);
    if (!anchorChosen_) return FirstClick(square);
    // A second click that lays no ship counts once more, as the first click
    // it now is: the anchor moves there if the ship fits from there.
    PlacementClick click = Clicked(PlacementClick::Result::ShipLaid, square);
    click.laid = SecondClick(square);
    if (!click.laid.laid) click = FirstClick(square);
    picUser_.Refresh();
    return click;
}

PlacementClick FleetPlacement::FirstClick(Coord square) {
    headingFits_ = game_.HeadingsThatFit(square);
    bool fitsSomewhere = false;
    for (const bool fits : headingFits_) fitsSomewhere = fitsSomewhere || fits;
    if (!fitsSomewhere) return Clicked(PlacementClick::Result::NoFit, square);

    PlacementClick click = Clicked(PlacementClick::Result::AnchorChosen, square);
    for (const Direction d : kArrowOrder) {
        if (!Fits(d)) continue;
        picUser_.DrawArrow(StepCoord(square, d), d);
        click.arrows.push_back(StepCoord(square, d));
    }
    for (const Direction d : kDefaultPieceOrder) {
        if (!Fits(d)) continue;
        DrawAnchorPiece(square, d);
        break;
    }
    anchorChosen_ = true;
    anchorSquare_ = square;
    picUser_.Refresh();
    return click;
}

PlacementOutcome FleetPlacement::SecondClick(Coord square) {
    const Coord anchor = anchorSquare_;
    for (const Direction d : kArrowOrder) {
        if (Fits(d)) picUser_.DrawWater(StepCoord(anchor, d));
    }
    picUser_.DrawWater(anchor);
    anchorChosen_ = false;

    const Direction heading = LiveArrow(square);
    PlacementOutcome laid;
    if (heading != Direction::None) laid = game_.PlaceShip(anchor, heading);
    picUser_.Refresh();
    return laid;
}

Direction FleetPlacement::LiveArrow(Coord square) const {
    const Direction d = ArrowDirection(square, anchorSquare_);
    return d != Direction::None && Fits(d) ? d : Direction::None;
}

void FleetPlacement::DrawAnchorPiece(Coord anchor, Direction direction) {
    const AnchorPiece piece = AnchorPieceFor(direction);
    picUser_.DrawAnchorPiece(anchor, piece.heading, piece.piece);
}

}  // namespace seawrangler
