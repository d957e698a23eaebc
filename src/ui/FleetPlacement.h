// The player lays the fleet on picUser: each ship with a click on the square
// of one end (the anchor), then a click on one of the arrows drawn where the
// ship fits. The press and move handling also keeps lblPositionU current.
#pragma once

#include <array>

#include "core/Coord.h"
#include "core/GameState.h"
#include "game/Game.h"
#include "render/PictureDisplay.h"
#include "ui/Label.h"
#include "ui/PlacementClick.h"
#include "ui/PointerFeedback.h"

namespace seawrangler {

class FleetPlacement {
public:
    FleetPlacement(Game& game, PictureDisplay& display, Label& lblPositionU);

    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp();
    // Acts on the square the moves left under the pointer.
    PlacementClick Click();
    // A new game lays its first ship from a new anchor.
    void ForgetAnchor() { anchorChosen_ = false; }

    // An anchor is chosen and the next click picks the heading.
    bool AnchorChosen() const { return anchorChosen_; }
    Coord AnchorSquare() const { return anchorSquare_; }
    // By Direction - 1: the ship being placed fits from the anchor that way.
    const std::array<bool, 4>& HeadingFits() const { return headingFits_; }
    const PointerFeedback& Pointer() const { return pointer_; }

private:
    const GameState& State() const { return game_.State(); }

    bool Fits(Direction d) const { return headingFits_[static_cast<int>(d) - 1]; }
    // The direction whose live arrow lies on square, or None.
    Direction LiveArrow(Coord square) const;
    // The anchor's end piece, turned so that the hull would run towards the
    // arrow of direction.
    void DrawAnchorPiece(Coord anchor, Direction direction);
    PlacementClick FirstClick(Coord square);
    // Takes the arrows away and has the game lay the ship if square is a
    // live arrow.
    PlacementOutcome SecondClick(Coord square);

    Game& game_;
    ShownBoard& picUser_;
    PointerFeedback pointer_;  // on playerFleet, picUser and lblPositionU

    // The anchor and headings are kept across new games: each first click
    // sets them before they are read.
    Coord anchorSquare_{0, 0};
    std::array<bool, 4> headingFits_{};
    bool anchorChosen_ = false;
};

}  // namespace seawrangler
