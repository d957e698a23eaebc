// The placement clicks and the arrows, step by step. Every ship is laid only
// where ShipFits allows it, so the player's fleet obeys the same rule as the
// computer's: the sunk test and the computer's targeting rely on that.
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

bool Fits(const GameState& state, Direction d) {
    return state.headingFits[static_cast<int>(d) - 1];
}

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
      pointer_(game.State().userPointerSquare, game.State().userMarkShown, game.State().playerFleet,
               display.picUser(), view, display.Holders(), lblPositionU) {}

void FleetPlacement::MouseDown(int x, int y) {
    State().userButtonDown = true;
    const std::optional<Coord> square = pointer_.ShowPressedSquare(x, y);
    if (!square) return;
    if (State().placingFleet && State().anchorChosen && LiveArrow(*square) != Direction::None) {
        pointer_.MarkSquare(*square);
    }
}

void FleetPlacement::MouseMove(int x, int y) {
    GameState& state = State();
    const std::optional<Coord> moved = pointer_.MoveToNewSquare(x, y);
    if (!moved) return;
    const Coord square = *moved;
    if (!state.placingFleet) {
        state.userPointerSquare = square;
        return;
    }

    const Coord previous = state.userPointerSquare;
    if (state.anchorChosen) {
        // The arrow tile takes its frame away; the mark stays noted.
        const Direction leftBehind = LiveArrow(previous);
        if (state.userMarkShown && leftBehind != Direction::None) {
            DrawArrow(previous, leftBehind);
        }
        const Direction entered = LiveArrow(square);
        if (entered != Direction::None) DrawAnchorPiece(state.anchorSquare, entered);
    } else {
        pointer_.RestoreSquare(previous);
    }
    if (state.userButtonDown) {
        // Ship squares are never framed: MarkSquare frames water only.
        if (!state.anchorChosen || LiveArrow(square) != Direction::None) pointer_.MarkSquare(square);
    }
    state.userPointerSquare = square;
    picUser().Refresh();
}

void FleetPlacement::MouseUp() {
    // A framed live arrow is redrawn as the water it lies on; the click that
    // follows lays the ship there or takes every arrow away.
    pointer_.RestoreSquare(State().userPointerSquare);
    State().userButtonDown = false;
}

void FleetPlacement::Click() {
    const Coord square = State().userPointerSquare;
    if (square.x == kNoSquare.x || !State().placingFleet) return;
    if (!State().anchorChosen) {
        FirstClick(square);
        return;
    }
    // A second click that lays no ship counts once more, as the first click
    // it now is: the anchor moves there if the ship fits from there.
    if (!SecondClick(square)) FirstClick(square);
    picUser().Refresh();
}

void FleetPlacement::FirstClick(Coord square) {
    GameState& state = State();
    bool fitsSomewhere = false;
    for (const Direction d : kAllDirections) {
        const bool fits = ShipFits(square, d, state.placingLength, state.playerFleet);
        state.headingFits[static_cast<int>(d) - 1] = fits;
        fitsSomewhere = fitsSomewhere || fits;
    }
    if (!fitsSomewhere) return;

    for (const Direction d : kArrowOrder) {
        if (Fits(state, d)) DrawArrow(StepCoord(square, d), d);
    }
    for (const Direction d : kDefaultPieceOrder) {
        if (!Fits(state, d)) continue;
        DrawAnchorPiece(square, d);
        break;
    }
    state.anchorChosen = true;
    state.anchorSquare = square;
    picUser().Refresh();
}

bool FleetPlacement::SecondClick(Coord square) {
    GameState& state = State();
    const Coord anchor = state.anchorSquare;
    for (const Direction d : kArrowOrder) {
        if (Fits(state, d)) DrawWater(StepCoord(anchor, d));
    }
    DrawWater(anchor);
    state.anchorChosen = false;

    const Direction heading = LiveArrow(square);
    if (heading != Direction::None) {
        const SquareList ship = ShipSquares(anchor, heading, state.placingLength);
        // The whole ship is on the board before its first piece is drawn: the
        // pieces are worked out from the ship's length and heading there.
        for (const Coord s : ship) state.playerFleet(s).kind = state.placingKind;
        for (const Coord s : ship) {
            view_.Note(s, SquareShows::Ship);
            DrawShipSquare(s, picUser(), state.playerFleet, /*grayed=*/false, display_.Holders());
        }
        game_.AdvancePlacement();
    }
    picUser().Refresh();
    return heading != Direction::None;
}

Direction FleetPlacement::LiveArrow(Coord square) const {
    const GameState& state = game_.State();
    const Direction d = ArrowDirection(square, state.anchorSquare);
    return d != Direction::None && Fits(state, d) ? d : Direction::None;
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
