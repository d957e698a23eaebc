// The player lays the fleet on picUser: each ship with a click on the square
// of one end (the anchor), then a click on one of the arrows drawn where the
// ship fits. The press and move handling also keeps lblPositionU current.
#pragma once

#include "core/Coord.h"
#include "core/GameState.h"
#include "game/Game.h"
#include "render/PictureDisplay.h"
#include "ui/Label.h"
#include "ui/PointerFeedback.h"

namespace seawrangler {

class FleetPlacement {
public:
    FleetPlacement(Game& game, PictureDisplay& display, BoardView& view, Label& lblPositionU);

    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp();
    // Acts on the square the moves left under the pointer.
    void Click();

private:
    GameState& State() { return game_.State(); }
    Picture& picUser() { return display_.picUser(); }

    // The direction whose live arrow lies on square, or None.
    Direction LiveArrow(Coord square) const;
    // The anchor's end piece, turned so that the hull would run towards the
    // arrow of direction.
    void DrawAnchorPiece(Coord anchor, Direction direction);
    void DrawArrow(Coord square, Direction direction);
    void DrawWater(Coord square);
    void FirstClick(Coord square);
    // Takes the arrows away and lays the ship if square is a live arrow;
    // whether a ship was laid.
    bool SecondClick(Coord square);

    Game& game_;
    PictureDisplay& display_;
    BoardView& view_;  // what picUser shows
    PointerFeedback pointer_;  // on playerFleet, picUser and lblPositionU
};

}  // namespace seawrangler
