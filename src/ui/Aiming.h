// Aiming at picComputer: during the player's turn the square under the
// pointer is the aim and carries the crosshair while it has not been fired
// at, and the frame while a button is held. The press and move handling also
// keeps lblPositionC current, in every phase.
#pragma once

#include "core/Coord.h"
#include "core/GameState.h"
#include "render/PictureDisplay.h"
#include "ui/Label.h"
#include "ui/PointerFeedback.h"

namespace seawrangler {

class Aiming {
public:
    Aiming(const GameState& state, PictureDisplay& display, Label& lblPositionC);

    // Where the click fires: the square under the pointer, if any.
    Coord Target() const { return pointer_.Square(); }
    const PointerFeedback& Pointer() const { return pointer_; }

    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    // Takes crosshair and frame away before the click fires at the aim.
    void MouseUp();

private:
    // Only in the battle, and only while the player is to fire.
    bool AimingOn() const { return state_.gameRunning && state_.playerTurn; }
    Picture& picComputer() { return display_.picComputer(); }
    void DrawCrosshair(Coord square);

    const GameState& state_;
    PictureDisplay& display_;
    PointerFeedback pointer_;  // on playerShots, picComputer and lblPositionC
};

}  // namespace seawrangler
